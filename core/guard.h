#pragma once
// The program's failure rule for everything the event loop calls: a run-time
// failure ends the handler where it happened, an out-of-bounds failure shows
// "An OutOfBounds Exception error has occurred!", any other passes silently,
// and the program goes on with the next event. Handlers never rely on it: they
// check their bounds themselves; this is the last net.

#include <exception>
#include <type_traits>

namespace kov {

// Applies the rule to one caught failure. Never throws.
void absorbfailure(std::exception_ptr failure) noexcept;

// Runs f under the rule; when f fails, the result is a default value.
template <class F>
auto guarded(F &&f) noexcept -> std::invoke_result_t<F>
{
    using R = std::invoke_result_t<F>;
    try {
        return f();
    } catch (...) {
        absorbfailure(std::current_exception());
        if constexpr (!std::is_void_v<R>)
            return R{};
    }
}

} // namespace kov
