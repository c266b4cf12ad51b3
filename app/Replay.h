#pragma once
// Recorded runs: the seed, the match configuration and every input operation with the frame
// and physics step it arrived in. Playing a recording back ends in the same state, checked by
// the hash over every body's pose that both runs print.
//
// File layout (little-endian): "DUELRPL" 0, version, header fields, the settings store as the run
// started (count, then key, type and value of each), then one frame record per
// frame ('F': step index, frame time, operations, the two device sticks), each preceded by a
// size record ('S': width, height) when the drawing size changed before that frame,
// then the end record ('E': frame count, final state hash) and a CRC-32 of everything before
// it. A file without a valid end record is refused as truncated; a bad checksum or an
// impossible value as corrupt; a file of another version as unsupported.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"

namespace app {

struct ReplaySetup {
    uint64_t seed = 0;
    int32_t width = 1280, height = 720;
    uint8_t fightMode = 0;     // 0 = from start-up, 1 = one-player, 2 = two-player, 3 = demo
    int32_t aiLevel = 1, blueAiLevel = 1;
    int32_t weaponBlue = 1, weaponRed = 1;
    int32_t map = 21;
    uint8_t healthBars = 1;
    int32_t rounds = -1;
};

struct ReplayFrame {
    uint64_t step = 0;         // physics steps run before this frame
    float dt = 0;
    std::vector<eng::InputOp> ops;
    eng::DeviceStick sticks[2];
    // The drawing size from this frame on (touch positions and the UI layout depend on it);
    // 0 = unchanged. A window's first frame and every resize record it.
    int32_t screenWidth = 0, screenHeight = 0;
};

struct Replay {
    static constexpr uint32_t kVersion = 2;
    ReplaySetup setup;
    // The game's settings as the run started (unlocked items, progress counters: a fight reads
    // some of them); a replay starts its in-memory store from them.
    std::vector<eng::PrefsEntry> settings;
    std::vector<ReplayFrame> frames;
    uint64_t finalHash = 0;

    // Encodes the whole recording with its end record and checksum.
    std::vector<uint8_t> encode() const;
    // Decodes a recording; false with a clear reason when it is truncated or corrupt.
    static bool decode(const std::vector<uint8_t>& bytes, Replay& out, std::string& error);

    bool save(const std::string& path, std::string& error) const;
    static bool load(const std::string& path, Replay& out, std::string& error);
};

uint32_t crc32(const uint8_t* data, size_t size);

} // namespace app
