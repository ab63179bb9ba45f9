/*
 * Compiles the text of a formula once into nested closures, which are then run with the Sample of
 * a pixel. Parser walks the text from left to right by shortening one view, and its methods build
 * a Formula from those of its operands. Functions and operators are looked up in two tables while
 * compiling, so an unknown name or a wrong number of arguments fails before a pixel is asked
 * about. Variables, W and H are copied into the closures, which leaves the result independent of
 * the Scope and the text.
 */
#include "pictures/Formula.h"

#include "pictures/Noise.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace dz::bake {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// Size of Call::values, which is filled without a bounds check, so no entry of kFunctions may
// allow more.
constexpr std::size_t kMostArguments = 5;

// Takes the sign of b, unlike std::fmod: modulo(-1, 3) is -1 - 3 * floor(-1/3) = 2. The wrapping
// in pick rests on this.
double modulo(double a, double b) {
    return a - b * std::floor(a / b);
}

// Rounded, so that sin(180) is 0 and the last digits of a maths library cannot move a pixel.
double sine(double degrees) {
    return std::round(std::sin(degrees * kRadiansPerDegree) * 1e9) / 1e9;
}

// The computed arguments of one function call. Those not given stay 0, so functions may read
// optional ones unasked: rand(7) hashes 7, 0 and 0.
struct Call {
    double operator[](std::size_t i) const { return values[i]; }
    Noise noise() const { return {width, height, values[2], count > 4 ? values[4] : values[2], values[3]}; }

    std::array<double, kMostArguments> values;
    std::size_t count;
    Sample sample;
    double width, height;
};

struct Function {
    std::string_view name;
    std::size_t fewest, most;
    double (*run)(const Call&);
};

// Every argument is computed before run is called, so "if" computes both of its branches, and an
// error in the unused one still surfaces.
constexpr Function kFunctions[] = {
    {"sin", 1, 1, [](const Call& a) { return sine(a[0]); }},
    {"cos", 1, 1, [](const Call& a) { return sine(a[0] + 90); }},
    {"angle", 2, 2, [](const Call& a) { return std::atan2(a[1], a[0]) / kRadiansPerDegree; }},
    {"hypot", 2, 2, [](const Call& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1]); }},
    {"sqrt", 1, 1, [](const Call& a) { return std::sqrt(std::max(0.0, a[0])); }},
    {"pow", 2, 2, [](const Call& a) { return std::pow(a[0], a[1]); }},
    {"abs", 1, 1, [](const Call& a) { return std::abs(a[0]); }},
    {"sign", 1, 1, [](const Call& a) { return double((a[0] > 0) - (a[0] < 0)); }},
    {"floor", 1, 1, [](const Call& a) { return std::floor(a[0]); }},
    {"ceil", 1, 1, [](const Call& a) { return std::ceil(a[0]); }},
    {"round", 1, 1, [](const Call& a) { return std::floor(a[0] + 0.5); }},
    {"min", 2, 2, [](const Call& a) { return std::min(a[0], a[1]); }},
    {"max", 2, 2, [](const Call& a) { return std::max(a[0], a[1]); }},
    {"clamp", 3, 3, [](const Call& a) { return std::min(std::max(a[0], a[1]), a[2]); }},
    {"lerp", 3, 3, [](const Call& a) { return a[0] + (a[1] - a[0]) * a[2]; }},
    {"if", 3, 3, [](const Call& a) { return a[0] != 0 ? a[1] : a[2]; }},
    {"rand", 1, 3, [](const Call& a) { return hashed(a[0], a[1], a[2]); }},
    {"dither", 1, 1,
     [](const Call& a) { return std::floor(a[0] + ditherThreshold(int(a.sample.x), int(a.sample.y))); }},
    {"noise", 3, 5, [](const Call& a) { return a.noise().smooth(a[0], a[1]); }},
    {"stone", 3, 5, [](const Call& a) { return a.noise().stone(a[0], a[1]).shade; }},
    {"joint", 3, 5, [](const Call& a) { return a.noise().stone(a[0], a[1]).toEdge; }},
    {"facet", 3, 5, [](const Call& a) { return a.noise().stone(a[0], a[1]).light; }},
};

struct Operator {
    std::string_view sign;
    int binding;
    double (*run)(double, double);
};

// Above every binding in kOperators, so a sign in front reaches only the next operand: "!a == b"
// means (!a) == b.
constexpr int kUnaryBinding = 6;
// The first sign that matches is taken, so <= and >= must stand before < and >; otherwise "a <= b"
// would be read as a < and fail at the =. Both sides of || and && are always computed.
constexpr Operator kOperators[] = {
    {"||", 1, [](double a, double b) { return double(a != 0 || b != 0); }},
    {"&&", 2, [](double a, double b) { return double(a != 0 && b != 0); }},
    {"==", 3, [](double a, double b) { return double(a == b); }},
    {"!=", 3, [](double a, double b) { return double(a != b); }},
    {"<=", 3, [](double a, double b) { return double(a <= b); }},
    {">=", 3, [](double a, double b) { return double(a >= b); }},
    {"<", 3, [](double a, double b) { return double(a < b); }},
    {">", 3, [](double a, double b) { return double(a > b); }},
    {"+", 4, [](double a, double b) { return a + b; }},
    {"-", 4, [](double a, double b) { return a - b; }},
    {"*", 5, [](double a, double b) { return a * b; }},
    {"/", 5, [](double a, double b) { return a / b; }},
    {"%", 5, modulo},
};

Formula constant(double value) {
    return [value](const Sample&) { return value; };
}

// Words take part in formulas only to be compared, so each stands for a number of its own.
double numberFor(std::string_view word) {
    double code = 0;
    for (const char letter : word)
        code = std::floor(hashed(code, letter, 0) * 1e12);
    return code;
}

// Recursive descent over one formula. rest_ is what is still unread, while text_ stays whole for
// error messages. Only views and a reference to the inputs are held, so both must outlive the
// parser.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : text_(text), rest_(text), scope_(scope) {}

    Formula whole() {
        Formula result = expression(0);
        // The last search for an operator has already skipped trailing spaces, so what remains is
        // a real leftover, such as the last bracket of "(1))".
        if (!rest_.empty()) fail(fmt::format("unexpected \"{}\"", rest_));
        return result;
    }

private:
    [[noreturn]] void fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("{} in \"{}\"", problem, text_));
    }

    // Skips spaces even when the sign is absent. operand relies on that, since it goes on to look
    // at rest_[0] and std::from_chars accepts no leading spaces.
    bool take(std::string_view sign) {
        while (rest_.starts_with(' '))
            rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!take(sign)) fail(fmt::format("missing {}", sign));
    }

    // Reads an operand, then every operator that binds tighter than the given level. In 1 - 2 - 3
    // the right side is read at level 4 and stops at the second minus, which gives (1 - 2) - 3; in
    // 1 + 2 * 3 the right side still takes the *, whose binding is 5.
    Formula expression(int tighterThan) {
        Formula left = operand();
        while (true) {
            const auto* found = std::find_if(std::begin(kOperators), std::end(kOperators), [&](const Operator& o) {
                // The binding is tested first because take removes the sign; an operator that is
                // too loose must stay in the text for the caller.
                return o.binding > tighterThan && take(o.sign);
            });
            if (found == std::end(kOperators)) return left;
            left = [a = std::move(left), b = expression(found->binding), run = found->run](const Sample& s) {
                return run(a(s), b(s));
            };
        }
    }

    Formula operand() {
        if (take("+")) return operand();
        if (take("-")) return [a = expression(kUnaryBinding)](const Sample& s) { return -a(s); };
        if (take("!")) return [a = expression(kUnaryBinding)](const Sample& s) { return double(a(s) == 0); };
        if (take("(")) {
            Formula inner = expression(0);
            expect(")");
            return inner;
        }
        if (take("'")) {
            const std::string word = name();
            expect("'");
            return constant(numberFor(word));
        }
        if (rest_.empty() || !std::isalpha(static_cast<unsigned char>(rest_[0]))) return number();
        const std::string word = name();
        return take("(") ? call(word) : variable(word);
    }

    std::string name() {
        std::string word;
        for (; !rest_.empty() && (std::isalnum(static_cast<unsigned char>(rest_[0])) || rest_[0] == '_');
             rest_.remove_prefix(1)) {
            word += rest_[0];
        }
        return word;
    }

    Formula number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) fail("expected a number");
        rest_.remove_prefix(end - rest_.data());
        return constant(value);
    }

    Formula variable(const std::string& word) const {
        // These three hide any scope variables of the same name.
        if (word == "X") return [](const Sample& s) { return s.x; };
        if (word == "Y") return [](const Sample& s) { return s.y; };
        if (word == "T") return [](const Sample& s) { return s.tone; };
        const Value* value = scope_.find(word);
        if (!value) fail(fmt::format("unknown variable \"{}\"", word));
        // Text turns into the same number as the quoted word, which is what makes a comparison
        // such as side == 'left' work.
        if (const auto* text = std::get_if<std::string>(value)) return constant(numberFor(*text));
        return constant(std::get<double>(*value));
    }

    Formula call(const std::string& word) {
        std::vector<Formula> arguments;
        do {
            arguments.push_back(expression(0));
        } while (take(","));
        expect(")");
        // pick counts from 1 and wraps: with three choices, 4 gives the first and 0 the third.
        // Unlike "if", it computes only the chosen one.
        if (word == "pick" && arguments.size() > 1) {
            return [arguments](const Sample& s) {
                return arguments[1 + int(modulo(nearest(arguments[0](s)) - 1, double(arguments.size() - 1)))](s);
            };
        }
        const auto* function = std::find_if(std::begin(kFunctions), std::end(kFunctions),
                                            [&](const Function& f) { return f.name == word; });
        if (function == std::end(kFunctions)) fail(fmt::format("unknown function \"{}\"", word));
        if (arguments.size() < function->fewest || arguments.size() > function->most) {
            fail(fmt::format("wrong number of arguments for {}", word));
        }
        return [arguments, function, width = side("W"), height = side("H")](const Sample& s) {
            Call call{{}, arguments.size(), s, width, height};
            for (std::size_t i = 0; i < call.count; ++i)
                call.values[i] = arguments[i](s);
            return function->run(call);
        };
    }

    // A side that the scope does not know counts as 1. An empty Sample will do, because a scope
    // variable compiles to a constant.
    double side(const std::string& word) const { return scope_.find(word) ? variable(word)({}) : 1; }

    std::string_view text_;
    std::string_view rest_;
    const Scope& scope_;
};

} // namespace

Formula compileFormula(std::string_view text, const Scope& scope) {
    return Parser(text, scope).whole();
}

int nearest(double value) {
    // Written as a negation so that NaN is refused too; converting NaN or a value beyond the range
    // of int would be undefined.
    if (!(std::abs(value) < 1e8)) throw std::runtime_error("expected a number of a sensible size");
    return int(std::floor(value + 0.5));
}

} // namespace dz::bake
