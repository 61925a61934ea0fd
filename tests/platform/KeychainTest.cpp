/*
 * Checks the secret store with a real keyring and without any. The two tests need opposite
 * surroundings, so each one skips itself unless the environment fits. Answers arrive later and are
 * collected in order.
 */
#include "platform/desktop/KeychainSecretStore.h"
#include "support/Support.h"

namespace {

class Keychain : public PlatformTest {
protected:
    void read()
    {
        store.read(&run, [this](const std::optional<QString>& secret) { answers.append(secret); });
    }

    KeychainSecretStore store;
    QList<std::optional<QString>> answers;
};

TEST_F(Keychain, KeepsTheSecret)
{
    if (!qEnvironmentVariableIsSet("QUILLORY_TEST_KEYRING"))
        GTEST_SKIP() << "run it through tests/with-keyring";

    // The requests are made without waiting in between, yet must take effect in order: this read
    // finds nothing and the later one finds the second secret.
    read();
    store.write("old");
    store.write("a+b %41&é");
    read();
    ASSERT_TRUE(eventually([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0], std::nullopt);
    EXPECT_EQ(answers[1], "a+b %41&é");
}

TEST_F(Keychain, RemembersNothingWithoutOne)
{
    if (qgetenv("DBUS_SESSION_BUS_ADDRESS") != "unix:path=/nonexistent")
        GTEST_SKIP() << "run it through ctest, which takes the session bus away";

    store.write("secret");
    read();
    EXPECT_TRUE(answers.isEmpty());
    for (int i = 0; i < 10; ++i)
        processEvents();
    // Without a keyring, only the time limit brings the answer, and it is an empty one.
    clock.advance(KeychainSecretStore::TIME_LIMIT);
    EXPECT_THAT(answers, testing::ElementsAre(std::nullopt));
}

} // namespace
