/*
 * Records a run frame by frame into a compact stream, plays it back and moves it to and from a
 * file. append() folds frames that only let time pass into the open run, and closeRun() encodes
 * that run as differences from a Track, the state after the record before it. A Cursor rebuilds
 * the frames by decoding the records from the first one with a Track of its own. encode() puts
 * setup, settings and checksum around the stream; decode() checks them and reopens the last run.
 * Encoder and decoder mirror each other and must change together.
 */
#include "app/Replay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "app/OutputFile.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/StateHash.h"

namespace app {
namespace {

constexpr char kMagic[8] = {'D', 'U', 'E', 'L', 'R', 'P', 'L', 0};
// Both append() and decodeRun() keep step numbers at or below this, far from the end of 64 bits,
// so adding a delta to lastStep cannot wrap and kMaxSteps - lastStep cannot go below zero.
constexpr uint64_t kMaxSteps = uint64_t(1) << 52;
constexpr int64_t kMaxKey = 512;           // SDL scancodes
constexpr int64_t kMaxFingerId = 1'000'000;
constexpr float kMaxPosition = 1e6f;       // pixels, off screen included
constexpr float kMaxStick = 1.001f;

// These bits are written into the file, so their values must not move. Red's bit is blue's shifted
// by one, which lets the loops over the sides use kBlueStick << side: 2 for side 0, 4 for side 1.
// All eight bits of the byte are taken.
enum RecordFlags : uint8_t {
    kTime = 1,
    kBlueStick = 2,
    kRedStick = 4,
    kSize = 8,
    kLowMemory = 16,
    kOps = 32,
    kRepeats = 64,
    kFocus = 128,   // version 4
};
constexpr uint8_t kKeyDown = 0x80;   // in an operation's kind byte

void putBytes(std::vector<uint8_t>& out, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    out.insert(out.end(), p, p + n);
}
// Copies the value's memory as it stands, so the width of T and the machine's byte order are part
// of the file. A changed field type in a setup struct changes the format, and the matching get()
// must read the same type.
template <class T> void put(std::vector<uint8_t>& out, T v) { putBytes(out, &v, sizeof v); }
// Seven bits a byte, lowest first, with the top bit set while more follow. 300 becomes 0xAC 0x02:
// 300 & 0x7f is 0x2C, plus 0x80, then 300 >> 7 is 2. Zero takes one byte.
void putVarint(std::vector<uint8_t>& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(uint8_t(v | 0x80));
        v >>= 7;
    }
    out.push_back(uint8_t(v));
}
void putText(std::vector<uint8_t>& out, const std::string& s) {
    putVarint(out, s.size());
    putBytes(out, s.data(), s.size());
}

// Compares bits, not values: 0.0 and -0.0 differ here, so a change between them is recorded and
// playback feeds the run exactly the floats it had.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool sameStick(const eng::DeviceStick& a, const eng::DeviceStick& b) {
    return sameBits(a.direction.x, b.direction.x) && sameBits(a.direction.y, b.direction.y) && a.held == b.held;
}
bool finiteIn(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }
bool isFinger(eng::InputOp::Kind k) { return k != eng::InputOp::Kind::Key && k != eng::InputOp::Kind::Back; }

// A frame that only lets time pass: the kind a run of frames is made of.
bool passesTime(const ReplayFrame& f) {
    return f.ops.empty() && f.screenWidth == 0 && f.screenHeight == 0 && !f.lowMemory && f.focus.empty();
}

// An operation as it acts: what it does not use is not kept.
eng::InputOp asActing(eng::InputOp op) {
    // Back carries neither id nor position and counts as down; a key has no position and a finger
    // no down state. decodeRun() yields the same shapes, so an operation looks alike whether it
    // comes from the open run or from the stream.
    if (op.kind == eng::InputOp::Kind::Back) return {op.kind, 0, {}, true};
    if (op.kind == eng::InputOp::Kind::Key) return {op.kind, op.id, {}, op.down};
    return {op.kind, op.id, op.pos, false};
}

std::string number(int64_t v) { return std::to_string(v); }

// Builds the reason only on failure, so the chained checks stop at the first bad value and keep
// its message: map 40 gives "map 40 is outside 0 to 31".
bool inRange(int64_t v, int64_t lo, int64_t hi, const char* what, std::string& why) {
    if (v >= lo && v <= hi) return true;
    why = std::string(what) + " " + number(v) + " is outside " + number(lo) + " to " + number(hi);
    return false;
}

bool textFits(const std::string& text, uint64_t limit, const char* what, std::string& why) {
    if (text.size() <= limit) return true;
    why = std::string(what) + " is longer than " + number(int64_t(limit)) + " bytes";
    return false;
}

bool checkServices(const ReplayOutside& s, std::string& why) {
    if (!inRange(s.on, 0, 1, "services switch", why) || !inRange(s.noAds, 0, 1, "no-ads switch", why) ||
        !inRange(s.hasAdsScript, 0, 1, "ads script switch", why) ||
        !inRange(s.hasConsentScript, 0, 1, "consent script switch", why) ||
        !inRange(s.remoteKind, 0, 2, "remote configuration kind", why) ||
        !inRange(s.clockStarted, 0, 1, "clock switch", why) ||
        !inRange(s.clockStart, 0, ReplayLimits::kMaxClock, "clock start", why) ||
        !inRange(s.availableMemoryMB, -1, ReplayLimits::kMaxMemoryMB, "available memory", why))
        return false;
    return textFits(s.adsScriptName, ReplayLimits::kMaxName, "the ads script's name", why) &&
           textFits(s.adsScript, ReplayLimits::kMaxScriptText, "the ads script", why) &&
           textFits(s.consentScriptName, ReplayLimits::kMaxName, "the consent script's name", why) &&
           textFits(s.consentScript, ReplayLimits::kMaxScriptText, "the consent script", why) &&
           textFits(s.remoteName, ReplayLimits::kMaxName, "the remote configuration's name", why) &&
           textFits(s.remoteText, ReplayLimits::kMaxScriptText, "the remote configuration", why);
}

// Runs on both sides, from check() before a save and from decode() after the fields are read, so a
// setup that can be saved can be read back. A narrower range here also refuses existing recordings
// that hold the values cut off.
bool checkSetup(const ReplaySetup& s, std::string& why) {
    if (!inRange(s.width, 1, ReplayLimits::kMaxScreen, "screen width", why) ||
        !inRange(s.height, 1, ReplayLimits::kMaxScreen, "screen height", why) ||
        !inRange(s.fightMode, 0, 3, "fight mode", why) || !inRange(s.aiLevel, 1, 9, "AI level", why) ||
        !inRange(s.blueAiLevel, 1, 9, "blue AI level", why) || !inRange(s.weaponBlue, 0, 31, "blue weapon", why) ||
        !inRange(s.weaponRed, 0, 31, "red weapon", why) || !inRange(s.map, 0, 31, "map", why) ||
        !inRange(s.healthBars, 0, 1, "health-bar switch", why) ||
        !inRange(s.deviceMemoryMB, -1, ReplayLimits::kMaxMemoryMB, "device memory", why) ||
        !inRange(s.networkReachable, 0, 1, "network switch", why) ||
        !inRange(s.instantReplay, 0, 1, "instant-replay switch", why) ||
        !inRange(s.mode, 0, ReplayLimits::kMaxMode, "mode", why) ||
        !inRange(s.level, 0, ReplayLimits::kMaxLevel, "story level", why))
        return false;
    if (s.level != 0 && s.mode != 2) {
        why = "a story level (" + number(s.level) + ") outside the story";
        return false;
    }
    if (s.rounds != -1 && s.rounds < 1) {
        why = "round limit " + number(s.rounds) + " is neither -1 (none) nor 1 or more";
        return false;
    }
    return checkServices(s.outside, why);
}

bool checkStore(const std::vector<eng::PrefsEntry>& entries, const char* what, std::string& why) {
    if (entries.size() > ReplayLimits::kMaxSettings) {
        why = std::string("more than ") + number(ReplayLimits::kMaxSettings) + " " + what;
        return false;
    }
    for (const eng::PrefsEntry& e : entries) {
        if (e.key.empty() || e.key.size() > ReplayLimits::kMaxSettingKey) {
            why = std::string(what) + ": a key of " + number(int64_t(e.key.size())) + " bytes";
            return false;
        }
        if (e.type > eng::PrefsEntry::Type::String) {
            why = std::string(what) + ": key " + e.key + " has an unknown type";
            return false;
        }
        if (e.type == eng::PrefsEntry::Type::String && e.s.size() > ReplayLimits::kMaxSettingText) {
            why = std::string(what) + ": the text of " + e.key + " is longer than " +
                  number(ReplayLimits::kMaxSettingText) + " bytes";
            return false;
        }
    }
    return true;
}

bool checkOp(const eng::InputOp& op, std::string& why) {
    if (op.kind > eng::InputOp::Kind::Back) {
        why = "an unknown input operation";
        return false;
    }
    if (op.kind == eng::InputOp::Kind::Key) return inRange(op.id, 0, kMaxKey - 1, "key", why);
    if (op.kind == eng::InputOp::Kind::Back) return true;
    if (!inRange(op.id, 0, kMaxFingerId, "finger id", why)) return false;
    if (finiteIn(op.pos.x, -kMaxPosition, kMaxPosition) && finiteIn(op.pos.y, -kMaxPosition, kMaxPosition)) return true;
    why = "a finger position off every screen";
    return false;
}

// Both append() and decodeRun() call this, so a frame accepted for recording is accepted on
// reading. A dt that is not a number fails as well, since finiteIn() asks for a finite value
// first.
bool checkFrame(const ReplayFrame& f, std::string& why) {
    if (!finiteIn(f.dt, 0, 1)) {
        why = "a frame time outside 0 to 1 s";
        return false;
    }
    for (const eng::DeviceStick& st : f.sticks) {
        if (!finiteIn(st.direction.x, -kMaxStick, kMaxStick) || !finiteIn(st.direction.y, -kMaxStick, kMaxStick)) {
            why = "a stick direction longer than 1";
            return false;
        }
    }
    // Zero by zero means the size did not change. If either number is set both must be valid, so
    // 1280 by 0 is refused.
    if (f.screenWidth != 0 || f.screenHeight != 0) {
        if (!inRange(f.screenWidth, 1, ReplayLimits::kMaxScreen, "screen width", why) ||
            !inRange(f.screenHeight, 1, ReplayLimits::kMaxScreen, "screen height", why))
            return false;
    }
    if (f.ops.size() > ReplayLimits::kMaxOpsPerFrame) {
        why = "more than " + number(ReplayLimits::kMaxOpsPerFrame) + " input operations in a frame";
        return false;
    }
    for (const eng::InputOp& op : f.ops)
        if (!checkOp(op, why)) return false;
    if (f.focus.size() > ReplayLimits::kMaxFocusPerFrame) {
        why = "more than " + number(int64_t(ReplayLimits::kMaxFocusPerFrame)) + " focus changes in a frame";
        return false;
    }
    for (uint8_t v : f.focus) {
        if (v > 1) {
            why = "a focus change that is neither lost nor gained";
            return false;
        }
    }
    return true;
}

// The order is the file format, and decode() reads the fields in the same order. A new field needs
// a new version and a matching read there, or the bytes after it would be taken for the wrong
// fields.
void putSetup(std::vector<uint8_t>& out, const ReplaySetup& s, uint32_t version) {
    put(out, s.seed);
    put(out, s.width);
    put(out, s.height);
    put(out, s.fightMode);
    put(out, s.aiLevel);
    put(out, s.blueAiLevel);
    put(out, s.weaponBlue);
    put(out, s.weaponRed);
    put(out, s.map);
    put(out, s.healthBars);
    put(out, s.rounds);
    put(out, s.deviceMemoryMB);
    put(out, s.networkReachable);
    if (version < 4) return;
    put(out, s.instantReplay);
    put(out, s.mode);
    put(out, s.level);
}

void putServices(std::vector<uint8_t>& out, const ReplayOutside& s) {
    put(out, s.on);
    put(out, s.noAds);
    put(out, s.hasAdsScript);
    putText(out, s.adsScriptName);
    putText(out, s.adsScript);
    put(out, s.hasConsentScript);
    putText(out, s.consentScriptName);
    putText(out, s.consentScript);
    put(out, s.remoteKind);
    putText(out, s.remoteName);
    putText(out, s.remoteText);
    put(out, s.clockStarted);
    put(out, s.clockStart);
    put(out, s.availableMemoryMB);
}

void putStore(std::vector<uint8_t>& out, const std::vector<eng::PrefsEntry>& entries) {
    putVarint(out, entries.size());
    for (const eng::PrefsEntry& e : entries) {
        putText(out, e.key);
        put(out, uint8_t(e.type));
        switch (e.type) {
        case eng::PrefsEntry::Type::Int: put(out, e.i); break;
        case eng::PrefsEntry::Type::Float: put(out, e.f); break;
        case eng::PrefsEntry::Type::String: putText(out, e.s); break;
        }
    }
}

} // namespace

// Reads the recording's fields. A read past the end fails (the caller tells truncated from
// corrupt); a number out of range or longer than its shortest form fails and says so in bad().
class ReplayReader {
public:
    ReplayReader(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    template <class T> bool get(T& v) {
        // p_ does not pass n_, so the subtraction cannot wrap, while p_ + size could with a large
        // size. On failure nothing is consumed and v is unchanged.
        if (n_ - p_ < sizeof(T)) return false;
        std::memcpy(&v, d_ + p_, sizeof(T));
        p_ += sizeof(T);
        return true;
    }
    bool varint(uint64_t& v) {
        v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b = 0;
            if (!get(b)) return false;
            if (shift == 63 && b > 1) return bad_ = true, false;   // beyond 64 bits
            v |= uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80)) {
                // 0x80 0x00 would also mean 0; refusing it gives each number one encoding. A lone
                // 0x00 is the proper form of 0, hence the test on shift.
                if (b == 0 && shift > 0) return bad_ = true, false;   // a longer form than needed
                return true;
            }
        }
        bad_ = true;
        return false;
    }
    bool text(uint64_t limit, std::string& out) {
        uint64_t n = 0;
        if (!varint(n)) return false;
        // The limit comes first and counts as a bad value; a length within it but past the data
        // counts as an early end. Both tests run before assign(), so a wrong length allocates
        // nothing.
        if (n > limit) return bad_ = true, false;
        if (n_ - p_ < n) return false;
        out.assign(reinterpret_cast<const char*>(d_ + p_), size_t(n));
        p_ += size_t(n);
        return true;
    }
    // The last failure was a value that cannot be, not the end of the data.
    bool bad() const { return bad_; }
    size_t pos() const { return p_; }
    size_t left() const { return n_ - p_; }

private:
    const uint8_t* d_;
    size_t n_;
    size_t p_ = 0;
    bool bad_ = false;
};

// The common CRC-32 worked bit by bit: 0 - (c & 1) is all ones when the lowest bit is set and 0
// when it is not, so the polynomial is mixed in without a branch. No bytes give 0.
uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// ------------------------------------------------------------------ frames

void Replay::encodeRun(std::vector<uint8_t>& out, const Run& run, Track& track) {
    // Writes only what differs from track, then moves track to the state after the run's last
    // frame. The caller picks the Track: closeRun() passes the real one, encode() a copy.
    const ReplayFrame& f = run.first;
    uint8_t flags = 0;
    if (!sameBits(f.dt, track.dt)) flags |= kTime;
    if (!sameStick(f.sticks[0], track.sticks[0])) flags |= kBlueStick;
    if (!sameStick(f.sticks[1], track.sticks[1])) flags |= kRedStick;
    if (f.screenWidth != 0) flags |= kSize;
    if (f.lowMemory) flags |= kLowMemory;
    if (!f.ops.empty()) flags |= kOps;
    if (!f.focus.empty()) flags |= kFocus;
    if (run.count > 1) flags |= kRepeats;
    out.push_back('F');
    out.push_back(flags);
    // Steps are stored as the distance from the last frame of the record before, so a distance
    // below 128 takes one byte. append() refuses a step that goes back; otherwise this unsigned
    // subtraction would wrap.
    putVarint(out, f.step - track.lastStep);
    if (flags & kTime) put(out, f.dt);
    for (int side = 0; side < 2; ++side) {
        if (!(flags & (kBlueStick << side))) continue;
        put(out, f.sticks[side].direction.x);
        put(out, f.sticks[side].direction.y);
        put(out, uint8_t(f.sticks[side].held ? 1 : 0));
    }
    if (flags & kSize) {
        put(out, f.screenWidth);
        put(out, f.screenHeight);
    }
    if (flags & kOps) {
        putVarint(out, f.ops.size());
        for (const eng::InputOp& op : f.ops) {
            const bool key = op.kind == eng::InputOp::Kind::Key;
            out.push_back(uint8_t(uint8_t(op.kind) | (key && op.down ? kKeyDown : 0)));
            if (op.kind == eng::InputOp::Kind::Back) continue;
            putVarint(out, uint64_t(op.id));
            if (key) continue;
            put(out, op.pos.x);
            put(out, op.pos.y);
        }
    }
    if (flags & kFocus) {
        putVarint(out, f.focus.size());
        putBytes(out, f.focus.data(), f.focus.size());
    }
    if (flags & kRepeats) {
        putVarint(out, run.count - 1);
        putVarint(out, run.advance);
    }
    track.dt = f.dt;
    track.sticks[0] = f.sticks[0];
    track.sticks[1] = f.sticks[1];
    // The step of the run's last frame: a run of 3 starting at step 10 with advance 2 covers 10,
    // 12 and 14, so lastStep is 14 and the next delta counts from there.
    track.lastStep = f.step + (run.count - 1) * run.advance;
    track.runCount = run.count;
    track.runAdvance = run.advance;
}

// Reads one frame record after its tag. False with `error` set to the reason when the record
// is impossible or not in its shortest form; false with `error` empty when the data ends.
bool Replay::decodeRun(ReplayReader& in, Run& run, Track& track, uint32_t version, std::string& error) {
    error.clear();
    auto bad = [&error](const std::string& why) {
        error = why;
        return false;
    };
    // After a failed read this chooses between the two kinds of failure: a bad number sets a
    // reason, while a plain end returns false with error still empty, which decode() hands to its
    // own ended().
    auto ended = [&in, &bad] { return in.bad() ? bad("a number out of range or not in its shortest form") : false; };
    uint8_t flags = 0;
    uint64_t delta = 0;
    if (!in.get(flags) || !in.varint(delta)) return ended();
    if ((flags & kFocus) && version < 4) return bad("unknown frame flags");
    if (delta > kMaxSteps - track.lastStep) return bad("step count");
    run = Run{};
    ReplayFrame& f = run.first;
    f.step = track.lastStep + delta;
    f.dt = track.dt;
    f.sticks[0] = track.sticks[0];
    f.sticks[1] = track.sticks[1];
    if (flags & kTime) {
        if (!in.get(f.dt)) return ended();
        // The encoder sets a flag only for a real change, so a flagged value equal to the old one
        // marks a record this encoder would not write. The stick test below does the same.
        if (sameBits(f.dt, track.dt)) return bad("a frame time that does not change");
    }
    for (int side = 0; side < 2; ++side) {
        if (!(flags & (kBlueStick << side))) continue;
        eng::DeviceStick& st = f.sticks[side];
        uint8_t held = 0;
        if (!in.get(st.direction.x) || !in.get(st.direction.y) || !in.get(held)) return ended();
        if (held > 1) return bad("stick state");
        st.held = held != 0;
        if (sameStick(st, track.sticks[side])) return bad("a stick that does not change");
    }
    if (flags & kSize) {
        if (!in.get(f.screenWidth) || !in.get(f.screenHeight)) return ended();
        if (f.screenWidth == 0 && f.screenHeight == 0) return bad("screen size");
    }
    f.lowMemory = (flags & kLowMemory) != 0;
    if (flags & kOps) {
        uint64_t n = 0;
        if (!in.varint(n)) return ended();
        if (n == 0 || n > ReplayLimits::kMaxOpsPerFrame) return bad("input operation count");
        if (n > in.left()) return ended();   // each takes a byte at least: no list larger than the data
        f.ops.resize(size_t(n));
        for (eng::InputOp& op : f.ops) {
            uint8_t kind = 0;
            if (!in.get(kind)) return ended();
            const bool down = kind & kKeyDown;
            kind = uint8_t(kind & ~kKeyDown);
            if (kind > uint8_t(eng::InputOp::Kind::Back)) return bad("input operation");
            op.kind = eng::InputOp::Kind(kind);
            if (down && op.kind != eng::InputOp::Kind::Key) return bad("input operation");
            if (op.kind == eng::InputOp::Kind::Back) {
                op = asActing(op);
                continue;
            }
            uint64_t id = 0;
            if (!in.varint(id)) return ended();
            if (id > uint64_t(kMaxFingerId)) return bad("input id");
            op.id = int(id);
            op.down = down;
            if (isFinger(op.kind) && (!in.get(op.pos.x) || !in.get(op.pos.y))) return ended();
        }
    }
    if (flags & kFocus) {
        uint64_t n = 0;
        if (!in.varint(n)) return ended();
        if (n == 0 || n > ReplayLimits::kMaxFocusPerFrame) return bad("focus change count");
        if (n > in.left()) return ended();
        f.focus.resize(size_t(n));
        for (uint8_t& v : f.focus)
            if (!in.get(v)) return ended();
    }
    if (flags & kRepeats) {
        uint64_t more = 0;
        if (!in.varint(more) || !in.varint(run.advance)) return ended();
        if (more == 0 || more >= ReplayLimits::kMaxFrames) return bad("frame count of a run");
        // Dividing keeps the test free of overflow where more * advance could wrap, and the first
        // half avoids a division by zero when the step count stands still through the run.
        if (run.advance != 0 && more > (kMaxSteps - f.step) / run.advance) return bad("step count");
        run.count = more + 1;
    }
    std::string why;
    if (!checkFrame(f, why)) return bad(why);
    // The encoder would have made this frame part of the run before it.
    if (track.runCount > 0 && passesTime(f) && !(flags & (kTime | kBlueStick | kRedStick)) &&
        (track.runCount == 1 || delta == track.runAdvance))
        return bad("a frame split from the run before it");
    // Changed only once the record is accepted. runCount and runAdvance are kept for the split
    // test above: after a run of 10, 12, 14 a plain frame at distance 2 is refused, one at
    // distance 3 is not.
    track.dt = f.dt;
    track.sticks[0] = f.sticks[0];
    track.sticks[1] = f.sticks[1];
    track.lastStep = f.step + (run.count - 1) * run.advance;
    track.runCount = run.count;
    track.runAdvance = run.advance;
    return true;
}

// The checks come before any change, so a refused frame leaves the recording as it was and the
// caller may go on or save it. The message counts frames from 0.
bool Replay::append(const ReplayFrame& frame, std::string& error) {
    std::string why;
    if (!frame.focus.empty() && version < 4) {
        error = "frame " + std::to_string(frames_) + " cannot be recorded: a version " + std::to_string(version) +
                " recording holds no focus changes";
        return false;
    }
    if (!checkFrame(frame, why)) {
        error = "frame " + std::to_string(frames_) + " cannot be recorded: " + why;
        return false;
    }
    const uint64_t last = hasOpen_ ? open_.first.step + (open_.count - 1) * open_.advance : closed_.lastStep;
    if (frames_ > 0 && frame.step < last) {
        error = "frame " + std::to_string(frames_) + " cannot be recorded: its steps go backwards";
        return false;
    }
    if (frame.step > kMaxSteps || frames_ >= ReplayLimits::kMaxFrames) {
        error = "the run is longer than a recording holds";
        return false;
    }
    ++frames_;
    // A frame joins the open run only if it adds nothing but time. The first frame of a run may
    // carry input, since only those after it must be plain. With steps 10, 12, 14, 17 the second
    // fixes the advance at 2, the third fits, and 17 - 14 = 3 starts a new run.
    if (hasOpen_ && passesTime(frame) && sameBits(frame.dt, open_.first.dt) &&
        sameStick(frame.sticks[0], open_.first.sticks[0]) && sameStick(frame.sticks[1], open_.first.sticks[1]) &&
        (open_.count == 1 || frame.step - last == open_.advance)) {
        if (open_.count == 1) open_.advance = frame.step - last;
        ++open_.count;
        return true;
    }
    closeRun();
    open_ = Run{frame, 1, 0};
    // Drops the unused parts now, so that a Cursor shows these operations the same before and
    // after the run is closed.
    for (eng::InputOp& op : open_.first.ops) op = asActing(op);
    hasOpen_ = true;
    return true;
}

// After encodeRun() closed_ holds the end of this run, which the next record is measured against.
// Without an open run nothing happens, so a second call adds no empty record.
void Replay::closeRun() {
    if (!hasOpen_) return;
    encodeRun(stream_, open_, closed_);
    ++records_;
    hasOpen_ = false;
}

Replay::Cursor::Cursor(const Replay& replay) : replay_(&replay) {}

const ReplayFrame* Replay::Cursor::next() {
    // Repeated frames are made up, not stored: the sticks and frame time stay, what happened in
    // the first frame is cleared, and the step moves by the advance. Without the clearing a key
    // press would repeat in each frame of the run.
    if (left_ > 0) {
        --left_;
        frame_.ops.clear();
        frame_.screenWidth = frame_.screenHeight = 0;
        frame_.lowMemory = false;
        frame_.focus.clear();
        frame_.step += advance_;
        // Points into the cursor, so the next call overwrites it; a caller that wants to keep the
        // frame copies it, as frameList() does.
        return &frame_;
    }
    const Run* run = nullptr;
    if (pos_ < replay_->stream_.size()) {
        // Closed records were checked when they were written or read.
        ReplayReader in(replay_->stream_.data() + pos_ + 1, replay_->stream_.size() - pos_ - 1);
        std::string error;
        if (!decodeRun(in, run_, track_, replay_->version, error)) return nullptr;
        pos_ += 1 + in.pos();
        run = &run_;
    } else if (replay_->hasOpen_ && !openGiven_) {
        // The open run is not in the stream yet, so it comes last, and the flag makes sure it
        // comes once.
        openGiven_ = true;
        run = &replay_->open_;
    } else {
        return nullptr;
    }
    frame_ = run->first;
    left_ = run->count - 1;
    advance_ = run->advance;
    return &frame_;
}

std::vector<ReplayFrame> Replay::frameList() const {
    std::vector<ReplayFrame> out;
    // frames_ can come from a file whose few bytes stand for a huge run, so the reservation stops
    // at 1,048,576 frames and the vector grows from there if needed.
    out.reserve(size_t(std::min<uint64_t>(frames_, 1 << 20)));
    Cursor c(*this);
    while (const ReplayFrame* f = c.next()) out.push_back(*f);
    return out;
}

// ------------------------------------------------------------------ file

bool Replay::check(std::string& error) const {
    std::string why;
    if (version < Replay::kOldestVersion || version > kVersion) {
        error = "a recording cannot hold it: version " + std::to_string(version) + " is not written";
        return false;
    }
    // putSetup() and encode() leave these fields out below version 4, so a value set here would
    // vanish from the file without a word. Such a setup is refused instead.
    if (version < 4 && (setup.mode != 0 || setup.level != 0 || setup.instantReplay != 0 ||
                        !(setup.outside == ReplayOutside{}))) {
        error = "a recording cannot hold it: version " + std::to_string(version) +
                " has no mode, story level, instant replays or services";
        return false;
    }
    if (!checkSetup(setup, why) || !checkStore(settings, "settings", why) ||
        !checkStore(devicePreferences, "device preferences", why)) {
        error = "a recording cannot hold it: " + why;
        return false;
    }
    return true;
}

std::vector<uint8_t> Replay::encode() const {
    std::vector<uint8_t> out;
    putBytes(out, kMagic, sizeof kMagic);
    put(out, version);
    // Offset 12: eight magic bytes and four of version. The length is not known yet, so eight zero
    // bytes hold its place.
    const size_t lengthAt = out.size();
    put(out, uint64_t(0));   // the file's length, written below
    putSetup(out, setup, version);
    if (version >= 4) putServices(out, setup.outside);
    putStore(out, settings);
    putStore(out, devicePreferences);
    putBytes(out, stream_.data(), stream_.size());
    if (hasOpen_) {
        // encode() is const and may run while the recording still grows, so the open run is
        // written with a copy of closed_ and stays open.
        Track t = closed_;
        encodeRun(out, open_, t);
    }
    out.push_back('E');
    put(out, frames_);
    put(out, finalHash);
    // Counts the checksum still to come: with 996 bytes so far the length is 1000. It goes in
    // before crc32() runs, because the checksum covers it.
    const uint64_t length = out.size() + sizeof(uint32_t);
    std::memcpy(out.data() + lengthAt, &length, sizeof length);
    put(out, crc32(out.data(), out.size()));
    return out;
}

// Reads in the order encode() writes and stops at the first value that cannot be. On failure out
// may be half filled, so a caller must not use it after false.
bool Replay::decode(const std::vector<uint8_t>& bytes, Replay& out, std::string& error) {
    out = Replay{};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kMagic, 8) != 0) {
        error = "it is not a replay file";
        return false;
    }
    // The reader starts behind the magic, so a position in bytes is 8 + in.pos(); the offsets
    // below add it back.
    ReplayReader in(bytes.data() + 8, bytes.size() - 8);
    uint64_t length = 0;
    // The data ends early: the file was cut short, unless its length says otherwise (then a
    // damaged field made a record reach past the end).
    auto ended = [&] {
        if (in.bad()) error = "it is corrupt (a number out of range or not in its shortest form)";
        else if (length > bytes.size()) error = "it is truncated (the recording has no complete end record)";
        else error = "it is corrupt (a record runs past the end of the file)";
        return false;
    };
    auto corrupt = [&error](const std::string& why) {
        error = "it is corrupt (" + why + ")";
        return false;
    };
    uint32_t version = 0;
    if (!in.get(version)) {
        error = "it is truncated (the recording has no complete end record)";
        return false;
    }
    if (version < kOldestVersion || version > kVersion) {
        error = "its version " + std::to_string(version) + " is not supported (this game reads versions " +
                std::to_string(kOldestVersion) + " to " + std::to_string(kVersion) + ")";
        return false;
    }
    out.version = version;
    if (!in.get(length)) {
        error = "it is truncated (the recording has no complete end record)";
        return false;
    }
    out.version = version;
    ReplaySetup& s = out.setup;
    if (!in.get(s.seed) || !in.get(s.width) || !in.get(s.height) || !in.get(s.fightMode) || !in.get(s.aiLevel) ||
        !in.get(s.blueAiLevel) || !in.get(s.weaponBlue) || !in.get(s.weaponRed) || !in.get(s.map) ||
        !in.get(s.healthBars) || !in.get(s.rounds) || !in.get(s.deviceMemoryMB) || !in.get(s.networkReachable) ||
        (version >= 4 && !in.get(s.instantReplay)))
        return ended();
    if (version >= 4 && (!in.get(s.mode) || !in.get(s.level))) return ended();
    if (version >= 4) {
        using L = ReplayLimits;
        ReplayOutside& o = s.outside;
        if (!in.get(o.on) || !in.get(o.noAds) || !in.get(o.hasAdsScript) ||
            !in.text(L::kMaxName, o.adsScriptName) || !in.text(L::kMaxScriptText, o.adsScript) ||
            !in.get(o.hasConsentScript) || !in.text(L::kMaxName, o.consentScriptName) ||
            !in.text(L::kMaxScriptText, o.consentScript) || !in.get(o.remoteKind) ||
            !in.text(L::kMaxName, o.remoteName) || !in.text(L::kMaxScriptText, o.remoteText) ||
            !in.get(o.clockStarted) || !in.get(o.clockStart) || !in.get(o.availableMemoryMB))
            return ended();
    }
    std::string why;
    if (!checkSetup(s, why)) return corrupt(why);

    for (std::vector<eng::PrefsEntry>* store : {&out.settings, &out.devicePreferences}) {
        uint64_t count = 0;
        if (!in.varint(count)) return ended();
        if (count > ReplayLimits::kMaxSettings) return corrupt("too many settings");
        // Each entry takes at least three bytes: no list larger than the file.
        if (count > in.left() / 3) return ended();
        store->resize(size_t(count));
        for (eng::PrefsEntry& e : *store) {
            uint8_t type = 0;
            if (!in.text(ReplayLimits::kMaxSettingKey, e.key) || !in.get(type)) return ended();
            if (e.key.empty()) return corrupt("setting without a key");
            if (type > uint8_t(eng::PrefsEntry::Type::String)) return corrupt("setting type");
            e.type = eng::PrefsEntry::Type(type);
            switch (e.type) {
            case eng::PrefsEntry::Type::Int:
                if (!in.get(e.i)) return ended();
                break;
            case eng::PrefsEntry::Type::Float:
                if (!in.get(e.f)) return ended();
                break;
            case eng::PrefsEntry::Type::String:
                if (!in.text(ReplayLimits::kMaxSettingText, e.s)) return ended();
                break;
            }
        }
    }

    // The frame records: all but the last are kept as they are; the last one is the run a
    // recording would still be growing.
    const size_t streamAt = 8 + in.pos();
    size_t lastAt = streamAt;
    Track track, before;
    Run run;
    for (;;) {
        uint8_t tag = 0;
        const size_t at = 8 + in.pos();
        if (!in.get(tag)) return ended();
        if (tag == 'E') break;
        if (tag != 'F') return corrupt("unknown record");
        // The Track from before this record is kept because the last run becomes the open one:
        // closed_ must describe the state that run is measured against, or encode() would write
        // wrong differences.
        const Track previous = track;
        if (!decodeRun(in, run, track, version, why)) return why.empty() ? ended() : corrupt(why);
        // frames_ does not pass kMaxFrames, so the subtraction cannot wrap, as adding run.count
        // first could.
        if (run.count > ReplayLimits::kMaxFrames - out.frames_) return corrupt("too many frames");
        // A new record shows that the one before is closed. After three records records_ is 2 and
        // the third sits in open_.
        if (out.hasOpen_) ++out.records_;
        out.frames_ += run.count;
        out.hasOpen_ = true;
        out.open_ = std::move(run);
        before = previous;
        lastAt = at;
    }
    uint64_t count = 0;
    uint32_t crc = 0;
    if (!in.get(count) || !in.get(out.finalHash) || !in.get(crc)) return ended();
    if (count != out.frames_) return corrupt("frame count");
    const size_t crcAt = 8 + in.pos() - sizeof(uint32_t);
    if (crc32(bytes.data(), crcAt) != crc) return corrupt("checksum mismatch");
    if (in.left() != 0 || length != bytes.size()) return corrupt("data after the end record");
    // Copied only now, after the checksum has matched. Together with open_ and closed_ this is the
    // state append() works on, so a loaded recording can take further frames.
    out.stream_.assign(bytes.begin() + std::ptrdiff_t(streamAt), bytes.begin() + std::ptrdiff_t(lastAt));
    out.closed_ = before;
    return true;
}

namespace {

std::string systemError() { return std::strerror(errno); }

} // namespace

bool Replay::save(const std::string& path, std::string& error) const {
    OutputFile out("the recording");
    if (!out.open(path, error)) return false;
    return saveTo(out, error);
}

// The caller has to open out first, because write() on a closed one returns false without setting
// a reason. A bad setup or an oversized recording is refused before anything is written, so even a
// device or pipe receives no part of it.
bool Replay::saveTo(OutputFile& out, std::string& error) const {
    const std::string& path = out.path();
    if (!check(error)) {
        // The right side is built in full before the assignment, so error may stand on both sides.
        error = "cannot record to " + path + ": " + error;
        out.discard();
        return false;
    }
    const std::vector<uint8_t> bytes = encode();
    if (bytes.size() > ReplayLimits::kMaxFileBytes) {
        error = "cannot record to " + path + ": the recording would be larger than " +
                std::to_string(ReplayLimits::kMaxFileBytes >> 20) + " MiB, more than a replay reads";
        out.discard();
        return false;
    }
    // The output file keeps a link pointing where it did, writes a device or pipe straight through
    // and replaces a regular file only once every byte is on disk.
    if (!out.write(bytes.data(), bytes.size()) || !out.commit()) {
        error = out.error();
        return false;
    }
    return true;
}

bool Replay::load(const std::string& path, Replay& out, std::string& error) {
    auto refuse = [&](const std::string& why) {
        error = "replay file " + path + " refused: " + why;
        return false;
    };
    // Non-blocking, so that a pipe without a writer cannot hold the start-up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot open the replay file " + path + ": " + systemError();
        return false;
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks about the open descriptor, not the path, so the file checked here is the file read
    // below even if the name changes hands meanwhile.
    if (::fstat(fd, &st) != 0) return refuse(systemError());
    if (S_ISDIR(st.st_mode)) return refuse("it is a folder, not a recording");
    if (!S_ISREG(st.st_mode)) return refuse("it is not a regular file (a device, a pipe or a socket)");
    const std::string tooLarge = "it is larger than " + std::to_string(ReplayLimits::kMaxFileBytes >> 20) +
                                 " MiB, more than any recording";
    if (uint64_t(st.st_size) > ReplayLimits::kMaxFileBytes) return refuse(tooLarge);
    // The file may still grow while it is read: read one byte past the limit to notice.
    std::vector<uint8_t> bytes(size_t(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
        // A full buffer means the file had more than its reported size. It doubles, at most to one
        // byte past the limit; once that is full too the file is too large. A file that did not
        // grow leaves the extra byte unused and ends at n == 0.
        if (got == bytes.size()) {
            if (bytes.size() > ReplayLimits::kMaxFileBytes) return refuse(tooLarge);
            bytes.resize(std::min(bytes.size() * 2, ReplayLimits::kMaxFileBytes + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(systemError());
        if (n == 0) break;
        got += size_t(n);
    }
    bytes.resize(got);
    if (!decode(bytes, out, error)) return refuse(error);
    return true;
}

// ------------------------------------------------------------------ state

uint64_t runStateHash(eng::Runtime& runtime) {
    // Feeds everything into one hash in a fixed order; another order or another item gives other
    // values, and hashes kept from earlier runs would no longer match.
    eng::StateHash h;
    h.scene(runtime.scene()).store(runtime.prefs()).store(runtime.devicePrefs());
    h.word(uint64_t(int64_t(runtime.qualityLevel())));   // what the renderer draws at
    const eng::Clock& clock = runtime.clock();
    h.word(uint64_t(clock.stepCount())).word(uint64_t(clock.frameCount())).real(clock.time()).real(clock.timeScale());
    if (clock.held()) h.word(1);   // a run stopped while an instant replay plays (runs without one hash as before)
    // The generator's state is part of the hash, so two runs that look alike now but would draw
    // different numbers next do not match.
    const eng::Random::State random = runtime.random().state();
    for (uint32_t word : random.s) h.word(word);
    return h.value();
}

} // namespace app
