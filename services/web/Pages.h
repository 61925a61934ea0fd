#pragma once

#include "services/web/Http.h"

/// What is built into the program: the pages for the browser, and two pictures.
namespace Pages {

inline constexpr char ICON_PATH[] = "/clients/quillory/icon.png";

/// The request's tail is "RULES_" + an upper-case language code + ".html".
HttpResponse rules(const HttpRequest& request);
HttpResponse terms(const HttpRequest& request);
HttpResponse privacy(const HttpRequest& request);
HttpResponse icon(const HttpRequest& request);

/// A JPEG thumbnail.
QByteArray defaultAvatar();

} // namespace Pages
