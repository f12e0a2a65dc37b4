// kelvorant-sim frames: the animation frames of one play of a whole game
// between two computer-coached teams, as the playback screen would show them.
#include <cstring>
#include <string>
#include <vector>

#include "animation/animation_records.h"
#include "animation/instant_replay.h"
#include "core/league_file.h"
#include "dispatch/game_frames.h"
#include "records/game_record.h"
#include "sim/sim_common.h"

namespace {

/// One build's frames and counts.
struct built_play_s {
    // The plain numbers start at 0, so a play that was not captured holds no frames.
    int num = 0;
    int first = 0;
    int hike = 0;
    int kind = 0;
    std::vector<frame_entry_s> entries;  // num x 26
    std::vector<int8_t> draw;            // num x 26
    std::vector<int32_t> edges;          // num

    // Copies the last built play out of the animation globals. The next build writes over those,
    // so a play has to be taken before another one is built or replayed.
    static built_play_s take() {
        built_play_s b;
        b.num = num_frames;
        b.first = first_frame;
        b.hike = hike_frame;
        b.kind = game.play_display.kind;
        // The frames are laid end to end, kNumFigures entries each, in entries and in draw. With
        // 26 figures, figure 3 of frame 2 is at 2 * 26 + 3 = 55. Edges get one value a frame.
        for (int f = 0; f < num_frames && f < kMaxFrames; ++f) {
            b.entries.insert(b.entries.end(), frame[f], frame[f] + kNumFigures);
            b.draw.insert(b.draw.end(), order[f], order[f] + kNumFigures);
            b.edges.push_back(left_edge[f]);
        }
        return b;
    }
    // Compares what would be seen: the counts, drawing order, left edges, and each figure's place
    // and image. The kind is left out.
    bool same_as(const built_play_s& o) const {
        if (num != o.num || first != o.first || hike != o.hike || draw != o.draw ||
            edges != o.edges)
            return false;
        // Entries are compared by field, so other bytes of an entry cannot cause a difference.
        // Index i is valid in both plays because take() grows draw and entries by the same number,
        // and the draw vectors were just found equal.
        for (size_t i = 0; i < entries.size(); ++i) {
            const frame_entry_s& a = entries[i];
            const frame_entry_s& b = o.entries[i];
            if (a.x != b.x || a.y != b.y || a.image != b.image) return false;
        }
        return true;
    }
};

void write_frames(JsonWriter& out, const built_play_s& b) {
    out.beginArray();
    for (int f = 0; f < b.num; ++f) {
        out.beginObject();
        out.key("left_edge").value(static_cast<int64_t>(b.edges[f]));
        out.key("men").beginArray();
        for (int k = 0; k < kNumFigures; ++k) {
            const frame_entry_s& e = b.entries[static_cast<size_t>(f) * kNumFigures + k];
            out.beginArray();
            out.value(int{e.x});
            out.value(int{e.y});
            out.value(int{e.image});
            out.endArray();
        }
        out.endArray();
        out.key("order").beginArray();
        for (int k = 0; k < kNumFigures; ++k)
            out.value(int{b.draw[static_cast<size_t>(f) * kNumFigures + k]});
        out.endArray();
        out.endObject();
    }
    out.endArray();
}

}  // namespace

// Plays the whole game and captures the wanted play from the callback on the way. Whether that
// play exists is known only once the game is over, so the check follows the run.
int cmdFrames(int argc, char** argv, JsonWriter& out) {
    SimOptions options(argc, argv, 2, {"seed", "home", "visitor", "play", "quarter-length"},
                       {"replay", "casual"});
    const computer_game_options_s o = computerGameOptions(options);
    const int wanted = static_cast<int>(options.integer("play", 1, 100000));
    const bool replay = options.has("replay");
    setUpDirectories(options);
    loadCheckedLeague();

    bool found = false;
    bool identical = false;
    built_play_s shown;
    computer_game_s g = animate_computer_game(o, [&](int play) {
        if (play != wanted) return;
        found = true;
        // Must come before instant_replay, which rebuilds the frames in the same globals.
        const built_play_s live = built_play_s::take();
        // Rebuilt from its record the play must look the same, twice, and
        // leave the game record as it was.
        std::vector<uint8_t> before(sizeof game);
        // A byte copy of the whole game record, compared after the first rebuild to show that
        // replaying changed nothing in it.
        std::memcpy(before.data(), &game, sizeof game);
        instant_replay(0);
        const built_play_s first = built_play_s::take();
        const bool record_kept = std::memcmp(before.data(), &game, sizeof game) == 0;
        // A second rebuild shows whether the first one left something behind that alters the next.
        instant_replay(0);
        const built_play_s second = built_play_s::take();
        // Matching first to live and second to first is enough to make all three alike.
        identical = record_kept && first.same_as(live) && second.same_as(first);
        shown = replay ? second : live;
    });
    // Tested before the missing play, since a game that was cut short may simply not have got as
    // far as the wanted play.
    if (!g.finished)
        throw DataError("the game did not reach its end within the dispatcher's step bound");
    if (!found)
        throw UsageError("--play " + std::to_string(wanted) + ": the game has " +
                         std::to_string(g.plays) + " plays");

    out.beginObject();
    out.key("play").value(wanted);
    out.key("kind").value(shown.kind);
    out.key("num_frames").value(shown.num);
    out.key("first_frame").value(shown.first);
    out.key("hike_frame").value(shown.hike);
    out.key("frames");
    write_frames(out, shown);
    // A mismatch is told only by this member; the command still returns 0.
    out.key("replay_identical").value(identical);
    out.endObject();
    return 0;
}
