/*
 * Registers the advertisement components and carries requests from scene objects to AdsControl.
 * ShowInterstitialAd counts its starts in loadsDict and asks for an advertisement on some of them.
 * ShowRewardedAd asks when Show is called. Both hand over functions that stop and restart the
 * music.
 */
#include "screens/AdsControl.h"

#include <sstream>

#include "audio/SoundMaster.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "screens/BannerControl.h"
#include "screens/SceneLoader.h"
#include "screens/ShowInterstitialAd.h"
#include "screens/ShowRewardedAd.h"

namespace Tarvo {

TARVO_COMPONENT(AdsControl);
TARVO_COMPONENT(BannerControl);
TARVO_COMPONENT(ShowRewardedAd);
TARVO_COMPONENT(ShowInterstitialAd);

namespace {
void NoAdNetwork() { Log::Write("ADD ADDGADS sripting symbol in project settings"); }
void StopMusic() {
    if (SoundMaster* s = SoundMaster::Instance()) s->ForceStopMusic();
}
void PlayMusic() {
    if (SoundMaster* s = SoundMaster::Instance()) s->PlayCurrentMusic();
}
}  // namespace

AdsControl* AdsControl::Instance() { return Singleton<AdsControl>::Instance(); }
void AdsControl::Awake() { Singleton<AdsControl>::Claim(*this); }
void AdsControl::OnDestroy() { Singleton<AdsControl>::Release(*this); }

void AdsControl::ShowInterstitial(CallBack, CallBack) { NoAdNetwork(); }
void AdsControl::ShowRewardedAd(const std::string&, CallBack, CallBack, RewardCallBack) { NoAdNetwork(); }
void AdsControl::ShowBanner() { NoAdNetwork(); }
void AdsControl::HideBanner() { NoAdNetwork(); }

void ShowRewardedAd::Show() {
    AdsControl* ads = AdsControl::Instance();
    if (!ads) return;
    Ref<ShowRewardedAd> self(this);
    // An answer that arrives after this component is gone finds the Ref empty and raises neither
    // event.
    ads->ShowRewardedAd(adName, StopMusic, PlayMusic, [self](bool result, const std::string&, double) {
        if (ShowRewardedAd* s = self.get()) (result ? s->CompleteEvent : s->FailedEvent).Raise();
    });
}

ShowInterstitialAd* ShowInterstitialAd::Instance() { return Singleton<ShowInterstitialAd>::Instance(); }

void ShowInterstitialAd::OnValidate() {
    if (delay < 0) delay = 0;
    if (startsPerShow < 1) startsPerShow = 1;
}

void ShowInterstitialAd::OnDestroy() { Singleton<ShowInterstitialAd>::Release(*this); }

void ShowInterstitialAd::Start() { StartRoutine(Run()); }

Routine ShowInterstitialAd::Run() {
    // With singleTon set, a copy that cannot claim the instance ends here, before it counts a
    // start.
    if (singleTon && !Singleton<ShowInterstitialAd>::Claim(*this)) co_return;
    // Brings startsPerShow to at least 1, which the modulo below needs to avoid dividing by zero.
    OnValidate();
    std::string id = std::to_string(SceneLoader::GetCurrentSceneBuildIndex());
    // The key is the scene index followed by the names from this object up to its root: Ads under
    // Root in scene 2 gives "2AdsRoot". Objects with the same key share one count.
    for (Transform* t = &transform(); t; t = t->parent()) id += t->gameObject().name;
    auto it = loadsDict.find(id);
    if (it == loadsDict.end()) {
        loadsCounter = 0;
        loadsDict[id] = 0;
    } else {
        loadsCounter = it->second;
    }
    std::ostringstream line;
    line << "loadsCounter: " << loadsCounter << " id: " << id;
    Log::Write(line.str());
    // Counted before the waits: a start that leaves the scene early still counts.
    ++loadsDict[id];
    // loadsCounter holds the starts before this one. With startsPerShow at 3, the fourth and
    // seventh starts ask (3 and 6 divide evenly); the first asks only when showOnFirstStart is
    // set.
    if ((loadsCounter > 0 || showOnFirstStart) && loadsCounter % startsPerShow == 0) {
        co_await WaitSeconds(delay);
        while (!AdsControl::Instance()) co_await WaitEndOfFrame{};
        AdsControl::Instance()->ShowInterstitial(StopMusic, PlayMusic);
    }
}

}  // namespace Tarvo
