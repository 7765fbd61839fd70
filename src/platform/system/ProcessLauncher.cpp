/*
 * Starts programs with posix_spawnp and either waits for them while gathering their output or
 * leaves them running. Spawn holds the child's set-up and turns a failed start into a status and a
 * sentence. Run then alternates between waitpid, poll and ReadSome until the program ends or its
 * deadline passes, and Describe translates the wait status; Start leaves that wait to a detached
 * thread. The scripted launcher starts nothing and answers from its callback or a default. Callers
 * reach whichever launcher is current through ProcessLauncher().
 */
#include "platform/system/ProcessLauncher.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "platform/system/Log.h"
#include "platform/system/Replaceable.h"

namespace Tarvo {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double DefaultLimit = 10;
constexpr double LongestLimit = 86400;

std::string Quoted(const std::string& program) { return "'" + program + "'"; }

// %g drops trailing zeros: 10 gives "10" and 2.5 gives "2.5".
std::string SecondsText(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}

// The child's set-up, shared by Run and Start: no inherited descriptors beyond 0-2, default signal
// handling and an empty signal mask whatever the game changed.
class Spawn {
public:
    // The mask and the default-signal set stored here take effect only through the flags that
    // Flags sets, so Flags must be called before Go.
    Spawn() {
        posix_spawn_file_actions_init(&files_);
        posix_spawnattr_init(&attr_);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attr_, &none);
        posix_spawnattr_setsigdefault(&attr_, &all);
    }
    ~Spawn() {
        posix_spawn_file_actions_destroy(&files_);
        posix_spawnattr_destroy(&attr_);
    }
    Spawn(const Spawn&) = delete;
    Spawn& operator=(const Spawn&) = delete;

    void NullInput(int fd, int flags) {
        posix_spawn_file_actions_addopen(&files_, fd, "/dev/null", flags, 0);
    }
    void Dup(int from, int to) { posix_spawn_file_actions_adddup2(&files_, from, to); }
    // Replaces the whole flag set, so pass every extra in one call. Group 0 makes the child leader
    // of a new group whose id is its own pid, which Run relies on to kill the group.
    void Flags(short extra, pid_t group = 0) {
        posix_spawnattr_setflags(&attr_,
                                 static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | extra));
        if (extra & POSIX_SPAWN_SETPGROUP) posix_spawnattr_setpgroup(&attr_, group);
    }

    // Starts it; on failure fills the result's status and error.
    bool Go(const std::vector<std::string>& argv, pid_t& pid, ProcessResult& result) {
        // Run and Start read argv[0] after a successful Go; this check is what guarantees that it
        // exists.
        if (argv.empty() || argv[0].empty()) {
            result.status = ProcessResult::Status::NotStarted;
            result.error = "no program given";
            return false;
        }
        // File actions run in the order they were added, so this has to come after the Dup calls:
        // closing from 3 up any earlier would close the pipe ends before they are copied to 1 and
        // 2.
        posix_spawn_file_actions_addclosefrom_np(&files_, 3);
        std::vector<char*> args;
        // The pointers borrow the strings in argv, which outlive the call; the cast only satisfies
        // the C signature, since posix_spawnp does not change them.
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // Returns the error number itself, so the code below tests rc and not errno.
        int rc = posix_spawnp(&pid, argv[0].c_str(), &files_, &attr_, args.data(), environ);
        if (rc == 0) return true;
        const std::string& program = argv[0];
        if (rc == ENOENT || rc == ENOTDIR) {
            result.status = ProcessResult::Status::NotFound;
            result.error =
                "cannot start " + Quoted(program) + ": " +
                (program.find('/') == std::string::npos ? "no such program on PATH" : "no such file");
        } else {
            result.status = ProcessResult::Status::NotStarted;
            result.error = "cannot start " + Quoted(program) + ": " +
                           (rc == EACCES ? "not allowed to run it" : std::strerror(rc));
        }
        return false;
    }

private:
    posix_spawn_file_actions_t files_;
    posix_spawnattr_t attr_;
};

// Reads what is there without blocking; false once the writer's end is closed.
bool ReadSome(int fd, std::string& into) {
    char buf[16384];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0) {
            // Room left under the cap: with 1,048,000 bytes held, 576 remain, so a full
            // 16,384-byte read adds 576 and drops the rest. Reading goes on past the cap because a
            // full pipe would block the program.
            std::size_t room = ProcessResult::MaxCapture - std::min(into.size(), ProcessResult::MaxCapture);
            into.append(buf, std::min(static_cast<std::size_t>(n), room));
            continue;
        }
        if (n == 0) return false;
        if (errno == EINTR) continue;
        // An empty pipe whose writer is still there counts as open; any other error is treated
        // like a closed end.
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
}

// Expects the status of a program that has ended. An exit leaves `error` empty even when the code
// is not 0, so callers have to look at exitCode.
void Describe(int status, const std::string& program, ProcessResult& r) {
    if (WIFEXITED(status)) {
        r.status = ProcessResult::Status::Exited;
        r.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        r.status = ProcessResult::Status::Signalled;
        r.error = Quoted(program) + " was ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
                  strsignal(WTERMSIG(status)) + ")";
    }
}

// Retries when a signal interrupts the wait. With WNOHANG it returns 0 while the program is still
// running, so callers compare the result with the pid.
pid_t WaitFor(pid_t pid, int& status, int flags) {
    for (;;) {
        pid_t w = waitpid(pid, &status, flags);
        if (w >= 0 || errno != EINTR) return w;
    }
}

Replaceable<IProcessLauncher, SystemProcessLauncher> launcher;

}  // namespace

Task<ProcessResult> SystemProcessLauncher::RunAsync(ProcessRequest request) {
    // The request moves into the closure, so the worker does not depend on anything the caller
    // keeps alive.
    return RunOnWorker([request = std::move(request)] { return SystemProcessLauncher().Run(request); });
}

ProcessResult SystemProcessLauncher::Run(const ProcessRequest& request) {
    ProcessResult r;
    // NaN fails the `> 0` test and gets the default as well. The upper cap keeps the conversion to
    // clock ticks in range: infinity becomes 86400.
    double limit =
        request.timeLimitSeconds > 0 ? std::min(request.timeLimitSeconds, LongestLimit) : DefaultLimit;
    int out[2], err[2];
    // Close-on-exec keeps these ends out of a program that another thread starts meanwhile; the
    // copies dup2 makes at 1 and 2 do not inherit the flag.
    if (pipe2(out, O_CLOEXEC) != 0) {
        r.error = std::string("cannot start a program: ") + std::strerror(errno);
        return r;
    }
    if (pipe2(err, O_CLOEXEC) != 0) {
        r.error = std::string("cannot start a program: ") + std::strerror(errno);
        close(out[0]);
        close(out[1]);
        return r;
    }
    // Only our ends read without blocking; the program writes as it always does.
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    fcntl(err[0], F_SETFL, O_NONBLOCK);
    pid_t pid = -1;
    bool started;
    {
        Spawn spawn;
        spawn.NullInput(0, O_RDONLY);
        spawn.Dup(out[1], 1);
        spawn.Dup(err[1], 2);
        // A group of its own, so a time-out also stops what it started.
        spawn.Flags(POSIX_SPAWN_SETPGROUP, 0);
        started = spawn.Go(request.argv, pid, r);
    }
    // Our copies of the write ends must go, or the pipes would never report their end while this
    // process holds them open.
    close(out[1]);
    close(err[1]);
    if (!started) {
        close(out[0]);
        close(err[0]);
        return r;
    }
    const std::string& program = request.argv[0];
    auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limit));
    bool outOpen = true, errOpen = true, exited = false, timedOut = false;
    int status = 0;
    for (;;) {
        if (!exited && WaitFor(pid, status, WNOHANG) == pid) exited = true;
        if (exited) {
            // What it wrote is in the pipes; a program it started may keep them open, so do not wait on them.
            if (outOpen) ReadSome(out[0], r.out);
            if (errOpen) ReadSome(err[0], r.err);
            break;
        }
        auto now = Clock::now();
        if (now >= deadline) {
            timedOut = true;
            break;
        }
        // The added 1 rounds up, so 3.7 ms left waits 4 ms and does not wake just short of the
        // deadline. The cap of 20 bounds how late an exit is noticed when something else keeps the
        // pipes open and silent.
        int waitMs = static_cast<int>(std::clamp<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1, 1, 20));
        if (outOpen || errOpen) {
            pollfd fds[2];
            int n = 0;
            if (outOpen) fds[n++] = {out[0], POLLIN, 0};
            if (errOpen) fds[n++] = {err[0], POLLIN, 0};
            if (poll(fds, static_cast<nfds_t>(n), waitMs) > 0) {
                // Both pipes are tried whichever one poll reported; they do not block, so an empty
                // one returns at once and stays open.
                if (outOpen) outOpen = ReadSome(out[0], r.out);
                if (errOpen) errOpen = ReadSome(err[0], r.err);
            }
        } else {
            // The program closed both outputs but still runs: with nothing to poll, a short sleep
            // keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    close(out[0]);
    close(err[0]);
    if (timedOut) {
        // The negative pid addresses the whole group; the second kill reaches the program itself
        // even if it moved to another group. It has not been waited for yet, so the pid cannot
        // have been reused. The blocking wait then reaps it.
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
        WaitFor(pid, status, 0);
        r.status = ProcessResult::Status::TimedOut;
        r.error = Quoted(program) + " did not finish within " + SecondsText(limit) + " s and was stopped";
        return r;
    }
    Describe(status, program, r);
    return r;
}

ProcessResult SystemProcessLauncher::Start(const std::vector<std::string>& argv) {
    ProcessResult r;
    pid_t pid = -1;
    {
        Spawn spawn;
        spawn.NullInput(0, O_RDONLY);
        spawn.NullInput(1, O_WRONLY);
        spawn.NullInput(2, O_WRONLY);
        spawn.Flags(POSIX_SPAWN_SETSID);
        if (!spawn.Go(argv, pid, r)) return r;
    }
    r.status = ProcessResult::Status::Started;
    // Collects its end, so it leaves no zombie, and says when it went wrong.
    std::thread([pid, program = argv[0]] {
        int status = 0;
        // Without a status there is nothing to report, so the thread just ends.
        if (WaitFor(pid, status, 0) != pid) return;
        ProcessResult end;
        Describe(status, program, end);
        if (end.status == ProcessResult::Status::Exited && end.exitCode != 0)
            Log::Write("process: " + Quoted(program) + " ended with exit code " +
                       std::to_string(end.exitCode));
        else if (end.status == ProcessResult::Status::Signalled)
            Log::Write("process: " + end.error);
    }).detach();
    return r;
}

ProcessResult ScriptedProcessLauncher::Run(const ProcessRequest& request) {
    // Recorded before `answer` runs, so the callback can already find this call in `ran`.
    ran.push_back(request.argv);
    if (answer) return answer(request.argv);
    ProcessResult r;
    r.status = ProcessResult::Status::Exited;
    r.exitCode = 0;
    return r;
}

Task<ProcessResult> ScriptedProcessLauncher::RunAsync(ProcessRequest request) {
    return Task<ProcessResult>::FromResult(Run(request));
}

ProcessResult ScriptedProcessLauncher::Start(const std::vector<std::string>& argv) {
    ran.push_back(argv);
    if (answer) return answer(argv);
    ProcessResult r;
    r.status = ProcessResult::Status::Started;
    return r;
}

// Fetch it at each use: a reference kept across SetProcessLauncher still names the earlier
// launcher. The replacement is not owned and must stay alive while it is set.
IProcessLauncher& ProcessLauncher() { return launcher.Get(); }
void SetProcessLauncher(IProcessLauncher* replacement) { launcher.Set(replacement); }

}  // namespace Tarvo
