#pragma once
#include <string>

#include "platform/engine/Core.h"
#include "platform/ui/Text.h"
#include "screens/GuiController.h"

namespace Tarvo {

// The store check scene: opens the shop (or the deal window) at start, and shows the deal's period, its
// offer and the balance as they change.
class StoreCheck : public Component {
public:
    Ref<GuiController> gui;
    Template shopWindow;
    Template dealWindow;
    Ref<Text> status;
    std::string openAtStart = "shop";  // "shop", "deal" or nothing

    static void Fields(FieldList<StoreCheck>& f) {
        f("gui", &StoreCheck::gui)("shopWindow", &StoreCheck::shopWindow)(
            "dealWindow", &StoreCheck::dealWindow)("status", &StoreCheck::status)("openAtStart",
                                                                                  &StoreCheck::openAtStart);
    }
    static void Methods(MethodList<StoreCheck>& m) {
        m("OpenShop_Click", &StoreCheck::OpenShop_Click)("OpenDeal_Click", &StoreCheck::OpenDeal_Click);
    }

    void Start() override;
    void Update() override;
    void OpenShop_Click();
    void OpenDeal_Click();

private:
    std::string shown_;
};

}  // namespace Tarvo
