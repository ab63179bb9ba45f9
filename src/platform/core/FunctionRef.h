#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace dz {

template <class Signature>
class FunctionRef;

// A callable passed down for the length of one call. It owns nothing and never allocates, so it must not be stored.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    FunctionRef() = default;

    template <class Callable>
    requires(!std::is_same_v<Callable, FunctionRef> && std::is_invocable_r_v<Result, const Callable&, Args...>)
        FunctionRef(const Callable& callable)
        : callable_(std::addressof(callable)), call_([](const void* target, Args... args) -> Result {
              return (*static_cast<const Callable*>(target))(std::forward<Args>(args)...);
          }) {}

    explicit operator bool() const { return call_ != nullptr; }
    Result operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

private:
    const void* callable_ = nullptr;
    Result (*call_)(const void*, Args...) = nullptr;
};

} // namespace dz
