/*
 * Works out an element's size and place from its anchors in the parent's rectangle, or in the
 * screen when the parent has no RectTransform. Nothing is cached: size, rect and the anchor
 * reference are computed again on each call, up through the parents. The position itself lives in
 * the Transform's local position, and anchoredPosition is its distance from the anchor reference.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PlanePoint.h"
#include "platform/render/Screen.h"

namespace Tarvo {
namespace {

const RectTransform* ParentRect(const Component& c) {
    Transform* p = c.transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void RectTransform::OnValidate() { writesAtDesign_ = transform().positionWrites(); }

// Applies a pending design position at most once, and drops it if positionWrites has changed since
// OnValidate, so a position set in between wins. A negative writesAtDesign_ skips that check.
void RectTransform::Awake() {
    if (!designPosition_.apply) return;
    designPosition_.apply = false;
    if (writesAtDesign_ >= 0 && transform().positionWrites() != writesAtDesign_) return;
    SetAnchoredPosition(designPosition_.value);
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = ParentRect(*this);
    return p ? p->size() : Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vector2 RectTransform::size() const {
    Vector2 ps = ParentSize();
    // Parent 800 wide, anchors 0 and 1, sizeDelta.x -20: 780. With equal anchors sizeDelta is the
    // size.
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = ParentRect(*this);
    Vector2 ps = ParentSize();
    // Without a parent rectangle the origin is the screen's centre: 800 wide starts at -400.
    Vector2 parentMin = p ? Vector2{p->rect().x, p->rect().y} : Vector2{-ps.x * 0.5f, -ps.y * 0.5f};
    return {parentMin.x + ps.x * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
            parentMin.y + ps.y * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = transform().localPosition();
    Vector2 ref = AnchorReference();
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    // An explicit position cancels the pending one, or Awake could overwrite it.
    designPosition_.apply = false;
    Vector2 ref = AnchorReference();
    Vector3 lp = transform().localPosition();
    transform().SetLocalPosition({ref.x + p.x, ref.y + p.y, lp.z});
}

// Solves size() for sizeDelta: 780 in a fully stretched 800 gives -20.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float s) {
    Vector2 ps = ParentSize();
    if (horizontal)
        sizeDelta.x = s - ps.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = s - ps.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::GetWorldCorners(Vector3 (&c)[4]) const {
    Rect r = rect();
    Matrix4x4 m = transform().localToWorldMatrix();
    c[0] = m.MultiplyPoint({r.x, r.y, 0});
    c[1] = m.MultiplyPoint({r.x + r.width, r.y, 0});
    c[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    c[3] = m.MultiplyPoint({r.x, r.y + r.height, 0});
}

bool RectTransform::ContainsWorldPoint(Vector2 p) const {
    Vector2 local;
    if (!PlanePointAt(transform().localToWorldMatrix(), p, local)) return false;
    return rect().Contains(local);
}

TARVO_COMPONENT(RectTransform);

}  // namespace Tarvo
