#include "slot/ledger/LedgerText.h"

#include <nlohmann/json.hpp>

namespace Tarvo {

using nlohmann::json;

namespace {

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

JackPotType JackPotFromText(const std::string& s) {
    if (s == "mini") return JackPotType::Mini;
    if (s == "maxi") return JackPotType::Maxi;
    if (s == "mega") return JackPotType::Mega;
    return JackPotType::None;
}

json RoundToJson(const SpinRound& r) {
    return {{"time", r.time},       {"stops", r.stops},     {"bet", r.bet},
            {"lineBet", r.lineBet}, {"lines", r.lines},     {"free", r.freeSpin},
            {"win", r.win},         {"jackpot", r.jackpot}, {"freeSpinsWon", r.freeSpinsWon}};
}

SpinRound RoundFromJson(const json& j) {
    SpinRound r;
    r.time = j.at("time").get<std::int64_t>();
    r.stops = j.at("stops").get<std::vector<int>>();
    r.bet = j.at("bet").get<std::int64_t>();
    r.lineBet = j.at("lineBet").get<int>();
    r.lines = j.at("lines").get<int>();
    r.freeSpin = j.at("free").get<bool>();
    r.win = j.at("win").get<std::int64_t>();
    r.jackpot = j.at("jackpot").get<std::int64_t>();
    r.freeSpinsWon = j.at("freeSpinsWon").get<int>();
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
    if (!r.owed.empty()) j["owed"] = r.owed;
    return j.dump();
}

std::optional<SpinRecord> LedgerText::ReadRecord(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        json j = json::parse(text);
        SpinRecord r;
        r.number = j.at("number").get<std::int64_t>();
        const std::string state = j.at("state").get<std::string>();
        if (state != "pending" && state != "settled") return std::nullopt;
        r.settled = state == "settled";
        r.time = j.at("time").get<std::int64_t>();
        r.spin.stops = j.at("stops").get<std::vector<int>>();
        r.spin.holds = j.at("holds").get<std::vector<bool>>();
        r.spin.lineBet = j.at("lineBet").get<int>();
        r.spin.lines = j.at("lines").get<int>();
        r.spin.bet = j.at("bet").get<std::int64_t>();
        r.spin.freeSpin = j.at("free").get<bool>();
        r.spin.freeSpinsLeft = j.at("freeSpinsLeft").get<int>();
        const json& p = j.at("pay");
        r.pay.coins = p.at("coins").get<int>();
        r.pay.jackPotType = JackPotFromText(p.at("jackpot").get<std::string>());
        r.pay.jackPotCoins = p.at("jackpotCoins").get<int>();
        r.pay.freeSpins = p.at("freeSpins").get<int>();
        r.pay.levelProgress = p.at("levelProgress").get<float>();
        r.pay.winLines = p.at("winLines").get<int>();
        r.pay.mini = p.at("mini").get<int>();
        r.pay.maxi = p.at("maxi").get<int>();
        r.pay.mega = p.at("mega").get<int>();
        if (j.contains("owed")) r.owed = j.at("owed").get<std::vector<std::string>>();  // older records: none
        return r;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

std::string LedgerText::Write(const std::vector<SpinRound>& rounds) {
    json a = json::array();
    for (const auto& r : rounds) a.push_back(RoundToJson(r));
    return a.dump();
}

std::vector<SpinRound> LedgerText::ReadRounds(const std::string& text) {
    return TryReadRounds(text).value_or(std::vector<SpinRound>{});
}

std::optional<std::vector<SpinRound>> LedgerText::TryReadRounds(const std::string& text) {
    std::vector<SpinRound> rounds;
    if (text.empty()) return rounds;
    try {
        const json a = json::parse(text);
        if (!a.is_array()) return std::nullopt;
        for (const json& j : a) rounds.push_back(RoundFromJson(j));
    } catch (const json::exception&) {
        return std::nullopt;
    }
    return rounds;
}

std::optional<std::int64_t> LedgerText::ReadPendingBet(const std::string& text) {
    try {
        const json j = json::parse(text);
        if (!j.is_object() || j.value("state", json()) != "pending") return std::nullopt;
        const json& bet = j.at("bet");
        if (!bet.is_number_integer() || bet.get<std::int64_t>() < 0) return std::nullopt;
        return bet.get<std::int64_t>();
    } catch (const json::exception&) {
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
        t.spins = j.at("spins").get<std::int64_t>();
        t.paidSpins = j.at("paidSpins").get<std::int64_t>();
        t.freeSpins = j.at("freeSpins").get<std::int64_t>();
        t.bet = j.at("bet").get<std::int64_t>();
        t.won = j.at("won").get<std::int64_t>();
        t.jackpot = j.at("jackpot").get<std::int64_t>();
        t.jackpots = j.at("jackpots").get<std::int64_t>();
        t.recovered = j.at("recovered").get<std::int64_t>();
        t.other = j.at("other").get<std::int64_t>();
    } catch (const json::exception&) {
        return {};
    }
    return t;
}

}  // namespace Tarvo
