#!/usr/bin/env python3
"""Build one language's word list from Debian's spelling dictionaries.

The list is UTF-8, lower case, unique and sorted by code point, with CR LF after
each word. dict/README.md describes the sources and the exclusion files.
"""

import argparse
import os
import re
import subprocess
import sys
from bisect import bisect_left
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

SYSTEM_DICTIONARIES = Path("/usr/share/dict")
PROJECT_DICTIONARIES = Path(__file__).resolve().parent.parent / "dict"
EXCLUSION_FOLDERS = ("exclusions", "slurs")

SHORTEST_WORD = 2
LONGEST_WORD = 15  # The width of the board.

# How a letter without a tile of its own is played.
PLAIN_SPELLINGS = {
    "a": "àáâãäå",
    "c": "ç",
    "e": "èéêë",
    "i": "ìíîï",
    "n": "ñ",
    "o": "òóôõö",
    "u": "ùúûü",
    "y": "ýÿ",
    "ae": "æ",
    "oe": "œ",
    "ss": "ß",
    "е": "ѐё",
    "и": "ѝ",
}


class BuildError(Exception):
    """A source or an exclusion file is missing or unusable."""


# Sources. Each returns its entries as one text, separated by white space.


def read_text(path: Path) -> str:
    try:
        return path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as error:
        raise BuildError(f"cannot read {path}: {error}") from error


def run_aspell(arguments: list[str], text: str = "") -> str:
    # Neither the locale nor the user's own settings may change the result.
    command = ["aspell", "--encoding=utf-8", f"--per-conf={os.devnull}", *arguments]
    environment = {"PATH": os.environ.get("PATH", os.defpath), "LC_ALL": "C"}
    try:
        result = subprocess.run(
            command, input=text, capture_output=True, encoding="utf-8", env=environment
        )
    except OSError as error:
        raise BuildError(f"cannot run aspell: {error}") from error
    if result.returncode != 0:
        raise BuildError(f"aspell {' '.join(arguments)} failed: {result.stderr.strip()}")
    return result.stdout


def aspell_roots(code: str) -> list[tuple[str, str]]:
    """The dictionary's roots, each with the flags that name its affix rules."""
    lines = run_aspell(["-d", code, "dump", "master"]).split()
    return [(root, flags) for root, _, flags in (line.partition("/") for line in lines)]


def aspell_expand(code: str, roots: list[tuple[str, str]]) -> str:
    """All forms of the roots, one line for each root."""
    lines = (f"{root}/{flags}\n" if flags else f"{root}\n" for root, flags in roots)
    return run_aspell(["-l", code, "expand"], "".join(lines))


def plain_source(name: str) -> Callable[[], str]:
    return lambda: read_text(SYSTEM_DICTIONARIES / name)


def english_source() -> str:
    # SCOWL grades its words by rarity; above 70 they are too obscure for a fair game.
    spellings = ("english", "american", "british", "variant_1", "british_variant_1")
    grades = (10, 20, 35, 40, 50, 55, 60, 70)
    return "\n".join(
        read_text(SYSTEM_DICTIONARIES / "scowl" / f"{spelling}-words.{grade}")
        for spelling in spellings
        for grade in grades
    )


def spanish_source() -> str:
    # "muer" is no verb, but the dictionary conjugates it as one.
    roots = [(root, flags) for root, flags in aspell_roots("es") if root != "muer"]
    return aspell_expand("es", roots)


def russian_source() -> str:
    return aspell_expand("ru", aspell_roots("ru"))


# The Italian affix flags that matter here. Left alone they yield 36 million forms.
ITALIAN_ROMAN_NUMERAL = "£"
ITALIAN_GENDER_AND_NUMBER = "o"
ITALIAN_PARTICIPLE_WITH_PRONOUNS = frozenset("EGHam")
ITALIAN_CONJUGATION_WITH_PRONOUNS = frozenset("BCPZz")
ITALIAN_UNWANTED = frozenset(
    "TUXiqrs^"  # elisions
    "DEGHIKLMabchjlmv"  # attached pronouns
    '"!&()=@|$'  # compound numerals
)
ITALIAN_PRONOUNS = ("mi", "ti", "si", "ci", "vi", "gli", "lo", "la", "li", "le", "ne") + tuple(
    first + second
    for first in ("me", "te", "se", "ce", "ve", "glie")
    for second in ("lo", "la", "li", "le", "ne")
)

# The dictionary conjugates every verb in -ere as if it were regular, and lists the true
# forms of the irregular ones as roots. Each row: which verbs, and the endings they lack.
ITALIAN_FALSE_FORMS = (
    (r"(ri)?bere", r"(?!ere$).*"),
    (
        r"(?!.*(batt|ced|cern|comb|cred|dov|fend|flett|frem|gem|god|mesc|miet|pasc|pend|perd|pet"
        r"|pot|prem|prud|ricev|sist|solv|spand|splend|strid|tem|tess|vend)ere$).*",
        r"ei|é|erono|etti|ette|ettero",
    ),
    (
        r"(?!prevedere|provvedere).*(av|cad|dol|dov|man|par|pot|sap|ten|val|ved|viv|vol)ere",
        r"er(ò|ai|à|emo|ete|anno|ei|esti|ebbe|emmo|este|ebbero)",
    ),
    (r".*(ac|av|dol|dov|gli|man|par|pot|sap|ten|val|vol)ere", r"o|ono|a|ano"),
    (r".*(av|dol|dov|pot|sap|ten|vol)ere", r"i|e"),
    (r".*(ac|av|dov|par|pot|sap|vol)ere", r"iamo|iate"),
)


def without_false_forms(verb: str, forms: set[str]) -> set[str]:
    """The forms of an Italian verb, less the regular ones that it does not have."""
    if not verb.endswith("ere"):
        return forms
    stem = verb.removesuffix("ere")
    endings = [endings for verbs, endings in ITALIAN_FALSE_FORMS if re.fullmatch(verbs, verb)]
    # A prefix flag may have put ri-, pre- or stra- before the stem.
    false_form = re.compile(f"(ri|pre|stra)?{stem}({'|'.join(endings)})")
    return {form for form in forms if not false_form.fullmatch(form)}


def without_attached_pronouns(forms: list[str]) -> set[str]:
    """One Italian verb's forms, less those that are another form plus a pronoun."""
    attached = set()
    for form in forms:
        attached.add(form + "si")
        if form.endswith(("i", "amo", "te", "va", "re", "ndo", "to", "ta", "fa")):
            attached.update(form + pronoun for pronoun in ITALIAN_PRONOUNS)
        if form.endswith("re"):  # credere: crederne
            attached.update(form[:-1] + pronoun for pronoun in ITALIAN_PRONOUNS)
        if form.endswith("fa"):  # fa: fammelo
            attached.update(form + pronoun[0] + pronoun for pronoun in ITALIAN_PRONOUNS)
    # The imperfect only looks like one of them: battevo, battevi.
    attached.difference_update(form[:-1] + "i" for form in forms if form.endswith("vo"))
    return set(forms) - attached


def italian_source() -> str:
    plain, with_pronouns = [], []
    for root, flags in aspell_roots("it"):
        if ITALIAN_ROMAN_NUMERAL in flags:
            continue
        # These flags supply a participle's feminine and plural along with its pronouns.
        if root.endswith("o") and not ITALIAN_PARTICIPLE_WITH_PRONOUNS.isdisjoint(flags):
            flags += ITALIAN_GENDER_AND_NUMBER
        flags = "".join(flag for flag in flags if flag not in ITALIAN_UNWANTED)
        group = plain if ITALIAN_CONJUGATION_WITH_PRONOUNS.isdisjoint(flags) else with_pronouns
        group.append((root, flags))

    parts = [read_text(SYSTEM_DICTIONARIES / "italian"), aspell_expand("it", plain)]
    conjugations = aspell_expand("it", with_pronouns).splitlines()
    for (verb, _), line in zip(with_pronouns, conjugations, strict=True):
        parts.extend(without_false_forms(verb, without_attached_pronouns(line.split())))
    return "\n".join(parts)


@dataclass(frozen=True)
class Language:
    source: Callable[[], str]
    packages: str
    letters: str
    vowels: str
    capitalises_nouns: bool = False

    def fold(self, text: str) -> str:
        """The text with each accented letter that has no tile spelled plainly."""
        for plain, accented in PLAIN_SPELLINGS.items():
            for letter in accented:
                if letter not in self.letters:
                    text = text.replace(letter, plain)
                    if self.capitalises_nouns and letter != "ß":
                        text = text.replace(letter.upper(), plain.capitalize())
        return text

    def playable(self, text: str) -> set[str]:
        """The folded entries that tiles can spell, still with their capitals.

        Asking for a vowel disposes of units and most abbreviations.
        """
        first, vowels = self.letters, self.vowels
        if self.capitalises_nouns:
            first += first.upper()
            vowels += vowels.upper()
        word = re.compile(
            rf"(?<!\S)(?=\S*?[{vowels}])"
            rf"[{first}][{self.letters}]{{{SHORTEST_WORD - 1},{LONGEST_WORD - 1}}}(?!\S)"
        )
        return set(word.findall(self.fold(text)))


LATIN = "abcdefghijklmnopqrstuvwxyz"
CYRILLIC = "абвгдежзийклмнопрстуфхцчшщъьюя"

LANGUAGES = {
    "bg": Language(plain_source("bulgarian"), "wbulgarian", CYRILLIC, "аеиоуъюя"),
    "de": Language(
        plain_source("ngerman"), "wngerman", LATIN + "äöü", "aeiouyäöü", capitalises_nouns=True
    ),
    "en": Language(english_source, "scowl", LATIN, "aeiouy"),
    "es": Language(spanish_source, "aspell aspell-es", LATIN + "ñ", "aeiouy"),
    "fr": Language(plain_source("french"), "wfrench", LATIN, "aeiouy"),
    "it": Language(italian_source, "aspell aspell-it witalian", "abcdefghilmnopqrstuvz", "aeiou"),
    "ru": Language(russian_source, "aspell aspell-ru", CYRILLIC + "ыэ", "аеиоуыэюя"),
}


# Exclusions.


def expand_braces(pattern: str) -> list[str]:
    """Every spelling that a pattern stands for: a{b,c}{,s} gives ab, abs, ac and acs."""
    group = re.search(r"\{([^{}]*)\}", pattern)
    if not group:
        return [pattern]
    before, after = pattern[: group.start()], pattern[group.end() :]
    return [
        spelling
        for choice in group[1].split(",")
        for spelling in expand_braces(before + choice + after)
    ]


def read_patterns(code: str) -> list[str]:
    patterns = []
    for folder in EXCLUSION_FOLDERS:
        path = PROJECT_DICTIONARIES / folder / f"{code}.txt"
        for number, line in enumerate(read_text(path).splitlines(), start=1):
            for pattern in line.partition("#")[0].split():
                spellings = expand_braces(pattern.removeprefix("!"))
                if not all(spelling.removesuffix("*").isalpha() for spelling in spellings):
                    raise BuildError(f"{path}:{number}: malformed pattern {pattern!r}")
                patterns.append(LANGUAGES[code].fold(pattern))
    return patterns


def matches(spelling: str, entries: list[str]) -> list[str]:
    """The sorted entries that equal the spelling or, if it ends in "*", begin with it."""
    stem = spelling.removesuffix("*")
    limit = stem + (chr(sys.maxunicode) if spelling.endswith("*") else "\0")
    return entries[bisect_left(entries, stem) : bisect_left(entries, limit)]


def removals(patterns: list[str], entries: list[str]) -> dict[str, set[str]]:
    """What each pattern removes from the sorted entries.

    A pattern in lower case also finds capitalised entries; one with a capital
    finds only those, so that a name can go while the common word stays.
    """

    def find(pattern: str) -> set[str]:
        spellings = expand_braces(pattern.removeprefix("!"))
        spellings += [spelling.capitalize() for spelling in spellings]
        return {entry for spelling in spellings for entry in matches(spelling, entries)}

    spared = set().union(*(find(pattern) for pattern in patterns if pattern.startswith("!")))
    return {pattern: find(pattern) - spared for pattern in patterns if not pattern.startswith("!")}


def read_entries(language: Language) -> list[str]:
    try:
        entries = sorted(language.playable(language.source()))
        if not entries:
            raise BuildError("the source holds no words")
    except BuildError as error:
        raise BuildError(f"{error}\nIt needs the Debian packages: {language.packages}") from error
    return entries


def write_atomically(path: Path, words: list[str]) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    try:
        temporary.write_bytes(("\r\n".join(words) + "\r\n").encode("utf-8"))
        temporary.replace(path)
    finally:
        temporary.unlink(missing_ok=True)


def build(code: str, output: Path, explain: bool) -> None:
    language = LANGUAGES[code]
    patterns = read_patterns(code)
    entries = read_entries(language)
    removed = removals(patterns, entries)
    excluded = set().union(*removed.values())
    words = [entry for entry in entries if entry not in excluded]
    if language.capitalises_nouns:
        words = sorted({word.lower() for word in words})
    write_atomically(output, words)

    if explain:
        sys.stdout.reconfigure(encoding="utf-8")
        for pattern, found in removed.items():
            print(f"{pattern}:", *sorted(found))


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("language", choices=LANGUAGES, help="the language's code")
    parser.add_argument("output", type=Path, help="the file to write")
    parser.add_argument(
        "--explain", action="store_true", help="print the words that each exclusion removes"
    )
    arguments = parser.parse_args()
    try:
        build(arguments.language, arguments.output, arguments.explain)
    except (BuildError, OSError) as error:
        print(f"{parser.prog}: word list {arguments.language}: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
