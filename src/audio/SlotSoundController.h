#pragma once
#include "audio/SoundMaster.h"

namespace Tarvo {

// The slot machine's sound manager: the base manager plus the machine's clips and a looping player for the
// reels' rotation hum. It and SoundMaster are claimed together: when either place is taken, this copy
// destroys its own object and claims neither.
class SlotSoundController : public SoundMaster {
public:
    AudioClipPtr winCoins;
    AudioClipPtr slotRotation;
    AudioClipPtr slotLoose;
    AudioClipPtr reelStop;
    AudioClipPtr winFreeSpin;
    AudioClipPtr bonusGame;

    static void Fields(FieldList<SlotSoundController>& f);
    static void Methods(MethodList<SlotSoundController>& m);

    static SlotSoundController* Instance();

    void SoundPlayWinCoins(float playDelay = 0, CallBack callBack = {});
    void SoundPlayWinFreeSpin(float playDelay = 0, CallBack callBack = {});
    void SoundPlaySlotLoose(float playDelay = 0, CallBack callBack = {});
    void SoundPlayBonusGame(float playDelay = 0, CallBack callBack = {});
    // On the loop player, so one replaces the other. The rotation loops until StopLoopClip (its callback
    // runs then); the reel stop plays once.
    void SoundPlayRotation(float playDelay = 0, CallBack callBack = {});
    void SoundPlayReelStop(float playDelay = 0, CallBack callBack = {});
    void StopLoopClip();

    // Sound off also silences the reels' hum.
    void SetSound(bool on) override;

    AudioSource* LoopSource() const { return aSloop_.get(); }

    void Awake() override;
    void Start() override;

protected:
    bool ClaimInstance() override;
    void ReleaseInstance() override;
    void ApplyVolume() override;

private:
    void Rotation() { SoundPlayRotation(); }
    void ReelStop() { SoundPlayReelStop(); }
    Routine PlayLoopClip(float delay, AudioClipPtr clip, bool loop, CallBack done);
    Ref<AudioSource> aSloop_;
    int loopStarts_ = 0;  // a start on the loop player ends the wait of the one before
};

}  // namespace Tarvo
