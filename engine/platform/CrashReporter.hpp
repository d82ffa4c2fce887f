#pragma once
// The crash reporter stand-in. Its start-up and log lines go to the game's log; its
// exception handler catches SIGSEGV, SIGABRT, SIGFPE and SIGBUS, writes one last
// line to the log file (and stderr) with async-signal-safe calls only, and re-raises
// the signal with the default action, so the process still dies as it would have
// (core dumps and exit status unchanged). Signal handlers belong to the process, so
// this is process-wide state; installing twice changes nothing.
#include <filesystem>
#include <string>

namespace sf::CrashReporter {

// Where the last line goes; opened now, kept open for the handler. False when it cannot be opened.
bool SetLogFile(const std::filesystem::path& file);
void SetDebugMode(bool on);
// The reporter's own start-up line.
void Init(const std::string& appId);
// Installs the fatal-signal handler (idempotent).
void EnableExceptionHandler();
bool HandlerInstalled();
// A line in the game's log, marked as the reporter's (0 debug .. 3 error).
void Log(int level, const std::string& text);

}  // namespace sf::CrashReporter
