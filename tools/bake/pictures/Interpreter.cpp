/*
 * Runs parsed statements one by one and collects the frames and pictures that they draw. Each
 * statement gets its own Arguments, and dispatch hands both to a built-in command, a macro or a
 * shape, which may run a nested body in turn. Drawing commands need a Surface, which drawBox or
 * drawLayer creates and passes down through the nested runs. Finished drawings reach it through
 * place, which reads its options from the same Arguments, so the order in which words are taken
 * matters throughout.
 */
#include "pictures/Interpreter.h"

#include "pictures/Effects.h"
#include "pictures/Shapes.h"

#include <fmt/core.h>

#include <algorithm>

namespace dz::bake {
namespace {

constexpr int kDeepestCall = 64;

// "Run" gives "Run07"; "Run#" gives "Run7"; "Run###Left" gives "Run007Left".
std::string numbered(std::string pattern, int number) {
    if (pattern.find('#') == pattern.npos) pattern += "##";
    const std::size_t first = pattern.find('#');
    const std::size_t digits = pattern.rfind('#') - first + 1;
    return pattern.replace(first, digits, fmt::format("{:0{}}", number, digits));
}

void add(std::map<std::string, Frame>& frames, const std::string& name, Frame frame) {
    if (!frames.emplace(name, std::move(frame)).second) throw std::runtime_error('"' + name + "\" is drawn twice");
}

} // namespace

void Interpreter::runFile(const std::filesystem::path& path) {
    // Normalised, so that two spellings such as a/../b and b count as one file.
    const auto absolute = std::filesystem::absolute(path).lexically_normal();
    // Entered before the file runs, so files that include each other do not loop.
    if (!included_.insert(absolute).second) return;
    artwork_.sources.insert(absolute);
    // An included file runs with the globals and no surface, even when the include stands inside a
    // frame.
    run(scripts_.emplace_back(parseScript(readSource(path))), globals_, nullptr);
}

void Interpreter::run(const std::vector<Statement>& statements, Scope& scope, Surface* surface) {
    static const std::vector<std::string> kNoWords;
    for (const Statement& statement : statements) {
        try {
            // The words of a definition mean something only when it is called.
            const bool defines = statement.command == "part" || statement.command == "def";
            Arguments arguments(defines ? kNoWords : statement.words, scope, palette_);
            dispatch({statement, arguments, scope, surface});
            // Comes after dispatch because commands take their words while they run; a command has
            // to read even the words it does not use.
            arguments.expectNoMore();
        } catch (const SourceError&) {
            throw;
        } catch (const std::runtime_error& error) {
            statement.line.fail(statement.command + ": " + error.what());
        }
    }
}

void Interpreter::dispatch(const Step& step) {
    static const std::map<std::string, void (Interpreter::*)(const Step&)> kCommands = {
        {"include", &Interpreter::include}, {"atlas", &Interpreter::atlas},     {"ramp", &Interpreter::ramp},
        {"key", &Interpreter::key},         {"set", &Interpreter::set},         {"pose", &Interpreter::pose},
        {"part", &Interpreter::define},     {"def", &Interpreter::define},      {"for", &Interpreter::loop},
        {"each", &Interpreter::each},       {"if", &Interpreter::branch},       {"frame", &Interpreter::frame},
        {"frames", &Interpreter::frames},   {"picture", &Interpreter::picture}, {"tile", &Interpreter::tile},
        {"layer", &Interpreter::layer},     {"copy", &Interpreter::copy},       {"panel", &Interpreter::panel},
        {"apply", &Interpreter::apply},     {"outline", &Interpreter::outline},
    };
    // The command itself may contain variables, so it is resolved before the lookup. Built-in
    // commands win over macros, and macros win over shapes: a part can replace a shape but never a
    // command.
    const std::string command = interpolate(step.statement.command, step.scope);
    if (const auto found = kCommands.find(command); found != kCommands.end()) {
        (this->*found->second)(step);
    } else if (command == "grid") {
        place(step, drawGrid(step.statement.rows, step.arguments), Pivot::Middle);
    } else if (macros_.contains(command)) {
        call(macro(command), step);
    } else if (auto shape = drawShape(command, step.arguments)) {
        place(step, std::move(*shape), Pivot::Middle);
    } else {
        throw std::runtime_error("there is no command or part \"" + command + '"');
    }
}

void Interpreter::include(const Step& step) {
    // Relative to the root folder, not to the file that holds the include.
    const auto path = root_ / step.arguments.text();
    if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("there is no file " + path.string());
    runFile(path);
}

void Interpreter::atlas(const Step& step) {
    if (artwork_.atlas) throw std::runtime_error("the folder already names its atlas");
    artwork_.atlas = {step.arguments.text(), step.arguments.flag("trim"), nearest(step.arguments.number("columns", 0))};
}

void Interpreter::ramp(const Step& step) {
    const std::string name = step.arguments.word();
    std::vector<Pixel> colours{step.arguments.paint().colour};
    while (step.arguments.remaining() > 0)
        colours.push_back(step.arguments.paint().colour);
    palette_.define(name, colours);
}

void Interpreter::key(const Step& step) {
    // Each option maps a run of letters to a paint, and each letter becomes a variable holding
    // ramp, tone and opacity as text. The tone rises by one per letter: "abc" starting at tone 3
    // gives 3, 4 and 5.
    for (const auto& [letters, word] : step.arguments.takeOptions()) {
        const Paint paint = step.arguments.toPaint(word);
        const std::string ramp = step.arguments.toText(word.substr(0, word.find_first_of(".@")));
        // A paint marked lit starts a run of several letters at tone 0; otherwise the paint's own
        // tone is the first.
        int tone = paint.lit && letters.size() > 1 ? 0 : paint.colour.tone;
        for (const char letter : letters) {
            // The ramp is cut again because a variable in the word may have resolved to text with
            // its own tone or opacity. Dividing by 2.55 turns an alpha of 255 into 100.
            step.scope.set(keyVariable(letter), fmt::format("{}.{}@{}", ramp.substr(0, ramp.find_first_of(".@")),
                                                            tone++, paint.colour.alpha / 2.55));
        }
    }
}

void Interpreter::set(const Step& step) {
    for (const auto& [name, word] : step.arguments.takeOptions())
        step.scope.set(name, step.arguments.toValue(word));
}

void Interpreter::pose(const Step& step) {
    const std::string name = step.arguments.word();
    std::vector<std::string> row{step.arguments.word()};
    // The whole row is read, though only one word is used, so that none is left over.
    while (step.arguments.remaining() > 0)
        row.push_back(step.arguments.word());
    // The variable i counts from 1 and wraps round the row: with three words, an i of 4 uses the
    // first.
    const int column = wrapped(nearest(step.arguments.toNumber("i")) - 1, int(row.size()));
    step.scope.set(name, step.arguments.toValue(row[column]));
}

void Interpreter::define(const Step& step) {
    if (step.statement.words.empty()) throw std::runtime_error("a name is missing");
    const std::string& name = step.statement.words[0];
    // Only a pointer to the statement is kept, so the scripts must stay in place. Running the same
    // definition again, as in a loop, is harmless; another statement with the same name is an
    // error.
    const auto [known, added] = macros_.emplace(name, &step.statement);
    if (!added && known->second != &step.statement) {
        throw std::runtime_error(fmt::format("\"{}\" is already defined at {}:{}", name, known->second->line.file,
                                             known->second->line.number));
    }
}

void Interpreter::loop(const Step& step) {
    const std::string name = step.arguments.word();
    const double first = step.arguments.number();
    const double last = step.arguments.number();
    const double stride = step.arguments.remaining() > 0 ? step.arguments.number() : 1;
    if (stride == 0) throw std::runtime_error("the step is 0");
    // Each value is computed from the count, so rounding errors do not add up. The margin keeps
    // the last value: from 0 to 0.3 by 0.1 the quotient comes out just below 3, and without it 0.3
    // would be missed. A stride that leads away from last runs nothing.
    for (int count = 0; count <= (last - first) / stride + 1e-9; ++count) {
        step.scope.set(name, first + count * stride);
        run(step.statement.body, step.scope, step.surface);
    }
}

void Interpreter::each(const Step& step) {
    const auto names = splitOutsideBrackets(step.arguments.word(), ',');
    while (step.arguments.remaining() > 0) {
        const std::string word = step.arguments.word();
        // Commas inside brackets do not split, so an item may be a call such as min(1,2).
        const auto items = splitOutsideBrackets(word, ',');
        if (items.size() != names.size()) throw std::runtime_error('"' + word + "\" does not match the names");
        for (std::size_t i = 0; i < names.size(); ++i)
            step.scope.set(names[i], step.arguments.toValue(items[i]));
        run(step.statement.body, step.scope, step.surface);
    }
}

void Interpreter::branch(const Step& step) {
    run(step.arguments.number() != 0 ? step.statement.body : step.statement.otherwise, step.scope, step.surface);
}

// Draws the body on a new canvas and returns it with its corner at 0, 0. An origin of 8,16 makes
// the box start at -8,-16, so the body's point 0,0 ends up at pixel 8,16 after the final move.
Frame Interpreter::drawBox(const Step& step, Arguments& arguments, Scope& scope) {
    Area box{0, 0, arguments.whole(), arguments.whole()};
    if (box.empty()) throw std::runtime_error("the size must be above 0");
    if (const auto origin = arguments.wholes("origin", 2); !origin.empty()) {
        box.x = -origin[0];
        box.y = -origin[1];
    }
    // Set before the body runs, because formulas copy W and H when they are compiled.
    scope.set("W", double(box.width));
    scope.set("H", double(box.height));
    Surface surface{Canvas(box), box, arguments.flag("wrap"), arguments.flag("wrapy")};
    run(step.statement.body, scope, &surface);
    // Cropping follows finishing, so whatever the options push beyond the box is cut off.
    Canvas canvas = finished(std::move(surface.canvas), Pivot::Origin, arguments).cropped(box);
    canvas.move(-box.x, -box.y);
    return {std::move(canvas), arguments.flag("trim")};
}

void Interpreter::frame(const Step& step) {
    const std::string name = step.arguments.text();
    Scope scope(&step.scope);
    add(artwork_.frames, name, drawBox(step, step.arguments, scope));
    // Entered only once the frame is complete, so a frame cannot copy itself.
    drawnHere_.insert(name);
}

void Interpreter::frames(const Step& step) {
    const std::string pattern = step.arguments.text();
    const int count = step.arguments.whole();
    const int first = nearest(step.arguments.number("first", 1));
    if (count < 1) throw std::runtime_error("the count must be above 0");
    for (int i = 1; i <= count; ++i) {
        Scope scope(&step.scope);
        scope.set("i", double(i));
        scope.set("n", double(count));
        // Runs from 0 up to but not including 1, so that a cycle does not repeat its first frame:
        // a count of 4 gives 0, 0.25, 0.5 and 0.75.
        scope.set("t", double(i - 1) / count);
        // drawBox uses up the arguments, so each frame but the last works on a copy. The last
        // takes the originals, which leaves them read when run checks for leftovers.
        Arguments again = step.arguments;
        const std::string name = numbered(pattern, first + i - 1);
        add(artwork_.frames, name, drawBox(step, i < count ? again : step.arguments, scope));
        drawnHere_.insert(name);
    }
}

void Interpreter::picture(const Step& step) {
    const std::string path = step.arguments.text();
    Scope scope(&step.scope);
    add(artwork_.pictures, path, drawBox(step, step.arguments, scope));
}

void Interpreter::tile(const Step& step) {
    Surface& sheet = surfaceOf(step);
    const int index = step.arguments.whole() - 1;
    Scope scope(&step.scope);
    const Canvas tile = drawBox(step, step.arguments, scope).canvas;
    // At least 1, so that a tile wider than the sheet does not lead to a division by zero below.
    const int columns = std::max(1, sheet.box.width / tile.area().width);
    // Tiles are numbered from 1, row by row: on a sheet 64 wide with tiles of 16 x 16 there are 4
    // columns, and tile 6 lands at 16, 16.
    const int y = index / columns * tile.area().height;
    if (index < 0 || y >= sheet.box.height) throw std::runtime_error("the tile lies outside the picture");
    sheet.canvas.draw(tile, index % columns * tile.area().width, y);
}

// Runs a body on an empty canvas of its own, without a box or wrapping, so that options and
// placement then apply to the drawing as a whole.
Canvas Interpreter::drawLayer(const std::vector<Statement>& body, Scope& scope) {
    Surface surface;
    run(body, scope, &surface);
    return std::move(surface.canvas);
}

void Interpreter::layer(const Step& step) {
    // The position is optional, but x and y come together or not at all.
    const bool moved = step.arguments.remaining() > 0;
    const int x = moved ? step.arguments.whole() : 0;
    const int y = moved ? step.arguments.whole() : 0;
    place(step, drawLayer(step.statement.body, step.scope), Pivot::Origin, x, y);
}

void Interpreter::copy(const Step& step) {
    const std::string name = step.arguments.text();
    if (!drawnHere_.contains(name)) throw std::runtime_error("this file has not drawn a frame \"" + name + '"');
    const int x = step.arguments.whole();
    const int y = step.arguments.whole();
    place(step, artwork_.frames.at(name).canvas, Pivot::Middle, x, y);
}

void Interpreter::panel(const Step& step) {
    const Statement& part = macro(step.arguments.text());
    // Area and border must be taken before bind, which gives the words that follow to the part's
    // parameters.
    const Area area = step.arguments.area();
    const int border = step.arguments.whole();
    Scope scope = bind(part, step);
    place(step, sliced(drawLayer(part.body, scope), area, border), Pivot::Middle);
}

void Interpreter::apply(const Step& step) {
    Canvas& canvas = surfaceOf(step).canvas;
    // Affects only what has been drawn so far; later statements add to the result untouched.
    canvas = finished(std::move(canvas), Pivot::Origin, step.arguments);
}

void Interpreter::outline(const Step& step) {
    const auto colour = step.arguments.remaining() > 0 ? std::optional(step.arguments.paint().colour) : std::nullopt;
    Canvas& canvas = surfaceOf(step).canvas;
    canvas = outlined(canvas, colour, palette_);
}

const Statement& Interpreter::macro(const std::string& name) const {
    if (!macros_.contains(name)) throw std::runtime_error("there is no part \"" + name + '"');
    return *macros_.at(name);
}

// Gives each parameter its value from an option of that name, else from the next plain word, else
// from its default. The new scope hangs below the caller's, so the body can also see the caller's
// variables.
Scope Interpreter::bind(const Statement& macro, const Step& step) {
    Scope scope(&step.scope);
    // The first word is the macro's own name.
    for (std::size_t i = 1; i < macro.words.size(); ++i) {
        const std::string& parameter = macro.words[i];
        const std::size_t equals = parameter.find('=');
        const std::string name = parameter.substr(0, equals);
        if (const auto given = step.arguments.option(name)) {
            scope.set(name, step.arguments.toValue(*given));
        } else if (step.arguments.remaining() > 0) {
            scope.set(name, step.arguments.toValue(step.arguments.word()));
        } else if (equals != parameter.npos) {
            // Evaluated in the new scope, so a default may use the parameters before it, as in "w
            // h=w".
            scope.set(name, Arguments({}, scope, palette_).toValue(parameter.substr(equals + 1)));
        } else {
            throw std::runtime_error('"' + name + "\" is missing");
        }
    }
    return scope;
}

void Interpreter::call(const Statement& macro, const Step& step) {
    const bool isPart = macro.command == "part";
    const int x = isPart ? step.arguments.whole() : 0;
    const int y = isPart ? step.arguments.whole() : 0;
    Scope scope = bind(macro, step);
    if (++callDepth_ > kDeepestCall) throw std::runtime_error("it calls itself without end");
    try {
        // A part is drawn apart and then placed with its options; a def runs straight on the
        // caller's surface, as if its body stood there.
        if (isPart) {
            place(step, drawLayer(macro.body, scope), Pivot::Origin, x, y);
        } else {
            run(macro.body, scope, step.surface);
        }
    } catch (const SourceError& error) {
        const SourceLine& line = step.statement.line;
        // Every call that the error passes through adds a line, so the message ends up listing the
        // whole chain of calls.
        throw SourceError(fmt::format("{}\n  called from {}:{}", error.what(), line.file, line.number));
    }
    --callDepth_;
}

void Interpreter::place(const Step& step, Canvas drawing, Pivot pivot, int x, int y) {
    // Finishing comes before the move, because a part turns about its own origin, which is still
    // at 0, 0 here.
    drawing = finished(std::move(drawing), pivot, step.arguments);
    drawing.move(x, y);
    compose(surfaceOf(step), drawing, step.arguments);
}

Surface& Interpreter::surfaceOf(const Step& step) {
    if (!step.surface) throw std::runtime_error("drawing belongs inside a frame or picture");
    return *step.surface;
}

} // namespace dz::bake
