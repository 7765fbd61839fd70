#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/Core.h"

namespace Tarvo {

// Asks for an interstitial every startsPerShow starts of this object in this scene (counted for the run).
class ShowInterstitialAd : public Component {
public:
    std::int32_t startsPerShow = 1;
    bool showOnFirstStart = true;
    float delay = 0;
    bool singleTon = true;
    std::int32_t loadsCounter = 0;
    static inline std::map<std::string, std::int32_t> loadsDict;

    static void Fields(FieldList<ShowInterstitialAd>& f) {
        f("startsPerShow", &ShowInterstitialAd::startsPerShow)(
            "showOnFirstStart", &ShowInterstitialAd::showOnFirstStart)("delay", &ShowInterstitialAd::delay)(
            "singleTon", &ShowInterstitialAd::singleTon);
    }

    static ShowInterstitialAd* Instance();

    void OnValidate() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Run();
};

}  // namespace Tarvo
