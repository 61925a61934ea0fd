pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quillory

TitledPage {
    id: root

    required property StatsView view

    title: view.nickname
    onBackClicked: view.onBack()

    Section { objectName: "statSection"; Layout.fillWidth: true; label: root.view.heading }

    Notice {
        objectName: "loadingStats"
        Layout.topMargin: Theme.px(12)
        visible: root.view.state === StatsView.Loading
        busy: true
    }

    Notice {
        objectName: "noStats"
        Layout.margins: Theme.px(12)
        visible: root.view.state === StatsView.NoStats
        glyph: "insert_chart"
        text: Texts.Get("No stats")
    }

    Notice {
        objectName: "statsFailed"
        Layout.margins: Theme.px(12)
        visible: root.view.state === StatsView.Failed
        glyph: "cloud_off"
        text: Texts.Get("The operation failed. Please try again")
    }

    ColumnLayout {
        // Above the history, which the call-out covers.
        z: 1
        visible: root.view.state === StatsView.Shown
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.px(24)

            WebPicture {
                objectName: "tavlenIcon"
                Layout.leftMargin: Theme.px(8)
                Layout.preferredWidth: Theme.px(112)
                Layout.preferredHeight: Theme.px(112)
                radius: Theme.px(20)
                address: root.view.icon
                fallback: Theme.picture("quillory")
            }

            ColumnLayout {
                id: rating

                spacing: 0

                MouseArea {
                    id: elo

                    Layout.fillWidth: true
                    implicitHeight: Theme.touch
                    onClicked: root.view.calloutTarget = StatsView.Elo

                    Label {
                        objectName: "eloLbl"
                        anchors { fill: parent; rightMargin: Theme.px(48) }
                        text: root.view.eloText
                        font { family: Theme.slabFont; bold: true; pixelSize: Theme.px(40) }
                        shrinks: true
                    }

                    Glyph {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.px(8) }
                        name: "help_outline"
                        color: elo.pressed ? Theme.amber : Theme.mist
                    }
                }

                MouseArea {
                    id: stars

                    Layout.fillWidth: true
                    implicitHeight: Theme.px(56)
                    onClicked: root.view.calloutTarget = StatsView.Rank

                    RankView {
                        objectName: "rankView"
                        anchors.verticalCenter: parent.verticalCenter
                        rank: root.view.rank
                        starSize: Theme.px(rank > RankView.MAX_RANK ? 28 : 40)
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: record.implicitHeight

            Card {
                id: record

                width: parent.width

                CardRow { objectName: "winsLbl"; glyph: "emoji_events"; caption: root.view.winsText }
                CardRow { objectName: "losesLbl"; glyph: "outlined_flag"; caption: root.view.losesText }
            }

            Callout {
                readonly property Item target: root.view.calloutTarget === StatsView.Elo ? elo : stars

                objectName: "callout"
                y: target.y + target.height - rating.height - Theme.px(4)
                width: parent.width
                tipX: rating.x + Theme.px(60)
                visible: root.view.calloutTarget !== StatsView.Nothing
                title: Texts.Get("What is ELO points?")
                text: Texts.Get("Every player has ELO points and start with 1000. Rank is defined by them. The more ELO you have, the higher your rank is and the better player you are. Winning you rank increases and losing - it decreases")
                onCloseClicked: root.view.calloutTarget = StatsView.Nothing
            }
        }
    }

    Section { Layout.fillWidth: true; Layout.topMargin: Theme.px(8); label: Texts.Get("LAST 10 GAMES") }

    Card {
        objectName: "historyList"
        Layout.fillWidth: true
        visible: games.count > 0

        Repeater {
            id: games

            model: root.view.history

            StatsHistoryRowRenderer {
                required property var modelData

                game: modelData
                view: root.view
            }
        }
    }

    Glyph {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.px(24)
        visible: games.count === 0
        name: "history"
        size: Theme.px(60)
        color: Qt.alpha(Theme.mist, 0.25)
    }
}
