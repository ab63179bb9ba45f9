/*
 * Draws tiny artworks from source text and compares the pixels, as text, with what the commands
 * should give. The fixture keeps a palette in a temporary folder; its draw helper puts a source
 * into the Sheet folder and has that whole folder drawn, and its sketch helper turns a canvas into
 * a string. The last tests hand the drawn frames to packAtlas and check the index or the image.
 * The formula tests call compileFormula directly.
 */
#include "common/SourceFile.h"
#include "pictures/Atlas.h"
#include "pictures/Formula.h"
#include "platform/files/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace dz::bake {
namespace {

using testing::HasSubstr;

class PictureBaker : public testing::Test {
protected:
    // In this palette a colour's red is its tone, and its blue tells the two ramps apart.
    PictureBaker() {
        write("palette.art", "ramp warm #000000 #010000 #020000 #030000 #040000\n"
                             "ramp cool #000001 #010001 #020001 #030001 #040001\n");
    }

    void write(const std::string& name, const std::string& text) { writeBaked(folder_.path() / name, text); }

    // Replaces a.art at each call, while other files that a test wrote into Sheet stay and are
    // drawn along with it.
    Artwork draw(const std::string& source) {
        write("Sheet/a.art", source);
        return drawArtwork(folder_.path() / "Sheet");
    }

    // Rows parted by "/": warm tones as digits, cool ones as letters.
    static std::string sketch(const Canvas& canvas) {
        std::string text;
        const Area area = canvas.area();
        area.each([&](int x, int y) {
            // The slash goes before the first pixel of a row, except the top one, so the area must
            // be walked row by row.
            if (x == area.x && y > area.y) text += '/';
            const Pixel pixel = canvas.at(x, y);
            text += pixel ? char((pixel.blue ? 'a' : '0') + pixel.red) : '.';
        });
        return text;
    }

private:
    TemporaryFolder folder_;
};

TEST(Formula, FollowsPrecedenceAndWrapsNegativeRemainders) {
    Scope scope;
    scope.set("i", 5.0);
    scope.set("mood", "sad");
    // 10-3-2 is 5 only if it groups from the left; from the right it would be 9. The choices of
    // pick count from 1 and start over, so an i of 5 runs through 7, 8, 9, 7 and ends on 8. sin
    // takes degrees, and must give exactly 0 at 180.
    const std::pair<const char*, double> cases[] = {
        {"1+2*3-4/2", 5},     {"10-3-2", 5},      {"-1%4", 3},        {"1<2&&2<=1||!0", 1}, {"(i + 1) * -2", -12},
        {"pick(i,7,8,9)", 8}, {"mood=='sad'", 1}, {"mood=='das'", 0}, {"sin(180)", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(compileFormula(text, scope)({}), value) << text;
}

TEST(Formula, PatternsRepeatWithThePicture) {
    Scope scope;
    scope.set("W", 100.0);
    scope.set("H", 40.0);
    for (const char* text : {"noise(X,Y,7,1)", "stone(X,Y,7)", "joint(X,Y,7)"}) {
        const Formula pattern = compileFormula(text, scope);
        // The two points lie one whole picture apart, 100 by 40. The third lies half a picture
        // away, which shows that the pattern is not just constant.
        EXPECT_NEAR(pattern({-3, 5}), pattern({97, 45}), 1e-9) << text;
        EXPECT_NE(pattern({-3, 5}), pattern({47, 25})) << text;
    }
}

TEST_F(PictureBaker, DrawsAndFinishesShapesAndParts) {
    const std::string hook = "part hook r=warm\ngrid 0 0 r\n12\n3\nend\nend\n";
    // Parts turn about the corner they are placed at: flipped at x 2, the hook's columns 0 and 1
    // land on x 1 and 0. A tone stops at the end of its ramp, so 2 + 9 gives 4, the letter e. "on"
    // paints only over pixels already there, "behind" only where there are none, and shade=1 lifts
    // the tones it finds, 1 to 2 and 3 to 4, whatever ramp the box names.
    const std::pair<const char*, const char*> cases[] = {
        {"box 0 0 4 3 warm", "3332/3221/2111"},
        {"hook 2 1 flip", "..../21../.3.."},
        {"hook 2 0 rot=90", "31../.2../...."},
        {"hook 2 0 cool mirror", "cbbc/.dd./...."},
        {"hook 0 0 swap=warm:cool tone=X*9", "be../d.../...."},
        {"px 1 1 cool.3 outline; outline", ".a../ada./.a.."},
        {"hook 0 0; box 1 0 3 2 cool.2 on", "1c../3.../...."},
        {"hook 0 0; box 1 0 3 1 cool.2 behind; px 0 1 warm erase", "12cc/..../...."},
        {"hook 0 0; box 0 0 1 3 cool shade=1", "22../4.../...."},
        {"hook 3 0", "2..1/...3/...."},
        {"panel hook 0 0 4 3 0", "1212/3.3./1212"},
    };
    for (const auto& [body, expected] : cases) {
        const Artwork artwork = draw(hook + "frame A 4 3 wrap; " + body + "; end");
        EXPECT_EQ(sketch(artwork.frames.at("A").canvas), expected) << body;
    }
}

TEST_F(PictureBaker, NumbersFramesAndPosesThemFromSharedParts) {
    // The part sets an x of its own. If that reached the caller, 1-x would be -8 and the cool
    // pixel would miss the canvas.
    write("shared/dot.art", "part dot shine; set x=9; px 0 0 shine; end");
    write("Sheet/b.art", "include shared/dot.art; frames Hop#Left 1 1 1 first=7; dot 0 0 cool.1; end");
    const Artwork artwork = draw("include shared/dot.art; include shared/dot.art\n"
                                 "frames Run 3 2 1; pose x 1 0; dot x 0 warm.i; px 1-x 0 cool.0; end");
    std::string seen;
    for (const auto& [name, frame] : artwork.frames)
        seen += name + '=' + sketch(frame.canvas) + ' ';
    EXPECT_EQ(seen, "Hop7Left=b Run01=a1 Run02=2a Run03=a3 ");
    // The palette, a.art, b.art and dot.art, which counts once though it is included three times.
    EXPECT_EQ(artwork.sources.size(), 4u) << "the build must learn of the palette and the include";
}

TEST_F(PictureBaker, BlamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"frame A 4 4\nbox 0 0 2 2 gold\nend", "a.art:2: box: unknown ramp \"gold\""},
        {"frame A 4 4\nbox 0 0 2 2 warm ronud=1\nend", "a.art:2: box: unexpected option \"ronud\""},
        {"frame A 4 4\npx 1/0 0 warm\nend", "a.art:2: px: \"1/0\" is not a finite number"},
        {"frame A 4 4\ngrid 0 0 warm\n11\n1z\nend\nend", "a.art:4: \"z\" has no key"},
        {"\nframe A 4 4\nfor x 1 2\nend", "a.art:2: \"frame\" has no \"end\""},
        {"frame A 1 1; end\nframe A 1 1; end", "a.art:2: frame: \"A\" is drawn twice"},
        {"part p; px q 0 warm; end\nframe A 1 1; p 0 0; end", "\"q\" in \"q\"\n  called from "},
        {"def again; again; end\nagain", "a.art:1: again: it calls itself without end"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { draw(mistake.first); }, testing::ThrowsMessage<SourceError>(HasSubstr(mistake.second)));
    }
}

TEST_F(PictureBaker, ReadsASourceSavedWithAByteOrderMark) {
    write("shared/dot.art", "\xEF\xBB\xBF"
                            "part dot; px 0 0 cool.1; end");
    const Artwork artwork = draw("\xEF\xBB\xBF"
                                 "include shared/dot.art\nframe A 2 1; dot 1 0; end");
    EXPECT_EQ(sketch(artwork.frames.at("A").canvas), ".b");
}

TEST_F(PictureBaker, IndexesFramesInByteOrderAndStoresEqualPicturesOnce) {
    // Trimming cuts both 8 by 8 frames to their 2 by 2 box, which equals the plain Vat, so all
    // three share the place at 5 1. The last four numbers are the box's offset and the full size.
    // The sheet's width is 1 + 2 + 2 + 2 + 1: border, picture, gap, picture, border.
    const Artwork artwork = draw("atlas images/sheet.png\n"
                                 "frames Vat 2 8 8 trim; box i 3 2 2 warm; end\n"
                                 "frame Vat 2 2; box 0 0 2 2 warm; end\n"
                                 "frame \"9 lives\" 2 3; end");
    EXPECT_EQ(packAtlas(artwork.frames, *artwork.atlas).index, "sheet sheet.png 8 5\n"
                                                               "frame \"9 lives\" 1 1 2 3\n"
                                                               "frame Vat 5 1 2 2\n"
                                                               "frame Vat01 5 1 2 2 1 3 8 8\n"
                                                               "frame Vat02 5 1 2 2 2 3 8 8\n");
}

TEST_F(PictureBaker, PacksEveryPictureWholeAndApart) {
    const Artwork artwork = draw("for k 1 40; frame F{k} k 3+k*7%23; box 0 0 W H warm; end; end");
    const PackedAtlas packed = packAtlas(artwork.frames, {"sheet.png"});
    std::istringstream lines(packed.index.substr(packed.index.find('\n')));
    std::vector<Area> places;
    std::string word, name;
    // No frame is trimmed and no name has a space, so every line is six words. A line that did not
    // fit would end the loop early, which the count below would show.
    for (Area place; lines >> word >> name >> place.x >> place.y >> place.width >> place.height;) {
        EXPECT_EQ(packed.image.cropped(place).bytes(), artwork.frames.at(name).canvas.bytes()) << name;
        // The box fills its frame, so nothing but the picture itself may show within two pixels of
        // its place.
        EXPECT_EQ(packed.image.cropped(place.grown(2)).visibleArea(), place) << name;
        places.push_back(place);
    }
    EXPECT_EQ(places.size(), 40u);
    EXPECT_EQ(packed.image.visibleArea().grown(1), packed.image.area());
}

TEST_F(PictureBaker, AGridGivesEveryFrameItsOwnCell) {
    // The three pictures are equally blank, yet each gets a cell. Cells start 24 + 2 apart, at 1
    // and 27, and two of them make 1 + 24 + 2 + 24 + 1 = 52.
    const Artwork artwork = draw("atlas tiles.png columns=2; frames ###_Tile 3 24 24; end");
    EXPECT_EQ(packAtlas(artwork.frames, *artwork.atlas).index, "sheet tiles.png 52 52\n"
                                                               "frame 001_Tile 1 1 24 24\n"
                                                               "frame 002_Tile 27 1 24 24\n"
                                                               "frame 003_Tile 1 27 24 24\n");
}

} // namespace
} // namespace dz::bake
