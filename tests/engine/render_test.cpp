// Drawing headless: pictures land where the node tree puts them (y up), the
// design size is stretched over the frame, labels measure their text, and
// two runs of the same scene give the same picture, byte for byte.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/engine_fixture.h"

namespace kvtest {
namespace {

using kv::Size;
using kv::Vec2;

// Scenes are drawn without a window, saved as PNG through the probe and checked by reading single
// pixels back; the label test compares measured sizes instead. Nodes are placed with y up while
// pixel() counts y down, so a height h in a 768 high frame is read at 768 - h. Tests that need
// another frame size or a fresh engine call start() before runScene(), since the scene must belong
// to the new start. The later tests draw small generated textures whose colours make the expected
// value of a pixel computable.
class RenderTest : public EngineTest {
  protected:
    // The colour of one pixel of a saved picture (x right, y down).
    static kv::Color4B pixel(const std::string& png, int x, int y) {
        SDL_Surface* s = IMG_Load(png.c_str());
        EXPECT_NE(s, nullptr);
        // EXPECT_NE does not stop the function, and ASSERT_NE cannot be used in one that returns a
        // value, so a failed load leaves here with a default colour.
        if (!s) return {};
        // RGBA32 puts the bytes in the order r, g, b, a on every machine, whatever format the file
        // was loaded in.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        // Rows are pitch bytes apart, which may be more than 4 x width. The point must lie inside
        // the picture.
        auto* p = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        kv::Color4B c(p[0], p[1], p[2], p[3]);
        SDL_FreeSurface(rgba);
        return c;
    }

    // A scene with a bit of everything that moves.
    void buildBusyScene() {
        kv::Scene* scene = runScene();
        kv::LayerColor* bg = kv::LayerColor::create(kv::Color4B(0, 60, 20, 255));
        scene->addChild(bg, -1);
        kv::Scale9Sprite* panel = kv::Scale9Sprite::createWithSpriteFrameName("blue.png");
        panel->setCapInsets(kv::Rect(4, 4, 24, 24));
        panel->setContentSize(Size(300, 120));
        panel->setPosition(512, 600);
        panel->setColor(kv::Color3B(200, 200, 255));
        scene->addChild(panel, 1, "panel");
        kv::Label* title = kv::Label::createWithBMFont("test.fnt", "KICKOFF\nSECOND LINE",
                                                       kv::TextHAlignment::CENTER);
        title->enableShadow(kv::Color4B(0, 0, 0, 255), Size(1, -1));
        title->setPosition(512, 600);
        scene->addChild(title, 2, "title");
        kv::Sprite* figure = kv::Sprite::createWithSpriteFrameName("red.png");
        figure->setPosition(200, 200);
        figure->runAction(kv::RepeatForever::create(kv::RotateBy::create(1.0f, 90)));
        // Both actions run at once. After the 1.5 seconds of the test below, the figure has turned
        // 135 degrees and gone three quarters of its way, to (425, 237.5), so the picture is taken
        // in mid-movement.
        figure->runAction(kv::MoveBy::create(2.0f, {300, 50}));
        scene->addChild(figure, 3, "figure");
        kv::ParticleSystem* sparks = kv::ParticleSystem::create("sparks.plist");
        // A failure here leaves only this helper; the calling test runs on, but is marked as
        // failed.
        ASSERT_NE(sparks, nullptr);
        sparks->setPosition(700, 300);
        scene->addChild(sparks, 4);
        kv::DrawNode* lines = kv::DrawNode::create();
        lines->drawSegment({50, 50}, {900, 80}, 2, kv::Color4F(1, 1, 1, 1));
        lines->drawSolidRect({60, 400}, {120, 460}, kv::Color4F(1, 0.9f, 0, 0.8f));
        scene->addChild(lines, 5);
    }
};

TEST_F(RenderTest, PicturesLandWhereTheTreePutsThem) {
    kv::Scene* scene = runScene();
    kv::Sprite* red = kv::Sprite::createWithSpriteFrameName("red.png");
    red->setAnchorPoint({0, 0});
    red->setPosition(100, 50);  // 50 up from the bottom
    scene->addChild(red);
    std::string png = data.str() + "/shot.png";
    ASSERT_TRUE(probe.savePng(png));
    // The middle of the 32 x 32 picture, 16 in from its left and bottom edges.
    kv::Color4B in = pixel(png, 116, 768 - 50 - 16);
    EXPECT_EQ(in.r, 255);
    EXPECT_EQ(in.b, 0);
    // 40 above the bottom edge of the picture is 8 above its top, so the ground shows.
    kv::Color4B out = pixel(png, 116, 768 - 50 - 40);
    EXPECT_EQ(out.r, 0);
    red->setColor(kv::Color3B(0, 255, 0));  // a tint multiplies the picture
    ASSERT_TRUE(probe.savePng(png));
    EXPECT_EQ(pixel(png, 116, 768 - 66).r, 0);
}

TEST_F(RenderTest, DrawNodeShapesAndClippedScrollContent) {
    kv::Scene* scene = runScene();
    kv::DrawNode* d = kv::DrawNode::create();
    d->drawSolidRect({10, 10}, {50, 30}, kv::Color4F(0, 1, 0, 1));
    d->drawSegment({100, 100}, {300, 100}, 4, kv::Color4F(1, 1, 1, 1));
    scene->addChild(d);
    kv::ScrollView* v = kv::ScrollView::create(Size(100, 100));
    v->setPosition(500, 500);
    // Four times as high as the view, so that there is content for the view to cut off.
    v->setContentSize(Size(100, 400));
    kv::LayerColor* tall = kv::LayerColor::create(kv::Color4B(255, 0, 255, 255), 100, 400);
    v->getContainer()->addChild(tall);
    scene->addChild(v);
    std::string png = data.str() + "/shapes.png";
    ASSERT_TRUE(probe.savePng(png));
    EXPECT_EQ(pixel(png, 30, 768 - 20).g, 255);
    EXPECT_EQ(pixel(png, 30, 768 - 40).g, 0);
    EXPECT_EQ(pixel(png, 200, 768 - 100).r, 255);
    // 10 above the line, well beyond its thickness.
    EXPECT_EQ(pixel(png, 200, 768 - 110).r, 0);
    EXPECT_EQ(pixel(png, 550, 768 - 550).r, 255) << "the view's own area is drawn";
    EXPECT_EQ(pixel(png, 550, 768 - 650).r, 0) << "content outside the view is drawn";
    // Saving the picture has drawn both shapes, and they are still held: they stay until clear().
    EXPECT_EQ(d->getShapeCount(), 2u);
    d->clear();
    EXPECT_EQ(d->getShapeCount(), 0u);
}

TEST_F(RenderTest, DesignSizeIsStretchedOverTheFrame) {
    // A frame of 480 x 320 pixels for a design of 960 x 640, so one unit is half a pixel.
    start(480, 320, 960, 640);
    EXPECT_EQ(kv::Director::getInstance()->getVisibleSize(), Size(960, 640));
    kv::Scene* scene = runScene();
    // 480 of 960 units cover the left 240 pixels. Without the stretching the layer would fill the
    // frame, and pixel 380 would be white too.
    kv::LayerColor* half = kv::LayerColor::create(kv::Color4B(255, 255, 255, 255), 480, 640);
    scene->addChild(half);
    std::string png = data.str() + "/half.png";
    ASSERT_TRUE(probe.savePng(png));
    EXPECT_EQ(pixel(png, 100, 160).r, 255);
    EXPECT_EQ(pixel(png, 380, 160).r, 0);
}

TEST_F(RenderTest, LabelsMeasureWrapAndAlign) {
    kv::Scene* scene = runScene();
    kv::Label* l = kv::Label::createWithBMFont("test.fnt", "AB CD");
    ASSERT_NE(l, nullptr);
    scene->addChild(l);
    EXPECT_EQ(l->getContentSize(), Size(40, 12));  // 5 advances of 8, one line of 12
    l->setString("AB\nCDE");
    // The longer line has 3 advances of 8, and there are two lines of 12.
    EXPECT_EQ(l->getContentSize(), Size(24, 24));
    l->setString("AB CD EF");
    l->setMaxLineWidth(40);
    // The text needs 64 but may take 40, which is just "AB CD"; "EF" goes to the second line.
    EXPECT_EQ(l->getStringNumLines(), 2);
    EXPECT_EQ(l->getContentSize(), Size(40, 24));
    l->setString("AB CDEF");  // wrapped, the label is as wide as its widest line
    // The limit of 40 still holds, but "CDEF" is the widest line with 4 x 8.
    EXPECT_EQ(l->getContentSize(), Size(32, 24));
    l->setDimensions(100, 0);  // a fixed box
    // The width of 100 takes the place of the limit: 7 x 8 = 56 fits on one line. A height of 0
    // lets the text decide.
    EXPECT_EQ(l->getContentSize(), Size(100, 12));
    l->setString("");
    EXPECT_EQ(l->getContentSize().height, 0);
    EXPECT_EQ(kv::Label::createWithBMFont("missing.fnt", "x"), nullptr);
}

TEST_F(RenderTest, TwoRunsOfTheSameSceneGiveTheSamePicture) {
    std::vector<uint8_t> pictures[2];
    for (auto& pic : pictures) {
        // A fresh start for each round, so that nothing carries over from the first run to the
        // second.
        start(1024, 768);
        buildBusyScene();
        probe.runSeconds(1.5);
        std::string png = data.str() + "/busy.png";
        ASSERT_TRUE(probe.savePng(png));
        pic = read_bytes(png);
    }
    // Two empty files would also compare equal.
    ASSERT_FALSE(pictures[0].empty());
    EXPECT_EQ(pictures[0], pictures[1]);
}

}  // namespace
}  // namespace kvtest

namespace kvtest {
namespace {

// A picture of 32 columns, column c in red 8 c, fully opaque.
kv::Texture2D* columnPicture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            // The last column gets 8 x 31 = 248, which still fits a byte.
            p[0] = static_cast<uint8_t>(8 * x), p[1] = 0, p[2] = 0, p[3] = 255;
        }
    return kv::Texture2D::createWithSurface(s);
}

TEST_F(RenderTest, ScaledPicturesCutAtTheFrameEdgeKeepTheirColumns) {
    struct Case {
        const char* label;
        float x;  // left edge of the picture, drawn at twice its size
        bool flipped;
        uint8_t opacity;
    };
    const Case cases[] = {
        {"past the left edge", -30, false, 255},
        {"past the left edge, flipped", -30, true, 255},
        {"past the right edge", 1000, false, 255},
        {"past the left edge, half opaque", -30, false, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        kv::Scene* scene = runScene();
        kv::Texture2D* tex = columnPicture();
        // The picture itself must be opaque, so that in the half opaque case the blending comes
        // from the sprite's opacity alone.
        ASSERT_TRUE(tex->isOpaque());
        kv::Sprite* s = kv::Sprite::createWithTexture(tex);
        s->setAnchorPoint({0, 0});
        s->setScale(2);
        s->setPosition(c.x, 100);
        s->setFlippedX(c.flipped);
        s->setOpacity(c.opacity);
        scene->addChild(s);
        std::string png = data.str() + "/cut.png";
        ASSERT_TRUE(probe.savePng(png));
        // Only the part inside the frame is read: the picture is 64 pixels wide, so from -30 it
        // shows at 0 to 33, and from 1000 at 1000 to 1023.
        for (int sx = std::max(0, static_cast<int>(c.x));
             sx < std::min(1024, static_cast<int>(c.x) + 64); ++sx) {
            // Two pixels to a column. At -30, pixel 0 falls in column 15 and expects 120; flipped
            // it is column 16 and 128, and at opacity 128 the unflipped one gives 60.
            int col = (sx - static_cast<int>(c.x)) / 2;
            if (c.flipped) col = 31 - col;
            const int expected = 8 * col * c.opacity / 255;
            // Neighbouring columns differ by 8, or by about 4 when half opaque, so a tolerance of
            // 2 allows rounding but not a shift by a column. The row read is 10 above the
            // picture's bottom edge.
            EXPECT_NEAR(pixel(png, sx, 768 - 110).r, expected, 2) << sx;
        }
    }
}

}  // namespace
}  // namespace kvtest

namespace kvtest {
namespace {

// A picture of one colour, 32 x 16.
kv::Texture2D* plainPicture(kv::Color4B c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return kv::Texture2D::createWithSurface(s);
}

// Stretched and tinted pictures, drawn over a blue ground, give the tinted
// colour blended by its opacity; a later tint of the same picture shows.
TEST_F(RenderTest, StretchedTintedPicturesBlendTheirColour) {
    struct Case {
        const char* label;
        bool plain;  // one colour (else the columns picture)
        kv::Color3B tint;
        uint8_t opacity;
    };
    const Case cases[] = {
        {"one colour", true, {255, 255, 255}, 255},
        {"one colour, tinted, half opaque", true, {128, 255, 255}, 128},
        {"columns, tinted", false, {128, 255, 255}, 255},
        {"columns, tinted, half opaque", false, {64, 255, 255}, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        kv::Scene* scene = runScene();
        // The ground has no red and the pictures no blue, so red measures the sprite and blue how
        // much ground shows through.
        scene->addChild(kv::LayerColor::create(kv::Color4B(0, 0, 200, 255)), -1);
        kv::Texture2D* tex = c.plain ? plainPicture({240, 0, 0, 255}) : columnPicture();
        kv::Sprite* s = kv::Sprite::createWithTexture(tex);
        s->setAnchorPoint({0, 0});
        s->setScale(3);
        s->setPosition(100, 100);
        scene->addChild(s);
        // The second round halves the tint on the same sprite and texture, so a picture kept from
        // the first tint would be found out. The cast is needed because the halving gives an int,
        // and the list must have one type.
        for (uint8_t tint_r : {c.tint.r, uint8_t(c.tint.r / 2)}) {
            s->setColor({tint_r, c.tint.g, c.tint.b});
            s->setOpacity(c.opacity);
            std::string png = data.str() + "/tint.png";
            ASSERT_TRUE(probe.savePng(png));
            for (int sx : {100, 130, 190}) {
                // Three pixels to a column: 100, 130 and 190 fall in columns 0, 10 and 30.
                int col = (sx - 100) / 3;
                int red = c.plain ? 240 : 8 * col;
                kv::Color4B got = pixel(png, sx, 768 - 110);
                // For column 30 with tint 64 and opacity 128, 240 becomes 60 by the tint and 30 by
                // the opacity, over a blue of 99. Each division rounds down, hence the tolerance.
                EXPECT_NEAR(got.r, red * tint_r / 255 * c.opacity / 255, 2) << sx;
                EXPECT_NEAR(got.b, 200 * (255 - c.opacity) / 255, 2) << sx;
            }
        }
    }
}

}  // namespace
}  // namespace kvtest
