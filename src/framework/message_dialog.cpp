#include "message_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace {

// A text up to this wide stays on one line; a longer one wraps at this width, unless it would then take more than
// half the screen's height, when it takes the screen's width.
constexpr int kComfortableWidth = 520;
// Room kept free around the box for the window's frame and title bar.
constexpr int kFrameRoom = 24;
constexpr int kTitleRoom = 48;
// The title bar's buttons beside the caption.
constexpr int kCaptionButtons = 120;

QStyle::StandardPixmap pixmapFor(MessageDialog::Icon icon) {
    switch (icon) {
    case MessageDialog::Icon::Warning:
        return QStyle::SP_MessageBoxWarning;
    case MessageDialog::Icon::Critical:
        return QStyle::SP_MessageBoxCritical;
    case MessageDialog::Icon::Question:
        return QStyle::SP_MessageBoxQuestion;
    case MessageDialog::Icon::Information:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

} // namespace

MessageDialog::MessageDialog(Icon icon, const QString& caption, const QString& text, QWidget* parent)
    : QDialog(parent), m_caption(caption) {
    setObjectName(QStringLiteral("mensagem"));
    setWindowTitle(caption);
    setSizeGripEnabled(true);
    auto* layout = new QGridLayout(this);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("icone"));
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    picture->setPixmap(style()->standardIcon(pixmapFor(icon), nullptr, this).pixmap(side, side));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->addWidget(picture, 0, 0);

    m_text = new QLabel(text, this);
    m_text->setObjectName(QStringLiteral("texto"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->installEventFilter(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("rolagem"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setWidget(m_text);
    layout->addWidget(m_scroll, 0, 1);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(1, 1);

    m_detail = new QPlainTextEdit(this);
    m_detail->setObjectName(QStringLiteral("detalhes"));
    m_detail->setReadOnly(true);
    m_detail->hide();
    layout->addWidget(m_detail, 1, 0, 1, 2);

    m_buttons = new QDialogButtonBox(this);
    layout->addWidget(m_buttons, 2, 0, 1, 2);
    connect(m_buttons, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
        if (button == m_showDetail)
            return;
        m_clicked = button;
        accept();
    });
}

void MessageDialog::setDetail(const QString& detail) {
    m_detail->setPlainText(detail);
    if (detail.isEmpty() || m_showDetail)
        return;
    m_showDetail = m_buttons->addButton(QStringLiteral("Mostrar &detalhes…"), QDialogButtonBox::ActionRole);
    m_showDetail->setObjectName(QStringLiteral("mostrarDetalhes"));
    m_showDetail->setAutoDefault(false);
    connect(m_showDetail, &QPushButton::clicked, this, [this] {
        const bool show = !m_detail->isVisible();
        m_detail->setVisible(show);
        m_showDetail->setText(show ? QStringLiteral("Ocultar &detalhes") : QStringLiteral("Mostrar &detalhes…"));
        fitToScreen();
    });
}

QPushButton* MessageDialog::addButton(const QString& text, QDialogButtonBox::ButtonRole role) {
    return m_buttons->addButton(text, role);
}

void MessageDialog::setDefaultButton(QPushButton* button) {
    for (QAbstractButton* b : m_buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(b))
            push->setDefault(push == button);
    button->setFocus();
}

QString MessageDialog::wholeText() const {
    QStringList parts{m_caption, m_text->text()};
    if (!m_detail->toPlainText().isEmpty())
        parts << m_detail->toPlainText();
    return parts.join(QStringLiteral("\n\n"));
}

void MessageDialog::setVisible(bool visible) {
    // sized before it is placed, so that the box is centred as it is shown
    if (visible && !m_fitted) {
        m_fitted = true;
        ensurePolished();
        fitToScreen();
    }
    QDialog::setVisible(visible);
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(m_text->hasSelectedText() ? m_text->selectedText() : wholeText());
        return;
    }
    QDialog::keyPressEvent(event);
}

bool MessageDialog::eventFilter(QObject* watched, QEvent* event) {
    // the label copies only what is selected; with nothing selected Ctrl+C copies the whole message, as elsewhere
    if (watched == m_text && event->type() == QEvent::KeyPress && !m_text->hasSelectedText() &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(wholeText());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void MessageDialog::fitToScreen() {
    m_text->ensurePolished();
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect free = where ? where->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize most(free.width() - kFrameRoom, free.height() - kTitleRoom);

    // the box's size with the text laid out `width` wide, whole
    const auto boxFor = [this](int width) {
        m_scroll->setFixedSize(width, m_text->heightForWidth(width));
        layout()->invalidate();
        layout()->activate();
        return layout()->totalSizeHint();
    };
    const QFontMetrics metrics(m_text->font());
    const int natural = metrics.size(0, m_text->text()).width() + 1;
    // the longest unbreakable word sets the narrowest the text can be
    const int narrowest = m_text->minimumSizeHint().width();
    int width = std::max(std::min(natural, kComfortableWidth), narrowest);
    QSize box = boxFor(width);
    const int around = box.width() - width;
    if (box.height() > most.height() / 2 && natural > width)
        box = boxFor(width = std::max(narrowest, std::min(natural, most.width() - around)));
    if (box.width() > most.width())
        box = boxFor(width = std::max(1, most.width() - around));
    const int caption = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(m_caption);
    box.setWidth(std::max(box.width(), std::min(caption + kCaptionButtons, most.width())));

    // the text can still be made smaller by hand; it scrolls then, as when the screen is too small for it
    m_scroll->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_scroll->setMinimumSize(std::min(width, kComfortableWidth / 2),
                             std::min(m_text->heightForWidth(width), 3 * metrics.lineSpacing()));
    layout()->invalidate();
    layout()->activate();
    resize(box.boundedTo(most));
}
