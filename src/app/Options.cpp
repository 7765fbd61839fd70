#include "app/Options.h"

#include <charconv>

namespace Tarvo {

const char* Options::Usage() {
    return "Usage: tarvo [options]\n"
           "  --headless          run without a window or sound (no display needed)\n"
           "  --frames N          stop after N frames (default: run until the window closes)\n"
           "  --scene NAME        start in scene NAME instead of the lobby (e.g. gallery)\n"
           "  --screenshot FILE   write the last frame as a PNG picture when the run ends\n"
           "  --prefs PATH        keep coins and settings in this database file\n"
           "                      (default: $TARVO_PREFS, else $XDG_DATA_HOME/tarvo/prefs.db;\n"
           "                      a headless run without either keeps them in memory)\n"
           "  --log FILE          also append the log to FILE\n"
           "  --help              show this text\n";
}

std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            std::string v;
            if (!value(v)) return std::nullopt;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), o.frames);
            if (ec != std::errc() || p != v.data() + v.size() || o.frames < 1) {
                error = "--frames needs a whole number of at least 1, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--prefs") {
            if (!value(o.prefsPath)) return std::nullopt;
        } else if (a == "--log") {
            if (!value(o.logPath)) return std::nullopt;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace Tarvo
