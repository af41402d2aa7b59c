#pragma once
// Debug, warning and error lines for the whole program. Lines go to standard
// error, to a log file in the data folder once one is set, and to any sinks
// (tests capture lines through LogCapture).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Debug(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Opens (appends to) a log file; an empty path closes it.
    static void SetFile(const std::string& path);
    static void SetEchoToStderr(bool on);
    static void SetMinimumStderrLevel(LogLevel level);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Records every line written while it lives; used by tests to assert exact lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level, std::string_view fragment) const;
    bool HasExact(LogLevel level, std::string_view text) const;
    void Clear() { lines_.clear(); }
    std::string Dump() const;

private:
    int sink_ = 0;
    std::vector<LogLine> lines_;
};

}  // namespace engine
