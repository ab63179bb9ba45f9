/*
 * Queues alerts, shows or hides the activity indicator, passes browser and network requests to the
 * host, and hands out the replaceable back ends. The calls that change the alert queue or the
 * indicator's flag update State first and then run refreshDialogs, which brings the dialogs on the
 * native layer into line with it. Back ends are made on first request unless `use` has supplied
 * one.
 */
#include "platform/services/Services.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/services/Host.h"
#include "platform/services/dialogs/ActivityIndicator.h"
#include "platform/services/dialogs/AlertDialog.h"
#include "platform/services/local/LocalAnalytics.h"
#include "platform/services/local/LocalCloudBackup.h"
#include "platform/services/local/LocalGameService.h"
#include "platform/services/local/LocalStore.h"

#include <algorithm>
#include <deque>

namespace dz {
namespace {

// Accepts visible ASCII alone, so a space, a control character or an accented letter rejects the
// address. The scheme must be in lower case.
bool isWebAddress(std::string_view address) {
    const bool isPlain = std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c <= '~'; });
    return isPlain && (address.starts_with("http://") || address.starts_with("https://"));
}

// The local version is built only when the slot is empty, so passing null to `use` brings it back
// at the next request.
template <class Local, class Interface>
Interface& orLocal(std::unique_ptr<Interface>& backEnd, Runtime& runtime) {
    if (!backEnd) backEnd = std::make_unique<Local>(runtime);
    return *backEnd;
}

} // namespace

// Filled in by position from the constructor, so runtime and host must stay the first two members.
// The host may be null, and the calls that need it then answer false.
struct Services::State {
    Runtime& runtime;
    Host* host;

    // The front alert is the one on show. Adding at the back of a deque leaves references to the
    // front valid, so what alert() returns holds until closeAlert removes it.
    std::deque<Alert> alerts;
    bool isIndicatorWanted = false;
    // The dialogs belong to the native layer.
    Handle<Node> alertDialog;
    Handle<Node> indicator;

    std::unique_ptr<Store> store;
    std::unique_ptr<GameService> gameService;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<CloudBackup> cloudBackup;
};

Services::Services(Runtime& runtime, Host* host) : state_(std::make_unique<State>(State{runtime, host})) {}

// Defined here because destroying state_ needs the complete State.
Services::~Services() = default;

void Services::showAlert(Alert alert) {
    if (alert.buttons.empty()) alert.buttons = Alert().buttons;
    state_->alerts.push_back(std::move(alert));
    refreshDialogs();
}

const Alert* Services::alert() const {
    return state_->alerts.empty() ? nullptr : &state_->alerts.front();
}

// The callback is moved out before its alert is popped, and runs last, when the queue and the
// dialogs are already up to date; it may therefore show another alert. Without the destroy,
// refreshDialogs would find the old dialog still standing and build none for the next alert.
void Services::closeAlert(std::optional<int> button) {
    if (!alert()) return;
    const AlertCallback onClose = std::move(state_->alerts.front().onClose);
    state_->alerts.pop_front();
    state_->alertDialog.destroy();
    refreshDialogs();
    if (onClose) onClose(button);
}

void Services::setActivityIndicator(bool isShown) {
    state_->isIndicatorWanted = isShown;
    refreshDialogs();
}

// Tells what was asked for, so it stays true while an alert hides the indicator.
bool Services::isActivityIndicatorShown() const {
    return state_->isIndicatorWanted;
}

// One dialog at a time: the indicator stands back while there is an alert to answer.
void Services::refreshDialogs() {
    Group& layer = state_->runtime.display().nativeLayer();
    // The flag is left alone, so the indicator comes back by itself once the last alert is closed.
    if (alert() || !state_->isIndicatorWanted) {
        state_->indicator.destroy();
    } else if (!state_->indicator) {
        state_->indicator = layer.add<ActivityIndicator>();
    }
    if (alert() && !state_->alertDialog) {
        state_->alertDialog =
            layer.add<AlertDialog>(*alert(), [this](std::optional<int> button) { closeAlert(button); });
    }
}

void Services::showRatingPopup(std::string_view) {
    showAlert(
        {.title = "THANK YOU!",
         .message = "THIS COPY DID NOT COME FROM A STORE, SO THERE IS NOWHERE TO RATE IT. TELL A FRIEND INSTEAD!"});
}

bool Services::openUrl(std::string_view address) {
    return isWebAddress(address) && state_->host && state_->host->openInBrowser(std::string(address));
}

bool Services::isNetworkConnected() const {
    return state_->host && state_->host->isNetworkConnected();
}

bool Services::canConnect(std::string_view hostName, int port, double timeoutSeconds) const {
    return state_->host && state_->host->canConnect(std::string(hostName), port, timeoutSeconds);
}

Store& Services::store() {
    return orLocal<LocalStore>(state_->store, state_->runtime);
}

GameService& Services::gameService() {
    return orLocal<LocalGameService>(state_->gameService, state_->runtime);
}

Analytics& Services::analytics() {
    return orLocal<LocalAnalytics>(state_->analytics, state_->runtime);
}

CloudBackup& Services::cloudBackup() {
    return orLocal<LocalCloudBackup>(state_->cloudBackup, state_->runtime);
}

// The previous back end is destroyed here, and references that store() gave out to it dangle. The
// other overloads work alike.
void Services::use(std::unique_ptr<Store> store) {
    state_->store = std::move(store);
}

void Services::use(std::unique_ptr<GameService> gameService) {
    state_->gameService = std::move(gameService);
}

void Services::use(std::unique_ptr<Analytics> analytics) {
    state_->analytics = std::move(analytics);
}

void Services::use(std::unique_ptr<CloudBackup> cloudBackup) {
    state_->cloudBackup = std::move(cloudBackup);
}

} // namespace dz
