#pragma once
// The platform part of the engine's sandbox scene: music looping through the mixer's
// music group, a jingle through the effects group, a toast, and buttons that request
// a rewarded video, an interstitial and the banner from the publisher SDK stand-in,
// play an effect, show a toast and switch the "Music" and "SFX" parameters. A status
// line shows the last report of the SDK, which also goes to analytics as
// "sandbox_sdk_report". Call it from the sandbox's scene builder;
// rooms that are missing (audio, SDK, toast) leave their part out. It returns the three
// ad buttons, for whatever presses them unattended.
#include "engine/core/Handle.hpp"

namespace sf {

class Button;
class Scene;

struct PlatformSandboxButtons {
    Handle<Button> reward;
    Handle<Button> interstitial;
    Handle<Button> banner;
};

PlatformSandboxButtons AddPlatformSandbox(Scene& scene);

}  // namespace sf
