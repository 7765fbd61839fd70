/*
 * Declares the shared component that scene objects reach through Instance to ask for
 * advertisements. It takes its place in Awake and gives it up in OnDestroy. ShowInterstitialAd
 * waits until it exists, while ShowRewardedAd drops its request when it is absent.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Core.h"
#include "screens/RewardAd.h"

namespace Tarvo {

// Where advertisements would be asked for. No ad network stands behind it: every request writes a log
// line, and no callback is ever called.
class AdsControl : public Component {
public:
    using CallBack = std::function<void()>;
    using RewardCallBack = std::function<void(bool, const std::string&, double)>;

    // The flags and unit ids are plain data: the show methods act the same whatever they hold.
    bool customBannerRequest = false;
    bool customInterstitialRequest = false;
    bool customRewardedAdRequest = false;
    std::string bannerAdUnitIdAndroid;
    std::string bannerAdUnitIdIos;
    std::string interstitialAdUnitIdAndroid;
    std::string interstitialAdUnitIdIos;
    std::vector<RewardAd> rewardAds;

    static void Fields(FieldList<AdsControl>& f) {
        f("customBannerRequest", &AdsControl::customBannerRequest)("customInterstitialRequest",
                                                                   &AdsControl::customInterstitialRequest)(
            "customRewardedAdRequest", &AdsControl::customRewardedAdRequest)(
            "bannerAdUnitIdAndroid", &AdsControl::bannerAdUnitIdAndroid)(
            "bannerAdUnitIdIos", &AdsControl::bannerAdUnitIdIos)("interstitialAdUnitIdAndroid",
                                                                 &AdsControl::interstitialAdUnitIdAndroid)(
            "interstitialAdUnitIdIos", &AdsControl::interstitialAdUnitIdIos);
    }

    // Can be null, for instance before Awake has claimed the place, so callers test it first.
    static AdsControl* Instance();

    void ShowInterstitial(CallBack interstitialOpenedCallBack, CallBack interstitialClosedCallBack);
    // In ShowRewardedAd the reward callback's bool picks the event: true raises CompleteEvent,
    // false raises FailedEvent. The string and the number are ignored there.
    void ShowRewardedAd(const std::string& adName, CallBack rewardedOpenedCallBack,
                        CallBack rewardedClosedCallBack, RewardCallBack rewardCallBack);
    void ShowBanner();
    void HideBanner();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarvo
