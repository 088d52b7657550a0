#include "core/ini_file.h"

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
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        file.write(bytes);
        return path;
    }

private slots:
    void windowsRules_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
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
        QTest::newRow("windows-1252") << QByteArray("[A]\nNome=A\xE7\xE3o \x80\n") << "A"
                                      << "Nome"
                                      << "Ação €";
        QTest::newRow("unix line ends") << QByteArray("[A]\nX=1\n[B]\nX=2") << "b"
                                        << "x"
                                        << "2";
    }
    void windowsRules() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const IniFile ini(write(content));
        QVERIFY(ini.exists());
        QCOMPARE(ini.value(section, key), expected);
    }

    void missingFile() {
        const IniFile ini(m_dir.filePath(QStringLiteral("nowhere.INI")));
        QVERIFY(!ini.exists());
        QCOMPARE(ini.value(QStringLiteral("DataBase"), QStringLiteral("Host")), QString());
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"
