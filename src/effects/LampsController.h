#pragma once
#include "effects/LampRing.h"
#include "platform/render/SpriteRenderer.h"

namespace Tarvo {

// A row or ring of lamp sprites. Each lamp shows its unlit picture; a lit overlay above it fades in and out.
class LampsController : public LampRing<SpriteRenderer> {
public:
    static void Fields(FieldList<LampsController>& f) { f.Inherit<LampRing<SpriteRenderer>>(); }

protected:
    void MakeOverlays() override;
};

}  // namespace Tarvo
