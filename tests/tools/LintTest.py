#!/usr/bin/env python3
"""What tools/lint.py takes for logic in a layout, and what it leaves alone."""

import importlib.util
import unittest
from pathlib import Path

loader = importlib.util.spec_from_file_location(
    "lint", Path(__file__).resolve().parents[2] / "tools" / "lint.py")
lint = importlib.util.module_from_spec(loader)
loader.loader.exec_module(lint)


def findings(binding):
    return [what for _, what in lint.layout_logic("Item {\n    " + binding + "\n}\n")]


class LayoutLogic(unittest.TestCase):
    def test_decisions_about_texts_are_found(self):
        cases = {
            'text: Texts.Get("Sign in with Google").replace("Google", "Apple")':
                ["cuts or changes a text"],
            'text: Texts.Get("Chat").toUpperCase()': ["cuts or changes a text"],
            'text: Texts.Get("a").slice(0, 3)': ["cuts or changes a text"],
            'text: view.name.split(" ")[0]': ["cuts or changes a text"],
            'text: "abc".substr(1)': ["cuts or changes a text"],
            'text: "abc".concat(view.name)': ["cuts or changes a text"],
            'text: `${view.name.toUpperCase()}`': ["cuts or changes a text"],
            'text: Texts.Get("a") + " (4–16)"': ["joins a text to another with +"],
            'text: view.score + " " + Texts.Get("points")': ["joins a text to another with +"],
            'text: Texts.Get(view.short ? "a" : "b")': ["chooses the key of a text"],
            'text: Texts.Get(view.key)': ["gives Texts.Get a key that is not a literal"],
            'text: view.online ? Texts.Get("Lobby") : Texts.Get("DONE")':
                ["chooses between texts with ?:"],
            'text: view.online\n        ? ""\n        : Texts.Get("DONE")':
                ["chooses between texts with ?:"],
            'text: qsTr("Open")': ["looks a text up past Texts.Get"],
        }
        for binding, expected in cases.items():
            with self.subTest(binding):
                self.assertEqual(findings(binding), expected)

    def test_joins_written_without_a_plus_are_found(self):
        for binding in [
            'text: `${Texts.Get("a")} (4–16)`',
            'text: [Texts.Get("a"), Texts.Get("b")].join(" ")',
        ]:
            with self.subTest(binding):
                self.assertNotEqual(findings(binding), [])

    def test_binding_and_arithmetic_pass(self):
        for binding in [
            'text: Texts.Get("Lobby")',
            "text: Texts.Get('Lobby')",
            'title: Texts.Get("a")\n    subtitle: Texts.Get("b")',
            "enabled: view.canStart",
            "width: parent.width > 640 ? Theme.px(36) : Theme.px(24)",
            'objectName: "lang_" + modelData.code',
            'source: Theme.picture("images/buttons/" + root.picture)',
            "model: view.rows.slice(0, 3)",
            'state: view.skipped ? "skipped" : view.over ? "ended" : ""',
            'text: "a.replace(1) + Texts.Get(x)" // b.split(", ")',
            "/* Texts.Get(key).trim() */ text: view.name",
            'text: "\\"" + view.name',
            'source: `images/${root.picture}.png`',
            'text: `${view.score}: a.replace(1) + Texts.Get(x)`',
            'model: [{ size: view.wide ? 2 : 1, label: Texts.Get("a") }]',
        ]:
            with self.subTest(binding):
                self.assertEqual(findings(binding), [])

    def test_a_declared_property_after_a_conditional_binding_passes(self):
        for binding in [
            'width: view.wide ? 2 : 1\n    property string hint: Texts.Get("a")',
            'width: view.wide ? 2 : 1\n    readonly property string hint: Texts.Get("a")',
        ]:
            with self.subTest(binding):
                self.assertEqual(findings(binding), [])

    def test_lines_are_counted_from_one(self):
        self.assertEqual(lint.layout_logic('Item {\n    text: qsTr("x")\n}'),
                         [(2, "looks a text up past Texts.Get")])


if __name__ == "__main__":
    unittest.main()
