// kelvorant-sim game: a whole game between two computer-coached teams.

#include "core/league_file.h"
#include "core/sha256.h"
#include "dispatch/computer_game.h"
#include "league/game_stats.h"
#include "records/game_record.h"
#include "sim/sim_common.h"

namespace {

// The score is passed in because it belongs to the game just played, while the name is looked up
// in the league by team index.
void write_side(JsonWriter& out, int team_index, int score) {
    out.beginObject();
    out.key("team").value(team_index);
    out.key("name").value(std::string(names[team_index]));
    out.key("score").value(score);
    out.endObject();
}

// Side 0 is the home team and side 1 the visitor, the same order as in the game's score. Only the
// side is passed, so the totals come from the state the last game left and must be written before
// another game is played.
void write_totals(JsonWriter& out, int side) {
    const side_totals_s t = side_totals(side);
    out.beginObject();
    out.key("first_downs").value(t.first_downs);
    out.key("rush_att").value(t.rush_att);
    out.key("rush_yds").value(t.rush_yds);
    out.key("pass_att").value(t.pass_att);
    out.key("pass_comp").value(t.pass_comp);
    out.key("pass_yds").value(t.pass_yds);
    out.key("sacks").value(t.sacks);
    out.key("interceptions").value(t.interceptions);
    out.key("fumbles_lost").value(t.fumbles_lost);
    out.key("penalties").value(t.penalties);
    out.key("penalty_yds").value(t.penalty_yds);
    out.key("punts").value(t.punts);
    out.key("fg_att").value(t.fg_att);
    out.key("fg_made").value(t.fg_made);
    out.key("possession_seconds").value(t.possession_seconds);
    out.endObject();
}

// Writes n signed bytes as numbers. Widening to int keeps the sign, so a byte of -1 is printed as
// -1. The caller must pass an n no larger than its array.
void write_bytes(JsonWriter& out, const int8_t* bytes, int n) {
    out.beginArray();
    for (int i = 0; i < n; ++i) out.value(int{bytes[i]});
    out.endArray();
}

void write_offcall(JsonWriter& out, const offcall_s& c) {
    out.beginObject();
    out.key("kind").value(int{c.kind});
    out.key("play").value(int{c.play});
    out.key("formation").value(int{c.formation});
    out.key("strength").value(int{c.strength});
    out.key("carrier").value(int{c.carrier});
    out.key("pass_category").value(int{c.pass_category});
    // The key is written alone and write_bytes then opens the array. The writer remembers that a
    // key is waiting, so no comma comes between them.
    out.key("routes");
    write_bytes(out, c.routes, 5);
    out.key("blockers");
    // The record keeps the four blocking values in separate fields. They are gathered into one
    // array here, and a reader of the output relies on this order: hb, fb, te, te2.
    const int8_t blockers[4] = {c.hb_blocks, c.fb_blocks, c.te_blocks, c.te2_blocks};
    write_bytes(out, blockers, 4);
    out.key("play_action").value(int{c.play_action});
    out.key("hot_receiver").value(int{c.hot_receiver});
    out.endObject();
}

void write_defcall(JsonWriter& out, const defcall_s& d) {
    out.beginObject();
    out.key("formation").value(int{d.formation});
    out.key("focus").value(int{d.focus});
    out.key("coverage").value(int{d.coverage});
    out.key("blitz");
    write_bytes(out, d.blitz, 5);
    out.key("keys").value(int{d.keys});
    out.key("keyed_man").value(int{d.keyed_man});
    out.key("shift").value(int{d.shift});
    out.endObject();
}

// One object for each logged play, in the order of the vector. Both calls are nested inside it, so
// each entry can be read without the others.
void write_log(JsonWriter& out, const std::vector<play_log_s>& log) {
    out.beginArray();
    for (const play_log_s& e : log) {
        out.beginObject();
        out.key("quarter").value(e.quarter);
        out.key("clock").value(e.clock);
        out.key("possession").value(e.possession);
        out.key("down").value(e.down);
        out.key("to_go").value(e.to_go);
        out.key("ball_on").value(e.ball_on);
        out.key("kind").value(e.kind);
        out.key("offcall");
        write_offcall(out, e.offcall);
        out.key("defcall");
        write_defcall(out, e.defcall);
        out.key("result_code").value(e.result_code);
        out.key("scoring_code").value(e.scoring_code);
        out.key("yards").value(e.yards);
        // Always two items, so a reader can address them by position.
        out.key("lines").beginArray();
        out.value(e.lines[0]);
        out.value(e.lines[1]);
        out.endArray();
        out.endObject();
    }
    out.endArray();
}

}  // namespace

// Plays one game to its end and prints nothing until it is known to have finished, so a game that
// was cut short gives an error and no half-filled result.
int cmdGame(int argc, char** argv, JsonWriter& out) {
    SimOptions options(argc, argv, 2, {"seed", "home", "visitor", "quarter-length"},
                       {"casual", "log"});
    const computer_game_options_s o = computerGameOptions(options);
    const bool with_log = options.has("log");
    setUpDirectories(options);
    loadCheckedLeague();

    std::vector<play_log_s> log;
    // A null log tells the game that no play log is wanted; the vector then stays empty and the
    // log member is left out below.
    computer_game_s g = play_computer_game(o, with_log ? &log : nullptr);
    if (!g.finished)
        throw DataError("the game did not reach its end within the dispatcher's step bound");

    out.beginObject();
    // Without --seed the seed comes from the clock, so printing it is the only way to learn which
    // one to pass for the same game again.
    out.key("seed").value(static_cast<int64_t>(o.seed));
    out.key("home");
    write_side(out, o.home, g.score[0]);
    out.key("visitor");
    write_side(out, o.visitor, g.score[1]);
    out.key("plays").value(g.plays);
    out.key("drives").value(g.drives);
    out.key("quarters").value(g.quarters);
    // A digest of the raw bytes of the whole game record. Two runs that print the same scores but
    // differ in one byte of the record get different digests. It also depends on the record's
    // memory layout, so a changed field changes it too.
    out.key("record_sha256").value(sha256_hex(&game, sizeof game));
    out.key("totals").beginObject();
    out.key("home");
    write_totals(out, 0);
    out.key("visitor");
    write_totals(out, 1);
    out.endObject();
    if (with_log) {
        out.key("log");
        write_log(out, log);
    }
    out.endObject();
    return 0;
}
