/*
 * Turns the statements of one build into a single SQL text and checks its rows against the answers
 * of the originals. The constructor gathers statements of one skeleton into families, split()
 * makes Parts with their keys out of them, and combine() has build() rewrite each Part before
 * joining the results. The work is done on text with regular expressions, led by the positions of
 * the literals in a Part's first statement. check() reads the reference's rows by the column
 * layout combine() leaves in Data. An error ends this chain and leaves the statement empty, which
 * check() takes as its sign to return the error.
 */
#include "group_by_reference.h"

#include "bench_support.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace Bench {

namespace {

// A quoted text or an unquoted number in a statement.
struct Literal {
    // Offsets into the statement the literal was read from, surrounding quotes included; they do
    // not hold for another statement of the family.
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;
};

// Returns the literals in the order they stand. A doubled quote stays inside its text, so 'a''b'
// is one literal, and the lookarounds pass over digits that belong to a name: in "T1.C2 = 10" only
// 10 is found.
QList<Literal> literals(const QString& sql) {
    static const QRegularExpression re(QStringLiteral(R"('(?:[^']|'')*'|(?<![\w.])\d+(?:\.\d+)?(?![\w.]))"));
    QList<Literal> found;
    for (auto it = re.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        found.append({m.capturedStart(), m.capturedLength(), m.captured()});
    }
    return found;
}

// The statement with every literal as "?" and its spaces simplified: statements of one family share it.
QString skeleton(const QString& sql) {
    QString s = sql;
    // Replaced from the last to the first, so a shorter "?" never shifts the offsets of the
    // literals still to be replaced.
    const QList<Literal> all = literals(sql);
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        s.replace(it->start, it->length, QStringLiteral("?"));
    return s.simplified();
}

// Tests the shape alone, with the quotes as part of it; month and day are not checked against a
// calendar.
bool isDate(const QString& literal) {
    static const QRegularExpression re(QStringLiteral(R"(^'\d{4}-\d{2}-\d{2}'$)"));
    return re.match(literal).hasMatch();
}

// Compares a value read from the database with a literal of a statement as the database compares them: numbers as
// numbers, dates by their day, texts as texts. Negative, zero or positive.
int compareWithLiteral(const QString& value, const QString& literal) {
    // The literal's form decides the comparison, not the value's: "10" is above the number 9 but
    // below the text '9'. A value that does not read as a number counts as 0 here.
    if (!literal.startsWith(u'\'')) {
        const double a = value.toDouble(), b = literal.toDouble();
        return a < b ? -1 : a > b ? 1 : 0;
    }
    const QString text = literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    // Against a date literal only the first ten characters count, so "2024-03-05T14:30:00" equals
    // '2024-03-05'.
    return QString::compare(isDate(literal) ? value.left(10) : value, text);
}

// Orders two literals of one key: `a` loses its outer quotes to stand in for a database value, `b`
// stays a literal.
int compareLiterals(const QString& a, const QString& b) {
    return compareWithLiteral(a.startsWith(u'\'') ? a.mid(1, a.size() - 2) : a, b);
}

// Depth of parentheses at `pos`, outside quoted texts.
int depthAt(const QString& sql, qsizetype pos) {
    int depth = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < pos && i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        // A doubled quote flips the flag twice, so the text it stands in goes on and parentheses
        // after it are still ignored.
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && c == u'(')
            ++depth;
        else if (!quoted && c == u')')
            --depth;
    }
    return depth;
}

// The first match of `re` at depth 0 from `from`, or -1.
QRegularExpressionMatch topLevel(const QString& sql, const QRegularExpression& re, qsizetype from = 0) {
    // Passes over keywords inside subqueries and function calls, such as the FROM of "(SELECT
    // MAX(X) FROM T)". `from` moves only the start of the search; depth is still counted from the
    // start of the statement.
    for (auto it = re.globalMatch(sql, from); it.hasNext();) {
        const auto m = it.next();
        if (depthAt(sql, m.capturedStart()) == 0)
            return m;
    }
    return {};
}

QStringList splitTopLevel(const QString& list) {
    QStringList items;
    qsizetype start = 0;
    // Runs one step past the end so the last item is added too. "A, COALESCE(B, 0), SUM(C)" gives
    // three items, as the comma inside the parentheses has depth 1.
    for (qsizetype i = 0; i <= list.size(); ++i) {
        if (i == list.size() || (list.at(i) == u',' && depthAt(list, i) == 0)) {
            items << list.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    return items;
}

// Finds the function anywhere in the text, so "COALESCE(SUM(X), 0)" counts, while a column named
// SUM_X does not, for want of a parenthesis. The constructor passes a whole select list at once.
bool isAggregate(const QString& item) {
    static const QRegularExpression re(QStringLiteral(R"(\b(SUM|COUNT|AVG|MIN|MAX)\s*\()"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(item).hasMatch();
}

// The item is about to be wrapped in a CAST, where an alias cannot stand: "SUM(V) AS TOTAL"
// becomes "SUM(V)".
QString withoutAlias(const QString& item) {
    static const QRegularExpression re(QStringLiteral(R"(\s+AS\s+\w+$)"), QRegularExpression::CaseInsensitiveOption);
    QString s = item;
    return s.remove(re);
}

// A field as the text a key's literal is compared with: dates as ISO dates.
QString keyText(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(Qt::ISODate);
    // Trimming drops the blanks that pad a fixed-width column, which would make equal keys differ.
    return v.toString().trimmed();
}

// A field as text that compares alike whatever the database returned it as (a number as text or as a number).
QString normalized(const QVariant& v) {
    // A null field compares equal to an empty text, so both fall in the same group.
    if (v.isNull())
        return QString();
    const QString s = keyText(v);
    bool ok = false;
    // The text "12.50" and the number 12.5 both become "12.5"; fifteen significant digits leave
    // out noise in the last bits.
    const double d = s.toDouble(&ok);
    return ok ? QString::number(d, 'g', 15) : s;
}

// The tolerance grows with the larger of the two and never falls under 1e-6: near 2,000,000 a
// difference of 2 still passes. Doubles added in another order can round differently, so exact
// equality would be too strict.
bool sameNumber(double a, double b) {
    return std::abs(a - b) <= 1e-6 * std::max({1.0, std::abs(a), std::abs(b)});
}

// A column whose values tell a family's statements apart: compared with a range (>= and <=) or a value (=).
struct Key {
    QString column;
    bool range = false;
    // One index serves every statement of the part, since a shared skeleton puts their literals in
    // the same order.
    qsizetype low = -1;  // literal index of the lower bound, or of the value
    qsizetype high = -1; // literal index of the upper bound; -1 for a value
};

} // namespace

// Statements that differ only in their keys' values, and what stands for them in the reference.
struct Part {
    QStringList statements;
    QList<QList<Literal>> literals; // of each statement
    QList<Key> keys;
    bool rows = false;             // reads rows, not sums: compared row by row
    bool grouped = false;          // the statements group their rows themselves
    // Positions in the statements' own select list, so check() can read an answer's row with them
    // directly.
    QList<int> aggregates, others; // items of the select list: sums and counts, and the grouping columns
    // Filled by build(): keyExprs runs parallel to `keys`, otherExprs to `others`, aggregateExprs
    // to `aggregates`.
    QStringList keyExprs, otherExprs, aggregateExprs;
    QString head; // the select list as the statements have it, with SELECT
    QString rest; // from FROM on, with the keys' conditions widened and the grouping added

    // Tells whether a reference row belongs to one statement; the caller supplies how a key column
    // is read from the row. Both bounds are inclusive: with 1000 and 1999, the value 1999 matches.
    // A part without keys matches every row.
    bool matches(int statement, const std::function<QString(const QString&)>& keyValue) const {
        const QList<Literal>& lits = literals.at(statement);
        for (const Key& k : keys) {
            const QString value = keyValue(k.column);
            if (k.high < 0) {
                if (compareWithLiteral(value, lits.at(k.low).text) != 0)
                    return false;
            } else if (compareWithLiteral(value, lits.at(k.low).text) < 0 ||
                       compareWithLiteral(value, lits.at(k.high).text) > 0) {
                return false;
            }
        }
        return true;
    }
};

struct GroupByReference::Data {
    QList<Part> parts;
    QString statement, error;
    bool united = false; // the parts go in one UNION ALL, each tagged by its index first
    // columns of the reference's rows after the tag: keys, then grouping columns, then sums, each padded to the
    // widest part
    qsizetype keyColumns = 0, otherColumns = 0;

    QString build(Part& p);
    void split(const QStringList& family);
    void combine();
};

// Finds the keys of a family (statements of one skeleton); when one column takes several values in one statement
// (an OR of entry types), those values name sub-families that are split apart first.
void GroupByReference::Data::split(const QStringList& family) {
    Part p;
    p.statements = family;
    for (const QString& s : family)
        p.literals << literals(s);
    const QString& base = family.first();
    QHash<QString, QList<qsizetype>> equalities;
    QMap<QString, Key> keys;
    // Only literals that differ between statements can become keys; the others stay as fixed
    // conditions. A family of one statement therefore gets no keys.
    for (qsizetype i = 0; i < p.literals.first().size(); ++i) {
        bool varies = false;
        for (const auto& lits : p.literals)
            varies = varies || lits.at(i).text != p.literals.first().at(i).text;
        if (!varies)
            continue;
        static const QRegularExpression condition(QStringLiteral(R"((\w+)\s*(>=|<=|=)\s*$)"));
        // The text before the literal must end in a column name and an operator, as in "C >= ". A
        // value that varies inside BETWEEN or IN fails this and ends the split.
        const auto m = condition.match(base.left(p.literals.first().at(i).start));
        if (!m.hasMatch()) {
            error = QStringLiteral("a value that varies is not a key's condition in: ") + base;
            return;
        }
        const QString column = m.captured(1).toUpper(), op = m.captured(2);
        Key& k = keys[column];
        k.column = column;
        if (op == u"=") {
            equalities[column] << i;
        } else {
            k.range = true;
            (op == u">=" ? k.low : k.high) = i;
        }
    }
    // a column compared with several values in one statement is part of what the statement is, not a key
    QList<qsizetype> identity;
    // With "(T = 1 OR T = 2)" in one statement and "(T = 3 OR T = 4)" in another, T has two
    // varying positions, so both go to `identity` and T stops being a key.
    for (auto it = equalities.cbegin(); it != equalities.cend(); ++it) {
        if (it.value().size() > 1 || keys.value(it.key()).range) {
            identity << it.value();
            keys.remove(it.key());
        } else {
            keys[it.key()].low = it.value().first();
        }
    }
    if (!identity.isEmpty()) {
        // Each sub-family agrees on the identity values, (1, 2) or (3, 4) in that example, so
        // these no longer vary when split() runs on it. Fewer literals vary at each level, which
        // ends the recursion.
        QMap<QStringList, QStringList> subFamilies;
        for (int s = 0; s < family.size(); ++s) {
            QStringList values;
            for (const qsizetype i : identity)
                values << p.literals.at(s).at(i).text;
            subFamilies[values] << family.at(s);
        }
        for (const QStringList& sub : std::as_const(subFamilies))
            split(sub);
        return;
    }
    for (const Key& k : std::as_const(keys)) {
        // A range whose other bound is the same in every statement is refused as well, since a
        // bound that does not vary was never noted.
        if (k.low < 0 || (k.range && k.high < 0)) {
            error = QStringLiteral("a key with one bound alone in: ") + base;
            return;
        }
        p.keys << k;
    }
    parts << p;
}

// The part's statement pieces: the keys' conditions widened to every value asked, the keys grouped on.
QString GroupByReference::Data::build(Part& p) {
    const QString& base = p.statements.first();
    const QList<Literal>& lits = p.literals.first();
    struct Replacement {
        qsizetype start, length;
        QString text;
    };
    QList<Replacement> replacements;
    // Picks the greatest value asked for with sign 1 and the least with -1. Numbers are compared
    // as numbers, so 9 comes before 10.
    const auto extreme = [&](qsizetype index, int sign) {
        QString best = lits.at(index).text;
        for (const auto& l : p.literals)
            if (sign * compareLiterals(l.at(index).text, best) > 0)
                best = l.at(index).text;
        return best;
    };
    for (const Key& k : std::as_const(p.keys)) {
        if (k.high >= 0) {
            // Ranges 1000-1999 and 3000-3999 become 1000-3999. The rows between them are read too,
            // but match no statement in check().
            replacements.append({lits.at(k.low).start, lits.at(k.low).length, extreme(k.low, -1)});
            replacements.append({lits.at(k.high).start, lits.at(k.high).length, extreme(k.high, 1)});
            continue;
        }
        static const QRegularExpression condition(QStringLiteral(R"((\w+)\s*=\s*$)"));
        const auto m = condition.match(base.left(lits.at(k.low).start));
        // The whole condition is replaced, from the column's name to the end of the literal,
        // because the operator changes along with the value.
        const qsizetype start = m.capturedStart(1);
        const qsizetype length = lits.at(k.low).start + lits.at(k.low).length - start;
        // Dates asked one by one become a span from the first to the last; if even one value is
        // not a date, the condition becomes an IN list with each value once.
        bool dates = true;
        QStringList values;
        for (const auto& l : p.literals) {
            dates = dates && isDate(l.at(k.low).text);
            if (!values.contains(l.at(k.low).text))
                values << l.at(k.low).text;
        }
        const QString column = m.captured(1);
        replacements.append(
            {start, length,
             dates ? QStringLiteral("(%1 >= %2 AND %1 <= %3)").arg(column, extreme(k.low, -1), extreme(k.low, 1))
                   : QStringLiteral("%1 IN (%2)").arg(column, values.join(QStringLiteral(", ")))});
    }
    QString sql = base;
    // The offsets belong to the unchanged base text, so the replacements go in from the end
    // backwards.
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement& a, const Replacement& b) { return a.start > b.start; });
    for (const Replacement& r : replacements)
        sql.replace(r.start, r.length, r.text);
    // A semicolon left here would end the statement ahead of the GROUP BY or UNION ALL added
    // later.
    while (sql.endsWith(u';') || sql.endsWith(u' ') || sql.endsWith(u'\n'))
        sql.chop(1);
    static const QRegularExpression orderBy(QStringLiteral(R"(\bORDER\s+BY\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The grouping is appended at the end, where an ORDER BY could not precede it. check() sorts
    // or folds what it reads, so the order carries nothing.
    if (const auto m = topLevel(sql, orderBy); m.hasMatch())
        sql.truncate(m.capturedStart());

    static const QRegularExpression select(QStringLiteral(R"(^\s*SELECT\s+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression from(QStringLiteral(R"(\bFROM\b)"), QRegularExpression::CaseInsensitiveOption);
    const auto s = select.match(sql);
    const auto f = s.hasMatch() ? topLevel(sql, from, s.capturedEnd()) : QRegularExpressionMatch();
    if (!f.hasMatch())
        return QStringLiteral("no select list in: ") + base;
    const QStringList items = splitTopLevel(sql.mid(s.capturedEnd(), f.capturedStart() - s.capturedEnd()));
    // The lists are appended to, so build() must run only once on a part.
    for (int i = 0; i < items.size(); ++i)
        (isAggregate(items.at(i)) ? p.aggregates : p.others) << i;
    p.rows = p.aggregates.isEmpty();
    p.head = sql.left(f.capturedStart());
    p.rest = sql.mid(f.capturedStart());
    if (p.rows)
        return QString(); // read as they are, every key value's rows at once
    // Each item is wrapped in a CAST of its own, and DISTINCT cannot stand inside one.
    if (items.first().startsWith(QStringLiteral("DISTINCT"), Qt::CaseInsensitive))
        return QStringLiteral("a DISTINCT list in: ") + base;

    static const QRegularExpression groupBy(QStringLiteral(R"(\bGROUP\s+BY\s+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList keyColumns;
    for (const Key& k : std::as_const(p.keys))
        keyColumns << k.column;
    // Only keys not yet grouped on are added, ahead of the existing columns: with key D, "GROUP BY
    // BRAND" becomes "GROUP BY D, BRAND".
    if (const auto m = topLevel(p.rest, groupBy); m.hasMatch()) {
        p.grouped = true;
        QStringList grouping = splitTopLevel(p.rest.mid(m.capturedEnd()));
        QStringList missing;
        for (const QString& c : std::as_const(keyColumns))
            if (!grouping.contains(c, Qt::CaseInsensitive))
                missing << c;
        if (!missing.isEmpty())
            p.rest.insert(m.capturedEnd(), missing.join(QStringLiteral(", ")) + QStringLiteral(", "));
    } else if (!keyColumns.isEmpty()) {
        p.rest += QStringLiteral(" GROUP BY ") + keyColumns.join(QStringLiteral(", "));
    }
    // A fixed type for every key and grouping column lets the branches of a UNION ALL line up
    // whatever the columns' own types are.
    const auto text = [](const QString& e) { return QStringLiteral("CAST(%1 AS VARCHAR(40))").arg(e); };
    for (const QString& c : std::as_const(keyColumns))
        p.keyExprs << text(c);
    for (const int i : std::as_const(p.others))
        p.otherExprs << text(withoutAlias(items.at(i)));
    for (const int i : std::as_const(p.aggregates))
        p.aggregateExprs << QStringLiteral("CAST(%1 AS DOUBLE PRECISION)").arg(withoutAlias(items.at(i)));
    return QString();
}

void GroupByReference::Data::combine() {
    if (parts.isEmpty()) {
        error = QStringLiteral("no statement of the build computes a figure");
        return;
    }
    for (Part& p : parts) {
        const QString problem = build(p);
        if (!problem.isEmpty()) {
            error = problem;
            return;
        }
    }
    // A single part that reads rows is sent without casts or padding, so its fields keep the names
    // by which check() finds the keys.
    if (parts.size() == 1 && parts.first().rows) {
        statement = parts.first().head + parts.first().rest;
        return;
    }
    qsizetype aggregates = 0;
    for (const Part& p : std::as_const(parts)) {
        // Rows are accepted only from a part that stands alone; beside any other part they end
        // here, even if that one reads rows as well.
        if (p.rows) {
            error = QStringLiteral("rows and sums in one build");
            return;
        }
        keyColumns = std::max(keyColumns, p.keyExprs.size());
        otherColumns = std::max(otherColumns, p.otherExprs.size());
        aggregates = std::max(aggregates, p.aggregateExprs.size());
    }
    united = parts.size() > 1;
    QStringList selects;
    for (int i = 0; i < parts.size(); ++i) {
        const Part& p = parts.at(i);
        // UNION ALL needs the same number of columns in each branch. With two key columns in the
        // widest part, a part with one key gets a typed NULL as its second.
        const auto padded = [](QStringList list, qsizetype size, const char* type) {
            while (list.size() < size)
                list << QStringLiteral("CAST(NULL AS %1)").arg(QLatin1String(type));
            return list;
        };
        QStringList columns;
        if (united)
            columns << QString::number(i);
        columns << padded(p.keyExprs, keyColumns, "VARCHAR(40)") << padded(p.otherExprs, otherColumns, "VARCHAR(40)")
                << padded(p.aggregateExprs, aggregates, "DOUBLE PRECISION");
        selects << QStringLiteral("SELECT %1 %2").arg(columns.join(QStringLiteral(", ")), p.rest);
    }
    statement = selects.join(QStringLiteral(" UNION ALL "));
}

GroupByReference::GroupByReference(const QStringList& statements) : d(std::make_unique<Data>()) {
    QStringList distinct = statements;
    distinct.removeDuplicates();
    QMap<QString, QStringList> families;
    // Keeps the families in the order first seen, since the map sorts them by their text.
    QStringList order;
    for (const QString& s : std::as_const(distinct)) {
        const QString key = skeleton(s);
        if (!families.contains(key))
            order << key;
        families[key] << s;
    }
    for (const QString& key : std::as_const(order)) {
        const QStringList& family = families.value(key);
        if (family.size() == 1) {
            // sent once: a figure only when it sums or counts
            static const QRegularExpression from(QStringLiteral(R"(\bFROM\b)"),
                                                 QRegularExpression::CaseInsensitiveOption);
            // Looks only at the select list, so a sum inside a subquery of the WHERE clause does
            // not make the statement a figure.
            if (!isAggregate(family.first().left(topLevel(family.first(), from).capturedStart())))
                continue;
        }
        d->split(family);
        if (!d->error.isEmpty())
            return;
    }
    d->combine();
    if (!d->error.isEmpty())
        d->statement.clear();
}

GroupByReference::~GroupByReference() = default;

QString GroupByReference::statement() const {
    return d->statement;
}

int GroupByReference::statementsCovered() const {
    // Counts distinct statements: repeats were removed before the families were made, and those
    // left out belong to no part.
    int n = 0;
    for (const Part& p : std::as_const(d->parts))
        n += static_cast<int>(p.statements.size());
    return n;
}

QString GroupByReference::check(const QSqlDatabase& db) const {
    if (d->statement.isEmpty())
        return d->error;
    QString error;
    QSqlRecord record;
    const std::optional<Rows> reference = rowsOf(db, d->statement, &error, &record);
    if (!reference)
        return error;
    // The tag, when there is one, moves every other column one place to the right.
    const int offset = d->united ? 1 : 0;
    for (int i = 0; i < d->parts.size(); ++i) {
        const Part& p = d->parts.at(i);
        Rows mine;
        for (const auto& row : *reference)
            if (!d->united || row.first().toInt() == i)
                mine << row;
        for (int s = 0; s < p.statements.size(); ++s) {
            const std::optional<Rows> answer = rowsOf(db, p.statements.at(s), &error);
            if (!answer)
                return error;
            const auto differs = [&](const QString& what) {
                return QStringLiteral("%1 for: %2").arg(what, p.statements.at(s));
            };
            if (p.rows) {
                QStringList expected, got;
                for (const auto& row : mine) {
                    const auto keyValue = [&](const QString& column) {
                        return keyText(row.value(record.indexOf(column)));
                    };
                    // Several statements may claim the same reference row, as when their ranges
                    // overlap; each is checked on its own against all the part's rows.
                    if (p.matches(s, keyValue)) {
                        QStringList fields;
                        for (const QVariant& v : row)
                            fields << normalized(v);
                        expected << fields.join(u'|');
                    }
                }
                for (const auto& row : *answer) {
                    QStringList fields;
                    for (const QVariant& v : row)
                        fields << normalized(v);
                    got << fields.join(u'|');
                }
                // Sorting makes the comparison independent of row order while repeated rows still
                // count. When only contents differ, the message shows two equal counts.
                expected.sort();
                got.sort();
                if (expected != got)
                    return differs(QStringLiteral("%1 rows instead of %2").arg(expected.size()).arg(got.size()));
                continue;
            }
            // the statement's answer and the reference's rows of its keys, folded by grouping columns
            QMap<QStringList, QList<double>> expected, got;
            // A list seen for the first time is empty; resizing fills it with zeros before the
            // values are added.
            const auto add = [](QList<double>& sums, const QList<double>& values) {
                sums.resize(values.size());
                for (qsizetype j = 0; j < values.size(); ++j)
                    sums[j] += values.at(j);
            };
            const qsizetype keys = p.keyExprs.size();
            // With a tag, two key columns and one grouping column, the keys are at 1 and 2, the
            // grouping column at 3 and the sums from 4 on. Padding counts in these offsets but is
            // never read.
            const qsizetype firstOther = offset + d->keyColumns;
            const qsizetype firstAggregate = firstOther + d->otherColumns;
            for (const auto& row : mine) {
                const auto keyValue = [&](const QString& column) {
                    for (qsizetype k = 0; k < keys; ++k)
                        if (p.keys.at(k).column == column)
                            return keyText(row.value(offset + k));
                    return QString();
                };
                if (!p.matches(s, keyValue))
                    continue;
                QStringList grouping;
                for (qsizetype j = 0; j < p.others.size(); ++j)
                    grouping << normalized(row.value(firstOther + j));
                QList<double> values;
                // A NULL sum reads as 0, on this side and in the statement's own answer alike.
                for (qsizetype j = 0; j < p.aggregates.size(); ++j)
                    values << row.value(firstAggregate + j).toDouble();
                add(expected[grouping], values);
            }
            // An aggregate without GROUP BY answers with one row even when nothing matches,
            // whereas the reference, grouped on its keys, has no row for it. A group of zeros
            // stands in for that row.
            if (!p.grouped && expected.isEmpty())
                expected[{}] = QList<double>(p.aggregates.size(), 0.0);
            for (const auto& row : *answer) {
                QStringList grouping;
                for (const int j : p.others)
                    grouping << normalized(row.value(j));
                QList<double> values;
                for (const int j : p.aggregates)
                    values << row.value(j).toDouble();
                add(got[grouping], values);
            }
            // Compared before the sums, so each group looked up in `expected` below is known to
            // exist.
            if (expected.keys() != got.keys())
                return differs(QStringLiteral("%1 groups instead of %2").arg(expected.size()).arg(got.size()));
            for (auto it = got.cbegin(); it != got.cend(); ++it)
                for (qsizetype j = 0; j < it.value().size(); ++j)
                    if (!sameNumber(it.value().at(j), expected.value(it.key()).value(j)))
                        return differs(QStringLiteral("%1 instead of %2")
                                           .arg(expected.value(it.key()).value(j))
                                           .arg(it.value().at(j)));
        }
    }
    return QString();
}

} // namespace Bench
