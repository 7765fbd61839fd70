#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "slot/ledger/SpinOutcome.h"
#include "slot/spin/SpinTicket.h"

namespace Tarvo {

// A machine's last spin as the ledger keeps it: written "pending" with the bet before the reels turn,
// rewritten "settled" with its payment. A pending one found at the machine's next start is paid then.
struct SpinRecord {
    std::int64_t number = 0;  // 1 for the machine's first spin, counting paid and free ones
    bool settled = false;
    std::int64_t time = 0;  // when the reels were set turning: seconds since 1970 (UTC)
    SpinTicket spin;
    SpinOutcome pay;  // what the stops pay, worked out before the reels turned
    // Bonus games won ("chest", "wheel") and not paid yet: written with the payment, each taken off in the
    // transaction of its prize, offered again at the next start while here.
    std::vector<std::string> owed;
};

}  // namespace Tarvo
