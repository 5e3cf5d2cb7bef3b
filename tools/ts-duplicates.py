#!/usr/bin/env python3
"""Lists the texts of the translation catalogues that stand more than once.

    tools/ts-duplicates.py [--given <folder>] [--root <folder>] [--build <folder>]

Reads every translations/*.ts below the root (build folders left out) and
prints two lists:

  contexts      texts of our own that stand in more than one place (a
                catalogue and a context), with those places; a place marked
                "(form)" is a form (.ui) that holds the text itself;
  translations  texts whose translations into one language differ between
                the places they stand in, with each translation's places.

A text is given (not ours) when it stands in double quotes in one of the
Markdown documents of the --given folder: a given text keeps every context
it is given in, so it shows in the second list only. Without --given every
text counts as ours. Obsolete and vanished messages are left out. The exit
status is 0 in any case: the lists are a report, not a check.
"""

import argparse
import collections
import os
import re
import sys
import xml.etree.ElementTree as ET

SKIPPED_FOLDERS = {".git", "node_modules"}


def catalogues(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders
                               if d not in SKIPPED_FOLDERS and not d.startswith("build"))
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
                               and not (skip_builds and d.startswith("build")))
        for name in files:
            if name.endswith(".ui"):
                yield os.path.join(folder, name)


def given_documents(folder):
    if not folder:
        return ""
    texts = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".md"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                texts.append(f.read())
    return "\n".join(texts)


def is_given(source, documents):
    # The documents write a line break inside a quoted text as \n; quoted
    # texts may hold quotes of their own (HTML attributes), so a text is
    # looked for whole, between its quotes, rather than cut out by a pattern.
    for spelling in {source, source.replace("\n", "\\n")}:
        if f'"{spelling}"' in documents:
            return True
    return False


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
    parser.add_argument("--given", help="folder of Markdown documents whose quoted texts are given")
    parser.add_argument("--build", help="build folder, for the forms made at build time")
    args = parser.parse_args()

    documents = given_documents(args.given)
    found = read(args.root)
    forms = form_texts(args.root, args.build)

    def place_shown(key, place):
        context = place.split(":", 1)[1]
        return f"{place} (form)" if key[0] in forms.get(context, ()) else place
    given = {key[0] for key in found if documents and is_given(key[0], documents)}

    places = {key: sorted({p for langs in by_lang.values() for p in langs})
              for key, by_lang in found.items()}
    ours = sorted(k for k in found if k[0] not in given and len(places[k]) > 1)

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
    print(f"{len(found)} texts in {messages} messages; "
          f"{sum(1 for k in found if k[0] in given)} of the texts are given")
    for language in sorted({lang for k in found for lang in found[k]}):
        held = [k for k in found if found[k].get(language)]
        print(f"  {language}: {sum(len(found[k][language]) for k in held)} messages "
              f"for {len(held)} texts")

    print(f"\ncontexts: {len(ours)} texts of our own stand in more than one place")
    for key in ours:
        print(f"  {shown(key)}: {len(places[key])}")
        for place in places[key]:
            print(f"      {place_shown(key, place)}")

    print(f"\ntranslations: {len(differing)} texts differ between places in one language")
    for key, language, by_text in differing:
        kind = "given" if key[0] in given else "ours"
        print(f"  {shown(key)} [{language}, {kind}]")
        for text, where in sorted(by_text.items(), key=lambda item: -len(item[1])):
            print(f"      {text!r}: {', '.join(sorted(where))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
