#!/usr/bin/env python3
"""The tests of a plugin are found by their names and labels.

Reads the build's list of tests (ctest --show-only=json-v1) and fails when

- a test registered in plugins/<family>/ lacks the label <family>
  (ctest -L <family> would leave it out), or
- a test program registered there whose name ends in view, wizard, page or
  widget does not carry, after "tst_", the lower-cased name of a class the
  plugin's sources declare (a page class, or a form of a .ui file): a test
  of one page is named after that page's class, so that its name says which
  page it covers. A test of several page classes takes the plural.

Where a test is registered is read from CTest's own record of the CMake
call that added it, not from the labels, so the check does not take the
labelling rule's word for itself.

    python3 tst_testlabels.py --build <build dir> --source <source dir> [--ctest <ctest>]
"""

import argparse
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

PAGE_TEST = re.compile(r"^tst_([a-z0-9_]+(?:view|wizard|page|widget))$")
# A class definition (not a forward declaration): the name, then a base
# list or the body.
CLASS = re.compile(r"\b(?:class|struct)\s+(?:[A-Z0-9_]+_EXPORT\s+)?([A-Za-z_]\w*)\s*"
                   r"(?:final\s*)?[:{]")


def test_list(ctest, build):
    result = subprocess.run([ctest, "--show-only=json-v1"], cwd=build, check=True,
                            stdout=subprocess.PIPE, universal_newlines=True)
    return json.loads(result.stdout)


def registering_file(listing, test, source, cmake_dir):
    """The innermost CMake file of the source tree, outside cmake/, in the
    chain of calls that added the test."""
    graph = listing["backtraceGraph"]
    node = test.get("backtrace")
    while node is not None:
        entry = graph["nodes"][node]
        # A deferred or evaluated call's file is written <file>:<line>:EVAL.
        path = re.sub(r":\d+:EVAL$", "", graph["files"][entry["file"]])
        path = os.path.realpath(path)
        if path.startswith(source + os.sep) and not path.startswith(cmake_dir + os.sep):
            return path
        node = entry.get("parent")
    return None


def labels_of(test):
    for prop in test.get("properties", []):
        if prop["name"] == "LABELS":
            return set(prop["value"])
    return set()


def declared_classes(plugin):
    """The lower-cased names of the classes the plugin's own sources (not
    its tests) declare, and of the forms its .ui files make."""
    names = set()
    for folder, subfolders, files in os.walk(plugin):
        subfolders[:] = [d for d in subfolders if d != "tests"]
        for name in files:
            path = os.path.join(folder, name)
            if name.endswith((".h", ".cpp")):
                with open(path, encoding="utf-8", errors="replace") as source:
                    names.update(match.lower() for match in CLASS.findall(source.read()))
            elif name.endswith(".ui"):
                form = ElementTree.parse(path).getroot().find("class")
                if form is not None and form.text:
                    names.add(form.text.strip().lower())
    return names


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--ctest", default="ctest")
    args = parser.parse_args()

    source = os.path.realpath(args.source)
    plugins = os.path.join(source, "plugins")
    cmake_dir = os.path.join(source, "cmake")
    listing = test_list(args.ctest, args.build)

    failures = []
    classes = {}
    plugin_tests = 0
    page_tests = 0
    for test in listing["tests"]:
        name = test["name"]
        where = registering_file(listing, test, source, cmake_dir)
        if where is None:
            failures.append(f"{name}: no CMake file of the source tree registers it")
            continue
        relative = os.path.relpath(where, plugins)
        if relative.startswith(os.pardir):
            continue
        family = relative.split(os.sep)[0]
        plugin_tests += 1
        if family not in labels_of(test):
            failures.append(f"{name} (registered in {os.path.relpath(where, source)}): "
                            f"no label {family}")
        page = PAGE_TEST.match(name)
        if page:
            page_tests += 1
            if family not in classes:
                classes[family] = declared_classes(os.path.join(plugins, family))
            if page.group(1) not in classes[family]:
                failures.append(f"{name}: plugins/{family}/ declares no class "
                                f"whose lower-cased name is {page.group(1)}")

    for failure in failures:
        print(f"FAIL: {failure}")
    if plugin_tests == 0 or page_tests == 0:
        print("FAIL: no test of a plugin found in the build's list of tests")
        return 1
    print(f"{plugin_tests} tests of the plugins, {page_tests} of them named after a page class")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
