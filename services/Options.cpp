#include "services/Options.h"

#include "Config.h"
#include "services/ServiceError.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

QString required(const QCommandLineParser& parser, const QString& name)
{
    if (parser.value(name).isEmpty())
        throw ServiceError(QString("--%1 is required. See --help.").arg(name));
    return parser.value(name);
}

int number(const QCommandLineParser& parser, const QString& name, int most)
{
    bool isNumber = false;
    const int value = parser.value(name).toInt(&isNumber);
    if (!isNumber || value < 0 || value > most)
        throw ServiceError(QString("--%1 takes a number from 0 to %2.").arg(name).arg(most));
    return value;
}

QString program(const QCommandLineParser& parser, const QString& name)
{
    if (!parser.isSet(name))
        return {};
    const QFileInfo file(parser.value(name));
    if (!file.isFile() || !file.isExecutable())
        throw ServiceError(QString("--%1: %2 is not a program.").arg(name, file.filePath()));
    return file.absoluteFilePath();
}

} // namespace

Options Options::parse(const QStringList& arguments)
{
    const WebOptions defaults;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Quillory's game server and web API. --data, --cert and --key are required.");
    parser.addOptions({
        {{"h", "help"}, "Show this help."},
        {"version", "Show the version."},
        {"data", "The folder of the database. It is made if need be.", "DIR"},
        {"cert", "The web API's certificate, or its chain, as PEM.", "FILE"},
        {"key", "The certificate's private key, as PEM.", "FILE"},
        {"listen", "The IP address to listen on (127.0.0.1). With 0.0.0.0 other devices can join.",
         "ADDRESS", "127.0.0.1"},
        {"game-port", "The game server's port (5568). 0 takes a free one.", "PORT",
         QString::number(Config::TAVLEN_DESKTOP_PORT)},
        {"web-port", "The web API's port (5569). 0 takes a free one.", "PORT", "5569"},
        {"sendmail",
         "The program that mails new passwords, run as: PATH -i -- RECIPIENT. Without it a lost "
         "password cannot be recovered.",
         "PATH"},
        {"accounts-per-hour", "How many accounts one address may open in an hour (20).", "N",
         QString::number(defaults.accountsPerHour)},
        {"trust-social-ids",
         "Accept Google and Apple sign-ins. They carry no proof: whoever knows a player's Google "
         "or Apple id can then sign in as that player."},
    });

    if (!parser.parse(arguments))
        throw ServiceError(parser.errorText() + " See --help.");
    if (parser.isSet("help"))
        parser.showHelp();
    if (parser.isSet("version"))
        parser.showVersion();
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty())
        throw ServiceError(QString("Unexpected argument '%1'. See --help.").arg(stray.first()));

    const QHostAddress address(parser.value("listen"));
    if (address.isNull())
        throw ServiceError("--listen takes an IP address, such as 127.0.0.1 or 0.0.0.0.");

    Options options;
    options.dataFolder = required(parser, "data");
    options.address = address;
    options.gamePort = number(parser, "game-port", 65535);
    options.web.address = address;
    options.web.port = number(parser, "web-port", 65535);
    options.web.certificate = required(parser, "cert");
    options.web.key = required(parser, "key");
    options.web.sendmail = program(parser, "sendmail");
    options.web.accountsPerHour = number(parser, "accounts-per-hour", 1'000'000);
    options.web.trustSocialIds = parser.isSet("trust-social-ids");
    return options;
}
