#pragma once
// Programmer's mistakes: SF_ASSERT(condition, message) and Require(link, what, owner).
//
// A failed check is fatal (logged, then the program aborts) in debug builds and in
// tests, whose main turns SetAssertsFatal(true) on; in a release build it is logged
// once per place and the program goes on (the caller handles the missing link as it
// can). Bad content and bad input are never asserted: they get a message naming the
// file, the field and what is wrong (see Resources).
//
//   SF_ASSERT(index < cells.size(), "a cell the controller did not make");
//   if (!sf::Require(clock, "clock", *this)) return;  // a link the builder must wire
#include "engine/core/Handle.hpp"

namespace sf {

class Component;

void SetAssertsFatal(bool fatal);
bool AssertsFatal();
// The failure path of the checks below; logged says whether this place logged already.
void AssertFailed(const char* condition, const char* file, int line, const char* message, bool& logged);
void RequireFailed(const char* what, const Component& owner, bool& logged);

// True when link is wired; a missing one fails as SF_ASSERT does, naming the owner's
// object and the link, once per owner type and link in release builds.
template <class T, class Owner>
bool Require(const Handle<T>& link, const char* what, const Owner& owner) {
    if (link) return true;
    static bool logged = false;
    RequireFailed(what, owner, logged);
    return false;
}

}  // namespace sf

#define SF_ASSERT(condition, message)                                                 \
    do {                                                                              \
        if (!(condition)) {                                                           \
            static bool sfAssertLogged = false;                                       \
            ::sf::AssertFailed(#condition, __FILE__, __LINE__, message, sfAssertLogged); \
        }                                                                             \
    } while (0)
