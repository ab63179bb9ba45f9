#pragma once

#include "platform/display/Group.h"
#include "ui/Font.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace dz {

class App;

struct TextOptions {
    std::string text; // glyph bytes, already translated
    double x = 0;
    double y = 0;
    Font font = Font::Px14;
    double anchorX = 0.5;
    double anchorY = 0.5;
    double lineSpacing = 3;
};

struct TextMeasure {
    Size size;       // what its glyphs cover, from the top left of the block
    double area = 0; // of all the glyphs' pictures together
    // The byte of the first character that the font cannot draw.
    std::optional<std::size_t> missing;

    bool fits(Size room) const { return !missing && size.width <= room.width && size.height <= room.height; }
};

// What a text would cover, drawn as below, without building anything. It stops at the first character that the font
// lacks, or as soon as the text is seen not to fit the room or to cover more than the area.
TextMeasure measureText(const App& app, std::string_view text, Font font, Size room,
                        double largestArea = std::numeric_limits<double>::infinity(),
                        double lineSpacing = TextOptions{}.lineSpacing);

// Why the marks of a text would not draw as they read: a "{" or "[" left open on its line, or a colour or a font that
// is not there. Nothing where every mark is sound.
std::optional<std::string> whyMarksAreWrong(std::string_view text);

// The byte of the first character to be drawn, markup aside, that is not among the signs of the fonts.
std::optional<std::size_t> firstForeignSign(std::string_view text);

// A block of text, one picture to a byte. It is a node like any other: move, fade, hide and destroy it as such.
// "{gold}" in the text tints what follows, in either case, and "[04B_11_16px]" changes the font.
class BitmapFont final : public Group {
public:
    BitmapFont(Runtime& runtime, App& app, const TextOptions& options);

    // The text already shown changes nothing, so this may be called every frame. A text of another length comes to the
    // front of its group.
    void setText(std::string_view text, std::optional<Font> font = {});
    void setText(int number) { setText(std::to_string(number)); }
    // For a price as the store words it, in UTF-8.
    void setPrice(std::string_view utf8);
    const std::string& getText() const { return text_; }

    // Overrides the markup's colours, in later texts too.
    void setFillColor(Color color) override;

protected:
    void onDestroy() override;

private:
    void replace(std::string_view text, std::u32string_view characters);
    void layOut(std::u32string_view characters);
    void reportMissing(char32_t character) const;

    App& app_;
    Font font_;
    double lineSpacing_;
    std::string text_;
    std::optional<Color> fill_;
};

// Puts a text on top of the group.
BitmapFont& addText(App& app, Group& group, const TextOptions& options);

} // namespace dz
