#pragma once
// Input scripts (`--script FILE`): a text file of input events played against a run, headless
// or in a window, for tests, screenshots and documentation. The events enter the run where a
// window's events do, as input operations, so a recording of the run holds them and its replay
// needs no script.
//
// One event a line, at a frame number (absolute, or +N frames after the previous line's frame;
// the frames never go back). Words are separated by blanks; a name with blanks is written in
// double quotes (\" and \\ inside); # starts a comment. Pixel coordinates are those of a
// screenshot: x from the left, y from the top, in drawing pixels.
//
//   FRAME down FINGER X Y     a finger (0 = the mouse, 1 to 15 touches) goes down
//   FRAME move FINGER X Y     a finger that is down moves
//   FRAME up FINGER           a finger that is down is lifted where it is
//   FRAME tap X Y             the mouse presses at FRAME and lets go at FRAME + 1
//   FRAME tap "NAME"          the same at the centre of what the active object named NAME (or,
//                             when no object has that name, the first one tagged NAME) shows
//   FRAME key down|up KEY     a key by its name ("W", "Left", "Escape", "Space", "F1")
//   FRAME stick blue|red X Y  that side's pad stick (x right, y up, length at most 1; 0 0 lets go)
//   FRAME stick blue|red off  gives the side back to its keys and pad
//   FRAME focus lost|gained   the game loses or gets back the focus, as when the player
//                             switches to another window or app and back
//   FRAME screenshot FILE     a PNG of the frame once it is drawn
//   FRAME quit                ends the run after the frame, as closing the window does
//
// A line that cannot be read is refused before the run with "FILE:LINE: what is wrong"; a
// named tap whose object is not there at its frame ends the run with the same kind of line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Runtime;
class Renderer;
class SceneObject;
}

namespace app {

struct ScriptEvent {
    // A tap is a Down (or a TapObject, placed when it is played) and an Up a frame later.
    enum class Kind : uint8_t { Down, Move, Up, TapObject, Key, Stick, StickOff, Focus, Screenshot, Quit };
    Kind kind = Kind::Quit;
    long long frame = 0;
    int line = 0;          // the line of the file it came from
    bool fromTap = false;  // the press or the release of a tap
    int finger = 0;
    eng::Vec2 pos;         // Down, Move: screenshot pixels (y from the top); Stick: x right, y up
    std::string text;      // TapObject: the name or tag; Screenshot: the file
    int key = 0;           // SDL scancode
    bool down = false;     // Key; Focus: gained
    int side = 0;          // Stick, StickOff: 0 = blue, 1 = red
};

struct Script {
    static constexpr size_t kMaxFileBytes = 1 << 20;
    static constexpr int kMaxFinger = 15;
    static constexpr long long kMaxFrame = 1'000'000'000'000LL;

    std::string file;                 // as messages name it
    std::vector<ScriptEvent> events;  // in the order they are played: by frame, then by line

    // False with "FILE:LINE: ..." when a line's frame is not within a run of `frames` frames.
    bool fitsIn(long long frames, std::string& error) const;

    // Reads the script's text; false with "FILE:LINE: what is wrong" (or "FILE: ...").
    static bool parse(std::string_view text, const std::string& file, Script& out, std::string& error);
    // Reads a regular file of at most kMaxFileBytes, parses it and checks that the files its
    // screenshots name can be written.
    static bool load(const std::string& path, Script& out, std::string& error);
};

// The centre of what an object shows, in screen pixels with the origin at the bottom-left:
// a UI element's rectangle, a sprite's shape, a collider's bounds, the shapes of its children,
// or else its position, as the scene's main camera sees them. False when there is nothing to
// place it by (a world object and no camera).
bool screenCentreOf(eng::Runtime& runtime, eng::SceneObject& object, eng::Vec2& out);

// Plays a script's events against a run.
class ScriptPlayer {
public:
    explicit ScriptPlayer(Script script);

    // Where a window's events arrive for `frame`: feeds this frame's input events. False with
    // a one-line reason when one cannot be played (a named object that is not there).
    bool beforeFrame(long long frame, eng::Runtime& runtime, std::string& error);
    // Once the frame is drawn: this frame's screenshots (through `renderer`, which draws the
    // frame first when `draw` is set) and its quit. False with a one-line reason when a
    // screenshot cannot be written.
    bool afterFrame(long long frame, eng::Runtime& runtime, eng::Renderer* renderer, bool draw, std::string& error);

    bool hasScreenshots() const;
    // The frame of the last event (-1 for an empty script).
    long long lastFrame() const { return script_.events.empty() ? -1 : script_.events.back().frame; }

private:
    std::string where(const ScriptEvent& e) const;

    Script script_;
    size_t nextInput_ = 0, nextOutput_ = 0;   // the next event of each kind to look at
};

} // namespace app
