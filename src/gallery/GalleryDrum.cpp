/*
 * Builds a ring of tiles under one drum object and turns only that object, so the tiles keep their
 * local places. Awake makes the ring from the fields once; after that Update adds to the stored
 * angle and SetAngle passes it to the drum.
 */
#include "gallery/GalleryDrum.h"

#include <algorithm>
#include <cmath>

#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "slot/reels/DrumGeometry.h"

namespace Tarvo {

void GalleryDrum::OnValidate() {
    tileCount = std::max(tileCount, 3);
    tileSize = std::max(tileSize, 0.01f);
    gap = std::max(gap, 0.0f);
}

float GalleryDrum::Radius() const { return DrumGeometry::Radius(tileSize + gap, tileCount); }

void GalleryDrum::Awake() {
    float r = Radius();
    GameObject& drum = GameObject::Create("Drum", &transform());
    drum.transform().SetLocalPosition({0, 0, r});  // the front of the ring in the drum object's plane
    drum_ = &drum;
    // The tiles share the full circle evenly: 12 tiles stand 30 degrees apart.
    float step = 360.0f / tileCount;
    for (int i = 0; i < tileCount; ++i) {
        GameObject& tile = GameObject::Create("Tile " + std::to_string(i), &drum.transform());
        DrumGeometry::PlaceTile(tile.transform(), r, i * step);
        auto& bg = tile.AddComponent<SpriteRenderer>();
        bg.sprite = tileSprite;
        bg.sortingOrder = sortingOrder;
        if (tileSprite) {
            Vector2 s = tileSprite->Size();
            // Brings a sprite of any size to tileSize: one 2.4 units wide gets scale 0.5 for a
            // tile of 1.2.
            tile.transform().SetLocalScale({tileSize / s.x, tileSize / s.y, 1});
        }
        auto& box = tile.AddComponent<BoxCollider2D>();
        // The box is measured before the tile's scale, so it takes the sprite's own size when that
        // scale is set.
        box.size = tileSprite ? tileSprite->Size() : Vector2{tileSize, tileSize};
        if (icons.empty()) continue;
        GameObject& icon = GameObject::Create("Icon", &tile.transform());
        icon.transform().SetLocalPosition({0, 0, -0.01f});  // just in front of its tile
        icon.transform().SetLocalScale({0.8f, 0.8f, 1});
        auto& sr = icon.AddComponent<SpriteRenderer>();
        // Icons repeat around the ring: with 5 icons, tile 7 shows icon 2.
        sr.sprite = icons[static_cast<size_t>(i) % icons.size()];
        sr.sortingOrder = sortingOrder;
    }
    SetAngle(startAngle);
}

void GalleryDrum::SetAngle(float degrees) {
    angle_ = degrees;
    // Before Awake there is no drum to turn, and Awake then replaces the stored angle with
    // startAngle.
    if (drum_) drum_->transform().SetLocalEulerAngles({degrees, 0, 0});
}

void GalleryDrum::Update() { SetAngle(angle_ + degreesPerSecond * Time::deltaTime()); }

TARVO_COMPONENT(GalleryDrum);

}  // namespace Tarvo
