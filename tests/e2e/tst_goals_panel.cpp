#include "demo_data.h"
#include "indicator_checks.h"

#include "app/goals_panel.h"
#include "app/u_painel_metas.h"
#include "core/db/query.h"
#include "core/formats.h"
#include "framework/chart_print.h"
#include "framework/entry_field.h"
#include "framework/monthly_chart_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

using namespace gi;
using namespace IndicatorChecks;

// The goals panel on demo data: every tile is the last point of its monthly window built as a user builds it, and
// the panel window opens from the main window and opens the indicators.
class TestGoalsPanel : public IndicatorSuite {
    Q_OBJECT
    const QDate kMonth{2024, 6, 1};
    // The reference panel, filled once in initTestCase. Pointers returned by tile() point into it,
    // so it must not be assigned again while one is in use.
    GoalsPanel::Panel m_panel;

    // Types into the main window's login fields as a user does. A failed check in here returns
    // from this helper only; the calling test goes on.
    void logIn() {
        QVERIFY(showActive(m_principal.get()));
        auto* usu = child<QLineEdit>(m_principal.get(), QStringLiteral("usu"));
        usu->setFocus();
        QTest::keyClicks(usu, QString::fromLatin1(kDemoUser));
        QTest::keyClick(usu, Qt::Key_Return);
        QTest::keyClicks(child<QLineEdit>(m_principal.get(), QStringLiteral("sen")),
                         QString::fromLatin1(kDemoPassword));
        QTest::mouseClick(child<QPushButton>(m_principal.get(), QStringLiteral("Seguir")), Qt::LeftButton);
    }
    // Searches the reference panel only, not one built inside a test, and returns null for a
    // window that has no tile. The tests use that null to tell links from tiles.
    const GoalsPanel::Tile* tile(const QString& windowClass) const {
        for (const GoalsPanel::Area& area : m_panel.areas)
            for (const GoalsPanel::Tile& t : area.tiles)
                if (t.windowClass == windowClass)
                    return &t;
        return nullptr;
    }

private slots:
    void initTestCase() {
        // Comes first because windows are later created from their class names.
        registerIndicatorWindows();
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        generateSmallDemo(*m_db->connect(), 12);
        m_principal = startPrincipal(*m_db, m_dir.path());
        QVERIFY(showActive(m_principal.get()));
        // Must exist before the build to catch its messages; the empty list afterwards shows that
        // the panel was built silently.
        MessageRecorder messages;
        m_panel = GoalsPanel::build(m_principal.get(), QStringLiteral("001"), kMonth);
        QCOMPARE(messages.texts(), QStringList());
    }

    void panelHoldsTheMonthlyIndicatorsWithGoals() {
        // The twelve months end with the chosen one: June 2024 reaches back to July 2023.
        QCOMPARE(m_panel.months.size(), 12);
        QCOMPARE(m_panel.months.first(), QStringLiteral("07/2023"));
        QCOMPARE(m_panel.months.last(), QStringLiteral("06/2024"));
        QCOMPARE(m_panel.areas.size(), 8);
        QVERIFY(tile(QStringLiteral("TOpe_g2_PassTransp")));
        QVERIFY(tile(QStringLiteral("TPne_g_CompraPneus")));
        // charts without monthly goals are links
        QVERIFY(!tile(QStringLiteral("TOpe_g_EstatOperac")));
        QCOMPARE(m_panel.areas.first().links.first().windowClass, QStringLiteral("TOpe_g_EstatOperac"));
        // A lower bound only; where the exact number matters, the tests take it from tileCount().
        QVERIFY(m_panel.tileCount() >= 14);
        QCOMPARE(m_panel.summary(), QStringLiteral("%1 de %2 na meta").arg(m_panel.onGoal()).arg(m_panel.tileCount()));
    }

    // The demo's goals are set from its own data: whichever month the panel is built for, about half of its tiles
    // are on goal, never nearly all red (or all green).
    void demoPanelIsMixed_data() {
        QTest::addColumn<QDate>("month");
        QTest::newRow("06/2024") << kMonth;
        QTest::newRow("12/2023") << QDate(2023, 12, 1);
        QTest::newRow("09/2023") << QDate(2023, 9, 1);
    }
    void demoPanelIsMixed() {
        QFETCH(QDate, month);
        const GoalsPanel::Panel panel =
            month == kMonth ? m_panel : GoalsPanel::build(m_principal.get(), QStringLiteral("001"), month);
        const int tiles = panel.tileCount();
        QVERIFY2(3 * panel.onGoal() >= tiles && 3 * panel.onGoal() <= 2 * tiles, qPrintable(panel.summary()));
    }

    // Each tile against its window built with the months typed and "Montar Gráfico" pressed (value, goal, colour and
    // the twelve months), for a month in the middle of a year and one whose twelve months cross a year.
    void tilesAreTheLastPointOfTheirMonthlyWindow_data() {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QString>("from");
        QTest::newRow("06/2024") << kMonth << "07/2023";
        QTest::newRow("01/2024") << QDate(2024, 1, 1) << "02/2023";
    }
    void tilesAreTheLastPointOfTheirMonthlyWindow() {
        QFETCH(QDate, month);
        QFETCH(QString, from);
        // June reuses the reference panel; only the other month needs a new build.
        const GoalsPanel::Panel panel =
            month == kMonth ? m_panel : GoalsPanel::build(m_principal.get(), QStringLiteral("001"), month);
        const QString to = month.toString(u"MM/yyyy");
        int compared = 0;
        for (const GoalsPanel::Area& area : panel.areas)
            for (const GoalsPanel::Tile& t : area.tiles) {
                QVERIFY2(t.built, qPrintable(t.windowClass));
                // The panel got its company as an argument, whereas the window is opened with the
                // session-wide code, so that is set to the same company first.
                Generic::companyCode = QStringLiteral("001");
                // The pointer owns the window and deletes it at the end of each round, so that
                // they do not pile up under the main window.
                std::unique_ptr<QDialog> dialog(WindowRegistry::create(t.windowClass, m_principal.get()));
                // Gives null for a dialog of another type as well as for none at all; the next
                // check covers both.
                auto* window = qobject_cast<TMonthlyChartWindow*>(dialog.get());
                QVERIFY(window && showActive(window));
                build(window, from, to);
                const Series& points = window->chartView()->chart().series(0);
                // Starts with twelve empty slots: a month the chart does not show stays empty and
                // must be empty in the tile too, which is different from 0.
                QList<std::optional<double>> shown(12);
                // Leaves out the first and the last point, which are goals and not months: with 14
                // points, p runs from 1 to 12. Values are placed by month label, not by position,
                // so a gap does not shift the later ones.
                for (int p = 1; p + 1 < points.Count(); ++p)
                    shown[panel.months.indexOf(points.XLabel(p))] = points.YValue(p);
                QCOMPARE(t.values, shown);
                // With 14 points this is index 12, the chosen month.
                const int last = points.Count() - 2; // before "Meta Futura"
                QCOMPARE(points.XLabel(last), to);
                QVERIFY2(t.value.has_value(), qPrintable(t.windowClass));
                QCOMPARE(*t.value, points.YValue(last));
                QCOMPARE(t.text, formatNumber(points.YValue(last), t.format));
                // The goal line has the same indexes as the points, so the goal is the one for the
                // chosen month.
                QCOMPARE(t.goal, window->chartView()->chart().goalLine().at(std::size_t(last)));
                // The chart shows the result only as a colour: kGood stands for green and any
                // other colour for red. A tile without a status fails here, since None is never
                // expected.
                QCOMPARE(t.status, points.ValueColor(last) == ChartColours::kGood ? GoalsPanel::Status::Green
                                                                                  : GoalsPanel::Status::Red);
                ++compared;
            }
        // Shows that the loops reached as many tiles as the panel says it has.
        QCOMPARE(compared, panel.tileCount());
    }

    // A month without records still builds every tile (at 0); a missing goal row leaves its tile without goal and
    // status, and out of the count.
    void monthWithoutDataAndMissingGoal() {
        // The row is not put back. That does not disturb the other tests, because they work on
        // company 001 and this goal belongs to 002.
        m_db->load(QStringLiteral("DELETE FROM METAS WHERE M_EMP='002' AND M_TIP='OPE_07_M';"));
        MessageRecorder messages;
        const GoalsPanel::Panel panel = GoalsPanel::build(m_principal.get(), QStringLiteral("002"), QDate(2025, 3, 1));
        QCOMPARE(messages.texts(), QStringList());
        // The number of tiles depends neither on the company nor on there being records.
        QCOMPARE(panel.tileCount(), m_panel.tileCount());
        int withStatus = 0;
        for (const GoalsPanel::Area& area : panel.areas)
            for (const GoalsPanel::Tile& t : area.tiles) {
                QVERIFY(t.built);
                // Accepts an empty value as well as 0.
                QCOMPARE(t.value.value_or(0), 0.0);
                // The window whose goal row was deleted above.
                if (t.windowClass == u"TOpe_g_ViagSupr") {
                    QCOMPARE(t.status, GoalsPanel::Status::None);
                    QVERIFY(!t.goal);
                    QCOMPARE(GoalsPanel::differenceText(t), QString());
                } else {
                    withStatus += t.status != GoalsPanel::Status::None ? 1 : 0;
                }
            }
        // Exactly one tile may lack a status, so the deleted goal must not have affected its
        // neighbours.
        QCOMPARE(withStatus, panel.tileCount() - 1);
    }

    // The statements of every tile go to the server together: one batch for the whole panel.
    void panelSendsItsStatementsTogether() {
        if (m_db->backend() == Backend::Sqlite)
            QSKIP("SQLite has no round trips to save");
        const QString trace = traced([&] {
            QCOMPARE(GoalsPanel::build(m_principal.get(), QStringLiteral("001"), kMonth).summary(), m_panel.summary());
        });
        static const QRegularExpression mark(QStringLiteral("^-- batch of (\\d+) statements"),
                                             QRegularExpression::MultilineOption);
        QStringList batches;
        for (auto it = mark.globalMatch(trace); it.hasNext();)
            batches << it.next().captured(1);
        QCOMPARE(batches.size(), 1);
        QVERIFY(batches.first().toInt() >= 12 * m_panel.tileCount());
    }

    void differenceToTheGoal_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("goal");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("above") << 1745381.0 << 1650000.0 << "#,##0"
                               << "+95,381 (+5.8 %)";
        QTest::newRow("below") << 7.0 << 13.0 << "#,##0"
                               << "-6 (-46.2 %)";
        QTest::newRow("on the goal") << 5.0 << 5.0 << "#,##0"
                                     << "0 (0.0 %)";
        QTest::newRow("goal of zero") << 3.5 << 0.0 << "#,##0.00"
                                      << "+3.50";
        QTest::newRow("value of zero on a goal of zero") << 0.0 << 0.0 << "#,##0.###"
                                                         << "0";
        // as precise as the goal: a difference of 0.1667 is not "+0"
        QTest::newRow("goal with decimals") << 2.0 << 1.8333 << "#,##0"
                                            << "+0.1667 (+9.1 %)";
    }
    void differenceToTheGoal() {
        QFETCH(double, value);
        QFETCH(double, goal);
        QFETCH(QString, format);
        QFETCH(QString, text);
        GoalsPanel::Tile t;
        t.value = value;
        t.goal = goal;
        t.format = format;
        QCOMPARE(GoalsPanel::differenceText(t), text);
    }

    // The panel on screen, built once for the last closed month.
    std::unique_ptr<TPainelMetas> openPanel() {
        Generic::companyCode = QStringLiteral("001");
        auto panel = std::make_unique<TPainelMetas>(m_principal.get());
        if (!showActive(panel.get()))
            qFatal("panel not active");
        auto* resumo = child<QLabel>(panel.get(), QStringLiteral("resumo"));
        if (!QTest::qWaitFor([&] { return resumo->text().endsWith(QStringLiteral(" na meta")); }))
            qFatal("panel not built");
        QApplication::processEvents(); // the tiles show
        return panel;
    }

    // The month field takes what the chart windows' month fields take, typed key by key after a click: a one-digit
    // month, "/" or a blank typed between the parts, a month without its year (the current year); Enter builds the
    // panel for it, Tab only checks it; a month the chart windows refuse is refused with their message. A month they
    // take but out of 1900 to 2100, or of the years of the database's figures (the demo's: 2023 and 2024), is refused
    // with the panel's own message, on Enter as on Tab.
    void monthFieldTakesWhatChartMonthFieldsTake_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        const QString year = QString::number(QDate::currentDate().year());
        QTest::newRow("one-digit month") << "3/2024" << int(Qt::Key_Return) << "03/2024"
                                         << "";
        QTest::newRow("Enter of the keypad") << "3/2024" << int(Qt::Key_Enter) << "03/2024"
                                             << "";
        QTest::newRow("two digits") << "032024" << int(Qt::Key_Return) << "03/2024"
                                    << "";
        QTest::newRow("blank between the parts") << "3 2024" << int(Qt::Key_Return) << "03/2024"
                                                 << "";
        const QString outside = QStringLiteral("O mês de referência %1 está fora dos anos em que o banco de dados tem "
                                               "guias ou receitas (de 2023 a 2024).");
        // the current year is past the demo's figures: the refusal names the month the field read
        QTest::newRow("month without its year")
            << "3/" << int(Qt::Key_Return) << (year.toInt() > 2024 ? "  /    " : "03/" + year)
            << (year.toInt() > 2024 ? outside.arg("03/" + year) : QString());
        QTest::newRow("left with Tab") << "3/2024" << int(Qt::Key_Tab) << "03/2024"
                                       << "";
        QTest::newRow("two-digit year") << "3/24" << int(Qt::Key_Return) << "  /    "
                                        << "Indique o ano de Competência corretamente";
        QTest::newRow("no such month") << "13/2024" << int(Qt::Key_Return) << "  /    "
                                       << "Mês de Competência não existe";
        QTest::newRow("no such month, left with Tab") << "13/2024" << int(Qt::Key_Tab) << "  /    "
                                                      << "Mês de Competência não existe";
        const QString calendar = QStringLiteral("O mês de referência %1 está fora dos anos de 1900 a 2100.");
        QTest::newRow("year 9999") << "12/9999" << int(Qt::Key_Return) << "  /    " << calendar.arg("12/9999");
        QTest::newRow("year 1899, left with Tab")
            << "02/1899" << int(Qt::Key_Tab) << "  /    " << calendar.arg("02/1899");
        QTest::newRow("year after the figures")
            << "01/2025" << int(Qt::Key_Return) << "  /    " << outside.arg("01/2025");
        QTest::newRow("year before the figures, left with Tab")
            << "12/2022" << int(Qt::Key_Tab) << "  /    " << outside.arg("12/2022");
        QTest::newRow("month of the figures' first year before them") << "01/2023" << int(Qt::Key_Return) << "01/2023"
                                                                      << "";
    }
    void monthFieldTakesWhatChartMonthFieldsTake() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, field);
        QFETCH(QString, message);
        const auto panel = openPanel();
        const QDate before = panel->panel().month;
        MessageRecorder messages;
        auto* mes = child<TMonthEdit>(panel.get(), QStringLiteral("mes"));
        QTest::mouseClick(mes, Qt::LeftButton);
        QVERIFY(mes->hasFocus());
        QTest::keyClicks(mes, typed);
        QTest::keyClick(mes, Qt::Key(key));
        QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(mes->Text(), field);
        const bool builds = message.isEmpty() && key != Qt::Key_Tab;
        QCOMPARE(panel->panel().month,
                 builds ? QDate::fromString(QStringLiteral("01/") + field, u"dd/MM/yyyy") : before);
        if (builds)
            QCOMPARE(child<QLabel>(panel.get(), QStringLiteral("resumo"))->text(), panel->panel().summary());
        else if (!message.isEmpty())
            QVERIFY(mes->hasFocus()); // back in the field to correct it
    }

    // The tiles of an area flow to the window's width: a wider window holds more to a row. On a screen too small
    // for the whole panel the window fits the screen and the tiles scroll.
    void tilesFlowToTheWidthAndThePanelScrolls() {
        const auto panel = openPanel();
        const QRect free = panel->screen()->availableGeometry();
        QVERIFY2(free.contains(panel->frameGeometry()), qPrintable(QStringLiteral("%1×%2 on %3×%4")
                                                                       .arg(panel->width())
                                                                       .arg(panel->height())
                                                                       .arg(free.width())
                                                                       .arg(free.height())));
        auto* scroll = panel->findChild<QScrollArea*>();
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        auto* operational = panel->findChildren<QGroupBox*>().value(0);
        QVERIFY(operational);
        const auto perRow = [&] {
            QApplication::processEvents();
            const QList<TGoalTile*> tiles = operational->findChildren<TGoalTile*>();
            int first = 0;
            for (const TGoalTile* t : tiles) {
                // every tile whole inside its area
                if (!operational->contentsRect().contains(t->geometry()))
                    return -1;
                first += t->y() == tiles.first()->y() ? 1 : 0;
            }
            return first;
        };
        QVERIFY(operational->findChildren<TGoalTile*>().size() >= 6);
        const int narrow = perRow();
        QVERIFY(narrow >= 1);
        panel->resize(panel->width() + 2 * 250, panel->height());
        const int wide = perRow();
        QVERIFY2(wide >= narrow + 2, qPrintable(QStringLiteral("%1 then %2 to a row").arg(narrow).arg(wide)));
        // as narrow as the window goes: each tile still whole
        panel->resize(panel->minimumSizeHint().width(), panel->height());
        const int narrowest = perRow();
        QVERIFY2(narrowest >= 1 && narrowest <= narrow, qPrintable(QString::number(narrowest)));
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    }

    void goalInItsOwnPrecision_data() {
        QTest::addColumn<double>("goal");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole goal") << 6.0 << "#,##0"
                                    << "6";
        QTest::newRow("goal with decimals") << 1.8333 << "#,##0"
                                            << "1.8333";
        QTest::newRow("goal of 0") << 0.0 << "#,##0.###"
                                   << "0";
        QTest::newRow("amount") << 1650000.5 << "#,##0.00"
                                << "1,650,000.50";
    }
    void goalInItsOwnPrecision() {
        QFETCH(double, goal);
        QFETCH(QString, format);
        QFETCH(QString, text);
        GoalsPanel::Tile t;
        t.goal = goal;
        t.format = format;
        QCOMPARE(GoalsPanel::goalText(t), text);
        QCOMPARE(GoalsPanel::goalText(GoalsPanel::Tile{}), QString());
    }

    // A goal falling over the twelve months of the panel to what the month has (a month without accidents, one with
    // some) is met: the tile is green, its goal is that count exactly and nothing is measured against a goal of 0.
    void goalFallingToTheMonthsValue_data() {
        QTest::addColumn<bool>("withAccidents");
        QTest::newRow("month without accidents") << false;
        QTest::newRow("month with accidents") << true;
    }
    void goalFallingToTheMonthsValue() {
        QFETCH(bool, withAccidents);
        const QString window = QStringLiteral("TOpe_g_AcidTran");
        const GoalsPanel::Tile* before = tile(window);
        QVERIFY(before);
        qsizetype chosen = -1;
        for (qsizetype m = 0; m < before->values.size(); ++m)
            if (before->values.at(m) && (*before->values.at(m) > 0) == withAccidents)
                chosen = m;
        if (chosen < 0)
            QSKIP("no such month in the demo's twelve months");
        const double count = *before->values.at(chosen);
        const QDate month = kMonth.addMonths(int(chosen) - 11);

        const QString where = QStringLiteral(" WHERE M_EMP='001' AND M_TIP='OPE_03_M'");
        QStringList stored;
        {
            const auto connection = m_db->connect();
            Query query(connection.get());
            query.Open(QStringList{QStringLiteral("SELECT M_ATUAL, M_FUTURA FROM METAS") + where});
            QVERIFY(!query.Eof());
            stored << query.Fields(0).AsString() << query.Fields(1).AsString();
        }
        const auto restore = qScopeGuard([&] {
            m_db->load(QStringLiteral("UPDATE METAS SET M_ATUAL=%1, M_FUTURA=%2%3;").arg(stored[0], stored[1], where));
        });
        // (current - future) / 12 is rounded: twelve such steps would pass the future goal by 0.0004
        m_db->load(QStringLiteral("UPDATE METAS SET M_ATUAL=%1, M_FUTURA=%2%3;")
                       .arg(QString::number(count + 2), QString::number(count), where));
        const GoalsPanel::Panel panel = GoalsPanel::build(m_principal.get(), QStringLiteral("001"), month);
        const GoalsPanel::Tile* t = nullptr;
        for (const GoalsPanel::Area& area : panel.areas)
            for (const GoalsPanel::Tile& each : area.tiles)
                if (each.windowClass == window)
                    t = &each;
        QVERIFY(t && t->value && t->goal);
        QCOMPARE(*t->value, count);
        QCOMPARE(*t->goal, count);
        QCOMPARE(t->status, GoalsPanel::Status::Green);
        QCOMPARE(GoalsPanel::goalText(*t), formatNumber(count, QStringLiteral("0")));
        QCOMPARE(GoalsPanel::differenceText(*t), count == 0 ? QStringLiteral("0") : QStringLiteral("0 (0.0 %)"));
    }

    // F2 opens the panel; a month typed and Enter builds it; a tile opens its window built over the twelve months,
    // a link opens its window as the menu does; "Imprimir relatório" previews the month's report.
    void panelWindowFromTheMainWindow() {
        MessageRecorder messages;
        logIn();
        QVERIFY(child<QPushButton>(m_principal.get(), QStringLiteral("painel"))->isEnabled());
        ModalScript script;
        QString summary, opened;
        QStringList period;
        double lastValue = 0;
        script.steps.insert(QStringLiteral("TOpe_g2_PassTransp"), [&](QDialog* d) {
            auto* w = qobject_cast<TMonthlyChartWindow*>(d);
            period = {w->d1()->Text(), w->d2()->Text()};
            const Series& points = w->chartView()->chart().series(0);
            lastValue = points.YValue(points.Count() - 2);
        });
        script.steps.insert(QStringLiteral("TOpe_g_EstatOperac"), [&](QDialog* d) { opened = d->windowTitle(); });
        int previewPages = 0;
        script.steps.insert(QStringLiteral("QPrintPreviewDialog"),
                            [&](QDialog* d) { previewPages = d->findChild<QPrintPreviewWidget*>()->pageCount(); });
        defaultPrinter().setOutputFormat(QPrinter::PdfFormat);
        defaultPrinter().setOutputFileName(m_dir.filePath(QStringLiteral("relatorio.pdf")));
        script.steps.insert(QStringLiteral("TPainelMetas"), [&](QDialog* d) {
            auto* resumo = child<QLabel>(d, QStringLiteral("resumo"));
            // built at once for the last closed month, or, as the demo's figures end before it, their last month
            QTRY_VERIFY(resumo->text().endsWith(QStringLiteral(" de %1 na meta").arg(m_panel.tileCount())));
            auto* mes = child<QLineEdit>(d, QStringLiteral("mes"));
            QCOMPARE(mes->text(), QStringLiteral("06/2024"));
            mes->setFocus();
            mes->selectAll();
            QTest::keyClicks(mes, QStringLiteral("062024"));
            QTest::keyClick(mes, Qt::Key_Return);
            summary = resumo->text();
            QTest::mouseClick(child<TGoalTile>(d, QStringLiteral("TOpe_g2_PassTransp")), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(d, QStringLiteral("TOpe_g_EstatOperac")), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(d, QStringLiteral("imprimir")), Qt::LeftButton);
        });
        QTest::keyClick(m_principal.get(), Qt::Key_F2);
        QCOMPARE(script.opened,
                 QStringList({"TPainelMetas", "TOpe_g2_PassTransp", "TOpe_g_EstatOperac", "QPrintPreviewDialog"}));
        // the report: cover, panel, a page per tile
        QCOMPARE(previewPages, 2 + m_panel.tileCount());
        QCOMPARE(summary, m_panel.summary());
        QCOMPARE(period, QStringList({"07/2023", "06/2024"}));
        QCOMPARE(lastValue, *tile(QStringLiteral("TOpe_g2_PassTransp"))->value);
        QVERIFY(!opened.isEmpty());
        QCOMPARE(messages.texts(), QStringList());
        // the panel works on its own company and leaves the session's as it was
        QCOMPARE(Generic::companyCode.value(), QStringLiteral("001"));
    }
};

// Needs the full application object, as real widgets are shown and clicked.
QTEST_MAIN(TestGoalsPanel)
#include "tst_goals_panel.moc"
