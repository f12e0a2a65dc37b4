#include "league/career_manager.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/season_files.h"
#include "league/career_files.h"
#include "league/career_ratings.h"
#include "league/draft.h"
#include "league/extended_roster.h"
#include "league/season_record.h"
#include "league/season_stats.h"
#include "league/sim_workers.h"

namespace {

// The blank record's third text: a fixed word no screen shows.
constexpr char kPlaceholderWord[] = "Coach";

bool team_ok(int t) {
    return t >= 0 && t < kNumTeams;
}

bool season_play() {
    return curr_career.phase == kPhaseSeasonPlay;
}

const char* phase_name(int phase) {
    switch (phase) {
        case kPhaseOffseason:
            return "Offseason";
        case kPhaseDraft:
            return "Draft";
        case kPhasePreseason:
            return "Preseason";
        case kPhaseSeasonPlay:
            return "Season Play";
        default:
            return "NA";
    }
}

std::string with_year(const char* name, bool year) {
    if (!year) return name;
    char text[48];
    std::snprintf(text, sizeof text, "%d %s", CareerManager::phaseYear(), name);
    return text;
}

// The user team's extended roster as it stands, without draftees, saved.
void save_user_roster() {
    ExtendedRoster r;
    ExtendedRosterManager::initializeForTeam(r, curr_career.user_team, false);
    ExtendedRosterManager::save(r);
}

}  // namespace

void CareerManager::initBlankCareer() {
    std::memset(&curr_career, 0, sizeof curr_career);
    curr_career.first_year = 2014;
    std::memcpy(curr_career.placeholder, kPlaceholderWord, sizeof kPlaceholderWord);
    curr_career.user_team = 12;
    const uint8_t blank_98[4] = {25, 7, 8, 7};
    std::memcpy(curr_career.unread_98, blank_98, sizeof blank_98);
    std::memset(curr_career.unread_103, 1, sizeof curr_career.unread_103);
    curr_career.unread_106 = 0;
}

void CareerManager::deleteCareerFiles() {
    for (int i = 0; i < kCareerFileCount; ++i) {
        deleteFile(careerFileNames[i]);
    }
    deleteCareerBackup();
    discardDamagedJournal();
}

void CareerManager::createAndSaveNewCareer() {
    deleteCareerFiles();
    loadCareerLeague();
    curr_season.career_flag = 1;
    createSeasonFile(0, 1);
    writeCareer();
    curr_season.career_flag = 1;
    readSeasonStruct();
}

void CareerManager::createNewCareerFrom(const career_s& career) {
    createAndSaveNewCareer();
    initBlankCareer();
    curr_career.user_team = career.user_team;
    copyField(curr_career.first_name, sizeof curr_career.first_name, career.first_name,
              sizeof career.first_name);
    copyField(curr_career.last_name, sizeof curr_career.last_name, career.last_name,
              sizeof career.last_name);
    curr_career.first_year = 2015;
    const uint8_t new_98[4] = {25, 5, 5, 5};
    std::memcpy(curr_career.unread_98, new_98, sizeof new_98);
    curr_career.phase = kPhaseSeasonPlay;
    writeCareer();
    for (MasterPlayer_s& m : allPlayers) m.list_idx = m.p.c.list_idx;
    writeCareerStats();
}

int CareerManager::careerExists() {
    const uint8_t was = curr_season.career_flag;
    curr_season.career_flag = 1;
    career_s record{};
    const int read = readCareer(record);
    curr_season.career_flag = was;
    return record.first_year != 0 ? read : 0;
}

CareerState CareerManager::careerState() {
    bool others = false;  // anything of a career but its league file
    for (int i = 0; i < kCareerFileCount; ++i)
        others = others || (i > 0 && fileExists(careerFileNames[i])) ||
                 fileExists(careerBackupFileNames[i]);
    if (!others && !fileExists(careerFileNames[0])) return CareerState::kNone;
    // An interrupted change that could not be undone may have left the
    // files mixed, each sound alone.
    if (!damagedJournal().empty()) return CareerState::kDamaged;
    const CareerFileSet names = {careerFileNames[0], careerFileNames[1]};
    if (careerFilesProblem(names, SeasonsCheck::kCurrent).empty()) return CareerState::kReadable;
    // A sound league file with no career record in it, alone, is no career.
    if (!others && careerExists() == 0 &&
        leagueFileProblem(writablePath(careerFileNames[0])).empty())
        return CareerState::kNone;
    return CareerState::kDamaged;
}

namespace {

// The list of the files a backup holds, one career file name a line; while
// a backup is being put in place it reads "pending", and such a backup does
// not count.
constexpr char kBackupList[] = "careerBackupFiles";
constexpr char kPending[] = "pending";

bool rename_file(const std::string& from, const std::string& to) {
    return renameFile(from.c_str(), to.c_str());
}

// A copy that reads back whole: same size as its source, not empty, and no
// larger than such a file can be (`limit`).
bool staged_copy(const char* from, const std::string& to, long limit) {
    if (!copyDocumentFile(from, to.c_str(), limit)) return false;
    const long size = fileSize(from);
    return size > 0 && fileSize(to.c_str()) == size;
}

// The names of the staged copies of the files held: each name of `names` with
// `suffix`, empty for a file not held.
CareerFileSet staged_names(const bool (&held)[kCareerFileCount],
                           const char* const (&names)[kCareerFileCount], const char* suffix) {
    CareerFileSet staged;
    for (int i = 0; i < kCareerFileCount; ++i)
        staged[i] = held[i] ? std::string(names[i]) + suffix : std::string();
    return staged;
}

void remove_staged(const char* const (&names)[kCareerFileCount], const char* suffix) {
    for (int i = 0; i < kCareerFileCount; ++i) deleteFile((std::string(names[i]) + suffix).c_str());
}

// The list of the career files held, one a line.
std::string file_list(const bool (&held)[kCareerFileCount]) {
    std::string list;
    for (int i = 0; i < kCareerFileCount; ++i)
        if (held[i]) list += std::string(careerFileNames[i]) + "\n";
    return list;
}

// The career files a list names, as `file_list` writes them; false when it
// cannot be read, reads "pending" (a backup being put in place), or does not
// read back exactly as a list of a backup is written (the league and the
// seasons, then the others held, each once, in order): a damaged list, on
// whose word nothing is put in place or removed.
bool read_file_list(const char* list, bool (&held)[kCareerFileCount]) {
    for (bool& h : held) h = false;
    FILE* f = openFile(list, "rb");
    if (!f) return false;
    char bytes[256];
    const size_t n = std::fread(bytes, 1, sizeof bytes, f);
    const bool whole = std::feof(f) != 0 && std::ferror(f) == 0;
    std::fclose(f);
    if (!whole) return false;
    const std::string text(bytes, n);
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) return false;
        const std::string line = text.substr(at, end - at);
        for (int i = 0; i < kCareerFileCount; ++i)
            if (line == careerFileNames[i]) held[i] = true;
        at = end + 1;
    }
    return held[0] && held[1] && text == file_list(held);
}

// Which career files the backup holds; false when there is no complete backup.
// A backup written before the list existed holds the backup files present,
// and counts when the league's and the seasons' are.
bool backup_contents(bool (&held)[kCareerFileCount]) {
    for (bool& h : held) h = false;
    if (!fileExists(kBackupList)) {
        for (int i = 0; i < kCareerFileCount; ++i) held[i] = fileExists(careerBackupFileNames[i]);
        return held[0] && held[1];
    }
    if (!read_file_list(kBackupList, held)) return false;
    for (int i = 0; i < kCareerFileCount; ++i) {
        if (held[i] && !fileExists(careerBackupFileNames[i])) return false;
    }
    return true;
}

// The career files a backup held, listed while a recovery put its checked
// copies ("NAME.rec") in place outside any file operation. Recover writes no
// such list: it runs as one operation, which a journal undoes. A data folder
// may still hold one that a stop left, with the career half the backup's and
// half later files; the next start finishes it from the list, so the career
// is the backup's whole (`finishInterruptedRecovery`).
constexpr char kRecovering[] = "careerRecovering";

// Renames each recovery copy over its career file (the league, which holds
// the career record, last) and removes the career files the backup did not
// hold; a copy already in place is passed over. Stops at the first write
// that fails: false then, and the caller's operation puts every file back.
bool put_recovered_in_place(const bool (&held)[kCareerFileCount]) {
    for (int i = kCareerFileCount - 1; i >= 0; --i) {
        const std::string copy = std::string(careerFileNames[i]) + ".rec";
        if (!held[i])
            deleteFile(careerFileNames[i]);
        else if (fileExists(copy.c_str()) && !rename_file(copy, careerFileNames[i]))
            return false;
        if (fileOperationFailed()) return false;
    }
    return true;
}

// Each file is copied beside its backup first and checked; only when every
// copy is whole do the copies replace the old backup.
int back_up_career() {
    bool exists[kCareerFileCount];
    for (int i = 0; i < kCareerFileCount; ++i) exists[i] = fileExists(careerFileNames[i]);
    if (!exists[0] || !exists[1]) return 0;
    const CareerFileLimits limits = careerFileLimits(careerFileNames[0]);
    bool staged = true;
    for (int i = 0; i < kCareerFileCount && staged; ++i) {
        if (exists[i])
            staged = staged_copy(careerFileNames[i], std::string(careerBackupFileNames[i]) + ".new",
                                 limits[i]);
    }
    // A career that does not read back whole would replace a sound backup
    // with its damage: it is not backed up.
    staged = staged && careerFilesProblem(staged_names(exists, careerBackupFileNames, ".new"),
                                          SeasonsCheck::kAll)
                           .empty();
    if (!staged || !writeWholeFile(kBackupList, kPending, sizeof kPending - 1)) {
        remove_staged(careerBackupFileNames, ".new");
        return 0;
    }
    bool moved = true;
    for (int i = 0; i < kCareerFileCount; ++i) {
        if (exists[i]) {
            moved = rename_file(std::string(careerBackupFileNames[i]) + ".new",
                                careerBackupFileNames[i]) &&
                    moved;
        } else {
            deleteFile(careerBackupFileNames[i]);  // left from an older backup
        }
    }
    if (!moved) return 0;
    const std::string list = file_list(exists);
    return writeWholeFile(kBackupList, list.data(), list.size()) ? 1 : 0;
}

}  // namespace

// One operation: a backup that fails at any write, or is stopped there,
// leaves the career and the last backup as they were.
int CareerManager::backupCareer() {
    beginFileOperation();
    const int made = back_up_career();
    return endFileOperation() ? made : 0;
}

namespace {

// The backup's files are copied beside the career's and checked before any
// replaces a career file; a career file the backup did not hold (the draft
// and roster files of a first season) is removed. False, with every file as
// it was once the caller's operation ends, when the backup is incomplete or
// damaged or a write fails.
bool recover_career() {
    bool held[kCareerFileCount];
    if (!backup_contents(held)) return false;
    // A damaged backup is refused before anything is copied; the copies are
    // judged again, as what is put in place.
    if (!careerFilesProblem(staged_names(held, careerBackupFileNames, ""), SeasonsCheck::kAll)
             .empty())
        return false;
    const CareerFileLimits limits = careerFileLimits(careerBackupFileNames[0]);
    bool staged = true;
    for (int i = 0; i < kCareerFileCount && staged; ++i) {
        if (held[i])
            staged = staged_copy(careerBackupFileNames[i], std::string(careerFileNames[i]) + ".rec",
                                 limits[i]);
    }
    // Every copy is judged as its loader reads it, while the career is whole:
    // a damaged backup leaves the career as it was.
    staged =
        staged &&
        careerFilesProblem(staged_names(held, careerFileNames, ".rec"), SeasonsCheck::kAll).empty();
    // What stands where a career file goes and is no file (an empty folder,
    // a pipe) is cleared first; a place that cannot be cleared stops the
    // recovery before anything is replaced.
    for (int i = 0; i < kCareerFileCount && staged; ++i) {
        const std::string path = writablePath(careerFileNames[i]);
        std::error_code ec;
        if (held[i] && std::filesystem::exists(std::filesystem::symlink_status(path, ec)) &&
            !isRegularFile(path))
            staged = std::filesystem::remove(path, ec) && !ec;
    }
    if (!staged) {
        remove_staged(careerFileNames, ".rec");
        return false;
    }
    if (!put_recovered_in_place(held)) return false;
    discardDamagedJournal();  // the career is the backup's, whole
    return true;
}

}  // namespace

// One operation: a recovery refused, failed at any write or stopped there
// leaves every career file as it was; only a whole one is read back.
int CareerManager::recoverCareer() {
    beginFileOperation();
    const bool recovered = recover_career();
    if (!endFileOperation() || !recovered) return 0;
    return reloadCareer();
}

int CareerManager::reloadCareer() {
    curr_season.career_flag = 1;
    readCareer();
    loadCareerLeague();
    // Only a career in its draft has a draft to read: outside it the files
    // are absent, and a load would start a new draft.
    if (curr_career.phase == kPhaseDraft) DraftManager::load();
    seasonViewing = curr_career.seasons_completed - (curr_career.phase == kPhaseOffseason ? 1 : 0);
    if (seasonViewing < 0) seasonViewing = 0;
    return actuallyReadSeason();
}

// A list that is damaged names nothing to put in place or remove: the files
// stay as they are, and the career is judged as it stands when it is opened.
void CareerManager::finishInterruptedRecovery() {
    if (!fileExists(kRecovering)) return;
    bool held[kCareerFileCount];
    beginFileOperation();
    if (!read_file_list(kRecovering, held) || put_recovered_in_place(held)) deleteFile(kRecovering);
    endFileOperation();
}

int CareerManager::careerBackupExists() {
    bool held[kCareerFileCount];
    return backup_contents(held) ? 1 : 0;
}

void CareerManager::deleteCareerBackup() {
    for (int i = 0; i < kCareerFileCount; ++i) deleteFile(careerBackupFileNames[i]);
    deleteFile(kBackupList);
}

int CareerManager::phaseYear() {
    return curr_career.first_year + curr_career.seasons_completed;
}

std::string CareerManager::phaseString(bool year) {
    return with_year(phase_name(curr_career.phase), year);
}

std::string CareerManager::previousPhaseString(bool year) {
    const int phase = curr_career.phase;
    const char* name = "NA";
    if (phase == kPhaseOffseason) name = phase_name(kPhaseSeasonPlay);
    if (phase >= kPhaseDraft && phase <= kPhaseSeasonPlay) name = phase_name(phase - 1);
    return with_year(name, year);
}

int CareerManager::isCareerState() {
    return season_is_career() ? 1 : 0;
}

void CareerManager::useCareerSeason() {
    curr_season.career_flag = 1;
}

void CareerManager::catchUpCareerWeek() {
    curr_career.week = curr_season.week;
}

bool CareerManager::saveCareerWeek() {
    catchUpCareerWeek();
    beginFileOperation();
    const bool written = writeCareer() == 1;
    if (endFileOperation() && written) return true;
    readCareer();
    return false;
}

void CareerManager::clearCoachName() {
    std::memset(curr_career.first_name, 0, sizeof curr_career.first_name);
    std::memset(curr_career.last_name, 0, sizeof curr_career.last_name);
}

void CareerManager::chooseUserTeam(int8_t team) {
    curr_career.user_team = team;
}

int CareerManager::pastSeason(bool completed_only) {
    if (!season_is_career()) return 0;
    const int done = curr_career.seasons_completed;
    if (completed_only) return seasonViewing < done ? 1 : 0;
    return (seasonViewing < done - 1 ||
            (seasonViewing == done - 1 && curr_career.phase > kPhaseOffseason))
               ? 1
               : 0;
}

int CareerManager::careerSeasonYear() {
    return curr_career.first_year + seasonViewing;
}

const char* CareerManager::playerCareerStatus(bool retired) {
    return retired ? "Retired" : "Active";
}

void CareerManager::agePlayersOneYear() {
    CareerRatingsManager::agePlayersOneYear();
    writeCareerStats();
}

void CareerManager::updateCareerSegments() {
    const int32_t last = curr_career.seasons_completed - 1;
    for (const roster_idx_s& roster : curr_season.roster) {
        for (int k = 0; k < kRosterSize; ++k) {
            const uint16_t idx = roster_entry(roster, k);
            if (idx < allPlayers.size()) allPlayers[idx].last_season = last;
        }
    }
}

void CareerManager::wrapUpSeason() {
    // 1-2. The finished season's playoff marks into the career, all saved.
    curr_career.week = curr_season.week;
    seasonViewing = curr_career.seasons_completed;
    updateCareerPlayoffRecords();
    writeCareerStats();
    actuallySaveSeason();

    // 3. The user's team as it finished, for next year's ratings comparison.
    team_s finished{};
    readTeam(curr_career.user_team, finished);

    // 4-5. The next season, always with a random schedule, appended to the
    // season file. The career record, which counts the season as done, is
    // written last of all: a stop before it leaves a career that has not yet
    // counted the new season, never one that counts a season its file lacks.
    curr_career.seasons_completed = static_cast<int8_t>(curr_career.seasons_completed + 1);
    curr_career.week = 0;
    curr_career.phase = kPhaseOffseason;
    // The new season is built from the stored first season, whose read also
    // reads the stored career record back: the record in memory is the one
    // that stands.
    const career_s counted = curr_career;
    newCareerSeason(1);
    curr_career = counted;
    curr_season.week = 0;
    seasonViewing = curr_career.seasons_completed;

    // 6-7.
    saveTeamPreviousRatings(finished);
    agePlayersOneYear();
    updateCareerSegments();
    writeCareerStats();
    writeCareer();
    publishSimulationProgress();
}

int CareerManager::advancePhase() {
    readCareer();
    const int phase = curr_career.phase;
    switch (phase) {
        case kPhaseOffseason:
            save_user_roster();
            DraftManager::createDraftPool();
            DraftManager::initializeDraft();
            break;
        case kPhaseDraft: {
            initReviews();
            ExtendedRoster r;
            ExtendedRosterManager::createRosterFile(r);
            break;
        }
        case kPhasePreseason:
            DraftManager::finalizeRosters();
            break;
        default:
            save_user_roster();
            break;
    }
    int wrapped = 0;
    if (phase > kPhasePreseason || phase < kPhaseOffseason) {
        curr_career.phase = kPhaseOffseason;
        wrapped = 1;
    } else {
        curr_career.phase = static_cast<int8_t>(phase + 1);
    }
    writeCareer();
    publishSimulationProgress();
    return wrapped;
}

int CareerManager::careerGames(int t) {
    if (!team_ok(t)) return 0;
    return allTeams[t].career_wlt[0] + allTeams[t].career_wlt[1] + allTeams[t].career_wlt[2];
}

int CareerManager::careerWins(int t) {
    if (!team_ok(t)) return 0;
    return static_cast<int>(allTeams[t].career_wlt[0] + allTeams[t].career_wlt[2] * 0.5);
}

int CareerManager::careerLosses(int t) {
    return team_ok(t) ? allTeams[t].career_wlt[1] : 0;
}

int CareerManager::careerTies(int t) {
    return team_ok(t) ? allTeams[t].career_wlt[2] : 0;
}

float CareerManager::careerWinPct(int t) {
    const int games = careerGames(t);
    return games > 0 ? static_cast<float>(careerWins(t)) / static_cast<float>(games) : 0.0f;
}

int CareerManager::madePlayoffs(int t) {
    if (!team_ok(t)) return 0;
    return allTeams[t].career_titles[0] +
           (season_play() && curr_season.standings[t].made_playoffs != 0 ? 1 : 0);
}

int CareerManager::wonConference(int t) {
    if (!team_ok(t)) return 0;
    return allTeams[t].career_titles[1] +
           (season_play() && curr_season.standings[t].won_conference != 0 ? 1 : 0);
}

int CareerManager::wonChampionship(int t) {
    if (!team_ok(t)) return 0;
    return allTeams[t].career_titles[2] +
           (season_play() && curr_season.standings[t].won_championship != 0 ? 1 : 0);
}
