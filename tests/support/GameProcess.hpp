#pragma once
// The real skyfang binary built next to the tests, run as a separate process: for what
// only a whole process shows (signals, a second game on the same data folder).
//
//   sftest::GameProcess game({"--headless", "--seconds", "600", "--data-dir", dir});
//   game.WaitUntilCatching(SIGTERM);
//   game.Signal(SIGTERM);
//   EXPECT_EQ(game.Wait(), 0);
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace sftest {

class GameProcess {
public:
    enum class Output { File, ClosedPipe };
    // Whether the binary exists (tests skip without it).
    static bool Built();
    static std::filesystem::path Binary();

    // stderr goes to a file (Stderr()) or, with ClosedPipe, into a pipe whose reading
    // end is already closed (what `skyfang | head -1` leaves once head has gone).
    explicit GameProcess(std::vector<std::string> args, Output err = Output::File);
    ~GameProcess();  // kills a process still running
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid > 0; }
    // The exit status, 128 + signal when a signal ended it, -1 on a timeout (killed then).
    int Wait(double seconds = 120);
    void Signal(int sig) const;
    // True once the process has a handler for sig (its start-up got that far).
    bool WaitUntilCatching(int sig, double seconds = 10) const;
    std::string Stderr() const;

private:
    pid_t pid = -1;
    bool done = false;
    int status = 0;
    std::filesystem::path errFile;
};

}  // namespace sftest
