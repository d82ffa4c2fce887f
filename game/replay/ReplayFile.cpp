/*
 * Turns a Replay into one string of bytes and back. EncodeReplay and DecodeReplay walk the same
 * fields in the same order, as do the write and read helpers for events, clock and input; the
 * bytes carry no field names, so a change of order or width on one side must be made on the other
 * and calls for a new FormatVersion. Encoding ends with a checksum of all it wrote. Decoding
 * checks the magic, the version and the checksum before it reads the body, and a bad read throws
 * Damaged, which DecodeReplay turns into the result's error text.
 */
#include "game/replay/ReplayFile.hpp"

#include <bit>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

namespace skyfang {
namespace {

constexpr char Magic[8] = {'S', 'F', 'C', 'R', 'E', 'P', 'L', 'Y'};
// No list in a replay comes near these; a count beyond them is damage, not data.
constexpr uint64_t MaxFrames = 10'000'000;
// Bounds both the events of one frame and the length of a flag list.
constexpr uint64_t MaxEvents = 100'000;
// 67,108,864 bytes, for each text by itself and not for the replay as a whole.
constexpr uint64_t MaxText = 64ull << 20;

// Each byte is mixed in before the multiplication, which wraps at 64 bits. The loop variable must
// stay unsigned: a signed byte above 0x7f would widen with its upper bits set and give another
// sum.
uint64_t Fnv1a(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

class Writer {
public:
    void U8(uint8_t v) { out.push_back(static_cast<char>(v)); }
    void Bool(bool v) { U8(v ? 1 : 0); }
    // Seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
    // 0x02. Values below 128 take one byte, the largest take ten.
    void Var(uint64_t v) {
        while (v >= 0x80) {
            U8(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        U8(static_cast<uint8_t>(v));
    }
    // Moves the sign into the lowest bit so that small negatives stay short: 0, -1, 1, -2 become
    // 0, 1, 2, 3. Without it -1 would take ten bytes.
    void SVar(int64_t v) { Var((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
    void U64(uint64_t v) {
        // Shifting instead of copying memory keeps the lowest byte first whatever the machine's
        // own byte order.
        for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    // The exact bits are kept, not a decimal text, because a rounded step time could make the
    // replayed match drift from the recorded one.
    void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }
    void F64(double v) { U64(std::bit_cast<uint64_t>(v)); }
    void Vec(sf::Vec2 v) {
        F32(v.x);
        F32(v.y);
    }
    void Text(std::string_view s) {
        Var(s.size());
        out.append(s);
    }
    // Length first, then a whole byte for each flag, which is why Reader::Bits can use Count's
    // default of one byte per item.
    void Bits(const std::vector<bool>& bits) {
        Var(bits.size());
        for (bool b : bits) Bool(b);
    }
    std::string out;
};

// Its text completes the sentence "the replay is damaged: ..." that DecodeReplay shows, so word
// new messages to fit.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A cursor over bytes it does not own, which must outlive it. The position moves only in U8 and
// Text, both after a bounds check, so it never passes the end; Count relies on that when it
// subtracts.
class Reader {
public:
    explicit Reader(std::string_view b) : bytes(b) {}
    uint8_t U8() {
        if (at >= bytes.size()) throw Damaged(fmt::format("it ends early (at byte {})", at));
        return static_cast<uint8_t>(bytes[at++]);
    }
    bool Bool() {
        const uint8_t v = U8();
        if (v > 1) throw Damaged(fmt::format("byte {} is not a yes or no", at - 1));
        return v == 1;
    }
    uint64_t Var() {
        uint64_t v = 0;
        // Shifts run from 0 to 63, so ten bytes are the most a number may have; a tenth that still
        // announces another is refused. 0xAC 0x02 gives 44 + 2 * 128 = 300.
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t b = U8();
            v |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        throw Damaged(fmt::format("a number at byte {} is too long", at));
    }
    int64_t SVar() {
        const uint64_t v = Var();
        // Undoes Writer::SVar: the right-hand term is zero for an even value and all ones for an
        // odd one, so 2 gives 1 and 3 gives -2.
        return static_cast<int64_t>((v >> 1) ^ (~(v & 1) + 1));
    }
    int Int() {
        const int64_t v = SVar();
        // Refuses a value that the cast would cut to a different number.
        if (v < INT32_MIN || v > INT32_MAX) throw Damaged(fmt::format("a number before byte {} is out of range", at));
        return static_cast<int>(v);
    }
    // A count of items each at least minBytes long: never more than the bytes left hold.
    uint64_t Count(uint64_t max, const char* what, uint64_t minBytes = 1) {
        const uint64_t n = Var();
        // Dividing the bytes left, instead of multiplying the count, cannot overflow on a huge
        // count. With 60 bytes left and items of at least 6, 10 pass and 11 do not.
        if (n > max || n > (bytes.size() - at) / minBytes)
            throw Damaged(fmt::format("its {} count ({}) is impossible", what, n));
        return n;
    }
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(U8()) << (8 * i);
        return v;
    }
    uint64_t U64() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(U8()) << (8 * i);
        return v;
    }
    float F32() { return std::bit_cast<float>(U32()); }
    double F64() { return std::bit_cast<double>(U64()); }
    sf::Vec2 Vec() {
        const float x = F32();
        return {x, F32()};
    }
    std::string Text() {
        const uint64_t n = Count(MaxText, "text length");
        // Count has already shown that n bytes remain, so the slice is never shorter than n.
        std::string s(bytes.substr(at, n));
        at += n;
        return s;
    }
    std::vector<bool> Bits() {
        std::vector<bool> bits(Count(MaxEvents, "flag"));
        for (size_t i = 0; i < bits.size(); ++i) bits[i] = Bool();
        return bits;
    }
    bool AtEnd() const { return at == bytes.size(); }
    size_t at = 0;

private:
    std::string_view bytes;
};

// Stores the kind and then only the fields that kind uses. The others are lost and come back as
// defaults, so a kind that starts using another field needs it here and in ReadEvent.
void WriteEvent(Writer& w, const sf::InputEvent& e) {
    using K = sf::InputEvent::Kind;
    w.U8(static_cast<uint8_t>(e.kind));
    switch (e.kind) {
        case K::Down: w.Vec(e.p); w.Bool(e.down); break;
        case K::Move: case K::Up: w.Vec(e.p); break;
        case K::Key: case K::PadButton: w.Var(static_cast<uint64_t>(e.key)); w.Bool(e.down); break;
        case K::Text: w.Text(e.text); break;
        case K::Wheel: w.F32(e.f); break;
        case K::Pad:
            w.Bool(e.down);
            w.Vec(e.p);
            break;
    }
}

sf::InputEvent ReadEvent(Reader& r) {
    using K = sf::InputEvent::Kind;
    sf::InputEvent e;
    const uint8_t kind = r.U8();
    // Checked before the cast so that the switch meets only known kinds. It relies on PadButton
    // being the last one: a kind added behind it is refused until this limit moves.
    if (kind > static_cast<uint8_t>(K::PadButton)) throw Damaged(fmt::format("byte {} is no input event", r.at - 1));
    e.kind = static_cast<K>(kind);
    switch (e.kind) {
        case K::Down: e.p = r.Vec(); e.down = r.Bool(); break;
        case K::Move: case K::Up: e.p = r.Vec(); break;
        case K::Key: case K::PadButton: {
            const uint64_t key = r.Var();
            // Keys and pad buttons share the layout but not the range, so each is held below its
            // own Count.
            const uint64_t limit = e.kind == K::Key ? static_cast<uint64_t>(sf::Key::Count)
                                                    : static_cast<uint64_t>(sf::GamepadButton::Count);
            if (key >= limit) throw Damaged(fmt::format("a key before byte {} does not exist", r.at));
            e.key = static_cast<int>(key);
            e.down = r.Bool();
            break;
        }
        case K::Text: e.text = r.Text(); break;
        case K::Wheel: e.f = r.F32(); break;
        case K::Pad:
            e.down = r.Bool();
            e.p = r.Vec();
            break;
    }
    return e;
}

// An empty value takes one byte, 0; the value 5 is written as 1 and then 10, its SVar form.
// DecodeReplay reads the pair in place.
void WriteOptionalInt(Writer& w, const std::optional<int>& v) {
    w.Bool(v.has_value());
    if (v) w.SVar(*v);
}

void WriteClock(Writer& w, const sf::Engine::ClockState& c) {
    const sf::Time& t = c.time;
    w.F32(t.deltaTime);
    w.F32(t.unscaledDeltaTime);
    w.F64(t.time);
    w.F64(t.unscaledTime);
    w.F64(t.fixedTime);
    w.F32(t.fixedDeltaTime);
    w.F32(t.maximumDeltaTime);
    w.F32(t.timeScale);
    w.U64(t.frameCount);
    w.F64(c.accumulator);
}

sf::Engine::ClockState ReadClock(Reader& r) {
    sf::Engine::ClockState c;
    sf::Time& t = c.time;
    t.deltaTime = r.F32();
    t.unscaledDeltaTime = r.F32();
    t.time = r.F64();
    t.unscaledTime = r.F64();
    t.fixedTime = r.F64();
    t.fixedDeltaTime = r.F32();
    t.maximumDeltaTime = r.F32();
    t.timeScale = r.F32();
    t.frameCount = r.U64();
    c.accumulator = r.F64();
    // A step of zero or less would never end the physics loop.
    if (!(t.fixedDeltaTime > 0) || !(t.maximumDeltaTime >= 0)) throw Damaged("its physics step is not a positive time");
    return c;
}

void WriteInput(Writer& w, const sf::Input::State& s) {
    w.Vec(s.pointer.position);
    w.Vec(s.pointer.delta);
    w.Bool(s.pointer.held);
    w.Bool(s.pointer.isTouch);
    w.Vec(s.lastPosition);
    w.Bits(s.keys);
    w.Bits(s.padHeld);
    w.Bool(s.gamepadConnected);
    w.Vec(s.leftStick);
    w.U8(static_cast<uint8_t>(s.lastDevice));
    w.Text(s.bindings);
}

sf::Input::State ReadInput(Reader& r) {
    sf::Input::State s;
    s.pointer.position = r.Vec();
    s.pointer.delta = r.Vec();
    s.pointer.held = r.Bool();
    s.pointer.isTouch = r.Bool();
    s.lastPosition = r.Vec();
    s.keys = r.Bits();
    s.padHeld = r.Bits();
    s.gamepadConnected = r.Bool();
    s.leftStick = r.Vec();
    const uint8_t device = r.U8();
    // Treats Gamepad as the last device, so one added after it must become the new limit.
    if (device > static_cast<uint8_t>(sf::Input::Device::Gamepad)) throw Damaged("its input device is unknown");
    s.lastDevice = static_cast<sf::Input::Device>(device);
    s.bindings = r.Text();
    return s;
}

}  // namespace

// Sums in double, as adding thousands of small float steps would lose precision. It walks all
// frames on each call and gives 0 for none.
double Replay::Seconds() const {
    double s = 0;
    for (const auto& f : frames) s += f.dt;
    return s;
}

std::string EncodeReplay(const Replay& rp) {
    Writer w;
    w.out.append(Magic, sizeof Magic);
    w.U32(Replay::FormatVersion);
    w.Text(rp.gameVersion);
    w.Text(rp.recordedAt);
    w.U64(rp.seed);
    w.Text(rp.scene);
    w.SVar(rp.buildIndex);
    w.SVar(rp.arenaLevel);
    w.SVar(rp.width);
    w.SVar(rp.height);
    w.Bool(rp.headless);
    WriteOptionalInt(w, rp.deviceMemoryMb);
    // Two separate answers: whether the fact was given at all, and then its value. A given false
    // is therefore 1, 0 and not the same as no value.
    w.Bool(rp.network.has_value());
    if (rp.network) w.Bool(*rp.network);
    w.Text(rp.ads);
    w.Bool(rp.autoplay);
    // No count is written, so the size of the random state is part of the format.
    for (uint64_t v : rp.random) w.U64(v);
    WriteClock(w, rp.clock);
    WriteInput(w, rp.input);
    w.Text(rp.save);
    w.Text(rp.prefs);
    w.Text(rp.devSwitches);
    w.Var(rp.frames.size());
    for (const auto& f : rp.frames) {
        w.F32(f.dt);
        w.Bits(f.appPauses);
        w.Var(f.events.size());
        for (const auto& e : f.events) WriteEvent(w, e);
    }
    w.Text(rp.matchLine);
    // The sum is computed before U64 appends it, so it covers everything up to but not including
    // itself.
    w.U64(Fnv1a(w.out));
    // A member is not moved out by a plain return; without the move the whole replay would be
    // copied.
    return std::move(w.out);
}

ReplayDecodeResult DecodeReplay(std::string_view bytes, std::string_view gameVersion) {
    ReplayDecodeResult result;
    // At least 12 bytes must be there before the comparison, which also means the version read
    // below cannot run out.
    if (bytes.size() < sizeof Magic + 4 || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) {
        result.error = "not a Sky Fang Clash replay";
        return result;
    }
    try {
        Reader head(bytes.substr(sizeof Magic));
        const uint32_t version = head.U32();
        // Comes before the checksum and the body, whose layout another version may have changed,
        // so that such a replay is named by its version and not called damaged.
        if (version != Replay::FormatVersion) {
            result.error = fmt::format("replay format version {}; this game plays version {}", version,
                                       Replay::FormatVersion);
            return result;
        }
        // 8 + 4 + 8 = 20 bytes is the least that holds the header and the checksum without
        // overlap; the slices below depend on it.
        if (bytes.size() < sizeof Magic + 4 + 8) throw Damaged("it ends early");
        const std::string_view body = bytes.substr(0, bytes.size() - 8);
        Reader tail(bytes.substr(bytes.size() - 8));
        if (tail.U64() != Fnv1a(body)) throw Damaged("its checksum does not match its contents");

        Reader r(body);
        r.at = sizeof Magic + 4;
        Replay rp;
        rp.gameVersion = r.Text();
        rp.recordedAt = r.Text();
        rp.seed = r.U64();
        rp.scene = r.Text();
        rp.buildIndex = r.Int();
        rp.arenaLevel = r.Int();
        rp.width = r.Int();
        rp.height = r.Int();
        rp.headless = r.Bool();
        if (r.Bool()) rp.deviceMemoryMb = r.Int();
        if (r.Bool()) rp.network = r.Bool();
        rp.ads = r.Text();
        rp.autoplay = r.Bool();
        for (auto& v : rp.random) v = r.U64();
        rp.clock = ReadClock(r);
        rp.input = ReadInput(r);
        rp.save = r.Text();
        rp.prefs = r.Text();
        rp.devSwitches = r.Text();
        // The smallest frame is 6 bytes: 4 for dt and one each for an empty pause list and an
        // event count of 0. The bound holds before the resize, so a short input cannot ask for a
        // vast allocation.
        rp.frames.resize(r.Count(MaxFrames, "frame", 6));
        for (auto& f : rp.frames) {
            f.dt = r.F32();
            f.appPauses = r.Bits();
            f.events.resize(r.Count(MaxEvents, "event"));
            for (auto& e : f.events) e = ReadEvent(r);
        }
        rp.matchLine = r.Text();
        if (!r.AtEnd()) throw Damaged(fmt::format("{} unexpected bytes follow its end", body.size() - r.at));
        // Compared only once the body has been read whole, so damage is reported ahead of a
        // differing game version.
        if (!gameVersion.empty() && rp.gameVersion != gameVersion) {
            result.error = fmt::format("recorded by Sky Fang Clash {}; this is {}", rp.gameVersion, gameVersion);
            return result;
        }
        if (rp.width <= 0 || rp.height <= 0 || rp.width > 16384 || rp.height > 16384)
            throw Damaged(fmt::format("its screen size {}x{} is impossible", rp.width, rp.height));
        // The only place that sets the replay, so every refusal above leaves it empty.
        result.replay = std::move(rp);
    } catch (const Damaged& e) {
        result.error = std::string("the replay is damaged: ") + e.what();
    }
    return result;
}

}  // namespace skyfang
