/*
 * Runs asynchronous steps as a chain of links: each link starts its step and hands it a done
 * callback that runs the next link, so nothing polls. Start and StartCycle build the chain from
 * the current steps and differ in fullComplete, which marks the sequence complete or runs the
 * first link again. Break raises a flag that is tested before the chain goes on.
 */
#include "tween/TweenSeq.h"

#include <algorithm>

namespace Tarvo {

struct TweenSeq::State : std::enable_shared_from_this<State> {
    struct Entry {
        int id;
        Step step;
    };
    std::vector<Entry> seqL;
    std::vector<std::function<void()>> callBackL;
    std::function<void()> fullComplete;
    std::function<void()> complCallBack;
    bool breakSeq = false;
    bool IsComplete = false;
    int nextId = 1;

    // Copies are run, so a step or link that clears the lists does not free itself while running.
    void RunLink(std::size_t k) {
        if (breakSeq || k >= callBackL.size()) return;
        auto link = callBackL[k];
        link();
    }
    void RunStep(std::size_t k, std::function<void()> done) {
        // The position is looked up when the link runs, not when the chain was built; past the end
        // nothing starts and the chain stops there.
        if (k >= seqL.size()) return;
        auto step = seqL[k].step;
        step(std::move(done));
    }

    // Needs at least one step, because n - 1 is unsigned; both callers return early on an empty
    // list.
    void BuildChain() {
        callBackL.clear();
        const std::size_t n = seqL.size();
        callBackL.resize(n);
        // The links reach the state through a raw pointer (they live in it); the done callbacks handed
        // to steps hold it alive until they run.
        State* self = this;
        callBackL[n - 1] = [self, n] {
            if (self->breakSeq) return;
            self->RunStep(n - 1, [keep = self->shared_from_this()] {
                // fullComplete goes first, so after Start the completion callback already sees
                // IsComplete as true.
                if (keep->fullComplete) {
                    auto full = keep->fullComplete;
                    full();
                }
                if (!keep->breakSeq && keep->complCallBack) {
                    auto done = keep->complCallBack;
                    done();
                }
            });
        };
        // With three steps, link 2 is set above and this loop fills 1, then 0; with one step it
        // does not run.
        for (std::size_t k = n - 1; k-- > 0;) {
            callBackL[k] = [self, k] {
                if (self->breakSeq) return;
                self->RunStep(k, [keep = self->shared_from_this(), k] {
                    if (!keep->breakSeq) keep->RunLink(k + 1);
                });
            };
        }
    }
};

TweenSeq::TweenSeq() : s_(std::make_shared<State>()) {}

int TweenSeq::Add(Step step) {
    const int id = s_->nextId++;
    s_->seqL.push_back({id, std::move(step)});
    return id;
}

void TweenSeq::Remove(int step) {
    auto& l = s_->seqL;
    auto it = std::find_if(l.begin(), l.end(), [step](const State::Entry& e) { return e.id == step; });
    if (it != l.end()) l.erase(it);
}

void TweenSeq::Clear() { s_->seqL.clear(); }

void TweenSeq::OnComplete(std::function<void()> callback) { s_->complCallBack = std::move(callback); }

void TweenSeq::Start() {
    // This copy holds the state while steps run inside the call, even if one of them drops the
    // last TweenSeq.
    auto s = s_;
    s->breakSeq = false;
    s->IsComplete = false;
    State* raw = s.get();
    s->fullComplete = [raw] { raw->IsComplete = true; };
    if (s->seqL.empty()) {
        s->fullComplete();
        if (s->complCallBack) {
            auto done = s->complCallBack;
            done();
        }
        return;
    }
    s->BuildChain();
    if (!s->breakSeq) s->RunLink(0);
}

void TweenSeq::StartCycle() {
    auto s = s_;
    // A broken sequence does not cycle again until Start has cleared the flag.
    if (s->breakSeq) return;
    State* raw = s.get();
    s->fullComplete = [raw] { raw->RunLink(0); };
    if (s->seqL.empty()) return;  // nothing to repeat
    s->BuildChain();
    s->RunLink(0);
}

void TweenSeq::Break() {
    s_->breakSeq = true;
    s_->seqL.clear();
    s_->callBackL.clear();
    s_->IsComplete = true;
}

bool TweenSeq::IsComplete() const { return s_->IsComplete; }

}  // namespace Tarvo
