/*
 * Finds what is on display by walking the node tree, then narrows it down by text or by picture.
 * The pointers still belong to the tree, so use them before the nodes can go.
 */
#pragma once

#include "app/App.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "spritesheets/Atlas.h"
#include "ui/BitmapFont.h"

#include <vector>

namespace dz {

// The nodes of that class which are not hidden, by themselves or by a group, back to front.
template <class T>
std::vector<T*> showing(Runtime& runtime) {
    std::vector<T*> found;
    const auto visit = [&](const auto& self, Node& node) -> void {
        // Leaves before the children are visited, so a hidden group hides all that is in it.
        if (!node.isShowing()) return;
        if (auto* wanted = dynamic_cast<T*>(&node)) found.push_back(wanted);
        for (std::size_t i = 0; node.asGroup() != nullptr && i < node.asGroup()->childCount(); ++i)
            self(self, node.asGroup()->child(i));
    };
    for (Group* layer : {&runtime.display().sceneLayer(), &runtime.display().overlayLayer(), &runtime.stage()})
        visit(visit, *layer);
    return found;
}

// Null unless exactly that text shows.
inline BitmapFont* showingText(const App& app, std::string_view text) {
    for (BitmapFont* each : showing<BitmapFont>(app.runtime())) {
        if (each->getText() == text) return each;
    }
    return nullptr;
}

inline std::vector<Image*> showingPictures(const App& app, AtlasId atlas, std::string_view name) {
    const ImageFrame& frame = app.atlas(atlas).frame(name);
    std::vector<Image*> found = showing<Image>(app.runtime());
    // Compares texture and source rectangle, as the picture is matched without its name; two names
    // for the same pixels would both match.
    std::erase_if(found, [&](const Image* each) {
        return each->picture().texture != frame.texture || each->picture().source != frame.source;
    });
    return found;
}

} // namespace dz
