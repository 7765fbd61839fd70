/*
 * Turns the JSON text of a machine file into a Machine, or refuses it with one message. Load and
 * LoadPath only fetch the text and pick a name; both end in Parse, which lets a Reader fill a
 * local Machine and then validates it and builds its full pay table. While a value is read, scopes
 * add its key or index to the shared context, so a failure can name its place. Symbols are read
 * before reels, and reels before pay rows and lines, because each later part is checked against
 * the earlier ones. A failure leaves the Reader as an exception that Parse turns into a refusal.
 */
#include "slot/maths/MachineFile.h"

#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Assets.h"
#include "platform/engine/FieldContext.h"
#include "platform/system/JsonText.h"
#include "platform/system/Log.h"

namespace Tarvo {

namespace {

using Json = nlohmann::json;

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// Reads one machine file into a machine; every refusal names its place through the context.
class Reader {
public:
    // Both arguments are held by reference and must outlive the reader. Whatever the machine
    // already holds serves as the default for an optional key the file leaves out.
    Reader(FieldContext& ctx, Machine& m) : ctx_(ctx), m_(m) {}

    // The settings read as they stand.
    static constexpr std::pair<const char*, bool Machine::*> Bools[] = {
        {"useWild", &Machine::useWild},
        {"useWildInFirstPosition", &Machine::useWildInFirstPosition},
        {"useScatter", &Machine::useScatter},
        {"useMiniJacPot", &Machine::useMiniJacPot},
        {"useMaxiJacPot", &Machine::useMaxiJacPot},
        {"useMegaJacPot", &Machine::useMegaJacPot},
        {"useLineBetMultiplier", &Machine::useLineBetMultiplier},
        {"useLineBetFreeSpinMultiplier", &Machine::useLineBetFreeSpinMultiplier},
        {"useLineBetProgressMultiplier", &Machine::useLineBetProgressMultiplier}};
    // Each row ties a file key to the member it fills. ReadMachine uses the same tables to build
    // the list of known keys and to read the values, so a new plain setting needs just one row
    // here.
    static constexpr std::pair<const char*, int Machine::*> Ints[] = {
        {"miniJackPotCount", &Machine::miniJackPotCount},
        {"maxiJackPotCount", &Machine::maxiJackPotCount},
        {"megaJackPotCount", &Machine::megaJackPotCount},
        {"miniStart", &Machine::miniStart},
        {"maxiStart", &Machine::maxiStart},
        {"megaStart", &Machine::megaStart},
        {"jackPotIncValue", &Machine::jackPotIncValue},
        {"maxLineBet", &Machine::maxLineBet},
        {"defLineBet", &Machine::defLineBet},
        {"minLines", &Machine::minLines}};
    // Kept apart from Ints because these values may also be symbol names, which can only be
    // resolved once slotIcons has been read.
    static constexpr std::pair<const char*, int Machine::*> Symbols[] = {
        {"wild_id", &Machine::wild_id}, {"scatter_id", &Machine::scatter_id}};

    // Checks the keys first and reads values afterwards, so a misspelt key is reported before any
    // value is looked at.
    void ReadMachine(const Json& j) {
        if (!j.is_object()) ctx_.Fail("expected an object, got " + std::string(j.type_name()));
        // These keys have their own handling or, like "about", are accepted without being read.
        // The keys of the three tables are added below.
        std::set<std::string> known = {"about",        "slotIcons",       "reels",
                                       "payTable",     "scatterPayTable", "payLines",
                                       "jp_symbol_id", "jackPotIncType",  "bonusGames"};
        for (auto& [key, member] : Bools) known.insert(key);
        for (auto& [key, member] : Ints) known.insert(key);
        for (auto& [key, member] : Symbols) known.insert(key);
        // An unknown key is refused rather than skipped; otherwise a typing error would quietly
        // leave a setting at its default.
        for (auto& [key, value] : j.items())
            if (!known.contains(key)) ctx_.Fail("unknown field " + Quoted(key));
        // ReadList and ReadLines index these keys on a const JSON object, which requires the key
        // to exist, so their presence has to be settled here.
        for (const char* required : {"slotIcons", "reels", "payTable", "payLines"})
            if (!j.contains(required)) ctx_.Fail("missing " + Quoted(required));

        // Must come first: strips, pay rows and the symbol settings all look up names and ids in
        // slotIcons.
        ReadList(j, "slotIcons", [&](const Json& e) { ReadSymbol(e); });
        if (m_.slotIcons.empty()) Fail("slotIcons", "a machine needs at least one symbol");
        ReadList(j, "reels", [&](const Json& e) { ReadReel(e); });
        if (m_.reels.empty() || m_.ReelsCount() > PayLine::maxLength)
            Fail("reels", "a machine has 1 to " + std::to_string(PayLine::maxLength) + " reels");

        for (auto& [key, member] : Bools) Bool(j, key, m_.*member);
        for (auto& [key, member] : Ints) Int(j, key, m_.*member);
        for (auto& [key, member] : Symbols) Symbol(j, key, m_.*member);
        // "most" and -1 both store -1. Other values must name a real symbol; "any" fails here,
        // since ReadSymbol lets no symbol take that name.
        if (j.contains("jp_symbol_id")) {
            FieldScope s(ctx_, "jp_symbol_id");
            const Json& v = j["jp_symbol_id"];
            m_.jp_symbol_id =
                (v.is_string() && v.get<std::string>() == "most") || v == -1 ? -1 : SymbolOrAny(v, false);
        }
        if (j.contains("jackPotIncType")) {
            FieldScope s(ctx_, "jackPotIncType");
            const Json& v = j["jackPotIncType"];
            // Comparing a JSON value with a different type just gives false, so the name and the
            // number can be tried in turn without a type check.
            if (v == "Const" || v == 0)
                m_.jackPotIncType = JackPotIncType::Const;
            else if (v == "Percent" || v == 1)
                m_.jackPotIncType = JackPotIncType::Percent;
            else if (v == "Bet" || v == 2)
                m_.jackPotIncType = JackPotIncType::Bet;
            else
                ctx_.Fail("expected \"Const\", \"Percent\" or \"Bet\", got " + v.dump());
        }

        // Needs the reels already read, because ReadPayRow compares the length of a row with the
        // number of reels.
        ReadList(j, "payTable", [&](const Json& e) { ReadPayRow(e); });
        if (j.contains("scatterPayTable"))
            ReadList(j, "scatterPayTable", [&](const Json& e) { ReadScatterRow(e); });
        ReadLines(j);
    }

private:
    FieldContext& ctx_;
    Machine& m_;

    // For checks made after the field's own scope has closed: it puts the key back into the path
    // before failing.
    [[noreturn]] void Fail(const char* key, const std::string& message) {
        FieldScope s(ctx_, key);
        ctx_.Fail(message);
    }

    // Calls `each` for every entry in file order with the key and index in the path, as in
    // reels[2]. The key must be present, so callers test optional keys beforehand.
    template <class F>
    void ReadList(const Json& j, const char* key, F&& each) {
        FieldScope s(ctx_, key);
        const Json& list = j[key];
        if (!list.is_array()) ctx_.Fail("expected a list, got " + std::string(list.type_name()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            FieldScope at(ctx_, "[" + std::to_string(i) + "]");
            each(list[i]);
        }
    }

    // Run first on each symbol, reel and row: it makes sure the entry is an object and has no keys
    // beyond those listed.
    void Fields(const Json& j, std::initializer_list<const char*> known) {
        if (!j.is_object()) ctx_.Fail("expected an object, got " + std::string(j.type_name()));
        for (auto& [key, value] : j.items()) {
            bool found = false;
            for (const char* k : known) found = found || key == k;
            if (!found) ctx_.Fail("unknown field " + Quoted(key));
        }
    }

    // Two separate tests give two separate messages: one for a value that is not a whole number,
    // one for a whole number that does not fit an int.
    int WholeNumber(const Json& v) {
        if (!JsonText::IsWhole(v)) ctx_.Fail("expected a whole number, got " + v.dump());
        const auto n = JsonText::Whole<int>(v);
        if (!n) ctx_.Fail("number out of range (" + JsonText::RangeOf<int>() + "): " + v.dump());
        return *n;
    }

    void Int(const Json& j, const char* key, int& out) {
        if (!j.contains(key)) return;
        FieldScope s(ctx_, key);
        out = WholeNumber(j[key]);
    }

    // An absent key leaves `out` as it was, so the default goes through the sign check too.
    void NonNegative(const Json& j, const char* key, int& out) {
        Int(j, key, out);
        if (out < 0) Fail(key, "must not be negative, got " + std::to_string(out));
    }

    void Bool(const Json& j, const char* key, bool& out) {
        if (!j.contains(key)) return;
        FieldScope s(ctx_, key);
        if (!j[key].is_boolean()) ctx_.Fail("expected true or false, got " + j[key].dump());
        out = j[key].get<bool>();
    }

    void Text(const Json& j, const char* key, std::string& out) {
        if (!j.contains(key)) return;
        FieldScope s(ctx_, key);
        if (!j[key].is_string()) ctx_.Fail("expected text, got " + j[key].dump());
        out = j[key].get<std::string>();
    }

    // A symbol by id or by name; with `anyAllowed`, "any" and -1 are -1, and other negative numbers are
    // logged and read as "any" too.
    int SymbolOrAny(const Json& v, bool anyAllowed) {
        // "any" is tested before the names. ReadSymbol keeps names unique, so the first match is
        // the only one.
        if (v.is_string()) {
            const std::string name = v.get<std::string>();
            if (anyAllowed && name == "any") return -1;
            for (int id = 0; id < m_.SymbolsCount(); ++id)
                if (m_.slotIcons[id].name == name) return id;
            ctx_.Fail("no symbol " + Quoted(name));
        }
        const int id = WholeNumber(v);
        if (anyAllowed && id < 0) {
            if (id != -1) Log::Write(ctx_.Where() + ": " + std::to_string(id) + " read as any");
            return -1;
        }
        if (!m_.IsSymbol(id))
            ctx_.Fail("id " + std::to_string(id) + " is out of range (" + std::to_string(m_.SymbolsCount()) +
                      " symbols)");
        return id;
    }

    void Symbol(const Json& j, const char* key, int& out) {
        if (!j.contains(key)) return;
        FieldScope s(ctx_, key);
        out = SymbolOrAny(j[key], false);
    }

    void ReadSymbol(const Json& e) {
        Fields(e, {"name", "iconSprite", "iconBlur", "useWildSubstitute"});
        MachineSymbol s;
        Text(e, "iconSprite", s.iconSprite);
        Text(e, "iconBlur", s.iconBlur);
        // The sprite is the default name: an entry with only iconSprite "bell" becomes the symbol
        // "bell". Text leaves the name alone when the key is absent, so this line must stand
        // between the two reads.
        s.name = s.iconSprite;
        Text(e, "name", s.name);
        Bool(e, "useWildSubstitute", s.useWildSubstitute);
        if (s.name.empty()) ctx_.Fail("a symbol needs a name or a sprite");
        // Both words have a meaning of their own, "any" in pay rows and "most" in jp_symbol_id, so
        // a symbol with such a name could not be told apart from them.
        if (s.name == "any" || s.name == "most") ctx_.Fail(Quoted(s.name) + " is not a symbol name");
        // Lookup by name stops at the first match, so a second symbol of the same name could never
        // be reached by it.
        for (const auto& other : m_.slotIcons)
            if (other.name == s.name) ctx_.Fail("a second symbol named " + Quoted(s.name));
        m_.slotIcons.push_back(std::move(s));
    }

    void ReadReel(const Json& e) {
        Fields(e, {"symbOrder", "rows", "startStop"});
        MachineReel reel;
        Int(e, "rows", reel.rows);
        Int(e, "startStop", reel.startStop);
        // Tested after the read, so the default row count is checked when the file gives none.
        if (reel.rows < 1 || reel.rows > Machine::MaxRows)
            Fail("rows", "a reel shows 1 to " + std::to_string(Machine::MaxRows) + " rows, got " +
                             std::to_string(reel.rows));
        if (!e.contains("symbOrder")) ctx_.Fail("missing 'symbOrder'");
        // The length is tested before ReadList, so an overlong strip is refused without resolving
        // its symbols. A value that is not a list passes by here and gets ReadList's message.
        if (e["symbOrder"].is_array() && e["symbOrder"].size() > static_cast<std::size_t>(Machine::MaxStops))
            Fail("symbOrder",
                 "a strip holds at most 100 000 stops, got " + std::to_string(e["symbOrder"].size()));
        ReadList(e, "symbOrder", [&](const Json& v) { reel.symbOrder.push_back(SymbolOrAny(v, false)); });
        if (reel.symbOrder.empty()) Fail("symbOrder", "the strip is empty");
        // Tested only when the file gives the key, because the default -1 lies outside the range
        // on purpose. A strip of 20 stops accepts 0 to 19, and a written -1 is refused.
        if (e.contains("startStop") &&
            (reel.startStop < 0 || reel.startStop >= static_cast<int>(reel.symbOrder.size())))
            Fail("startStop", "a strip position from 0 to " + std::to_string(reel.symbOrder.size() - 1) +
                                  ", got " + std::to_string(reel.startStop));
        m_.reels.push_back(std::move(reel));
    }

    void ReadPayRow(const Json& e) {
        Fields(e, {"line", "pay", "freeSpins", "payMult", "freeSpinsMult", "showEvent", "event"});
        if (!e.contains("line")) ctx_.Fail("a row without a line");
        PayLine row;
        // Entries are appended below, so whatever a new PayLine starts with has to go first.
        row.line.clear();
        ReadList(e, "line", [&](const Json& v) { row.line.push_back(SymbolOrAny(v, true)); });
        if (row.line.empty()) Fail("line", "a row without a line");
        if (static_cast<int>(row.line.size()) > PayLine::maxLength)
            Fail("line", "a row has at most " + std::to_string(PayLine::maxLength) + " entries");
        // A row may be longer than the machine is wide, but the surplus must be "any". With three
        // reels the loop starts at index 3, and a symbol there is refused because no reel could
        // show it.
        for (int r = m_.ReelsCount(); r < static_cast<int>(row.line.size()); ++r) {
            if (row.line[r] >= 0) {
                FieldScope l(ctx_, "line");
                FieldScope at(ctx_, "[" + std::to_string(r) + "]");
                ctx_.Fail("the machine has no reel " + std::to_string(r) + " (only \"any\" fits here)");
            }
        }
        NonNegative(e, "pay", row.pay);
        NonNegative(e, "freeSpins", row.freeSpins);
        // Multipliers are taken as they stand, with no sign check, unlike pay and freeSpins above.
        Int(e, "payMult", row.payMult);
        Int(e, "freeSpinsMult", row.freeSpinsMult);
        Bool(e, "showEvent", row.showEvent);
        std::string event;
        Text(e, "event", event);
        row.RebuildLine();
        // payTable and payTableEvents grow together, so one index serves both. A row without an
        // event still adds its entry to keep them in step.
        m_.payTable.push_back(std::move(row));
        m_.payTableEvents.push_back(std::move(event));
    }

    void ReadScatterRow(const Json& e) {
        Fields(e, {"scattersCount", "pay", "freeSpins", "payMult", "freeSpinsMult", "event"});
        ScatterPay row;
        Int(e, "scattersCount", row.scattersCount);
        // A row that leaves the count out is held to the same limit through its default.
        if (row.scattersCount < 1) Fail("scattersCount", "a scatter row pays for 1 or more scatters");
        NonNegative(e, "pay", row.pay);
        NonNegative(e, "freeSpins", row.freeSpins);
        Int(e, "payMult", row.payMult);
        Int(e, "freeSpinsMult", row.freeSpinsMult);
        std::string event;
        Text(e, "event", event);
        // The same pairing as for pay rows: a scatter row and its event share an index.
        m_.scatterPayTable.push_back(std::move(row));
        m_.scatterPayEvents.push_back(std::move(event));
    }

    // Takes either the words "all ways" or a list of lines. Both forms end as one row number per
    // reel, counted from 0, with -1 where a line skips the reel.
    void ReadLines(const Json& j) {
        const Json& lines = j["payLines"];
        if (lines.is_string()) {
            FieldScope s(ctx_, "payLines");
            if (lines.get<std::string>() != "all ways")
                ctx_.Fail("expected a list of lines or \"all ways\", got " + lines.dump());
            std::vector<int> counts;
            long long ways = 1;
            // The product of the row counts is the number of lines: reels showing 3, 3 and 4 rows
            // make 36.
            for (const auto& reel : m_.reels) counts.push_back(reel.rows), ways *= reel.rows;
            // Must precede CreateRCCombos, so the limit is enforced before the whole list is built
            // in memory.
            if (ways > Machine::MaxLines)
                ctx_.Fail("\"all ways\" makes " + std::to_string(ways) +
                          " lines here; a machine has at most 10 000");
            for (auto& combo : Machine::CreateRCCombos(counts)) {
                for (int& row : combo) row -= 1;  // 1-based probe numbers, 0 for none
                m_.payLines.push_back(std::move(combo));
            }
            return;
        }
        // Both size tests look at lists only; any other type goes on to ReadList, which reports
        // it.
        if (lines.is_array() && lines.empty()) Fail("payLines", "a machine needs at least one line");
        if (lines.is_array() && lines.size() > static_cast<std::size_t>(Machine::MaxLines))
            Fail("payLines", "a machine has at most 10 000 lines, got " + std::to_string(lines.size()));
        ReadList(j, "payLines", [&](const Json& line) {
            // One entry per reel also makes r a valid index into m_.reels in the loop below.
            if (!line.is_array() || static_cast<int>(line.size()) != m_.ReelsCount())
                ctx_.Fail("expected one row per reel (" + std::to_string(m_.ReelsCount()) + "), got " +
                          line.dump());
            std::vector<int> rows;
            for (std::size_t r = 0; r < line.size(); ++r) {
                FieldScope at(ctx_, "[" + std::to_string(r) + "]");
                if (line[r].is_null()) {  // the line does not cross this reel
                    rows.push_back(-1);
                    continue;
                }
                const int row = WholeNumber(line[r]);
                // Reels may differ in height, so each entry is held against its own reel: one with
                // 3 rows takes 0 to 2.
                if (row < 0 || row >= m_.reels[r].rows)
                    ctx_.Fail("row " + std::to_string(row) + " is outside the reel's " +
                              std::to_string(m_.reels[r].rows) + " rows");
                rows.push_back(row);
            }
            m_.payLines.push_back(std::move(rows));
        });
    }
};

// Drops the folders and a ".json" ending: "tables/classic.json" gives "classic". The length test
// keeps a file called just ".json" from ending up with no name.
std::string FileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.size() > 5 && base.ends_with(".json")) base.resize(base.size() - 5);
    return base;
}

// The one way out for every failure: the message is always logged, and also handed to the caller
// if `error` is not null.
std::optional<Machine> Refuse(std::string* error, const std::string& message) {
    if (error) *error = message;
    Log::Write(message);
    return std::nullopt;
}

}  // namespace

std::optional<Machine> MachineFile::Parse(const std::string& text, const std::string& file,
                                          const std::string& name, std::string* error) {
    std::string parseError;
    auto parsed = JsonText::Parse(text, file, &parseError);
    if (!parsed) return Refuse(error, parseError);
    const Json& j = *parsed;
    // Filled as a local, so a refusal halfway through simply drops it and the caller never sees a
    // partly read machine.
    Machine m;
    m.name = name;
    try {
        FieldContext ctx(file);
        Reader(ctx, m).ReadMachine(j);
    } catch (const SceneDataError& e) {
        return Refuse(error, e.what());
    }
    // Reached only once the Reader has gone through the whole file. Validation comes before the
    // full pay table is built.
    m.Validate();
    m.CreateFullPaytable();
    return m;
}

std::optional<Machine> MachineFile::Load(const std::string& name, std::string* error) {
    const std::string file = "machines/" + name + ".json";
    std::string text;
    // The name tests come first, so ReadText is not called for an empty name or one with a slash
    // or "..". These cases share the "not found" message with a missing file.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos ||
        !Assets::ReadText(file, text))
        return Refuse(error, file + ": not found");
    return Parse(text, file, name, error);
}

std::optional<Machine> MachineFile::LoadPath(const std::string& path, std::string* error) {
    // Binary mode hands over the bytes as they are, without line-end conversion.
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refuse(error, path + ": not found");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, FileName(path), error);
}

}  // namespace Tarvo
