/*
 * Turns two stored outcomes, one for an accepted foul and one for a declined one, into a panel of
 * text, and the closing tap into a choice for the penalty code. addContent first settles who
 * decides, since a computer side's answer must exist before it can be written out, then stacks the
 * headlines and fills one or two inner boxes. The wording functions take their facts from the
 * global game record; addLine draws the words at a cursor shared by the dialog and its boxes. done
 * stores a human choice, finishes the penalty and runs the scene of the state then on top.
 */
#include "screens/play/penalty_scene.h"

#include <algorithm>
#include <cstdio>

#include "core/penalties.h"
#include "core/positions.h"
#include "core/random.h"
#include "core/tackles.h"
#include "dispatch/state_machine.h"
#include "playcalling/computer_coach.h"
#include "records/game_record.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog.h"
#include "ui/fonts.h"
#include "ui/game_lookup.h"
#include "ui/handler.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

using kv::Color3B;

namespace {

const Color3B kRed(196, 1, 1);

bool tabletClass() {
    return isIpadStd() || isIpadHd();
}

// As addContent reads it, 1 is a dead ball foul, 2 offsetting fouls and 3 an optional penalty.
// Status 4 is optional or not depending on the play, see penaltyIsOptional.
int penaltyStatus() {
    return game.result.penalty[0];
}
int penaltyId() {
    return game.result.penalty[3];
}

// The side that fouled; a damaged byte counts as the home side.
int foulingSide() {
    return game.result.penalized_side == 1 ? 1 : 0;
}
int optionSide() {
    return 1 - foulingSide();
}

// An id outside the table, or a row without text, gives the unknown text, so a bad id neither
// reads past the table nor builds a string from null.
std::string penaltyName(int id) {
    if (id < 0 || id >= kPenaltyRows || !penalties[id].text) return kUnknownText;
    return penalties[id].text;
}

// Slots as read here: 0 the side with the ball, 1 the spot, 2 yards to go, 3 the down, 4 the
// result, 5 the scoring code, 6 the state that follows. Any option other than 1 means declined.
const int16_t* outcome(int option) {
    return option == 1 ? game.penalty_accepted_outcome : game.penalty_declined;
}

// Spots run from side 0's goal line to side 1's at 100, so the far half is counted back: spot 28
// is side 0's 28, and spot 72 is side 1's 28.
std::string placeText(int spot) {
    if (spot == 50) return "Midfield";
    char buf[64];
    if (spot < 50)
        std::snprintf(buf, sizeof buf, "the %s %d", sideTeamNameCap(0).c_str(), spot);
    else
        std::snprintf(buf, sizeof buf, "the %s %d", sideTeamNameCap(1).c_str(), 100 - spot);
    return buf;
}

std::string ifLine(int option) {
    return "If " + sideTeamNameCap(optionSide()) + " " + (option == 1 ? "accepts" : "declines") +
           ",";
}

}  // namespace

bool PenaltyScene::init() {
    if (!KvoBaseLayer::init()) return false;
    prelogic();
    addContent();
    // The screen's own tab bar replaces the one the base built, and with
    // it the base's Replay button: add it again.
    addTabLayer(255);
    if (includeReplay) addReplayButton(4);
    return true;
}

void PenaltyScene::onExit() {
    unscheduleAllCallbacks();
    KvoBaseLayer::onExit();
}

void PenaltyScene::setIncludeOptions() {
    KvoBaseLayer::setIncludeOptions();
    // Set after the base call so that this value stands; init reads it to decide on the Replay
    // button.
    includeReplay = game.animation_state != 0 ? 1 : 0;
}

// A status 4 foul leaves a choice only if it was not a runback foul and the result code is 12 or
// more; otherwise the panel announces it as enforced, with a single Ok.
bool PenaltyScene::penaltyIsOptional() {
    const int status = penaltyStatus();
    return status == 3 ||
           (status == 4 && game.result.runback_foul == 0 && game.result.result_code > 11);
}

// Without a heading the text begins with the "If ..." line, giving four lines for a down and three
// for a kickoff or a PAT retry. displayOption relies on those lengths.
std::vector<std::string> PenaltyScene::situationLines(int option, bool headed) {
    std::vector<std::string> lines;
    if (!headed) lines.push_back(ifLine(option));
    const int16_t* o = outcome(option);
    const int holder = o[0] == 1 ? 1 : 0;
    const std::string T = sideTeamNameCap(holder);
    const int spot = o[1];
    const std::string P = placeText(spot);
    const bool kickoff = o[6] == KOSTATE;
    // A following kickoff state alone is not enough for the kickoff wording: one of these three
    // conditions must hold too. Otherwise the outcome is worded as a PAT retry or an ordinary
    // down.
    if (kickoff && (penaltyId() == 22 || (penaltyStatus() == 4 && score_occurred() != 0) ||
                    (option == 1 && game.result.runback_foul == 0))) {
        lines.push_back(T + " will kick off");
        lines.push_back("from " + P);
    } else if (game.conversion_pending != 0) {
        lines.push_back(T + " will retry the PAT");
        lines.push_back("from " + P);
    } else {
        lines.push_back(T + (headed ? " has the ball," : " ball,"));
        const int down = o[3];
        // Downs count from 1 but the table from 0, so down 3 reads entry 2; anything outside 1 to
        // 4 would miss the table and becomes the unknown text.
        const std::string ordinal = down >= 1 && down <= 4 ? down_num_str[down - 1] : kUnknownText;
        // The yards to the goal the holder attacks: side 0 attacks spot 100.
        if (o[2] == get_yl(1 - holder, spot))
            lines.push_back(ordinal + " and Goal");
        else
            lines.push_back(ordinal + " and " + std::to_string(o[2]));
        lines.push_back((spot == 50 ? "at " : "on ") + P);
    }
    return lines;
}

// Gives two lines, the condition and a scoring headline, when the outcome scores or a PAT fails.
// The result code is tested before the scoring code, and with neither matching the ordinary
// situation lines are returned.
std::vector<std::string> PenaltyScene::optionLines(int option) {
    const int16_t* o = outcome(option);
    const int result = o[4], scoring = o[5];
    const int holder = o[0] == 1 ? 1 : 0;
    std::string word;
    int credited = holder;
    if (result == 3) {
        word = game.conversion_pending ? "Conversion" : "Touchdown";
    } else if (result == 4) {
        word = game.conversion_pending ? "PAT Good" : "Fieldgoal";
    } else if (fieldgoalMissed(result) && game.conversion_pending) {
        word = "PAT No Good";
    } else if (scoring == 21) {
        word = "Safety";
        // A safety scores for the side without the ball: with holder 0, side 1 is named.
        credited = 1 - holder;
    } else if (scoring == 3) {
        word = "Touchdown";
    } else {
        return situationLines(option, false);
    }
    std::string line = word + ", " + sideTeamNameCap(credited);
    if (word != "PAT No Good") line += "!";
    return {ifLine(option), line};
}

void PenaltyScene::addLine(const std::string& text, const Color3B& colour, float gap_heights) {
    if (!panelContent_) return;
    kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
    if (!l) return;
    // The cursor is the top edge of the last line and the gap runs from top to top, in screen
    // units rather than in lines. From 200, with a label 10 high and a gap of 12.5, the next line
    // starts at 187.5, leaving 2.5 blank.
    labelY_ -= gap_heights;
    l->setColor(colour);
    // Long team names would run over the panel's edge (and into the other
    // panel): such a line is drawn smaller.
    fitLabelWidth(l, panelContent_->getContentSize().width - scaled(6));
    l->setAnchorPoint({0.5f, 1});
    l->setPosition(panelContent_->getContentSize().width / 2, labelY_);
    panelContent_->addChild(l, 2);
    // Measured after the fitting, so the spacing below a shrunken line follows its drawn height.
    lastLabelHeight_ = l->getContentSize().height;
}

void PenaltyScene::addContent() {
    preselectAcceptPenalty();
    const float board = scoreboard ? scoreboard->getContentSize().height : 0;
    const float vh = visibleSize().height, vw = visibleSize().width;
    if (kv::Sprite* ref = kv::Sprite::create("ref_penalty.png")) {
        float scale = (vh - board - scaled(40)) / (vh - board);
        ref->setScale(scale > 1.0f ? 1.0f : scale);
        ref->setAnchorPoint({0, 0});
        ref->setPosition(screenLeftX() + scaled(isIphone5() ? 8 : 3), screenBottomY() + scaled(43));
        addChild(ref, 1, "referee");
    }
    const int status = penaltyStatus();
    const bool optional = status != 2 && penaltyIsOptional();
    const bool human_choice = optional && game.comp_controlled[optionSide()] != 1;
    // The computer must decide before any text is written: the headline and the single box below
    // both read game.penalty_accepted.
    if (optional && !human_choice) comp_play(PENSTATE, 0);

    DialogConfig_s c;
    c.title = "Penalty on the Play!";
    c.innerColor = Color3B(156, 202, 255);
    c.width = vw * 0.68f - (tabletClass() ? scaled(24) : 0) - (isIphone5() ? 0 : scaled(6));
    // Taller on the tablets, but never over the tab bar (40) or the
    // scoreboard: 4 clear of each.
    c.height = std::min(vh - board - scaled(54) + (tabletClass() ? scaled(32) : 0),
                        vh - board - scaled(40) - scaled(8));
    c.anchor = {1, 0.5f};
    // The centre lies midway between the tab bar and the scoreboard: unscaled, a height of 320
    // with a board of 40 gives (280 + 40) / 2 = 160, halfway from 40 to 280. On tablets the height
    // limit applies, as 54 - 32 = 22 is less than the 48 to be kept free.
    c.position = {screenRightX() - scaled(6), screenBottomY() + (vh - board + scaled(40)) / 2};
    c.target = this;
    c.handler = H(&PenaltyScene::clickPenaltyOption);
    c.okFirst = false;
    if (human_choice) {
        c.okLabel = "Accept the Penalty";
        c.options = {"Decline"};
    } else {
        c.okLabel = "Ok";
    }
    FlexDialog* d = FlexDialog::createPanelOnly(c);
    if (!d || !d->getFramePanel()) return;
    penaltyDialog = d->getFramePanel();
    addChild(penaltyDialog, 25, "penaltyDialog");
    panelContent_ = penaltyDialog;
    // The configuration is still needed here: its margin and title bar height tell where the free
    // area of the frame begins.
    const float title_bottom = c.height - c.marginY - c.titleBarHeight;
    labelY_ = title_bottom - scaled(3);
    lastLabelHeight_ = 0;

    if (status == 2) {
        addLine("We have Offsetting Penalties:", kRed, 0);
        addLine("Offense: " + penaltyName(offsetting[0]), Color3B::BLACK, lastLabelHeight_ * 1.25f);
        addLine("Defense: " + penaltyName(offsetting[1]), Color3B::BLACK, lastLabelHeight_);
        addOptionPanels(1, labelY_ - lastLabelHeight_ - scaled(tabletClass() ? 20 : 4));
        // With no choice to make, the accepted outcome is the one described, here and for enforced
        // fouls at the end.
        describeSituation(mainPanel, 1, true);
        return;
    }
    addLine(penaltyName(penaltyId()) + ", " + sideTeamNameCap(foulingSide()), Color3B::BLACK, 0);
    const float gap = lastLabelHeight_ * 1.2f + (tabletClass() ? scaled(28) : 0);
    if (optional) {
        if (!human_choice) {
            addLine(capitalizeString(sideTeamName(optionSide()) + " " +
                                     (game.penalty_accepted != 0 ? "ACCEPTS" : "DECLINES")),
                    Color3B::BLACK, gap);
            addOptionPanels(1, labelY_ - lastLabelHeight_ * 1.8f);
            describeSituation(mainPanel, game.penalty_accepted != 0 ? 1 : 0, true);
        } else {
            addLine(sideTeamNameCap(optionSide()) + " has the option", Color3B::BLACK, gap);
            addOptionPanels(2, labelY_ - lastLabelHeight_ * 1.8f);
            displayOption(mainPanel, 1);
            displayOption(rightPanel, 0);
        }
        return;
    }
    std::string note;
    if (status == 1) {
        note = "Dead Ball Foul";
    } else if (score_occurred() != 0) {
        note = "Will Be Enforced On Kickoff";
        // This branch does more than word the note: it also hands the foul to the kickoff, before
        // the box below reads the accepted outcome.
        enforcePenaltyOnKickoff();
    } else {
        note = "Will Be Enforced After the Play";
    }
    addLine(note, kRed, gap);
    addOptionPanels(1, labelY_ - scaled(19));
    describeSituation(mainPanel, 1, true);
}

// The boxes hang from top_y by their upper edge. In a dialog 300 wide, unscaled, two boxes are 144
// wide and centred at 75 and 225, so they cover 3 to 147 and 153 to 297.
void PenaltyScene::addOptionPanels(int count, float top_y) {
    if (!penaltyDialog) return;
    const float w = penaltyDialog->getContentSize().width;
    KvoButtonConfig c;
    initButtonConfig(c);
    c.frameName = "btn_white_up.png";
    c.fillColor = Color3B(220, 220, 220);
    c.teamColors = 0;
    c.height = scaled(80);
    c.anchor = {0.5f, 1};
    c.width = count == 1 ? w * 0.95f : w / 2 - scaled(6);
    for (int i = 0; i < count; ++i) {
        KvoFlexButton* p = KvoFlexButton::create(c, nullptr, nullptr);
        if (!p) continue;
        // The boxes are buttons used only as frames, without a handler, so they are disabled.
        p->setEnabled(false);
        p->setPosition(count == 1 ? w / 2 : w * (i == 0 ? 0.25f : 0.75f), top_y);
        penaltyDialog->addChild(p, 3, i == 0 ? "mainPanel" : "rightPanel");
        (i == 0 ? mainPanel : rightPanel) = p;
    }
}

// Points addLine at the given box for a while. Only the target panel is put back afterwards; the
// cursor and line height stay those of the box, so lines of the dialog itself must be written
// before this call.
float PenaltyScene::describeSituation(kv::Node* panel, int option, bool headed) {
    if (!panel) return 0;
    kv::Node* saved = panelContent_;
    panelContent_ = panel;
    labelY_ = panel->getContentSize().height - scaled(headed ? 9 : 3);
    lastLabelHeight_ = 0;
    const std::vector<std::string> lines = situationLines(option, headed);
    // The first line sits at the cursor, the one after an "If ..." line is set 1.5 heights lower,
    // and the others follow at one height.
    for (size_t i = 0; i < lines.size(); ++i)
        addLine(lines[i], Color3B::BLACK,
                i == 0 ? 0 : (i == 1 && !headed ? lastLabelHeight_ * 1.5f : lastLabelHeight_));
    float bottom = labelY_ - lastLabelHeight_;
    panelContent_ = saved;
    return bottom;
}

void PenaltyScene::displayOption(kv::Node* panel, int option) {
    if (!panel) return;
    const std::vector<std::string> lines = optionLines(option);
    // Two lines mean a scoring headline; a situation has at least three and goes to
    // describeSituation.
    if (lines.size() != 2 || lines[1].find(',') == std::string::npos ||
        lines[0].rfind("If ", 0) != 0 || situationLines(option, false) == lines) {
        describeSituation(panel, option, false);
        return;
    }
    kv::Node* saved = panelContent_;
    panelContent_ = panel;
    labelY_ = panel->getContentSize().height - scaled(3);
    lastLabelHeight_ = 0;
    addLine(lines[0], Color3B::BLACK, 0);
    const bool no_good = lines[1].rfind("PAT No Good", 0) == 0;
    addLine(lines[1], no_good ? Color3B::BLACK : kRed, lastLabelHeight_ * 1.5f);
    panelContent_ = saved;
}

void PenaltyScene::clickPenaltyOption(kv::Ref* sender, Event) {
    // Number -1 takes the accepted outcome, as does any button for offsetting fouls; other numbers
    // decline.
    const int n = buttonNumber(sender);
    done(n == -1 || penaltyStatus() == 2 ? 1 : 0);
}

void PenaltyScene::done(int choice) {
    // A refused tap must stop here, or the penalty would be finished again.
    if (!takeTap()) return;
    // A computer side's decision was already made in addContent, so the tap must not replace it. A
    // human choice has to be stored before finish_penalty runs, and top() is read only after that.
    if (game.comp_controlled[optionSide()] != 1) decidePenalty(choice);
    finish_penalty();
    runSceneWithID(top());
}
