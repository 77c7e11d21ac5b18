#!/usr/bin/env python3
"""The day the end-to-end and browser tests run on, whatever the machine's date.

The demonstration base lays its school year around the data server's today, and the server
takes today's period, week and entries from its own clock, as the web client does from the
browser's: a run's results would depend on the day it runs. Every program a test starts (the
server, the stand-in data server, the administration program, the browser and its driver) runs
at DATE_ESSAI through libfaketime (Debian's faketime), the clock running on from there; the
tests' own expectations of today come from Maintenant() and Aujourdhui(), on the same clock.

The time zone is FUSEAU for every program, so that the date at a given moment does not move
with the machine's zone. A program built with AddressSanitizer does not start under libfaketime
(the sanitizer's start reads the clock before libfaketime is ready, which then frees twice): it
runs at the machine's moment, and the suites say so.

    horloge_essai.py COMMANDE [ARGUMENTS...]   # runs a command whose programs run at the date

CALVANE_DATE_ESSAI=AAAA-MM-JJTHH:MM (in FUSEAU) runs the tests at another moment (to see what depends on the
day); unset, DATE_ESSAI.
"""
import datetime
import functools
import os
import re
import subprocess
import sys
import time
import zoneinfo

# A Monday of the second term, an ordinary week of the school year that the demonstration lays
# from 1 September to 3 July around it: the day of the teacher's weekly maths lesson of 4A, which
# the roll call and homework cases take as today's, in the evening, once the day's lessons are
# over, hours before the next day.
DATE_ESSAI = datetime.datetime(2027, 1, 11, 19, 0)
FUSEAU = "UTC"
BIBLIOTHEQUE = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1"

_ZONE = zoneinfo.ZoneInfo(FUSEAU)
_UNITES = {"": 1, "s": 1, "m": 60, "h": 3600, "d": 86400, "y": 365 * 86400}


# The offset, in seconds, of the clock this process runs on under a libfaketime of its own (a run
# that sets the machine's day so); 0 on the machine's clock. The programs' offset is added to the
# machine's clock, so it is reckoned from the real time.
def _DecalageHerite():
    if "faketime" not in os.environ.get("LD_PRELOAD", ""):
        return 0
    reglage = os.environ.get("FAKETIME", "")
    trouve = re.fullmatch(r"([+-][0-9]+(?:[.,][0-9]+)?)([smhdy]?)", reglage.strip())
    if trouve is None:
        raise RuntimeError("horloge_essai : FAKETIME=%r hérité ; seul un décalage (+N, -Nd...) se compose" % reglage)
    return float(trouve.group(1).replace(",", ".")) * _UNITES[trouve.group(2)]


def _Date():
    reglage = os.environ.get("CALVANE_DATE_ESSAI")
    return datetime.datetime.fromisoformat(reglage) if reglage else DATE_ESSAI


def _Secondes(date):
    return date.replace(tzinfo=_ZONE).timestamp()


# A run of sanitized programs (CALVANE_HORLOGE_MACHINE=1, which their build's suites set) keeps
# the machine's clock throughout, the browser and the tests' today with the programs: they do not
# start under libfaketime.
A_L_HEURE_DE_LA_MACHINE = os.environ.get("CALVANE_HORLOGE_MACHINE") == "1"

_HERITE = _DecalageHerite()
# What to add to the machine's real clock: the same for every program of the run, which thus
# agree on the moment.
DECALAGE = 0 if A_L_HEURE_DE_LA_MACHINE else round(_Secondes(_Date()) - (time.time() - _HERITE))


# The programs' moment now, in FUSEAU, without its zone (as the pages print it).
def Maintenant(decalage=DECALAGE):
    return datetime.datetime.fromtimestamp(time.time() - _HERITE + decalage, _ZONE).replace(tzinfo=None)


def Aujourdhui(decalage=DECALAGE):
    return Maintenant(decalage).date()


# The offset that starts the programs at ADate instead (a case that shows another day's branch).
def DecalagePour(date):
    return round(_Secondes(date) - (time.time() - _HERITE))


# Whether the program at AChemin is built with AddressSanitizer (its runtime, linked in, exports
# its start); a script or a missing file is not.
@functools.lru_cache(maxsize=None)
def Instrumente(chemin):
    symboles = subprocess.run(["readelf", "--dyn-syms", "-W", chemin], capture_output=True, text=True)
    return symboles.returncode == 0 and "__asan_init" in symboles.stdout


# AEnv for a program at the run's moment: its wall clock moved, its monotonic clock left alone
# (its timers and the waits of its threads count on it, and libfaketime's timed sleeps on a
# monotonic clock it leaves real fail with EINVAL, which the programs never make). A sanitized
# AProgramme keeps the machine's clock.
def EnvironnementProgramme(env=None, decalage=DECALAGE, programme=None):
    if programme is not None and Instrumente(programme):
        print("horloge_essai : %s (AddressSanitizer) reste à l'heure de la machine" % programme, file=sys.stderr)
        return dict(os.environ if env is None else env)
    return _Environnement(env, decalage, monotone_reelle=True)


# AEnv for the browser and its driver. Chromium sleeps until a moment of its monotonic clock,
# which libfaketime refuses on a clock it leaves real (the browser then spins at every wait): its
# monotonic clock moves by the same offset, which changes no interval it measures.
def EnvironnementNavigateur(env=None, decalage=DECALAGE):
    return _Environnement(env, decalage, monotone_reelle=False)


def _Environnement(env, decalage, monotone_reelle):
    if A_L_HEURE_DE_LA_MACHINE:
        return dict(os.environ if env is None else env)
    if not os.path.exists(BIBLIOTHEQUE):
        raise RuntimeError("horloge_essai : %s manque (paquet faketime, scripts/install-deps)" % BIBLIOTHEQUE)
    resultat = dict(os.environ if env is None else env)
    prechargees = [b for b in resultat.get("LD_PRELOAD", "").split(":") if b and "faketime" not in b]
    resultat["LD_PRELOAD"] = ":".join(prechargees + [BIBLIOTHEQUE])
    resultat["FAKETIME"] = "%+d" % decalage
    resultat["TZ"] = FUSEAU
    if monotone_reelle:
        resultat["FAKETIME_DONT_FAKE_MONOTONIC"] = "1"
    else:
        resultat.pop("FAKETIME_DONT_FAKE_MONOTONIC", None)
    # A sanitized program wants its runtime first among the loaded libraries; libfaketime comes
    # before it and changes nothing it checks.
    asan = resultat.get("ASAN_OPTIONS", "")
    if "verify_asan_link_order" not in asan:
        resultat["ASAN_OPTIONS"] = asan + (":" if asan else "") + "verify_asan_link_order=0"
    for variable in ("FAKETIME_SHARED", "FAKETIME_DONT_RESET", "FAKETIME_TIMESTAMP_FILE"):
        resultat.pop(variable, None)
    return resultat


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    os.execvpe(sys.argv[1], sys.argv[1:], EnvironnementProgramme(programme=sys.argv[1]))


if __name__ == "__main__":
    sys.exit(main())
