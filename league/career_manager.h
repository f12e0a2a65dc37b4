// The career's yearly cycle: phases, wrap-up, backups.
#pragma once

/// Career operations over the global career and season records.
class CareerManager {
public:
    /// Ends a finished career season and starts the next one.
    static void wrapUpSeason();

    // A league team's career record, as the career records list shows it.
    /// Wins plus half the ties, truncated (two ties add a win).
    static int careerWins(int team);
    static int careerLosses(int team);
    static int careerTies(int team);
    /// Stored counts, plus the current season's mark during Season Play.
    static int madePlayoffs(int team);
    static int wonConference(int team);
    static int wonChampionship(int team);

    /// `curr_career` as the blank record: first year 2014, no names, user team 12, phase 0.
    static void initBlankCareer();
    /// 1 when the career league file holds a career (a nonzero first year).
    static int careerExists();
};
