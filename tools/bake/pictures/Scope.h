#pragma once

#include <map>
#include <string>
#include <variant>

namespace dz::bake {

// A number, or a word such as the name of a colour or a part.
using Value = std::variant<double, std::string>;

// The variables of one file, frame or call. It also sees those of whatever called it.
class Scope {
public:
    explicit Scope(const Scope* caller = nullptr) : caller_(caller) {}

    void set(const std::string& name, Value value) { values_[name] = std::move(value); }
    const Value* find(const std::string& name) const {
        if (const auto found = values_.find(name); found != values_.end()) return &found->second;
        return caller_ ? caller_->find(name) : nullptr;
    }

private:
    const Scope* caller_;
    std::map<std::string, Value> values_;
};

} // namespace dz::bake
