"""A real-window script's scenarios, each a CTest test of its own, and the checks they count.

A script names its scenarios and hands them to main():

    python3 -m MODULE --list                  the scenarios' names, one a line
    python3 -m MODULE ARGS --scenario NAME    that scenario alone
    python3 -m MODULE ARGS                    every scenario in turn

The build reads --list and adds one CTest test for each name (cmake/scenario_tests.cmake). Each
scenario runs in a session of its own, so that it holds whether it runs alone or after others.
Prints one line per check and, when a check of a scenario failed, the logs its session kept; the
exit status is 0 only when every check passed.
"""

import argparse
import collections
import os
import sys
import time
import traceback

# name: what the scenario checks, as a test's name; session(): a context manager giving the session
# it runs in (XSession or one of its kind), which describes itself as str(); run(session, checks,
# args): the scenario, whose docstring says what it does.
Scenario = collections.namedtuple("Scenario", "name session run")


class Checks:
    def __init__(self):
        self.failures = 0

    def ok(self, what):
        print("ok   - " + what, flush=True)

    def expect(self, condition, what, detail=""):
        if condition:
            self.ok(what)
        else:
            self.fail(what, detail)
        return condition

    def fail(self, what, detail=""):
        self.failures += 1
        print("FAIL - %s%s" % (what, (": " + detail) if detail else ""), flush=True)


def main(doc, scenarios, add_arguments):
    """Runs the scenarios the command line asks for; returns the exit status."""
    names = [scenario.name for scenario in scenarios]
    if sys.argv[1:] == ["--list"]:
        print("\n".join(names))
        return 0
    parser = argparse.ArgumentParser(description=doc.split("\n\n")[0])
    add_arguments(parser)
    parser.add_argument("--scenario", choices=names, help="runs this scenario alone")
    args = parser.parse_args()
    checks = Checks()
    began = time.monotonic()
    for scenario in scenarios:
        if args.scenario in (None, scenario.name):
            _run(scenario, checks, args)
    verdict = "%d failed" % checks.failures if checks.failures else "all passed"
    print("%s in %.1f s" % (verdict, time.monotonic() - began), flush=True)
    return 1 if checks.failures else 0


def _run(scenario, checks, args):
    print("# %s: %s" % (scenario.name, scenario.run.__doc__.strip()), flush=True)
    failures = checks.failures
    began = time.monotonic()
    try:
        with scenario.session() as session:
            print("# " + str(session), flush=True)
            try:
                scenario.run(session, checks, args)
            except Exception as error:  # a broken step ends its scenario, not the harness
                _broken(checks, scenario, error)
            if checks.failures > failures:
                dump_logs(session.folder)
    except Exception as error:  # a session that would not start or stop
        _broken(checks, scenario, error)
    print("# (%.1f s)" % (time.monotonic() - began), flush=True)


def _broken(checks, scenario, error):
    checks.fail(scenario.name, "%s: %s" % (type(error).__name__, error))
    traceback.print_exc(limit=4, file=sys.stdout)


def dump_logs(work):
    """The end of every log a session kept in its folder."""
    for name in sorted(os.listdir(work)):
        if name.endswith(".log"):
            with open(os.path.join(work, name), errors="replace") as log:
                text = log.read()[-4000:]
            print("--- %s ---\n%s" % (name, text), flush=True)
