#pragma once

#include "ostrel/LightRecord.h"
#include "platform/core/FunctionRef.h"

#include <map>

namespace dz::ostrel {

class MapView;

// The lights of the loaded map, and what each has left in each cell of its layer.
class LightField {
public:
    explicit LightField(MapView& view);

    // Lighting must have been on when the map was loaded, and still be.
    bool isOn() const;
    void fitToRecord();

    // Gives the light an id unless it brings one, and enters it under that.
    void add(const std::shared_ptr<LightRecord>& light);
    void remove(LightRecord& light);
    // Takes the light's values out of the cells it has written to.
    void clearArea(LightRecord& light);
    const LightRecord* find(int id) const;

    const Rgb* valueAt(int layer, Cell cell, int id) const;
    // Also marks the cell as changed.
    void setValue(int layer, Cell cell, int id, const Rgb& value);
    // Whether some light has changed the cell since its tiles last reached their colours.
    bool isChanged(Cell cell) const { return changed_.get(cell) != 0; }
    void settle(Cell cell) { changed_.set(cell, 0); }

    // What each light that reaches the cell, on any layer, offers to something on this one.
    void forEachOffer(int layer, Cell cell, FunctionRef<void(int id, const Rgb& offer)> visit) const;
    // For each channel the strongest of `base` and the offers.
    Rgb cellLight(int layer, Cell cell, Color base, std::vector<int>& litBy) const;

private:
    struct Entry {
        int id = 0;
        Rgb value{};
    };
    using Entries = Grid<std::vector<Entry>>;

    MapView& view_;
    bool wasOnAtLoad_;
    std::map<int, std::shared_ptr<LightRecord>> lights_;
    std::vector<Entries> layers_;
    Grid<std::uint8_t> changed_;
};

} // namespace dz::ostrel
