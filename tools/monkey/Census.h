#pragma once

#include <map>
#include <set>
#include <string>

namespace dz {
class App;
}

namespace dz::monkey {

// Where the monkey has been, and on which devices: screens, maps, scripts, alerts, and each boss at each health.
class Census {
public:
    void take(App& app, const std::string& device);
    // A line for each place.
    void print() const;

private:
    std::map<std::string, std::set<std::string>> devicesByPlace_;
};

} // namespace dz::monkey
