#!/usr/bin/env python3
"""The layers of the Tarvo plugin as the build compiles them.

The device side (src/) must not see a header of the pages (pages/,
legacy/) or of the composition (composition/), and the pages must not see
a header of the composition: the composition stands above both. The check
reads the compile commands the build really runs (compile_commands.json),
so an include path added to a layer by any route (its own, a linked
target's, a folder-wide one) is caught:

1. every source of a layer's folders is compiled as that layer's target;
2. no compile command of a layer's sources can reach a forbidden header by
   any include directory (nor by the source's own folder, for quoted
   includes): the public headers under <folder>/include, the private ones
   beside the sources, and the forms' generated ui_<form>.h;
3. the compiler itself, given a device file's command, refuses a probe that
   includes a page header and a composition header, and compiles one that
   includes a device header; likewise for a page file's command.

    tst_tarvolayers.py --commands <compile_commands.json> --plugin <plugins/tarvo>
"""

import argparse
import json
import os
import shlex
import subprocess
import sys
import tempfile

# Each layer: its source folders, the target that must compile them, and
# the folders whose headers it must not see.
LAYERS = [
    {
        "name": "device",
        "sources": ["src"],
        "target": "TarvoDevice",
        "forbidden": ["pages", "legacy", "composition"],
    },
    {
        "name": "pages",
        "sources": ["pages/src", "legacy/src"],
        "target": "TarvoPages",
        "forbidden": ["composition"],
    },
    {
        "name": "composition",
        "sources": ["composition/src"],
        "target": "TarvoComposition",
        "forbidden": [],
    },
]

# The compiler probes: (layer, a source of it whose command is borrowed,
# the include line, whether it must compile).
PROBES = [
    ("device", "src/tarvofblv50app.cpp", "#include <Tarvo/tarvofblv50app.h>", True),
    ("device", "src/tarvofblv50app.cpp", "#include <Tarvo/tarvofblv50analyzeview.h>", False),
    ("device", "src/tarvofblv50app.cpp", "#include <Tarvo/tarvooverview.h>", False),
    ("device", "src/tarvofblv50app.cpp", "#include <Tarvo/tarvopagetable.h>", False),
    ("pages", "pages/src/tarvofblv50analyzeview.cpp", "#include <Tarvo/tarvofblv50analyzeview.h>", True),
    ("pages", "pages/src/tarvofblv50analyzeview.cpp", "#include <Tarvo/tarvopagetable.h>", False),
]

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def sources_of(plugin, folders, suffix):
    found = []
    for folder in folders:
        path = os.path.join(plugin, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if name.endswith(suffix):
                found.append(os.path.join(path, name))
    return found


def forbidden_headers(plugin, folders):
    """The include spellings (and where each lies) a layer must not reach."""
    headers = []
    for folder in folders:
        root = os.path.join(plugin, folder)
        include = os.path.join(root, "include")
        for base, _dirs, files in os.walk(include):
            for name in files:
                if name.endswith(".h"):
                    path = os.path.join(base, name)
                    headers.append((os.path.relpath(path, include), path))
        for path in sources_of(plugin, [os.path.join(folder, "src")], ".h"):
            headers.append((os.path.basename(path), path))
        for path in sources_of(plugin, [os.path.join(folder, "src")], ".ui"):
            stem = os.path.splitext(os.path.basename(path))[0]
            headers.append(("ui_%s.h" % stem, path))
    return headers


def parse(entry):
    """A compile command's arguments, the folders its includes search, its object."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    directory = entry["directory"]
    dirs = []
    output = None
    for i, arg in enumerate(args):
        following = args[i + 1] if i + 1 < len(args) else None
        if arg in ("-I", "-isystem", "-iquote", "-idirafter") and following:
            dirs.append(following)
        elif arg.startswith("-I") and len(arg) > 2:
            dirs.append(arg[2:])
        elif arg == "-o" and following:
            output = following
    dirs = [d if os.path.isabs(d) else os.path.join(directory, d) for d in dirs]
    # A quoted include looks beside the including file first.
    dirs.append(os.path.dirname(os.path.join(directory, entry["file"])))
    return args, dirs, output


def reaching_dir(dirs, spelling):
    """The first of dirs through which #include of spelling finds a file."""
    for d in dirs:
        if os.path.isfile(os.path.join(d, spelling)):
            return d
    return None


def in_target(output, target):
    return output is not None and ("/%s.dir/" % target) in "/" + output.replace(os.sep, "/")


def check_layers(plugin, commands):
    by_file = {}
    for entry in commands:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        by_file.setdefault(path, []).append(entry)

    for layer in LAYERS:
        sources = sources_of(plugin, layer["sources"], ".cpp")
        if not sources:
            fail("%s: no sources in %s" % (layer["name"], ", ".join(layer["sources"])))
            continue
        headers = forbidden_headers(plugin, layer["forbidden"])
        if layer["forbidden"] and not headers:
            fail("%s: no headers found in %s" % (layer["name"], ", ".join(layer["forbidden"])))
        checked = 0
        for source in sources:
            entries = by_file.get(os.path.normpath(source), [])
            if not entries:
                fail("%s: %s is not compiled" % (layer["name"], os.path.relpath(source, plugin)))
                continue
            compiled_as_layer = False
            for entry in entries:
                _args, dirs, output = parse(entry)
                compiled_as_layer = compiled_as_layer or in_target(output, layer["target"])
                seen = []
                for spelling, path in headers:
                    reached = reaching_dir(dirs, spelling)
                    if reached:
                        seen.append("%s (%s, through %s)"
                                    % (spelling, os.path.relpath(path, plugin), reached))
                if seen:
                    fail("%s: %s (%s) sees %d headers it must not: %s%s"
                         % (layer["name"], os.path.relpath(source, plugin), output,
                            len(seen), "; ".join(seen[:3]), "; ..." if len(seen) > 3 else ""))
                checked += 1
            if not compiled_as_layer:
                fail("%s: %s is not compiled as %s"
                     % (layer["name"], os.path.relpath(source, plugin), layer["target"]))
        print("%s: %d compile commands of %d sources checked against %d headers"
              % (layer["name"], checked, len(sources), len(headers)))
    return by_file


def compile_probe(entry, include, work):
    args, _dirs, _output = parse(entry)
    probe = os.path.join(work, "probe.cpp")
    with open(probe, "w") as out:
        out.write(include + "\n")
    source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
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
        if os.path.normpath(os.path.join(entry["directory"], arg)) == source:
            command.append(probe)
            continue
        command.append(arg)
    command.insert(1, "-fsyntax-only")
    result = subprocess.run(command, cwd=entry["directory"], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, universal_newlines=True)
    return result.returncode, result.stdout


def check_probes(plugin, by_file):
    with tempfile.TemporaryDirectory() as work:
        for layer_name, source, include, must_compile in PROBES:
            layer = next(l for l in LAYERS if l["name"] == layer_name)
            # The layer's own command; failing that (the file compiled
            # elsewhere, already reported), any command of the file.
            entries = by_file.get(os.path.normpath(os.path.join(plugin, source)), [])
            entries = sorted(entries, key=lambda e: not in_target(parse(e)[2], layer["target"]))
            if not entries:
                fail("%s: no command of %s to probe with" % (layer_name, source))
                continue
            code, output = compile_probe(entries[0], include, work)
            header = include.split("<")[-1].rstrip(">")
            if must_compile:
                if code != 0:
                    fail("%s: '%s' does not compile with the command of %s:\n%s"
                         % (layer_name, include, source, output))
                else:
                    print("%s: '%s' compiles" % (layer_name, include))
            else:
                refused = code != 0 and header in output and (
                    "file not found" in output or "No such file" in output)
                if not refused:
                    fail("%s: '%s' is not refused as a missing header with the command of %s "
                         "(exit %d):\n%s" % (layer_name, include, source, code, output))
                else:
                    print("%s: '%s' is refused" % (layer_name, include))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--commands", required=True)
    parser.add_argument("--plugin", required=True)
    options = parser.parse_args()
    plugin = os.path.abspath(options.plugin)
    try:
        with open(options.commands) as f:
            commands = json.load(f)
    except (OSError, ValueError) as error:
        print("FAIL: cannot read %s: %s" % (options.commands, error))
        return 1
    by_file = check_layers(plugin, commands)
    check_probes(plugin, by_file)
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("The layers hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
