#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Core.h"

namespace Tarvo {

// The game's sound manager: one looping music player that fades over a second, short effects on
// temporary players (at most audioSoucesMaxCount alive), and the persisted sound switch, music switch and
// master volume. The first manager created wins; a later one destroys its own object.
class SoundMaster : public Component {
public:
    using CallBack = std::function<void()>;

    AudioClipPtr music;
    AudioClipPtr buttonClick;
    AudioClipPtr openWindow;
    AudioClipPtr closeWindow;
    unsigned audioSoucesMaxCount = 10;
    bool saveSettings = true;
    std::string saveNameSound = "tv_soundon";
    std::string saveNameMusic = "tv_musicon";
    std::string saveNameVolume = "tv_volume";
    float musicVolumeMult = 0.1f;

    static void Fields(FieldList<SoundMaster>& f);
    static void Methods(MethodList<SoundMaster>& m) { BindMethods(m); }

    static SoundMaster* Instance();

    bool SoundOn() const { return soundOn_; }
    bool MusicOn() const { return musicOn_; }
    float Volume() const { return volume_; }

    Event<float> ChangeVolumeEvent;
    Event<bool> ChangeMusicOnEvent;
    Event<bool> ChangeSoundOnEvent;

    virtual void SetSound(bool on);
    virtual void SetMusic(bool on);
    void SetVolume(float volume);

    // Effects: after `delay` seconds, at the manager's position (or `position`), at Volume × the factor.
    // With sound off, or the cap reached, nothing plays and the callback is never called; otherwise the
    // callback runs once the clip has ended.
    void PlayClip(float delay, const AudioClipPtr& clip, CallBack completeCallBack = {});
    void PlayClip(float delay, const AudioClipPtr& clip, Vector3 position, CallBack completeCallBack);
    void SoundPlayClipAtPos(float playDelay, const AudioClipPtr& aC, Vector3 pos, float volumeMultiplier,
                            CallBack callBack);
    void SoundPlayClick(float playDelay = 0, CallBack callBack = {});
    void SoundPlayOpenWindow(float playDelay = 0, CallBack callBack = {});
    void SoundPlayCloseWindow(float playDelay = 0, CallBack callBack = {});

    // Music.
    void SetMusicAndPlay(const AudioClipPtr& newMusic);
    void PlayCurrentMusic();
    void StopMusic();
    void ForceStopMusic();
    void StopAllClip(bool stopMusic);

    // What is playing (displays, tests).
    AudioSource* MusicSource() const { return musicSource_.get(); }
    const AudioClipPtr& CurrentMusic() const { return currentMusic_; }
    int LiveEffectCount() const;
    bool MusicFading() const { return musicVolumeTween_ != -1; }

    // A volume one step up or down (step ±0.1), clamped to [0, 1] and rounded to hundredths, so ten
    // steps down from 1 land on 0 and a bar of tenths never shows a segment short.
    static float SteppedVolume(float volume, float step);
    // A stored volume as the game uses it: clamped to [0, 1]; anything not a number reads 1.
    static float SafeVolume(float volume);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnValidate() override;

protected:
    // Becomes the Instance (true), or destroys its own object when a manager already lives (false).
    virtual bool ClaimInstance();
    virtual void ReleaseInstance();
    bool IsInstance() const { return Instance() == this; }
    // A looping-less player as a child of the manager, at a position.
    AudioSource& CreatePlayer(const std::string& playerName, Vector3 position);
    virtual void ApplyVolume();
    void StopEffects();
    // Waits out a delay frame by frame, adding each frame's time (none for a delay of 0).
    static Routine WaitDelay(float seconds);

    template <class T>
    static void BindMethods(MethodList<T>& m) {
        m("SetSound", static_cast<void (T::*)(bool)>(&SoundMaster::SetSound))(
            "SetMusic", static_cast<void (T::*)(bool)>(&SoundMaster::SetMusic))(
            "SetVolume", static_cast<void (T::*)(float)>(&SoundMaster::SetVolume))(
            "PlayCurrentMusic", static_cast<void (T::*)()>(&SoundMaster::PlayCurrentMusic))(
            "StopMusic", static_cast<void (T::*)()>(&SoundMaster::StopMusic))(
            "ForceStopMusic", static_cast<void (T::*)()>(&SoundMaster::ForceStopMusic))(
            "SetMusicAndPlay", static_cast<void (T::*)(const AudioClipPtr&)>(&SoundMaster::SetMusicAndPlay))(
            "PlayClip", static_cast<void (T::*)(const AudioClipPtr&)>(&SoundMaster::PlayNow))(
            "SoundPlayClick", static_cast<void (T::*)()>(&SoundMaster::Click))(
            "SoundPlayOpenWindow", static_cast<void (T::*)()>(&SoundMaster::OpenWindowSound))(
            "SoundPlayCloseWindow", static_cast<void (T::*)()>(&SoundMaster::CloseWindowSound));
    }

private:
    struct Effect {
        int id;
        Ref<AudioSource> player;
        float factor;
    };
    Routine PlayClipAtPoint(float delay, AudioClipPtr clip, Vector3 position, float factor, CallBack done);
    void FadeMusic(float from, float to, bool stopAtEnd);
    void CancelMusicFade(bool complete);
    float MusicTarget() const { return volume_ * musicVolumeMult; }
    void Persist(const std::string& key, int value);
    void PlayNow(const AudioClipPtr& clip) { PlayClip(0, clip); }
    void Click() { SoundPlayClick(); }
    void OpenWindowSound() { SoundPlayOpenWindow(); }
    void CloseWindowSound() { SoundPlayCloseWindow(); }

    bool soundOn_ = true;
    bool musicOn_ = true;
    float volume_ = 1;
    Ref<AudioSource> musicSource_;
    AudioClipPtr currentMusic_;
    std::vector<Effect> tempAudioSources_;
    int nextEffect_ = 1;
    int musicVolumeTween_ = -1;
};

}  // namespace Tarvo
