/*
 * Builds the main window and runs the program from start-up to the indicator windows. The
 * constructor only creates widgets; FormCreate then reads the configuration, connects, checks the
 * date formats and fills the company and warehouse lists, setting m_terminate when it has to give
 * up. Leaving the user field looks the user up (usuExit), and "Seguir" compares the password and
 * enables the area buttons, which stay disabled until then. An area button opens its entries
 * (menu1Click), and an entry opens a modal window by its class name (m1Click). The look-ups and
 * the list filling share the single query m_query1, so each closes it before reusing it.
 */
#include "u_principal.h"

#include "app/artwork.h"
#include "app/config_location.h"
#include "app/keyring.h"
#include "app/status_panel.h"
#include "app/u_conexao_banco.h"
#include "app/u_painel_metas.h"
#include "app/u_senha_banco.h"
#include "core/Generic.h"
#include "core/db/database_error.h"
#include "core/db/date_check.h"
#include "core/ini_file.h"
#include "framework/enter_navigation.h"
#include "framework/field_exit.h"
#include "framework/guard.h"
#include "framework/messages.h"
#include "framework/modal_host.h"
#include "framework/whole_characters.h"
#include "framework/window_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QValidator>

#include <algorithm>
#include <climits>

using namespace gi;

using namespace MenuLayout;

namespace {

// One row per area button and one column per entry, read through menuCaption with numbers that
// start at 1. A shorter row is filled up with empty strings, and menu1Click hides an entry whose
// caption is blank, so the row's length alone decides how many entries show. The last row is no
// indicator area: m1Click handles its two entries itself.
const QString kMenu[kAreaCount][8] = {
    {u"Passageiros Transportados"_qs, u"Viagens Realizadas"_qs, u"Acidentes de Trânsito"_qs,
     u"Ocorrência Disciplinar"_qs, u"Avarias em Veículo"_qs, u"Multas de Trânsito"_qs, u"Viagens Suprimidas"_qs,
     u"Estatísticas Comparativa"_qs},
    {u"Faturamento"_qs, u"% VT sobre Receita"_qs},
    {u"Pagamento Efetuados"_qs, u"Financeiro por Conta"_qs},
    {u"Média de Km sem Falha"_qs, u"Km/Litro"_qs, u"Serviço Executado"_qs, u"Ocorrências de Tacógrafo"_qs,
     u"Ocorrências de Pane"_qs, u"Resumo da Frota (idade)"_qs},
    {u"Reformas e Consertos"_qs, u"Média de Km por Marca"_qs, u"Compra de Pneus"_qs, u"Posição do Cadastro"_qs},
    {u"Resultado por Período"_qs, u"Comparativo entre Contas"_qs},
    {u"Compras X Consumo"_qs, u"Consumo por Veículo"_qs, u"Posição Atual do Estoque"_qs},
    {u"Pagto Pessoal p/período"_qs, u"Média Salarial"_qs, u"Dobra/Folga"_qs},
    {u"Fazer novo Logon"_qs, u"Sair do Sistema"_qs},
};

// The last area has no caption, so its button shows its icon alone.
const QString kAreaCaptions[kAreaCount] = {u"Operacional"_qs, u"Receita"_qs, u"Financeiro"_qs,
                                           u"Frota"_qs,       u"Pneus"_qs,   u"Contabilidade"_qs,
                                           u"Estoque"_qs,     u"Folha"_qs,   QString()};

// Window class names, handed to WindowRegistry::create and therefore spelled exactly as registered
// there. Positions a row leaves out are null pointers, which windowClassFor must test before it
// builds a string from them.
const char* const kDispatch[TPrincipal::kIndicatorAreas][8] = {
    {"TOpe_g2_PassTransp", "TOpe_g2_ViagRealiz", "TOpe_g_AcidTran", "TOpe_g_OcorrDiscipl", "TOpe_g_AvarVeic",
     "TOpe_g_MultTrans", "TOpe_g_ViagSupr", "TOpe_g_EstatOperac"},
    {"TRec_g2_Faturamento", "TRec_g2_VtReceita"},
    {"TFin_g2_PgtoEfetuado", "TFin_g_PgtoConta"},
    {"TFro_g2_MedKmSemFalha", "TFro_g2_KmPorLt", "TFro_g2_ServExecutados", "TFro_g2_OcorrTacog", "TFro_g2_OcorrPane",
     "TFro_g_ResumFrota"},
    {"TPen_g_ReforConsert", "TPen_g_MediaKmMarca", "TPne_g_CompraPneus", "TPen_g_PosiCadas"},
    {"TCtb_g_ResultPeriodo", "TCtb_g_Comparativo"},
    {"TEst_g_ComprXConsum", "TEst_g_ConsumoVeic", "TEst_g_PosiAtuEstq"},
    {"TFlp_g_PagtoPessoal", "TFlp_g_Dobras"},
};

// Text typed into the identification fields is upper case.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Changes the text in place and accepts whatever it gets, so it never blocks typing; QLineEdit
    // takes the changed text back. It holds for pasted text as well as for typed text.
    State validate(QString& input, int& /*pos*/) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

// The central area: the stretched background picture behind every control.
class TMenuCanvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The picture is kept between paints and fetched again only when its size differs from the
    // widget's. The first paint always fetches it, because a null pixmap has size 0 x 0. The cache
    // works only as long as Artwork::background returns exactly the size asked for.
    void paintEvent(QPaintEvent* /*event*/) override {
        if (m_picture.size() != size())
            m_picture = Artwork::background(size());
        QPainter(this).drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

// The menu's vertical line, drawn as a left edge of the menu's colour (a style sheet border does not show on it).
class TMenuLine : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // Two pixels are painted whatever the frame's width, the same thickness and colour as the
    // connectors' top border in buildMenu, so that line and connectors look like one drawing.
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter(this).fillRect(QRect(0, 0, 2, height()), QColor(0x1F, 0x4E, 0x79));
    }
};

// The style rule is tied to the object name, so it does not spread to the widgets inside the
// panel. `style` has to end with a semicolon, since the border radius is written straight after
// it.
QFrame* roundedPanel(QWidget* parent, const QString& name, const QString& style) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { %2 border-radius: 10px; }").arg(name, style));
    return panel;
}

// Text from the configuration becomes a port, or an exception stops the start. A blank gives "0"
// and so port 0; "3050" becomes "03050", which is still 3050 because toLongLong reads base 10 by
// default; "30a" is refused. Reading into 64 bits and comparing with INT_MAX keeps the final cast
// from overflowing.
int portFromText(const QString& text) {
    // the key's text is read with "0" in front, so a blank value is port 0; a refusal shows the text as written
    const QString number = QStringLiteral("0") + text;
    bool ok = false;
    const qlonglong port = number.toLongLong(&ok);
    if (!ok || port > INT_MAX || number.contains(u'+') || number.contains(u'-'))
        throw std::runtime_error(QStringLiteral("'%1' não é um valor inteiro válido").arg(text).toStdString());
    return static_cast<int>(port);
}

// The number of extra Firebird connections: a whole number from 0 (none) up to the most the program opens; any
// other text keeps the default.
int poolSizeFromText(const QString& text) {
    // Blank text fails the conversion and so takes the default, as does a negative number, whereas
    // a number above the maximum is cut down to it instead of being refused.
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    if (!ok || size < 0)
        return ConnectionSettings::kDefaultPoolSize;
    return std::min(size, ConnectionSettings::kMaxPoolSize);
}

// Tempo_limite: seconds from 0 (no limit); any other text keeps the default.
int timeLimitFromText(const QString& text) {
    // Zero is a value of its own here and must not be taken for a missing one; only `ok` tells a
    // written 0 from a blank.
    bool ok = false;
    const int seconds = text.trimmed().toInt(&ok);
    return ok && seconds >= 0 ? seconds : ConnectionSettings::kDefaultTimeLimit;
}

} // namespace

// Creates every widget but touches neither the configuration nor the server, which is FormCreate's
// part. The resize happens while the window is still hidden, so Qt delivers its resize event only
// at the first show; by then the buttons and panels that FormResize moves exist.
TPrincipal::TPrincipal(QWidget* parent) : QMainWindow(parent), m_query1(&m_db) {
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(QStringLiteral("Gestão por Indicadores"));
    resize(802, 602);

    m_canvas = new TMenuCanvas(this);
    m_canvas->setObjectName(QStringLiteral("Image2"));
    setCentralWidget(m_canvas);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("status"));
    // the date shows whole; the company gives way when the bar is too narrow for both
    m_panels[0] = new QLabel(status);
    m_panels[1] = new StatusPanel(status);
    for (int i = 0; i < 2; ++i) {
        // The filter is set on each label as well as on the bar, because a double click reaches
        // the label under the mouse first and eventFilter compares the watched object with all
        // three.
        m_panels[i]->setObjectName(QStringLiteral("status_panel%1").arg(i));
        m_panels[i]->installEventFilter(this);
    }
    status->addWidget(m_panels[0]);
    status->addWidget(m_panels[1], 1);
    // the goals panel stands beside the menu, not in it: F2 opens it too
    m_painel = new QPushButton(QStringLiteral("Painel de Metas (F2)"), status);
    m_painel->setObjectName(QStringLiteral("painel"));
    // Disabled until the logon, together with the areas; setAreasEnabled switches both.
    m_painel->setEnabled(false);
    status->addPermanentWidget(m_painel);
    m_conexao = new QPushButton(QStringLiteral("Conexão com o banco"), status);
    m_conexao->setObjectName(QStringLiteral("conexao"));
    status->addPermanentWidget(m_conexao);
    connect(m_conexao, &QPushButton::clicked, this, [this] { runGuarded([this] { conexaoClick(); }); });
    connect(m_painel, &QPushButton::clicked, this, [this] { runGuarded([this] { painelClick(); }); });
    auto* painelKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
    // The shortcut belongs to the window and not to the button, so it would fire before the logon
    // too. Testing the button's state gives the key the same condition as the click.
    connect(painelKey, &QShortcut::activated, this, [this] {
        if (m_painel->isEnabled())
            runGuarded([this] { painelClick(); });
    });
    status->installEventFilter(this);
    setStatusBar(status);

    m_meses = new QListWidget(m_canvas);
    m_meses->setObjectName(QStringLiteral("meses"));
    m_meses->hide();
    // Never shown: FormCreate fills it only to take the first warehouse's code from it.
    m_warehouses = new QComboBox(m_canvas);
    m_warehouses->setObjectName(QStringLiteral("todos_os_almoxarifados"));
    m_warehouses->hide();

    buildMenu(m_canvas);
    buildIdentificationPanel(m_canvas);
    buildParametersPanel(m_canvas);
    // Written once, so the date on the bar is that of the moment the window was created.
    m_panels[0]->setText(statusDate(QDate::currentDate()));
    installWindowKeys(this, nullptr);
}

// Centres on the area left free by task bars, which may not begin at 0. With a free area of 1920 x
// 1040 at the origin and a window of 802 x 602, it moves to x = (1920 - 802) / 2 = 559 and y =
// (1040 - 602) / 2 = 219. Without a screen the window stays where it is.
void TPrincipal::centreOnScreen() {
    if (const QScreen* s = screen()) {
        const QRect free = s->availableGeometry();
        move(free.x() + (free.width() - width()) / 2, free.y() + (free.height() - height()) / 2);
    }
}

TPrincipal::~TPrincipal() = default;

// Creates all buttons, connectors and entries once; opening a menu later only retexts, moves and
// shows them. The areas are therefore a fixed set of widgets reused for every click, and the same
// entry widgets serve all areas.
void TPrincipal::buildMenu(QWidget* parent) {
    for (int n = 0; n < kAreaCount; ++n) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QStringLiteral("menu%1").arg(n + 1));
        // menu1Click reads this number back as the current area, so it starts at 1 like the
        // arguments of menuCaption and windowClassFor.
        b->setProperty("tag", n + 1);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setIcon(QIcon(Artwork::areaIcon(n + 1)));
        b->setIconSize(QSize(40, 40));
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        f.setPixelSize(11); // "Contabilidade" fits the narrowest button
        b->setFont(f);
        b->setEnabled(false);
        // All areas start at the same place; FormResize spreads them over the width and sets their
        // final width.
        b->setGeometry(kFirstAreaLeft, kAreaTop, 86, kAreaHeight);
        connect(b, &QToolButton::clicked, this, [this, b] { runGuarded([&] { menu1Click(b); }); });
        m_areas[n] = b;
    }
    for (int n = 0; n < kAreaCount; ++n)
        m_areas[n]->setText(kAreaCaptions[n]);

    m_ver1 = new TMenuLine(parent);
    m_ver1->setObjectName(QStringLiteral("ver1"));
    m_ver1->setGeometry(0, kLineTop, kLineWidth, 0);
    m_ver1->hide();
    for (int k = 0; k < kEntryCount; ++k) {
        auto* line = new QFrame(parent);
        line->setObjectName(QStringLiteral("hor%1").arg(k + 1));
        line->setStyleSheet(QStringLiteral("QFrame#hor%1 { border-top: 2px solid #1F4E79; }").arg(k + 1));
        line->setGeometry(0, connectorTop(k), kConnectorWidth, kConnectorHeight);
        line->hide();
        m_connectors[k] = line;

        auto* entry = new QToolButton(parent);
        entry->setObjectName(QStringLiteral("m%1").arg(k + 1));
        entry->setAutoRaise(true);
        entry->setFont(QFont(QStringLiteral("Arial")));
        entry->setStyleSheet(QStringLiteral("QToolButton { background: rgba(255,255,255,200); border: 1px solid "
                                            "#8DB4E2; border-radius: 4px; text-align: left; padding-left: 8px; }"
                                            "QToolButton:hover { background: #FFFFD2; }"
                                            "QToolButton:focus { border: 2px dotted #1F4E79; }"));
        entry->setGeometry(0, entryTop(k), kEntryWidth, kEntryHeight);
        entry->hide();
        // `k` is copied into the slot because the loop variable is gone by the time of the click.
        // The entry number alone is passed on; the area comes from m_currentArea, set when the
        // menu was opened.
        connect(entry, &QToolButton::clicked, this, [this, k] { runGuarded([&] { m1Click(k + 1); }); });
        m_entries[k] = entry;
    }
}

// Lays the logon panel out with fixed coordinates relative to each enclosing panel; FormResize
// moves the panel as a whole. The user field is the one with an exit check, through the window's
// event filter.
void TPrincipal::buildIdentificationPanel(QWidget* parent) {
    m_tela1 = roundedPanel(parent, QStringLiteral("tela1"),
                           QStringLiteral("background: #F4F8FD; border: 2px solid #1F4E79;"));
    m_tela1->setGeometry(0, 0, 560, 250); // room for a user's full name
    auto* shadow = new QGraphicsDropShadowEffect(m_tela1);
    shadow->setBlurRadius(24);
    shadow->setOffset(4, 4);
    m_tela1->setGraphicsEffect(shadow);

    auto* title = roundedPanel(m_tela1, QStringLiteral("RbPanel3"),
                               QStringLiteral("background: qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #428BCA,"
                                              "stop:1 #1F4E79);"));
    title->setGeometry(10, 10, 540, 42);
    auto* caption = new QLabel(QStringLiteral("IDENTIFICAÇÃO"), title);
    caption->setObjectName(QStringLiteral("MyLabel3D1"));
    QFont captionFont(QStringLiteral("Arial"), 16, QFont::Bold);
    caption->setFont(captionFont);
    caption->setStyleSheet(QStringLiteral("color: white;"));
    auto* captionShadow = new QGraphicsDropShadowEffect(caption);
    captionShadow->setOffset(2, 2);
    captionShadow->setBlurRadius(0);
    captionShadow->setColor(QColor(0, 0, 0, 160));
    caption->setGraphicsEffect(captionShadow);
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(0, 0, 540, 42);

    auto* picturePanel = roundedPanel(m_tela1, QStringLiteral("RbPanel2"), QStringLiteral("background: white;"));
    picturePanel->setGeometry(10, 60, 100, 130);
    auto* picture = new QLabel(picturePanel);
    picture->setObjectName(QStringLiteral("Image3"));
    picture->setPixmap(Artwork::identificationPicture(QSize(90, 90)));
    picture->setGeometry(5, 20, 90, 90);

    auto* inputs = roundedPanel(m_tela1, QStringLiteral("RbPanel4"), QStringLiteral("background: #E3EEFA;"));
    inputs->setGeometry(118, 60, 432, 130);
    auto addLabel = [inputs](const QString& text, int top) {
        auto* label = new QLabel(text, inputs);
        label->setGeometry(6, top, 60, 22);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    addLabel(QStringLiteral("Empresa:"), 12);
    addLabel(QStringLiteral("Usuário:"), 52);
    addLabel(QStringLiteral("Senha:"), 92);

    m_companies = new QComboBox(inputs);
    m_companies->setObjectName(QStringLiteral("todas_as_empresas"));
    m_companies->setGeometry(70, 12, 354, 22);
    m_companies->setFocusPolicy(Qt::ClickFocus); // skipped by the Tab key
    // `activated` is emitted when the user picks an entry, not when code changes the index.
    // FormCreate therefore has to set the company code and the status text itself after selecting
    // the first company.
    connect(m_companies, &QComboBox::activated, this, [this] { runGuarded([&] { todas_as_empresasClick(); }); });

    m_usu = new QLineEdit(inputs);
    m_usu->setObjectName(QStringLiteral("usu"));
    // Ten characters, the length to which the password is also limited and to which the stored one
    // is cut in usuExit.
    m_usu->setMaxLength(10);
    keepWholeCharacters(m_usu);
    m_usu->setValidator(new UpperCaseValidator(m_usu));
    m_usu->setGeometry(70, 52, 90, 22);
    // This is what makes leaving the field run usuExit: eventFilter sees its FocusOut event.
    m_usu->installEventFilter(this);
    installEnterNavigation(m_usu);

    m_desUsu = new QLineEdit(inputs);
    m_desUsu->setObjectName(QStringLiteral("des_usu"));
    // Filled by usuExit with the name found for the user; with no focus policy it cannot stop the
    // keyboard's way from user to password.
    m_desUsu->setReadOnly(true);
    m_desUsu->setFocusPolicy(Qt::NoFocus);
    m_desUsu->setGeometry(164, 52, 260, 22);

    m_sen = new QLineEdit(inputs);
    m_sen->setObjectName(QStringLiteral("sen"));
    m_sen->setMaxLength(10);
    keepWholeCharacters(m_sen);
    m_sen->setEchoMode(QLineEdit::Password);
    m_sen->setValidator(new UpperCaseValidator(m_sen));
    m_sen->setGeometry(70, 92, 90, 22);
    installEnterNavigation(m_sen);

    auto makeButton = [this](const QString& name, const QString& text, int left) {
        auto* b = new QPushButton(text, m_tela1);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setGeometry(left, 202, 130, 34);
        return b;
    };
    m_fim = makeButton(QStringLiteral("Fim"), QStringLiteral("&Fim"), 10);
    m_limpar = makeButton(QStringLiteral("Limpar"), QStringLiteral("&Limpar"), 215);
    m_seguir = makeButton(QStringLiteral("Seguir"), QStringLiteral("&Seguir"), 420);
    connect(m_fim, &QPushButton::clicked, this, guardedSlot(this, &TPrincipal::FimClick));
    connect(m_limpar, &QPushButton::clicked, this, guardedSlot(this, &TPrincipal::LimparClick));
    // Clicking takes the focus from the user field first, so usuExit has already run when this
    // slot starts. If it refused the user, FieldExit holds the click back, and the logon does not
    // go on with a field that has just been emptied.
    connect(m_seguir, &QPushButton::clicked, this, [this] {
        if (!FieldExit::blocksClick())
            runGuarded([&] { SeguirClick(); });
    });
    // The chain runs user, password, "Seguir", "Limpar", "Fim", which is the reverse of the
    // buttons' order from left to right.
    setTabOrder(m_usu, m_sen);
    setTabOrder(m_sen, m_seguir);
    setTabOrder(m_seguir, m_limpar);
    setTabOrder(m_limpar, m_fim);
}

void TPrincipal::buildParametersPanel(QWidget* parent) {
    m_parametros = new QFrame(parent);
    m_parametros->setObjectName(QStringLiteral("parametros"));
    m_parametros->setFrameShape(QFrame::Panel);
    m_parametros->setFrameShadow(QFrame::Raised);
    m_parametros->setStyleSheet(QStringLiteral("QFrame#parametros { background: white; }"));
    m_parametros->setGeometry(0, 0, 346, 290);
    auto* header = new QLabel(QStringLiteral("Parâmetros do Sistema"), m_parametros);
    header->setAlignment(Qt::AlignCenter);
    header->setAutoFillBackground(true);
    QPalette pal = header->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::WindowText, Qt::white);
    header->setPalette(pal);
    header->setGeometry(3, 3, 340, 24);
    // Sixteen rows are made here and fillParameters does not add any, so a longer list of
    // parameters needs a larger number here.
    m_para1 = new QTableWidget(16, 2, m_parametros);
    m_para1->setObjectName(QStringLiteral("para1"));
    m_para1->horizontalHeader()->hide();
    m_para1->verticalHeader()->hide();
    m_para1->setColumnWidth(0, 134);
    m_para1->setColumnWidth(1, 202);
    for (int r = 0; r < 16; ++r)
        m_para1->setRowHeight(r, 16);
    m_para1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_para1->setFont(QFont(QStringLiteral("Courier New"), 8));
    m_para1->setGeometry(3, 30, 340, 257);
    // The table's mouse events go to its viewport, so the filter has to be there for eventFilter
    // to see the double click that closes the panel.
    m_para1->viewport()->installEventFilter(this);
    m_parametros->hide();
}

// Reads the date formats into Generic's shared state and the connection's values into a copy of
// the settings, which is handed over in one go at the end. A port that is no number throws from
// portFromText, and then the connection keeps its former settings, although the date formats have
// already been changed.
void TPrincipal::readConfiguration() {
    const IniFile ini(Generic::configFilePath());
    const auto read = [&ini](const char* section, const char* key) {
        return ini.value(QString::fromLatin1(section), QString::fromLatin1(key));
    };
    m_skin = read("Mascaras", "Skin") == u"1";
    const QString recording = read("Mascaras", "Data_gravacao").left(11);
    // The text as written, blank included, is kept for the check in FormCreate, while the format
    // used in statements falls back to the default when it is blank.
    m_recordingFormat = recording;
    Generic::databaseDateFormat =
        recording.trimmed().isEmpty() ? QString::fromLatin1(Generic::kDefaultDateFormat) : recording;
    const QString display = read("Mascaras", "Data_display");
    Generic::setDisplayDateFormat(display.trimmed().isEmpty() ? QString::fromLatin1(Generic::kDefaultDateFormat)
                                                              : display);
    ConnectionSettings settings = m_db.settings();
    settings.protocol = read("DataBase", "Protocolo");
    settings.host = read("DataBase", "Host");
    settings.port = portFromText(read("DataBase", "Porta"));
    settings.database = read("DataBase", "Banco_de_Dados");
    settings.user = read("DataBase", "Usuario");
    settings.password = read("DataBase", "Senha");
    settings.characterSet = read("DataBase", "Conjunto_de_caracteres");
    // a password kept in the session's keyring; GI_DB_PASSWORD, when set, wins as always
    if (read("DataBase", "Senha_no_chaveiro").trimmed() == u"1" && qEnvironmentVariableIsEmpty("GI_DB_PASSWORD")) {
        // The key is made of user, host, port and database, so those four must have been read
        // before this call. The prompt is passed in for the case in which the password has to be
        // typed.
        const std::optional<Keyring::Answer> answer =
            Keyring::passwordFor(settings.user, settings.host, settings.port, settings.database, passwordPrompt());
        // No answer leaves an empty password, not the one written in the file.
        settings.password = answer ? answer->password : QString();
        // kept once it has connected: a mistyped password is asked for again at the next start
        m_passwordToKeep = answer && answer->keep ? std::optional<QString>(answer->password) : std::nullopt;
    }
    // Only a written 0 turns the batches off; a missing key or any other text leaves them on.
    settings.batchStatements = read("DataBase", "Consultas_em_lote").trimmed() != u"0";
    settings.poolSize = poolSizeFromText(read("DataBase", "Conexoes_extras"));
    settings.timeLimitSeconds = timeLimitFromText(read("DataBase", "Tempo_limite"));
    // The configuration file's own folder, made absolute, so that it does not depend on the
    // directory the program was started from.
    settings.baseDirectory = QFileInfo(Generic::configFilePath()).absolutePath();
    m_db.setSettings(settings);
}

// Returns a reference to one prompt shared by the whole process: assigning another function
// through it changes what readConfiguration asks with from then on. TSenhaBanco::ask is what it
// holds to begin with.
Keyring::Prompt& TPrincipal::passwordPrompt() {
    static Keyring::Prompt prompt = &TSenhaBanco::ask;
    return prompt;
}

// Stores the typed password once the connection has proved it right. The member is emptied before
// anything else, so the password is stored at most once and does not stay in the window. It does
// nothing when the user did not ask for it to be kept. A failure to store only warns, since the
// connection is already open.
void TPrincipal::keepTypedPassword() {
    const std::optional<QString> password = std::exchange(m_passwordToKeep, std::nullopt);
    if (!password)
        return;
    // in the keyring only: the configuration, the administrator's for every user, is left as it is
    const ConnectionSettings& s = m_db.settings();
    // Built from the same four settings that readConfiguration looked up with; a key made
    // differently would not be found at the next start. An empty text means success.
    if (const QString failure = Keyring::store(Keyring::keyFor(s.user, s.host, s.port, s.database), *password);
        !failure.isEmpty())
        Messages::warning(QStringLiteral("A senha não pôde ser guardada no chaveiro da sessão (%1): ela será pedida "
                                         "de novo no próximo início.")
                              .arg(failure));
}

// Lists the formats and connection values in use; a row with an empty second column is a heading.
// It reads Generic and the connection's settings, so it has to run after readConfiguration to show
// the file's values. The password is not among the rows.
void TPrincipal::fillParameters() {
    const ConnectionSettings& s = m_db.settings();
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("FORMATOS DE DATA"), {}},
        {QStringLiteral("Banco de Dados"), Generic::databaseDateFormat},
        {QStringLiteral("Apresentação"), Generic::displayDateFormat()},
        {QStringLiteral("BANCO DE DADOS"), {}},
        {QStringLiteral("Protocolo     "), s.protocol},
        {QStringLiteral("Host          "), s.host},
        {QStringLiteral("Porta         "), QString::number(s.port)},
        {QStringLiteral("Banco de dados"), s.database},
        {QStringLiteral("Usuário       "), s.user},
    };
    m_para1->clearContents();
    for (int r = 0; r < rows.size(); ++r) {
        m_para1->setItem(r, 0, new QTableWidgetItem(rows[r].first));
        m_para1->setItem(r, 1, new QTableWidgetItem(rows[r].second));
    }
}

// Runs `sql` on the shared query and adds one "code name" entry per row. Callers get the code back
// with left(3), so it must be three characters wide: code "001" and name "Matriz" give "001
// Matriz", from which left(3) returns "001". An empty table shows a message and sets m_terminate,
// which the caller has to test after each call. A failing statement throws out of here.
void TPrincipal::fillList(QComboBox* list, const QString& sql, const QString& code, const QString& name,
                          const QString& table) {
    list->clear();
    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(sql);
    m_query1.Open();
    for (; !m_query1.Eof(); m_query1.Next())
        list->addItem(m_query1.FieldByName(code).AsString() + u' ' + m_query1.FieldByName(name).AsString());
    m_query1.Close();
    if (list->count() == 0) {
        Messages::show(QStringLiteral("A tabela %1 não tem registros: o sistema não pode continuar.").arg(table));
        m_terminate = true;
    }
}

// The start-up proper, in an order that matters: configuration, connection, keeping of the
// password, date checks, lists. Each step uses what the one before has set up. Failures it
// foresees are shown to the user and noted in m_terminate; other exceptions pass to the caller.
void TPrincipal::FormCreate() {
    m_skin = true;
    // Set before the file is looked at, so that the formats are defined even when
    // readConfiguration does not run, as fillParameters shows them either way.
    Generic::databaseDateFormat = QString::fromLatin1(Generic::kDefaultDateFormat);
    Generic::setDisplayDateFormat(QString::fromLatin1(Generic::kDefaultDateFormat));

    if (!QFileInfo::exists(Generic::configFilePath())) {
        Messages::show(QStringLiteral("Parâmetros de Configuração não encontrado."));
        m_terminate = true;
    } else if (const QString problem = IniFile(Generic::configFilePath()).problem(); !problem.isEmpty()) {
        Messages::show(QStringLiteral("O arquivo de configuração %1 %2")
                           .arg(QDir::toNativeSeparators(Generic::configFilePath()), problem));
        m_terminate = true;
        return;
    } else {
        readConfiguration();
    }
    fillParameters();

    // told while a statement's rows are read (a field may be losing the focus): shown once the handler is done
    m_db.setTextReport([this](const QString& text) {
        // The window is the context object of the queued call, so a warning still waiting when the
        // window is destroyed is dropped.
        QMetaObject::invokeMethod(
            this, [text] { Messages::warning(text); }, Qt::QueuedConnection);
    });
    try {
        m_db.connect();
    } catch (const DatabaseError& e) {
        // the driver's words tell a missing file from a wrong password or a server that is down
        Messages::systemError(QStringLiteral("Falha em estabelecer conexão com o Servidor de Dados."),
                              QStringLiteral("BI"), e.message());
        m_terminate = true;
        return; // nothing below can run without the connection
    }
    // Only now is the typed password known to be right; had connect() failed, the method would
    // have returned without storing it.
    keepTypedPassword();
    // a date format the server does not read as its dates would make every figure wrong without a word
    QStringList dateProblems{DateCheck::displayProblem(Generic::displayDateFormat()),
                             DateCheck::recordingProblem(m_db, m_recordingFormat)};
    // A check that finds nothing wrong returns an empty text. Removing those leaves the real
    // problems, which are shown together in one message. The recording format is checked against
    // the server, so this needs the open connection.
    dateProblems.removeAll(QString());
    if (!dateProblems.isEmpty()) {
        Messages::systemError(dateProblems.join(u'\n'), QStringLiteral("BI"));
        m_terminate = true;
        return;
    }
    m_query1.setConnection(&m_db);
    // The language and date-format session statements ("Alter SESSION set NLS_…") are Oracle's: none of the servers
    // the program connects to accepts them, so they are not sent (each was an error in the server's log and a round
    // trip at every start).

    fillList(m_companies, QStringLiteral("Select * from CTBEMPR2 NOHOLDLOCK ORDER BY E_CO"), QStringLiteral("E_CO"),
             QStringLiteral("E_NO"), QStringLiteral("CTBEMPR2"));
    if (m_terminate)
        return;
    fillList(m_warehouses, QStringLiteral("Select * from ESTALMOX NOHOLDLOCK ORDER BY A_CO"), QStringLiteral("A_CO"),
             QStringLiteral("A_NO"), QStringLiteral("ESTALMOX"));
    if (m_terminate)
        return;
    // The first warehouse, in code order, is the one used until something else changes the code.
    Generic::warehouseCode = m_warehouses->itemText(0).left(3);
    // Clears the list's selection after the code has been taken; Generic::warehouseCode keeps its
    // value.
    m_warehouses->setCurrentIndex(-1);

    m_companies->setCurrentIndex(0);
    // Done by hand because selecting an entry from code does not reach todas_as_empresasClick.
    Generic::companyCode = m_companies->itemText(0).left(3);
    showLicensedCompany(m_companies->itemText(0));
    QApplication::instance()->setProperty("helpFile", QStringLiteral("BI.HLP"));
}

void TPrincipal::showLicensedCompany(const QString& entry) {
    setStatusPanel(1, QStringLiteral("Licenciado para ") + entry);
}

// Index 0 is the date and 1 the company; the index is not checked, so no other value may be
// passed.
void TPrincipal::setStatusPanel(int index, const QString& text) {
    m_panels[index]->setText(text);
}

// Always in Brazilian Portuguese, whatever the system's language, to match the window's own texts.
QString TPrincipal::statusDate(const QDate& day) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(day, QLocale::LongFormat);
}

QString TPrincipal::statusPanel(int index) const {
    return m_panels[index]->text();
}

// Both numbers start at 1, and outside the table the answer is empty, as it is for an unused
// position. Area 2, entry 1 reads kMenu[1][0], "Faturamento"; area 2, entry 3 exists in the table
// but is empty, so the menu does not show it.
QString TPrincipal::menuCaption(int area, int entry) {
    if (area < 1 || area > kAreaCount || entry < 1 || entry > 8)
        return {};
    return kMenu[area - 1][entry - 1];
}

QString TPrincipal::areaCaption(int area) {
    return area >= 1 && area <= kAreaCount ? kAreaCaptions[area - 1] : QString();
}

// Empty for the logon and exit area, for numbers out of range and for positions without a window,
// and m1Click then opens nothing. Area 4, entry 2 reads kDispatch[3][1], "TFro_g2_KmPorLt".
QString TPrincipal::windowClassFor(int area, int entry) {
    if (area < 1 || area > kIndicatorAreas || entry < 1 || entry > 8 || kDispatch[area - 1][entry - 1] == nullptr)
        return {};
    return QString::fromLatin1(kDispatch[area - 1][entry - 1]);
}

// Qt sends this event each time the window is shown again, so m_activated limits the activation
// and the initial focus to the first time.
void TPrincipal::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        activateWindow(); // a desktop without a window manager does not activate it by itself
        FormActivate();
    }
}

void TPrincipal::FormActivate() {
    // After the logon the panel is hidden, and a hidden field must not be given the focus.
    if (m_tela1->isVisible())
        m_usu->setFocus();
}

void TPrincipal::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

// Spreads the area buttons over the new width and centres both panels. At 802 x 602 the logon
// panel goes to ((802 - 560 - 20) / 2, (602 - 250 - 20) / 2) = (111, 166) and the parameters to
// ((802 - 346) / 2, (602 - 290) / 2) = (228, 156).
void TPrincipal::FormResize() {
    const AreaButtons areas = areaButtons(width());
    for (int n = 0; n < kAreaCount; ++n)
        m_areas[n]->setGeometry(areas.lefts[n], kAreaTop, areas.width, kAreaHeight);
    // An open menu was placed from its button's old position; it is closed rather than moved, and
    // the next click places it anew.
    hideMenu();
    const int w = width(), h = height();
    m_tela1->move((w - m_tela1->width() - 20) / 2, (h - m_tela1->height() - 20) / 2);
    m_parametros->move((w - m_parametros->width()) / 2, (h - m_parametros->height()) / 2);
}

void TPrincipal::hideMenu() {
    m_ver1->hide();
    for (int k = 0; k < kEntryCount; ++k) {
        m_connectors[k]->hide();
        m_entries[k]->hide();
    }
}

// The one switch between logged on and logged off: SeguirClick turns it on and the new logon in
// m1Click turns it off. A new control meant for identified users only belongs here.
void TPrincipal::setAreasEnabled(bool enabled) {
    for (auto* b : m_areas)
        b->setEnabled(enabled);
    m_painel->setEnabled(enabled);
}

// The panel lives on the stack, so showModal has to return only when it is closed; each opening
// starts with a fresh panel.
void TPrincipal::painelClick() {
    hideMenu();
    TPainelMetas panel(this);
    ModalHost::showModal(&panel);
}

// Edits the connection's configuration. The file in use is written when it exists and is writable;
// otherwise the dialog is given the user's own path to save to, and the file in use as well. The
// open connection is left alone, which is why the message speaks of the next start.
void TPrincipal::conexaoClick() {
    hideMenu();
    const QString inUse = Generic::configFilePath();
    const QFileInfo file(inUse);
    const QString path = file.exists() && file.isWritable() ? inUse : userConfigPath();
    TConexaoBanco dialog(this, path, inUse);
    if (ModalHost::showModal(&dialog) != QDialog::Accepted)
        return;
    Messages::show(QStringLiteral("Conexão gravada em %1. Ela vale a partir da próxima vez que o programa for aberto.")
                       .arg(QDir::toNativeSeparators(path)));
}

// Serves three purposes: the user field's exit check, the double click on the status bar that
// opens the parameters, and the double click on the table that closes them. It only watches: the
// event is passed on to the base class in every case, so the widgets still handle it themselves.
bool TPrincipal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_usu) {
        // focus lost to another window or to a popup comes back to the field: the user has not left it
        const auto reason =
            event->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(event)->reason() : Qt::OtherFocusReason;
        if (event->type() == QEvent::FocusOut && !m_inUserExit && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            // the look-up may show a message box; it must not run again while that box takes the focus
            m_inUserExit = true;
            // usuExit throws when the look-up fails; the guard is around the call because an
            // exception must not travel through Qt's event delivery.
            runGuarded([&] { usuExit(); });
            m_inUserExit = false;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        // The bar and its two labels count as one target, since the labels cover most of it.
        if (watched == statusBar() || watched == m_panels[0] || watched == m_panels[1])
            statusDblClick();
        else if (watched == m_para1->viewport())
            para1DblClick();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Looks the typed user up and keeps the name and password for SeguirClick. What the previous user
// left is cleared first, so no early return can leave another user's password behind. An empty
// field is accepted without a message, which lets the user leave it for "Fim" or "Limpar";
// SeguirClick asks for the login then. An unknown or unreleased user empties the field and is
// reported to FieldExit as refused.
void TPrincipal::usuExit() {
    FieldExit::accepted();
    m_desUsu->clear();
    m_userPassword.clear();
    m_lookupFailure.clear();
    if (m_usu->text().trimmed().isEmpty())
        return;
    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(QStringLiteral("select * from USUARIOS NOHOLDLOCK WHERE U_COD=") +
                       Generic::quoted(m_usu->text()));
    try {
        m_query1.Open();
    } catch (const DatabaseError& e) {
        // the server's words, then and at "Seguir": a failed look-up is neither an unknown user nor a wrong password
        m_lookupFailure = e.message();
        // Thrown on with the fuller text for runGuarded in eventFilter; m_lookupFailure keeps the
        // server's message so that SeguirClick can repeat it.
        throw DatabaseError(lookupFailureText());
    }
    // An empty code is how a result without rows shows here, as the query is not asked for Eof.
    if (m_query1.FieldByName(QStringLiteral("U_COD")).AsString().isEmpty()) {
        m_query1.Close();
        Messages::show(QStringLiteral("Usuário não localizado !"));
        m_usu->clear();
        FieldExit::rejected(m_usu);
        return;
    }
    // Only an exact capital "S" releases the user; an empty value or any other letter refuses.
    if (m_query1.FieldByName(QStringLiteral("U_LIB")).AsString() != u"S") {
        m_query1.Close();
        Messages::show(QStringLiteral("Usuário não encontra-se liberado para acesso"));
        m_usu->clear();
        FieldExit::rejected(m_usu);
        return;
    }
    m_desUsu->setText(m_query1.FieldByName(QStringLiteral("U_NOM")).AsString());
    // Cut to the ten characters to which SeguirClick brings the typed password before comparing.
    m_userPassword = m_query1.FieldByName(QStringLiteral("U_SEN")).AsString().left(10);
    m_query1.Close();
}

QString TPrincipal::lookupFailureText() const {
    return QStringLiteral("Não foi possível ler o usuário na tabela USUARIOS: %1").arg(m_lookupFailure);
}

// Tests in the order in which one failure would hide another: without a connection or after a
// failed look-up m_userPassword is empty, and the comparison would blame the password for it. Only
// when all the tests pass are the areas enabled and the panel hidden.
void TPrincipal::SeguirClick() {
    if (!m_db.isConnected()) {
        // no user could be looked up, so no password can be compared
        Messages::show(QStringLiteral("Sem conexão com o Servidor de Dados."));
        return;
    }
    if (m_usu->text().trimmed().isEmpty()) {
        Messages::show(QStringLiteral("Informe o login do Usuário"));
        m_usu->setFocus();
        return;
    }
    if (!m_lookupFailure.isEmpty()) {
        Messages::error(lookupFailureText());
        m_usu->setFocus();
        return;
    }
    // The typed text is already upper case through its validator, and the comparison itself tells
    // capitals from small letters. The user field is kept, so that only the password has to be
    // typed again.
    if (Generic::ZeroPadLeft(m_sen->text(), 10) != m_userPassword) {
        Messages::show(QStringLiteral("Senha do Usuário não confere"));
        m_sen->clear();
        m_sen->setFocus();
        return;
    }
    setAreasEnabled(true);
    m_tela1->hide();
}

// Empties the three visible fields only. What usuExit stored is renewed when the user field is
// next left, and until then SeguirClick stops at the empty login.
void TPrincipal::LimparClick() {
    m_usu->clear();
    m_desUsu->clear();
    m_sen->clear();
    m_usu->setFocus();
}

void TPrincipal::FimClick() {
    close();
}

// Opens the menu of the clicked area, or closes it when it is already that area's. Captions come
// first, then the positions worked out from them, then the widgets are moved and shown.
void TPrincipal::menu1Click(QToolButton* button) {
    m_currentArea = button->property("tag").toInt();
    // The line's place tells whose menu is open: a line strictly inside the button's width means
    // this one's. With a button at x = 100, 86 wide, and the line at 143, 100 < 143 < 186 holds
    // and the menu closes; for the next button, at 190, it does not, and the menu moves there.
    // openMenu must go on placing the line within its button for this to work.
    const int lineLeft = m_ver1->x();
    if (m_ver1->isVisible() && button->x() < lineLeft && lineLeft < button->x() + button->width()) {
        hideMenu();
        return;
    }
    std::array<bool, kEntryCount> visible{};
    for (int k = 0; k < kEntryCount; ++k) {
        const QString caption = menuCaption(m_currentArea, k + 1);
        m_entries[k]->setText(caption);
        visible[k] = !caption.trimmed().isEmpty();
    }
    // The button's place and the list of used entries are all that openMenu gets; it returns the
    // left edges of line, connectors and entries and the line's height.
    const OpenMenu menu = openMenu(button->x(), button->width(), visible);
    for (int k = 0; k < kEntryCount; ++k) {
        m_connectors[k]->move(menu.connectorLeft, connectorTop(k));
        m_connectors[k]->setVisible(visible[k]);
        m_entries[k]->move(menu.entryLeft, entryTop(k));
        // Entries left over from a longer menu are hidden here, as opening another area does not
        // call hideMenu first.
        m_entries[k]->setVisible(visible[k]);
    }
    m_ver1->setGeometry(menu.lineLeft, kLineTop, kLineWidth, menu.lineHeight);
    m_ver1->show();
    update();
}

// Acts on an entry of the area in m_currentArea. The logon and exit area is handled apart and
// returns before the table of windows is asked.
void TPrincipal::m1Click(int entry) {
    if (m_currentArea == 9) {
        if (entry == 1) {
            // A new logon puts the window back as it was before the first one, without
            // reconnecting: the areas are disabled, the fields emptied and the panel shown. The
            // focus comes last, because a hidden field cannot take it.
            setAreasEnabled(false);
            hideMenu();
            m_usu->clear();
            m_desUsu->clear();
            m_sen->clear();
            m_tela1->show();
            m_usu->setFocus();
        } else if (entry == 2) {
            close();
        }
        return;
    }
    const QString className = windowClassFor(m_currentArea, entry);
    if (className.isEmpty())
        return;
    // The pointer deletes the window as soon as it is closed. Its parent alone would keep it until
    // the main window is destroyed, so closed windows would pile up during a session. A class the
    // registry does not create gives null, and nothing opens.
    std::unique_ptr<QDialog> window(WindowRegistry::create(className, this));
    if (window)
        ModalHost::showModal(window.get());
}

// Takes the code from the entry's first three characters, as fillList wrote it: "002 Filial" gives
// "002". Generic::companyCode is shared by the whole program, so the choice counts from here on,
// and the status bar follows it.
void TPrincipal::todas_as_empresasClick() {
    const QString entry = m_companies->currentText();
    Generic::companyCode = entry.left(3);
    showLicensedCompany(entry);
}

void TPrincipal::statusDblClick() {
    m_parametros->show();
    // Brings the panel above the logon panel and any open menu, which are its siblings on the
    // canvas.
    m_parametros->raise();
}

void TPrincipal::para1DblClick() {
    m_parametros->hide();
}
