#include "courseapp/ui/teachers_window.h"

#include "courseapp/core/year_group_globals.h"
#include "courseapp/ui/edit_protocol.h"
#include "coursedata/file_objects.h"
#include "coursedata/short_form_renames.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/se_grid.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int FaecherProLehrer = 10;
constexpr int FachLaenge = 5;

} // namespace

TFormLehrer::TFormLehrer(QWidget* parent)
    : TStammdatenFenster(parent, QStringLiteral("FormLehrer"), QStringLiteral("Lehrerdatei"),
                         {QStringLiteral("Modus: Anzeige"), QStringLiteral("Modus: Eingabe"),
                          QStringLiteral("Modus: Neu")}) {
    MenuSpeichern = new QAction(QStringLiteral("Speichern"), MenuDatei);
    MenuDatei->insertAction(MenuBeenden, MenuSpeichern);
    QMenu* bearbeiten = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    MenuKurzformAendern = bearbeiten->addAction(QStringLiteral("&Kurzform ändern"));
    MenuLeeren = bearbeiten->addAction(QStringLiteral("Datei leeren"));
    QMenu* export_ = MainMenu1->addMenu(QStringLiteral("&Export"));
    MenuExport = export_->addAction(QStringLiteral("Export in Textdatei/Zwischenablage"));

    GridListe = ListeUndSeitenAnlegen(QStringLiteral("GridListe"), 220, false);
    PageControl1->addTab(DetailsBauen(), QStringLiteral("Details"));
    PageControl1->addTab(FaecherBauen(), QStringLiteral("Fächer"));
    Einrichten(EditKurzform);

    m_protokoll->Beobachten(EditKurzform);
    m_protokoll->Beobachten(EditLangform);
    // In the edit modes only "&Datei" stays usable, so the window can still be saved.
    m_protokoll->OnModusGeaendert = [this](int) {
        MenuSpeichern->setEnabled(true);
        MenuBeenden->setEnabled(true);
    };
    EditKurzform->installEventFilter(this);

    connect(MenuSpeichern, &QAction::triggered, this, &TFormLehrer::Speichern);
    connect(MenuKurzformAendern, &QAction::triggered, this, &TFormLehrer::KurzformAendern);
    connect(MenuLeeren, &QAction::triggered, this, &TFormLehrer::Leeren);
    connect(MenuExport, &QAction::triggered, this, &TFormLehrer::Exportieren);
    for (int n = 1; n <= FaecherProLehrer; ++n)
        connect(SpeedButtonFach[n], &QToolButton::clicked, this, [this, n] { FachWaehlen(n); });

    FormularEinrichten(460, 640);
}

TFormLehrer::~TFormLehrer() = default;

QWidget* TFormLehrer::DetailsBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetDetails"));
    auto* gruppe =
        Benannt(new QGroupBox(QStringLiteral("Details des Lehrers"), seite), QStringLiteral("GroupBoxDetails"));
    EditKurzform = Benannt(new QLineEdit(gruppe), QStringLiteral("EditKurzform"));
    EditKurzform->setMaxLength(StrKurzLe::Capacity);
    EditLangform = Benannt(new QLineEdit(gruppe), QStringLiteral("EditLangform"));
    LabelKurse = Benannt(new QLabel(gruppe), QStringLiteral("LabelKurse"));
    auto* form = new QFormLayout(gruppe);
    form->addRow(QStringLiteral("Kurzform:"), EditKurzform);
    form->addRow(QStringLiteral("Langform:"), EditLangform);
    form->addRow(QStringLiteral("Kurse:"), LabelKurse);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(gruppe);
    layout->addStretch();
    return seite;
}

QWidget* TFormLehrer::FaecherBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetFaecher"));
    auto* gruppe =
        Benannt(new QGroupBox(QStringLiteral("Fächer des Lehrers"), seite), QStringLiteral("GroupBoxFaecher"));
    auto* raster = new QGridLayout(gruppe);
    for (int n = 1; n <= FaecherProLehrer; ++n) {
        EditFach[n] = Benannt(new QLineEdit(gruppe), QStringLiteral("EditFach%1").arg(n));
        EditFach[n]->setReadOnly(true);
        SpeedButtonFach[n] = Benannt(new QToolButton(gruppe), QStringLiteral("SpeedButtonFach%1").arg(n));
        SpeedButtonFach[n]->setText(QStringLiteral("..."));
        raster->addWidget(new QLabel(QStringLiteral("Fach %1:").arg(n), gruppe), n - 1, 0);
        raster->addWidget(EditFach[n], n - 1, 1);
        raster->addWidget(SpeedButtonFach[n], n - 1, 2);
    }
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(gruppe);
    layout->addStretch();
    return seite;
}

void TFormLehrer::Vorbereiten(const QString& aLetzter) {
    PageControl1->setCurrentIndex(0);
    Auffrischen();
    ListeVorbereiten();
    GridFuellen(aLetzter);
    Anzeigen();
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Anzeige);
}

void TFormLehrer::Auffrischen() {
    FaecherDatei->InClassKopieren(m_faecher);
    LehrerDatei->InClassKopieren(m_lehrer);
    KurseDatei->InClassKopieren(m_kurse);
}

void TFormLehrer::GridFuellen(const QString& aKurzform) {
    QList<std::pair<QString, QString>> zeilen;
    int zeile = 0;
    for (int i = 1; i <= m_lehrer.AnzLehrer; ++i) {
        const QString kurz = (*m_lehrer.Lehrer)[i].lKurzform.toString();
        zeilen.append({kurz, (*m_lehrer.Lehrer)[i].lLangform});
        if (zeile == 0 && !aKurzform.isEmpty() && kurz == aKurzform)
            zeile = i;
    }
    ListeFuellen(zeilen, zeile, 20);
}

void TFormLehrer::FelderLeeren() {
    TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
    EditKurzform->clear();
    EditLangform->clear();
    LabelKurse->clear();
    for (int n = 1; n <= FaecherProLehrer; ++n)
        EditFach[n]->clear();
}

void TFormLehrer::Anzeigen() {
    const int anz = m_lehrer.AnzLehrer;
    if (m_nr < 1 || m_nr > anz) {
        // Nothing to show; an emptied table must not leave the last teacher's fields.
        if (anz == 0) {
            FelderLeeren();
            m_protokoll->Status(0, 0, QString());
        }
        return;
    }
    const tRecSeLehrer& l = (*m_lehrer.Lehrer)[m_nr];
    const QString kurz = l.lKurzform.toString();
    m_protokoll->Status(m_nr, anz, kurz);
    FelderLeeren();
    TBearbeitungsProtokoll::Fuellen sperre(*m_protokoll);
    EditKurzform->setText(kurz);
    EditLangform->setText(l.lLangform);
    for (int n = 1; n <= FaecherProLehrer; ++n)
        EditFach[n]->setText(l.lFach[n].toString());
    QStringList kurse;
    for (int k = 1; k <= m_kurse.AnzKurse; ++k)
        if ((*m_kurse.Kurse)[k].kKursleiter.toString() == kurz)
            kurse.append(m_kurse.Kurzform(k));
    LabelKurse->setText(kurse.join(QStringLiteral("\r\n")));
}

// Moving the current row up and back down scrolls it into view.
void TFormLehrer::InSicht() {
    const int zeile = GridListe->Row();
    if (zeile > 1) {
        GridListe->SetRow(zeile - 1);
        GridListe->SetRow(zeile);
    }
}

void TFormLehrer::showEvent(QShowEvent* event) {
    TStammdatenFenster::showEvent(event);
    InSicht();
}

void TFormLehrer::Aendern() {
    if (m_protokoll->Modus() != TBearbeitungsProtokoll::Anzeige || m_lehrer.AnzLehrer < 1)
        return;
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Geaendert);
    if (PageControl1->currentIndex() == 0)
        EditLangform->setFocus();
}

void TFormLehrer::Neu() {
    FelderLeeren();
    m_protokoll->ModusSetzen(TBearbeitungsProtokoll::Neu);
    PageControl1->setCurrentIndex(0);
    EditKurzform->setFocus();
}

void TFormLehrer::FelderSchreiben(tRecSeLehrer& l) const {
    l.lLangform = EditLangform->text();
    for (int n = 1; n <= FaecherProLehrer; ++n)
        l.lFach[n] = EditFach[n]->text().left(FachLaenge);
}

void TFormLehrer::Speichern() {
    const int modus = m_protokoll->Modus();
    QString kurz;
    if (modus == TBearbeitungsProtokoll::Geaendert) {
        if (m_nr < 1 || m_nr > m_lehrer.AnzLehrer)
            return;
        tRecSeLehrer l = (*m_lehrer.Lehrer)[m_nr];
        FelderSchreiben(l);
        kurz = l.lKurzform.toString();
        LehrerDatei->DatensatzSpeichern(l);
    } else if (modus == TBearbeitungsProtokoll::Neu) {
        kurz = EditKurzform->text().left(StrKurzLe::Capacity);
        if (kurz.isEmpty())
            return;
        if (m_lehrer.Index(kurz, false) > 0) {
            MessageDlg(QStringLiteral("Kurzform %1 bereits vorhanden!").arg(kurz), MessageKind::Error, mbOK);
            return;
        }
        if (m_lehrer.AnzLehrer >= MaxLehrer)
            return;
        tRecSeLehrer l;
        l.lKurzform = kurz;
        FelderSchreiben(l);
        LehrerDatei->DatensatzNeu(l);
    } else {
        return;
    }
    NeuAnzeigen(kurz);
}

void TFormLehrer::Loeschen() {
    if (m_nr < 1 || m_nr > m_lehrer.AnzLehrer)
        return;
    const QString kurz = m_lehrer.Kurzform(m_nr);
    if (!LabelKurse->text().isEmpty()) {
        MessageDlg(QStringLiteral("Lehrer ") + kurz + QStringLiteral(" muss erst aus folgenden Kursen entfernt werden:\n\r") +
                       LabelKurse->text(),
                   MessageKind::Error, mbOK);
        return;
    }
    if (!LoeschenBestaetigt(QStringLiteral("Lehrer"), kurz))
        return;
    LehrerDatei->DatensatzLoeschen(kurz);
    NeuAnzeigen(QString());
}

void TFormLehrer::KurzformAendern() {
    KurzformAendernMit(LehrerKurzformAendernBefehl);
}

void TFormLehrer::Leeren() {
    if (!AlleDatensaetzeLoeschenBestaetigt())
        return;
    LehrerDatei->DateiLeeren(QString());
    LehrerDatei->TableIntoArray();
    NeuAnzeigen(QString());
}

void TFormLehrer::FachWaehlen(int n) {
    if (m_lehrer.AnzLehrer < 1)
        return;
    QStringList eintraege{QString()};
    for (int f = 1; f <= m_faecher.AnzFaecher; ++f)
        eintraege.append(m_faecher.Kurzform(f));
    TStringList liste(eintraege);
    QString wahl = EditFach[n]->text();
    if (!ListenElementAuswaehlen(QStringLiteral("Fach auswählen"), 4, liste, wahl))
        return;
    EditFach[n]->setText(wahl);
    m_protokoll->Aendern();
}

void TFormLehrer::Exportieren() {
    LehrerDatei->ExportTabelle(PfadTempSe, QStringLiteral("SeLehrer.dat"));
}

bool TFormLehrer::SchliessenErlaubt() {
    return m_protokoll->SchliessenErlaubt(TBearbeitungsProtokoll::NurImAnzeigemodusText());
}

bool TFormLehrer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EditKurzform && event->type() == QEvent::MouseButtonPress &&
        m_protokoll->Modus() == TBearbeitungsProtokoll::Geaendert) {
        MessageDlg(QStringLiteral("Kurzform ändern über Menü \"Bearbeiten\"."), MessageKind::Information, mbOK);
        return true;
    }
    return TStammdatenFenster::eventFilter(watched, event);
}

void LehrerdateiBearbeiten() {
    JahrgangGeaendert = true;
    TFormLehrer fenster;
    const QString letzter =
        JahrgangIni ? JahrgangIni->ReadString(QStringLiteral("Merken"), QStringLiteral("Letzter Lehrer"), QString())
                    : QString();
    fenster.Vorbereiten(letzter);
    FensterAusfuehren(fenster);
    if (JahrgangIni)
        JahrgangIni->WriteString(QStringLiteral("Merken"), QStringLiteral("Letzter Lehrer"), fenster.EditKurzform->text());
}
