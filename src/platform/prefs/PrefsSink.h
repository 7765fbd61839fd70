#pragma once
#include <memory>
#include <string_view>

#include "platform/prefs/IPrefs.h"
#include "platform/prefs/PrefsBatch.h"

namespace Tarvo {

// Where a component's saves go: each straight into the store, or, while a holder has taken them, into the
// holder's batch, which it commits with writes of its own in one transaction (a spin's bet and its record,
// a spin's payment and its "settled" mark).
//
//     auto batch = std::make_shared<PrefsBatch>();
//     player.saves.Hold(batch);         // the account's saves now wait in `batch`
//     ...                               // the spin takes its bet
//     batch->SetString(key, record);
//     Prefs().Commit(*batch);
//     player.saves.Release();
class PrefsSink {
public:
    void Hold(std::shared_ptr<PrefsBatch> batch) { batch_ = std::move(batch); }
    void Release() { batch_.reset(); }
    bool Held() const { return batch_ != nullptr; }

    void SetInt(std::string_view key, int value) {
        if (batch_)
            batch_->SetInt(key, value);
        else
            Prefs().SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) {
        if (batch_)
            batch_->SetFloat(key, value);
        else
            Prefs().SetFloat(key, value);
    }

private:
    std::shared_ptr<PrefsBatch> batch_;
};

}  // namespace Tarvo
