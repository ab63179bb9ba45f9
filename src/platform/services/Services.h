#pragma once

#include "platform/services/Alert.h"

#include <memory>
#include <string_view>

namespace dz {

class Analytics;
class CloudBackup;
class GameService;
class Host;
class Runtime;
class Store;

enum class SystemBarMode { Normal, LowProfile, ImmersiveSticky };

// What the game asks of a phone's own bars and gestures. A desktop window has none of them.
struct SystemUi {
    bool isStatusBarHidden = false;
    bool prefersHomeIndicatorAutoHidden = false;
    bool defersEdgeGestures = false;
    SystemBarMode barMode = SystemBarMode::Normal;
};

// What a phone's operating system does for an application. The store, the game service, analytics and the backup
// switch have local back ends, which keep ledgers in the documents folder and send nothing anywhere.
class Services {
public:
    Services(Runtime& runtime, Host* host);
    ~Services();

    SystemUi systemUi;

    // Alerts wait their turn. While one is up, or the activity indicator is, the game gets no new touch or key.
    void showAlert(Alert alert);
    // The one that is up, or null.
    const Alert* alert() const;
    // Closes it as the player would: with a button, counted from 1, or with none.
    void closeAlert(std::optional<int> button);
    void setActivityIndicator(bool isShown);
    bool isActivityIndicatorShown() const;
    void showRatingPopup(std::string_view appStoreIdentifier);

    // Opens http and https addresses only.
    bool openUrl(std::string_view address);
    bool isNetworkConnected() const;
    // Blocks for at most the time-out.
    bool canConnect(std::string_view hostName, int port, double timeoutSeconds) const;

    Store& store();
    GameService& gameService();
    Analytics& analytics();
    CloudBackup& cloudBackup();

    // Puts another back end in place of the local one, before anything has used it.
    void use(std::unique_ptr<Store> store);
    void use(std::unique_ptr<GameService> gameService);
    void use(std::unique_ptr<Analytics> analytics);
    void use(std::unique_ptr<CloudBackup> cloudBackup);

private:
    struct State;

    void refreshDialogs();

    std::unique_ptr<State> state_;
};

} // namespace dz
