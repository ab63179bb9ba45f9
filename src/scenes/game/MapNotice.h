#pragma once

#include "platform/core/Mortal.h"
#include "platform/display/Node.h"

#include <string>
#include <vector>

namespace dz {

class App;
class Group;
class Image;

// The slips of a level's map that it plays on with, on a plate under the top of the screen: one at a time, each for a
// few seconds, so that whoever made the map reads them without a terminal. A line said twice shows once.
class MapNotice final : public Mortal {
public:
    MapNotice(App& app, Group& parent);

    void add(std::string line);
    // Over whatever was added to the parent since.
    void toFront();
    // The line on the plate now, or nothing once all have had their turn.
    const std::string& shown() const { return shown_; }

private:
    void showNext();

    App& app_;
    Group& parent_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::string shown_;
    ScopedNode<Image> plate_;
};

} // namespace dz
