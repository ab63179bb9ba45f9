// What the closed sets of the model are called in files, and the numbers that go with those names.

#include "model/Ability.h"
#include "model/Achievement.h"
#include "model/Catalogue.h"
#include "model/Language.h"
#include "model/Product.h"
#include "util/EnumNames.h"

#include <fmt/core.h>

namespace dz {
namespace {

// What the number means depends on the table: the steps of an achievement, or the parts in a
// product's pack.
struct Counted {
    std::string_view name;
    int count;
};

// A row has no key of its own, so its position is the sole link to its enumerator. A new ability's
// name has to go in at the place its enumerator takes.
constexpr std::string_view kAbilityNames[] = {
    "", "grapple", "circularPunch", "steamBlast", "thrustPunch", "invincibility", "steamPack"};
constexpr std::string_view kBackgroundNames[] = {"junkyard", "factory", "mine", "train"};
constexpr std::string_view kLanguageCodes[] = {"en", "es", "pt", "fr"};

// In the order of Product. NoAds carries 0, which is how partsIn comes to answer 0 for it without
// a special case.
constexpr Counted kProducts[] = {{"noads", 0},        {"parts500", 500},   {"parts1000", 1000},
                                 {"parts2500", 2500}, {"parts5500", 5500}, {"parts9500", 9500}};

// clang-format off
constexpr Counted kAchievements[] = {
    {"startGame", 1}, {"gears10", 10}, {"gears25", 25}, {"gears50", 50}, {"gearsAll", 1},
    {"buyAHeart", 1}, {"buyAllEquip", 1}, {"scrap9999", 1},
    {"enemies50", 50}, {"enemies100", 100}, {"enemies500", 500}, {"enemies1000", 1000}, {"finish10", 10},
    {"boxes50", 50}, {"boxes100", 100}, {"boxes500", 500}, {"boxes1000", 1000},
    {"walls50", 50}, {"walls100", 100}, {"walls200", 200}, {"walls500", 500},
    {"bgBoss", 1}, {"jyBoss", 1}, {"ksBoss", 1}, {"takeNoDamageOnBoss", 1},
};
// clang-format on
static_assert(rowOf(kAchievements, Achievement::TakeNoDamageOnBoss).name == "takeNoDamageOnBoss");

} // namespace

std::string_view nameOf(Ability ability) {
    return rowOf(kAbilityNames, ability);
}

std::optional<Ability> abilityNamed(std::string_view name) {
    return valueNamed<Ability>(kAbilityNames, name);
}

std::optional<Achievement> achievementNamed(std::string_view name) {
    return valueNamed<Achievement>(kAchievements, name);
}

// The count is a column of its own and does not come from the name: gears25 takes 25 steps, but
// gearsAll and scrap9999 take 1.
int stepsOf(Achievement achievement) {
    return rowOf(kAchievements, achievement).count;
}

std::optional<BackgroundKind> backgroundNamed(std::string_view name) {
    return valueNamed<BackgroundKind>(kBackgroundNames, name);
}

std::string_view codeOf(Language language) {
    return rowOf(kLanguageCodes, language);
}

std::optional<Language> languageWithCode(std::string_view code) {
    return valueNamed<Language>(kLanguageCodes, code);
}

// The separator goes before each code and is chosen by position. With four codes, i = 0 gets none,
// 1 and 2 get ", " and 3 gets " or ", which gives "en, es, pt or fr". The test for the first comes
// before the test for the last, so a table of one code would yield that code alone.
std::string knownLanguageCodes() {
    std::string codes;
    for (std::size_t i = 0; i < std::size(kLanguageCodes); ++i)
        codes += fmt::format("{}{}",
                             i == 0                               ? ""
                             : i + 1 == std::size(kLanguageCodes) ? " or "
                                                                  : ", ",
                             kLanguageCodes[i]);
    return codes;
}

std::optional<Product> productNamed(std::string_view name) {
    return valueNamed<Product>(kProducts, name);
}

int partsIn(Product product) {
    return rowOf(kProducts, product).count;
}

} // namespace dz
