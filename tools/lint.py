#!/usr/bin/env python3
"""Checks format, the direction of includes, and what qmllint and clang-tidy find.

usage: lint.py BUILD_FOLDER [PATH...]

Run it after a build. With paths, clang-tidy looks at the sources below them only. A source whose
object file has not changed since it last passed is not analysed again.
"""

import hashlib
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# A file below src/ includes only from its own layer and from those listed after it.
LAYERS = [
    "views/",
    "intro/",
    "worker/",
    "controller/",
    "table/",
    "controller/server/",
    "solver/",
    "commands/",
    "utils/",
    "model/",
    "client/core/",
    "platform/",
]
# Libraries that stand apart include nothing but themselves and these.
APART = {"intro/": []}


def sources():
    folders = ["src", "services", "tests", "bench", "tools"]
    return sorted(path for folder in folders for path in (ROOT / folder).rglob("*")
                  if path.suffix in (".h", ".cpp"))


def check_format():
    return subprocess.run(["clang-format", "--dry-run", "--Werror", *sources()]).returncode == 0


def layer_of(path):
    """The innermost layer that holds the path; the empty text for the top level."""
    return max((layer for layer in LAYERS if path.startswith(layer)), key=len, default="")


def may_include(source, header):
    own, other = layer_of(source), layer_of(header)
    if own in ("", other):
        return True
    if own in APART:
        return other in APART[own]
    if header.startswith("platform/desktop/"):
        return False
    return header == "Config.h" or (other != "" and LAYERS.index(other) > LAYERS.index(own))


def check_includes():
    wrong = [f"src/{path.relative_to(ROOT / 'src')}: must not include {header}"
             for path in sources() if path.is_relative_to(ROOT / "src")
             for header in re.findall(r'^#include "(.+\.h)"', path.read_text(), re.MULTILINE)
             if not may_include(str(path.relative_to(ROOT / "src")), header)]
    for line in wrong:
        print(line)
    return not wrong


def check_layouts(build):
    run = subprocess.run(["cmake", "--build", build, "--target", "all_qmllint"],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    passed = run.returncode == 0 and "Warning:" not in run.stdout
    if not passed:
        print(run.stdout)
    return passed


def tidy(entry, build):
    compiled = Path(entry["directory"], re.search(r" -o (\S+)", entry["command"])[1])
    digest = hashlib.sha256()
    for path in (compiled, Path(entry["file"]), ROOT / ".clang-tidy"):
        digest.update(path.read_bytes())
    passed = build / "lint" / digest.hexdigest()
    if passed.exists():
        return True
    run = subprocess.run(["clang-tidy", "--quiet", "-p", build, entry["file"]],
                         capture_output=True, text=True)
    if run.returncode == 0:
        passed.touch()
    else:
        print(run.stdout or run.stderr, flush=True)
    return run.returncode == 0


def check_tidy(build, paths):
    (build / "lint").mkdir(exist_ok=True)
    entries = {entry["file"]: entry
               for entry in json.loads((build / "compile_commands.json").read_text())
               if any(Path(entry["file"]).is_relative_to(path) for path in paths)}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return all(list(pool.map(lambda entry: tidy(entry, build), entries.values())))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = Path(sys.argv[1]).resolve()
    paths = [Path(path).resolve() for path in sys.argv[2:]]
    results = {
        "format": check_format(),
        "includes": check_includes(),
        "qmllint": check_layouts(build),
        "clang-tidy": check_tidy(build, paths or [ROOT / "src", ROOT / "services", ROOT / "tools"]),
    }
    for name, passed in results.items():
        print(f"{name}: {'ok' if passed else 'FAILED'}")
    sys.exit(0 if all(results.values()) else 1)


if __name__ == "__main__":
    main()
