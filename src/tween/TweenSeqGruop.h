#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "tween/TweenSeq.h"

namespace Tarvo {

// Runs whole sequences one after another, then its own completion callbacks.
class TweenSeqGruop {
public:
    void Add(TweenSeq seq) { seqs_.push_back(std::move(seq)); }
    void OnComplete(std::function<void()> callback) {
        if (callback) complete_->push_back(std::move(callback));
    }
    // Replaces the completion callbacks the sequences had.
    void Start();

private:
    std::vector<TweenSeq> seqs_;
    std::shared_ptr<std::vector<std::function<void()>>> complete_ =
        std::make_shared<std::vector<std::function<void()>>>();
};

}  // namespace Tarvo
