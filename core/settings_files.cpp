/*
 * Stores the preferences as one raw block of bytes in a settings file, and reads fixed-size text
 * records out of two shipped files. Saving and loading work on the shared `userPrefs` array; the
 * help readers pick their record through `help_state`, while the advice reader takes its record
 * number as an argument.
 */
#include "core/settings_files.h"

#include <cstdio>
#include <initializer_list>

#include "core/file_layer.h"
#include "records/game_record.h"

uint8_t userPrefs[kSettingsSize] = {};

static constexpr const char* kSettingsFile = "kvo.settings";

int saveSettings() {
    return writeWholeFile(kSettingsFile, userPrefs, sizeof userPrefs) ? 1 : 0;
}

int loadSettings() {
    FILE* f = openFile(kSettingsFile, "rb");
    if (f == nullptr) return 0;
    size_t got = std::fread(userPrefs, 1, sizeof userPrefs, f);
    std::fclose(f);
    return got == sizeof userPrefs ? 1 : 0;
}

void setDefaultPreferences() {
    // Bytes in neither list, such as 3 and 8 to 20, keep what they held.
    for (int b : std::initializer_list<int>{kPrefSoundEffects, kPrefMusic, kPrefAnimation,
                                            kPrefWeatherEffects, kPrefPlayCallingMode})
        userPrefs[b] = 1;
    for (int b : std::initializer_list<int>{kPrefTeamColours, 6, 7, kPrefTeamListView,
                                            kPrefStandingsByDivision})
        userPrefs[b] = 0;
    userPrefs[kPrefHomeTeam] = 27;
    userPrefs[kPrefVisitorTeam] = 17;
}

// Reads a zero-terminated text of at most `width` bytes at `offset` of a
// shipped text file; empty on any failure. The text is cut at its field's
// end even when the file holds no terminator there.
static std::string read_text(const char* file, long offset, size_t width) {
    FILE* f = openOrCopy(file, "rb");
    if (f == nullptr) return {};
    std::string text(width, '\0');
    size_t got = 0;
    if (std::fseek(f, offset, SEEK_SET) == 0) got = std::fread(text.data(), 1, width, f);
    std::fclose(f);
    if (got == 0) return {};
    // Cutting to the bytes really read lets a record at the file's end count as a shorter text
    // rather than a failure.
    text.resize(got);
    size_t end = text.find('\0');
    if (end != std::string::npos) text.resize(end);
    return text;
}

static long help_offset(size_t field) {
    // The title of topic 2 lies at 2 x 3232 + 4 = byte 6468.
    return static_cast<long>(help_state) * kHelpRecordSize + static_cast<long>(field);
}

std::string getHelpTitle() {
    if (help_state < 0) return {};
    return read_text("help", help_offset(kHelpTitleOffset), kHelpTitleWidth);
}

std::string getHelpText() {
    if (help_state < 0) return {};
    return read_text("help", help_offset(kHelpTextOffset), kHelpTextWidth);
}

std::string readAdvice(int record) {
    // As unsigned, -1 becomes a huge number, so one comparison refuses both ends.
    if (static_cast<unsigned>(record) >= static_cast<unsigned>(kAdviceRecords)) return {};
    return read_text("advice", static_cast<long>(record) * kAdviceRecordSize + kAdviceTextOffset,
                     kAdviceTextWidth);
}
