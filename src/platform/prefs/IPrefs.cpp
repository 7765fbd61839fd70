#include "platform/prefs/IPrefs.h"

#include "platform/prefs/MemoryPrefs.h"

namespace Tarvo {

namespace {
IPrefs* current = nullptr;
}

IPrefs& Prefs() {
    static MemoryPrefs memory;
    return current ? *current : memory;
}

void SetPrefs(IPrefs* prefs) { current = prefs; }

}  // namespace Tarvo
