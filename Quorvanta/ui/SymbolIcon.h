#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A symbol of the design drawn in one colour, sized like a glyph of the given point size.
// Painted in software, so it shows the same on every scene-graph backend.
class SymbolIcon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal pointSize READ pointSize WRITE setPointSize NOTIFY pointSizeChanged)
    // Whether the symbol name resolved to an icon file.
    Q_PROPERTY(bool resolved READ isResolved NOTIFY symbolChanged)

public:
    explicit SymbolIcon(QQuickItem *parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal pointSize() const { return m_pointSize; }
    void setPointSize(qreal pointSize);
    bool isResolved() const;

    void paint(QPainter *painter) override;

signals:
    void symbolChanged();
    void colorChanged();
    void pointSizeChanged();

private:
    void updateImplicitSize();

    QString m_symbol;
    QColor m_color = Qt::black;
    qreal m_pointSize = 13;
};
