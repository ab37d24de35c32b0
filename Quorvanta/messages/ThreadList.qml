import QtQuick

// The thread's list. Its top and bottom insets are rows, so its end is the newest message's
// bottom inset. They are made here, outside a bound document: Qt 6.4 cannot create a ListView
// header or footer from a bound component and leaves them out.
ListView {
    header: Item { height: 16 }
    footer: Item { height: 16 }
}
