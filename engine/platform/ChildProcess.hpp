#pragma once
// A program started beside the game, without a shell: the program is an absolute path
// and every argument one argv element, so nothing in them is read as a command. The
// game polls it once a frame; a child still running when the object dies is left to
// run on its own (the system reaps it when the game ends).
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace sf {

class ChildProcess {
public:
    // Null, with why set, when the program could not be started.
    static std::optional<ChildProcess> Start(const std::string& program, const std::vector<std::string>& args,
                                             std::string& why);
    // Its exit status once it has ended (-1 for a death by signal); nothing while it runs.
    std::optional<int> Poll();
    pid_t Pid() const { return pid; }

    // This program's own executable, for starting a second copy of the game.
    static std::string SelfExecutable();

private:
    explicit ChildProcess(pid_t p) : pid(p) {}
    pid_t pid = -1;
    std::optional<int> status;
};

}  // namespace sf
