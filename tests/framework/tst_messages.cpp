/*
 * Puts up the program's real message boxes in tests and checks their size, wrapping, copied text
 * and answers. A test first makes a ShownBoxes, which installs itself as the driver of ModalHost,
 * and then calls a function of Messages. The driver runs the test's callback on the box before
 * that call returns, so checks of the box live in the callback and checks of the outcome follow
 * the call. The driver is one shared slot, so only one ShownBoxes may live at a time.
 */
#include "core/db/connection.h"
#include "core/db/database_error.h"
#include "framework/message_dialog.h"
#include "framework/messages.h"
#include "framework/modal_host.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>

using namespace gi;

namespace {

// What the server says when nobody listens on its port, as the connection test and the start-up report it.
QString refusedConnection() {
    // Yields the text of the DatabaseError thrown by connect(). An empty result means that nothing
    // was thrown, which the caller must treat as a failure.
    ConnectionSettings settings;
    settings.protocol = QStringLiteral("postgresql-9");
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = 1;
    settings.database = QStringLiteral("erp_da_empresa_com_um_nome_comprido");
    settings.user = QStringLiteral("gestao_indicadores");
    Connection connection;
    connection.setSettings(settings);
    try {
        connection.connect();
    } catch (const DatabaseError& e) {
        return e.message();
    }
    return {};
}

// Has no space in it, so a message that carries it holds one very long run of characters to wrap.
const QString kLongPath = QStringLiteral("/home/usuario.da.empresa/.config/gestao-indicadores/configuracoes/"
                                         "servidor-central-da-garagem-principal/gestao-indicadores.INI");

// Real boxes, shown offscreen through the modal host: `look` runs on each box as it is up, then the box closes.
class ShownBoxes {
public:
    // The driver keeps a copy of `look` but a bare pointer to this object, so the object must
    // outlive each box shown through it.
    explicit ShownBoxes(std::function<void(MessageDialog*)> look) {
        ModalHost::setDriver([this, look](QDialog* d) {
            // Another kind of dialog gives null here: it is still counted and closed, but `look`
            // is not run on it.
            auto* box = qobject_cast<MessageDialog*>(d);
            ++m_shown;
            if (box)
                look(box);
            // A callback that pressed a button has closed the box already. Rejecting it again
            // would overwrite the result that the button set.
            if (d->isVisible())
                d->reject();
        });
    }
    // Clears the driver instead of putting back an earlier one, so that no later dialog calls into
    // a destroyed object.
    ~ShownBoxes() { ModalHost::setDriver(nullptr); }
    // A copy would clear the driver on its destruction while the original still needs it.
    ShownBoxes(const ShownBoxes&) = delete;
    ShownBoxes& operator=(const ShownBoxes&) = delete;
    int shown() const { return m_shown; }

private:
    int m_shown = 0;
};

// Finds the label by its object name and gives null when the box has none, so checkWhole tests it
// before use.
QLabel* textOf(MessageDialog* box) {
    return box->findChild<QLabel*>(QStringLiteral("texto"));
}

// The whole text of the box is on screen: the box within the screen's free area, the label at least as wide as its
// longest word and as tall as its wrapped text, and its scroll area showing all of it.
void checkWhole(MessageDialog* box, const QString& text, bool scrolls) {
    // A failed QVERIFY or QCOMPARE in here returns from this helper only. The test is marked as
    // failed, yet the caller's callback carries on with its next line.
    const QRect free = box->screen()->availableGeometry();
    QVERIFY2(free.contains(box->frameGeometry()), qPrintable(QStringLiteral("box %1,%2 %3×%4 on a screen of %5×%6")
                                                                 .arg(box->x())
                                                                 .arg(box->y())
                                                                 .arg(box->width())
                                                                 .arg(box->height())
                                                                 .arg(free.width())
                                                                 .arg(free.height())));
    QLabel* label = textOf(box);
    QVERIFY(label && label->isVisible());
    QCOMPARE(label->text(), text);
    QVERIFY(label->wordWrap());
    QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(QString::number(label->width())));
    // The height needed depends on the width the label got: a narrower label wraps into more lines
    // and needs more height.
    QVERIFY2(label->height() >= label->heightForWidth(label->width()),
             qPrintable(QStringLiteral("%1 < %2").arg(label->height()).arg(label->heightForWidth(label->width()))));
    auto* scroll = box->findChild<QScrollArea*>(QStringLiteral("rolagem"));
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    // Compares both ways: a bar on a text that should fit fails, and so does a missing bar on the
    // text that should scroll.
    QCOMPARE(scroll->verticalScrollBar()->isVisible(), scrolls);
    // geometry() is relative to the label's parent, so this needs the parent to share the
    // viewport's origin. A scrolled text is left out, being taller than the viewport by design.
    if (!scrolls)
        QVERIFY(scroll->viewport()->rect().contains(label->geometry()));
    // the caption shows whole in the title bar
    QVERIFY(box->width() >= box->fontMetrics().horizontalAdvance(box->windowTitle()) + 50);
}

} // namespace

// QtTest runs the private slots in the order they are declared. A slot ending in _data fills a
// table, and its namesake then runs once for each row.
class TestMessages : public QObject {
    Q_OBJECT

private slots:
    // The tests count the boxes that reach the modal host, so no handler may stand in for them.
    void initTestCase() { Messages::setHandler(nullptr); }

    // The program's longest messages, each in its own box: shown whole, wrapped within the screen, and the box can
    // still be made wider by hand.
    void longMessagesShowWhole_data() {
        // The kind travels as an int and is cast back in the test. Only the System kind passes
        // caption and detail on; rows of the other kinds must give the caption they expect to see
        // and an empty detail.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("scrolls");
        const QString refused = refusedConnection();
        // Stops before any row is added when there is no error text to build the rows on.
        QVERIFY(!refused.isEmpty());
        QTest::newRow("connection test") << int(ShownMessage::Kind::Error) << Messages::appCaption()
                                         << QStringLiteral("Não foi possível conectar ao banco: %1.").arg(refused)
                                         << QString() << false;
        QTest::newRow("start-up, caption BI, server's words as details")
            << int(ShownMessage::Kind::System) << QStringLiteral("BI")
            << QStringLiteral("Falha em estabelecer conexão com o Servidor de Dados.") << refused << false;
        QTest::newRow("connection saved") << int(ShownMessage::Kind::Plain) << Messages::appCaption()
                                          << QStringLiteral("Conexão gravada em %1. Ela vale a partir da próxima vez "
                                                            "que o programa for aberto.")
                                                 .arg(kLongPath)
                                          << QString() << false;
        QTest::newRow("demo created")
            << int(ShownMessage::Kind::Plain) << Messages::appCaption()
            << QStringLiteral("Banco de demonstração criado em %1 e configuração gravada em %2.\n\n"
                              "Entre com o usuário DEMO e a senha 1234.")
                   .arg(QStringLiteral("/home/usuario.da.empresa/.local/share/gestao-indicadores/demo.db"), kLongPath)
            << QString() << false;
        QTest::newRow("keyring warning")
            << int(ShownMessage::Kind::Warning) << Messages::appCaption()
            << QStringLiteral("O chaveiro da sessão não está disponível (The name org.freedesktop.secrets was not "
                              "provided by any .service files).\n\nA senha não foi gravada: ela será pedida ao "
                              "entrar no programa.")
            << QString() << false;
        QTest::newRow("question") << int(ShownMessage::Kind::Question) << Messages::appCaption()
                                  << QStringLiteral("O período tem 240 meses. Deseja montar o gráfico assim mesmo?")
                                  << QString() << false;
        // One arg() replaces both %1 markers, so the path appears twice, joined by a slash and
        // with no space between.
        QTest::newRow("a word longer than the usual width")
            << int(ShownMessage::Kind::Error) << Messages::appCaption()
            << QStringLiteral("Não foi possível gravar %1/%1.").arg(kLongPath) << QString() << false;
        // 120 lines joined by line breaks: at 15 pixels a line, for example, that takes 1800
        // pixels. It is the only row that expects the vertical scroll bar.
        QStringList lines;
        for (int i = 1; i <= 120; ++i)
            lines << QStringLiteral("Linha %1: o texto lido do banco não é válido na codificação da conexão.").arg(i);
        QTest::newRow("taller than the screen")
            << int(ShownMessage::Kind::Warning) << Messages::appCaption() << lines.join(u'\n') << QString() << true;
    }
    void longMessagesShowWhole() {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QString, detail);
        QFETCH(bool, scrolls);
        // Capturing by reference is sound here, as the callback runs inside the Messages call
        // below, while these locals are alive. A check that fails leaves the callback only, and
        // the driver still closes the box.
        ShownBoxes boxes([&](MessageDialog* box) {
            QCOMPARE(box->windowTitle(), caption);
            checkWhole(box, text, scrolls);
            // Together these two show that the width is not fixed: there is room to grow and to
            // shrink.
            QVERIFY(box->maximumWidth() > box->width());
            QVERIFY(box->minimumWidth() < box->width());
            // The details start hidden. Opening them changes what the box has to hold, so the
            // whole text is checked a second time afterwards.
            if (!detail.isEmpty()) {
                auto* details = box->findChild<QPlainTextEdit*>(QStringLiteral("detalhes"));
                QVERIFY(!details->isVisible());
                QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("mostrarDetalhes")), Qt::LeftButton);
                QVERIFY(details->isVisible());
                QCOMPARE(details->toPlainText(), detail);
                checkWhole(box, text, scrolls);
            }
            // made wider by hand, it wraps its text to the new width
            const int lines = textOf(box)->height();
            // `lines` is the label's height in pixels, not a count of lines. With 150 pixels more
            // width, a wrapped text may lose lines and a short one keeps its height, but neither
            // may grow.
            box->resize(box->width() + 150, box->height());
            // Lets pending layout work finish, so that the label is measured at its new width.
            QApplication::processEvents();
            QVERIFY(textOf(box)->height() <= lines);
            QVERIFY(textOf(box)->height() >= textOf(box)->heightForWidth(textOf(box)->width()));
        });
        switch (ShownMessage::Kind(kind)) {
        case ShownMessage::Kind::Error:
            Messages::error(text);
            break;
        case ShownMessage::Kind::System:
            Messages::systemError(text, caption, detail);
            break;
        case ShownMessage::Kind::Warning:
            Messages::warning(text);
            break;
        case ShownMessage::Kind::Question:
            Messages::question(text);
            break;
        default:
            Messages::show(text);
        }
        // Without a box the callback would never run and its checks would pass unnoticed; the
        // count rules that out.
        QCOMPARE(boxes.shown(), 1);
    }

    // Ctrl+C copies what is selected, or with nothing selected the whole message with its caption and details.
    void textIsCopied() {
        const QString text = QStringLiteral("Falha em estabelecer conexão com o Servidor de Dados.");
        QStringList copied;
        ShownBoxes boxes([&](MessageDialog* box) {
            // Three copies in turn: with the key sent to the box, with the label focused but
            // nothing selected, and with a selection.
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            copied << QApplication::clipboard()->text();
            QLabel* label = textOf(box);
            label->setFocus();
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            copied << QApplication::clipboard()->text();
            // Five characters from position 0 of the text: "Falha".
            label->setSelection(0, 5);
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            copied << QApplication::clipboard()->text();
        });
        Messages::systemError(text, QStringLiteral("BI"), QStringLiteral("connection refused"));
        // Caption, text and details are each parted by an empty line.
        const QString whole = QStringLiteral("BI\n\n") + text + QStringLiteral("\n\nconnection refused");
        QCOMPARE(copied, QStringList({whole, whole, QStringLiteral("Falha")}));
    }

    // A question is answered by its buttons: "Sim" is yes; "Não", the default, and Esc are no.
    void questionsAreAnswered_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Sim") << "Sim" << true;
        QTest::newRow("Não") << "Não" << false;
        QTest::newRow("Enter on the default") << "Enter" << false;
        QTest::newRow("Esc") << "Esc" << false;
    }
    void questionsAreAnswered() {
        QFETCH(QString, press);
        QFETCH(bool, answer);
        ShownBoxes boxes([&](MessageDialog* box) {
            if (press == u"Esc" || press == u"Enter") {
                // The key goes to the focused widget, as a real key press would, and to the box
                // itself only if nothing has the focus.
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                                press == u"Esc" ? Qt::Key_Escape : Qt::Key_Return);
                return;
            }
            for (QPushButton* button : box->findChildren<QPushButton*>())
                if (button->text() == press)
                    QTest::mouseClick(button, Qt::LeftButton);
        });
        // The call returns once the callback has closed the box, so its result is the answer given
        // there.
        QCOMPARE(Messages::question(QStringLiteral("Deseja salvar o gráfico em PDF?")), answer);
    }
};

// Makes the application object that widgets need and runs the class. The .moc file is included
// below because a Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
