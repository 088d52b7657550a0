#pragma once

#include <QProxyStyle>

// The program's look over the platform style (or Fusion with the skin): a keyboard focus that shows on the tool
// buttons, whose own focus frame is a faint line of the highlight colour on light-blue bars and pictures.
class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

    // Colour of the focus frame.
    static QColor focusColour();
};
