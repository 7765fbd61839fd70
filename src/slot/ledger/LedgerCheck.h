#pragma once
#include <string>
#include <vector>

#include "platform/engine/Core.h"

namespace Tarvo {

// The ledger check scene's starter: before the machine opens it leaves a spin in the store as a kill
// mid-spin would (its bet taken, its record pending), so the start shows the reels turning onto its stops
// and pays it with its message before input returns.
class LedgerCheck : public Component {
public:
    std::string machineFile = "gem_cavern";
    std::vector<int> stops;
    int lines = 20;
    int lineBet = 1;

    static void Fields(FieldList<LedgerCheck>& f);

    void Start() override;
};

}  // namespace Tarvo
