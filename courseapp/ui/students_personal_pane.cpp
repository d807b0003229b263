/*
 * The personal-data pane of the students window. It shows the current student's names, birth date
 * with age, sex, address, class, school-leaving type, three features and remarks, and writes them
 * back into the student record. Aktualisieren fills the fields from Aktuell(), AnzeigeInSchueler
 * copies them back, and the base class's Beobachten starts an edit when a watched field changes
 * under the focus. Class and leaving type are picked from choosers. The birth date is read-only
 * here, and a click on it hands over to the students window's key change.
 */
#include "courseapp/ui/students_personal_pane.h"

#include "courseapp/core/shell_globals.h"
#include "courseapp/core/students_rules.h"
#include "courseapp/ui/students_window.h"
#include "coursedata/master_data_field_limits.h"
#include "foundation/core/clock.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/history_combo.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/typed_fields.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Sets the object name and returns the widget with its own type, so creating and naming a widget
// fit into one expression.
template <typename W> W* Name(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

THistoryCombo* Historie(QWidget* parent, const char* name, const char* abschnitt, const TFeldGrenzen& grenzen) {
    auto* c = Name(new THistoryCombo(parent), name);
    c->setEditable(true);
    ComboFeld(c, grenzen);
    // The histories live in the work-folder file, written directly, so they last
    // for the run whatever becomes of the settings in memory.
    c->SetIniFileName(JahrgangIniDatei);
    c->SetIniSection(QString::fromLatin1(abschnitt));
    c->Loaded();
    return c;
}

} // namespace

TFormFensterPersoenlich::TFormFensterPersoenlich(TFormSchueler* aFenster, QWidget* aFlaeche)
    : TSchuelerFensterteil(aFenster, aFlaeche, QStringLiteral("FormFensterPersoenlich"),
                           QStringLiteral("Persönliche Daten"), 373, 495, 0, 241) {
    QWidget* p = Inhalt;
    EditNachname = Textfeld(p, QStringLiteral("EditNachname"), Feldgrenzen::SchuelerNachname());
    EditVorname = Textfeld(p, QStringLiteral("EditVorname"), Feldgrenzen::SchuelerVorname());
    // The birth date is not typed here. It belongs to the student key and changes only through the
    // students window's SchluesselAendern, which the event filter installed below triggers.
    EditGeburtsdatum = Name(new QLineEdit(p), "EditGeburtsdatum");
    EditGeburtsdatum->setReadOnly(true);
    EditGeburtsdatum->installEventFilter(this);
    LabelAlter = Name(new QLabel(p), "LabelAlter");
    RadioButtonMann = Name(new QRadioButton(QStringLiteral("männl."), p), "RadioButtonMann");
    RadioButtonWeib = Name(new QRadioButton(QStringLiteral("weibl."), p), "RadioButtonWeib");
    HistoryComboPLZ = Historie(p, "HistoryComboPLZ", "HistoryPLZ", Feldgrenzen::SchuelerPlz());
    HistoryComboWohnort = Historie(p, "HistoryComboWohnort", "HistoryWohnort", Feldgrenzen::SchuelerWohnort());
    HistoryComboStrasse = Historie(p, "HistoryComboStrasse", "HistoryStrasse", Feldgrenzen::SchuelerStrasse());
    EditKlasse = Textfeld(p, QStringLiteral("EditKlasse"), Feldgrenzen::SchuelerKlasse());
    SpeedButtonKlasse = Auswahlknopf(p, "SpeedButtonKlasse");
    CheckBoxBildungsgangHS =
        Name(new QCheckBox(QStringLiteral("Bildungsgang Hauptschule"), p), "CheckBoxBildungsgangHS");
    EditAbschlussart = Textfeld(p, QStringLiteral("EditAbschlussart"), Feldgrenzen::SchuelerAbschlussart());
    SpeedButtonAbschlussart = Auswahlknopf(p, "SpeedButtonAbschlussart");
    // EditMerkmal is used from index 1 to 3, matching the numbering of sMerkmal.
    for (int i = 1; i <= 3; ++i) {
        EditMerkmal[i] = Textfeld(p, QStringLiteral("EditMerkmal%1").arg(i), Feldgrenzen::SchuelerMerkmal(i));
    }
    EditBemerkungen = Textfeld(p, QStringLiteral("EditBemerkungen"), Feldgrenzen::SchuelerBemerkungen());

    auto* g = new QGridLayout(p);
    int z = 0;
    auto zeile = [&](const QString& label, std::initializer_list<QWidget*> felder) {
        g->addWidget(new QLabel(label, p), z, 0);
        auto* h = new QHBoxLayout;
        for (QWidget* w : felder)
            h->addWidget(w, qobject_cast<QToolButton*>(w) || qobject_cast<QLabel*>(w) ? 0 : 1);
        g->addLayout(h, z++, 1);
    };
    zeile(QStringLiteral("Name, Vorname:"), {EditNachname, EditVorname});
    zeile(QStringLiteral("Geburtsdatum:"), {EditGeburtsdatum, LabelAlter});
    zeile(QStringLiteral("Geschlecht:"), {RadioButtonMann, RadioButtonWeib});
    zeile(QStringLiteral("PLZ, Wohnort:"), {HistoryComboPLZ, HistoryComboWohnort});
    zeile(QStringLiteral("Straße:"), {HistoryComboStrasse});
    zeile(QStringLiteral("Klasse:"), {EditKlasse, SpeedButtonKlasse, CheckBoxBildungsgangHS});
    zeile(QStringLiteral("Abschlussart:"), {EditAbschlussart, SpeedButtonAbschlussart});
    for (int i = 1; i <= 3; ++i)
        zeile(QStringLiteral("Merkmal %1:").arg(i), {EditMerkmal[i]});
    zeile(QStringLiteral("Bemerkungen:"), {EditBemerkungen});
    // An empty stretching row below the last field keeps the field rows packed at the top.
    g->setRowStretch(z, 1);
    HistoryComboPLZ->setMaximumWidth(70);
    LabelAlter->setMinimumWidth(70);

    // The birth date and the chooser buttons are not watched here. The date changes through the
    // key dialog, and a choice starts the edit itself in Gewaehlt.
    for (QWidget* w : std::initializer_list<QWidget*>{EditNachname, EditVorname, RadioButtonMann, RadioButtonWeib,
                                                      HistoryComboPLZ, HistoryComboWohnort, HistoryComboStrasse,
                                                      EditKlasse, CheckBoxBildungsgangHS, EditAbschlussart,
                                                      EditMerkmal[1], EditMerkmal[2], EditMerkmal[3], EditBemerkungen})
        Beobachten(w);
    connect(SpeedButtonKlasse, &QToolButton::clicked, this, &TFormFensterPersoenlich::KlasseWaehlen);
    connect(SpeedButtonAbschlussart, &QToolButton::clicked, this, &TFormFensterPersoenlich::AbschlussartWaehlen);
    ClientEinrichten(0);
}

TFormFensterPersoenlich::~TFormFensterPersoenlich() = default;

void TFormFensterPersoenlich::Aktualisieren(bool) {
    const tRecSeSchueler* s = Schuelerfenster()->Aktuell();
    // The age is computed even without a student, from an empty string, but it is shown only when
    // there is a student.
    const int heute = SchuelerAlter(s ? s->sGeburtsdatum.toString() : QString(), Clock::instance().today());
    EditNachname->setText(s ? s->sNachname : QString());
    EditVorname->setText(s ? s->sVorname : QString());
    EditGeburtsdatum->setText(s ? s->sGeburtsdatum.toString() : QString());
    LabelAlter->setText(s ? QString::number(heute) + QStringLiteral(" Jahre") : QString());
    // Female only for "w" in either case. Anything else, including an empty value, shows as male,
    // and AnzeigeInSchueler then writes it back as "m".
    const bool weib = s && s->sGeschlecht.toString().toLower() == QStringLiteral("w");
    RadioButtonWeib->setChecked(weib);
    RadioButtonMann->setChecked(!weib);
    HistoryComboPLZ->setEditText(s ? s->sPLZ.toString() : QString());
    HistoryComboWohnort->setEditText(s ? s->sWohnort.toString() : QString());
    HistoryComboStrasse->setEditText(s ? s->sStrasse.toString() : QString());
    EditKlasse->setText(s ? s->sKlasse.toString() : QString());
    CheckBoxBildungsgangHS->setChecked(s && s->sBildungsgangHS);
    EditAbschlussart->setText(s ? s->sAbschlussart.toString() : QString());
    for (int i = 1; i <= 3; ++i)
        EditMerkmal[i]->setText(s ? s->sMerkmal[i].toString() : QString());
    EditBemerkungen->setText(s ? s->sBemerkungen : QString());
}

void TFormFensterPersoenlich::AnzeigeInSchueler(QWidget*) {
    tRecSeSchueler* s = Schuelerfenster()->Aktuell();
    // Without a current student there is no record to write into.
    if (!s)
        return;
    s->sNachname = EditNachname->text();
    s->sVorname = EditVorname->text();
    s->sGeburtsdatum = EditGeburtsdatum->text();
    s->sGeschlecht = RadioButtonWeib->isChecked() ? QStringLiteral("w") : QStringLiteral("m");
    s->sPLZ = HistoryComboPLZ->currentText();
    s->sWohnort = HistoryComboWohnort->currentText();
    s->sStrasse = HistoryComboStrasse->currentText();
    s->sKlasse = EditKlasse->text();
    s->sBildungsgangHS = CheckBoxBildungsgangHS->isChecked();
    s->sAbschlussart = EditAbschlussart->text();
    for (int i = 1; i <= 3; ++i)
        s->sMerkmal[i] = EditMerkmal[i]->text();
    s->sBemerkungen = EditBemerkungen->text();
}

void TFormFensterPersoenlich::KlasseWaehlen() {
    const TClassKlassen& k = Schuelerfenster()->Klassen;
    TStringList kurz;
    TStringList lang;
    // A leading empty pair lets the user clear the class. The classes follow from index 1 to
    // AnzKlassen, each short form with its long form.
    kurz.Add(QString());
    lang.Add(QString());
    for (int i = 1; i <= k.AnzKlassen; ++i) {
        kurz.Add(k.Kurzform(i));
        lang.Add((*k.Klassen)[i].kLangform.toString());
    }
    QString wahl = EditKlasse->text();
    if (BoxAuswahlZeigen(wahl, QStringLiteral("Klasse auswählen"), kurz, lang)) {
        // Focus goes back to the field before the value is set, so the pane holds the focus again
        // after the modal chooser closes.
        EditKlasse->setFocus();
        Gewaehlt(EditKlasse, wahl);
    }
}

void TFormFensterPersoenlich::AbschlussartWaehlen() {
    TStringList kurz;
    TStringList lang;
    // The first, empty pair allows clearing the field; the other pairs are fixed codes with their
    // meanings.
    const std::pair<const char*, const char*> arten[] = {{"", ""},
                                                         {"00", "Im Schuljahr HSA nicht erreicht"},
                                                         {"01", "Hauptschulabschluss"},
                                                         {"11", "Qualifizierender Hauptschulabschluss"},
                                                         {"12", "Realschulabschluss"}};
    for (const auto& [code, text] : arten) {
        kurz.Add(QString::fromUtf8(code));
        lang.Add(QString::fromUtf8(text));
    }
    QString wahl = EditAbschlussart->text();
    if (BoxAuswahlZeigen(wahl, QStringLiteral("Abschlussart auswählen"), kurz, lang)) {
        EditAbschlussart->setFocus();
        Gewaehlt(EditAbschlussart, wahl);
    }
}

void TFormFensterPersoenlich::Gewaehlt(QLineEdit* aEdit, const QString& aWahl) {
    // Choosing the value already in the field changes nothing and starts no edit.
    if (aEdit->text() == aWahl)
        return;
    aEdit->setText(aWahl);
    // The choice itself starts the edit: right after the modal chooser the window
    // system may not have given the focus back yet, so the edit rule would miss it.
    Schuelerfenster()->BearbeitungBeginnen(this);
}

bool TFormFensterPersoenlich::eventFilter(QObject* watched, QEvent* event) {
    // Only a mouse release on the birth date field is handled here: it opens the key change and
    // the event is consumed. All other events go on to the base filter.
    if (watched == EditGeburtsdatum && event->type() == QEvent::MouseButtonRelease) {
        Schuelerfenster()->SchluesselAendern();
        return true;
    }
    return TSchuelerFensterteil::eventFilter(watched, event);
}
