#pragma once

#include "support/Position.h"
#include "views/game/TavlenGameView.h"
#include "views/support/ScreenTest.h"

/// The game screen, worked with the mouse or with fingers. Tiles are written as in support/Tiles.h.
class TableTest : public ScreenTest {
protected:
    /// A finger's id, or the mouse.
    static constexpr int MOUSE = -1;

    /// Opens a local game at a position, and waits for its first turn.
    void resume(const Position& position);

    GameTable& table() const { return *view<TavlenGameView>().table(); }
    const GameState& hostState() const;

    // Points in the window.
    QPoint squarePoint(QPoint square, QPointF fraction = {0.5, 0.5}) const;
    QPoint slotPoint(int slot) const;
    /// The first rack tile that shows the letter; "?" for a joker.
    QPoint rackPoint(const QString& letter) const;

    void touchDown(QPoint point, int finger);
    void touchMove(QPoint point, int finger);
    void touchUp(QPoint point, int finger);
    void cancelTouches();

    void drag(QPoint from, QPoint to);
    void doubleTap(QPoint point);
    /// Drags each tile from the rack to its square, zooming out when that square is out of sight.
    void lay(const Letters& tiles);
    void chooseFromMenu(const QString& button);

    /// The rack as the screen shows it, slot by slot, with "." for a gap.
    QString rack() const;
    /// The board as the screen shows it, such as "C@7,7 a@8,7*". A star marks a placed tile.
    QString board() const;

    /// What `drag`, `doubleTap` and `lay` use.
    int pointer = MOUSE;

private:
    void sendTouch(int finger, QEventPoint::State state);

    QMap<int, QPoint> m_fingers;
};
