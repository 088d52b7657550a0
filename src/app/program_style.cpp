/*
 * Gives tool buttons a dotted, rounded focus frame in place of the base style's. drawPrimitive()
 * drops the base frame, and drawComplexControl() draws the new one over the finished button.
 */
#include "program_style.h"

#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base) {}

QColor ProgramStyle::focusColour() {
    return QColor(0x1F, 0x4E, 0x79);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    // the tool buttons draw their focus frame below, whatever the base style thinks of it
    if (element == PE_FrameFocusRect && qobject_cast<const QToolButton*>(widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ToolButton || !(option->state & State_HasFocus))
        return;
    // The painter belongs to the caller, so its pen, brush and hint are put back afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(focusColour(), 2, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // The inset of 2 keeps the stroke inside the button: 2 pixels wide, it covers 1 to 3 pixels
    // from the edge.
    painter->drawRoundedRect(QRectF(option->rect).adjusted(2, 2, -2, -2), 3, 3);
    painter->restore();
}
