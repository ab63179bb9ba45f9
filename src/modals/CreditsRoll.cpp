#include "modals/CreditsRoll.h"

#include "app/App.h"
#include "app/Config.h"
#include "ui/BitmapFont.h"
#include "ui/MenuButton.h"
#include "ui/Pictures.h"
#include "util/GlyphText.h"

#include <cctype>

namespace dz {
namespace {

constexpr Size kWindow{440, 220};
constexpr double kWait = 1500;
constexpr double kScrollSpeed = 0.5;
constexpr double kNameDrop = 20;
constexpr double kHeadingDrop = 35;

constexpr std::string_view kThanks[] = {
    "KELVO, WHO DID HIS OWN STUNTS,",
    "THE REBELS OF THE JUNKYARD,",
    "THE NIGHT SHIFT AT THE FACTORY,",
    "THE MINE CART CREW,",
    "THE EVENING TRAIN,",
    "EVERY ROBOT WHO TOOK A PUNCH,",
};

Group& addBox(const App& app, Group& parent) {
    const Vec2 centre = app.edges().center() + Vec2{0, 17};
    addPicture(parent, app.atlas(AtlasId::MenuTitle).frame("CreditBox"), centre);
    Container& window = parent.add<Container>(kWindow);
    window.setPosition(centre);
    return window.add<Group>();
}

// The host's name alone, in capitals.
std::string shownAddress(std::string_view address) {
    if (const std::size_t scheme = address.find("://"); scheme != std::string_view::npos)
        address.remove_prefix(scheme + 3);
    std::string host(address.substr(0, address.find('/')));
    for (char& letter : host)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return host;
}

} // namespace

CreditsRoll::CreditsRoll(Runtime& runtime, App& app, Thanks thanks)
    : Group(runtime), app_(app), text_(addBox(app, *this)), lastLineY_(-85) {
    addText(app, text_, {.text = "DUZIZOZA", .y = lastLineY_, .font = Font::Px16}).setFillColor(textColor::kOrange);
    addLine(kNameDrop, app.translate("VERSION") + ' ' + app.config().versionNumber);
    addAddress();
    addPicture(text_, app.atlas(AtlasId::MenuTitle).frame("CreditsLineUp1"), {0, lastLineY_ += 55});

    addHeading(65, "GAME DESIGN & DEVELOPMENT");
    addLine(kNameDrop, "MAELIS");
    addLine(kNameDrop, "DOVRIN");
    addHeading(kHeadingDrop, "ARTWORK");
    addLine(kNameDrop, "TORVEK");
    addHeading(kHeadingDrop, "MUSIC");
    addLine(kNameDrop, "QUILLON");
    addHeading(kHeadingDrop, "SPECIAL THANKS");
    addThanks(thanks);
    addLine(95, toGlyphBytes("© TARNWICK GAMES"));
    addLine(kNameDrop, "ALL RIGHTS RESERVED");

    textHeight_ = text_.height();
    wait_.start(kWait);
}

Node& CreditsRoll::addLine(double drop, std::string text) {
    return addText(app_, text_, {.text = std::move(text), .y = lastLineY_ += drop});
}

void CreditsRoll::addHeading(double drop, std::string_view key) {
    addLine(drop, app_.translate(key)).setFillColor(textColor::kOrange);
}

void CreditsRoll::addAddress() {
    const double width = addLine(kNameDrop, shownAddress(app_.config().website.homepage)).width();
    addressY_ = lastLineY_;
    text_.add<RectShape>(Vec2{0, addressY_ + 8.5}, Size{width, 1});
}

// Line by line, since a text of several lines is not centred.
void CreditsRoll::addThanks(Thanks thanks) {
    constexpr double kMiddleDrop = 65;
    constexpr double kLineHeight = 15;
    const int named = thanks == Thanks::Long ? 6 : 4;
    const double middle = lastLineY_ + kMiddleDrop;
    const int linesAbove = named / 2 + 1;
    lastLineY_ = middle - linesAbove * kLineHeight;
    for (int line = 0; line < named; ++line)
        addLine(kLineHeight, std::string(kThanks[line]));
    addLine(kLineHeight, "AND YOU, FOR PLAYING!");
    lastLineY_ = middle;
}

Rect CreditsRoll::addressArea() const {
    return rectAround({0, addressY_}, {225, 30});
}

void CreditsRoll::update() {
    wait_.update();
    if (!wait_.isRunning()) text_.y -= kScrollSpeed;
}

} // namespace dz
