#pragma once
#include "platform/system/Random.h"

namespace Tarvo {

// A random source a test scripts: every int range answers its low end, its high end (the last value in
// it), or each value in turn; a float range answers its low end.
class ScriptedRandom : public IRandom {
public:
    enum class Pick { Low, High, Cycle };
    Pick pick = Pick::Low;

    int Range(int a, int b) override {
        if (b <= a) return a;
        switch (pick) {
            case Pick::High:
                return b - 1;
            case Pick::Cycle:
                return a + next_++ % (b - a);
            default:
                return a;
        }
    }
    float Range(float a, float) override { return a; }

private:
    int next_ = 0;
};

}  // namespace Tarvo
