#pragma once

#include <QPainter>

namespace gi {

// Saves a painter's state and restores it when leaving the scope.
class PainterSaver {
public:
    explicit PainterSaver(QPainter& painter) : m_painter(painter) { m_painter.save(); }
    ~PainterSaver() { m_painter.restore(); }
    PainterSaver(const PainterSaver&) = delete;
    PainterSaver& operator=(const PainterSaver&) = delete;

private:
    QPainter& m_painter;
};

} // namespace gi
