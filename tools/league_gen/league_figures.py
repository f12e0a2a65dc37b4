#!/usr/bin/env python3
"""League figures over seeded computer games, for re-tuning assets/league.

    league_figures.py SIM [--share DIR] [--games N] [--seed-base S] [--by-distance] [--drives]

Plays N games (1000) of `SIM game` (the optimised build's kelvorant-sim) with
seeds S (1000) and up; game i has home team i mod 32 and visitor
(home + 1 + (i div 32) mod 31) mod 32, so 992 games meet every ordered pair
once. Prints the per-team-game averages of the games' `totals`; with
--by-distance also the field goals by distance, with --drives the drives, how
they end and every first down the plays make (both from the play logs).
"""
import argparse
import json
import subprocess
from collections import Counter
from concurrent.futures import ThreadPoolExecutor

KEYS = ['first_downs', 'rush_att', 'rush_yds', 'pass_att', 'pass_comp', 'pass_yds', 'sacks',
        'interceptions', 'fumbles_lost', 'penalties', 'penalty_yds', 'punts', 'fg_att', 'fg_made']
FG_RESULTS = {4: True, 16: False, 17: False, 18: False, 19: False}  # good, blocked, missed
KICKOFF, FIELD_GOAL, PUNT, RUN, PASS = 1, 2, 3, 5, 6
TOUCHDOWN, FUMBLE_LOST, INTERCEPTION, SAFETY = 3, 12, 14, 21


def own_yard_line(e):
    return e['ball_on'] if e['possession'] == 0 else 100 - e['ball_on']


def is_try(e):
    # A try is snapped from the 15 on a 1st and 15.
    return (e['down'], e['to_go'], own_yard_line(e)) == (1, 15, 85)


def drives_of(game):
    """The scrimmage snaps of a game, drive by drive: a drive ends at a change
    of possession, a kickoff or the half."""
    drives, side, half = [], None, None
    for e in game['log']:
        if e['offcall']['kind'] == KICKOFF:
            side = None
            continue
        if is_try(e):
            continue
        if e['possession'] != side or (e['quarter'] >= 3) != half:
            drives.append([])
            side, half = e['possession'], e['quarter'] >= 3
        drives[-1].append(e)
    return drives


def drive_end(d):
    e = d[-1]
    oc = e['offcall']
    if e['kind'] == 0:
        return 'half over'
    if oc['kind'] == PUNT and oc['play'] == 19:
        return 'punt'
    if oc['kind'] == FIELD_GOAL and oc['play'] == 20:
        return 'field goal'
    if e['result_code'] == TOUCHDOWN:
        return 'touchdown'
    if e['result_code'] in (FUMBLE_LOST, INTERCEPTION):
        return 'turnover'
    if e['down'] == 4:
        return 'downs'
    if e['scoring_code'] == SAFETY:
        return 'safety'
    # The last snap of a half that ran out the clock.
    return 'half over' if e['quarter'] in (2, 4) and e['clock'] < 60 else 'other'


def print_drives(games, counted_first_downs):
    n = 2 * len(games)
    ends, starts, made, snaps, drives = Counter(), 0, 0, 0, 0
    for g in games:
        for d in drives_of(g):
            drives += 1
            starts += own_yard_line(d[0])
            ends[drive_end(d)] += 1
            plays = [e for e in d if e['offcall']['kind'] in (RUN, PASS) and e['kind'] != 0]
            snaps += len(plays)
            for e, nxt in zip(d, d[1:]):
                if e in plays and nxt['down'] == 1 and (
                        e['down'] > 1 or own_yard_line(nxt) - own_yard_line(e) >= e['to_go']):
                    made += 1  # a 1st down replayed after a foul is none
    print(f"drives {drives / n:.2f} a team-game from the own {starts / drives:.1f}, "
          f"{snaps / n:.1f} snaps; they end: " +
          ', '.join(f"{k} {v / n:.2f}" for k, v in ends.most_common()))
    # The statistics count a first down only in a series that began at 1st
    # and 10, and never on a touchdown; the real league's figures count a
    # touchdown by a run or a pass as a first down as well.
    print(f"first downs the plays make {made / n:.1f} a team-game, and "
          f"{ends['touchdown'] / n:.1f} touchdowns; counted {counted_first_downs:.1f}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('sim')
    ap.add_argument('--share')
    ap.add_argument('--games', type=int, default=1000)
    ap.add_argument('--seed-base', type=int, default=1000)
    ap.add_argument('--by-distance', action='store_true')
    ap.add_argument('--drives', action='store_true')
    ap.add_argument('--jobs', type=int, default=6)
    a = ap.parse_args()

    def play(i):
        home = i % 32
        visitor = (home + 1 + (i // 32) % 31) % 32
        cmd = [a.sim, 'game', '--seed', str(a.seed_base + i), '--home', str(home),
               '--visitor', str(visitor)]
        if a.share:
            cmd += ['--share', a.share]
        if a.by_distance or a.drives:
            cmd.append('--log')
        return json.loads(subprocess.run(cmd, capture_output=True, text=True, check=True).stdout)

    with ThreadPoolExecutor(a.jobs) as pool:
        games = list(pool.map(play, range(a.games)))

    tot, team = Counter(), {}
    points = 0
    for g in games:
        for side in ('home', 'visitor'):
            t = g['totals'][side]
            tot.update({k: t[k] for k in KEYS})
            points += g[side]['score']
            c = team.setdefault(g[side]['team'], Counter())
            c.update(points=g[side]['score'], games=1, comp=t['pass_comp'], att=t['pass_att'])
    n = 2 * len(games)
    print(f"{len(games)} games: {points / n:.2f} points a team-game, "
          f"completion {100 * tot['pass_comp'] / tot['pass_att']:.1f} %, "
          f"field goals {100 * tot['fg_made'] / max(1, tot['fg_att']):.1f} % "
          f"on {tot['fg_att'] / n:.2f} attempts")
    print(f"passes {tot['pass_att'] / n:.1f}, {tot['pass_yds'] / tot['pass_att']:.2f} yards an "
          f"attempt, {tot['pass_yds'] / tot['pass_comp']:.1f} a completion; interceptions "
          f"{tot['interceptions'] / n:.2f} ({100 * tot['interceptions'] / tot['pass_att']:.1f} %); "
          f"sacks {tot['sacks'] / n:.2f}")
    print(f"carries {tot['rush_att'] / n:.1f} at {tot['rush_yds'] / tot['rush_att']:.2f} yards; "
          f"lost fumbles {tot['fumbles_lost'] / n:.2f}; punts {tot['punts'] / n:.2f}; first downs "
          f"{tot['first_downs'] / n:.1f}; penalties {tot['penalties'] / n:.2f} "
          f"({tot['penalty_yds'] / n:.0f} yards)")
    teams = sorted((c['points'] / c['games'], 100 * c['comp'] / max(1, c['att']), t)
                   for t, c in team.items())
    print("teams from %.1f points (team %d, %.1f %% completion) to %.1f (team %d, %.1f %%)" %
          (teams[0][0], teams[0][2], teams[0][1], teams[-1][0], teams[-1][2], teams[-1][1]))

    if a.drives:
        print_drives(games, tot['first_downs'] / n)
    if a.by_distance:
        att, made = Counter(), Counter()
        for g in games:
            for e in g['log']:
                oc = e['offcall']
                if oc['kind'] != 2 or oc['play'] != 20 or e['result_code'] not in FG_RESULTS:
                    continue
                d = 100 - own_yard_line(e) + 17
                band = 'try' if is_try(e) else \
                    ('<40' if d < 40 else '%d-%d' % (d // 5 * 5, min(d // 5 * 5 + 4, 63)))
                att[band] += 1
                made[band] += FG_RESULTS[e['result_code']]
        for band in sorted(att, key=lambda b: (b != 'try', b != '<40', b)):
            print(f"  {band:>5}: {att[band]:5d} kicks, {100 * made[band] / att[band]:5.1f} % good")


if __name__ == '__main__':
    main()
