#pragma once
#include <string>

namespace Tarvo {

// One game per save file: an exclusive lock on a file beside the store (path + ".lock"), held while this
// object lives. The system drops it when the process ends however it ends, so a killed game never leaves
// its save locked.
class PrefsLock {
public:
    enum class Outcome {
        Taken,   // this game holds the store
        Held,    // another game holds it: `holder` names it when it can
        NoLock,  // no lock file could be made (a read-only folder); the store is left to say what it can
    };

    PrefsLock() = default;
    ~PrefsLock();
    PrefsLock(const PrefsLock&) = delete;
    PrefsLock& operator=(const PrefsLock&) = delete;

    Outcome Take(const std::string& storePath);
    void Release();
    // The process id the holder wrote into the lock file, when another game holds it; 0 if unknown.
    long holder = 0;

private:
    int fd_ = -1;
};

}  // namespace Tarvo
