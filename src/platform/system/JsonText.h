#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace Tarvo {

// JSON we did not write ourselves (asset files, outside answers): parsed with a nesting limit, a number
// past a double's range refused with its place, and a number read into a field only when it fits.
class JsonText {
public:
    // The game's own files nest about 15 deep.
    static constexpr int defaultMaxDepth = 100;

    // The document, or nothing and `error` set to "<source>: <what> at <place> (line L, column C)".
    static std::optional<nlohmann::json> Parse(std::string_view text, const std::string& source,
                                               std::string* error = nullptr, int maxDepth = defaultMaxDepth);

    // A number with no fraction (2, 2.0, 1e30), whatever its size.
    static bool IsWhole(const nlohmann::json& v);

    // A whole number that fits T; nothing for text, fractions, or a number past T's range.
    template <class T>
    static std::optional<T> Whole(const nlohmann::json& v);

    // A finite number that fits T; nothing for text or a number past T's range.
    template <class T>
    static std::optional<T> Real(const nlohmann::json& v);

    // "-2147483648 to 2147483647", for messages about T.
    template <class T>
    static std::string RangeOf() {
        return std::to_string(std::numeric_limits<T>::lowest()) + " to " +
               std::to_string(std::numeric_limits<T>::max());
    }
};

template <class T>
std::optional<T> JsonText::Whole(const nlohmann::json& v) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (!std::in_range<T>(u)) return std::nullopt;
        return static_cast<T>(u);
    }
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (!std::in_range<T>(n)) return std::nullopt;
        return static_cast<T>(n);
    }
    if (!v.is_number_float()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
    // both bounds are powers of two, so exact as doubles: [min, max + 1)
    const double low = static_cast<double>(std::numeric_limits<T>::min());
    const double high = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    if (d < low || d >= high) return std::nullopt;
    return static_cast<T>(d);
}

template <class T>
std::optional<T> JsonText::Real(const nlohmann::json& v) {
    static_assert(std::is_floating_point_v<T>);
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(d);
}

}  // namespace Tarvo
