#pragma once
// Text through SDL2_ttf: DejaVu Sans (Bold for bold texts) from DUEL_FONT_DIR, each line of
// text rendered once into a texture and kept, keyed by text, point size and style. Entries
// unused for a while are dropped, and releaseAll() drops everything (low memory); both are
// rebuilt on demand. Without a font file the game runs on, without texts, after one log line.

#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer, std::string fontDir = DUEL_FONT_DIR);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool available() const { return fonts_[0] != nullptr; }
    // Lines rendered from now on also keep their coverage (Line::coverage).
    void setKeepCoverage(bool on) { keepCoverage_ = on; }

    struct Line {
        SDL_Texture* texture = nullptr;   // white glyphs on transparent; tinted when drawn
        int width = 0, height = 0;        // pixels at the cached point size
        // The glyphs' coverage, one byte a pixel, rows of `width` (kept with setKeepCoverage:
        // the software renderer blends it into its target itself).
        std::vector<uint8_t> coverage;
    };
    // One line of text (no newlines) at a point size; null without a font or for empty text.
    const Line* line(std::string_view text, int pointSize, bool bold);
    // Width in pixels of a line of text at a point size (0 without a font).
    int measure(std::string_view text, int pointSize, bool bold);

    // Line spacing and the height of one line, per point of size.
    float lineSkipPerPoint() const { return lineSkipPerPoint_; }
    float heightPerPoint() const { return heightPerPoint_; }

    // A point size for a size that changes smoothly (zooming cameras): steps of about 6 %,
    // so a zoom does not render every text again each frame. The text is drawn scaled down
    // to the exact size from the next step up.
    static int steppedPointSize(float exact);

    // Breaks text into lines at newlines and, when maxWidth > 0, between words so that each
    // line fits maxWidth pixels at the point size. Offsets and lengths into `text`; cached.
    struct Span {
        uint32_t start, length;
    };
    const std::vector<Span>& wrap(std::string_view text, int pointSize, bool bold, float maxWidth);

    // Drops entries not used in the last `maxIdleFrames` frames and keeps the total within
    // the byte budget; called once per frame.
    void endFrame();
    void releaseAll();
    size_t entryCount() const { return lines_.size(); }
    size_t byteCount() const { return bytes_; }

    static constexpr uint64_t kMaxIdleFrames = 300;
    static constexpr size_t kByteBudget = size_t(24) << 20;

private:
    struct Key {
        std::string text;
        int size;
        bool bold;
        float width;   // wrap width; 0 for rendered lines
    };
    struct KeyView {
        std::string_view text;
        int size;
        bool bold;
        float width;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.size, k.bold, k.width}); }
    };
    struct Eq {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.text, k.size, k.bold, k.width}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            KeyView x = view(a), y = view(b);
            return x.size == y.size && x.bold == y.bold && x.width == y.width && x.text == y.text;
        }
    };
    struct Entry {
        Line line;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
    };
    struct Layout {
        std::vector<Span> spans;
        uint64_t lastUsed = 0;
    };

    TTF_Font* font(int pointSize, bool bold);
    void evictEntry(std::unordered_map<Key, Entry, Hash, Eq>::iterator it);

    SDL_Renderer* renderer_;
    std::vector<unsigned char> fontData_[2];
    TTF_Font* fonts_[2] = {nullptr, nullptr};
    int fontSize_[2] = {0, 0};
    bool ownsTtf_ = false;
    float lineSkipPerPoint_ = 1.17f;
    float heightPerPoint_ = 1.17f;
    std::unordered_map<Key, Entry, Hash, Eq> lines_;
    std::unordered_map<Key, Layout, Hash, Eq> layouts_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
    bool keepCoverage_ = false;
    std::string scratch_;
    std::vector<std::pair<uint64_t, const Key*>> evictScratch_;
};

} // namespace eng
