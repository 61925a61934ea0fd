#!/usr/bin/env python3
"""Delivers mail into mailbox files on this machine, for the services that ./play starts.

usage: mailbox.py -i -- RECIPIENT    with the mail on standard input, as sendmail takes it

Each recipient has a file of its own in the project's .services/mail/, readable by its owner alone,
with every mail in it one after the other, the newest last. It exits with 0 once the mail is
stored, and otherwise with a status that makes the services answer the request with a failure.
"""

import fcntl
import hashlib
import os
import sys
import time
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / ".services" / "mail"

# The status codes of sendmail's kind.
USAGE = 64
CANNOT_CREATE = 73

SAFE = frozenset(b"abcdefghijklmnopqrstuvwxyz0123456789@._+-")
LONGEST_NAME = 200


def file_name(recipient):
    """One name for each address, whatever its case, that can neither leave the folder nor hide.

    Every byte but a few is written as %XX, so that no two addresses share a file. A name too long
    for the file system keeps its start and ends in a digest, behind a ~ that no other name has.
    """
    # Only A to Z, as the store tells addresses apart: "Ä@x.org" and "ä@x.org" are two players.
    raw = recipient.encode("utf-8", "surrogateescape").lower()
    name = "".join(chr(byte) if byte in SAFE else f"%{byte:02X}" for byte in raw)
    if name.startswith("."):
        name = "%2E" + name[1:]
    if len(name) > LONGEST_NAME:
        digest = hashlib.sha256(name.encode()).hexdigest()
        name = name[: LONGEST_NAME - len(digest) - 1] + "~" + digest
    return name


def mbox_entry(mail):
    """The mail as one entry of a mailbox file: a "From " line first, no line of its own that
    starts so, and a blank line last."""
    lines = mail.replace(b"\r\n", b"\n").split(b"\n")
    if lines[-1] == b"":
        lines.pop()
    quoted = [b">" + line if line.lstrip(b">").startswith(b"From ") else line for line in lines]
    stamp = time.strftime("%a %b %d %H:%M:%S %Y", time.gmtime()).encode()
    return b"From quillory-services " + stamp + b"\n" + b"\n".join(quoted) + b"\n\n"


def deliver(recipient, mail):
    os.umask(0o077)
    FOLDER.mkdir(mode=0o700, parents=True, exist_ok=True)
    os.chmod(FOLDER, 0o700)
    flags = os.O_WRONLY | os.O_APPEND | os.O_CREAT | os.O_NOFOLLOW | os.O_CLOEXEC
    box = os.open(FOLDER / file_name(recipient), flags, 0o600)
    try:
        os.fchmod(box, 0o600)
        # The services may mail the same player twice at once.
        fcntl.flock(box, fcntl.LOCK_EX)
        entry = mbox_entry(mail)
        while entry:
            entry = entry[os.write(box, entry) :]
        os.fsync(box)
    finally:
        os.close(box)


def main(arguments):
    if len(arguments) != 3 or arguments[:2] != ["-i", "--"] or not arguments[2]:
        print("usage: mailbox.py -i -- RECIPIENT", file=sys.stderr)
        return USAGE
    mail = sys.stdin.buffer.read()
    try:
        deliver(arguments[2], mail)
    except OSError as error:
        # Not the mail itself: it holds a password.
        print(f"mailbox.py: cannot deliver into {FOLDER}: {error.strerror}", file=sys.stderr)
        return CANNOT_CREATE
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
