/*
 * Guards a store with a non-blocking flock on a file beside it. The open descriptor in fd_ is the
 * lock: Take keeps it on success, and Release or the destructor closes it. The holder's process id
 * in the file is only information for the next game.
 */
#include "platform/prefs/PrefsLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/system/Log.h"

namespace Tarvo {

PrefsLock::~PrefsLock() { Release(); }

void PrefsLock::Release() {
    if (fd_ >= 0) close(fd_);  // closing drops the lock
    fd_ = -1;
}

PrefsLock::Outcome PrefsLock::Take(const std::string& storePath) {
    // A second open of the same file would conflict with this object's own earlier lock.
    Release();
    holder = 0;
    const std::string path = storePath + ".lock";
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // O_CLOEXEC keeps programs the game starts from inheriting the descriptor and holding the lock
    // after it ends.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Write("Preferences: cannot make the lock " + path + ": " + std::strerror(errno));
        return Outcome::NoLock;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since pread and close may change errno.
        const int err = errno;
        char buf[32] = {};
        if (pread(fd, buf, sizeof buf - 1, 0) > 0) holder = std::strtol(buf, nullptr, 10);
        close(fd);
        if (err == EWOULDBLOCK) return Outcome::Held;
        Log::Write("Preferences: cannot lock " + path + ": " + std::strerror(err));
        return Outcome::NoLock;
    }
    // Who holds it, for the message the next game shows.
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) < 0)
        Log::Write("Preferences: cannot note this game in " + path);
    fd_ = fd;
    return Outcome::Taken;
}

}  // namespace Tarvo
