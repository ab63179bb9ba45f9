#pragma once

#include "maps/Words.h"

#include <array>

namespace dz::bake {

// The layers of every map, bottom first, by the numbers the game knows them by. Movers read their tracks on 1; 2, 6, 8
// and the sprites go dark with the lights; breaking walls erase 7.
enum class Layer { Walls = 1, Fixtures, Sprites, Items, Player, Ground, Breakable, Front, Extra };

struct LayerFacts {
    Layer layer;
    std::string_view name;
    int objectLevel; // the "level" by which the game finds an object layer; 0 for a tile layer
};

inline constexpr std::array<LayerFacts, 9> kLayers{{{Layer::Walls, "walls", 0},
                                                    {Layer::Fixtures, "fixtures", 0},
                                                    {Layer::Sprites, "sprites", 3},
                                                    {Layer::Items, "items", 2},
                                                    {Layer::Player, "player", 1},
                                                    {Layer::Ground, "ground", 0},
                                                    {Layer::Breakable, "breakable", 0},
                                                    {Layer::Front, "front", 0},
                                                    {Layer::Extra, "extra", 4}}};

inline Layer readTileLayer(const SourceLine& line, std::string_view word) {
    return readChoice<Layer>(line, word,
                             {{"walls", Layer::Walls},
                              {"fixtures", Layer::Fixtures},
                              {"ground", Layer::Ground},
                              {"breakable", Layer::Breakable},
                              {"front", Layer::Front}});
}

inline Layer readObjectLayer(const SourceLine& line, std::string_view word) {
    return readChoice<Layer>(
        line, word,
        {{"sprites", Layer::Sprites}, {"items", Layer::Items}, {"player", Layer::Player}, {"extra", Layer::Extra}});
}

} // namespace dz::bake
