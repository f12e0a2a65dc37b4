#!/usr/bin/env python3
"""Records tests/scripts/whole_game.kvs: a seeded game taken through the
screens by the one button each step of the game flow offers.

The game a seed gives changes whenever the league or a rule does, so the
script's taps are recorded again from the running program rather than kept
by hand: the recorder replays what it has so far, reads the state the game
stopped on from the runner's failure message, and adds that state's tap.

    record_game_script.py BUILD/bin/kelvorant > tests/scripts/whole_game.kvs
"""
import re
import subprocess
import sys
import tempfile

HEADER = """\
# A whole coached game by the screens' own buttons, at 5:00 quarters with the
# animation off: "Let's Do This!", the coin toss, the kick calls, every
# play's result, the penalties, the injury news, the drive card and the
# period statistics, to the game summary; then its statistics, drives and
# achievements, and home without keeping the game. The taps were recorded
# from a run with this seed by tests/support/record_game_script.py; each step
# checks the state on top, so a run that strays from the recorded game fails
# at the first difference.
wait-text Play Your Career!
push-state 34
wait-text Let's Do This!
tap-text Customize
tap-text 5:00 Minute Quarters
tap-text Dismiss
tap-text Settings
tap animation
tap-text Dismiss
tap-text Let's Do This!
tap-text Casual
wait 0.05
"""

# The buttons a person taps on each screen of the game's flow, the first one
# the screen shows being taken.
TAPS = {
    4: ["Go!"],                        # coin toss
    7: ["Go!"],                        # kickoff call
    8: ["Go!"],                        # kick-return call
    12: ["Accept the Penalty", "Ok"],  # penalty: a choice, or news of one
    19: ["Back"], 20: ["Back"], 21: ["Back"], 23: ["Back"],  # period statistics
    32: ["Ok"],                        # drive card
    58: ["Ok"],                        # injury news
    68: ["Next"],                      # play results
}
SUMMARY = 82

FOOTER = """\
expect-state 82
expect-text Achievements
tap-text Stats
wait 0.05
expect-state 23
expect-text FINAL GAME STATS
tap-text Back
wait 0.05
expect-state 82
tap-text Drives
wait 0.05
expect-state 83
expect-text Watch Replay
tap-text Back
wait 0.05
expect-state 82
tap-text Achievements
wait 0.05
expect-state 93
tap-text Back
wait 0.05
expect-state 82
tap-text Home
wait 0.05
expect-text Save Game for Later viewing?
tap-text No thanks
wait 0.05
expect-state 2
wait-text Play Your Career!
"""


def run_to_end(program, script):
    """Runs the script with an impossible check at its end; returns stderr."""
    with tempfile.TemporaryDirectory() as data, \
            tempfile.NamedTemporaryFile("w", suffix=".kvs") as f:
        f.write(script + "expect-state 999\n")
        f.flush()
        run = subprocess.run(
            [program, "--headless", "--size", "1024x768", "--seed", "1",
             "--data-dir", data, "--script", f.name],
            capture_output=True, text=True, timeout=600)
    return run.stderr


def state_on_top(stderr):
    found = re.search(r"expect-state 999: state (\d+) is on top", stderr)
    return int(found.group(1)) if found else None


def main():
    program = sys.argv[1]
    script = HEADER
    top = state_on_top(run_to_end(program, script))
    for _ in range(2000):
        if top is None:
            sys.exit("the recorded steps no longer run:\n" + script)
        if top == SUMMARY:
            sys.stdout.write(script + FOOTER)
            return
        for tap in TAPS.get(top, []):
            step = f"expect-state {top}\ntap-text {tap}\nwait 0.05\n"
            after = state_on_top(run_to_end(program, script + step))
            if after is not None:
                script, top = script + step, after
                break
        else:
            sys.exit(f"state {top} offers none of its buttons; the script so far:\n{script}")
    sys.exit("the game did not reach its summary")


if __name__ == "__main__":
    main()
