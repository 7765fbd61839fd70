/*
 * Three button components send their own address through OpenURLButton::Open, so the check for an
 * empty address sits in one place.
 */
#include "screens/OpenURLButton.h"

#include "platform/system/Browser.h"
#include "screens/RateUsButton.h"
#include "screens/SupportButton.h"

namespace Tarvo {

TARVO_COMPONENT(OpenURLButton);
TARVO_COMPONENT(RateUsButton);
TARVO_COMPONENT(SupportButton);

void OpenURLButton::Open(const std::string& url) {
    if (!url.empty()) Browser().Open(url);
}

void OpenURLButton::Click() { Open(URL); }
void RateUsButton::Click() { OpenURLButton::Open(ANDROID_RATE_URL); }
void SupportButton::Click() { OpenURLButton::Open(SUPPORT_URL); }

}  // namespace Tarvo
