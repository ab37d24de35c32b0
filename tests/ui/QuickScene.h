#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariantMap>

#include <memory>

// One QML scene for a test: a window holding an item made from QML text that imports Quorvanta.Ui.
// A script error, binding loop or component QML could not make while the scene lives fails the test.
class QuickScene
{
public:
    explicit QuickScene(const QSize &windowSize = QSize(800, 600));
    ~QuickScene();

    // Builds `qml` (a full document) with the given initial properties; nullptr (and a test
    // failure) when it has errors.
    QQuickItem *load(const QString &qml, const QVariantMap &properties = {});
    QQmlEngine &engine() { return m_engine; }
    QQuickWindow &window() { return *m_window; }
    QQuickItem *root() const { return m_root; }

    // The first item below `under` (the root by default) with this objectName.
    QQuickItem *find(const QString &objectName, QQuickItem *under = nullptr) const;
    // Every item below `under` with this objectName, in tree order.
    static QList<QQuickItem *> findAll(const QString &objectName, QQuickItem *under);
    // A QML expression evaluated in the scope of `object` (the root by default).
    QVariant evaluate(const QString &expression, QObject *object = nullptr);
    // A mouse move or click at the centre of an item.
    void hover(QQuickItem *item);
    void click(QQuickItem *item);
    // Lets animations and pending deletions run for a while.
    static void settle(int milliseconds = 800);
    QImage grab();

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_root = nullptr;
};
