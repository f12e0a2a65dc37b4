/*
 * Shows the career team's preseason roster as a scrolling column of tables and lets the player
 * reorder each group, the rows past the kept count being those that will be cut. The tables are
 * drawn from editRoster, the working copy, with marks for what differs from refTeam. An arrow
 * button carries its row index in its name; its handler swaps two entries in editRoster and
 * rebuilds the whole content at the same scroll position. Moves stay in memory until Back or the
 * final confirmation saves them. Confirming also writes the roster into the career before the
 * phase advances, so a failed write leaves the player on this screen.
 */
#include "screens/career/career_roster_management_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/league_file.h"
#include "core/positions.h"
#include "core/season_files.h"
#include "engine/file_utils.h"
#include "league/career_manager.h"
#include "league/draft.h"
#include "records/career_record.h"
#include "screens/career/offseason_screens.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_button.h"
#include "ui/flex_dialog.h"
#include "ui/flex_dialog_config.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/handler.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

int CareerRosterManagementScene::resetScrollerToTop = 1;

namespace {

using kv::format;

const kv::Color3B kBandBlue{46, 100, 168};

// Reads one byte at a raw offset of a record, so the tables can name ratings by offset alone. The
// byte is signed: a stored 200 comes back as -56. There is no bounds check, so the offset must lie
// inside the record passed.
int byteAt(const void* record, int offset) {
    int8_t v = 0;
    std::memcpy(&v, static_cast<const uint8_t*>(record) + offset, 1);
    return v;
}

// The order matters. These values index the table in group() and the handler table in
// arrowHandler(), and the groups from kQb on must run in step with the draft positions, because
// groupRows() turns one into the other by subtracting kQb.
enum GroupId {
    kOffLine,
    kDefLine,
    kQb,
    kHb,
    kFb,
    kTe,
    kWr,
    kLb,
    kDb,
    kKicker,
    kPunter,
    kKr,
    kPr,
    kGroups
};
// Pins the first, a middle and the last player group to the draft numbering, so inserting or
// removing a group on one side alone breaks the build. Two groups swapped between these points
// would still pass.
static_assert(kQb - kQb == kDraftQB && kDb - kQb == kDraftDB && kPr - kQb == kDraftPR);

/// A rating column: header, byte of the entry, whether a lower value is
/// better, its format and its column position (1 is the first after the
/// names). `complement` shows 100 less the byte, compared on the byte.
struct Column {
    const char* title;
    int byte;
    bool lower_better = false;
    const char* format = "%d";
    int position = 0;
    bool complement = false;
};

/// What a table's "Pos" column shows, if it has one.
enum PosColumn { kNoPos, kWrPos, kLbPos, kDbPos };

/// One table: its title, the group's entries on the roster and how many
/// are kept, its column positions with and without the manage buttons,
/// whether its columns end 6 points short, its "Pos" column, and the bytes
/// whose change marks a name with "*".
struct Group {
    const char* title;
    int rows;
    int kept;
    int positions_managed;
    int positions_plain;
    bool shorter;
    PosColumn pos;
    std::vector<std::pair<int, int>> compared;  ///< inclusive byte ranges
};

// The rows must stand in GroupId order, as g is used directly as the index and isn't checked. The
// line units have 0 for both position counts because addLineRatings() places their cells at fixed
// fractions of the width instead. The table is built once, so the returned reference stays valid.
const Group& group(int g) {
    using namespace roster_group;
    static const Group groups[kGroups] = {
        {"Offensive Line", 2, 1, 0, 0, false, kNoPos, {{72, 73}}},
        {"Defensive Line", 2, 1, 0, 0, false, kNoPos, {{72, 74}}},
        {"QBs", kQbRows, kQbKept, 10, 9, true, kNoPos, {{72, 75}, {77, 84}}},
        {"Halfbacks", kHbRows, kHbKept, 9, 7, false, kNoPos, {{72, 76}}},
        {"Fullbacks", kFbRows, kFbKept, 9, 7, false, kNoPos, {{72, 76}}},
        {"Tight Ends", kTeRows, kTeKept, 9, 7, false, kNoPos, {{72, 76}}},
        {"Wide Receivers", kWrRows, kWrKept, 10, 8, false, kWrPos, {{72, 76}}},
        {"Linebackers", kLbRows, kLbKept, 8, 6, true, kLbPos, {{85, 87}}},
        {"Defensive Backs", kDbRows, kDbKept, 8, 6, true, kDbPos, {{85, 87}}},
        {"Kicker", kKickerRows, kKickerKept, 9, 8, true, kNoPos, {{88, 94}}},
        {"Punter", kPunterRows, kPunterKept, 7, 6, true, kNoPos, {{100, 104}}},
        {"Kick Returners", kKrRows, kKrKept, 7, 5, false, kNoPos, {{96, 98}}},
        {"Punt Returners", kPrRows, kPrKept, 7, 5, false, kNoPos, {{106, 108}}},
    };
    return groups[g];
}

/// The rating columns a player table shows for the column switches.
std::vector<Column> columnsOf(int g, bool more_qb, bool more_kicker, bool more_punter) {
    // Positions must leave room for what else the table shows: 1 is the age, or "Pos" with the age
    // at 2. The highest position used here has to stay below the two button positions given by
    // positions_managed in group().
    switch (g) {
        case kQb:
            // Both quarterback sets fill positions 2 to 7, so switching between them leaves the
            // age column and the buttons where they are.
            if (more_qb)
                return {{"\nShort", 77, false, "%d", 2},
                        {"Completions\n      Med", 78, false, "%d", 3},
                        {"\nLong", 79, false, "%d", 4},
                        {"\nShort", 80, false, "%d", 5},
                        {"Interceptions\n       Med", 81, false, "%d", 6},
                        {"\nLong", 82, false, "%d", 7}};
            return {{"Str", 72, false, "%d", 2},  {"Qck", 74, false, "%d", 3},
                    {"Spd", 73, false, "%d", 4},  {"Fum%", 75, true, "%d", 5},
                    {"Lead", 84, false, "%d", 6}, {"Read", 83, false, "%d", 7}};
        case kHb:
        case kFb:
        case kTe:
        case kWr: {
            // Receivers have a "Pos" column at 1 and the age at 2, so their ratings run from 3 to
            // 7; the other three groups start one earlier and run from 2 to 6.
            const int at = g == kWr ? 3 : 2;
            return {{"Str", 72, false, "%d", at},
                    {"Qck", 74, false, "%d", at + 1},
                    {"Spd", 73, false, "%d", at + 2},
                    {"Recv", 76, false, "%d", at + 3},
                    {"Fum%", 75, true, "%d", at + 4}};
        }
        case kLb:
        case kDb:
            return {{"Rush", 85, false, "%d", 3},
                    {"Pass", 86, false, "%d", 4},
                    {"Reaction", 87, false, "%d", 5}};
        case kKicker:
            // Two wide columns take the place of five narrow ones, set at 3 and 5 so that the long
            // headers have an empty position between them.
            if (more_kicker)
                return {{"Avg Kickoff", 89, false, "%d yds", 3}, {"PAT %", 88, false, "%d%%", 5}};
            return {
                {"\n18-19", 90, false, "%d%%", 2},
                {"\n20-29", 91, false, "%d%%", 3},
                {"Fieldgoal Percentages by Yards\n                    30-39", 92, false, "%d%%", 4},
                {"\n40-49", 93, false, "%d%%", 5},
                {"\n50+yds", 94, false, "%d%%", 6}};
        case kPunter:
            // The first column is a complement: a byte of 70 is shown as 30%, and a rise of the
            // byte to 75 shows 25% and counts as an improvement, since the comparison uses the
            // byte and not the text.
            if (more_punter)
                return {{"Returned", 103, false, "%d%%", 2, true},
                        {"Avg Ret", 104, true, "%d yds", 3}};
            return {{"Avg", 100, false, "%d yds", 2},
                    {"Inside 20", 101, false, "%d%%", 3},
                    {"Blocked", 102, true, "%d%%", 4}};
        case kKr:
            return {{"Avg", 96, false, "%d", 2},
                    {"Lng", 97, false, "%d", 3},
                    {"TD %", 98, false, "%d", 4}};
        case kPr:
            return {{"Avg", 106, false, "%d", 2},
                    {"Lng", 107, false, "%d", 3},
                    {"TD %", 108, false, "%d", 4}};
        default:
            return {};
    }
}

/// The player rows of a group; null for the line units. The player groups
/// stand in the prospects' position order after the two lines.
player_s* groupRows(ExtendedRoster& r, int g) {
    // Halfbacks are 3 in GroupId, so 3 - 2 asks for prospect position 1. The pointer leads into r
    // itself, so a swap through it changes the roster.
    return rosterGroupRows(r, g - kQb).first;
}

// The id doubles as the state of the row: callers test it against kRowEmpty to skip a row and
// against kRowDraftee to treat it as a rookie. Test for kRowEmpty before using the rest of the
// entry.
int32_t entryId(ExtendedRoster& r, int g, int i) {
    if (g == kOffLine) return r.off_line[i].id;
    if (g == kDefLine) return r.def_line[i].id;
    return groupRows(r, g)[i].c.list_idx;
}

// Returns the entry untyped because line units and players are different structs; byteAt() then
// reads either by offset. The address belongs to a place in the roster, so after a swap it holds
// another entry.
const void* entryRecord(ExtendedRoster& r, int g, int i) {
    if (g == kOffLine) return &r.off_line[i];
    if (g == kDefLine) return &r.def_line[i];
    return &groupRows(r, g)[i];
}

/// The comparison entry: the same player on the reference team, or null.
const player_s* comparison(const team_s& ref, int32_t id) {
    // Matches by id and not by row, so a player who has been moved up or down is still compared
    // with his own earlier ratings. Negative ids are turned away before the search.
    if (id < 0) return nullptr;
    for (const player_s& p : ref.players)
        if (p.c.list_idx == id) return &p;
    return nullptr;
}

/// The byte of the reference that a line unit's byte compares against.
int lineReferenceByte(const team_s& ref, int g, int byte) {
    // Offence 72, 73 against the team's 43, 44; defence 72-74 against 45-47.
    const int base = g == kOffLine ? 43 : 45;
    return byteAt(&ref, base + (byte - 72));
}

/// +1 better, -1 worse, 0 unchanged.
int changeOf(int now, int before, bool lower_better) {
    if (now == before) return 0;
    // The inequality flips the result when lower is better. A "Fum%" going from 7 to 5 gives now >
    // before as false, which differs from true, so it returns 1; a "Str" going from 7 to 5 returns
    // -1.
    return ((now > before) != lower_better) ? 1 : -1;
}

}  // namespace

// The order of the calls matters: prework() reads the career, fills editRoster and sets the sizes
// the later steps lay out with, and addContent() draws nothing unless the scroll content node
// already exists. The alert comes last, once the rebuilt roster is on the screen behind it.
bool CareerRosterManagementScene::init() {
    if (!KvoScrollLayer::init()) return false;
    prework();
    addBanner();
    addTabLayer(255);
    addHomeBackButton("Career");
    addHelpButton(1);
    addTabMessage();
    addAdvanceButton();
    addScrollviewComponents();
    addContent();
    if (rosterRebuilt)
        displayAlert("Roster Rebuilt",
                     "Your saved roster could not be read, so it has been built again from your "
                     "team and this year's "
                     "draftees.",
                     "Ok, Thanks!");
    return true;
}

// The career has to be read first, since it supplies both the team number and the phase tested
// below. In the preseason the reference is the team record as just read, so arrows and stars show
// where editRoster differs from it.
void CareerRosterManagementScene::commonPrework() {
    readCareer();
    readTeam(curr_career.user_team, currentTeam);
    if (curr_career.phase == kPhasePreseason)
        refTeam = currentTeam;
    else if (readTeamPreviousRatings(refTeam) == 0)
        refTeam = currentTeam;  // no previous record: nothing shows as changed
    rowHeight = scaled(40);
    leftMargin = scaled(2);
    // firstColumnX is an x position, but columnsEndX is used as the distance from there to the
    // last position. On a width of 1000 the columns start at 240 and end at 240 + 710 = 950.
    firstColumnX = visibleSize().width * 0.24f;
    columnsEndX = visibleSize().width * 0.71f;
    declineColor = kv::Color3B(196, 1, 1);
    improveColor = kv::Color3B(0, 153, 76);
    steadyColor = kv::Color3B::BLACK;
    showMoreQb = true;
    showMoreKicker = false;
    showMorePunter = false;
}

// keepsRoster() looks at the career phase, so it can only be asked after commonPrework() has read
// the career. The result of loadOrRebuild() is kept because init() shows its alert later, when
// there is a scene to show it on.
void CareerRosterManagementScene::prework() {
    commonPrework();
    rosterRebuilt = ExtendedRosterManager::loadOrRebuild(editRoster, keepsRoster());
    manageMode = true;
}

void CareerRosterManagementScene::addBanner() {
    addOffseasonHeader(
        this, bannerHeight,
        format("%d Preseason, Final Roster (Choose Starters and Cut Players)", offseasonYear()));
}

void CareerRosterManagementScene::addTabMessage() {
    addLabel(tabLayer ? static_cast<kv::Node*>(tabLayer) : this, "(R) = Rookie, (X) = Cut",
             smallFont, 1, kv::Color3B(255, 255, 0), visibleSize().width / 2, scaled(20), 6,
             {0.5f, 0.5f});
}

void CareerRosterManagementScene::addAdvanceButton() {
    KvoNavBarButton* b =
        KvoNavBarButton::create("green_circle_checkmark.png", "All Done!", this,
                                H(&CareerRosterManagementScene::clickAdvanceButton), false, 6);
    if (!b) return;
    b->setName("allDone");
    if (kv::Node* icon = b->getGraphic()) icon->setScale(0.55f);
    // Lowered toward its caption, never onto its letters: 8 lower, the
    // shrunken icon would stand on them.
    b->lightenButtonGraphic(kv::Vec2(0, -scaled(4)));
    addTabButtonAtPosition(b, 5, 6);
}

// Builds the name with its marks in a fixed order: "(R)" or "*" first, then "(X)". A changed
// player past the kept count reads as his last name followed by "* (X)". A rookie never gets the
// star, as he has nothing to be compared with.
std::string CareerRosterManagementScene::nameText(int g, int i) {
    const int32_t id = entryId(editRoster, g, i);
    std::string name;
    if (g == kOffLine || g == kDefLine) {
        name = g == kOffLine ? "Offensive Line" : "Defensive Line";
    } else {
        const player_s& p = groupRows(editRoster, g)[i];
        name = field_text(p.c.last_name, sizeof p.c.last_name);
    }
    if (id == kRowDraftee) {
        name += " (R)";
    } else {
        const void* rec = entryRecord(editRoster, g, i);
        bool changed = false;
        const bool line = g == kOffLine || g == kDefLine;
        const player_s* ref = line ? nullptr : comparison(refTeam, id);
        // A line unit has no player record to look up, so its bytes are compared with the team
        // record's line ratings. A player who isn't on the reference team leaves changed false and
        // so gets no star.
        for (auto [from, to] : group(g).compared)
            for (int b = from; b <= to; ++b) {
                if (line)
                    changed = changed || byteAt(rec, b) != lineReferenceByte(refTeam, g, b);
                else if (ref)
                    changed = changed || byteAt(rec, b) != byteAt(ref, b);
            }
        if (changed) name += "*";
    }
    // Being cut depends on the row alone: i counts from 0, so with two rows and one kept, row 0
    // stays and row 1 is marked. Swapping the two moves the mark to the other entry.
    if (i >= group(g).kept) name += " (X)";
    return name;
}

// Rounding leaves a button that just meets the bar a hair over it.
constexpr float kTouchingBar = 0.01f;

// Returns x unchanged if the button centred there ends left of the scroll bar, otherwise an x
// further left. With the bar at 300, the usable edge at 298 and a half width of 20, x = 290 would
// reach 310, so 278 is returned. Scale and turn the button before calling, as its bounding box is
// what gets measured.
float CareerRosterManagementScene::clearOfScrollBar(kv::Node* button, float x) {
    const float half = button ? button->getBoundingBox().size.width / 2 : 0;
    if (x + half <= scrollBarLeft() + kTouchingBar) return x;
    return std::min(x, rightEdgeWithScrollbar() - half);
}

// Finds the rightmost edge of the labels in the band, counting scale and anchor: a centred label
// at 200, 40 wide at scale 0.9, ends at 218. If that passes the bar, the last label is pulled in
// first; the spacing step follows because the pull may bring it up against its neighbour.
void CareerRosterManagementScene::keepTitlesClearOfScrollBar(kv::Node* band) {
    if (!band) return;
    float right = 0;
    for (kv::Node* n : band->getChildren())
        if (auto* l = dynamic_cast<kv::Label*>(n))
            right = std::max(right, l->getPositionX() + l->getContentSize().width * l->getScaleX() *
                                                            (1 - l->getAnchorPoint().x));
    if (right > scrollBarLeft() + kTouchingBar) keepLastLabelInside(band, rightEdgeWithScrollbar());
    keepHeaderLabelsApart(band, scaled(4), scrollBarLeft() + kTouchingBar);
}

// The sizes look too tall for a row because the callers shrink and turn the button. With a row
// height of 40 it is 48 by 88; scaled by 0.8 and 0.4 that gives 38.4 by 35.2, and after the
// quarter turn it is 35.2 wide and 38.4 high, which fits the row.
KvoButtonConfig CareerRosterManagementScene::upDownConfig() {
    KvoButtonConfig c;
    c.frameName = "btn_white_up.png";
    c.fillColor = kv::Color3B::BLACK;
    c.graphicName = "left_triangle.png";
    c.graphicColor = kv::Color3B::BLACK;
    c.graphicPosition = {0.5f, 0.5f};
    c.captionText = "";
    c.valueText = "";
    c.teamColors = 0;
    c.border = 0;
    c.selectionFilter = 0;
    c.width = rowHeight * 1.2f;
    c.height = rowHeight * 2.2f;
    return c;
}

// Hangs a flattened triangle above or below the number it belongs to. Its place comes from the
// label's position and height at this moment, so the label must already be positioned. Up turns
// the image by 90 and down by -90, the same as for the arrow buttons.
void CareerRosterManagementScene::addArrow(kv::Node* parent, kv::Label* value, bool up) {
    if (!parent || !value) return;
    kv::Sprite* arrow = kv::Sprite::createWithSpriteFrameName("left_triangle.png");
    if (!arrow) return;
    const float h = value->getContentSize().height;
    arrow->setScale(0.5f, 0.2f);
    arrow->setRotation(up ? 90 : -90);
    arrow->setColor(up ? improveColor : declineColor);
    arrow->setPosition(value->getPositionX(), up ? value->getPositionY() + h - scaled(2)
                                                 : value->getPositionY() - h + scaled(2));
    parent->addChild(arrow, 3, up ? "up" : "down");
}

// Adds one centred cell to a row; the sign of change picks both the colour and the arrow, and 0
// gives plain black text. Returns null if the label can't be made, so callers check the result
// before restyling it. The row itself must exist.
kv::Label* CareerRosterManagementScene::addValue(kv::Node* row, const std::string& text, float x,
                                                 int change) {
    kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
    if (!l) return nullptr;
    l->setAnchorPoint({0.5f, 0.5f});
    l->setPosition(x, rowHeight / 2);
    l->setColor(change > 0 ? improveColor : change < 0 ? declineColor : steadyColor);
    row->addChild(l, 2);
    if (change > 0) addUpArrow(row, l);
    if (change < 0) addDownArrow(row, l);
    return l;
}

namespace {

/// A section's header band at y, the title at the left; the column headers
/// are the caller's.
KvoFlexPanel* addHeaderBand(kv::Node* content, const char* title, float y, float row_height,
                            float left_margin) {
    // Anchored at its top left corner, the band hangs down from y, as the rows do, so the caller
    // lowers y by one row height afterwards. A null result is allowed for: addColumnHeader() and
    // keepTitlesClearOfScrollBar() both do nothing with one.
    KvoFlexPanel* head = createBannerLayer(row_height, false, kBandBlue, kv::Color3B::WHITE, false);
    if (!head) return nullptr;
    head->setAnchorPoint({0, 1});
    head->setPosition(0, y);
    content->addChild(head, 1, title);
    addLabel(head, title, smallFont, 1, kv::Color3B::WHITE, left_margin, row_height / 2, 2,
             {0, 0.5f});
    return head;
}

void addColumnHeader(kv::Node* head, const std::string& text, float x, float row_height,
                     float scale = 1.0f) {
    if (head)
        addLabel(head, text, smallFont, scale, kv::Color3B::WHITE, x, row_height / 2, 2,
                 {0.5f, 0.5f});
}

}  // namespace

// Like the other sections, takes y as the top edge of the free space and leaves it at the bottom
// of what was drawn. Here that is a header and one row, so y drops by two row heights. The figures
// come from currentTeam and aren't compared with anything.
void CareerRosterManagementScene::addTeamRatings(float& y) {
    const float W = visibleSize().width;
    KvoFlexPanel* head = addHeaderBand(scrollContentNode, "Team Ratings", y, rowHeight, leftMargin);
    addColumnHeader(head, "Penalty %", W * 0.5f, rowHeight);
    addColumnHeader(head, "Fumble %", W * 0.75f, rowHeight);
    keepTitlesClearOfScrollBar(head);
    y -= rowHeight;
    kv::Scale9Sprite* row =
        createPanel(W, rowHeight, 255, rowColor(1), "btn_white_rectangle_up.png", false);
    row->setAnchorPoint({0, 1});
    row->setPosition(0, y);
    scrollContentNode->addChild(row, 1, "Team Ratings:0");
    const int team = curr_career.user_team;
    std::vector<kv::Label*> cells;
    // A team number outside the table gives an empty name instead of reading past the end of
    // names.
    const std::string name = team >= 0 && team < kNumTeams
                                 ? capitalizeString(field_text(names[team], sizeof names[0]))
                                 : "";
    cells.push_back(addValue(row, name, leftMargin, 0));
    // addValue() centres its text, so the name has to be anchored at its left edge and put back at
    // the margin.
    if (cells.back()) {
        cells.back()->setAnchorPoint({0, 0.5f});
        cells.back()->setPositionX(leftMargin);
    }
    cells.push_back(addValue(row, format("%d", byteAt(&currentTeam, 33)), W * 0.5f, 0));
    cells.push_back(addValue(row, format("%d", byteAt(&currentTeam, 39)), W * 0.75f, 0));
    keepLabelsApart(cells, scaled(4), W - scaled(10));
    y -= rowHeight;
}

void CareerRosterManagementScene::addTeamOffensiveRatings(float& y) {
    addLineRatings(kOffLine, y);
}

void CareerRosterManagementScene::addTeamDefensiveRatings(float& y) {
    addLineRatings(kDefLine, y);
}

// Draws a line unit's table: a header band, then a row for each of the two entries that isn't
// empty. Cells flagged as unit ratings are read from the entry and marked against the reference
// team; the rest are figures of the whole team and read the same in both rows.
void CareerRosterManagementScene::addLineRatings(int g, float& y) {
    const float W = visibleSize().width;
    const bool off = g == kOffLine;
    // The ratings of the unit, then the team's own figures, at fixed
    // fractions of the width; left of the two buttons when they are shown.
    struct Cell {
        const char* title;
        int byte;   ///< of the unit (72 on), or of the team record
        bool unit;  ///< compared with the reference team's line rating
    };
    static const Cell off_cells[] = {{"    Run\nBlocking", 72, true},
                                     {"   Pass\nBlocking", 73, true},
                                     {"Red Zone\n Offense", 234, false}};
    static const Cell def_cells[] = {{" vs\nRun", 72, true},
                                     {"  vs\nPass", 73, true},
                                     {"Pass\nRush", 74, true},
                                     {"Red Zone\n Defense", 235, false},
                                     {" Opp\nFum%", 40, false}};
    static const float off_managed[] = {0.44f, 0.57f, 0.7f}, off_plain[] = {0.46f, 0.64f, 0.82f};
    static const float def_managed[] = {0.36f, 0.45f, 0.54f, 0.64f, 0.75f},
                       def_plain[] = {0.4f, 0.52f, 0.64f, 0.76f, 0.88f};
    const Cell* cells = off ? off_cells : def_cells;
    const int n = off ? 3 : 5;
    const float* at =
        off ? (manageMode ? off_managed : off_plain) : (manageMode ? def_managed : def_plain);
    // The buttons stand where the halfbacks' do.
    const float down_x = firstColumnX + columnsEndX * 6 / 7, up_x = firstColumnX + columnsEndX;

    KvoFlexPanel* head = addHeaderBand(scrollContentNode, off ? "Team Offense" : "Team Defense", y,
                                       rowHeight, leftMargin);
    for (int k = 0; k < n; ++k) addColumnHeader(head, cells[k].title, W * at[k], rowHeight);
    if (manageMode) addColumnHeader(head, "Manage", (down_x + up_x) / 2, rowHeight, 0.9f);
    keepTitlesClearOfScrollBar(head);

    const int32_t second = entryId(editRoster, g, 1);
    int shown = 0;
    for (int i = 0; i < 2; ++i) {
        const int32_t id = entryId(editRoster, g, i);
        if (id == kRowEmpty) continue;
        y -= rowHeight;
        // Counts the rows drawn and not i, so the two row colours keep alternating when an empty
        // entry is skipped.
        const kv::Color3B colour = rowColor(shown++ % 2 == 0 ? 1 : 0);
        kv::Scale9Sprite* row = addEntryPanel(g, i, y, colour);
        std::vector<kv::Label*> labels;
        labels.push_back(addValue(row, nameText(g, i), leftMargin, 0));
        if (kv::Label* name = labels.back()) {
            name->setAnchorPoint({0, 0.5f});
            name->setColor(i >= group(g).kept ? declineColor : steadyColor);
        }
        const void* unit = entryRecord(editRoster, g, i);
        for (int k = 0; k < n; ++k) {
            if (cells[k].unit) {
                const int value = byteAt(unit, cells[k].byte);
                // A drafted unit is new to the team, so its ratings are shown without arrows
                // instead of being measured against the old line.
                const int change =
                    id == kRowDraftee
                        ? 0
                        : changeOf(value, lineReferenceByte(refTeam, g, cells[k].byte), false);
                labels.push_back(addValue(row, format("%d", value), W * at[k], change));
            } else {
                labels.push_back(
                    addValue(row, format("%d", byteAt(&currentTeam, cells[k].byte)), W * at[k], 0));
            }
        }
        keepLabelsApart(labels, scaled(4), W - scaled(10));
        // With the second entry empty there is nothing to swap with, so no button is offered.
        if (!manageMode || second == kRowEmpty) continue;
        KvoButtonConfig c = upDownConfig();
        c.fillColor = colour;
        // Each of the two rows can move one way only: row 0 gets the demote button and row 1 the
        // promote button.
        KvoFlexButton* b = KvoFlexButton::create(c, this, arrowHandler(g, i == 0));
        if (!b) continue;
        // The name is how the row index reaches moveEntry(), which turns it back into a number; it
        // must stay a plain index.
        b->setName(format("%d", i));
        b->setScale(0.7f, 0.4f);
        b->setRotation(i == 0 ? -90 : 90);
        b->setPosition(clearOfScrollBar(b, i == 0 ? down_x : up_x), rowHeight / 2);
        row->addChild(b, 4);
    }
    // Each row lowers y before it is drawn, so at this point y is still the top of the last one.
    // This last step takes it to the bottom, where the next section begins.
    y -= rowHeight;
}

void CareerRosterManagementScene::addQuarterbacks(float& y) {
    addGroup(kQb, y);
}

// The slot number selects the group, and a value other than these four draws nothing. addContent()
// passes them in ascending order, which gives the order of the tables on the screen.
void CareerRosterManagementScene::addOffensivePlayers(int first_slot, float& y) {
    if (first_slot == 2) addGroup(kHb, y);
    if (first_slot == 4) addGroup(kFb, y);
    if (first_slot == 6) addGroup(kTe, y);
    if (first_slot == 9) addGroup(kWr, y);
}

void CareerRosterManagementScene::addDefensivePlayers(int first_slot, float& y) {
    if (first_slot == 4) addGroup(kLb, y);
    if (first_slot == 9) addGroup(kDb, y);
}

void CareerRosterManagementScene::addKicker(float& y) {
    addGroup(kKicker, y);
}

void CareerRosterManagementScene::addPunter(float& y) {
    addGroup(kPunter, y);
}

void CareerRosterManagementScene::addKickReturners(float& y) {
    addGroup(kKr, y);
}

void CareerRosterManagementScene::addPuntReturners(float& y) {
    addGroup(kPr, y);
}

// Places the panel with its top edge at y and names it by group title and row index, for example
// "Wide Receivers:3". Empty rows are skipped by the callers, so the numbers on the screen may have
// gaps.
kv::Scale9Sprite* CareerRosterManagementScene::addEntryPanel(int g, int i, float y,
                                                             const kv::Color3B& colour) {
    kv::Scale9Sprite* row = createPanel(visibleSize().width, rowHeight, 255, colour,
                                        "btn_white_rectangle_up.png", false);
    row->setAnchorPoint({0, 1});
    row->setPosition(0, y);
    scrollContentNode->addChild(row, 1, format("%s:%d", group(g).title, i));
    return row;
}

// Draws one player group from its layout in group() and its columns from columnsOf(): header band,
// optional button for the other column set, then the rows. It changes nothing in the roster, so it
// can be run again after a swap or a column switch.
void CareerRosterManagementScene::addGroup(int g, float& y) {
    const Group& layout = group(g);
    const float W = visibleSize().width;
    const std::vector<Column> columns = columnsOf(g, showMoreQb, showMoreKicker, showMorePunter);
    // Position 0 holds the names, 1 lies at firstColumnX and the rest
    // follow at equal steps; with manageMode the buttons take the last two.
    const int positions = manageMode ? layout.positions_managed : layout.positions_plain;
    // Position 1 sits at firstColumnX and the last one is positions - 1, which leaves positions -
    // 2 steps between them. Halfbacks on a width of 1000 have 9 positions and a step of 710 / 7,
    // about 101, so position 8 lands at 950.
    const float step =
        (columnsEndX - (layout.shorter ? scaled(6) : 0)) / static_cast<float>(positions - 2);
    auto at = [&](int p) { return firstColumnX + step * static_cast<float>(p - 1); };
    const int age_at = layout.pos == kNoPos ? 1 : 2;
    const bool toggle = g == kQb || g == kKicker || g == kPunter;

    KvoFlexPanel* head = addHeaderBand(scrollContentNode, layout.title, y, rowHeight, leftMargin);
    if (layout.pos != kNoPos) addColumnHeader(head, "Pos", at(1), rowHeight, 0.9f);
    addColumnHeader(head, "Age", at(age_at), rowHeight, 0.9f);
    const bool passing = g == kQb && showMoreQb;
    for (const Column& c : columns)
        addColumnHeader(head, c.title, at(c.position), rowHeight, passing ? 0.95f : 1.0f);
    // The heading is centred between the two button positions. Quarterbacks, kickers and punters
    // go without it because their button for more columns stands in that part of the band.
    if (manageMode && !toggle && g != kKr && g != kPr)
        addColumnHeader(head, "Manage", (at(positions - 2) + at(positions - 1)) / 2, rowHeight,
                        0.9f);
    keepTitlesClearOfScrollBar(head);
    if (toggle && head) {
        const KvoButtonConfig c = moreColumnsButtonConfig(rowHeight);
        KvoFlexButton* more =
            KvoFlexButton::create(c, this,
                                  g == kQb       ? H(&CareerRosterManagementScene::tapMoreQb)
                                  : g == kKicker ? H(&CareerRosterManagementScene::tapMoreKicker)
                                                 : H(&CareerRosterManagementScene::tapMorePunter));
        if (more) {
            more->setName(g == kQb ? "moreQb" : g == kKicker ? "moreKicker" : "morePunter");
            // The button goes over the last position, but is held back so that its right edge
            // stays inside the screen with a small margin.
            more->setPosition(std::min(at(positions - 1), W - c.width / 2 - scaled(2)),
                              rowHeight / 2);
            head->addChild(more, 3);
        }
    }

    int shown = 0;
    for (int i = 0; i < layout.rows; ++i) {
        const int32_t id = entryId(editRoster, g, i);
        if (id == kRowEmpty) continue;
        y -= rowHeight;
        const kv::Color3B colour = rowColor(shown++ % 2 == 0 ? 1 : 0);
        kv::Scale9Sprite* row = addEntryPanel(g, i, y, colour);
        const bool cut = i >= layout.kept;
        std::vector<kv::Label*> labels;
        labels.push_back(addValue(row, nameText(g, i), leftMargin, 0));
        if (kv::Label* name = labels.back()) {
            name->setAnchorPoint({0, 0.5f});
            if (cut) name->setColor(declineColor);
        }
        const void* rec = entryRecord(editRoster, g, i);
        // For a kept row the position follows from its place in the table, not from the player, so
        // moving a player also changes the position shown beside him. A row to be cut has no such
        // place: receivers show plain "WR", defenders a blank.
        if (layout.pos == kWrPos)
            labels.push_back(
                addValue(row, cut ? "WR" : off_roster_str[wideReceiversOrdered[i]], at(1), 0));
        else if (layout.pos != kNoPos)
            labels.push_back(addValue(
                row, cut ? " " : getLongRosterDefensivePosition(i + (layout.pos == kLbPos ? 4 : 9)),
                at(1), 0));
        // Byte 59 is an age and byte 58 the season count it belongs to, so the seasons since then
        // are added. With 22 stored at season 4 and 6 seasons completed, the result is 22 + 6 - 4
        // = 24.
        const int age = byteAt(rec, 59) + curr_career.seasons_completed - byteAt(rec, 58);
        labels.push_back(addValue(row, format("%d", age), at(age_at), 0));
        // A rookie, or a player the comparison team does not have, is shown unmarked.
        const player_s* ref = id == kRowDraftee ? nullptr : comparison(refTeam, id);
        for (const Column& c : columns) {
            const int value = byteAt(rec, c.byte);
            // The comparison is made on the raw bytes, before any complement is applied for
            // display; without a reference record the change is 0 and the value stays black.
            const int change = ref ? changeOf(value, byteAt(ref, c.byte), c.lower_better) : 0;
            labels.push_back(addValue(row, format(c.format, c.complement ? 100 - value : value),
                                      at(c.position), change));
        }
        keepLabelsApart(labels, scaled(4), W - scaled(10));
        if (!manageMode) continue;
        // The two buttons differ in handler, turn and position; both take the row's colour as
        // their fill so that they blend into the striped panel, and both carry the row index as
        // their name.
        auto arrowButton = [&](bool down, float x) {
            KvoButtonConfig c = upDownConfig();
            c.fillColor = colour;
            KvoFlexButton* b = KvoFlexButton::create(c, this, arrowHandler(g, down));
            if (!b) return;
            b->setName(format("%d", i));
            b->setScale(0.8f, 0.4f);
            b->setRotation(down ? -90 : 90);
            b->setPosition(clearOfScrollBar(b, x), rowHeight / 2);
            row->addChild(b, 4);
        };
        // Down needs a filled row beneath it, or the player would be swapped with an empty entry.
        // Up needs only a row above, so the first row has none.
        if (i + 1 < layout.rows && entryId(editRoster, g, i + 1) != kRowEmpty)
            arrowButton(true, at(positions - 2));
        if (i > 0) arrowButton(false, at(positions - 1));
    }
    y -= rowHeight;
}

// Clears the scroll content and draws all sections again from editRoster and the column switches.
// Arrow buttons and labels are replaced as well, so don't hold on to any of them across this call.
void CareerRosterManagementScene::addContent() {
    if (!scrollContentNode) return;
    clearScrollContent();
    float y = 0;
    const float gap = scaled(2);
    addTeamRatings(y);
    // Every later section a little apart from the one above it.
    using C = CareerRosterManagementScene;
    // Calls a section method with its slot number, if it takes one, and then y. The methods take y
    // by reference, so each call moves the shared y down and the next section starts where the
    // last one stopped.
    auto section = [&](auto add, auto... slot) {
        y -= gap;
        (this->*add)(slot..., y);
    };
    section(&C::addTeamOffensiveRatings);
    section(&C::addTeamDefensiveRatings);
    section(&C::addQuarterbacks);
    for (int slot : {2, 4, 6, 9}) section(&C::addOffensivePlayers, slot);
    for (int slot : {4, 9}) section(&C::addDefensivePlayers, slot);
    for (auto add : {&C::addKicker, &C::addPunter, &C::addKickReturners, &C::addPuntReturners})
        section(add);
    // y starts at 0 and runs downwards into negative values, so its negative is the total height:
    // a y of -1800 means content 1800 high.
    fitScrollContent(visibleSize().width, -y);
    recallScrollPosition();
}

namespace {

// Swaps entries a and b of a group, whole records, empty ones included.
void swapEntries(ExtendedRoster& r, int g, int a, int b) {
    if (g == kOffLine) {
        std::swap(r.off_line[a], r.off_line[b]);
    } else if (g == kDefLine) {
        std::swap(r.def_line[a], r.def_line[b]);
    } else if (player_s* rows = groupRows(r, g)) {
        std::swap(rows[a], rows[b]);
    }
}

}  // namespace

// The common end of all the arrow handlers. It reads the row index from the button's name, swaps
// that entry with its neighbour and redraws. Only editRoster changes here; saving is left to
// tapBackButton() and clickAdvanceOption().
void CareerRosterManagementScene::moveEntry(int g, kv::Ref* sender, bool down) {
    auto* n = dynamic_cast<kv::Node*>(sender);
    if (!n || g < 0 || g >= kGroups) return;
    const int i = std::atoi(n->getName().c_str());
    if (down) {
        // The entry below must exist too, so the last row that can move down is rows - 2: with 4
        // rows, index 2 swaps with 3 and index 3 is refused.
        if (i < 0 || i > group(g).rows - 2) return;
        swapEntries(editRoster, g, i, i + 1);
    } else {
        if (i < 1 || i >= group(g).rows) return;
        swapEntries(editRoster, g, i - 1, i);
    }
    // Must come before addContent(), which clears the content and then recalls the stored
    // position; otherwise the list would not return to where the player tapped.
    saveScrollPosition();
    addContent();
}

// A handler is given just the sender and the event, so the group and the direction are fixed by
// having a separate method for each pair. This one and those that follow differ in nothing else.
void CareerRosterManagementScene::demoteQb(kv::Ref* sender, Event) {
    moveEntry(kQb, sender, true);
}

void CareerRosterManagementScene::promoteQb(kv::Ref* sender, Event) {
    moveEntry(kQb, sender, false);
}

void CareerRosterManagementScene::demoteHb(kv::Ref* sender, Event) {
    moveEntry(kHb, sender, true);
}

void CareerRosterManagementScene::promoteHb(kv::Ref* sender, Event) {
    moveEntry(kHb, sender, false);
}

void CareerRosterManagementScene::demoteFb(kv::Ref* sender, Event) {
    moveEntry(kFb, sender, true);
}

void CareerRosterManagementScene::promoteFb(kv::Ref* sender, Event) {
    moveEntry(kFb, sender, false);
}

void CareerRosterManagementScene::demoteTe(kv::Ref* sender, Event) {
    moveEntry(kTe, sender, true);
}

void CareerRosterManagementScene::promoteTe(kv::Ref* sender, Event) {
    moveEntry(kTe, sender, false);
}

void CareerRosterManagementScene::demoteWr(kv::Ref* sender, Event) {
    moveEntry(kWr, sender, true);
}

void CareerRosterManagementScene::promoteWr(kv::Ref* sender, Event) {
    moveEntry(kWr, sender, false);
}

void CareerRosterManagementScene::demoteLb(kv::Ref* sender, Event) {
    moveEntry(kLb, sender, true);
}

void CareerRosterManagementScene::promoteLb(kv::Ref* sender, Event) {
    moveEntry(kLb, sender, false);
}

void CareerRosterManagementScene::demoteDb(kv::Ref* sender, Event) {
    moveEntry(kDb, sender, true);
}

void CareerRosterManagementScene::promoteDb(kv::Ref* sender, Event) {
    moveEntry(kDb, sender, false);
}

void CareerRosterManagementScene::demoteKicker(kv::Ref* sender, Event) {
    moveEntry(kKicker, sender, true);
}

void CareerRosterManagementScene::promoteKicker(kv::Ref* sender, Event) {
    moveEntry(kKicker, sender, false);
}

void CareerRosterManagementScene::demotePunter(kv::Ref* sender, Event) {
    moveEntry(kPunter, sender, true);
}

void CareerRosterManagementScene::promotePunter(kv::Ref* sender, Event) {
    moveEntry(kPunter, sender, false);
}

void CareerRosterManagementScene::demoteKret(kv::Ref* sender, Event) {
    moveEntry(kKr, sender, true);
}

void CareerRosterManagementScene::promoteKret(kv::Ref* sender, Event) {
    moveEntry(kKr, sender, false);
}

void CareerRosterManagementScene::demotePret(kv::Ref* sender, Event) {
    moveEntry(kPr, sender, true);
}

void CareerRosterManagementScene::promotePret(kv::Ref* sender, Event) {
    moveEntry(kPr, sender, false);
}

void CareerRosterManagementScene::demoteOffLine(kv::Ref* sender, Event) {
    moveEntry(kOffLine, sender, true);
}

void CareerRosterManagementScene::promoteOffLine(kv::Ref* sender, Event) {
    moveEntry(kOffLine, sender, false);
}

void CareerRosterManagementScene::demoteDefLine(kv::Ref* sender, Event) {
    moveEntry(kDefLine, sender, true);
}

void CareerRosterManagementScene::promoteDefLine(kv::Ref* sender, Event) {
    moveEntry(kDefLine, sender, false);
}

// The rows follow GroupId and each holds demote, then promote, so a down button takes column 0. No
// assertion guards this order: a new group needs its pair inserted at the matching row, or its
// arrows would move entries of another table.
kv::Control::Handler CareerRosterManagementScene::arrowHandler(int g, bool down) {
    using S = CareerRosterManagementScene;
    static void (S::*const handlers[kGroups][2])(kv::Ref*, Event) = {
        {&S::demoteOffLine, &S::promoteOffLine}, {&S::demoteDefLine, &S::promoteDefLine},
        {&S::demoteQb, &S::promoteQb},           {&S::demoteHb, &S::promoteHb},
        {&S::demoteFb, &S::promoteFb},           {&S::demoteTe, &S::promoteTe},
        {&S::demoteWr, &S::promoteWr},           {&S::demoteLb, &S::promoteLb},
        {&S::demoteDb, &S::promoteDb},           {&S::demoteKicker, &S::promoteKicker},
        {&S::demotePunter, &S::promotePunter},   {&S::demoteKret, &S::promoteKret},
        {&S::demotePret, &S::promotePret},
    };
    return H(handlers[g][down ? 0 : 1]);
}

void CareerRosterManagementScene::tapHelpButton(kv::Ref*, Event) {
    addDetailsDialog(16, true);
}

// True when this screen was opened as the preseason roster and the career is still in that phase.
// It decides whether edits are written to the saved roster, so both ways out of the screen ask it
// before saving.
bool CareerRosterManagementScene::keepsRoster() {
    return top() == CAREER_PRESEASON_ROSTER && curr_career.phase == kPhasePreseason;
}

// Saves the order before leaving. If that fails the player stays here with the edits still in
// memory, and taps are switched on again so that Back can be tried once more.
void CareerRosterManagementScene::tapBackButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    if (keepsRoster() && !ExtendedRosterManager::save(editRoster)) {
        displayAlert("Roster Not Saved", "Your roster order could not be saved.", "Ok, Thanks!");
        tapsEnabled = 1;
        return;
    }
    leavingForGood = 1;
    // The state is popped first, so top() then names the screen beneath, and that is the one
    // started.
    pop();
    runSceneWithID(top());
}

// Only asks the question; the work is in clickAdvanceOption(). Keep the order of the two options,
// as that method goes on only for answer 1, the second of them.
void CareerRosterManagementScene::clickAdvanceButton(kv::Ref*, Event) {
    askToAdvance(
        "Finish Offseason?",
        "If you advance to the Season phase,\nyour roster is finalized.\n\nAll extra players at "
        "each position will be "
        "cut from your team.\n\nAre you ready to advance?",
        {"Oops, No!", "Yes, Let's Go!"}, H(&CareerRosterManagementScene::clickAdvanceOption));
}

// Copies the edited roster into the career and writes both the league and the season data. The two
// results are stored before being combined, so the season is still written when the league write
// fails, and the caller learns of either failure.
bool CareerRosterManagementScene::persistUpdatedRoster() {
    readSeasonStruct();
    CareerManager::updateCareerRosterFromExtendedRoster(curr_career.user_team, editRoster);
    const bool league_ok = writeCareerStats() != 0;
    const bool season_ok = writeSeasonStruct() != 0;
    return league_ok && season_ok;
}

// Runs the final steps in order: save the edited roster, copy it into the career, advance the
// phase, leave. Each step returns on failure, so the phase isn't advanced with a roster that could
// not be written.
void CareerRosterManagementScene::clickAdvanceOption(kv::Ref* sender, Event) {
    const int n = takeAnswer(sender);
    // Opened outside the preseason, the screen only shows the roster.
    if (top() == CAREER_PRESEASON_ROSTER && !keepsRoster()) return;
    // This stands before the answer is looked at, so the current order is saved even when the
    // player chooses not to advance.
    if (keepsRoster() && !ExtendedRosterManager::save(editRoster)) {
        displayAlert(
            "Roster Not Saved",
            "Your roster could not be saved, so the season has not started.  Please try again.",
            "Ok, Thanks!");
        return;
    }
    if (n != 1) return;
    if (!persistUpdatedRoster()) {
        displayAlert(
            "Roster Not Saved",
            "Your roster could not be written into the career, so the season has not started.",
            "Ok, Thanks!");
        return;
    }
    // If the phase can't be advanced the screen stays open. leavingForGood is set only beyond this
    // point, when leaving is certain.
    if (!advanceCareerPhase(this)) return;
    leavingForGood = 1;
    pop();
    runSceneWithID(top());
}
