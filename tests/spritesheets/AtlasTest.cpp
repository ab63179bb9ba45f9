#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"
#include "spritesheets/Atlases.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

using testing::HasSubstr;

struct AtlasTest : testing::Test, TestApp {
    void write(const std::string& stem, const std::string& frames, const std::string& before = "") {
        files.write(Folder::Resource, "art/" + stem + ".atlas", before + "sheet " + stem + ".png 16 8\n" + frames);
        const auto folder = files.locate(Folder::Resource, "art/" + stem + ".atlas").parent_path();
        codec.savePng({16, 8, std::vector<std::uint32_t>(16 * 8)}, folder / (stem + ".png"));
    }
    const Atlas& load(const std::string& stem, const std::string& frames, const std::string& before = "") {
        write(stem, frames, before);
        return app.atlases().get("art/" + stem);
    }
};

TEST_F(AtlasTest, GivesFramesByNameAndReportsAnUnknownOneOnce) {
    const Atlas& atlas = load("vats", "frame Vat 1 1 2 2\nframe Vat01 5 1 3 4 2 1 24 20\nframe Vat02 10 1 5 5\n");
    EXPECT_EQ(atlas.getFrameIndex("Vat01"), 2);
    EXPECT_EQ(atlas.getFrameIndex("Vat06"), std::nullopt);
    const auto backwards = atlas.frames("Vat", 2, 1);
    ASSERT_EQ(backwards.size(), 2u);
    EXPECT_EQ(backwards[0].size, (Size{5, 5}));
    EXPECT_EQ(backwards[1].source, (Rect{5, 1, 3, 4}));
    EXPECT_EQ(backwards[1].offset, (Vec2{2, 1}));
    EXPECT_EQ(backwards[1].size, (Size{24, 20}));

    Textures& textures = runtime.display().textures();
    EXPECT_EQ(atlas.frameOr("Vat06", "Vat").size, (Size{2, 2}));
    EXPECT_FALSE(atlas.frame("Vat06").texture);
    EXPECT_THAT(reported, testing::ElementsAre(HasSubstr("Vat06")));
    // Whoever shows the blank is told each time, as of a damaged picture, and so refuses a level.
    EXPECT_THAT(textures.takeDamage(), testing::Optional(HasSubstr("art/vats.atlas has no frame \"Vat06\"")));
    atlas.frame("Vat06");
    EXPECT_THAT(textures.takeDamage(), testing::Optional(HasSubstr("Vat06")));
    EXPECT_THAT(reported, testing::ElementsAre(HasSubstr("Vat06")));

    // Some editors put a byte-order mark in front.
    EXPECT_TRUE(load("marked", "frame Vat 1 1 2 2\n", "\xEF\xBB\xBF").has("Vat"));
    EXPECT_THAT(reported, testing::ElementsAre(HasSubstr("Vat06")));
}

TEST_F(AtlasTest, TheGearSpinsAboutTheMiddleOfItsBox) {
    std::vector<double> widths;
    for (const ImageFrame& frame : app.atlases().get(AtlasId::ItemSheet).frames("GearItem", 1, 7)) {
        widths.push_back(frame.source.width);
        EXPECT_EQ(frame.size, (Size{24, 24}));
        EXPECT_EQ(2 * frame.offset.x + frame.source.width, 24) << "a frame " << frame.source.width << " wide";
    }
    EXPECT_THAT(widths, testing::ElementsAre(24, 20, 14, 10, 14, 20, 24));
}

TEST_F(AtlasTest, ForgottenPixelsComeBackWithTheNextUse) {
    Textures& textures = runtime.display().textures();
    textures.setDecodesOnLoad(true);
    load("vats", "frame Vat 1 1 2 2\n");
    const std::size_t decoded = textures.decodedBytes();
    app.atlases().forgetPixels();
    EXPECT_LT(textures.decodedBytes(), decoded);
    app.atlases().get("art/vats");
    EXPECT_EQ(textures.decodedBytes(), decoded);
    // One that is required at start is checked then, and decoded at its first use.
    write("tanks", "frame Tank 1 1 2 2\n");
    app.atlases().require("art/tanks");
    EXPECT_EQ(textures.decodedBytes(), decoded);
    app.atlases().get("art/tanks");
    EXPECT_EQ(textures.decodedBytes(), 2 * decoded);
}

TEST_F(AtlasTest, ADamagedOneIsReportedByRow) {
    int count = 0;
    // The fifth and later show nothing: no pixels, or pixels beyond the whole frame or in one of absurd size.
    for (const char* row :
         {"frame", "frame A 1 1 2", "frame A 1 1 2 x", "frame A 15 1 2 2", "frame A 0 0 0 0", "frame A 1 1 2 0 0 0 4 4",
          "frame A 1 1 2 2 3 0 4 4", "frame A 1 1 2 2 0 1e9 4 4", "frame A 1 1 2 2 0 0 1e9 8", "other"}) {
        const std::string stem = "bad" + std::to_string(++count);
        EXPECT_FALSE(load(stem, row).has("A"));
        EXPECT_THAT(reported, testing::Contains(HasSubstr(stem + ".atlas:2: ")));
    }
    // A frame listed twice is refused by the second row, since either might be the one meant.
    EXPECT_FALSE(load("twice", "frame A 1 1 2 2\nframe B 4 1 2 2\nframe A 7 1 2 2\n").has("B"));
    EXPECT_THAT(reported, testing::Contains(HasSubstr("twice.atlas:4: the frame \"A\" is listed again, after row 2")));
    // A frame beyond the picture may as well be a picture too small, which is named.
    EXPECT_THAT(reported, testing::Contains(HasSubstr("bad4.atlas:2: the frame lies outside the picture art/bad4.png, "
                                                      "which is 16 x 8")));
}

} // namespace
} // namespace dz
