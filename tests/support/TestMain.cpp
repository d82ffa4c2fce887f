#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"

int main(int argc, char** argv) {
    // Tests never open a window or a sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sf::Log::SetQuiet(true);
    // A link a builder forgot, or any other failed assertion, fails the test run.
    sf::SetAssertsFatal(true);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
