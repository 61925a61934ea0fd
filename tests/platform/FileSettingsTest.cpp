/*
 * Checks that settings survive in a JSON file through shared use, damage, failed writes and a
 * killed process. Values are set in memory and reach the disk on flush() or when the object is
 * destroyed, which is why many tests use a temporary object to prepare or inspect the file. Each
 * test has a temporary folder of its own, in which the "data" subfolder does not exist at first.
 */
#include "platform/FileSettings.h"
#include "support/Support.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {

class SettingsFile : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath("data/settings.json");
};

TEST_F(SettingsFile, KeepsStructuredValuesAndWritesAtExit)
{
    const QJsonObject game = json("{'bag': [{'character': 'Ж'}, null], 'numRounds': 3}");
    {
        FileSettings settings(path);
        settings.setValue("savedSoloGame", game);
        settings.setValue("password", "legacy");
        // This puts the password on disk, so the removal below has to reach the file through the
        // destructor.
        ASSERT_TRUE(settings.flush());
        settings.remove("password");
    }
    const FileSettings settings(path);
    EXPECT_EQ(settings.value("savedSoloGame"), game);
    EXPECT_TRUE(settings.value("password").isUndefined());
}

TEST_F(SettingsFile, TwoCopiesKeepEachOthersKeys)
{
    FileSettings(path).setValue("lang", "en");
    // Both copies are created while the file says "en". When the second one writes, it must save
    // its own change without putting its old "en" back over "de".
    FileSettings first(path);
    FileSettings second(path);
    first.setValue("lang", "de");
    second.setValue("numTiles", 9);
    ASSERT_TRUE(first.flush() && second.flush());

    const FileSettings later(path);
    EXPECT_EQ(later.value("lang"), "de");
    EXPECT_EQ(later.value("numTiles"), 9);
}

TEST_F(SettingsFile, AnUnreadableFileIsSetAside)
{
    QDir().mkpath(folder.filePath("data"));
    // The first text is cut off in mid-string; the second is valid JSON, but an array instead of
    // an object. Each damaged file is kept under the next free number.
    for (const char* damage : {"{\"lang\": \"d", "[1]"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damage);
        file.close();
        FileSettings settings(path);
        EXPECT_TRUE(settings.value("lang").isUndefined());
        settings.setValue("lang", "fr");
        EXPECT_TRUE(settings.flush());
    }
    QFile first(path + ".unreadable-1");
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), "{\"lang\": \"d");
    EXPECT_TRUE(QFile::exists(path + ".unreadable-2"));
}

TEST_F(SettingsFile, AFailedWriteIsToldAndTriedAgain)
{
    // A plain file takes the name of the folder, so the settings file cannot be created until it
    // is removed.
    QFile obstacle(folder.filePath("data"));
    ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));
    FileSettings settings(path);
    settings.setValue("lang", "it");
    EXPECT_FALSE(settings.flush());
    obstacle.remove();
    // The value was not set again, so the failed flush must have kept it as still to be written.
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(FileSettings(path).value("lang"), "it");
}

TEST_F(SettingsFile, AKillInMidWriteLeavesTheOldContent)
{
    FileSettings(path).setValue("savedSoloGame", "old");

    // The kernel kills a process at the moment that a file outgrows its limit.
    const auto writeTooMuch = [&] {
        const rlimit noCore{0, 0};
        const rlimit smallFiles{4096, 4096};
        setrlimit(RLIMIT_CORE, &noCore);
        // The 100,000 characters go far beyond 4096 bytes. The limits hold only in the child
        // process that EXPECT_EXIT starts.
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        std::signal(SIGXFSZ, SIG_DFL);
        FileSettings(path).setValue("savedSoloGame", QString(100'000, 'x'));
    };
    EXPECT_EXIT(writeTooMuch(), testing::KilledBySignal(SIGXFSZ), "");

    FileSettings settings(path);
    EXPECT_EQ(settings.value("savedSoloGame"), "old");
    settings.setValue("lang", "es");
    EXPECT_TRUE(settings.flush()) << "the dead copy's lock must not stand in the way";
}

} // namespace
