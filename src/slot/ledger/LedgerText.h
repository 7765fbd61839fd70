#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "slot/ledger/LedgerTotals.h"
#include "slot/ledger/SpinRecord.h"
#include "slot/ledger/SpinRound.h"

namespace Tarvo {

// The ledger's records as the preference store keeps them: JSON text. Text that does not read (a damaged
// or foreign value) gives nothing rather than a half-read record.
class LedgerText {
public:
    static std::string Write(const SpinRecord& r);
    static std::optional<SpinRecord> ReadRecord(const std::string& text);

    static std::string Write(const std::vector<SpinRound>& rounds);
    static std::vector<SpinRound> ReadRounds(const std::string& text);

    static std::string Write(const LedgerTotals& t);
    static LedgerTotals ReadTotals(const std::string& text);

    // As the Read functions, but nothing for text that does not read (empty text reads as none).
    static std::optional<LedgerTotals> TryReadTotals(const std::string& text);
    static std::optional<std::vector<SpinRound>> TryReadRounds(const std::string& text);
    // The bet of a spin record that says it is pending, however damaged the rest of it is.
    static std::optional<std::int64_t> ReadPendingBet(const std::string& text);
};

}  // namespace Tarvo
