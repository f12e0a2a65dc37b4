// The details dialog's help texts: which text each choice gets, the fixed
// sentences, and the pattern of the paragraphs.
#include "playcalling/call_descriptions.h"

#include <gtest/gtest.h>

#include <string>

#include "dispatch/records_reset.h"
#include "records/call_codes.h"
#include "records/game_record.h"

namespace {

// Every helper turns a bare number into a call record that is zero except for the field under
// test, so a text can depend on that field alone. The tests can then walk number ranges past both
// ends of a table.
class CallDescriptions : public ::testing::Test {
  protected:
    // The blitz test writes game.hard_core, and the defence texts depend on it, so the records
    // start fresh for each test.
    void SetUp() override { reset_all_records(); }

    // The number is narrowed to the record's int8_t field, so arguments must lie in -128 to 127 to
    // arrive unchanged.
    static std::string formation(int f) {
        offcall_s c{};
        c.formation = static_cast<int8_t>(f);
        return offFormationPopupDescription(c);
    }
    static std::string play(int p) {
        offcall_s c{};
        c.play = static_cast<int8_t>(p);
        return offplayPopupDescription(c);
    }
    // One blitzer, the kBlitzMLB entry, is enough to make the call count as blitzing; the other
    // blitz flags stay 0.
    static defcall_s defence(int formation, int shift = 0, int coverage = 0, bool blitz = false) {
        defcall_s d{};
        d.formation = static_cast<int8_t>(formation);
        d.shift = static_cast<int8_t>(shift);
        d.coverage = static_cast<int8_t>(coverage);
        d.blitz[kBlitzMLB] = blitz ? 1 : 0;
        return d;
    }
    // What the choice is, then "Pros:", then "Cons:", one empty line between.
    static void expect_pattern(const std::string& text) {
        // The search strings include the empty line before each heading, so a heading run into the
        // preceding paragraph fails. Requiring pros to be above 0 makes sure that some text stands
        // before it.
        size_t pros = text.find("\n\nPros: ");
        size_t cons = text.find("\n\nCons: ");
        EXPECT_NE(pros, std::string::npos) << text;
        // A missing heading gives npos, the largest size_t, which would satisfy the order test
        // below when only Cons is absent. Both are therefore checked for presence first.
        EXPECT_NE(cons, std::string::npos) << text;
        EXPECT_LT(pros, cons) << text;
        EXPECT_GT(pros, 0u);
    }
};

TEST_F(CallDescriptions, OffensiveFormations) {
    for (int f = 0; f <= 11; ++f) {
        SCOPED_TRACE(f);
        expect_pattern(formation(f));
    }
    // Formations 12 to 14 have one sentence without Pros or Cons, so they are compared whole
    // instead of going through expect_pattern.
    EXPECT_EQ(formation(12), "Primarily a running formation");
    EXPECT_EQ(formation(13),
              "With no backs in, pass blocking is very low, but the defense now has to cover five "
              "receivers.");
    EXPECT_EQ(formation(14), "Similar to the Shotgun, but the HB lines up behind the QB.");
    // -128 and 127 are the ends of the int8_t field; the lookup must fall back there too and not
    // index outside its table.
    for (int f : {15, -1, -128, 127}) EXPECT_EQ(formation(f), "Pick a formation") << f;
}

TEST_F(CallDescriptions, PlaysShareTheirTextsByDirection) {
    EXPECT_EQ(play(kPlayOffLtTackle), play(kPlayOffRtTackle));
    EXPECT_EQ(play(kPlayCounterLt), play(kPlayCounterRt));
    EXPECT_EQ(play(kPlaySweepLt), play(kPlaySweepRt));
    EXPECT_EQ(play(kPlayFakeKickRun), play(kPlayFakeKickPass));
    // -1 is a choice with its own text, not an out-of-range number: it must differ from the plunge
    // and mention the center.
    EXPECT_NE(play(-1), play(kPlayPlunge));
    EXPECT_NE(play(-1).find("over the center"), std::string::npos);
    for (int p : {-1, 0, 1, 2, 3, 4, 6, 8, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
        SCOPED_TRACE(p);
        expect_pattern(play(p));
    }
    const std::string fake = play(kPlayFakeKickRun);
    // rfind with start position 0 can match only at the beginning, so this tests that the text
    // starts with the title.
    EXPECT_EQ(fake.rfind("Fake Kick\n\n", 0), 0u);
    EXPECT_NE(fake.find("Your chance of success decreases the more you try this during a game."),
              std::string::npos);
    const std::string pass_note =
        "If a receiver has to come back to the QB, the yardage may be shorter than the route.";
    const std::string trick_note =
        "Each trick play has reduced chances the more you call it during a game.";
    for (int p : {kPlayShortPass, kPlayMediumPass, kPlayLongPass}) {
        std::string t = play(p);
        // Comparing the tail shows that the note closes the text. A text shorter than the note
        // would make the subtraction wrap around, and substr would throw, which also fails the
        // test.
        EXPECT_EQ(t.substr(t.size() - pass_note.size()), pass_note) << p;
    }
    for (int p : {kPlayHBPass, kPlayFleaFlicker}) {
        std::string t = play(p);
        EXPECT_EQ(t.substr(t.size() - trick_note.size()), trick_note) << p;
    }
    // The option has no text of its own; neither has anything off the table.
    EXPECT_EQ(play(kPlayQBOption), play(99));
    // Without this, the equality above would also hold if both texts were empty.
    EXPECT_FALSE(play(kPlayQBOption).empty());
}

TEST_F(CallDescriptions, Routes) {
    for (int r = 0; r <= 22; ++r) {
        SCOPED_TRACE(r);
        std::string t = passPatternPopupDescription(r);
        // The fallback sentence is ruled out first, so a route that lost its text is reported as
        // such and not just as a broken pattern.
        EXPECT_NE(t, "I can't tell what pattern you mean");
        expect_pattern(t);
    }
    // 23 and 24 directly follow the last described route and must already get the fallback.
    for (int r : {23, 24, -1, 25, 100})
        EXPECT_EQ(passPatternPopupDescription(r), "I can't tell what pattern you mean") << r;
}

TEST_F(CallDescriptions, DefensiveFormations) {
    EXPECT_EQ(defFormationPopupDescription(defence(kDefFourThree)),
              "4-3-4\nFour linemen, three linebackers\n\nPros: Good vs inside runs, medium "
              "passes.\n\nCons: Weaker vs "
              "outside runs, screens, and short passes");
    EXPECT_EQ(defFormationPopupDescription(defence(kDefPrevent)),
              "Prevent (3-2-6)\nSix defensive backs in deep zones.\n\nPros: Excellent vs deep "
              "passes, good vs "
              "medium\n\nCons: terrible vs runs, screens, short passes.");
    for (int f : {int{kDefFlex}, 7, 8, 9, -1, 50})
        EXPECT_EQ(defFormationPopupDescription(defence(f)), "") << f;
    const std::string blitz =
        "Blitz: Rush more men to pressure the QB.\n\nPros: Excellent vs medium, long passes, "
        "causes more fumbles on "
        "runs.\n\nCons: Risks big gains, more defensive penalties.";
    // Casual calling shows the blitz text for any blitzing call; hard-core
    // calling the formation's own text.
    game.hard_core = 0;
    // kDefFlex has no text of its own, as shown above, yet with a blitzer in casual calling it
    // gets the blitz text. The blitz test must therefore come before the formation lookup.
    for (int f : {kDefFourThree, kDefFlex, kDefNickel, kDefGoalLine})
        EXPECT_EQ(defFormationPopupDescription(defence(f, 0, 0, true)), blitz) << f;
    EXPECT_NE(defFormationPopupDescription(defence(kDefNickel)), blitz);
    game.hard_core = 1;
    // The two calls differ only in the blitz flag, so equal texts prove that hard-core calling
    // ignores it here.
    EXPECT_EQ(defFormationPopupDescription(defence(kDefNickel, 0, 0, true)),
              defFormationPopupDescription(defence(kDefNickel)));
}

TEST_F(CallDescriptions, ShiftsCoveragesAndPresets) {
    const std::string normal = defShiftPopupDescription(defence(0, kShiftNormal));
    // Shifts off the table fall back to the normal shift's text, unlike formations and strategies,
    // which give an empty string.
    for (int s : {6, -1, 100}) EXPECT_EQ(defShiftPopupDescription(defence(0, s)), normal) << s;
    for (int s = 1; s <= 5; ++s) {
        std::string t = defShiftPopupDescription(defence(0, s));
        EXPECT_NE(t, normal) << s;
        expect_pattern(t);
    }
    EXPECT_NE(defShiftPopupDescription(defence(0, kShiftStunt)).find("Run focus"),
              std::string::npos);

    const std::string man = defCoveragePopupDescription(defence(0, 0, kCoverMan));
    // Coverage 3 lies past the three real ones, 0 to 2, and reads as man coverage.
    EXPECT_EQ(defCoveragePopupDescription(defence(0, 0, 3)), man);
    EXPECT_NE(defCoveragePopupDescription(defence(0, 0, kCoverTwoDeep)), man);
    EXPECT_NE(defCoveragePopupDescription(defence(0, 0, kCoverThreeDeep)), man);

    for (int i = 0; i <= 9; ++i) expect_pattern(defStrategyPopupDescription(i));
    for (int i : {10, -1, 99}) EXPECT_EQ(defStrategyPopupDescription(i), "") << i;
}

}  // namespace
