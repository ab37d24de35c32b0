import QtQuick

// What a section shows until its own screen is built.
EmptyStateView {
    property var feature: ({ id: "", title: "", icon: "" })

    symbol: feature.icon
    title: feature.title
    message: qsTr("준비 중")
}
