/*
 * Keeps the register of lights and, for every layer, a grid of cells that list what each light has
 * left there. Casting writes values under a light's id, and reading looks the id up in the
 * register to learn the light's layer, level and falloffs. Values are stored without the loss
 * between layers, which is taken off at reading time, so one cast serves all layers. Each write or
 * removal marks the cell as changed, whichever layer it was on, and the mark stays until the cell
 * is settled.
 */
#include "ostrel/light/LightField.h"

#include "ostrel/view/MapView.h"

namespace dz::ostrel {

LightField::LightField(MapView& view) : view_(view), wasOnAtLoad_(view.engine.settings.enableLighting) {
    fitToRecord();
}

// The grids get their size only if lighting was on at load, so switching it on later must not
// count as on.
bool LightField::isOn() const {
    return wasOnAtLoad_ && view_.engine.settings.enableLighting;
}

// The grids follow the map's number of layers and its extent, so this has to run again when either
// changes.
void LightField::fitToRecord() {
    if (!wasOnAtLoad_) return;
    layers_.resize(view_.map.layers.size());
    for (Entries& entries : layers_)
        entries.resize(view_.map.extent());
    changed_.resize(view_.map.extent());
}

void LightField::add(const std::shared_ptr<LightRecord>& light) {
    // The counter moves on even if the light brings its own id.
    const int next = view_.engine.nextLightId++;
    if (!light->id) light->id = next;
    if (!light->maxRange) light->maxRange = *std::max_element(light->range.begin(), light->range.end());
    // A light with an id already in use takes that entry over.
    lights_[*light->id] = light;
}

void LightField::remove(LightRecord& light) {
    // The cells come first, because erasing the entry may drop the last reference to the light. A
    // caller that needs the record afterwards must hold its own.
    clearArea(light);
    if (light.id) lights_.erase(*light.id);
}

void LightField::clearArea(LightRecord& light) {
    // The layer must still be the one the light was cast on. A light without a layer becomes 0,
    // which matches no grid, and only its list is emptied.
    const int layer = light.layer.value_or(0);
    if (layer >= 1 && layer <= std::ssize(layers_)) {
        for (const Cell cell : light.area) {
            std::vector<Entry>* entries = layers_[static_cast<std::size_t>(layer - 1)].find(cell);
            if (!entries) continue;
            // The area may name a cell several times, and the later visits simply find nothing to
            // erase.
            std::erase_if(*entries, [&](const Entry& entry) { return entry.id == light.id; });
            changed_.set(cell, 1);
        }
    }
    light.area.clear();
}

const LightRecord* LightField::find(int id) const {
    const auto found = lights_.find(id);
    return found == lights_.end() ? nullptr : found->second.get();
}

const Rgb* LightField::valueAt(int layer, Cell cell, int id) const {
    // The layer is not checked, so it must lie between 1 and the number of grids.
    if (const std::vector<Entry>* entries = layers_[static_cast<std::size_t>(layer - 1)].find(cell)) {
        // The light being cast is the one most often asked for, and it came last.
        for (auto entry = entries->rbegin(); entry != entries->rend(); ++entry) {
            if (entry->id == id) return &entry->value;
        }
    }
    return nullptr;
}

void LightField::setValue(int layer, Cell cell, int id, const Rgb& value) {
    std::vector<Entry>* entries = layers_[static_cast<std::size_t>(layer - 1)].edit(cell);
    if (!entries) return;
    // A light has at most one entry in a cell, so a second value replaces the first.
    const auto own = std::find_if(entries->rbegin(), entries->rend(), [&](const Entry& one) { return one.id == id; });
    if (own == entries->rend())
        entries->push_back({id, value});
    else
        own->value = value;
    changed_.set(cell, 1);
}

void LightField::forEachOffer(int layer, Cell cell, FunctionRef<void(int, const Rgb&)> visit) const {
    const MapRecord& map = view_.map;
    for (const Entries& grid : layers_) {
        const std::vector<Entry>* entries = grid.find(cell);
        if (!entries) continue;
        for (const Entry& entry : *entries) {
            const LightRecord* light = find(entry.id);
            // An entry can outlast its light, and is then passed over.
            if (!light) continue;
            // An entry of 0.8 from a light two levels and two layers away, with falloffs of 0.1
            // and 0.05, offers 0.8 - 0.2 - 0.1 = 0.5. An offer may be negative.
            const double levels = std::abs(static_cast<double>(map.layer(layer).level) - light->level);
            const double layers = std::abs(layer - light->layer.value_or(layer));
            const Rgb perLevel = light->levelFalloff.value_or(map.lightLevelFalloff);
            const Rgb perLayer = light->layerFalloff.value_or(map.lightLayerFalloff);
            Rgb offer = entry.value;
            for (std::size_t channel = 0; channel < offer.size(); ++channel)
                offer[channel] -= levels * perLevel[channel] + layers * perLayer[channel];
            // The visitor must not add or remove values, since the loop is still walking the
            // cell's list.
            visit(entry.id, offer);
        }
    }
}

Rgb LightField::cellLight(int layer, Cell cell, Color base, std::vector<int>& litBy) const {
    Rgb light = rgbOf(base);
    litBy.clear();
    forEachOffer(layer, cell, [&](int id, const Rgb& offer) {
        // The base is the floor, so a weak or negative offer changes nothing, yet its light is
        // still listed in litBy.
        for (std::size_t channel = 0; channel < light.size(); ++channel)
            light[channel] = std::max(light[channel], offer[channel]);
        litBy.push_back(id);
    });
    return light;
}

} // namespace dz::ostrel
