/*
 * Reads a text script of timed input, screenshots and a quit, and plays it into a running game.
 * Each line is split into words and turned into one or two events; once the whole text is read,
 * the events are put in playing order and checked against the fingers and keys held at that point.
 * The player then walks the sorted list with two separate positions: one for input, applied before
 * a frame, and one for screenshots and quits, handled after it. Both rely on the events being
 * sorted by frame and on being called with rising frame numbers.
 */
#include "app/Script.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "app/OutputFile.h"
#include "app/Printable.h"
#include "app/Screenshot.h"
#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

using Kind = ScriptEvent::Kind;

// Largest coordinate a script may write, itself included, for x and y alike.
constexpr float kMaxPixel = 16384;
constexpr int kTapFinger = 0;   // a tap is a click of the mouse

// The quoted flag outlives the quotes because numbers and event names are refused when quoted, and
// because an empty pair of quotes still counts as a word.
struct Word {
    std::string text;
    bool quoted = false;
};

// Splits a line into words: blanks separate them, double quotes keep blanks (with \" and \\),
// # outside quotes ends the line. False with a reason for an unterminated quote.
bool splitWords(std::string_view line, std::vector<Word>& words, std::string& why) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // The carriage return counts as a blank, so lines ending in CR LF read the same as lines
        // ending in LF.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        Word w;
        if (c == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash escapes only a quote or another backslash. Before any other
                // character it stays in the text, so "shots\a.png" keeps its backslash.
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) d = line[i++];
                w.text.push_back(d);
            }
            if (!closed) {
                why = "a quoted name is not closed (a \" is missing)";
                return false;
            }
        } else {
            // Outside quotes a # ends the word even without a blank before it: quit#done gives the
            // word quit, and the rest is a comment. A quote inside such a word is an ordinary
            // character.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                w.text.push_back(line[i++]);
        }
        words.push_back(std::move(w));
    }
    return true;
}

// Succeeds only when the whole text is one number that fits T: "12x" stops before its end and an
// empty text has no digits. from_chars takes neither leading blanks nor a plus sign. The output
// may already be changed when this fails, as with "12x".
template <class T> bool number(const std::string& text, T& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

// from_chars also reads "inf" and "nan" into a double, hence the isfinite test. The output is
// written only on success.
bool pixel(const Word& w, float& out) {
    double v = 0;
    if (w.quoted || !number(w.text, v) || !std::isfinite(v) || v < 0 || v > kMaxPixel) return false;
    out = float(v);
    return true;
}

// Uses the numbering that stick() gives the sides: 0 is blue, 1 is red.
const char* sideName(int side) { return side == 0 ? "blue" : "red"; }

// What the parser knows of the fingers and keys the script holds, to refuse an event that
// could not happen (lifting a finger that is not down).
struct Held {
    std::map<int, int> fingers;   // finger -> the line of the tap holding it, 0 for a plain down
    // A key that is not in the map counts as up, since operator[] adds it as false.
    std::map<int, bool> keys;
};

// Turns lines into events, stopping at the first error. Call line() for the lines in file order
// and then finish() once; until finish() has run, the events may be out of order. It keeps
// references to the file name, the script and the error text, so these must outlive it.
class Parser {
public:
    Parser(const std::string& file, Script& out, std::string& error) : file_(file), out_(out), error_(error) {}

    // Handles one line: words first, then the frame number, then the handler for the event word,
    // which checks its own arguments and adds the events. Blank and comment lines return early, so
    // they may even follow a quit and do not affect what +N counts from.
    bool line(std::string_view text, int number) {
        line_ = number;
        std::string why;
        if (!splitWords(text, words_, why)) return fail(why);
        if (words_.empty()) return true;
        if (quitFrame_ >= 0) return fail("nothing can follow the quit of frame " + std::to_string(quitFrame_));
        if (!frame(words_[0])) return false;
        if (words_.size() < 2) return fail("an event is missing after the frame number");
        const Word& event = words_[1];
        // The handlers see only what follows the event word, so args_[0] is the first argument.
        args_.assign(words_.begin() + 2, words_.end());
        ScriptEvent e;
        e.frame = frame_;
        e.line = number;
        if (event.quoted) return unknown(event.text);
        if (event.text == "down" || event.text == "move") return finger(e, event.text == "down" ? Kind::Down : Kind::Move);
        if (event.text == "up") return up(e);
        if (event.text == "tap") return tap(e);
        if (event.text == "key") return key(e);
        if (event.text == "stick") return stick(e);
        if (event.text == "focus") return focus(e);
        if (event.text == "screenshot") return screenshot(e);
        if (event.text == "quit") return quit(e);
        return unknown(event.text);
    }

    // Puts the events in playing order and refuses what could not happen.
    bool finish() {
        // A tap's release opens the next frame, before the events written for it.
        auto tapRelease = [](const ScriptEvent& e) { return e.kind == Kind::Up && e.fromTap; };
        // Frames never go back from line to line, so only tap releases can be out of place. With
        // taps at frames 10 and 11 and a key at 10 between them, the list is press 10, release 11,
        // key 10, press 11, release 12; sorting gives press 10, key 10, release 11, press 11,
        // release 12. The sort must be stable to keep the written order within a frame.
        std::stable_sort(out_.events.begin(), out_.events.end(),
                         [&tapRelease](const ScriptEvent& a, const ScriptEvent& b) {
                             if (a.frame != b.frame) return a.frame < b.frame;
                             return tapRelease(a) && !tapRelease(b);
                         });
        Held held;
        for (const ScriptEvent& e : out_.events) {
            // Errors found here must name the line of the event being checked, not the last line
            // read.
            line_ = e.line;
            switch (e.kind) {
            case Kind::Down:
            case Kind::TapObject: {
                auto it = held.fingers.find(e.finger);
                if (it != held.fingers.end()) return heldFinger(e.finger, it->second, "is already down");
                // Line numbers start at 1, which leaves 0 free to mark a plain down.
                held.fingers[e.finger] = e.fromTap ? e.line : 0;
                break;
            }
            case Kind::Move:
            case Kind::Up: {
                auto it = held.fingers.find(e.finger);
                if (it == held.fingers.end()) return fail(fingerName(e.finger) + " is not down");
                // While a tap holds the finger, only the tap's own release may touch it: "10 tap 5
                // 5" followed by "10 up 0" is refused.
                if (it->second != 0 && !tapRelease(e)) return heldFinger(e.finger, it->second, "cannot be used");
                if (e.kind == Kind::Up) held.fingers.erase(it);
                break;
            }
            case Kind::Key: {
                bool& down = held.keys[e.key];
                if (down == e.down)
                    return fail("key " + std::string(SDL_GetScancodeName(SDL_Scancode(e.key))) +
                                (e.down ? " is already down" : " is not down"));
                down = e.down;
                break;
            }
            default: break;
            }
        }
        return true;
    }

private:
    // Returns false so that a caller can report and leave in one statement.
    bool fail(const std::string& why) {
        error_ = file_ + ":" + std::to_string(line_) + ": " + why;
        return false;
    }
    bool unknown(const std::string& word) {
        return fail("unknown event '" + printable(word) +
                    "' (one of: down, move, up, tap, key, stick, focus, screenshot, quit)");
    }
    bool usage(const char* form) { return fail(std::string("write ") + form); }
    static std::string fingerName(int f) { return f == 0 ? "finger 0 (the mouse)" : "finger " + std::to_string(f); }
    // The line of the tap is named because its release is not written in the script, so the reader
    // could not find what holds the finger.
    bool heldFinger(int f, int tapLine, const char* what) {
        if (tapLine == 0) return fail(fingerName(f) + " " + what);
        return fail(fingerName(f) + " " + what + ": the tap of line " + std::to_string(tapLine) +
                    " holds it until the frame after its own");
    }

    bool frame(const Word& w) {
        // The plus sign is cut off before the number is read. After an event at frame 30, +5 means
        // frame 35 and +0 means 30 again; on the first event line +N counts from 0.
        const bool relative = !w.quoted && !w.text.empty() && w.text[0] == '+';
        long long n = 0;
        if (w.quoted || !number(relative ? w.text.substr(1) : w.text, n) || n < 0)
            return fail("'" + printable(w.text) + "' is not a frame number (a whole number, or +N for N frames after "
                        "the line above)");
        const long long f = relative ? frame_ + n : n;
        if (f > Script::kMaxFrame) return fail("frame " + std::to_string(f) + " is beyond the last frame a run can have");
        if (f < frame_)
            return fail("frame " + std::to_string(f) + " comes before frame " + std::to_string(frame_) +
                        " of the line above (the frames of a script never go back)");
        frame_ = f;
        return true;
    }

    // Accepts 0 up to and including kMaxFinger.
    bool fingerId(const Word& w, int& out) {
        if (w.quoted || !number(w.text, out) || out < 0 || out > Script::kMaxFinger)
            return fail("'" + printable(w.text) + "' is not a finger (0 = the mouse, 1 to " +
                        std::to_string(Script::kMaxFinger) + " = touches)");
        return true;
    }

    bool position(const Word& x, const Word& y, eng::Vec2& out) {
        // The address of the word tells which coordinate is being read, so one loop fills both and
        // the message quotes the one that is wrong.
        for (const Word* w : {&x, &y})
            if (!pixel(*w, w == &x ? out.x : out.y))
                return fail("'" + printable(w->text) + "' is not a pixel coordinate (0 to " +
                            std::to_string(int(kMaxPixel)) + ")");
        return true;
    }

    bool finger(ScriptEvent& e, Kind kind) {
        e.kind = kind;
        if (args_.size() != 3) return usage(kind == Kind::Down ? "FRAME down FINGER X Y" : "FRAME move FINGER X Y");
        if (!fingerId(args_[0], e.finger) || !position(args_[1], args_[2], e.pos)) return false;
        return add(e);
    }

    bool up(ScriptEvent& e) {
        e.kind = Kind::Up;
        if (args_.size() != 1) return usage("FRAME up FINGER");
        return fingerId(args_[0], e.finger) && add(e);
    }

    // Writes two events for one line: "10 tap 5 5" becomes a press at frame 10 and a release at
    // frame 11, both marked fromTap and carrying the same line number. Two unquoted words are a
    // position; a single word, quoted or not, is a name or tag.
    bool tap(ScriptEvent& e) {
        e.finger = kTapFinger;
        e.fromTap = true;
        if (args_.size() == 2 && !args_[0].quoted && !args_[1].quoted) {
            e.kind = Kind::Down;
            if (!position(args_[0], args_[1], e.pos)) return false;
        } else if (args_.size() == 1) {
            // Only the name is kept here; beforeFrame looks up the object and its position when
            // the frame comes.
            e.kind = Kind::TapObject;
            e.text = args_[0].text;
            if (e.text.empty()) return fail("tap needs the name or tag of an object, not an empty one");
        } else {
            return usage("FRAME tap X Y, or FRAME tap \"NAME\"");
        }
        if (!add(e)) return false;
        ScriptEvent release;
        release.kind = Kind::Up;
        release.frame = e.frame + 1;
        release.line = e.line;
        release.finger = kTapFinger;
        release.fromTap = true;
        return add(release);
    }

    bool key(ScriptEvent& e) {
        e.kind = Kind::Key;
        // The direction must be unquoted, but the key may be quoted, which names with a blank such
        // as "Left Shift" need.
        if (args_.size() != 2 || args_[0].quoted || (args_[0].text != "down" && args_[0].text != "up"))
            return usage("FRAME key down KEY, or FRAME key up KEY");
        e.down = args_[0].text == "down";
        const SDL_Scancode code = SDL_GetScancodeFromName(args_[1].text.c_str());
        // SDL reads the name only up to a zero character, so a name with one inside could match by
        // its first part; it is refused instead.
        if (code == SDL_SCANCODE_UNKNOWN || args_[1].text.find('\0') != std::string::npos)
            return fail("unknown key '" + printable(args_[1].text) + "' (names as SDL writes them: W, Left, Escape, "
                        "Space, Return, F1)");
        e.key = int(code);
        return add(e);
    }

    bool stick(ScriptEvent& e) {
        if (args_.empty() || args_[0].quoted || (args_[0].text != "blue" && args_[0].text != "red"))
            return usage("FRAME stick blue|red X Y, or FRAME stick blue|red off");
        e.side = args_[0].text == "blue" ? 0 : 1;
        if (args_.size() == 2 && !args_[1].quoted && args_[1].text == "off") {
            e.kind = Kind::StickOff;
            return add(e);
        }
        if (args_.size() != 3) return usage("FRAME stick blue|red X Y, or FRAME stick blue|red off");
        e.kind = Kind::Stick;
        double v[2] = {0, 0};
        for (int i = 0; i < 2; ++i)
            if (args_[size_t(1 + i)].quoted || !number(args_[size_t(1 + i)].text, v[i]) || !std::isfinite(v[i]))
                return fail("'" + printable(args_[size_t(1 + i)].text) + "' is not a stick value (-1 to 1)");
        // The limit is on the stick's length, not on each axis: 0.6 0.8 passes and 1 1 (about
        // 1.41) does not. The small margin lets rounded values such as 0.7071068 0.7071068
        // through.
        if (std::hypot(v[0], v[1]) > 1.0 + 1e-6)
            return fail(std::string("the ") + sideName(e.side) + " stick goes at most 1 from its centre");
        e.pos = {float(v[0]), float(v[1])};
        return add(e);
    }

    bool focus(ScriptEvent& e) {
        e.kind = Kind::Focus;
        if (args_.size() != 1 || (args_[0].text != "lost" && args_[0].text != "gained"))
            return usage("FRAME focus lost|gained");
        // For a focus event, down means that focus was gained.
        e.down = args_[0].text == "gained";
        return add(e);
    }

    bool screenshot(ScriptEvent& e) {
        e.kind = Kind::Screenshot;
        if (args_.size() != 1 || args_[0].text.empty()) return usage("FRAME screenshot FILE");
        // The text is the path of the picture. It is checked in load(), so a script that only went
        // through parse() has unchecked paths.
        e.text = args_[0].text;
        return add(e);
    }

    bool quit(ScriptEvent& e) {
        e.kind = Kind::Quit;
        if (!args_.empty()) return usage("FRAME quit");
        // From here on line() refuses any further event.
        quitFrame_ = e.frame;
        return add(e);
    }

    // Always returns true, so handlers can end with it.
    bool add(const ScriptEvent& e) {
        out_.events.push_back(e);
        return true;
    }

    const std::string& file_;
    Script& out_;
    std::string& error_;
    std::vector<Word> words_, args_;
    int line_ = 0;
    long long frame_ = 0;
    // -1 until a quit is read; frame numbers are never negative.
    long long quitFrame_ = -1;
};

// Divides the events between the two halves of the player: beforeFrame applies those that pass,
// afterFrame the others.
bool isInput(Kind k) { return k != Kind::Screenshot && k != Kind::Quit; }

// The bounds of a sprite's shape in world space.
void spriteBounds(const eng::SpriteRenderer& s, eng::Vec2& lo, eng::Vec2& hi) {
    // The box is centred on the shape's offset. A polygon with points replaces it with the box
    // around those points, moved by the same offset.
    eng::Vec2 a = s.shape.offset - s.shape.size * 0.5f, b = s.shape.offset + s.shape.size * 0.5f;
    if (s.shape.kind == eng::ShapeKind::Polygon && !s.shape.points.empty()) {
        a = b = s.shape.points[0];
        for (eng::Vec2 p : s.shape.points) {
            a = {std::min(a.x, p.x), std::min(a.y, p.y)};
            b = {std::max(b.x, p.x), std::max(b.y, p.y)};
        }
        a += s.shape.offset;
        b += s.shape.offset;
    }
    // All four corners are transformed because a rotated box reaches further than two opposite
    // corners show. The results only widen lo and hi, so the caller must start them inside out and
    // can gather several sprites in one box.
    const eng::Vec2 corners[4] = {a, {a.x, b.y}, b, {b.x, a.y}};
    for (eng::Vec2 c : corners) {
        const eng::Vec3 w = s.transform().transformPoint({c.x, c.y, 0});
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
}

} // namespace

// Replaces whatever the script held; after a failure it may hold some of the events.
bool Script::parse(std::string_view text, const std::string& file, Script& out, std::string& error) {
    out = Script{};
    out.file = file;
    Parser parser(file, out, error);
    int number = 0;
    size_t start = 0;
    // With <= the text after the last line break is read too, even when it is empty, so a last
    // line without a break is not lost.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (!parser.line(text.substr(start, end - start), ++number)) return false;
        start = end + 1;
    }
    return parser.finish();
}

// Checks the file, reads it whole, parses it and then checks the screenshot paths, so a bad path
// is reported before the run and not at its frame.
bool Script::load(const std::string& path, Script& out, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) {
        error = path + ": the script cannot be read (" + (ec ? ec.message() : "no such file") + ")";
        return false;
    }
    if (!fs::is_regular_file(st)) {
        error = path + ": the script is not a regular file";
        return false;
    }
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        error = path + ": the script is larger than " + std::to_string(kMaxFileBytes / 1024) + " KiB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves the stream failed without being at its end.
    if (!in && !in.eof()) {
        error = path + ": the script cannot be read";
        return false;
    }
    if (!parse(text, path, out, error)) return false;
    for (const ScriptEvent& e : out.events) {
        if (e.kind != ScriptEvent::Kind::Screenshot) continue;
        std::string why;
        if (!OutputFile::check(e.text, why, "the screenshot")) {
            error = path + ":" + std::to_string(e.line) + ": " + why;
            return false;
        }
    }
    return true;
}

// Frames count from 0, so with 10 frames an event at 9 fits and one at 10 does not. A tap's
// release is exempt: a tap in the last frame puts it one past the end, where it is not played.
bool Script::fitsIn(long long frames, std::string& error) const {
    for (const ScriptEvent& e : events) {
        if (e.frame < frames || (e.fromTap && e.kind == ScriptEvent::Kind::Up)) continue;
        error = file + ":" + std::to_string(e.line) + ": frame " + std::to_string(e.frame) +
                " is past the run's last frame (" +
                (frames == 0 ? std::string("--frames 0 runs none") : "the last of --frames " + std::to_string(frames) +
                                                                          " is frame " + std::to_string(frames - 1)) +
                ")";
        return false;
    }
    return true;
}

// Gives the centre in the game's screen pixels, counted from the bottom, or false when a camera is
// needed and there is none. A RectTransform decides first; otherwise the centre comes from the
// object's enabled sprite, then its enabled collider, then the enabled sprites among its children,
// and finally its own position.
bool screenCentreOf(eng::Runtime& runtime, eng::SceneObject& object, eng::Vec2& out) {
    const eng::Camera* camera = eng::Camera::main(runtime.scene());
    if (auto* rect = object.getComponent<eng::RectTransform>()) {
        const eng::Rect r = rect->worldRect();
        const eng::Vec2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        const eng::Canvas* canvas = object.getComponentInParent<eng::Canvas>();
        if (!canvas || canvas->renderMode != eng::CanvasRenderMode::WorldSpace) {
            out = c;   // a screen-space canvas lays its elements out in screen pixels
            return true;
        }
        // A world-space canvas with its own camera is seen through that one; the main camera is
        // the fallback.
        if (canvas->worldCamera) camera = canvas->worldCamera;
        if (!camera) return false;
        const eng::Vec3 s = camera->worldToScreenPoint({c.x, c.y, 0});
        out = {s.x, s.y};
        return true;
    }
    if (!camera) return false;
    constexpr float kInf = 1e30f;
    // The box starts inside out, so that the first bounds replace it; if it is still so at the
    // end, nothing was found and the object's position is used.
    eng::Vec2 lo{kInf, kInf}, hi{-kInf, -kInf};
    if (auto* sprite = object.getComponent<eng::SpriteRenderer>(); sprite && sprite->enabled()) {
        spriteBounds(*sprite, lo, hi);
    } else if (auto* collider = object.getComponent<eng::Collider>(); collider && collider->enabled()) {
        collider->bounds(lo, hi);
    } else {
        object.forEachComponentInChildren<eng::SpriteRenderer>([&](const eng::SpriteRenderer& s) {
            if (s.enabled()) spriteBounds(s, lo, hi);
        });
    }
    eng::Vec3 centre = object.transform().position();
    if (lo.x <= hi.x && lo.y <= hi.y) centre = {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, centre.z};
    const eng::Vec3 s = camera->worldToScreenPoint(centre);
    out = {s.x, s.y};
    return true;
}

ScriptPlayer::ScriptPlayer(Script script) : script_(std::move(script)) {}

std::string ScriptPlayer::where(const ScriptEvent& e) const { return script_.file + ":" + std::to_string(e.line) + ": "; }

// Applies the input due up to and including this frame, each event once, going on from where the
// last call stopped. On an error the position stays at the failing event.
bool ScriptPlayer::beforeFrame(long long frame, eng::Runtime& runtime, std::string& error) {
    eng::Input& input = runtime.input();
    // On a screen 720 pixels high, a script y of 20 becomes 700.
    const float screenH = float(runtime.screenHeight());
    // Script pixels count from the top, as in a screenshot; the game's from the bottom.
    auto screen = [screenH](eng::Vec2 p) { return eng::Vec2{p.x, screenH - p.y}; };
    for (; nextInput_ < script_.events.size() && script_.events[nextInput_].frame <= frame; ++nextInput_) {
        const ScriptEvent& e = script_.events[nextInput_];
        if (!isInput(e.kind)) continue;
        switch (e.kind) {
        case Kind::Down: input.pressFinger(e.finger, screen(e.pos)); break;
        case Kind::Move: input.moveFinger(e.finger, screen(e.pos)); break;
        case Kind::Up: input.releaseFinger(e.finger); break;
        case Kind::TapObject: {
            eng::Scene& scene = runtime.scene();
            // A name wins over a tag when both would match.
            eng::SceneObject* target = scene.find(e.text);
            if (!target) target = scene.findWithTag(e.text);
            if (!target) {
                error = where(e) + "no active object is named or tagged \"" + printable(e.text) + "\" at frame " +
                        std::to_string(frame) + " (scene \"" + scene.name() + "\")";
                return false;
            }
            eng::Vec2 at;
            const float w = float(runtime.screenWidth());
            // The position is already counted from the bottom, so it does not go through screen().
            // The test is written as a negated range so that a NaN coordinate fails as well; the
            // screen's edges count as inside.
            if (!screenCentreOf(runtime, *target, at) || !(at.x >= 0 && at.x <= w && at.y >= 0 && at.y <= screenH)) {
                error = where(e) + "\"" + printable(e.text) + "\" is not on the screen at frame " + std::to_string(frame);
                return false;
            }
            input.pressFinger(e.finger, at);
            break;
        }
        case Kind::Key: input.setKey(e.key, e.down); break;
        // A stick at 0 0 is still sent, with its flag false; only "off" clears the override.
        case Kind::Stick: input.setDeviceStick(e.side, {e.pos, !e.pos.isZero()}); break;
        case Kind::StickOff: input.clearDeviceStickOverride(e.side); break;
        case Kind::Focus: runtime.device().notifyFocus(e.down); break;
        case Kind::Screenshot:
        case Kind::Quit: break;
        }
    }
    return true;
}

// Walks the same events with its own position, passing over input. A screenshot that fails ends
// the run of events here and reports the script line.
bool ScriptPlayer::afterFrame(long long frame, eng::Runtime& runtime, eng::Renderer* renderer, bool draw,
                              std::string& error) {
    for (; nextOutput_ < script_.events.size() && script_.events[nextOutput_].frame <= frame; ++nextOutput_) {
        const ScriptEvent& e = script_.events[nextOutput_];
        // A quit is the last line of its script, so screenshots written for the same frame have
        // been taken by now.
        if (e.kind == Kind::Quit) runtime.requestQuit();
        if (e.kind != Kind::Screenshot) continue;
        OutputFile file("the screenshot");
        std::string why;
        // Tested from left to right: without a renderer no file is opened. The reason stays empty
        // when the renderer is absent, and the general message is used then.
        if (!renderer || !file.open(e.text, why) || !writeScreenshot(*renderer, file, draw)) {
            error = where(e) + (why.empty() ? "the screenshot " + e.text + " was not written" : why);
            return false;
        }
    }
    return true;
}

// Tells ahead of the run whether afterFrame will need a renderer, since it fails at a screenshot
// without one.
bool ScriptPlayer::hasScreenshots() const {
    return std::any_of(script_.events.begin(), script_.events.end(),
                       [](const ScriptEvent& e) { return e.kind == Kind::Screenshot; });
}

} // namespace app
