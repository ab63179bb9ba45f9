#pragma once

#include "pictures/Formula.h"
#include "pictures/Palette.h"

#include <optional>

namespace dz::bake {

// What a shape is painted with: a bare ramp is lit, a single tone is flat.
struct Paint {
    Pixel colour;
    bool lit = false;
};

// The words after a command, read in order or by name. Whatever nobody reads is a mistake.
class Arguments {
public:
    Arguments(const std::vector<std::string>& words, const Scope& scope, Palette& palette);

    std::size_t remaining() const { return positional_.size() - next_; }
    std::string word();
    std::string text() { return toText(word()); }
    double number() { return toNumber(word()); }
    int whole() { return nearest(number()); }
    Area area() { return {whole(), whole(), whole(), whole()}; }
    Paint paint() { return toPaint(word()); }

    // The text after "name=". A bare flag reads as "1".
    std::optional<std::string> option(const std::string& name);
    double number(const std::string& name, double fallback);
    bool flag(const std::string& name) { return number(name, 0) != 0; }
    // A list such as "clip=0,0,8,8"; empty if the option is absent.
    std::vector<int> wholes(const std::string& name, std::size_t count);
    // Empty if the option is absent.
    Formula formula(const std::string& name);
    std::vector<std::pair<std::string, std::string>> takeOptions() { return std::move(named_); }
    void expectNoMore() const;

    Value toValue(const std::string& word) const;
    std::string toText(const std::string& word) const;
    double toNumber(const std::string& word) const;
    Paint toPaint(const std::string& word) const;

    const Scope& scope() const { return scope_; }
    Palette& palette() const { return palette_; }

private:
    std::vector<std::string> positional_;
    std::vector<std::pair<std::string, std::string>> named_;
    std::size_t next_ = 0;
    const Scope& scope_;
    Palette& palette_;
};

// The word with each {formula} or {formula:digits} replaced by its value.
std::string interpolate(const std::string& word, const Scope& scope);

} // namespace dz::bake
