/*
 * Works fill effects into copies of picture parts and caches the results. apply() looks its key up
 * among the recent entries, then among the older ones, and only then copies the pixels and runs
 * the work() overload for the effect. trim() ages the cache by a generation, so an entry not used
 * between two agings is dropped. Each effect is computed in the coordinates of the whole frame, so
 * that a part looks just as it would within the whole.
 */
#include "platform/display/FillEffects.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"
#include "platform/time/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dz {
namespace {

using namespace raster;

// Serves as the fill level at which trim() ages the cache and as the size above which partToWork()
// cuts a frame down.
constexpr std::size_t kGenerationBytes = 512 * 1024;
// Crystals are counted across this many pixels, so their size does not depend on how an atlas happens to be packed.
constexpr double kCrystalSpan = 2048;
// An exponent: a lowest channel of 0.5 gives a glare of about 0.004, one of 1 the full glare, so
// only near-white pixels burn.
constexpr double kGlareSharpness = 8;

// An empty or inverted rectangle gives an empty bitmap.
Bitmap copyOf(const BlockImage& image, PixelRect source) {
    Bitmap copy{std::max(source.width(), 0), std::max(source.height(), 0)};
    for (int y = source.top; y < source.bottom; ++y) {
        for (int x = source.left; x < source.right; ++x)
            copy.pixels.push_back(straightened(image.at(x, y)));
    }
    return copy;
}

Bitmap copyOf(const ImageFrame& frame) {
    return copyOf(frame.texture->pixels(), frame.texture->pixelsUnder(frame.source));
}

// A part of a frame's pixels, worked as it would be in a copy of the whole frame.
struct Piece {
    Bitmap pixels;
    // The source stays within reach because crystals take colours from places outside the part.
    const BlockImage& image;
    PixelRect frame; // in the image
    Vec2 origin;     // of the part, in the frame

    Size size() const { return {1.0 * frame.width(), 1.0 * frame.height()}; }
    // The frame's pixel nearest to a point of the frame.
    std::uint32_t nearest(Vec2 point) const {
        // Seeds can lie beyond the frame's edge, so the point is clamped first: in a frame 100
        // wide, -3 reads column 0 and 120 reads column 99.
        const int x = static_cast<int>(std::clamp(point.x, 0.0, frame.width() - 1.0));
        const int y = static_cast<int>(std::clamp(point.y, 0.0, frame.height() - 1.0));
        return straightened(image.at(frame.left + x, frame.top + y));
    }
};

// The bitmap must have pixels; the normal map's work() returns early if it has none.
std::uint32_t nearestPixel(const Bitmap& bitmap, Vec2 point) {
    const int x = static_cast<int>(std::clamp(point.x, 0.0, bitmap.width - 1.0));
    const int y = static_cast<int>(std::clamp(point.y, 0.0, bitmap.height - 1.0));
    return bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)];
}

// Alpha is dropped here, and recolour() puts the pixel's own back.
Color colorOf(std::uint32_t pixel) {
    return Color::fromBytes(static_cast<int>(redOf(pixel)), static_cast<int>(greenOf(pixel)),
                            static_cast<int>(blueOf(pixel)));
}

// Replaces the colour of each visible pixel with `change(colour, centre)`, the centre being in the whole frame, and
// keeps its alpha.
template <class Change>
void recolour(Piece& piece, Change change) {
    Bitmap& bitmap = piece.pixels;
    auto pixel = bitmap.pixels.begin();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x, ++pixel) {
            if (alphaOf(*pixel) == 0) continue;
            const Color color = change(colorOf(*pixel), piece.origin + Vec2{x + 0.5, y + 0.5});
            *pixel = packPixel(alphaOf(*pixel), toChannel(color.r), toChannel(color.g), toChannel(color.b));
        }
    }
}

// Without an effect the copy stays as it is.
void work(Piece&, std::monostate, Color) {}

// A turn of the colour cube about its grey diagonal.
void work(Piece& piece, HueEffect hue, Color) {
    // At 120 degrees kept is -0.5 and across is 0.5, so pure red gets a grey of 0.5 and comes out
    // as 0, 1, 0: pure green. Greys lie on the axis and do not change.
    const double radians = hue.angle * std::numbers::pi / 180;
    const double kept = std::cos(radians);
    const double across = std::sin(radians) / std::numbers::sqrt3;
    recolour(piece, [=](Color c, Vec2) {
        const double grey = (c.r + c.g + c.b) / 3 * (1 - kept);
        return Color{c.r * kept + (c.b - c.g) * across + grey, c.g * kept + (c.r - c.b) * across + grey,
                     c.b * kept + (c.g - c.r) * across + grey};
    });
}

// An overexposure: the tinted colours are amplified, black stays black, and the whitest pixels burn through the tint.
void work(Piece& piece, BrightnessEffect brightness, Color tint) {
    // With an intensity of 0.5 and a red tint, white gets 1.5 + 0.5 in red and 0 + 0.5 in the
    // others. This is the one effect that uses the tint, which is why keyOf() records it for
    // brightness alone.
    const double gain = 1 + brightness.intensity;
    recolour(piece, [=](Color c, Vec2) {
        const double glare = brightness.intensity * std::pow(std::min({c.r, c.g, c.b}), kGlareSharpness);
        return Color{c.r * tint.r * gain + glare, c.g * tint.g * gain + glare, c.b * tint.b * gain + glare};
    });
}

// Every cell of a unit grid holds one seed, always at the same place. These are the seeds that can be nearest to a
// point between `from` and `to`, which are not negative.
class Seeds {
public:
    // One more cell is kept on each side, as nearestTo() looks at the cells around the point's
    // own. From x 2.3 to 4.6 that is columns 1 to 5. The casts round down only because the
    // coordinates are not negative.
    Seeds(Vec2 from, Vec2 to)
        : firstColumn_(static_cast<int>(from.x) - 1), firstRow_(static_cast<int>(from.y) - 1),
          columns_(static_cast<int>(to.x) + 2 - firstColumn_) {
        for (int row = firstRow_; row <= static_cast<int>(to.y) + 1; ++row) {
            for (int column = firstColumn_; column < firstColumn_ + columns_; ++column) {
                // Seeding by cell makes neighbouring parts agree on the same crystals. Adding 1
                // keeps the margin cell at -1 from turning into a huge unsigned number that would
                // spill into the row's half.
                Random scatter(static_cast<std::uint64_t>(row + 1) << 32U | static_cast<std::uint64_t>(column + 1));
                seeds_.push_back({column + scatter.fraction(), row + scatter.fraction()});
            }
        }
    }

    Vec2 nearestTo(Vec2 point) const {
        // The index of the upper left of the 3 x 3 cells around the point, which must lie in the
        // range given to the constructor.
        const int first =
            (static_cast<int>(point.y) - 1 - firstRow_) * columns_ + static_cast<int>(point.x) - 1 - firstColumn_;
        std::size_t nearest = 0;
        double least = HUGE_VAL;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const auto index = static_cast<std::size_t>(first + row * columns_ + column);
                const Vec2 away = seeds_[index] - point;
                const double distance = away.x * away.x + away.y * away.y;
                nearest = distance < least ? index : nearest;
                least = std::min(least, distance);
            }
        }
        return seeds_[nearest];
    }

private:
    int firstColumn_;
    int firstRow_;
    int columns_;
    std::vector<Vec2> seeds_;
};

void work(Piece& piece, CrystallizeEffect crystals, Color) {
    // 64 tiles give cells of 32 pixels. Fewer than one tile counts as one, which also keeps the
    // division from zero, and from 2048 tiles on a cell is no larger than a pixel, so nothing is
    // done.
    const double cellSize = kCrystalSpan / std::max(1.0, crystals.numTiles);
    if (cellSize <= 1) return;
    Bitmap& bitmap = piece.pixels;
    // Grid coordinates start at the frame's corner, not the part's, so crystals run on across the
    // edges of parts.
    const Seeds seeds(piece.origin * (1 / cellSize),
                      (piece.origin + Vec2{1.0 * bitmap.width, 1.0 * bitmap.height}) * (1 / cellSize));
    auto pixel = bitmap.pixels.begin();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Reads from the source image, not the bitmap being overwritten, so pixels already
            // written do not affect later ones. The seed's pixel brings its alpha along.
            const Vec2 centre = piece.origin + Vec2{x + 0.5, y + 0.5};
            *pixel++ = piece.nearest(seeds.nearestTo(centre * (1 / cellSize)) * cellSize);
        }
    }
}

// How strongly the light falls on a place, given as fractions of the picture. In a normal map green points up.
double lightAt(const NormalMapEffect& light, Vec2 place, Color encodedNormal) {
    // Channels from 0 to 1 become directions from -1 to 1, with y turned over because rows count
    // downwards: 0.5, 0.5, 1 is a normal pointing straight out of the picture.
    const std::array normal{2 * encodedNormal.r - 1, 1 - 2 * encodedNormal.g, 2 * encodedNormal.b - 1};
    const std::array ray{light.lightPosition[0] - place.x, light.lightPosition[1] - place.y, light.lightPosition[2]};
    const auto dot = [](const auto& a, const auto& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    const double facing = dot(normal, ray);
    // Covers surfaces turned away, and also a light lying exactly on the place or a normal of no
    // length, either of which would make the division below one by zero.
    if (facing <= 0) return 0;
    const double distance = std::sqrt(dot(ray, ray));
    // A light 0.5 straight above a flat place has a cosine of 1. With an attenuation of 1, 0, 4
    // the fading is 1 + 4 * 0.25 = 2, so the strength is 0.5.
    const double fading = dot(light.attenuation, std::array{1.0, distance, distance * distance});
    return facing / (distance * std::sqrt(dot(normal, normal)) * fading);
}

void work(Piece& piece, const NormalMapEffect& light, Color) {
    const Bitmap normals = light.normals.texture ? copyOf(light.normals) : Bitmap{};
    if (normals.pixels.empty()) return;
    const Size whole = piece.size();
    recolour(piece, [&](Color c, Vec2 centre) {
        // As fractions of the frame, places fit a normal map of any size, which is stretched over
        // the whole frame.
        const Vec2 place{centre.x / whole.width, centre.y / whole.height};
        const Color normal = colorOf(nearestPixel(normals, {place.x * normals.width, place.y * normals.height}));
        const double strength = lightAt(light, place, normal);
        const auto lit = [&](double own, double cast) { return own * (light.ambientIntensity + cast * strength); };
        return Color{lit(c.r, light.lightColor.r), lit(c.g, light.lightColor.g), lit(c.b, light.lightColor.b)};
    });
}

} // namespace

// A small frame is worked whole, so one entry serves however much of it shows. At four bytes a
// pixel, 256 x 512 just meets the limit and stays whole; anything larger is cut to what shows. The
// product is taken in 64 bits so that it cannot overflow an int.
PixelRect FillEffects::partToWork(PixelRect whole, PixelRect shown) {
    const std::int64_t bytes = std::int64_t{whole.width()} * whole.height() * static_cast<std::int64_t>(sizeof(Pixel));
    return bytes > static_cast<std::int64_t>(kGenerationBytes) ? shown.overlap(whole) : whole;
}

// `part` is in the image's pixels and must lie within the frame, or the origin would be negative,
// which Seeds does not allow. Use the returned reference before the cache is trimmed again.
const BlockImage& FillEffects::apply(const ImageFrame& frame, const FillEffect& effect, Color tint, PixelRect part) {
    const Key key = keyOf(frame, effect, tint, part);
    if (const auto found = recent_.find(key); found != recent_.end()) return found->second.image;

    // Moves an older entry over without working it again. If there is none, the extracted node is
    // empty and inserting it yields end().
    auto entry = recent_.insert(older_.extract(key)).position;
    if (entry == recent_.end()) {
        const BlockImage& image = frame.texture->pixels();
        const PixelRect whole = frame.texture->pixelsUnder(frame.source);
        Piece piece{copyOf(image, part), image, whole, {1.0 * (part.left - whole.left), 1.0 * (part.top - whole.top)}};
        std::visit([&](const auto& chosen) { work(piece, chosen, tint); }, effect);
        const auto* light = std::get_if<NormalMapEffect>(&effect);
        // The key knows textures by address alone. The entry takes their pointers along, since a
        // new texture at a freed address would otherwise match an old key.
        Entry made{{frame.texture, light ? light->normals.texture : nullptr}, BlockImage(piece.pixels)};
        entry = recent_.emplace(key, std::move(made)).first;
    }
    // Reached by new and revived entries alike. The entry's own size counts too, so that many tiny
    // pictures also fill a generation.
    recentBytes_ += sizeof(*entry) + entry->second.image.byteCount();
    return entry->second.image;
}

void FillEffects::trim() {
    if (recentBytes_ < kGenerationBytes) return;
    // The former older generation is freed here, and the recent one gets a last chance to be asked
    // for.
    older_ = std::exchange(recent_, {});
    recentBytes_ = 0;
}

// Counts the pictures of both generations without the entries' own size, so it differs from
// recentBytes_.
std::size_t FillEffects::heldBytes() const {
    std::size_t bytes = 0;
    for (const auto* generation : {&recent_, &older_}) {
        for (const auto& [key, entry] : *generation)
            bytes += entry.image.byteCount();
    }
    return bytes;
}

// Whatever changes the result must be put here, or apply() returns a picture worked with other
// values. put() writes without checking bounds, so the array needs room for the longest case, the
// normal map.
FillEffects::Key FillEffects::keyOf(const ImageFrame& frame, const FillEffect& effect, Color tint, PixelRect part) {
    Key key{{frame.texture.get()}};
    auto next = key.numbers.begin();
    const auto put = [&](auto... numbers) { ((*next++ = numbers), ...); };
    const auto putRect = [&](Rect rect) { put(rect.x, rect.y, rect.width, rect.height); };

    putRect(frame.source);
    // The effect's index tells apart effects with equal numbers, such as a hue angle of 30 and 30
    // tiles.
    put(1.0 * part.left, 1.0 * part.top, 1.0 * part.right, 1.0 * part.bottom, static_cast<double>(effect.index()));
    if (const auto* hue = std::get_if<HueEffect>(&effect)) put(hue->angle);
    if (const auto* brightness = std::get_if<BrightnessEffect>(&effect))
        put(brightness->intensity, tint.r, tint.g, tint.b);
    if (const auto* crystals = std::get_if<CrystallizeEffect>(&effect)) put(crystals->numTiles);
    if (const auto* light = std::get_if<NormalMapEffect>(&effect)) {
        key.textures[1] = light->normals.texture.get();
        putRect(light->normals.source);
        put(light->lightColor.r, light->lightColor.g, light->lightColor.b, light->ambientIntensity);
        std::apply(put, light->lightPosition);
        std::apply(put, light->attenuation);
    }
    return key;
}

} // namespace dz
