/*
 * Formats failed checks and sends them through Fail, which either aborts or logs, depending on one
 * process-wide flag. The flag starts on unless NDEBUG is defined, and SetAssertsFatal can change
 * it at run time.
 */
#include "engine/core/Assert.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace sf {
namespace {

#ifdef NDEBUG
std::atomic<bool> fatal{false};
#else
std::atomic<bool> fatal{true};
#endif

void Fail(const std::string& text, bool& logged) {
    if (fatal) {
        Log::Error("{}", text);
        std::fprintf(stderr, "%s\n", text.c_str());
        std::abort();
    }
    // The flag belongs to the calling check, so a check failing every frame logs one line, not
    // thousands.
    if (logged) return;
    logged = true;
    Log::Error("{} (logged once)", text);
}

}  // namespace

void SetAssertsFatal(bool on) { fatal = on; }
bool AssertsFatal() { return fatal; }

void AssertFailed(const char* condition, const char* file, int line, const char* message, bool& logged) {
    Fail(fmt::format("assertion failed at {}:{}: {} ({})", file, line, message, condition), logged);
}

void RequireFailed(const char* what, const Component& owner, bool& logged) {
    Fail(fmt::format("{}: its {} was not wired by the scene's builder", owner.gameObject().name, what), logged);
}

}  // namespace sf
