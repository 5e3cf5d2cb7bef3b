#!/usr/bin/env python3
"""Checks that a catalogue translates every text of its sources.

    check_catalogue.py --lupdate <lupdate> --catalogue <name>
                       --ts <file>... [--sources <folder>...]

With --sources, lupdate reads the sources into copies of the .ts files (as
the catalogue's lupdate target does, without touching the originals), so a
text the code shows but the catalogue lacks comes back as unfinished. Every
message must then have a finished, non-empty translation in every language,
except the contexts listed in UNTRANSLATED below.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# What stays untranslated on purpose, once for all catalogues:
# (catalogue, language or "*", context or "*").
UNTRANSLATED = {
    # Fennic's French catalogue is empty: French users see the family's
    # own texts in English, as the V58 edition shows them in every language.
    ("fennic", "fr", "*"),
}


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate")
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--ts", nargs="+", required=True)
    parser.add_argument("--sources", nargs="*", default=[])
    parser.add_argument("--alias", default="tr+=familyTr")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        files = []
        for ts in args.ts:
            copy = os.path.join(work, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            files.append(copy)
        if args.sources:
            run = subprocess.run([args.lupdate, "-no-obsolete", "-locations", "none",
                                  "-tr-function-alias", args.alias, *args.sources,
                                  "-ts", *files], capture_output=True, text=True)
            if run.returncode != 0:
                print(run.stdout, run.stderr)
                print(f"FAIL: lupdate could not read the sources of {args.catalogue}")
                return 1
        failed = 0
        for copy in files:
            language, found = problems(copy, args.catalogue)
            for context, source, what in found:
                print(f"{args.catalogue}_{language}: {context}: {source!r}: {what}")
            failed += len(found)
    if failed:
        print(f"FAIL: {failed} texts of the {args.catalogue} catalogues are not translated")
        return 1
    print(f"PASS: every text of the {args.catalogue} catalogues is translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
