#include "app/Replay.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace app {
namespace {

constexpr char kMagic[8] = {'D', 'U', 'E', 'L', 'R', 'P', 'L', 0};
constexpr size_t kMaxOpsPerFrame = 4096;
constexpr uint64_t kMaxFrames = 50'000'000;
constexpr int kMaxKey = 512;
constexpr uint32_t kMaxSettings = 100'000;
constexpr uint32_t kMaxSettingText = 1 << 20;
constexpr size_t kMaxSettingKey = 0xffff;

class Writer {
public:
    std::vector<uint8_t> bytes;
    template <class T> void put(T v) {
        uint8_t b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        bytes.insert(bytes.end(), b, b + sizeof(T));
    }
    void putF(float f) { put(f); }
};

class Reader {
public:
    Reader(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    template <class T> bool get(T& v) {
        if (n_ - p_ < sizeof(T)) return false;
        std::memcpy(&v, d_ + p_, sizeof(T));
        p_ += sizeof(T);
        return true;
    }
    bool bytes(size_t n, std::string& out) {
        if (n_ - p_ < n) return false;
        out.assign(reinterpret_cast<const char*>(d_ + p_), n);
        p_ += n;
        return true;
    }
    size_t pos() const { return p_; }
    size_t left() const { return n_ - p_; }

private:
    const uint8_t* d_;
    size_t n_;
    size_t p_ = 0;
};

bool finiteIn(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

} // namespace

uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

std::vector<uint8_t> Replay::encode() const {
    Writer w;
    w.bytes.insert(w.bytes.end(), kMagic, kMagic + 8);
    w.put(kVersion);
    const ReplaySetup& s = setup;
    w.put(s.seed);
    w.put(s.width);
    w.put(s.height);
    w.put(s.fightMode);
    w.put(s.aiLevel);
    w.put(s.blueAiLevel);
    w.put(s.weaponBlue);
    w.put(s.weaponRed);
    w.put(s.map);
    w.put(s.healthBars);
    w.put(s.rounds);
    // A setting the reader would refuse (no key, a key or text beyond the limits) is left out.
    auto fits = [](const eng::PrefsEntry& e) {
        return !e.key.empty() && e.key.size() <= kMaxSettingKey &&
               (e.type != eng::PrefsEntry::Type::String || e.s.size() <= kMaxSettingText);
    };
    uint32_t kept = 0;
    for (const eng::PrefsEntry& e : settings) kept += fits(e) ? 1 : 0;
    w.put(kept);
    for (const eng::PrefsEntry& e : settings) {
        if (!fits(e)) continue;
        w.put(uint16_t(e.key.size()));
        w.bytes.insert(w.bytes.end(), e.key.begin(), e.key.end());
        w.put(uint8_t(e.type));
        switch (e.type) {
        case eng::PrefsEntry::Type::Int: w.put(e.i); break;
        case eng::PrefsEntry::Type::Float: w.put(e.f); break;
        case eng::PrefsEntry::Type::String:
            w.put(uint32_t(e.s.size()));
            w.bytes.insert(w.bytes.end(), e.s.begin(), e.s.end());
            break;
        }
    }
    for (const ReplayFrame& f : frames) {
        if (f.screenWidth > 0) {
            w.put(uint8_t('S'));
            w.put(f.screenWidth);
            w.put(f.screenHeight);
        }
        w.put(uint8_t('F'));
        w.put(f.step);
        w.putF(f.dt);
        w.put(uint16_t(f.ops.size()));
        for (const eng::InputOp& op : f.ops) {
            w.put(uint8_t(op.kind));
            w.put(int32_t(op.id));
            w.putF(op.pos.x);
            w.putF(op.pos.y);
            w.put(uint8_t(op.down ? 1 : 0));
        }
        for (const eng::DeviceStick& st : f.sticks) {
            w.putF(st.direction.x);
            w.putF(st.direction.y);
            w.put(uint8_t(st.held ? 1 : 0));
        }
    }
    w.put(uint8_t('E'));
    w.put(uint64_t(frames.size()));
    w.put(finalHash);
    w.put(crc32(w.bytes.data(), w.bytes.size()));
    return std::move(w.bytes);
}

bool Replay::decode(const std::vector<uint8_t>& bytes, Replay& out, std::string& error) {
    out = Replay{};
    auto truncated = [&error] {
        error = "it is truncated (the recording has no complete end record)";
        return false;
    };
    auto corrupt = [&error](const std::string& why) {
        error = "it is corrupt (" + why + ")";
        return false;
    };
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kMagic, 8) != 0) {
        error = "it is not a replay file";
        return false;
    }
    Reader body(bytes.data() + 8, bytes.size() - 8);
    uint32_t version = 0;
    if (!body.get(version)) return truncated();
    if (version != kVersion) {
        error = "its version " + std::to_string(version) + " is not supported (this game reads version " +
                std::to_string(kVersion) + ")";
        return false;
    }
    ReplaySetup& s = out.setup;
    if (!body.get(s.seed) || !body.get(s.width) || !body.get(s.height) || !body.get(s.fightMode) ||
        !body.get(s.aiLevel) || !body.get(s.blueAiLevel) || !body.get(s.weaponBlue) || !body.get(s.weaponRed) ||
        !body.get(s.map) || !body.get(s.healthBars) || !body.get(s.rounds))
        return truncated();
    if (s.width < 64 || s.width > 8192 || s.height < 64 || s.height > 8192) return corrupt("screen size");
    if (s.fightMode > 3 || s.aiLevel < 1 || s.aiLevel > 9 || s.blueAiLevel < 1 || s.blueAiLevel > 9)
        return corrupt("match configuration");
    if (s.weaponBlue < 0 || s.weaponBlue > 31 || s.weaponRed < 0 || s.weaponRed > 31 || s.map < 0 || s.map > 31)
        return corrupt("weapon or arena number");

    {
        uint32_t count = 0;
        if (!body.get(count)) return truncated();
        if (count > kMaxSettings) return corrupt("too many settings");
        out.settings.resize(count);
        for (eng::PrefsEntry& e : out.settings) {
            uint16_t keyLength = 0;
            uint8_t type = 0;
            if (!body.get(keyLength) || !body.bytes(keyLength, e.key) || !body.get(type)) return truncated();
            if (keyLength == 0) return corrupt("setting without a key");
            if (type > uint8_t(eng::PrefsEntry::Type::String)) return corrupt("setting type");
            e.type = eng::PrefsEntry::Type(type);
            uint32_t length = 0;
            switch (e.type) {
            case eng::PrefsEntry::Type::Int:
                if (!body.get(e.i)) return truncated();
                break;
            case eng::PrefsEntry::Type::Float:
                if (!body.get(e.f)) return truncated();
                break;
            case eng::PrefsEntry::Type::String:
                if (!body.get(length)) return truncated();
                if (length > kMaxSettingText) return corrupt("setting text too long");
                if (!body.bytes(length, e.s)) return truncated();
                break;
            }
        }
    }

    uint64_t lastStep = 0;
    int32_t sizeW = 0, sizeH = 0;   // a size record waiting for its frame
    for (;;) {
        uint8_t tag = 0;
        if (!body.get(tag)) return truncated();
        if (tag == 'E') break;
        if (tag == 'S' && sizeW == 0) {
            if (!body.get(sizeW) || !body.get(sizeH)) return truncated();
            if (sizeW < 1 || sizeW > 16384 || sizeH < 1 || sizeH > 16384) return corrupt("screen size");
            continue;
        }
        if (tag != 'F') return corrupt("unknown record");
        if (out.frames.size() >= kMaxFrames) return corrupt("too many frames");
        ReplayFrame f;
        f.screenWidth = sizeW;
        f.screenHeight = sizeH;
        sizeW = sizeH = 0;
        uint16_t n = 0;
        if (!body.get(f.step) || !body.get(f.dt) || !body.get(n)) return truncated();
        if (f.step < lastStep) return corrupt("steps go backwards");
        lastStep = f.step;
        if (!finiteIn(f.dt, 0, 1)) return corrupt("frame time");
        if (n > kMaxOpsPerFrame) return corrupt("too many input operations in a frame");
        f.ops.resize(n);
        for (eng::InputOp& op : f.ops) {
            uint8_t kind = 0, down = 0;
            int32_t id = 0;
            if (!body.get(kind) || !body.get(id) || !body.get(op.pos.x) || !body.get(op.pos.y) || !body.get(down))
                return truncated();
            if (kind > uint8_t(eng::InputOp::Kind::Back)) return corrupt("input operation");
            op.kind = eng::InputOp::Kind(kind);
            op.id = id;
            op.down = down != 0;
            bool key = op.kind == eng::InputOp::Kind::Key;
            if (key ? (id < 0 || id >= kMaxKey) : (id < 0 || id > 1'000'000)) return corrupt("input id");
            if (!finiteIn(op.pos.x, -1e6f, 1e6f) || !finiteIn(op.pos.y, -1e6f, 1e6f)) return corrupt("input position");
        }
        for (eng::DeviceStick& st : f.sticks) {
            uint8_t held = 0;
            if (!body.get(st.direction.x) || !body.get(st.direction.y) || !body.get(held)) return truncated();
            if (!finiteIn(st.direction.x, -1.001f, 1.001f) || !finiteIn(st.direction.y, -1.001f, 1.001f))
                return corrupt("stick direction");
            st.held = held != 0;
        }
        out.frames.push_back(std::move(f));
    }
    uint64_t count = 0;
    uint32_t crc = 0;
    if (!body.get(count) || !body.get(out.finalHash) || !body.get(crc)) return truncated();
    if (count != out.frames.size()) return corrupt("frame count");
    size_t crcAt = 8 + body.pos() - sizeof(uint32_t);
    if (crc32(bytes.data(), crcAt) != crc) return corrupt("checksum mismatch");
    if (body.left() != 0) return corrupt("data after the end record");
    return true;
}

bool Replay::save(const std::string& path, std::string& error) const {
    std::vector<uint8_t> bytes = encode();
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f || !f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())) || !f.flush()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool Replay::load(const std::string& path, Replay& out, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot open " + path;
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (!decode(bytes, out, error)) {
        error = "replay file " + path + " refused: " + error;
        return false;
    }
    return true;
}

} // namespace app
