/*
 * Draws small scenes through the test runtime and compares single pixels or counts of one colour
 * with values worked out by hand. Tests put objects on the fixture's stage, then either capture a
 * 64 x 64 picture, in which bare pixels are 0, or draw the whole display, where they are opaque
 * black. Pictures come from bitmaps made in memory or from files written to the resource folder,
 * and the latter serve to check lazy decoding, variants and the refusal of damaged or oversized
 * PNG files. Stage and textures last through a test, so loops destroy their images before the next
 * round.
 */
#include "platform/core/Failure.h"
#include "platform/display/AnimatedImage.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/display/Textures.h"
#include "platform/time/Random.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace dz {
namespace {

// Pixels are alpha, red, green, blue from the highest byte down.
constexpr std::uint32_t kBlackPixel = 0xFF000000;
constexpr std::uint32_t kRedPixel = 0xFFFF0000;
constexpr std::uint32_t kGreenPixel = 0xFF00FF00;
constexpr std::uint32_t kBluePixel = 0xFF0000FF;
constexpr std::uint32_t kWhitePixel = 0xFFFFFFFF;

Bitmap flat(int width, int height, std::uint32_t pixel) {
    return {width, height, std::vector(static_cast<std::size_t>(width * height), pixel)};
}

std::uint32_t at(const Bitmap& bitmap, int x, int y) {
    return bitmap.pixels.at(static_cast<std::size_t>(y * bitmap.width + x));
}

// TestRuntime is a base, so it is built before the members below, which take references from its
// runtime.
struct DrawingTest : testing::Test, TestRuntime {
    Group& stage = runtime.stage();
    Textures& textures = runtime.display().textures();

    Bitmap shoot(int side = 64) { return runtime.display().capture(stage, side, side); }
    // Counts exact matches, so a pixel blended twice or left bare drops out of the count.
    int countOf(std::uint32_t pixel) {
        const Bitmap picture = shoot();
        return static_cast<int>(std::count(picture.pixels.begin(), picture.pixels.end(), pixel));
    }
    // The position is that of the image's centre, so a picture with an odd side needs a half, as
    // in 5.5 for a width of 11, to lie on whole pixels.
    Image& place(Group& group, const ImageFrame& frame, Vec2 position) {
        auto& image = group.add<Image>(frame);
        image.setPosition(position);
        return image;
    }
    // Bands of clear, opaque and half-transparent noise.
    Bitmap noise(int width, int height) {
        Bitmap bitmap{width, height};
        for (int i = 0; i < width * height; ++i) {
            const auto color = static_cast<std::uint32_t>(runtime.random().between(0, 0xFFFFFF));
            // The kind changes after 19 pixels and repeats after 76, counted through the rows, so
            // with a width of 53 the bands are shifted from one row to the next.
            bitmap.pixels.push_back(std::array{0xFF000000 | color, 0U, 0x80FF00FFU, 0xFF000000 | color}[i / 19 % 4]);
        }
        return bitmap;
    }
    void save(const Bitmap& bitmap, std::string_view name) {
        files.write(Folder::Resource, name, "");
        codec.savePng(bitmap, files.locate(Folder::Resource, name));
    }
};

TEST_F(DrawingTest, EveryPixelShowsTheImagePixelUnderIt) {
    const Bitmap sheet = noise(53, 40);
    // The centre of this cut is at 3 + 38 / 2 = 22 and 5 + 22 / 2 = 16 in the sheet. The image's
    // local origin is its centre, so adding (22, 16) to a local point gives the place in the
    // sheet.
    const ImageFrame frame = cutFrame(frameOf(sheet), {3, 5, 38, 22});
    struct Pose {
        double rotation, xScale, yScale;
    };
    for (const Pose pose : {Pose{0, 1, 1},
                            {0, -1, 1},
                            {0, 1, -1},
                            {90, 1, 1},
                            {180, 1, 1},
                            {270, -1, 1},
                            {0, 2, 3},
                            {33, 1, 1},
                            {-110, -1.7, 0.8}}) {
        // The second position leaves part of the picture off the screen.
        for (const Vec2 position : {Vec2{32, 32}, {4, 60}}) {
            Image& image = place(stage, frame, position);
            image.rotation = pose.rotation;
            image.scale(pose.xScale, pose.yScale);
            const Bitmap picture = shoot();
            int wrong = 0;
            for (int i = 0; i < 64 * 64; ++i) {
                const int x = i % 64;
                const int y = i / 64;
                // Goes backwards from the middle of the screen pixel to the sheet, which needs the
                // pose set first. The comparison is exact, so blending neighbouring texels would
                // fail it.
                const Vec2 texel = image.contentToLocal({x + 0.5, y + 0.5}) + Vec2{22, 16};
                const bool isInside = frame.source.contains(texel);
                wrong += at(picture, x, y) != (isInside ? at(sheet, int(texel.x), int(texel.y)) : 0);
            }
            EXPECT_EQ(wrong, 0) << pose.rotation << " degrees, scale " << pose.xScale << ", " << pose.yScale;
            image.destroy();
        }
    }
}

TEST_F(DrawingTest, TintsAndNestedAlphaBlendOverWhatIsBehind) {
    stage.add<RectShape>(Vec2{10, 10}, Size{20, 20}, Color{0, 0, 1});
    auto& group = stage.add<Group>();
    Image& image = place(group, frameOf(flat(11, 2, kWhitePixel)), {5.5, 1});
    // The group's colour tints the white image: half of 255 rounds to 0x80 in green.
    group.setFillColor({1, 0.5, 0});
    EXPECT_EQ(at(runtime.display().draw(), 10, 0), 0xFFFF8000);
    group.setAlpha(0.5);
    // The alphas multiply to 0.25. Over blue that gives red 255 * 0.25 = 0x40, green 0x20 and blue
    // 255 * 0.75 = 0xBF.
    image.setAlpha(0.5);
    EXPECT_EQ(at(runtime.display().draw(), 0, 0), 0xFF4020BF);
    EXPECT_EQ(at(runtime.display().draw(), 10, 1), 0xFF4020BF);
    group.isVisible = false;
    EXPECT_EQ(at(runtime.display().draw(), 0, 0), kBluePixel);
}

TEST_F(DrawingTest, ATrimmedFrameKeepsItsPlaceInItsBox) {
    // One pixel at (1, 2) in a box of 9 x 9. Centred on 14.5, the box begins at 10, so the pixel
    // shows at (11, 12). Mirrored about 14.5, column 11 becomes 17, which it would not if the
    // trimmed pixel were turned about its own middle.
    Image& image = place(stage, {frameOf(flat(1, 1, kRedPixel)).texture, {0, 0, 1, 1}, {1, 2}, {9, 9}}, {14.5, 14.5});
    EXPECT_EQ(at(shoot(), 11, 12), kRedPixel);
    image.xScale = -1;
    EXPECT_EQ(at(shoot(), 17, 12), kRedPixel);
    EXPECT_EQ(countOf(kRedPixel), 1);
}

TEST_F(DrawingTest, TilesMeetWithoutSeamsOrOverlapAtAnyScrollAndZoom) {
    auto& layer = stage.add<Group>();
    // Half transparent, so an overlap would blend to another value and a gap would leave 0. Either
    // lowers the count below 64 * 64.
    const ImageFrame tile = frameOf(flat(7, 7, 0x80FFFFFF));
    // Thirty by thirty tiles of 7 reach 105 units from the layer's origin on each side. At the
    // smallest zoom that is still 78.75, enough to cover the screen from all the scroll positions
    // used.
    for (int i = 0; i < 900; ++i)
        place(layer, tile, Vec2{std::fmod(i, 30) - 14.5, std::floor(i / 30.0) - 14.5} * 7);
    for (const double zoom : {1.0, 0.75, 1.5, 2.37}) {
        for (const double scroll : {30.0, 30.25, 30.5, 30.9}) {
            layer.setPosition({scroll, scroll});
            layer.xScale = layer.yScale = zoom;
            EXPECT_EQ(countOf(0x80FFFFFF), 64 * 64) << zoom << " " << scroll;
        }
    }
}

TEST_F(DrawingTest, NothingShimmersUnderAMovingCamera) {
    auto& view = stage.add<Group>();
    view.setPosition({32, 0});
    auto& layer = view.add<Group>();
    place(layer, frameOf(flat(1, 1, kGreenPixel)), {100.5, 0.5});
    // The blue pixel stands 10.3 units from the green one. Were the two rounded to the screen
    // separately as the layer moves, the gap would change between 10 and 11.
    place(layer, frameOf(flat(1, 1, kBluePixel)), {110.8, 0.5});
    auto& hero = layer.add<AnimatedImage>(Sequences{{"run", {frameOf(flat(3, 1, kRedPixel))}}});
    // Eighths are exact in binary, so adding them up brings in no error of its own.
    for (hero.setPosition({84, 1}); hero.x < 90; hero.x += 0.125) {
        // The layer moves against the hero, which keeps the hero's centre at x 32. Its left edge
        // is then at 30.5 and has to show from column 30 in all the frames.
        layer.x = -hero.x;
        const std::vector<std::uint32_t> pixels = shoot().pixels;
        // Pixels are stored row by row, so within row 0 a place in the vector is a column.
        const auto placeOf = [&](std::uint32_t pixel) { return std::find(pixels.begin(), pixels.end(), pixel); };
        EXPECT_EQ(placeOf(kBluePixel) - placeOf(kGreenPixel), 10) << hero.x;
        EXPECT_EQ(placeOf(kRedPixel) - pixels.begin(), 30) << hero.x;
    }
}

// A group of pictures wholly off the screen is passed over without visiting them; one that reaches the screen by as
// little as its pixels' rounding shows exactly as a group that must be visited, here one with a clear shape in it.
TEST_F(DrawingTest, AGroupOfPicturesAtTheScreensEdgeShowsAsItWouldIfVisited) {
    const ImageFrame frame = cutFrame(frameOf(noise(7, 5)), {0, 0, 7, 5});
    const auto make = [&](bool withShape) -> Group& {
        auto& group = stage.add<Group>();
        place(group, frame, {0.25, 0.5});
        auto& snapped = group.add<AnimatedImage>(Sequences{{"still", {frame}}});
        snapped.setPosition({3.5, -2.25});
        group.child(0).rotation = 90;
        snapped.play();
        // The shape draws nothing that can be seen; it is there to make the group one that must be
        // visited.
        if (withShape) group.add<RectShape>(Vec2{}, Size{1, 1}, kClear);
        return group;
    };
    Group& pictures = make(false);
    Group& visited = make(true);
    int shown = 0;
    for (const double scale : {1.0, -1.5}) {
        for (double offset = -12; offset <= 12; offset += 0.125) {
            // The first place sweeps the group over the left edge, the second over the bottom one.
            for (const Vec2 place : {Vec2{offset, 30}, {30, 64 + offset}}) {
                for (Group* group : {&pictures, &visited}) {
                    group->setPosition(place);
                    group->xScale = scale;
                }
                // The groups stand at the same place, so one is hidden while the other is
                // captured.
                visited.isVisible = false;
                const Bitmap alone = shoot();
                visited.isVisible = true;
                pictures.isVisible = false;
                const Bitmap expected = shoot();
                pictures.isVisible = true;
                EXPECT_EQ(alone.pixels, expected.pixels) << place.x << ", " << place.y << " at scale " << scale;
                shown += std::any_of(alone.pixels.begin(), alone.pixels.end(), [](auto pixel) { return pixel != 0; });
            }
        }
    }
    // Without this, two pictures that stayed empty throughout would agree and prove nothing.
    EXPECT_GT(shown, 0);
}

TEST_F(DrawingTest, ContainersClipWhenAnchoredNestedAndTurned) {
    auto& outer = stage.add<Container>(Size{21, 8});
    outer.setPosition({30, 30});
    // Anchored at its right end, the outer container spans x 9 to 30 and y 26 to 34. The inner one
    // cuts that to y 28 to 32, and the shape is larger than both, so what is left is the overlap
    // of the two clips, 21 x 4.
    outer.anchorX = 1;
    auto& inner = outer.add<Container>(Size{100, 4});
    inner.add<RectShape>(Vec2{}, Size{200, 200});
    EXPECT_EQ(countOf(kWhitePixel), 21 * 4);
    EXPECT_EQ(at(shoot(), 9, 28), kWhitePixel);
    EXPECT_EQ(at(shoot(), 29, 31), kWhitePixel);

    outer.setSize({30, 8});
    // The strip turns about its right end at (30, 30) and now runs up and to the left through (12,
    // 12), while (12, 30), which the level strip would cover, is bare. Slanted edges make the
    // pixel count approximate.
    outer.rotation = 45;
    EXPECT_NEAR(countOf(kWhitePixel), 30 * 4, 15);
    EXPECT_EQ(at(shoot(), 12, 12), kWhitePixel);
    EXPECT_EQ(at(shoot(), 12, 30), 0U);
}

TEST_F(DrawingTest, StrokesAndQuadsCoverEachPixelOnce) {
    auto& box = stage.add<RectShape>(Vec2{20, 20}, Size{10, 10}, Color{1, 0, 0});
    // The stroke straddles the edge, one unit to each side, so the 10 x 10 box shows 8 x 8 of its
    // fill and reaches 12 x 12 outside.
    box.strokeWidth = 2;
    EXPECT_EQ(countOf(kRedPixel), 8 * 8);
    // With the fill cleared, the half-transparent stroke lies over nothing, so its pixels keep one
    // value unless the sides overlap at the corners.
    box.setFillColor(kClear);
    box.strokeColor.a = 0.5;
    EXPECT_EQ(countOf(0x80FFFFFF), 12 * 12 - 8 * 8);
    box.destroy();

    // Moving one right-hand corner out by 10 makes a shape 20 wide at one end and 30 at the other,
    // 25 on average over 20 rows. A pixel drawn twice would have a higher alpha and not be
    // counted.
    place(stage, frameOf(flat(20, 20, 0x80FFFFFF)), {20, 20}).cornerOffsets[2] = {10, 0};
    EXPECT_EQ(countOf(0x80FFFFFF), 20 * 25);
    stage.add<CircleShape>(Vec2{50, 50}, 10, Color{0, 0, 1});
    // The area is pi * 10 * 10, about 314, with some room for the rounding at the rim.
    EXPECT_NEAR(countOf(kBluePixel), 314, 6);
    // Two legs of 10 make 21 pixels: both ends count, and the shared corner counts once.
    stage.add<LineShape>(std::vector<Vec2>{{2, 50}, {12, 50}}).append({12, 60});
    EXPECT_EQ(countOf(kWhitePixel), 21);
}

TEST_F(DrawingTest, OnlyAWholeOpaqueCoverHidesWhatIsBehind) {
    // Two of these side by side cover 640 x 360, neither doing so alone. The white square behind
    // spans x 316 to 324, across their seam.
    const ImageFrame half = frameOf(flat(320, 360, kRedPixel));
    stage.add<RectShape>(Vec2{320, 10}, Size{8, 8});
    place(stage, half, {160, 180});
    Image& right = place(stage, half, {480, 180});
    EXPECT_EQ(at(runtime.display().draw(), 320, 10), kRedPixel);
    // Column 320 is now bare between the halves, so the white square shows there at y 10, and the
    // black background at y 100.
    right.x += 1;
    EXPECT_EQ(at(runtime.display().draw(), 320, 10), kWhitePixel);
    EXPECT_EQ(at(runtime.display().draw(), 320, 100), kBlackPixel);
    right.x -= 1;
    // The cover is whole again but lets half of the white through, so what lies behind has to be
    // drawn.
    right.setAlpha(0.5);
    EXPECT_EQ(at(runtime.display().draw(), 320, 10), 0xFFFF7F7F);
}

TEST_F(DrawingTest, FillEffectsFollowTheirSettings) {
    Image& image = place(stage, frameOf(flat(8, 8, kRedPixel)), {4, 4});
    const auto shownWith = [&](FillEffect effect, int x = 0) {
        image.effect = std::move(effect);
        return at(shoot(), x, 4);
    };
    EXPECT_EQ(shownWith(HueEffect{120}), kGreenPixel);
    EXPECT_EQ(shownWith(HueEffect{240}), kBluePixel);
    image.setFillColor({0.4, 1, 1});
    // Tinted red is 0.4, and 0.4 * 1.5 = 0.6 gives 0x99. Brightening before the tint could not
    // raise full red, and would end at 0x66.
    EXPECT_EQ(shownWith(BrightnessEffect{0.5}), 0xFF990000) << "it brightens the tinted picture";
    image.setFillColor(kWhite);
    EXPECT_EQ(shownWith({}), kRedPixel);

    // A flat normal map facing the viewer, lit from the left edge at half height. The picture is
    // pure red, so comparing whole pixels compares their red, and 0x400000 asks for over 64 levels
    // of difference between the two sides.
    NormalMapEffect light{frameOf(flat(2, 2, 0xFF8080FF)), kWhite, {0, 0.5, 0.2}};
    EXPECT_GT(shownWith(light, 0), shownWith(light, 7) + 0x400000);
    light.lightPosition[0] = 1;
    EXPECT_GT(shownWith(light, 7), shownWith(light, 0) + 0x400000);

    image.setPicture(frameOf(noise(32, 32)));
    // Counts the distinct colours shown, sorting first because std::unique drops just neighbouring
    // repeats. Fewer tiles give larger patches and so fewer colours.
    const auto colorsWith = [&](double numTiles) {
        image.effect = CrystallizeEffect{numTiles};
        std::vector<std::uint32_t> pixels = shoot().pixels;
        std::sort(pixels.begin(), pixels.end());
        return std::unique(pixels.begin(), pixels.end()) - pixels.begin();
    };
    EXPECT_LT(colorsWith(400) * 5, colorsWith(2048));
}

TEST_F(DrawingTest, AFillEffectOnAPictureFarLargerThanTheScreenIsWorkedOnlyWhereItShows) {
    // Neighbouring pixels differ in colour, so a result that is off by a pixel is noticed. The
    // remainder keeps the sum out of the alpha byte.
    Bitmap stripes{1024, 1024};
    for (int y = 0; y < stripes.height; ++y) {
        for (int x = 0; x < stripes.width; ++x)
            stripes.pixels.push_back(0xFF000000U |
                                     static_cast<std::uint32_t>(x * 0x010307 + y * 0x070301) % 0x1000000U);
    }
    Image& image = place(stage, frameOf(stripes), {300, 200});
    for (const FillEffect& effect : std::vector<FillEffect>{HueEffect{120}, CrystallizeEffect{128}}) {
        image.effect = effect;
        image.setPosition({300, 200});
        const Bitmap before = shoot();
        // The picture goes 20 left and 12 up, so pixel (x, y) has to show what was at (x + 20, y +
        // 12). An effect tied to the screen instead of the picture, such as tiles counted from the
        // screen's corner, would fail.
        image.setPosition({280, 188});
        const Bitmap moved = shoot();
        // The 64 x 64 screen takes 16 KiB, so this leaves room for some margin around what shows.
        EXPECT_LT(runtime.display().fillEffectBytes(), 64U * 1024) << "a copy of the whole would take 4 MiB";
        for (int y = 0; y + 12 < 64; ++y) {
            for (int x = 0; x + 20 < 64; ++x)
                ASSERT_EQ(at(moved, x, y), at(before, x + 20, y + 12))
                    << "each pixel keeps its colour at " << x << ", " << y;
        }
    }
}

TEST_F(DrawingTest, PicturesAreDecodedWhenDrawnAndFreedWhenUnused) {
    save(flat(4, 2, kRedPixel), "probe.png");
    save(flat(8, 4, kGreenPixel), "probe@2x.png");
    runtime.display().setContent({.imageSuffixes = {{"@2x", 1.1}, {"@4x", 3.1}}});
    Image& image = place(stage, textures.load("probe.png"), {10, 10});
    // The size is that of the plain file, though the pixels come from the variant: 8 x 4 green
    // pixels drawn at 4 x 2 make the 8 counted below.
    EXPECT_EQ(image.size(), (Size{4, 2}));
    EXPECT_EQ(textures.decodedBytes(), 0U);
    EXPECT_EQ(countOf(kGreenPixel), 8);

    // The image still uses the texture, so this must leave it decoded.
    textures.releaseUnused();
    EXPECT_GT(textures.decodedBytes(), 0U);
    image.destroy();
    // Takes effect by the following step, once nothing uses the texture.
    textures.releaseUnusedSoon();
    step();
    EXPECT_EQ(textures.decodedBytes(), 0U);

    files.write(Folder::Resource, "junk.png", "not a picture");
    for (const char* name : {"absent.png", "junk.png"})
        EXPECT_THAT([&] { textures.load(name); }, testing::ThrowsMessage<Failure>(testing::HasSubstr(name)));
}

// The header's fields after the size for 8-bit colour with alpha.
constexpr std::string_view kEightBitRgba{"\x08\x06\0\0\0", 5};

// A PNG file whose chunks are sound, and whose pixels are not there.
std::string pngDeclaring(std::uint32_t width, std::uint32_t height, std::string_view fields = kEightBitRgba) {
    // Numbers in PNG are stored highest byte first: 4096 becomes 0, 0, 0x10, 0.
    const auto word = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24U), static_cast<char>(value >> 16U),
                           static_cast<char>(value >> 8U), static_cast<char>(value)};
    };
    const auto chunk = [&](const std::string& type, const std::string& data) {
        // The CRC-32 that PNG asks for, worked bit by bit over type and data but not the length,
        // starting from all ones and inverted at the end. With a wrong sum, a file could be
        // refused for its chunks and not for what its header declares.
        std::uint32_t crc = ~0U;
        for (const char byte : type + data) {
            // The cast keeps a byte above 0x7F from spreading its sign into the upper bits.
            crc ^= static_cast<unsigned char>(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = crc >> 1U ^ ((crc & 1U) != 0 ? 0xEDB88320U : 0U);
        }
        return word(static_cast<std::uint32_t>(data.size())) + type + data + word(~crc);
    };
    return std::string("\x89PNG\r\n\x1a\n") + chunk("IHDR", word(width) + word(height) + std::string(fields)) +
           chunk("IDAT", "not much") + chunk("IEND", "");
}

TEST_F(DrawingTest, APictureLargerThanCanBeDrawnIsRefusedFromItsHeader) {
    // The largest size allowed loads even though its pixel data is no compressed stream, as the
    // load goes by the header.
    files.write(Folder::Resource, "largest.png", pngDeclaring(4096, 4096));
    EXPECT_EQ(textures.load("largest.png").size, (Size{4096, 4096}));
    // One side too long is enough for a refusal. For 65535 x 65535 the count of pixels still fits
    // in 32 bits, but four bytes for each would not.
    for (const auto& [width, height] : {std::pair{4097U, 1U}, {1U, 4097U}, {65535U, 65535U}}) {
        const std::string name = fmt::format("{}x{}.png", width, height);
        files.write(Folder::Resource, name, pngDeclaring(width, height));
        const auto refusal = testing::ThrowsMessage<Failure>(
            testing::AllOf(testing::HasSubstr(name), testing::HasSubstr("larger than the 4096 x 4096")));
        EXPECT_THAT([&] { textures.load(name); }, refusal);
        // Nor does the decoder make room for it.
        EXPECT_THAT([&] { codec.load(files.locate(Folder::Resource, name)); }, refusal);
    }
}

TEST_F(DrawingTest, AHeaderThatCannotBeDecodedIsRefusedBeforeTheDecoderSpeaks) {
    struct Case {
        std::uint32_t width, height;
        std::string_view fields, problem;
    };
    // No pixels; a bit depth that the colour type lacks; a palette of 16 bits; another filter; unknown interlacing.
    const std::vector<Case> cases{
        {0, 0, kEightBitRgba, "it is 0 x 0, with no pixels"}, {7, 0, kEightBitRgba, "it is 7 x 0, with no pixels"},
        {4, 4, {"\x03\x06\0\0\0", 5}, "it is damaged"},       {4, 4, {"\x10\x03\0\0\0", 5}, "it is damaged"},
        {4, 4, {"\x08\x06\0\x01\0", 5}, "it is damaged"},     {4, 4, {"\x08\x06\0\0\x02", 5}, "it is damaged"},
    };
    int count = 0;
    for (const Case& each : cases) {
        // A file of its own for each case, so the name in the message shows which case was
        // refused.
        const std::string name = fmt::format("case{}.png", ++count);
        files.write(Folder::Resource, name, pngDeclaring(each.width, each.height, each.fields));
        const auto refusal =
            testing::ThrowsMessage<Failure>(testing::AllOf(testing::HasSubstr(name), testing::HasSubstr(each.problem)));
        // A PNG decoder may print complaints of its own; capturing the stream shows whether one
        // got that far.
        testing::internal::CaptureStderr();
        EXPECT_THAT([&] { codec.load(files.locate(Folder::Resource, name)); }, refusal);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
        // One with no pixels is refused as it loads, as one too large is.
        if (each.width * each.height == 0) {
            EXPECT_THAT([&] { textures.load(name); }, refusal);
        }
    }
}

// The variant is what is drawn, so it is refused from its header as the plain file is, by a load and a check alike.
TEST_F(DrawingTest, AVariantRefusedFromItsHeaderRefusesItsPicture) {
    runtime.display().setContent({.imageSuffixes = {{"@2x", 1.1}}});
    const std::vector<std::pair<std::string, std::string_view>> variants{
        {"not a picture", "it is not a PNG picture"}, {pngDeclaring(8193, 8), "larger than the 4096 x 4096"}};
    int count = 0;
    for (const auto& [bytes, problem] : variants) {
        const std::string name = fmt::format("case{}.png", ++count);
        // The plain file is within the limit, so a refusal can come from the variant alone, and
        // the message has to name the variant.
        files.write(Folder::Resource, name, pngDeclaring(4096, 4));
        files.write(Folder::Resource, fmt::format("case{}@2x.png", count), bytes);
        const auto refusal = testing::ThrowsMessage<Failure>(
            testing::AllOf(testing::HasSubstr(fmt::format("case{}@2x.png", count)), testing::HasSubstr(problem)));
        EXPECT_THAT([&] { textures.check(name); }, refusal);
        EXPECT_THAT([&] { textures.load(name); }, refusal);
    }
}

TEST_F(DrawingTest, APictureDamagedPastItsHeaderIsNamedOnceAndShowsNothing) {
    save(flat(4, 2, kRedPixel), "whole.png");
    const std::string whole = files.read(Folder::Resource, "whole.png");
    for (const bool decodesOnLoad : {false, true}) {
        const std::string name = fmt::format("cut{}.png", decodesOnLoad);
        // The signature takes 8 bytes and the header chunk 25, so 40 bytes keep the size readable
        // and break off 7 bytes into the next chunk.
        files.write(Folder::Resource, name, whole.substr(0, 40));
        textures.setDecodesOnLoad(decodesOnLoad);
        reported.clear();

        // Loading does not throw here: the frame has its size from the header, and the damage is
        // reported instead.
        Image& cut = place(stage, textures.load(name), {10, 10});
        EXPECT_EQ(cut.size(), (Size{4, 2}));
        // Damage that shows without decoding is found there and then, whether or not the picture is decoded yet.
        EXPECT_NE(textures.takeDamage(), std::nullopt);
        Image& sound = place(stage, textures.load("whole.png"), {30, 30});
        // The 8 pixels are those of the whole picture; the damaged one leaves its place bare.
        EXPECT_EQ(countOf(kRedPixel), 8);
        EXPECT_EQ(countOf(0), 64 * 64 - 8);
        // Draws the damaged picture once more, which must not report it a second time.
        shoot();
        EXPECT_THAT(reported,
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr(name), testing::HasSubstr("damaged"))));
        // Each time it is to be drawn, it is the latest damage.
        EXPECT_THAT(textures.takeDamage(), testing::Optional(reported.front()));
        // Taking the damage empties it until something brings it up again.
        EXPECT_EQ(textures.takeDamage(), std::nullopt);
        // And each time it is loaded again, or told of, without being named again.
        textures.load(name);
        EXPECT_THAT(textures.takeDamage(), testing::Optional(reported.front()));
        textures.tellDamage(name);
        EXPECT_THAT(textures.takeDamage(), testing::Optional(reported.front()));
        EXPECT_EQ(reported.size(), 1U);
        // Both go, so that the next round counts on an empty stage.
        cut.destroy();
        sound.destroy();
    }
}

// Pictures of 2 x 2 whose chunks are whole but damaged inside: a compressed stream cut short, and a row filter that
// PNG does not have.
constexpr std::string_view kCutStream{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02"
    "\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x08\x49\x44\x41\x54\x78\xda\x63\xf8\xcf\xc0\xf0"
    "\x1f\x4e\x5f\x69\x99\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    65};
// The length is given because the bytes contain zeros, at which a view made from the literal alone
// would end. It has to match the bytes exactly.
constexpr std::string_view kUnknownFilter{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02"
    "\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\xda\x63\xff\xcf\xc0\xf0"
    "\x1f\x84\x19\x60\x0c\x00\x48\x48\x08\x00\x86\x50\xd2\xa6\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42"
    "\x60\x82",
    74};

TEST_F(DrawingTest, DamageInsideWholeChunksIsFoundBeforeThePictureIsDrawn) {
    for (const bool decodesOnLoad : {false, true}) {
        textures.setDecodesOnLoad(decodesOnLoad);
        // Finds damage without a draw: no picture is placed on the stage in this test.
        textures.setChecksOnLoad(true);
        for (const std::string_view bytes : {kCutStream, kUnknownFilter}) {
            // The two byte counts, 65 and 74, and the flag make four different names. Damage is
            // reported once a name, so a repeated one could stay silent.
            const std::string name = fmt::format("inside{}{}.png", bytes.size(), decodesOnLoad);
            files.write(Folder::Resource, name, std::string(bytes));
            reported.clear();
            const ImageFrame picture = textures.load(name);
            // As it loads, or else as soon as the decoder's threads are done with it.
            std::optional<std::string> damage = textures.takeDamage();
            // Waits just for decoding on other threads, giving up after 5000 pauses of at least a
            // millisecond. Without decoding on load, the damage has to be there at the first
            // asking.
            for (int waited = 0; !damage && decodesOnLoad && waited < 5000; ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                damage = textures.takeDamage();
            }
            EXPECT_THAT(reported,
                        testing::ElementsAre(testing::AllOf(testing::HasSubstr(name), testing::HasSubstr("damaged"))));
            // With nothing reported the expectation above has failed but the test goes on, and
            // front() of an empty list must not be called.
            EXPECT_EQ(damage, reported.empty() ? std::nullopt : std::optional(reported.front())) << name;
        }
    }
}

TEST(GridTest, CellsSkipMarginAndSpacing) {
    // Cells of 4 x 4 with margin 1 and spacing 2 begin at 1, 7 and 13 across; one at 19 would pass
    // the width of 20. Down, they begin at 1 and 7. That makes 3 x 2 = 6, and index 4 is the
    // second cell of the second row, at (7, 7).
    const std::vector<ImageFrame> cells = cutGrid(frameOf(flat(20, 13, 0)), {4, 4, 1, 2});
    ASSERT_EQ(cells.size(), 6U);
    EXPECT_EQ(cells[4].source, (Rect{7, 7, 4, 4}));
}

} // namespace
} // namespace dz
