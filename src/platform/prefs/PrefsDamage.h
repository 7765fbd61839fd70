#pragma once
#include <string>
#include <vector>

namespace Tarvo {

// Stored values that could not be used as they were: each is replaced by its owner's default, never
// silently. The first report of a run keeps a copy of the whole store (IPrefs::KeepCopy) so nothing the
// player had is lost; every report is logged with the key, what was found, what is used, and the copy; the
// screen says the same once (the slot scenes' window manager shows Notices()).
//
//     if (stored < 0) PrefsDamage::Report(saveCoinsKey, "a negative balance (" + n + ")", "0");
class PrefsDamage {
public:
    struct Value {
        std::string key;
        std::string found;  // what the store held, in words
        std::string used;   // what play goes on from
    };

    // A later report of the same key replaces the earlier one (the owner knows better than the store).
    static void Report(const std::string& key, const std::string& found, const std::string& used);
    // A problem with the store as a whole (it cannot be written, it was replaced): said as it is.
    static void Problem(const std::string& text);

    // The store has copied itself aside already (at its open): reports name that copy.
    static void Kept(const std::string& copy);

    static const std::vector<Value>& Values();
    static const std::string& Copy();  // where the copy is; empty while none was needed or it failed
    // What the player is to be told and has not been yet, as one text; empty when nothing. Taking it marks
    // it told.
    static std::string TakeNotice();
    static bool Pending();  // something is still to be told
    static void Clear();    // a new store (tests)
};

}  // namespace Tarvo
