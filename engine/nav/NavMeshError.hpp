#pragma once
#include <stdexcept>
#include <string>

namespace sf {

// A map whose nav mesh cannot be built; the message names the map and the reason.
class NavMeshError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sf
