#!/usr/bin/env python3
"""Checks format, the direction of includes, logic in layouts, and what qmllint and clang-tidy find.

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


# Methods that cut or change a text. Arrays have `slice` and `concat` as well, so those two count only
# on a text itself.
TEXT_SURGERY = r"replace|replaceAll|split|substr|substring|toUpperCase|toLowerCase|toLocaleUpperCase|" \
               r"toLocaleLowerCase|trim|trimStart|trimEnd|padStart|padEnd|charAt|arg"
TEXT_ONLY_SURGERY = TEXT_SURGERY + r"|slice|concat"


def blank_qml(source):
    """The source with comments blanked and the insides of string literals replaced by "_", each
    character where it stood, so that nothing in a text or a comment looks like code. The `${...}`
    of a template string is code and stays."""
    out, quote, at = [], None, 0
    braces = []  # for each `${` open around this point, the braces opened inside it and not closed
    while at < len(source):
        char = source[at]
        if quote == "`" and source.startswith("${", at):
            out.append("${")
            braces.append(0)
            quote = None
            at += 2
            continue
        if quote:
            if char == "\\":
                out.append("__"[:len(source) - at])
                at += 2
                continue
            out.append(char if char in (quote, "\n") else "_")
            quote = None if char == quote else quote
        elif source.startswith("//", at) or source.startswith("/*", at):
            end = source.find("\n" if source[at + 1] == "/" else "*/", at + 2)
            end = len(source) if end < 0 else end + (0 if source[at + 1] == "/" else 2)
            out.append(re.sub(r"[^\n]", " ", source[at:end]))
            at = end
            continue
        elif braces and char == "}" and braces[-1] == 0:
            braces.pop()
            quote = "`"
            out.append(char)
        else:
            if braces:
                braces[-1] += {"{": 1, "}": -1}.get(char, 0)
            quote = char if char in "\"'`" else None
            out.append(char)
        at += 1
    return "".join(out)


def closing(code, opening):
    """Where the bracket that opens at `opening` closes, or the end of the code."""
    depth = 0
    for at in range(opening, len(code)):
        depth += {"(": 1, "[": 1, "{": 1, ")": -1, "]": -1, "}": -1}.get(code[at], 0)
        if depth == 0:
            return at
    return len(code)


# A binding's expression begins after its name and the declaration of its property if it has one;
# the name begins a line or follows "{" or ";". The key of an object literal follows "{" or ",".
BINDING_NAME = r"(^|[{;,])[ \t]*" \
               r"(((readonly|required|default)\s+)*property\s+[\w<>.]+\s+)?[\w.]+\s*:"


def is_ternary_colon(code, colon):
    """Whether the colon at `colon` belongs to `a ? b : c` rather than to a binding `name: value`."""
    starts = [name.end() for name in re.finditer(BINDING_NAME, code[:colon + 1], re.MULTILINE)]
    start = starts[-1] if starts else 0
    return start <= colon and "?" in code[start:colon]


def layout_logic(source):
    """(line, what) for each decision that the QML source takes where it should only bind."""
    code = blank_qml(source)
    found = []

    def note(at, what):
        found.append((code.count("\n", 0, at) + 1, what))

    literal = r"""("_*"|'_*')"""
    get = r"\bTexts\s*\.\s*Get\s*\("
    substitutions = [(at.start(), closing(code, at.start() + 1))
                     for at in re.finditer(r"\$\{", code)]
    for call in re.finditer(get, code):
        end = closing(code, call.end() - 1)
        if not re.fullmatch(r"\s*" + literal + r"\s*", code[call.end():end]):
            note(call.start(), "chooses the key of a text" if "?" in code[call.end():end]
                 else "gives Texts.Get a key that is not a literal")
        before, after = code[:call.start()].rstrip(), code[end + 1:].lstrip()
        if before.endswith("+") or after.startswith("+"):
            note(call.start(), "joins a text to another with +")
        if re.match(r"\.\s*(" + TEXT_ONLY_SURGERY + r")\s*\(", after):
            note(call.start(), "cuts or changes a text")
        if before.endswith("?") or (before.endswith(":") and is_ternary_colon(code, len(before) - 1)):
            note(call.start(), "chooses between texts with ?:")
        if any(opening < call.start() < close for opening, close in substitutions):
            note(call.start(), "joins a text to another in a template string")
    for array in re.finditer(r"\[", code):
        end = closing(code, array.start())
        joined = re.match(r"\s*\.\s*join\s*\(", code[end + 1:])
        if joined and re.search(get, code[array.start():end]):
            note(array.start(), "joins texts with join")
    for cut in re.finditer(r"\.\s*(" + TEXT_SURGERY + r")\s*\(", code):
        if not re.search(r"Texts\s*\.\s*Get\s*\([^()]*\)\s*$", code[:cut.start()]):
            note(cut.start(), "cuts or changes a text")
    for cut in re.finditer(literal + r"\s*\.\s*(slice|concat)\s*\(", code):
        note(cut.start(), "cuts or changes a text")
    for call in re.finditer(r"\bqsTr(Id|anslate)?\s*\(", code):
        note(call.start(), "looks a text up past Texts.Get")
    return sorted(set(found))


def check_layout_logic():
    """A layout binds and forwards; what it would decide belongs in its screen's class."""
    passed = True
    for path in sorted((ROOT / "src").rglob("*.qml")):
        name = str(path.relative_to(ROOT))
        lines = path.read_text().splitlines()
        for line, what in layout_logic(path.read_text()):
            print(f"{name}:{line}: {what}: {lines[line - 1].strip()}")
            passed = False
    return passed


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
        "layout logic": check_layout_logic(),
        "qmllint": check_layouts(build),
        "clang-tidy": check_tidy(build, paths or [ROOT / "src", ROOT / "services", ROOT / "tools"]),
    }
    for name, passed in results.items():
        print(f"{name}: {'ok' if passed else 'FAILED'}")
    sys.exit(0 if all(results.values()) else 1)


if __name__ == "__main__":
    main()
