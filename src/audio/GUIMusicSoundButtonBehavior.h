#pragma once
#include <string>

#include "audio/SoundMusic.h"
#include "platform/engine/Core.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvo {

// An on/off control for the sound or the music, on a Button or a Toggle of its own object: a click flips
// the setting, and the control's picture, icon and text follow the setting whoever changed it.
class GUIMusicSoundButtonBehavior : public Component {
public:
    Ref<Image> iconOnOff;
    Ref<Text> textOnOff;
    SpritePtr buttonSpriteOn;
    SpritePtr buttonSpriteOff;
    SpritePtr iconSpriteOn;
    SpritePtr iconSpriteOff;
    std::string textOn = "ON";
    std::string textOff = "OFF";
    SoundMusic soundOrMusic = SoundMusic::Sound;

    static void Fields(FieldList<GUIMusicSoundButtonBehavior>& f);

    void Start() override;
    void OnDestroy() override;

    void Click();
    void Refresh();

private:
    Routine Bind();
    Subscription onClick_, onMusic_, onSound_;
};

}  // namespace Tarvo
