#pragma once

#include <QString>

/// Positive, and never given out twice.
using AccountId = int;

struct Profile {
    QString firstName;
    QString lastName;
    /// "male", "female" or empty.
    QString gender;
};

struct Account {
    AccountId id = 0;
    QString nickname;
    QString email;
    Profile profile;
    int coins = 0;
    int elo = 0;
};

/// What other players may know of someone who has signed in.
struct Identity {
    AccountId id = 0;
    QString nickname;
    int elo = 0;
    /// From 1 to 6.
    int rank = 0;
    /// A whole https address.
    QString avatar;
};
