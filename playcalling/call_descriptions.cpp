/*
 * Turns the codes of an offensive or defensive call into English text that explains a choice, its
 * strengths and its weaknesses. Each function takes a call or a bare number, picks the matching
 * text from a table or a switch and returns it as a string of its own. Most texts pass through
 * pros_cons, which gives them one layout; a few are written out whole in that layout or as a
 * single sentence. The functions do not depend on one another and keep no changing state, so they
 * can be called in any order. Only the defensive formation text looks beyond its argument, at the
 * game record.
 */
#include "playcalling/call_descriptions.h"

#include "playcalling/defensive_call.h"
#include "records/call_codes.h"
#include "records/game_record.h"

namespace {

// One text: what it is, then "Pros:", then "Cons:", then an optional note.
std::string pros_cons(const char* what, const char* pros, const char* cons,
                      const char* note = nullptr) {
    // The copy into a std::string comes first because the parts arrive as plain character
    // pointers, which cannot be joined with +=. All three required parts must be non-null:
    // building or extending a std::string from a null pointer is undefined, and only the note is
    // tested.
    std::string s = what;
    // The labels and blank lines are added here, so callers pass bare sentences without "Pros:" or
    // "Cons:". With the parts A, B and C the result is A, a blank line, "Pros: B", a blank line,
    // "Cons: C", and no newline at the end. Texts elsewhere that spell out the same labels by hand
    // must be edited too if this layout changes.
    s += "\n\nPros: ";
    s += pros;
    s += "\n\nCons: ";
    s += cons;
    // Null means no note, and then nothing at all is added, not even the blank line. An empty but
    // non-null note would still add the blank line, so leave the argument out when there is
    // nothing to say.
    if (note != nullptr) {
        s += "\n\n";
        s += note;
    }
    return s;
}

// One row of the formation table. The members are pointers to string literals, which live as long
// as the program, so a row owns nothing and needs no cleanup. Rows are filled by position, so the
// order of the members here decides which sentence ends up under which label.
struct text_s {
    const char* what;
    const char* pros;
    // A row has no member for a note, so a formation taken from the table always ends with its
    // Cons paragraph.
    const char* cons;
};

// Indexed directly by the formation code, so the position of a row is its meaning: row 0 is the
// balanced two-back set and row 11 the one with three receivers to one side. Moving a row changes
// the text of every formation it passes. Neighbouring literals are joined by the compiler, so a
// lost comma would merge two texts and shift the rest of the row; a row left short would hold null
// pointers, which pros_cons cannot take.
const text_s kFormations[12] = {
    {"A balanced formation. The two backs line up side by side behind the quarterback, free to "
     "run, "
     "block or release into pass patterns.",
     "Good for inside runs, sweeps and passing alike.",
     "Weaker up the middle than the I formations."},
    {"A power formation. The halfback and fullback line up in a line behind the quarterback, the "
     "halfback deepest.",
     "Strong middle runs, off-tackle runs and counters.",
     "Weak outside running. Passing is poor unless you use play action from the I."},
    {"The Pro I with the fullback moved to the right.",
     "Strong inside runs to the right and counters to the left.",
     "Weaker off left tackle and weak outside running. Passing is poor, except play action against "
     "a run "
     "defense."},
    {"The Pro I with the fullback moved to the left.",
     "Strong inside runs to the left and counters to the right.",
     "Weaker off right tackle and weak outside running. Passing is poor, except play action "
     "against a run "
     "defense."},
    {"The halfback lines up on the far side, away from the strength, with the fullback behind the "
     "quarterback as his lead blocker.",
     "Very good inside running, above all by the halfback and to the strong side behind the "
     "fullback. Also "
     "good for counters to the weak side and fullback draws.",
     "Passing is poor, though a little better than from the I."},
    {"The halfback lines up on the near side, toward the strength, with the fullback behind the "
     "quarterback.",
     "Very good inside running, above all the halfback to the weak side or wide either way, and "
     "counters to "
     "the weak side. The fullback runs well to the strong side. Good for screens and fullback "
     "draws.",
     "Passing is poor, though a little better than from the I."},
    {"Two tight ends and two backs, everyone in tight.",
     "The strongest formation for middle and inside runs.",
     "Very poor passing, though the Circle route to a back and play action against run defenses "
     "still "
     "work."},
    {"A very balanced formation with a single back. It needs a quick, savvy halfback, because "
     "defenses key "
     "on him.",
     "Good passing and running; traps and counters work well.",
     "No lead blocker. When the defense keys on the halfback, use run misdirection: counters, "
     "traps and "
     "reverses."},
    {"Run and shoot, or spread: two receivers on each side.", "Very strong passing.",
     "No tight end, so pass blocking is poor, and running is weak."},
    {"The quarterback stands 5 to 7 yards behind the center to take the snap.",
     "No drop-back, so the quarterback has an extra second or two to read the field or see a "
     "blitz. "
     "Excellent passing.",
     "Few running plays work, and snaps are fumbled slightly more often."},
    {"The shotgun and the spread together: four wide receivers.",
     "Excellent passing with a savvy quarterback and a good line.",
     "Weak pass blocking and weak running."},
    {"Four wide receivers, three of them to one side.",
     "Floods a zone, so it is very good against zone coverage, and crossing routes hurt man "
     "coverage.",
     "Weak pass blocking with no tight end, and weaker running, outside above all."},
};

// Serves as the opening part of the quarterback sneak's text; its pros and cons stand with the -1
// case of the play switch.
const char kSneak[] = "The quarterback takes the snap and charges straight over the center.";

}  // namespace

// Works in two stages: codes 0 to 11 are looked up in the table, and whatever is left goes to the
// switch. Only the formation of the call is read, so the play chosen with it has no effect on the
// text.
std::string offFormationPopupDescription(const offcall_s& call) {
    const int f = call.formation;
    // Both ends are checked before the code is used as an index. Code 11 reads the last row, while
    // 12 or -1 skips the table and goes on to the switch. The 12 here must follow the size of the
    // table: a larger limit would read past its end, and a smaller one would hide the last rows.
    if (f >= 0 && f < 12)
        return pros_cons(kFormations[f].what, kFormations[f].pros, kFormations[f].cons);
    // The named formations here can be reached only if their codes lie outside 0 to 11, because
    // the table answers first. Giving one of them a code in that range would show the table's row
    // instead, without any compile error.
    switch (f) {
        // This text and the two after it are single sentences returned as they are, without the
        // Pros and Cons paragraphs that table formations get.
        case kFormWildcat:
            return "Primarily a running formation";
        case kFormNoBack:
            return "With no backs in, pass blocking is very low, but the defense now has to cover "
                   "five receivers.";
        case kFormPistol:
            return "Similar to the Shotgun, but the HB lines up behind the QB.";
        // Reached by a code that is neither in the table nor named above, including a negative one
        // that stands for no choice yet. The text is therefore a prompt, not an error message.
        default:
            return "Pick a formation";
    }
}

// Chooses by the play code alone; the formation and the rest of the call are not consulted. The
// wording is fixed, so it does not reflect the current down, score, weather or ratings, even where
// it mentions them.
std::string offplayPopupDescription(const offcall_s& call) {
    // Shared by the short, medium and long pass, so a change of wording reaches all three. The
    // screen, the halfback pass, the flea flicker and the Hail Mary do not carry it.
    static const char kPassNote[] =
        "If a receiver has to come back to the QB, the yardage may be shorter than the route.";
    // Attached to the halfback pass and the flea flicker. The fake kick says much the same in
    // words of its own, and the reverse carries no such warning, so editing this line does not
    // change those two texts.
    static const char kTrickNote[] =
        "Each trick play has reduced chances the more you call it during a game.";
    // Every case returns, so nothing falls from one text into the next. Where two labels stand
    // together, both codes share one text.
    switch (call.play) {
        // The sneak is matched by the literal -1, not by a named code. A caller must therefore not
        // use -1 to mean that no play is chosen, or the player would see the sneak's text instead
        // of the prompt in the default branch.
        case -1:
            return pros_cons(
                kSneak,
                "With a strong quarterback and a good line it is almost sure of a yard. It draws "
                "the "
                "fewest penalties of all plays, and far fewer fumbles, since there is no handoff.",
                "A very short gain, and a risk of injuring the quarterback. It needs a strong "
                "quarterback and line.");
        case kPlayPlunge:
            return pros_cons("A power run straight up the middle. It needs a strong back.",
                             "Excellent inside the 10, and not hurt by red-zone defenses. The "
                             "least penalized play.",
                             "Smaller gains and more fumbles.");
        // Written as the partner of the Plunge: both go up the middle, but this one gains from a
        // defender over the center, the very man who makes the Draw harder. Keep the three texts
        // in step when one of them changes.
        case kPlayTrap:
            return pros_cons(
                "Misdirection up the middle. A lineman is let through and then blocked from the "
                "side: the man "
                "who is trapped. Good when the defense keys on Flow or looks for the pass and has "
                "a man over the "
                "center (a 3-4, a shifted four-man line, or a blitzer over the center).",
                "Punishes those defenses and a blitzing middle linebacker. Mix it with the Plunge.",
                "Weaker against Normal keys, and without a man over the center.");
        case kPlayDraw:
            return pros_cons(
                "The quarterback drops back as if to pass, then runs or hands off.",
                "Great against pass defenses and blitzes, very good against the Nickel and the "
                "Prevent, good against zones.",
                "Weak against run defenses, with big losses against run blitzes. Better without a "
                "man over the center.");
        // The exception follows from the two yards lost. From your own 3 the kneel ends on the 1,
        // but from your own 2 it ends on the goal line and from the 1 behind it, which would give
        // the other side a safety.
        case kPlayKneel:
            return pros_cons(
                "The quarterback takes the snap and kneels two yards behind the line. The safest "
                "way "
                "to run out the clock, except at your own one or two yard line.",
                "No fumble unless the snap is mishandled.", "A loss of two yards.");
        // Left and right share one text, so the wording has to stay neutral about the side. The
        // same holds for the counters and the sweeps below.
        case kPlayOffLtTackle:
        case kPlayOffRtTackle:
            return pros_cons(
                "The best run for establishing the running game: a back runs at the tackle, who "
                "opens a lane.",
                "Good gains and small losses. The second fewest penalties, after the Plunge.",
                "A good defense shifts its line and keys on Flow; then counters, traps and runs to "
                "the other side are the answer.");
        case kPlayCounterLt:
        case kPlayCounterRt:
            return pros_cons(
                "Misdirection: the back steps one way, then runs the other.",
                "Excellent against Flow keys, and a great run from the one-back formation.",
                "Not as good against Normal keys.");
        case kPlaySweepLt:
        case kPlaySweepRt:
            return pros_cons(
                "A quick run outside the tackles and upfield.",
                "Large gains with a quick back, more with high speed. Good against the 4-3, very "
                "good against the Nickel and the Tight shift.",
                "Needs a quick back, and blitzes destroy it. More penalties and fumbles. Weak "
                "against "
                "the 3-4 and the Wide shift.");
        case kPlayReverse:
            return pros_cons(
                "The quarterback runs toward one side and hands off to an end or flanker going the "
                "other way.",
                "Good against run defenses, which follow the ball, above all when they key on Flow "
                "or on a back.",
                "Needs a quick ball carrier. Weaker against pass defenses, weak against the 3-4 "
                "and "
                "the Wide shift, and destroyed by blitzes.");
        // The three pass texts divide the field by route length: 2 to 7 yards here, 9 to 11 and 12
        // to 17 for the medium pass, and 20 or more for the long one. The numbers are only
        // wording, as nothing here computes with them, but the distances given in the route texts
        // should agree with them. The Circle route's 4 yards, for example, fit this range.
        case kPlayShortPass:
            return pros_cons(
                "Routes of 2 to 7 yards; the shorter ones are easier to complete.",
                "Very good completion chances against every formation but the 3-4, and far higher "
                "against zones. A throw to the spot a blitzing linebacker left can gain hugely.",
                "Short gains. Weaker against the 3-4 and against man coverage.", kPassNote);
        // This play covers two ranges, which is why its advice against zones differs by depth:
        // deeper routes against two-deep, shorter ones and hooks against three-deep. The route
        // texts further down repeat that split, with the Hook strong against three-deep and weak
        // against two-deep.
        case kPlayMediumPass:
            return pros_cons(
                "Two ranges: shorter routes of 9 to 11 yards and deeper ones of 12 to 17 yards.",
                "Good average gains, and better against the 3-4. Against man coverage throw "
                "crossing "
                "routes or toward the sidelines; against two-deep the deeper routes; against "
                "three-deep the shorter routes and hooks.",
                "Harder against zones, and two-deep is hard on wide receivers. Weak against the "
                "Nickel and harder in the red zone. More interceptions and sacks.",
                kPassNote);
        case kPlayLongPass:
            return pros_cons(
                "Routes of 20 yards and more.",
                "Very good against most man defenses unless the defenders are rated 9. Excellent "
                "when the free safety has blitzed or double-covers another receiver. The highest "
                "gains.",
                "The lowest completion chance, the highest chance of interceptions and of "
                "penalties "
                "on both sides, and more sacks.",
                kPassNote);
        case kPlayScreen:
            return pros_cons(
                "The quarterback drops back as if to throw deep. The line lets the rushers "
                "through, "
                "the quarterback tosses the ball to a back, and the linemen form a screen in front "
                "of him.",
                "One of the best answers to aggressive pass defenses: very good against Pass "
                "focus, "
                "the Nickel and zones, excellent toward the side that blitzes.",
                "Weak against run defenses and the 3-4, weaker against man coverage. A quick "
                "blitzing linebacker can spoil it.");
        // The quarterback's eligibility carries a condition in the text because a quarterback who
        // takes the snap from under the center may not catch a forward pass under professional
        // rules.
        case kPlayHBPass:
            return pros_cons(
                "The halfback takes the handoff, runs wide as on a sweep, stops and throws a "
                "medium "
                "pass.",
                "Good against run defenses that key on the halfback. The only play with the "
                "quarterback as an eligible receiver, when he is not under the center.",
                "Risky against pass defenses and blitzes.", kTrickNote);
        case kPlayFleaFlicker:
            return pros_cons(
                "The halfback takes the handoff as on a Plunge and flips the ball back to the "
                "quarterback, who throws deep.",
                "Good against run defenses, with huge gains against Flow keys or keying on the "
                "halfback.",
                "Risky against pass defenses and blitzes.", kTrickNote);
        case kPlayHailMary:
            return pros_cons(
                "A desperation play: the receivers sprint downfield and the quarterback throws as "
                "far as he can.",
                "If it is complete, it gains at least 50 yards, and a quarterback with a high "
                "Leadership rating completes it slightly more often.",
                "A very low completion chance and a high interception chance.");
        case kPlayPunt:
            return pros_cons(
                "Kick the ball away rather than hand it over at the spot.",
                "Pushes the opponent back. A punter with a high coffin rating pins them deep, and "
                "aiming at the sideline keeps the ball out of the end zone and rules out a return.",
                "The ball is given up, good return men can gain a lot, and a punt can be blocked.");
        // The distance of the hold matters for the cost of a miss. With the ball on the opponent's
        // 20 the hold is at about the 27, so a miss hands the ball over there, some seven yards
        // better for the opponent than the line of scrimmage.
        case kPlayFieldGoal:
            return pros_cons(
                "The ball is snapped to the holder about seven yards behind the line and kicked "
                "between the goalposts.",
                "Three points.",
                "After a miss the opponent has the momentum, and the ball at the spot of the "
                "hold.");
        // The run and the pass share a text that is written out whole. It has its own title line
        // and no Pros and Cons, so it does not go through pros_cons, and a change to that layout
        // leaves it as it is.
        case kPlayFakeKickRun:
        case kPlayFakeKickPass:
            return "Fake Kick\n\nLine up to kick, but run or pass instead. If the defense is "
                   "fooled you get a "
                   "first down; if not, the ball goes to the other team.\n\nYour chance of success "
                   "decreases "
                   "the more you try this during a game.";
        // Any code without a case of its own ends here and gets a prompt. A newly added play would
        // compile and show this line until it is given a text above.
        default:
            return "Pick a play from the list to see what it does.";
    }
}

// Takes the bare route code, not a whole call, so a route can be described before it is part of
// any call. The text depends on nothing else: who runs the route is stated in the wording and is
// not checked against the play or the formation.
std::string passPatternPopupDescription(int route) {
    switch (route) {
        // Written out by hand in the layout that pros_cons produces, labels and blank lines
        // included. It looks like its neighbours only as long as both are kept the same.
        case kRouteCircle:
            return "A dump pass of about 4 yards to a back just past the line.\n\nPros: Very good "
                   "in short "
                   "yardage, excellent against inside blitzes.\n\nCons: Little chance of getting "
                   "out of bounds "
                   "unless the back breaks a big gain.";
        case kRouteFlat:
            return pros_cons(
                "A quick 2-yard pass to the outside.",
                "Excellent when that linebacker blitzes or nobody covers the back; a very high "
                "chance of getting out of bounds.",
                "Very short otherwise, and an interception leaves an open field.");
        case kRouteFlare:
            return pros_cons("A quick pass to a back in the backfield, toward the sideline.",
                             "A high completion chance and a good chance of getting out of bounds. "
                             "Excellent when "
                             "that linebacker blitzes or nobody covers the back.",
                             "Very short otherwise, and an interception leaves an open field.");
        // The completion chance and the size of the gain are separate measures, and here they move
        // in opposite directions: against a blitz fewer throws succeed, but those that do gain
        // more. The Square In below makes the same distinction for a safety blitz.
        case kRouteDelay:
            return pros_cons("The back waits, then runs just past the line.",
                             "Very good against run defenses. Against blitzes the completion "
                             "chance is lower, but "
                             "the chance of a good gain is better.",
                             "Weaker against pass defenses because of the delay, and little chance "
                             "of getting out "
                             "of bounds.");
        case kRouteShovel:
            return pros_cons(
                "A deception pass like the screen, but in the middle: the ball is shoveled "
                "underhand.",
                "Very good against pass defenses, above all zones and stunts; good gains against "
                "the "
                "Nickel and the Prevent.",
                "Very weak in short yardage and against inside blitzes. Weak against man coverage, "
                "more so when double-teamed.");
        case kRouteZoom:
            return pros_cons(
                "A very quick pass to a wide receiver sprinting inside.",
                "Extra yards when the safety or linebacker on that side blitzes.",
                "Very short, and when that man blitzes the quarterback must throw over him, which "
                "lowers the completion chance slightly.");
        case kRouteHitch:
            return pros_cons(
                "A quick button hook by a wide receiver.",
                "A higher completion chance in snow, more extra yards in rain or snow, and a very "
                "good chance of getting out of bounds.",
                "Short, and an interception may be returned far.");
        case kRouteQuickOut:
            return pros_cons("A short out by a wide receiver.",
                             "A very good chance of getting out of bounds.",
                             "Short, and an interception leaves a wide open field.");
        case kRouteSlant:
            return pros_cons(
                "The longest short pass: the wide receiver cuts toward the middle.",
                "Several yards; excellent when the inside linebacker blitzes.",
                "A lower completion chance than other short passes, thrown into the heart of the "
                "defense.");
        case kRouteSlantOut:
            return pros_cons("A quick outside route by a tight end.",
                             "A very good chance of getting out of bounds.",
                             "Short, and an interception leaves a wide open field.");
        case kRouteSlantIn:
            return pros_cons(
                "A quick inside route by a tight end.",
                "Several yards; excellent when the inside linebacker blitzes, and good in short "
                "yardage.",
                "Very little chance of getting out of bounds, and very short.");
        case kRouteSquareOut:
            return pros_cons(
                "A medium pass to the sideline, shorter than the Sideline route.",
                "A higher completion chance against the Prevent or a safety blitz, and a very good "
                "chance of getting out of bounds.",
                "Weaker against two-deep zones, and an interception leaves a wide open field.");
        // Described by comparison with the Square Out, the shorter of the pair, and that text
        // refers back to this one. The extra depth explains both sides of the trade: better
        // against two-deep, but more time for the rush to arrive. Change the two texts together.
        case kRouteSideline:
            return pros_cons(
                "Deeper than the Square Out: about 15 yards down, then a cut to the sideline.",
                "Better against two-deep than the Square Out, and a very good chance of getting "
                "out "
                "of bounds.",
                "Slower to develop, so the quarterback is rushed or sacked slightly more often, "
                "above "
                "all with a slow receiver. Weaker against three-deep than the Square Out.");
        case kRouteSquareIn:
            return pros_cons(
                "About 9 to 10 yards down, then straight across the middle.",
                "Excellent yards against a safety blitz.",
                "A lower completion chance against a safety blitz (pressure, and a throw over the "
                "safety), and little chance of getting out of bounds.");
        case kRouteCross:
            return pros_cons(
                "A few steps, then a slant across the middle.",
                "Excellent with a fast tight end against two-deep, very good gains against a "
                "safety "
                "blitz, slightly better against man coverage.",
                "Slower to develop, so slightly more rushes and sacks with a slow receiver. Weaker "
                "against three-deep than the Square Out.");
        case kRouteHook:
            return pros_cons(
                "About 9 to 10 yards down, then straight back toward the quarterback.",
                "Very good against three-deep, and a higher completion chance in snow.",
                "Weaker against two-deep.");
        // At about 15 yards this is the deeper partner of the Hook, which turns at 9 to 10. The
        // Hook falls in or near the shorter medium range and this route in the deeper one, so it
        // asks for more time and completes less often.
        case kRouteComeBack:
            return pros_cons(
                "A deeper hook, of about 15 yards.",
                "Very good against three-deep, and a higher completion chance in snow.",
                "Weaker against two-deep, a lower completion chance than the Hook, and more "
                "pressure "
                "on the quarterback.");
        case kRouteFade:
            return pros_cons(
                "A wide receiver runs about 14 to 15 yards down the sideline.",
                "Good against man coverage and two-deep. In the red zone, with a quarterback rated "
                "well in Read and Leadership, a very good completion chance and few interceptions. "
                "Good against the Prevent.",
                "Slightly lower chances against blitzes and any zone, and lower against the Nickel "
                "in "
                "the red zone.");
        case kRouteFly:
            return pros_cons(
                "The receiver sprints deep.",
                "Beats man coverage when the receiver is faster than his defender, gains long more "
                "often in bad weather, and run by a tight end it is better than some routes "
                "against "
                "three-deep.",
                "Lower chances when double-teamed and against zones.");
        case kRouteHookAndGo:
            return pros_cons(
                "A fake hook, then a sprint deep.",
                "Better against man coverage; a mismatch raises the chance of a long completion.",
                "Slow to develop, so the quarterback is hurried more often.");
        case kRoutePost:
            return pros_cons(
                "The deep crossing route, cutting toward the goalposts.",
                "Excellent when the free safety blitzes or double-teams another receiver, and "
                "excellent against two-deep with a fast receiver, a tight end above all.",
                "Thrown to the middle, where there may be more defenders.");
        case kRouteCorner:
            return pros_cons("Downfield, then a deep angle toward the sideline.",
                             "Good against two-deep.", "Weaker against three-deep.");
        case kRouteOutAndUp:
            return pros_cons(
                "A long pass to a back who leaves the backfield and sprints downfield.",
                "Slightly better against two-deep.", "Slightly worse against three-deep.");
        // Reached by any number that is not a known route. Unlike the prompts for plays and
        // formations, it tells the player that the choice was not understood.
        default:
            return "I can't tell what pattern you mean";
    }
}

std::string defFormationPopupDescription(const defcall_s& call) {
    // This test comes before the formation switch because a blitz replaces the formation text
    // altogether: a blitzing 4-3 and a blitzing Nickel show the same words. When hard_core is not
    // zero, isBlitzing is not even called and the player sees the text of the formation itself,
    // blitz or no blitz.
    if (game.hard_core == 0 && isBlitzing(&call))
        return "Blitz: Rush more men to pressure the QB.\n\nPros: Excellent vs medium, long "
               "passes, causes more "
               "fumbles on runs.\n\nCons: Risks big gains, more defensive penalties.";
    switch (call.formation) {
        // The figures in these titles count linemen, linebackers and defensive backs, and must add
        // up to eleven men: 4+3+4 here, 3+4+4, 4+2+5 and 3+2+6 below. The Nickel's figures come
        // from this formation by trading one linebacker for a defensive back.
        case kDefFourThree:
            return "4-3-4\nFour linemen, three linebackers\n\nPros: Good vs inside runs, medium "
                   "passes.\n\nCons: "
                   "Weaker vs outside runs, screens, and short passes";
        case kDefThreeFour:
            return "3-4-4\nThree linemen, four linebackers\n\nPros: Good vs screens, short passes, "
                   "outside "
                   "runs.\n\nCons: weaker vs middle & inside runs, and medium & long passes";
        case kDefNickel:
            return "Nickel (4-2-5)\nReplace a LB with a defensive back.\n\nPros: Very good vs "
                   "short, medium "
                   "passes\n\nCons: Weaker against all runs, esp draws and outside runs.";
        case kDefPrevent:
            return "Prevent (3-2-6)\nSix defensive backs in deep zones.\n\nPros: Excellent vs deep "
                   "passes, good "
                   "vs medium\n\nCons: terrible vs runs, screens, short passes.";
        // The last two formations are described by how the men are stacked, not by figures. Their
        // pros are the same, so the difference for the player lies in the closing words of the
        // Goal Line text, which call it the riskier one.
        case kDefShortYardage:
            return "Short Yardage.  Stack men at the line.\n\nPros: excellent vs all runs, "
                   "especially middle and "
                   "inside.\n\nCons: weak vs screens, medium, long passes, can give up big gains.";
        case kDefGoalLine:
            return "Goal Line.  Stack everyone up on the line.\n\nPros: excellent vs all runs, "
                   "especially middle "
                   "and inside.\n\nCons: weak vs screens, medium, long passes, riskier than Short "
                   "Yardage.";
        default:
            return "";
    }
}

// Looks only at the shift, so the text is the same for every front, even where it warns about one
// in particular, as the Wide shift and the stunt do for the Nickel.
std::string defShiftPopupDescription(const defcall_s& call) {
    switch (call.shift) {
        case kShiftOver:
            return pros_cons(
                "Moves the line's strength to the offense's strong side: the weak-side defensive "
                "tackle lines up over the center.",
                "Stronger than Normal against dives and draws, and the best shift against "
                "strong-side counters and off-tackle runs.",
                "Weaker against traps, and very weak against runs to the weak side.");
        case kShiftUnder:
            return pros_cons(
                "The mirror of Over: the strong-side defensive tackle moves over the center.",
                "The best shift against weak-side counters and off-tackle runs.",
                "Very weak against runs to the strong side.");
        case kShiftTight:
            return pros_cons(
                "The tackles and ends line up on the inside shoulders of their blockers to stop "
                "the "
                "middle runs.",
                "Stronger than Normal against all middle and inside runs, though Over and Under, "
                "shifted the right way, stay stronger against off-tackle runs and counters.",
                "Weaker against outside runs.");
        case kShiftWide:
            return pros_cons(
                "The tackles and ends line up on the outside shoulders of their blockers.",
                "Stronger than Normal against all outside runs, and fair against inside runs, "
                "counters and off-tackle runs.",
                "Very weak against middle runs, and awful against draws in the Nickel.");
        // The stunt is a value of the same field as the other shifts, so a call has either a stunt
        // or an Over, Under, Tight or Wide line, never two at once. The advice against Run focus
        // is only wording; nothing here checks the focus of the call.
        case kShiftStunt:
            return pros_cons(
                "A pass stunt: do not call it with Run focus. The linemen and linebackers sell out "
                "on "
                "the pass rush and cross each other to confuse the blockers.",
                "A much stronger pass rush.", "Very weak against runs, above all in the Nickel.");
        // This is the text of the Normal shift, which has no label of its own. An unknown shift
        // code therefore also reads as Normal, and a new shift would be described wrongly, without
        // any warning, until it gets a case above.
        default:
            return pros_cons(
                "The defensive ends line up over the offensive tackles and the tackles over the "
                "guards: a balanced shift. The best choice when you are unsure of the attack, or "
                "already succeeding.",
                "Balanced against everything, and stronger than the other shifts against traps.",
                "Best against nothing, and weaker than Over, Under and Tight against draws.");
    }
}

std::string defCoveragePopupDescription(const defcall_s& call) {
    switch (call.coverage) {
        case kCoverTwoDeep:
            return pros_cons(
                "Two safeties play deep zones, and the shorter zones in front of them make medium "
                "passes much harder. Better against wide receivers.",
                "The best coverage against medium passes, above all to the sidelines. Long passes "
                "take longer to develop. Better than man coverage in bad weather.",
                "More open to play-action passes with Run focus, and to the Fade. Longer gains on "
                "deep passes than three-deep, and much weaker against screens and shovel passes.");
        // Three deep and four shorter zones take seven defenders, which leaves four of the eleven
        // to rush. One more man is deep than in two-deep, which is why the strengths turn round:
        // better against long outside routes, worse underneath.
        case kCoverThreeDeep:
            return pros_cons(
                "Three deep zones and four shorter ones: the best secondary against deep passes.",
                "The best coverage against the Fade, the Corner and all deep outside routes.",
                "Weaker against the Hook and against the Fly of a tight end, the worst against "
                "screens and shovel passes, and very weak against all short passes.");
        // Man coverage is the default branch, so it covers its own code and any unknown one alike.
        // A further kind of coverage needs its own case, or it will be presented to the player as
        // man coverage.
        default:
            return pros_cons(
                "The defensive backs and linebackers each cover one offensive player all over the "
                "field.",
                "Tight coverage, and the best coverage against short passes, screens and draws. It "
                "allows blitzing, and with Pass focus it allows double-teaming a receiver.",
                "Slightly worse in bad weather, and with Pass focus slightly longer medium gains "
                "on "
                "runs. The defenders must be as good and as quick as their men, it needs a good "
                "pass "
                "rush, and it gives up more long gains on deep passes and Hail Marys.");
    }
}

// Takes a position from 0 to 9 in a list of ready-made defenses, not a call, so the numbers here
// must keep the order of the list the caller shows. They run from stopping the run (0 to 4)
// through screens and short, medium and long passes (5 to 8) to the blitz (9). Inserting an entry
// in the middle means renumbering all that follow.
std::string defStrategyPopupDescription(int index) {
    switch (index) {
        case 0:
            return pros_cons(
                "A stacked line for the best run defense, with man coverage behind it.",
                "The best defense against all runs, above all middle and inside runs.",
                "Very weak against passes.");
        // The remark about hard-core calling, here and in the next entry, is part of the fixed
        // text and appears in both modes. Unlike the formation text, this function does not look
        // at game.hard_core.
        case 1:
            return pros_cons(
                "A 4-3 shifted to the strong side with a lineman over the center, and two-deep "
                "zones behind it. (In hard-core calling you would not shift when you expect a "
                "trap.)",
                "Good against middle runs.",
                "Weak against passes, above all short ones, and weaker against runs to the weak "
                "side.");
        case 2:
            return pros_cons(
                "A 4-3 with the Normal shift to defend both sides, and two-deep zones. (In "
                "hard-core "
                "calling you would mix line shifts, use a 3-4 at times, and blitz now and then.)",
                "Good against inside runs.", "Weak against passes, above all short ones.");
        case 3:
            return pros_cons(
                "A 3-4 with two-deep coverage.",
                "Good against outside runs, and better than the 4-3 against short passes.",
                "Still weak against passes.");
        case 4:
            return pros_cons("A 4-3 in man coverage with the linebackers blitzing against the run.",
                             "More stops and more forced fumbles.", "A greater risk of long runs.");
        case 5:
            return pros_cons(
                "A 3-4 in man coverage with Run focus, so that the slower rush does not leave "
                "every "
                "man at the quarterback when he dumps the ball off.",
                "A slower rush and more linebackers against screens; good against outside runs.",
                "A weak rush and weak coverage against passes.");
        case 6:
            return pros_cons(
                "A 3-4 in man coverage with Pass focus, the linebackers free to cover short "
                "passes.",
                "The best defense against short passes.", "Weaker against runs and other passes.");
        case 7:
            // The numbers fit the Nickel's 4-2-5: five near and two deep zones use the seven men
            // behind the line, and the four linemen are left to stunt and rush.
            return pros_cons(
                "A Nickel with the line stunting, five near zones and two deep zones: a stronger "
                "rush, and better cover of 10 to 12 yard passes.",
                "The best defense against most medium passes, and very good against long ones.",
                "Open to draws, screens, short passes and the crossing routes of tight ends.");
        case 8:
            // Three linemen, two linebackers and six defensive backs make eleven, the same 3-2-6
            // that the formation text gives for the Prevent. The two texts should be changed
            // together.
            return pros_cons(
                "The Prevent: three linemen and two linebackers make a weak rush, and six "
                "defensive backs give the most coverage.",
                "The best defense against long passes and the deeper medium routes.",
                "Very weak against everything else.");
        case 9:
            return pros_cons(
                "A blitz from a 4-3 with the linemen stunting, to pressure and hurry the "
                "quarterback.",
                "Good against medium and long passes, more sacks, and it can work against some "
                "runs.",
                "Dangerous against savvy, quick quarterbacks and good lines, risky against screens "
                "and short passes, and huge gains are possible on any play.");
        default:
            return "";
    }
}
