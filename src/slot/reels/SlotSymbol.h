#pragma once
#include <string_view>

#include "platform/engine/Core.h"
#include "platform/render/SpriteRenderer.h"
#include "slot/SlotIcon.h"
#include "slot/winshow/WinSymbolBehavior.h"

namespace Tarvo {

class IconSpriteDeformerMesh;

// One tile of a reel: shows its symbol, sharp or blurred by how fast it moves, and holds the symbol's win
// decorations.
class SlotSymbol : public Component {
public:
    // Above this speed (world units a second) the blurred picture shows.
    static constexpr float kBlurSpeed = 10;

    int defaultSortingOrder = 10;
    int defaultSortingLayerID = 0;

    static void Fields(FieldList<SlotSymbol>& f) {
        f("defaultSortingOrder", &SlotSymbol::defaultSortingOrder)("defaultSortingLayerID",
                                                                   &SlotSymbol::defaultSortingLayerID);
    }

    // The symbol's record lives in the reel that owns this tile.
    const SlotIcon* Icon = nullptr;
    int IconID = -1;
    float speed = 0;
    Vector3 pos, oldPos;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override { DestroyWinObject(); }
    void OnDestroy() override { DestroyWinObject(); }

    void SetIcon(const SlotIcon* icon, int iconID);
    void SetIcon(bool blur);
    bool ShowsBlur() const { return blurShown_; }
    void ShowSymbol() { SetShown(true); }
    void HideSymbol() { SetShown(false); }
    // Copies `particlesPrefab` beside the tile once; false destroys the copy.
    void ShowParticles(bool activity, const GameObject* particlesPrefab);
    // The win template for `tag`, the symbol's own first, else the machine's, as a child of the tile.
    void ShowWinPrefab(std::string_view tag);
    void DestroyWinObject();
    SpritePtr GetSprite() const;
    int GetSortingOrder() const;
    int GetSortingLayerID() const;

    SpriteRenderer* sR() const;
    IconSpriteDeformerMesh* deformer() const;
    GameObject* particles() const { return particles_.get(); }
    WinSymbolBehavior* wsb() const { return wsb_.get(); }

private:
    void SetShown(bool on);

    Ref<SpriteRenderer> sR_;
    Ref<IconSpriteDeformerMesh> deformer_;
    Ref<Component> slot_;  // the machine's win templates, found among the parents
    Ref<GameObject> particles_;
    Ref<WinSymbolBehavior> wsb_;
    bool blurShown_ = false;
    bool measured_ = false;
};

}  // namespace Tarvo
