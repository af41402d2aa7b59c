#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
    std::unique_ptr<std::ofstream> file;
    bool echo = true;
    LogLevel minStderr = LogLevel::Debug;
};

LogState& State() {
    static LogState* state = new LogState();  // outlives static destructors that may still log
    return *state;
}

const char* Tag(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "D";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

}  // namespace

void Log::Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    std::vector<Sink> sinks;
    {
        std::lock_guard<std::mutex> lock(State().mutex);
        auto& s = State();
        if (s.echo && level >= s.minStderr) {
            std::fprintf(stderr, "[%s] %s\n", Tag(level), line.text.c_str());
        }
        if (s.file && s.file->good()) {
            *s.file << '[' << Tag(level) << "] " << line.text << '\n';
            s.file->flush();
        }
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    // Sinks run outside the lock so that a sink may log or remove itself.
    for (auto& sink : sinks) sink(line);
}

void Log::SetFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().file.reset();
    if (!path.empty()) {
        State().file = std::make_unique<std::ofstream>(path, std::ios::app);
    }
}

void Log::SetEchoToStderr(bool on) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().echo = on;
}

void Log::SetMinimumStderrLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().minStderr = level;
}

int Log::AddSink(Sink sink) {
    std::lock_guard<std::mutex> lock(State().mutex);
    int id = State().nextSink++;
    State().sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().sinks.erase(id);
}

LogCapture::LogCapture() {
    sink_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return Count(level, fragment) > 0;
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

bool LogCapture::HasExact(LogLevel level, std::string_view text) const {
    for (auto& l : lines_)
        if (l.level == level && l.text == text) return true;
    return false;
}

std::string LogCapture::Dump() const {
    std::string out;
    for (auto& l : lines_) {
        out += '[';
        out += Tag(l.level);
        out += "] ";
        out += l.text;
        out += '\n';
    }
    return out;
}

}  // namespace engine
