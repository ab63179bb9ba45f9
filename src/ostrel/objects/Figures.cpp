/*
 * Builds the display node of a map object together with the numbers to register it and the shapes
 * for its automatic body. makeFigure picks one of three ways: a picture for an object with a tile,
 * otherwise a drawn shape, laid out differently on isometric maps. The node goes into `home` at
 * once, while its position is only written into the setup. Body shapes are given about the node's
 * position, so the two must be changed together.
 */
#include "ostrel/objects/Figures.h"

#include "ostrel/map/PropertyValues.h"
#include "ostrel/tiles/TileSheets.h"
#include "ostrel/view/Isometry.h"
#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"

#include <cmath>

namespace dz::ostrel {
namespace {

using Outline = ObjectRecord::Outline;

constexpr int kEllipseSlices = 5;
constexpr int kMostEllipseSlices = 256;
constexpr int kWideIsoEllipseSlices = 7;
constexpr int kTallIsoEllipseSlices = 8;

// Makes the figure of one object.
class FigureMaker {
public:
    // Without a lineWidth property the line is 1 wide if a lineColor is given and 0 if not.
    FigureMaker(const MapRecord& map, const ObjectRecord& object, Group& home, double isoScaleMod)
        : map_(map), object_(object), home_(home),
          isoScaleMod_(isoScaleMod), place_{object.x, object.y}, size_{object.width, object.height},
          lineColor_(colorValue(object.properties, "lineColor")),
          lineWidth_(object.properties.number("lineWidth", lineColor_ ? 1 : 0)) {}

    // Needs an object with a gid, which makeFigure checks. A gid that leads to no tile or no frame
    // returns before anything is added to `home`.
    Figure tile(const TileSheets& sheets) const {
        const std::optional<TileRef> source = map_.findTile(*object_.gid);
        const std::optional<ImageFrame> frame = source ? sheets.frame(*source) : std::nullopt;
        if (!frame) return {};
        const Size cell{1.0 * map_.tilewidth, 1.0 * map_.tileheight};
        // The image is created at the size of a map cell; this is the size it is to have in the
        // level, taken from the frame unless the object's properties say otherwise.
        const Size size{object_.properties.number("levelWidth", frame->size.width),
                        object_.properties.number("levelHeight", frame->size.height)};
        Figure figure{&home_.add<Image>(*frame, cell)};
        if (map_.isIsometric()) {
            figure.setup = setupAt(place_ - halfCell(), {size.width / isoScaleMod_, size.height / isoScaleMod_}, cell);
            figure.outline = slanted(cornersOf({0, 0, size.width, size.height}), {}, 0);
        } else {
            // The object's position is its bottom-left corner, which it also turns about.
            const double angle = (45 + object_.rotation) * std::numbers::pi / 180;
            const double reach = cell.height / 2 / iso::kScale;
            figure.node->rotation = object_.rotation;
            figure.setup = setupAt(place_ + Vec2{std::sin(angle), -std::cos(angle)} * reach, size, cell);
            // The picture's node sits at its middle, so the rectangle reaches half the size to
            // either side.
            figure.pieces = {cornersOf({-size.width / 2, -size.height / 2, size.width, size.height})};
        }
        // Set after the branches, because setupAt fills in the values for a drawn shape.
        figure.setup.kind = SpriteKind::ImageRect;
        figure.setup.lighting = true;
        return figure;
    }

    // The shape goes into a group of its own, which carries the rotation. For everything but a
    // circle the group's origin is the object's position, so the shape turns about that point.
    Figure upright() const {
        Group& group = home_.add<Group>();
        group.rotation = object_.rotation;
        Figure figure{&group, setupAt(place_, size_, size_)};
        const Vec2 middle{size_.width / 2, size_.height / 2};
        // A point is a rectangle without size.
        if (object_.outline == Outline::Rectangle || object_.outline == Outline::Point) {
            // The shape is placed by its middle, which puts its top left corner at the group's
            // origin, where the body's rectangle starts too.
            style(group.add<RectShape>(middle, size_));
            figure.pieces = {cornersOf({0, 0, size_.width, size_.height})};
        } else if (object_.outline != Outline::Ellipse) {
            trace(figure, object_.points, place_);
        } else if (size_.width == size_.height) {
            style(group.add<CircleShape>(Vec2{}, middle.x));
            // Here the group stands at the circle's middle instead, since a body given by a radius
            // is centred on its node.
            figure.setup = setupAt(place_ + middle, size_, size_);
            figure.radius = middle.x;
        } else {
            // A circle, which registration stretches.
            const double diameter = std::min(size_.width, size_.height);
            style(group.add<CircleShape>(Vec2{diameter / 2, diameter / 2}, diameter / 2));
            // An ellipse of 60 by 20 is drawn as a circle of 20 and registered with a level size
            // of 60 by 20, three times as wide. Its body slices are cut from the full size.
            figure.setup = setupAt(place_, size_, {diameter, diameter});
            const int slices = object_.properties.integer("physicsBodies", kEllipseSlices);
            // A count outside 1 to 256 falls back to 5, so neither 0 nor 300 is used.
            figure.pieces = ellipseSlices(size_, slices >= 1 && slices <= kMostEllipseSlices ? slices : kEllipseSlices);
        }
        return figure;
    }

    Figure isometric() const {
        Figure figure{&home_.add<Group>()};
        // Added after the points are slanted, so it moves a figure straight down. With a tilewidth
        // of 64 and an isoScaleMod of 1 it is 16.
        const double drop = map_.tilewidth / (4 * isoScaleMod_);
        if (object_.outline != Outline::Ellipse) {
            const bool isRectangle = object_.outline == Outline::Rectangle || object_.outline == Outline::Point;
            const Polygon points = isRectangle ? cornersOf({0, 0, size_.width, size_.height}) : object_.points;
            // The half cell taken from the points is added to the position again. The two belong
            // together: changing one alone would shift the figure.
            trace(figure, slanted(points, halfCell(), drop), place_ + halfCell());
            return figure;
        }

        const int slices = size_.height > size_.width ? kTallIsoEllipseSlices : kWideIsoEllipseSlices;
        Polygon rim = upperArc(size_, slices);
        // Goes back along the arc from the last point but one, so the end is not doubled, and
        // mirrors each point to the lower half. The arc must not be empty, or size() - 1 would
        // wrap around.
        for (std::size_t i = rim.size() - 1; i-- > 0;)
            rim.push_back({rim[i].x, size_.height - rim[i].y});
        addLine(figure, slanted(rim, {}, drop));
        figure.setup = setupAt(place_, size_, size_);
        figure.setup.offsetY = -halfCell().y * isoScaleMod_;
        for (const Polygon& slice : ellipseSlices(size_, slices))
            figure.pieces.push_back(slanted(slice, {}, drop));
        return figure;
    }

private:
    static SpriteSetup setupAt(Vec2 position, Size levelSize, Size sourceSize) {
        return {.kind = SpriteKind::Vector,
                .levelPosX = position.x,
                .levelPosY = position.y,
                .levelWidth = levelSize.width,
                .levelHeight = levelSize.height,
                .sourceWidth = sourceSize.width,
                .sourceHeight = sourceSize.height,
                .offsetX = 0,
                .offsetY = 0,
                .lighting = false};
    }

    // Both halves come from tilewidth: for tiles of 64 by 32 this is 32 by 32.
    Vec2 halfCell() const { return {map_.tilewidth / 2.0, map_.tilewidth / 2.0}; }

    // The origin is subtracted before the points are slanted and the drop added afterwards, so
    // `origin` is in map coordinates and `drop` in slanted ones.
    Polygon slanted(Polygon points, Vec2 origin, double drop) const {
        for (Vec2& point : points)
            point = iso::vector(map_, point - origin) + Vec2{0, drop};
        return points;
    }

    // Unlike a line, a filled shape has no stroke unless it is given a width.
    void style(Shape& shape) const {
        shape.strokeWidth = object_.properties.number("lineWidth", shape.strokeWidth);
        shape.strokeColor = lineColor_.value_or(shape.strokeColor);
        // Without a fillColor the shape is clear inside, and only its stroke can show.
        shape.setFillColor(colorValue(object_.properties, "fillColor").value_or(kClear));
    }

    void addLine(const Figure& figure, Polygon points) const {
        // The node has to be a group, as it is in upright() and isometric(); the image made by
        // tile() does not come here.
        LineShape& line = figure.node->asGroup()->add<LineShape>(std::move(points));
        line.strokeColor = lineColor_.value_or(kClear);
        line.strokeWidth = lineWidth_;
    }

    void trace(Figure& figure, Polygon points, Vec2 position) const {
        figure.setup = setupAt(position, boundingSize(points), boundingSize(points));
        if (object_.outline == Outline::Polyline) {
            // A polyline encloses no area, so its body is made of one strip along the line, as
            // wide as the line itself.
            figure.pieces = segmentQuads(points, lineWidth_);
        } else {
            // The outline is copied before the first point is repeated. The line needs that point
            // to close, so a triangle is drawn through four points while its outline keeps three.
            figure.outline = points;
            if (!points.empty()) points.push_back(points.front());
        }
        addLine(figure, std::move(points));
    }

    const MapRecord& map_;
    const ObjectRecord& object_;
    Group& home_;
    double isoScaleMod_;
    Vec2 place_;
    Size size_;
    // Has to stay above lineWidth_: members are initialised in the order they are declared, and
    // the width's default depends on the colour.
    std::optional<Color> lineColor_;
    double lineWidth_;
};

} // namespace

Figure makeFigure(const MapRecord& map, const TileSheets& sheets, const ObjectRecord& object, Group& home,
                  double isoScaleMod) {
    const FigureMaker maker(map, object, home, isoScaleMod);
    // A gid comes before the outline, so an object with a tile is drawn as its picture whatever
    // shape it records.
    if (object.gid) return maker.tile(sheets);
    return map.isIsometric() ? maker.isometric() : maker.upright();
}

} // namespace dz::ostrel
