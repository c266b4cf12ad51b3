#pragma once
// Recorded runs: the configuration and the device a run started with, the settings it started
// from, and every input operation with the frame and physics step it arrived in. Playing a
// recording back ends in the same state, checked by the run's state hash (runStateHash) that
// both runs print.
//
// A recording is kept as it is written: frames are runs, so a stretch of frames without input
// (same frame time, same device sticks, the same number of physics steps each) takes one
// record however long it lasts, and a value is stored only when it changes. A headless run
// records a few bytes a second of input; a window's run about ten bytes a frame (its frame times).
//
// File layout (little-endian; "varint" = LEB128, shortest form):
//   "DUELRPL" 0, version u32, the file's length u64
//   setup: seed u64, width i32, height i32, fight mode u8, AI level i32, blue AI level i32,
//          blue weapon i32, red weapon i32, map i32, health bars u8, rounds i64,
//          device memory MB i32, network reachable u8, then (version 4) instant replays u8,
//          mode u8, story level i32 and the outside services: on u8, no-ads u8, the ads script
//          and the consent script (each: given u8, name text, content text), the remote
//          configuration (kind u8: 0 none, 1 its text, 2 unreadable with the reason; name text,
//          text), the device clock (started u8, start i64) and the available memory MB i32
//          (-1: read live); a text is its length varint and its bytes. Version 3 files end the
//          setup at the network switch: a duel without instant replays or services, no level.
//   the settings store, then the device's preferences, as the run started:
//          count varint, then per key: key length varint, key, type u8, value
//          (int: i64; float: f64; string: length varint, bytes)
//   frame records 'F': flags u8, steps since the last frame varint, then what the flags say:
//          1 frame time f32 | 2, 4 device stick of blue, red (x f32, y f32, held u8)
//          | 8 drawing size (width i32, height i32) | 16 low-memory notice | 32 input
//          operations (count varint, then each: kind u8 with a key's down in bit 7, finger
//          or key id varint, a finger's x f32 and y f32) | 128 (version 4) focus changes from
//          outside the run (count varint, then each u8: 1 gained, 0 lost) | 64 repeats (more
//          frames varint, steps each varint), in this order
//   end record 'E': frame count u64, final state hash u64, then the CRC-32 of all before it.
// A file without a valid end record is refused as truncated; a bad checksum, an impossible
// value or a record that is not in its shortest form as corrupt; a file of another version as
// unsupported. Encoder and decoder check every value against the same limits: whatever is
// written reads back, and a value that could not be read back is refused when it is recorded.
// Version 3 recordings (no services, no focus changes) are read and written as they are.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"

namespace eng {
class Runtime;
}

namespace app {

class OutputFile;

class ReplayReader;

// The outside services' stand-ins of a run (version 4): whether the run had them, and
// everything that drove them, kept as the run read it so that a replay on another machine gets
// the same answers: the scripts' texts, the remote configuration's text (or why it could not
// be read: a recorded run reads it once, at its start), the device clock's start (the clock
// runs on with the run's own time) and the available memory the ad decisions saw.
struct ReplayOutside {
    uint8_t on = 0;
    uint8_t noAds = 0;
    uint8_t hasAdsScript = 0;
    std::string adsScriptName, adsScript;
    uint8_t hasConsentScript = 0;
    std::string consentScriptName, consentScript;
    uint8_t remoteKind = 0;    // 0 none, 1 remoteText is the file's text, 2 remoteText is why it was unreadable
    std::string remoteName, remoteText;
    uint8_t clockStarted = 0;
    int64_t clockStart = 0;    // seconds since 1970
    int32_t availableMemoryMB = -1;
    bool operator==(const ReplayOutside&) const = default;
};

struct ReplaySetup {
    uint64_t seed = 0;
    int32_t width = 1280, height = 720;
    uint8_t fightMode = 0;     // 0 = from start-up, 1 = one-player, 2 = two-player, 3 = demo
    int32_t aiLevel = 1, blueAiLevel = 1;
    int32_t weaponBlue = 1, weaponRed = 1;
    int32_t map = 21;
    uint8_t healthBars = 1;
    int64_t rounds = -1;       // end after this many rounds; -1 = no limit
    // The device as the run saw it: its total memory (the memory guard reads it; -1 = the
    // replaying device's own figure) and whether the network was reachable.
    int32_t deviceMemoryMB = -1;
    uint8_t networkReachable = 0;
    // Whether the run played instant replays at its round ends (they hold the round end, so
    // a replay of the run must play them too).
    uint8_t instantReplay = 0;
    // The mode of a fight (0 = duel, 1 = survival, 2 = story, 3 = tournament, 4 = online) and
    // the story level asked for (0 = the story's first; story only).
    uint8_t mode = 0;
    int32_t level = 0;
    ReplayOutside outside;   // version 4
    // Mode 5, the practice arena: never recorded (the options refuse it), so not in a file.
    std::string practiceWeapon = "sword";
    int32_t practiceOpponent = 0;
};

struct ReplayFrame {
    uint64_t step = 0;         // physics steps run before this frame
    float dt = 0;
    std::vector<eng::InputOp> ops;
    eng::DeviceStick sticks[2];
    // The drawing size from this frame on (touch positions and the UI layout depend on it);
    // 0 = unchanged. A window's first frame and every resize record it.
    int32_t screenWidth = 0, screenHeight = 0;
    bool lowMemory = false;    // the system said memory runs low before this frame
    std::vector<uint8_t> focus;   // focus changes from outside the run before it (1 gained, 0 lost)
};

// The limits that encoder and decoder share.
struct ReplayLimits {
    static constexpr size_t kMaxFileBytes = size_t(64) << 20;
    static constexpr int32_t kMaxScreen = 16384;
    static constexpr uint64_t kMaxOpsPerFrame = 1 << 16;
    static constexpr uint64_t kMaxFrames = uint64_t(1) << 48;
    static constexpr int32_t kMaxMemoryMB = 1 << 30;
    static constexpr uint64_t kMaxSettings = 100'000;
    static constexpr uint64_t kMaxSettingKey = 0xffff;
    static constexpr uint64_t kMaxSettingText = 1 << 20;
    static constexpr uint8_t kMaxMode = 4;
    static constexpr int32_t kMaxLevel = 32;
    static constexpr uint64_t kMaxName = 4096;           // a script's file name
    static constexpr uint64_t kMaxScriptText = 1 << 20;  // a script's or remote file's text
    static constexpr uint64_t kMaxFocusPerFrame = 256;
    static constexpr int64_t kMaxClock = 253'370'764'800;   // 9999-01-01
};

class Replay {
    // What the records so far leave behind: the next record says what changes from it.
    struct Track {
        float dt = 0;
        eng::DeviceStick sticks[2];
        uint64_t lastStep = 0;     // the step of the last frame
        uint64_t runCount = 0;     // frames of the last run (0: none yet)
        uint64_t runAdvance = 0;   // steps between its frames
    };
    // One run of frames: the first as it came, then `count - 1` more without input, each
    // `advance` steps after the one before.
    struct Run {
        ReplayFrame first;
        uint64_t count = 1;
        uint64_t advance = 0;
    };

public:
    static constexpr uint32_t kVersion = 4;
    static constexpr uint32_t kOldestVersion = 3;   // read too: no instant replays, mode, level or services

    // The layout the recording is kept in: a recording read from an older file is written
    // back in that file's layout, byte for byte.
    uint32_t version = kVersion;
    ReplaySetup setup;
    // The game's settings and the device's preferences as the run started (unlocked items,
    // progress counters, consent answers: a run reads some of them); a replay starts its
    // in-memory stores from them.
    std::vector<eng::PrefsEntry> settings;
    std::vector<eng::PrefsEntry> devicePreferences;
    uint64_t finalHash = 0;

    // Adds the next frame of the run; a frame without input like the one before it extends
    // that frame's run. Operations are kept as they act (a key's position and a finger's
    // down flag mean nothing and are not kept). False, with the reason, when a recording
    // cannot hold the frame (a value out of range, steps going backwards); nothing is added.
    bool append(const ReplayFrame& frame, std::string& error);
    uint64_t frameCount() const { return frames_; }
    // Records the frames take (a run of frames is one).
    uint64_t recordCount() const { return records_ + (hasOpen_ ? 1 : 0); }
    // Every frame in order (tools and tests on short recordings).
    std::vector<ReplayFrame> frameList() const;

    // Walks the frames in order without expanding the runs.
    class Cursor {
    public:
        explicit Cursor(const Replay& replay);
        // The next frame, or null after the last one. Valid until the next call.
        const ReplayFrame* next();

    private:
        const Replay* replay_;
        size_t pos_ = 0;              // in the closed records
        Track track_;                 // what the closed records read so far leave behind
        Run run_;                     // the closed record read last
        bool openGiven_ = false;      // the open run was handed out
        uint64_t left_ = 0;           // frames of the current run still to come
        uint64_t advance_ = 0;
        ReplayFrame frame_;
    };

    // The setup and settings against the limits of a recording (frames are checked as they
    // are appended). save() checks; encode() expects a recording that passes.
    bool check(std::string& error) const;
    // Encodes the whole recording with its end record and checksum.
    std::vector<uint8_t> encode() const;
    // Decodes a recording; false with a clear reason when it is truncated or corrupt.
    static bool decode(const std::vector<uint8_t>& bytes, Replay& out, std::string& error);

    // Writes to a temporary name beside `path` and renames it over it, so a failed save leaves
    // an existing file as it was (a device or pipe is written to as it is).
    bool save(const std::string& path, std::string& error) const;
    // The same through a file the run opened before it started (the run's recording).
    bool saveTo(OutputFile& out, std::string& error) const;
    // Reads a regular file of at most ReplayLimits::kMaxFileBytes; anything else (a folder,
    // a device, a pipe, a larger file) is refused with the reason.
    static bool load(const std::string& path, Replay& out, std::string& error);

private:
    static void encodeRun(std::vector<uint8_t>& out, const Run& run, Track& track);
    static bool decodeRun(ReplayReader& in, Run& run, Track& track, uint32_t version, std::string& error);
    void closeRun();   // moves the open run into the closed records

    std::vector<uint8_t> stream_;   // the closed records
    Track closed_;                  // what they leave behind
    Run open_;                      // the run still growing
    bool hasOpen_ = false;
    uint64_t frames_ = 0;
    uint64_t records_ = 0;          // closed ones
};

uint32_t crc32(const uint8_t* data, size_t size);

// The hash a run ends in: the scene and its objects (eng::StateHash), the settings store and
// the device's preferences, the rendering quality, the clock and the random generator.
uint64_t runStateHash(eng::Runtime& runtime);

} // namespace app
