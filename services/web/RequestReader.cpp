/*
 * Builds an HttpRequest while the request arrives. The constructor reads the cookie and, unless it
 * is a POST, the query; add() then takes each part of the body, and take() finishes and hands over
 * the result. A multipart body is parsed as it streams in and only its file is kept, while any
 * other body is gathered in m_form and split into fields at the end.
 */
#include "services/web/RequestReader.h"

namespace {

/// No call has half as many.
constexpr qsizetype MOST_FIELDS = 32;

MHD_Result addQueryField(void* request, MHD_ValueKind, const char* name, size_t nameSize,
                         const char* value, size_t valueSize)
{
    static_cast<HttpRequest*>(request)->fields.insert(QString::fromUtf8(name, nameSize),
                                                      QString::fromUtf8(value, valueSize));
    return MHD_YES;
}

MHD_Result addToFile(void* request, MHD_ValueKind, const char* name, const char*, const char*,
                     const char*, const char* data, uint64_t, size_t size)
{
    // The data of one file comes in several pieces, hence the append. Form parts with another name
    // are dropped.
    if (qstrcmp(name, "file") == 0)
        static_cast<HttpRequest*>(request)->file.append(data, size);
    return MHD_YES;
}

QString decoded(QLatin1StringView text)
{
    // The plus signs have to go before the percent-decoding, or an encoded plus would become a
    // space too: "a+b%2Bc" gives "a b+c".
    QByteArray bytes(text.data(), text.size());
    bytes = QByteArray::fromPercentEncoding(bytes.replace('+', ' '));
    return QString::fromUtf8(bytes.data(), bytes.size());
}

void addFormFields(HttpRequest& request, QLatin1StringView form)
{
    qsizetype count = 0;
    for (const QLatin1StringView field : form.tokenize(u'&')) {
        // Empty and nameless pieces count as well. The fields read before the limit stay.
        if (++count > MOST_FIELDS)
            return;
        // Splits at the first sign only, so "a=b=c" gives "a" the value "b=c". A piece with no
        // sign or no name is skipped.
        if (const qsizetype sign = field.indexOf(u'='); sign > 0)
            request.fields.insert(decoded(field.first(sign)), decoded(field.sliced(sign + 1)));
    }
}

} // namespace

RequestReader::RequestReader(MHD_Connection* connection, bool isPost)
    : m_connection(connection)
    , m_multipart(nullptr, MHD_destroy_post_processor)
{
    m_request.cookie = MHD_lookup_connection_value(connection, MHD_COOKIE_KIND, SESSION_COOKIE);
    if (!isPost)
        MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, addQueryField, &m_request);
    else if (header("Content-Type").startsWith("multipart/form-data", Qt::CaseInsensitive))
        m_multipart.reset(MHD_create_post_processor(connection, 16 * 1024, addToFile, &m_request));
}

QString RequestReader::header(const char* name) const
{
    return MHD_lookup_connection_value(m_connection, MHD_HEADER_KIND, name);
}

void RequestReader::add(QByteArrayView part)
{
    m_size += part.size();
    if (m_multipart)
        MHD_post_process(m_multipart.get(), part.data(), part.size());
    else
        m_form.append(part);
}

HttpRequest RequestReader::take()
{
    // Released first, so that the pointer does not destroy the processor a second time.
    if (m_multipart && MHD_destroy_post_processor(m_multipart.release()) == MHD_NO)
        m_request.file.clear(); // It was cut short or malformed.
    addFormFields(m_request, QLatin1StringView(std::exchange(m_form, {})));
    return std::move(m_request);
}
