#pragma once

#include "platform/display/Image.h"
#include "platform/display/raster/DrawList.h"

#include <span>

namespace dz {

class FillEffects;

// Turns one node into patches of a draw list, knowing where the node stands and how it is faded and clipped. Nodes
// describe themselves to it in their local coordinates.
//
// Everything upright is snapped to whole pixels one level of the tree at a time, so a group scrolls as one rigid sheet:
// its tiles show no seams, and whatever stands still in it does not shimmer against them.
class Painter {
public:
    Painter(raster::DrawList& list, FillEffects& effects, raster::PixelRect target, const Transform& toTarget = {});

    // Paints a child of this painter's node.
    void paintChild(const Node& node) const;

    void drawFrame(const ImageFrame& frame, Rect box, Color tint, const FillEffect& effect = {}) const;
    // The same with the corners moved: top left, bottom left, bottom right, top right.
    void drawQuad(const ImageFrame& frame, Rect box, const std::array<Vec2, 4>& cornerOffsets, Color tint,
                  const FillEffect& effect) const;
    void fillConvex(std::span<const Vec2> outline, Color color) const;

private:
    void enter(const Node& node);
    // True for a group of pictures that lies wholly outside the clip, which painting would show nothing of.
    bool missesGroup(const Node& node) const;
    // `placement` lays the unit square where the frame's full, untrimmed box goes.
    void addPicture(const ImageFrame& frame, const Transform& placement, const raster::Region& clip, Color tint,
                    const FillEffect& effect) const;
    raster::Pixel faded(Color color) const;

    raster::DrawList& list_;
    FillEffects& effects_;
    raster::Region clip_;
    Transform toTarget_;
    double alpha_ = 1;
};

} // namespace dz
