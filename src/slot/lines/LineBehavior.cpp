/*
 * Runs one pay line: InitStart puts a renderer under it and wires its button, Select and DeSelect
 * change its state and drive the burn, and the win methods show what `win` holds. A button press
 * goes to the controller and does not itself alter selected_; the change arrives through Select or
 * DeSelect, whose event redraws the button. Drawing calls pass through sLR, so a line without a
 * renderer can still be selected and play its win.
 */
#include "slot/lines/LineBehavior.h"

#include "slot/controls/SpinMachine.h"
#include "slot/lines/LineButtonBehavior.h"
#include "slot/lines/LinesController.h"
#include "slot/lines/SlotLineRenderer.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotSymbol.h"
#include "tween/ParallelTween.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

TARVO_COMPONENT(LineBehavior);

void LineBehavior::Fields(FieldList<LineBehavior>& f) {
    f("number", &LineBehavior::number)("rayCasters", &LineBehavior::rayCasters)(
        "lineInfoColor", &LineBehavior::lineInfoColor)("lineInfoBGColor", &LineBehavior::lineInfoBGColor);
}

void LineBehavior::InitStart(SpinMachine* slot, LinesController* linesController,
                             const Template& lineRendererPrefab, bool) {
    slot_ = slot;
    linesController_ = linesController;
    if (lineRendererPrefab.valid())
        if (GameObject* go = lineRendererPrefab.Instantiate(&transform())) {
            // Placed before Create, because a stored LineCreator path is turned into world points
            // through this transform.
            go->transform().SetLocalScale({1, 1, 1});
            go->transform().SetLocalPosition({0, 0, 0});
            sLR = go->GetComponent<SlotLineRenderer>();
            if (sLR) sLR->Create(linesController, *this);
        }
    win.reset();
    lineButton_ = GetComponentInChildren<LineButtonBehavior>(true);
    if (LineButtonBehavior* b = lineButton_.get()) {
        buttonDown_ = b->PointerDownEvent.Subscribe([this](TouchPadEventArgs&) { LineButton_Click(); });
        Ref<LineButtonBehavior> ref = b;
        buttonRefresh_ = ChangeSelectionEvent.Subscribe([ref](bool on) {
            if (ref) ref->Refresh(on);
        });
        // The event reports only later changes, so the button's first picture is set here from
        // selected_.
        b->Refresh(selected_);
    }
}

void LineBehavior::LineButton_Click() {
    if (linesController_) linesController_->LineButton_Click(*this);
}

void LineBehavior::Select(bool burn, float burnDelay) {
    selected_ = true;
    LineBurn(burn, burnDelay, nullptr);
    ChangeSelectionEvent.Raise(true);
}

void LineBehavior::DeSelect() {
    selected_ = false;
    // With burn false, a renderer built on BurnShowing tells a running burn to stop and hides the
    // line at once.
    LineBurn(false, 0, nullptr);
    ChangeSelectionEvent.Raise(false);
}

// Without a renderer the callback runs at once, so a caller waiting for the burn to end can go on.
void LineBehavior::LineBurn(bool burn, float burnDelay, std::function<void()> completeCallBack) {
    if (sLR)
        sLR->LineBurn(burn, burnDelay, std::move(completeCallBack));
    else if (completeCallBack)
        completeCallBack();
}

void LineBehavior::SetLineVisible(bool visible) {
    if (sLR) sLR->SetLineVisible(visible);
}

bool LineBehavior::MiddlePoint(Vector3& out) const {
    // Empty probes have no place: the label sits in the middle of the ones there are.
    std::vector<Vector3> points;
    for (auto& r : rayCasters)
        if (r) points.push_back(r->transform().position());
    size_t n = points.size();
    if (n == 0) return false;
    // With 5 probes this is points[2]; with 4 it is halfway between points[1] and points[2].
    out = n % 2 ? points[n / 2] : (points[n / 2 - 1] + points[n / 2]) * 0.5f;
    return true;
}

void LineBehavior::LineFlashing(bool flashing) {
    if (sLR) sLR->LineFlashing(flashing);
    LinesController* lc = linesController_.get();
    Vector3 at;
    // A win whose Pay() is 0, such as one of free spins alone, gets no label. When one of these
    // tests fails, the else branch hides a label left from an earlier show.
    if (flashing && win && lc && lc->winTextPrefab.valid() && lc->showWinText && win->Pay() > 0 &&
        MiddlePoint(at)) {
        // The label is made on the first show and then reused: its place is set once, its text on
        // every show.
        if (!winText)
            if (GameObject* go = lc->winTextPrefab.Instantiate(&transform())) {
                go->transform().SetPosition(at);
                go->transform().SetLocalScale({1, 1, 1});
                winText = go->GetComponentInChildren<TextMesh>(true);
            }
        if (TextMesh* t = winText.get()) {
            t->gameObject().SetActive(true);
            t->text = std::to_string(win->Pay());
        }
    } else if (TextMesh* t = winText.get()) {
        t->gameObject().SetActive(false);
    }
}

void LineBehavior::ShowWinSymbolsParticles(bool activate) {
    if (!win) return;
    const GameObject* stars = slot_ ? slot_->ParticlesStars() : nullptr;
    for (auto& sym : win->Symbols())
        if (sym) sym->ShowParticles(activate, stars);
}

void LineBehavior::LineWinPlay(const std::string& tag, float playTime,
                               std::function<void(std::shared_ptr<const WinData>)> comleteCallBack) {
    winTweenComplete_ = false;
    if (!win || win->Symbols().empty()) {
        if (comleteCallBack) comleteCallBack(nullptr);
        return;
    }
    ParallelTween group;
    Ref<LineBehavior> self = this;
    for (auto& s : win->Symbols()) {
        Ref<SlotSymbol> sym = s;
        group.Add([self, sym, tag, playTime](std::function<void()> done) {
            if (sym) sym->ShowWinPrefab(tag);
            // Without the line there is no object to run the timer on, so this branch reports done
            // and the group can still finish.
            if (!self) return done();
            // The tweened value is not used; the tween only measures playTime before calling done.
            SimpleTween::Value(&self->gameObject(), 0, 1, playTime).AddCompleteCallBack(std::move(done));
        });
    }
    // Keeps the win being played: `win` may be reset or replaced before the group ends, and the
    // callback must still get the one that was shown.
    std::shared_ptr<const WinData> shown = win;
    group.Start([self, shown, cb = std::move(comleteCallBack)] {
        if (!self) return;
        self->winTweenComplete_ = true;
        self->LineWinCancel();
        if (cb) cb(shown);
    });
}

// Works on the current `win`, so it has to run before ResetLineWinning; after that it returns at
// once and touches no symbol.
void LineBehavior::LineWinCancel() {
    if (!win) return;
    for (auto& sym : win->Symbols())
        if (sym) {
            sym->ShowSymbol();
            sym->DestroyWinObject();
        }
}

}  // namespace Tarvo
