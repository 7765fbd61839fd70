#pragma once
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
};

}  // namespace Tarvo
