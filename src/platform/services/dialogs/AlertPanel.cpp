/*
 * Sizes and paints the plates for alerts and notices. An `AlertPanel` settles its layout in the
 * constructor: button width first, then wrapped lines, plate width, line pitch and height.
 * Painting and hit-testing only read that result, and both take button positions from
 * `buttonArea`, so what is drawn and what is touched agree. `paintNotice` shares the wrapping and
 * the metal look but does its own simpler layout.
 */
#include "platform/services/dialogs/AlertPanel.h"

#include <algorithm>

namespace dz {
namespace {

constexpr Canvas::Ink kOutline = 0xFF15101F;
constexpr Canvas::Ink kPlate = 0xFF2B2F4A;
constexpr Canvas::Ink kHeader = 0xFF1F2038;
constexpr Canvas::Ink kText = 0xFFF4EBD9;

struct Metal {
    Canvas::Ink light, body, dark;
};
constexpr Metal kBrass{0xFFFFE08A, 0xFFE0A23C, 0xFF94582A};
constexpr Metal kSteel{0xFF8391B5, 0xFF546085, 0xFF383F60};

constexpr int kLargeText = 2;
constexpr int kSmallText = 1;
constexpr int kWidestText = 384;
constexpr int kNarrowestPlate = 240;
constexpr int kRim = 4;
constexpr int kMargin = 20;
constexpr int kGap = 12;
constexpr int kHeaderHeight = 34;
constexpr int kButtonHeight = 32;
constexpr int kNarrowestButton = 88;

// A word too long for a line, such as a path, is broken after a slash where it has one.
std::vector<std::string> wrap(std::string_view text, std::size_t columns) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // Each round takes one line, up to a newline or the end of the text. A newline at the very
        // start gives an empty line, so blank lines in a message survive.
        std::size_t length = std::min(text.find('\n'), text.size());
        // A space exactly at `columns` still counts, since it is dropped: with 5 columns "to be
        // or" gives "to be" and "or". If there is no space, rfind returns npos, which is again
        // greater than `columns`.
        if (length > columns) length = text.rfind(' ', columns);
        if (length > columns) {
            const std::size_t slash = text.find_last_of('/', columns - 1);
            // With 8 columns "/usr/share/x" breaks into "/usr/" and "share/x". A slash at 0 is
            // passed over, as it would leave a line holding nothing else.
            length = slash != std::string_view::npos && slash > 0 ? slash + 1 : columns;
        }
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
        if (text.starts_with(' ') || text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

// What the plate needs besides its message: header, buttons and three gaps, 34 + 32 + 36 = 102
// pixels.
int frameHeight() {
    return kHeaderHeight + kButtonHeight + 3 * kGap;
}

// The pitch of lines that are closed up as far as they go: the tails of one line end just above the next, and the
// accents of the next just below them. Lines with neither, such as a list in capitals, keep one row clear between them.
int closestLines(int textScale, const std::vector<std::string>& lines) {
    const auto any = [](auto first, auto last, bool (*reaches)(char)) {
        return std::any_of(
            first, last, [reaches](const std::string& line) { return std::any_of(line.begin(), line.end(), reaches); });
    };
    const bool hasTails = any(lines.begin(), lines.end(), &Canvas::hangsBelow);
    // Accents on the first line don't count, as no line stands above it. The size test also keeps
    // `begin() + 1` valid for an empty message.
    const bool hasAccents = lines.size() > 1 && any(lines.begin() + 1, lines.end(), &Canvas::risesAbove);
    return (Canvas::kGlyphHeight + (hasTails ? Canvas::kDescent : 1) + (hasAccents ? Canvas::kAscent : 0)) * textScale;
}

// Even lengths halve exactly, so text centred on width / 2 sits on the true middle; 241 becomes
// 242.
int roundUpToEven(int length) {
    return length + length % 2;
}

// Lit from above, with a dark outline.
void paintMetal(Canvas& canvas, Canvas::Area area, const Metal& metal, int thickness) {
    // Each layer leaves a strip of the one below it in view, so the order matters. For a button 32
    // high with thickness 3, the light shows in row 1, the body fills rows 2 to 27 and the dark
    // edge keeps rows 28 to 30.
    const Canvas::Area face = area.inset(1);
    canvas.fillRounded(area, 2, kOutline);
    canvas.fillRounded(face, 1, metal.dark);
    canvas.fillRounded({face.x, face.y, face.width, face.height - thickness}, 1, metal.light);
    canvas.fillRounded({face.x, face.y + 1, face.width, face.height - thickness - 1}, 1, metal.body);
}

void writeEmbossed(Canvas& canvas, std::string_view text, int centreX, int top, int scale, Canvas::Ink ink) {
    // The shadow goes first, one dot lower, so that the text covers it.
    canvas.write(text, centreX, top + scale, scale, kOutline);
    canvas.write(text, centreX, top, scale, ink);
}

// A notice is as small as its text allows, since the game goes on around it.
constexpr int kNoticeMargin = 10;
constexpr int kNoticeBand = 20;

} // namespace

AlertPanel::AlertPanel(const Alert& alert, Size screen)
    : title_(Canvas::legible(alert.title)), buttonWidth_(kNarrowestButton) {
    // All buttons take the width of the widest label. This must be settled before `layOut`, which
    // derives the plate's width from it.
    for (const std::string& label : alert.buttons) {
        labels_.push_back(Canvas::legible(label));
        buttonWidth_ = std::max(buttonWidth_, Canvas::widthOf(labels_.back(), kLargeText) + 2 * kGap);
    }
    const std::string message = Canvas::legible(alert.message);
    layOut(message, kLargeText, screen);
    // Small text doubles the columns, so it saves height twice: fewer lines, and a smaller pitch
    // for each.
    if (height_ > screen.height) layOut(message, kSmallText, screen);
    if (height_ > screen.height) elideMiddle(screen);
}

// Even in small text a message may be too long for the screen, such as one that names a path of thousands of letters.
// Its middle lines give way to "...", so that the title and the buttons stay on the screen with its beginning and end.
void AlertPanel::elideMiddle(Size screen) {
    const int room = (static_cast<int>(screen.height) - frameHeight()) / closestLines(textScale_, lines_);
    // One line of the room goes to the dots. With room for 10, 9 are kept: the first 5 and the
    // last 4.
    const auto kept = static_cast<std::size_t>(std::max(room - 1, 0));
    const auto first = static_cast<std::ptrdiff_t>((kept + 1) / 2);
    lines_.erase(lines_.begin() + first, lines_.end() - static_cast<std::ptrdiff_t>(kept / 2));
    lines_.insert(lines_.begin() + first, "...");
    fitLines(screen);
}

void AlertPanel::layOut(std::string_view message, int textScale, Size screen) {
    textScale_ = textScale;
    // 384 pixels hold 32 columns of large text or 64 of small, at 6 dots a glyph.
    lines_ = wrap(message, static_cast<std::size_t>(kWidestText / (Canvas::kGlyphAdvance * textScale)));

    // Two buttons of 88 need 2 * 100 - 12 = 188, and 228 with the margins, so the plate stays at
    // its minimum of 240; three need 328.
    int widest = std::max(Canvas::widthOf(title_, kLargeText) + kGap, buttonCount() * (buttonWidth_ + kGap) - kGap);
    for (const std::string& line : lines_)
        widest = std::max(widest, Canvas::widthOf(line, textScale));
    width_ = roundUpToEven(std::max(kNarrowestPlate, widest + 2 * kMargin));

    fitLines(screen);
}

// A long list closes its lines up before it would run off the screen.
void AlertPanel::fitLines(Size screen) {
    // An empty message still reserves one line, which also keeps the division below from dividing
    // by zero.
    const int lineCount = std::max(1, static_cast<int>(lines_.size()));
    const int closest = closestLines(textScale_, lines_);
    // Lines share the free height between a tightest and a roomiest pitch. Twenty large lines of
    // plain capitals on a screen 480 high get (480 - 102) / 20 = 18, between 16 and 20. The inner
    // max keeps clamp's bounds in order, since tails and accents together need more than three
    // spare rows.
    lineHeight_ = std::clamp((static_cast<int>(screen.height) - frameHeight()) / lineCount, closest,
                             std::max(closest, (Canvas::kGlyphHeight + 3) * textScale_));
    height_ = roundUpToEven(frameHeight() + lineCount * lineHeight_);
}

std::optional<int> AlertPanel::buttonAt(Vec2 point) const {
    for (int button = 0; button < buttonCount(); ++button) {
        const auto [x, y, width, height] = buttonArea(button);
        // Right and bottom edges are exclusive, and a point in the gap between two buttons hits
        // neither. The area is that of the raised button, so a press doesn't shift it under the
        // finger.
        if (point.x >= x && point.x < x + width && point.y >= y && point.y < y + height) return button;
    }
    return std::nullopt;
}

Bitmap AlertPanel::paint(int selectedButton, bool isPressed) const {
    Canvas canvas(width_, height_);
    paintPlate(canvas);
    writeEmbossed(canvas, title_, width_ / 2, kRim + 7, kLargeText, kBrass.light);
    int top = kHeaderHeight + kGap + textScale_;
    for (const std::string& line : lines_) {
        writeEmbossed(canvas, line, width_ / 2, top, textScale_, kText);
        top += lineHeight_;
    }
    for (int button = 0; button < buttonCount(); ++button)
        paintButton(canvas, button, button == selectedButton, isPressed && button == selectedButton);
    return canvas.bitmap();
}

Canvas::Area AlertPanel::buttonArea(int button) const {
    const int pitch = buttonWidth_ + kGap;
    // The last button has no gap after it, so one is added back before halving. On a plate of 240
    // two buttons of 88 start at 26 and 126, with 26 left on either side.
    const int left = (width_ - buttonCount() * pitch + kGap) / 2;
    return {left + button * pitch, height_ - kGap - kButtonHeight, buttonWidth_, kButtonHeight};
}

void AlertPanel::paintPlate(Canvas& canvas) const {
    const Canvas::Area whole{0, 0, width_, height_};
    const Canvas::Area inside = whole.inset(kRim + 1);
    paintMetal(canvas, whole, kBrass, 1);
    canvas.fillRounded(whole.inset(kRim), 1, kOutline);
    canvas.fill(inside, kPlate);
    // `kHeaderHeight` is measured from the plate's top, rim included, so the band is shortened by
    // `inside.y` to end there. The dark line then covers its last row.
    canvas.fill({inside.x, inside.y, inside.width, kHeaderHeight - inside.y}, kHeader);
    canvas.fill({inside.x, kHeaderHeight - 1, inside.width, 1}, kBrass.dark);

    constexpr int kRivet = 7;
    // The rivet's own size is taken off on the far side, so that 8 pixels stay clear at either
    // edge.
    for (const int x : {kRim + 4, width_ - kRim - 4 - kRivet}) {
        for (const int y : {kRim + 4, height_ - kRim - 4 - kRivet})
            paintMetal(canvas, {x, y, kRivet, kRivet}, kBrass, 1);
    }
}

void AlertPanel::paintButton(Canvas& canvas, int button, bool isSelected, bool isPressed) const {
    constexpr int kThickness = 3;
    // A pressed button sinks by 2 pixels while its bottom edge stays put: the top moves down, the
    // dark edge shrinks from 3 rows to 1, and the label follows `area.y`.
    const int travel = isPressed ? kThickness - 1 : 0;
    Canvas::Area area = buttonArea(button);
    area.y += travel;
    area.height -= travel;
    paintMetal(canvas, area, isSelected ? kBrass : kSteel, kThickness - travel);
    canvas.write(labels_[static_cast<std::size_t>(button)], area.x + area.width / 2, area.y + 8, kLargeText,
                 isSelected ? kOutline : kText);
}

Bitmap paintNotice(std::string_view title, std::string_view message, int widest) {
    const std::string heading = Canvas::legible(title);
    // At least one column must remain, because `wrap` would make no progress with none. A `widest`
    // of 300 leaves 272 pixels, which is 45 columns.
    const int room = std::max(widest - 2 * (kRim + kNoticeMargin), Canvas::kGlyphAdvance);
    const std::vector<std::string> lines =
        wrap(Canvas::legible(message), static_cast<std::size_t>(room / Canvas::kGlyphAdvance));
    int textWidth = Canvas::widthOf(heading, kSmallText);
    for (const std::string& line : lines)
        textWidth = std::max(textWidth, Canvas::widthOf(line, kSmallText));
    // One row looser than the closest pitch, as a notice is not squeezed to fit a screen.
    const int pitch = closestLines(kSmallText, lines) + 1;
    const int width = roundUpToEven(textWidth + 2 * (kRim + kNoticeMargin));
    // Three lines at a pitch of 9 give 20 + 5 + 27 + 4 + 5 = 61, rounded up to 62.
    const int height = roundUpToEven(kNoticeBand + kNoticeMargin / 2 + static_cast<int>(lines.size()) * pitch + kRim +
                                     kNoticeMargin / 2);

    Canvas canvas(width, height);
    const Canvas::Area whole{0, 0, width, height};
    const Canvas::Area inside = whole.inset(kRim + 1);
    paintMetal(canvas, whole, kBrass, 1);
    canvas.fillRounded(whole.inset(kRim), 1, kOutline);
    canvas.fill(inside, kPlate);
    canvas.fill({inside.x, inside.y, inside.width, kNoticeBand - inside.y}, kHeader);
    canvas.fill({inside.x, kNoticeBand - 1, inside.width, 1}, kBrass.dark);
    writeEmbossed(canvas, heading, width / 2, kRim + 5, kSmallText, kBrass.light);
    int top = kNoticeBand + kNoticeMargin / 2;
    for (const std::string& line : lines) {
        writeEmbossed(canvas, line, width / 2, top, kSmallText, kText);
        top += pitch;
    }
    return canvas.bitmap();
}

} // namespace dz
