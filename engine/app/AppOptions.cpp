/*
 * Turns the command line into an AppOptions and holds the matching help text. Parse walks the
 * arguments once from left to right, writing into the caller's options as it goes, and stops at
 * the first bad one with a message. Options parsed before an error therefore stay set, and a
 * repeated option takes its last value. Usage is plain text kept apart from Parse, so a new option
 * has to be added to both.
 */
#include "engine/app/AppOptions.h"

#include <charconv>
#include <string_view>

namespace engine {
namespace {

// Accepts the text only if the number uses all of it: "12" passes, while "12x", " 12" and a value
// too large for T are refused.
template <typename T>
bool ParseNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

const char* AppOptions::Usage() {
    return "usage: halvoran [--headless] [--frames N] [--screenshot FILE] [--dump-ui] [--data-dir DIR]\n"
           "                [--seed N] [--script FILE] [--demo] [--check-content] [--debug-tools]\n"
           "  --headless         no window and no sound\n"
           "  --frames N         run N frames of 1/60 s, then exit (1 by default with --screenshot or "
           "--dump-ui)\n"
           "  --screenshot FILE  after the frames, write the screen as a PNG\n"
           "  --dump-ui          after the frames, print the tree of open canvases\n"
           "  --data-dir DIR     keep saves and preferences in DIR\n"
           "  --seed N           seed the random generator\n"
           "  --script FILE      play a script of input and checks\n"
           "  --demo             show the engine's demo screen instead of the game\n"
           "  --check-content    load and check all content, print every error, exit non-zero on any\n"
           "  --debug-tools      the testers' debug panel and tuning inputs (in builds that carry them)\n";
}

bool AppOptions::Parse(int argc, const char* const* argv, AppOptions& o, std::string& error) {
    // Remembers that --frames appeared, so that an explicit 0 is kept even with --screenshot,
    // instead of being raised to 1 at the end.
    bool framesGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Advances the loop's own index, so the value is not read again as an option. Whatever
        // comes next is taken, even if it begins with dashes.
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--dump-ui") {
            o.dumpUi = true;
        } else if (a == "--check-content") {
            o.checkContent = true;
        } else if (a == "--debug-tools") {
            o.debugTools = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // Negative counts are refused because -1 in this field means running in real time,
            // which is chosen by leaving the option out.
            if (!ParseNumber(v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number of frames, not \"" + std::string(v) + "\"";
                return false;
            }
            framesGiven = true;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // Parsed into a local first, so the optional stays unset when the text is bad; being
            // unsigned, it also refuses "-1".
            uint32_t seed = 0;
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a number from 0 to 4294967295, not \"" + std::string(v) + "\"";
                return false;
            }
            o.seed = seed;
        } else if (a == "--screenshot" || a == "--data-dir" || a == "--script") {
            if (!value(v)) return false;
            // An empty string in these fields means the option was not given, so an empty value
            // would be silently ignored if it were let through.
            if (v.empty()) {
                error = std::string(a) + " needs a value";
                return false;
            }
            (a == "--screenshot" ? o.screenshot : a == "--data-dir" ? o.dataDir : o.script) = std::string(v);
        } else {
            error = "unknown option " + std::string(a);
            return false;
        }
    }
    // A picture or a dump of a world that never ran a frame would miss every Start and layout.
    if (!framesGiven && o.script.empty() && (!o.screenshot.empty() || o.dumpUi)) o.frames = 1;
    return true;
}

}  // namespace engine
