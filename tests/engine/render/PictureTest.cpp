// Pictures (many shapes drawn as one sprite or UI image, tessellated once and kept) and
// patterns (a picture tiled over an area with a wrapped scroll): they draw what their shapes
// would, they are not tessellated again while only their place changes, and a pattern repeats,
// scrolls and stays inside its area.
#include <gtest/gtest.h>

#include <vector>

#include "RenderFixture.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

// A 4 x 2 frame: a red box on the left half and a green disc on the right.
PictureRef redAndGreen() {
    auto p = std::make_shared<Picture>(Vec2{4, 2});
    p->add(Shape::rect({2, 2}), kRed, {-1, 0});
    p->add(Shape::circle(1.6f), kGreen, {1, 0});
    return p;
}

// One tile of 2 x 1: its left half white, its right half empty.
PictureRef halfWhite() {
    auto p = std::make_shared<Picture>(Vec2{2, 1});
    p->add(Shape::rect({1, 1}), kWhite, {-0.5f, 0});
    return p;
}

class Pictures : public RenderFixture {
protected:
    std::vector<uint8_t> frame() {
        std::vector<uint8_t> px;
        EXPECT_TRUE(renderer->readPixels(px));
        return px;
    }
    static int largestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        int worst = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
        return worst;
    }
};

} // namespace

TEST_F(Pictures, APictureDrawsWhatItsShapesWouldAsSprites) {
    SpriteRenderer& pic = sprite(Shape::fromPicture(redAndGreen()), kWhite, {0.5f, 0.25f});
    pic.transform().setLocalAngle(20);
    pic.transform().setLocalScale({1.5f, 1.5f, 1});
    draw();
    std::vector<uint8_t> asPicture = frame();

    // The same two shapes as sprites of their own, children of an object posed like the picture.
    pic.object().setActive(false);
    SceneObject* holder = scene().createObject("Holder");
    holder->transform().setLocalPosition({0.5f, 0.25f, 0});
    holder->transform().setLocalAngle(20);
    holder->transform().setLocalScale({1.5f, 1.5f, 1});
    sprite(Shape::rect({2, 2}), kRed, {-1, 0}, 0, holder);
    sprite(Shape::circle(1.6f), kGreen, {1, 0}, 0, holder);
    draw();
    EXPECT_LE(largestDifference(asPicture, frame()), 2) << "the same pixels, to rounding";
}

TEST_F(Pictures, APictureIsTessellatedOnceWhileItOnlyMovesOrZoomsALittle) {
    SpriteRenderer& pic = sprite(Shape::fromPicture(redAndGreen()), kWhite, {0, 0});
    EXPECT_EQ(draw().stats().pictureRecords, 1) << "the first frame tessellates it";
    EXPECT_EQ(draw().stats().pictureRecords, 0) << "the next draws the kept mesh";

    pic.transform().setLocalPosition({-1.3f, 0.7f, 0});
    camera->transform().setLocalPosition({0.4f, -0.2f, -10});
    camera->orthographicSize = 5.5f;   // 10 % further out
    Renderer& r = draw();
    EXPECT_EQ(r.stats().pictureRecords, 0) << "moved and zoomed a little: the same mesh";
    EXPECT_PIXEL(atWorld({-2.3f, 0.7f}), kRed) << "drawn where the picture now is";
    EXPECT_PIXEL(atWorld({-0.3f, 0.7f}), kGreen);

    camera->orthographicSize = 10;   // twice as far: the feathers would be half a pixel
    EXPECT_EQ(draw().stats().pictureRecords, 1);
    pic.transform().setLocalAngle(30);
    EXPECT_EQ(draw().stats().pictureRecords, 1) << "turned: tessellated again";
}

TEST_F(Pictures, TheSpriteColourTintsThePicture) {
    sprite(Shape::fromPicture(redAndGreen()), Color(0.5f, 1, 1, 1), {0, 0});
    draw();
    EXPECT_PIXEL(atWorld({-1, 0}), Color(0.5f, 0, 0, 1));
    EXPECT_PIXEL(atWorld({1, 0}), kGreen);
}

TEST_F(Pictures, AUiImageStretchesThePictureToItsRectangle) {
    SceneObject* c = scene().createObject("Canvas");
    c->addComponent<Canvas>();
    scene().commit();
    SceneObject* o = scene().createObject("Picture Image", c);
    auto& rect = o->addComponent<RectTransform>();
    rect.setAnchors({0, 0}, {0, 0});
    rect.pivot = {0, 0};
    rect.sizeDelta = {200, 60};   // x 40..240, y 100..160
    rect.setAnchoredPosition({40, 100});
    o->addComponent<Image>(Shape::fromPicture(redAndGreen()), kWhite);
    draw();
    EXPECT_PIXEL(atScreen(45, 130), kRed) << "the red half fills the left 100 pixels";
    EXPECT_PIXEL(atScreen(135, 130), kRed);
    EXPECT_PIXEL(atScreen(190, 130), kGreen) << "the disc, stretched, in the right half";
    EXPECT_PIXEL(atScreen(38, 130), kBackground);
    EXPECT_PIXEL(atScreen(140, 162), kBackground);
}

// A pattern 8 units wide of tiles 2 wide: white from each tile's left edge for 1 unit.
TEST_F(Pictures, APatternRepeatsScrollsAndStaysInItsArea) {
    SpriteRenderer& band = sprite(Shape::pattern(halfWhite(), {8, 1}, {2, 0}), kWhite, {0, 0});
    struct Case {
        float offset;   // scroll, in tiles
        float white[2], empty[2];   // world x of pixels that must be white / background
    };
    const Case cases[] = {
        {0.0f, {-3.5f, 0.5f}, {-2.5f, 3.5f}},
        {0.25f, {-3.9f, 0.0f}, {-3.1f, 3.2f}},   // moved left by half a unit
        {1.25f, {-3.9f, 0.0f}, {-3.1f, 3.2f}},   // a whole tile more is the same picture
        {-0.75f, {-3.9f, 0.0f}, {-3.1f, 3.2f}},
        {1e6f + 0.5f, {-2.5f, 1.5f}, {-3.5f, 2.5f}},   // hours of scrolling: still exact
    };
    for (const Case& c : cases) {
        band.shape.setTextureOffset({c.offset, 0});
        EXPECT_GE(band.shape.patternOffset.x, 0.0f);
        EXPECT_LT(band.shape.patternOffset.x, 1.0f) << "kept wrapped";
        draw();
        for (float x : c.white) EXPECT_PIXEL(atWorld({x, 0}), kWhite) << "offset " << c.offset << " at x " << x;
        for (float x : c.empty) EXPECT_PIXEL(atWorld({x, 0}), kBackground) << "offset " << c.offset << " at x " << x;
        // Nothing past the area's edges, although the edge tiles reach past them.
        EXPECT_PIXEL(atWorld({-4.3f, 0}), kBackground);
        EXPECT_PIXEL(atWorld({4.3f, 0}), kBackground);
        EXPECT_PIXEL(atWorld({0.3f, 0.7f}), kBackground);
    }
    EXPECT_EQ(draw().stats().pictureRecords, 0) << "every tile of every scroll is the kept tile";
}

TEST_F(Pictures, APatternCutsItsEdgeTilesAtTheArea) {
    // Offset 0.25: the area starts in the middle of a tile's white half.
    SpriteRenderer& band = sprite(Shape::pattern(halfWhite(), {7, 1}, {2, 0}), kWhite, {0, 0});
    band.shape.setTextureOffset({0.25f, 0});
    draw();
    EXPECT_PIXEL(atWorld({-3.4f, 0}), kWhite) << "the cut edge tile still shows inside";
    EXPECT_PIXEL(atWorld({-3.65f, 0}), kBackground) << "and nothing of it outside";
    EXPECT_PIXEL(atWorld({3.65f, 0}), kBackground);
}

} // namespace eng
