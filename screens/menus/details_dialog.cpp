/*
 * Shows a title and a wrapped body text for one numbered topic in a dialog. The title and the body
 * come from two static functions that switch on the topic number, so they can be used without a
 * dialog. Topics about a choice build their text from the item index, put into a copy of the
 * current call where the describing function needs one; the others take it from a fixed table or
 * from the coach's advice. A caller creates the dialog, sets the topic and item, and then
 * refreshes, because changing the two fields alone redraws nothing.
 */
#include "screens/menus/details_dialog.h"

#include <new>

#include "core/settings_files.h"
#include "engine/types.h"
#include "playcalling/advice.h"
#include "playcalling/call_descriptions.h"
#include "playcalling/call_tables.h"
#include "records/game_record.h"
#include "ui/call_texts.h"
#include "ui/device.h"
#include "ui/fonts.h"

// Returns null when allocation or init fails, deleting a half-made dialog first. The result is
// autoreleased, so the caller must add it to a parent or retain it, not delete it. addDialog runs
// after init because the size and colours in config have to be settled before anything is laid
// out.
DetailsDialog* DetailsDialog::create(const DialogConfig_s* config) {
    auto* d = new (std::nothrow) DetailsDialog();
    if (!d || !d->init(config)) {
        delete d;
        return nullptr;
    }
    d->autorelease();
    d->addDialog();
    return d;
}

// Sets only the topic, so item keeps the 5 that init gave it. That suits topics whose text ignores
// the item, such as 5 or 20; to explain a particular play or formation, call create, set both
// fields and refresh. Nothing is added to the parent when the dialog cannot be made.
void DetailsDialog::openOn(kv::Node* parent, int topic, const DialogConfig_s* config, int z) {
    DetailsDialog* d = create(config);
    if (!d) return;
    parent->addChild(d, z, "detailsDialog");
    d->topic = topic;
    // Needed because the topic was still 0 when the dialog was created, so whatever was drawn
    // before this belongs to another topic.
    d->refreshScreen();
}

bool DetailsDialog::init(const DialogConfig_s* c) {
    if (!DialogLayer::init()) return false;
    if (c) {
        // The settings are copied, so the caller's struct may go away after this call.
        config = *c;
    } else {
        // Only the size is chosen here. The other settings, such as the bodyColor used for the
        // text, stay as the base class left them.
        config.width = visibleSize().width - scaled(32);
        config.height = visibleSize().height - scaled(40);
    }
    topic = 0;
    item = 5;
    return true;
}

void DetailsDialog::addContent() {
    // A blank placeholder: refreshScreen writes the real title into the label, and does so again
    // whenever the topic changes.
    addTitle(" ");
    addDismissButton("Dismiss");
    refreshScreen();
}

// Puts the text below the title bar, wrapped to the panel's width. Without a panel or with an
// empty text it adds nothing, so a topic without a body leaves the space blank.
void DetailsDialog::addBodyText(const std::string& text) {
    if (!innerPanel || text.empty()) return;
    kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
    if (!l) return;
    l->setColor(config.bodyColor);
    l->setMaxLineWidth(innerPanel->getContentSize().width - scaled(4));
    l->setAnchorPoint({0, 1});
    // The anchor is the label's top left corner, so the text grows downward from just under the
    // title bar. Without a title bar it starts at the panel's top edge.
    float top =
        innerPanel->getContentSize().height - (titleBar ? titleBar->getContentSize().height : 0);
    l->setPosition(scaled(2), top - scaled(2));
    innerPanel->addChild(l, 1, "body");
    // A text longer than the panel (a long topic on the smallest screens)
    // is drawn smaller and wrapped wider, so its end stays above the
    // buttons instead of running under them.
    float bottom = scaled(2);
    // The button bar may have another parent than the panel, so its top edge goes through world
    // coordinates into the panel's own. It limits the text only if it falls between the panel's
    // bottom and the start of the text; otherwise the text may reach down to 2 units above the
    // panel's bottom.
    if (buttonBar && buttonBar->getParent()) {
        const kv::Rect bar = buttonBar->getWorldBoundingBox();
        const kv::Vec2 p = innerPanel->convertToNodeSpace(kv::Vec2(bar.getMinX(), bar.getMaxY()));
        if (p.y > 0 && p.y < top) bottom = p.y + scaled(2);
    }
    const float room = top - scaled(2) - bottom;
    const float width = innerPanel->getContentSize().width - scaled(4);
    // Tries 0.95, 0.90 and so on down to about 0.6 and stops at the first scale that fits; a text
    // that never fits keeps the smallest one tried. The wrap width is divided by the scale because
    // the label is wrapped before it is scaled: for a panel width of 300 at scale 0.75 it wraps at
    // 400, which is drawn 300 wide again. The wider lines also reduce the number of lines. A room
    // of zero or less leaves the text at full size.
    for (float scale = 0.95f;
         room > 0 && l->getContentSize().height * l->getScaleY() > room && scale >= 0.6f;
         scale -= 0.05f) {
        l->setScale(scale);
        l->setMaxLineWidth(width / scale);
    }
}

// A name from a fixed table; empty for an index the table does not have.
template <size_t N>
static std::string from_table(const char* const (&table)[N], int i) {
    // N is deduced from the array itself, so the bound follows the table when names are added or
    // removed. The sign is tested before the cast, since a negative index would turn into a huge
    // unsigned one. Null entries count as missing names.
    return i >= 0 && static_cast<size_t>(i) < N && table[i] ? std::string(table[i]) : std::string();
}

// Swaps one field of the current offensive call, chosen by a member pointer, and keeps the rest,
// so a description can take the other parts of the call into account. The value is narrowed to
// eight bits, which holds -128 to 127.
static offcall_s offcall_with(int8_t offcall_s::*field, int value) {
    offcall_s c = game.offcall;  // a copy: the live call never changes here
    c.*field = static_cast<int8_t>(value);
    return c;
}

static defcall_s defcall_with(int8_t defcall_s::*field, int value) {
    // A copy as well, so opening an explanation does not alter the defensive call in the game.
    defcall_s c = game.defcall;
    c.*field = static_cast<int8_t>(value);
    return c;
}

// Gives an empty string for a number outside 0 to 26 and, in the topics that look up a name table,
// for an item without a name. Those cases test the name before adding words to it, so a bad index
// does not produce a bare " Formation" or "Coverage: ".
std::string DetailsDialog::topicTitle(int t, int item) {
    switch (t) {
        case 0: {
            offcall_s c = offcall_with(&offcall_s::play, item);
            // The string to return is built before the local call goes out of scope, so passing
            // its address is fine.
            return getPlayString(&c);
        }
        case 1: {
            std::string f = from_table(formation_str, item);
            return f.empty() ? f : f + " Formation";
        }
        case 2: {
            std::string r = from_table(pattern_str, item);
            return r.empty() ? r : r + " Passing Route";
        }
        case 3:
            return "Hot Receiver";
        case 4:
            return "Offense - Extra Blockers";
        case 5:
            return "Clock Management";
        case 6: {
            std::string f = from_table(def_formation_str, item);
            return f.empty() ? f : f + " Formation";
        }
        case 7: {
            std::string s = from_table(def_shift_str, item);
            return s.empty() ? s : "Shift: " + s;
        }
        case 8: {
            std::string s = from_table(def_coverage_str, item);
            return s.empty() ? s : "Coverage: " + s;
        }
        case 9:
            return "Defensive Run Keys";
        case 10:
            return "Double Teaming";
        case 11:
            return defensiveStrategyString(item);
        case 12:
            return "Casual Difficulty - Overview";
        case 13:
            return "Hard Core Difficulty - Overview";
        case 14:
            return "Coaching Advice";
        case 15:
            return "Rookies and New Players";
        case 16:
            return "Preseason Wrapup";
        case 17:
            return "Postseason Roster Update";
        case 18:
            return "Career Actions";
        case 19:
            return "Career Demo";
        case 20:
            return "Quarter Length";
        case 21:
            return "Punt Toward Sidelines";
        case 22:
            return "Fake Kicks";
        case 23:
            return "Diagrammed Play Calling";
        case 24:
            return "Career and KVO";
        case 25:
            return "Future";
        case 26:
            return "Playing KVO Games";
        default:
            return {};
    }
}

// The fixed explanations of the topics that have no choice to describe.
static const struct {
    // The key that fixed_text searches for, so the entries may stand in any order. The topics
    // absent here are 0, 1, 2, 6, 7, 8, 11 and 14, exactly those with their own case in topicBody.
    // A new fixed topic needs an entry here, a title in topicTitle and a higher upper bound in
    // refreshScreen.
    int topic;
    const char* text;
} kFixedTexts[] = {
    {3,
     "A hot receiver is a quick outlet for the quarterback.  When the defense sends "
     "a heavy blitz, or "
     "drops everyone back in a prevent defense, the hot receiver breaks off his "
     "route early and "
     "looks for the ball at once.\n\nThe cost: the throw is short, so it rarely "
     "helps when you need "
     "a lot of yards for the first down."},
    {4,
     "You can keep a running back or the tight end in to block instead of running a "
     "route.\n\nThe "
     "extra blocker gives the quarterback more time to throw medium and long passes, "
     "and it pays off "
     "against a blitz.\n\nBut one receiver fewer makes it easier for a zone defense "
     "to cover the "
     "others, so the completion chance drops against a zone."},
    {5,
     "The clock on the scoreboard shows its state by colour: white while it runs, "
     "yellow while it "
     "is paused until the snap, red while it is stopped.\n\nOn defense you can only "
     "let the clock "
     "run or call a timeout.\n\nOn offense you save time by running out of bounds, "
     "by calling one of "
     "your three timeouts per half, by going no-huddle (about 20 seconds a play, "
     "with slightly more "
     "mistakes) or by spiking the ball.\n\nThe last-play box lets the clock run down "
     "to about 4 "
     "seconds before the snap."},
    {9,
     "Normal keys: the defense reads the play as it comes.  Balanced, and hard to "
     "fool.\n\nFlow: the "
     "defenders flow with the blocking.  Strong against standard runs, weak against "
     "misdirection "
     "and reverses.\n\nKey on a man: the defense watches one back.  Best against a "
     "run by him, poor "
     "when another man carries the ball."},
    {10,
     "With a pass focus and man coverage, the free safety can double-team one "
     "receiver instead of "
     "blitzing or roaming the middle.\n\nThe double team takes that receiver away, "
     "but it leaves "
     "the other receivers with more room.\n\nIt is not possible when the safety "
     "already covers a "
     "man or blitzes."},
    {12,
     "In Casual play you pick the type of play, and your coordinators choose the "
     "formation, the play, "
     "the routes, the shift and the coverage for you.\n\nOn defense, the diagram "
     "shows the offense "
     "in the Pro Set formation, except for punt and field goal formations.\n\nYou "
     "can switch "
     "between Casual and Hard Core on the Situation tab during a game."},
    {13,
     "In Hard Core play you choose every element of both calls: the formation, the "
     "play, the ball "
     "carrier, the routes and the blockers on offense; the formation, the shift, the "
     "coverage, the "
     "blitzers and the keys on defense.\n\nEvery option has its own help: tap the "
     "info buttons to "
     "learn what each one does."},
    {15,
     "Rookies and players new to the league start the season at baseline "
     "ratings.\n\nTheir ratings "
     "change as they play, so check them again after a few weeks."},
    {16,
     "You're wrapping up the preseason, heading into the next season of "
     "play.\n\nYou've probably picked up some players from the draft, so you need "
     "to decide which players to keep.  You can also shuffle players "
     "around.\n\nAny players at the bottom of each section will be cut from your "
     "team when you finish.\n\nWhen you're ready to start the next season, tap the "
     "All Done button!"},
    {17,
     "The season is over, and your players are older.  This screen displays their "
     "updated ratings to help you determine your draft needs.\n\nAn asterick by a "
     "player's name means that player has one or more modified ratings.\n\nYounger "
     "players have a higher chance of improving (though some will fade), while "
     "older players have a higher chance of declining.\n\nSome players (QBs, "
     "Kickers, Punters) have more information to display, so tap the >> button on "
     "each to toggle that group's information."},
    {18,
     "A career runs over many seasons.  Each year has a preseason, a season of "
     "weekly decisions with "
     "games you coach or simulate, retirements when it ends, and a draft.\n\nUse the "
     "Action button "
     "of the Career screen to carry out the current week or phase."},
    {19,
     "Career play keeps the history of your league: the all-time leaders, every past "
     "season with its "
     "rankings, leaders, statistics and results, and each team's record over the "
     "years."},
    {20,
     "You can change the quarter length under Customize on the New Game screen, and "
     "as a default for "
     "a season.\n\nMixing quarter lengths affects season and career "
     "statistics.\n\nIn short games "
     "the computer coach sees fewer of your plays, so its pattern-watching has less "
     "to go on."},
    {21,
     "Aiming the punt at the sideline gives a shorter punt, but it keeps the ball "
     "out of the end zone "
     "and away from the returner.\n\nThe punt may fall much shorter than you wanted."},
    {22,
     "A fake kick lines up to punt or kick a field goal, then runs or passes "
     "instead.\n\nA success "
     "keeps the ball for your offense; a failure gives it to the other team, often "
     "in good field "
     "position."},
    {23,
     "The clock and reports icons sit on the edges of the diagram.\n\nYour coach "
     "changes the call, "
     "gives advice, suggests a play, simulates the rest of the game or switches the "
     "level.\n\nTap "
     "an offensive player to give him the ball, change his route or send a flanker "
     "in motion.\n\n"
     "You can switch between the diagram and the classic tabs in Settings."},
    {24,
     "Classic KVO lets you coach any team in any match.\n\nCareer play puts you in "
     "charge of one "
     "team over many seasons, with roster changes, ageing players, seven-round "
     "drafts and career "
     "statistics.\n\nBoth offer the Casual and Hard Core levels."},
    {25,
     "Planned for later versions:\n\nEditing team and player names, roster changes "
     "during a game, "
     "salaries, free agency, trades, and more formations."},
    {26,
     "Pass and play with a friend, play against the computer, or let the computer "
     "coach both teams.  "
     "The scoreboard shows a person or a fedora for each coach.\n\nSet the weather, "
     "the quarter "
     "length, the home jerseys and injuries before the game.\n\nThe computer calls "
     "its plays by the "
     "situation and by what you have been calling, and it never cheats.  Simulated "
     "games play out "
     "every down."},
};

// Returns the first match. An unknown topic gives an empty string rather than null, because the
// result is turned into a std::string.
static const char* fixed_text(int t) {
    for (const auto& f : kFixedTexts)
        if (f.topic == t) return f.text;
    return "";
}

// For formations, routes, shifts and coverages the name table serves as the range check: an item
// without a name returns an empty body before the describing function is called. The topics
// without a case of their own ignore the item and fall through to the fixed texts.
std::string DetailsDialog::topicBody(int t, int item) {
    switch (t) {
        case 0:
            return offplayPopupDescription(offcall_with(&offcall_s::play, item));
        case 1:
            if (from_table(formation_str, item).empty()) return {};
            return offFormationPopupDescription(offcall_with(&offcall_s::formation, item));
        case 2:
            return from_table(pattern_str, item).empty() ? std::string()
                                                         : passPatternPopupDescription(item);
        case 6:
            if (from_table(def_formation_str, item).empty()) return {};
            return defFormationPopupDescription(defcall_with(&defcall_s::formation, item));
        case 7:
            if (from_table(def_shift_str, item).empty()) return {};
            return defShiftPopupDescription(defcall_with(&defcall_s::shift, item));
        case 8:
            if (from_table(def_coverage_str, item).empty()) return {};
            return defCoveragePopupDescription(defcall_with(&defcall_s::coverage, item));
        case 11:
            return defStrategyPopupDescription(item);
        case 14: {
            // A negative record means there is no advice to read. That case and an advice record
            // with no text both end in the same apology, so this topic always has a body.
            int record = read_advice();
            std::string text = record >= 0 ? readAdvice(record) : std::string();
            return text.empty() ? "Sorry, don't know what to tell you right now." : text;
        }
        default:
            return fixed_text(t);
    }
}

// The old body is removed first, otherwise each refresh would draw a new text over the last. This
// happens before the range check, so a topic outside 0 to 26 leaves the panel empty and the title
// label unwritten. Every tappable or drawn child placed directly in the panel goes too, so lasting
// parts must not be added there.
void DetailsDialog::refreshScreen() {
    if (innerPanel) innerPanel->removeAllChildren();
    if (topic < 0 || topic > 26) return;
    if (titleLabel) titleLabel->setString(topicTitle(topic, item));
    addBodyText(topicBody(topic, item));
}
