#pragma once

#include <QString>

#include <algorithm>
#include <utility>

namespace Utils {

/// A random whole number from `min` to `max`, both included; `min` for an empty range.
int randRange(int min, int max);

template <typename List, typename Element>
bool arrayContains(const List& list, const Element& element)
{
    return std::find(list.begin(), list.end(), element) != list.end();
}

/// Puts `list` in a random order, every order being equally likely. Unlike `std::shuffle` it gives
/// the same order for the same seed with every standard library.
template <typename List>
List& shuffle(List& list)
{
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
        std::swap(list[last], list[randRange(0, last)]);
    return list;
}

/// At least two digits: 5 gives "05".
QString dateNumToStr(int dateNumber);

/// A number of seconds as minutes and seconds: 125 gives "02:05".
QString timeText(int seconds);

/// The local time, such as "09:05".
QString getTimeStampString();

} // namespace Utils
