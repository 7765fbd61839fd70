#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace Tarvo {

// The anchored position as scene data gives it (0, 0 when absent), applied when the element wakes (its
// parents' sizes are known by then). Once applied it lives in the Transform: a copy of a live element is
// written as "keep", so it stays where the original is now rather than where the designer first put it. A
// position code sets before the element first wakes (an inactive page filled in ahead) wins over it.
struct PendingAnchoredPosition {
    Vector2 value;
    bool apply = true;
};

template <>
struct FieldCodec<PendingAnchoredPosition> {
    static void Read(const Json& j, PendingAnchoredPosition& p, FieldContext& ctx) {
        p.apply = !(j.is_string() && j.get<std::string>() == "keep");
        if (p.apply) FieldCodec<Vector2>::Read(j, p.value, ctx);
    }
    static Json Write(const PendingAnchoredPosition&, FieldContext&) { return "keep"; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// The rectangle of an interface element inside its parent's, the way interface layouts are written: anchors
// (fractions of the parent's rectangle), a pivot, a size added to the anchored span, and a position of the
// pivot relative to the anchors. The position is kept in the object's Transform, so moving the Transform
// moves the element and anchoredPosition reads the new place.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    static void Fields(FieldList<RectTransform>& f) {
        f("anchorMin", &RectTransform::anchorMin)("anchorMax", &RectTransform::anchorMax)(
            "pivot", &RectTransform::pivot)("sizeDelta", &RectTransform::sizeDelta)(
            "anchoredPosition", &RectTransform::designPosition_);
    }
    void Awake() override;
    void OnValidate() override;

    // The rectangle in the object's own space (the pivot at 0, 0).
    Rect rect() const;
    Vector2 size() const;
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // World corners, counter-clockwise from the lower-left.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // Whether a world point (its x, y) falls inside the rectangle as drawn.
    bool ContainsWorldPoint(Vector2 p) const;

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;  // where anchoredPosition (0, 0) lies in the parent's space
    PendingAnchoredPosition designPosition_;
    // The Transform's position writes when the designer's position was read; -1: never read (added by code).
    std::int64_t writesAtDesign_ = -1;
};

}  // namespace Tarvo
