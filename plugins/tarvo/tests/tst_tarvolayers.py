#!/usr/bin/env python3
"""The layers of the plugins on the Tarvo classes as the build compiles them.

Tarvo and every family built on its classes (Brenic, Fennic with its
CoraxT7 edition, ZR5410TQ) stand in three layers: the device side
(include/, src/), the pages (pages/, and Tarvo's legacy/) and the
composition (composition/), which alone knows which line gets which pages.
A layer sees its own family's layers below it and Tarvo's layers up to its
own: the device side no header of the pages or the composition, the pages
none of the composition, whether Tarvo's or the family's own; no plugin
sees another family. The check reads the compile commands the build really
runs (compile_commands.json):

1. every plugin folder is listed below, as on the Tarvo classes or not;
2. every source of a layer's folders is compiled as that layer's target;
3. what each translation unit of a layer really includes: its command is
   run again with -H (every file the preprocessor enters, by whatever
   path: an include root, a relative path, a system root), and a file of
   a layer it must not see, of no layer, or of another plugin fails it,
   as does a form's generated header (ui_*.h) in a device file, the forms
   being the pages';
4. no include directory of a layer's command (nor the source's own folder,
   for quoted includes) reaches a header of a layer it must not see: the
   public headers under <folder>/include, the private ones beside the
   sources, so that such an include is "file not found" by include roots;
5. the compiler itself, given a device file's command, refuses a probe
   that includes a page header and a composition header, and compiles one
   that includes a device header; likewise for a page file's command.

    tst_tarvolayers.py --commands <compile_commands.json> --plugins <plugins folder>
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

# The layers, lowest first: each sees its own and those before it.
LAYERS = ["device", "pages", "composition"]
TARGET_SUFFIX = {"device": "Device", "pages": "Pages", "composition": "Composition"}

# The plugins on the Tarvo classes: folder, name (the library and the stem of
# its layers' targets), the folders of each layer, and the probes of the
# include roots: (layer, a source whose command is borrowed, the headers it
# must compile, the headers it must find no such file of).
TARVO = "tarvo"
FAMILIES = [
    {
        "folder": "tarvo",
        "name": "Tarvo",
        "layers": {"device": ["include", "src"], "pages": ["pages", "legacy"],
                   "composition": ["composition"]},
        "probes": [
            ("device", "src/tarvofblv50app.cpp", ["Tarvo/tarvofblv50app.h"],
             ["Tarvo/tarvofblv50analyzeview.h", "Tarvo/tarvooverview.h",
              "Tarvo/tarvopagetable.h"]),
            ("pages", "pages/src/tarvofblv50analyzeview.cpp",
             ["Tarvo/tarvofblv50analyzeview.h", "Tarvo/tarvofblv50app.h"],
             ["Tarvo/tarvopagetable.h"]),
        ],
    },
    {
        "folder": "brenic",
        "name": "Brenic",
        "layers": {"device": ["include", "src"], "pages": ["pages"],
                   "composition": ["composition"]},
        "probes": [
            ("device", "src/brenicapps.cpp", ["Brenic/brenicv50app.h", "Tarvo/tarvofblv50app.h"],
             ["Brenic/brenicviews.h", "Tarvo/tarvooverview.h", "Tarvo/tarvopagetable.h"]),
            ("pages", "pages/src/brenicviews.cpp",
             ["Brenic/brenicviews.h", "Tarvo/tarvooverview.h"], ["Tarvo/tarvopagetable.h"]),
        ],
    },
    {
        "folder": "fennic",
        "name": "Fennic",
        "layers": {"device": ["include", "src"], "pages": ["pages"],
                   "composition": ["composition"]},
        "probes": [
            ("device", "src/fennicapps.cpp", ["Fennic/fennicapp.h", "Tarvo/tarvofblv50app.h"],
             ["Fennic/fennicoverview.h", "Tarvo/tarvostatusoverview.h",
              "Tarvo/tarvopagetable.h"]),
            ("pages", "pages/src/fennicoverview.cpp",
             ["Fennic/fennicoverview.h", "Tarvo/tarvostatusoverview.h"],
             ["Tarvo/tarvopagetable.h"]),
        ],
    },
    {
        "folder": "zr5410tq",
        "name": "ZR5410TQ",
        "layers": {"device": ["include", "src"], "pages": ["pages"],
                   "composition": ["composition"]},
        "probes": [
            ("device", "src/zr5410fblapp.cpp",
             ["ZR5410TQ/zr5410fblapp.h", "Tarvo/tarvofblv50app.h"],
             ["ZR5410TQ/zr5410views.h", "Tarvo/tarvostatusoverview.h",
              "Tarvo/tarvopagetable.h"]),
            ("pages", "pages/src/zr5410views.cpp",
             ["ZR5410TQ/zr5410views.h", "Tarvo/tarvostatusoverview.h"],
             ["Tarvo/tarvopagetable.h"]),
        ],
    },
]
# The plugin folders that do not use the Tarvo classes.
OTHERS = ["zephlink", "zr5400tq"]

# Folders of a layer that hold no part of it.
NOT_LAYER = {"tests", "tools", "presets"}

# How many compilers run at once.
JOBS = max(1, min(4, os.cpu_count() or 1))

# The options that name a folder the includes search.
INCLUDE_OPTIONS = ("-I", "-isystem", "-iquote", "-idirafter")

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def shown(plugins, path):
    """path as the messages show it: from the top of the sources."""
    return os.path.relpath(path, os.path.dirname(plugins))


def sees(family, layer, other, other_layer):
    """Whether layer of family may see other_layer of the family other."""
    if other is family or other["folder"] == TARVO:
        return LAYERS.index(other_layer) <= LAYERS.index(layer)
    return False


def layer_files(plugins, family, layer, suffixes):
    """The files of a layer's folders that end with one of suffixes."""
    found = []
    for folder in family["layers"][layer]:
        root = os.path.join(plugins, family["folder"], folder)
        for base, dirs, files in os.walk(root):
            dirs[:] = sorted(d for d in dirs if d not in NOT_LAYER)
            found.extend(os.path.join(base, f) for f in sorted(files) if f.endswith(suffixes))
    return found


def owner_of(plugins, path):
    """The (family, layer) a source file belongs to: (None, None) outside the
    plugins, (family, None) in a family's folder outside its layers, and
    ("other", None) in a plugin folder not on the Tarvo classes."""
    rel = os.path.relpath(path, plugins)
    if rel.startswith(os.pardir + os.sep) or rel == os.pardir:
        return None, None
    parts = rel.split(os.sep)
    family = next((f for f in FAMILIES if f["folder"] == parts[0]), None)
    if family is None:
        return "other", None
    for layer in LAYERS:
        if len(parts) > 1 and parts[1] in family["layers"][layer]:
            if any(p in NOT_LAYER for p in parts[2:-1]):
                return family, None
            return family, layer
    return family, None


def generated_owner(path):
    """The (family, layer) a generated file of the build belongs to, by the
    target whose generated files it is among; (None, None) for any other."""
    for family in FAMILIES:
        for layer in LAYERS:
            marker = "/%s%s_autogen/" % (family["name"], TARGET_SUFFIX[layer])
            if marker in path.replace(os.sep, "/"):
                return family, layer
    return None, None


def parse(entry):
    """A compile command's arguments, the folders its includes search, its object."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    directory = entry["directory"]
    dirs = []
    output = None
    for i, arg in enumerate(args):
        following = args[i + 1] if i + 1 < len(args) else None
        if arg in INCLUDE_OPTIONS and following:
            dirs.append(following)
        elif arg == "-o" and following:
            output = following
        else:
            for option in INCLUDE_OPTIONS:
                if arg.startswith(option) and len(arg) > len(option):
                    dirs.append(arg[len(option):])
                    break
    dirs = [d if os.path.isabs(d) else os.path.join(directory, d) for d in dirs]
    # A quoted include looks beside the including file first.
    dirs.append(os.path.dirname(source_of(entry)))
    return args, dirs, output


def source_of(entry):
    return os.path.normpath(os.path.join(entry["directory"], entry["file"]))


def in_target(output, target):
    return output is not None and ("/%s.dir/" % target) in "/" + output.replace(os.sep, "/")


def target_of(output):
    """The (family, layer) whose target compiles output; (None, None) else."""
    for family in FAMILIES:
        for layer in LAYERS:
            if in_target(output, family["name"] + TARGET_SUFFIX[layer]):
                return family, layer
    return None, None


def rewrite(entry, replace_source=None, extra=()):
    """The command of entry without its object, compiling replace_source in
    the source's stead when given, with the arguments extra."""
    args, _dirs, _output = parse(entry)
    source = source_of(entry)
    command = [args[0]] + list(extra)
    skip = False
    for arg in args[1:]:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-c", "-MD", "-MMD"):
            continue
        if os.path.normpath(os.path.join(entry["directory"], arg)) == source:
            command.append(replace_source or arg)
            continue
        command.append(arg)
    return command


def includes_of(entry):
    """Every file the preprocessor enters for entry, each with the chain of
    files that led to it (as far as it got), and the compiler's complaint
    when it fails (None when it succeeds)."""
    command = rewrite(entry, extra=["-E", "-H", "-o", os.devnull])
    result = subprocess.run(command, cwd=entry["directory"], stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, universal_newlines=True)
    entered = []
    complaint = []
    chain = [source_of(entry)]
    for line in result.stderr.splitlines():
        found = re.match(r"^(\.+) (.*)$", line)
        if not found:
            complaint.append(line)
            continue
        depth = len(found.group(1))
        path = os.path.normpath(os.path.join(entry["directory"], found.group(2)))
        del chain[depth:]
        chain.append(path)
        entered.append((path, list(chain)))
    return entered, "\n".join(complaint) if result.returncode != 0 else None


def check_folders(plugins):
    listed = {f["folder"] for f in FAMILIES} | set(OTHERS)
    for name in sorted(os.listdir(plugins)):
        if os.path.isdir(os.path.join(plugins, name)) and name not in listed:
            fail("plugins/%s is a plugin this check does not know: list it as on the Tarvo "
                 "classes or not" % name)


def commands_by_layer(plugins, commands):
    """The compile commands to check, each with the (family, layer) it is
    held to: every command of a layer's source, and every command of a
    layer's target (its generated sources too)."""
    by_file = {}
    for entry in commands:
        by_file.setdefault(source_of(entry), []).append(entry)
    held = []
    seen = set()
    for family in FAMILIES:
        for layer in LAYERS:
            sources = layer_files(plugins, family, layer, (".cpp",))
            if not sources:
                fail("%s %s: no sources in %s" % (family["name"], layer,
                                                  ", ".join(family["layers"][layer])))
            target = family["name"] + TARGET_SUFFIX[layer]
            for source in sources:
                entries = by_file.get(source, [])
                if not entries:
                    fail("%s %s: %s is not compiled" % (family["name"], layer,
                                                       shown(plugins, source)))
                    continue
                if not any(in_target(parse(e)[2], target) for e in entries):
                    fail("%s %s: %s is not compiled as %s" % (
                        family["name"], layer, shown(plugins, source), target))
                for entry in entries:
                    held.append((family, layer, entry))
                    seen.add(id(entry))
    for entry in commands:
        if id(entry) in seen:
            continue
        family, layer = target_of(parse(entry)[2])
        if family is not None:
            held.append((family, layer, entry))
    return held, by_file


def check_includes(plugins, held):
    """What each translation unit of a layer really includes."""
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        results = list(pool.map(lambda item: includes_of(item[2]), held))
    counts = {}
    for (family, layer, entry), (entered, error) in zip(held, results):
        unit = shown(plugins, source_of(entry))
        key = (family["name"], layer)
        counts[key] = counts.get(key, 0) + 1
        if error is not None:
            fail("%s %s: %s does not preprocess:\n%s" % (family["name"], layer, unit, error))
        for path, chain in entered:
            owner, owner_layer = owner_of(plugins, path)
            if owner is None:
                owner, owner_layer = generated_owner(path)
                if owner is None:
                    if layer == "device" and re.match(r"ui_.*\.h$", os.path.basename(path)):
                        why = "a form's header: forms are the pages'"
                    else:
                        continue
                elif sees(family, layer, owner, owner_layer):
                    continue
                else:
                    why = "generated for %s's %s" % (owner["name"], owner_layer)
            elif owner == "other":
                why = "another plugin's"
            elif owner_layer is None:
                why = "of %s but of none of its layers" % owner["name"]
            elif sees(family, layer, owner, owner_layer):
                continue
            else:
                why = "%s's %s" % (owner["name"], owner_layer)
            route = [shown(plugins, p) for p in chain[1:-1]]
            fail("%s %s: %s includes %s (%s)%s" % (
                family["name"], layer, unit, shown(plugins, path), why,
                ", through " + " > ".join(route) if route else ""))
    for family in FAMILIES:
        for layer in LAYERS:
            print("%s %s: what %d translation units include checked"
                  % (family["name"], layer, counts.get((family["name"], layer), 0)))


def forbidden_headers(plugins, family, layer):
    """The include spellings (and where each lies) layer of family must not
    reach by an include directory: a public header relative to its include/
    folder, a private one relative to the folder of the sources beside it."""
    headers = []
    for other in FAMILIES:
        for other_layer in LAYERS:
            if sees(family, layer, other, other_layer):
                continue
            roots = []
            for folder in other["layers"][other_layer]:
                root = os.path.join(plugins, other["folder"], folder)
                if folder in ("include", "src"):
                    roots.append(root)
                else:
                    roots.extend([os.path.join(root, "include"), os.path.join(root, "src")])
            for path in layer_files(plugins, other, other_layer, (".h",)):
                for root in roots:
                    if path.startswith(os.path.join(root, "")):
                        headers.append((os.path.relpath(path, root), path))
                        break
    return headers


def check_include_dirs(plugins, held):
    wanted = {}
    for family, layer, entry in held:
        key = (family["folder"], layer)
        if key not in wanted:
            wanted[key] = forbidden_headers(plugins, family, layer)
        seen = []
        _args, dirs, output = parse(entry)
        for spelling, path in wanted[key]:
            for d in dirs:
                if os.path.isfile(os.path.join(d, spelling)):
                    seen.append("%s (%s, through %s)" % (spelling, shown(plugins, path), d))
                    break
        if seen:
            fail("%s %s: %s (%s) can include %d headers it must not see: %s%s"
                 % (family["name"], layer, shown(plugins, source_of(entry)), output,
                    len(seen), "; ".join(seen[:3]), "; ..." if len(seen) > 3 else ""))


def run_probe(entry, header, must_compile, work):
    """The compiler's exit and output for a probe that includes header, with
    the command of entry: compiled when it must compile, else preprocessed
    (a missing header is the preprocessor's complaint)."""
    probe = os.path.join(work, "%s.cpp" % re.sub(r"\W", "_", header + str(id(entry))))
    with open(probe, "w") as out:
        out.write("#include <%s>\n" % header)
    extra = ["-fsyntax-only"] if must_compile else ["-E", "-o", os.devnull]
    result = subprocess.run(rewrite(entry, probe, extra), cwd=entry["directory"],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            universal_newlines=True)
    return result.returncode, result.stdout


def check_probes(plugins, by_file):
    probes = []
    for family in FAMILIES:
        for layer, source, compiles, refused in family["probes"]:
            target = family["name"] + TARGET_SUFFIX[layer]
            path = os.path.join(plugins, family["folder"], source)
            entries = [e for e in by_file.get(os.path.normpath(path), [])
                       if in_target(parse(e)[2], target)]
            if not entries:
                fail("%s %s: no command of %s to probe with" % (family["name"], layer, source))
                continue
            probes.extend((family, layer, source, entries[0], header, header in compiles)
                          for header in compiles + refused)
    with tempfile.TemporaryDirectory() as work:
        with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
            results = list(pool.map(lambda p: run_probe(p[3], p[4], p[5], work), probes))
    for (family, layer, source, _entry, header, must_compile), (code, output) in zip(
            probes, results):
        if must_compile:
            if code != 0:
                fail("%s %s: <%s> does not compile with the command of %s:\n%s"
                     % (family["name"], layer, header, source, output))
            else:
                print("%s %s: <%s> compiles" % (family["name"], layer, header))
        elif code != 0 and header in output and ("file not found" in output
                                                 or "No such file" in output):
            print("%s %s: <%s> is not found" % (family["name"], layer, header))
        else:
            fail("%s %s: <%s> is not refused as a missing header with the command of %s "
                 "(exit %d):\n%s" % (family["name"], layer, header, source, code, output))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--commands", required=True)
    parser.add_argument("--plugins", required=True)
    options = parser.parse_args()
    plugins = os.path.abspath(options.plugins)
    try:
        with open(options.commands) as f:
            commands = json.load(f)
    except (OSError, ValueError) as error:
        print("FAIL: cannot read %s: %s" % (options.commands, error))
        return 1
    check_folders(plugins)
    held, by_file = commands_by_layer(plugins, commands)
    check_includes(plugins, held)
    check_include_dirs(plugins, held)
    check_probes(plugins, by_file)
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("The layers hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
