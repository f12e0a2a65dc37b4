/*
 * Runs the career screen on which the user looks through the draft pool and picks prospects. The
 * bottom buttons set draftMode and the upper band draftCategory, and addContent then rebuilds the
 * screen from those two values. Modes 0 to 3 lay rows into the scroll content through a
 * short-lived PositionList, while mode 4 shows the pool in a table view. Both ways re-sort the
 * shared draftPoolPtr array before reading it, so a row's place in that array holds only until the
 * next sort. A tap on an available prospect fills candidate, a dialog asks for confirmation, and
 * DraftManager::userPicks makes the pick.
 */
#include "screens/career/career_draft_scene.h"

#include <cstdio>
#include <cstring>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/positions.h"
#include "engine/file_utils.h"
#include "league/career_manager.h"
#include "league/draft.h"
#include "records/career_record.h"
#include "screens/career/career_records_layout.h"
#include "screens/career/offseason_screens.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/handler.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

namespace {

using kv::format;

const kv::Color3B kRed{196, 1, 1};
const kv::Color3B kBandBlue{46, 100, 168};
const kv::Color3B kGrey{151, 151, 151};

// The index here is the value of draftMode. The first four entries run parallel to kCategories;
// the last, mode 4, has no categories and is handled apart in addContent, so a mode added before
// it would shift the tests against 3 and 4 throughout the scene.
const char* const kModes[5] = {"Linemen", "Offense", "Defense", "Spcl Teams", "All Players"};

struct Category {
    const char* caption;
    int type;
};
// Outer index is the draft mode, inner index the category button. The inner order is both the
// order on screen and the number in the button's name, so positionTypeOf(1, 4) gives kDraftWR
// because Wide Receivers stand fifth under Offense.
const std::vector<Category> kCategories[4] = {
    {{"Offensive Line", kDraftOffLine}, {"Defensive Line", kDraftDefLine}},
    {{"Quarterbacks", kDraftQB},
     {"Halfbacks", kDraftHB},
     {"Fullbacks", kDraftFB},
     {"Tight Ends", kDraftTE},
     {"Wide Receivers", kDraftWR}},
    {{"Linebackers", kDraftLB}, {"Defensive Backs", kDraftDB}},
    {{"Kickers", kDraftKicker},
     {"Punters", kDraftPunter},
     {"Kick Returners", kDraftKR},
     {"Punt Returners", kDraftPR}},
};

/// A rating column: its title, the byte of the roster record and of the
/// prospect, and the format of a roster row's value.
struct Column {
    const char* title;
    int roster_byte;
    int draftee_byte;
    // Also serves the prospects' rows when draftee_format is nullptr, so a unit such as "%d yds"
    // shows in both parts of the list unless the column overrides it.
    const char* roster_format = "%d";
    int position = -1;  ///< its column position; -1: the one after the column before
    const char* draftee_format = nullptr;  ///< nullptr: as the roster rows
};

/// One position list: the name column's title, its short plural, the texts
/// of the two lower bands and the rating columns.
struct ListLayout {
    // The texts are plain pointers that the layout doesn't own. They must point to literals or
    // static storage, since the layout is returned by value and outlives the function that filled
    // it.
    const char* title;
    const char* plural;  ///< "QBs", "HBs"...
    const char* cannot;
    // True for the two line lists, whose rows are whole units rather than people: they have no age
    // column, and their columns stand at fixed fractions of the width.
    bool line;
    std::vector<Column> columns;
};

// Both lines start at roster byte 72 because the two kinds of unit are separate records in the
// user's roster. The prospects share one record type, so there the offensive and defensive ratings
// have bytes of their own, 116 to 120.
ListLayout lineLayout(int type) {
    if (type == kDraftOffLine)
        return {"Team Offense",
                "Offensive Lines",
                "You cannot draft any more in this category",
                true,
                {{"Run Blocking", 72, 116}, {"Pass Blocking", 73, 117}}};
    return {"Team Defense",
            "Defensive Lines",
            "You cannot draft any more in this category",
            true,
            {{"vs Run", 72, 118}, {"vs Pass", 73, 119}, {"Pass Rush", 74, 120}}};
}

/// The quarterbacks: their running and leading ratings, or (`more_qb`)
/// their completions and interceptions by distance.
ListLayout passerLayout(bool more_qb) {
    // Either set has six ratings. With Age and the draft label before them they fill positions 0
    // to 7, which leaves position 8, the last of the nine in positionsOf, to the ">>" button. A
    // "\n" at the start of a title drops it to the second line, level with "Med" under the group's
    // heading.
    ListLayout layout{"QBs", "QBs", "You cannot select any more Quarterbacks this year", false, {}};
    if (!more_qb)
        layout.columns = {{"Str", 72, 122},  {"Qck", 74, 124},  {"Spd", 73, 123},
                          {"Fum%", 75, 125}, {"Lead", 84, 134}, {"Read", 83, 133}};
    else
        layout.columns = {
            {"\nShort", 77, 127}, {"Completions\n      Med", 78, 128},    {"\nLong", 79, 129},
            {"\nShort", 80, 130}, {"Interceptions\n       Med", 81, 131}, {"\nLong", 82, 132}};
    return layout;
}

/// Halfbacks, fullbacks, tight ends and wide receivers share their columns.
ListLayout carrierLayout(int type) {
    // Indexed by type - 1, so the halfback, fullback, tight end and wide receiver constants must
    // stay 1 to 4 in this order.
    static const char* const titles[] = {"Halfbacks", "Fullbacks", "Tight Ends", "Wide Receivers"};
    static const char* const plurals[] = {"HBs", "FBs", "TEs", "WRs"};
    // Static because the returned layout keeps only the c_str() pointer; a local string would be
    // gone by the time the band is drawn. Each type has its own slot, so building one list doesn't
    // alter the text of another.
    static std::string cannot[4];
    cannot[type - 1] = format("You cannot select any more %s this year", plurals[type - 1]);
    return {titles[type - 1],
            plurals[type - 1],
            cannot[type - 1].c_str(),
            false,
            {{"Str", 72, 122},
             {"Qck", 74, 124},
             {"Spd", 73, 123},
             {"Recv", 76, 126},
             {"Fum%", 75, 125}}};
}

// One layout serves both groups because their ratings sit at the same bytes; just the wording
// depends on the type. The Pos column that these lists also have isn't part of the layout:
// addColumnsHeader and the row builders add it when lbdb is set.
ListLayout backerLayout(int type) {
    const bool lb = type == kDraftLB;
    return {lb ? "Linebackers" : "Defensive Backs",
            lb ? "Linebackers" : "Defensive Backs",
            lb ? "You cannot select any more Linebackers this year"
               : "You cannot select any more Defensive Backs this year",
            false,
            {{"Rush", 85, 135}, {"Pass", 86, 136}, {"Reaction", 87, 137}}};
}

/// The kickers: field goals by distance, or (`more_kicker`) kickoffs and extra points.
ListLayout kickerLayout(bool more_kicker) {
    // Both sets must fit the eight positions of the kicker list. The five distances take 2 to 6,
    // after Age and the label, and ">>" takes 7. The two kickoff columns name their positions, 3
    // and 5, which leaves a gap around each of the wide titles. In that set the prospects' values
    // use "%d" and so appear without their units.
    ListLayout layout{
        "Kickers", "Kickers", "You cannot select any more Kickers this year", false, {}};
    if (more_kicker)
        layout.columns = {{"Avg Kickoff", 89, 139, "%d yds", 3, "%d"},
                          {"PAT %", 88, 138, "%d%%", 5, "%d"}};
    else
        layout.columns = {
            {"\n18-19", 90, 140, "%d%%"},
            {"\n20-29", 91, 141, "%d%%"},
            {"Fieldgoal Percentages by Yards\n                   30-39", 92, 142, "%d%%"},
            {"\n40-49", 93, 143, "%d%%"},
            {"\n50+yds", 94, 144, "%d%%"}};
    return layout;
}

/// The punters: distance, inside the 20 and blocked, or (`more_punter`) the returns.
ListLayout punterLayout(bool more_punter) {
    // The first set takes positions 2 to 4 and the second 2 and 3. The ">>" stays at position 5 in
    // both, since its place comes from positionsOf and not from the number of columns, so it
    // doesn't move when the user switches sets.
    ListLayout layout{
        "Punters", "Punters", "You cannot select any more Punters this year", false, {}};
    if (more_punter)
        layout.columns = {{"Returned", 103, 149, "%d%%"}, {"Avg Ret", 104, 150, "%d yds"}};
    else
        layout.columns = {{"Avg", 100, 146, "%d yds"},
                          {"Inside 20", 101, 147, "%d%%"},
                          {"Blocked", 102, 148, "%d%%"}};
    return layout;
}

// Kick and punt returns have separate bytes in both records, so one man can carry both sets of
// figures. A type other than kDraftKR gets the punt returners' layout, which is what the default
// case of listLayout relies on.
ListLayout returnerLayout(int type) {
    if (type == kDraftKR)
        return {"Kick Returners",
                "Kick Returners",
                "You cannot select any more Kick Returners this year",
                false,
                {{"Avg", 96, 152}, {"Lng", 97, 153}, {"TD %", 98, 154}}};
    return {"Punt Returners",
            "Punt Returners",
            "You cannot select any more Punt Returners this year",
            false,
            {{"Avg", 106, 156}, {"Lng", 107, 157}, {"TD %", 108, 158}}};
}

// The flags choose between column sets and leave the title, plural and refusal text alone. That is
// why clickConfirmDraftee can call this with just the type when it needs the refusal text.
ListLayout listLayout(int type, bool more_qb = true, bool more_kicker = false,
                      bool more_punter = false) {
    switch (type) {
        case kDraftOffLine:
        case kDraftDefLine:
            return lineLayout(type);
        case kDraftQB:
            return passerLayout(more_qb);
        case kDraftHB:
        case kDraftFB:
        case kDraftTE:
        case kDraftWR:
            return carrierLayout(type);
        case kDraftLB:
        case kDraftDB:
            return backerLayout(type);
        case kDraftKicker:
            return kickerLayout(more_kicker);
        case kDraftPunter:
            return punterLayout(more_punter);
        default:
            return returnerLayout(type);
    }
}

// Reads one signed byte at a raw offset, so values run from -128 to 127 and a stored 0xFF comes
// back as -1. The offsets in the layouts count from the start of the record, so moving a field in
// the roster or prospect structures shifts the ratings without any compile error.
int byteAt(const void* record, int offset) {
    int8_t v = 0;
    std::memcpy(&v, static_cast<const uint8_t*>(record) + offset, 1);
    return v;
}

/// The column positions of a player list (its ">>" takes the last).
int positionsOf(int type) {
    // The count takes in Pos, Age, the draft label, the ratings and the ">>", but not the name.
    // Linebackers need Pos, Age, label and three ratings, which makes 6; a halfback needs Age,
    // label and five ratings, which makes 7. A column added to a layout needs a matching change
    // here, or it runs past the last position.
    switch (type) {
        case kDraftQB:
            return 9;
        case kDraftLB:
        case kDraftDB:
        case kDraftPunter:
            return 6;
        case kDraftKicker:
            return 8;
        case kDraftKR:
        case kDraftPR:
            return 5;
        default:
            return 7;
    }
}

/// How many of a group's roster slots are the team's for the season.
int groupKept(int type) {
    using namespace roster_group;
    // The 0 for other groups means no row gets a position name; addRosterPlayers asks just for
    // linebackers and defensive backs.
    return type == kDraftLB ? kLbKept : type == kDraftDB ? kDbKept : 0;
}

/// The defensive roster slots of the first linebacker and the first back.
constexpr int kFirstLinebacker = 4, kFirstBack = 9;

/// The draft column's title.
const char* drafteeLabelTitle() {
    // addTaken tests the same flag when it writes the values, so title and figures agree. Change
    // both together.
    return showOverallRatherThanRound != 0 ? "Overall\n  Pick" : "Round\nTaken";
}

// A line prospect stands for a whole unit, so its name is a fixed text and the name fields aren't
// read. For the others this gives the last name alone; the All Players table puts the first name
// before it.
std::string drafteeName(const Draftee& d) {
    if (d.position_type == kDraftOffLine) return "Offensive Line";
    if (d.position_type == kDraftDefLine) return "Defensive Line";
    return field_text(d.last_name, sizeof d.last_name);
}

// A team number outside the table gives an empty text instead of reading past abbrs, so a label
// may end in "()".
std::string teamAbbr(int t) {
    return t >= 0 && t < kNumTeams ? field_text(abbrs[t], sizeof abbrs[t]) : "";
}

}  // namespace

int CareerDraftScene::resetScrollerToTop = 1;

CareerDraftScene::CareerDraftScene() {
    categoriesBandHeight = scaled(36);
    rowHeight = scaled(32);
    leftMargin = scaled(2);
    firstColumnX = visibleSize().width * 0.24f;
    // In addColumnsHeader this is the distance the columns spread over from firstColumnX, not an x
    // coordinate. Without the ">>" allowance, the last position therefore stands at 0.24 + 0.71 =
    // 0.95 of the width.
    columnsEndX = visibleSize().width * 0.71f;
    categoriesHeaderHeight = categoriesBandHeight;
    columnsHeaderHeight = rowHeight;
}

// Returns -1 for All Players and for a category the mode doesn't have, which callers use as the
// range test. Linemen has two entries, so positionTypeOf(0, 2) is -1 while positionTypeOf(1, 2) is
// kDraftFB.
int CareerDraftScene::positionTypeOf(int mode, int category) {
    if (mode < 0 || mode > 3) return -1;
    const std::vector<Category>& cats = kCategories[mode];
    if (category < 0 || category >= static_cast<int>(cats.size())) return -1;
    return cats[category].type;
}

bool CareerDraftScene::init() {
    if (!KvoScrollLayer::init()) return false;
    // The pool shown is the stored draft's; without one (no draft has been
    // set up) there is nobody to choose, and the screen says so.
    if (!DraftPoolManager::heldInMemory && !fileExists("draftPool")) {
        addOffseasonHeader(this, bannerHeight, "Draft");
        addTabLayer(255);
        addHomeBackButton("Draft Main");
        displayAlert("No Draft Pool",
                     "There is no draft under way, so there are no players to choose from.", "Ok");
        // Still a success: the scene stands with its header, back button and alert. No mode
        // buttons or list are added on this path, so nothing reaches the pool or the roster.
        return true;
    }
    // The roster with the user's draftees so far; a file that cannot be
    // written still leaves it built in memory.
    // Rewritten only when it changed (a draftee since the last visit): the
    // write is flushed to disk, which costs more than the whole screen.
    ExtendedRosterManager::initializeForTeam(userRoster, curr_career.user_team, true);
    ExtendedRoster stored{};
    // Stays false when the file is missing, so a first visit during the draft writes it.
    bool same = false;
    if (FILE* f = openFile("extendedRoster", "rb")) {
        // The element size is 1, so fread returns a byte count and a file shorter than the
        // structure counts as different. The comparison covers the raw structure, padding
        // included; a stray difference there costs one extra write and nothing else.
        same = std::fread(&stored, 1, sizeof stored, f) == sizeof stored &&
               std::memcmp(&stored, &userRoster, sizeof stored) == 0;
        std::fclose(f);
    }
    // Outside the draft (the screen opened by hand) nothing is written.
    if (!same && curr_career.phase == kPhaseDraft) ExtendedRosterManager::save(userRoster);
    addBannerLayer();
    addTabLayer(255);
    addHomeBackButton("Draft Main");
    addModeButtons();
    // Mode 1 with category 0 is Quarterbacks, the list the screen opens on.
    draftMode = 1;
    draftCategory = 0;
    showScrollList();
    return true;
}

void CareerDraftScene::addBannerLayer() {
    const std::string team =
        capitalizeString(field_text(names[curr_career.user_team], sizeof names[0]));
    addOffseasonHeader(this, bannerHeight,
                       capitalizeString(format("%d Draft, %s (Round %d)", offseasonYear(),
                                               team.c_str(), draftInfo.round)));
    KvoFlexButton* info =
        KvoFlexButton::createInfoButton(this, H(&CareerDraftScene::tapHelpButton), false, 0);
    // The help button is optional: if it can't be created, the screen goes on without it.
    if (info) {
        info->setName("helpButton");
        info->setAnchorPoint({1, 0.5f});
        info->setPosition(visibleSize().width - scaled(6), visibleSize().height - bannerHeight / 2);
        addChild(info, 6);
    }
}

// Each button is named after its mode number, which is how clickMode learns what was tapped. A
// button that can't be created is skipped, so its slot in modeButtons isn't filled and addContent
// tests the pointer before using it.
void CareerDraftScene::addModeButtons() {
    for (int i = 0; i < 5; ++i) {
        KvoNavBarButton* b = KvoNavBarButton::create("icon_scout_up.png", kModes[i], this,
                                                     H(&CareerDraftScene::clickMode), false, 6);
        if (!b) continue;
        b->setName(format("%d", i));
        b->lightenButtonGraphic(kv::Vec2(0, -scaled(8)));
        addTabButtonAtPosition(b, i + 1, 6);
        modeButtons[i] = b;
    }
}

void CareerDraftScene::clickMode(kv::Ref* sender, Event) {
    const int mode = buttonNumber(sender);
    if (mode < 0 || mode > 4) return;
    // Has to come before the mode changes and before addContent, which removes the table that mode
    // 4 scrolls.
    if (draftMode == 4) saveScrollPosition();
    draftMode = mode;
    // The old category may not exist in the new mode: Wide Receivers is category 4 under Offense,
    // but Linemen ends at 1. Category 0 exists in each of the four position modes.
    draftCategory = 0;
    addContent();
}

// The range test also turns away taps in All Players mode, where positionTypeOf gives -1 for any
// category.
void CareerDraftScene::tapSpecificCategory(kv::Ref* sender, Event) {
    const int c = buttonNumber(sender);
    if (c < 0 || positionTypeOf(draftMode, c) < 0) return;
    draftCategory = c;
    addContent();
}

void CareerDraftScene::addCategoriesBand() {
    removeChildByName("categoriesHeader", true);
    // The buttons and captions go with the band removed above, so these pointers are cleared
    // before anything can use them again. Slots beyond the new mode's categories then stay null.
    for (KvoFlexButton*& b : categoryButtons) b = nullptr;
    for (kv::Label*& l : categoryLabels) l = nullptr;
    const kv::Size v = visibleSize();
    kv::Scale9Sprite* band = createPanel(v.width, categoriesBandHeight, 255, kv::Color3B::BLACK,
                                         "btn_white_rectangle_up.png", true);
    band->setAnchorPoint({0, 1});
    band->setPosition(0, v.height - bannerHeight);
    addChild(band, 20, "categoriesHeader");
    const std::vector<Category>& cats = kCategories[draftMode];
    // The buttons share the full width equally: five of them get a fifth each under Offense, two
    // get half each under Linemen. draftMode must be 0 to 3 here, since it indexes kCategories
    // directly.
    const float w = v.width / static_cast<float>(cats.size());
    const float scale = isIphone() || isIphone5() || isIphoneHd() ? 0.83f
                        : isIpadHd() || isIpadStd()               ? 0.88f
                                                                  : 0.9f;
    for (size_t i = 0; i < cats.size(); ++i) {
        const bool selected = static_cast<int>(i) == draftCategory;
        KvoButtonConfig c;
        c.frameName = "btn_white_up.png";
        c.teamColors = 0;
        c.fillColor = selected ? kGrey : kv::Color3B(220, 220, 220);
        // Blank on purpose, because the visible caption is the separate label added below.
        c.valueText = " ";
        c.valuePosition = {0.5f, 0.5f};
        c.width = w;
        c.height = categoriesBandHeight;
        c.anchor = {0, 0};
        KvoFlexButton* b =
            KvoFlexButton::create(c, this, H(&CareerDraftScene::tapSpecificCategory));
        if (!b) continue;
        // The index within the mode, read back by tapSpecificCategory as the new category.
        b->setName(format("%zu", i));
        b->setPosition(w * static_cast<float>(i), 0);
        band->addChild(b, 20);
        categoryButtons[i] = b;
        // The caption is a label of its own, so the button's layout never
        // resizes it: long captions fit the narrow buttons of small screens.
        if (kv::Label* l = kv::Label::createWithBMFont(smallFont, cats[i].caption)) {
            l->setColor(selected ? kv::Color3B::WHITE : kv::Color3B::BLACK);
            l->setScale(scale);
            l->setPosition(w / 2, categoriesBandHeight / 2);
            fitLabelWidth(l, w - scaled(6));
            b->addChild(l, 3, "caption");
            if (i < std::size(categoryLabels)) categoryLabels[i] = l;
        }
        // The selected category can't be tapped again, which would rebuild the same list and lose
        // the user's place in it.
        if (selected) b->setEnabled(false);
    }
}

// Stands in for the category buttons in All Players mode and takes the same child name, so
// addContent removes whichever of the two is there. Its titles sit at 0.4, 0.7 and 0.88 of the
// width; tableCellAtIndex places its labels at the same fractions, so the two must be changed
// together. Overall pick and round both have a column here, whatever showOverallRatherThanRound
// says.
void CareerDraftScene::addAllPlayersCategories() {
    removeChildByName("categoriesHeader", true);
    for (KvoFlexButton*& b : categoryButtons) b = nullptr;
    for (kv::Label*& l : categoryLabels) l = nullptr;
    const kv::Size v = visibleSize();
    KvoFlexPanel* band =
        createBannerLayer(categoriesHeaderHeight, false, kGrey, kv::Color3B::WHITE, true);
    if (!band) return;
    band->setAnchorPoint({0, 1});
    band->setPosition(0, v.height - bannerHeight);
    addChild(band, 20, "categoriesHeader");
    const float mid = categoriesHeaderHeight / 2;
    addLabel(band, "Draftees", smallFont, 1, kv::Color3B::WHITE, leftMargin, mid, 2, {0, 0.5f});
    addLabel(band, "Position", smallFont, 1, kv::Color3B::WHITE, v.width * 0.4f, mid, 2,
             {0.5f, 0.5f});
    addLabel(band, "Overall\n  Pick", smallFont, 1, kv::Color3B::WHITE, v.width * 0.7f, mid, 2,
             {0.5f, 0.5f});
    addLabel(band, "Round\nTaken", smallFont, 1, kv::Color3B::WHITE, v.width * 0.88f, mid, 2,
             {0.5f, 0.5f});
}

// Tears down the previous content of either kind and builds the new one from draftMode and
// draftCategory, so callers set those two first. It does nothing until the scroll content node
// exists.
void CareerDraftScene::addContent() {
    if (!scrollContentNode) return;
    clearScrollContent();
    removeChildByName("categoriesHeader", true);
    removeChildByName("columnsHeader", true);
    removeChildByName("tableView", true);
    // The table has just been removed as a child, so the pointer must not outlive it. Only
    // addAllPlayers sets it again.
    poolTableView = nullptr;
    // Both heights go back to their defaults here because All Players mode changes the first one.
    // Left alone, that smaller value would put the column titles of the next position list too
    // high.
    categoriesHeaderHeight = categoriesBandHeight;
    columnsHeaderHeight = rowHeight;
    resetScrollerToTop = 1;
    for (int i = 0; i < 5; ++i)
        if (modeButtons[i]) {
            modeButtons[i]->setSelected(i == draftMode);
            modeButtons[i]->setEnabled(i != draftMode);
        }
    if (draftMode < 0 || draftMode > 3) {
        // Set before the two calls below, since the first sizes its band by it and the second
        // places the pool header and the table under that band.
        categoriesHeaderHeight = rowHeight;
        addAllPlayersCategories();
        addAllPlayers();
        return;
    }
    addCategoriesBand();
    addPositionList(positionTypeOf(draftMode, draftCategory));
}

// One position list as it is built: its columns, and the rows laid
// downwards from the top of the scroll content.
struct CareerDraftScene::PositionList {
    CareerDraftScene& scene;
    int type;
    ListLayout layout;
    float W;
    // Linebackers and defensive backs have a Pos column. Titles, roster rows and prospect rows
    // must all honour this flag, or their values slide one column to the left.
    bool lbdb;
    /// The centres of the columns after the name: [Pos], [Age], label, ratings.
    std::vector<float> xs;
    // Top edge of the next row. It starts at 0 and falls by rowHeight per band or row, so it is
    // zero or negative and -y is the height used so far.
    float y = 0;
    // Raised before it is used, so the first row after a band takes stripe 1, the next 0, and so
    // on.
    int row_index = 0;

    void addColumnsHeader();
    void band(const std::string& text, const char* name);
    kv::Scale9Sprite* panelRow();
    void cells(kv::Node* row, const std::string& name, const kv::Color3B& name_colour,
               const std::vector<std::string>& values);
    std::vector<std::string> drafteeValues(const Draftee& d, const std::string& label) const;
    void addRosterLines();
    void addRosterPlayers();
    void addAvailable();
    void addTaken();
    void finish();
};

// The steps share y and xs, so their order is fixed. addColumnsHeader must run first because it
// fills xs, which cells needs to place values; the bands and rows then move y down; finish turns
// the final y into the content height. The list object lives just for this call.
void CareerDraftScene::addPositionList(int type) {
    PositionList list{*this,
                      type,
                      listLayout(type, showMoreQb, showMoreKicker, showMorePunter),
                      visibleSize().width,
                      type == kDraftLB || type == kDraftDB,
                      {}};
    list.addColumnsHeader();
    // 1. Your current roster.
    list.band("Your Current Roster", "rosterBand");
    if (list.layout.line)
        list.addRosterLines();
    else
        list.addRosterPlayers();
    // 2. The prospects still available, or the refusal of a full group.
    list.addAvailable();
    // 3. The prospects of the position already taken.
    list.addTaken();
    list.finish();
}

// Column titles under the categories band, and the ">>" of the lists with
// a second set of columns.
void CareerDraftScene::PositionList::addColumnsHeader() {
    CareerDraftScene& sc = scene;
    const bool toggles = type == kDraftQB || type == kDraftKicker || type == kDraftPunter;
    KvoFlexPanel* head =
        createBannerLayer(sc.columnsHeaderHeight, false, kGrey, kv::Color3B::BLACK, true);
    // A missing header leaves out the titles alone. The column positions are still worked out
    // below, because the rows depend on them.
    if (head) {
        head->setAnchorPoint({0, 1});
        head->setPosition(0, visibleSize().height - sc.bannerHeight - sc.categoriesHeaderHeight);
        sc.addChild(head, 2, "columnsHeader");
    }
    // Column positions: name, [Pos], [Age], label, ratings, [">>"]. The
    // player lists spread a fixed number of positions evenly from
    // firstColumnX; the line lists use fixed fractions of the width.
    std::vector<std::string> titles;
    float more_x = 0;
    if (layout.line) {
        // One fraction for the draft label and one for each rating: three for the offence with its
        // two ratings, four for the defence with its three. A rating added in lineLayout needs
        // another fraction here.
        const float fixed_off[] = {0.4f, 0.6f, 0.8f};
        const float fixed_def[] = {0.3f, 0.5f, 0.7f, 0.9f};
        const float* f = type == kDraftOffLine ? fixed_off : fixed_def;
        xs.push_back(W * f[0]);
        titles.push_back(drafteeLabelTitle());
        for (size_t k = 0; k < layout.columns.size(); ++k) {
            xs.push_back(W * f[k + 1]);
            titles.push_back(layout.columns[k].title);
        }
    } else {
        const int positions = positionsOf(type);
        const float end = sc.columnsEndX - (toggles ? scaled(6) : 0);
        // For halfbacks there are 7 positions and no ">>", so the step is 0.71 / 6, about 0.118 of
        // the width: Age stands at 0.24, the label near 0.358 and the last rating at 0.95.
        const float step = end / static_cast<float>(std::max(1, positions - 1));
        auto at = [&](int k) { return sc.firstColumnX + step * static_cast<float>(k); };
        int k = 0;
        if (lbdb) {
            xs.push_back(at(k++));
            titles.push_back("Pos");
        }
        xs.push_back(at(k++));
        titles.push_back("Age");
        xs.push_back(at(k++));
        titles.push_back(drafteeLabelTitle());
        for (const Column& c : layout.columns) {
            // A fixed position moves the counter, and later columns carry on from there. In the
            // second kicker set, Avg Kickoff goes to 3 and the counter to 4, then PAT % moves it
            // on to 5.
            if (c.position >= 0) k = c.position;
            xs.push_back(at(k++));
            titles.push_back(c.title);
        }
        more_x = at(positions - 1);
    }
    if (!head) return;
    const float mid = sc.columnsHeaderHeight / 2;
    addLabel(head, layout.title, smallFont, 1, kv::Color3B::WHITE, sc.leftMargin, mid, 2,
             {0, 0.5f});
    for (size_t k = 0; k < xs.size(); ++k)
        addLabel(head, titles[k], smallFont, 1, kv::Color3B::WHITE, xs[k], mid, 2, {0.5f, 0.5f});
    keepLastLabelInside(head, W - scaled(8));
    keepHeaderLabelsApart(head, scaled(4), W - scaled(8));
    if (!toggles) return;
    const KvoButtonConfig c = moreColumnsButtonConfig(sc.rowHeight);
    // All toggling lists share one button design and differ in the handler alone. The last branch
    // stands for punters, so a further toggling type would need a case of its own.
    KvoFlexButton* more =
        KvoFlexButton::create(c, &sc,
                              type == kDraftQB       ? H(&CareerDraftScene::clickMoreQb)
                              : type == kDraftKicker ? H(&CareerDraftScene::clickMoreKicker)
                                                     : H(&CareerDraftScene::clickMorePunter));
    if (more) {
        more->setName("more");
        // Kept inside the band's right edge on the narrowest screens.
        more->setPosition(std::min(more_x, W - c.width / 2 - scaled(2)), mid);
        head->addChild(more, 3);
    }
}

// A blue band across the list with its caption; the rows under it count
// their stripes afresh.
void CareerDraftScene::PositionList::band(const std::string& text, const char* name) {
    kv::Scale9Sprite* b =
        createPanel(W, scene.rowHeight, 255, kBandBlue, "btn_white_rectangle_up.png", false);
    // Anchored at the top left, as the rows are, so that y is the upper edge and the band hangs
    // down from it.
    b->setAnchorPoint({0, 1});
    b->setPosition(0, y);
    scene.scrollContentNode->addChild(b, 1, name);
    kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
    if (l) {
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(scene.leftMargin, scene.rowHeight / 2);
        b->addChild(l, 2);
        fitLabelWidth(l, W - 2 * scene.leftMargin);
    }
    y -= scene.rowHeight;
    row_index = 0;
}

// The cells of one row, name first.
// Texts too wide for their column (a pick with the team's abbreviation
// on the smallest screens) are drawn smaller rather than over their
// neighbours.
void CareerDraftScene::PositionList::cells(kv::Node* row, const std::string& name,
                                           const kv::Color3B& name_colour,
                                           const std::vector<std::string>& values) {
    std::vector<kv::Label*> labels;
    // Adds one label and also keeps it in the list, which ends up in left to right order for the
    // spacing step at the end. A label that can't be created is left out and the others keep their
    // columns.
    auto label = [&](const std::string& text, const kv::Color3B& colour, float x,
                     const kv::Vec2& anchor) {
        kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
        if (!l) return;
        l->setColor(colour);
        l->setAnchorPoint(anchor);
        l->setPosition(x, scene.rowHeight / 2);
        row->addChild(l, 2);
        labels.push_back(l);
    };
    label(name, name_colour, scene.leftMargin, {0, 0.5f});
    // Values and xs are matched by index, so the callers must supply them in the order of the
    // column titles. The loop stops at the shorter of the two.
    for (size_t k = 0; k < values.size() && k < xs.size(); ++k)
        label(values[k], kv::Color3B::BLACK, xs[k], {0.5f, 0.5f});
    keepLabelsApart(labels, scaled(4), W - scaled(10));
}

// A striped row that cannot be tapped.
kv::Scale9Sprite* CareerDraftScene::PositionList::panelRow() {
    // Takes the next stripe, places the row at y and moves y on, so one call stands for exactly
    // one row. Callers pass the result straight to cells.
    kv::Scale9Sprite* r = createPanel(W, scene.rowHeight, 255, rowColor(++row_index % 2),
                                      "btn_white_rectangle_up.png", false);
    r->setAnchorPoint({0, 1});
    r->setPosition(0, y);
    scene.scrollContentNode->addChild(r, 1);
    y -= scene.rowHeight;
    return r;
}

std::vector<std::string> CareerDraftScene::PositionList::drafteeValues(
    const Draftee& d, const std::string& label) const {
    std::vector<std::string> out;
    // Prospects have no position to show, but the blank keeps age, label and ratings under their
    // own titles.
    if (lbdb) out.push_back(" ");
    if (!layout.line) out.push_back(format("%d", d.age));
    out.push_back(label);
    for (const Column& c : layout.columns)
        out.push_back(format(c.draftee_format ? c.draftee_format : c.roster_format,
                             byteAt(&d, c.draftee_byte)));
    return out;
}

// The user's two lines of the offensive or defensive line list.
void CareerDraftScene::PositionList::addRosterLines() {
    const ExtendedRoster& roster = scene.userRoster;
    for (int i = 0; i < 2; ++i) {
        const bool off = type == kDraftOffLine;
        // The two kinds of unit are different types, so the ratings are read through an untyped
        // pointer with the byte offsets that lineLayout gives for the roster.
        const void* unit = off ? static_cast<const void*>(&roster.off_line[i])
                               : static_cast<const void*>(&roster.def_line[i]);
        const int32_t id = off ? roster.off_line[i].id : roster.def_line[i].id;
        const int16_t label = off ? roster.off_line[i].draft_label : roster.def_line[i].draft_label;
        // The id doubles as a state: kRowEmpty marks a free slot, which takes no row, and
        // kRowDraftee a unit drafted by the user, which is shown in red with "(R)" and its draft
        // label.
        if (id == kRowEmpty) continue;
        const bool rookie = id == kRowDraftee;
        std::vector<std::string> values{rookie ? ordinalNumber(label) : "-"};
        for (const Column& c : layout.columns)
            values.push_back(format("%d", byteAt(unit, c.roster_byte)));
        cells(panelRow(),
              std::string(off ? "Offensive Line" : "Defensive Line") + (rookie ? " (R)" : ""),
              rookie ? kRed : kv::Color3B::BLACK, values);
    }
}

// The user's players of the group, rookies in red.
void CareerDraftScene::PositionList::addRosterPlayers() {
    // The rows and their count come from the group, so free slots are part of n and are skipped
    // below. The index i still counts them, which the position lookup needs because it goes by
    // slot and not by visible row.
    auto [rows, n] = rosterGroupRows(scene.userRoster, type);
    for (int i = 0; i < n; ++i) {
        const player_s& p = rows[i];
        if (p.c.list_idx == kRowEmpty) continue;
        const bool rookie = p.c.list_idx == kRowDraftee;
        std::vector<std::string> values;
        // Just the first groupKept slots have a named position, found by adding the group's first
        // defensive slot: the first back, i = 0, is slot 9, and the second linebacker, i = 1, is
        // slot 5. Draftees and later slots get a blank so that the columns stay aligned.
        if (lbdb)
            values.push_back(rookie || i >= groupKept(type)
                                 ? " "
                                 : getLongRosterDefensivePosition(
                                       i + (type == kDraftLB ? kFirstLinebacker : kFirstBack)));
        // The age is worked out, not stored: byte 59 is moved on by the seasons completed since
        // the count in byte 58. With 24 in byte 59, 1 in byte 58 and 3 seasons completed, the row
        // shows 24 + 3 - 1 = 26.
        values.push_back(
            format("%d", byteAt(&p, 59) + curr_career.seasons_completed - byteAt(&p, 58)));
        int16_t label = 0;
        // The draft label is a 16-bit value at byte 68, copied out so that the raw offset needs no
        // alignment. It is shown for draftees alone; other players get "-".
        std::memcpy(&label, reinterpret_cast<const uint8_t*>(&p) + 68, sizeof label);
        values.push_back(rookie ? ordinalNumber(label) : "-");
        for (const Column& c : layout.columns)
            values.push_back(format(c.roster_format, byteAt(&p, c.roster_byte)));
        cells(panelRow(), field_text(p.c.last_name, sizeof p.c.last_name) + (rookie ? " (R)" : ""),
              rookie ? kRed : kv::Color3B::BLACK, values);
    }
}

// The prospects still available, each a button that drafts him; or the
// refusal of a full group.
void CareerDraftScene::PositionList::addAvailable() {
    const bool open = DraftManager::groupHasRoom(scene.userRoster, type);
    band(open ? format("Available %s (tap to draft), Scroll down to see which have been drafted",
                       layout.plural)
              : layout.cannot,
         "availableBand");
    // A full group ends here with the refusal band and no buttons, so there is nothing to tap.
    // userPicks can still answer kGroupFull, and clickConfirmDraftee handles that.
    if (!open) return;
    DraftPoolManager::sortPoolByGradeDesc(type);
    for (Draftee* d : DraftPoolManager::draftPoolPtr) {
        // The sort has to bring the undrafted prospects of this type to the front, because the
        // loop ends at the first entry that is taken or of another type. Another sort order would
        // cut the list short.
        if (d->round != -1 || d->position_type != type) break;
        kv::WidgetButton* b =
            createUiButton(W, scene.rowHeight, rowColor(++row_index % 2), "btn_white_up.png");
        if (!b) continue;
        // The prospect's own pool index, not his place in draftPoolPtr, which changes with the
        // next sort. clickDraftee uses it to fetch the right man.
        b->setName(format("%d", d->pool_index));
        b->setAnchorPoint({0, 1});
        b->setPosition(0, y);
        // The listener must hold the scene and not this PositionList, which is a local of
        // addPositionList and is gone before a tap can arrive.
        CareerDraftScene* sc = &scene;
        b->addTouchEventListener(
            [sc](kv::Ref* s, kv::WidgetButton::TouchEventType t) { sc->clickDraftee(s, t); });
        scene.scrollContentNode->addChild(b, 1);
        cells(b, drafteeName(*d), kv::Color3B::BLACK, drafteeValues(*d, "-"));
        // Moved on by hand, because these rows are buttons and don't come from panelRow.
        y -= scene.rowHeight;
    }
}

// The prospects of the position already taken, with their round (or
// overall pick) and team.
void CareerDraftScene::PositionList::addTaken() {
    band(format("%s Taken", layout.plural), "takenBand");
    // The order is by overall pick, and the loop below again stops at the first entry that doesn't
    // belong. This undoes the order addAvailable used, which does no harm because its buttons
    // already carry pool indices.
    DraftPoolManager::sortPoolByOverallAsc(type);
    for (Draftee* d : DraftPoolManager::draftPoolPtr) {
        if (d->round == -1 || d->position_type != type) break;
        // By round, a second-round pick of a team abbreviated ABC reads "2 (ABC)"; otherwise the
        // ordinal of the overall pick stands before the team. teamAbbr supplies the empty text if
        // the team number is out of range.
        const std::string label =
            showOverallRatherThanRound != 0
                ? format("%s (%s)", ordinalNumber(d->overall).c_str(), teamAbbr(d->team).c_str())
                : format("%d (%s)", d->round, teamAbbr(d->team).c_str());
        cells(panelRow(), drafteeName(*d), kv::Color3B::BLACK, drafteeValues(*d, label));
    }
}

// The scroll content as tall as its rows.
void CareerDraftScene::PositionList::finish() {
    // The three bands are drawn even when no rows are, so the least height is three rows. With ten
    // rows among them, y ends at -13 times rowHeight and the content is 13 rows tall.
    scene.fitScrollContent(W, -y);
}

void CareerDraftScene::addAllPlayers() {
    const kv::Size v = visibleSize();
    const float W = v.width;
    // The position list's scroll view stays empty in this mode.
    clearScrollContent();
    fitScrollContent(W, 0);

    const float top = v.height - bannerHeight - categoriesHeaderHeight;
    KvoFlexPanel* head =
        createBannerLayer(columnsHeaderHeight, false, kBandBlue, kv::Color3B::BLACK, true);
    if (head) {
        head->setAnchorPoint({0, 1});
        head->setPosition(0, top);
        addChild(head, 2, "columnsHeader");
        addLabel(head,
                 format("%d Draft Pool", curr_career.first_year + curr_career.seasons_completed),
                 smallFont, 1, kv::Color3B::WHITE, leftMargin, rowHeight / 2, 2, {0, 0.5f});
    }
    // What remains under the two headers, less scaled(40) left free at the bottom of the screen.
    const kv::Size size(W, top - columnsHeaderHeight - scaled(40));
    poolTableView = kv::TableView::create(this, size);
    if (!poolTableView) return;
    poolTableView->setDelegate(this);
    poolTableView->setDirection(kv::ScrollView::Direction::VERTICAL);
    poolTableView->setVerticalFillOrder(kv::TableView::VerticalFillOrder::TOP_DOWN);
    // Needed for the top left anchor set next to count, so that the position given below is the
    // table's upper edge, directly under the header.
    poolTableView->setIgnoreAnchorPointForPosition(false);
    poolTableView->setAnchorPoint({0, 1});
    poolTableView->setPosition(0, top - columnsHeaderHeight);
    addChild(poolTableView, 1, "tableView");
    // Must come before the reload, because the cells read draftPoolPtr by row number and would
    // otherwise show the order left by the last position list.
    DraftPoolManager::sortPoolByActualAsc();
    poolTableView->reloadData();
    // Row 0 at the top.
    poolTableView->setContentOffset(poolTableView->minContainerOffset());
}

// The scene is the delegate of the table as well as of its own scroll view. The base class gets
// the events of its own view alone, so scrolling the table doesn't disturb it.
void CareerDraftScene::scrollViewDidScroll(kv::ScrollView* view) {
    if (view == scrollView) KvoScrollLayer::scrollViewDidScroll(view);
}

// Empty because the All Players list is for reading; drafting goes through the position lists.
void CareerDraftScene::tableCellTouched(kv::TableView*, kv::TableViewCell*) {}

kv::Size CareerDraftScene::tableCellSizeForIndex(kv::TableView*, ssize_t) {
    return kv::Size(visibleSize().width, rowHeight);
}

ssize_t CareerDraftScene::numberOfCellsInTableView(kv::TableView*) {
    return kPoolSize;
}

// Cells are recycled as the table scrolls. A new cell gets its panel and four labels once, and
// then new and recycled cells alike are filled from the prospect at row n. Anything that depends
// on the row must therefore be set in the second part, or it would keep the value of an earlier
// row.
kv::TableViewCell* CareerDraftScene::tableCellAtIndex(kv::TableView* table, ssize_t n) {
    const float W = visibleSize().width;
    const float mid = rowHeight / 2;
    kv::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = kv::TableViewCell::create();
        cell->setContentSize(kv::Size(W, rowHeight));
        kv::Scale9Sprite* panel = createPanel(W, rowHeight, 255, rowColor(n % 2 == 0 ? 1 : 0),
                                              "btn_white_rectangle_up.png", false);
        // The tag by which the panel is found again below when the cell is reused.
        panel->setTag(123);
        panel->setName(format("%zd", n));
        panel->setAnchorPoint({0, 0});
        panel->setPosition(0, 0);
        cell->addChild(panel, 1, "panel");
        struct Place {
            const char* name;
            float x;
            kv::Vec2 anchor;
        };
        const Place places[] = {{"drafteeName", leftMargin, {0, 0.5f}},
                                {"drafteePosition", W * 0.4f, {0.5f, 0.5f}},
                                {"overall", W * 0.7f, {0.5f, 0.5f}},
                                {"roundTaken", W * 0.88f, {0.5f, 0.5f}}};
        for (const Place& p : places)
            if (kv::Label* l = kv::Label::createWithBMFont(
                    smallFont, "1234567890123456789012345678901234567890")) {
                l->setColor(kv::Color3B::BLACK);
                l->setAnchorPoint(p.anchor);
                l->setPosition(p.x, mid);
                panel->addChild(l, 2, p.name);
            }
    }
    auto* panel = dynamic_cast<kv::Scale9Sprite*>(cell->getChildByTag(123));
    if (!panel || n < 0 || n >= kPoolSize || !DraftPoolManager::draftPoolPtr[n]) return cell;
    // Set again because a recycled cell may come from a row of the other stripe. Row 0 gets stripe
    // 1, as the first row under a band does in the position lists.
    panel->setColor(rowColor(n % 2 == 0 ? 1 : 0));
    const Draftee& d = *DraftPoolManager::draftPoolPtr[n];
    // Both tests must pass: a prospect with a round but no valid team number shows "-" in both
    // columns.
    const bool taken = d.round != -1 && d.team >= 0 && d.team < kNumTeams;
    // In the same order as names_ below, which pairs each text with its label by index.
    const std::string texts[] = {
        d.position_type == kDraftOffLine || d.position_type == kDraftDefLine
            ? drafteeName(d)
            : field_text(d.first_name, sizeof d.first_name) + " " +
                  field_text(d.last_name, sizeof d.last_name),
        format("%s (%d)", DrafteeManager::longPositionText(d.position_type), d.grade),
        taken ? format("%s (%s)", ordinalNumber(d.overall).c_str(), teamAbbr(d.team).c_str()) : "-",
        taken ? ordinalNumber(d.round) : "-"};
    const char* const names_[] = {"drafteeName", "drafteePosition", "overall", "roundTaken"};
    std::vector<kv::Label*> labels;
    for (size_t k = 0; k < std::size(names_); ++k)
        if (auto* l = dynamic_cast<kv::Label*>(panel->getChildByName(names_[k]))) {
            l->setString(texts[k]);
            // The spacing step may have shrunk this label for an earlier prospect with a long
            // name. Without the reset, a recycled label would stay small.
            l->setScale(1);
            labels.push_back(l);
        }
    keepLabelsApart(labels, scaled(4), W - scaled(4));
    return cell;
}

void CareerDraftScene::clickDraftee(kv::Ref* sender, kv::WidgetButton::TouchEventType type) {
    auto* button = dynamic_cast<kv::WidgetButton*>(sender);
    if (!button || !handleTouchOnUiButton(button, type)) return;
    // The button's name is the pool index that addAvailable gave it.
    const int n = std::atoi(button->getName().c_str());
    if (!DraftPoolManager::fetch(candidate, n)) return;
    // The dialog uses the position type as an index into its table of heights, so a type outside
    // the range stops here.
    if (candidate.position_type < 0 || candidate.position_type >= kDraftPositionTypes) return;
    displayConfirmation();
}

// The first line is the dialog's title and the last the red note; displayConfirmation lays out
// what lies between. It recognises the headings by their exact text, so rewording one here means
// changing it there too.
std::vector<std::string> CareerDraftScene::confirmationLines(const Draftee& d) {
    const std::string first = field_text(d.first_name, 24), last = field_text(d.last_name, 24);
    const char* pos = DrafteeManager::longPositionText(d.position_type);
    auto r = [&d](const char* fmt, int byte) { return format(fmt, byteAt(&d, byte)); };
    switch (d.position_type) {
        case kDraftQB:
            return {format("Draft %s %s at Quarterback?", first.c_str(), last.c_str()),
                    "ATTRIBUTES",
                    r("Strength: %d", 122),
                    r("Quickness: %d", 124),
                    r("Speed: %d", 123),
                    r("Read: %d", 133),
                    r("Leadership: %d", 134),
                    "COMPLETE PASSES",
                    r("Short Passes: %d", 127),
                    r("Medium Passes: %d", 128),
                    r("Long Passes: %d", 129),
                    "AVOID INTERCEPTIONS",
                    r("Short Passes: %d", 130),
                    r("Medium Passes: %d", 131),
                    r("Long Passes: %d", 132),
                    "For balance, you can draft only one QB"};
        case kDraftHB:
        case kDraftFB:
        case kDraftTE:
        case kDraftWR:
            // Read and Leadership appear here although carrierLayout has no columns for them, so
            // the dialog is where the user sees them for these positions. Wide receivers also get
            // a different note, since two of them may be drafted.
            return {format("Draft %s %s at %s?", first.c_str(), last.c_str(), pos),
                    "ATTRIBUTES",
                    r("Strength: %d", 122),
                    r("Quickness: %d", 124),
                    r("Speed: %d", 123),
                    r("Receiving: %d", 126),
                    r("Read: %d", 133),
                    r("Leadership: %d", 134),
                    d.position_type == kDraftWR
                        ? format("For balance, you can draft only %d %ss", 2, pos)
                        : format("For balance, you can draft only one %s", pos)};
        case kDraftLB:
        case kDraftDB:
            return {format("Draft %s %s at %s?", first.c_str(), last.c_str(), pos),
                    "ATTRIBUTES",
                    r("Run Defense: %d", 135),
                    r("Pass Defense: %d", 136),
                    r("Reaction: %d", 137),
                    format("For balance, you can draft only %d %ss", 2, pos)};
        case kDraftOffLine:
            return {"Draft Offensive Line?", "ATTRIBUTES", r("Run Blocking: %d", 116),
                    r("Pass Blocking: %d", 117),
                    "For balance, you can draft only one offensive line"};
        case kDraftDefLine:
            return {
                "Draft Defensive Line?",   "ATTRIBUTES",
                r("Run Defense: %d", 118), r("Pass Defense: %d", 119),
                r("Pass Rush: %d", 120),   "For balance, you can draft only one defensive line"};
        case kDraftKicker:
            return {format("Draft %s %s at Kicker?", first.c_str(), last.c_str()),
                    "ATTRIBUTES",
                    r("PAT Pct: %d", 138),
                    r("Average Kickoff: %d", 139),
                    "FIELDGOAL PERCENTAGES",
                    r("18-19 Yds: %d", 140),
                    r("20-29 Yds: %d", 141),
                    r("30-39 Yds: %d", 142),
                    r("40-49 Yds: %d", 143),
                    r("50+ Yds: %d", 144),
                    "For balance, you can draft only one kicker"};
        case kDraftPunter:
            return {format("Draft %s %s at Punter?", first.c_str(), last.c_str()),
                    "ATTRIBUTES",
                    r("Average Punt: %d", 146),
                    r("Inside 20: %d%%", 147),
                    r("Blocked: %d%%", 148),
                    r("Returned: %d%%", 149),
                    r("Avg Return: %d yds", 150),
                    "For balance, you can draft only one punter"};
        case kDraftKR:
            return {format("Draft %s %s as a Kick Returner?", first.c_str(), last.c_str()),
                    "ATTRIBUTES",
                    r("Average Return: %d", 152),
                    r("Longest: %d", 153),
                    r("TD Pct: %d", 154),
                    "For balance, you can draft only one kick returner"};
        default:
            return {format("Draft %s %s as a Punt Returner?", first.c_str(), last.c_str()),
                    "ATTRIBUTES",
                    r("Average Return: %d", 156),
                    r("Longest: %d", 157),
                    r("TD Pct: %d", 158),
                    "For balance, you can draft only one punt returner"};
    }
}

void CareerDraftScene::displayConfirmation() {
    // Least height for each position type, before scaling, so a new type needs an entry. The
    // dialog takes the larger of this and the height its lines need.
    static const float kHeights[kDraftPositionTypes] = {280, 240, 240, 240, 240, 180, 180,
                                                        300, 220, 180, 180, 160, 200};
    const std::vector<std::string> lines = confirmationLines(candidate);
    // Where each line between the title and the note stands: its column
    // and its line (in steps below the first); the note two steps below
    // the last rating.
    enum class Column { kLeft, kRight, kCentred };
    struct Place {
        Column column;
        float at;
    };
    const bool qb = candidate.position_type == kDraftQB;
    std::vector<Place> places;
    float line = 0;
    // Skips the title and the note, so places[i - 1] belongs to lines[i]. The left column moves
    // line on by one step each time, and when the loop ends it stands one step below the lowest
    // rating.
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        if (qb && i >= 7) {
            // Quarterbacks: the passing ratings in a second column.
            const float at = i < 11 ? static_cast<float>(i - 7) : static_cast<float>(i - 11) + 4.5f;
            places.push_back({Column::kRight, at});
            line = std::max(line, at + 1);
            continue;
        }
        if (lines[i] == "FIELDGOAL PERCENTAGES") {
            // For a kicker the three lines before take steps 0 to 2, so this heading goes to 3.5,
            // the five distances to 4.5 through 8.5, and the note to 10.5.
            line += 0.5f;
            places.push_back({Column::kCentred, line});
        } else {
            places.push_back({Column::kLeft, line});
        }
        line += 1;
    }
    const float note_at = line + 1;

    DialogConfig_s c;
    const float step = scaled(20);
    c.width = scaled(380);
    // Tall enough that the note stands whole above the button bar.
    c.height = std::max(scaled(kHeights[candidate.position_type]),
                        2 * c.marginY + c.titleBarHeight + scaled(4) + (note_at + 1) * step +
                            scaled(4) + c.buttonBarHeight);
    c.title = lines.front();
    c.bodyAnchor = {0.5f, 0.5f};
    c.options = {"Hmm, Not Yet"};
    c.okLabel = "Yes!";
    c.okFirst = false;
    c.target = this;
    c.handler = H(&CareerDraftScene::clickConfirmDraftee);
    FlexDialog* d = FlexDialog::create(c);
    if (!d) return;
    currentDialog = d;
    addChild(d, 25, "confirmDialog");
    kv::Scale9Sprite* panel = d->getInnerPanel();
    // The texts are placed on the inner panel, so without it the dialog stays up with its title
    // and buttons alone.
    if (!panel) return;
    const kv::Size ps = panel->getContentSize();
    const float top = ps.height - c.titleBarHeight - scaled(4);
    const kv::Color3B blue{46, 100, 168};
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const Place& p = places[i - 1];
        const bool title = lines[i] == "ATTRIBUTES" || lines[i] == "COMPLETE PASSES" ||
                           lines[i] == "AVOID INTERCEPTIONS" || lines[i] == "FIELDGOAL PERCENTAGES";
        // Right and centred lines share the middle as their x and differ by the anchor in the call
        // below: a right line begins at the middle, a centred one spreads evenly around it.
        const float x = p.column == Column::kLeft ? scaled(4) : ps.width / 2;
        addLabel(panel, lines[i], smallFont, 1, title ? blue : kv::Color3B::BLACK, x,
                 top - p.at * step, 2, {p.column == Column::kCentred ? 0.5f : 0.0f, 1});
    }
    addLabel(panel, lines.back(), smallFont, 1, kRed, ps.width / 2, top - note_at * step, 2,
             {0.5f, 1});
}

void CareerDraftScene::clickConfirmDraftee(kv::Ref* sender, Event) {
    const int n = takeAnswer(sender);
    // -1 is the answer of the "Yes!" button; anything else means the user declined and nothing is
    // drafted.
    if (n != -1) return;
    // Uses the prospect that clickDraftee stored in candidate. The answer is checked in full,
    // because what the list showed when it was built may no longer hold.
    const DraftPickResult result = DraftManager::userPicks(candidate.pool_index);
    if (result == DraftPickResult::kGroupFull || result == DraftPickResult::kNotOnTheClock ||
        result == DraftPickResult::kNotAvailable) {
        // The refusals leave the user on this screen with the reason. For a full group the text is
        // the one the list itself shows in place of the available prospects.
        displayAlert("Pick Not Made",
                     result == DraftPickResult::kGroupFull
                         ? listLayout(candidate.position_type).cannot
                     : result == DraftPickResult::kNotAvailable
                         ? "That player has already been drafted."
                         : "Another team is on the clock, so this pick cannot be made now.",
                     "Ok, Thanks!");
        return;
    }
    // A different case from the refusals above, with its own alert; the user stays on this screen
    // here too instead of moving on.
    if (result == DraftPickResult::kNotSaved) {
        alertDraftNotSaved(this, "Pick Not Saved", "pick");
        return;
    }
    // The order matters: top() is read after pop(), so it names the screen underneath and not this
    // one.
    pop();
    runSceneWithID(top());
}

void CareerDraftScene::tapHelpButton(kv::Ref*, Event) {
    DialogConfig_s c = recordsHelpConfig(
        "KVO Draft Screen",
        "You are viewing the current Draft Pool.\n\nTap bottom buttons to select general "
        "categories, and then tap upper "
        "tabs to view specific positions.  Tap the All Players button to see a read-only list of "
        "all players in this "
        "draft.\n\nTap any available player to view his details and decide whether to draft "
        "him.\n\nWhen viewing a "
        "position, there are three groupings:\nFirst, your Current Roster displays your current "
        "players and "
        "ratings.\nNext is the list of draftees still available at that position.\nFarther down is "
        "the list of "
        "draftees who have already been taken at the position.\n\nYou can also tap Back if you'd "
        "rather not choose yet.");
    openDialog(c);
}

void CareerDraftScene::tapBackButton(kv::Ref*, Event) {
    goBack();
}
