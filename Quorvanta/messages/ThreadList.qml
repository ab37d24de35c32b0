import QtQuick

// The thread's list, laid out from the bottom: its first row, the newest message, sits at the
// bottom. Its insets are rows: the header is the bottom one, below the newest message, and the
// footer the top one. They are made here, outside a bound document: Qt 6.4 cannot create a
// ListView header or footer from a bound component and leaves them out.
ListView {
    verticalLayoutDirection: ListView.BottomToTop
    header: Item { height: 16 }
    footer: Item { height: 16 }
}
