// User defaults between runs and the search for shipped files.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/engine_fixture.h"

namespace fs = std::filesystem;

namespace kvtest {
namespace {

class FilesTest : public EngineTest {};

// -1234.5 and -77.25 are exact in binary but 0.1 is not, so comparing for equality requires enough
// digits in the stored text. The key with a percent sign and a line break must be escaped, since
// the file holds one entry a line.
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
    // A leftover temporary file would mean that a write was not completed.
    EXPECT_FALSE(fs::exists(data.path() / "UserDefault.txt.tmp"));
}

// Lines are judged one by one: an entry without a value, one with a broken escape and one whose
// value is no number are passed over, while the good entries around them are kept. For the
// unreadable number the caller's default of 1.0 comes back.
TEST_F(FilesTest, DamagedDefaultsKeepWhatCanBeRead) {
    {
        // The enclosing block closes the stream, so the text is on disk before the engine starts
        // again and reads it.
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
        // Without the header line the whole file is ignored, so the default of -1 is returned and
        // not 99.
        std::ofstream out(data.path() / "UserDefault.txt");
        out << "base 99\n";
    }
    start(1024, 768);
    EXPECT_EQ(kv::UserDefault::getInstance()->getFloatForKey("base", -1), -1.0f);
}

// Each file holds its own relative path as text, so reading a file tells which of several
// candidates the search chose.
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
    // For "btn.png" the folder "files" has nothing. Within "images_ui" there is no ipadhd version,
    // so the ipad one wins before the bare folder is tried.
    f->setSearchPaths({"files", "images_ui"});
    f->setSearchResolutionsOrder({"ipadhd", "ipad", "iphone"});
    EXPECT_EQ(f->getStringFromFile("btn.png"), "images_ui/ipad/btn.png");
    EXPECT_EQ(f->getStringFromFile("only_small.png"), "images_ui/iphone/only_small.png");
    EXPECT_EQ(f->getStringFromFile("fonts/arial.ttf"), "fonts/arial.ttf");  // from the root itself
    EXPECT_EQ(f->fullPathForFilename("help"), share.str() + "/files/help");
    EXPECT_EQ(f->fullPathForFilename("missing.png"), "");
    // The size is in bytes: the text "files/help" has 10 characters. A file that does not exist
    // gives -1.
    EXPECT_EQ(f->getFileSize("help"), 10);
    EXPECT_EQ(f->getFileSize(share.str() + "/nothing"), -1);
    // The path found earlier must not be reused under the new order. There is no iphone version of
    // this picture, so the search falls back to the bare folder.
    f->setSearchResolutionsOrder({"iphone"});
    EXPECT_EQ(f->getStringFromFile("btn.png"), "images_ui/btn.png");
    // Found paths are remembered, yet a file gone since is searched for again
    // and one added since is found.
    f->setSearchResolutionsOrder({"ipad"});
    EXPECT_EQ(f->getStringFromFile("btn.png"), "images_ui/ipad/btn.png");
    // The path to this file has just been looked up. Its removal must send the search on to the
    // next candidate.
    fs::remove(share.path() / "images_ui/ipad/btn.png");
    EXPECT_EQ(f->getStringFromFile("btn.png"), "images_ui/btn.png");
    // This name was looked up in vain above, so a failed search must not be remembered as final.
    put("files/missing.png");
    EXPECT_EQ(f->fullPathForFilename("missing.png"), share.str() + "/files/missing.png");
    std::string w = f->getWritablePath();
    // Callers append file names directly to the writable path, which therefore has to end in a
    // slash.
    EXPECT_EQ(w.back(), '/');
    std::ofstream(w + "TipsFile") << "x";
    EXPECT_TRUE(f->isFileExist(w + "TipsFile"));
    EXPECT_TRUE(f->removeFile(w + "TipsFile"));
    EXPECT_FALSE(f->isFileExist(w + "TipsFile"));
}

// The picture is 64 x 32. "outside.png" would reach x = 60 + 10 = 70, "negative.png" starts left
// of the edge and "short.png" lacks two numbers. Such lines are dropped without failing the sheet,
// but a wrong header or an absent file fails the load.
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
    // Removal goes by the sheet a frame came from: "red.png" goes, while "ok.png" from the other
    // sheet stays.
    c->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(c->getSpriteFrameByName("red.png"), nullptr);
    EXPECT_NE(c->getSpriteFrameByName("ok.png"), nullptr);
    // A frame name taken over by a later sheet stays when the first goes.
    std::ofstream(share.path() / "images_ui" / "again.plist")
        << "kvsheet 1\ntexture box.png\nframe ok.png 10 10 5 5\n";
    ASSERT_TRUE(c->addSpriteFramesWithFile("again.plist"));
    // "ok.png" now belongs to the later sheet, so removing the first must leave it. The width of
    // 5, not 10, shows that the later rectangle is the one in use.
    c->removeSpriteFramesFromFile("bad.plist");
    ASSERT_NE(c->getSpriteFrameByName("ok.png"), nullptr);
    EXPECT_EQ(c->getSpriteFrameByName("ok.png")->getRect().size.width, 5);
}

TEST_F(FilesTest, HugeFrameAndGlyphRectanglesAreRefused) {
    // Rectangles whose far edge passes the largest int: refused, never wrapped into range.
    std::ofstream(share.path() / "images_ui" / "huge.plist")
        << "kvsheet 1\ntexture box.png\nframe wide.png 1 0 2147483647 4\n"
           "frame tall.png 0 2147483000 4 2147483647\nframe fine.png 60 28 4 4\n";
    // 1 + 2147483647 does not fit an int and would wrap to a negative edge that passes a plain
    // bounds check. "fine.png" ends exactly at 60 + 4 = 64 and 28 + 4 = 32, so touching the border
    // is allowed.
    kv::SpriteFrameCache* c = kv::SpriteFrameCache::getInstance();
    ASSERT_TRUE(c->addSpriteFramesWithFile("huge.plist"));
    EXPECT_EQ(c->getSpriteFrameByName("wide.png"), nullptr);
    EXPECT_EQ(c->getSpriteFrameByName("tall.png"), nullptr);
    EXPECT_NE(c->getSpriteFrameByName("fine.png"), nullptr);

    // Codes 65 to 67 are A, B and C. A overflows in width and B in height, while C is a normal 6 x
    // 10 glyph that must survive its bad neighbours. The carriage returns and the comment line
    // must not upset the parser.
    std::ofstream(share.path() / "bmfonts" / "huge.fnt")
        << "kvfont 1\r\ntexture test.png\r\nmetrics 12 10\r\n# a comment\r\n"
           "char 65 2 0 2147483647 10 0 0 8\nchar 66 0 5 6 2147483647 0 0 8\nchar 67 0 0 6 10 0 0 "
           "8\n";
    auto font = kv::BitmapFont::load("huge.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->glyph('A'), nullptr);
    EXPECT_EQ(font->glyph('B'), nullptr);
    ASSERT_NE(font->glyph('C'), nullptr);
    EXPECT_EQ(font->glyph('C')->w, 6);
}

// Another version, another format's header, an empty text and a missing header are all refused.
// Blank lines and comments may precede the header.
TEST_F(FilesTest, VersionedTextFilesNeedTheirOwnHeader) {
    std::string texture;
    std::vector<kv::SpriteFrameCache::FrameLine> frames;
    int line_height = 0, base = 0;
    std::map<uint32_t, kv::BitmapFont::Glyph> glyphs;
    kv::ParticleDefinition d;
    EXPECT_FALSE(kv::SpriteFrameCache::parseSheet("kvsheet 2\nframe a 0 0 1 1\n", texture, frames));
    EXPECT_FALSE(kv::SpriteFrameCache::parseSheet("kvfont 1\n", texture, frames));
    EXPECT_FALSE(kv::BitmapFont::parse("", texture, line_height, base, glyphs));
    EXPECT_FALSE(kv::ParticleDefinition::parse("# only a comment\nmax_particles 5\n", d));
    ASSERT_TRUE(kv::SpriteFrameCache::parseSheet(
        "\n# made by hand\r\nkvsheet 1\r\nframe a b 0 0 1 1\r\n", texture, frames));
    ASSERT_EQ(frames.size(), 1u);
    // A frame name may contain spaces: the last four fields are the rectangle and what stands
    // before them is the name.
    EXPECT_EQ(frames[0].name, "a b");
}

// Converting a floating-point value outside the range of int is undefined in C++, so the limit has
// to be applied before the conversion. Results lie between 0 and 10000, and 250.7 loses its
// fraction.
TEST_F(FilesTest, ParticleCountsBeyondAnIntAreClamped) {
    struct Case {
        const char* value;
        int count;
    };
    for (Case c :
         {Case{"1e28", 10000}, Case{"-1e28", 0}, Case{"3.9e9", 10000}, Case{"250.7", 250}}) {
        SCOPED_TRACE(c.value);
        kv::ParticleDefinition d;
        ASSERT_TRUE(kv::ParticleDefinition::parse(
            std::string("kvparticles 1\nmax_particles ") + c.value + "\n", d));
        EXPECT_EQ(d.max_particles, c.count);
    }
}

// The sheet, font and particle formats take a leading # as a comment, so a key that begins with
// one could be lost on reading. The default of -1 tells a lost key from a stored value.
TEST_F(FilesTest, KeysStartingWithAHashSurviveARun) {
    kv::UserDefault* u = kv::UserDefault::getInstance();
    u->setFloatForKey("#scroll", 3.5f);
    u->setFloatForKey("a#b", 4.5f);
    start(1024, 768);
    u = kv::UserDefault::getInstance();
    EXPECT_EQ(u->getFloatForKey("#scroll", -1), 3.5f);
    EXPECT_EQ(u->getFloatForKey("a#b", -1), 4.5f);
}

TEST_F(FilesTest, DefaultsInAPipeOrDirectoryAreNotRead) {
    const fs::path file = data.path() / "UserDefault.txt";
    // Opening a pipe for reading normally blocks until a writer appears, and none does here. A
    // reader that did not check the file type first would hang the test.
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    start(1024, 768);
    EXPECT_EQ(kv::UserDefault::getInstance()->getFloatForKey("base", -1),
              -1.0f);  // returns at once
    // The pipe has to go before a directory can take the same name.
    fs::remove(file);
    fs::create_directory(file);
    start(1024, 768);
    EXPECT_EQ(kv::UserDefault::getInstance()->getFloatForKey("base", -1), -1.0f);
}

// Without a device, requests are still logged in call order and the music's playing state is still
// tracked, so tests can check sound without hearing it.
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
    // SDL reads this variable when it opens audio, so it is set before the first sound is
    // requested. The dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    kv::FileUtils::getInstance()->setDefaultResourceRootPath(share_dir().string());
    kv::FileUtils::getInstance()->setSearchPaths({"audio"});
    kv::Audio::setDeviceAllowed(true);
    kv::Audio* a = kv::Audio::getInstance();
    a->preloadEffect("hut.wav");
    a->playBackgroundMusic("DuvorUvav_Full.mp3", true);
    unsigned id = a->playEffect("whistle.wav");
    // Switched back before the skip below can leave the test, so the permission does not carry
    // over to later tests.
    kv::Audio::setDeviceAllowed(false);
    if (!a->hasDevice()) GTEST_SKIP() << "no audio device, not even the dummy one";
    EXPECT_TRUE(a->isBackgroundMusicPlaying()) << "the music was not loaded";
    // An id of 0 stands for an effect that was not played.
    EXPECT_NE(id, 0u) << "the effect did not play";
    a->setBackgroundMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(a->getBackgroundMusicVolume(), 0.5f);
}

}  // namespace
}  // namespace kvtest
