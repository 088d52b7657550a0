#pragma once

#include <QString>
#include <QStringList>

namespace gi {

// A few statements are allowed to fail without stopping a build (the control count of the billing and passenger
// windows: a database without it builds the totals without the deduction). Their failure must still be told: each
// one is noted here, and the handler that ran the build warns once, after it, with everything noted meanwhile.
namespace PassedOver {

// Notes that the build went on without `what` because of `error`. Outside any collector it is dropped.
void note(const QString& what, const QString& error);

// Collects what is noted while it exists; collectors nest, each handler taking only its own notes.
class Collector {
public:
    Collector();
    ~Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    // The warning for the notes taken so far (each distinct failure once), empty when nothing was noted.
    QString warning() const;
    // The notes taken so far, each "what: error", each distinct failure once.
    const QStringList& notes() const { return m_notes; }

private:
    Collector* m_outer;
    QStringList m_notes;
    friend void note(const QString&, const QString&);
};

} // namespace PassedOver

} // namespace gi
