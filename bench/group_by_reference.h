#pragma once

// One statement that computes the numbers of a whole window build, made from the statements the build sends one by
// one, to time the build against.
//
// A build sends families of statements that differ only in the values of a key: the dates of each entry, an account
// class, a brand, a range of item codes. A family becomes one GROUP BY over the key: the key's conditions widen to
// every value the family asks for (a date range from the first to the last date asked), the key goes first in the
// select list and in the grouping, and each statement's answer is the reference's rows of its key values folded
// together (sums and counts added). Statements already grouped that are sent once are taken as they are; statements
// sent once without grouping (goals, users, parameters) compute no figure of the chart and are left out. Families
// that read rows instead of sums (the yearly balances) become one statement reading the rows of every key value.
// Several families go in one statement as a UNION ALL, every key and grouping column as text and every sum as a
// double precision number.
//
// check() runs every statement of the build on its own and compares its answer with what the reference gives for
// it, so a reference that does not compute the same numbers is never timed.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

namespace Bench {

class GroupByReference {
public:
    // From the statements of one build, in the order they were sent (repeated ones are read once). Empty
    // statement() when the statements cannot be gathered into one; check() then says why.
    explicit GroupByReference(const QStringList& statements);
    ~GroupByReference();
    GroupByReference(const GroupByReference&) = delete;
    GroupByReference& operator=(const GroupByReference&) = delete;

    QString statement() const;
    // How many of the build's statements the reference computes.
    int statementsCovered() const;
    // Runs the reference and every statement it stands for; empty when every answer matches, else what differs.
    QString check(const QSqlDatabase& db) const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace Bench
