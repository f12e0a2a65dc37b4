// User defaults between runs and the search for shipped files.
#include <filesystem>
#include <fstream>

#include "engine/engine_fixture.h"

namespace fs = std::filesystem;

namespace kvtest {
namespace {

class FilesTest : public EngineTest {};

TEST_F(FilesTest, FloatWrittenByOneRunIsReadByTheNext) {
    kv::UserDefault::getInstance()->setFloatForKey("seasonScrollPositionForTeam", -1234.5f);
    kv::UserDefault::getInstance()->setFloatForKey("", -77.25f);  // the roster screen's empty key
    kv::UserDefault::getInstance()->setFloatForKey("odd key %\n", 0.1f);
    start(1024, 768);  // a new run: every store read afresh
    kv::UserDefault* u = kv::UserDefault::getInstance();
    EXPECT_EQ(u->getFloatForKey("seasonScrollPositionForTeam"), -1234.5f);
    EXPECT_EQ(u->getFloatForKey(""), -77.25f);
    EXPECT_EQ(u->getFloatForKey("odd key %\n"), 0.1f);
    EXPECT_EQ(u->getFloatForKey("never stored"), 0.0f);
    EXPECT_FALSE(fs::exists(data.path() / "UserDefault.txt.tmp"));
}

TEST_F(FilesTest, DamagedDefaultsKeepWhatCanBeRead) {
    {
        std::ofstream out(data.path() / "UserDefault.txt");
        out << "kvdefaults 1\nbase -50\nbroken\nbad%zz 3\nnumber nonsense\nlast 7";  // cut short,
                                                                                     // no newline
    }
    start(1024, 768);
    kv::UserDefault* u = kv::UserDefault::getInstance();
    EXPECT_EQ(u->getFloatForKey("base"), -50.0f);
    EXPECT_EQ(u->getFloatForKey("last"), 7.0f);
    EXPECT_EQ(u->getFloatForKey("number", 1.0f), 1.0f);
    // Something else than our file is ignored, not misread.
    {
        std::ofstream out(data.path() / "UserDefault.txt");
        out << "base 99\n";
    }
    start(1024, 768);
    EXPECT_EQ(kv::UserDefault::getInstance()->getFloatForKey("base", -1), -1.0f);
}

TEST_F(FilesTest, SearchPathsThenResolutionFoldersThenBareFolder) {
    auto put = [&](const std::string& rel) {
        fs::create_directories((share.path() / rel).parent_path());
        std::ofstream(share.path() / rel) << rel;
    };
    put("images_ui/ipad/btn.png");
    put("images_ui/btn.png");
    put("images_ui/iphone/only_small.png");
    put("fonts/arial.ttf");
    put("files/help");
    kv::FileUtils* f = kv::FileUtils::getInstance();
    f->setSearchPaths({"files", "images_ui"});
    f->setSearchResolutionsOrder({"ipadhd", "ipad", "iphone"});
    EXPECT_EQ(f->getStringFromFile("btn.png"), "images_ui/ipad/btn.png");
    EXPECT_EQ(f->getStringFromFile("only_small.png"), "images_ui/iphone/only_small.png");
    EXPECT_EQ(f->getStringFromFile("fonts/arial.ttf"), "fonts/arial.ttf");  // from the root itself
    EXPECT_EQ(f->fullPathForFilename("help"), share.str() + "/files/help");
    EXPECT_EQ(f->fullPathForFilename("missing.png"), "");
    EXPECT_EQ(f->getFileSize("help"), 10);
    EXPECT_EQ(f->getFileSize(share.str() + "/nothing"), -1);
    f->setSearchResolutionsOrder({"iphone"});
    EXPECT_EQ(f->getStringFromFile("btn.png"), "images_ui/btn.png");
    std::string w = f->getWritablePath();
    EXPECT_EQ(w.back(), '/');
    std::ofstream(w + "TipsFile") << "x";
    EXPECT_TRUE(f->isFileExist(w + "TipsFile"));
    EXPECT_TRUE(f->removeFile(w + "TipsFile"));
    EXPECT_FALSE(f->isFileExist(w + "TipsFile"));
}

TEST_F(FilesTest, DamagedSheetLinesAreSkipped) {
    std::ofstream(share.path() / "images_ui" / "bad.plist")
        << "kvsheet 1\ntexture box.png\nframe ok.png 0 0 10 10\nframe short.png 1 2\n"
           "frame outside.png 60 0 10 10\nframe negative.png -1 0 4 4\n";
    std::ofstream(share.path() / "images_ui" / "notasheet.plist") << "<plist>\n";
    kv::SpriteFrameCache* c = kv::SpriteFrameCache::getInstance();
    ASSERT_TRUE(c->addSpriteFramesWithFile("bad.plist"));
    EXPECT_NE(c->getSpriteFrameByName("ok.png"), nullptr);
    EXPECT_EQ(c->getSpriteFrameByName("short.png"), nullptr);
    EXPECT_EQ(c->getSpriteFrameByName("outside.png"), nullptr);
    EXPECT_EQ(c->getSpriteFrameByName("negative.png"), nullptr);
    EXPECT_FALSE(c->addSpriteFramesWithFile("notasheet.plist"));
    EXPECT_FALSE(c->addSpriteFramesWithFile("absent.plist"));
    EXPECT_EQ(kv::Sprite::createWithSpriteFrameName("absent.png"), nullptr);
    // The same layout on another picture, then removed by its sheet's name.
    ASSERT_TRUE(c->addSpriteFramesWithFile("sheet.plist", "box.png"));
    c->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(c->getSpriteFrameByName("red.png"), nullptr);
    EXPECT_NE(c->getSpriteFrameByName("ok.png"), nullptr);
    // A frame name taken over by a later sheet stays when the first goes.
    std::ofstream(share.path() / "images_ui" / "again.plist")
        << "kvsheet 1\ntexture box.png\nframe ok.png 10 10 5 5\n";
    ASSERT_TRUE(c->addSpriteFramesWithFile("again.plist"));
    c->removeSpriteFramesFromFile("bad.plist");
    ASSERT_NE(c->getSpriteFrameByName("ok.png"), nullptr);
    EXPECT_EQ(c->getSpriteFrameByName("ok.png")->getRect().size.width, 5);
}

TEST_F(FilesTest, AudioIsRecordedHeadless) {
    kv::Audio* a = kv::Audio::getInstance();
    EXPECT_FALSE(a->hasDevice());
    a->preloadEffect("hut.wav");
    a->playBackgroundMusic("DuvorUvav_Full.mp3", true);
    a->playEffect("whistle.wav");
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    a->stopBackgroundMusic();
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    EXPECT_EQ(a->log(),
              (std::vector<std::string>{"preload hut.wav", "music DuvorUvav_Full.mp3 loop",
                                        "effect whistle.wav", "music stop"}));
}

TEST_F(FilesTest, ShippedSoundsPlayByContentThroughADevice) {
    // The music file is named .mp3 and holds WAV data: it must load by content.
    if (!fs::exists(share_dir() / "audio" / "DuvorUvav_Full.mp3"))
        GTEST_SKIP() << "sounds not built";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    kv::FileUtils::getInstance()->setDefaultResourceRootPath(share_dir().string());
    kv::FileUtils::getInstance()->setSearchPaths({"audio"});
    kv::Audio::setDeviceAllowed(true);
    kv::Audio* a = kv::Audio::getInstance();
    a->preloadEffect("hut.wav");
    a->playBackgroundMusic("DuvorUvav_Full.mp3", true);
    unsigned id = a->playEffect("whistle.wav");
    kv::Audio::setDeviceAllowed(false);
    if (!a->hasDevice()) GTEST_SKIP() << "no audio device, not even the dummy one";
    EXPECT_TRUE(a->isBackgroundMusicPlaying()) << "the music was not loaded";
    EXPECT_NE(id, 0u) << "the effect did not play";
    a->setBackgroundMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(a->getBackgroundMusicVolume(), 0.5f);
}

}  // namespace
}  // namespace kvtest
