#pragma once

#include <span>

/// One key of the built-in table, with its text in those languages that have one.
struct InlineText {
    const char16_t* key = nullptr;
    const char16_t* en = nullptr;
    const char16_t* bg = nullptr;
    const char16_t* fr = nullptr;
    const char16_t* de = nullptr;
    const char16_t* es = nullptr;
    const char16_t* ru = nullptr;
    const char16_t* it = nullptr;
};

std::span<const InlineText> inlineTexts();
