#pragma once

namespace Tarvo {

// The process's memory holds a secret from now on (a private key being typed or used): no core dump is
// written and no other process of the user may read it. Stays so until the process ends.
class SecretMemory {
public:
    static void KeepOutOfDumps();
    static bool KeptOutOfDumps();
};

}  // namespace Tarvo
