/*
 * Turns the text of a script into a sorted list of closures and runs each one when play reaches
 * its frame. The constructor cuts every line into words, picks a reader by the second word and
 * stores the action that the reader returns. The values in an action are already parsed, so a
 * malformed line fails at load and not halfway through a run. Playing moves one cursor forward
 * through the sorted lines, and a Failure from parsing or from an action gains the source name and
 * line number.
 */
#include "drive/InputScript.h"

#include "drive/Driver.h"
#include "platform/core/Failure.h"
#include "platform/core/ParseExactly.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace dz::drive {
namespace {

constexpr const char* kBlanks = " \t\r";

// The words of one line, taken from the front.
class Words {
public:
    // Without a `#`, find gives npos and substr keeps the whole line. A `#` cuts the line wherever
    // it stands, even within a file name or a button's text.
    explicit Words(std::string_view line) : rest_(line.substr(0, line.find('#'))) {
        // On a line of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, which
        // leaves nothing.
        rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
        skip(0);
    }

    bool isAtEnd() const { return rest_.empty(); }
    std::string_view next(std::string_view expected) { return take(rest_.find_first_of(kBlanks), expected); }
    std::string rest(std::string_view expected) { return std::string(take(rest_.size(), expected)); }

    template <class Number>
    Number number(std::string_view expected) {
        const std::string_view word = next(expected);
        const std::optional<Number> value = parseExactly<Number>(word);
        // Keeps infinity and NaN out of the positions, should the parser let them through.
        if (!value || !std::isfinite(*value)) reject(word, expected);
        return *value;
    }

    template <class Value>
    Value choice(std::initializer_list<std::pair<std::string_view, Value>> choices) {
        // The names are joined for the message, as in "began|moved|ended".
        std::string expected;
        for (const auto& [name, value] : choices)
            expected.append(expected.empty() ? "" : "|").append(name);
        const std::string_view word = next(expected);
        for (const auto& [name, value] : choices) {
            if (name == word) return value;
        }
        reject(word, expected);
    }

    [[noreturn]] static void reject(std::string_view word, std::string_view expected) {
        throw Failure(fmt::format("expected {}, not \"{}\"", expected, word));
    }

private:
    // Views returned from here point into the caller's line, so an action that outlives the line
    // must hold a copy, as rest() gives. A length of npos, from a last word with no blank after
    // it, takes all that is left.
    std::string_view take(std::size_t length, std::string_view expected) {
        if (isAtEnd()) throw Failure(fmt::format("expected {} before the end of the line", expected));
        const std::string_view taken = rest_.substr(0, length);
        skip(taken.size());
        return taken;
    }

    // Leaves rest_ either empty or starting with a word, which is what isAtEnd relies on. When
    // only blanks follow, the search gives npos and min turns that into the full size.
    void skip(std::size_t length) {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks, length), rest_.size()));
    }

    std::string_view rest_;
};

InputScript::Action readKey(Words& words) {
    const std::string_view name = words.next("the name of a key");
    const std::optional<Key> key = keyNamed(name);
    if (!key) Words::reject(name, "the name of a key");
    const auto phase = words.choice<KeyPhase>({{"down", KeyPhase::Down}, {"up", KeyPhase::Up}});
    return [key = *key, phase](Driver& driver) { driver.key(key, phase); };
}

InputScript::Action readTouch(Words& words) {
    const int id = words.number<int>("the number of a touch");
    const auto phase = words.choice<TouchPhase>(
        {{"began", TouchPhase::Began}, {"moved", TouchPhase::Moved}, {"ended", TouchPhase::Ended}});
    // Braces evaluate from left to right, so x is read before y; parentheses would leave the order
    // open.
    const Vec2 position{words.number<double>("a number for x"), words.number<double>("a number for y")};
    return [=](Driver& driver) { driver.touch(id, phase, position); };
}

InputScript::Action readApp(Words& words) {
    using enum SystemEvent;
    const auto event = words.choice<SystemEvent>(
        {{"suspend", ApplicationSuspend}, {"resume", ApplicationResume}, {"exit", ApplicationExit}});
    // The session announces the exit when the run ends.
    if (event == ApplicationExit) return [](Driver& driver) { driver.runtime().requestExit(); };
    return [event](Driver& driver) { driver.runtime().system.emit(event); };
}

InputScript::Action readAlert(Words& words) {
    // Takes the whole remainder, so that a button's text may contain blanks.
    return [button = words.rest("a button")](Driver& driver) { driver.pressAlertButton(button); };
}

InputScript::Action readShot(Words& words) {
    return [file = words.rest("a file name")](Driver& driver) { driver.shot(file); };
}

void blaming(const std::string& sourceName, int lineNumber, FunctionRef<void()> work) try {
    work();
} catch (const Failure& failure) {
    throw Failure(fmt::format("{}:{}: {}", sourceName, lineNumber, failure.what()));
}

} // namespace

InputScript::InputScript(std::string_view text, std::string sourceName) : sourceName_(std::move(sourceName)) {
    std::istringstream input{std::string(text)};
    std::string line;
    // Blank and comment lines are counted too, so the number matches the line in the file.
    for (int number = 1; std::getline(input, line); ++number) {
        Words words(line);
        if (words.isAtEnd()) continue;
        blaming(sourceName_, number, [&] {
            const int frame = words.number<int>("a frame number");
            if (frame < 1) throw Failure("frames count from 1");
            const auto read = words.choice<Action (*)(Words&)>(
                {{"key", readKey}, {"touch", readTouch}, {"app", readApp}, {"alert", readAlert}, {"shot", readShot}});
            // A shot is the one action that waits until after the step, so that it shows what its
            // frame led to.
            lines_.push_back({number, frame, read == readShot, read(words)});
            if (!words.isAtEnd()) Words::reject(words.rest(""), "the end of the line");
        });
    }
    // Lines may stand in any order in the text. Given `5 shot a.png` and then `5 key ...`, the key
    // sorts first because false < true; actions of the same frame and phase keep the order of the
    // text.
    std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) {
        return std::pair(a.frame, a.isAfterStep) < std::pair(b.frame, b.isAfterStep);
    });
}

InputScript InputScript::load(const std::filesystem::path& file) {
    const std::optional<std::string> text = readFileOrPipeIfPresent(file);
    if (!text) throw Failure(fmt::format("there is no input file {}", file.string()));
    return {*text, file.string()};
}

// The count starts at 0 and is raised first, so the first call plays frame 1.
void InputScript::playFrame(Driver& driver) {
    ++frame_;
    runDueLines(driver, false);
    driver.step();
    runDueLines(driver, true);
}

void InputScript::playAll(Driver& driver) {
    while (frame_ < lastFrame())
        playFrame(driver);
}

// The cursor stops at the first line that is not due, so this works only because the lines are
// sorted by the same frame and phase, and because playFrame visits every frame in turn.
void InputScript::runDueLines(Driver& driver, bool isAfterStep) {
    for (; next_ < lines_.size() && lines_[next_].frame == frame_ && lines_[next_].isAfterStep == isAfterStep; ++next_)
        blaming(sourceName_, lines_[next_].number, [&] { lines_[next_].action(driver); });
}

} // namespace dz::drive
