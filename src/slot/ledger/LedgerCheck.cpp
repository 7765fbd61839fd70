/*
 * Prepares an interrupted spin for a check scene. Start loads the machine file, forecasts what the
 * configured stops pay, and stores the result as an unsettled record under the scene's own ledger
 * key.
 */
#include "slot/ledger/LedgerCheck.h"

#include "platform/engine/SceneManager.h"
#include "platform/prefs/IPrefs.h"
#include "platform/system/Log.h"
#include "platform/system/WallClock.h"
#include "slot/ledger/LedgerText.h"
#include "slot/ledger/PayoutForecast.h"
#include "slot/ledger/SpinLedger.h"
#include "slot/maths/MachineFile.h"

namespace Tarvo {

TARVO_COMPONENT(LedgerCheck);

void LedgerCheck::Fields(FieldList<LedgerCheck>& f) {
    f("machineFile", &LedgerCheck::machineFile)("stops", &LedgerCheck::stops)("lines", &LedgerCheck::lines)(
        "lineBet", &LedgerCheck::lineBet);
}

void LedgerCheck::Start() {
    const std::string name = SceneManager::GetActiveScene().name();
    // A pending record already in the store is kept, so starting the scene again before it is paid
    // does not replace it. With no record, or a settled one, a new spin is written.
    if (auto last = SpinLedger::LastSpin(name); last && !last->settled) return;
    std::string error;
    const auto machine = MachineFile::Load(machineFile, &error);
    if (!machine) {
        Log::Write("ledger check: " + error);
        return;
    }
    const WinEvaluator eval(*machine);
    PayoutForecast forecast(eval);
    forecast.miniStart = machine->miniStart, forecast.maxiStart = machine->maxiStart;
    forecast.megaStart = machine->megaStart;
    SpinRecord r;
    r.number = SpinLedger::Totals(name).spins + 1;
    r.time = WallClock().UnixSeconds();
    r.spin.machine = name;
    r.spin.stops = stops;
    r.spin.lineBet = lineBet;
    r.spin.lines = lines;
    // The lines are widened first, so the product is formed in 64 bits; the defaults give 20 * 1 =
    // 20.
    r.spin.bet = std::int64_t{lines} * lineBet;
    // The jackpots are forecast from the machine's start amounts, not from amounts grown in
    // earlier play.
    r.pay = forecast.Of(r.spin, machine->miniStart, machine->maxiStart, machine->megaStart);
    Prefs().SetString(SpinLedger::SpinKey(name), LedgerText::Write(r));
    Log::Write("ledger check: spin " + std::to_string(r.number) + " left pending at its stops");
}

}  // namespace Tarvo
