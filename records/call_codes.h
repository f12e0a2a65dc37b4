// The codes held in the bytes of the call records: plays, formations,
// strength, pass categories, routes, and the defensive formations, focus,
// coverages, blitzers, keys, shifts, kick rushes and deep-return options.
#pragma once

#include <cstdint>

/// Play codes (offcall_s::play): rows of `off_play`. While a casual call is
/// edited the play byte can also hold 100-104 (the kick options).
enum PlayCode : int8_t {
    kPlayQBSneak = -1,  ///< list code only: the plunge with the quarterback carrying
    kPlayPlunge = 0,    ///< carried by slot 0, the quarterback sneak
    kPlayTrap = 1,
    kPlayDraw = 2,  ///< carried by slot 0, the quarterback draw
    kPlayKneel = 3,
    kPlayOffLtTackle = 4,
    kPlayOffRtTackle = 5,
    kPlayCounterLt = 6,
    kPlayCounterRt = 7,
    kPlaySweepLt = 8,
    kPlaySweepRt = 9,
    kPlayReverse = 10,
    kPlayQBOption = 11,
    kPlayShortPass = 12,
    kPlayMediumPass = 13,
    kPlayLongPass = 14,
    kPlayScreen = 15,
    kPlayHBPass = 16,
    kPlayFleaFlicker = 17,
    kPlayHailMary = 18,
    kPlayPunt = 19,
    kPlayFieldGoal = 20,
    kPlayFakeKickRun = 21,
    kPlayFakeKickPass = 22,
    kPlaySidelinePunt = 100,  ///< casual codes: a punt toward the sideline,
    kPlayFakePuntRun = 101,   ///< the fake punts,
    kPlayFakePuntPass = 102,
    kPlayFakeFGRun = 103,  ///< and the fake field goals
    kPlayFakeFGPass = 104,
};
constexpr int kNumPlays = 23;
/// A fake kick reaches the rules as the run of play 9 or the pass of play 13.
constexpr PlayCode kPlayFakeKickRunAs = kPlaySweepRt;
constexpr PlayCode kPlayFakeKickPassAs = kPlayMediumPass;

/// The coin-toss winner's choice, held in the play byte (offcall_s::play)
/// until the opening kickoff is called.
enum TossChoice : int8_t {
    kTossKick = 0,
    kTossReceive = 1,
};

/// Kickoff types: the play byte of a kickoff call (offcall_s::play, kind 1).
enum KickoffType : int8_t {
    kKickoffOnside = 1,
    kKickoffSquib = 2,
    kKickoffDeep = 3,
};

/// Kickoff-return line-ups: the receiving side's call on a kickoff
/// (defcall_s::focus, formation 9).
enum ReturnLineup : int8_t {
    kLineupExpectOnside = 9,
    kLineupSquib = 12,
    kLineupDeep = 17,
};

/// Offensive formations (offcall_s::formation). 7-14 have one back or none.
enum OffFormation : int8_t {
    kFormProSet = 0,
    kFormProI = 1,
    kFormPowerIRt = 2,
    kFormPowerILt = 3,
    kFormFar = 4,
    kFormNear = 5,
    kFormShortYardage = 6,
    kFormOneBack = 7,
    kFormTwins = 8,
    kFormShotgun = 9,
    kFormShotgun4WR = 10,
    kFormTrips = 11,
    kFormWildcat = 12,
    kFormNoBack = 13,
    kFormPistol = 14,
};
constexpr int kNumOffFormations = 15;

/// Strength side of an offensive formation (offcall_s::strength).
enum Strength : int8_t {
    kStrengthRight = 0,
    kStrengthLeft = 1,
};

/// Pass categories (offcall_s::pass_category).
enum PassCategory : int8_t {
    kPassShort = 0,
    kPassMedium = 1,
    kPassLong = 2,
};

/// Route codes of the receivers (offcall_s::routes). Screen and Hot are set
/// by the play and never offered in a list.
enum RouteCode : int8_t {
    kRouteCircle = 0,
    kRouteFlat = 1,
    kRouteFlare = 2,
    kRouteDelay = 3,
    kRouteShovel = 4,
    kRouteZoom = 5,
    kRouteHitch = 6,
    kRouteQuickOut = 7,
    kRouteSlant = 8,
    kRouteSlantOut = 9,
    kRouteSlantIn = 10,
    kRouteSquareOut = 11,
    kRouteSideline = 12,
    kRouteSquareIn = 13,
    kRouteCross = 14,
    kRouteHook = 15,
    kRouteComeBack = 16,
    kRouteFade = 17,
    kRouteFly = 18,
    kRouteHookAndGo = 19,
    kRoutePost = 20,
    kRouteCorner = 21,
    kRouteOutAndUp = 22,
    kRouteScreen = 23,
    kRouteHot = 24,
};
constexpr int kNumRoutes = 25;

/// Defensive formations (defcall_s::formation); 7-9 are the kick units.
enum DefFormation : int8_t {
    kDefFourThree = 0,
    kDefFlex = 1,
    kDefThreeFour = 2,
    kDefNickel = 3,
    kDefPrevent = 4,
    kDefShortYardage = 5,
    kDefGoalLine = 6,
    kDefPuntReturn = 7,
    kDefFieldGoal = 8,
    kDefKickoffReturn = 9,
};
constexpr int kNumDefFormations = 7;  ///< scrimmage formations 0-6

/// Defensive focus (defcall_s::focus) on scrimmage plays.
enum DefFocus : int8_t {
    kFocusRun = 0,
    kFocusPass = 1,
};

/// Pass coverages (defcall_s::coverage).
enum Coverage : int8_t {
    kCoverMan = 0,
    kCoverTwoDeep = 1,
    kCoverThreeDeep = 2,
};

/// Blitzers: indexes into defcall_s::blitz.
enum Blitzer : int {
    kBlitzLOLB = 0,
    kBlitzMLB = 1,  ///< the MLB, or the LILB where there is no MLB
    kBlitzRILB = 2,
    kBlitzROLB = 3,
    kBlitzSafety = 4,
};
constexpr int kNumBlitzers = 5;

/// Defensive keys (defcall_s::keys).
enum DefKeys : int8_t {
    kKeysNormal = 0,  ///< focus Pass: nobody doubled
    kKeysFlow = 1,
    kKeysMan = 2,  ///< focus Run: a keyed back; focus Pass: a double team
};

/// Line shifts (defcall_s::shift).
enum DefShift : int8_t {
    kShiftNormal = 0,
    kShiftOver = 1,
    kShiftUnder = 2,
    kShiftTight = 3,
    kShiftWide = 4,
    kShiftStunt = 5,
};
constexpr int kNumShifts = 6;

/// Rush options against a punt or field goal (defcall_s::focus, formations 7, 8).
enum KickRush : int8_t {
    kRushNormal = 0,
    kRushHeavy = 1,
    kRushWatchForFake = 2,
};

/// Deep-return options of the receiving side on a kickoff (game_s::deep_option).
enum DeepReturn : int8_t {
    kReturnNone = 0,
    kReturnLetManChoose = 1,
    kReturnAll = 2,
};
