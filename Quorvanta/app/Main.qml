import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: mainWindow
    objectName: "main"
    width: 1100
    height: 720
    minimumWidth: 940
    minimumHeight: 620
    visible: true
    title: "Quorvanta"
}
