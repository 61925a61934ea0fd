/*
 * Downloads a picture, decodes it within size limits and paints it as a rounded, centred crop. A
 * new address runs load, whose reply goes through decode into the stored picture and sets the
 * status. Each status change asks for a repaint, and paint uses the downloaded picture only while
 * the status is Ready, otherwise the fallback.
 */
#include "views/controls/WebPicture.h"

#include "platform/Web.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {

constexpr int LARGEST_SIDE_READ = 4096;
constexpr int LARGEST_SIDE_KEPT = 512;
/// Painted at twice the layout size, as the embedded pictures are.
constexpr int OVERSAMPLING = 2;

QImage decode(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Before anything else is asked: telling the size already runs the format's parser.
    if (reader.format() != "jpeg" && reader.format() != "png")
        return {};
    // The size is read ahead of the pixels, so an oversized picture is turned away before it is
    // decoded. An unknown size counts as empty and is refused too.
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > LARGEST_SIDE_READ)
        return {};
    // Bounding each side first means that small pictures are never enlarged: 2000x1000 is read as
    // 512x256, and 300x200 stays as it is.
    const QSize kept = size.boundedTo({LARGEST_SIDE_KEPT, LARGEST_SIDE_KEPT});
    reader.setScaledSize(size.scaled(kept, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

WebPicture::WebPicture()
{
    setAntialiasing(true);
    connect(this, &WebPicture::addressChanged, &WebPicture::load);
    for (const auto change :
         {&WebPicture::statusChanged, &WebPicture::fallbackChanged, &WebPicture::radiusChanged})
        connect(this, change, [this] { update(); });
}

void WebPicture::paint(QPainter* painter)
{
    const QImage source = status() == Ready ? m_picture : QImage(':' + fallback().path());
    if (source.isNull())
        return;

    // Cropped first: a mere strip, enlarged whole until it fills the item, would be huge.
    const QSize kept = textureSize().scaled(source.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    // For a 50x50 item the texture is 100x100, so a 300x200 source keeps its middle 200x200 and
    // loses 50 columns on either side.
    const QSize margin = (source.size() - kept) / 2;
    QBrush brush(source.copy({QPoint(margin.width(), margin.height()), kept})
                     .scaled(textureSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Brush pixels are texture pixels, while the painter works in item units, so the brush is
    // shrunk to half to fit the item.
    brush.setTransform(QTransform::fromScale(1.0 / OVERSAMPLING, 1.0 / OVERSAMPLING));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(boundingRect(), radius(), radius());
}

void WebPicture::load()
{
    // Done ahead of the scheme check, so that an empty or refused address also ends the wait for
    // the previous one.
    m_request = std::make_unique<QObject>();
    const QString scheme = QUrl(address()).scheme();
    if (scheme != "http" && scheme != "https")
        return setStatus(address().isEmpty() ? Uninitialized : Invalid);

    setStatus(Loading);
    Web::current().send(
        {WebRequest::Method::Get, address()}, m_request.get(),
        [this](const WebReply& reply) {
            m_picture = decode(reply.body);
            setStatus(m_picture.isNull() ? Invalid : Ready);
        },
        [this](const WebFailure&) { setStatus(Invalid); });
}

void WebPicture::geometryChange(const QRectF& now, const QRectF& before)
{
    setTextureSize((now.size() * OVERSAMPLING).toSize());
    QQuickPaintedItem::geometryChange(now, before);
}
