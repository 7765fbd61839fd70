#pragma once
#include <optional>
#include <string>

#include "slot/maths/Machine.h"

namespace Tarvo {

// Reads machine files (docs/machine-format.md). A bad file gives no machine and one message naming the
// file and the place ("machines/classic.json: payTable[3].line[2]: no symbol 'bel'"); nothing is
// half-built. A good machine comes back validated, with its full pay table.
class MachineFile {
public:
    // assets/machines/NAME.json, through the asset roots.
    static std::optional<Machine> Load(const std::string& name, std::string* error = nullptr);
    // A file anywhere (the statistics tool); the machine is named after the file.
    static std::optional<Machine> LoadPath(const std::string& path, std::string* error = nullptr);
    // The text of a machine file; `file` names it in messages, `name` names the machine.
    static std::optional<Machine> Parse(const std::string& text, const std::string& file,
                                        const std::string& name, std::string* error = nullptr);
};

}  // namespace Tarvo
