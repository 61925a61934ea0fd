#include "services/web/Thumbnail.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {

/// Shows through a transparent picture: the game's paper.
constexpr QRgb BACKGROUND = 0xFFFBF6EA;

/// Told by the first bytes, so that no other decoder ever sees a stranger's file.
const char* formatOf(const QByteArray& picture)
{
    constexpr std::pair<const char*, const char*> SIGNATURES[] = {
        {"\xFF\xD8\xFF", "jpeg"}, {"\x89PNG", "png"}, {"GIF8", "gif"}, {"BM", "bmp"}};
    for (const auto& [signature, format] : SIGNATURES) {
        if (picture.startsWith(signature))
            return format;
    }
    return nullptr;
}

/// Each scan of a progressive JPEG takes a few bytes but a pass over all pixels, so a small file
/// could keep the decoder busy for hours. A real one has about ten.
bool hasTooManyScans(const QByteArray& picture)
{
    return picture.count(QByteArrayView("\xFF\xDA\x00", 3)) > 64;
}

QImage middleSquareOf(QByteArray& picture)
{
    const char* format = formatOf(picture);
    if (!format || (qstrcmp(format, "jpeg") == 0 && hasTooManyScans(picture)))
        return {};
    QBuffer source(&picture);
    QImageReader reader(&source, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);

    const QSize size = reader.size();
    if (size.isEmpty() || qint64{size.width()} * size.height() > MOST_PICTURE_PIXELS)
        return {};
    const int side = std::min(size.width(), size.height());
    reader.setClipRect({(size.width() - side) / 2, (size.height() - side) / 2, side, side});
    reader.setScaledSize({THUMBNAIL_SIDE, THUMBNAIL_SIDE});
    return reader.read();
}

} // namespace

std::optional<QByteArray> thumbnailOf(QByteArray picture)
{
    const QImage square = middleSquareOf(picture);
    if (square.isNull())
        return std::nullopt;

    // A fresh image has none of the comments that came with the upload.
    QImage thumbnail(THUMBNAIL_SIDE, THUMBNAIL_SIDE, QImage::Format_RGB32);
    thumbnail.fill(BACKGROUND);
    QPainter(&thumbnail).drawImage(thumbnail.rect(), square);

    QBuffer jpeg;
    if (!thumbnail.save(&jpeg, "jpeg", 88))
        return std::nullopt;
    return jpeg.data();
}
