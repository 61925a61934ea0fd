#!/usr/bin/env python3
"""Which addresses the mailer of ./play keeps apart."""

import importlib.util
import unittest
from pathlib import Path

loader = importlib.util.spec_from_file_location(
    "mailbox_tool", Path(__file__).resolve().parents[2] / "tools" / "mailbox.py")
mailbox = importlib.util.module_from_spec(loader)
loader.loader.exec_module(mailbox)


class FileNames(unittest.TestCase):
    def test_addresses_of_two_accounts_have_two_files(self):
        # The store tells addresses apart by all but the case of A to Z, so these are two accounts.
        for one, other in [("Ä@example.org", "ä@example.org"), ("\u212a@example.org", "k@example.org")]:
            with self.subTest(one):
                self.assertNotEqual(mailbox.file_name(one), mailbox.file_name(other))

    def test_the_case_of_a_to_z_does_not_count(self):
        self.assertEqual(mailbox.file_name("Anna@Example.org"), mailbox.file_name("anna@example.org"))


if __name__ == "__main__":
    unittest.main()
