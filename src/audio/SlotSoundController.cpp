/*
 * Adds the machine's clips and one reusable loop player to the base manager. One-shot clips go
 * through the inherited PlayClip and its temporary players, while rotation and reel stop go
 * through PlayLoopClip and share aSloop_. The volume and sound overrides run the SoundMaster
 * version first, then deal with the loop player. loopStarts_ tells a waiting routine that a later
 * start has taken the player over.
 */
#include "audio/SlotSoundController.h"

namespace Tarvo {

TARVO_COMPONENT(SlotSoundController);

void SlotSoundController::Fields(FieldList<SlotSoundController>& f) {
    f.Inherit<SoundMaster>()("winCoins", &SlotSoundController::winCoins)(
        "slotRotation", &SlotSoundController::slotRotation)("slotLoose", &SlotSoundController::slotLoose)(
        "reelStop", &SlotSoundController::reelStop)("winFreeSpin", &SlotSoundController::winFreeSpin)(
        "bonusGame", &SlotSoundController::bonusGame);
}

void SlotSoundController::Methods(MethodList<SlotSoundController>& m) {
    BindMethods(m);
    // The two SoundPlay names lead to argument-free wrappers, because default arguments are not
    // part of a member function pointer's type.
    m("StopLoopClip", &SlotSoundController::StopLoopClip)(
        "SoundPlayRotation", &SlotSoundController::Rotation)("SoundPlayReelStop",
                                                             &SlotSoundController::ReelStop);
}

SlotSoundController* SlotSoundController::Instance() { return Singleton<SlotSoundController>::Instance(); }

bool SlotSoundController::ClaimInstance() {
    SoundMaster* base = SoundMaster::Instance();
    SlotSoundController* slot = Instance();
    if ((base && base != this) || (slot && slot != this)) {
        Destroy(&gameObject());
        return false;
    }
    Singleton<SoundMaster>::Set(this);
    Singleton<SlotSoundController>::Set(this);
    return true;
}

void SlotSoundController::ReleaseInstance() {
    Singleton<SlotSoundController>::Release(*this);
    SoundMaster::ReleaseInstance();
}

void SlotSoundController::Awake() {
    SoundMaster::Awake();
    Log::Write("Awake slot sm");
}

void SlotSoundController::Start() {
    if (!IsInstance()) return;
    // Made before the base Start, whose virtual ApplyVolume call then finds the loop player too.
    AudioSource& loop = CreatePlayer("loop", transform().position());
    loop.loop = true;
    loop.volume = Volume();
    aSloop_ = loop;
    SoundMaster::Start();
}

void SlotSoundController::ApplyVolume() {
    SoundMaster::ApplyVolume();
    if (auto* loop = aSloop_.get()) loop->SetVolume(Volume());
}

void SlotSoundController::SetSound(bool on) {
    SoundMaster::SetSound(on);
    // The base call stops only the temporary effect players, so the loop player needs its own
    // stop.
    if (!on) StopLoopClip();
}

void SlotSoundController::SoundPlayWinCoins(float playDelay, CallBack callBack) {
    PlayClip(playDelay, winCoins, std::move(callBack));
}
void SlotSoundController::SoundPlayWinFreeSpin(float playDelay, CallBack callBack) {
    PlayClip(playDelay, winFreeSpin, std::move(callBack));
}
void SlotSoundController::SoundPlaySlotLoose(float playDelay, CallBack callBack) {
    PlayClip(playDelay, slotLoose, std::move(callBack));
}
void SlotSoundController::SoundPlayBonusGame(float playDelay, CallBack callBack) {
    PlayClip(playDelay, bonusGame, std::move(callBack));
}

void SlotSoundController::SoundPlayRotation(float playDelay, CallBack callBack) {
    if (isActiveAndEnabled()) StartRoutine(PlayLoopClip(playDelay, slotRotation, true, std::move(callBack)));
}
void SlotSoundController::SoundPlayReelStop(float playDelay, CallBack callBack) {
    if (isActiveAndEnabled()) StartRoutine(PlayLoopClip(playDelay, reelStop, false, std::move(callBack)));
}

Routine SlotSoundController::PlayLoopClip(float delay, AudioClipPtr clip, bool loop, CallBack done) {
    if (!SoundOn()) co_return;
    co_await WaitDelay(delay);
    if (!SoundOn()) co_return;  // switched off while it waited
    Ref<AudioSource> player = aSloop_;
    // Counted after the delay, so a start that is still waiting does not end the wait of the clip
    // now playing.
    const int start = ++loopStarts_;
    if (player && clip) {
        player->clip = clip;
        player->loop = loop;
        player->volume = Volume();
        player->Play();
    }
    // Ends when the clip stops, the player is gone or a later start raises loopStarts_. If the
    // rotation took number 1 and the reel stop takes number 2, the rotation's wait ends and its
    // callback runs while the reel stop plays.
    WaitWhile playing(
        [this, player, start] { return player && player->isPlaying() && loopStarts_ == start; });
    co_await playing;
    if (done) done();
}

void SlotSoundController::StopLoopClip() {
    if (auto* loop = aSloop_.get()) loop->Stop();
}

}  // namespace Tarvo
