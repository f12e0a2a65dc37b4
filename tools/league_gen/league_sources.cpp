/*
 * Reads the six text files of a source directory into one LeagueSources and refuses malformed
 * input. read_league_sources calls one reader per file; the table readers share read_table, which
 * cuts lines into trimmed cells, and helpers that check cell counts, whole numbers and colours.
 * The first fault ends the program through die, with a message naming the file and often the line,
 * so a returned LeagueSources has a row for every team, colour set and profile. These three are
 * stored by the index in their row, whatever the order of the rows.
 */
#include "league_sources.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace league_gen {

namespace fs = std::filesystem;

// The name exchange on loading turns this first name into another one, so
// a player given it would read back under a different name.
static constexpr const char* kExchangedFirstName = "Tre'Vonne";

// The checks rely on this call not coming back: the code after them goes on as if they had held.
// std::exit does not run the destructors of local objects, so callers cannot count on them for
// clean-up.
void die(const std::string& message) {
    std::fprintf(stderr, "league_gen: %s\n", message.c_str());
    std::exit(1);
}

// Carriage returns count as blanks, so a file with Windows line ends reads the same. Text made of
// blanks alone gives an empty string.
static std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

namespace {

/// One data line of a table file: its cells and where it came from.
struct Row {
    std::string where;  ///< "file:line"
    std::vector<std::string> cells;
};

}  // namespace

// Lines starting with '#' and blank lines are comments; cells are split at '|'.
static std::vector<Row> read_table(const fs::path& file) {
    std::ifstream in(file);
    if (!in) die("cannot read " + file.string());
    std::vector<Row> rows;
    int line_no = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before comments and blank lines are skipped, so the number matches what an
        // editor shows.
        ++line_no;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        Row row;
        row.where = file.filename().string() + ":" + std::to_string(line_no);
        size_t start = 0;
        // Empty cells are kept, so "a||b" gives three cells and a closing bar adds an empty one.
        // The text behind the last bar is pushed before the break, so a row has at least one cell.
        while (true) {
            size_t bar = t.find('|', start);
            row.cells.push_back(
                trim(t.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Has to run before a reader picks cells by number, as those accesses are unchecked.
static void expect_cells(const Row& row, size_t count) {
    if (row.cells.size() != count)
        die(row.where + ": expected " + std::to_string(count) + " cells, found " +
            std::to_string(row.cells.size()));
}

static int to_int(const Row& row, const std::string& cell, int lo, int hi, const char* what) {
    char* end = nullptr;
    long v = std::strtol(cell.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12x" leaves end on the x and is
    // refused. Empty text needs its own test, because end would then sit on the closing zero and
    // the cell would pass as 0.
    if (cell.empty() || end == nullptr || *end != '\0')
        die(row.where + ": " + what + " \"" + cell + "\" is not a whole number");
    // Compared as a long, before narrowing. A number too big for strtol comes back as the largest
    // or smallest long and fails here too.
    if (v < lo || v > hi)
        die(row.where + ": " + what + " " + cell + " lies outside " + std::to_string(lo) + "-" +
            std::to_string(hi));
    return static_cast<int>(v);
}

static std::array<uint8_t, 3> to_rgb(const Row& row, const std::string& cell, const char* what) {
    std::istringstream in(cell);
    std::vector<std::string> parts;
    for (std::string part; in >> part;) parts.push_back(part);
    // Parts are split at blanks, so "200 16 46" gives {200, 16, 46}, while "200,16,46" is one part
    // and is refused.
    if (parts.size() != 3) die(row.where + ": " + what + " needs three values red green blue");
    std::array<uint8_t, 3> rgb{};
    for (size_t i = 0; i < 3; ++i)
        rgb[i] = static_cast<uint8_t>(to_int(row, parts[i], 0, 255, what));
    return rgb;
}

// Names go into fixed text fields and onto the screen: printable ASCII only.
static void check_text(const std::string& where, const std::string& text, size_t max_len,
                       const char* what) {
    if (text.empty()) die(where + ": empty " + what);
    if (text.size() > max_len)
        die(where + ": " + what + " \"" + text + "\" is longer than " + std::to_string(max_len) +
            " characters");
    // Works whether char is signed or not: a byte from 0x80 up is either negative, and so below
    // 0x20, or above 0x7e. Accented letters in UTF-8 are refused this way.
    for (char c : text)
        if (c < 0x20 || c > 0x7e)
            die(where + ": " + what + " \"" + text + "\" holds a character outside plain ASCII");
}

static std::vector<TeamSource> read_teams(const fs::path& file) {
    std::vector<TeamSource> teams(kTeamCount);
    std::vector<bool> seen(kTeamCount, false);
    std::set<std::string> names, abbrs;
    for (const Row& row : read_table(file)) {
        expect_cells(row, 10);
        TeamSource t;
        t.index = to_int(row, row.cells[0], 0, kTeamCount - 1, "team index");
        t.abbr = row.cells[1];
        t.city = row.cells[2];
        t.nickname = row.cells[3];
        t.division = row.cells[4];
        t.home_jersey = to_int(row, row.cells[5], 0, 1, "home jersey");
        t.wind = to_int(row, row.cells[6], 0, 2, "wind climate");
        t.snow = to_int(row, row.cells[7], 0, 2, "snow climate");
        t.rain = to_int(row, row.cells[8], 0, 3, "rain level");
        t.home = row.cells[9];
        check_text(row.where, t.abbr, kMaxAbbrLength, "abbreviation");
        check_text(row.where, t.name(), kMaxNameLength, "team name");
        // Without this test a repeated index would silently overwrite the earlier team.
        if (seen[static_cast<size_t>(t.index)])
            die(row.where + ": team index " + row.cells[0] + " given twice");
        if (!names.insert(t.name()).second)
            die(row.where + ": team name \"" + t.name() + "\" given twice");
        if (!abbrs.insert(t.abbr).second)
            die(row.where + ": abbreviation \"" + t.abbr + "\" given twice");
        seen[static_cast<size_t>(t.index)] = true;
        teams[static_cast<size_t>(t.index)] = t;
    }
    // Repeats were refused above, so this finds the indices that had no row; such a team would
    // otherwise keep the default TeamSource it started with.
    for (int i = 0; i < kTeamCount; ++i)
        if (!seen[static_cast<size_t>(i)])
            die(file.filename().string() + ": no row for team " + std::to_string(i));
    return teams;
}

static std::vector<ColourSource> read_colours(const fs::path& file) {
    std::vector<ColourSource> sets(kColourSetCount);
    std::vector<bool> seen(kColourSetCount, false);
    for (const Row& row : read_table(file)) {
        expect_cells(row, 6);
        ColourSource c;
        c.set = to_int(row, row.cells[0], 0, kColourSetCount - 1, "colour set");
        c.button = to_rgb(row, row.cells[1], "button colour");
        c.label = to_rgb(row, row.cells[2], "label colour");
        c.secondary = to_rgb(row, row.cells[3], "secondary colour");
        c.border = to_rgb(row, row.cells[4], "border colour");
        if (seen[static_cast<size_t>(c.set)])
            die(row.where + ": colour set " + row.cells[0] + " given twice");
        seen[static_cast<size_t>(c.set)] = true;
        sets[static_cast<size_t>(c.set)] = c;
    }
    // An absent set would otherwise go on as a default ColourSource.
    for (int i = 0; i < kColourSetCount; ++i)
        if (!seen[static_cast<size_t>(i)])
            die(file.filename().string() + ": no row for colour set " + std::to_string(i));
    return sets;
}

static std::vector<TendencyRow> read_tendencies(const fs::path& file) {
    std::vector<TendencyRow> rows;
    std::set<int> seen;
    for (const Row& row : read_table(file)) {
        expect_cells(row, 3 + kPlayKinds);
        TendencyRow t;
        t.zone = to_int(row, row.cells[0], 0, 2, "field zone");
        t.down = to_int(row, row.cells[1], 1, 3, "down");
        t.category = to_int(row, row.cells[2], 0, 3, "distance category");
        for (int k = 0; k < kPlayKinds; ++k)
            t.weight[static_cast<size_t>(k)] =
                to_int(row, row.cells[static_cast<size_t>(3 + k)], 0, 127, "play weight");
        // Numbers the combinations 0 to 35: zone 2, down 3, category 3 gives 24 + 8 + 3 = 35. The
        // numbers are distinct only because the ranges were enforced above.
        if (!seen.insert(t.zone * 12 + (t.down - 1) * 4 + t.category).second)
            die(row.where + ": this zone, down and category are given twice");
        rows.push_back(t);
    }
    // With no repeats and 36 possible combinations, a full count proves that none is missing.
    if (rows.size() != kTendencyRows)
        die(file.filename().string() + ": needs all 36 rows of zone, down and category");
    return rows;
}

static void read_styles(const fs::path& file, LeagueSources& out) {
    std::vector<bool> seen(kTeamCount, false);
    out.profiles.assign(kTeamCount, ProfileSource{});
    // Team rows wait here until all styles are read, so a team may stand above the style it uses.
    std::vector<Row> team_rows;
    for (const Row& row : read_table(file)) {
        if (row.cells.empty()) continue;
        if (row.cells[0] == "style") {
            expect_cells(row, 3 + kPlayKinds);
            StyleSource s;
            s.name = row.cells[1];
            for (int k = 0; k < kPlayKinds; ++k)
                s.scale[static_cast<size_t>(k)] =
                    to_int(row, row.cells[static_cast<size_t>(2 + k)], 0, 300, "style percentage");
            for (const StyleSource& other : out.styles)
                if (other.name == s.name) die(row.where + ": style \"" + s.name + "\" given twice");
            out.styles.push_back(s);
        } else if (row.cells[0] == "team") {
            team_rows.push_back(row);
        } else {
            die(row.where + ": a row starts with \"style\" or \"team\"");
        }
    }
    for (const Row& row : team_rows) {
        expect_cells(row, 21);
        ProfileSource p;
        p.index = to_int(row, row.cells[1], 0, kTeamCount - 1, "team index");
        p.style = row.cells[2];
        // Settles that LeagueSources::style will find each profile's style when the builder looks
        // it up by name.
        bool known = false;
        for (const StyleSource& s : out.styles) known = known || s.name == p.style;
        if (!known) die(row.where + ": unknown style \"" + p.style + "\"");
        p.formation_style = to_int(row, row.cells[3], 0, 4, "formation style");
        p.pass_formation_style = to_int(row, row.cells[4], 0, 3, "passing formation style");
        p.run_front = to_int(row, row.cells[5], 0, 2, "run front");
        p.coverage = to_int(row, row.cells[6], 0, 2, "coverage preference");
        p.blitz = to_int(row, row.cells[7], 0, 4, "blitz tendency");
        p.penalty_pct = to_int(row, row.cells[8], 1, 12, "penalty percentage");
        p.fumble_pct = to_int(row, row.cells[9], 1, 6, "fumble percentage");
        p.opp_fumble_pct = to_int(row, row.cells[10], 1, 6, "forced fumble percentage");
        // The order is that of cells 11 to 20 in the row; changing one without the other would
        // give a unit another's level. The pointers lead into p, so the levels are in place when p
        // is copied into out.profiles.
        int* levels[] = {&p.level.qb, &p.level.rb, &p.level.rec, &p.level.ol, &p.level.dl,
                         &p.level.lb, &p.level.db, &p.level.k,   &p.level.p,  &p.level.ret};
        for (size_t i = 0; i < 10; ++i)
            *levels[i] = to_int(row, row.cells[11 + i], 4, 8, "unit level");
        if (seen[static_cast<size_t>(p.index)])
            die(row.where + ": team " + row.cells[1] + " has two profiles");
        seen[static_cast<size_t>(p.index)] = true;
        out.profiles[static_cast<size_t>(p.index)] = p;
    }
    for (int i = 0; i < kTeamCount; ++i)
        if (!seen[static_cast<size_t>(i)])
            die(file.filename().string() + ": no profile for team " + std::to_string(i));
}

// Takes one name a line without cutting it into cells, so a '|' would be part of the name. The
// list keeps the file's order and the builder picks by position, so moving or adding a line gives
// players other names.
static std::vector<std::string> read_names(const fs::path& file, const char* what) {
    std::ifstream in(file);
    if (!in) die("cannot read " + file.string());
    std::vector<std::string> names;
    std::set<std::string> seen;
    int line_no = 0;
    for (std::string line; std::getline(in, line);) {
        ++line_no;
        std::string name = trim(line);
        if (name.empty() || name[0] == '#') continue;
        std::string where = file.filename().string() + ":" + std::to_string(line_no);
        check_text(where, name, kMaxNameLength, what);
        if (name == kExchangedFirstName)
            die(where + ": \"" + name +
                "\" is replaced when the league is loaded; it cannot be a player's name");
        if (!seen.insert(name).second) die(where + ": " + what + " \"" + name + "\" given twice");
        names.push_back(name);
    }
    return names;
}

// Returns a reference into styles, valid while this object lives and its styles are not changed.
// The name must match exactly, capitals included.
const StyleSource& LeagueSources::style(const std::string& name) const {
    for (const StyleSource& s : styles)
        if (s.name == name) return s;
    die("unknown style \"" + name + "\"");
}

// Returns only when all six files have passed. The readers do not use one another's results, so
// their order only decides which file's fault is reported first.
LeagueSources read_league_sources(const fs::path& dir) {
    LeagueSources s;
    s.teams = read_teams(dir / "teams.txt");
    s.colours = read_colours(dir / "colours.txt");
    s.tendencies = read_tendencies(dir / "tendencies.txt");
    read_styles(dir / "styles.txt", s);
    s.first_names = read_names(dir / "first_names.txt", "first name");
    s.last_names = read_names(dir / "last_names.txt", "last name");
    // Each team wants 36 different last names, and the league about 1300
    // different full names.
    if (s.first_names.size() < 50 || s.last_names.size() < 100)
        die("the name lists need at least 50 first and 100 last names");
    return s;
}

}  // namespace league_gen
