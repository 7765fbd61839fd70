/*
 * Creates each particle as its own game object and moves it by hand every frame. Burst and the
 * steady emission both go through Emit, which draws the random values once and stores them with
 * the renderer in particles_. Update emits first and steps afterwards, so particles emitted there
 * already move in the same frame. Expired objects are destroyed before their entries are dropped,
 * and Clear does the same for whatever is still alive.
 */
#include "effects/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/system/Random.h"

namespace Tarvo {

void ParticleEmitter::OnValidate() {
    burstCount = std::max(burstCount, 0);
    emissionRate = std::max(emissionRate, 0.0f);
    // This floor and the jitter cap below keep each life above zero, since Step divides age by it.
    lifeTime = std::max(lifeTime, 0.01f);
    lifeTimeJitter = std::clamp(lifeTimeJitter, 0.0f, 0.9f);
    maxSpeed = std::max(maxSpeed, minSpeed);
    spread = std::clamp(spread, 0.0f, 360.0f);
    radius = std::max(radius, 0.0f);
}

void ParticleEmitter::Start() {
    if (burstOnStart) Burst();
}

void ParticleEmitter::Burst() { Emit(burstCount); }

void ParticleEmitter::Emit(int count) {
    if (!sprite) return;
    auto& rnd = Random();
    for (int i = 0; i < count; ++i) {
        // In world space a particle becomes the emitter's sibling, so it doesn't follow the
        // emitter's movement; its removal then depends on Clear, not on the hierarchy.
        GameObject& go = GameObject::Create("Particle", worldSpace ? transform().parent() : &transform());
        const float angle = (direction + rnd.Range(-spread / 2, spread / 2)) * kDeg2Rad;
        const float speed = rnd.Range(minSpeed, maxSpeed);
        const float offset = rnd.Range(0.0f, radius);
        const Vector3 dir{std::cos(angle), std::sin(angle), 0};
        if (worldSpace)
            go.transform().SetPosition(transform().position() + dir * offset);
        else
            go.transform().SetLocalPosition(dir * offset);
        go.transform().SetLocalScale({startSize, startSize, 1});
        go.transform().SetLocalEulerAngles({0, 0, rnd.Range(0.0f, 360.0f)});
        auto& sr = go.AddComponent<SpriteRenderer>();
        sr.sprite = sprite;
        sr.color = startColor;
        sr.sortingLayerID = sortingLayerID;
        sr.sortingOrder = sortingOrder;
        // With lifeTime 1.2 and jitter 0.3, a life falls between 0.84 and 1.2 seconds.
        particles_.push_back({&sr, dir * speed, 0, lifeTime * (1 - rnd.Range(0.0f, lifeTimeJitter)),
                              rnd.Range(-maxSpin, maxSpin)});
    }
}

void ParticleEmitter::Step(Particle& p, float dt) const {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    SpriteRenderer* sr = p.renderer.get();
    Transform& t = sr->transform();
    t.SetLocalPosition(t.localPosition() + p.velocity * dt);
    t.SetLocalRotation(t.localRotation() * Quaternion::Euler(0, 0, p.spin * dt));
    // Age can overshoot life in the last step; the clamp keeps size and colour from running past
    // their end values.
    const float k = std::clamp(p.age / p.life, 0.0f, 1.0f);
    const float size = startSize + (endSize - startSize) * k;
    t.SetLocalScale({size, size, 1});
    sr->color = Color::Lerp(startColor, endColor, k);
}

void ParticleEmitter::Update() {
    const float dt = Time::deltaTime();
    if (emissionRate > 0) {
        // At 20 per second and 0.016 s frames, 0.32 is owed per frame: the fourth frame reaches
        // 1.28, emits one and carries 0.28 over. Dropping the fraction would emit nothing at this
        // rate.
        pending_ += emissionRate * dt;
        const int due = static_cast<int>(pending_);
        pending_ -= static_cast<float>(due);
        Emit(due);
    }
    for (auto& p : particles_) {
        if (!p.renderer) continue;
        Step(p, dt);
        if (p.age >= p.life) {
            Destroy(&p.renderer->gameObject());
            p.renderer.reset();
        }
    }
    // Erasing waits until the loop is over, because removing entries inside it would invalidate
    // the iteration.
    std::erase_if(particles_, [](const Particle& p) { return !p.renderer; });
}

void ParticleEmitter::Clear() {
    for (auto& p : particles_)
        if (p.renderer) Destroy(&p.renderer->gameObject());
    particles_.clear();
}

TARVO_COMPONENT(ParticleEmitter);

}  // namespace Tarvo
