/*
 * Draws small charts in a real TChartView and checks what a user gets from it: clicks, hover tips,
 * repainting, image export, clipboard copy, printing and preview. Each test starts from a fresh,
 * exposed view, and the pixel tests grab it as an image and look for bars by exact colour, then
 * send mouse events at the positions found. The export and print tests replace the file dialog,
 * the message boxes and the modal dialogs with scripted answers, then judge the result by the
 * files written. Those scripted answers are global, so they must be removed before the next test
 * runs.
 */
#include "chart_fixtures.h"
#include "framework/chart_print.h"
#include "framework/chart_view.h"
#include "framework/file_chooser.h"
#include "framework/messages.h"
#include "framework/modal_host.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace gi;

using namespace ChartFixtures;

namespace {

// Left and right edges of the runs of `color` along row y.
QList<std::pair<int, int>> runsOf(const QImage& image, int y, const QColor& color) {
    // Both edges are inclusive: blue at x 10 to 12 and at x 20 gives {10, 12} and {20, 20}. The
    // colour must match exactly, so a blended or outlined pixel ends a run or shortens it at its
    // edge.
    QList<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) != color)
            continue;
        // A pixel directly right of the last run extends it; a gap of even one pixel starts a new
        // run.
        if (!runs.isEmpty() && runs.last().second == x - 1)
            runs.last().second = x;
        else
            runs.append({x, x});
    }
    return runs;
}

// The first 64 bytes are enough to tell a file's kind by its signature. A file that cannot be
// opened gives an empty array, which fails a comparison with any non-empty signature.
QByteArray fileHead(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(64) : QByteArray();
}

// Answers the file dialog and the message boxes for as long as it lives, recording what they were asked.
struct AnsweredDialogs {
    // One entry per question, in the order asked, so a test can check both the texts and that
    // nothing was asked at all.
    QStringList asked, suggested, messages;
    explicit AnsweredDialogs(const QString& path, bool answerYes = false) {
        // The handlers keep a pointer to this object, so it has to stay in place until the
        // destructor removes them. An empty path plays the user cancelling the file dialog.
        FileChooser::setChooser([this, path](const QString& caption, const QString& suggestedName) {
            asked << caption;
            suggested << suggestedName;
            return path;
        });
        Messages::setHandler([this](const ShownMessage& m) { messages << m.text; });
        Messages::setQuestionAnswer(answerYes);
    }
    // The modal driver is cleared here too, although the tests install it themselves: its lambda
    // refers to locals of the test and must not be called after the test has ended.
    ~AnsweredDialogs() {
        FileChooser::setChooser(nullptr);
        Messages::setHandler(nullptr);
        ModalHost::setDriver(nullptr);
    }
};

// The text must match in full, including the "…" character of entries that open a dialog. Returns
// null when there is no such action, so callers verify the pointer before triggering it.
QAction* actionNamed(QWidget* view, const QString& text) {
    for (QAction* action : view->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Points the printer at a PDF file, on a portrait page.
void printToPortraitPdf(QPrinter& printer, const QString& path) {
    // Portrait is the opposite of what the chart prints on, so a landscape page in the file shows
    // that printing itself turned it.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Portrait);
}

} // namespace

class TestChartView : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. The fixed size keeps the rows sampled by
    // the tests, such as y = 300 of 380, inside the view, and the flat drawing gives each bar one
    // plain colour to search for. The window has to be exposed before mouse events and grabs are
    // meaningful.
    void init() {
        m_view = std::make_unique<TChartView>();
        m_view->resize(600, 380);
        m_view->chart().setView3D(false);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }
    // Destroys the view together with its chart, so no series, goal line or hover state reaches
    // the next test.
    void cleanup() { m_view.reset(); }

    void clickOnABarReportsItsIndex() {
        Chart& chart = m_view->chart();
        // An inactive series placed first shows that the reported series number counts hidden
        // series as well: the bars are number 1, not 0.
        chart.addSeries(SeriesKind::Line).setActive(false);
        const QColor blue(40, 80, 220);
        Series& bars = chart.addSeries(SeriesKind::Bar);
        for (int i = 0; i < 5; ++i)
            bars.Add(100, QStringLiteral("%1/2024").arg(i + 1), winFromColor(blue));
        QSignalSpy clicks(&chart, &Chart::OnClickSeries);

        const QImage picture = m_view->grab().toImage();
        // Two thirds down the view (253 of 380) is a row that crosses all five bars, which have
        // equal values.
        const int y = picture.height() * 2 / 3;
        const QList<std::pair<int, int>> runs = runsOf(picture, y, blue);
        QCOMPARE(runs.size(), 5);

        // Image columns are used directly as widget coordinates, which holds when the device pixel
        // ratio is 1.
        const QPoint third((runs[2].first + runs[2].second) / 2, y);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::ShiftModifier, third);
        QCOMPARE(clicks.count(), 1);
        // Taking the entry out empties the spy, so the checks below can expect a count of 0 rather
        // than 1.
        const QList<QVariant> args = clicks.takeFirst();
        QCOMPARE(args.at(0).toInt(), 1); // the bar series is the chart's second
        QCOMPARE(args.at(1).toInt(), 2);
        QCOMPARE(args.at(2).value<Qt::MouseButton>(), Qt::LeftButton);
        QCOMPARE(args.at(3).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
        QCOMPARE(args.at(4).toInt(), third.x());
        QCOMPARE(args.at(5).toInt(), third.y());

        // Two misses: the middle of the gap between the third and fourth bars, then a point in the
        // third bar's column but near the top edge of the view, above the bar.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint((runs[2].second + runs[3].first) / 2, y));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(third.x(), 5));
        QCOMPARE(clicks.count(), 0);

        // pressed on one bar and released on another is no click
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, third);
        // Press and release each land on a bar, so only comparing the two points can tell that
        // this is not a click.
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, QPoint((runs[3].first + runs[3].second) / 2, y));
        QCOMPARE(clicks.count(), 0);
    }

    // Hover shows the point's label and value; a point that drills down is outlined and gets the pointing hand.
    void hoverShowsThePointAndWhetherItDrillsDown() {
        Chart& chart = m_view->chart();
        const QColor blue(40, 80, 220);
        Series& bars = chart.addSeries(SeriesKind::Bar);
        bars.setValueFormat(QStringLiteral("#,##0.00"));
        bars.Add(1500, QStringLiteral("Meta Atual"), winFromColor(blue));
        bars.Add(1234.5, QStringLiteral("05-12") + QChar(13) + QStringLiteral("Seg"), winFromColor(blue));
        // Point 0 stands for the goal column, which opens nothing; every other point drills down.
        m_view->setDrillDownTest([](int, int index) { return index != 0; });
        // Grabbed before any hover, as the reference for the bar positions and for the later check
        // that no highlight remains.
        const QImage plain = m_view->grab().toImage();
        const int y = plain.height() * 2 / 3;
        const QList<std::pair<int, int>> runs = runsOf(plain, y, blue);
        QCOMPARE(runs.size(), 2);
        const auto middle = [&](int i) { return QPoint((runs[i].first + runs[i].second) / 2, y); };

        QTest::mouseMove(m_view.get(), middle(1));
        QCOMPARE(m_view->hoveredPoint(), std::optional<PointHit>(PointHit{0, 1}));
        // The line break (character 13) inside the label becomes a space in the tip, and the value
        // is written in the series' mask.
        QCOMPARE(m_view->pointTip(PointHit{0, 1}), QStringLiteral("05-12 Seg: 1,234.50"));
        QCOMPARE(m_view->cursor().shape(), Qt::PointingHandCursor);
        const QImage highlighted = m_view->grab().toImage();
        QVERIFY(runsOf(highlighted, y, blue).size() == 2);
        QVERIFY(highlighted.pixelColor(runs[1].first, y) != blue); // outlined at its edge
        // One pixel inside the other bar is still plain blue, so only the hovered bar is outlined.
        QCOMPARE(highlighted.pixelColor(runs[0].first + 1, y), blue);

        // a goal point tells its value but opens nothing
        QTest::mouseMove(m_view.get(), middle(0));
        QCOMPARE(m_view->hoveredPoint(), std::optional<PointHit>(PointHit{0, 0}));
        QCOMPARE(m_view->pointTip(PointHit{0, 0}), QStringLiteral("Meta Atual: 1,500.00"));
        QCOMPARE(m_view->cursor().shape(), Qt::ArrowCursor);
        // Equality of the whole picture proves two things: the outline of the bar just left is
        // gone, and a bar that does not drill down gets none.
        QCOMPARE(m_view->grab().toImage(), plain);

        // Same column as the first bar but close to the top edge, so the pointer is over the chart
        // and over no point.
        QTest::mouseMove(m_view.get(), QPoint(middle(0).x(), 3));
        QVERIFY(!m_view->hoveredPoint());
        QCOMPARE(m_view->cursor().shape(), Qt::ArrowCursor);

        // a change of the chart under the pointing hand (a build) gives the cursor back
        QTest::mouseMove(m_view.get(), middle(1));
        QCOMPARE(m_view->cursor().shape(), Qt::PointingHandCursor);
        // No mouse event follows this change, so the view itself has to drop the hovered point and
        // the cursor when the chart changes.
        bars.Add(1300, QStringLiteral("06-12") + QChar(13) + QStringLiteral("Ter"), winFromColor(blue));
        QVERIFY(!m_view->hoveredPoint());
        QCOMPARE(m_view->cursor().shape(), Qt::ArrowCursor);

        // with a goal line, a value point also tells the goal it is coloured against and how far it is from it
        chart.setGoalLine({1500.0, 1400.0});
        QCOMPARE(m_view->pointTip(PointHit{0, 1}),
                 QStringLiteral("05-12 Seg: 1,234.50 · meta 1,400.00 · -165.50 (-11.8 %)"));
        QCOMPARE(m_view->pointTip(PointHit{0, 0}), QStringLiteral("Meta Atual: 1,500.00"));
    }

    // A point's goal and its distance to it are written in the chart's own mask: the series' where the indicator
    // gives one, else the value axis's (a step of the goal line has any number of decimals)
    void pointTipWritesTheGoalInTheChartsMask_data() {
        QTest::addColumn<QString>("seriesMask"); // empty: the marks' default
        QTest::addColumn<QString>("axisMask");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("goal");
        QTest::addColumn<QString>("tip");
        // The value keeps the marks' default while goal and distance take the axis mask: 1612345 -
        // 1619271.625 = -6926.625, written -6,926.6, and divided by the goal -0.4 %.
        QTest::newRow("passengers: marks' default, axis #,#0.#")
            << QString() << u"#,#0.#"_qs << 1612345.0 << 1619271.625
            << u"01/2025: 1,612,345 · meta 1,619,271.6 · -6,926.6 (-0.4 %)"_qs;
        // The distance is taken from the unrounded goal: 10.5 - 12.34567 = -1.84567, written
        // -1.85, and -14.9 % of the goal.
        QTest::newRow("average km: marks' default, axis #,#0.00")
            << QString() << u"#,#0.00"_qs << 10.5 << 12.34567 << u"01/2025: 10.5 · meta 12.35 · -1.85 (-14.9 %)"_qs;
        QTest::newRow("billing: series #,##0.00") << u"#,##0.00"_qs << u"#,#0.00"_qs << 1234.5 << 1400.126
                                                  << u"01/2025: 1,234.50 · meta 1,400.13 · -165.63 (-11.8 %)"_qs;
        // The two masks differ, so the forced decimal in 52,000.0 shows that the series' mask
        // wins. A value above its goal carries a plus sign on both the distance and the
        // percentage.
        QTest::newRow("tyre brands: series #,##0.0 over axis #,#0.#")
            << u"#,##0.0"_qs << u"#,#0.#"_qs << 52000.0 << 48123.456
            << u"01/2025: 52,000.0 · meta 48,123.5 · +3,876.5 (+8.1 %)"_qs;
    }
    void pointTipWritesTheGoalInTheChartsMask() {
        QFETCH(QString, seriesMask);
        QFETCH(QString, axisMask);
        QFETCH(double, value);
        QFETCH(double, goal);
        QFETCH(QString, tip);
        Chart& chart = m_view->chart();
        chart.setAxisValueFormat(axisMask);
        Series& bars = chart.addSeries(SeriesKind::Bar);
        // Without a mask from the row the setter is not called at all, which leaves the series at
        // the marks' default.
        if (!seriesMask.isEmpty())
            bars.setValueFormat(seriesMask);
        bars.Add(goal, QStringLiteral("Meta Atual"), 10708548);
        bars.Add(value, QStringLiteral("01/2025"), 8421631);
        // The goal line has a step for each of the two points; the tip checked is that of the
        // second, the value point.
        chart.setGoalLine({goal, goal});
        QCOMPARE(m_view->pointTip(PointHit{0, 1}), tip);
    }

    void viewRepaintsWhenTheChartChanges() {
        Chart& chart = m_view->chart();
        const QColor blue(40, 80, 220), red(220, 40, 40);
        Series& bars = chart.addSeries(SeriesKind::Bar);
        bars.Add(100, QStringLiteral("01/2024"), winFromColor(blue));
        // Red must be absent at first, otherwise finding it later would prove nothing about the
        // repaint.
        QVERIFY(runsOf(m_view->grab().toImage(), 300, red).isEmpty());
        bars.Add(80, QStringLiteral("02/2024"), winFromColor(red));
        // Retries until the picture shows the new bar, so a repaint that comes through the event
        // loop is accepted too.
        QTRY_COMPARE(runsOf(m_view->grab().toImage(), 300, red).size(), 1);
        bars.setActive(false);
        QTRY_VERIFY(runsOf(m_view->grab().toImage(), 300, red).isEmpty());
    }

    void printLandscapeRestoresTheOrientation() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("impresso.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printToPortraitPdf(printer, path);
        m_view->chart().title().Add(QStringLiteral("Gráfico"));
        singleSeries(m_view->chart(), SeriesKind::Bar, {10, 20, 30});

        // The file must hold a landscape page while the printer reports portrait afterwards: the
        // orientation is switched for the print and then put back. Checking only one of them would
        // miss half of this.
        QVERIFY(printLandscape(m_view->chart(), printer));
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QCOMPARE(pdfPageCount(pdf), 1);
        QVERIFY(pdfIsLandscape(pdf));
    }

    // With no default printer the print is refused before any painter tries the device.
    void printLandscapeWithoutAPrinterRefusesQuietly() {
        // Set before the call so that any QPainter warning fails the test: starting a painter on
        // an unusable printer makes Qt print one, and a false return alone would not reveal the
        // attempt.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QPainter")));
        QPrinter printer(QPrinterInfo(), QPrinter::HighResolution);
        singleSeries(m_view->chart(), SeriesKind::Bar, {10, 20, 30});
        QVERIFY(!printLandscape(m_view->chart(), printer));
    }

    void svgExportKeepsTextAsText() {
        if (!chartSvgSupported())
            QSKIP("built without the Qt SVG module");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("grafico.svg"));
        m_view->chart().title().Add(QStringLiteral("FATURAMENTO"));
        // Marks are switched on so that the file has point texts to look for besides the title.
        singleSeries(m_view->chart(), SeriesKind::Pie, {10, 20, 30}).setMarksVisible(true);
        QVERIFY(exportChartSvg(m_view->chart(), path, QSize(800, 500)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QVERIFY(svg.contains(QStringLiteral("<svg")));
        QVERIFY(svg.contains(QStringLiteral("FATURAMENTO")));
        // The mark of the second point, whose value is 20, found as readable characters and not as
        // drawn outlines.
        QVERIFY(svg.contains(QStringLiteral("P2 20")));
    }

    // The context menu's "Salvar imagem…": the kind of file follows the name the user gives.
    void saveImageFromTheContextMenu_data() {
        // The name is relative to the test's temporary folder; an empty one means that the user
        // cancels.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written"); // empty: nothing written
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("message");
        // The hexadecimal escape ends before the P, which is no hexadecimal digit, so the
        // signature is the byte 0x89 followed by "PNG".
        QTest::newRow("png") << "grafico.png"
                             << "grafico.png" << QByteArray("\x89PNG") << "";
        // The upper-case suffix must be recognised as PDF and kept as typed in the file's name.
        QTest::newRow("pdf") << "grafico.PDF"
                             << "grafico.PDF" << QByteArray("%PDF") << "";
        if (chartSvgSupported())
            QTest::newRow("svg") << "grafico.svg"
                                 << "grafico.svg" << QByteArray("<?xml") << "";
        QTest::newRow("no suffix is a png") << "grafico"
                                            << "grafico.png" << QByteArray("\x89PNG") << "";
        QTest::newRow("cancelled") << ""
                                   << "" << QByteArray() << "";
        QTest::newRow("unknown kind") << "grafico.jpg"
                                      << "" << QByteArray() << "Formato de imagem desconhecido";
        // The folder "nada" is never created, so the name is valid and the failure comes from
        // writing the file.
        QTest::newRow("folder missing") << "nada/grafico.png"
                                        << "" << QByteArray() << "Não foi possível gravar";
    }
    void saveImageFromTheContextMenu() {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(QByteArray, head);
        QFETCH(QString, message);
        QTemporaryDir dir;
        singleSeries(m_view->chart(), SeriesKind::Bar, {10, 20, 30});
        // The empty name is passed as an empty path, because joining it to the folder would give a
        // path and no longer mean a cancelled dialog.
        AnsweredDialogs dialogs(name.isEmpty() ? QString() : dir.filePath(name));

        // With this policy Qt builds the context menu from the widget's own actions, so triggering
        // an action found there is the same as choosing it in the menu.
        QCOMPARE(m_view->contextMenuPolicy(), Qt::ActionsContextMenu);
        QAction* save = actionNamed(m_view.get(), QStringLiteral("Salvar imagem…"));
        QVERIFY(save);
        save->trigger();
        QCOMPARE(dialogs.asked, QStringList{QStringLiteral("Salvar imagem")});
        QCOMPARE(dialogs.suggested, QStringList{QStringLiteral("grafico.png")}); // a chart without a title
        // When nothing should be written the folder must hold no file at all, under whatever name;
        // otherwise the content has to match the kind, not just the suffix.
        if (written.isEmpty())
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        else
            QVERIFY(fileHead(dir.filePath(written)).startsWith(head));
        if (message.isEmpty())
            QCOMPARE(dialogs.messages, QStringList());
        else
            QVERIFY2(dialogs.messages.value(0).startsWith(message), qPrintable(dialogs.messages.join(u'|')));
    }

    void suggestedNameFollowsTheTitle_data() {
        QTest::addColumn<QStringList>("title");
        QTest::addColumn<QString>("name");
        // With two title lines the name comes from the second. Letters become lower case with
        // their accents kept, and each run of spaces and signs becomes one hyphen, so "01/2024 a
        // 12/2024" ends as "01-2024-a-12-2024".
        QTest::newRow("company and indicator")
            << QStringList{"VIAÇÃO PRIMEIRA", "PASSAGEIROS TRANSPORTADOS NO PERÍODO DE 01/2024 a 12/2024"}
            << "passageiros-transportados-no-período-de-01-2024-a-12-2024.pdf";
        QTest::newRow("one line") << QStringList{"Posição / Cadastro: "} << "posição-cadastro.pdf";
        QTest::newRow("no title") << QStringList{} << "grafico.pdf";
        // The second line has no letter or digit to use, and the result is the default name, not
        // one made from the "X" of the first line.
        QTest::newRow("nothing but signs") << QStringList{"X", "// --"} << "grafico.pdf";
    }
    void suggestedNameFollowsTheTitle() {
        QFETCH(QStringList, title);
        QFETCH(QString, name);
        for (const QString& line : title)
            m_view->chart().title().Add(line);
        QCOMPARE(suggestedFileName(m_view->chart(), QStringLiteral("pdf")), name);
    }

    void copyImagePutsTheChartOnTheClipboard() {
        const QColor blue(40, 80, 220);
        Series& bars = m_view->chart().addSeries(SeriesKind::Bar);
        bars.Add(100, QStringLiteral("01/2024"), winFromColor(blue));
        // Cleared first, so that a picture left by an earlier copy cannot satisfy the checks.
        QGuiApplication::clipboard()->clear();
        QAction* copy = actionNamed(m_view.get(), QStringLiteral("Copiar imagem"));
        QVERIFY(copy);
        copy->trigger();
        const QImage copied = QGuiApplication::clipboard()->image();
        // The copy has the view's size on screen, so the bar is looked for at the same relative
        // height as in the grabbed pictures.
        QCOMPARE(copied.size(), m_view->size());
        QCOMPARE(runsOf(copied, copied.height() * 2 / 3, blue).size(), 1);
    }

    // "Imprimir" with a printer: a preview of one page, from which the chart prints on a landscape page.
    void printShowsAPreviewOfTheLandscapePage() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("impresso.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printToPortraitPdf(printer, path);
        singleSeries(m_view->chart(), SeriesKind::Bar, {10, 20, 30});
        AnsweredDialogs dialogs{QString()};
        // Stays -1 if no dialog ever reaches the driver, which the later check for one page then
        // catches.
        int pages = -1;
        ModalHost::setDriver([&](QDialog* dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog)->findChild<QPrintPreviewWidget*>();
            // The preview lays out its pages on demand, so it must be updated before the page
            // count means anything.
            preview->updatePreview();
            pages = preview->pageCount();
            // Prints through the preview as its print button would; the output goes to the PDF
            // file set on the printer. Rejecting the dialog afterwards lets the call that opened
            // it return.
            preview->print();
            dialog->reject();
        });
        printChart(m_view->chart(), printer, m_view.get());
        QCOMPARE(pages, 1);
        const QByteArray pdf = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QCOMPARE(pdfPageCount(pdf), 1);
        QVERIFY(pdfIsLandscape(pdf));
        // With a usable printer no file name is asked for.
        QCOMPARE(dialogs.asked, QStringList());
    }

    // "Imprimir" without a printer shows the preview all the same, and "Salvar em PDF…" in it saves the landscape
    // page where the user says (nothing when the save dialog is cancelled).
    void printWithoutAPrinterShowsThePreview_data() {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("file chosen") << true;
        QTest::newRow("save dialog cancelled") << false;
    }
    void printWithoutAPrinterShowsThePreview() {
        QFETCH(bool, chosen);
        QTemporaryDir dir;
        // A precondition of the test: on a machine with a printer installed it stops here, since
        // the case with no printer could not be shown.
        QVERIFY(QPrinterInfo::availablePrinters().isEmpty());
        QPrinter nowhere(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution); // as the program's own printer
        singleSeries(m_view->chart(), SeriesKind::Bar, {10, 20, 30});
        // The chosen name has no suffix, while the file expected below is "grafico.pdf", so saving
        // has to add it.
        AnsweredDialogs dialogs(chosen ? dir.filePath(QStringLiteral("grafico")) : QString());
        int pages = -1;
        QSizeF page;
        ModalHost::setDriver([&](QDialog* dialog) {
            // A failing QVERIFY returns from this lambda early; the guard closes the dialog on
            // that path too, so the test does not hang in it.
            const auto close = qScopeGuard([dialog] { dialog->reject(); });
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            preview->updatePreview();
            pages = preview->pageCount();
            // The preview draws its page in a graphics scene, so the extent of the scene's items
            // gives the page's proportions.
            page = preview->findChild<QGraphicsView*>()->scene()->itemsBoundingRect().size();
            auto* save = dialog->findChild<QAction*>(QStringLiteral("salvarPdf"));
            QVERIFY(save && save->isEnabled());
            save->trigger();
        });
        printChart(m_view->chart(), nowhere, m_view.get());
        QCOMPARE(pages, 1);
        QVERIFY2(page.width() > page.height(), "the preview's page is landscape");
        QCOMPARE(dialogs.messages, QStringList());
        // The question comes exactly once in both rows; cancelling changes what is written, not
        // whether the user is asked.
        QCOMPARE(dialogs.asked, QStringList{QStringLiteral("Salvar gráfico em PDF")});
        QFile file(dir.filePath(QStringLiteral("grafico.pdf")));
        // One comparison covers both rows: the file exists if a name was chosen and is absent if
        // the dialog was cancelled.
        QCOMPARE(file.exists(), chosen);
        if (chosen) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray pdf = file.readAll();
            QCOMPARE(pdfPageCount(pdf), 1);
            QVERIFY(pdfIsLandscape(pdf));
        }
    }

private:
    // Replaced by init() and released by cleanup(), so it is valid only inside a test function.
    std::unique_ptr<TChartView> m_view;
};

// QTEST_MAIN creates the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestChartView)
#include "tst_chart_view.moc"
