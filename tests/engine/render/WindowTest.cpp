// The window backend under SDL's dummy video driver: a real window and renderer
// without a display, fed with SDL events as a desktop would send them.
#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Graphics.hpp"
#include "support/TempDir.hpp"

namespace {

using namespace sf;

// Members are destroyed in reverse order: the input goes first, then the graphics, then the
// engine, and the temporary folder last.
struct WindowTest : testing::Test {
    sftest::TempDir dir;
    Engine engine;
    std::unique_ptr<Graphics> graphics;
    Input input;

    WindowTest() {
        GraphicsConfig cfg;
        cfg.headless = false;
        cfg.width = 320;
        cfg.height = 240;  // the smallest window the interface is laid out for
        cfg.vsync = false;
        cfg.screenshotDir = dir / "screenshots";
        graphics = std::make_unique<Graphics>(engine, cfg);
        // The graphics was constructed before the input was registered, so it cannot have looked
        // the input up in its constructor.
        engine.services().Add<Input>(&input);
        engine.AddSubsystem(graphics.get());
        engine.AddSubsystem(&input);
    }
    ~WindowTest() override {
        // Both subsystems and the service are plain pointers into this fixture, so they are taken
        // out while the objects still exist.
        engine.RemoveSubsystem(&input);
        engine.RemoveSubsystem(graphics.get());
        engine.services().Remove<Input>(&input);
    }
    // SDL copies the event into its queue, so the local may go out of scope. Nothing reacts until
    // the next Frame.
    static void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&e);
    }
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, and motion and button events keep their coordinates in different
        // places, so the member written must match the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    // Sends a full key stroke, down and then up, by reusing one event with a changed type.
    static void KeyDown(SDL_Keycode k, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        Push(e);
        e.type = SDL_KEYUP;
        Push(e);
    }
    static void Window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        Push(e);
    }
    void Frame() { engine.Step(1.0f / 60); }
};

TEST_F(WindowTest, EventsReachInputPauseAndQuit) {
    ASSERT_FALSE(graphics->Headless());
    EXPECT_EQ(graphics->ScreenSize(), Vec2(320, 240));
    // Press and release are both queued before a single frame. That frame must report both, with
    // the position of the later event, so a quick click is not lost.
    Mouse(SDL_MOUSEBUTTONDOWN, 40, 50);
    Mouse(SDL_MOUSEBUTTONUP, 42, 50);
    KeyDown(SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(input.Pointer().pressed);
    EXPECT_TRUE(input.Pointer().released);
    EXPECT_EQ(input.Pointer().position, Vec2(42, 50));
    EXPECT_TRUE(input.BackPressed());

    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_TRUE(engine.AppPaused());
    Window(SDL_WINDOWEVENT_RESTORED);
    Frame();
    EXPECT_FALSE(engine.AppPaused());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(WindowTest, F12SavesTheLastFrameInTheScreenshotFolder) {
    // A first frame has to exist, because the key saves one already drawn.
    Frame();
    KeyDown(SDLK_F12);
    Frame();
    int pngs = 0;
    // The test never creates the folder. If saving did not create it either, the iterator would
    // throw and fail the test.
    for (const auto& f : std::filesystem::directory_iterator(dir / "screenshots"))
        if (f.path().extension() == ".png") ++pngs;
    EXPECT_EQ(pngs, 1);
    const Bitmap frame = graphics->CaptureFrame();
    EXPECT_EQ(frame.width, 320);
    EXPECT_EQ(frame.height, 240);
}

// Without a controller the pump has nothing to say about the stick: a stick injected
// between frames (the autoplay, a test) is what the frame reads.
TEST_F(WindowTest, AnInjectedStickSurvivesThePumpWhenNoControllerIsOpen) {
    Frame();
    for (int i = 0; i < 3; ++i) {
        input.InjectGamepad(true, {1, 0});
        Frame();
        EXPECT_TRUE(input.GamepadConnected()) << "frame " << i;
        EXPECT_EQ(input.LeftStick(), Vec2(1, 0)) << "frame " << i;
    }
    // No injection this time: the values of the last one must still be there.
    Frame();
    EXPECT_EQ(input.LeftStick(), Vec2(1, 0)) << "it stays until told otherwise";
}

}  // namespace
