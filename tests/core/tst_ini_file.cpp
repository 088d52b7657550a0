/*
 * Checks IniFile from two sides, reading configuration files from disk and rewriting their text. A
 * slot ending in _data fills a table, and Qt Test runs its partner once per row. Regular files go
 * through write(), which puts raw bytes on disk; the IniFile built on that path is then asked for
 * exists(), problem() and value(). Rewriting stays in memory: withValues() returns new text, and
 * fromBytes() reads it back to show that both sides agree.
 */
#include "core/ini_file.h"
#include "os_test.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace gi;

class TestIniFile : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString write(const QByteArray& bytes) {
        const QString path = m_dir.filePath(QStringLiteral("test.INI"));
        QFile file(path);
        // A failing QVERIFY returns without a value, which a function returning a QString cannot
        // do, so an unwritable file ends the whole run here.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        // The bytes may still sit in QFile's buffer; its destructor flushes and closes on return,
        // before the caller opens the path.
        file.write(bytes);
        return path;
    }

private slots:
    void windowsRules_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // Porta stands three times (commented out, 3050, 9999) and Skin under Mascaras alone, so
        // the rows can tell the right line from a near match.
        const QByteArray base = "; comment line\r\n[Mascaras]\r\nSkin=1\r\n  Data_gravacao =  yyyy-mm-dd  \r\n"
                                "[DataBase]\r\nProtocolo=firebird-2.0\r\nHost=\r\nSenha=\"se cret\"\r\n"
                                ";Porta=1\r\nPorta=3050\r\nPorta=9999\r\n";
        QTest::newRow("plain") << base << "Mascaras"
                               << "Skin"
                               << "1";
        QTest::newRow("case-insensitive names") << base << "MASCARAS"
                                                << "data_GRAVACAO"
                                                << "yyyy-mm-dd";
        QTest::newRow("empty value") << base << "DataBase"
                                     << "Host"
                                     << "";
        // An absent key reads like the empty Host= above, so value() alone cannot tell the two
        // apart.
        QTest::newRow("missing key") << base << "DataBase"
                                     << "Usuario"
                                     << "";
        QTest::newRow("missing section") << base << "Outros"
                                         << "Skin"
                                         << "";
        QTest::newRow("key in another section") << base << "DataBase"
                                                << "Skin"
                                                << "";
        QTest::newRow("quotes removed") << base << "DataBase"
                                        << "Senha"
                                        << "se cret";
        QTest::newRow("comment ignored, first wins") << base << "DataBase"
                                                     << "Porta"
                                                     << "3050";
        QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF[A]\nNome=Ação\n") << "A"
                                        << "Nome"
                                        << "Ação";
        // E7 followed by E3 is not valid UTF-8, so the line has to be read as Windows-1252. Byte
        // 80 rules out Latin-1, where it is a control character and not the euro sign.
        QTest::newRow("windows-1252") << QByteArray("[A]\nNome=A\xE7\xE3o \x80\n") << "A"
                                      << "Nome"
                                      << "Ação €";
        QTest::newRow("unix line ends") << QByteArray("[A]\nX=1\n[B]\nX=2") << "b"
                                        << "x"
                                        << "2";
        QTest::newRow("carriage returns alone") << QByteArray("[A]\rX=1\r[B]\rX=2\r") << "b"
                                                << "x"
                                                << "2";
        // one stray byte spoils its own line only
        QTest::newRow("utf-8 beside a stray byte") << QByteArray("[A]\nNome=demó.db\nOutro=a\xE7\n") << "A"
                                                   << "Nome"
                                                   << "demó.db";
        QTest::newRow("the line of the stray byte") << QByteArray("[A]\nNome=demó.db\nOutro=a\xE7\n") << "A"
                                                    << "Outro"
                                                    << "aç";
    }
    void windowsRules() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const IniFile ini(write(content));
        QVERIFY(ini.exists());
        QCOMPARE(ini.problem(), QString());
        QCOMPARE(ini.value(section, key), expected);
    }

    // What is no configuration file says why, one cause per message, and gives no values.
    void notAConfiguration_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");
        QTest::newRow("folder") << "folder"
                                << "é uma pasta, não um arquivo.";
        QTest::newRow("pipe") << "pipe"
                              << "não é um arquivo comum.";
        QTest::newRow("utf-16 with its mark") << "utf16bom"
                                              << "está gravado em UTF-16: grave-o em UTF-8.";
        QTest::newRow("utf-16 without a mark") << "utf16"
                                               << "está gravado em UTF-16: grave-o em UTF-8.";
        QTest::newRow("binary") << "binary"
                                << "tem bytes nulos: não é um arquivo de texto.";
    }
    void notAConfiguration() {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QString path = m_dir.filePath(kind);
        if (kind == u"folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == u"pipe") {
            if (!ostest::available())
                QSKIP("no named pipes in this system's file system");
            // Nothing writes to this pipe. On POSIX a blocking open for reading would wait for a
            // writer, so IniFile has to look at the kind of file before such an open, or the row
            // hangs.
            QVERIFY(ostest::makeFifo(path));
        } else {
            // These 30 ASCII characters become 60 bytes in UTF-16, half of them zero. Unmarked
            // UTF-16 is thus full of null bytes too, yet must get its own message and not the one
            // for binary files.
            const QString text = QStringLiteral("[DataBase]\nProtocolo=sqlite-3\n");
            QByteArray bytes;
            // The text takes 11 + 19 = 30 bytes, and the length of 31 adds the null after them.
            // Without a length QByteArray would stop at that null and leave plain text.
            if (kind == u"binary")
                bytes = QByteArray("[DataBase]\nProtocolo=sqlite-3\n\0\x01\x02", 31);
            else
                bytes = (kind == u"utf16bom" ? QByteArray("\xFF\xFE") : QByteArray()) +
                        QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
            path = write(bytes);
        }
        const IniFile ini(path);
        QVERIFY(ini.exists());
        QCOMPARE(ini.problem(), problem);
        // In the rows that write a file the key is really there, so the empty answer shows that
        // its value is held back.
        QCOMPARE(ini.value(QStringLiteral("DataBase"), QStringLiteral("Protocolo")), QString());
    }

    // Setting the connection keys keeps every other line: comments, other keys, other sections.
    void withValues_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString masks = QStringLiteral("[Mascaras]\n; dates\nData_display=dd/mm/yyyy\n");
        // The section is found despite its lower case and keeps its own spelling, while host=old
        // becomes Host=srv in place. Porta has no line yet, so it goes after the last filled line
        // of the section, before the blank one. Host=x under Outra stays.
        QTest::newRow("keys replaced and added, others kept")
            << masks + QStringLiteral("\n[database]\nhost=old\n; the server\nTempo_limite=30\n\n[Outra]\nHost=x\n")
            << masks + QStringLiteral("\n[database]\nHost=srv\n; the server\nTempo_limite=30\nPorta=5432\n\n"
                                      "[Outra]\nHost=x\n");
        QTest::newRow("a commented key stays a comment")
            << QStringLiteral("[DataBase]\n;Host=old\n")
            << QStringLiteral("[DataBase]\n;Host=old\nHost=srv\nPorta=5432\n");
        // A new section goes to the end behind a blank line; for empty text, in the next row, that
        // blank line is left out.
        QTest::newRow("missing section") << masks << masks + QStringLiteral("\n[DataBase]\nHost=srv\nPorta=5432\n");
        QTest::newRow("empty text") << QString() << QStringLiteral("[DataBase]\nHost=srv\nPorta=5432\n");
    }
    void withValues() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString written = IniFile::withValues(
            text, QStringLiteral("DataBase"),
            {{QStringLiteral("Host"), QStringLiteral("srv")}, {QStringLiteral("Porta"), QStringLiteral("5432")}});
        QCOMPARE(written, expected);
        // The first of two equal keys wins on reading, so this would fail if the new Host were
        // added below an old one.
        QCOMPARE(IniFile::fromBytes(written.toUtf8()).value(QStringLiteral("DataBase"), QStringLiteral("Host")),
                 QStringLiteral("srv"));
    }

    void missingFile() {
        const IniFile ini(m_dir.filePath(QStringLiteral("nowhere.INI")));
        // exists() is what tells a missing file from an empty one, since value() gives an empty
        // string for both.
        QVERIFY(!ini.exists());
        QCOMPARE(ini.value(QStringLiteral("DataBase"), QStringLiteral("Host")), QString());
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"
