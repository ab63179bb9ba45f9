#include "platform/files/JsonText.h"

#include "platform/core/Failure.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace dz {
namespace {

using testing::HasSubstr;

std::string refusalOf(std::string_view text) {
    try {
        nlohmann::json read = parseJson(text);
        freeJson(read);
        return {};
    } catch (const Failure& failure) {
        return failure.what();
    }
}

// The slips that the texts' own table does not make, each named where it stands with what to write.
TEST(JsonText, NamesTheSlipAndWhatToWrite) {
    const struct {
        std::string text;
        const char* refusal;
    } cases[] = {
        {"{\"a\": [1, 2}", "at line 1, column 12: the } there closes the list that opens at line 1, column 7: write ]"},
        {"{a: 1}", "at line 1, column 2: the name a is not in quotes: write it \"a\""},
        {"{\"a\": True}", "at line 1, column 7: JSON writes True in small letters: write true"},
        {"[\"\\udc00\"]", "at line 1, column 3: \\udc00 there is the second half of a pair of escapes"},
        {"[\"\\u00G9\"]", "at line 1, column 3: \\u there is not followed by four hexadecimal digits"},
        {"[, 1]", "at line 1, column 2: the comma there comes before the first entry of its list: take it out"},
        {"{\"a\": }", "at line 1, column 7: the name \"a\" has no value: write one after its colon"},
        {"[01]", "at line 1, column 2: the number 01 is not written as JSON writes one"},
        {"1 2", "at line 1, column 3: the file goes on after its value: take out what follows"},
        // Columns count letters, after a byte-order mark that no editor shows.
        {"\xEF\xBB\xBF{\"\u00E9\u00E9\": 1 \"b\": 2}", "at line 1, column 10: a comma is missing between this entry "
                                                       "and the one that ends at line 1, column 8"},
        {"{\n\u00A0\"a\": 1}", "at line 2, column 1: \"<U+00A0>\" stands outside any text there: take it out"},
        {"[\"\u00C9\u2019\", 1e400]", "at line 1, column 8: the number 1e400 is too large to read"},
    };
    for (const auto& [text, refusal] : cases)
        EXPECT_THAT(refusalOf(text), HasSubstr(std::string("it is not valid JSON ") + refusal)) << text;
}

// Whatever one letter too many or too few does to a file, the line names it: never the reader's bare place alone.
TEST(JsonText, NamesEverySlipOfOneLetter) {
    const std::string good = "{\n  \"a b\": [1, -2.5e3, true, null],\n  \"\\u00e9\": {\"c\": \"d\\n\"}\n}";
    std::vector<std::string> slips;
    for (std::size_t at = 0; at < good.size(); ++at) {
        slips.push_back(std::string(good).erase(at, 1));
        for (const char* extra : {",", ":", "\"", "'", "}", "]", "{", "[", "\\", "x", "1", "\u201D"})
            slips.push_back(std::string(good).insert(at, extra));
    }
    for (const std::string& slip : slips) {
        const std::string refusal = refusalOf(slip);
        // A name given twice is told as such.
        if (refusal.empty() || refusal.starts_with("it is cut short") || refusal.starts_with("the name")) continue;
        EXPECT_THAT(refusal, testing::MatchesRegex("it is not valid JSON at line [0-9]+, column [0-9]+: .+")) << slip;
    }
}

} // namespace
} // namespace dz
