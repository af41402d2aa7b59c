/*
 * Turns a text script into a flat list of checked commands, then plays them one after another by
 * queueing input and ticking the frame loop. Run parses everything first, includes spliced in, so
 * a bad line stops the script before any frame has run. Execute then handles one command at a
 * time: presses and drags go through Aim to find their screen point, while waits go through
 * WaitFrame, which also taps the objects named by dismiss. Whatever goes wrong ends as a text in
 * failure_ and a false that travels back to Run, which prints it and gives the exit code.
 */
#include "engine/script/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "engine/app/AppOptions.h"
#include "engine/app/AppRunner.h"
#include "engine/app/DumpUiTree.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputQueue.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Readability.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"

namespace engine {

// A new verb needs its row in kSyntax, a case in Parse that checks its arguments and a case in
// Execute. Without the last one it would pass and do nothing, since Execute returns true after its
// switch.
enum class ScriptVerb {
    Frames,
    Seconds,
    Click,
    Hold,
    Drag,
    Key,
    Type,
    ExpectText,
    ExpectActive,
    ExpectInactive,
    ExpectLog,
    ExpectReadable,
    WaitActive,
    WaitText,
    TimeScale,
    Screenshot,
    DumpUi,
    Call,
    WaitCall,
    Dismiss,
    Quit
};

// One parsed line. The fields are shared between verbs, and Parse fills just those its verb uses.
struct ScriptRunner::Command {
    std::string where;   // the line's number, after its file's name for an included line
    std::string source;  // the line without its comment, as printed
    std::string verbName;
    ScriptVerb verb = ScriptVerb::Quit;
    // Also the registered name that call and wait-call look up.
    std::string path;  // object path, or the file of screenshot and dump-ui
    std::string text;
    // a holds the frame count, the seconds, the time scale or DX, depending on the verb; b is used
    // for DY alone.
    double a = 0, b = 0;
    KeyCode key = KeyCode::None;
    std::vector<std::string> args;  // of call
};

namespace {

constexpr int kDragSteps = 10;
// The script itself is depth 0, so eight levels of included files may nest below it. The limit
// also ends a file that includes itself.
constexpr int kMaxIncludeDepth = 8;

struct Word {
    std::string value;
    // Byte offsets with end one past the word. Span and the printed source cut the original line
    // by them, which keeps its spacing.
    size_t begin = 0, end = 0;  // in the line, quotes included
    bool quoted = false;
};

// Writes a text the way Split reads it back, so a value from a failure message can be pasted into
// a script. For example a"b becomes "a\"b" and a line break becomes \n.
std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + '"';
}

// Words of a line up to a comment; false with `error` on an unclosed quote.
bool Split(const std::string& line, std::vector<Word>& words, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        Word w;
        w.begin = i;
        // Tested only where a word begins, so a '#' inside a word, as in Item#2, stays part of it.
        if (line[i] == '#') break;
        if (line[i] == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash before n gives a line break, and before another character gives that
                // character itself, so \" does not end the word.
                if (c == '\\' && i < line.size()) {
                    char e = line[i++];
                    w.value += e == 'n' ? '\n' : e;
                } else {
                    w.value += c;
                }
            }
            if (!closed) {
                error = "a quote is not closed";
                return false;
            }
        } else {
            // A quote in the middle of an unquoted word is an ordinary character here; it opens a
            // quoted word only at the start.
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                w.value += line[i++];
        }
        w.end = i;
        words.push_back(std::move(w));
    }
    return true;
}

// The words from `first` to `last` as one text: a lone quoted word unquoted, otherwise as written.
std::string Span(const std::string& line, const std::vector<Word>& words, size_t first, size_t last) {
    // With several words the quotes stay in the text: "a" b is taken with its quote marks, while
    // "a b" alone gives a b.
    if (first == last && words[first].quoted) return words[first].value;
    return line.substr(words[first].begin, words[last].end - words[first].begin);
}

// The whole word must be used up by strtod, so 2s is refused, as are inf and nan.
bool Number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

// The spelling matters as well as the value: 3 passes, but 3.0 and 3e1 are refused although both
// are whole.
bool WholeNumber(const std::string& s, double& out) {
    return Number(s, out) && out >= 0 && std::floor(out) == out &&
           s.find_first_of(".eE") == std::string::npos;
}

// "back", the names ParseKeyCode knows, or a key code's own name ("LeftArrow", "Alpha1").
bool Key(const std::string& name, KeyCode& out) {
    // The parser's own names win; the loop below is a fallback that compares the names without
    // regard to case.
    if (ParseKeyCode(name, out)) return true;
    auto lower = [](std::string s) {
        // The cast is needed because tolower is undefined for negative char values.
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
        if (lower(KeyCodeName(static_cast<KeyCode>(k))) == lower(name)) {
            out = static_cast<KeyCode>(k);
            return true;
        }
    return false;
}

struct Syntax {
    const char* name;
    ScriptVerb verb;
    const char* usage;
};

// Parse looks the verb up here and puts the usage in brackets after its complaint. The include
// line has no row, as Parse handles it before the lookup and it never becomes a command.
const Syntax kSyntax[] = {
    {"frames", ScriptVerb::Frames, "frames N"},
    {"seconds", ScriptVerb::Seconds, "seconds S"},
    {"click", ScriptVerb::Click, "click PATH"},
    {"hold", ScriptVerb::Hold, "hold PATH S"},
    {"drag", ScriptVerb::Drag, "drag PATH DX DY"},
    {"key", ScriptVerb::Key, "key NAME"},
    {"type", ScriptVerb::Type, "type PATH TEXT"},
    {"expect-text", ScriptVerb::ExpectText, "expect-text PATH TEXT"},
    {"expect-active", ScriptVerb::ExpectActive, "expect-active PATH"},
    {"expect-inactive", ScriptVerb::ExpectInactive, "expect-inactive PATH"},
    {"expect-log", ScriptVerb::ExpectLog, "expect-log TEXT"},
    {"expect-readable", ScriptVerb::ExpectReadable, "expect-readable"},
    {"wait-active", ScriptVerb::WaitActive, "wait-active PATH S"},
    {"wait-text", ScriptVerb::WaitText, "wait-text PATH TEXT S"},
    {"timescale", ScriptVerb::TimeScale, "timescale F"},
    {"screenshot", ScriptVerb::Screenshot, "screenshot FILE"},
    {"dump-ui", ScriptVerb::DumpUi, "dump-ui FILE"},
    {"call", ScriptVerb::Call, "call NAME [ARGS...]"},
    {"wait-call", ScriptVerb::WaitCall, "wait-call S NAME [ARGS...]"},
    {"dismiss", ScriptVerb::Dismiss, "dismiss PATH"},
    {"quit", ScriptVerb::Quit, "quit"},
};

// Each frame gets the same step, so a script's timing counts in frames and not in wall clock time.
void Tick() {
    FrameLoop::Tick(ScriptRunner::kStep);
}

// Frames of the fixed step that cover `seconds`.
int FramesFor(double seconds) {
    // Rounds up to whole frames: 0.51 s is 30.6 steps and gives 31. The small subtraction keeps a
    // rounding error in the division from adding a frame when the time is an exact multiple, so
    // 0.5 s gives 30.
    return static_cast<int>(std::ceil(seconds / ScriptRunner::kStep - 1e-6));
}

std::string Seconds(double s) {
    std::ostringstream o;
    o << s << " s";
    return o.str();
}

// Walks down one path part per level and collects the objects that match the last part. Siblings
// with the same name are all followed, so one path can give several objects. A destroyed object is
// dropped together with what is below it.
void MatchBelow(GameObject* go, const std::vector<std::string>& parts, size_t at,
                std::vector<GameObject*>& out) {
    if (go->IsDestroyed() || go->name() != parts[at]) return;
    if (at + 1 == parts.size()) {
        out.push_back(go);
        return;
    }
    for (GameObject* child : go->Children()) MatchBelow(child, parts, at + 1, out);
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out) : out_(out), log_(std::make_unique<LogCapture>()) {}

// Defined here because destroying the unique_ptr needs the full LogCapture type, which the header
// only declares.
ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Install() {
    // Static, so the runner and its captured log outlive this call and are still there when the
    // hook runs later. The hook reads this variable itself, so a second Install makes it use the
    // new runner.
    static std::unique_ptr<ScriptRunner> runner;
    runner = std::make_unique<ScriptRunner>(std::cout);
    AppRunner::SetScriptHook([](const AppOptions& options) { return runner->RunFile(options.script); });
}

std::vector<GameObject*> ScriptRunner::FindAll(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(path);
    // Empty parts are skipped: /Root//Child finds the same as Root/Child, and a path of slashes
    // alone finds nothing.
    while (std::getline(in, part, '/'))
        if (!part.empty()) parts.push_back(part);
    std::vector<GameObject*> out;
    if (parts.empty()) return out;
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    // Added last, so FindActive prefers a match in a loaded scene over one in this scene.
    if (Scene* survivors = SceneManager::DontDestroyOnLoadScene()) scenes.push_back(survivors);
    for (Scene* scene : scenes)
        for (GameObject* root : scene->GetRootGameObjects()) MatchBelow(root, parts, 0, out);
    return out;
}

GameObject* ScriptRunner::FindActive(const std::string& path) {
    for (GameObject* go : FindAll(path))
        if (go->activeInHierarchy()) return go;
    return nullptr;
}

int ScriptRunner::RunFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        failure_ = "script: " + path + ": cannot be read";
        out_ << failure_ << std::endl;
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Must be set before Run, because includes are read while parsing. It is cleared afterwards so
    // that a later Run on plain text does not look in this folder.
    base_ = std::filesystem::path(path).parent_path().string();
    const int result = Run(text.str());
    base_.clear();
    return result;
}

int ScriptRunner::Run(const std::string& script) {
    // Failure and dismissals start afresh with each run, but the log does not: expect-log can
    // match a line written before this run began.
    failure_.clear();
    dismiss_.clear();
    std::vector<Command> commands;
    if (!Parse(script, commands)) {
        out_ << failure_ << std::endl;
        return 1;
    }
    // A world that never ran a frame has started nothing and laid nothing out.
    if (Time::frameCount() == 0) Tick();
    for (const Command& c : commands) {
        // Printed and flushed before the command runs, so if the program stops in the middle, the
        // last line shows where.
        out_ << "script:" << c.where << ": " << c.source << std::endl;
        bool quit = false;
        if (!Execute(c, quit)) {
            out_ << failure_ << std::endl;
            return 1;
        }
        // Ends the run with success at once; the remaining commands are skipped and no "passed"
        // line is printed.
        if (quit) return 0;
    }
    out_ << "script: passed (" << commands.size() << " commands)" << std::endl;
    return 0;
}

// Appends to out, so the commands of an included file land between those before and after its
// include line. Returns false with failure_ set at the first bad line, at whatever depth it
// stands.
bool ScriptRunner::Parse(const std::string& script, std::vector<Command>& out, const std::string& file,
                         int depth) {
    std::istringstream in(script);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The files are opened in binary, so lines ending in CR LF still carry the CR here; left
        // in, it would get into the printed source when a text ends the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = (file.empty() ? "" : file + ":") + std::to_string(number);
        std::string prefix = "script:" + where + ": ";
        std::vector<Word> words;
        std::string error;
        if (!Split(line, words, error)) {
            failure_ = prefix + error;
            return false;
        }
        // Blank and comment lines give no command, but they have been counted, so the numbers
        // match the file.
        if (words.empty()) continue;
        Command c;
        c.where = where;
        c.source = line.substr(words.front().begin, words.back().end - words.front().begin);
        c.verbName = words[0].value;
        if (c.verbName == "include") {
            // Lines many scripts share stand in one file, read in place of this line.
            if (words.size() != 2) {
                failure_ = prefix + "include: expected one file (include FILE)";
                return false;
            }
            if (depth >= kMaxIncludeDepth) {
                failure_ = prefix + "include: files include each other too deep";
                return false;
            }
            const std::string& name = words[1].value;
            std::filesystem::path at(name);
            // Resolved against the folder of the script being run, also for nested includes: a
            // file in a subfolder names its own includes from the script's folder, not from its
            // own.
            if (at.is_relative() && !base_.empty()) at = std::filesystem::path(base_) / at;
            std::ifstream included(at, std::ios::binary);
            if (!included) {
                failure_ = prefix + "include: " + name + " cannot be read";
                return false;
            }
            std::stringstream text;
            text << included.rdbuf();
            // Passes the name as written in the script, so a failure in it reads
            // "script:common.txt:3: ...".
            if (!Parse(text.str(), out, name, depth + 1)) return false;
            continue;
        }
        const Syntax* syntax = nullptr;
        for (auto& s : kSyntax)
            if (c.verbName == s.name) syntax = &s;
        if (!syntax) {
            failure_ = prefix + "unknown command " + Quote(c.verbName);
            return false;
        }
        c.verb = syntax->verb;
        // The verb is words[0], so argument k is words[k] and the last one is words[n].
        size_t n = words.size() - 1;  // arguments
        // Returns false every time, so that a case can report and leave Parse in one statement.
        auto bad = [&](const std::string& why) {
            failure_ = prefix + c.verbName + ": " + why + " (" + syntax->usage + ")";
            return false;
        };
        // Accepts negative numbers, which a drag needs to go left or down; seconds_at refuses
        // them.
        auto number_at = [&](size_t i, double& v, const char* what) {
            if (!Number(words[i].value, v))
                return bad(std::string("expected ") + what + ", got " + Quote(words[i].value));
            return true;
        };
        auto seconds_at = [&](size_t i, double& v, const char* what = "seconds") {
            if (!Number(words[i].value, v) || v < 0)
                return bad(std::string("expected ") + what + " (0 or more), got " + Quote(words[i].value));
            return true;
        };
        switch (c.verb) {
            case ScriptVerb::Frames:
                if (n != 1) return bad("expected one number");
                if (!WholeNumber(words[1].value, c.a))
                    return bad("expected a whole number of frames, got " + Quote(words[1].value));
                break;
            case ScriptVerb::Seconds:
            case ScriptVerb::TimeScale:
                if (n != 1) return bad("expected one number");
                if (!seconds_at(1, c.a, c.verb == ScriptVerb::Seconds ? "seconds" : "a time scale"))
                    return false;
                break;
            case ScriptVerb::Click:
            case ScriptVerb::ExpectActive:
            case ScriptVerb::ExpectInactive:
            case ScriptVerb::Screenshot:
            case ScriptVerb::DumpUi:
                if (n != 1) return bad(n == 0 ? "missing its argument" : "too many arguments");
                c.path = words[1].value;
                break;
            case ScriptVerb::Hold:
            case ScriptVerb::WaitActive:
                if (n != 2) return bad("expected a path and seconds");
                c.path = words[1].value;
                if (!seconds_at(2, c.a)) return false;
                break;
            case ScriptVerb::Drag:
                if (n != 3) return bad("expected a path and two distances");
                c.path = words[1].value;
                if (!number_at(2, c.a, "a distance in pixels") || !number_at(3, c.b, "a distance in pixels"))
                    return false;
                break;
            case ScriptVerb::Key:
                if (n != 1) return bad("expected one key name");
                if (!Key(words[1].value, c.key)) return bad("unknown key " + Quote(words[1].value));
                break;
            case ScriptVerb::Type:
            case ScriptVerb::ExpectText:
                if (n < 2) return bad("expected a path and a text");
                c.path = words[1].value;
                c.text = Span(line, words, 2, words.size() - 1);
                break;
            case ScriptVerb::ExpectLog:
                if (n < 1) return bad("expected a text");
                c.text = Span(line, words, 1, words.size() - 1);
                break;
            case ScriptVerb::WaitText:
                if (n < 3) return bad("expected a path, a text and seconds");
                c.path = words[1].value;
                // The last word is the seconds and all between path and seconds is the text:
                // "wait-text Panel/Title Well done 2" waits up to 2 s for "Well done".
                c.text = Span(line, words, 2, words.size() - 2);
                if (!seconds_at(words.size() - 1, c.a)) return false;
                break;
            case ScriptVerb::Call:
                if (n < 1) return bad("expected a command name");
                c.path = words[1].value;
                for (size_t i = 2; i < words.size(); ++i) c.args.push_back(words[i].value);
                break;
            case ScriptVerb::WaitCall:
                if (n < 2) return bad("expected seconds and a command name");
                if (!seconds_at(1, c.a)) return false;
                c.path = words[2].value;
                for (size_t i = 3; i < words.size(); ++i) c.args.push_back(words[i].value);
                break;
            case ScriptVerb::Dismiss:
                if (n != 1) return bad(n == 0 ? "missing its argument" : "too many arguments");
                c.path = words[1].value;
                break;
            case ScriptVerb::ExpectReadable:
            case ScriptVerb::Quit:
                if (n != 0) return bad("takes no arguments");
                break;
        }
        out.push_back(std::move(c));
    }
    return true;
}

// Only stores the message, for example "script:12: click Panel/Ok: saw it inactive"; Run prints
// it. The false it returns lets callers write return Fail(...).
bool ScriptRunner::Fail(const Command& c, const std::string& message) {
    failure_ =
        "script:" + c.where + ": " + c.verbName + (c.path.empty() ? "" : " " + c.path) + ": " + message;
    return false;
}

// Finds the screen point for a press: the centre of a RectTransform, or for other objects their
// position seen through the main camera. x and y are set only on success.
bool ScriptRunner::Aim(const Command& c, float& x, float& y) {
    GameObject* go = FindActive(c.path);
    if (!go) return Fail(c, FindAll(c.path).empty() ? "saw no object at that path" : "saw it inactive");
    Vector2 p;
    if (RectTransform* rt = RectTransform::Of(go)) {
        p = RectTransformUtility::ScreenCenter(rt);
    } else {
        Camera* camera = Camera::main();
        if (!camera) return Fail(c, "no main camera to aim at a world object through");
        Vector3 s = camera->WorldToScreenPoint(go->transform()->position());
        p = {s.x, s.y};
    }
    // Catches a centre that is not finite or lies outside the screen, so the command fails with
    // the position instead of pressing at a point no player could reach.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < 0 || p.y < 0 || p.x > Screen::width() ||
        p.y > Screen::height()) {
        std::ostringstream where;
        where << "its centre (" << p.x << ", " << p.y << ") is off the screen";
        return Fail(c, where.str());
    }
    x = p.x;
    y = p.y;
    return true;
}

// Aims once and releases at the same point, even if the object moves meanwhile. Down and up each
// get a frame of their own, so a hold of 0.5 s takes 1 + 30 + 1 = 32 frames. It uses Tick and not
// WaitFrame, so no dismissal tap can fall between down and up.
bool ScriptRunner::Press(const Command& c, double holdSeconds) {
    float x = 0, y = 0;
    if (!Aim(c, x, y)) return false;
    InputQueue::PushPointerDown({x, y});
    Tick();
    for (int i = FramesFor(holdSeconds); i > 0; --i) Tick();
    InputQueue::PushPointerUp({x, y});
    Tick();
    return true;
}

bool ScriptRunner::Drag(const Command& c) {
    float x = 0, y = 0;
    if (!Aim(c, x, y)) return false;
    Vector2 from{x, y}, by{static_cast<float>(c.a), static_cast<float>(c.b)};
    InputQueue::PushPointerDown(from);
    Tick();
    // Moves in ten equal parts with a frame after each: a DX of 30 goes 3 pixels a frame. With the
    // press and the release a drag takes 12 frames. Each point is computed from the start, so
    // rounding does not add up.
    for (int i = 1; i <= kDragSteps; ++i) {
        InputQueue::PushPointerMove(from + by * (static_cast<float>(i) / kDragSteps));
        Tick();
    }
    InputQueue::PushPointerUp(from + by);
    Tick();
    return true;
}

// On failure problem is worded to follow "saw " in the caller's message, and text is left as it
// was.
bool ScriptRunner::ReadText(const std::string& path, std::string& text, std::string& problem) const {
    GameObject* go = FindActive(path);
    if (!go) {
        problem = FindAll(path).empty() ? "no object" : "it inactive";
        return false;
    }
    Text* t = go->GetComponentInChildren<Text>();
    if (!t) {
        problem = "no Text on it or below it";
        return false;
    }
    text = t->plainText();
    return true;
}

bool ScriptRunner::Execute(const Command& c, bool& quit) {
    switch (c.verb) {
        case ScriptVerb::Frames:
            for (int i = static_cast<int>(c.a); i > 0; --i) WaitFrame();
            return true;
        case ScriptVerb::Seconds:
            for (int i = FramesFor(c.a); i > 0; --i) WaitFrame();
            return true;
        case ScriptVerb::Click:
            return Press(c, 0);
        case ScriptVerb::Hold:
            return Press(c, c.a);
        case ScriptVerb::Drag:
            return Drag(c);
        case ScriptVerb::Key:
            InputQueue::PushKey(c.key);
            Tick();
            return true;
        case ScriptVerb::Type: {
            GameObject* go = FindActive(c.path);
            auto* field = go ? go->GetComponent<InputField>() : nullptr;
            // Checked before the press so that a wrong path does not click something else. When
            // nothing active is there, Press below fails with its own message, so field is set
            // once Press has succeeded.
            if (go && !field) return Fail(c, "saw no InputField on it");
            if (!Press(c, 0)) return false;
            if (!field->isFocused()) return Fail(c, "the input field did not take the focus");
            // The whole text goes in as one event and gets one frame, not one for each character.
            InputQueue::PushText(c.text);
            Tick();
            return true;
        }
        case ScriptVerb::ExpectText: {
            std::string text, problem;
            if (!ReadText(c.path, text, problem))
                return Fail(c, "expected " + Quote(c.text) + ", saw " + problem);
            if (text != c.text) return Fail(c, "expected " + Quote(c.text) + ", saw " + Quote(text));
            return true;
        }
        case ScriptVerb::ExpectActive:
            if (FindActive(c.path)) return true;
            return Fail(c, FindAll(c.path).empty() ? "saw no object at that path" : "saw it inactive");
        case ScriptVerb::ExpectInactive:
            return FindActive(c.path) ? Fail(c, "saw it active") : true;
        case ScriptVerb::ExpectLog:
            if (log_->Contains(c.text)) return true;
            return Fail(c, "saw no log line containing " + Quote(c.text));
        case ScriptVerb::ExpectReadable: {
            std::vector<std::string> faults = Readability::Faults();
            if (faults.empty()) return true;
            std::string all = "the screen does not read:";
            for (const std::string& f : faults) all += "\n  " + f;
            return Fail(c, all);
        }
        case ScriptVerb::WaitActive: {
            // Tests before the first frame and again after the last one. A wait of 0 s is thus a
            // single test that runs no frame, and 0.05 s gives 3 frames and 4 tests.
            for (int left = FramesFor(c.a);; --left) {
                if (FindActive(c.path)) return true;
                if (left <= 0) break;
                WaitFrame();
            }
            return Fail(c, std::string(FindAll(c.path).empty() ? "still missing" : "still inactive") +
                               " after " + Seconds(c.a));
        }
        case ScriptVerb::WaitText: {
            std::string text, problem;
            for (int left = FramesFor(c.a);; --left) {
                // Cleared on each pass so that the failure tells the last state: an object missing
                // at first but later showing another text is reported with that text.
                problem.clear();
                if (ReadText(c.path, text, problem) && text == c.text) return true;
                if (left <= 0) break;
                WaitFrame();
            }
            return Fail(c, "expected " + Quote(c.text) + " within " + Seconds(c.a) + ", saw " +
                               (problem.empty() ? Quote(text) : problem));
        }
        case ScriptVerb::TimeScale:
            Time::SetTimeScale(static_cast<float>(c.a));
            return true;
        case ScriptVerb::Screenshot:
            if (!Renderer::backend()) return Fail(c, "no drawing backend to take it with");
            return Renderer::Screenshot(c.path) ? true : Fail(c, "could not write the picture");
        case ScriptVerb::DumpUi: {
            std::ofstream file(c.path, std::ios::binary | std::ios::trunc);
            if (!file) return Fail(c, "could not open the file");
            DumpUiTree(file);
            return file.good() ? true : Fail(c, "could not write the file");
        }
        case ScriptVerb::Call:
        case ScriptVerb::WaitCall: {
            // Looked up when it runs: the game registers its commands during start-up.
            auto it = Commands().find(c.path);
            if (it == Commands().end()) return Fail(c, "no such command");
            std::string problem = it->second(c.args);
            // The first try has already been made above, so call never enters this loop. With
            // wait-call the command itself runs again after each frame, so one with side effects
            // repeats them until it returns an empty text.
            for (int left = c.verb == ScriptVerb::WaitCall ? FramesFor(c.a) : 0; !problem.empty() && left > 0;
                 --left) {
                WaitFrame();
                problem = it->second(c.args);
            }
            if (problem.empty()) return true;
            return Fail(c, c.verb == ScriptVerb::WaitCall ? problem + " after " + Seconds(c.a) : problem);
        }
        // Only notes the path; the tapping happens in WaitFrame during later waits, until the run
        // ends.
        case ScriptVerb::Dismiss:
            // Asked again, a path is still tapped once a frame: a second tap could land on what lies beneath.
            if (std::find(dismiss_.begin(), dismiss_.end(), c.path) == dismiss_.end())
                dismiss_.push_back(c.path);
            return true;
        case ScriptVerb::Quit:
            quit = true;
            return true;
    }
    return true;
}

// Taps run frames of their own, two each, which the waiting command does not count: "frames 10"
// with one toast tapped once runs 12.
void ScriptRunner::WaitFrame() {
    Tick();
    // A player taps such a toast away whenever it shows while the script waits. A tap can bring the next
    // one (an event's last choice, then its new-friend tip), so the passes go on until none is left that
    // this frame has not tapped: the next command must not meet a tip that came up behind the last tap.
    // Each is tapped once a frame at most: a toast that fades out stays up for a while, and a second tap
    // would land on what lies beneath it.
    std::vector<bool> tapped(dismiss_.size(), false);
    // Ends for certain: a further pass needs a new tap, and each path can be tapped once, so there
    // are at most dismiss_.size() + 1 passes.
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < dismiss_.size(); ++i) {
            if (tapped[i]) continue;
            GameObject* go = FindActive(dismiss_[i]);
            RectTransform* rt = go ? RectTransform::Of(go) : nullptr;
            // Objects that are missing, inactive or without a RectTransform are passed over
            // quietly; unlike click, a dismissal cannot fail the script.
            if (!rt) continue;
            const Vector2 p = RectTransformUtility::ScreenCenter(rt);
            out_ << "script: dismissed " << dismiss_[i] << std::endl;
            InputQueue::PushPointerDown({p.x, p.y});
            Tick();
            InputQueue::PushPointerUp({p.x, p.y});
            Tick();
            tapped[i] = true;
            again = true;
        }
    }
}

std::map<std::string, ScriptRunner::CommandFn>& ScriptRunner::Commands() {
    // Created on first use, so other code may register commands even while static objects are
    // still being set up.
    static std::map<std::string, CommandFn> commands;
    return commands;
}

void ScriptRunner::AddCommand(const std::string& name, CommandFn run) {
    // A name registered again replaces the earlier command.
    Commands()[name] = std::move(run);
}

}  // namespace engine
