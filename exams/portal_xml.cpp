/*
 * Builds the portal's examination-data XML from the working data's statistics and the evaluation
 * window's values, and writes it to a file the user picks. SchulportalXmlText fills the document
 * in a fixed order: header and source, pupil counts, written marks, oral exams, then the results
 * tables. Subjects, sexes and cells with a count of 0 are left out rather than written as zero.
 * SchulportalExportieren runs the key check, the settings write and the file export in that order
 * and stops at the first failure.
 */
#include "exams/portal_xml.h"

#include "exams/portal_data.h"
#include "exams/portal_results.h"
#include "exams/portal_schema.h"
#include "exams/portal_subjects.h"
#include "exams/portal_written.h"
#include "foundation/core/clock.h"
#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"

#include <QFileInfo>

#include <type_traits>

namespace {

const QString kPortalPfadSektion = QStringLiteral("SePfade");
const QString kPortalPfadSchluessel = QStringLiteral("PfadExportSchulportal");

// Any sex value other than 2 is written as "m", so callers pass only 1 or 2.
QString GeschlechtKurz(int aGeschlecht) {
    return aGeschlecht == 2 ? QStringLiteral("w") : QStringLiteral("m");
}

void SchuelerzahlenSchreiben(IXMLPruefungsdaten& aDaten, const tSchuelerzahlen& aZ) {
    // The tSchuelerzahl values are one-based and the array is zero-based, hence the −1.
    auto zahl = [&](tSchuelerzahl aF) { return QString::number(aZ[int(aF) - 1]); };
    auto eintrag = [](TXMLListe<TXMLSchuelerAnzahlType> aListe, const char* aG, const char* aB, const QString& aN) {
        IXMLSchuelerAnzahlType a = aListe.Add();
        a.SetGeschlecht(QString::fromLatin1(aG));
        a.SetBildungsgang(QString::fromLatin1(aB));
        a.SetText(aN);
    };
    // Grade 9 gets four counts by sex and track; grade 10 gets class counts and examinee counts,
    // all on track "rs".
    IXMLPruefungsdaten_schuelerzahlen s9 = aDaten.Schuelerzahlen().Add();
    s9.SetStufe(9);
    eintrag(s9.Anzahl(), "m", "hs", zahl(tSchuelerzahl::HS9m));
    eintrag(s9.Anzahl(), "w", "hs", zahl(tSchuelerzahl::HS9w));
    eintrag(s9.Anzahl(), "m", "rs", zahl(tSchuelerzahl::RS9m));
    eintrag(s9.Anzahl(), "w", "rs", zahl(tSchuelerzahl::RS9w));
    IXMLPruefungsdaten_schuelerzahlen s10 = aDaten.Schuelerzahlen().Add();
    s10.SetStufe(10);
    eintrag(s10.Anzahl(), "m", "rs", zahl(tSchuelerzahl::Kl10m));
    eintrag(s10.Anzahl(), "w", "rs", zahl(tSchuelerzahl::Kl10w));
    eintrag(s10.Pruefungsteilnehmer(), "m", "rs", zahl(tSchuelerzahl::P10m));
    eintrag(s10.Pruefungsteilnehmer(), "w", "rs", zahl(tSchuelerzahl::P10w));
}

void NotenSchreiben(IXMLPruefungsdaten& aDaten, int aTermin, int aStufe) {
    const tSchulportalDaten& d = *Schulportal;
    // Uses the matrices and participant tallies exactly as the last counting calls left them;
    // nothing is recounted here.
    const tArrFachNotenSchr& noten = *Schulportal->Stufe(aStufe).NotenSchr;
    IXMLPruefungsdaten_noten element;
    for (int f = 1; f <= d.Faecher.AnzFaecher; ++f) {
        const tRecFachNotenSchr& fach = noten[f];
        // A subject without participants in this term is skipped, and a term and grade with no
        // participants at all get no noten element.
        if (TeilnehmerAnzahl(fach, aTermin, 0) <= 0)
            continue;
        // The element is created on the first subject that has participants.
        if (element.IstLeer()) {
            element = aDaten.Noten().Add();
            element.SetTermin(aTermin == 2 ? QStringLiteral("N") : QStringLiteral("E"));
            element.SetStufe(aStufe);
        }
        // The portal number and short code come from the portal tables by the subject's short
        // form; the name is the working data's long form.
        const QString kurz = (*d.Faecher.Faecher)[f].fKurzform.toString();
        IXMLNoteFachType xf = element.Fach().Add();
        xf.SetFachid(PortalFachId(kurz));
        xf.SetName((*d.Faecher.Faecher)[f].fLangform.toString());
        xf.SetKurz(PortalFachKurz(kurz));
        for (int p = 1; p <= 6; ++p) {
            for (int j = 1; j <= 6; ++j) {
                for (int g = 1; g <= 2; ++g) {
                    // Only cells with a count are written, one element per exam mark, year mark
                    // and sex, with the exam mark as the outer loop.
                    const int n = NotenMatrix(fach, aTermin, g)[p][j];
                    if (n == 0)
                        continue;
                    IXMLAnzahlNotenType note = xf.Note().Add();
                    note.SetGeschlecht(GeschlechtKurz(g));
                    note.SetPnote(p);
                    note.SetJnote(j);
                    note.SetText(QString::number(n));
                }
            }
        }
    }
}

void MuendlichSchreiben(IXMLPruefungsdaten& aDaten, int aArt, int aStufe) {
    const dArrFachPruefungM& zeilen = Schulportal->Stufe(aStufe).PruefungM;
    // The row at index MuendlichZeilen decides first whether this kind and grade have any entry;
    // with 0 no element is written.
    if (MuendlicheAnzahl(zeilen[MuendlichZeilen], aArt, 0) == 0)
        return;
    IXMLPruefungsdaten_mdlpruefung element = aDaten.Mdlpruefung().Add();
    element.SetZusaetzlich(aArt == 2 ? QStringLiteral("j") : QStringLiteral("n"));
    element.SetStufe(aStufe);
    // Rows 1 to 19 are read, and each row with a nonzero count is written with the number, name
    // and short code stored in the row.
    for (int z = 1; z <= 19; ++z) {
        const dRecFachPruefungM& zeile = zeilen[z];
        if (MuendlicheAnzahl(zeile, aArt, 0) == 0)
            continue;
        IXMLMdlpFachType xf = element.Fach().Add();
        xf.SetFachid(zeile.FachId);
        xf.SetName(zeile.Name);
        xf.SetKurz(zeile.Kurz);
        for (int g = 1; g <= 2; ++g) {
            const int n = MuendlicheAnzahl(zeile, aArt, g);
            if (n == 0)
                continue;
            IXMLMdlpAnzahlType a = xf.Anzahl().Add();
            a.SetGeschlecht(GeschlechtKurz(g));
            a.SetText(QString::number(n));
        }
    }
}

// One results element per sex whose cell holds an integer other than 0.
template <class T>
void ErgebnisSchreiben(TXMLListe<T> aListe, const tErgebnisTabelle& aT, int aZeile, const char* aTermin) {
    for (int g = 1; g <= 2; ++g) {
        // The cell stays text: it is tested as a number but written exactly as stored.
        const QString text = aT.Anzahl[aZeile][g];
        if (ErgebnisZahl(text) == 0)
            continue;
        T e = aListe.Add();
        // Only lists of TXMLErgebnisType get the term attribute; for every other type aTermin is
        // not read.
        if constexpr (std::is_same_v<T, TXMLErgebnisType>)
            e.SetTermin(QString::fromLatin1(aTermin));
        e.SetGeschlecht(GeschlechtKurz(g));
        e.SetText(text);
    }
}

void ErgebnisseSchreiben(IXMLPruefungsdaten& aDaten, const tSchulportalWerte& aWerte) {
    IXMLPruefungsergebnisseType e9 = aDaten.Pruefungsergebnisse().Add();
    e9.SetStufe(9);
    const tErgebnisTabelle& t9 = aWerte.Stufe9;
    // A list can receive entries from two table rows, one written with term "E" and one with "N".
    ErgebnisSchreiben(e9.Hsa(), t9, 3, "E");
    ErgebnisSchreiben(e9.Hsa(), t9, 7, "N");
    ErgebnisSchreiben(e9.Qhsa(), t9, 2, "E");
    ErgebnisSchreiben(e9.Qhsa(), t9, 6, "N");
    ErgebnisSchreiben(e9.Nichtbestanden(), t9, 4, "E");
    ErgebnisSchreiben(e9.Offen(), t9, 5, nullptr);
    IXMLPruefungsergebnisseType e10 = aDaten.Pruefungsergebnisse().Add();
    e10.SetStufe(10);
    const tErgebnisTabelle& t10 = aWerte.Stufe10;
    ErgebnisSchreiben(e10.Rsa(), t10, 2, "E");
    ErgebnisSchreiben(e10.Rsa(), t10, 5, "N");
    ErgebnisSchreiben(e10.Nichtbestanden(), t10, 3, "E");
    ErgebnisSchreiben(e10.Nichtbestanden(), t10, 6, "N");
    ErgebnisSchreiben(e10.Offen(), t10, 4, nullptr);
}

} // namespace

int SchulportalSchuljahr(const QString& aJahr) {
    int y = IstErgebnisZahl(aJahr) ? ErgebnisZahl(aJahr) : 0;
    if (y < 2020 || y > 2035)
        y = Clock::instance().today().year();
    // For example, year 2026 gives 100·2025 + 26 = 202526. A text that is no integer, or any year
    // outside 2020..2035, is replaced by the clock's current year first.
    return 100 * (y - 1) + (y - 2000);
}

QByteArray SchulportalXmlText(const tSchulportalWerte& aWerte, const tSchuelerzahlen& aZahlen) {
    TXMLPruefungsdatenDokument dok;
    IXMLPruefungsdaten daten = dok.Pruefungsdaten();
    daten.SetType(QStringLiteral("ms"));
    daten.SetSj(SchulportalSchuljahr(aWerte.Schuljahr));
    IXMLExportquelleType quelle = daten.Exportquelle();
    quelle.SetHersteller(QStringLiteral("Taveno"));
    quelle.SetTitel(QStringLiteral("Taveno Prüfungsplanung für Oberschulen"));
    quelle.SetVersion(QStringLiteral("1.0"));
    // The stamp is the clock's current moment to the second, with no time zone.
    quelle.SetZeitpunkt(Clock::instance().now().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
    daten.SetDisch(aWerte.Disch);
    SchuelerzahlenSchreiben(daten, aZahlen);
    // Terms form the outer loop and grades the inner one, so the term-1 marks of grades 9 and 10
    // come before any term-2 marks.
    for (int termin : {1, 2}) {
        for (int stufe : {9, 10})
            NotenSchreiben(daten, termin, stufe);
    }
    for (int art : {1, 2}) {
        for (int stufe : {9, 10})
            MuendlichSchreiben(daten, art, stufe);
    }
    ErgebnisseSchreiben(daten, aWerte);
    return dok.Text();
}

bool DischPruefen(const QString& aDisch) {
    // Only the empty string fails; a key made of blanks passes.
    if (!aDisch.isEmpty())
        return true;
    DialogFacility::instance().message(MessageKind::Error,
                                       QStringLiteral("Noch kein Dienststellenschlüssel eingetragen."), mbOK);
    return false;
}

bool SchulportalXmlExport(const tSchulportalWerte& aWerte, const tSchuelerzahlen& aZahlen) {
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Speichern unter");
    // The dialog starts in the folder remembered from the last export, which is empty when none
    // has been stored.
    anfrage.folder = IniTextLesen(DateiMerkenGlobal, kPortalPfadSektion, kPortalPfadSchluessel, QString());
    anfrage.fileName = QStringLiteral("ExportPa.xml");
    anfrage.filters = QStringList{QStringLiteral("XML-Dateien (*.xml)")};
    anfrage.defaultSuffix = QStringLiteral("xml");
    const QString datei = DialogFacility::instance().saveFile(anfrage);
    // An empty name means the dialog was cancelled, and nothing is written.
    if (datei.isEmpty())
        return false;
    // The folder is saved before the document is built, so it is remembered even when the write
    // then fails.
    try {
        IniTextSchreiben(DateiMerkenGlobal, kPortalPfadSektion, kPortalPfadSchluessel, QFileInfo(datei).absolutePath());
    } catch (const Fehler&) {
        // Remembering the folder is a convenience; the export goes on without it.
    }
    // The wait cursor covers building and writing, and it is reset before the error box is shown.
    TemporaererMauszeiger sanduhr;
    const QByteArray text = SchulportalXmlText(aWerte, aZahlen);
    // DateiAtomarSchreiben writes the file as a whole; on failure the message names the file.
    if (!DateiAtomarSchreiben(text, datei)) {
        sanduhr.Zurueck();
        FehlerMeldung(
            MitSchreibfehlerGrund(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(datei)));
        return false;
    }
    return true;
}

bool SchulportalExportieren(TMemIniFile& aIni, const tSchulportalWerte& aWerte, const tSchuelerzahlen& aZahlen) {
    if (!DischPruefen(aWerte.Disch))
        return false;
    // The values go into aIni before the save dialog opens, so they are kept even when the export
    // is then cancelled.
    SchulportalWerteSchreiben(aIni, aWerte);
    return SchulportalXmlExport(aWerte, aZahlen);
}
