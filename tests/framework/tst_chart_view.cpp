#include "framework/chart_print.h"
#include "chart_fixtures.h"
#include "framework/chart_view.h"

#include <QFile>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ChartFixtures;

namespace {

// Left and right edges of the runs of `color` along row y.
QList<std::pair<int, int>> runsOf(const QImage& image, int y, const QColor& color) {
    QList<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) != color)
            continue;
        if (!runs.isEmpty() && runs.last().second == x - 1)
            runs.last().second = x;
        else
            runs.append({x, x});
    }
    return runs;
}

} // namespace

class TestChartView : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_view = std::make_unique<TChartView>();
        m_view->resize(600, 380);
        m_view->chart().setView3D(false);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }
    void cleanup() { m_view.reset(); }

    void clickOnABarReportsItsIndex() {
        Chart& chart = m_view->chart();
        chart.addSeries(SeriesKind::Line).setActive(false);
        const QColor blue(40, 80, 220);
        Series& bars = chart.addSeries(SeriesKind::Bar);
        for (int i = 0; i < 5; ++i)
            bars.Add(100, QStringLiteral("%1/2024").arg(i + 1), winFromColor(blue));
        QSignalSpy clicks(&chart, &Chart::OnClickSeries);

        const QImage picture = m_view->grab().toImage();
        const int y = picture.height() * 2 / 3;
        const QList<std::pair<int, int>> runs = runsOf(picture, y, blue);
        QCOMPARE(runs.size(), 5);

        const QPoint third((runs[2].first + runs[2].second) / 2, y);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::ShiftModifier, third);
        QCOMPARE(clicks.count(), 1);
        const QList<QVariant> args = clicks.takeFirst();
        QCOMPARE(args.at(0).toInt(), 1); // the bar series is the chart's second
        QCOMPARE(args.at(1).toInt(), 2);
        QCOMPARE(args.at(2).value<Qt::MouseButton>(), Qt::LeftButton);
        QCOMPARE(args.at(3).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
        QCOMPARE(args.at(4).toInt(), third.x());
        QCOMPARE(args.at(5).toInt(), third.y());

        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint((runs[2].second + runs[3].first) / 2, y));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(third.x(), 5));
        QCOMPARE(clicks.count(), 0);

        // pressed on one bar and released on another is no click
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, third);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, QPoint((runs[3].first + runs[3].second) / 2, y));
        QCOMPARE(clicks.count(), 0);
    }

    void viewRepaintsWhenTheChartChanges() {
        Chart& chart = m_view->chart();
        const QColor blue(40, 80, 220), red(220, 40, 40);
        Series& bars = chart.addSeries(SeriesKind::Bar);
        bars.Add(100, QStringLiteral("01/2024"), winFromColor(blue));
        QVERIFY(runsOf(m_view->grab().toImage(), 300, red).isEmpty());
        bars.Add(80, QStringLiteral("02/2024"), winFromColor(red));
        QTRY_COMPARE(runsOf(m_view->grab().toImage(), 300, red).size(), 1);
        bars.setActive(false);
        QTRY_VERIFY(runsOf(m_view->grab().toImage(), 300, red).isEmpty());
    }

    void printLandscapeRestoresTheOrientation() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("impresso.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageOrientation(QPageLayout::Portrait);
        m_view->chart().title().Add(QStringLiteral("Gráfico"));
        singleSeries(m_view->chart(), SeriesKind::Bar, {10, 20, 30});

        QVERIFY(printLandscape(m_view->chart(), printer));
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QCOMPARE(pdfPageCount(pdf), 1);
        QVERIFY(pdfIsLandscape(pdf));
    }

    void svgExportKeepsTextAsText() {
        if (!chartSvgSupported())
            QSKIP("built without the Qt SVG module");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("grafico.svg"));
        m_view->chart().title().Add(QStringLiteral("FATURAMENTO"));
        singleSeries(m_view->chart(), SeriesKind::Pie, {10, 20, 30}).setMarksVisible(true);
        QVERIFY(exportChartSvg(m_view->chart(), path, QSize(800, 500)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QVERIFY(svg.contains(QStringLiteral("<svg")));
        QVERIFY(svg.contains(QStringLiteral("FATURAMENTO")));
        QVERIFY(svg.contains(QStringLiteral("P2 20")));
    }

private:
    std::unique_ptr<TChartView> m_view;
};

QTEST_MAIN(TestChartView)
#include "tst_chart_view.moc"
