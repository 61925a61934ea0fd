#pragma once

#include "client/core/utils/HashMap.h"

#include <QString>

#include <functional>

/// Every text that the player reads. Most keys are the English texts themselves. Main thread only.
class Texts {
public:
    using Placeholders = HashMap<QString, QString>;

    Texts() = delete;

    /// The interface language: two lower-case letters, at first "en".
    static QString lang();
    static void setLang(const QString& lang);
    /// Runs after each change of the interface language. One at a time; an empty one removes it.
    static void setLangListener(std::function<void()> listener);

    /// The text of `key` in the interface language, or the key itself: one language never stands
    /// in for another.
    static QString Get(const QString& key, const Placeholders& hm = {});

    /// Files a text under the interface language, unless the key has one there already.
    static void Add(const QString& key, const QString& value);

    /// Adds the six embedded translation files to the built-in table.
    static void loadGameTexts();

    /// Adds lines of the form `key=text`. The line `lang=xx` switches the interface language.
    static void parseDataFile(const QString& data);

    /// Fills the placeholders that `repMap` knows. What was filled in is not searched again.
    static QString replaceMap(QString text, const Placeholders& repMap,
                              const QString& repBegin = "[", const QString& repEnd = "]");
};
