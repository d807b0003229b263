/*
 * Shows the data of the current bar and examination as caption/value lines in a four-column grid
 * inside a planning child window. Every update fills all values at once from
 * PruefungsInfoBerechnen. Several lines are clickable: a press on the caption, value or unit runs
 * an edit function, and a true result refreshes the planning windows. Wert builds a line and
 * records its labels in m_zeilen, keyed by the value label. Klickbar stores the command in
 * m_befehle and installs this window as the label's event filter. eventFilter looks up the pressed
 * label there.
 */
#include "exams/ui/exam_info_window.h"

#include "exams/bar_edits.h"
#include "exams/exam_info.h"
#include "exams/planning_memory.h"
#include "exams/ui/planning_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

TFormPpFensterPruefung::TFormPpFensterPruefung(QWidget* parent) : TFormPpKind(parent) {
    setObjectName(QStringLiteral("FormPpFensterPruefung"));
    setWindowTitle(QStringLiteral("Prüfungsinformation"));
    auto* raster = new QGridLayout(Inhalt);
    raster->setContentsMargins(4, 4, 4, 4);
    raster->setHorizontalSpacing(4);
    raster->setVerticalSpacing(2);
    // Left: the bar; right: the slot. A unit stands right beside its value.
    LabelLeiste = Wert(raster, 0, 0, QStringLiteral("LabelLeiste"), QStringLiteral("Prüfungsleiste:"));
    LabelDatum = Wert(raster, 1, 0, QStringLiteral("LabelDatum"), QStringLiteral("Datum:"));
    LabelRaum = Wert(raster, 2, 0, QStringLiteral("LabelRaum"), QStringLiteral("Raum:"));
    LabelVRaum = Wert(raster, 3, 0, QStringLiteral("LabelVRaum"), QStringLiteral("Vorb.raum:"));
    LabelDauerV = Wert(raster, 4, 0, QStringLiteral("LabelDauerV"), QStringLiteral("Dauer Vorbereitung:"),
                       QStringLiteral("Minuten"));
    LabelDauerP =
        Wert(raster, 5, 0, QStringLiteral("LabelDauerP"), QStringLiteral("Dauer Prüfung:"), QStringLiteral("Minuten"));
    LabelDauerB =
        Wert(raster, 6, 0, QStringLiteral("LabelDauerB"), QStringLiteral("Dauer Beratung:"), QStringLiteral("Minuten"));
    LabelNummer = Wert(raster, 0, 2, QStringLiteral("LabelNummer"), QStringLiteral("Prüfungsnummer:"));
    LabelSchueler = Wert(raster, 1, 2, QStringLiteral("LabelSchueler"), QStringLiteral("Schüler:"));
    LabelFach = Wert(raster, 2, 2, QStringLiteral("LabelFach"), QStringLiteral("Fach:"));
    LabelZuhoerer = Wert(raster, 3, 2, QStringLiteral("LabelZuhoerer"), QStringLiteral("Zuhörer zugelassen:"));
    LabelBeginn = Wert(raster, 4, 2, QStringLiteral("LabelBeginn"), QStringLiteral("Beginn:"));
    LabelZeitV = Wert(raster, 5, 2, QStringLiteral("LabelZeitV"), QStringLiteral("Vorbereitung:"));
    LabelZeitP = Wert(raster, 6, 2, QStringLiteral("LabelZeitP"), QStringLiteral("Prüfung:"));
    LabelZeitB = Wert(raster, 7, 2, QStringLiteral("LabelZeitB"), QStringLiteral("Beratung:"));
    // LabelZusatz spans the two left columns of row 7, below the seven bar lines. Clicking it
    // edits the start time, just like the Beginn line.
    LabelZusatz = new QLabel(Inhalt);
    LabelZusatz->setObjectName(QStringLiteral("LabelZusatz"));
    raster->addWidget(LabelZusatz, 7, 0, 1, 2);
    // The value columns take the spare width, and row 8 takes the spare height so the lines stay
    // at the top.
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);
    raster->setRowStretch(8, 1);

    // The caption, value and unit labels of a line act alike.
    const auto zeile = [this](QLabel* aWert, const std::function<bool()>& aBefehl) {
        for (QLabel* l : m_zeilen.value(aWert))
            Klickbar(l, aBefehl);
    };
    // The current bar and examination are read from Planung when the label is clicked, not when
    // the window is built.
    const auto beginn = [] { return BeginnEintragen(Planung->AktLeiste, Planung->AktPruefung); };
    zeile(LabelBeginn, beginn);
    Klickbar(LabelZusatz, beginn);
    zeile(LabelDauerV, [] { return LeisteDauerVEintragen(); });
    zeile(LabelDauerP, [] { return LeisteDauerPEintragen(); });
    zeile(LabelDauerB, [] { return LeisteDauerBEintragen(); });
    zeile(LabelDatum, [] { return LeisteDatumEintragen(Planung->AktLeiste); });
    zeile(LabelRaum, [] { return LeisteRaumEintragen(Planung->AktLeiste); });
    zeile(LabelVRaum, [] { return LeisteVRaumEintragen(Planung->AktLeiste); });

    ClientEinrichten(0);
}

// The caption goes at (aZeile, aSpalte) and the value at aSpalte + 1. With a unit, the value and
// unit share one horizontal layout in that cell. The returned value label is also the key under
// which the line's labels are stored.
QLabel* TFormPpFensterPruefung::Wert(QGridLayout* aRaster, int aZeile, int aSpalte, const QString& aName,
                                     const QString& aTitel, const QString& aEinheit) {
    auto* titel = new QLabel(aTitel, Inhalt);
    titel->setObjectName(aName + QStringLiteral("Titel"));
    aRaster->addWidget(titel, aZeile, aSpalte);
    auto* wert = new QLabel(Inhalt);
    wert->setObjectName(aName);
    QList<QLabel*>& zeile = m_zeilen[wert];
    zeile << titel << wert;
    if (aEinheit.isEmpty()) {
        aRaster->addWidget(wert, aZeile, aSpalte + 1);
        return wert;
    }
    auto* einheit = new QLabel(aEinheit, Inhalt);
    einheit->setObjectName(aName + QStringLiteral("Einheit"));
    zeile << einheit;
    auto* paar = new QHBoxLayout;
    paar->setSpacing(4);
    paar->addWidget(wert);
    paar->addWidget(einheit);
    paar->addStretch();
    aRaster->addLayout(paar, aZeile, aSpalte + 1);
    return wert;
}

void TFormPpFensterPruefung::Klickbar(QLabel* aLabel, std::function<bool()> aBefehl) {
    // Inserting a second command for the same label replaces the first.
    m_befehle.insert(aLabel, std::move(aBefehl));
    aLabel->setCursor(Qt::PointingHandCursor);
    aLabel->installEventFilter(this);
}

bool TFormPpFensterPruefung::eventFilter(QObject* watched, QEvent* event) {
    // Only presses are handled. A press on a label with a command is consumed even when the
    // command returns false; all other events go to the base class.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto b = m_befehle.constFind(watched);
        if (b != m_befehle.cend()) {
            if ((*b)())
                PlanungsfensterAktualisieren();
            return true;
        }
    }
    return TFormPpKind::eventFilter(watched, event);
}

void TFormPpFensterPruefung::VorgabePosition(int, tFormInitialWerte& Result) {
    PpKindVorgabe(Result, 197, 491, 457, 1);
}

// The flag is ignored; every update redraws all labels.
void TFormPpFensterPruefung::Aktualisieren(bool) {
    AnzeigeAktualisieren();
}

void TFormPpFensterPruefung::AnzeigeAktualisieren() {
    const TPruefungsInfo i = PruefungsInfoBerechnen();
    LabelLeiste->setText(i.Leiste);
    LabelDatum->setText(i.Datum);
    LabelRaum->setText(i.Raum);
    LabelVRaum->setText(i.VRaum);
    LabelDauerV->setText(i.DauerV);
    LabelDauerP->setText(i.DauerP);
    LabelDauerB->setText(i.DauerB);
    LabelNummer->setText(i.Nummer);
    LabelSchueler->setText(i.Schueler);
    LabelFach->setText(i.Fach);
    LabelZuhoerer->setText(i.Zuhoerer);
    LabelZusatz->setText(i.Zusatz);
    LabelBeginn->setText(i.Beginn);
    LabelZeitV->setText(i.ZeitV);
    LabelZeitP->setText(i.ZeitP);
    LabelZeitB->setText(i.ZeitB);
}
