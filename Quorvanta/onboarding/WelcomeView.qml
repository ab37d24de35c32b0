pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Onboarding

// What the devices page shows while no phone is known: the mark, the headline, the connect
// button, the guide link and five feature chips. Its first showing for a user opens the guide.
Item {
    id: welcome
    objectName: "welcomeView"

    property bool searching: false
    property bool reduceMotion: ReduceMotion.enabled
    property bool appeared: false
    property bool showGuide: false
    // Looked at again whenever searching starts.
    property bool severalNetworks: searching && WelcomeSupport.severalNetworks()
    readonly property bool showsNetworkNote: searching && severalNetworks
    readonly property var features: [
        { symbol: "display", title: qsTr("화면 미러링"), detail: qsTr("폰 화면을 컴퓨터에서 그대로") },
        { symbol: "message.fill", title: qsTr("메시지"), detail: qsTr("문자도 컴퓨터 키보드로 빠르게") },
        { symbol: "phone.fill", title: qsTr("전화"), detail: qsTr("전화를 컴퓨터에서 받고 걸어요") },
        { symbol: "bell.fill", title: qsTr("알림"), detail: qsTr("폰 알림을 컴퓨터에서 바로 확인") },
        { symbol: "photo.fill", title: qsTr("갤러리"), detail: qsTr("폰 사진을 컴퓨터에서 한눈에") }
    ]
    readonly property var entranceSpring: Motion.spring(0.6, 0.85)

    // The connect button, and "이제 연결하기" in the guide.
    signal connectRequested()

    function appear() {
        appeared = true
        if (WelcomeSupport.claimFirstShowing())
            guideDelay.start()
    }

    // Once the page is on screen, so the entrance animates.
    Timer {
        interval: 0
        running: true
        onTriggered: welcome.appear()
    }

    // Dies with the page: a page gone within the delay never opens the guide.
    Timer {
        id: guideDelay
        objectName: "guideDelay"
        interval: 600
        onTriggered: welcome.showGuide = true
    }

    WelcomeBackground { anchors.fill: parent }

    Flickable {
        id: scroll
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ThemedScrollBar {}

        ColumnLayout {
            id: column
            x: 24
            y: 24
            width: scroll.width - 48
            spacing: 24

            Item { implicitHeight: 32 }

            ConnectionMark {
                objectName: "connectionMark"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 120
                reduceMotion: welcome.reduceMotion
                opacity: welcome.appeared ? 1 : 0
                scale: welcome.appeared ? 1 : 0.94
                Behavior on opacity { SpringNumberAnimation { spring: welcome.entranceSpring } }
                Behavior on scale { SpringNumberAnimation { spring: welcome.entranceSpring } }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                opacity: welcome.appeared ? 1 : 0
                transform: Translate { y: welcome.appeared ? 0 : 8; Behavior on y { SpringNumberAnimation { spring: welcome.entranceSpring } } }
                Behavior on opacity { SpringNumberAnimation { spring: welcome.entranceSpring } }

                PlainText {
                    objectName: "welcomeHeadline"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("내 폰, 컴퓨터에서 그대로")
                    font: Theme.font(30, Font.Bold)
                    color: Theme.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                PlainText {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("문자·전화·알림·사진, 그리고 화면까지\n폰을 꺼내지 않아도 컴퓨터에서 이어서 쓸 수 있어요.")
                    font: Theme.font(15, Font.Normal)
                    color: Theme.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    lineHeightMode: Text.FixedHeight
                    lineHeight: font.pixelSize * 1.35 + 3
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: true
                spacing: 8
                opacity: welcome.appeared ? 1 : 0
                transform: Translate { y: welcome.appeared ? 0 : 8; Behavior on y { SpringNumberAnimation { spring: welcome.entranceSpring } } }
                Behavior on opacity { SpringNumberAnimation { spring: welcome.entranceSpring } }

                HoverHighlight {
                    Layout.alignment: Qt.AlignHCenter
                    scaleWhileHovered: 1.03
                    radius: 100
                    AbstractButton {
                        id: connectButton
                        objectName: "connectButton"
                        text: welcome.searching ? qsTr("내 폰 찾는 중…") : qsTr("내 폰 연결하기")
                        leftPadding: 24
                        rightPadding: 24
                        topPadding: 12
                        bottomPadding: 12
                        implicitWidth: Math.max(240, implicitContentWidth + leftPadding + rightPadding)
                        implicitHeight: implicitContentHeight + topPadding + bottomPadding
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        Accessible.onPressAction: welcome.connectRequested()
                        onClicked: welcome.connectRequested()
                        background: Rectangle { radius: height / 2; color: Theme.accentFill }
                        contentItem: RowLayout {
                            spacing: 8
                            Item { Layout.fillWidth: true }
                            Spinner {
                                objectName: "searchSpinner"
                                visible: welcome.searching
                                running: visible
                                tint: "white"
                                Accessible.ignored: !visible
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16
                            }
                            SymbolIcon { symbol: "wifi"; pointSize: 15; color: Theme.onAccent }
                            PlainText {
                                text: connectButton.text
                                font: Theme.font(15, Font.DemiBold)
                                color: Theme.onAccent
                            }
                            Item { Layout.fillWidth: true }
                        }
                    }
                }
                PlainText {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("케이블 없이 Wi-Fi로 연결돼요")
                    font: Theme.footnote11
                    color: Theme.textTertiary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                WrappedText {
                    objectName: "severalNetworksNote"
                    Layout.fillWidth: true
                    visible: welcome.showsNetworkNote
                    plain: qsTr("여러 네트워크가 켜져 있어 검색이 느릴 수 있어요. ‘연결하기’에서 IP로 직접 연결할 수 있어요.")
                    font: Theme.micro10
                    color: Theme.warning
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.ignored: !visible
                }
                HoverHighlight {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 4
                    scaleWhileHovered: 1.02
                    radius: 8
                    AbstractButton {
                        id: guideLink
                        objectName: "guideLink"
                        text: qsTr("처음이세요? 개발자 옵션·무선 디버깅 켜는 법")
                        Accessible.role: Accessible.Link
                        Accessible.name: text
                        Accessible.onPressAction: welcome.showGuide = true
                        onClicked: welcome.showGuide = true
                        contentItem: Row {
                            spacing: 4
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "play.circle.fill"
                                pointSize: 13
                                color: Theme.accentText
                            }
                            PlainText { text: guideLink.text; font: Theme.body13Medium; color: Theme.accentText }
                        }
                    }
                }
            }

            RowLayout {
                objectName: "featureRow"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                Layout.maximumWidth: 660
                Layout.preferredWidth: 660
                spacing: 12
                Repeater {
                    model: welcome.features
                    FeatureChip {
                        id: chip
                        required property int index
                        required property var modelData
                        property bool shown: false
                        objectName: "featureChip" + index
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        feature: modelData
                        opacity: shown ? 1 : 0
                        transform: Translate { y: chip.shown ? 0 : 12; Behavior on y { SpringNumberAnimation { spring: Motion.spring(0.5, 0.85) } } }
                        Behavior on opacity { SpringNumberAnimation { spring: Motion.spring(0.5, 0.85) } }
                        Timer {
                            objectName: "chipDelay"
                            interval: 150 + 60 * chip.index
                            running: welcome.appeared
                            onTriggered: chip.shown = true
                        }
                    }
                }
            }

            Item { implicitHeight: 32 }
        }
    }

    GuideSheet {
        id: guideSheet
        objectName: "welcomeGuideSheet"
        offersConnect: true
        visible: welcome.showGuide
        onClosed: welcome.showGuide = false
        onConnectRequested: welcome.connectRequested()
    }
}
