/*
 * Reads requests from standard input until it ends and prints one compact JSON line for each. A
 * single console serves the whole run, so later lines act on the game earlier ones opened, and a
 * refused line does not stop the loop.
 */
#include "HostConsole.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <iostream>

namespace {

constexpr const char* USAGE = R"(usage: host-console < requests

Runs the local game host on a manual clock, to replay and debug games. Each line is one request:

  {"new": {the game screen's parameters}, "seed": 1}
  {"restore": {a saved game}, "seed": 1}
  {"send": "submit_word_request", "message": {"word": []}}
  {"advance": 500}
  {"leave": true}

Each is answered with one line, {"messages", "self", "ended", "saved"} or {"error"}.
)";

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (argc > 1) {
        // Any argument ends here; only --help counts as success.
        std::cout << USAGE;
        return QCoreApplication::arguments().at(1) == "--help" ? 0 : 2;
    }

    HostConsole console;
    for (std::string line; std::getline(std::cin, line);) {
        const QJsonDocument answer(console.answer(QByteArray::fromStdString(line)));
        // endl flushes, so a program driving this through a pipe can read each answer before
        // sending more.
        std::cout << answer.toJson(QJsonDocument::Compact).constData() << std::endl;
    }
}
