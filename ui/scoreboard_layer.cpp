/*
 * Draws the scoreboard strip and rebuilds it from nothing whenever its contents change.
 * situation() first gathers the numbers, either from the live game or as they stood at the snap of
 * the play being animated. addSidePanels then works out a Strip of positions that the later steps
 * share; the tall form ends with a points table, the standard form goes on to timeouts, clock and
 * football. Between rebuilds updateScoreboard changes only the clock and ball texts, through label
 * pointers that are valid until the next rebuild.
 */
#include "ui/scoreboard_layer.h"

#include <algorithm>

#include "core/league_file.h"
#include "core/positions.h"
#include "dispatch/state_machine.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/main_thread.h"
#include "engine/sprite.h"
#include "league/season_record.h"
#include "records/game_record.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

using kv::Color3B;
using kv::format;

ScoreboardLayer* ScoreboardLayer::create() {
    auto* s = new ScoreboardLayer();
    return kv::keepCreated(s, s->init());
}

bool ScoreboardLayer::init() {
    if (!kv::Layer::init()) return false;
    // The height must be set before displayScoreboard below, since addSidePanels hangs the
    // background and panels from it. The colours are needed by then too.
    setContentSize(kv::Size(visibleSize().width, scaled(51)));
    // Together with onTouchBegan returning true, this stops touches on the strip from reaching
    // what lies under it.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    pausedClockColor_ = Color3B(255, 228, 2);
    warningColor_ = Color3B(255, 0, 0);
    timeoutsColor_ = Color3B(255, 62, 76);
    stoppedClockColor_ = Color3B(255, 0, 0);
    displayScoreboard();
    return true;
}

// The strip takes every touch that begins on it and does nothing with it.
bool ScoreboardLayer::onTouchBegan(kv::Touch* touch, kv::Event*) {
    return nodeContainsTouch(this, touch);
}

void ScoreboardLayer::displayScoreboard() {
    int t = top();
    displayTallScoreboard(t == FINAL_SUMMARY_STATE || t == LIST_DRIVES_STATE);
}

// Points a drive put on the board: touchdown with its try, field goal, safety.
static int drive_points(const drive_s& d) {
    switch (d.how_ended) {
        case kResultTouchdown: {
            int p = 6;
            // In overtime of a game whose game_type is not 0 a touchdown counts 6 whatever the try
            // result says. Otherwise a good kick makes it 7 and a converted touchdown try 8.
            bool overtime_season = d.scoring_play.quarter >= 5 && game.game_type != 0;
            if (!overtime_season) {
                if (d.try_result == kResultKickGood) p += 1;
                if (d.try_result == kResultTouchdown) p += 2;
            }
            return p;
        }
        case kResultKickGood:
            return 3;
        case kResultSafety:
            return 2;
        default:
            return 0;
    }
}

// The last drive index that exists: the current one, within the table.
static int last_drive() {
    // drive_count serves as the index of the current drive, so it is capped at kMaxDrives - 1 to
    // keep loops and lookups inside the table.
    return std::min<int>(game.drive_count, kMaxDrives - 1);
}

// Has three cases. With no animation the live game is copied; for an animated try the live game is
// copied and the try's points are taken off again; for any other animated play the values come
// from the play's record and the score is added up from the drives.
ScoreboardSituation ScoreboardLayer::situation() {
    ScoreboardSituation s;
    const play_display_s& pd = game.play_display;
    bool animating = top() == ANIMATE_STATE;
    if (!animating || pd.is_try != 0) {
        s.downText = game.conversion_pending ? std::string("PAT") : getDownAndDist();
        s.clock = game.clock;
        s.quarter = game.quarter;
        s.spot = game.ball_on;
        s.down = game.down;
        s.possession = game.possession;
        s.clockState = game.clock_running;
        s.timeouts[0] = game.timeouts[0];
        s.timeouts[1] = game.timeouts[1];
        s.score[0] = game.stats[0].own.points;
        s.score[1] = game.stats[1].own.points;
        if (animating) {
            // The try being animated: its points are not on the board yet.
            int d = prevState() == DRIVESUMMARYSTATE ? game.drive_count : game.drive_count - 1;
            // The try's drive is at drive_count when the animation was entered from the drive
            // summary, else one before it. With no earlier drive that gives -1, and the score
            // stays as it is.
            if (d >= 0) {
                d = std::min(d, last_drive());
                const drive_s& dr = game.drives[d];
                int side = dr.side;
                if (dr.how_ended == kResultTouchdown && (side == 0 || side == 1)) {
                    // The live total already holds the try: a side at 7 after a good kick shows 6
                    // while the kick is in the air, and one at 8 after a two-point try also shows
                    // 6.
                    if (dr.try_result == kResultKickGood) s.score[side] -= 1;
                    if (dr.try_result == kResultTouchdown) s.score[side] -= 2;
                }
            }
        }
        return s;
    }
    s.downText = getReplayDownAndDist();
    s.clock = pd.clock;
    s.quarter = pd.quarter;
    s.spot = pd.ball_spot;
    s.down = pd.down;
    s.possession = pd.offense_side;
    // An animated play shows its clock as running or stopped; the paused state 1 does not occur
    // here.
    s.clockState = (pd.clock_running == 1 || pd.clock_running == 2) ? 2 : 0;
    // Both counts are packed in one number, side 0 in the tens and side 1 in the units: 32 means 3
    // and 2. The clamp keeps an odd value from showing more than 3.
    s.timeouts[0] = std::clamp(pd.timeouts / 10, 0, 3);
    s.timeouts[1] = std::clamp(pd.timeouts % 10, 0, 3);
    s.score[0] = static_cast<int8_t>(game.start_score[0]);
    s.score[1] = static_cast<int8_t>(game.start_score[1]);
    // Every score whose play snapped before this one is already on the board.
    for (int i = 0; i <= last_drive(); ++i) {
        const drive_s& d = game.drives[i];
        int q = d.scoring_play.quarter, c = d.scoring_play.clock;
        // The clock counts down, so more seconds left means earlier. For a snap in quarter 2 at
        // 300, a score in quarter 1 or at 400 in quarter 2 counts, while one at exactly 300 does
        // not.
        bool before = q < s.quarter || (q == s.quarter && c > s.clock);
        // Stopping here relies on the drives being stored in playing order. Drives that ended
        // without a score pass through the sum as 0.
        if (!before) break;
        int side = d.side;
        if (side == 0 || side == 1) s.score[side] += drive_points(d);
    }
    return s;
}

// Returns null when the label cannot be created; add() skips a null child, so a missing font costs
// one caption and not the whole strip.
static kv::Label* label(const std::string& font, const std::string& text, float scale,
                        const Color3B& c, kv::Vec2 anchor, float x, float y) {
    kv::Label* l = kv::Label::createWithBMFont(font, text);
    if (!l) return nullptr;
    l->setScale(scale);
    l->setColor(c);
    l->setAnchorPoint(anchor);
    l->setPosition(x, y);
    return l;
}

static void add(kv::Node* parent, kv::Node* child, int z) {
    if (parent && child) parent->addChild(child, z);
}

static std::string name_of(int side, bool abbreviation) {
    // A negative team index means no team is set for the side, so its `team` entry is not read.
    if (game.team_idx[side] < 0) return "TBD";
    return abbreviation ? field_text(team[side].h.abbr) : field_text(team[side].h.name);
}

static std::string quarter_text(int q) {
    if (q > 4) return "OVERTIME";
    // Quarters below 1 read as the first, which keeps the index into down_num_str between 0 and 3.
    if (q < 1) q = 1;
    return format("%s Qtr", down_num_str[q - 1]);
}

// Where the strip's parts go: its size, the side panels' centres and the
// rows of names, scores and captions (each device class has its own nudges).
struct ScoreboardLayer::Strip {
    float W = 0, H = 0;
    float panelWidth = 0;
    // Centres of the side panels, where the team names and season records are placed.
    float visitorX = 0, homeX = 0;
    float Y1 = 0, Y2 = 0;  ///< the score row and the caption row
    float S = 0;           ///< the scores' distance from the strip's edges
    float iconY = 0;
    // True for a season game: the names move up to make room for a line with the record.
    bool season = false;
    float nameY = 0;
};

// The order matters: addSidePanels yields the positions, addTeams the icon width that limits the
// ball caption, and addTimeouts the caption the football is set beside.
void ScoreboardLayer::displayTallScoreboard(bool tall) {
    removeAllChildren();
    // Removing the children can free these labels, so the pointers are cleared at once. In the
    // tall form they stay null, which is how updateScoreboard knows to leave that form alone.
    clockLabel_ = ballLabel_ = downLabel_ = quarterLabel_ = nullptr;
    ScoreboardSituation s = situation();
    const Strip g = addSidePanels();
    const float icon_w = addTeams(g, s);
    if (tall) {
        addPointsByQuarter(g);
        return;
    }
    kv::Label* beside = addTimeouts(g, s);
    addClockAndSituation(g, s, icon_w);
    addPossessionFootball(g, s, beside);
}

ScoreboardLayer::Strip ScoreboardLayer::addSidePanels() {
    Strip g;
    g.W = visibleSize().width;
    g.H = getContentSize().height;
    if (kv::Sprite* bg = kv::Sprite::create("score_board.png")) {
        bg->setAnchorPoint({0, 1});
        bg->setPosition(0, g.H);
        addChild(bg, 1);
    }

    // Side panels: the visitor on the left, the home side on the right.
    float panel_y = g.H - scaled(3) + ((isIpadHd() || isIpadStd()) ? 1.0f : 0.5f);
    float L = scaled(5), R = g.W - scaled(5);
    // The nudged edges place only the panel pictures; the name centres below are taken from the
    // plain L and R.
    float Ladj = L, Radj = R;
    if (isIpadStd()) {
        Ladj += 0.5f;
        Radj -= 0.5f;
    } else if (isIphone5()) {
        Ladj -= 2;
        Radj += 2;
    }
    if (kv::Sprite* left = kv::Sprite::create("score_board_white_left.png")) {
        left->setColor(buttonColorForTeam(1));
        left->setAnchorPoint({0, 1});
        left->setPosition(Ladj, panel_y);
        // The left picture's width stands for both panels. If it is missing the width stays 0, and
        // addTeams then skips fitting the names.
        g.panelWidth = left->getContentSize().width;
        addChild(left, 2);
    }
    if (kv::Sprite* right = kv::Sprite::create("score_board_white_right.png")) {
        right->setColor(buttonColorForTeam(0));
        right->setAnchorPoint({1, 1});
        right->setPosition(Radj, panel_y);
        addChild(right, 2);
    }
    g.visitorX = L + g.panelWidth / 2;
    g.homeX = R - g.panelWidth / 2;

    g.Y1 = scaled(33);
    g.Y2 = scaled(8);
    if (isIphone5() || isIphoneHd()) g.Y2 += 2;
    if (isIphone()) g.Y2 += 1;
    // Fixed distances for each device class, not derived from W. The visitor's score is centred at
    // S and the home score at W - S, with the coach icons under them at the same x.
    g.S = isIpadHd() ? 640 : isIpadStd() ? 320 : isIphone5() ? 386 : isIphoneHd() ? 300 : 150;
    g.iconY = g.Y2 + (isIphone5() ? 4 : isIphoneHd() ? 2 : isIphone() ? 1 : 0);
    g.season = game.season_game == 1;
    g.nameY = g.season ? g.Y1 + scaled(5) : g.Y1;
    return g;
}

float ScoreboardLayer::addTeams(const Strip& g, const ScoreboardSituation& s) {
    const float W = g.W, S = g.S;
    kv::Vec2 mid(0.5f, 0.5f);
    // A long team name stays on its side's panel: a little smaller, or on
    // two lines between the panel's top and the line under the name (the
    // season record, else the timeouts) rather than too small to read.
    const float name_room = g.panelWidth - scaled(4);
    // Side 0 is the home team and goes on the right; side 1 is the visitor, on the left.
    for (int side = 0; side < 2; ++side) {
        kv::Label* name = label(smallFont, name_of(side, false), 1, labelColorForTeam(side), mid,
                                side == 0 ? g.homeX : g.visitorX, g.nameY);
        if (name && g.panelWidth > 0) {
            // The room runs from the panel's top down to the letters of the
            // line under the name.
            const float line = name->getContentSize().height;
            const float top = g.H - scaled(3);
            // The line below is centred at the given height, and a quarter of the line height is
            // allowed for the upper part of its letters. Taking scaled(n) as n, a line height of
            // 16 in a season game gives a bottom of 38 - 12 + 4 = 30 under a top of 48, so the
            // name has 18 to fit in.
            const float bottom = (g.season ? g.nameY - scaled(12) : g.Y2 + scaled(1)) + line / 4;
            name->setAlignment(kv::TextHAlignment::CENTER);
            fitLabelInBox(name, name_room, top - bottom);
            // Only a wrapped name is centred in the room; a single line keeps the common height,
            // so both names stay level when neither wraps.
            if (name->getStringNumLines() > 1) name->setPositionY((top + bottom) / 2);
        }
        add(this, name, 4);
    }
    add(this, label(largeFont, format("%0d", s.score[0]), 0.83f, Color3B::WHITE, mid, W - S, g.Y1),
        4);
    add(this, label(largeFont, format("%0d", s.score[1]), 0.83f, Color3B::WHITE, mid, S, g.Y1), 4);
    float icon_w = 0;
    for (int side = 0; side < 2; ++side) {
        bool computer = game.comp_controlled[side] != 0;
        kv::Sprite* icon =
            kv::Sprite::createWithSpriteFrameName(computer ? "fedora.png" : "icon_scout_up.png");
        if (!icon) continue;
        icon->setScale(computer ? 0.65f : 0.7f);
        icon->setAnchorPoint(mid);
        icon->setPosition(side == 0 ? W - S : S, g.iconY);
        // The wider icon, as drawn after scaling, is what counts; the result is 0 when neither
        // picture loads.
        icon_w = std::max(icon_w, icon->getContentSize().width * icon->getScaleX());
        addChild(icon, 4);
    }
    if (g.season) {
        for (int side = 0; side < 2; ++side) {
            int t = game.team_idx[side];
            // Standings are indexed by the team's league number, not by side, so an unset or
            // out-of-range team simply gets no record line.
            if (t < 0 || t >= kNumTeams) continue;
            const season_standing_s& r = curr_season.standings[t];
            int w = r.wins, l = r.losses, ti = r.ties;
            add(this,
                label(smallFont, format("(%d-%d-%d)", w, l, ti), 0.8f, labelColorForTeam(side), mid,
                      side == 0 ? g.homeX : g.visitorX, g.nameY - scaled(12)),
                4);
        }
    }
    return icon_w;
}

void ScoreboardLayer::addPointsByQuarter(const Strip& g) {
    kv::Sprite* table = kv::Sprite::create("scoreboard_center_nolines.png");
    if (!table) return;
    table->setAnchorPoint({0.5f, 1});
    table->setPosition(g.W * 0.5f, g.H);
    addChild(table, 2);
    float pw = table->getContentSize().width, ph = table->getContentSize().height;
    // The width inside the margins is split into nine units. The steps 2.7, three times 1.2, 1.4
    // and 1.3 add up to 9, so the last column ends exactly at the right margin.
    float m = scaled(3), c = (pw - 2 * m) / 9;
    float cols[7];
    cols[0] = m;
    cols[1] = m + 2.7f * c;
    cols[2] = cols[1] + 1.2f * c;
    cols[3] = cols[2] + 1.2f * c;
    cols[4] = cols[3] + 1.2f * c;
    cols[5] = cols[4] + 1.4f * c;
    cols[6] = cols[5] + 1.3f * c;
    // The heading row. Labels hang from their top edge, so each row below is reached by taking 14
    // scaled units off y.
    float y = ph * 0.5f + scaled(18);
    const char* heads[6] = {"1", "2", "3", "4", "OT", "T"};
    for (int i = 0; i < 6; ++i)
        add(table, label(smallFont, heads[i], 0.75f, Color3B::WHITE, {1, 1}, cols[i + 1], y), 0);
    // The visitor's row comes first, then the home side's.
    for (int side : {1, 0}) {
        y -= scaled(14);
        add(table, label(smallFont, name_of(side, true), 0.75f, Color3B::WHITE, {0, 1}, cols[0], y),
            0);
        const team_totals_s& own = game.stats[side].own;
        for (int q = 0; q < 6; ++q) {
            // Columns 0 to 4 are the four quarters and overtime; the sixth shows the stored total
            // and is not summed from the others.
            int points = q < 5 ? own.qtr_points[q] : own.points;
            add(table,
                label(smallFont, format("%d", points), 0.75f, Color3B::WHITE, {1, 1}, cols[q + 1],
                      y),
                0);
        }
    }
}

kv::Label* ScoreboardLayer::addTimeouts(const Strip& g, const ScoreboardSituation& s) {
    kv::Vec2 mid(0.5f, 0.5f);
    kv::Label* home_to = label(smallFont, format("TIMEOUTS %0d", s.timeouts[0]), 0.9f,
                               timeoutsColor_, mid, g.W * 5 / 6, g.Y2 + scaled(1));
    kv::Label* visitor_to = label(smallFont, format("TIMEOUTS %0d", s.timeouts[1]), 0.9f,
                                  timeoutsColor_, mid, g.W / 6, g.Y2 + scaled(1));
    add(this, home_to, 4);
    add(this, visitor_to, 4);
    // With no side in possession the result is null, and addPossessionFootball then draws nothing.
    return s.possession == 0 ? home_to : s.possession == 1 ? visitor_to : nullptr;
}

void ScoreboardLayer::addClockAndSituation(const Strip& g, const ScoreboardSituation& s,
                                           float icon_w) {
    const float W = g.W;
    kv::Vec2 mid(0.5f, 0.5f);
    Color3B clock_colour = s.clockState == 0   ? stoppedClockColor_
                           : s.clockState == 1 ? pausedClockColor_
                                               : Color3B::WHITE;
    // Minutes are padded with a space and seconds with a zero: 125 seconds reads " 2:05".
    clockLabel_ = label(largeFont, format("%2d:%02d", s.clock / 60, s.clock % 60), 0.75f,
                        clock_colour, mid, W * 0.5f - scaled(35), g.Y1);
    add(this, clockLabel_, 4);
    ballLabel_ =
        label(smallFont, getBallPosition(s.spot), 0.85f, Color3B(0, 240, 240), mid, W * 0.5f, g.Y2);
    // "ON Marrowgate Moonrakers 43" is drawn smaller where it would run
    // into the coach icons.
    ballRoom_ = W - 2 * g.S - icon_w - scaled(4);
    // The icon centres lie W - 2S apart, and half an icon at each end plus a small margin comes
    // off that. With W 480, S 150, an icon 20 wide and a margin of 4 the caption has 156. The
    // value is kept because updateScoreboard fits new text to the same room.
    fitLabelWidth(ballLabel_, ballRoom_);
    add(this, ballLabel_, 4);
    downLabel_ =
        label(smallFont, s.downText, 0.88f, s.down == 4 ? warningColor_ : Color3B(219, 219, 219),
              {0, 1}, W * 0.5f + scaled(3), scaled(48));
    if (downLabel_ && s.down == 4) downLabel_->setOpacity(220);
    add(this, downLabel_, 4);
    // Red from the fourth quarter on, overtime included, and in the last two minutes of the
    // second: 119 seconds is late, 120 is not.
    bool late = s.quarter >= 4 || (s.quarter == 2 && s.clock <= 119);
    quarterLabel_ = label(smallFont, quarter_text(s.quarter), 0.88f,
                          late ? warningColor_ : Color3B(219, 219, 219), {0, 1},
                          W * 0.5f + scaled(3), scaled(33));
    if (quarterLabel_ && late) quarterLabel_->setOpacity(220);
    add(this, quarterLabel_, 4);

    int t = top();
    // The blink goes by the live game's clock and only in these two states. It starts under 120
    // seconds in quarter 2 and under 300 in quarter 4; overtime turns the quarter caption red but
    // does not blink.
    if ((t == OCSTATE || t == DCSTATE) &&
        ((game.quarter == 2 && game.clock < 120) || (game.quarter == 4 && game.clock < 300)))
        blink(clockLabel_, 1.0f, 5, 0.5f);
    // The clock is made smaller and moved up so the quarter length fits in green beneath it. The
    // label is tested here because a missing font leaves it null.
    if (game.level > 0 && t != MATCH_CLOCK_SPEED_STATE && clockLabel_) {
        clockLabel_->setScale(0.65f);
        clockLabel_->setPositionY(clockLabel_->getPositionY() + scaled(5));
        add(this,
            label(smallFont, qtrLengthForScoreboard(), 0.7f, Color3B(0, 255, 0), {0.5f, 1},
                  W * 0.5f - scaled(35), scaled(28)),
            4);
    }
}

void ScoreboardLayer::addPossessionFootball(const Strip& g, const ScoreboardSituation& s,
                                            kv::Label* beside) {
    if (!beside) return;
    kv::Sprite* ball = kv::Sprite::createWithSpriteFrameName("football1_24.png");
    if (!ball) return;
    ball->setScale(1.5f);
    ball->setColor(Color3B::WHITE);
    // Half the caption's drawn width; the content size alone leaves out the label's scale.
    float half_caption = beside->getContentSize().width * beside->getScaleX() / 2;
    // 2 beyond the caption's end, and never nearer its letters than that:
    // the font's first letter reaches a little out of the caption's box.
    const kv::Rect letters = beside->getNodeToParentTransform().applyToRect(beside->inkRect());
    float y = g.Y2 + scaled(1);
    float x;
    if (s.possession == 0) {
        ball->setAnchorPoint({0, 0.5f});
        // The home caption has the ball on its right, held by the ball's left edge. Whichever
        // reaches further, box or letters, sets the start.
        x = std::max(beside->getPositionX() + half_caption, letters.getMaxX()) + scaled(2);
    } else {
        ball->setAnchorPoint({1, 0.5f});
        // The mirror image for the visitor: the ball sits left of the caption, held by its right
        // edge.
        x = std::min(beside->getPositionX() - half_caption, letters.getMinX()) - scaled(2);
    }
    ball->setPosition(x, y);
    addChild(ball, 2);
    if (kv::Sprite* glow = kv::Sprite::createWithSpriteFrameName("football_glow2.png")) {
        float off = ball->getContentSize().width / 2 + scaled(2);
        glow->setAnchorPoint({0.5f, 0.5f});
        glow->setPosition(s.possession == 0 ? x + off : x - off, y);
        glow->setScale(ball->getScale());
        glow->setColor(Color3B::GREEN);
        // The glow goes below the ball at 2. It shares 1 with the background but is added later,
        // so it is drawn over that picture.
        addChild(glow, 1);
        // Pulses for as long as the glow exists, between a fifth of full opacity and full; the
        // next rebuild removes it.
        fadeInAndOut(glow, 51, 255, 0.5f);
    }
}

// Cheap enough for frequent calls because nothing is rebuilt. Score, down, quarter, timeouts and
// the clock's colour keep their old look until displayScoreboard runs.
void ScoreboardLayer::updateScoreboard() {
    if (clockLabel_) clockLabel_->setString(getGameTime());
    if (ballLabel_) {
        ballLabel_->setString(getBallPosition());
        // The previous text may have been shrunk, so the full scale is restored before fitting;
        // otherwise a short text after a long one could stay small.
        ballLabel_->setScale(0.85f);
        fitLabelWidth(ballLabel_, ballRoom_);
    }
}

void refreshRunningScoreboard() {
    // The thread is checked before anything of the scene is touched, since nodes may be changed
    // only on the main thread. Asking hasInstance first also covers calls made while there is no
    // director.
    if (!kv::isMainThread() || !kv::Director::hasInstance()) return;
    kv::Scene* scene = kv::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // The layer is found by its node name, so a screen has to name its strip "scoreboard" to be
    // refreshed. The cast ignores a node of another type with that name.
    if (auto* s = dynamic_cast<ScoreboardLayer*>(kv::findNodeByPath(scene, "scoreboard")))
        s->displayScoreboard();
}
