#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

// The engine's log: plain lines, no levels. Lines go to stderr and to the log file when one is open;
// tests can add a sink to read what was written.
class Log {
public:
    static void Write(std::string_view line);
    // Opens (appends to) a log file beside the stderr output; an empty path closes it.
    static bool OpenFile(const std::string& path);
    static void SetStderr(bool on);

    using Sink = std::function<void(std::string_view)>;
    // Returns an id for RemoveSink. Sinks run on the writing thread, under the log's lock.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects every line written while it lives (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> Lines() const;
    bool Contains(std::string_view fragment) const;
    std::string All() const;

private:
    int id_;
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace Tarvo
