/*
 * Collects reports of unreadable preference values and store problems in one process-wide state,
 * logs them, and hands them to the screen as text. Report and Problem append to lists, and two
 * counters mark how much of each list the player has been told. TakeNotice builds text from the
 * untold rest and moves the counters to the end, which turns Pending false until something new
 * arrives.
 */
#include "platform/prefs/PrefsDamage.h"

#include <algorithm>
#include <filesystem>

#include "platform/prefs/IPrefs.h"
#include "platform/system/Log.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

struct DamageState {
    std::vector<PrefsDamage::Value> values;
    std::vector<std::string> problems;
    std::string copy;
    bool copied = false;
    // Lengths of the told prefixes of values and problems; entries from these indexes on are still
    // to be told.
    std::size_t toldValues = 0, toldProblems = 0;
};

DamageState& DamageNotes() {
    static DamageState state;
    return state;
}

}  // namespace

void PrefsDamage::Report(const std::string& key, const std::string& found, const std::string& used) {
    DamageState& d = DamageNotes();
    if (!d.copied) {
        // Set before the copy is made, so a failed copy is not tried again on later reports, when
        // the store may already hold replaced values.
        d.copied = true;
        d.copy = Prefs().KeepCopy();
    }
    auto it = std::find_if(d.values.begin(), d.values.end(), [&](const Value& v) { return v.key == key; });
    if (it != d.values.end()) {
        // An identical repeat is neither logged nor told again. A changed account of a told value
        // sets toldValues to 0, so the next notice starts over from the first value.
        if (it->found == found && it->used == used) return;
        *it = {key, found, used};
        // told already: tell the better account again
        if (static_cast<std::size_t>(it - d.values.begin()) < d.toldValues) d.toldValues = 0;
    } else {
        d.values.push_back({key, found, used});
    }
    Log::Write("Preferences: \"" + key + "\" held " + found + "; " + used + " is used instead" +
               (d.copy.empty() ? " (no copy of the file could be kept)"
                               : "; the file as it was is kept at " + d.copy));
}

void PrefsDamage::Problem(const std::string& text) {
    DamageState& d = DamageNotes();
    if (std::find(d.problems.begin(), d.problems.end(), text) != d.problems.end()) return;
    d.problems.push_back(text);
    Log::Write("Preferences: " + text);
}

void PrefsDamage::Kept(const std::string& copy) {
    DamageNotes().copied = true;
    DamageNotes().copy = copy;
}

const std::vector<PrefsDamage::Value>& PrefsDamage::Values() { return DamageNotes().values; }
const std::string& PrefsDamage::Copy() { return DamageNotes().copy; }

// Short enough for a message window: the keys and what is used now; what was found is in the log.
std::string PrefsDamage::TakeNotice() {
    constexpr std::size_t MaxListed = 2;
    DamageState& d = DamageNotes();
    std::string text;
    for (std::size_t i = d.toldProblems; i < d.problems.size(); ++i) text += d.problems[i] + "\n";
    if (d.toldValues < d.values.size()) {
        text += "Saved values that could not be read were replaced:";
        // With five untold values, end is toldValues + 2: two are listed and the text adds "and 3
        // more".
        const std::size_t end = std::min(d.values.size(), d.toldValues + MaxListed);
        for (std::size_t i = d.toldValues; i < end; ++i)
            text += "\n" + d.values[i].key + " -> " + d.values[i].used;
        if (end < d.values.size())
            text += "\nand " + std::to_string(d.values.size() - end) + " more (the log names them)";
        text += d.copy.empty() ? "\nNo copy of the old file could be kept."
                               : "\nThe old file is kept as " + fs::path(d.copy).filename().string();
    }
    d.toldProblems = d.problems.size();
    // Values that were only counted in the "more" line become told as well.
    d.toldValues = d.values.size();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

bool PrefsDamage::Pending() {
    const DamageState& d = DamageNotes();
    return d.toldValues < d.values.size() || d.toldProblems < d.problems.size();
}

// Also resets copied, so the next report asks the store for a fresh copy.
void PrefsDamage::Clear() { DamageNotes() = {}; }

}  // namespace Tarvo
