#include "screens/career/career_roster_management_scene.h"

#include <cstdio>
#include <cstring>

#include "core/league_file.h"
#include "core/season_files.h"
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
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

int CareerRosterManagementScene::resetScrollerToTop = 1;

namespace {

template <class T>
kv::Control::Handler H(void (T::*fn)(kv::Ref*, kv::Control::EventType)) {
    return kv::controlHandler(fn);
}

std::string format(const char* fmt, auto... args) {
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

std::string field(const char* p, size_t n) {
    return std::string(p, strnlen(p, n));
}

const kv::Color3B kImprove{0, 153, 76};
const kv::Color3B kDecline{196, 1, 1};
const kv::Color3B kBandBlue{46, 100, 168};

int byteAt(const void* record, int offset) {
    int8_t v = 0;
    std::memcpy(&v, static_cast<const uint8_t*>(record) + offset, 1);
    return v;
}

/// A rating column: header, byte of the entry, whether a lower value is
/// better, and its format.
struct Column {
    const char* title;
    int byte;
    bool lower_better = false;
    const char* format = "%d";
};

/// One table: its title, the group's entries on the roster and how many
/// are kept, its columns and the bytes whose change marks a name with "*".
struct Group {
    const char* title;
    int rows;
    int kept;
    std::vector<Column> columns;
    std::vector<std::pair<int, int>> compared;  ///< inclusive byte ranges
};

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

const Group& group(int g) {
    using namespace roster_group;
    static const std::vector<Column> back = {
        {"Str", 72}, {"Qck", 74}, {"Spd", 73}, {"Recv", 76}, {"Fum%", 75, true}};
    static const std::vector<Column> defence = {{"Rush", 85}, {"Pass", 86}, {"Reaction", 87}};
    static const Group groups[kGroups] = {
        {"Offensive Line", 2, 1, {{"Run Blocking", 72}, {"Pass Blocking", 73}}, {{72, 73}}},
        {"Defensive Line", 2, 1, {{"vs Run", 72}, {"vs Pass", 73}, {"Pass Rush", 74}}, {{72, 74}}},
        {"QBs",
         kQbRows,
         kQbKept,
         {{"\nShort", 77},
          {"Completions\n      Med", 78},
          {"\nLong", 79},
          {"\nShort", 80},
          {"Interceptions\n       Med", 81},
          {"\nLong", 82}},
         {{72, 75}, {77, 84}}},
        {"Halfbacks", kHbRows, kHbKept, back, {{72, 76}}},
        {"Fullbacks", kFbRows, kFbKept, back, {{72, 76}}},
        {"Tight Ends", kTeRows, kTeKept, back, {{72, 76}}},
        {"Wide Receivers", kWrRows, kWrKept, back, {{72, 76}}},
        {"Linebackers", kLbRows, kLbKept, defence, {{85, 87}}},
        {"Defensive Backs", kDbRows, kDbKept, defence, {{85, 87}}},
        {"Kicker",
         kKickerRows,
         kKickerKept,
         {{"\n18-19", 90, false, "%d%%"},
          {"\n20-29", 91, false, "%d%%"},
          {"Fieldgoal Pct\n    30-39", 92, false, "%d%%"},
          {"\n40-49", 93, false, "%d%%"},
          {"\n50+yds", 94, false, "%d%%"}},
         {{88, 94}}},
        {"Punter",
         kPunterRows,
         kPunterKept,
         {{"Avg", 100, false, "%d yds"},
          {"Inside 20", 101, false, "%d%%"},
          {"Blocked", 102, true, "%d%%"}},
         {{100, 104}}},
        {"Kick Returners", kKrRows, kKrKept, {{"Avg", 96}, {"Lng", 97}, {"TD %", 98}}, {{96, 98}}},
        {"Punt Returners",
         kPrRows,
         kPrKept,
         {{"Avg", 106}, {"Lng", 107}, {"TD %", 108}},
         {{106, 108}}},
    };
    return groups[g];
}

player_s* groupRows(ExtendedRoster& r, int g) {
    switch (g) {
        case kQb:
            return r.qb;
        case kHb:
            return r.hb;
        case kFb:
            return r.fb;
        case kTe:
            return r.te;
        case kWr:
            return r.wr;
        case kLb:
            return r.lb;
        case kDb:
            return r.db;
        case kKicker:
            return r.kicker;
        case kPunter:
            return r.punter;
        case kKr:
            return r.kr;
        case kPr:
            return r.pr;
        default:
            return nullptr;
    }
}

int32_t entryId(ExtendedRoster& r, int g, int i) {
    if (g == kOffLine) return r.off_line[i].id;
    if (g == kDefLine) return r.def_line[i].id;
    return groupRows(r, g)[i].c.list_idx;
}

const void* entryRecord(ExtendedRoster& r, int g, int i) {
    if (g == kOffLine) return &r.off_line[i];
    if (g == kDefLine) return &r.def_line[i];
    return &groupRows(r, g)[i];
}

/// The comparison entry: the same player on the reference team, or null.
const player_s* comparison(const team_s& ref, int32_t id) {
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

}  // namespace

kv::Scene* CareerRosterManagementScene::createScene() {
    return kvoCreateScene<CareerRosterManagementScene>();
}

CareerRosterManagementScene::CareerRosterManagementScene() {
    bannerHeight = scaled(40);
}

void CareerRosterManagementScene::setIncludeOptions() {
    KvoScrollLayer::setIncludeOptions();
    includeTabBar = 1;
}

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

void CareerRosterManagementScene::commonPrework() {
    readCareer();
    readTeam(curr_career.user_team, currentTeam);
    if (curr_career.phase == kPhasePreseason)
        refTeam = currentTeam;
    else if (readTeamPreviousRatings(refTeam) == 0)
        refTeam = currentTeam;  // no previous record: nothing shows as changed
    rowHeight = scaled(40);
    leftMargin = scaled(2);
}

void CareerRosterManagementScene::prework() {
    commonPrework();
    rosterRebuilt = ExtendedRosterManager::loadOrRebuild(editRoster);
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
    addTabButtonAtPosition(b, 5, 6);
}

std::string CareerRosterManagementScene::nameText(int g, int i) {
    const int32_t id = entryId(editRoster, g, i);
    std::string name;
    if (g == kOffLine || g == kDefLine) {
        name = g == kOffLine ? "Offensive Line" : "Defensive Line";
    } else {
        const player_s& p = groupRows(editRoster, g)[i];
        name = field(p.c.last_name, sizeof p.c.last_name);
    }
    if (id == kRowDraftee) {
        name += " (R)";
    } else {
        const void* rec = entryRecord(editRoster, g, i);
        bool changed = false;
        const bool line = g == kOffLine || g == kDefLine;
        const player_s* ref = line ? nullptr : comparison(refTeam, id);
        for (auto [from, to] : group(g).compared)
            for (int b = from; b <= to; ++b) {
                if (line)
                    changed = changed || byteAt(rec, b) != lineReferenceByte(refTeam, g, b);
                else if (ref)
                    changed = changed || byteAt(rec, b) != byteAt(ref, b);
            }
        if (changed) name += "*";
    }
    if (i >= group(g).kept) name += " (X)";
    return name;
}

void CareerRosterManagementScene::addGroup(int g, float& y) {
    const Group& layout = group(g);
    const kv::Size v = visibleSize();
    const float W = v.width;
    const bool line = g == kOffLine || g == kDefLine;
    // Positions: name, [age], the ratings, [down, up].
    const int positions =
        static_cast<int>(layout.columns.size()) + (line ? 0 : 1) + (manageMode ? 2 : 0);
    const float first = W * 0.24f;
    const float step = (W * 0.71f) / static_cast<float>(std::max(1, positions));
    std::vector<float> xs;
    if (line) {
        // The line tables' few columns sit right of the unit's name.
        const float from = W * (g == kOffLine ? 0.45f : 0.4f),
                    to = W * (manageMode ? 0.64f : 0.85f);
        const int n = static_cast<int>(layout.columns.size());
        for (int k = 0; k < n; ++k)
            xs.push_back(n > 1 ? from + (to - from) * static_cast<float>(k) / (n - 1) : from);
        if (manageMode) {
            xs.push_back(W * 0.8f);
            xs.push_back(W * 0.9f);
        }
    } else {
        for (int k = 0; k < positions; ++k) xs.push_back(first + step * static_cast<float>(k));
    }

    KvoFlexPanel* head = createBannerLayer(rowHeight, false, kBandBlue, kv::Color3B::WHITE, false);
    if (head) {
        head->setAnchorPoint({0, 1});
        head->setPosition(0, y);
        scrollContentNode->addChild(head, 1, layout.title);
        const float mid = rowHeight / 2;
        addLabel(head, layout.title, smallFont, 1, kv::Color3B::WHITE, leftMargin, mid, 2,
                 {0, 0.5f});
        int k = 0;
        if (!line)
            addLabel(head, "Age", smallFont, 0.9f, kv::Color3B::WHITE, xs[k++], mid, 2,
                     {0.5f, 0.5f});
        for (const Column& c : layout.columns)
            addLabel(head, c.title, smallFont, 0.8f, kv::Color3B::WHITE, xs[k++], mid, 2,
                     {0.5f, 0.5f});
        if (manageMode)
            addLabel(head, "Manage", smallFont, 0.9f, kv::Color3B::WHITE, (xs[k] + xs[k + 1]) / 2,
                     mid, 2, {0.5f, 0.5f});
    }
    int shown = 0;
    for (int i = 0; i < layout.rows; ++i) {
        const int32_t id = entryId(editRoster, g, i);
        if (id == kRowEmpty) continue;
        y -= rowHeight;
        const kv::Color3B colour = rowColor(shown++ % 2 == 0 ? 1 : 0);
        kv::Scale9Sprite* row =
            createPanel(W, rowHeight, 255, colour, "btn_white_rectangle_up.png", false);
        row->setAnchorPoint({0, 1});
        row->setPosition(0, y);
        scrollContentNode->addChild(row, 1);
        const float mid = rowHeight / 2;
        const bool cut = i >= layout.kept;
        addLabel(row, nameText(g, i), smallFont, 1, cut ? kDecline : kv::Color3B::BLACK, leftMargin,
                 mid, 2, {0, 0.5f});
        const void* rec = entryRecord(editRoster, g, i);
        const player_s* ref = line ? nullptr : comparison(refTeam, id);
        int k = 0;
        if (!line) {
            const int age = byteAt(rec, 59) + curr_career.seasons_completed - byteAt(rec, 58);
            addLabel(row, format("%d", age), smallFont, 1, kv::Color3B::BLACK, xs[k++], mid, 2,
                     {0.5f, 0.5f});
        }
        for (const Column& c : layout.columns) {
            const int value = byteAt(rec, c.byte);
            kv::Color3B tint = kv::Color3B::BLACK;
            int change = 0;
            if (id != kRowDraftee && (line || ref)) {
                const int before =
                    line ? lineReferenceByte(refTeam, g, c.byte) : byteAt(ref, c.byte);
                if (value != before) change = ((value > before) != c.lower_better) ? 1 : -1;
            }
            if (change > 0) tint = kImprove;
            if (change < 0) tint = kDecline;
            const float x = xs[k++];
            const kv::Size s =
                addLabel(row, format(c.format, value), smallFont, 1, tint, x, mid, 2, {0.5f, 0.5f});
            if (change != 0) {
                if (kv::Sprite* arrow =
                        kv::Sprite::createWithSpriteFrameName("left_triangle.png")) {
                    arrow->setScale(0.5f, 0.2f);
                    arrow->setRotation(change > 0 ? 90 : -90);
                    arrow->setColor(tint);
                    arrow->setPosition(
                        x, change > 0 ? mid + s.height - scaled(2) : mid - s.height + scaled(2));
                    row->addChild(arrow, 3, change > 0 ? "up" : "down");
                }
            }
        }
        if (!manageMode) continue;
        auto arrowButton = [&](bool down, float x) {
            KvoButtonConfig c;
            c.frameName = "btn_white_up.png";
            c.fillColor = colour;
            c.graphicName = "left_triangle.png";
            c.graphicColor = kv::Color3B::BLACK;
            c.graphicPosition = {0.5f, 0.5f};
            c.teamColors = 0;
            c.border = 0;
            c.selectionFilter = 0;
            c.width = rowHeight * 1.2f;
            c.height = rowHeight * 2.2f;
            KvoFlexButton* b =
                KvoFlexButton::create(c, this,
                                      down ? H(&CareerRosterManagementScene::demote)
                                           : H(&CareerRosterManagementScene::promote));
            if (!b) return;
            b->setName(format("%d", i));
            b->setTag(g);
            b->setScale(line ? 0.7f : 0.8f, 0.4f);
            b->setRotation(down ? -90 : 90);
            b->setPosition(x, mid);
            row->addChild(b, 4);
        };
        if (i + 1 < layout.rows && entryId(editRoster, g, i + 1) != kRowEmpty)
            arrowButton(true, xs[k]);
        if (i > 0) arrowButton(false, xs[k + 1]);
    }
    y -= rowHeight;
}

void CareerRosterManagementScene::addContent() {
    if (!scrollContentNode) return;
    clearScrollContent();
    float y = 0;
    static const int kOrder[] = {kOffLine, kDefLine, kQb,     kHb,     kFb, kTe, kWr,
                                 kLb,      kDb,      kKicker, kPunter, kKr, kPr};
    for (size_t n = 0; n < std::size(kOrder); ++n) {
        addGroup(kOrder[n], y);
        if (n + 1 < std::size(kOrder)) y -= scaled(2);
    }
    const float total = -y;
    scrollContentNode->setAnchorPoint({0, 1});
    scrollContentNode->setPosition(0, total);
    if (scrollView) scrollView->setContentSize(kv::Size(visibleSize().width, total));
    resetScrollview();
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

void CareerRosterManagementScene::demote(kv::Ref* sender, Event) {
    auto* n = dynamic_cast<kv::Node*>(sender);
    if (!n) return;
    const int g = n->getTag(), i = std::atoi(n->getName().c_str());
    if (g < 0 || g >= kGroups || i < 0 || i > group(g).rows - 2) return;
    swapEntries(editRoster, g, i, i + 1);
    saveScrollPosition();
    addContent();
}

void CareerRosterManagementScene::promote(kv::Ref* sender, Event) {
    auto* n = dynamic_cast<kv::Node*>(sender);
    if (!n) return;
    const int g = n->getTag(), i = std::atoi(n->getName().c_str());
    if (g < 0 || g >= kGroups || i < 1 || i >= group(g).rows) return;
    swapEntries(editRoster, g, i - 1, i);
    saveScrollPosition();
    addContent();
}

void CareerRosterManagementScene::tapHelpButton(kv::Ref*, Event) {
    addDetailsDialog(16, true);
}

void CareerRosterManagementScene::tapBackButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    if (top() == CAREER_PRESEASON_ROSTER && !ExtendedRosterManager::save(editRoster)) {
        displayAlert("Roster Not Saved", "Your roster order could not be saved.", "Ok, Thanks!");
        tapsEnabled = 1;
        return;
    }
    leavingForGood = 1;
    pop();
    runSceneWithID(top());
}

void CareerRosterManagementScene::clickAdvanceButton(kv::Ref*, Event) {
    DialogConfig_s c;
    c.width = scaled(326);
    c.height = scaled(220);
    c.title = "Finish Offseason?";
    c.body =
        "If you advance to the Season phase,\nyour roster is finalized.\n\nAll extra players at "
        "each position will be "
        "cut from your team.\n\nAre you ready to advance?";
    c.bodyAnchor = {0.5f, 0.5f};
    c.options = {"Oops, No!", "Yes, Let's Go!"};
    c.handler = H(&CareerRosterManagementScene::clickAdvanceOption);
    openDialog(c);
}

bool CareerRosterManagementScene::persistUpdatedRoster() {
    readSeasonStruct();
    CareerManager::updateCareerRosterFromExtendedRoster(curr_career.user_team, editRoster);
    const bool league_ok = writeCareerStats() != 0;
    const bool season_ok = writeSeasonStruct() != 0;
    return league_ok && season_ok;
}

void CareerRosterManagementScene::clickAdvanceOption(kv::Ref* sender, Event) {
    const int n = buttonNumber(sender);
    closeCurrentDialog();
    if (top() == CAREER_PRESEASON_ROSTER && !ExtendedRosterManager::save(editRoster)) {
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
    CareerManager::advancePhase();
    leavingForGood = 1;
    pop();
    runSceneWithID(top());
}
