#!/usr/bin/env python3
"""Plays each shipped machine headless at three line bets and checks that the whole return it paid lies
inside the par sheet's 99 % interval.

    tools/returncheck/check_return.py [--build build/release] [--spins 200000] [--seed 1] [--jobs 3]

Paid = line and scatter coins + jackpots paid + what the jackpots grew by and still hold + rewards (level-ups,
bonus prizes); the interval is the sheet's total return +- 2.576 x its spread per paid spin / sqrt(paid spins).
Exits 1 when a run lands outside."""
import argparse
import concurrent.futures
import json
import math
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BETS = {"lucky_sevens": [1, 10, 20], "gem_cavern": [1, 10, 20], "cosmic_ways": [1, 3, 5]}


def check(build, machine, line_bet, spins, seed):
    sheet = json.loads(subprocess.run(
        [os.path.join(build, "tarvo-stats"), os.path.join(ROOT, "assets/machines", machine + ".json"),
         "--json", "--line-bet", str(line_bet)], check=True, capture_output=True, text=True).stdout)
    run = subprocess.run(
        [os.path.join(build, "tarvo"), "--headless", "--scene", machine, "--spins", str(spins), "--seed",
         str(seed), "--line-bet", str(line_bet), "--coins", "2000000000"],
        check=True, capture_output=True, text=True)
    played = json.loads(run.stdout.strip().splitlines()[-1])
    paid = (played["won_total"] + played["jackpot_total"] + played["jackpot_pots_end"]
            - played["jackpot_pots_start"] + played["rewards_total"])
    got = paid / played["bet_total"] * 100
    want, sd = sheet["total_return_percent"], sheet["total_sd_per_paid_spin"]
    half = 2.576 * sd / math.sqrt(played["paid_spins"]) * 100
    inside = abs(got - want) <= half and played["ended"] == "played"
    return inside, (f"{machine:13} {played['lines']:3} x {played['line_bet']:2}: paid {got:8.3f} %, sheet "
                    f"{want:8.3f} % +- {half:.3f} ({played['paid_spins']} paid spins, {played['jackpots']} "
                    f"jackpots) {'inside' if inside else 'OUTSIDE'}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build/release"))
    ap.add_argument("--spins", type=int, default=200000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=3)
    a = ap.parse_args()
    jobs = [(m, b) for m, bets in BETS.items() for b in bets]
    ok = True
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        for inside, line in pool.map(lambda j: check(a.build, j[0], j[1], a.spins, a.seed), jobs):
            print(line, flush=True)
            ok = ok and inside
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
