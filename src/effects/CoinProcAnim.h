#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Core.h"

namespace Tarvo {

// Throws a handful of coins from around itself: each flies a short arc under gravity and is gone after
// lifeTime. Wins and opened chests call Jump(). It can also send one coin along its object's SceneCurve.
class CoinProcAnim : public Component {
public:
    Ref<Transform> coin;
    float startSpeed = 0;
    float endSpeed = 5;
    float gravity = 9.8f;
    float lifeTime = 4;
    Vector3 V01{1, 2, 0};
    Vector3 V02{1, 2, 0};
    std::vector<Template> coinPrefab;
    float maxDelay = 1;
    int coinsCount = 5;
    float radius = 1;
    float coinScale = 1;
    bool autoJump = false;
    float autoJumpdelay = 0;

    static void Fields(FieldList<CoinProcAnim>& f) {
        f("coin", &CoinProcAnim::coin)("startSpeed", &CoinProcAnim::startSpeed)(
            "endSpeed", &CoinProcAnim::endSpeed)("gravity", &CoinProcAnim::gravity)(
            "lifeTime", &CoinProcAnim::lifeTime)("V01", &CoinProcAnim::V01)("V02", &CoinProcAnim::V02)(
            "coinPrefab", &CoinProcAnim::coinPrefab)("maxDelay", &CoinProcAnim::maxDelay)(
            "coinsCount", &CoinProcAnim::coinsCount)("radius", &CoinProcAnim::radius)(
            "coinScale", &CoinProcAnim::coinScale)("autoJump", &CoinProcAnim::autoJump)(
            "autoJumpdelay", &CoinProcAnim::autoJumpdelay);
    }
    static void Methods(MethodList<CoinProcAnim>& m) {
        m("Jump", &CoinProcAnim::Jump)("Move", &CoinProcAnim::Move);
    }

    void Start() override;
    void OnDisable() override;

    void Jump();
    void Move();
    // Each component drawn uniformly and on its own from [a, b].
    static Vector3 RandomRange(Vector3 a, Vector3 b);

    // Coins in the air now (tests, and the thrower's own clean-up).
    std::size_t CoinsInFlight() const;

private:
    Routine AutoJump();
    Routine Flight(Ref<Transform> t, float delay, float time, std::function<void()> done);
    std::vector<Ref<GameObject>> flying_;
};

}  // namespace Tarvo
