/*
 * Draws no text itself: it renders lines into textures through SDL_ttf, measures text and breaks
 * it into lines, keeping the results in two hash maps that share one key type. line() and wrap()
 * look a request up without copying its text, stamp a hit with the frame counter, and do the slow
 * work only on a miss. endFrame() advances that counter and evicts by it, so a pointer or
 * reference handed out earlier must not be kept across that call or releaseAll(). Both faces are
 * resized in place, which is why each use asks font() for the size it needs.
 */
#include "engine/render/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kMinPointSize = 1;
constexpr int kMaxPointSize = 256;   // larger texts are drawn scaled up from this size

// The whole file in one read: the fonts are read at start-up, before the first frame.
bool readFile(const std::string& path, std::vector<unsigned char>& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    long size = -1;
    // A size of -1 (failed seek or tell) and an empty file both fail the check below, so success
    // means at least one byte was read.
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    bool ok = size > 0 && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize(size_t(size));
        ok = std::fread(out.data(), 1, out.size(), f) == out.size();
    }
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

// The stream reads straight from `data` without copying it, and SDL_ttf loads glyphs from it on
// demand, so the bytes must outlive the font. The 1 hands the stream to SDL_ttf, which closes it
// even when opening fails; the size 32 is a placeholder until font() sets one.
TTF_Font* openFromMemory(const std::vector<unsigned char>& data) {
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
    return rw ? TTF_OpenFontRW(rw, 1, 32) : nullptr;
}

// The alpha of a rendered line (white glyphs), row by row; left empty for a layout it cannot read.
void keepCoverage(SDL_Surface* surf, TextCache::Line& line) {
    if (!surf->format || surf->format->BytesPerPixel != 4 || !surf->format->Amask) return;
    if (SDL_MUSTLOCK(surf) && SDL_LockSurface(surf) != 0) return;
    const int shift = surf->format->Ashift;
    line.coverage.resize(size_t(surf->w) * size_t(surf->h));
    for (int y = 0; y < surf->h; ++y) {
        // Rows are stepped by pitch, which may exceed width * 4, while the output is packed with
        // no padding.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surf->pixels) +
                                                            size_t(y) * size_t(surf->pitch));
        uint8_t* out = line.coverage.data() + size_t(y) * size_t(surf->w);
        for (int x = 0; x < surf->w; ++x) out[x] = uint8_t(row[x] >> shift);
    }
    if (SDL_MUSTLOCK(surf)) SDL_UnlockSurface(surf);
}

} // namespace

// Keys that compare equal must hash equal, and the stored Key is hashed through this same view, so
// a new field belongs in both Hash and Eq.
size_t TextCache::Hash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    h ^= size_t(k.size) * 0x9E3779B97F4A7C15ull + (k.bold ? 0x51ED27u : 0u);
    h ^= std::hash<float>{}(k.width) + 0x7F4A7C15u + (h << 6) + (h >> 2);
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, std::string fontDir) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        logWarn("render", std::string("the font library did not start (") + TTF_GetError() + "): texts are not drawn");
        return;
    }
    // Set only once TTF_Init succeeded, so the destructor balances it with exactly one TTF_Quit.
    ownsTtf_ = true;
    const char* files[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    for (int i = 0; i < 2; ++i) {
        std::string path = fontDir + "/" + files[i];
        if (!readFile(path, fontData_[i]) || !(fonts_[i] = openFromMemory(fontData_[i]))) {
            fontData_[i].clear();
            if (i == 0) {
                logWarn("render", "font " + path + " could not be loaded: texts are not drawn");
                return;
            }
            logWarn("render", "font " + path + " could not be loaded: bold texts use the regular face");
        }
    }
    // Reached only with the regular face open. Metrics are whole pixels, so measuring at 100
    // points keeps the rounding error small: a skip of 117 gives 1.17 per point.
    TTF_Font* f = font(100, false);
    lineSkipPerPoint_ = float(TTF_FontLineSkip(f)) / 100.0f;
    heightPerPoint_ = float(TTF_FontHeight(f)) / 100.0f;
}

// Textures go first, then the fonts, then the library; the font bytes are members and outlive this
// body. SDL frees a renderer's textures along with it, so the cache must be destroyed before the
// renderer.
TextCache::~TextCache() {
    releaseAll();
    for (TTF_Font*& f : fonts_) {
        if (f) TTF_CloseFont(f);
        f = nullptr;
    }
    if (ownsTtf_) TTF_Quit();
}

// Falls back to the regular face when there is no bold one. The size is set only when it differs,
// because resizing discards the glyphs SDL_ttf has cached.
TTF_Font* TextCache::font(int pointSize, bool bold) {
    int i = bold && fonts_[1] ? 1 : 0;
    if (!fonts_[i]) return nullptr;
    if (fontSize_[i] != pointSize) {
        TTF_SetFontSize(fonts_[i], pointSize);
        fontSize_[i] = pointSize;
    }
    return fonts_[i];
}

int TextCache::steppedPointSize(float exact) {
    constexpr float kStepBase = 12.0f;
    // Written as a negation so that NaN also lands here.
    if (!(exact > 0)) return kMinPointSize;
    if (exact <= kStepBase) return std::max(kMinPointSize, int(std::ceil(exact - 1e-3f)));
    // Twelve steps per doubling.
    float k = std::ceil(std::log2(exact / kStepBase) * 12.0f - 1e-3f);
    // For 20, log2(20/12) * 12 is about 8.84, rounded up to step 9; 12 * 2^(9/12) is about 20.18,
    // so the result is 21. The 1e-3 keeps float noise from pushing an exact step such as 24 up to
    // the next.
    return std::min(kMaxPointSize, int(std::ceil(kStepBase * std::exp2(k / 12.0f) - 1e-3f)));
}

const TextCache::Line* TextCache::line(std::string_view text, int pointSize, bool bold) {
    if (!available() || text.empty()) return nullptr;
    pointSize = std::clamp(pointSize, kMinPointSize, kMaxPointSize);
    // Without a bold face, bold and regular requests share one entry.
    bold = bold && fonts_[1];
    KeyView kv{text, pointSize, bold, 0};
    if (auto it = lines_.find(kv); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return it->second.line.texture ? &it->second.line : nullptr;
    }
    Entry e;
    e.lastUsed = frame_;
    // A string_view need not end in a null, which SDL_ttf requires.
    scratch_.assign(text);
    if (SDL_Surface* surf = TTF_RenderUTF8_Blended(font(pointSize, bold), scratch_.c_str(), SDL_Color{255, 255, 255, 255})) {
        e.line.texture = SDL_CreateTextureFromSurface(renderer_, surf);
        e.line.width = surf->w;
        e.line.height = surf->h;
        if (keepCoverage_ && e.line.texture) keepCoverage(surf, e.line);
        SDL_FreeSurface(surf);
        if (e.line.texture) {
            SDL_SetTextureBlendMode(e.line.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.line.texture, SDL_ScaleModeLinear);
            // Four bytes a pixel plus any coverage: a 200 x 30 line counts 24000 bytes, or 30000
            // with coverage.
            e.bytes = size_t(e.line.width) * size_t(e.line.height) * 4 + e.line.coverage.size();
            bytes_ += e.bytes;
        }
    }
    if (!e.line.texture) logDebug("render", std::string("text not rendered: ") + TTF_GetError());
    // A failed line is remembered too, so it is not retried every frame.
    auto [it, inserted] = lines_.emplace(Key{std::string(text), pointSize, bold, 0}, e);
    (void)inserted;
    return it->second.line.texture ? &it->second.line : nullptr;
}

int TextCache::measure(std::string_view text, int pointSize, bool bold) {
    if (!available() || text.empty()) return 0;
    pointSize = std::clamp(pointSize, kMinPointSize, kMaxPointSize);
    scratch_.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font(pointSize, bold), scratch_.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Works on byte offsets, paragraph by paragraph. Empty text gives one empty span, and a trailing
// newline adds an empty last line. Widths of zero or less share the key width 0, meaning no
// wrapping.
const std::vector<TextCache::Span>& TextCache::wrap(std::string_view text, int pointSize, bool bold, float maxWidth) {
    KeyView kv{text, pointSize, bold, maxWidth > 0 ? maxWidth : 0};
    if (auto it = layouts_.find(kv); it != layouts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.spans;
    }
    Layout lay;
    lay.lastUsed = frame_;
    // Trims trailing spaces and the carriage return of a CRLF ending, so they don't count in the
    // span.
    auto push = [&](size_t a, size_t b) {
        while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\r')) --b;
        lay.spans.push_back({uint32_t(a), uint32_t(b - a)});
    };
    size_t paraStart = 0;
    while (paraStart <= text.size()) {
        size_t paraEnd = text.find('\n', paraStart);
        if (paraEnd == std::string_view::npos) paraEnd = text.size();
        std::string_view para = text.substr(paraStart, paraEnd - paraStart);
        if (maxWidth <= 0 || float(measure(para, pointSize, bold)) <= maxWidth) {
            push(paraStart, paraEnd);
        } else {
            // Greedy: as many words as fit; a word wider than the line stands alone.
            size_t lineStart = paraStart, fitEnd = paraStart, pos = paraStart;
            while (pos < paraEnd) {
                size_t wordEnd = text.find(' ', pos);
                if (wordEnd == std::string_view::npos || wordEnd > paraEnd) wordEnd = paraEnd;
                std::string_view candidate = text.substr(lineStart, wordEnd - lineStart);
                // While the line has no word yet, the next one is accepted however wide, which
                // guarantees progress. At 10 pixels a character and a limit of 60, "aa bbb cc"
                // takes "aa bbb" (60), refuses "aa bbb cc" (90), and yields spans {0, 6} and {7,
                // 2}.
                if (fitEnd == lineStart || float(measure(candidate, pointSize, bold)) <= maxWidth) {
                    fitEnd = wordEnd;
                } else {
                    push(lineStart, fitEnd);
                    lineStart = fitEnd;
                    while (lineStart < paraEnd && text[lineStart] == ' ') ++lineStart;
                    fitEnd = lineStart;
                    continue;   // the same word again, at the start of the new line
                }
                pos = wordEnd;
                while (pos < paraEnd && text[pos] == ' ') ++pos;
            }
            push(lineStart, paraEnd);
        }
        paraStart = paraEnd + 1;
    }
    auto [it, inserted] = layouts_.emplace(Key{std::string(text), pointSize, bold, kv.width}, std::move(lay));
    (void)inserted;
    return it->second.spans;
}

// The byte count is reduced before the erase, which invalidates `it`; failed lines count 0 bytes.
void TextCache::evictEntry(std::unordered_map<Key, Entry, Hash, Eq>::iterator it) {
    if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
    bytes_ -= it->second.bytes;
    lines_.erase(it);
}

void TextCache::endFrame() {
    ++frame_;
    // Sweeping once in 60 frames means an idle entry goes after 301 to 360 unused frames.
    if (frame_ % 60 == 0) {
        for (auto it = lines_.begin(); it != lines_.end();) {
            // Taken first, since erasing invalidates only the erased entry's iterator.
            auto next = std::next(it);
            if (it->second.lastUsed + kMaxIdleFrames < frame_) evictEntry(it);
            it = next;
        }
        std::erase_if(layouts_, [&](const auto& kv) { return kv.second.lastUsed + kMaxIdleFrames < frame_; });
    }
    // Trimming from 24 MiB down to 18 leaves room, so a cache near its limit isn't sorted every
    // frame.
    if (bytes_ > kByteBudget) {
        // Least recently used first, down to three quarters of the budget.
        evictScratch_.clear();
        for (auto& [k, e] : lines_) evictScratch_.push_back({e.lastUsed, &k});
        std::sort(evictScratch_.begin(), evictScratch_.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [used, key] : evictScratch_) {
            if (bytes_ <= kByteBudget / 4 * 3) break;
            // The key pointer refers into the map node and dies with it; each entry is listed
            // once, so none is read after its eviction.
            auto it = lines_.find(KeyView{key->text, key->size, key->bold, key->width});
            if (it != lines_.end()) evictEntry(it);
        }
    }
}

// The fonts stay open and the frame counter runs on, so the next request simply rebuilds its
// entry.
void TextCache::releaseAll() {
    for (auto& [k, e] : lines_)
        if (e.line.texture) SDL_DestroyTexture(e.line.texture);
    lines_.clear();
    layouts_.clear();
    bytes_ = 0;
}

} // namespace eng
