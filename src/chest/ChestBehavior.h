#pragma once
#include <functional>

#include "effects/CoinProcAnim.h"
#include "platform/engine/Core.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// One chest of the chest game, a picture button: it bounces into view, and a tap bursts it open to show
// the coins it holds (the window pays them).
class ChestBehavior : public Component {
public:
    Ref<Image> chestLight;
    SpritePtr closedChest;
    SpritePtr openedChest;
    Ref<CoinProcAnim> coinsFountain;
    Ref<Transform> coinsFountainPosition;
    Ref<Text> coinsText;
    bool move = false;
    int Coins = 0;

    static constexpr float ScaleOutTime = 0.5f;

    static void Fields(FieldList<ChestBehavior>& f) {
        f("chestLight", &ChestBehavior::chestLight)("closedChest", &ChestBehavior::closedChest)(
            "openedChest", &ChestBehavior::openedChest)("coinsFountain", &ChestBehavior::coinsFountain)(
            "coinsFountainPosition", &ChestBehavior::coinsFountainPosition)(
            "coinsText", &ChestBehavior::coinsText)("move", &ChestBehavior::move);
    }
    static void Methods(MethodList<ChestBehavior>& m) { m("Click", &ChestBehavior::Click); }

    void ScaleOut(std::function<void()> completeCallBack, float delay);
    void Open(std::function<void()> completeCallBack);
    void Click() { Open({}); }
    bool Opened() const { return opened_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Subscription click_;
    bool opened_ = false;
};

}  // namespace Tarvo
