#!/usr/bin/env python3
"""A compile-time guard, shown to hold on a probe (velkor_add_compile_test).

The probe's own compile command, as the build would run it, is taken from
compile_commands.json and run once per case with -fsyntax-only and the
case's macros. A case that must compile fails the test if the compiler
refuses it; a case that must be refused fails it if the compiler takes it,
or if any error it gives is not the guard's (the case's regular
expression), so that a probe broken in another way never passes.

    compileprobe.py --commands <compile_commands.json> --source <probe.cpp>
        --target <probe target> [--compiles <case>]... [--refuses <case> <regex>]...

A case is the probe's macros separated by commas: NAME or NAME=VALUE.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def probe_command(commands, source, target):
    """The probe target's arguments for source, and the folder they run in."""
    for entry in commands:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if path != source:
            continue
        args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        output = next((args[i + 1] for i, arg in enumerate(args[:-1]) if arg == "-o"), "")
        if ("/%s.dir/" % target) in "/" + output.replace(os.sep, "/"):
            return args, entry["directory"]
    return None, None


def case_command(args, case):
    """args without their output, compiling only the syntax, with the case's macros."""
    command = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg == "-o":
            skip = True
            continue
        if arg == "-c":
            continue
        command.append(arg)
    defines = ["-D" + macro for macro in case.split(",") if macro]
    return command[:1] + ["-fsyntax-only"] + defines + command[1:]


def run(command, directory):
    result = subprocess.run(command, cwd=directory, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, universal_newlines=True)
    return result.returncode, result.stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--commands", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--target", required=True)
    parser.add_argument("--compiles", action="append", default=[])
    parser.add_argument("--refuses", action="append", nargs=2, default=[])
    options = parser.parse_args()
    source = os.path.normpath(os.path.abspath(options.source))
    try:
        with open(options.commands) as f:
            commands = json.load(f)
    except (OSError, ValueError) as error:
        print("FAIL: cannot read %s: %s" % (options.commands, error))
        return 1
    args, directory = probe_command(commands, source, options.target)
    if args is None:
        print("FAIL: no command of %s as %s in %s" % (source, options.target, options.commands))
        return 1
    if not options.compiles or not options.refuses:
        print("FAIL: a probe needs cases that compile and cases that are refused")
        return 1

    cases = [(case, None) for case in options.compiles]
    cases += [(case, re.compile(regex)) for case, regex in options.refuses]
    with ThreadPoolExecutor(max_workers=2) as pool:
        results = list(pool.map(
            lambda c: run(case_command(args, c[0]), directory), cases))

    failures = 0
    for (case, guard), (code, output) in zip(cases, results):
        if guard is None:
            if code == 0:
                print("compiles: %s" % case)
            else:
                failures += 1
                print("FAIL: %s does not compile:\n%s" % (case, output))
            continue
        errors = [line for line in output.splitlines() if "error:" in line]
        others = [line for line in errors if not guard.search(line)]
        if code != 0 and errors and not others:
            print("refused: %s (%s)" % (case, errors[0].split("error:", 1)[1].strip()))
        else:
            failures += 1
            if code == 0:
                print("FAIL: %s compiles; the guard must refuse it" % case)
            else:
                print("FAIL: %s is refused, but not by the guard (%s):\n%s"
                      % (case, guard.pattern, output))
    if failures:
        print("%d of %d cases failed" % (failures, len(cases)))
        return 1
    print("The guard holds: %d cases compile, %d are refused"
          % (len(options.compiles), len(options.refuses)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
