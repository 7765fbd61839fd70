/*
 * Clears the process's dumpable flag through prctl and reads that flag back.
 */
#include "platform/system/SecretMemory.h"

#include <sys/prctl.h>

namespace Tarvo {

void SecretMemory::KeepOutOfDumps() { prctl(PR_SET_DUMPABLE, 0, 0, 0, 0); }

bool SecretMemory::KeptOutOfDumps() { return prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0; }

}  // namespace Tarvo
