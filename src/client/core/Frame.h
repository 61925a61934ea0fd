#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

/// One message between client and game server: the JSON object {name, message} and a zero byte.
struct Frame {
    QString name;
    QJsonObject message;

    QByteArray encode() const;

    /// Nothing unless `text` is a JSON object with a name. A payload that is no object reads as an
    /// empty one.
    static std::optional<Frame> parse(const QByteArray& text);
};

/// Cuts a byte stream into the texts of its frames.
class FrameSplitter {
public:
    explicit FrameSplitter(qsizetype maxFrameBytes)
        : m_maxFrameBytes(maxFrameBytes)
    {
    }

    void append(const QByteArray& bytes);

    /// The next whole frame, without its zero byte.
    std::optional<QByteArray> next();

    /// Whether `next` has met a frame above the limit. The stream is of no use from there on.
    bool hasOverflowed() const { return m_overflowed; }

private:
    qsizetype m_maxFrameBytes;
    QByteArray m_buffer;
    qsizetype m_frameStart = 0;
    /// Up to here the open frame is known to hold no zero byte.
    qsizetype m_searched = 0;
    bool m_overflowed = false;
};
