/*
 * Draws one reel tile through whichever it has, a SpriteRenderer or a deformed mesh, trying the
 * sprite first. Awake caches both, and LateUpdate measures the tile's own world speed to swap the
 * sharp and blurred pictures. The win object and the particles are copies held by reference, so
 * showing and removing them can be repeated.
 */
#include "slot/reels/SlotSymbol.h"

#include "platform/render/MeshRenderer.h"
#include "slot/reels/IconSpriteDeformerMesh.h"
#include "slot/winshow/WinTemplateLookup.h"

namespace Tarvo {

namespace {
// A component whose destruction has been requested still resolves through its Ref, so it is
// treated here as already gone.
template <class T>
T* Live(const Ref<T>& r) {
    T* t = r.get();
    return t && !t->DestroyRequested() ? t : nullptr;
}
}  // namespace

void SlotSymbol::Awake() {
    sR_ = GetComponent<SpriteRenderer>();
    deformer_ = GetComponent<IconSpriteDeformerMesh>();
}

// The search climbs from the parent, so the nearest ancestor with win templates wins. With none,
// slot_ stays null and only the symbol's own templates can show.
void SlotSymbol::Start() {
    for (GameObject* g = gameObject().parentObject(); g; g = g->parentObject())
        for (auto& c : g->components())
            if (dynamic_cast<WinTemplateLookup*>(c.get()) && !c->DestroyRequested()) {
                slot_ = c.get();
                return;
            }
}

SpriteRenderer* SlotSymbol::sR() const {
    if (!sR_ && !deformer_) return GetComponent<SpriteRenderer>();  // asked before it woke
    return Live(sR_);
}

IconSpriteDeformerMesh* SlotSymbol::deformer() const {
    return deformer_ ? Live(deformer_) : GetComponent<IconSpriteDeformerMesh>();
}

void SlotSymbol::LateUpdate() {
    pos = transform().position();
    float dt = Time::deltaTime();
    // The first pass has no earlier position, so it only records one. Moving 0.5 units in 0.02 s
    // gives 25, above kBlurSpeed, so the tile blurs.
    if (measured_ && dt > 0) {  // a paused frame measures nothing
        speed = (pos - oldPos).Magnitude() / dt;
        bool blur = speed > kBlurSpeed;
        if (blur != blurShown_) SetIcon(blur);
    }
    measured_ = true;
    oldPos = pos;
}

void SlotSymbol::SetIcon(const SlotIcon* icon, int iconID) {
    Icon = icon;
    IconID = iconID;
    // Any movement picks the blurred picture here; at speed 4, the next measured LateUpdate puts
    // the sharp one back.
    SetIcon(speed > 0);
}

void SlotSymbol::SetIcon(bool blur) {
    // Recorded even without an icon or a blurred picture, so LateUpdate doesn't ask again every
    // frame.
    blurShown_ = blur;
    if (!Icon) return;
    const SpritePtr& s = blur && Icon->iconBlur ? Icon->iconBlur : Icon->iconSprite;
    if (auto* r = sR())
        r->sprite = s;
    else if (auto* d = deformer())
        d->SetSprite(s);
}

void SlotSymbol::SetShown(bool on) {
    if (auto* r = sR())
        r->SetEnabled(on);
    else if (auto* m = GetComponent<MeshRenderer>())
        m->SetEnabled(on);
}

void SlotSymbol::ShowParticles(bool activity, const GameObject* particlesPrefab) {
    if (!activity) {
        if (auto* p = particles_.get()) Destroy(p);
        particles_.reset();
        return;
    }
    if (!particlesPrefab || particles_) return;
    // The copy is the tile's sibling, so position, rotation and scale are copied by hand, once.
    GameObject* copy = Instantiate(*particlesPrefab, transform().parent());
    if (!copy) return;
    copy->transform().SetPosition(transform().position());
    copy->transform().SetRotation(transform().rotation());
    copy->transform().SetLocalScale(transform().localScale());
    particles_ = copy;
}

void SlotSymbol::ShowWinPrefab(std::string_view tag) {
    // Clearing first keeps at most one win object per tile and makes the symbol visible again.
    DestroyWinObject();
    WinSymbolBehavior* tpl = Icon ? Icon->GetWinPrefab(tag) : nullptr;
    if (!tpl)
        if (auto* lookup = dynamic_cast<WinTemplateLookup*>(slot_.get())) tpl = lookup->GetWinPrefab(tag);
    if (!tpl) return;
    WinSymbolBehavior* copy = Instantiate(*tpl, &transform());
    if (!copy) return;
    Transform& t = copy->transform();
    t.SetLocalScale(tpl->transform().localScale());  // a template drawn smaller than the symbol stays so
    t.SetLocalPosition({});
    t.SetLocalRotation(Quaternion::Identity());
    wsb_ = copy;
}

void SlotSymbol::DestroyWinObject() {
    ShowSymbol();
    // wsb_ points at a component, so its whole game object is destroyed.
    if (auto* w = wsb_.get()) Destroy(&w->gameObject());
    wsb_.reset();
}

SpritePtr SlotSymbol::GetSprite() const { return Icon ? Icon->iconSprite : nullptr; }

int SlotSymbol::GetSortingOrder() const {
    if (auto* r = sR()) return r->sortingOrder;
    if (auto* d = deformer()) return d->SortingOrder();
    return defaultSortingOrder;
}

int SlotSymbol::GetSortingLayerID() const {
    if (auto* r = sR()) return r->sortingLayerID;
    if (auto* d = deformer()) return d->SortingLayerID();
    return defaultSortingLayerID;
}

TARVO_COMPONENT(SlotSymbol);

}  // namespace Tarvo
