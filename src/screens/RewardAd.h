#pragma once
#include <string>

namespace Tarvo {

// A rewarded advertisement slot. Unit ids are settings, empty until an ad network is chosen.
struct RewardAd {
    std::string name = "rewardedad";
    std::string adUnitIdAndroid;
    std::string adUnitIdIOS;
    const std::string& Name() const { return name; }
};

}  // namespace Tarvo
