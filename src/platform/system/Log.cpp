/*
 * Writes each line to stderr, then to the open file, then to the sinks, all held in one
 * process-wide state behind one mutex. LogCapture is built on the sinks: it registers one on
 * construction, gathers lines in a buffer with its own mutex, and unregisters on destruction.
 * Sinks run with the log's mutex held, so a sink must not call back into Log, which would lock
 * that mutex again.
 */
#include "platform/system/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace Tarvo {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool toStderr = true;
    int nextId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: logging may happen during static teardown
    return *state;
}

}  // namespace

void Log::Write(std::string_view line) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.toStderr) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file.is_open()) {
        s.file << line << '\n';
        // Flushed after each line, so what was logged just before a crash has already left the
        // stream's buffer.
        s.file.flush();
    }
    for (auto& [id, sink] : s.sinks) sink(line);
}

bool Log::OpenFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An ofstream that is still open refuses a second open, so the old file goes first.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::SetStderr(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = on;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not handed out again, so removing an old id cannot hit a newer
    // sink.
    s.sinks.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

struct LogCapture::Impl {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

LogCapture::LogCapture() : impl_(std::make_shared<Impl>()) {
    // The sink shares ownership of the buffer instead of holding `this`, so it does not depend on
    // the capture object's address or lifetime.
    auto impl = impl_;
    id_ = Log::AddSink([impl](std::string_view line) {
        std::lock_guard lock(impl->mutex);
        impl->lines.emplace_back(line);
    });
}

// Waits for the log's lock, so a Write in progress finishes first and no line arrives afterwards.
LogCapture::~LogCapture() { Log::RemoveSink(id_); }

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(impl_->mutex);
    return std::any_of(impl_->lines.begin(), impl_->lines.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

std::string LogCapture::All() const {
    std::lock_guard lock(impl_->mutex);
    std::string all;
    for (auto& l : impl_->lines) all += l + "\n";
    return all;
}

}  // namespace Tarvo
