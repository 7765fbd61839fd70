#pragma once
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// Writes what the player's labels show to the log once each has held still for a moment (a balance counts
// for a second or more): "shown: Balance = 99 995". A record of what the screen said, for support and for
// the real-window tests, which cannot read the screen.
class ShownLabelsLog : public Component {
public:
    std::vector<Ref<Text>> texts;
    std::vector<Ref<TextMesh>> textMeshes;
    float holdTime = 0.4f;  // seconds a text must stay the same to count as shown

    static void Fields(FieldList<ShownLabelsLog>& f) {
        f("texts", &ShownLabelsLog::texts)("textMeshes", &ShownLabelsLog::textMeshes)(
            "holdTime", &ShownLabelsLog::holdTime);
    }

    void Update() override;

private:
    struct Seen {
        std::string text, logged;
        float held = 0;
        bool any = false;  // read at least once
    };
    void Watch(std::size_t i, const Component& label, const std::string& text);
    std::vector<Seen> seen_;
};

}  // namespace Tarvo
