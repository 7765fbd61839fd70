/*
 * Links the sequences through their completion callbacks, each starting the next and the last
 * running the group's own, then starts the first.
 */
#include "tween/TweenSeqGruop.h"

namespace Tarvo {

void TweenSeqGruop::Start() {
    if (seqs_.empty()) return;
    for (std::size_t n = 0; n + 1 < seqs_.size(); ++n) {
        seqs_[n].OnComplete([next = seqs_[n + 1]]() mutable { next.Start(); });
    }
    seqs_.back().OnComplete([calls = complete_] {
        const auto now = *calls;
        for (const auto& c : now) c();
    });
    seqs_.front().Start();
}

}  // namespace Tarvo
