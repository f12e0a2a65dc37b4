// The career's files judged as their loaders read them, before a backup or a
// recovery puts copies of them in place and before a career is opened, so a
// damaged file is found while the career and its backup are still whole.
#pragma once

#include <array>
#include <string>

#include "core/season_files.h"

/// How much of the seasons file a check reads.
enum class SeasonsCheck {
    kCurrent,  ///< the current season's record: what the hub reads (past ones may be damaged)
    kAll,      ///< every season record, and no partial record after them
};

/// The file standing for each career file, in `careerFileNames` order; an
/// empty name for a file not judged.
using CareerFileSet = std::array<std::string, kCareerFileCount>;

/// The most bytes each career file, in `careerFileNames` order, can hold.
using CareerFileLimits = std::array<long, kCareerFileCount>;
/// The limits for the career whose league file is `league`: a league of the
/// most players a roster can name, the season records its career record
/// counts, and the one record of each of the others; the seasons' limit is 0
/// when the league holds no career record.
CareerFileLimits careerFileLimits(const std::string& league);

/// The most bytes the career file or career backup `name` can hold in any
/// career: its `careerFileLimits` entry with the seasons at the most a career
/// record counts; -1 for any other name. A journal is judged by it
/// (`setFileSizeLimit`) before the files it guards are known to be whole.
long largestCareerFile(const std::string& name);

/// What is wrong with a set of career files, or "" when it is sound. The
/// league (entry 0) must be named: its career
/// record and players are what the others are judged against. Each file is
/// opened only as a regular file, never blocking, and nothing is written.
std::string careerFilesProblem(const CareerFileSet& names, SeasonsCheck seasons);

/// Removes what a write cut short left in the writable directory: the
/// temporary files of whole-file writes and new season files ("*.tmp", the
/// new career's build folder), a backup's and a recovery's staged copies;
/// a recovery cut short while putting its checked copies in place is
/// finished first. Run at start, before anything writes; returns how many
/// files it removed.
int removeStaleTemporaryFiles();
