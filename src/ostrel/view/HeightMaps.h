#pragma once

// A show of depth: the higher a corner, the further it is pushed away from the centre of the screen.
namespace dz::ostrel {

class MapSprite;
class MapView;

// Gives every layer without a grid of heights an empty one.
void provideHeightMaps(const MapView& view);
void distortTiles(const MapView& view);
void distortSprite(const MapView& view, MapSprite& sprite);

} // namespace dz::ostrel
