#!/usr/bin/env python3
"""Records again the coached game inside a headless script.

A script that plays a whole seeded game by the screens' own buttons keeps
its game's steps between the lines "# recorded game: begin" and
"# recorded game: end". The game a seed gives changes whenever the league
or a rule does, so those steps are recorded from the running program rather
than kept by hand: the recorder replays the script up to the block plus what
it has recorded so far, reads the state the game stopped on from the
runner's failure message, and adds the tap that state's screen offers, until
the state named by the first "expect-state" after the block is on top.

    record_game_script.py BUILD/bin/kelvorant tests/scripts/whole_game.kvs

A line "#taps: casual" before the block has the human side call its plays
through the casual screens' lists (CASUAL_TAPS) instead of the coach's call.

The run is the one tests/support/run_script.sh makes: 1024 x 768, seed 1,
a fresh data directory. Texts the script checks after the game (its score,
the hub's lines) may need a new look once it is recorded.
"""
import re
import subprocess
import sys
import tempfile

BEGIN = "# recorded game: begin"
END = "# recorded game: end"

# What a person does on each screen of the game's flow: the first of the
# choices that the screen offers is taken.
SUGGEST_AND_GO = ("tap content/coach\ntap playerMenu/suggest\nwait 0.05\n"
                  "expect-state 9\ntap-text Go!")  # the coach's call on the diagram
DEFEND_AND_GO = ("tap content/coach\ntap playerMenu/suggest\nwait 0.05\n"
                 "expect-state 10\ntap-text Go!")  # the same for the defence
TAPS = {
    4: ["tap-text RECEIVE", "tap-text Go!"],  # coin toss: the user's call, or the computer's
    7: ["tap-text Go!"],                      # kickoff call
    8: ["tap-text Go!"],                      # kick-return call
    9: ["tap-text Thanks",                    # offensive call: a tip first,
        "tap-text OK",                        # a notice (the clock dialog),
        SUGGEST_AND_GO,                       # the call itself,
        "tap-text Go!"],                      # and a question it raises
    10: ["tap-text OK",                       # defensive call: the offence's notice,
         DEFEND_AND_GO,                       # the call itself,
         "tap-text Go!"],                     # or Go! on the call it opens with
    12: ["tap-text Accept the Penalty", "tap-text Ok"],  # penalty: a choice, or news of one
    19: ["tap-text Back"], 20: ["tap-text Back"], 21: ["tap-text Back"],
    22: ["tap-text Back"], 23: ["tap-text Back"],  # period statistics
    32: ["tap-text Ok"],                      # drive card
    58: ["tap-text Ok"],                      # injury news
    68: ["tap-text Next"],                    # play results
}
# Casual calling (a line "#taps: casual" in the script): the human side calls
# through the casual screens' lists, in the tabs or on the diagram, whichever
# the script's interface shows. Offence: on first and ten a run picked from
# the lists, otherwise the coach's call; defence: a run defence on first and
# ten, a pass defence otherwise, the heavy rush against a kick.
def _lists(opener, category, item, state):
    return (f"{opener}\ntap dialogTouchLayer/categoryDialog/{category}\n"
            f"tap dialogTouchLayer/specificsDialog/{item}\nwait 0.05\n"
            f"expect-state {state}\ntap-text Go!")


FIRST_AND_TEN = "expect-text 1st & 10\n"
OPEN_PLAYS = {"tabs": "tap content/contentPanel/play",
              "diagram": "tap content/coach\ntap playerMenu/play"}
OPEN_STRATEGIES = {"tabs": "tap content/contentPanel/strategy",
                   "diagram": "tap content/coach\ntap playerMenu/strategy"}
RUSH = {"tabs": "tap content/contentPanel/rush",
        "diagram": "tap content/coach\ntap playerMenu/rush"}
CASUAL_TAPS = {
    9: ["tap-text Thanks", "tap-text OK",     # a tip, a notice,
        "tap-text Yes, I Know, Go Ahead",     # the questions Go raises,
        "tap-text Yeah, I don't care", "tap-text LOL, I don't care!", "tap-text Yes!"]
       + [FIRST_AND_TEN + _lists(OPEN_PLAYS[i], 0, 5, 9) for i in OPEN_PLAYS]
       + ["tap content/contentPanel/1\nwait 0.05\nexpect-state 9\ntap-text Go!",
          SUGGEST_AND_GO, "tap-text Go!"],
    10: ["tap-text Thanks", "tap-text OK"]
        + [FIRST_AND_TEN + _lists(OPEN_STRATEGIES[i], 0, 2, 10) for i in OPEN_STRATEGIES]
        + [_lists(OPEN_STRATEGIES[i], 1, 6, 10) for i in OPEN_STRATEGIES]
        + [RUSH[i] + "\nwait 0.05\nexpect-state 10\ntap-text Go!" for i in RUSH]
        + ["tap-text Go!"],
}
STEP = "expect-state {state}\n{action}\nwait 0.05\n"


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


def record(program, before, until, taps):
    steps = ""
    top = state_on_top(run_to_end(program, before))
    for _ in range(3000):
        if top is None:
            sys.exit("the steps before the recorded game no longer run")
        if top == until:
            return steps
        for action in taps.get(top, []):
            step = STEP.format(state=top, action=action)
            after = state_on_top(run_to_end(program, before + steps + step))
            if after is not None:
                steps, top = steps + step, after
                break
        else:
            sys.exit(f"state {top} offers none of its buttons after:\n{steps}")
    sys.exit(f"the game did not reach state {until}")


def main():
    program, path = sys.argv[1], sys.argv[2]
    text = open(path).read()
    head, rest = text.split(BEGIN + "\n", 1)
    _, tail = rest.split(END + "\n", 1)
    until = int(re.search(r"^expect-state (\d+)$", tail, re.M).group(1))
    taps = dict(TAPS)
    if re.search(r"^#taps: casual$", head, re.M):
        taps.update(CASUAL_TAPS)
    steps = record(program, head, until, taps)
    with open(path, "w") as f:
        f.write(head + BEGIN + "\n" + steps + END + "\n" + tail)


if __name__ == "__main__":
    main()
