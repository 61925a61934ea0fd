#pragma once

#include "services/web/Http.h"

#include <microhttpd.h>

#include <memory>

/// Gathers one request of a connection: its query, its cookie and its form or uploaded file.
class RequestReader {
public:
    RequestReader(MHD_Connection* connection, bool isPost);

    /// Empty when there is no such header.
    QString header(const char* name) const;

    void add(QByteArrayView part);
    /// How much of the body has come.
    qsizetype size() const { return m_size; }

    /// Call it once, after the whole body.
    HttpRequest take();

private:
    Q_DISABLE_COPY_MOVE(RequestReader)

    MHD_Connection* m_connection;
    HttpRequest m_request;
    QByteArray m_form;
    qsizetype m_size = 0;
    std::unique_ptr<MHD_PostProcessor, MHD_Result (*)(MHD_PostProcessor*)> m_multipart;
};
