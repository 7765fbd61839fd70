/*
 * Keeps the table of components and drives each one from Register through Awake, OnEnable, Start
 * and the updates to OnDestroy. Objects are owned by their parent's child list or by a scene's
 * root list, while components_ holds plain pointers whose slots turn null when a component dies.
 * Destruction has two steps: Destroy and MarkDestroy set flags and queue, then FlushDestroyed runs
 * the callbacks and frees the memory. An open batch holds back Awake until EndBatch, or AbortBatch
 * discards what was built. Life tokens tell whether a remembered pointer still has its object.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <cassert>
#include <typeindex>

#include "platform/engine/ComponentRegistry.h"
#include "platform/system/Log.h"

namespace Tarvo {
namespace {
// Each World saves the old value in previous_ and puts itself here, so nested worlds must end in
// reverse order of creation.
World* current = nullptr;
}

World::World()
    : active_(std::make_unique<Scene>("Untitled", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      previous_(current) {
    current = this;
}

World::~World() {
    sceneUnloading_.Raise(*active_);
    // Everything still alive is destroyed with its callbacks, then routines go.
    for (auto& r : persistent_->roots_) MarkDestroy(*r);
    for (auto& r : active_->roots_) MarkDestroy(*r);
    FlushDestroyed();
    routines_.clear();
    // Put back last, so OnDestroy callbacks run by the flush still find this world through
    // Current().
    current = previous_;
}

World& World::Current() {
    assert(current && "no World is running");
    return *current;
}

World* World::CurrentOrNull() { return current; }

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject& go = *owned;
    // AbortBatch goes through these pointers later and uses the tokens to pass over objects freed
    // in the meantime.
    if (batch_ > 0) {
        batchObjects_.push_back(&go);
        batchLives_.push_back(go.LifeToken());
    }
    if (parent) {
        GameObject& p = parent->gameObject();
        go.parent_ = &p;
        go.scene_ = p.scene_;
        // Copied before any component is added, so Register sees the right state: under an
        // inactive parent, Awake waits for Activated.
        go.activeInHierarchy_ = p.activeInHierarchy_;
        p.children_.push_back(std::move(owned));
    } else {
        go.scene_ = active_.get();
        active_->roots_.push_back(std::move(owned));
    }
    return go;
}

// Moves ownership out of the list that holds the object. parent_ and scene_ stay as they were, so
// the caller must place the object elsewhere or let it die.
std::unique_ptr<GameObject> World::Detach(GameObject& go) {
    auto& list = go.parent_ ? go.parent_->children_ : go.scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &go) {
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    assert(false && "object not found under its parent");
    return nullptr;
}

void World::DontDestroyOnLoad(GameObject& root) {
    GameObject* top = &root;
    while (top->parent_) top = top->parent_;  // only whole roots can survive
    if (top->scene_ == persistent_.get()) return;
    auto owned = Detach(*top);
    // The whole subtree changes scene, because CreateObject copies scene_ from the parent and
    // Detach uses it to find a root's list.
    std::vector<GameObject*> stack{top};
    while (!stack.empty()) {
        auto* g = stack.back();
        stack.pop_back();
        g->scene_ = persistent_.get();
        for (auto& ch : g->children_) stack.push_back(ch.get());
    }
    persistent_->roots_.push_back(std::move(owned));
}

Scene& World::ReplaceActiveScene(std::string name, int buildIndex) {
    sceneUnloading_.Raise(*active_);
    for (auto& r : active_->roots_) MarkDestroy(*r);
    FlushDestroyed();
    // The old scene is swapped out only after the flush, so its OnDestroy callbacks still see it
    // as the active scene.
    active_ = std::make_unique<Scene>(std::move(name), buildIndex);
    return *active_;
}

// ---- lifecycle ----

void World::Register(Component& c) {
    if (auto* type = ComponentRegistry::Find(std::type_index(typeid(c)))) c.typeName_ = &type->name;
    // The slot number lets ExpireComponent clear the entry without a search.
    c.registryIndex_ = static_cast<std::int32_t>(components_.size());
    components_.push_back(&c);
    if (!c.go_->activeInHierarchy()) return;
    if (batch_ > 0)
        pendingAwake_.push_back(&c);
    else
        Awaken(c);
}

void World::Awaken(Component& c) {
    if (c.awoken_ || c.DestroyRequested()) return;
    // Set before the call, so an Awake that switches its object off and on cannot start a second
    // one.
    c.awoken_ = true;
    c.Awake();
    // Tested again because Awake may have disabled, deactivated or destroyed the component.
    if (c.enabled_ && c.go_->activeInHierarchy() && !c.DestroyRequested()) EnableComponent(c);
}

void World::EnableComponent(Component& c) {
    if (c.enableCalled_) return;
    // This flag pairs the callbacks: OnDisable runs only after an OnEnable, and neither runs twice
    // in a row.
    c.enableCalled_ = true;
    c.OnEnable();
}

void World::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.OnDisable();
}

void World::EndBatch() {
    // Batches nest: with two open, the first call takes batch_ from 2 to 1 and returns, and the
    // second does the waking.
    if (--batch_ > 0) return;
    batchObjects_.clear();
    batchLives_.clear();
    // Awake may build more (templates), which then awake in their own turn.
    for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        if (c->go_->activeInHierarchy()) Awaken(*c);
    }
    pendingAwake_.clear();
}

void World::AbortBatch() {
    // Components dropped here never awoke, so ReallyDestroy later frees them without OnDisable or
    // OnDestroy.
    pendingAwake_.clear();
    batch_ = 0;
    auto objects = std::move(batchObjects_);
    auto lives = std::move(batchLives_);
    batchObjects_.clear();
    batchLives_.clear();
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (!lives[i].expired()) MarkDestroy(*objects[i]);
    FlushDestroyed();
}

void World::Activated(GameObject& go) {
    for (auto& c : go.components_) {
        if (c->DestroyRequested()) continue;
        // A component added while its object was inactive gets its first Awake here; one already
        // awake only gets OnEnable.
        if (!c->awoken_) {
            if (batch_ > 0)
                pendingAwake_.push_back(c.get());
            else
                Awaken(*c);
        } else if (c->enabled_) {
            EnableComponent(*c);
        }
    }
}

void World::Deactivated(GameObject& go) {
    for (auto& c : go.components_) {
        // Routines end for good: activating the object again does not restart them.
        StopRoutinesOf(*c);
        if (c->awoken_) DisableComponent(*c);
    }
}

void World::Destroy(Object* o, float delaySeconds) {
    if (!o || o->DestroyRequested()) return;
    if (delaySeconds > 0) {
        // Due in scaled time: asked for at 10 with a delay of 2, it fires in the first BeginFrame
        // where time reaches 12, and a timeScale of 0 holds it back.
        delayedDestroy_.push_back({clock.time + delaySeconds, o->LifeToken(), o});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        MarkDestroy(*go);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        c->destroyRequested_ = true;
        pendingDestroy_.push_back(c);
    } else if (auto* t = dynamic_cast<Transform*>(o)) {
        MarkDestroy(t->gameObject());
    }
}

// Only the top object is queued; everything below is just flagged and goes with it.
void World::MarkDestroy(GameObject& go) {
    if (go.destroyRequested_) return;
    pendingDestroy_.push_back(&go);
    // nothing below it gets another Update
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroyRequested_ = true;
        for (auto& c : g->components_) c->destroyRequested_ = true;
        for (auto& ch : g->children_) stack.push_back(ch.get());
    }
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is pending.
    while (!pendingDestroy_.empty()) {
        // Taken out whole, so whatever the callbacks destroy lands in a fresh list for the next
        // round.
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // components first, while every object they sit on is still alive
        for (Object*& o : batch) {
            auto* c = dynamic_cast<Component*>(o);
            if (!c || c->go_->destroyRequested_) continue;  // goes with its object
            ReallyDestroy(*c);
            std::erase_if(c->go_->components_,
                          [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            o = nullptr;  // freed: the pass below must not look at it
        }
        std::vector<GameObject*> roots;
        for (Object* o : batch)
            if (auto* go = dynamic_cast<GameObject*>(o)) roots.push_back(go);
        // an object under another one being destroyed goes with that one
        std::erase_if(roots, [](GameObject* go) {
            for (auto* p = go->parent_; p; p = p->parent_)
                if (p->destroyRequested_) return true;
            return false;
        });
        // All callbacks run before the first root is freed, so an OnDestroy can still reach the
        // other objects of this round.
        for (auto* go : roots) ReallyDestroy(*go);
        for (auto* go : roots) Detach(*go).reset();
    }
    // Compacts only when more than half the slots are empty: 300 of 500 qualifies, 300 of 700 does
    // not. Slots move, so every registryIndex_ is rewritten.
    if (freeSlots_ > 256 && freeSlots_ * 2 > components_.size()) {
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i)
            components_[i]->registryIndex_ = static_cast<int>(i);
        freeSlots_ = 0;
    }
    SweepRoutines();
}

void World::ReallyDestroy(Component& c) {
    c.destroyRequested_ = true;
    StopRoutinesOf(c);
    if (c.awoken_) {
        DisableComponent(c);
        c.OnDestroy();
    }
    ExpireComponent(c);
}

void World::ExpireComponent(Component& c) {
    c.life_.reset();
    if (c.registryIndex_ >= 0) {
        // Nulled, not erased, so loops that walk the table by index keep their place.
        components_[c.registryIndex_] = nullptr;
        c.registryIndex_ = -1;
        ++freeSlots_;
    }
    std::erase(pendingAwake_, &c);
}

void World::ReallyDestroy(GameObject& go) {
    go.destroyRequested_ = true;
    for (auto& c : go.components_) ReallyDestroy(*c);
    for (auto& ch : go.children_) ReallyDestroy(*ch);
    // Tokens expire after the callbacks of the whole subtree; the memory itself goes when
    // FlushDestroyed detaches the root.
    go.life_.reset();
    go.transform_.life_.reset();
}

// ---- frame phases ----

void World::BeginFrame(float unscaledDelta) {
    clock.unscaledDeltaTime = unscaledDelta;
    clock.deltaTime = unscaledDelta * clock.timeScale;
    clock.unscaledTime += unscaledDelta;
    clock.time += clock.deltaTime;
    ++clock.frameCount;
    if (!delayedDestroy_.empty()) {
        // Entries not yet due stay in front and the due ones gather at the back, both in the order
        // they were requested.
        auto due = std::stable_partition(delayedDestroy_.begin(), delayedDestroy_.end(),
                                         [this](const Delayed& d) { return d.at > clock.time; });
        std::vector<Delayed> fire(due, delayedDestroy_.end());
        delayedDestroy_.erase(due, delayedDestroy_.end());
        for (auto& d : fire)
            if (!d.life.expired()) Destroy(d.target);
    }
}

void World::StartPending() {
    // Start may add components; those start in this pass too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // A component that is disabled or inactive now is looked at again in a later pass, so its
        // Start is only postponed.
        if (!c || c->started_ || !c->awoken_ || !c->enabled_ || c->DestroyRequested() ||
            !c->go_->activeInHierarchy())
            continue;
        c->started_ = true;
        c->Start();
    }
}

void World::UpdateAll() {
    const std::size_t n = components_.size();  // added during the loop: next frame
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enabled_ && !c->DestroyRequested() && c->go_->activeInHierarchy())
            c->Update();
    }
}

void World::LateUpdateAll() {
    // Components added during Update are counted here, but started_ keeps them out until
    // StartPending has run.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enabled_ && !c->DestroyRequested() && c->go_->activeInHierarchy())
            c->LateUpdate();
    }
}

GameObject* World::Find(std::string_view path) const {
    auto slash = path.find('/');
    // "Canvas/Panel/Title" looks for the root "Canvas", then for "Panel/Title" below it. If the
    // active scene lacks either part, the persistent scene is tried.
    std::string root(path.substr(0, slash));
    for (Scene* s : {active_.get(), persistent_.get()}) {
        GameObject* r = s->FindRoot(root);
        if (!r) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void Destroy(Object* o, float delaySeconds) { World::Current().Destroy(o, delaySeconds); }
void DontDestroyOnLoad(GameObject& root) { World::Current().DontDestroyOnLoad(root); }

}  // namespace Tarvo
