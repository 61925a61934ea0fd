#pragma once

#include "model/PlayerVO.h"

#include <QPointer>

/// Who holds the device. Nothing clears it: a sign-in overwrites what its reply supplies.
struct SelfPlayerInfo {
    enum class Gender { NotChosen, Male, Female };

    QString nickname;
    QString password;
    /// The account's id after a sign-in; in a local game the id of the local player.
    int id = 0;
    int coins = 0;
    int elo_points = 0;
    /// What proves this sign-in to the game server. As secret as the password.
    QString external_id;
    QString avatar;
    QString first_name;
    QString last_name;
    int age = 0;
    Gender gender = Gender::NotChosen;
    bool isGuest = false;
    QString email;
    /// The local player's seat at the table.
    QPointer<PlayerVO> player;
};
