/*
 * Turns the ledger's spin records, round lists and totals into JSON text and back, keeping no
 * state of its own. Each Write has a reader that looks up the same keys, so a key renamed on one
 * side alone makes stored text unreadable. The readers go through helpers that throw on a missing
 * key or a number that does not fit, and each public reader that parses catches this and returns
 * nothing. The Try readers tell damaged text from empty text, while ReadTotals and ReadRounds fold
 * both into an empty value. ReadPendingBet asks for far less, so it can still answer when
 * ReadRecord has given up.
 */
#include "slot/ledger/LedgerText.h"

#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/system/JsonText.h"

namespace Tarvo {

using nlohmann::json;

namespace {

// Our own records, read back from a file anyone can edit: a number that does not fit its field makes the
// record unreadable, never a cast past the field's range.
template <class T>
T LedgerNumber(const json& j, const char* key) {
    // A missing key throws here, so a field left out is refused like a bad one and never read as
    // 0.
    const json& v = j.at(key);
    std::optional<T> fits;
    if constexpr (std::is_floating_point_v<T>)
        fits = JsonText::Real<T>(v);
    else
        fits = JsonText::Whole<T>(v);
    // The exception derives from std::exception, so the catch in the calling reader turns it into
    // an empty result.
    if (!fits) throw std::out_of_range(key);
    return *fits;
}

// One bad element refuses the whole list. Dropping it would shift the later stops onto the wrong
// reels, since the position in the list is the reel.
std::vector<int> LedgerNumbers(const json& j, const char* key) {
    std::vector<int> out;
    for (const json& v : j.at(key)) {
        const auto fits = JsonText::Whole<int>(v);
        if (!fits) throw std::out_of_range(key);
        out.push_back(*fits);
    }
    return out;
}

// Jackpots are stored as words, so the stored text does not depend on the enum's numeric values. A
// new kind needs a line both here and in JackPotFromText, or it is written as "none".
const char* JackPotText(JackPotType t) {
    switch (t) {
        case JackPotType::Mini:
            return "mini";
        case JackPotType::Maxi:
            return "maxi";
        case JackPotType::Mega:
            return "mega";
        default:
            return "none";
    }
}

// An unknown word reads as no jackpot and does not fail the record; "none" itself takes this path
// too.
JackPotType JackPotFromText(const std::string& s) {
    if (s == "mini") return JackPotType::Mini;
    if (s == "maxi") return JackPotType::Maxi;
    if (s == "mega") return JackPotType::Mega;
    return JackPotType::None;
}

// Here "jackpot" holds coins, while in a spin record's "pay" the same key holds the jackpot's word
// and "jackpotCoins" the amount.
json RoundToJson(const SpinRound& r) {
    return {{"time", r.time},       {"stops", r.stops},     {"bet", r.bet},
            {"lineBet", r.lineBet}, {"lines", r.lines},     {"free", r.freeSpin},
            {"win", r.win},         {"jackpot", r.jackpot}, {"freeSpinsWon", r.freeSpinsWon}};
}

SpinRound RoundFromJson(const json& j) {
    SpinRound r;
    r.time = LedgerNumber<std::int64_t>(j, "time");
    r.stops = LedgerNumbers(j, "stops");
    r.bet = LedgerNumber<std::int64_t>(j, "bet");
    r.lineBet = LedgerNumber<int>(j, "lineBet");
    r.lines = LedgerNumber<int>(j, "lines");
    r.freeSpin = j.at("free").get<bool>();
    r.win = LedgerNumber<std::int64_t>(j, "win");
    r.jackpot = LedgerNumber<std::int64_t>(j, "jackpot");
    r.freeSpinsWon = LedgerNumber<int>(j, "freeSpinsWon");
    return r;
}

}  // namespace

std::string LedgerText::Write(const SpinRecord& r) {
    const SpinTicket& s = r.spin;
    const SpinOutcome& p = r.pay;
    json j = {{"number", r.number},
              {"state", r.settled ? "settled" : "pending"},
              {"time", r.time},
              {"stops", s.stops},
              {"holds", s.holds},
              {"lineBet", s.lineBet},
              {"lines", s.lines},
              {"bet", s.bet},
              {"free", s.freeSpin},
              {"freeSpinsLeft", s.freeSpinsLeft},
              {"pay",
               {{"coins", p.coins},
                {"jackpot", JackPotText(p.jackPotType)},
                {"jackpotCoins", p.jackPotCoins},
                {"freeSpins", p.freeSpins},
                {"levelProgress", p.levelProgress},
                {"winLines", p.winLines},
                {"mini", p.mini},
                {"maxi", p.maxi},
                {"mega", p.mega}}}};
    // Written only when something is owed; ReadRecord takes a missing key as an empty list.
    if (!r.owed.empty()) j["owed"] = r.owed;
    return j.dump();
}

std::optional<SpinRecord> LedgerText::ReadRecord(const std::string& text) {
    // Empty text gives the same answer as damaged text, so a caller that must tell them apart
    // looks at the text itself, as SpinLedger::CheckStoredRecords does.
    if (text.empty()) return std::nullopt;
    try {
        json j = json::parse(text);
        SpinRecord r;
        r.number = LedgerNumber<std::int64_t>(j, "number");
        const std::string state = j.at("state").get<std::string>();
        // Any third word has to be refused here: the next line would take it for pending, and
        // SpinLedger::Recover pays a pending spin.
        if (state != "pending" && state != "settled") return std::nullopt;
        r.settled = state == "settled";
        r.time = LedgerNumber<std::int64_t>(j, "time");
        r.spin.stops = LedgerNumbers(j, "stops");
        r.spin.holds = j.at("holds").get<std::vector<bool>>();
        r.spin.lineBet = LedgerNumber<int>(j, "lineBet");
        r.spin.lines = LedgerNumber<int>(j, "lines");
        r.spin.bet = LedgerNumber<std::int64_t>(j, "bet");
        r.spin.freeSpin = j.at("free").get<bool>();
        r.spin.freeSpinsLeft = LedgerNumber<int>(j, "freeSpinsLeft");
        // The payment is stored with the bet, so a recovered spin is paid these amounts and is not
        // worked out again from its stops.
        const json& p = j.at("pay");
        r.pay.coins = LedgerNumber<int>(p, "coins");
        r.pay.jackPotType = JackPotFromText(p.at("jackpot").get<std::string>());
        r.pay.jackPotCoins = LedgerNumber<int>(p, "jackpotCoins");
        r.pay.freeSpins = LedgerNumber<int>(p, "freeSpins");
        r.pay.levelProgress = LedgerNumber<float>(p, "levelProgress");
        r.pay.winLines = LedgerNumber<int>(p, "winLines");
        r.pay.mini = LedgerNumber<int>(p, "mini");
        r.pay.maxi = LedgerNumber<int>(p, "maxi");
        r.pay.mega = LedgerNumber<int>(p, "mega");
        if (j.contains("owed")) r.owed = j.at("owed").get<std::vector<std::string>>();  // older records: none
        return r;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string LedgerText::Write(const std::vector<SpinRound>& rounds) {
    // Starting from an explicit array makes an empty list come out as "[]". A default json value
    // would be written as "null", which TryReadRounds refuses.
    json a = json::array();
    for (const auto& r : rounds) a.push_back(RoundToJson(r));
    return a.dump();
}

std::vector<SpinRound> LedgerText::ReadRounds(const std::string& text) {
    return TryReadRounds(text).value_or(std::vector<SpinRound>{});
}

std::optional<std::vector<SpinRound>> LedgerText::TryReadRounds(const std::string& text) {
    std::vector<SpinRound> rounds;
    // No text means no rounds yet, which is a valid empty list and not damage.
    if (text.empty()) return rounds;
    try {
        const json a = json::parse(text);
        // Looping over an object would walk its values as if they were rounds, so anything but an
        // array is refused first.
        if (!a.is_array()) return std::nullopt;
        for (const json& j : a) rounds.push_back(RoundFromJson(j));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return rounds;
}

std::optional<std::int64_t> LedgerText::ReadPendingBet(const std::string& text) {
    try {
        const json j = json::parse(text);
        // The state is compared as JSON, so a missing or non-text state is simply unequal to
        // "pending". Settled spins stop here, as their bet is not to be given back.
        if (!j.is_object() || j.value("state", json()) != "pending") return std::nullopt;
        const json& bet = j.at("bet");
        // A bet written as 10.0 is refused, being no integer. One from 2^63 up to the unsigned
        // 64-bit limit turns negative in the conversion and is refused as well. A bet of 0 is
        // returned as 0.
        if (!bet.is_number_integer() || bet.get<std::int64_t>() < 0) return std::nullopt;
        return bet.get<std::int64_t>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string LedgerText::Write(const LedgerTotals& t) {
    return json{{"spins", t.spins},
                {"paidSpins", t.paidSpins},
                {"freeSpins", t.freeSpins},
                {"bet", t.bet},
                {"won", t.won},
                {"jackpot", t.jackpot},
                {"jackpots", t.jackpots},
                {"recovered", t.recovered},
                {"other", t.other}}
        .dump();
}

LedgerTotals LedgerText::ReadTotals(const std::string& text) {
    return TryReadTotals(text).value_or(LedgerTotals{});
}

std::optional<LedgerTotals> LedgerText::TryReadTotals(const std::string& text) {
    LedgerTotals t;
    if (text.empty()) return t;
    try {
        json j = json::parse(text);
        t.spins = LedgerNumber<std::int64_t>(j, "spins");
        t.paidSpins = LedgerNumber<std::int64_t>(j, "paidSpins");
        t.freeSpins = LedgerNumber<std::int64_t>(j, "freeSpins");
        t.bet = LedgerNumber<std::int64_t>(j, "bet");
        t.won = LedgerNumber<std::int64_t>(j, "won");
        t.jackpot = LedgerNumber<std::int64_t>(j, "jackpot");
        t.jackpots = LedgerNumber<std::int64_t>(j, "jackpots");
        t.recovered = LedgerNumber<std::int64_t>(j, "recovered");
        t.other = LedgerNumber<std::int64_t>(j, "other");
    } catch (const std::exception&) {
        // The empty braces make an empty optional, not zeroed totals, so the fields already filled
        // in are dropped and the caller can see the failure.
        return {};
    }
    return t;
}

}  // namespace Tarvo
