#pragma once
#include <sys/types.h>
#include <unistd.h>

#include <functional>

namespace Tarvo {

// A forked child that reports to the test through a pipe, for the tests that kill a writer mid-work.
struct ReportingChild {
    pid_t pid = -1;    // -1: no child
    int reports = -1;  // the read end, the test's to close

    // Runs `work(writeEnd)` in the child, which never returns from it (it ends by _exit or by a kill).
    static ReportingChild Start(const std::function<void(int writeEnd)>& work) {
        int fds[2];
        if (pipe(fds) != 0) return {};
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            work(fds[1]);
            _exit(0);
        }
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            return {};
        }
        return {pid, fds[0]};
    }
};

}  // namespace Tarvo
