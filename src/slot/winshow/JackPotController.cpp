/*
 * A count of takers decides how long the duplicate amount text lives: with two takers, the first
 * release only lowers the count from 2 to 1.
 */
#include "slot/winshow/JackPotController.h"

namespace Tarvo {

TARVO_COMPONENT(JackPotController);

TextMesh* JackPotController::TakeAmountCopy() {
    if (!jackPotAmount) return nullptr;
    // Counted before copying, so a take that yields nullptr because the copy failed still needs
    // its release.
    ++amountTakers_;
    if (!amountCopy_) {
        Transform& t = jackPotAmount->transform();
        GameObject* copy = Instantiate(jackPotAmount->gameObject(), t.parent());
        if (!copy) return nullptr;
        copy->transform().SetPosition(t.position());
        copy->transform().SetRotation(t.rotation());
        amountCopy_ = copy->GetComponent<TextMesh>();
        if (amountCopy_) {
            amountCopy_->SetEnabled(true);
            amountColor_ = amountCopy_->color;
        }
    }
    jackPotAmount->SetEnabled(false);
    return amountCopy_.get();
}

void JackPotController::ReleaseAmountCopy() {
    if (amountTakers_ == 0) return;
    if (--amountTakers_ > 0) return;
    if (amountCopy_) Destroy(&amountCopy_->gameObject());
    amountCopy_.reset();
    if (jackPotAmount) jackPotAmount->SetEnabled(true);
}

void JackPotController::Awake() {
    for (auto& r : winRenderers)
        if (r) r->SetEnabled(false);
}

void JackPotController::OnDestroy() {
    // Forcing the count to one makes this single release final however many takers remain; their
    // later releases find zero and return.
    amountTakers_ = 1;
    ReleaseAmountCopy();
}

}  // namespace Tarvo
