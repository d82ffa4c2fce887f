/*
 * Runs the platform sandbox scene without a window and checks what a player would see and touch.
 * Button presses go through the scene to the publisher SDK, whose reports return through the Java
 * bridge and change the status text. The tests step the engine, then look at SDK state, UI
 * raycasts and pixels of the rendered frame. The run object owns the engine and its subsystems and
 * takes them down in a fixed order.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/JavaBridge.hpp"
#include "engine/platform/PlatformSandbox.hpp"
#include "engine/platform/PublisherSdk.hpp"
#include "engine/platform/Toast.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"

namespace {

using namespace sf;

// The sandbox as the app runs it headless: drawing, input, UI events, sound and the
// platform rooms, in the app's order.
struct SandboxRun {
    // Declared first because the members below are built from it, and the SDK needs the bridge as
    // well; destruction runs the other way, so the engine goes last.
    Engine engine;
    Graphics graphics{engine, GraphicsConfig{}};
    Input input;
    EventSystem events{engine};
    Audio audio{engine};
    JavaBridge bridge{engine};
    PublisherSdk sdk{engine, bridge, engine.resources().Load<SdkSettings>("Settings/Sdk")};
    Toast toast{engine};
    std::vector<Subsystem*> rooms{&graphics, &input, &events, &audio, &bridge, &sdk, &toast};

    SandboxRun() {
        // Input is built without the engine, so it has to be added to the services by hand.
        engine.services().Add<Input>(&input);
        for (auto* r : rooms) engine.AddSubsystem(r);
        engine.scenes().Register({"sandbox", 99, [](Scene& s) { AddPlatformSandbox(s); }});
        engine.scenes().LoadScene("sandbox");
        // Runs one frame in which no time passes, so the scene is ready before a test looks
        // anything up and no ad or toast time is used up.
        engine.Step(0);
    }
    ~SandboxRun() {
        // Scene objects go while their subsystems are still registered.
        engine.scenes().UnloadAll();
        for (auto* r : rooms) engine.RemoveSubsystem(r);
        engine.services().Remove<Input>(&input);
    }
    void Seconds(float s) {
        // Adding a half rounds to the nearest frame count, so a product just under a whole number
        // doesn't lose a frame: 1.5 seconds is 90 frames and 0.1 is 6.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.Step(1.0f / 60);
    }
    // The name must belong to an object in the active scene that has a Button, as neither lookup
    // is checked.
    Button& ButtonNamed(const char* name) { return *engine.ActiveScene().Find(name)->GetComponent<Button>(); }
    // A screen point over the named UI element.
    Vec2 PointOver(const char* name) const {
        // Tries the right half of a 1280 by 720 screen in steps of 8 by 4 and returns the first
        // point where the raycast hits the named element. An element covered by another isn't
        // found, and (-1, -1) means no hit.
        for (float y = 0; y < 720; y += 4)
            for (float x = 640; x < 1280; x += 8)
                if (Graphic* g = events.RaycastUI({x, y}); g && g->gameObject().name == name) return {x, y};
        return {-1, -1};
    }
};

TEST(PlatformSandbox, RewardedVideoShowsCountdownOverlayThenReportsOnReward) {
    SandboxRun run;
    auto* music = run.engine.ActiveScene().Find("SandboxMusic")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->isPlaying());
    ASSERT_NE(run.toast.Current(), nullptr);

    // Found before the ad opens, because the overlay would then take every hit. The same point is
    // tested during the ad and after it.
    const Vec2 toastButton = run.PointOver("ToastButton");
    ASSERT_GE(toastButton.x, 0);
    run.ButtonNamed("RewardedVideoButton").Press();
    run.Seconds(1.5f);
    ASSERT_TRUE(run.sdk.AdShowing());
    Graphic* hit = run.events.RaycastUI(toastButton);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject().name, "Cover") << "the overlay takes presses meant for the UI below";

    // Stepping alone isn't relied on for a picture: the frame is drawn here so that the capture
    // below shows the overlay.
    run.graphics.RenderFrame();
    EXPECT_TRUE(run.graphics.SavePng(std::string(SKYFANG_BINARY_DIR) + "/platform-sandbox-rewarded.png"));
    Bitmap frame = run.graphics.CaptureFrame();
    const Rect close = PublisherSdk::CloseButton(run.graphics.ScreenSize());
    // Samples the button a fifth of the way in from its left edge and halfway down, which is on
    // its face.
    const Color closeFace = frame.At(static_cast<int>(close.x + close.w * 0.2f), static_cast<int>(close.y + close.h / 2));
    const Color backdrop = frame.At(20, 700);
    // One bright channel is enough for the button, while the backdrop must be dark in all three
    // channels together.
    EXPECT_GT(closeFace.r, 0.7f) << "the light close button";
    EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 0.3f) << "the dark cover over the scene";

    // Makes 5.5 seconds since the press, so the ad ends by itself without its close button being
    // used.
    run.Seconds(4);
    EXPECT_FALSE(run.sdk.AdShowing());
    // The report reaches the scene through the bridge a frame later, so a few more frames pass
    // before the status text is read.
    run.Seconds(0.1f);
    auto* status = run.engine.ActiveScene().Find("Status")->GetComponent<Text>();
    EXPECT_EQ(status->text, "Last report: onReward");
    // With the overlay gone, the same point hits the button again.
    EXPECT_EQ(run.events.RaycastUI(toastButton)->gameObject().name, "ToastButton");
}

TEST(PlatformSandbox, BannerStripAndSoundSwitches) {
    SandboxRun run;
    run.ButtonNamed("BannerButton").Press();
    run.Seconds(0.1f);
    EXPECT_TRUE(run.sdk.BannerShowing());
    run.ButtonNamed("SfxSwitch").Press();
    // Starts at 0 so that the -80 checked below can only have come from the mixer.
    float db = 0;
    ASSERT_TRUE(run.audio.Mixer("MasterAudioMixer")->GetFloat("SFX", db));
    EXPECT_EQ(db, -80);
    run.graphics.RenderFrame();
    Bitmap frame = run.graphics.CaptureFrame();
    // Ten pixels above the bottom edge, taken from the frame's own height.
    const Color strip = frame.At(10, frame.height - 10);
    EXPECT_GT(strip.r, 0.9f) << "the light banner strip at the bottom";
}

}  // namespace
