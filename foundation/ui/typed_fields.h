#pragma once

#include "foundation/text/field_limits.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>

class QComboBox;
class QCompleter;

// The one place where input fields that feed a record are made. A field takes its
// limits from the record field it feeds (field_limits.h): a typed or pasted text
// the record cannot keep (a character too many, a letter outside its code page, a
// non-digit, a line too many) is refused as it comes, with the German message naming
// the field and the letter, and the field keeps what it held; a number out of range
// and an empty required field are refused by EingabenPruefen when the value is taken,
// which names the field and leaves the window open. A value the program set (a stored
// record's) is judged only once the user changed it: what the file holds stays.

// What every limited field has: its limits and the judgement of its value.
class TBegrenztesFeld {
public:
    virtual ~TBegrenztesFeld() = default;
    const TFeldGrenzen& Grenzen() const { return m_grenzen; }
    // Changes the limits (a field whose record changes, e.g. by a choice elsewhere).
    void GrenzenSetzen(const TFeldGrenzen& aGrenzen) { m_grenzen = aGrenzen; }
    // The message for the value as it stands, or empty; a non-empty text the program
    // set and the user did not change is never refused.
    virtual QString WertFehler() const = 0;
    virtual QWidget* Widget() = 0;
    // What the program put in last counts as the user's (a default of a new record):
    // judged whole when the value is taken.
    void AlsEingabeZaehlen() const { m_gesetzt.clear(); }

protected:
    explicit TBegrenztesFeld(const TFeldGrenzen& aGrenzen) : m_grenzen(aGrenzen) {}
    // Shows aFehler once a refused change is over (no box inside the edit itself).
    // Const: a validator, which is const, finds the refusal.
    void Verweigert(const QString& aFehler) const;
    void VerweigerungMelden();
    // Runs one edit of the user's (a key, a paste, a drop); a refusal in it is shown
    // when it is over. What the program sets is no edit of the user's.
    template <typename F> auto AlsNutzer(F&& aBearbeitung) {
        const bool vorher = m_nutzer;
        m_nutzer = true;
        auto ergebnis = aBearbeitung();
        m_nutzer = vorher;
        if (!vorher)
            VerweigerungMelden();
        return ergebnis;
    }
    // A text judged in a user's edit that is not the one the field already holds: a
    // key that changes nothing (Enter asking for a fix-up) refuses nothing.
    bool GeaendertImNutzerEdit(const QString& aText) const { return m_nutzer && aText != m_angenommen; }
    bool ImNutzerEdit() const { return m_nutzer; }
    void AngenommenSetzen(const QString& aText) { m_angenommen = aText; }
    // Runs one of the field's own events (a key, the mouse, the menu, leaving it): a
    // text that changes in it is none the program set.
    template <typename F> auto Eigenes(F&& aEreignis) {
        struct Tiefe {
            int& t;
            explicit Tiefe(int& a) : t(a) { ++t; }
            ~Tiefe() { --t; }
        } tiefe(m_ereignis);
        return aEreignis();
    }
    bool ImEigenenEreignis() const { return m_ereignis > 0; }
    // The text the program set last, against which WertFehler judges.
    void GesetztSetzen(const QString& aText) const { m_gesetzt = aText; }
    const QString& Gesetzt() const { return m_gesetzt; }
    QString AenderungFehler(const QString& aText) const { return FeldAenderungFehler(m_grenzen, aText, m_gesetzt); }

private:
    TFeldGrenzen m_grenzen;
    mutable QString m_gesetzt;    // the text the program set last
    int m_ereignis = 0;           // inside an event of the field's own
    mutable QString m_verweigert; // the refusal not yet shown
    QString m_angenommen;         // the text the field holds
    bool m_nutzer = false;
};

// A one-line text field.
class TTextfeld : public QLineEdit, public TBegrenztesFeld {
    Q_OBJECT
public:
    explicit TTextfeld(const TFeldGrenzen& aGrenzen, QWidget* parent = nullptr);
    QString WertFehler() const override;
    QWidget* Widget() override { return this; }

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // A completer's choice is typed: Qt would set it as the program sets a text.
    void VervollstaendigerBinden();
    void Gewaehlt(const QString& aText);

    QPointer<QCompleter> m_vervollstaendiger;
    friend class TTextfeldPruefer;
    friend TTextfeld* ComboFeld(QComboBox* aBox, const TFeldGrenzen& aGrenzen);
};

// A whole-number field with arrows. Its text may be empty or out of range while it
// is edited, and stays as typed (never set back to the old value unasked); value()
// then is not a number of the range: read it after EingabenPruefen. A number the
// program sets (a stored record's) is kept as it is, even beyond the range, and
// judged only once the user changed it; empty, value() is minimum().
class TZahlfeld : public QSpinBox, public TBegrenztesFeld {
    Q_OBJECT
public:
    explicit TZahlfeld(const TFeldGrenzen& aGrenzen, QWidget* parent = nullptr);
    QString WertFehler() const override;
    QWidget* Widget() override { return this; }
    bool Leer() const;
    // The field's range; the value stays as it is.
    void BereichSetzen(int aMin, int aMax);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    StepEnabled stepEnabled() const override;
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void InnenbereichSetzen();
    // The size for the numbers that may be typed, not for every int the box holds.
    template <typename F> QSize FuerGetippte(F&& aGroesse) const;
    mutable bool m_masse = false; // measuring: the widest number stands for the highest
};

// A text of several lines.
class TTextbereich : public QPlainTextEdit, public TBegrenztesFeld {
    Q_OBJECT
public:
    explicit TTextbereich(const TFeldGrenzen& aGrenzen, QWidget* parent = nullptr);
    QString WertFehler() const override;
    QWidget* Widget() override { return this; }

protected:
    bool event(QEvent* event) override;
    // The mouse (a middle-click paste, a drop) reaches the text through the viewport.
    bool viewportEvent(QEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Runs one edit of the user's; a result the field refuses is taken back.
    template <typename F> void Bearbeiten(F&& aBearbeitung);
};

// The makers, with the object name tests and the position ini find the field by.
TTextfeld* Textfeld(QWidget* aEltern, const QString& aName, const TFeldGrenzen& aGrenzen);
TZahlfeld* Zahlfeld(QWidget* aEltern, const QString& aName, const TFeldGrenzen& aGrenzen);
TTextbereich* Textbereich(QWidget* aEltern, const QString& aName, const TFeldGrenzen& aGrenzen);
// An editable combo box's text held to aGrenzen (its line edit replaced by a field).
TTextfeld* ComboFeld(QComboBox* aBox, const TFeldGrenzen& aGrenzen);

// The limits of a field made here, or null for any other widget.
TBegrenztesFeld* BegrenztesFeld(QWidget* aWidget);
// Judges the field: on a refusal the message (through the dialog facility), the
// field shown (its page made current) with the focus and its text selected; false.
bool EingabePruefen(QWidget* aFeld);
// The same for every enabled, editable limited field in aBereich (itself included),
// in the order they were made; stops at the first refusal. A date or time field's
// typed text is taken over here too (refused with its message when it names none),
// so no window has to remember its own.
bool EingabenPruefen(QWidget* aBereich);
