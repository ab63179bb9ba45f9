/*
 * Checks how a bitmap text turns a string into glyph images: where they stand, which picture and
 * colour they take, and how the text changes when it is set anew. The tests put a text on the
 * stage and read its children back, as the glyphs are the last of them and the first child is no
 * glyph.
 */
#include "ui/BitmapFont.h"

#include "platform/display/Image.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

struct BitmapFontTest : testing::Test, TestApp {
    BitmapFont& make(const std::string& text, Font font = Font::Px14) {
        return addText(app, runtime.stage(), {.text = text, .font = font});
    }
    // Counts back from the end, 0 being the last glyph. The cast is unchecked, so back must stay
    // below the number of glyphs.
    static Image& lastGlyph(BitmapFont& text, std::size_t back = 0) {
        return static_cast<Image&>(text.child(text.childCount() - 1 - back));
    }
};

TEST_F(BitmapFontTest, PlacesGlyphsEdgeToEdgeInLines) {
    // The position of the last glyph tells how far all before it moved the pen: "AB" ends at x
    // 20.5 and "A~B" at 21.5, so the tilde adds 1. A tag without its closing brace draws nothing,
    // which leaves B at 20.5 again.
    const struct {
        const char* text;
        Font font;
        Vec2 last;
    } cases[] = {
        {"AB", Font::Px14, {20.5, 1}},
        {"A\nB", Font::Px14, {7.5, 16}},
        {"\nB", Font::Px14, {7.5, 5}},
        {"4\n4", Font::Px18, {8.5, 5}},
        {"A~B", Font::Px14, {21.5, 1}},
        {"{gold}A{white}B{unfinished", Font::Px14, {20.5, 1}},
        {"A[04B_11_24px]B", Font::Px14, {24, 2}},
        {"A[../nonsense]B", Font::Px14, {20.5, 2}},
    };
    for (const auto& [text, font, last] : cases)
        EXPECT_EQ(lastGlyph(make(text, font)).position(), last) << text;
    EXPECT_THAT(reported, testing::IsEmpty());
}

TEST_F(BitmapFontTest, SmallLettersAreDrawnAsTheirCapitals) {
    const auto pictures = [&](const std::string& text) {
        std::vector<Rect> sources;
        BitmapFont& drawn = make(text);
        for (std::size_t i = 1; i < drawn.childCount(); ++i)
            sources.push_back(static_cast<Image&>(drawn.child(i)).picture().source);
        return sources;
    };
    // The text is read as single bytes: \xE9 and \xC9 are é and É in Latin-1.
    EXPECT_EQ(pictures("Last chance, \xE9"), pictures("LAST CHANCE, \xC9"));
    EXPECT_EQ(measureText(app, "Rusty", Font::Px14, {500, 500}).size,
              measureText(app, "RUSTY", Font::Px14, {500, 500}).size);
    // The no-break space is drawn as the space.
    EXPECT_EQ(pictures("A\xA0!"), pictures("A !"));
}

TEST_F(BitmapFontTest, AColourIsNamedInEitherCase) {
    BitmapFont& text = make("{BLUE}A{Gold}B");
    EXPECT_EQ(lastGlyph(text, 1).fillColor(), textColor::kBlue);
    EXPECT_EQ(lastGlyph(text).fillColor(), textColor::kGold);
}

TEST_F(BitmapFontTest, AFillColourOverridesTheMarkupForGood) {
    BitmapFont& text = make("{blue}A{}B");
    EXPECT_EQ(lastGlyph(text, 1).fillColor(), textColor::kBlue);
    EXPECT_EQ(lastGlyph(text).fillColor(), kWhite);
    text.setFillColor({1, 0, 0});
    text.setText("{blue}9");
    EXPECT_EQ(lastGlyph(text).fillColor(), (Color{1, 0, 0}));
}

// A text of the same length keeps its place among the children and shrinks from 18 to 12; a longer
// one is 18 high again and moves behind the other text in the child order.
TEST_F(BitmapFontTest, OnlyANewLengthBringsTheStrutAndTheFront) {
    BitmapFont& text = make("11");
    BitmapFont& other = make("A");
    EXPECT_EQ(text.height(), 18);
    text.setText(12);
    EXPECT_EQ(text.height(), 12);
    EXPECT_EQ(&runtime.stage().child(1), &other);
    text.setText(123);
    EXPECT_EQ(text.height(), 18);
    EXPECT_EQ(&runtime.stage().child(1), &text);
}

TEST_F(BitmapFontTest, APriceKeepsItsCommaAndItsSign) {
    BitmapFont& price = make("", Font::Px12);
    price.setPrice("1,99\u00A0€");
    // One child that is no glyph, then six glyphs: the no-break space counts as one too.
    EXPECT_EQ(price.childCount(), 1u + 6);
    EXPECT_EQ(lastGlyph(price).picture().source, findGlyph(app, Font::Px12, U'€')->source);
}

} // namespace
} // namespace dz
