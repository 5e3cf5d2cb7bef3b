#!/usr/bin/env python3
"""Checks that a catalogue is what its lupdate target makes of the sources,
and that it translates every text of them.

    check_catalogue.py --lupdate <lupdate> --catalogue <name> --ts <file>...
                       [--target <lupdate target>] -- <lupdate arguments>...

lupdate reads the sources into copies of the .ts files with the lupdate
target's own arguments (its options, folders and forms), without touching
the originals. Each copy must come out as its original is: a catalogue that
lupdate would change (a text the code lost, a text it gained, another
spelling of the same XML) fails, so that the target run on a clean tree
changes nothing. Every message must then have a finished, non-empty
translation in every language, except the contexts listed in UNTRANSLATED
below.
"""

import argparse
import difflib
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# What stays untranslated on purpose, once for all catalogues:
# (catalogue, language or "*", context or "*").
UNTRANSLATED = {
    # Fennic's French catalogue holds its texts untranslated: French users
    # see the family's own texts in English, as the V58 edition shows them
    # in every language.
    ("fennic", "fr", "*"),
}

# Lines of a catalogue's difference shown when it is not what lupdate makes.
SHOWN_DIFFERENCE = 40


def exempt(catalogue, language, context):
    for entry in ((catalogue, language, context), (catalogue, "*", context),
                  (catalogue, language, "*"), (catalogue, "*", "*")):
        if entry in UNTRANSLATED:
            return True
    return False


def problems(path, catalogue):
    language = os.path.splitext(os.path.basename(path))[0].rsplit("_", 1)[-1]
    found = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        if exempt(catalogue, language, name):
            continue
        for message in context.iter("message"):
            source = message.findtext("source", default="")
            translation = message.find("translation")
            if translation is None:
                found.append((name, source, "no translation"))
                continue
            kind = translation.get("type")
            if kind in ("obsolete", "vanished"):
                continue
            forms = translation.findall("numerusform")
            texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
            if kind == "unfinished":
                found.append((name, source, "unfinished"))
            elif any(not t.strip() for t in texts) and source.strip():
                found.append((name, source, "empty translation"))
    return language, found


def difference(original, copy):
    """The first lines of the unified difference of two files."""
    with open(original, encoding="utf-8") as a, open(copy, encoding="utf-8") as b:
        lines = list(difflib.unified_diff(a.readlines(), b.readlines(), original,
                                          "what lupdate makes"))
    shown = "".join(lines[:SHOWN_DIFFERENCE])
    if len(lines) > SHOWN_DIFFERENCE:
        shown += f"... ({len(lines) - SHOWN_DIFFERENCE} more lines)\n"
    return shown


def main():
    arguments = sys.argv[1:]
    lupdate_arguments = []
    if "--" in arguments:
        at = arguments.index("--")
        arguments, lupdate_arguments = arguments[:at], arguments[at + 1:]
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--ts", nargs="+", required=True)
    parser.add_argument("--target", help="the lupdate target, named when a catalogue differs")
    args = parser.parse_args(arguments)
    target = args.target or f"lupdate_{args.catalogue}"

    with tempfile.TemporaryDirectory() as work:
        files = []
        for ts in args.ts:
            copy = os.path.join(work, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            files.append(copy)
        run = subprocess.run([args.lupdate, *lupdate_arguments, "-ts", *files],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr)
            print(f"FAIL: lupdate could not read the sources of {args.catalogue}")
            return 1
        failed = 0
        for original, copy in zip(args.ts, files):
            if not filecmp.cmp(original, copy, shallow=False):
                print(difference(original, copy))
                print(f"{os.path.basename(original)}: not what {target} makes of the sources")
                failed += 1
        for copy in files:
            language, found = problems(copy, args.catalogue)
            for context, source, what in found:
                print(f"{args.catalogue}_{language}: {context}: {source!r}: {what}")
            failed += len(found)
    if failed:
        print(f"FAIL: {failed} findings in the {args.catalogue} catalogues "
              f"(cmake --build <build> --target {target} refreshes a catalogue that differs)")
        return 1
    print(f"PASS: the {args.catalogue} catalogues are what {target} makes, every text translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
