#include "services/WebApiTest.h"
#include "services/store/Reports.h"
#include "services/web/Thumbnail.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

using namespace Config;

namespace {

class ContentTest : public WebApiTest {
protected:
    QByteArray avatarOf(int id)
    {
        return client->get(AVATARS_URL.path + QString("user_%1_thumb.jpg?t=0.5").arg(id)).body;
    }
};

QByteArray encoded(const QImage& image, const char* format)
{
    QBuffer file;
    EXPECT_TRUE(image.save(&file, format));
    return file.data();
}

/// Red on the left and blue on the right, with a note to be turned clockwise.
QByteArray sidewaysPhoto()
{
    QImage photo(1200, 900, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QPainter(&photo).fillRect(0, 0, 600, 900, Qt::red);
    photo.setText("Place", "home address");
    const auto exif = QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008"
                                          "0001 0112 0003 00000001 00060000 00000000");
    return encoded(photo, "jpeg").insert(2, exif);
}

QByteArray photoWithEndlessScans()
{
    QBuffer file;
    QImageWriter writer(&file, "jpeg");
    writer.setProgressiveScanWrite(true);
    EXPECT_TRUE(writer.write(QImage::fromData(sidewaysPhoto())));
    QByteArray photo = file.data();
    const qsizetype lastScan = photo.lastIndexOf("\xFF\xDA");
    return photo.insert(lastScan, photo.sliced(lastScan).chopped(2).repeated(100));
}

} // namespace

TEST_F(ContentTest, AnUploadBecomesASmallUprightJpeg)
{
    const int id = client->enter("anna");
    EXPECT_EQ(QImage::fromData(avatarOf(id), "jpeg").width(), THUMBNAIL_SIDE);

    ASSERT_EQ(client->upload(id, sidewaysPhoto()).status, 200);
    const QImage thumbnail = QImage::fromData(avatarOf(id), "jpeg");
    ASSERT_EQ(thumbnail.size(), QSize(THUMBNAIL_SIDE, THUMBNAIL_SIDE));
    EXPECT_GT(thumbnail.pixelColor(240, 10).red(), 200);
    EXPECT_GT(thumbnail.pixelColor(10, 240).blue(), 200);
    EXPECT_FALSE(avatarOf(id).contains("home address"));

    QImage clear(3, 500, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    ASSERT_EQ(client->upload(id, encoded(clear, "png")).status, 200);
    EXPECT_GT(QImage::fromData(avatarOf(id), "jpeg").pixelColor(9, 9).lightness(), 200);
}

TEST_F(ContentTest, ARefusedUploadLeavesThePicture)
{
    const int bert = anotherDevice().enter("bert");
    const int anna = client->enter("anna");
    const QByteArray before = avatarOf(anna);
    QImage vast(6000, 6000, QImage::Format_Mono);
    vast.fill(0);

    EXPECT_EQ(client->upload(bert, sidewaysPhoto()).status, 403);
    EXPECT_EQ(anotherDevice().upload(anna, sidewaysPhoto()).status, 403);
    for (const QByteArray& file :
         {QByteArray(), sidewaysPhoto().first(100), encoded(vast, "png"), photoWithEndlessScans(),
          QByteArray("<svg width='9' height='9'/>")})
        EXPECT_EQ(client->upload(anna, file).status, 415);
    EXPECT_NE(client->upload(anna, sidewaysPhoto() + QByteArray(17 << 20, 0)).status, 200);
    EXPECT_EQ(avatarOf(anna), before);
    EXPECT_EQ(avatarOf(bert), before);
}

TEST_F(ContentTest, StatisticsComeFromTheRecordedTables)
{
    const int anna = client->enter("Anna");
    const int bert = client->enter("bert");
    const QString path = STATS_URL.path + QString("anna");
    EXPECT_EQ(client->post(path).json(), json("{'stats':[], 'history':[]}"));

    const QDateTime start(QDate(2024, 3, 1), QTime(18, 30), Qt::UTC);
    for (int i = 0; i < 10; ++i)
        store.record({start, 59s, {{anna, 10}, {bert, 0}}});
    store.record({start.addDays(1), 750s, {{bert, 200}, {anna, 210}}, anna});

    const QJsonObject reply = client->get(path).json();
    QJsonObject stats = reply["stats"][0].toObject();
    const QString icon = stats.take("icon").toString();
    EXPECT_EQ(stats, json("{'game_id':'quillory', 'num_games':1, 'num_games_won':1, "
                          "'elo_points':1016, 'rank':1}"));
    EXPECT_FALSE(QImage::fromData(client->get(icon.sliced(root().size())).body).isNull());
    EXPECT_EQ(reply["history"].toArray().size(), 10);
    EXPECT_EQ(reply["history"][0],
              json("{'date_start':'2024-03-02 18:30 UTC', 'duration':12, "
                   "'participants':'bert,Anna', 'winners':'Anna', 'is_broken_game':false}"));
    EXPECT_EQ(reply["history"][1],
              json("{'date_start':'2024-03-01 18:30 UTC', 'duration':0, "
                   "'participants':'Anna,bert', 'winners':'', 'is_broken_game':true}"));
}

TEST_F(ContentTest, EnglishWordsAreDescribedInAllTheirForms)
{
    const auto describe = [this](const QString& language, const QString& word) {
        return client->get(WORD_DESCRIPTION_REQUEST.path + ("/lang/" + language + "/word/" + word))
            .text();
    };
    const std::pair<QString, const char*> words[] = {
        {"CAT", "cat (noun): feline mammal"},
        {"cities", "city (noun)"},
        {"boxes", "box (noun)"},
        {"geese", "goose (noun)"},
        {"went", "go (verb)"},
        {"hoping", "hope (verb)"},
        {"hopping", "hop (verb)"},
        {"jumped", "jump (verb)"},
        {"taller", "tall (adj)"},
        {"happiest", "happy (adj)"},
        {"galore", "galore (adj)"},
        {"zymurgy", "zymurgy (noun)"},
    };
    for (const auto& [word, line] : words)
        EXPECT_THAT(describe("EN", word).toStdString(), testing::HasSubstr(line));
    EXPECT_FALSE(describe("en", "hoping").contains("hop ("));
    EXPECT_EQ(describe("en", "qzx"), "");
    EXPECT_EQ(describe("en", "%20"), "");
    EXPECT_EQ(describe("fr", "chat"), "");
    EXPECT_EQ(describe("ru", "кот"), "");
}

TEST_F(ContentTest, CrashAndBugReportsAreKeptWithTheFieldsThatTheGameSends)
{
    const std::pair<WebAddress, FormFields> reports[] = {
        {ERROR_URL,
         {{"msg", "[1.0 | Acme | Linux]crash|main.qml\n TRACES:\n"},
          {"image", ""},
          {"username", "UserID:7"},
          {"subject", "QY Exception"},
          {"game", GAME_ID},
          {"version", "1.0"},
          {"os", OS}}},
        {SUGGEST_URL,
         {{"msg", "[Quillory Mobile 1.0 BUG][3]no tiles\n TRACES:\n"},
          {"username", "anna"},
          {"version", "1.0"},
          {"os", OS},
          {"gameID", GAME_ID},
          {"game", GAME_ID},
          {"email", "anna@example.org"},
          {"subject", "no tiles"}}},
    };
    for (const auto& [address, fields] : reports)
        EXPECT_EQ(client->post(address.path, fields).status, 200) << qPrintable(address.path);
    EXPECT_EQ(client->post("/Help", {{"msg", "bug"}}).status, 404);

    const QList<QSqlRecord> stored = store.database().transact(
        [](Sql& sql) { return sql.rows("SELECT * FROM reports ORDER BY id"); });
    ASSERT_EQ(stored.size(), 2);
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const auto sent = [&](const QString& name) {
            const FormFields& fields = reports[i].second;
            const auto field = std::ranges::find(fields, name, &FormFields::value_type::first);
            return field == fields.end() ? QString() : field->second;
        };
        for (const QString name : {"username", "email", "subject", "version", "os"})
            EXPECT_EQ(stored[i].value(name).toString(), sent(name)) << qPrintable(name);
        EXPECT_EQ(stored[i].value("message").toString(), sent("msg"));
    }
}

TEST_F(ContentTest, ReportsAreBoundedInSizeRateAndNumber)
{
    const FormFields report{{"msg", "first" + QString(500'000, '<') + "last"},
                            {"os", QString(999, 'o')}};
    EXPECT_EQ(client->post(ERROR_URL.path, report).status, 200);
    const QSqlRecord stored = store.database().transact(
        [](Sql& sql) { return sql.row("SELECT * FROM reports").value(); });
    const QString message = stored.value("message").toString();
    EXPECT_EQ(message.size(), Reports::LONGEST_MESSAGE);
    EXPECT_TRUE(message.startsWith("first") && message.endsWith("last"));
    EXPECT_EQ(stored.value("os").toString().size(), Reports::LONGEST_FIELD);

    for (int i = 1; i < PlayerCalls::REPORTS_PER_HOUR; ++i)
        ASSERT_EQ(client->post(SUGGEST_URL.path, {{"msg", "bug"}}).status, 200);
    EXPECT_EQ(client->post(SUGGEST_URL.path, {{"msg", "bug"}}).status, 429);

    store.database().transact([](Sql& sql) {
        for (int i = 0; i < Reports::MOST; ++i)
            Reports(sql).add({.message = "newer"});
        EXPECT_EQ(sql.rows("SELECT id FROM reports").size(), Reports::MOST);
        EXPECT_FALSE(sql.row("SELECT id FROM reports WHERE message != 'newer'"));
    });
}

TEST_F(ContentTest, EveryPageIsServedInItsLanguage)
{
    QList<std::pair<QString, QString>> pages{{TERMS_URL.path, "en"},
                                             {PRIVACYPOLICY_URL.path, "en"}};
    for (const QString language : {"en", "fr", "de", "es", "it", "ru", "bg"})
        pages.append({RULES_LINK.path + ("/RULES_" + language.toUpper() + ".html"), language});
    QSet<QString> titles;
    for (const auto& [path, language] : pages) {
        const QString html = client->get(path).text();
        EXPECT_TRUE(html.contains("<html lang=\"" + language + "\">")) << qPrintable(path);
        titles.insert(html.section("<title>", 1).section("</title>", 0, 0));
    }
    EXPECT_EQ(titles.size(), pages.size());
}
