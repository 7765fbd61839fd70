/*
 * Swaps a sprite to match whether the line is selected. The line calls Refresh once in InitStart
 * and then on each ChangeSelectionEvent, so the button keeps no selection state of its own.
 */
#pragma once
#include "input/TouchPadMessageTarget.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace Tarvo {

// A pay line's own touch target (its number tab beside the reels): it shows whether the line plays.
class LineButtonBehavior : public TouchPadMessageTarget {
public:
    SpritePtr normalSprite;
    SpritePtr pressedSprite;
    Ref<SpriteRenderer> spriteRenderer;
    // Does not stop the touch event: LinesController::LineButton_Click reads it and ignores the
    // press when it is false.
    bool interactable = true;

    static void Fields(FieldList<LineButtonBehavior>& f) {
        f.Inherit<TouchPadMessageTarget>()("normalSprite", &LineButtonBehavior::normalSprite)(
            "pressedSprite", &LineButtonBehavior::pressedSprite)(
            "spriteRenderer", &LineButtonBehavior::spriteRenderer)("interactable",
                                                                   &LineButtonBehavior::interactable);
    }
    void Awake() override {
        // A renderer given in the fields is kept; otherwise the one on this object is used.
        if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    }
    void Refresh(bool lineSelected) {
        if (SpriteRenderer* r = spriteRenderer.get()) {
            const SpritePtr& s = lineSelected ? pressedSprite : normalSprite;
            // A sprite that is not set leaves the current picture in place.
            if (s) r->sprite = s;
        }
    }
};

}  // namespace Tarvo
