/*
 * Gives an auto-created singleton's object a readable name, derived from the type's mangled name.
 */
#include "game/foundation/SingletonAutoMono.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace skyfang {

std::string ShortTypeName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    // Keeps what follows the last "::", so "skyfang::Foo" becomes "Foo".
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace skyfang
