#include "platform/services/local/Ledger.h"

#include "platform/Runtime.h"
#include "platform/core/Failure.h"
#include "platform/files/Files.h"
#include "platform/files/JsonText.h"
#include "platform/services/Services.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <filesystem>

namespace dz {
namespace {

constexpr double kSaveDelayMilliseconds = 5000;
constexpr std::string_view kFolder = "ledgers";

// What a ledger can hold: names with numbers.
Ledger::Entries decodeEntries(std::string_view text) try {
    return parseJson(text).get<Ledger::Entries>();
} catch (const nlohmann::json::exception&) {
    throw Failure("it holds something other than names with numbers");
}

// Indented for reading by hand, unless that would take it past what can be read again.
std::string encodeEntries(const Ledger::Entries& entries) {
    const nlohmann::json value(entries);
    std::string text = value.dump(2) + '\n';
    if (text.size() > kLargestDocumentBytes) text = value.dump() + '\n';
    return text;
}

// Tells the player that what they had earned, named in capitals as `onScreen`, begins again.
void tellOnScreen(Runtime& runtime, std::string_view onScreen, std::string reason, const std::string& keptAs) {
    std::filesystem::path kept(keptAs);
    if (!kept.is_absolute()) kept = std::filesystem::absolute(runtime.files().locate(Folder::Documents, keptAs));
    if (!reason.empty()) reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
    runtime.services().showAlert({.title = fmt::format("THE {} CANNOT BE USED", onScreen),
                                  .message = fmt::format("{}. THE {} BEGIN AGAIN.\nTHE OLD ONES ARE KEPT AS {}", reason,
                                                         onScreen, kept.lexically_normal().string())});
}

// What cannot be read, such as a pipe or a file that is damaged or too large, is set aside and a new ledger begun.
Ledger::Entries readEntries(Runtime& runtime, const std::string& path, std::string_view onScreen) {
    std::string reason;
    try {
        const std::optional<std::string> text = runtime.files().readIfPresent(Folder::Documents, path);
        if (!text) return {};
        return decodeEntries(*text);
    } catch (const Failure& failure) {
        reason = failure.what();
    }
    const std::string keptAs = runtime.files().moveAside(Folder::Documents, path);
    runtime.log.report("{} is damaged: {}; it is kept as {}", path, reason, keptAs);
    if (!onScreen.empty()) tellOnScreen(runtime, onScreen, std::move(reason), keptAs);
    return {};
}

} // namespace

Ledger::Ledger(Runtime& runtime, std::string_view name, std::string_view onScreen)
    : runtime_(runtime), path_(fmt::format("{}/{}.json", kFolder, name)), onScreen_(onScreen) {
    runtime.system.connect(scope_, [this](SystemEvent) { save(); });
}

Ledger::~Ledger() {
    save();
}

double Ledger::valueOf(const std::string& name) {
    const auto found = loaded().find(name);
    return found == loaded().end() ? 0 : found->second;
}

void Ledger::set(const std::string& name, double value) {
    loaded()[name] = value;
    saveSoon();
}

void Ledger::clear() {
    loaded().clear();
    saveSoon();
}

void Ledger::removeAbandonedDrafts(const Runtime& runtime) {
    // The folder may be shared with other programs, whose drafts are theirs to remove.
    for (const std::string_view name : kNames)
        runtime.files().removeAbandonedDrafts(Folder::Documents, kFolder, fmt::format("{}.json", name));
}

void Ledger::save() try {
    if (!isChanged_ || isBlocked_) return;
    // A good ledger is never replaced by one that the next start would refuse.
    const std::string text = encodeEntries(loaded());
    if (text.size() > kLargestDocumentBytes) {
        throw Failure(fmt::format("{} is not saved, for it would hold more than {} MiB", path_,
                                  kLargestDocumentBytes / (1024 * 1024)));
    }
    // Every name is text, which the writing has checked; a finite number is written as one that reads back.
    for (const auto& [name, value] : loaded()) {
        if (!std::isfinite(value)) throw Failure(fmt::format("{} is not saved, for {} is no number", path_, name));
    }
    runtime_.files().write(Folder::Documents, path_, text);
    isChanged_ = isFailingToSave_ = false;
} catch (const std::exception& error) {
    if (!std::exchange(isFailingToSave_, true)) runtime_.log.report("{}", error.what());
}

Ledger::Entries& Ledger::loaded() try {
    if (!entries_) entries_ = readEntries(runtime_, path_, onScreen_);
    return *entries_;
} catch (const Failure& failure) {
    runtime_.log.report("{}", failure.what());
    isBlocked_ = true;
    return entries_.emplace();
}

void Ledger::saveSoon() {
    isChanged_ = true;
    if (!saveTimer_.isPending())
        saveTimer_ = runtime_.timers().after(scope_, kSaveDelayMilliseconds, [this] { save(); });
}

} // namespace dz
