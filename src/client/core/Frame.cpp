/*
 * Converts frames to compact JSON ended by a zero byte, and back. JSON escapes control characters,
 * so that byte cannot occur inside a frame. Received bytes go through append, then next is called
 * until it returns nothing; parse reads each text.
 */
#include "client/core/Frame.h"

#include <QJsonDocument>

QByteArray Frame::encode() const
{
    const QJsonObject frame{{"name", name}, {"message", message}};
    return QJsonDocument(frame).toJson(QJsonDocument::Compact) + '\0';
}

std::optional<Frame> Frame::parse(const QByteArray& text)
{
    const QJsonObject frame = QJsonDocument::fromJson(text).object();
    const QString name = frame["name"].toString();
    if (name.isEmpty())
        return std::nullopt;
    return Frame{name, frame["message"].toObject()};
}

void FrameSplitter::append(const QByteArray& bytes)
{
    if (!m_overflowed)
        m_buffer += bytes;
}

std::optional<QByteArray> FrameSplitter::next()
{
    const qsizetype zero = m_buffer.indexOf('\0', m_searched);
    const qsizetype length = (zero < 0 ? m_buffer.size() : zero) - m_frameStart;
    if (length > m_maxFrameBytes) {
        *this = FrameSplitter(m_maxFrameBytes);
        m_overflowed = true;
        return std::nullopt;
    }
    if (zero < 0) {
        // Drops the frames already handed out. After "ab\0c" has given "ab", the buffer shrinks to
        // "c" and m_searched becomes 1.
        m_buffer = m_buffer.mid(std::exchange(m_frameStart, 0));
        m_searched = m_buffer.size();
        return std::nullopt;
    }
    m_searched = zero + 1;
    return m_buffer.sliced(std::exchange(m_frameStart, m_searched), length);
}
