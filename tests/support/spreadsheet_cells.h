#pragma once

#include "os_test.h"

#include <QMap>
#include <QString>
#include <QXmlStreamReader>

// The cells of the first sheet of an .xlsx file, as read from the file: reference ("E4") → "kind:value", the kind "n"
// for a number and the file's own for a text ("inlineStr", "str"), with the text as value. `styles`, when given,
// gets each cell's style number (empty for a cell without a style).
inline QMap<QString, QString> spreadsheetCells(const QString& path, QMap<QString, QString>* styles = nullptr) {
    QMap<QString, QString> cells;
    QXmlStreamReader xml(gi::ostest::zipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref, kind;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"c") {
            ref = xml.attributes().value(QLatin1String("r")).toString();
            kind = xml.attributes().value(QLatin1String("t")).toString();
            if (styles)
                styles->insert(ref, xml.attributes().value(QLatin1String("s")).toString());
        } else if (xml.isStartElement() && (xml.name() == u"v" || xml.name() == u"t")) {
            cells.insert(ref, (kind.isEmpty() ? QStringLiteral("n") : kind) + u':' + xml.readElementText());
        }
    }
    return cells;
}
