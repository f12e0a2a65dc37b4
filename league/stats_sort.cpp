#include "league/stats_sort.h"

#include <algorithm>

namespace {

const playerFullStats_s& deref(const void* p) {
    return **static_cast<const playerFullStats_s* const*>(p);
}

// Larger first: negative when `a` is the larger.
int larger_first(int a, int b) {
    return a > b ? -1 : (a < b ? 1 : 0);
}

// The place of a roster slot in a preferred order, or past its end.
template <size_t N>
int rank_of(int slot, const int (&order)[N]) {
    for (size_t k = 0; k < N; ++k)
        if (order[k] == slot) return static_cast<int>(k);
    return static_cast<int>(N);
}

// Without a count, the usual carriers and receivers lead: halfbacks and
// fullbacks, then split ends, flankers and tight ends. The sort index holds
// the player's roster slot on the game statistics screen.
constexpr int kRusherSlots[] = {2, 4, 3, 5};
constexpr int kReceiverSlots[] = {9, 11, 6, 2, 4, 10, 12, 7};

bool involved(const playerFullStats_s& p) {
    return p.rush_att > 0 || p.pass_att > 0 || p.sacked > 0 || p.rec > 0;
}

}  // namespace

int sort_rushers_by_rushes(const void* a, const void* b) {
    const playerFullStats_s& A = deref(a);
    const playerFullStats_s& B = deref(b);
    if (A.rush_att > 0 || B.rush_att > 0) return larger_first(A.rush_att, B.rush_att);
    int ra = rank_of(A.sort_index, kRusherSlots);
    int rb = rank_of(B.sort_index, kRusherSlots);
    return ra < rb ? -1 : (ra > rb ? 1 : 0);
}

int sort_passers_by_comp(const void* a, const void* b) {
    const playerFullStats_s& A = deref(a);
    const playerFullStats_s& B = deref(b);
    if (A.pass_comp > 0 || B.pass_comp > 0) return larger_first(A.pass_comp, B.pass_comp);
    if (A.pass_att > 0 || B.pass_att > 0) return larger_first(A.pass_att, B.pass_att);
    // The two quarterbacks (indexes 0 and 1) lead the players who never threw.
    if (A.sort_index > 1 && B.sort_index > 1) return larger_first(A.sacked, B.sacked);
    return A.sort_index < B.sort_index ? -1 : (A.sort_index > B.sort_index ? 1 : 0);
}

int sort_receivers_by_recpts(const void* a, const void* b) {
    const playerFullStats_s& A = deref(a);
    const playerFullStats_s& B = deref(b);
    if (A.rec > 0 || B.rec > 0) {
        int by_catches = larger_first(A.rec, B.rec);
        return by_catches != 0 ? by_catches : larger_first(A.rec_yds, B.rec_yds);
    }
    int ra = rank_of(A.sort_index, kReceiverSlots);
    int rb = rank_of(B.sort_index, kReceiverSlots);
    return ra < rb ? -1 : (ra > rb ? 1 : 0);
}

int sort_totalyds_by_yds(const void* a, const void* b) {
    const playerFullStats_s& A = deref(a);
    const playerFullStats_s& B = deref(b);
    bool ia = involved(A);
    bool ib = involved(B);
    if (ia != ib) return ia ? -1 : 1;
    if (!ia) return 0;  // two players who took no part compare equal
    return larger_first(A.rush_yds + A.pass_yds + A.rec_yds, B.rush_yds + B.pass_yds + B.rec_yds);
}

std::array<int, kOffenceBlocks> sorted_offence_blocks(const TeamFullStats_s& stats,
                                                      OffenceList list) {
    int (*cmp)(const void*, const void*) = sort_rushers_by_rushes;
    switch (list) {
        case OffenceList::kRushers:
            cmp = sort_rushers_by_rushes;
            break;
        case OffenceList::kPassers:
            cmp = sort_passers_by_comp;
            break;
        case OffenceList::kReceivers:
            cmp = sort_receivers_by_recpts;
            break;
        case OffenceList::kTotalYards:
            cmp = sort_totalyds_by_yds;
            break;
    }
    std::array<const playerFullStats_s*, kOffenceBlocks> refs{};
    for (int b = 0; b < kOffenceBlocks; ++b) refs[b] = &stats.player[b];
    std::stable_sort(
        refs.begin(), refs.end(),
        [cmp](const playerFullStats_s* x, const playerFullStats_s* y) { return cmp(&x, &y) < 0; });
    std::array<int, kOffenceBlocks> order{};
    for (int k = 0; k < kOffenceBlocks; ++k)
        order[k] = static_cast<int>(refs[k] - &stats.player[0]);
    return order;
}
