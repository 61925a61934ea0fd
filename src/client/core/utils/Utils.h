#pragma once

#include "platform/Random.h"

#include <QList>

namespace core::Utils {

/// Takes `n` elements, or all if there are fewer, out of `list`, in the random order of drawing.
template <typename T>
QList<T> takeNRandomObjectsFromArray(QList<T>& list, int n)
{
    QList<T> drawn;
    while (drawn.size() < n && !list.isEmpty())
        drawn.append(list.takeAt(Random::current().between(0, static_cast<int>(list.size()) - 1)));
    return drawn;
}

/// The same, leaving the caller's list whole.
template <typename T>
QList<T> getNRandomObjectsFromArray(QList<T> list, int n)
{
    return takeNRandomObjectsFromArray(list, n);
}

} // namespace core::Utils
