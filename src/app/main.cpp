#include "platform/system/Log.h"

int main() {
    Tarvo::Log::Write("tarvo: engine not built yet");
    return 0;
}
