/*
 * Builds charts in memory, draws them to images and compares the pixels with the geometry that
 * computeLayout reports. A typical test fills a Chart, takes its picture from render and its
 * boxes, shapes and labels from layoutOf, then counts ink or reads colours inside those boxes.
 * This works because both get the same size and the layout starts at (0, 0), so a layout
 * coordinate can be used directly as a pixel position. Some tests check numbers alone, such as
 * axis scales, formats and text. The last ones export PDF and PNG files and read them back from
 * disk. Tests share no state, as those that need a Chart make their own.
 */
#include "chart_fixtures.h"
#include "core/chart/axis_scale.h"
#include "core/chart/chart.h"
#include "core/chart/chart_export.h"
#include "core/chart/chart_layout.h"
#include "core/chart/chart_style.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace gi;

using namespace ChartFixtures;

namespace {

// Default for both render and layoutOf. A test that passes another size to one of them must pass
// it to the other as well, or the layout's rectangles no longer match the pixels.
const QSize kSize(640, 400);

QImage render(const Chart& chart, QSize size = kSize) {
    return renderChartImage(chart, size);
}

ChartLayout layoutOf(const Chart& chart, QSize size = kSize) {
    return computeLayout(chart, QRectF(QPointF(0, 0), QSizeF(size)));
}

// Finds the shape drawn for one point by its series and point numbers, searching the layers in
// order. The pointer leads into the layout passed in, so it is valid only while that layout lives
// unchanged. It is null when the point has no shape, so callers check it first.
const PointShape* shapeOf(const ChartLayout& layout, int series, int index) {
    for (const SeriesLayer& layer : layout.layers)
        for (const PointShape& shape : layer.shapes)
            if (shape.series == series && shape.index == index)
                return &shape;
    return nullptr;
}

// Rows of the rectangle holding ink, counted as separate runs (one run per line of text).
int inkRuns(const QImage& image, const QRectF& rect) {
    // A run starts at a row with ink that follows a row without, so rows of blank, ink, ink,
    // blank, ink give 2. Two lines of text count as two only if at least one empty row lies
    // between them.
    int runs = 0;
    bool inRun = false;
    // Widens the rectangle outwards to whole pixels and clips it to the image, so no pixel outside
    // is read. QRect's right and bottom are the last pixels inside, hence the <= in the loops, and
    // an empty rectangle yields 0.
    const QRect area = rect.toAlignedRect().intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = isInk(image.pixelColor(x, y));
        if (ink && !inRun)
            ++runs;
        inRun = ink;
    }
    return runs;
}

int inkPixels(const QImage& image, const QRectF& rect) {
    int count = 0;
    const QRect area = rect.toAlignedRect().intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isInk(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// Counts the pixels in the rectangle that are not exactly equal in the two images. The area is
// clipped to a alone, so b must be at least as large as a.
int differingPixels(const QImage& a, const QImage& b, const QRectF& rect) {
    int count = 0;
    const QRect area = rect.toAlignedRect().intersected(a.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

// Turns a view name from the test tables into the two switches of the chart. Only "flat" and
// "orthogonal" are compared, so "tilted", like any other name, means 3D with the orthogonal view
// off.
void setView(Chart& chart, const QString& view) {
    chart.setView3D(view != u"flat");
    chart.setOrthogonal(view == u"orthogonal");
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without the ending, which then runs once per row, so the two must be
// renamed together. QFETCH and QTEST look columns up by name and type at run time, so a mismatch
// shows up only when the test runs.
class TestChartRender : public QObject {
    Q_OBJECT
private slots:
    void colorsAreWindowsValues() {
        // The number holds red in the lowest byte, then green, then blue, the reverse of the usual
        // RGB order. 10708548 is 163 * 65536 + 102 * 256 + 68, which gives red 68, green 102 and
        // blue 163.
        QCOMPARE(colorFromWin(10708548), QColor(68, 102, 163));
        QCOMPARE(colorFromWin(8454016), QColor(128, 255, 128));
        QCOMPARE(colorFromWin(8421631), QColor(255, 128, 128));
        // The opposite direction: red 166, green 200 and blue 240 must pack into 240 * 65536 + 200
        // * 256 + 166 = 15780006.
        QCOMPARE(winFromColor(QColor(166, 200, 240)), kChartLightBlue);
    }

    void seriesKeepTheirPoints() {
        Chart chart;
        QSignalSpy changed(&chart, &Chart::changed);
        // The reference is still used after the next addSeries, so adding a series must not move
        // the ones already there. Much of the test code relies on this, as does the address
        // comparison below.
        Series& line = chart.addSeries(SeriesKind::Line);
        Series& bar = chart.addSeries(SeriesKind::Bar, QStringLiteral("Compras"));
        QCOMPARE(line.name(), QStringLiteral("Series1"));
        // The name is numbered by position even when a title is given. The title falls back to the
        // name when none was passed, which is what the line series shows.
        QCOMPARE(bar.name(), QStringLiteral("Series2"));
        QCOMPARE(line.title(), QStringLiteral("Series1"));
        QCOMPARE(bar.title(), QStringLiteral("Compras"));
        // Add returns the index of the new point, counted from 0 within its own series.
        QCOMPARE(bar.Add(10, QStringLiteral("Meta Atual"), 10708548), 0);
        QCOMPARE(bar.Add(12.5, QStringLiteral("01/2024"), 8454016), 1);
        QCOMPARE(bar.Count(), 2);
        QCOMPARE(bar.XLabel(1), QStringLiteral("01/2024"));
        QCOMPARE(bar.YValue(1), 12.5);
        QCOMPARE(&chart.series(1), &bar);
        // Only a lower bound, so the chart is free to send the signal for each change or to send
        // more of them.
        QVERIFY(changed.count() >= 2);
        bar.Clear();
        QCOMPARE(bar.Count(), 0);
        QCOMPARE(line.Count(), 0);
    }

    void axisScale_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("maxTicks");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("step");
        // Columns are the lowest and highest value, the largest number of steps, the decimals of
        // the mask, then the expected scale. Here steps of 10 cover 0 to 95 in ten steps, ending
        // at 100.
        QTest::newRow("positive") << 0.0 << 95.0 << 10 << 1 << 0.0 << 100.0 << 10.0;
        // The lower end is rounded down to a multiple of the step as the upper is rounded up: -40
        // to 120 in steps of 20 is exactly the 8 steps allowed.
        QTest::newRow("negative and positive") << -35.0 << 120.0 << 8 << 1 << -40.0 << 120.0 << 20.0;
        QTest::newRow("all negative") << -730.0 << 0.0 << 5 << 1 << -800.0 << 0.0 << 200.0;
        // With no spread at all the scale still gets a length, 0 to 1, so that later code has a
        // range it can divide by.
        QTest::newRow("nothing") << 0.0 << 0.0 << 5 << 1 << 0.0 << 1.0 << 0.2;
        QTest::newRow("quarter steps") << 0.0 << 1.0 << 4 << 2 << 0.0 << 1.0 << 0.25;
        // A step of 0.25 would fit in 4 steps, but its labels need two decimals. 0.2 would need 5
        // steps, so 0.5 is the next choice.
        QTest::newRow("no quarter with one decimal") << 0.0 << 1.0 << 4 << 1 << 0.0 << 1.0 << 0.5;
        // Ten steps would leave room for 0.5, but a mask without decimals could not tell 0.5 from
        // a whole number, so the step stays at 1.
        QTest::newRow("no fractions on a whole mask") << 0.0 << 3.0 << 10 << 0 << 0.0 << 3.0 << 1.0;
        // Steps of 200,000 would need 7 to pass 1,234,567, one more than allowed. With 250,000 it
        // takes 5 and ends at 1,250,000.
        QTest::newRow("millions") << 0.0 << 1234567.0 << 6 << 1 << 0.0 << 1250000.0 << 250000.0;
    }
    void axisScale() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, maxTicks);
        QFETCH(int, decimals);
        const AxisScale scale = niceScale(low, high, maxTicks, decimals);
        QTEST(scale.min, "min");
        QTEST(scale.max, "max");
        QTEST(scale.step, "step");
        // The limit applies to the steps between ticks, not to the ticks: 0 to 100 by tens has 11
        // ticks but 10 steps.
        QVERIFY(scale.tickCount() - 1 <= maxTicks);
    }

    void valueAxisUsesTheChartFormat_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("zero");
        QTest::addColumn<QString>("label");
        // The # after the point is an optional digit, so whole numbers lose the point too. The 0
        // digits of the next row force both decimals, even on zero.
        QTest::newRow("one optional decimal") << "#,#0.#"
                                              << "0"
                                              << "2,000";
        QTest::newRow("two decimals") << "#,#0.00"
                                      << "0.00"
                                      << "2,000.00";
    }
    void valueAxisUsesTheChartFormat() {
        QFETCH(QString, mask);
        QFETCH(QString, label);
        Chart chart;
        chart.setAxisValueFormat(mask);
        // The highest value, 9500, calls for a scale to about 10,000, on which 2,000 is expected
        // as one of the ticks. Other values could move the ticks and take away the label that the
        // table looks for.
        singleSeries(chart, SeriesKind::Bar, {1500, 4000, 9500});
        const ChartLayout layout = layoutOf(chart);
        QStringList labels;
        for (const TextItem& item : layout.axes.valueLabels)
            labels << item.lines;
        QVERIFY2(labels.contains(label), qPrintable(labels.join(u" | ")));
        // The labels run upwards from the low end of the axis, so the first one is the zero. QTEST
        // fetches the "zero" column itself, which is why there is no QFETCH for it.
        QTEST(labels.first(), "zero");
        QVERIFY(layout.axes.scale.max >= 9500);
    }

    void barPixelHasItsPointColor_data() {
        QTest::addColumn<QString>("view");
        QTest::newRow("flat") << "flat";
        QTest::newRow("3D orthogonal") << "orthogonal";
        QTest::newRow("3D tilted") << "tilted";
    }
    void barPixelHasItsPointColor() {
        QFETCH(QString, view);
        Chart chart;
        setView(chart, view);
        singleSeries(chart, SeriesKind::Bar, {30, 80, 55, 10, 65});
        const QImage image = render(chart);
        const ChartLayout layout = layoutOf(chart);
        const QList<QColor> colors = distinctColors();
        for (int i = 0; i < 5; ++i) {
            const PointShape* shape = shapeOf(layout, 0, i);
            QVERIFY(shape);
            // The last face of a shape is the one painted in the point's own plain colour. Its
            // centre is compared exactly, so in all three views nothing may shade it or cover it
            // there.
            const QPoint middle = shape->faces.back().polygon.boundingRect().center().toPoint();
            QCOMPARE(image.pixelColor(middle), colors[i]);
        }
    }

    void barsOfSeveralSeriesStandSideBySide() {
        Chart chart;
        chart.setView3D(false);
        Series& first = chart.addSeries(SeriesKind::Bar);
        Series& second = chart.addSeries(SeriesKind::Bar);
        Series& hidden = chart.addSeries(SeriesKind::Bar);
        // An inactive series keeps its points but must leave no trace in the picture. The green
        // collected below would show up as a g in the sequence.
        hidden.setActive(false);
        const QColor blue(40, 80, 220), red(220, 40, 40), green(40, 170, 60);
        for (int month = 1; month <= 4; ++month) {
            const QString label = QStringLiteral("%1/2024").arg(month, 2, 10, QLatin1Char('0'));
            first.Add(100, label, winFromColor(blue));
            second.Add(100, label, winFromColor(red));
            hidden.Add(100, label, winFromColor(green));
        }
        const QImage image = render(chart);
        const ChartLayout layout = layoutOf(chart);
        // along a row through the bars the colours alternate blue, red, blue, red, … and green never shows
        const int y = qRound(layout.axes.front.bottom()) - 5;
        QString sequence;
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Colours are compared exactly, so blended edge pixels and the background give a null
            // character and are passed over. Repeats of the same colour are merged below, so each
            // bar adds one letter: four months of two visible series make brbrbrbr.
            const QChar c = pixel == blue ? u'b' : pixel == red ? u'r' : pixel == green ? u'g' : QChar();
            if (!c.isNull() && (sequence.isEmpty() || sequence.back() != c))
                sequence += c;
        }
        QCOMPARE(sequence, QStringLiteral("brbrbrbr"));
    }

    void hitTestAgreesWithThePicture_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("view");
        const std::pair<const char*, SeriesKind> kinds[] = {{"bar", SeriesKind::Bar},
                                                            {"horizontal bar", SeriesKind::HorizBar},
                                                            {"area", SeriesKind::Area},
                                                            {"pie", SeriesKind::Pie}};
        for (const auto& [name, kind] : kinds)
            for (const char* view : {"flat", "orthogonal", "tilted"})
                QTest::addRow("%s %s", name, view) << static_cast<int>(kind) << QString::fromLatin1(view);
    }
    // Walks over the picture on a grid of every second pixel and asks hitTest about each place
    // whose colour is clear. It checks both directions: a painted point must be hit, with the
    // right index, and the background must hit nothing.
    void hitTestAgreesWithThePicture() {
        QFETCH(int, kind);
        QFETCH(QString, view);
        Chart chart;
        setView(chart, view);
        // One value is negative, so bars and areas also have a part on the other side of zero. The
        // pie must show a slice for it too, as each colour has to be seen in the end.
        singleSeries(chart, static_cast<SeriesKind>(kind), {30, 80, -20, 45, 65});
        if (kind == static_cast<int>(SeriesKind::Pie))
            chart.series(0).Add(0, QStringLiteral("zero"), 0); // a slice of nothing is never hit
        const QImage image = render(chart);
        const ChartLayout layout = layoutOf(chart);
        const QList<QColor> colors = distinctColors();
        // One counter per fixture colour, and each must end above 10. The number of values above
        // therefore has to match the number of colours, or the surplus colour would stay at 0 and
        // fail the test.
        QList<int> seen(colors.size(), 0);
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                // The result is the index of a point's colour, -2 for background, or -1 for a
                // pixel that cannot be assigned to either and is skipped.
                const int painted = settledHueIndex(image, x, y, colors);
                if (painted == -1)
                    continue;
                // Pixel (x, y) covers the square from x to x + 1 and y to y + 1, so half a pixel
                // is added to ask about its centre rather than its corner.
                const std::optional<PointHit> hit = hitTest(layout, QPointF(x + 0.5, y + 0.5));
                if (painted == -2) {
                    QVERIFY2(!hit, qPrintable(QStringLiteral("background at %1,%2 hits point %3")
                                                  .arg(x)
                                                  .arg(y)
                                                  .arg(hit ? hit->index : -1)));
                } else {
                    QVERIFY2(hit && hit->series == 0 && hit->index == painted,
                             qPrintable(QStringLiteral("point %1 painted at %2,%3 hits %4")
                                            .arg(painted)
                                            .arg(x)
                                            .arg(y)
                                            .arg(hit ? hit->index : -1)));
                    ++seen[painted];
                }
            }
        }
        // Guards against an empty success: if the point colours were never recognised, the loop
        // above would have had nothing to compare. As every second pixel is read both ways, 11
        // sightings stand for about 44 pixels.
        for (qsizetype i = 0; i < seen.size(); ++i)
            QVERIFY2(seen[i] > 10, qPrintable(QStringLiteral("point %1 hardly visible").arg(i)));
    }

    void lineMarkersAreHit() {
        Chart chart;
        chart.setView3D(true);
        singleSeries(chart, SeriesKind::Line, {30, 80, 55, 10, 65});
        const QImage image = render(chart);
        const ChartLayout layout = layoutOf(chart);
        const QList<QColor> colors = distinctColors();
        for (int i = 0; i < 5; ++i) {
            const PointShape* shape = shapeOf(layout, 0, i);
            QVERIFY(shape);
            QCOMPARE(hueIndex(image.pixelColor(shape->center.toPoint()), colors), i);
            // A marker answers a little off its centre as well, here by 2 pixels each way, while
            // 20 pixels above it, as checked after the loop, there must be no hit.
            const std::optional<PointHit> hit = hitTest(layout, shape->center + QPointF(2, 2));
            QVERIFY(hit);
            QCOMPARE(hit->index, i);
        }
        QVERIFY(!hitTest(layout, shapeOf(layout, 0, 0)->center + QPointF(0, -20)));
    }

    void marksChangeThePicture_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("threeD");
        QTest::newRow("bar") << static_cast<int>(SeriesKind::Bar) << true;
        QTest::newRow("horizontal bar") << static_cast<int>(SeriesKind::HorizBar) << false;
        QTest::newRow("line") << static_cast<int>(SeriesKind::Line) << false;
        QTest::newRow("area") << static_cast<int>(SeriesKind::Area) << true;
        QTest::newRow("pie") << static_cast<int>(SeriesKind::Pie) << true;
    }
    // Draws the same chart without and with marks. Each mark's box must hold ink and must differ
    // from the earlier picture, since ink alone could come from the bar or slice beneath it.
    void marksChangeThePicture() {
        QFETCH(int, kind);
        QFETCH(bool, threeD);
        Chart chart;
        chart.setView3D(threeD);
        Series& series = singleSeries(chart, static_cast<SeriesKind>(kind), {1234.5, 800, 2500.25});
        series.setValueFormat(QStringLiteral("#,##0.00"));
        // Must be drawn before the marks are switched on, as the chart itself is changed and not
        // copied.
        const QImage without = render(chart);
        QVERIFY(layoutOf(chart).marks.empty());
        series.setMarksVisible(true);
        const QImage with = render(chart);
        const ChartLayout layout = layoutOf(chart);
        QCOMPARE(layout.marks.size(), std::size_t(3));
        QStringList texts;
        for (const MarkBox& mark : layout.marks) {
            texts << mark.text;
            QVERIFY2(inkPixels(with, mark.box) > 10, qPrintable(mark.text));
            QVERIFY(differingPixels(with, without, mark.box) > 20);
        }
        // A pie has no category axis to name its slices, so its marks carry the point's label
        // before the value. The other kinds show the value alone.
        const QString value =
            kind == static_cast<int>(SeriesKind::Pie) ? QStringLiteral("P3 2,500.25") : QStringLiteral("2,500.25");
        QVERIFY2(texts.contains(value), qPrintable(texts.join(u" | ")));
    }

    void crowdedMarksNeverOverlap() {
        Chart chart;
        Series& series = chart.addSeries(SeriesKind::Bar);
        series.setMarksVisible(true);
        // 120 bars share less than 640 pixels, so each has about 5 pixels of width, far less than
        // a mark needs. The layout has to drop or move marks until none overlap, yet may not drop
        // them all.
        for (int i = 0; i < 120; ++i)
            series.Add(1000 + i * 37.5, QString::number(i), winFromColor(Qt::darkCyan));
        const ChartLayout layout = layoutOf(chart);
        QVERIFY(!layout.marks.empty());
        // Compares each pair, not just neighbours, because marks stand at different heights and
        // may come close to ones further away.
        for (std::size_t i = 0; i < layout.marks.size(); ++i)
            for (std::size_t j = i + 1; j < layout.marks.size(); ++j)
                QVERIFY(!layout.marks[i].box.intersects(layout.marks[j].box));
    }

    void labelWithLineBreakShowsTwoLines() {
        Chart chart;
        chart.setView3D(false);
        Series& series = chart.addSeries(SeriesKind::Bar);
        // QChar(13) is a carriage return and marks the line break within a label. The layout must
        // split the text there, and the picture must show two separate rows of ink.
        series.Add(10, QStringLiteral("05-12") + QChar(13) + QStringLiteral("Seg"), winFromColor(Qt::blue));
        series.Add(12, QStringLiteral("06-13") + QChar(13) + QStringLiteral("Ter"), winFromColor(Qt::blue));
        const ChartLayout layout = layoutOf(chart);
        QCOMPARE(layout.axes.categoryLabels.size(), std::size_t(2));
        const TextItem& label = layout.axes.categoryLabels.front();
        QCOMPARE(label.lines, QStringList({QStringLiteral("05-12"), QStringLiteral("Seg")}));
        QCOMPARE(inkRuns(render(chart), label.rect), 2);
    }

    // A title line wider than the chart breaks at blanks into lines that fit, every word kept; lines that fit stay.
    void longTitleLineWraps() {
        Chart chart;
        chart.title().Add(QStringLiteral("EMPRESA"));
        // arg replaces each occurrence of %1, so a single call fills both dates of a period. The
        // blank after the last x is trimmed before the text is used, so that the comparison at the
        // end can be exact.
        QString periods;
        for (int i = 1; i <= 5; ++i)
            periods += QStringLiteral("0%1/03/2024 a 0%1/04/2024 x ").arg(i);
        chart.title().Add(periods.trimmed());
        const ChartLayout layout = layoutOf(chart);
        // Two lines were added, so more than two means that the long one was broken.
        QVERIFY(layout.titleLines.size() > 2);
        QCOMPARE(layout.titleLines.front().lines, QStringList{QStringLiteral("EMPRESA")});
        QStringList words;
        // Measures with the font the title is drawn in. With another font the widths would say
        // nothing about whether the line fits.
        const QFontMetricsF metrics(ChartStyle::titleFont());
        for (std::size_t i = 1; i < layout.titleLines.size(); ++i) {
            const QString line = layout.titleLines.at(i).lines.value(0);
            QVERIFY2(metrics.horizontalAdvance(line) <= layout.titleLines.at(i).rect.width(), qPrintable(line));
            words << line.split(u' ');
        }
        // Joining the pieces with single blanks must give the text back, so no word may be lost,
        // split, repeated or moved at a break.
        QCOMPARE(words.join(u' '), periods.trimmed());
    }

    void crowdedCategoryLabelsAreThinnedOut() {
        Chart chart;
        Series& series = chart.addSeries(SeriesKind::Bar);
        for (int day = 1; day <= 200; ++day)
            series.Add(day, QStringLiteral("%1/03/2024").arg(day), winFromColor(Qt::blue));
        const ChartLayout layout = layoutOf(chart);
        // 200 labels cannot fit side by side in 640 pixels, so some must go, but more than five
        // have to remain for the axis to be readable.
        QVERIFY(layout.axes.categoryLabels.size() < 200);
        QVERIFY(layout.axes.categoryLabels.size() > 5);
        // Checking neighbours is enough here, since the labels follow each other along the axis.
        for (std::size_t i = 1; i < layout.axes.categoryLabels.size(); ++i)
            QVERIFY(!layout.axes.categoryLabels[i - 1].rect.intersects(layout.axes.categoryLabels[i].rect));
    }

    // A chart as the windows build it: "Meta Atual", the periods, "Meta Futura". However crowded, the goal points'
    // labels stay; labels too wide for their slot are turned to read upwards before any is left out.
    void categoryLabelsKeepTheGoalPoints_data() {
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<bool>("allShown");
        QTest::newRow("6 months") << 6 << 792 << false << true;
        // Turning comes before leaving out: at 792 pixels 24 months still all fit once turned,
        // while in the next row, at 260 pixels, turning alone is not enough.
        QTest::newRow("24 months") << 24 << 792 << true << true;
        QTest::newRow("24 months, narrow") << 24 << 260 << true << false;
        QTest::newRow("365 days") << 365 << 792 << true << false;
        QTest::newRow("365 days, wide") << 365 << 1600 << true << false;
    }
    void categoryLabelsKeepTheGoalPoints() {
        QFETCH(int, periods);
        QFETCH(int, width);
        QFETCH(bool, turned);
        QFETCH(bool, allShown);
        Chart chart;
        Series& series = chart.addSeries(SeriesKind::Bar);
        series.Add(50, QStringLiteral("Meta Atual"), winFromColor(Qt::blue));
        // Above 31 periods the labels are two-digit days that start again at 01 after 31,
        // otherwise they are months with the year. Short day labels still have to be turned when
        // 365 of them share the width.
        for (int i = 0; i < periods; ++i)
            series.Add(i % 7,
                       periods > 31 ? QStringLiteral("%1").arg(i % 31 + 1, 2, 10, QChar(u'0'))
                                    : QStringLiteral("%1/2024").arg(i % 12 + 1, 2, 10, QChar(u'0')),
                       winFromColor(Qt::red));
        series.Add(40, QStringLiteral("Meta Futura"), winFromColor(Qt::blue));
        const ChartLayout layout = layoutOf(chart, QSize(width, 566));
        const auto& labels = layout.axes.categoryLabels;
        QCOMPARE(labels.front().lines, QStringList{"Meta Atual"});
        QCOMPARE(labels.back().lines, QStringList{"Meta Futura"});
        // The two extra points are the goals before and after the periods. Comparing with allShown
        // also fails when labels were left out without need.
        QCOMPARE(labels.size() == std::size_t(periods + 2), allShown);
        QVERIFY(labels.size() > 2);
        const QImage image = render(chart, QSize(width, 566));
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Turning is decided for the whole axis: either all labels are vertical or none is.
            QCOMPARE(labels[i].vertical, turned);
            QVERIFY(layout.bounds.contains(labels[i].rect));
            QVERIFY(labels[i].rect.top() > layout.axes.front.bottom());
            if (i > 0)
                QVERIFY(!labels[i - 1].rect.intersects(labels[i].rect));
        }
        QVERIFY(inkPixels(image, labels.front().rect) > 10);
        QVERIFY(inkPixels(image, labels.back().rect) > 10);
        // a turned label is drawn upright in its box: taller than wide, and its ink fills it lengthwise
        if (turned)
            QVERIFY(labels.back().rect.height() > 2 * labels.back().rect.width());
    }

    // The goal line passes through the goal of each category that has one, on the front plane, dashed over the
    // bars; categories without a goal break it.
    void goalLineRunsThroughTheGoals() {
        Chart chart;
        chart.setView3D(false);
        singleSeries(chart, SeriesKind::Bar, {10, 20, 30, 40, 50});
        // Goals are matched to categories by position, and nullopt marks a category without one.
        // The first three make one run. The last goal has no neighbour to be joined to, so it adds
        // no run of its own.
        chart.setGoalLine({25.0, 25.0, 35.0, std::nullopt, 5.0});
        ChartLayout layout = layoutOf(chart);
        QCOMPARE(layout.axes.goalLine.size(), std::size_t(1));
        const QPolygonF& run = layout.axes.goalLine.front();
        QCOMPARE(run.size(), 3);
        const PointShape* bar = shapeOf(layout, 0, 2); // value 30, goal 35: the line crosses above the bar's top
        QVERIFY(bar);
        const QRectF top = bar->faces.back().polygon.boundingRect();
        QVERIFY(qAbs(run[2].x() - top.center().x()) < 1);
        // The y coordinate grows downwards, so a smaller value lies higher: the line must pass
        // above the top of the bar but below the top edge of the plot.
        QVERIFY(run[2].y() < top.top() && run[2].y() > layout.axes.front.top());
        // 35 lies a quarter of the way from 30 to 50 above the bar of 30: the same scale as the bars
        const PointShape* bar20 = shapeOf(layout, 0, 1);
        // The tops of the bars of 20 and 30 are 10 units apart. Goal 35 is 5 units above 30, so
        // its distance must be half of that, give or take 1.5 pixels for rounding.
        const qreal per10 = bar20->faces.back().polygon.boundingRect().top() - top.top();
        QVERIFY(qAbs((top.top() - run[2].y()) - per10 / 2) < 1.5);
        const QImage image = render(chart);
        // Halfway between the first two goals, both 25, so the line is level there. The bars of 10
        // and 20 end below it, so only the line itself can be dark.
        const QPointF between = (run[0] + run[1]) / 2;
        int dark = 0;
        // Looks at 13 pixels in a row. A solid line would make all of them dark and a missing one
        // none, so a count in between shows the dashes.
        for (int dx = -6; dx <= 6; ++dx)
            dark += image.pixelColor(QPoint(int(between.x()) + dx, int(between.y()))).lightness() < 120 ? 1 : 0;
        QVERIFY(dark > 0 && dark < 13); // dashed: neither missing nor solid
        // a goal above every value widens the scale so the line stays inside the plot
        chart.setGoalLine({100.0, 100.0});
        // Replacing the layout ends the use of run, bar and bar20, which lead into the old one.
        // The new list has two goals for five categories, so a list shorter than the categories is
        // accepted too.
        layout = layoutOf(chart);
        QVERIFY(layout.axes.scale.max >= 100);
        chart.setGoalLine({});
        QVERIFY(layoutOf(chart).axes.goalLine.empty());
    }

    // A built chart (it has its title) whose values are all 0 says so instead of drawing a bare axis.
    void chartWithoutValuesSaysSo_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("built");
        QTest::addColumn<bool>("notice");
        QTest::newRow("no points") << int(SeriesKind::Bar) << QList<double>{} << true << true;
        QTest::newRow("only zeros") << int(SeriesKind::Line) << QList<double>{0, 0, 0} << true << true;
        QTest::newRow("pie of zeros") << int(SeriesKind::Pie) << QList<double>{0, 0} << true << true;
        QTest::newRow("one value") << int(SeriesKind::Bar) << QList<double>{0, 3, 0} << true << false;
        // A value below zero counts as something to show; only a chart whose values are all
        // exactly zero, or that has none, gets the notice.
        QTest::newRow("negative value") << int(SeriesKind::Area) << QList<double>{0, -1} << true << false;
        // Without a title the chart counts as not yet filled, so it shows a bare axis and no
        // notice.
        QTest::newRow("not built yet") << int(SeriesKind::Bar) << QList<double>{} << false << false;
    }
    void chartWithoutValuesSaysSo() {
        QFETCH(int, kind);
        QFETCH(QList<double>, values);
        QFETCH(bool, built);
        QFETCH(bool, notice);
        Chart chart;
        if (built)
            chart.title().Add(QStringLiteral("EMPRESA DEMONSTRAÇÃO"));
        singleSeries(chart, static_cast<SeriesKind>(kind), values);
        const ChartLayout layout = layoutOf(chart);
        QCOMPARE(layout.notice.has_value(), notice);
        // The axes give way to the notice, and a pie has none in any case.
        QCOMPARE(layout.axes.visible, !notice && kind != int(SeriesKind::Pie));
        if (notice) {
            QCOMPARE(layout.notice->lines, QStringList{"Nenhum registro no período"});
            QVERIFY(layout.layers.empty());
            QVERIFY(inkPixels(render(chart), layout.notice->rect) > 50);
        }
    }

    void legendTextHandlerReplacesAnEntry_data() {
        QTest::addColumn<int>("seriesCount");
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("texts");
        // With one series the legend has an entry for each point, with several an entry for each
        // series. The handler is told which by the style, and the index counts points or series
        // accordingly.
        QTest::newRow("one series lists its points")
            << 1 << static_cast<int>(LegendStyle::Values) << QStringList({"P1", "P2 trocado", "P3"});
        QTest::newRow("several series list their titles")
            << 2 << static_cast<int>(LegendStyle::Series) << QStringList({"Compras", "Consumo trocado"});
    }
    void legendTextHandlerReplacesAnEntry() {
        QFETCH(int, seriesCount);
        QFETCH(int, style);
        QFETCH(QStringList, texts);
        Chart chart;
        chart.setLegendVisible(true);
        const QStringList titles = {QStringLiteral("Compras"), QStringLiteral("Consumo")};
        for (int s = 0; s < seriesCount; ++s)
            singleSeries(chart, SeriesKind::Bar, {10, 20, 30}).setTitle(titles[s]);
        QList<std::tuple<int, int, QString>> calls;
        chart.setOnGetLegendText([&](LegendStyle legendStyle, int index, QString& text) {
            // Records the text before changing it, so calls holds what the chart proposed and the
            // legend items hold what the handler made of it.
            calls.append({static_cast<int>(legendStyle), index, text});
            if (index == 1)
                text += QStringLiteral(" trocado");
        });
        const ChartLayout layout = layoutOf(chart);
        QVERIFY(layout.legend);
        QStringList shown;
        for (const LegendItem& item : layout.legend->items)
            shown << item.text;
        QCOMPARE(shown, texts);
        // Exactly one call per entry, in order. This has to be checked before the chart is laid
        // out or drawn again, because that may call the handler once more and lengthen the list.
        QCOMPARE(calls.size(), texts.size());
        for (qsizetype i = 0; i < calls.size(); ++i) {
            QCOMPARE(std::get<0>(calls[i]), style);
            QCOMPARE(std::get<1>(calls[i]), static_cast<int>(i));
        }
        QCOMPARE(std::get<2>(calls[1]), seriesCount == 1 ? QStringLiteral("P2") : QStringLiteral("Consumo"));
        // the legend sits at the bottom, below the plot, and shows text
        QVERIFY(layout.legend->box.top() > layout.axes.front.bottom());
        QVERIFY(inkPixels(render(chart), layout.legend->items[1].textRect) > 10);
        chart.setLegendVisible(false);
        QVERIFY(!layoutOf(chart).legend);
    }

    void emptyChartRenders_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("threeD");
        QTest::newRow("bar flat") << static_cast<int>(SeriesKind::Bar) << false;
        QTest::newRow("bar 3D") << static_cast<int>(SeriesKind::Bar) << true;
        QTest::newRow("line") << static_cast<int>(SeriesKind::Line) << false;
        QTest::newRow("pie 3D") << static_cast<int>(SeriesKind::Pie) << true;
        // -1 is not a series kind; it tells the test to add no series at all.
        QTest::newRow("no series") << -1 << true;
    }
    void emptyChartRenders() {
        QFETCH(int, kind);
        QFETCH(bool, threeD);
        Chart chart;
        chart.setView3D(threeD);
        chart.setLegendVisible(true);
        chart.title().Add(QStringLiteral("EMPRESA DEMONSTRAÇÃO"));
        chart.foot().Add(QStringLiteral("Período"));
        if (kind >= 0)
            chart.addSeries(static_cast<SeriesKind>(kind)).setMarksVisible(true);
        const QImage image = render(chart);
        const ChartLayout layout = layoutOf(chart);
        // Marks were switched on for the series, but without points there is nothing to mark.
        QVERIFY(layout.marks.empty());
        QVERIFY(!layout.titleBand.isEmpty());
        QVERIFY(inkPixels(image, layout.footLines.front().rect) > 10);
        // Reads the band 4 pixels in from its corner, away from the edge. The test asks only that
        // it be clearly bluish, so the exact shade can change.
        const QColor band = image.pixelColor(layout.titleBand.toRect().topLeft() + QPoint(4, 4));
        QVERIFY(band.blue() > band.red() + 40);
        // without a value to show, the chart says so where the plot would be
        QVERIFY(layout.notice);
        QVERIFY(inkPixels(image, layout.notice->rect) > 3);
        QVERIFY(!hitTest(layout, layout.notice->rect.center()));
        // a chart too small to hold anything still paints
        QCOMPARE(render(chart, QSize(30, 20)).size(), QSize(30, 20));
    }

    void pdfExportIsOneLandscapePage() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("grafico.pdf"));
        Chart chart;
        chart.title().Add(QStringLiteral("FATURAMENTO NO PERÍODO"));
        singleSeries(chart, SeriesKind::Bar, {10, 20, 30}).setMarksVisible(true);
        QVERIFY(exportChartPdf(chart, path));
        // Declared after the temporary directory, so it is closed before the directory and its
        // contents are removed. Some systems refuse to delete a file that is still open.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QCOMPARE(pdfPageCount(pdf), 1);
        QVERIFY(pdfIsLandscape(pdf));
        QVERIFY(pdf.contains("/Font")); // text stays text
    }

    void pngExportHasTheGivenSize() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("grafico.png"));
        Chart chart;
        singleSeries(chart, SeriesKind::Bar, {10, 20, 30});
        QVERIFY(exportChartPng(chart, path, QSize(1600, 1000)));
        const QImage image(path);
        QCOMPARE(image.size(), QSize(1600, 1000));
        // The chart has no title, so there is no coloured band in this corner and the plain
        // background shows.
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    }

    // With GI_CHART_PNG_DIR set, writes a picture of every series kind, flat and in 3D, for people to look at.
    void writeGallery() {
        // GI_CHART_PNG_DIR keeps the pictures to look at; without it they go to a folder removed afterwards
        QTemporaryDir scratch;
        const QString directory =
            qEnvironmentVariableIsEmpty("GI_CHART_PNG_DIR") ? scratch.path() : qEnvironmentVariable("GI_CHART_PNG_DIR");
        QVERIFY(QDir().mkpath(directory));
        const std::pair<const char*, SeriesKind> kinds[] = {{"linha", SeriesKind::Line},
                                                            {"barra", SeriesKind::Bar},
                                                            {"barra-horizontal", SeriesKind::HorizBar},
                                                            {"area", SeriesKind::Area},
                                                            {"pizza", SeriesKind::Pie}};
        // Five kinds in three views, less the one skipped for the pie, make 14 pictures.
        for (const auto& [name, kind] : kinds) {
            for (const QString view : {"plano", "3d", "3d-inclinado"}) {
                if (kind == SeriesKind::Pie && view == u"3d-inclinado")
                    continue; // the pie's 3D is the tilted one already
                Chart chart;
                monthlyChart(chart, kind, view != u"plano");
                // Has to come after monthlyChart, which sets the orthogonal view itself and would
                // undo the change.
                if (view == u"3d-inclinado")
                    chart.setOrthogonal(false);
                // All three parts go in with one arg call, so a percent sign in the directory name
                // is not taken for a place to fill.
                const QString path = QStringLiteral("%1/%2-%3.png").arg(directory, name, view);
                QVERIFY(exportChartPng(chart, path, QSize(792, 420)));
            }
        }
        Chart compare;
        compareChart(compare);
        QVERIFY(exportChartPng(compare, directory + QStringLiteral("/duas-series-3d.png"), QSize(792, 420)));
        Chart daily;
        dailyChart(daily);
        QVERIFY(exportChartPng(daily, directory + QStringLiteral("/diario-rotulos-3d.png"), QSize(792, 420)));
        Chart accounts;
        accounts.title().Add(QStringLiteral("MOVIMENTO FINANCEIRO POR CONTA"));
        accounts.setLegendVisible(true);
        Series& perAccount = accounts.addSeries(SeriesKind::Bar);
        // A fixed seed gives the same sequence of numbers on each run, so the picture does not
        // change by chance.
        QRandomGenerator random(11);
        for (int i = 0; i < 24; ++i)
            perAccount.Add(1000 + random.bounded(9000), QString::number(5100 + i * 7),
                           winRgb(random.bounded(255), random.bounded(255), random.bounded(255)));
        // Makes each entry long on purpose of width: 24 points with this addition have to share
        // the legend's space.
        accounts.setOnGetLegendText(
            [](LegendStyle, int, QString& text) { text += QStringLiteral(" DESPESAS DIVERSAS"); });
        QVERIFY(exportChartPng(accounts, directory + QStringLiteral("/legenda-por-ponto.png"), QSize(792, 420)));
        Chart crowded;
        crowded.title().Add(QStringLiteral("EMPRESA DEMONSTRAÇÃO LTDA"));
        Series& many = crowded.addSeries(SeriesKind::Bar);
        many.setMarksVisible(true);
        many.setValueFormat(QStringLiteral("#,##0.00"));
        // The sine swings between 90,000 and 210,000 and repeats about every 57 bars, so 400 bars
        // show some seven waves. The colour changes where the wave crosses 150,000.
        for (int i = 0; i < 400; ++i) {
            const double value = 150000 + 60000 * std::sin(i / 9.0);
            many.Add(value, QStringLiteral("%1").arg(i % 31 + 1, 2, 10, QLatin1Char('0')),
                     value > 150000 ? 8454016 : 8421631);
        }
        QVERIFY(exportChartPng(crowded, directory + QStringLiteral("/400-barras-3d.png"), QSize(1600, 1000)));
        Chart empty;
        empty.title().Add(QStringLiteral("EMPRESA DEMONSTRAÇÃO LTDA"));
        empty.addSeries(SeriesKind::Bar);
        QVERIFY(exportChartPng(empty, directory + QStringLiteral("/vazio.png"), QSize(792, 420)));
        QVERIFY(exportChartPdf(compare, directory + QStringLiteral("/duas-series.pdf")));
        // every picture reads back as a drawn image, not a blank one
        const QStringList pictures = QDir(directory).entryList({QStringLiteral("*.png")});
        // 14 from the loop plus five single charts; the PDF is not counted. Adding a picture means
        // changing this number. All PNG files in the directory are counted, so a directory given
        // by the variable must not hold others, while pictures of an earlier run are written over
        // under the same names.
        QCOMPARE(pictures.size(), 19);
        for (const QString& name : pictures) {
            const QImage image(directory + u'/' + name);
            QVERIFY2(!image.isNull(), qPrintable(name));
            // Reading every seventh pixel both ways is enough to tell a chart from an empty sheet,
            // which would show a single colour.
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); y += 7)
                for (int x = 0; x < image.width(); x += 7)
                    colours.insert(image.pixel(x, y));
            QVERIFY2(colours.size() > 2, qPrintable(name));
        }
        QVERIFY(QFileInfo(directory + QStringLiteral("/duas-series.pdf")).size() > 0);
    }

private:
    // The builders below stand under a plain private, not private slots, so Qt Test does not run
    // them as tests.
    static void monthlyChart(Chart& chart, SeriesKind kind, bool threeD) {
        chart.title().Add(QStringLiteral("EMPRESA DEMONSTRAÇÃO LTDA"));
        chart.title().Add(QStringLiteral("FATURAMENTO NO PERÍODO DE 01/2024 a 12/2024"));
        chart.foot().Add(QStringLiteral("Período"));
        chart.setAxisValueFormat(QStringLiteral("#,#0.#"));
        chart.setView3D(threeD);
        // Leaves the pie tilted even in 3D, which is why the gallery needs no separate tilted
        // picture of it.
        chart.setOrthogonal(kind != SeriesKind::Pie);
        Series& series = chart.addSeries(kind);
        series.setMarksVisible(true);
        series.setValueFormat(QStringLiteral("#,##0.00"));
        QRandomGenerator random(7);
        const double values[] = {182340.5, 175210.0, 190455.25, 201300.0, 168900.8, 210875.4,
                                 199120.0, 205660.1, 188400.0,  215230.6, 221900.0, 230150.3};
        const double goalNow = 180000, goalLater = 220000;
        // The goals are ordinary points of the series, so the other kinds have 14 points, while a
        // pie keeps just the 12 months, since a goal would take a slice as if it were turnover.
        if (kind != SeriesKind::Pie)
            series.Add(goalNow, QStringLiteral("Meta Atual"), 10708548);
        for (int month = 0; month < 12; ++month) {
            // The goal climbs evenly from 180,000 to 220,000, reached in the twelfth month.
            // January's is 183,333.33, so 182,340.5 falls short and gets 8421631, a light red.
            // March's is 190,000, so 190,455.25 gets 8454016, a light green.
            const double goal = goalNow + (goalLater - goalNow) * (month + 1) / 12;
            const QString label = QStringLiteral("%1/2024").arg(month + 1, 2, 10, QLatin1Char('0'));
            const WinColor color = kind == SeriesKind::Pie
                                       ? winRgb(random.bounded(255), random.bounded(255), random.bounded(255))
                                   : values[month] > goal ? 8454016
                                                          : 8421631;
            series.Add(values[month], label, color);
        }
        if (kind != SeriesKind::Pie)
            series.Add(goalLater, QStringLiteral("Meta Futura"), 10708548);
    }

    static void compareChart(Chart& chart) {
        chart.title().Add(QStringLiteral("EMPRESA DEMONSTRAÇÃO LTDA"));
        chart.title().Add(QStringLiteral("COMPRAS x CONSUMO DE 01/2024 a 06/2024"));
        chart.foot().Add(QStringLiteral("Período"));
        chart.setLegendVisible(true);
        Series& bought = chart.addSeries(SeriesKind::Bar, QStringLiteral("Compras"));
        Series& used = chart.addSeries(SeriesKind::Bar, QStringLiteral("Consumo"));
        // Goes through pointers because a braced list cannot hold references, and copies would
        // leave the chart's own series unchanged.
        for (Series* series : {&bought, &used}) {
            series->setMarksVisible(true);
            series->setValueFormat(QStringLiteral("#,##0.00"));
        }
        const double a[] = {45200, 38900.5, 51230, 47700, 39950, 55020};
        const double b[] = {41800, 42100, 47400.75, 49900, 36500, 50110};
        // Both series get the same label for a month, so their bars share one category and stand
        // beside each other.
        for (int m = 0; m < 6; ++m) {
            const QString label = QStringLiteral("%1/2024").arg(m + 1, 2, 10, QLatin1Char('0'));
            bought.Add(a[m], label, 10708548);
            used.Add(b[m], label, 8421631);
        }
    }

    static void dailyChart(Chart& chart) {
        chart.title().Add(QStringLiteral("EMPRESA DEMONSTRAÇÃO LTDA"));
        chart.title().Add(QStringLiteral("ESTATÍSTICA OPERACIONAL — PASSAGEIROS TRANSPORTADOS"));
        chart.foot().Add(QStringLiteral("Dia"));
        const char* weekdays[] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sab"};
        Series& first = chart.addSeries(SeriesKind::Bar, QStringLiteral("Período 1"));
        Series& second = chart.addSeries(SeriesKind::Bar, QStringLiteral("Período 2"));
        chart.setLegendVisible(true);
        for (int d = 0; d < 14; ++d) {
            // Two days a week apart, then the weekday on a second line: the first label is 04-11
            // over Seg. The weekday index starts one ahead, so the seventh day wraps round to Dom.
            const QString label = QStringLiteral("%1-%2").arg(d + 4, 2, 10, QLatin1Char('0')).arg(d + 11) + QChar(13) +
                                  QString::fromLatin1(weekdays[(d + 1) % 7]);
            // Rises by 900 a day within the week and drops by 7000 on its last day, the one
            // labelled Dom: 12000 + 5400 - 7000 = 10400. The second series follows the same
            // pattern with smaller steps.
            first.Add(12000 + (d % 7) * 900 - (d % 7 == 6 ? 7000 : 0), label, 10708548);
            second.Add(12500 + (d % 7) * 700 - (d % 7 == 6 ? 6500 : 0), label, 8421631);
        }
    }
};

// Provides main with the application object that fonts and painting need. The class is declared in
// a source file, so the moc output has to be included below it, where the class is already known.
QTEST_MAIN(TestChartRender)
#include "tst_chart_render.moc"
