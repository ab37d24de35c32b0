import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.PhotoEdit

// The gallery's full-size viewer of one phone photo at a time, with turns, mirror, crop and saving.
// The gallery shows it in a 940 x 760 sheet and closes the sheet on closeRequested.
FocusScope {
    id: preview

    // See PhotoPreviewModel: the photos ({localURL, remote}), the opened one's position, the
    // phone's adb serial and the saver whose toast the gallery shows.
    property alias photos: previewModel.photos
    property alias start: previewModel.start
    property alias serial: previewModel.serial
    property alias saver: previewModel.saver
    readonly property PhotoPreviewModel model: previewModel

    signal closeRequested()

    implicitWidth: 940
    implicitHeight: 760
    focus: true
    Accessible.role: Accessible.Dialog
    Accessible.name: previewModel.fileName

    PhotoPreviewModel {
        id: previewModel
        onCloseRequested: preview.closeRequested()
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
            previewModel.step(event.key === Qt.Key_Left ? -1 : 1)
            event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            if (previewModel.cropping)
                previewModel.cancelCrop()
            else
                preview.closeRequested()
            event.accepted = true
        }
    }

    // Shown in a sheet: its corners are the sheet's; the picture lies on black between the bars.
    Rectangle {
        anchors.fill: parent
        radius: Theme.sheetRadius
        color: Theme.appBackground
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: topBar.implicitHeight + 24
            color: "transparent"

            RowLayout {
                id: topBar
                anchors.fill: parent
                anchors.margins: 12
                spacing: 12

                PlainText {
                    objectName: "fileName"
                    Layout.fillWidth: true
                    text: previewModel.fileName
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font: Theme.body13Medium
                    color: Theme.textSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Rectangle {
                    objectName: "editedBadge"
                    visible: previewModel.edited
                    implicitWidth: badgeText.implicitWidth + 12
                    implicitHeight: badgeText.implicitHeight + 4
                    radius: height / 2
                    color: Qt.alpha(Theme.brandAccent, 0.15)
                    PlainText {
                        id: badgeText
                        anchors.centerIn: parent
                        text: qsTr("편집됨")
                        font: Theme.micro10
                        color: Theme.brandAccent
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !parent.visible
                    }
                }
                PlainText {
                    objectName: "counter"
                    text: (previewModel.count === 0 ? 0 : previewModel.index + 1) + " / " + previewModel.count
                    font: Theme.footnote11
                    color: Theme.textTertiary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                ToolButton {
                    id: saveButton
                    objectName: "saveButton"
                    text: qsTr("저장")
                    enabled: previewModel.canSave
                    hoverEnabled: true
                    focusPolicy: Qt.NoFocus
                    ToolTip.visible: hovered && !saveMenu.visible
                    ToolTip.text: qsTr("이 사진을 컴퓨터나 휴대폰에 저장해요")
                    ToolTip.delay: 600
                    Accessible.role: Accessible.ButtonMenu
                    Accessible.name: text
                    Accessible.description: ToolTip.text
                    Accessible.onPressAction: if (enabled) saveMenu.open()
                    onClicked: saveMenu.open()
                    contentItem: Row {
                        spacing: 4
                        opacity: saveButton.enabled ? 1 : 0.35
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "square.and.arrow.down"
                            pointSize: 13
                            color: Theme.textSecondary
                        }
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: saveButton.text
                            font: Theme.body13Medium
                            color: Theme.textSecondary
                        }
                    }
                    background: Item {}

                    ThemedMenu {
                        id: saveMenu
                        y: saveButton.height
                        ThemedMenuItem {
                            objectName: "saveToComputer"
                            symbol: "laptopcomputer"
                            text: qsTr("컴퓨터에 저장")
                            onTriggered: previewModel.save(false)
                        }
                        ThemedMenuItem {
                            objectName: "saveToPhone"
                            symbol: "iphone"
                            text: qsTr("휴대폰에 저장")
                            onTriggered: previewModel.save(true)
                        }
                    }
                }
                PreviewIconButton {
                    objectName: "closeButton"
                    symbol: "xmark.circle.fill"
                    help: qsTr("미리보기를 닫아요")
                    onClicked: preview.closeRequested()
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.hairline
        }

        Item {
            id: area
            objectName: "imageArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Rectangle {
                anchors.fill: parent
                color: "black"
            }

            Binding {
                target: previewModel
                property: "containerSize"
                value: Qt.size(area.width, area.height)
            }

            EditedPhotoItem {
                id: picture
                objectName: "picture"
                readonly property rect fitted: previewModel.fittedRect(previewModel.imageSize, Qt.size(area.width, area.height))
                model: previewModel
                visible: previewModel.hasImage
                // Scaled about its own centre, then moved by the pan in the area's points.
                x: fitted.x + (previewModel.cropping ? 0 : previewModel.pan.x)
                y: fitted.y + (previewModel.cropping ? 0 : previewModel.pan.y)
                width: fitted.width
                height: fitted.height
                scale: previewModel.cropping ? 1 : previewModel.zoom
                Behavior on scale {
                    enabled: !pinch.active
                    SpringNumberAnimation { spring: Theme.hoverSpring }
                }

                TapHandler {
                    onDoubleTapped: previewModel.toggleZoom()
                }
            }
            PinchHandler {
                id: pinch
                target: null
                enabled: !previewModel.cropping
                onActiveScaleChanged: previewModel.pinchUpdated(activeScale)
                onActiveChanged: if (!active) previewModel.pinchFinished()
            }
            DragHandler {
                target: null
                dragThreshold: 10
                enabled: !previewModel.cropping
                onTranslationChanged: previewModel.dragUpdated(Qt.point(translation.x, translation.y))
                onActiveChanged: if (!active) previewModel.dragFinished()
            }

            Spinner {
                objectName: "spinner"
                anchors.centerIn: parent
                implicitWidth: 36
                implicitHeight: 36
                visible: !previewModel.hasImage && previewModel.loading
                running: visible
                tint: "white"
                Accessible.ignored: !visible
            }
            SymbolIcon {
                objectName: "placeholder"
                anchors.centerIn: parent
                visible: !previewModel.hasImage && !previewModel.loading
                symbol: "photo"
                pointSize: 40
                color: Qt.rgba(1, 1, 1, 0.4)
            }
            CropOverlay {
                objectName: "cropOverlay"
                anchors.fill: parent
                visible: previewModel.cropping && previewModel.hasImage
                model: previewModel
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.hairline
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: toolbar.implicitHeight + 16
            color: "transparent"

            RowLayout {
                id: toolbar
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                spacing: 16

                PreviewIconButton {
                    objectName: "previousButton"
                    symbol: "chevron.left"
                    help: qsTr("이전 사진 (←)")
                    enabled: previewModel.index > 0
                    onClicked: previewModel.step(-1)
                }
                PreviewIconButton {
                    objectName: "nextButton"
                    symbol: "chevron.right"
                    help: qsTr("다음 사진 (→)")
                    enabled: previewModel.index < previewModel.count - 1
                    onClicked: previewModel.step(1)
                }
                Rectangle {
                    implicitWidth: 1
                    implicitHeight: 20
                    color: Theme.hairline
                }
                PreviewIconButton {
                    objectName: "zoomOutButton"
                    symbol: "minus.magnifyingglass"
                    help: qsTr("축소")
                    onClicked: previewModel.setZoom(previewModel.zoom - 0.5)
                }
                PreviewIconButton {
                    objectName: "zoomResetButton"
                    symbol: "1.magnifyingglass"
                    help: qsTr("원래 크기")
                    onClicked: previewModel.setZoom(1)
                }
                PreviewIconButton {
                    objectName: "zoomInButton"
                    symbol: "plus.magnifyingglass"
                    help: qsTr("확대")
                    onClicked: previewModel.setZoom(previewModel.zoom + 0.5)
                }
                Item {
                    Layout.fillWidth: true
                }
                PreviewIconButton {
                    objectName: "rotateLeftButton"
                    visible: !previewModel.cropping
                    symbol: "rotate.left"
                    help: qsTr("왼쪽으로 회전")
                    onClicked: previewModel.rotate(-1)
                }
                PreviewIconButton {
                    objectName: "rotateRightButton"
                    visible: !previewModel.cropping
                    symbol: "rotate.right"
                    help: qsTr("오른쪽으로 회전")
                    onClicked: previewModel.rotate(1)
                }
                PreviewIconButton {
                    objectName: "flipButton"
                    visible: !previewModel.cropping
                    symbol: "arrow.left.and.right.righttriangle.left.righttriangle.right"
                    help: qsTr("좌우 반전")
                    onClicked: previewModel.toggleFlip()
                }
                PreviewIconButton {
                    objectName: "cropButton"
                    visible: !previewModel.cropping
                    symbol: "crop"
                    help: qsTr("자르기")
                    onClicked: previewModel.beginCrop()
                }
                SecondaryButton {
                    objectName: "cancelCropButton"
                    // As high as the icon buttons, so the image area keeps its size in crop mode.
                    Layout.preferredHeight: 26
                    topPadding: 2
                    bottomPadding: 2
                    visible: previewModel.cropping
                    text: qsTr("취소")
                    font: Theme.body13
                    focusPolicy: Qt.NoFocus
                    Accessible.name: text
                    Accessible.ignored: !visible
                    onClicked: previewModel.cancelCrop()
                }
                ProminentButton {
                    objectName: "applyCropButton"
                    Layout.preferredHeight: 26
                    topPadding: 2
                    bottomPadding: 2
                    visible: previewModel.cropping
                    enabled: previewModel.hasSelection
                    text: qsTr("자르기 적용")
                    focusPolicy: Qt.NoFocus
                    onClicked: previewModel.applyCrop()
                }
            }
        }
    }
}
