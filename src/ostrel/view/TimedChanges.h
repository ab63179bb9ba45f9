#pragma once

#include "ostrel/view/MapView.h"

namespace dz::ostrel {

// Fades and tints of layers and single tiles, and the zoom. A new request starts from where the last one has got to.
class TimedChanges {
public:
    explicit TimedChanges(MapView& view) : view_(view) {}

    void fadeLayer(int layer, double alpha, Timing timing) const;
    void tintLayer(int layer, Color color, Timing timing) const;
    void fadeTile(int layer, Cell cell, double alpha, Timing timing);
    void tintTile(int layer, Cell cell, Color color, Timing timing);
    void zoom(double scale, Timing timing) const;

    void update();

private:
    // The cell's tile, which is now among the changing ones; null if none is shown there.
    DrawnTile* enlist(int layer, Cell cell);
    void stepLayer(LayerView& layer) const;
    void stepZoom() const;

    MapView& view_;
    std::vector<std::shared_ptr<DrawnTile>> changingTiles_;
};

} // namespace dz::ostrel
