/*
 * Draws the ability buttons and a caption from one table of offers, and sends each change through
 * refresh(). A tap moves the selection and a purchase goes to the player; both then call
 * refresh(), which equips an owned selection and brings buttons, caption, price tag and mark up to
 * date. The constructor adds the buttons, the caption and the mark before its first refresh(),
 * because that call writes through their pointers.
 */
#include "scenes/pauseMenu/AbilityShop.h"

#include "app/App.h"
#include "game/sprite/Player.h"
#include "ui/BitmapFont.h"
#include "ui/Pictures.h"
#include "ui/YesOrNo.h"
#include "util/AlertTexts.h"
#include "util/Sfx.h"
#include "util/Upgrades.h"

#include <algorithm>

namespace dz {
namespace {

struct Offer {
    Ability ability;
    Vec2 place; // from the centre of the screen
    const char* icon;
    const char* name;
    const char* description;
    // Empty for an ability that has no price. refresh() hides the price tag then, and buy() relies
    // on that: its value() throws on an empty price.
    std::optional<int> price;
};

// The grapple is found, not bought.
constexpr Offer kOffers[] = {
    {Ability::Grapple, {-176, -85}, "GrappleItem", "GRAPPLE", "SWING FROM\nANCHOR BOXES", std::nullopt},
    {Ability::CircularPunch, {-88, -85}, "CirclePunchItem", "HAMMER PUNCH", "SMASH ENEMIES\nALL AROUND", 250},
    {Ability::SteamBlast, {0, -85}, "SteamBlastItem", "STEAM BLAST", "POWERFUL STEAM\nPROJECTILE", 1000},
    {Ability::ThrustPunch, {-176, -1}, "ThrustPunchItem", "DASH PUNCH", "FLY THROUGH AND\nHARM ENEMIES", 1000},
    {Ability::Invincibility, {-88, -1}, "InvincibilityItem", "INVINCIBILITY", "TEMPORARILY\nFREE FROM HARM", 1500},
    {Ability::SteamPack, {0, -1}, "JetPackItem", "STEAM PACK", "FLY TO NEW\nHEIGHTS", 3500},
};

// The caption runs from its inset to the price button.
constexpr double kCaptionX = -215;
constexpr double kCaptionWidth = 172;

// The search result is dereferenced unchecked, so the ability must have a row in kOffers.
// Ability::None has none, which is why refresh() tests for it before it places the mark.
const Offer& offerOf(Ability ability) {
    return *std::find_if(std::begin(kOffers), std::end(kOffers),
                         [&](const Offer& offer) { return offer.ability == ability; });
}

} // namespace

// Each offer gives two entries, keyed by the same untranslated text that refresh() passes to
// translate(). A description gets two lines because its text holds one line break.
LabelPlaces AbilityShop::labelPlaces() {
    LabelPlaces places;
    for (const Offer& offer : kOffers) {
        places.push_back({.key = offer.name, .font = Font::Px14, .width = kCaptionWidth});
        places.push_back({.key = offer.description, .font = Font::Px12, .width = kCaptionWidth, .lines = 2});
    }
    return places;
}

AbilityShop::AbilityShop(Runtime& runtime, App& app, Menu& menu, Player& player, Callback onNeedParts)
    : Group(runtime), app_(app), player_(player), onNeedParts_(std::move(onNeedParts)),
      selected_(player.itemSprite() != nullptr ? player.equippedAbility() : Ability::Grapple) {
    setPosition(app.edges().center());
    addAbilityButtons(menu);
    addCaption(menu);
    equippedMark_ = &addText(app, *this, {.text = "E", .font = Font::Px16});
    equippedMark_->setFillColor(textColor::kOrange);
    refresh();
}

// These act at once, and stay pressed while they are selected.
void AbilityShop::addAbilityButtons(const Menu& menu) {
    const Atlas& atlas = app_.atlas(AtlasId::MenuTitle);
    for (const Offer& offer : kOffers) {
        Image& button = addPicture(*this, atlas.frame("MenuItemButton"), offer.place);
        addPicture(*this, atlas.frame(offer.icon), offer.place);
        buttons_[offer.ability] = &button;
        // The menu is captured by reference and has to outlive this connection.
        button.tapped().connect(scope(), [this, &menu, ability = offer.ability](TapEvent& tap) {
            if (!menu.takesInput()) return;
            tap.isHandled = true;
            selected_ = ability;
            app_.sfx().play(Sound::MenuClick);
            refresh();
        });
    }
}

void AbilityShop::addCaption(Menu& menu) {
    addPicture(*this, app_.atlas(AtlasId::MenuTitle).frame("ItemTextBox"), {-88, 93});
    name_ = &addText(app_, *this, {.x = kCaptionX, .y = 76, .anchorX = 0});
    name_->setFillColor(textColor::kOrange);
    description_ = &addText(app_, *this, {.x = kCaptionX, .y = 98, .font = Font::Px12, .anchorX = 0});

    // One point places the whole tag: with y at 91, the parts icon sits at 83 and the price at 99.
    // All of it hangs on priceTag_, so one flag hides it together.
    constexpr Vec2 kTag{0, 91};
    priceTag_ = &add<Group>();
    menu.add(
        *priceTag_,
        {.frame = "ItemPriceButton", .at = kTag, .hitArea = rectAround(kTag, {85, 60}), .action = [this] { buy(); }});
    addPicture(*priceTag_, app_.atlas(AtlasId::UISprites).frame("HUDJunk"), {kTag.x, kTag.y - 8});
    price_ = &addText(app_, *priceTag_, {.x = kTag.x, .y = kTag.y + 8});
}

void AbilityShop::refresh() {
    const Upgrades& upgrades = app_.upgrades();
    const bool isOwned = upgrades.hasItem(selected_);
    // Comes before equippedAbility() is read below, so the mark moves in the same call. An ability
    // that is not owned is only described, and the mark stays where it was.
    if (isOwned && !player_->holds(selected_)) player_->equipItem(selected_);

    for (const auto& [ability, button] : buttons_) {
        // Ownership picks the base name and selection adds the ending, so a selected ability that
        // is not owned asks for "MenuItemButtonNoAccessPressed".
        const std::string frame = upgrades.hasItem(ability) ? "MenuItemButton" : "MenuItemButtonNoAccess";
        button->setPicture(app_.atlas(AtlasId::MenuTitle).frame(ability == selected_ ? frame + "Pressed" : frame));
    }
    const Offer& offer = offerOf(selected_);
    // Emptied first: a text as long as the last would settle higher, and touch the name.
    description_->setText("");
    name_->setText(app_.translate(offer.name));
    description_->setText(app_.translate(offer.description));
    priceTag_->isVisible = offer.price && !isOwned && !player_->holds(selected_);
    // Without a price the last number stays in the text, hidden along with its tag.
    if (offer.price) price_->setText(*offer.price);

    const Ability equipped = player_->equippedAbility();
    equippedMark_->isVisible = equipped != Ability::None;
    if (equippedMark_->isVisible) equippedMark_->setPosition(offerOf(equipped).place - Vec2{28, 28});
}

// The exact amount is enough: 250 parts pay for an offer of 250. With 249 the question comes up
// instead, and answering no changes nothing here.
void AbilityShop::buy() {
    const int price = offerOf(selected_).price.value();
    if (player_->scrap >= price) {
        player_->buyItem(selected_, price);
        return refresh();
    }
    askYesOrNo(*this, alertText::kBuyItems, alertText::kTooFewParts, [this](bool isYes) {
        if (isYes) onNeedParts_();
    });
}

} // namespace dz
