/*
 * Turns the program's arguments into an `Options` value, or into one line of text saying why they
 * were refused. CLI11 splits the arguments and fills flags and paths directly, while numbers
 * arrive as text and are converted afterwards. Checks run from the single argument to the whole:
 * missing values, unknown words, empty values, number ranges, then options that need one another.
 * The first failure ends the parse, so one error is reported at a time. The help text comes from
 * the same declarations, so a new option appears in both.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <memory>

namespace Tarvo {

namespace {

// The command line, declared once for parsing and for the help text. Values are read as text so that a
// bad one gets the game's own message, not the library's.
struct Cli {
    // The options declared in the constructor are bound by reference to the members below, so a
    // `Cli` must stay at one address while `app` is in use.
    CLI::App app{"Tarvo Slots", "tarvo"};
    Options o;
    std::string frames, spins, seed, lines, lineBet, coins;

    Cli() {
        app.set_help_flag();  // --help is an option like the others: the caller prints the text
        // Unknown arguments are collected instead of thrown, and `Parse` words the error for them.
        app.allow_extras();
        app.add_flag("-h,--help", o.help, "show this text");
        app.add_flag("--headless", o.headless, "run without a window or sound (no display needed)");
        app.add_option("--frames", frames, "stop after N frames (default: run until the window closes)")
            ->type_name("N");
        app.add_option("--scene", o.scene, "start in scene NAME instead of the lobby (e.g. gallery)")
            ->type_name("NAME");
        app.add_option("--screenshot", o.screenshot,
                       "write the last frame as a PNG picture when the run ends")
            ->type_name("FILE");
        app.add_option("--prefs", o.prefsPath,
                       "keep coins and settings in this database file (default: $TARVO_PREFS, else "
                       "$XDG_DATA_HOME/tarvo/prefs.db; a headless run without either keeps them in memory)")
            ->type_name("PATH");
        app.add_option("--log", o.logPath, "also append the log to FILE")->type_name("FILE");
        app.add_option("--spins", spins,
                       "with --headless and a machine's --scene: play N spins on auto, answering every "
                       "window yes, and print their totals as one JSON line")
            ->type_name("N");
        app.add_option("--lines", lines,
                       "with --spins: play N lines (clamped to what the machine's panel allows, as the "
                       "JSON line then says)")
            ->type_name("N");
        app.add_option("--line-bet", lineBet, "with --spins: play at line bet B (clamped likewise)")
            ->type_name("B");
        app.add_option("--coins", coins, "with --spins: start from this balance (a long run at a high bet)")
            ->type_name("N");
        app.add_option("--seed", seed, "seed the game's random numbers (the same seed plays the same spins)")
            ->type_name("S");
    }
};

}  // namespace

// The text is built on the first call and kept in a static, so the returned pointer stays valid
// after the temporary `Cli` is gone.
const char* Options::Usage() {
    static const std::string text = Cli().app.help();
    return text.c_str();
}

// `args` must not include the program's name, which would be refused as an unknown option. `error`
// is written only when the result is empty.
std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
    auto cli = std::make_unique<Cli>();
    // A value-taking option followed by another option (or nothing) has no value: the next flag is not it.
    for (std::size_t i = 0; i < args.size(); ++i)
        if (auto* opt = cli->app.get_option_no_throw(args[i]);
            opt && opt->get_expected_min() > 0 && opt->get_type_size() > 0)
            if (i + 1 == args.size() || args[i + 1].starts_with("--")) {
                // Only a leading `--` counts as the next option, so in `--frames -5` the -5 passes
                // this test and is left to the range check.
                error = args[i] + " needs a value";
                return std::nullopt;
            }
    // `--seed 7` becomes `7`, `--seed`. The library also consumes the vector it is given, so it
    // gets a copy.
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // the library takes them last first
    try {
        cli->app.parse(reversed);
    } catch (const CLI::ArgumentMismatch&) {
        // `ArgumentMismatch` is itself a `ParseError`, so it has to be caught first. The search
        // names the first value-taking option that received nothing.
        for (const auto& a : args)
            if (auto* opt = cli->app.get_option_no_throw(a);
                opt && opt->get_type_size() > 0 && opt->count() == 0) {
                error = a + " needs a value";
                return std::nullopt;
            }
        error = "an option needs a value";
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return std::nullopt;
    }
    if (!cli->app.remaining().empty()) {
        error = "unknown option '" + cli->app.remaining().front() + "'";
        return std::nullopt;
    }
    Options o = cli->o;
    // Catches a value that was given but is empty, as in `--scene ""`; an option left out has a
    // count of 0 and passes.
    for (const auto& [name, value] :
         {std::pair{"--scene", &o.scene}, std::pair{"--screenshot", &o.screenshot},
          std::pair{"--prefs", &o.prefsPath}, std::pair{"--log", &o.logPath}})
        if (cli->app.count(name) > 0 && value->empty()) {
            error = std::string(name) + " needs a value";
            return std::nullopt;
        }
    // A whole number of at least `least`, or the reason it is not one.
    auto whole = [&]<class T>(const char* name, const std::string& v, T& out, T least) {
        if (v.empty()) {
            error = std::string(name) + " needs a value";
            return false;
        }
        // `from_chars` takes no leading space or plus sign and reports overflow through `ec`.
        // Comparing `p` with the end refuses trailing text: `10x` stops at the x. For the unsigned
        // seed, a minus sign is already an error.
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
        if (ec != std::errc() || p != v.data() + v.size() || out < least) {
            error = std::string(name) + " needs a whole number of at least " + std::to_string(least) +
                    ", not '" + v + "'";
            return false;
        }
        return true;
    };
    // Each number is converted only if its option was given, so the others keep the defaults of
    // `Options`. `T` is deduced from both the field and the minimum, so the two must have the same
    // type.
    if (cli->app.count("--frames") > 0 && !whole("--frames", cli->frames, o.frames, 1)) return std::nullopt;
    if (cli->app.count("--spins") > 0 && !whole("--spins", cli->spins, o.spins, 1)) return std::nullopt;
    if (cli->app.count("--lines") > 0 && !whole("--lines", cli->lines, o.lines, 1)) return std::nullopt;
    if (cli->app.count("--line-bet") > 0 && !whole("--line-bet", cli->lineBet, o.lineBet, 1))
        return std::nullopt;
    if (cli->app.count("--coins") > 0 && !whole("--coins", cli->coins, o.coins, 1)) return std::nullopt;
    // `whole` refuses anything below 1, so each of these three is above 0 once given. `--coins
    // 500` alone ends here.
    if ((o.lines > 0 || o.lineBet > 0 || o.coins > 0) && o.spins <= 0) {
        error = "--lines, --line-bet and --coins set up the headless player: they need --spins";
        return std::nullopt;
    }
    // Zero is a valid seed, so whether one was given is decided by the option's count, not by its
    // value.
    if (cli->app.count("--seed") > 0) {
        std::uint64_t seed = 0;
        if (!whole("--seed", cli->seed, seed, std::uint64_t{0})) return std::nullopt;
        o.seed = seed;
    }
    if (o.spins > 0 && (!o.headless || o.scene.empty())) {
        error = "--spins plays a machine headless: it needs --headless and --scene";
        return std::nullopt;
    }
    return o;
}

}  // namespace Tarvo
