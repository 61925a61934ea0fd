#pragma once

#include <QByteArray>

#include <optional>

inline constexpr int THUMBNAIL_SIDE = 256;
inline constexpr qint64 MOST_PICTURE_PIXELS = 25'000'000;

/// The upright middle square of a JPEG, PNG, GIF or BMP picture, as a JPEG without any of its
/// metadata. Nothing if it is no such picture or would cost too much to decode.
std::optional<QByteArray> thumbnailOf(QByteArray picture);
