/*
 * Shows each explanatory tip at most once by keeping a flag per tip in memory and mirroring the
 * flags to a small file. `load` has to run before the first `displayTip`: each change writes all
 * the flags, so a tip shown earlier would overwrite the stored ones with zeros. `displayTip`
 * checks the flag, sets and saves it, and only then builds the dialog, while `resetTips` and
 * `turnTipsOff` set all the flags alike and save at once.
 */
#include "ui/kvo_tips.h"

#include <cstdio>
#include <cstring>

#include "core/file_layer.h"
#include "ui/device.h"
#include "ui/flex_dialog.h"

int32_t KvoTips::seen[kTipSlots] = {};

static constexpr const char* kTipsFile = "TipsFile";

namespace {

struct Tip {
    const char* title;
    float width;  // base value
    const char* body;
};

// The index is both the slot passed to `displayTip` and the flag's place in the file, so
// reordering entries would attach stored flags to other tips.
const Tip kTips[kTipSlots] = {
    {"Single Season Play", 410,
     "Single Season Play is unlike Career Play, but is a blast to play if you enjoy being involved "
     "in, or watching "
     "every game of a season.\n\nWhile Career Play has you take over as the Head Coach for a "
     "single team, and "
     "you're limited to coaching only that team, think of Single Season play as expanded Scrimmage "
     "Play, where you "
     "can coach any team any week."},
    {"Career Play", 410,
     "Career Play is a whole new experience of KVO, where you take over as head coach of a team "
     "and coach it across "
     "multiple seasons, dealing with players aging and even the rare career-ending injury.\n\nYou "
     "can run "
     "everything or have your assistants help at any point, whether it's coaching your game or "
     "making your draft "
     "choices or managing your roster.\n\nOne option some players enjoy is having the computer "
     "simulate (every "
     "play) of the regular season, but then taking over to coach the playoffs.\n\nIMPORTANT - "
     "please note that you "
     "can back your career up at any point!  Then you can later recover that backup, reverting to "
     "where you saved.  "
     "It's a good idea to periodically back up in case of data loss."},
    {"Extra Point", 420,
     "When you score a touchdown, you are given an opportunity to score an extra point, called the "
     "Point After "
     "Touchdown.  Usually, you bring in your kicker to attempt a fieldgoal from the 15 yard line, "
     "and if he makes "
     "it, you get one point.\n\nHowever, sometimes you need more points, or you're feeling "
     "confident, and you can "
     "choose to 'go for two' - where you line up on the two yard line and run any normal play.  If "
     "you get into the "
     "end zone, you earn two extra points rather than one."},
    {"", 410, ""},
    {"Clock Management", 420,
     "Good clock management can make the difference in close games!  Watch the time remaining and "
     "also the color "
     "of the time.  If it's red, the clock is stopped, and if it's yellow, the clock is paused but "
     "about to "
     "restart.\n\nYou can call three timeouts per half, and offense has many more options to "
     "conserve time.  Click "
     "on the 'i' info button on the Clock Management screen for details.\n\nDon't let the clock "
     "beat you!!"},
};

}  // namespace

void KvoTips::load() {
    FILE* f = openFile(kTipsFile, "rb");
    if (!f) return;  // never written: every tip stays unseen
    uint8_t bytes[kTipsFileBytes] = {};
    size_t n = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    // A failed read ends up here as well as a truncated file; the partial flags are dropped and a
    // full file of zeros is written.
    if (n < sizeof bytes) {
        resetTips();
        return;
    }
    for (int i = 0; i < kTipSlots; ++i) {
        // Lowest byte first, whatever the machine's own order: 01 00 00 00 reads as 1. The casts
        // come before the shifts so that the top byte is shifted as an unsigned value.
        uint32_t v = uint32_t(bytes[4 * i]) | uint32_t(bytes[4 * i + 1]) << 8 |
                     uint32_t(bytes[4 * i + 2]) << 16 | uint32_t(bytes[4 * i + 3]) << 24;
        seen[i] = static_cast<int32_t>(v);
    }
}

void KvoTips::save() {
    uint8_t bytes[kTipsFileBytes];
    for (int i = 0; i < kTipSlots; ++i) {
        uint32_t v = static_cast<uint32_t>(seen[i]);
        for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<uint8_t>(v >> (8 * b));
    }
    // The attribute is set only after a successful write. When the write fails, the flags in
    // memory still hold for this run, but the next start reads the older file.
    if (writeWholeFile(kTipsFile, bytes, sizeof bytes))
        setSkipBackupAttribute(writablePath(kTipsFile).c_str());
}

void KvoTips::resetTips() {
    for (int32_t& s : seen) s = 0;
    save();
}

void KvoTips::turnTipsOff() {
    for (int32_t& s : seen) s = 1;
    save();
}

FlexDialog* KvoTips::displayTip(kv::Node* node, int slot) {
    // Only the value 1 counts as seen; another number read from the file leaves the tip due. A
    // null node is turned away here, before the tip is marked, so it can still be shown later.
    if (slot < 0 || slot >= kTipSlots || seen[slot] == 1 || !node) return nullptr;
    DialogConfig_s c;
    c.width = scaled(kTips[slot].width);
    // A starting height only, since `fitToBody` asks for the dialog to be fitted to its text.
    c.height = scaled(220);
    c.bodyAnchor = {0.5f, 0.5f};
    c.fitToBody = true;
    c.title = kTips[slot].title;
    c.body = kTips[slot].body;
    // Seen the moment it shows, even if the program ends before "Thanks".
    seen[slot] = 1;
    save();
    FlexDialog* d = FlexDialog::create(c);
    // The tip stays marked as seen even when no dialog could be made.
    if (!d) return nullptr;
    d->addDismissButton("Thanks");
    node->addChild(d, 25);
    return d;
}
