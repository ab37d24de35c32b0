import QtQuick

// What the main window shows.
Item {
    id: content
}
