#pragma once

#include <QLineEdit>

// The Qt input mask of an edit mask written as "mask;keep literals;blank" ("99/99/9999;1; "): Qt keeps the
// literals in the text anyway and takes the blank character after a single ";".
QString qtInputMask(const QString& editMask);

// What the three entry fields share: bold and select-all on entering, a key filter, and a leaving step that
// normalises the text before the window's own exit handler (the `exited` signal) runs.
class TEntryField : public QLineEdit {
    Q_OBJECT
public:
    explicit TEntryField(QWidget* parent = nullptr);

    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The text as the user sees it (a masked field keeps its blanks and literals).
    virtual QString Text() const { return text(); }
    virtual void setFieldText(const QString& text) { setText(text); }

    // The leaving step: normalises the text and, when that succeeds, emits `exited`. Called when the field loses
    // the focus and by the automation, so that both behave the same. Returns whether the value was accepted.
    bool leave();
    // How many typed keys the key filter has dropped since the field was made (the automation refuses a value
    // whose keys the field did not take).
    int refusedKeys() const { return m_refusedKeys; }

signals:
    void exited();

protected:
    // Returns the character to let through, or a null character to drop the key.
    virtual QChar filterKey(QChar key) const = 0;
    // Normalises the text; false when the value is refused (the field has reported it).
    virtual bool normalise() = 0;

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // In a date or month field a click selects the whole text, whether or not the field had the focus, so that what
    // is typed next replaces it; a drag still selects what it covers.
    void mouseReleaseEvent(QMouseEvent* event) override;

    void setBold(bool bold);
    static QChar digitsOnly(QChar key);
    // Whether the field is made of parts split by "/" (a date, a month): there "/" moves to the start of the next
    // part, leaving what the current part lacks blank ("1/3" gives "1 /3 "), unless the cursor already stands at
    // the start of a part; a blank leaves its place blank and moves on.
    virtual bool hasParts() const { return false; }

private:
    bool typedBetweenParts(QChar key);

    int m_tag = 0;
    int m_refusedKeys = 0;
    bool m_leaving = false;
};

// Date field "99/99/9999": completes day-only and day-month entries with today's month and year, validates the date
// by the display date format, expands two-digit years, and fills an empty field with today when Tag is 0.
class TDataEdit : public TEntryField {
    Q_OBJECT
public:
    explicit TDataEdit(QWidget* parent = nullptr);
    QString Text() const override { return displayText(); }
    static inline const QString kEmpty = QStringLiteral("  /  /    ");

    // Today as the field sees it; tests fix it.
    static void setToday(const QDate& date);

protected:
    bool hasParts() const override { return true; }
    QChar filterKey(QChar key) const override { return digitsOnly(key); }
    bool normalise() override;
};

// Code field: Tag 0 takes digits only; on leaving the text is trimmed and padded with zeros to MaxLength (on the
// right when Tag is negative).
class TTextEdit : public TEntryField {
    Q_OBJECT
public:
    explicit TTextEdit(QWidget* parent = nullptr);

protected:
    QChar filterKey(QChar key) const override { return Tag() == 0 ? digitsOnly(key) : key; }
    bool normalise() override;
};

// Amount field holding a number shown with DisplayFormat.
class TCurrencyEdit : public TEntryField {
    Q_OBJECT
public:
    explicit TCurrencyEdit(QWidget* parent = nullptr);

    double Value() const { return m_value; }
    void SetValue(double value);
    QString DisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString& format);

    // What leaving the field says of a text that is no number (two decimal separators, a thousands separator, a
    // misplaced minus sign); the field then shows the value it held and keeps the focus.
    static inline const QString kRefused = QStringLiteral(
        "Valor inválido. Digite só os algarismos, com uma vírgula (ou ponto) antes dos decimais e o sinal - na "
        "frente se for negativo, sem separar os milhares: por exemplo 60000,5 ou -1500.");

protected:
    QChar filterKey(QChar key) const override;
    bool normalise() override;

private:
    // Reads the text into the value; false, the value unchanged, when the text is no number.
    bool TextToValue();
    void ValueToText();

    double m_value = 0.0;
    QString m_displayFormat = QStringLiteral(",0.00;(,0.00)");
};

// Month field "99/9999" of the monthly chart windows; the window's exit handler checks it.
class TMonthEdit : public TEntryField {
    Q_OBJECT
public:
    explicit TMonthEdit(QWidget* parent = nullptr);
    QString Text() const override { return displayText(); }
    static inline const QString kEmpty = QStringLiteral("  /    ");

protected:
    bool hasParts() const override { return true; }
    QChar filterKey(QChar key) const override { return digitsOnly(key); }
    bool normalise() override { return true; }
};
