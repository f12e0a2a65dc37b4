// The user's preferences ("kvo.settings") and the two shipped text files:
// the help topics ("help") and the assistant coach's advice ("advice").
#pragma once

#include <cstdint>
#include <string>

constexpr int kSettingsSize = 33;
constexpr int kHelpRecordSize = 3232;
constexpr int kHelpTitleOffset = 4;
constexpr int kHelpTitleWidth = 28;
constexpr int kHelpTextOffset = 32;
constexpr int kHelpTextWidth = 3200;
constexpr int kAdviceRecords = 180;
constexpr int kAdviceRecordSize = 604;
constexpr int kAdviceTextOffset = 4;
constexpr int kAdviceTextWidth = 600;

/// Bytes of `userPrefs`; a non-zero byte means on.
enum PrefByte : int {
    kPrefSoundEffects = 0,
    kPrefMusic = 1,
    kPrefAnimation = 2,
    kPrefTeamColours = 4,  ///< cleared at every launch
    kPrefWeatherEffects = 5,
    kPrefTeamListView = 21,
    kPrefStandingsByDivision = 22,
    kPrefPlayCallingMode = 23,
    kPrefHomeTeam = 25,
    kPrefVisitorTeam = 26,
};

extern uint8_t userPrefs[kSettingsSize];  ///< the preferences, stored raw

/// Writes the 33 bytes (atomically); 0 when the file cannot be written.
int saveSettings();
/// Reads the 33 bytes; 1 for a whole record, 0 when missing or short (the
/// bytes read so far stay in `userPrefs`).
int loadSettings();
/// Sets the preferences a missing or short settings file leaves undecided.
void setDefaultPreferences();

/// Title of help topic `help_state`; empty when it cannot be read.
std::string getHelpTitle();
/// Text of help topic `help_state`; empty when it cannot be read.
std::string getHelpText();
/// Advice record `record` (0-179); empty outside that range or on failure.
std::string readAdvice(int record);
