/*
 * Shows and edits the year group's module settings in a five-page modal dialog.
 * EinstellungenBearbeiten builds the dialog, copies the subjects for the picker, reads the
 * settings and loads every page into the controls with EinstellungenAnzeigen(SeitenAlle). OK and
 * "&Übernehmen" both go through EinstellungenUebernehmen, which checks ranges and rules before
 * writing to JahrgangIni. "Vorgabe" resets and reloads only the page shown. Tab indices are passed
 * on as page numbers, so the order of the addTab calls must match SeiteJahrgang, SeiteKursblockung
 * and the other page constants.
 */
#include "courseapp/ui/settings_dialog.h"

#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/typed_fields.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include <limits>

namespace {

// The suffix field takes one typed character, like the platform's edit with a
// length limit of 1: a longer stored suffix is shown whole and may be shortened,
// but typing never makes the text longer than one character.
class EinZeichenGetippt : public QValidator {
public:
    // textChanged is emitted only after an edit has been accepted, so m_laenge always holds the
    // length from before the edit now being validated. setText also emits it, which lets a longer
    // stored suffix set the base length.
    explicit EinZeichenGetippt(QLineEdit* edit) : QValidator(edit) {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { m_laenge = int(t.size()); });
    }
    State validate(QString& input, int&) const override {
        // Any result of at most one character passes, and so does anything shorter than the
        // current text. With "ab" shown (m_laenge 2), deleting to "a" or "b" is acceptable, but
        // typing to "abc" is refused because 3 is neither ≤ 1 nor < 2.
        return input.size() <= 1 || input.size() < m_laenge ? Acceptable : Invalid;
    }

private:
    // Length of the last accepted text; it starts at 0, so before the first change only zero- or
    // one-character input passes.
    int m_laenge = 0;
};

struct TStandardFarbe {
    TColor farbe;
    const char* name;
};

// These become combo entries 1 to 16, in this order, after the custom entry at index 0.
constexpr TStandardFarbe StandardFarben[] = {
    {clBlack, "Schwarz"},   {clMaroon, "Kastanienbraun"},
    {clGreen, "Grün"},      {clOlive, "Olivgrün"},
    {clNavy, "Marineblau"}, {clPurple, "Violett"},
    {clTeal, "Petrol"},     {clGray, "Grau"},
    {clSilver, "Silber"},   {clRed, "Rot"},
    {clLime, "Hellgrün"},   {clYellow, "Gelb"},
    {clBlue, "Blau"},       {clFuchsia, "Fuchsia"},
    {clAqua, "Aquamarin"},  {clWhite, "Weiß"},
};

QIcon FarbIcon(TColor farbe) {
    // A 16×12 swatch filled with the colour converted to a QColor, used as the item icon.
    QPixmap bild(16, 12);
    bild.fill(ZuQColor(farbe));
    return QIcon(bild);
}

// aFeld: the caption a refusal names.
QSpinBox* SpinEdit(const QString& name, const char* aFeld, int min, int max, QWidget* parent) {
    // aFeld names the field in the refusal that EingabenPruefen shows for a value outside
    // min..max.
    QSpinBox* s = Zahlfeld(parent, name, TFeldGrenzen::Zahl(QString::fromUtf8(aFeld), min, max));
    s->setMinimumWidth(70);
    return s;
}

// Fields keep their own width, as the designed pages place them.
QFormLayout* Formular() {
    auto* f = new QFormLayout;
    // Without this, form fields would stretch to the dialog's width.
    f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return f;
}

} // namespace

// ---- colour box -------------------------------------------------------------

TFarbBox::TFarbBox(QWidget* parent) : QComboBox(parent) {
    // Entry 0 starts with black as its data, but SetFarbe(clBlack) below selects the named black
    // at index 1, because the search skips entry 0.
    addItem(FarbIcon(clBlack), QStringLiteral("Benutzerdefiniert..."), int(clBlack));
    for (const TStandardFarbe& f : StandardFarben)
        addItem(FarbIcon(f.farbe), QString::fromUtf8(f.name), int(f.farbe));
    // activated is emitted only for a user's choice, not for setCurrentIndex, so SetFarbe never
    // re-enters Gewaehlt.
    connect(this, &QComboBox::activated, this, &TFarbBox::Gewaehlt);
    SetFarbe(clBlack);
}

// Stores the colour, then selects the first named entry whose data equals it. If none matches, the
// colour is stored in entry 0's data and icon, and that entry is shown; its text stays
// "Benutzerdefiniert...".
void TFarbBox::SetFarbe(TColor aFarbe) {
    m_farbe = aFarbe;
    // Starting at 1 means a colour that is also a standard one always lands on its named entry,
    // even if entry 0 currently holds it.
    for (int i = 1; i < count(); ++i) {
        if (itemData(i).toInt() == aFarbe) {
            setCurrentIndex(i);
            return;
        }
    }
    setItemData(0, int(aFarbe));
    setItemIcon(0, FarbIcon(aFarbe));
    setCurrentIndex(0);
}

void TFarbBox::Gewaehlt(int aIndex) {
    // A named entry already carries its colour as item data, so no dialog is needed.
    if (aIndex > 0) {
        m_farbe = itemData(aIndex).toInt();
        return;
    }
    // The dialog works on a copy, so cancelling leaves m_farbe unchanged. SetFarbe(m_farbe) then
    // restores the earlier selection, which the activation of entry 0 had replaced. A result of
    // clNone is treated like a cancel.
    TColor farbe = m_farbe;
    if (DialogFacility::instance().chooseColor(farbe) && farbe != clNone)
        SetFarbe(farbe);
    else
        SetFarbe(m_farbe);
}

// ---- dialog -----------------------------------------------------------------

TFormEinstell::TFormEinstell(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormEinstell"));
    setWindowTitle(QStringLiteral("Allgemeine Einstellungen"));

    // The index of each tab here is the page number used by EinstellungenAnzeigen, by
    // VorgabeGeklickt and by the page switch in EinstellungenUebernehmen.
    PageControl1 = Benannt(new QTabWidget(this), QStringLiteral("PageControl1"));
    PageControl1->addTab(SeiteJahrgangBauen(), QStringLiteral("Jahrgang"));
    PageControl1->addTab(SeiteKursblockungBauen(), QStringLiteral("Kursblockung"));
    PageControl1->addTab(SeitePruefungsplanungBauen(), QStringLiteral("Prüfungsplanung"));
    PageControl1->addTab(SeiteFarbenBauen(), QStringLiteral("Farben"));
    PageControl1->addTab(SeiteSicherungBauen(), QStringLiteral("Sicherung"));

    const TOkAbbrechenZeile knoepfe = OkAbbrechenZeile(this);
    ButtonOk = knoepfe.Ok;
    ButtonAbbrechen = knoepfe.Abbrechen;
    ButtonHilfe = BenannterKnopf(QStringLiteral("Hilfe"), QStringLiteral("ButtonHilfe"), this);
    ButtonVorgabe = BenannterKnopf(QStringLiteral("Vorgabe"), QStringLiteral("ButtonVorgabe"), this);
    ButtonUebernehmen = BenannterKnopf(QStringLiteral("&Übernehmen"), QStringLiteral("ButtonUebernehmen"), this);

    // Button row order: Vorgabe first, then the OK/Abbrechen pair, then Übernehmen and Hilfe.
    knoepfe.Zeile->insertWidget(0, ButtonVorgabe);
    knoepfe.Zeile->addWidget(ButtonUebernehmen);
    knoepfe.Zeile->addWidget(ButtonHilfe);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(knoepfe.Zeile);

    // The dialog closes only when the values were accepted. A refused value leaves it open with
    // the message shown and the faulty field focused.
    connect(ButtonOk, &QPushButton::clicked, this, [this] {
        if (EinstellungenUebernehmen())
            accept();
    });
    // Writes the settings and keeps the dialog open. Its bool result is dropped, because the
    // refusal message has already been shown.
    connect(ButtonUebernehmen, &QPushButton::clicked, this, &TFormEinstell::EinstellungenUebernehmen);
    connect(ButtonVorgabe, &QPushButton::clicked, this, &TFormEinstell::VorgabeGeklickt);
    // "Hilfe" has no help behind it.

    FormularEinrichten(430, 600);
}

// Defined here rather than in the header, because destroying m_faecher needs TClassFaecher
// complete, and the header only forward-declares it.
TFormEinstell::~TFormEinstell() = default;

QWidget* TFormEinstell::SeiteJahrgangBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetJahrgang"));

    // The class level is limited to 1..13 by the spin box itself.
    SpinEditJahrgang = SpinEdit(QStringLiteral("SpinEditJahrgang"), "Klassenstufe", 1, 13, seite);
    EditSuffix = Benannt(new QLineEdit(seite), QStringLiteral("EditSuffix"));
    // The validator is a child of the edit, so it is freed with it. See EinZeichenGetippt for how
    // a longer stored suffix behaves.
    EditSuffix->setValidator(new EinZeichenGetippt(EditSuffix));
    EditSuffix->setMaximumWidth(70);
    auto* oben = Formular();
    oben->addRow(QStringLiteral("Klassenstufe:"), SpinEditJahrgang);
    oben->addRow(QStringLiteral("Suffix:"), EditSuffix);

    auto* kurse = Benannt(new QGroupBox(QStringLiteral("Kurse erzeugen"), seite), QStringLiteral("GroupBoxKurse"));
    RadioButtonGross =
        Benannt(new QRadioButton(QStringLiteral("Großbuchstaben"), kurse), QStringLiteral("RadioButtonGross"));
    RadioButtonKlein =
        Benannt(new QRadioButton(QStringLiteral("Kleinbuchstaben"), kurse), QStringLiteral("RadioButtonKlein"));
    RadioButtonErsterGross = Benannt(new QRadioButton(QStringLiteral("erster Buchstabe groß"), kurse),
                                     QStringLiteral("RadioButtonErsterGross"));
    auto* kurseLayout = new QVBoxLayout(kurse);
    for (QRadioButton* r : {RadioButtonGross, RadioButtonKlein, RadioButtonErsterGross})
        kurseLayout->addWidget(r);

    auto* sort =
        Benannt(new QGroupBox(QStringLiteral("Sortierung Schüler nach"), seite), QStringLiteral("GroupBoxSortierung"));
    RadioButtonSortName =
        Benannt(new QRadioButton(QStringLiteral("Name"), sort), QStringLiteral("RadioButtonSortName"));
    RadioButtonSortKlasse =
        Benannt(new QRadioButton(QStringLiteral("Klasse, Name"), sort), QStringLiteral("RadioButtonSortKlasse"));
    RadioButtonSortGeschlecht = Benannt(new QRadioButton(QStringLiteral("Klasse, Geschlecht, Name"), sort),
                                        QStringLiteral("RadioButtonSortGeschlecht"));
    auto* sortLayout = new QVBoxLayout(sort);
    for (QRadioButton* r : {RadioButtonSortName, RadioButtonSortKlasse, RadioButtonSortGeschlecht})
        sortLayout->addWidget(r);

    // Kept from the designed page; nothing reads these fields.
    GroupBoxSchuelermerkmale =
        Benannt(new QGroupBox(QStringLiteral("Schülermerkmale"), seite), QStringLiteral("GroupBoxSchuelermerkmale"));
    auto* merkmale = new QGridLayout(GroupBoxSchuelermerkmale);
    // Eight edits in a 2×4 grid. For example, i = 6 gives row (5/4) = 1 and column (5%4) = 1.
    for (int i = 1; i <= 8; ++i) {
        auto* e = Benannt(new QLineEdit(GroupBoxSchuelermerkmale), QStringLiteral("EditMerkmal%1").arg(i));
        merkmale->addWidget(e, (i - 1) / 4, (i - 1) % 4);
    }
    GroupBoxSchuelermerkmale->setVisible(false);

    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(kurse);
    gruppen->addWidget(sort);
    auto* layout = new QVBoxLayout(seite);
    layout->addLayout(oben);
    layout->addLayout(gruppen);
    layout->addWidget(GroupBoxSchuelermerkmale);
    layout->addStretch();
    return seite;
}

QWidget* TFormEinstell::SeiteKursblockungBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetKursblockung"));
    // The three student counts accept any int here. Their limits are enforced later by
    // EinstellungenPruefen, whose refusals focus exactly these three boxes.
    constexpr int min = std::numeric_limits<int>::min();
    constexpr int max = std::numeric_limits<int>::max();
    SpinEditKursteilung =
        SpinEdit(QStringLiteral("SpinEditKursteilung"), "Kursteilung ab Schülerzahl", min, max, seite);
    SpinEditMin = SpinEdit(QStringLiteral("SpinEditMin"), "Schülerzahl pro Kurs min.", min, max, seite);
    SpinEditMax = SpinEdit(QStringLiteral("SpinEditMax"), "Schülerzahl pro Kurs max.", min, max, seite);
    // Rails (1..20) and courses per rail (1..15) are bounded by the spin boxes themselves.
    SpinEditSchienen = SpinEdit(QStringLiteral("SpinEditSchienen"), "maximale Schienenzahl", 1, 20, seite);
    SpinEditKurseProSchiene = SpinEdit(QStringLiteral("SpinEditKurseProSchiene"), "Kurse pro Schiene", 1, 15, seite);
    for (QSpinBox* s : {SpinEditKursteilung, SpinEditMin, SpinEditMax})
        s->setMaximumWidth(90);
    CheckBoxAufteilung = Benannt(
        new QCheckBox(QStringLiteral("Aufteilbarkeit der Schüler nur bzgl. bestehender Schienen prüfen"), seite),
        QStringLiteral("CheckBoxAufteilung"));

    auto* form = Formular();
    form->addRow(QStringLiteral("Kursteilung ab Schülerzahl:"), SpinEditKursteilung);
    form->addRow(QStringLiteral("Schülerzahl pro Kurs min.:"), SpinEditMin);
    form->addRow(QStringLiteral("Schülerzahl pro Kurs max.:"), SpinEditMax);
    form->addRow(QStringLiteral("maximale Schienenzahl:"), SpinEditSchienen);
    form->addRow(QStringLiteral("Kurse pro Schiene:"), SpinEditKurseProSchiene);
    auto* layout = new QVBoxLayout(seite);
    layout->addLayout(form);
    layout->addWidget(CheckBoxAufteilung);
    layout->addStretch();
    return seite;
}

// Slots 1..20 of the 21-element arrays are used; slot 0 stays null. The edits are read-only, so a
// subject changes only through the "..." button and FachWaehlen.
QWidget* TFormEinstell::SeitePruefungsplanungBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetPruefungsplanung"));
    auto* gruppe = Benannt(new QGroupBox(QStringLiteral("Vorbesetzung Fächer in Klassendatei"), seite),
                           QStringLiteral("GroupBoxFaecher"));
    auto* raster = new QGridLayout(gruppe);
    for (int i = 1; i <= 20; ++i) {
        auto* label = new QLabel(QStringLiteral("%1.").arg(i), gruppe);
        EditFach[i] = Benannt(new QLineEdit(gruppe), QStringLiteral("EditFach%1").arg(i));
        EditFach[i]->setReadOnly(true);
        EditFach[i]->setMaximumWidth(80);
        label->setBuddy(EditFach[i]);
        SpeedButtonFach[i] = Benannt(new QToolButton(gruppe), QStringLiteral("SpeedButtonFach%1").arg(i));
        SpeedButtonFach[i]->setText(QStringLiteral("..."));
        // i is captured by value, so each button opens its own slot.
        connect(SpeedButtonFach[i], &QToolButton::clicked, this, [this, i] { FachWaehlen(i); });
        // Two columns of ten.
        const int zeile = (i - 1) % 10;
        // Each pair of columns takes four grid columns. For i = 13: zeile = 12 % 10 = 2 and spalte
        // = 12 / 10 * 4 = 4, so the label goes in column 4, the edit in 5 and the button in 6.
        const int spalte = (i - 1) / 10 * 4;
        raster->addWidget(label, zeile, spalte);
        raster->addWidget(EditFach[i], zeile, spalte + 1);
        raster->addWidget(SpeedButtonFach[i], zeile, spalte + 2);
    }
    // Column 3 stays empty as a gap between the two halves. Column 7 takes the spare width so both
    // halves stay left.
    raster->setColumnMinimumWidth(3, 24);
    raster->setColumnStretch(7, 1);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(gruppe);
    layout->addStretch();
    return seite;
}

QWidget* TFormEinstell::SeiteFarbenBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetFarben"));
    ColorBoxKern = Benannt(new TFarbBox(seite), QStringLiteral("ColorBoxKern"));
    ColorBoxProfil = Benannt(new TFarbBox(seite), QStringLiteral("ColorBoxProfil"));
    ColorBoxWahl = Benannt(new TFarbBox(seite), QStringLiteral("ColorBoxWahl"));
    ColorBoxJahrgang = Benannt(new TFarbBox(seite), QStringLiteral("ColorBoxJahrgang"));
    for (TFarbBox* b : {ColorBoxKern, ColorBoxProfil, ColorBoxWahl, ColorBoxJahrgang})
        b->setMinimumWidth(180);
    // Only the year group colour carries a tooltip; the other three colour the subject ranges
    // given by their captions.
    ColorBoxJahrgang->setToolTip(
        QStringLiteral("Farbe des Jahrgangs im Hauptfenster und der Kachel in der Modulverwaltung"));
    auto* form = Formular();
    form->addRow(QStringLiteral("Fächer 1-3:"), ColorBoxKern);
    form->addRow(QStringLiteral("Fächer 4-6:"), ColorBoxProfil);
    form->addRow(QStringLiteral("Fächer ab 7:"), ColorBoxWahl);
    form->addRow(QStringLiteral("Jahrgangsfarbe:"), ColorBoxJahrgang);
    auto* layout = new QVBoxLayout(seite);
    layout->addLayout(form);
    layout->addStretch();
    return seite;
}

QWidget* TFormEinstell::SeiteSicherungBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetSicherung"));
    CheckBoxAutoSicher = Benannt(new QCheckBox(QStringLiteral("Automatische Datensicherung alle"), seite),
                                 QStringLiteral("CheckBoxAutoSicher"));
    SpinEditAutoSicher =
        SpinEdit(QStringLiteral("SpinEditAutoSicher"), "Automatische Datensicherung alle", 0, 99, seite);
    SpinEditZahlSicher =
        SpinEdit(QStringLiteral("SpinEditZahlSicher"), "Vor Beenden an Sichern erinnern", 0, 99, seite);

    auto* raster = new QGridLayout;
    raster->addWidget(CheckBoxAutoSicher, 0, 0);
    raster->addWidget(SpinEditAutoSicher, 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Minuten"), seite), 0, 2);
    raster->addWidget(new QLabel(QStringLiteral("Vor Beenden an Sichern erinnern"), seite), 1, 0);
    raster->addWidget(SpinEditZahlSicher, 1, 1);
    raster->addWidget(new QLabel(QStringLiteral("Mal (0-99)"), seite), 1, 2);
    raster->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(seite);
    layout->addLayout(raster);
    layout->addStretch();
    return seite;
}

void TFormEinstell::FaecherKopieren() {
    // A new, empty copy is always made. Without FaecherDatei it stays empty, and the picker then
    // offers only the blank entry. Before this call m_faecher is null, which FachWaehlen also
    // handles.
    m_faecher = std::make_unique<TClassFaecher>();
    if (FaecherDatei)
        FaecherDatei->InClassKopieren(*m_faecher);
}

void TFormEinstell::EinstellungenAnzeigen(int aSeite) {
    const TJahrgangEinstellungen& w = JahrgangEinstellungen;
    const bool alle = aSeite == SeitenAlle;
    if (alle || aSeite == SeiteJahrgang) {
        SpinEditJahrgang->setValue(w.Jahrgang);
        // Kursbildung 1 selects capitals and 3 selects first-letter capital; every other value,
        // including 2, shows lower case. A stored 0 therefore reads back as 2 in
        // EinstellungenAusDialog.
        if (w.Kursbildung == 1)
            RadioButtonGross->setChecked(true);
        else if (w.Kursbildung == 3)
            RadioButtonErsterGross->setChecked(true);
        else
            RadioButtonKlein->setChecked(true);
        EditSuffix->setText(w.KursSuffix);
        // SortSchueler 0 selects name and 1 selects class, name; any other value shows class, sex,
        // name.
        if (w.SortSchueler == 0)
            RadioButtonSortName->setChecked(true);
        else if (w.SortSchueler == 1)
            RadioButtonSortKlasse->setChecked(true);
        else
            RadioButtonSortGeschlecht->setChecked(true);
    }
    if (alle || aSeite == SeiteKursblockung) {
        SpinEditKursteilung->setValue(w.KursSchuelerTeil);
        SpinEditMin->setValue(w.KursSchuelerMin);
        SpinEditMax->setValue(w.KursSchuelerMax);
        SpinEditSchienen->setValue(w.BlockungAnzeigeSchienen);
        SpinEditKurseProSchiene->setValue(w.BlockungAnzeigeKurseProSchiene);
        CheckBoxAufteilung->setChecked(w.BlockungPruefenAufteilung != 0);
    }
    if (alle || aSeite == SeitePruefungsplanung) {
        for (int i = 1; i <= 20; ++i)
            EditFach[i]->setText(w.FachVor[i]);
    }
    if (alle || aSeite == SeiteFarben) {
        ColorBoxKern->SetFarbe(w.FarbeKern);
        ColorBoxProfil->SetFarbe(w.FarbeProfil);
        ColorBoxWahl->SetFarbe(w.FarbeWahl);
        ColorBoxJahrgang->SetFarbe(w.FarbeJahrgang);
    }
    if (alle || aSeite == SeiteSicherung) {
        CheckBoxAutoSicher->setChecked(w.AutoSicher);
        SpinEditAutoSicher->setValue(w.AutoSicherMinuten);
        SpinEditZahlSicher->setValue(w.ZahlSicher);
    }
}

TJahrgangEinstellungen TFormEinstell::EinstellungenAusDialog() const {
    // Fields this method does not assign keep the values TJahrgangEinstellungen gives a new
    // object.
    TJahrgangEinstellungen w;
    w.Jahrgang = SpinEditJahrgang->value();
    // The 0 and -1 fallbacks occur only while no button in the group is checked, which is the case
    // before EinstellungenAnzeigen has run.
    w.Kursbildung = RadioButtonKlein->isChecked()         ? 2
                    : RadioButtonGross->isChecked()       ? 1
                    : RadioButtonErsterGross->isChecked() ? 3
                                                          : 0;
    w.KursSuffix = EditSuffix->text();
    w.SortSchueler = RadioButtonSortName->isChecked()         ? 0
                     : RadioButtonSortKlasse->isChecked()     ? 1
                     : RadioButtonSortGeschlecht->isChecked() ? 2
                                                              : -1;
    w.KursSchuelerTeil = SpinEditKursteilung->value();
    w.KursSchuelerMin = SpinEditMin->value();
    w.KursSchuelerMax = SpinEditMax->value();
    w.BlockungAnzeigeSchienen = SpinEditSchienen->value();
    w.BlockungAnzeigeKurseProSchiene = SpinEditKurseProSchiene->value();
    w.BlockungPruefenAufteilung = CheckBoxAufteilung->isChecked() ? 1 : 0;
    for (int i = 1; i <= 20; ++i)
        w.FachVor[i] = EditFach[i]->text();
    w.FarbeKern = ColorBoxKern->Farbe();
    w.FarbeProfil = ColorBoxProfil->Farbe();
    w.FarbeWahl = ColorBoxWahl->Farbe();
    w.FarbeJahrgang = ColorBoxJahrgang->Farbe();
    w.AutoSicher = CheckBoxAutoSicher->isChecked();
    w.AutoSicherMinuten = SpinEditAutoSicher->value();
    w.ZahlSicher = SpinEditZahlSicher->value();
    w.AktSicher = 0;
    return w;
}

bool TFormEinstell::EinstellungenUebernehmen() {
    // A number out of its range, or a value no rule can hold, is named and nothing
    // is written.
    if (!EingabenPruefen(PageControl1))
        return false;
    // The rule check sees the dialog's values together with the stored ones, so a rule can compare
    // against what is saved.
    if (const TEinstellungenPruefung p = EinstellungenPruefen(EinstellungenAusDialog(), EinstellungenGespeichert());
        !p.Fehler.isEmpty()) {
        // The page is switched before the message, so the field named is visible. Suffix errors go
        // to "Jahrgang"; all other fields go to "Kursblockung".
        PageControl1->setCurrentIndex(p.Feld == TEinstellungFeld::KursSuffix ? SeiteJahrgang : SeiteKursblockung);
        MessageDlg(p.Fehler, MessageKind::Error, mbOK);
        if (p.Feld == TEinstellungFeld::KursSuffix) {
            EditSuffix->setFocus(Qt::OtherFocusReason);
            EditSuffix->selectAll();
            return false;
        }
        // Any field other than the suffix and the first two counts falls through to SpinEditMax.
        QSpinBox* feld = p.Feld == TEinstellungFeld::KursSchuelerTeil  ? SpinEditKursteilung
                         : p.Feld == TEinstellungFeld::KursSchuelerMin ? SpinEditMin
                                                                       : SpinEditMax;
        feld->setFocus(Qt::OtherFocusReason);
        feld->selectAll();
        return false;
    }
    // Without JahrgangIni nothing is written, yet the result is still true, so OK closes the
    // dialog.
    if (JahrgangIni)
        EinstellungenSchreiben(*JahrgangIni, EinstellungenAusDialog());
    return true;
}

void TFormEinstell::VorgabeGeklickt() {
    // Cancelling the warning leaves both the values and the controls untouched.
    if (DialogFacility::instance().message(
            MessageKind::Warning,
            QStringLiteral("Achtung! Alle Einstellungen dieser Seite werden auf die Vorgabewerte zurückgesetzt."),
            mbOKCancel) != mrOk)
        return;
    const int seite = PageControl1->currentIndex();
    // Only the page shown is reset and then reloaded into its controls, so unsaved edits on other
    // pages stay.
    EinstellungenVorgaben(seite);
    EinstellungenAnzeigen(seite);
}

void TFormEinstell::FachWaehlen(int i) {
    TStringList kurz;
    TStringList lang;
    // A blank first entry lets the user clear a slot. Subjects are read from 1 to AnzFaecher, so
    // three subjects give lists of four entries.
    kurz.Add(QString());
    lang.Add(QString());
    if (m_faecher) {
        for (int n = 1; n <= m_faecher->AnzFaecher; ++n) {
            kurz.Add((*m_faecher->Faecher)[n].fKurzform.toString());
            lang.Add((*m_faecher->Faecher)[n].fLangform.toString());
        }
    }
    // The picker is given the slot's current text as its starting choice, and it returns the
    // chosen short form in the same string. The edit changes only if the picker is confirmed.
    QString auswahl = EditFach[i]->text();
    if (BoxAuswahlZeigen(auswahl, QStringLiteral("Fach auswählen"), kurz, lang))
        EditFach[i]->setText(auswahl);
}

bool EinstellungenBearbeiten(int aSeite) {
    TFormEinstell dialog;
    TemporaererMauszeiger sanduhr;
    dialog.FaecherKopieren();
    // A page number outside the tab range falls back to the first page. With five tabs, 7 or -1
    // both give 0.
    dialog.PageControl1->setCurrentIndex(aSeite >= 0 && aSeite < dialog.PageControl1->count() ? aSeite : 0);
    // The settings are read before the controls are filled, so all pages show the current values.
    EinstellungenLesen();
    dialog.EinstellungenAnzeigen(SeitenAlle);
    // The wait cursor is restored before the modal run, so the dialog is not shown under it.
    sanduhr.Zurueck();
    return FensterAusfuehren(dialog) == QDialog::Accepted;
}
