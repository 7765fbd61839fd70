#include "platform/prefs/IPrefs.h"

#include "platform/prefs/MemoryPrefs.h"
#include "platform/system/Replaceable.h"

namespace Tarvo {

namespace {
Replaceable<IPrefs, MemoryPrefs> store;
}

IPrefs& Prefs() { return store.Get(); }

void SetPrefs(IPrefs* prefs) { store.Set(prefs); }

}  // namespace Tarvo
