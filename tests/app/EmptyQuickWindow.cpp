// The reference that the application's figures are measured against: an empty Qt Quick window of
// the main window's size, made the way the application makes its own (a QML engine, a QApplication).
#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1100; height: 720; visible: true }");
    return QApplication::exec();
}
