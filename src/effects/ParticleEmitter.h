#pragma once
#include <vector>

#include "platform/engine/Core.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace Tarvo {

// A small emitter of sprite particles: bursts of stars for wins, or a steady trickle. Each particle flies
// out in a random direction within the spread, falls under gravity, turns, and shrinks and fades from its
// start look to its end look over its life. Particles are children of the emitter and go with it.
class ParticleEmitter : public Component {
public:
    SpritePtr sprite;
    int burstCount = 24;
    float emissionRate = 0;  // particles per second while enabled, besides bursts
    bool burstOnStart = false;
    float lifeTime = 1.2f;
    float lifeTimeJitter = 0.3f;  // each life is lifeTime minus up to this share of it
    float minSpeed = 2;
    float maxSpeed = 5;
    float direction = 90;  // degrees, 0 to the right, 90 up
    float spread = 360;    // degrees around the direction
    float gravity = 2;
    float startSize = 0.5f;
    float endSize = 0.1f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float maxSpin = 180;  // degrees per second, either way
    float radius = 0;     // particles start within this distance of the emitter
    int sortingLayerID = 0;
    int sortingOrder = 50;
    // Particles left in the scene where they were born (a trail behind a moving emitter) rather than carried
    // along with it. Either way the emitter takes them away with itself.
    bool worldSpace = false;

    static void Fields(FieldList<ParticleEmitter>& f) {
        f("sprite", &ParticleEmitter::sprite)("burstCount", &ParticleEmitter::burstCount)(
            "emissionRate", &ParticleEmitter::emissionRate)("burstOnStart", &ParticleEmitter::burstOnStart)(
            "lifeTime", &ParticleEmitter::lifeTime)("lifeTimeJitter", &ParticleEmitter::lifeTimeJitter)(
            "minSpeed", &ParticleEmitter::minSpeed)("maxSpeed", &ParticleEmitter::maxSpeed)(
            "direction", &ParticleEmitter::direction)("spread", &ParticleEmitter::spread)(
            "gravity", &ParticleEmitter::gravity)("startSize", &ParticleEmitter::startSize)(
            "endSize", &ParticleEmitter::endSize)("startColor", &ParticleEmitter::startColor)(
            "endColor", &ParticleEmitter::endColor)("maxSpin", &ParticleEmitter::maxSpin)(
            "radius", &ParticleEmitter::radius)("sortingLayerID", &ParticleEmitter::sortingLayerID)(
            "sortingOrder", &ParticleEmitter::sortingOrder)("worldSpace", &ParticleEmitter::worldSpace);
    }
    static void Methods(MethodList<ParticleEmitter>& m) {
        m("Burst", &ParticleEmitter::Burst)("Clear", &ParticleEmitter::Clear);
    }

    void OnValidate() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { Clear(); }
    void OnDestroy() override { Clear(); }

    void Burst();          // burstCount particles now
    void Emit(int count);  // that many now
    void Clear();          // every live particle goes
    std::size_t AliveCount() const { return particles_.size(); }

private:
    struct Particle {
        Ref<SpriteRenderer> renderer;
        Vector3 velocity;
        float age = 0;
        float life = 1;
        float spin = 0;
    };
    void Step(Particle& p, float dt) const;
    std::vector<Particle> particles_;
    float pending_ = 0;  // fraction of a particle owed to the emission rate
};

}  // namespace Tarvo
