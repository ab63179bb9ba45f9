#include "platform/files/JsonFile.h"

#include "platform/core/Failure.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

// Names with escapes, values that hold brackets and quotes, lists of records, and a value on the line after its name.
constexpr std::string_view kText = R"({
  "plain": 1,
  "with \"quotes\" and \u00e9": "a } and a ] and a \" inside",
  "list": [
    {"a": [1, 2]},
    {"b": {"c": null,
           "d": true}}
  ],
  "late":
    "value"
})";

TEST(JsonFile, FindsTheLineOfEveryPathAndNamesIt) {
    const struct {
        JsonPath path;
        std::size_t line;
        const char* name;
    } cases[] = {
        {{}, 1, ""},
        {{"plain"}, 2, "plain"},
        {{"with \"quotes\" and \u00e9"}, 3, "[\"with \"quotes\" and \u00e9\"]"},
        {{"list", std::size_t{1}}, 6, "list[1]"},
        {{"list", std::size_t{1}, "b", "d"}, 7, "list[1].b.d"},
        {{"late"}, 9, "late"},
        // Where the path leads nowhere: the deepest value on the way.
        {{"list", std::size_t{5}}, 8, "list[5]"},
        {{"missing"}, 11, "missing"},
    };
    for (const auto& [path, line, name] : cases) {
        EXPECT_EQ(lineOfJsonPath(kText, path), line) << name;
        EXPECT_EQ(nameOfJsonPath(path), name);
    }
}

TEST(JsonFile, NamesTheFileTheLineAndThePathOfAValueOfTheWrongForm) {
    const JsonFile file("f.json", std::string(kText));
    const JsonValue root = file.root();
    EXPECT_THAT([&] { root["list"].list()[1]["b"]["c"].text(); },
                testing::ThrowsMessage<Failure>("f.json:6: list[1].b.c must be a text in quotes, not null"));
    EXPECT_THAT([&] { root["plain"].flag(); },
                testing::ThrowsMessage<Failure>("f.json:2: plain must be true or false, not the number 1"));
    // A missing member is refused as it is read, with the form that its reader wants.
    EXPECT_THAT([&] { root["absent"].number(); },
                testing::ThrowsMessage<Failure>("f.json:1: absent is missing: add it at the top, with a number as its "
                                                "value"));
    EXPECT_THAT([&] { root["list"].list()[1]["b"]["absent"]["deeper"].flag(); },
                testing::ThrowsMessage<Failure>("f.json:6: list[1].b.absent is missing: add it in list[1].b, with a "
                                                "record in braces { } as its value"));
    EXPECT_THAT([&] { root["lates"].text(); },
                testing::ThrowsMessage<Failure>(
                    "f.json:1: lates is missing, and \"late\" at line 9 is nearly that: write it \"lates\""));
    EXPECT_EQ(root["late"].text(), "value");
    EXPECT_THAT([&] { file.refuseUnknownNames(); },
                testing::ThrowsMessage<Failure>(
                    "f.json:3: the game knows no \"with \"quotes\" and \u00e9\" at the top: take it out"));
}

} // namespace
} // namespace dz
