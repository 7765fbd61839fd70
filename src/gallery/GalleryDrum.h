#pragma once
#include <vector>

#include "platform/engine/Core.h"
#include "platform/render/Sprite.h"

namespace Tarvo {

// The check scene's drum: a ring of tiles on a cylinder that turns about its horizontal axis, each tile a
// background with a symbol on it and a box collider. Tiles near the top and bottom of the drum look shorter.
class GalleryDrum : public Component {
public:
    std::vector<SpritePtr> icons;
    SpritePtr tileSprite;
    int tileCount = 12;
    float tileSize = 1.2f;
    float gap = 0.2f;
    float startAngle = 0;          // degrees
    float degreesPerSecond = -40;  // negative: symbols move down
    int sortingOrder = 5;

    static void Fields(FieldList<GalleryDrum>& f) {
        f("icons", &GalleryDrum::icons)("tileSprite", &GalleryDrum::tileSprite)(
            "tileCount", &GalleryDrum::tileCount)("tileSize", &GalleryDrum::tileSize)(
            "gap", &GalleryDrum::gap)("startAngle", &GalleryDrum::startAngle)(
            "degreesPerSecond", &GalleryDrum::degreesPerSecond)("sortingOrder", &GalleryDrum::sortingOrder);
    }
    void OnValidate() override;
    void Awake() override;
    void Update() override;

    float Radius() const;
    Transform* Drum() const { return drum_ ? &drum_->transform() : nullptr; }
    float angle() const { return angle_; }
    void SetAngle(float degrees);

private:
    Ref<GameObject> drum_;
    float angle_ = 0;
};

}  // namespace Tarvo
