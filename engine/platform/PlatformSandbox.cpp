/*
 * Builds two audio sources, a canvas of buttons and a status line in the scene it is given, then
 * wires each button to an engine service. An ad button press goes through the Java bridge to the
 * SDK's proxy class, and the answer comes back as a JSON message to a receiver object, which
 * updates the status line, the toast and analytics. Services are looked up when needed and skipped
 * when absent, so the panel can be built in a partly equipped engine. Callbacks that outlive the
 * builder hold handles or copies, not references to its locals.
 */
#include "engine/platform/PlatformSandbox.hpp"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/JavaBridge.hpp"
#include "engine/platform/MessageReceiver.hpp"
#include "engine/platform/PublisherSdk.hpp"
#include "engine/platform/Toast.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"

namespace sf {
namespace {

// The effect button steps through these in order and wraps at the array's size, so an entry can be
// added by changing the list and its count.
constexpr std::array<const char*, 7> Effects{"Coin", "Merge1", "Bite2", "Click", "Buy", "StingerWin", "StingerLose"};

// A null group is accepted here: the source is then left with no mixer group assigned.
AudioSource& AddSource(Scene& scene, const char* name, AudioMixerGroup* group) {
    auto& src = scene.CreateObject(name).AddComponent<AudioSource>();
    src.outputAudioMixerGroup = group;
    return src;
}

// Toggles between two fixed levels: above SilentDb goes to -80 dB, anything else to 0 dB. The
// earlier level is not remembered, so a parameter that stood between the two comes back at 0. A
// null mixer, or a parameter GetFloat cannot read, changes nothing.
void SwitchParameter(AudioMixer* mixer, const char* parameter) {
    float db = 0;
    if (mixer && mixer->GetFloat(parameter, db)) mixer->SetFloat(parameter, db > AudioMixer::SilentDb ? -80.0f : 0.0f);
}

// Shows what the SDK reported, as the game's bridge object would receive it.
void AddReportReceiver(Scene& scene, const SdkSettings& settings, Text& status) {
    Engine& engine = scene.engine();
    // The persistent scene is searched as well, because a bridge object living there would not be
    // found in the sandbox's own scene.
    for (Scene* s : {&engine.scenes().PersistentScene(), &scene})
        if (s->Find(settings.callbackObject)) return;  // the game's own bridge object answers
    auto& receiver = scene.CreateObject(settings.callbackObject);
    // The handler is registered without an owner, so it may run after the text is destroyed; the
    // handle is tested before each use.
    Handle<Text> label(status);
    MessageReceiver::Of(receiver).On(settings.callbackMethod, [label, &engine](const std::string& message) {
        // With exceptions turned off, malformed JSON yields a discarded value that is not an
        // object, so such a message is shown as "?" and logged with callbackObj -1.
        auto report = nlohmann::json::parse(message, nullptr, false);
        std::string function = report.is_object() ? report.value("function", "?") : "?";
        if (label) label->text = "Last report: " + function;
        if (auto* toast = engine.Get<Toast>(); toast && function == "onReward") toast->Show(engine.Get<Localization>() ? engine.Get<Localization>()->GetTerm("Toast reward") : "Reward received!");
        // Each report also goes to analytics (written on quit), so a headless run leaves lines to check.
        if (auto* analytics = engine.Get<Analytics>())
            analytics->ReportEvent("sandbox_sdk_report",
                                   {{"function", function}, {"callbackObj", report.is_object() ? report.value("callbackObj", -1) : -1}});
    });
}

}  // namespace

PlatformSandboxButtons AddPlatformSandbox(Scene& scene) {
    Engine& engine = scene.engine();
    Audio* audio = engine.Get<Audio>();
    AudioMixer* mixer = audio ? audio->Mixer("MasterAudioMixer") : nullptr;
    std::vector<AudioMixerGroup*> groups;
    if (mixer) groups = mixer->FindMatchingGroups("Master");
    // Groups are picked by position in the match list and index 0 is passed over. With two matches
    // the music gets groups[1] and the effects group stays null.
    AudioMixerGroup* musicGroup = groups.size() > 1 ? groups[1] : nullptr;
    AudioMixerGroup* sfxGroup = groups.size() > 2 ? groups[2] : nullptr;

    auto& music = AddSource(scene, "SandboxMusic", musicGroup);
    music.clip = "MusicHangar";
    music.loop = true;
    music.stream = true;
    music.playOnAwake = true;
    auto& effects = AddSource(scene, "SandboxEffects", sfxGroup);
    effects.clip = "StingerWin";
    effects.playOnAwake = true;

    Canvas& canvas = CreateCanvas(scene, "PlatformSandbox", 10);
    Transform& root = canvas.transform();
    Text& status = CreateText(root, "Status", "Last report: none", {470, 300}, {300, 40}, 20);
    // Canvas y grows upwards: the ad buttons come first, at the top.
    auto button = [&](const char* name, const char* label, float y, Color color) -> Button& {
        // Rows are 62 units apart (230, 168, 106 and so on) and 52 high, which leaves a gap of 10
        // between buttons.
        return CreateButton(root, name, label, {470, y}, {280, 52}, color);
    };
    const Color adColor = Color::Rgba8(200, 120, 40), soundColor = Color::Rgba8(60, 140, 90);
    Button& reward = button("RewardedVideoButton", "Rewarded video", 230, adColor);
    Button& interstitial = button("InterstitialButton", "Interstitial", 168, adColor);
    Button& banner = button("BannerButton", "Banner", 106, adColor);
    Button& toastButton = button("ToastButton", "Toast", 44, Color::Rgba8(90, 90, 150));
    Button& effect = button("EffectButton", "Sound effect", -18, soundColor);
    Button& musicSwitch = button("MusicSwitch", "Music on/off", -80, soundColor);
    Button& sfxSwitch = button("SfxSwitch", "SFX on/off", -142, soundColor);

    if (auto* sdk = engine.Get<PublisherSdk>()) {
        AddReportReceiver(scene, sdk->Settings(), status);
        // The class name is copied into the lambda, while the bridge is looked up at each press,
        // so a press after the bridge has gone does nothing. The "1" is the ad position, which the
        // report repeats.
        const std::string proxy = sdk->Settings().proxyClass;
        auto call = [&engine, proxy](const char* method) {
            if (auto* bridge = engine.Get<JavaBridge>()) bridge->FindClass(proxy).CallStatic(method, "1");
        };
        reward.onClick.Subscribe(reward, [call] { call("showRewardAd"); });
        interstitial.onClick.Subscribe(interstitial, [call] { call("showInterstitialAd"); });
        banner.onClick.Subscribe(banner, [call] { call("showBannerAd"); });
    }
    // The counter lives on the heap so that every copy of the callback advances the same one.
    // Presses 1 to 7 play Coin to StingerLose, and press 8 plays Coin again.
    auto next = std::make_shared<size_t>(0);
    Handle<AudioSource> fx(effects);
    effect.onClick.Subscribe(effect, [fx, next] {
        if (fx) fx->PlayOneShot(Effects[(*next)++ % Effects.size()]);
    });
    musicSwitch.onClick.Subscribe(musicSwitch, [mixer] { SwitchParameter(mixer, "Music"); });
    sfxSwitch.onClick.Subscribe(sfxSwitch, [mixer] { SwitchParameter(mixer, "SFX"); });
    toastButton.onClick.Subscribe(toastButton, [&engine] {
        if (auto* toast = engine.Get<Toast>()) toast->Show(engine.Get<Localization>() ? engine.Get<Localization>()->GetTerm("Toast reward") : "Reward received!");
    });
    if (auto* toast = engine.Get<Toast>()) toast->Show("Platform sandbox: this is a toast");
    return {Handle<Button>(reward), Handle<Button>(interstitial), Handle<Button>(banner)};
}

}  // namespace sf
