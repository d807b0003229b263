#include "foundation/ui/typed_fields.h"

#include "foundation/core/dialogs.h"
#include "foundation/ui/paste_menu.h"
#include "foundation/ui/typed_field.h"

#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <memory>

// ---- shared -------------------------------------------------------------------

void TBegrenztesFeld::Verweigert(const QString& aFehler) const {
    // One edit, one message: the first refusal is the one the user caused.
    if (m_verweigert.isEmpty())
        m_verweigert = aFehler;
}

void TBegrenztesFeld::VerweigerungMelden() {
    if (m_verweigert.isEmpty())
        return;
    const QString fehler = m_verweigert;
    m_verweigert.clear();
    MessageDlg(fehler, MessageKind::Error, mbOK);
}

namespace {

// The events in which a user changes a field's text.
bool Bearbeitungsereignis(const QEvent* aEvent) {
    switch (aEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- one-line text ------------------------------------------------------------

// Refuses a change the field's record cannot keep; the line edit then takes it back.
class TTextfeldPruefer : public QValidator {
public:
    explicit TTextfeldPruefer(TTextfeld* aFeld) : QValidator(aFeld), m_feld(aFeld) {}
    State validate(QString& input, int&) const override {
        const QString fehler = FeldEingabeFehler(m_feld->Grenzen(), input);
        if (fehler.isEmpty())
            return Acceptable;
        if (m_feld->GeaendertImNutzerEdit(input))
            m_feld->Verweigert(fehler);
        return Invalid;
    }

private:
    TTextfeld* m_feld;
};

TTextfeld::TTextfeld(const TFeldGrenzen& aGrenzen, QWidget* parent) : QLineEdit(parent), TBegrenztesFeld(aGrenzen) {
    // No maximum length: the line edit would cut a pasted text without a word.
    setValidator(new TTextfeldPruefer(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        AngenommenSetzen(t);
        if (!ImEigenenEreignis())
            GesetztSetzen(t);
    });
}

QString TTextfeld::WertFehler() const {
    // A value the window showed from its record and the user left untouched (a key
    // with a blank at its end, a grade of three digits an import stored) is the
    // record's own.
    return AenderungFehler(text());
}

bool TTextfeld::event(QEvent* event) {
    const bool ergebnis = Eigenes([&] {
        if (!Bearbeitungsereignis(event))
            return QLineEdit::event(event);
        return AlsNutzer([&] { return QLineEdit::event(event); });
    });
    // Qt connects a completer anew whenever the field gets the focus, and at once
    // when one is set on the focused field: before its popup can open, ours.
    if (completer() && (event->type() == QEvent::FocusIn || completer() != m_vervollstaendiger))
        VervollstaendigerBinden();
    return ergebnis;
}

void TTextfeld::VervollstaendigerBinden() {
    QCompleter* vervollstaendiger = completer();
    m_vervollstaendiger = vervollstaendiger;
    // An entry chosen or highlighted in the popup Qt sets unjudged, as the program's;
    // chosen, it is typed here, and highlighting alone changes nothing. Inline
    // completion stays Qt's: it completes within the user's key.
    QObject::disconnect(vervollstaendiger, SIGNAL(activated(QString)), this, nullptr);
    if (vervollstaendiger->completionMode() != QCompleter::InlineCompletion)
        QObject::disconnect(vervollstaendiger, SIGNAL(highlighted(QString)), this, nullptr);
    connect(vervollstaendiger, qOverload<const QString&>(&QCompleter::activated), this, &TTextfeld::Gewaehlt);
}

void TTextfeld::Gewaehlt(const QString& aText) {
    if (aText == text())
        return;
    Eigenes([&] {
        return AlsNutzer([&] {
            selectAll();
            insert(aText);
            return 0;
        });
    });
}

void TTextfeld::contextMenuEvent(QContextMenuEvent* event) {
    // The menu's paste is the user's edit as well.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    AlsNutzer([&] { return menu->exec(event->globalPos()); });
}

// ---- whole number -------------------------------------------------------------

namespace {

// 10^digits - 1 for the widest bound: how far a number may be typed.
int GetippteGrenze(const TFeldGrenzen& aGrenzen) {
    const qint64 weiteste = std::max(qAbs(qint64(aGrenzen.Min)), qAbs(qint64(aGrenzen.Max)));
    qint64 grenze = 9;
    while (grenze < weiteste)
        grenze = grenze * 10 + 9;
    // A number is typed up to one below the highest int, as always.
    return int(std::min<qint64>(grenze, std::numeric_limits<int>::max() - 1));
}

} // namespace

TZahlfeld::TZahlfeld(const TFeldGrenzen& aGrenzen, QWidget* parent) : QSpinBox(parent), TBegrenztesFeld(aGrenzen) {
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& t) { AngenommenSetzen(t); });
    // The middle button reaches the line edit past the field's own events: its paste
    // is put in here, as the user's, and judged as Ctrl+V's.
    MittelklickEinfuegen(lineEdit(), [this](const QString& aText) {
        Eigenes([&] {
            return AlsNutzer([&] {
                lineEdit()->deselect();
                lineEdit()->insert(aText);
                return 0;
            });
        });
    });
    InnenbereichSetzen();
    setValue(aGrenzen.Min);
}

void TZahlfeld::InnenbereichSetzen() {
    // The spin box holds every int, so that it neither cuts a number the program sets
    // nor sets a typed text back by itself; the lowest stands for "empty". How far a
    // number may be typed, validate says.
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void TZahlfeld::BereichSetzen(int aMin, int aMax) {
    TFeldGrenzen g = Grenzen();
    g.Min = aMin;
    g.Max = aMax;
    const QString text = cleanText();
    GrenzenSetzen(g);
    const QSignalBlocker sperre(this);
    // The text stays, and with it what the program set: no text of the program's here.
    Eigenes([&] {
        InnenbereichSetzen();
        lineEdit()->setText(text);
        return 0;
    });
    // The size follows the digits of the new range.
    updateGeometry();
}

bool TZahlfeld::Leer() const {
    return cleanText().trimmed().isEmpty();
}

QString TZahlfeld::WertFehler() const {
    return AenderungFehler(cleanText());
}

QValidator::State TZahlfeld::validate(QString& input, int&) const {
    // The number the program set stays until the user changes it.
    if (input == Gesetzt() && !input.isEmpty() && !GeaendertImNutzerEdit(input))
        return QValidator::Acceptable;
    QString fehler = FeldEingabeFehler(Grenzen(), input);
    if (fehler.isEmpty() && !input.trimmed().isEmpty() && input.trimmed() != QLatin1String("-")) {
        // As many digits as the range has; a number beyond them is refused as it comes.
        const int grenze = GetippteGrenze(Grenzen());
        const int wert = input.trimmed().toInt();
        if (wert > grenze || wert < (Grenzen().Min < 0 ? -grenze : 0))
            fehler = FeldBereichFehler(Grenzen());
    }
    if (fehler.isEmpty())
        return QValidator::Acceptable;
    if (GeaendertImNutzerEdit(input))
        Verweigert(fehler);
    return QValidator::Invalid;
}

void TZahlfeld::fixup(QString&) const {
    // What was typed stays; EingabenPruefen names what is wrong with it.
}

int TZahlfeld::valueFromText(const QString& text) const {
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("-"))
        return minimum();
    return t.toInt();
}

QString TZahlfeld::textFromValue(int value) const {
    if (m_masse)
        return value == maximum() ? QString::number(GetippteGrenze(Grenzen())) : QString();
    const QString text = value == minimum() ? QString() : QString::number(value);
    // The box shows a value it was given through here (with the line edit's signals
    // blocked). Outside the field's own events (a key, the arrows, the wheel, the
    // text tidied on leaving) the value is the program's: setValue.
    if (value == this->value() && !ImEigenenEreignis() && !ImNutzerEdit())
        GesetztSetzen(text);
    return text;
}

template <typename F> QSize TZahlfeld::FuerGetippte(F&& aGroesse) const {
    m_masse = true;
    const QSize groesse = aGroesse();
    m_masse = false;
    return groesse;
}

QSize TZahlfeld::sizeHint() const {
    return FuerGetippte([this] { return QSpinBox::sizeHint(); });
}

QSize TZahlfeld::minimumSizeHint() const {
    return FuerGetippte([this] { return QSpinBox::minimumSizeHint(); });
}

void TZahlfeld::stepBy(int steps) {
    // The arrows move within the record's range only; an empty field steps in from
    // just outside the bound the arrow points away from.
    const qint64 schritt = singleStep();
    const qint64 von = Leer() ? (steps > 0 ? Grenzen().Min - schritt : Grenzen().Max + schritt) : value();
    const qint64 ziel = std::clamp<qint64>(von + steps * schritt, Grenzen().Min, Grenzen().Max);
    setValue(int(ziel));
    selectAll();
}

QAbstractSpinBox::StepEnabled TZahlfeld::stepEnabled() const {
    if (isReadOnly())
        return StepNone;
    if (Leer())
        return StepUpEnabled | StepDownEnabled;
    StepEnabled e = StepNone;
    if (value() < Grenzen().Max)
        e |= StepUpEnabled;
    if (value() > Grenzen().Min)
        e |= StepDownEnabled;
    return e;
}

bool TZahlfeld::event(QEvent* event) {
    return Eigenes([&] {
        if (!Bearbeitungsereignis(event))
            return QSpinBox::event(event);
        return AlsNutzer([&] { return QSpinBox::event(event); });
    });
}

void TZahlfeld::contextMenuEvent(QContextMenuEvent* event) {
    // The menu's paste is the user's edit as well.
    AlsNutzer([&] {
        QSpinBox::contextMenuEvent(event);
        return 0;
    });
}

// ---- several lines ------------------------------------------------------------

TTextbereich::TTextbereich(const TFeldGrenzen& aGrenzen, QWidget* parent)
    : QPlainTextEdit(parent), TBegrenztesFeld(aGrenzen) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!ImEigenenEreignis())
            GesetztSetzen(toPlainText());
    });
}

QString TTextbereich::WertFehler() const {
    return AenderungFehler(toPlainText());
}

template <typename F> void TTextbereich::Bearbeiten(F&& aBearbeitung) {
    if (ImNutzerEdit()) {
        aBearbeitung();
        return;
    }
    const QString vorher = toPlainText();
    const int stelle = textCursor().position();
    AlsNutzer([&] {
        aBearbeitung();
        return 0;
    });
    const QString nachher = toPlainText();
    if (nachher == vorher)
        return;
    const QString fehler = FeldEingabeFehler(Grenzen(), nachher);
    if (fehler.isEmpty())
        return;
    // The document has no refusal of its own: the text before the edit comes back.
    setPlainText(vorher);
    QTextCursor c = textCursor();
    c.setPosition(std::min(stelle, int(vorher.size())));
    setTextCursor(c);
    Verweigert(fehler);
    VerweigerungMelden();
}

bool TTextbereich::event(QEvent* event) {
    return Eigenes([&] {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod)
            return QPlainTextEdit::event(event);
        bool ergebnis = false;
        Bearbeiten([&] { ergebnis = QPlainTextEdit::event(event); });
        return ergebnis;
    });
}

bool TTextbereich::viewportEvent(QEvent* event) {
    return Eigenes([&] { return QPlainTextEdit::viewportEvent(event); });
}

void TTextbereich::insertFromMimeData(const QMimeData* source) {
    // Paste by key, menu or middle button, and a drop.
    Eigenes([&] {
        Bearbeiten([&] { QPlainTextEdit::insertFromMimeData(source); });
        return 0;
    });
}

// ---- makers -------------------------------------------------------------------

TTextfeld* Textfeld(QWidget* aEltern, const QString& aName, const TFeldGrenzen& aGrenzen) {
    auto* f = new TTextfeld(aGrenzen, aEltern);
    f->setObjectName(aName);
    return f;
}

TZahlfeld* Zahlfeld(QWidget* aEltern, const QString& aName, const TFeldGrenzen& aGrenzen) {
    auto* f = new TZahlfeld(aGrenzen, aEltern);
    f->setObjectName(aName);
    return f;
}

TTextbereich* Textbereich(QWidget* aEltern, const QString& aName, const TFeldGrenzen& aGrenzen) {
    auto* f = new TTextbereich(aGrenzen, aEltern);
    f->setObjectName(aName);
    return f;
}

TTextfeld* ComboFeld(QComboBox* aBox, const TFeldGrenzen& aGrenzen) {
    auto* f = new TTextfeld(aGrenzen, aBox);
    const QString name = aBox->lineEdit() ? aBox->lineEdit()->objectName() : QString();
    aBox->setLineEdit(f);
    f->setObjectName(name);
    // An entry of the list the user chose is the user's value, judged when taken.
    QObject::connect(aBox, &QComboBox::activated, f, [f] { f->GesetztSetzen(QString()); });
    return f;
}

TBegrenztesFeld* BegrenztesFeld(QWidget* aWidget) {
    return dynamic_cast<TBegrenztesFeld*>(aWidget);
}

namespace {

// Makes the pages that hold aFeld current, from the outside in.
void FeldZeigen(QWidget* aFeld) {
    for (QWidget* w = aFeld; w && w->parentWidget(); w = w->parentWidget()) {
        QWidget* eltern = w->parentWidget();
        auto* stapel = qobject_cast<QStackedWidget*>(eltern);
        if (!stapel)
            continue;
        if (auto* reiter = qobject_cast<QTabWidget*>(stapel->parentWidget()); reiter && reiter->indexOf(w) >= 0)
            reiter->setCurrentWidget(w);
        else
            stapel->setCurrentWidget(w);
    }
}

bool Bearbeitbar(QWidget* aFeld) {
    if (!aFeld->isEnabled())
        return false;
    if (auto* e = qobject_cast<QLineEdit*>(aFeld))
        return !e->isReadOnly();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(aFeld))
        return !s->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(aFeld))
        return !t->isReadOnly();
    return true;
}

} // namespace

bool EingabePruefen(QWidget* aFeld) {
    // A date or time typed and not yet taken over counts: it is taken, or refused
    // with its own message, the field keeping it.
    if (auto* datum = dynamic_cast<TTippfeld<QDateEdit>*>(aFeld))
        return !Bearbeitbar(aFeld) || datum->EingabeUebernehmen();
    if (auto* zeit = dynamic_cast<TTippfeld<QTimeEdit>*>(aFeld))
        return !Bearbeitbar(aFeld) || zeit->EingabeUebernehmen();
    TBegrenztesFeld* feld = BegrenztesFeld(aFeld);
    if (!feld || !Bearbeitbar(aFeld))
        return true;
    const QString fehler = feld->WertFehler();
    if (fehler.isEmpty())
        return true;
    FeldZeigen(aFeld);
    MessageDlg(fehler, MessageKind::Error, mbOK);
    aFeld->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(aFeld))
        e->selectAll();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(aFeld))
        s->selectAll();
    return false;
}

bool EingabenPruefen(QWidget* aBereich) {
    if (!EingabePruefen(aBereich))
        return false;
    const QList<QWidget*> kinder = aBereich->findChildren<QWidget*>();
    for (QWidget* w : kinder) {
        if (!EingabePruefen(w))
            return false;
    }
    return true;
}
