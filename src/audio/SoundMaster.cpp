/*
 * Plays music on one long-lived player and effects on short-lived ones, both scaled by volume_.
 * Awake claims the instance and loads the settings; Start creates the music player, and until then
 * PlayCurrentMusic returns early while a requested clip waits in currentMusic_. musicVolumeTween_
 * holds the id of the running fade, or -1. An accepted effect is a PlayClipAtPoint routine with
 * its own entry in tempAudioSources_. The setters store the new value first and raise their event
 * last, so a listener reads the new state.
 */
#include "audio/SoundMaster.h"

#include <algorithm>
#include <cmath>

#include "platform/prefs/IPrefs.h"
#include "tween/SimpleTween.h"

namespace Tarvo {

TARVO_COMPONENT(SoundMaster);

namespace {
constexpr float kFadeSeconds = 1.0f;
}

void SoundMaster::Fields(FieldList<SoundMaster>& f) {
    f("music", &SoundMaster::music)("buttonClick", &SoundMaster::buttonClick)(
        "openWindow", &SoundMaster::openWindow)("closeWindow", &SoundMaster::closeWindow)(
        "audioSoucesMaxCount", &SoundMaster::audioSoucesMaxCount)("saveSettings", &SoundMaster::saveSettings)(
        "saveNameSound", &SoundMaster::saveNameSound)("saveNameMusic", &SoundMaster::saveNameMusic)(
        "saveNameVolume", &SoundMaster::saveNameVolume)("musicVolumeMult", &SoundMaster::musicVolumeMult);
}

SoundMaster* SoundMaster::Instance() { return Singleton<SoundMaster>::Instance(); }

bool SoundMaster::ClaimInstance() { return Singleton<SoundMaster>::Claim(*this); }
void SoundMaster::ReleaseInstance() { Singleton<SoundMaster>::Release(*this); }

float SoundMaster::SafeVolume(float volume) {
    // Infinity reads 1 just as NaN does; finite values are clamped, so 1.5 gives 1 and -0.2 gives
    // 0.
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

float SoundMaster::SteppedVolume(float volume, float step) {
    // For example, 0.95 with a step of 0.1 makes 1.05, which is clamped to 1.
    float v = SafeVolume(volume) + step;
    return std::clamp(std::round(v * 100.0f) / 100.0f, 0.0f, 1.0f);
}

void SoundMaster::OnValidate() { musicVolumeMult = std::clamp(musicVolumeMult, 0.0f, 1.0f); }

void SoundMaster::Awake() {
    Log::Write("sound base awake");
    if (!ClaimInstance()) return;
    // Read now rather than on the first frame, so a sound asked for in that frame already honours them.
    volume_ = 1;
    soundOn_ = musicOn_ = true;
    if (saveSettings) {
        auto& prefs = Prefs();
        // A key that was never saved falls back to 1, so both switches start on.
        soundOn_ = prefs.GetInt(saveNameSound, 1) > 0;
        musicOn_ = prefs.GetInt(saveNameMusic, 1) > 0;
        volume_ = SafeVolume(prefs.GetFloat(saveNameVolume, 1.0f));
    }
}

void SoundMaster::Start() {
    if (!IsInstance()) return;  // a later copy, going away
    if (saveSettings) ChangeVolumeEvent.Raise(volume_);
    AudioSource& player = CreatePlayer("music", transform().position());
    player.loop = true;
    player.stream = true;
    player.volume = 0;
    musicSource_ = player;
    if (!currentMusic_) currentMusic_ = music;  // unless a scene's own music was asked for first
    // The music is not playing yet, so this reaches only effects and a subclass's players;
    // PlayCurrentMusic sets the music level.
    ApplyVolume();
    PlayCurrentMusic();
}

// The music player stopped with this object; back on, the music fades in again.
void SoundMaster::OnEnable() {
    if (IsInstance()) PlayCurrentMusic();
}

void SoundMaster::OnDisable() {
    // Effect routines stop with this object: their players go too, so the cap never counts the dead.
    for (auto& e : tempAudioSources_)
        if (auto* p = e.player.get()) Destroy(&p->gameObject());
    tempAudioSources_.clear();
}

void SoundMaster::OnDestroy() {
    CancelMusicFade(false);
    ReleaseInstance();
}

AudioSource& SoundMaster::CreatePlayer(const std::string& playerName, Vector3 position) {
    GameObject& go = GameObject::Create(playerName, &transform());
    go.transform().SetPosition(position);
    auto& player = go.AddComponent<AudioSource>();
    player.loop = false;
    player.playOnAwake = false;
    return player;
}

void SoundMaster::Persist(const std::string& key, int value) {
    if (saveSettings) Prefs().SetInt(key, value);
}

void SoundMaster::SetSound(bool on) {
    soundOn_ = on;
    Persist(saveNameSound, on ? 1 : 0);
    StopEffects();
    ChangeSoundOnEvent.Raise(soundOn_);
}

void SoundMaster::StopEffects() {
    // An effect already playing ends its wait here and still runs its callback; one whose delay
    // ends with sound off finishes without it.
    for (auto& e : tempAudioSources_)
        if (auto* p = e.player.get()) p->Stop();
}

void SoundMaster::SetMusic(bool on) {
    musicOn_ = on;
    Persist(saveNameMusic, on ? 1 : 0);
    // Serves both directions: it fades the player out if music is now off, and starts it or fades
    // it back up if on.
    PlayCurrentMusic();
    ChangeMusicOnEvent.Raise(musicOn_);
}

void SoundMaster::SetVolume(float volume) {
    volume_ = SafeVolume(volume);
    if (saveSettings) Prefs().SetFloat(saveNameVolume, volume_);
    ApplyVolume();
    ChangeVolumeEvent.Raise(volume_);
}

void SoundMaster::ApplyVolume() {
    // With music off, PlayCurrentMusic restarts the fade-out from the present level, so a volume
    // change does not bring the music back.
    if (auto* m = musicSource_.get()) {
        // A running fade heads for the new level instead of the old one.
        if (MusicFading())
            PlayCurrentMusic();
        else if (m->isPlaying())
            m->SetVolume(MusicTarget());
    }
    // Each effect keeps its own factor: volume 0.5 with factor 0.6 gives 0.3.
    for (auto& e : tempAudioSources_)
        if (auto* p = e.player.get()) p->SetVolume(volume_ * e.factor);
}

int SoundMaster::LiveEffectCount() const {
    return static_cast<int>(std::count_if(tempAudioSources_.begin(), tempAudioSources_.end(),
                                          [](const Effect& e) { return static_cast<bool>(e.player); }));
}

// ---- effects ----

void SoundMaster::PlayClip(float delay, const AudioClipPtr& clip, CallBack completeCallBack) {
    SoundPlayClipAtPos(delay, clip, transform().position(), 1, std::move(completeCallBack));
}

void SoundMaster::PlayClip(float delay, const AudioClipPtr& clip, Vector3 position,
                           CallBack completeCallBack) {
    SoundPlayClipAtPos(delay, clip, position, 1, std::move(completeCallBack));
}

void SoundMaster::SoundPlayClipAtPos(float playDelay, const AudioClipPtr& aC, Vector3 pos,
                                     float volumeMultiplier, CallBack callBack) {
    if (!isActiveAndEnabled()) return;  // its routines could not run
    StartRoutine(PlayClipAtPoint(playDelay, aC, pos, volumeMultiplier, std::move(callBack)));
}

void SoundMaster::SoundPlayClick(float playDelay, CallBack callBack) {
    PlayClip(playDelay, buttonClick, std::move(callBack));
}
void SoundMaster::SoundPlayOpenWindow(float playDelay, CallBack callBack) {
    PlayClip(playDelay, openWindow, std::move(callBack));
}
void SoundMaster::SoundPlayCloseWindow(float playDelay, CallBack callBack) {
    PlayClip(playDelay, closeWindow, std::move(callBack));
}

Routine SoundMaster::PlayClipAtPoint(float delay, AudioClipPtr clip, Vector3 position, float factor,
                                     CallBack done) {
    // The player is created before the delay, so waiting effects count towards the cap: with a cap
    // of 10, ten effects still in their delays make an eleventh end here.
    if (!soundOn_ || LiveEffectCount() >= static_cast<int>(audioSoucesMaxCount)) co_return;
    std::erase_if(tempAudioSources_, [](const Effect& e) { return !e.player; });
    AudioSource& made = CreatePlayer("sound", position);
    made.volume = std::clamp(volume_ * factor, 0.0f, 1.0f);
    const int id = nextEffect_++;
    tempAudioSources_.push_back({id, made, factor});
    // The player may be destroyed during the waits below, so they go through this Ref and not
    // through `made`.
    Ref<AudioSource> player = made;
    auto forget = [this, id, &player] {
        // Found by id, since other entries come and go during the waits and an index would shift.
        std::erase_if(tempAudioSources_, [id](const Effect& e) { return e.id == id; });
        if (auto* p = player.get()) Destroy(&p->gameObject());
    };

    co_await WaitDelay(delay);
    // Switched off while it waited: it ends as if asked for while off.
    if (!soundOn_ || !player) {
        forget();
        co_return;
    }
    // Without a clip nothing plays, the wait below finds the player idle, and the callback still
    // runs.
    if (clip) {
        player->clip = clip;
        player->Play();
    }
    // A named wait: g++ 12 destroys a capturing temporary in a co_await twice.
    WaitWhile playing([player] { return player && player->isPlaying(); });
    co_await playing;
    // The entry goes before the callback runs, so a sound requested from the callback can use the
    // freed place under the cap.
    forget();
    if (done) done();
}

Routine SoundMaster::WaitDelay(float seconds) {
    // A delay of 0.05 with frames of 0.02 waits three frames: 0.02, 0.04, then 0.06.
    for (float waited = 0; waited < seconds;) {
        co_await WaitFrame();
        waited += Time::deltaTime();
    }
}

// ---- music ----

void SoundMaster::CancelMusicFade(bool complete) {
    if (musicVolumeTween_ == -1) return;
    // The id is cleared before Cancel, so anything run from there already sees MusicFading() as
    // false.
    int id = std::exchange(musicVolumeTween_, -1);
    SimpleTween::Cancel(id, complete);
}

void SoundMaster::FadeMusic(float from, float to, bool stopAtEnd) {
    AudioSource* m = musicSource_.get();
    if (!m) return;
    m->SetVolume(from);
    Ref<AudioSource> player = m;
    Ref<SoundMaster> self = this;
    auto& tween = SimpleTween::Value(&m->gameObject(), from, to, kFadeSeconds);
    const int id = tween.ID;
    tween.SetOnUpdate([player](float v) {
        if (player) player->SetVolume(v);
    });
    // The id check keeps a fade that was replaced from clearing the id of its successor. The Refs
    // cover a player or manager destroyed during the fade.
    tween.AddCompleteCallBack([player, self, id, to, stopAtEnd] {
        if (self && self->musicVolumeTween_ == id) self->musicVolumeTween_ = -1;
        if (!player) return;
        player->SetVolume(to);
        if (stopAtEnd) player->Stop();
    });
    musicVolumeTween_ = id;
}

void SoundMaster::PlayCurrentMusic() {
    AudioSource* m = musicSource_.get();
    if (!m || !currentMusic_) return;
    // The old fade must go first, or two tweens would set the same player's volume.
    CancelMusicFade(false);
    // With volume_ at 0.5 and the default multiplier of 0.1, the target is 0.05.
    const float target = MusicTarget();
    if (!musicOn_) {
        // From where it is now, so a fade-in cut short does not jump up first.
        if (m->isPlaying()) FadeMusic(m->volume, 0, true);
        return;
    }
    // The clip is not restarted here. Music switched off and on again within the fade second
    // carries on and rises from the level it had reached.
    if (m->isPlaying() && m->clip == currentMusic_) {
        if (m->volume != target) FadeMusic(m->volume, target, false);
    } else if (m->isPlaying()) {
        // A different clip takes over at the present level, with no fade to silence in between.
        m->Stop();
        m->clip = currentMusic_;
        m->Play();
        if (m->volume != target) FadeMusic(m->volume, target, false);
    } else {
        m->clip = currentMusic_;
        m->SetVolume(0);
        m->Play();
        FadeMusic(0, target, false);
    }
}

void SoundMaster::SetMusicAndPlay(const AudioClipPtr& newMusic) {
    if (!newMusic) return;
    // Kept even if music is off or Start has not run; a later PlayCurrentMusic picks it up.
    currentMusic_ = newMusic;
    PlayCurrentMusic();
}

void SoundMaster::StopMusic() {
    CancelMusicFade(false);
    AudioSource* m = musicSource_.get();
    // currentMusic_ stays set, so PlayCurrentMusic can bring the same clip back.
    if (m && m->isPlaying()) FadeMusic(m->volume, 0, true);
}

void SoundMaster::ForceStopMusic() {
    CancelMusicFade(true);
    if (AudioSource* m = musicSource_.get()) {
        m->Stop();
        m->SetVolume(0);
    }
}

void SoundMaster::StopAllClip(bool stopMusic) {
    if (stopMusic) StopMusic();
    // Covers children that tempAudioSources_ does not list, such as a subclass's loop player. The
    // music player is left out because StopMusic fades it, or because it is meant to go on.
    for (auto* p : GetComponentsInChildren<AudioSource>(true))
        if (p != musicSource_.get()) p->Stop();
}

}  // namespace Tarvo
