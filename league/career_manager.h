// The career's yearly cycle: phases, wrap-up, backups.
#pragma once

/// Career operations over the global career and season records.
class CareerManager {
public:
    /// Ends a finished career season and starts the next one.
    static void wrapUpSeason();
};
