#pragma once

#include "platform/time/Timers.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace dz {

class Runtime;

// Named numbers that a local back end keeps in "ledgers/<name>.json" of the documents folder. Changes are written a
// little later, so that a fight full of achievement steps does not wait for the disk, and always on suspend and exit.
class Ledger {
public:
    using Entries = std::map<std::string, double>;

    // Those of the local back ends.
    static constexpr std::array<std::string_view, 5> kNames{"achievement-percents", "achievement-steps", "backup",
                                                            "screen-visits", "store"};

    // `name` is one of `kNames`. A ledger that the player sees, called `onScreen` in capitals, is not set aside
    // unread without an alert.
    Ledger(Runtime& runtime, std::string_view name, std::string_view onScreen = {});
    ~Ledger();

    const Entries& entries() { return loaded(); }
    // 0 for a name that has no entry.
    double valueOf(const std::string& name);
    void set(const std::string& name, double value);
    void add(const std::string& name, double amount) { set(name, valueOf(name) + amount); }
    void clear();

    // Writes now. A failure is reported, and the next save tries again.
    void save();

    // Removes the drafts of ledgers whose writing was cut short.
    static void removeAbandonedDrafts(const Runtime& runtime);

private:
    Entries& loaded();
    void saveSoon();

    Runtime& runtime_;
    std::string path_;
    std::string onScreen_;
    std::optional<Entries> entries_;
    bool isFailingToSave_ = false; // said once
    bool isChanged_ = false;
    // A file that could be neither read nor set aside must not be written over.
    bool isBlocked_ = false;
    Scope scope_;
    Timer saveTimer_;
};

} // namespace dz
