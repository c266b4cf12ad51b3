/*
 * Draws text through the renderer and checks the pixels read back: where world and UI text land,
 * how they wrap and align, and which entries the text cache keeps. The fixtures place a text, draw
 * the scene and reduce the frame to the bounding box of its lit pixels, so the tests compare
 * positions and sizes, not glyph shapes. The last three tests call TextCache directly. Two of them
 * build it on a software renderer over an 8 x 8 surface and keep it in an inner block, so that it
 * is destroyed before the SDL renderer its textures would belong to.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

// Bounding box of the pixels brighter than the background, screen coordinates (origin
// bottom-left); empty when nothing was drawn.
struct Box {
    // Starts inside out, so the first lit pixel sets all four sides through min and max. The -1
    // lies left of every column and so marks the empty box; check empty() before using the sizes,
    // which are negative until then.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool empty() const { return maxX < 0; }
    // Both ends are lit pixels, hence the + 1: columns 40 to 159 make a width of 120.
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

class TextDrawing : public RenderFixture {
protected:
    // litBox tells text from background by brightness alone, so the background must stay below its
    // threshold.
    TextDrawing() { camera->backgroundColor = Color::black(); }

    // Faint edge pixels of smoothed glyphs fall under the threshold, so the box can be slightly
    // smaller than the glyphs; the tests allow a few pixels for that.
    Box litBox(int threshold = 100) {
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(renderer->readPixels(rgba));
        Box b;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint8_t* p = &rgba[(size_t(y) * kW + size_t(x)) * 4];
                // The brightest channel decides, so pure red text counts as lit just as white
                // does. Alpha is ignored.
                if (std::max({p[0], p[1], p[2]}) < threshold) continue;
                // Row 0 of the pixels read back is the top of the screen: with 240 rows, y = 0
                // becomes 239 and y = 239 becomes 0.
                int sy = kH - 1 - y;
                b.minX = std::min(b.minX, x), b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, sy), b.maxY = std::max(b.maxY, sy);
            }
        return b;
    }

    TextMesh& worldText(std::string s, Vec2 pos, float size, TextAnchor anchor) {
        SceneObject* o = scene().createObject("Text");
        o->transform().setLocalPosition({pos.x, pos.y, 0});
        auto& t = o->addComponent<TextMesh>();
        t.text = std::move(s);
        t.characterSize = size;
        t.anchor = anchor;
        return t;
    }
};

TEST_F(TextDrawing, WorldTextSitsOnItsAnchor) {
    struct Case {
        TextAnchor anchor;
        int dx, dy;   // -1: the text lies left of / below the origin, 0: centred, 1: right / above
    };
    // MiddleLeft is centred on one axis only, which shows that the two axes are handled
    // separately.
    for (Case c : {Case{TextAnchor::MiddleCenter, 0, 0}, Case{TextAnchor::LowerLeft, 1, 1},
                   Case{TextAnchor::UpperRight, -1, -1}, Case{TextAnchor::MiddleLeft, 1, 0}}) {
        SCOPED_TRACE(int(c.anchor));
        TextMesh& t = worldText("HHH", {0, 0}, 1.0f, c.anchor);   // a line is 24 px high
        draw();
        Box b = litBox();
        ASSERT_FALSE(b.empty());
        EXPECT_GT(b.width(), 30);
        EXPECT_LE(b.height(), 24);
        EXPECT_GE(b.height(), 12);
        const int ox = kW / 2, oy = kH / 2;
        // Three pixels of slack absorb the space around a glyph. With the origin at 160, a box of
        // 110..159 gives -1, 161..200 gives 1, and 130..190 reaches past both limits and gives 0.
        auto side = [](int lo, int hi, int o) { return hi < o + 3 ? -1 : (lo > o - 3 ? 1 : 0); };
        EXPECT_EQ(side(b.minX, b.maxX, ox), c.dx);
        EXPECT_EQ(side(b.minY, b.maxY, oy), c.dy);
        if (c.dx == 0) {
            EXPECT_NEAR((b.minX + b.maxX) / 2.0, ox, 2);
        }
        if (c.dy == 0) {
            EXPECT_NEAR((b.minY + b.maxY) / 2.0, oy, 3);
        }
        // The cases share one scene; a text left behind would widen the next case's box.
        scene().destroy(&t.object());
    }
}

TEST_F(TextDrawing, CharacterSizeIsTheHeightOfALine) {
    worldText("H\nH\nH", {0, 0}, 1.0f, TextAnchor::MiddleCenter);
    draw();
    Box three = litBox();
    // Three lines of 24 px: from the top of the first capital to the foot of the last.
    EXPECT_NEAR(three.height(), 2 * 24 + 17, 4);
    EXPECT_LT(three.width(), 24);
}

TEST_F(TextDrawing, TextTakesItsColourAndTurnsWithItsObject) {
    // Eight letters in a row are much wider than high, so a box higher than wide can only come
    // from the turn.
    TextMesh& t = worldText("IIIIIIII", {0, 0}, 1.0f, TextAnchor::MiddleCenter);
    t.color = Color{1, 0, 0, 1};
    t.transform().setLocalAngle(90);
    draw();
    Box b = litBox();
    EXPECT_GT(b.height(), b.width()) << "a turned line runs upwards";
    auto p = atScreen(float(b.minX + b.maxX) / 2, float(b.minY + b.maxY) / 2);
    EXPECT_LT(int(p.g) + int(p.b), 40);
}

class UiTextDrawing : public TextDrawing {
protected:
    Text& uiText(std::string s, Vec2 pos, Vec2 size, int fontSize, TextAnchor align) {
        // The first label creates the canvas and later ones share it. It is committed before a
        // label is added, so labels are placed in a canvas that already has its size.
        if (!canvas_) {
            canvas_ = scene().createObject("Canvas");
            canvas_->addComponent<Canvas>();
            scene().commit();
        }
        SceneObject* o = scene().createObject("Label", canvas_);
        auto& rect = o->addComponent<RectTransform>();
        // With anchors and pivot all at the bottom-left corner, pos is the label's lower left
        // corner in screen pixels and size its plain width and height.
        rect.setAnchors({0, 0}, {0, 0});
        rect.pivot = {0, 0};
        rect.sizeDelta = size;
        rect.setAnchoredPosition(pos);
        auto& t = o->addComponent<Text>(std::move(s), fontSize);
        t.alignment = align;
        return t;
    }
    // Null at the start of each test, because gtest builds a new fixture object for every one.
    SceneObject* canvas_ = nullptr;
};

TEST_F(UiTextDrawing, LongTextWrapsInsideItsRectangle) {
    // The rectangle covers x 40..160 and y 40..190, which gives the limits below.
    uiText("the quick brown fox jumps over the lazy dog", {40, 40}, {120, 150}, 16, TextAnchor::UpperLeft);
    draw();
    Box b = litBox();
    ASSERT_FALSE(b.empty());
    EXPECT_GE(b.minX, 40);
    EXPECT_LE(b.maxX, 160);
    EXPECT_LE(b.maxY, 190);
    EXPECT_GT(b.height(), 3 * 16) << "several lines";
    EXPECT_NEAR(b.minX, 40, 3) << "left aligned";
    EXPECT_NEAR(b.maxY, 190, 6) << "top aligned";
}

TEST_F(UiTextDrawing, AlignmentPlacesTheTextInItsRectangle) {
    struct Case {
        TextAnchor align;
        int expectX, expectY;   // where the text's box centre should be
    };
    // Rectangle x 20..300, y 20..220.
    for (Case c : {Case{TextAnchor::MiddleCenter, 160, 120}, Case{TextAnchor::LowerRight, 280, 30},
                   Case{TextAnchor::UpperCenter, 160, 210}}) {
        SCOPED_TRACE(int(c.align));
        Text& t = uiText("Menu", {20, 20}, {280, 200}, 24, c.align);
        draw();
        Box b = litBox();
        ASSERT_FALSE(b.empty());
        // An expected x of 160 marks the horizontally centred cases, whose middle is known to
        // within 2 pixels. For LowerRight the middle depends on the width of the word, so 280 is
        // only a rough place left of the edge at 300.
        EXPECT_NEAR((b.minX + b.maxX) / 2.0, c.expectX, c.expectX == 160 ? 2 : 30);
        EXPECT_NEAR((b.minY + b.maxY) / 2.0, c.expectY, 12);
        EXPECT_GE(b.minX, 20);
        EXPECT_LE(b.maxX, 300);
        scene().destroy(&t.object());
    }
}

TEST_F(UiTextDrawing, ReleasedGlyphsAreRebuiltTheSame) {
    uiText("Resume", {20, 20}, {200, 60}, 24, TextAnchor::MiddleCenter);
    draw();
    std::vector<uint8_t> before, after;
    ASSERT_TRUE(renderer->readPixels(before));
    EXPECT_EQ(renderer->stats().textCacheEntries, 1u);
    // Nothing in the scene changes between the two frames, so equal bytes show that the rebuilt
    // text matches, and the count of 1 that the cache was filled again.
    renderer->releaseCaches();
    renderer->render();
    ASSERT_TRUE(renderer->readPixels(after));
    EXPECT_EQ(before, after);
    EXPECT_EQ(renderer->stats().textCacheEntries, 1u);
}

TEST_F(UiTextDrawing, UnchangedTextsAreRenderedOnceAndStaleOnesDropped) {
    Text& t = uiText("Score 1", {20, 20}, {200, 60}, 24, TextAnchor::MiddleCenter);
    draw();
    for (int i = 0; i < 5; ++i) renderer->render();
    EXPECT_EQ(renderer->stats().textCacheEntries, 1u);
    // The new string gets an entry of its own while the old one stays until it has been idle long
    // enough. The current string is drawn in every frame of the loop below and so survives it.
    t.text = "Score 2";
    renderer->render();
    EXPECT_EQ(renderer->stats().textCacheEntries, 2u);
    for (uint64_t i = 0; i < TextCache::kMaxIdleFrames + 61; ++i) renderer->render();
    EXPECT_EQ(renderer->stats().textCacheEntries, 1u) << "the old score was not used for a while";
}

TEST(TextCacheFonts, MissingFontLogsOnceAndDrawsNoText) {
    std::vector<std::string> lines;
    Log::setLevel(LogLevel::Info);
    // The sink is set before the cache exists, to catch whatever its constructor logs. It copies
    // the views into strings and refers to a local vector, so it has to be replaced before the
    // test returns.
    Log::setSink([&](LogLevel, std::string_view cat, std::string_view msg) {
        lines.push_back(std::string(cat) + ": " + std::string(msg));
    });
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surf);
    {
        TextCache cache(sdl, "/nonexistent/fonts");
        EXPECT_FALSE(cache.available());
        EXPECT_EQ(cache.line("Hello", 20, false), nullptr);
        EXPECT_EQ(cache.measure("Hello", 20, false), 0);
    }
    Log::setSink({});
    Log::setLevel(LogLevel::Off);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surf);
    // Asking for a line and a measurement after the failed load adds no further messages.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/fonts/DejaVuSans.ttf"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("not drawn"), std::string::npos) << lines[0];
}

TEST(TextCacheSizes, SteppedSizesCoverTheExactSizeClosely) {
    int prev = 0;
    // Sizes grow by 1.3 % a turn, finer than the 6 % allowed between steps, so the loop also
    // visits sizes between two steps. For an exact size of 100 the result must lie in 100..107.
    for (float exact = 0.6f; exact < 250; exact *= 1.013f) {
        int s = TextCache::steppedPointSize(exact);
        EXPECT_GE(float(s), exact - 1e-3f);
        EXPECT_LE(float(s), exact * 1.06f + 1.0f) << exact;   // one step, rounded up
        EXPECT_GE(s, prev) << "never smaller for a larger text";
        prev = s;
    }
    // A smooth zoom from 20 to 40 points needs only a dozen glyph sizes.
    std::vector<int> sizes;
    for (float e = 20; e <= 40; e += 0.1f) {
        int s = TextCache::steppedPointSize(e);
        // Sizes never fall as the text grows, so comparing with the last one is enough to count
        // distinct sizes. Doubling in steps of 6 % takes about 12 of them, which fits the limit of
        // 14.
        if (sizes.empty() || sizes.back() != s) sizes.push_back(s);
    }
    EXPECT_LE(sizes.size(), 14u);
}

TEST(TextCacheWrap, BreaksAtNewlinesAndBetweenWords) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surf);
    {
        TextCache cache(sdl);
        ASSERT_TRUE(cache.available());
        auto lines = [&](std::string_view text, float width) {
            std::vector<std::string> out;
            // wrap returns start and length within the given text; cutting them out shows exactly
            // which characters each line keeps.
            for (auto s : cache.wrap(text, 20, false, width)) out.emplace_back(text.substr(s.start, s.length));
            return out;
        };
        using V = std::vector<std::string>;
        EXPECT_EQ(lines("one\ntwo", 0), (V{"one", "two"}));
        // Empty text still makes one line, an empty one.
        EXPECT_EQ(lines("", 0), (V{""}));
        // Measured with the font itself, so the test needs no fixed glyph widths. The 2 spare
        // pixels let two words fit but not a third.
        float twoWords = float(cache.measure("aaa bbb", 20, false)) + 2;
        EXPECT_EQ(lines("aaa bbb ccc ddd", twoWords), (V{"aaa bbb", "ccc ddd"}));
        // The second space makes the first two words too wide for one line, and both spaces at the
        // break are left out.
        EXPECT_EQ(lines("aaa  bbb ccc", twoWords), (V{"aaa", "bbb ccc"})) << "no line starts with a space";
        // A word wider than the limit is not cut; it gets a line to itself.
        EXPECT_EQ(lines("aaa averyveryverylongword b", twoWords), (V{"aaa", "averyveryverylongword", "b"}));
        EXPECT_EQ(lines("aaa bbb\nccc", twoWords), (V{"aaa bbb", "ccc"}));
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surf);
}

} // namespace
} // namespace eng
