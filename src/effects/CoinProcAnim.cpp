/*
 * Throws coins and cleans up after them. Jump makes the whole handful first, then scatters it and
 * starts a Flight routine for each coin, which waits, follows a parabola and destroys the coin
 * through its callback. flying_ remembers the coins for OnDisable, since a stopped routine never
 * reaches that callback. Move is separate and sends the single coin along a SceneCurve.
 */
#include "effects/CoinProcAnim.h"

#include <algorithm>

#include "effects/SceneCurve.h"
#include "platform/system/Random.h"

namespace Tarvo {

Vector3 CoinProcAnim::RandomRange(Vector3 a, Vector3 b) {
    auto& r = Random();
    float x = r.Range(a.x, b.x);
    float y = r.Range(a.y, b.y);
    float z = r.Range(a.z, b.z);
    return {x, y, z};
}

void CoinProcAnim::Start() {
    if (autoJump) StartRoutine(AutoJump());
}

Routine CoinProcAnim::AutoJump() {
    co_await WaitSeconds(autoJumpdelay);
    Jump();
}

void CoinProcAnim::Jump() {
    Log::Write("jump");
    if (coinPrefab.empty()) return;
    std::vector<GameObject*> coins;
    for (int i = 0; i < coinsCount; ++i) {
        // Templates take turns: two templates and five coins give 0, 1, 0, 1, 0. An invalid
        // template uses up its turn, so fewer coins fly.
        const Template& t = coinPrefab[static_cast<std::size_t>(i) % coinPrefab.size()];
        if (!t.valid()) continue;
        if (GameObject* go = t.Instantiate(&transform())) coins.push_back(go);
    }
    // Forgets coins already gone, so the list does not grow with every Jump.
    std::erase_if(flying_, [](const Ref<GameObject>& c) { return !c; });
    for (GameObject* go : coins) {
        Transform& t = go->transform();
        t.SetLocalPosition(RandomRange({-radius, -radius, 0}, {radius, radius, 0}));
        t.SetLocalEulerAngles(RandomRange({0, 0, -30}, {0, 0, 30}));
        t.SetLocalScale(t.localScale() * coinScale);
        flying_.push_back(go);
        Ref<GameObject> coinObject = go;
        StartRoutine(Flight(&t, Random().Range(0.0f, std::max(maxDelay, 0.0f)), lifeTime, [coinObject] {
            if (coinObject) Destroy(coinObject.get());
        }));
    }
}

Routine CoinProcAnim::Flight(Ref<Transform> t, float delay, float time, std::function<void()> done) {
    co_await WaitSeconds(delay);
    const Vector3 a{0, -gravity, 0};
    const Vector3 u = RandomRange(V01, V02);
    // Read after the delay, so the arc starts from where the coin is then.
    const Vector3 p = t ? t->localPosition() : Vector3{};
    float elapsed = 0;
    while (elapsed < time) {
        elapsed += Time::deltaTime();
        // Worked out from the start point each time, so rounding does not build up. With an upward
        // speed of 2 and gravity 9.8, the coin is about 0.2 up after 0.2 seconds and back at its
        // starting height after about 0.41.
        if (t) t->SetLocalPosition(p + u * elapsed + a * (elapsed * elapsed / 2));
        co_await WaitEndOfFrame();
    }
    done();
}

void CoinProcAnim::OnDisable() {
    // Flights stop with this object; their coins must not hang in the air until it comes back.
    for (auto& c : flying_)
        if (c) Destroy(c.get());
    flying_.clear();
}

std::size_t CoinProcAnim::CoinsInFlight() const {
    return static_cast<std::size_t>(
        std::count_if(flying_.begin(), flying_.end(),
                      [](const Ref<GameObject>& c) { return c && !c->DestroyRequested(); }));
}

void CoinProcAnim::Move() {
    auto* curve = GetComponent<SceneCurve>();
    if (!coin || !curve) return;
    Ref<Transform> coinRef = coin;
    Ref<Transform> home = &transform();
    curve->MoveAlongPath(&coin->gameObject(), home, startSpeed, endSpeed, 0, [coinRef, home] {
        // Puts the coin exactly on this object; either may have gone by the time the callback
        // runs.
        if (coinRef && home) coinRef->SetPosition(home->position());
    });
}

TARVO_COMPONENT(CoinProcAnim);

}  // namespace Tarvo
