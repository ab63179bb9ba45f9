#include "platform/services/local/Ledger.h"

#include "platform/Runtime.h"
#include "platform/core/Failure.h"
#include "platform/files/Files.h"
#include "platform/files/JsonText.h"

#include <nlohmann/json.hpp>

namespace dz {
namespace {

constexpr double kSaveDelayMilliseconds = 5000;
constexpr std::string_view kFolder = "ledgers";

Ledger::Entries readEntries(Runtime& runtime, const std::string& path) {
    const std::optional<std::string> text = runtime.files().readIfPresent(Folder::Documents, path);
    if (!text) return {};
    const auto setAside = [&] {
        runtime.log.report("{} is damaged; it is kept as {}", path, runtime.files().moveAside(Folder::Documents, path));
        return Ledger::Entries{};
    };
    try {
        return parseJson(*text).get<Ledger::Entries>();
    } catch (const Failure&) {
        return setAside();
    } catch (const nlohmann::json::exception&) {
        return setAside();
    }
}

} // namespace

Ledger::Ledger(Runtime& runtime, std::string_view name)
    : runtime_(runtime), path_(fmt::format("{}/{}.json", kFolder, name)) {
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
    runtime_.files().write(Folder::Documents, path_, nlohmann::json(loaded()).dump(2) + '\n');
    isChanged_ = isFailingToSave_ = false;
} catch (const std::exception& error) {
    if (!std::exchange(isFailingToSave_, true)) runtime_.log.report("{}", error.what());
}

Ledger::Entries& Ledger::loaded() try {
    if (!entries_) entries_ = readEntries(runtime_, path_);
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
