#!/usr/bin/env python3
"""Lists the texts of the translation catalogues that stand more than once,
and fails on those not allowed to.

    tools/ts-duplicates.py [--allowed <file>] [--root <folder>] [--build <folder>]

Reads every translations/*.ts below the root (build folders left out) and
prints two lists:

  contexts      texts that stand in more than one place (a catalogue and a
                context), with those places; a place marked "(form)" is a
                form (.ui) that holds the text itself;
  translations  texts whose translations into one language differ between
                the places they stand in, with each translation's places.

A text may stand in more than one place when the list of allowed texts
(--allowed, by default ts-duplicates-allowed.txt beside this script) holds
it; that file says why each kind of text may. Any other text in more than
one place is a finding, listed in the allowed file's spelling. Obsolete and
vanished messages are left out. An allowed text that stands once or not at
all is named, as one that may leave the list.

The exit status is 1 when there is a finding, 2 when the allowed list
cannot be read, 0 otherwise; differing translations of allowed texts are a
report (each place translates its text for itself).
"""

import argparse
import collections
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

SKIPPED_FOLDERS = {".git", "node_modules"}


def is_build_folder(parent, name):
    """A build folder of the tree: named build..., or any other folder CMake
    has configured (it holds CMakeCache.txt), whatever its name, since
    the build writes catalogues of its own (Pellar's) into it."""
    return name.startswith("build") or os.path.isfile(os.path.join(parent, name, "CMakeCache.txt"))


def catalogues(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders
                               if d not in SKIPPED_FOLDERS and not is_build_folder(folder, d))
        if os.path.basename(folder) != "translations":
            continue
        for name in sorted(files):
            if name.endswith(".ts"):
                yield os.path.join(folder, name)


def form_texts(root, build=None):
    """Form class -> the texts of its .ui file: a place whose context is a
    form and that form holds the text is marked as the form's. Forms made
    at build time are found in the build folder, when one is given."""
    forms = collections.defaultdict(set)
    walks = [(root, True)] + ([(build, False)] if build else [])
    for top, skip_builds in walks:
        for form in form_files(top, skip_builds):
            ui = ET.parse(form).getroot()
            forms[ui.findtext("class", default="")].update(
                s.text or "" for s in ui.iter("string"))
    return forms


def form_files(top, skip_builds):
    for folder, subfolders, files in os.walk(top):
        subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED_FOLDERS
                               and not (skip_builds and is_build_folder(folder, d)))
        for name in files:
            if name.endswith(".ui"):
                yield os.path.join(folder, name)


def read_allowed(path):
    """The allowed texts: one JSON string a line; blank lines and lines that
    start with # are comments."""
    allowed = set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            try:
                text = json.loads(line)
            except json.JSONDecodeError as error:
                raise ValueError(f"{path}:{number}: not a JSON string: {error}") from None
            if not isinstance(text, str):
                raise ValueError(f"{path}:{number}: not a JSON string")
            allowed.add(text)
    return allowed


def spelled(text):
    """A text as the allowed file spells it."""
    return json.dumps(text, ensure_ascii=False)


def translation_text(translation):
    forms = translation.findall("numerusform")
    if forms:
        return " | ".join(f.text or "" for f in forms)
    return translation.text or ""


def read(root):
    """(source, comment) -> language -> place -> translation, where a place
    is "<catalogue>:<context>"."""
    found = collections.defaultdict(lambda: collections.defaultdict(dict))
    for path in catalogues(root):
        stem = os.path.splitext(os.path.basename(path))[0]
        catalogue, language = stem.rsplit("_", 1)
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name", default="")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                    continue
                key = (message.findtext("source", default=""),
                       message.findtext("comment", default=""))
                text = translation_text(translation) if translation is not None else ""
                if translation is not None and translation.get("type") == "unfinished":
                    text = ""
                found[key][language][f"{catalogue}:{name}"] = text
    return found


def shown(key):
    source, comment = key
    text = repr(source)
    return f"{text} ({comment})" if comment else text


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), os.pardir))
    parser.add_argument("--allowed", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                          "ts-duplicates-allowed.txt"),
                        help="file of the texts that may stand in more than one place")
    parser.add_argument("--build", help="build folder, for the forms made at build time")
    args = parser.parse_args()

    try:
        allowed = read_allowed(args.allowed)
    except (OSError, ValueError) as error:
        print(f"ts-duplicates: {error}", file=sys.stderr)
        return 2
    found = read(args.root)
    forms = form_texts(args.root, args.build)

    def place_shown(key, place):
        context = place.split(":", 1)[1]
        return f"{place} (form)" if key[0] in forms.get(context, ()) else place

    places = {key: sorted({p for langs in by_lang.values() for p in langs})
              for key, by_lang in found.items()}
    repeated = sorted(k for k in found if len(places[k]) > 1)
    findings = [k for k in repeated if k[0] not in allowed]
    standing_more = {k[0] for k in repeated}
    unneeded = sorted(allowed - standing_more)

    differing = []
    for key in sorted(found):
        for language in sorted(found[key]):
            by_text = collections.defaultdict(list)
            for place, text in found[key][language].items():
                if text:
                    by_text[text].append(place)
            if len(by_text) > 1:
                differing.append((key, language, by_text))

    messages = sum(len(by_place) for k in found for by_place in found[k].values())
    print(f"{len(found)} texts in {messages} messages; {len(allowed)} texts are allowed "
          f"in more than one place ({os.path.relpath(args.allowed, args.root)})")
    for language in sorted({lang for k in found for lang in found[k]}):
        held = [k for k in found if found[k].get(language)]
        print(f"  {language}: {sum(len(found[k][language]) for k in held)} messages "
              f"for {len(held)} texts")

    print(f"\ncontexts: {len(repeated)} texts stand in more than one place, "
          f"{len(repeated) - len(findings)} of them allowed")
    for key in findings:
        print(f"  {shown(key)}: {len(places[key])}")
        for place in places[key]:
            print(f"      {place_shown(key, place)}")

    print(f"\ntranslations: {len(differing)} texts differ between places in one language")
    for key, language, by_text in differing:
        kind = "allowed" if key[0] in allowed else "not allowed"
        print(f"  {shown(key)} [{language}, {kind}]")
        for text, where in sorted(by_text.items(), key=lambda item: -len(item[1])):
            print(f"      {text!r}: {', '.join(sorted(where))}")

    if unneeded:
        print(f"\n{len(unneeded)} allowed texts stand in one place or none "
              f"(they may leave the list):")
        for text in unneeded:
            print(f"  {spelled(text)}")

    if findings:
        print(f"\nFAIL: {len(findings)} texts stand in more than one place and are not allowed "
              f"to. Let one context hold each (a shared text in the engine's or the framework's "
              f"context), or, where each place must translate it for itself, add it to "
              f"{os.path.relpath(args.allowed, args.root)} under the kind it is:")
        for text in sorted({k[0] for k in findings}):
            print(f"  {spelled(text)}")
        return 1
    print("\nPASS: every text in more than one place is allowed there")
    return 0


if __name__ == "__main__":
    sys.exit(main())
