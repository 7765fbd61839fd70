/*
 * Turns a JSON colour, given as a hex string or as numbers, into a Color, and strips the namespace
 * from type names for component registration.
 */
#include "platform/engine/Fields.h"

#include <cctype>

namespace Tarvo {

void FieldCodec<Color>::Read(const Json& j, Color& c, FieldContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        bool ok = s.size() == 7 || s.size() == 9;
        ok = ok && s[0] == '#';
        for (std::size_t i = 1; ok && i < s.size(); ++i)
            ok = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
        if (!ok) ctx.Fail("expected a colour like \"#ffcc00\", got \"" + s + "\"");
        // Reads two hex digits at a position: "80" is 128, giving 128/255, about 0.502.
        auto byte = [&](std::size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        c = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        return;
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    // Alpha starts at 1, so an array of three numbers stays opaque.
    Color read{0, 0, 0, 1};
    detail::ReadFloats(j, &read.r, 4, names, ctx, 3);
    c = read;
}

namespace detail {
std::string ShortTypeName(const char* qualified) {
    std::string s(qualified);
    auto at = s.rfind("::");
    return at == std::string::npos ? s : s.substr(at + 2);
}
}  // namespace detail

}  // namespace Tarvo
