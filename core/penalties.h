// Penalties: the fouls drawn at every snap, the fouls that cannot stand, the
// two situations the offended side chooses between, and the decision.
#pragma once

#include <cstdint>

/// One row of the foul table.
struct penalty_row_s {
    uint8_t status;  ///< a PenaltyStatus
    uint8_t kind;    ///< kPenaltyKindFirstDown; kPenaltyKindSafety (written at enforcement)
    uint8_t yards;
    uint8_t id;  ///< equals the row number
    const char* text;
};

constexpr int kPenaltyRows = 23;
/// The 23 fouls: rows 0-11 by the side in possession (the kicking side on
/// kicks), 12-20 by the other side, 21 offsetting fouls, 22 no foul.
extern const penalty_row_s penalties[kPenaltyRows];

/// Row ids by name, where the rules single one out.
enum PenaltyId : uint8_t {
    kPenDelayOfGame = 0,
    kPenMovement = 1,
    kPenOffenseOffsides = 2,
    kPenIllegalProcedure = 3,
    kPenOffensiveHolding = 4,
    kPenIllegalBlock = 5,
    kPenClipping = 6,
    kPenIllegalReceiver = 7,
    kPenOffensiveInterference = 8,
    kPenIntentionalGrounding = 9,
    kPenTooManyMen = 10,
    kPenIllegalHands = 11,
    kPenEncroachment = 12,
    kPenOffsides = 13,
    kPenIncidentalFacemask = 14,
    kPenPersonalFoul = 15,
    kPenDefensiveHolding = 16,
    kPenRoughingPasser = 17,
    kPenDefensiveInterference = 18,
    kPenRanIntoKicker = 19,
    kPenRoughingKicker = 20,
    kPenOffsetting = 21,
    kPenNone = 22,
};

/// How a foul stands (penalty_row_s::status, the status byte of the play
/// record's penalty).
enum PenaltyStatus : uint8_t {
    kFoulNone = 0,
    kFoulDeadBall = 1,     ///< before the snap: no play
    kFoulOffsetting = 2,   ///< the down is played again
    kFoulOptional = 3,     ///< the offended side accepts or declines
    kFoulWithThePlay = 4,  ///< enforced with the play's result
};

/// Penalty kind of a foul that gives an automatic first down.
constexpr uint8_t kPenaltyKindFirstDown = 3;
/// Penalty kind written when a foul becomes a safety.
constexpr uint8_t kPenaltyKindSafety = 6;

/// The two row ids shown for offsetting fouls (the offence's, the defence's).
extern int16_t offsetting[2];

/// Copies status, kind, yards and id of row `index` into the 4-byte buffer
/// (an index outside 0-22 gives row 22).
void getDrivePenalty(uint8_t* buffer, int index);
/// Draws the fouls of the play into the play record.
void determine_penalty();
/// The defence's foul on a run (kind 5) or pass (6), drawn against `chance`;
/// returns the id of the penalty the play record then holds.
int check_defense_penalty(int kind, int chance);
/// Offensive holding or intentional grounding near the offence's own goal
/// line becomes a safety.
void checkForSafetyFromPenalty();
/// Drops fouls that cannot stand; `clock_report` is what `move_clock`
/// returned after the play's time (19: the two-minute warning fell).
void check_penalty(int clock_report);
/// A dead-ball foul (status 1): enforced at once, the down is replayed.
void penalty_before_play();
/// An optional foul (status 3): both situations, then the decision state.
void resolve_optional();
/// Fills the declined and accepted situations of the pending foul.
void calc_situation();
/// Applies the decision in `penalty_accepted` (taking PENSTATE off the stack
/// first when it still lies on top).
void finish_penalty();
/// Enforces an accepted optional foul.
void enforce_optional();
/// Counts the foul in the penalized side's statistics (not offsetting fouls).
void update_penalties();
/// Stacks the penalty decision (PENSTATE).
void penalty_occurred();
/// A foul enforced with the play's result (status 4), as the play state runs it.
void enforce_automatic_penalty();
/// 1 when the play's result code is 3 or 4 or its scoring code is 3 or 21.
int score_occurred();

/// Back to the launch state of this unit's globals.
void reset_penalty_records();

// The penalty screen's decision.

/// The decision starts at accepting the foul.
void preselectAcceptPenalty();
/// A foul on a scoring play is enforced on the kickoff: the kickoff that
/// follows is spotted at the accepted situation's spot.
void enforcePenaltyOnKickoff();
/// The offended side's decision: 1 accept, 0 decline.
void decidePenalty(int accept);
