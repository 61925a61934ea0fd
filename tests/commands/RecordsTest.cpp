/*
 * Tests how command payloads in JSON become typed records. One table feeds the same value to
 * fields of different types; others run many record types through one helper that turns a refusal
 * into text, so acceptance and the exact error can be compared alike. Strict records turn away
 * unknown keys while lenient ones ignore them, but both insist that a list key holds a list or
 * null.
 */
#include "commands/incoming/LenientRecords.h"
#include "commands/incoming/StrictRecords.h"
#include "support/Support.h"

namespace {

TEST(Records, ConvertValuesToTheirFieldsTypes)
{
    // Numbers lose their fraction towards zero and wrap at 32 bits: 4294967301 is 2^32 + 5 and
    // gives 5, and 2147483648 gives INT_MIN. A text must be numeric as a whole, so "12 tiles"
    // gives 0, yet it is true whenever it is not empty, even as "0".
    const struct {
        QByteArray value;
        int number;
        bool flag;
        QString text;
    } cases[] = {
        {"7.9", 7, true, "7.9"},
        {"-7.9", -7, true, "-7.9"},
        {"0", 0, false, "0"},
        {"4294967301", 5, true, "4294967301"},
        {"2147483648", INT_MIN, true, "2147483648"},
        {"'12'", 12, true, "12"},
        {"'0'", 0, true, "0"},
        {"'12 tiles'", 0, true, "12 tiles"},
        {"'inf'", 0, true, "inf"},
        {"''", 0, false, ""},
        {"true", 1, true, "true"},
        {"false", 0, false, "false"},
        {"null", 0, false, ""},
        {"[]", 0, true, "[]"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.value.constData());
        // The value replaces every @, so one payload tests the signed, unsigned, boolean and text
        // fields together.
        const LetterResponse record(
            json(QByteArray("{'letterPoints':@,'isVowel':@,'letterCharacter':@,'errorCode':@}")
                     .replace('@', each.value)));
        EXPECT_EQ(record.letterPoints, each.number);
        // The unsigned field wraps instead of stopping at zero: -7 is expected as 4294967289.
        EXPECT_EQ(record.errorCode, static_cast<quint32>(each.number));
        EXPECT_EQ(record.isVowel, each.flag);
        EXPECT_EQ(record.letterCharacter, each.text);
    }
}

// Gives an empty text if the record accepts the payload. Only CommandError is caught, so another
// exception fails the test. Each instance has the same signature, which lets the tables hold plain
// function pointers.
template <typename Record>
std::string refusalOf(const QJsonObject& payload)
{
    try {
        const Record record(payload);
        return "";
    } catch (const CommandError& error) {
        return error.what();
    }
}

TEST(Records, StrictOnesAdmitTheirOwnAndTheCommonKeysOnly)
{
    const std::pair<std::string (*)(const QJsonObject&), QString> records[] = {
        {refusalOf<UpdateHistory>, "playerID wordString wordPoints totalPoints"},
        {refusalOf<LetterResponse>, "letterCharacter letterPoints isVowel"},
        {refusalOf<UpdatePoints>, "playerIDs playerPoints"},
        {refusalOf<StartGame>, "timeToThink tilesReplacementEnabled jokerReplacementEnabled "
                               "dictionaryUseEnabled vowelConsonantBagsEnabled numTiles "
                               "autoWithdraw skipTurnOnSwap playersInfo places boardType lang"},
        {refusalOf<QueryDictionaryResponse>, "matchesList"},
        {refusalOf<SwapLetterResponse>, "letterChar letterPoints letterIsVowel"},
        {refusalOf<WrongSpellCommand>, "wrong correct"},
        {refusalOf<GameOver>, "surrendWinnerID winnerID playTimeSecs"},
        {refusalOf<UpdateBagTiles>, "bagAllTiles bagVowelTiles bagConsonantTiles"},
        {refusalOf<WordDescriptionResponse>, "word description"},
        {refusalOf<UpdateStatusLabel>, "status"},
        {refusalOf<BagJokerResponse>, "bagLetters"},
        {refusalOf<ReplaceJokerResponse>, "errorCode"},
        {refusalOf<CurrentPlayerTurn>, "playerID timeSecs setLetters"},
        {refusalOf<LettersListResponse>, "letters"},
    };
    for (const auto& [refusal, keys] : records) {
        SCOPED_TRACE(keys.toStdString());
        QJsonObject payload;
        // The common keys join the record's own; one that is in both, like "errorCode", is simply
        // set twice. Null suits every field, lists included, so only the key names are tested.
        for (const QString& key :
             (keys + " errorCode code isLobbyCommand timeout targetRoomID").split(' '))
            payload.insert(key, QJsonValue::Null);
        EXPECT_EQ(refusal(payload), "");
        // The payload was accepted a moment ago, so the refusal can only come from this key.
        payload.insert("extra", 1);
        EXPECT_EQ(refusal(payload), "The command does not have required property: extra");
    }
}

TEST(Records, AListIsAListOrAbsent)
{
    // Null leaves the optional list unset, whereas an empty list counts as given.
    EXPECT_FALSE(CurrentPlayerTurn(json("{'setLetters':null}")).setLetters);
    EXPECT_TRUE(CurrentPlayerTurn(json("{'setLetters':[]}")).setLetters);
    EXPECT_THROW(UpdatePoints(json("{'playerIDs':9}")), CommandError);
}

TEST(Records, AListKeyThatHoldsNoListRefusesThePayload)
{
    // BoardResetResponse is here as well, although it lets unknown keys pass: leniency about keys
    // does not extend to the type of a list.
    const std::pair<std::string (*)(const QJsonObject&), const char*> listKeys[] = {
        {refusalOf<UpdatePoints>, "playerIDs"},
        {refusalOf<UpdatePoints>, "playerPoints"},
        {refusalOf<StartGame>, "playersInfo"},
        {refusalOf<StartGame>, "places"},
        {refusalOf<QueryDictionaryResponse>, "matchesList"},
        {refusalOf<BagJokerResponse>, "bagLetters"},
        {refusalOf<CurrentPlayerTurn>, "setLetters"},
        {refusalOf<LettersListResponse>, "letters"},
        {refusalOf<DealInitLetters>, "letters"},
        {refusalOf<SubmitWordResponse>, "errorWords"},
        {refusalOf<SubmitWordResponse>, "successWords"},
        {refusalOf<NewWordConstructed>, "word"},
        {refusalOf<UpdateBoard>, "fixedTiles"},
        {refusalOf<BoardResetResponse>, "boardLetters"},
        {refusalOf<BoardResetResponse>, "myLetters"},
        {refusalOf<BoardResetResponse>, "historyWords"},
    };
    // A null inside a list is no reason to refuse the payload; only the outer type matters here.
    const QJsonValue lists[] = {QJsonValue::Null, QJsonArray{QJsonValue::Null}};
    // An empty object, an empty text and 0 must not pass for an absent list as null does.
    const QJsonValue others[] = {QJsonObject(), "", 0};
    for (const auto& [refusal, key] : listKeys) {
        SCOPED_TRACE(key);
        for (const QJsonValue& list : lists)
            EXPECT_EQ(refusal({{key, list}}), "");
        for (const QJsonValue& other : others) {
            EXPECT_EQ(refusal({{key, other}}),
                      std::string("The command does not have required property: ") + key);
        }
    }
}

TEST(Records, LenientOnesPickWhatTheyNeed)
{
    // The null and the empty text among the board letters are skipped, so one letter remains.
    // Numbers given as text ('4', '7') are converted, and 1 becomes true for the vowel flag.
    const BoardResetResponse reset(json(R"({'extra':1, 'errorCode':'4',
        'boardLetters':[null, '', {'character':'A','points':1,'isVowel':1,'xIndex':'7','yIndex':8}],
        'historyWords':[{'username':'Ann','word':'AT','points':4,'pointsTotal':12}]})"));
    EXPECT_EQ(reset.errorCode, 4U);
    EXPECT_EQ(reset.boardLetters, (Letters{{"A", 1, true, 7, 8}}));
    EXPECT_EQ(reset.historyWords, (QList<HistoryVO>{{"Ann", "AT", 4, 12}}));
    // A list key missing from the payload leaves an empty list.
    EXPECT_TRUE(reset.myLetters.isEmpty());

    // The keys are numbers written as text, negative ones included. An entry stays even if its
    // list is empty, but "10" holds no list and is dropped without refusing the rest.
    const SeeOthersJokerResponse others(json("{'letters':{'9':[{}], '-1':[], '10':'hidden'}}"));
    EXPECT_THAT(others.letters.keys(), testing::UnorderedElementsAre(9, -1));
    // An error code in this payload is ignored and the field keeps 0.
    EXPECT_EQ(DealInitLetters(json("{'errorCode':3}")).errorCode, 0U);
}

} // namespace
