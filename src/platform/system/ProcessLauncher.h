#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Task.h"

namespace Tarvo {

// A program to run and its arguments, handed over exactly as they are. No shell ever reads them, so a
// blank, a quote, a ';' or a '$' in an argument is only that character.
struct ProcessRequest {
    std::vector<std::string> argv;  // argv[0]: a program name looked up on PATH, or a path (with a '/')
    // Past it the program, and whatever it started, is killed and the run reports TimedOut. A limit that
    // is not a positive number means the default; more than a day means a day.
    double timeLimitSeconds = 10;
};

struct ProcessResult {
    enum class Status { Exited, Signalled, TimedOut, NotFound, NotStarted, Started };
    Status status = Status::NotStarted;
    int exitCode = -1;     // when it Exited
    std::string out, err;  // what it wrote, up to MaxCapture bytes each (the rest is read and dropped)
    std::string error;     // why not, as a sentence, for every status but Exited and Started
    bool Succeeded() const { return status == Status::Exited && exitCode == 0; }
    static constexpr std::size_t MaxCapture = 1 << 20;
};

// Starts programs. Run waits for the end with the output captured; Start leaves a program running on its
// own (a browser opener). The program's input is empty and it gets none of the game's open files.
//     auto r = ProcessLauncher().Run({{"notify-send", "--app-name=Tarvo", "--", title, text}, 5});
//     if (!r.Succeeded()) Log::Write("reminder not shown: " + (r.error.empty() ? r.err : r.error));
class IProcessLauncher {
public:
    virtual ~IProcessLauncher() = default;
    // Blocks until the program ends or its time limit passes.
    virtual ProcessResult Run(const ProcessRequest& request) = 0;
    // Run on a worker thread, ending on the main thread: for the frame loop, which must not block. The
    // task never fails; its result tells what happened.
    virtual Task<ProcessResult> RunAsync(ProcessRequest request) = 0;
    // Starts the program in a session of its own, with its output discarded, and returns at once: Started,
    // NotFound or NotStarted. Nothing waits for it; an unsuccessful end is logged when it comes.
    virtual ProcessResult Start(const std::vector<std::string>& argv) = 0;
};

// Through posix_spawn.
class SystemProcessLauncher final : public IProcessLauncher {
public:
    ProcessResult Run(const ProcessRequest& request) override;
    Task<ProcessResult> RunAsync(ProcessRequest request) override;  // needs nothing of this object
    ProcessResult Start(const std::vector<std::string>& argv) override;
};

// Records what it is asked to run and answers as the test says (by default: exited with 0, or Started).
// RunAsync ends at once. For the main thread only.
class ScriptedProcessLauncher final : public IProcessLauncher {
public:
    ProcessResult Run(const ProcessRequest& request) override;
    Task<ProcessResult> RunAsync(ProcessRequest request) override;
    ProcessResult Start(const std::vector<std::string>& argv) override;

    std::vector<std::vector<std::string>> ran;  // every argument list, Run and Start alike, in order
    std::function<ProcessResult(const std::vector<std::string>& argv)> answer;
};

// The launcher the game uses: the system's until one is set.
IProcessLauncher& ProcessLauncher();
void SetProcessLauncher(IProcessLauncher* launcher);  // nullptr restores the system's

}  // namespace Tarvo
