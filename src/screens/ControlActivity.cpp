/*
 * Overwrites the interactable flag without keeping the old one, so passing true also enables
 * controls that something else, such as LockButton, had turned off.
 */
#include "screens/ControlActivity.h"

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace Tarvo {

void ControlActivity::Set(GameObject& root, bool activity) {
    for (auto* b : root.GetComponentsInChildren<Button>()) b->interactable = activity;
    for (auto* t : root.GetComponentsInChildren<Toggle>()) t->interactable = activity;
    for (auto* i : root.GetComponentsInChildren<InputField>()) i->interactable = activity;
}

}  // namespace Tarvo
