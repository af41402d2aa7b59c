#pragma once
// Plays a line-based script against the running world, through the same input
// queue a player's input goes through, one command a line:
//
//   frames N              run N frames of 1/60 s
//   seconds S             run S seconds of simulated time at that step
//   click PATH            press and release at the screen centre of the object
//   hold PATH S           press there, hold S seconds, release
//   drag PATH DX DY       press there, move by DX DY screen pixels (y up), release
//   key NAME              tap a key ("back" is the back key)
//   type PATH TEXT        click the input field at PATH, then type TEXT
//   expect-text PATH TEXT the Text on the object (or its first child with one) shows TEXT without markup
//   expect-active PATH / expect-inactive PATH   (a missing object counts as inactive)
//   expect-log TEXT       a log line containing TEXT was written since the runner was made
//   expect-readable       every form on the screen reads (engine/ui/Readability.h); fails naming each fault
//   wait-active PATH S / wait-text PATH TEXT S  run frames until it holds, failing after S seconds
//   timescale F / screenshot FILE / dump-ui FILE / quit
//   call NAME ARGS...     runs a command the program registered (AddCommand); it fails with the text it
//                         returns
//   wait-call S NAME ARGS...  runs frames until the command holds, failing after S seconds
//   dismiss PATH          from now on, whenever the object is active while the script waits (frames,
//                         seconds, wait-*), it is clicked, as a player taps a toast away
//   include FILE          the lines of FILE (beside the script) in place of this one; its lines are told as
//                         "FILE:N"
//
// PATH is "Root/Child/..." from a scene root; the first active object that
// matches is used. A word or TEXT may be written in double quotes (escaping
// quote, backslash and line break with a backslash) to keep spaces or a '#';
// otherwise a '#' that starts a word starts a comment. Every line is checked before the first command runs.
// Each command is printed as it runs ("script:12: click Panel/Ok"); the first that fails prints its line and
// what it saw instead, and ends the run.
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class LogCapture;

class ScriptRunner {
public:
    static constexpr double kStep = 1.0 / 60.0;

    // Starts keeping the log for expect-log.
    explicit ScriptRunner(std::ostream& out);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // 0 when every command held or quit was reached, 1 at the first bad or failing line.
    int Run(const std::string& script);
    // The same for a file; 2 when it cannot be read.
    int RunFile(const std::string& path);
    // The failure as printed (without the line break); empty when the last run held.
    const std::string& failure() const { return failure_; }

    // For the executable: keeps the log from now on and plays --script through AppRunner's hook.
    static void Install();

    // Every live object at a slash path from a scene root, in scene and hierarchy order, active or not.
    static std::vector<GameObject*> FindAll(const std::string& path);
    // The first of them that is active in the hierarchy, or null.
    static GameObject* FindActive(const std::string& path);

    // A named command for `call`: it gets the words after the name and returns "" or what went wrong.
    using CommandFn = std::function<std::string(const std::vector<std::string>& args)>;
    static void AddCommand(const std::string& name, CommandFn run);

private:
    struct Command;
    static std::map<std::string, CommandFn>& Commands();
    // An included file's lines are told by its name; depth counts the includes around it.
    bool Parse(const std::string& script, std::vector<Command>& out, const std::string& file = {},
               int depth = 0);
    // Returns false with failure_ set.
    bool Execute(const Command& c, bool& quit);
    bool Fail(const Command& c, const std::string& message);
    bool Aim(const Command& c, float& x, float& y);
    bool Press(const Command& c, double holdSeconds);
    bool Drag(const Command& c);
    bool ReadText(const std::string& path, std::string& text, std::string& problem) const;
    // One frame of a wait, with the dismissals.
    void WaitFrame();

    std::ostream& out_;
    std::unique_ptr<LogCapture> log_;
    std::string failure_;
    std::vector<std::string> dismiss_;
    // Where a file's includes are found: the folder of the file being run (else the working folder).
    std::string base_;
};

}  // namespace engine
