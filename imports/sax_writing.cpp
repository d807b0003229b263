/*
 * Runs a SaxSVS import from the choice of school year and file through to writing the year group.
 * SaxImportOeffnen asks the user and fills the global lists through the reading functions.
 * SaxLehrerSchreiben, SaxKlassenSchreiben and SaxSchuelerAnlegen then write teachers, classes and
 * new students from those lists. Every value goes through TImportAenderungen with the whole text
 * the file held, so a cut short form or date is handed on as the file gave it. Short forms are
 * compared in upper case, so a short form that differs only in letter case is not written twice.
 */
#include "imports/sax_writing.h"

#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "foundation/core/clock.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"
#include "foundation/text/string_list.h"
#include "imports/student_writer.h"

#include <QFileInfo>
#include <QStringList>

namespace {

const QString AbschnittPfade = QStringLiteral("OtPfade");
const QString SchluesselPfad = QStringLiteral("PfadImportSax");
const QString SchluesselDatei = QStringLiteral("DateiImportSax");
const QString AbschnittImport = QStringLiteral("SaxImport");
const QString SchluesselSchuljahr = QStringLiteral("Schuljahr");
// Joined in this order as the line break of the progress texts.
const QString Umbruch = QStringLiteral("\n\r");

// The first four characters as a number; 0 when they are none.
int Anfangsjahr(const QString& aSchuljahr) {
    bool ok = false;
    // Example: "2025/2026" gives 2025; "Schuljahr" gives 0, so a stored text that is no year never
    // wins.
    const int jahr = aSchuljahr.left(4).toInt(&ok);
    return ok ? jahr : 0;
}

QString FortschrittText(const QString& aKopf, int aGesamt, int aNeu, int aAktualisiert) {
    // Example: the head, a blank line, then "gesamt: 12", "neu: 3" and "aktualisiert: 4", each on
    // a line of its own.
    return aKopf + Umbruch + Umbruch + QStringLiteral("gesamt: ") + QString::number(aGesamt) + Umbruch +
           QStringLiteral("neu: ") + QString::number(aNeu) + Umbruch + QStringLiteral("aktualisiert: ") +
           QString::number(aAktualisiert);
}

// Closes the box however the scope ends.
class BoxSchliesser {
public:
    explicit BoxSchliesser(TSaxFortschritt& aBox) : m_box(aBox) {}
    ~BoxSchliesser() { m_box.Schliessen(); }
    BoxSchliesser(const BoxSchliesser&) = delete;
    BoxSchliesser& operator=(const BoxSchliesser&) = delete;

private:
    TSaxFortschritt& m_box;
};

void NeuerSchueler(const tSaxRecSchueler& aSax, tRecSeSchueler& aRec, TImportAenderungen& aAenderungen) {
    TImportAenderungen& a = aAenderungen;
    const QString name = ImportSchuelerName(aSax.saxNachname, aSax.saxVorname);
    aRec = tRecSeSchueler{};
    // A fresh id from the students' file; every other field starts empty after the reset above.
    aRec.sId = SchuelerDatei->ErzeugeSchuelerId();
    a.SchuelerNamenSetzen(aRec, aSax.saxNachname, aSax.saxVorname);
    a.Setzen(aRec.sGeburtsdatum, SaxDateiText(aSax.saxId, "Geburtsdatum", aSax.saxGeburtsdatum), name,
             QStringLiteral("Geburtsdatum"));
    // Only "weibl." gives "w"; any other value, empty included, gives "m".
    aRec.sGeschlecht = aSax.saxGeschlecht == QLatin1String("weibl.") ? QStringLiteral("w") : QStringLiteral("m");
    a.Setzen(aRec.sPLZ, SaxDateiText(aSax.saxId, "PLZ", aSax.saxPLZ), name, QStringLiteral("AdressePlz"));
    a.Setzen(aRec.sWohnort, aSax.saxWohnort, name, QStringLiteral("AdresseOrt"));
    // The house number joins the street after a space, so "Hauptstraße" and "12" give "Hauptstraße
    // 12". Without a number the street stands alone.
    QString strasse = aSax.saxStrasse;
    if (!aSax.saxHausNr.isEmpty())
        strasse += QLatin1Char(' ') + aSax.saxHausNr;
    a.Setzen(aRec.sStrasse, strasse, name, QStringLiteral("AdresseStrasse"));
    a.Setzen(aRec.sKlasse, aSax.saxKlasse, name, QStringLiteral("Klasse"));
    aRec.sBildungsgangHS = aSax.saxHS;
}

} // namespace

QString SaxSchuljahrVorgabe() {
    const QDate heute = Clock::instance().today();
    // Before August the school year began in the previous year. Example: March 2026 gives
    // "2025/2026"; September 2026 gives "2026/2027".
    const int start = heute.month() < 8 ? heute.year() - 1 : heute.year();
    return QStringLiteral("%1/%2").arg(start).arg(start + 1);
}

int SaxStufeAusText(const QString& aText) {
    QString ziffern;
    // All digits of the text are joined, not just the first run: "10a" gives 10 and "5/6" gives
    // 56. A text without digits, or a number beyond int, gives 0.
    for (const QChar c : aText) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ziffern += c;
    }
    bool ok = false;
    const int stufe = ziffern.toInt(&ok);
    return ok ? stufe : 0;
}

bool SaxImportOeffnen(const TSaxKlassenWahl& aWahl) {
    DialogFacility& dialoge = DialogFacility::instance();
    // The folder and file remembered from the last import preset the file dialog.
    const QString ordner = IniTextLesen(DateiMerkenGlobal, AbschnittPfade, SchluesselPfad, QString());
    const QString name = IniTextLesen(DateiMerkenGlobal, AbschnittPfade, SchluesselDatei, QString());
    SaxSchuljahr = SaxSchuljahrVorgabe();
    const QString gespeichert =
        JahrgangIni ? JahrgangIni->ReadString(AbschnittImport, SchluesselSchuljahr, QString()).trimmed() : QString();
    // The year stored with the year group replaces the default only when it starts later, e.g. a
    // stored "2026/2027" over "2025/2026". An earlier or unreadable year is ignored.
    if (Anfangsjahr(gespeichert) > Anfangsjahr(SaxSchuljahr))
        SaxSchuljahr = gespeichert;
    QString schuljahr = SaxSchuljahr;
    if (!dialoge.input(QStringLiteral("Schuljahr eintragen"), QStringLiteral("Schuljahr:"), schuljahr))
        return false;
    SaxSchuljahr = schuljahr;
    FileDialogRequest anfrage;
    anfrage.folder = ordner;
    anfrage.fileName = name;
    anfrage.filters = {QStringLiteral("XML-Datei (*.xml)")};
    const QString datei = dialoge.openFile(anfrage);
    if (datei.isEmpty())
        return false;
    const QFileInfo info(datei);
    // The folder, file name and school year are remembered before the existence check, so they are
    // stored even for a file that is then not read.
    IniTextSchreiben(DateiMerkenGlobal, AbschnittPfade, SchluesselPfad, info.absolutePath() + QLatin1Char('/'));
    IniTextSchreiben(DateiMerkenGlobal, AbschnittPfade, SchluesselDatei, info.fileName());
    if (JahrgangIni)
        JahrgangIni->WriteString(AbschnittImport, SchluesselSchuljahr, SaxSchuljahr);
    if (!info.exists())
        return false;
    // The order matters: the classes compare against SaxSchuljahr, the choice lists the classes
    // read, and the students are kept by the chosen classes. The storage must already be
    // allocated, or the first reader throws.
    SaxWurzel = Loadsaxsvs(datei);
    SaxLehrerLesen();
    SaxKlassenLesen(datei);
    if (!SaxKlassenAuswaehlen(aWahl))
        return false;
    SaxSchuelerLesen(datei);
    return true;
}

void SaxLehrerSchreiben(TSaxFortschritt& aBox, TImportAenderungen& aAenderungen) {
    QStringList behandelt;
    int neu = 0;
    int aktualisiert = 0;
    for (int i = 1; i <= SaxAnzLehrer; ++i) {
        const tSaxRecLehrer& sax = (*SaxLehrer)[i];
        // The short form as the record keeps it: a longer one names the teacher of its cut form.
        const QString datei = SaxDateiText(sax.saxLeId, "Kurzform", sax.saxLeKurzform);
        StrKurzLe kurz;
        // The file's text serves both as the value and as the name the change is listed under.
        aAenderungen.Setzen(kurz, datei, datei, QStringLiteral("Kurzform"));
        // The handled list holds upper-cased short forms, so "ab" and "AB" count as one.
        if (sax.saxLeKurzform.isEmpty() || behandelt.contains(kurz.toString().toUpper()))
            continue;
        // The counts shown are those before this teacher is written.
        aBox.Aktualisieren(
            false, FortschrittText(QStringLiteral("Lehrer werden geschrieben."), SaxAnzLehrer, neu, aktualisiert));
        // A teacher whose sex was never read still holds "weibl." and so becomes "Frau".
        const QString langform =
            (sax.saxLeGeschlecht == QLatin1String("weibl.") ? QStringLiteral("Frau ") : QStringLiteral("Herr ")) +
            SaxDateiText(sax.saxLeId, "Name", sax.saxLeName);
        const int nr = LehrerDatei->Arr.Index(kurz.toString());
        if (nr > 0) {
            // Not marked as handled: a second person of this short form updates it again.
            tRecSeLehrer rec = (*LehrerDatei->Arr.Lehrer)[nr];
            aAenderungen.LehrerLangformSetzen(rec, datei, langform);
            LehrerDatei->DatensatzSpeichern(rec);
            ++aktualisiert;
            continue;
        }
        // Marked before the checks below, so a short form that is taken elsewhere, or that meets a
        // full table, is skipped for every later person too. The mark also stops a second person
        // from creating the same new teacher, since the array is rebuilt from the table only after
        // the loop.
        behandelt.append(kurz.toString().toUpper());
        if (aAenderungen.SchluesselAnderswoVergeben(datei, LehrerDatei->Data.Table, kurz.toString()))
            continue;
        // Creation stops at MaxLehrer rows, while updates of present teachers go on.
        if (LehrerDatei->Data.Table.rowCount() >= MaxLehrer)
            continue;
        tRecSeLehrer rec;
        rec.lKurzform = kurz;
        aAenderungen.LehrerLangformSetzen(rec, datei, langform);
        LehrerDatei->DatensatzNeu(rec);
        ++neu;
    }
    LehrerDatei->TableIntoArray();
}

void SaxKlassenSchreiben(TSaxFortschritt& aBox, TImportAenderungen& aAenderungen) {
    QStringList behandelt;
    int neu = 0;
    int aktualisiert = 0;
    for (int k = 1; k <= SaxAnzKlassen; ++k) {
        const tSaxRecKlasse& sax = (*SaxKlassen)[k];
        // Only classes of the user's choice are written; the look-up ignores letter case.
        if (sax.saxKlKurzform.isEmpty() || SaxKlassenAuswahl->IndexOf(sax.saxKlKurzform) < 0)
            continue;
        // The short form as the record keeps it: a longer one names the class of its cut form.
        const QString datei = SaxDateiText(sax.saxKlId, "Kurzform", sax.saxKlKurzform);
        StrKurzKl kurz;
        aAenderungen.Setzen(kurz, datei, datei, QStringLiteral("Kurzform"));
        if (behandelt.contains(kurz.toString().toUpper()))
            continue;
        aBox.Aktualisieren(
            false, FortschrittText(QStringLiteral("Klassen werden geschrieben."), SaxAnzKlassen, neu, aktualisiert));
        const int nr = KlassenDatei->Arr.Index(kurz.toString());
        // A present class loses its long form and takes its grade from the export, e.g. "10a" sets
        // 10.
        if (nr > 0) {
            tRecSeKlasse rec = (*KlassenDatei->Arr.Klassen)[nr];
            rec.kLangform = QString();
            rec.kStufe = SaxStufeAusText(sax.saxKlStufe);
            KlassenDatei->DatensatzSpeichern(rec);
            ++aktualisiert;
            continue;
        }
        behandelt.append(kurz.toString().toUpper());
        if (aAenderungen.SchluesselAnderswoVergeben(datei, KlassenDatei->Data.Table, kurz.toString()))
            continue;
        if (KlassenDatei->Data.Table.rowCount() >= MaxKlassen)
            continue;
        tRecSeKlasse rec;
        rec.kKurzform = kurz;
        rec.kStufe = SaxStufeAusText(sax.saxKlStufe);
        KlassenDatei->DatensatzNeu(rec);
        ++neu;
    }
}

bool SaxSchuelerAnlegen(TSaxFortschritt& aBox, TImportAenderungen& aAenderungen) {
    // New students are the ones read without a match; with none there is nothing to ask.
    const int n = SaxAnzSchueler - SaxAnzVorhanden;
    if (n <= 0)
        return false;
    DialogFacility& dialoge = DialogFacility::instance();
    if (dialoge.message(MessageKind::Warning, QStringLiteral("Es werden %1 Schüler neu angelegt.").arg(n),
                        mbOKCancel) != mrOk)
        return false;
    {
        TemporaererMauszeiger sanduhr;
        aBox.Zeigen(QString());
        BoxSchliesser schliesser(aBox);
        // The window's copy stays as it was: the records are made here.
        const int vorhanden = SaxSchuelerKopie->AnzSchueler;
        // The students' array is rebuilt (and sorted) once at the end, not twice for
        // every new student.
        TSchuelerSchreiber schreiber;
        int k = 0;
        // Stops once the copy's count plus the students created here reaches MaxSchueler.
        for (int i = 1; i <= SaxAnzSchueler && vorhanden + k < MaxSchueler; ++i) {
            const tSaxRecSchueler& sax = (*SaxSchueler)[i];
            if (sax.saxQvNr != 0)
                continue;
            tRecSeSchueler rec;
            NeuerSchueler(sax, rec, aAenderungen);
            schreiber.Neu(rec);
            ++k;
            // A false from the box stops the loop; the students created so far are still written
            // by Abschliessen.
            if (!aBox.Aktualisieren(true, QStringLiteral("%1 von %2 Schülern angelegt.").arg(k).arg(n)))
                break;
        }
        // Runs inside the block, before the box closes and the cursor returns.
        schreiber.Abschliessen();
    }
    // Shown, and true returned, even when the loop stopped early.
    dialoge.message(MessageKind::Information, QStringLiteral("Schülerdaten erfolgreich angelegt."), mbOK);
    return true;
}
