// The season screens: the week's games and results, the standings (as one
// list or by division), a team's season with its statistics and scoring,
// and the league leaders; the selection globals they hand one another.
#pragma once

#include <cstdint>
#include <string>

#include "engine/label.h"

class SceneRegistry;

/// The week the week screen shows (0-20); set before its state is pushed.
extern int weekViewing;
/// The team whose season the team-season screen shows (0-31).
extern int selectedSeasonTeam;
/// Sets up the current week's game of `visitor` in the game record and opens
/// the new-game screen; the end of the game restores the stack saved here.
void startSeasonGame(int visitor);

/// The visiting team of the game a Play or Sim button acts on.
extern int season_tm_idx;
/// Divisor of the shown per-game statistics; the tables raise it to 1.
extern int16_t per_game;
/// Conference (0-1) and division (0-3) the standings by division show.
extern int selectedRankingsConference;
extern int selectedRankingsDivision;

/// Registers the season screens' factories.
void register_season_screens(SceneRegistry& registry);

/// Division names by division index 0-7.
extern const char* const divName[8];

// Texts of the season tables.

/// Seconds as minutes and seconds ("30:05"); a negative count shows 0:00.
std::string possessionText(int seconds);
/// Punts and their whole-yard average ("5-42"), "0-0.0" without a punt.
std::string puntsText(int punts, int yards);
/// A longest play without its leading padding: "45T" for a scoring 45,
/// else "45" and the two blanks that stand where the "T" would.
std::string longestCell(int value);
/// A right-aligned label whose text ends in those two blanks (a longest gain
/// that did not score) drops them and stands the width of the "T" further
/// left, so that plain and scoring gains line up by their digits.
void keepTouchdownMarkRoom(kv::Label* label);
/// A team's record "(%d-%d-%d)" from its standings record; blank for a bad index.
std::string recordText(int team);
/// The team-name row, or "" for an index outside the table.
std::string teamName(int team);
/// The team's abbreviation row, or "".
std::string teamAbbr(int team);

/// The visiting team of `team`'s game in `week`, or -1 for a bye or no game.
int visitorOfGame(int week, int team);

/// Adds a bitmap-font label drawn smaller when it is wider than `room`
/// (long team names on the smaller screens); returns it, or null.
kv::Label* addRoomLabel(kv::Node* node, const std::string& text, const std::string& font,
                        float scale, const kv::Color3B& colour, float x, float y, int z,
                        const kv::Vec2& anchor, float room);
