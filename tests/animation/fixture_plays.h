// A dozen hand-made plays, one of each shape the animation must show: their
// records hold what the play state would have written for them.
#pragma once

#include <vector>

#include "animation/anim_fixture.h"

namespace kvtest {

struct FixturePlay {
    const char* name;
    play_display_s pd;
};

inline std::vector<FixturePlay> fixture_plays() {
    std::vector<FixturePlay> out;
    auto add = [&out](const char* name, const play_display_s& pd) { out.push_back({name, pd}); };

    {  // A sweep right from the 20 that goes all the way.
        play_display_s pd = base_play();
        pd.ball_spot = 80;
        pd.offcall.play = kPlaySweepRt;
        result_s r = result_of(pd);
        r.yards = 20;
        r.end_spot = 100;
        r.return_spot = 100;
        r.result_code = kResultTouchdown;
        set_result(pd, r);
        add("run_touchdown", pd);
    }
    {  // A sack: the visitor drops back toward smaller x and loses 7.
        play_display_s pd = base_play();
        pd.offense_side = 1;
        pd.ball_spot = 45;
        make_pass(pd, kPlayMediumPass, 3, kRouteSquareOut);
        result_s r = result_of(pd);
        r.yards = -7;
        r.end_spot = 52;
        r.return_spot = 52;
        r.result_code = kResultLoss;
        r.interceptor = 1;
        r.pass_thrown = 1;
        r.sacked = 1;
        set_result(pd, r);
        add("sack", pd);
    }
    {  // The passer finds nobody open and runs for 9.
        play_display_s pd = base_play();
        make_pass(pd, kPlayShortPass, 4, kRouteSlant);
        result_s r = result_of(pd);
        r.yards = 9;
        r.end_spot = 39;
        r.return_spot = 39;
        r.result_code = kResultGain;
        r.sacked = 1;
        set_result(pd, r);
        add("scramble", pd);
    }
    {  // Picked off 12 downfield by the left corner in man coverage and run back 8.
        play_display_s pd = base_play();
        pd.defcall.coverage = kCoverMan;
        make_pass(pd, kPlayMediumPass, 4, kRouteSquareOut);
        result_s r = result_of(pd);
        r.yards = 12;
        r.end_spot = 42;
        r.return_yards = 8;
        r.return_spot = 34;
        r.result_code = kResultInterception;
        r.detail_code = 18;
        set_result(pd, r);
        add("interception", pd);
    }
    {  // A long pass that falls incomplete.
        play_display_s pd = base_play();
        make_pass(pd, kPlayLongPass, 5, kRouteFly);
        result_s r = result_of(pd);
        r.yards = 0;
        r.end_spot = 30;
        r.return_spot = 30;
        r.result_code = kResultIncomplete;
        set_result(pd, r);
        add("incompletion", pd);
    }
    {  // A spike to stop the clock.
        play_display_s pd = base_play();
        pd.spiked = 1;
        make_pass(pd, kPlayShortPass, 3, kRouteHitch);
        result_s r = result_of(pd);
        r.yards = 0;
        r.end_spot = 30;
        r.return_spot = 30;
        r.result_code = kResultIncomplete;
        set_result(pd, r);
        add("spike", pd);
    }
    {  // A kneel to run out the clock, the visitor toward smaller x.
        play_display_s pd = base_play();
        pd.offense_side = 1;
        pd.ball_spot = 60;
        pd.offcall.play = kPlayKneel;
        pd.offcall.carrier = 0;
        result_s r = result_of(pd);
        r.yards = -1;
        r.end_spot = 61;
        r.return_spot = 61;
        set_result(pd, r);
        add("kneel", pd);
    }
    {  // A punt from the home 40 into the end zone.
        play_display_s pd = base_play();
        pd.kind = kKindPunt;
        pd.ball_spot = 40;
        pd.down = 4;
        pd.offcall = offcall_s{};
        pd.offcall.kind = kKindPunt;
        pd.offcall.play = kPlayPunt;
        pd.defcall = defcall_s{};
        pd.defcall.formation = kDefPuntReturn;
        result_s r = result_of(pd);
        r.yards = 62;
        r.end_spot = 102;
        r.return_spot = 80;
        r.result_code = kResultTouchback;
        r.scoring_code = kScoringTouchback;
        r.detail_code = 85;
        set_result(pd, r);
        add("punt_touchback", pd);
    }
    {  // A punt toward the sideline that goes out of bounds.
        play_display_s pd = base_play();
        pd.kind = kKindPunt;
        pd.ball_spot = 25;
        pd.down = 4;
        pd.offcall = offcall_s{};
        pd.offcall.kind = kKindPunt;
        pd.offcall.play = kPlayPunt;
        pd.offcall.sideline_punt = 1;
        pd.defcall = defcall_s{};
        pd.defcall.formation = kDefPuntReturn;
        result_s r = result_of(pd);
        r.yards = 38;
        r.end_spot = 63;
        r.return_spot = 63;
        r.result_code = kResultGain;
        r.out_of_bounds = 1;
        r.detail_code = 85;
        set_result(pd, r);
        add("punt_out_of_bounds", pd);
    }
    {  // A field goal try blocked at the line, the defence falls on it.
        play_display_s pd = base_play();
        pd.kind = kKindFieldGoal;
        pd.ball_spot = 72;
        pd.down = 4;
        pd.offcall = offcall_s{};
        pd.offcall.kind = kKindFieldGoal;
        pd.offcall.play = kPlayFieldGoal;
        pd.defcall = defcall_s{};
        pd.defcall.formation = kDefFieldGoal;
        result_s r = result_of(pd);
        r.yards = 0;
        r.end_spot = 66;
        r.return_yards = 6;
        r.return_spot = 60;
        r.result_code = kResultKickBlocked;
        r.detail_code = 16;
        set_result(pd, r);
        add("blocked_field_goal", pd);
    }
    {  // An onside kick from the visitor's 35 that the kicking side recovers.
        play_display_s pd = base_play();
        pd.kind = kKindKickoff;
        pd.offense_side = 1;
        pd.ball_spot = 65;
        pd.offcall = offcall_s{};
        pd.offcall.kind = kKindKickoff;
        pd.offcall.play = 1;
        pd.defcall = defcall_s{};
        pd.defcall.formation = kDefKickoffReturn;
        pd.defcall.focus = 12;
        result_s r = result_of(pd);
        r.yards = 11;
        r.end_spot = 54;
        r.return_spot = 54;
        r.result_code = kResultGain;
        r.scoring_code = kScoringReturned;
        r.kick_from = 35;
        r.detail_code = 50;
        set_result(pd, r);
        add("onside_kick", pd);
    }
    {  // A fake punt: the up-back throws to the tight end for 14.
        play_display_s pd = base_play();
        pd.kind = kKindPass;
        pd.ball_spot = 35;
        pd.down = 4;
        pd.offcall = offcall_s{};
        pd.offcall.kind = kKindPunt;
        pd.offcall.play = 13;
        pd.offcall.carrier = 5;
        pd.offcall.pass_category = 1;
        pd.offcall.routes[3] = kRouteSlant;
        pd.offcall.routes[4] = kRouteSquareOut;
        pd.defcall = defcall_s{};
        pd.defcall.formation = kDefPuntReturn;
        result_s r = result_of(pd);
        r.yards = 14;
        r.end_spot = 49;
        r.return_spot = 49;
        r.result_code = kResultGain;
        r.pass_thrown = 1;
        set_result(pd, r);
        add("fake_punt_pass", pd);
    }
    return out;
}

}  // namespace kvtest
