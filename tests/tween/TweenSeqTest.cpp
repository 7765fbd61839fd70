/*
 * Checks step sequences, parallel groups and groups of sequences by running steps that write their
 * names to a shared log and comparing that log after a known number of frames. A frame lasts 0.25
 * s, so every step length used here is a whole number of frames. Each step is handed a done
 * callback: timed steps pass it to their tween, instant steps call it before they return, so late
 * and immediate completion are both covered.
 */
#include "tween/TweenSeq.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/HeadlessGame.h"
#include "tween/ParallelTween.h"
#include "tween/SimpleTween.h"
#include "tween/TweenSeqGruop.h"

namespace Tarvo {
namespace {

// Steps that tween for a given time and log when they start and end.
class Sequences : public ::testing::Test {
protected:
    HeadlessGame game{0.25f};
    std::vector<std::string> log;

    // The end mark is registered ahead of done, so "a-" is in the log before anything that done
    // sets off. The target is captured as a Ref, not as the raw pointer, because one test destroys
    // the object while its tween runs.
    TweenSeq::Step Timed(std::string name, float seconds, GameObject* target = nullptr) {
        return [this, name, seconds, target = Ref<GameObject>(target)](std::function<void()> done) {
            log.push_back(name + "+");
            SimpleTween::Value(target, 0, 1, seconds)
                .AddCompleteCallBack([this, name] { log.push_back(name + "-"); })
                .AddCompleteCallBack(std::move(done));
        };
    }
    TweenSeq::Step Instant(std::string name) {
        return [this, name](std::function<void()> done) {
            log.push_back(name);
            done();
        };
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

using Log = std::vector<std::string>;

TEST_F(Sequences, EmptySequenceCompletesInsideStart) {
    TweenSeq seq;
    seq.OnComplete(Note("done"));
    seq.Start();
    EXPECT_EQ(log, Log{"done"});
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(Sequences, StepsRunOneAfterAnother) {
    TweenSeq seq;
    seq.Add(Timed("a", 0.5f));
    seq.Add(Instant("b"));
    seq.Add(Timed("c", 0.25f));
    seq.OnComplete(Note("done"));
    seq.Start();
    EXPECT_EQ(log, Log{"a+"});
    EXPECT_FALSE(seq.IsComplete());
    // Two frames end the 0.5 s step; b finishes at once, so c starts within the same frame.
    game.RunFrames(2);
    EXPECT_EQ(log, (Log{"a+", "a-", "b", "c+"}));
    game.RunFrames(1);
    EXPECT_EQ(log, (Log{"a+", "a-", "b", "c+", "c-", "done"}));
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(Sequences, BrokenSequenceStopsAfterTheRunningStep) {
    auto seq = std::make_unique<TweenSeq>();
    seq->Add(Timed("a", 0.25f));
    seq->Add(Timed("b", 0.5f));
    seq->Add(Timed("c", 0.25f));
    seq->OnComplete(Note("done"));
    seq->Start();
    // The first frame ends a and starts b; the second leaves b halfway through its 0.5 s.
    game.RunFrames(2);
    EXPECT_EQ(log, (Log{"a+", "a-", "b+"}));
    seq->Break();
    EXPECT_TRUE(seq->IsComplete());
    seq.reset();  // the owner may let go while the step's tween still runs
    // The tween of b still ends and logs "b-", but its done must neither start c nor report
    // completion, though the sequence is gone by then.
    game.RunFrames(4);
    EXPECT_EQ(log, (Log{"a+", "a-", "b+", "b-"}));
}

TEST_F(Sequences, CycleRepeatsAndReportsAfterTheNextCycleStarted) {
    TweenSeq seq;
    seq.Add(Timed("a", 0.25f));
    seq.Add(Instant("b"));
    seq.OnComplete(Note("cycle"));
    seq.StartCycle();
    // Each frame ends a, runs b and starts a again before "cycle" is logged, so two frames give
    // two reports.
    game.RunFrames(2);
    EXPECT_EQ(log, (Log{"a+", "a-", "b", "a+", "cycle", "a-", "b", "a+", "cycle"}));
    seq.Break();
    game.RunFrames(2);
    EXPECT_EQ(log.back(), "a-");
    seq.StartCycle();  // a broken sequence stays broken
    EXPECT_EQ(log.back(), "a-");
}

TEST_F(Sequences, ParallelCompletesAfterTheLastDoneWhateverTheOrder) {
    ParallelTween par;
    par.Add(Timed("slow", 0.75f));
    par.Add(Timed("fast", 0.25f));
    par.Add(Instant("now"));
    par.Start(Note("all"));
    // The done of "now" arrives while the other two still run and must not complete the group.
    EXPECT_EQ(log, (Log{"slow+", "fast+", "now"}));
    game.RunFrames(2);
    EXPECT_EQ(log.back(), "fast-");
    game.RunFrames(1);
    EXPECT_EQ(log, (Log{"slow+", "fast+", "now", "fast-", "slow-", "all"}));

    ParallelTween empty;
    empty.Start(Note("empty"));
    EXPECT_EQ(log.back(), "empty");
}

// The object a step animates may go away mid-step (a symbol's copy, a closed window): the sequence, the
// parallel group and the group of sequences still finish.
TEST_F(Sequences, ObjectsDestroyedMidStepHoldNothingUp) {
    auto& doomed = game.CreateObject("doomed");
    TweenSeq seq;
    seq.Add(Timed("a", 0.75f, &doomed));
    seq.Add(Timed("b", 0.25f));
    seq.OnComplete(Note("seq"));
    ParallelTween par;
    par.Add(Timed("p", 0.75f, &doomed));
    par.Add(Timed("q", 0.25f));
    TweenSeq first, second;
    first.Add(Timed("g", 0.5f, &doomed));
    second.Add(Instant("h"));
    TweenSeqGruop group;
    group.Add(first);
    group.Add(second);
    group.OnComplete(Note("group"));

    seq.Start();
    par.Start(Note("par"));
    group.Start();
    // One frame leaves a, p and g unfinished when their object is destroyed.
    game.RunFrames(1);
    Destroy(doomed);
    game.RunFrames(4);
    EXPECT_TRUE(seq.IsComplete());
    for (const char* end : {"a-", "seq", "p-", "par", "g-", "h", "group"})
        EXPECT_NE(std::find(log.begin(), log.end(), end), log.end()) << end;
}

TEST_F(Sequences, GroupRunsItsSequencesInOrder) {
    TweenSeq first, second;
    first.Add(Timed("a", 0.25f));
    second.Add(Timed("b", 0.25f));
    // The group takes over this callback to learn when to start the next sequence, so "replaced"
    // never shows in the log.
    first.OnComplete(Note("replaced"));
    TweenSeqGruop group;
    group.Add(first);
    group.Add(second);
    group.OnComplete(Note("group"));
    group.Start();
    game.RunFrames(3);
    EXPECT_EQ(log, (Log{"a+", "a-", "b+", "b-", "group"}));

    // Unlike an empty sequence, an empty group reports nothing.
    TweenSeqGruop none;
    none.OnComplete(Note("never"));
    none.Start();
    EXPECT_EQ(log.back(), "group");
}

}  // namespace
}  // namespace Tarvo
