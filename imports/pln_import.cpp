/*
 * Reads the students of a PLN file, checks its subjects against the year group's subjects and the
 * saved subject pairs, and creates the students not yet present. PlnZeilenLesen parses "NAM" lines
 * into students and attaches each "SUB" line to the student of its number. It then matches every
 * student by name against the year group's copy. PlnNichtZuordenbareFaecher and PlnFaecherPruefen
 * let the window warn before anything is written. PlnNeueSchuelerAnlegen then writes the unmatched
 * students inside one whole-year-group change. The subject pairs live in section "PlnImport" as
 * numbered FachTavo/FachPln keys.
 */
#include "imports/pln_import.h"

#include "coursedata/file_objects.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/files/mem_ini.h"
#include "imports/comma_text.h"
#include "imports/import_changes.h"
#include "imports/student_writer.h"
#include "imports/text_file_reading.h"

#include <QHash>
#include <QSet>

namespace {

const QString PlnAbschnitt = QStringLiteral("PlnImport");
const QString PlnTrenner = QStringLiteral(",");
constexpr int PlnTextLaenge = 100;

// Field n cut to aLaenge characters (whole for -1).
QString PlnTeil(const QStringList& aFelder, int n, int aLaenge) {
    // n is 1-based, and a field past the end gives an empty string. A negative aLaenge makes
    // QString::left return the whole text.
    return n <= aFelder.size() ? aFelder.at(n - 1).left(aLaenge) : QString();
}

// A "SUB" line names its slots from 1 on, up to the first empty subject.
void PlnFaecherSetzen(TPlnSchueler& aSchueler, const QStringList& aFelder) {
    // Field 2 is the student number, so slot i takes its subject from field 2i+1 and its points
    // from field 2i+2. Slot 1 reads fields 3 and 4, and slot 20 reads fields 41 and 42. A second
    // SUB line for the same number overwrites from slot 1 and leaves the higher slots of a longer
    // earlier line as they were.
    for (int i = 1; i <= PlnFaecherHoechstzahl; ++i) {
        const QString fach = PlnTeil(aFelder, 2 * i + 1, 5);
        if (fach.isEmpty())
            return;
        aSchueler.Fach[std::size_t(i - 1)] = fach;
        aSchueler.Punkte[std::size_t(i - 1)] = PlnTeil(aFelder, 2 * i + 2, 2);
    }
}

} // namespace

QString PlnFeld(int n, const QString& aZeile) {
    return TextFeldLesen(n, PlnTrenner, aZeile, false);
}

TPlnSchuelerListe PlnZeilenLesen(const QStringList& aZeilen, const TClassSchueler& aSchueler) {
    TPlnSchuelerListe liste;
    // Only the first NAM line of a number is entered here. SUB lines therefore always go to that
    // student, even when later NAM lines repeat the number.
    QHash<QString, std::size_t> nachNummer; // the first student of each number
    for (const QString& zeile : aZeilen) {
        const bool nam = zeile.startsWith(QLatin1String("NAM"));
        // Lines are picked by their case-sensitive prefix alone; every other line is ignored.
        if (!nam && !zeile.startsWith(QLatin1String("SUB")))
            continue;
        const QStringList felder = TextFelderTrennen(PlnTrenner, zeile, false);
        const QString nummer = PlnTeil(felder, 2, PlnTextLaenge);
        // A SUB line whose number has no earlier NAM line is dropped, so a student's SUB lines
        // count only when they come after its NAM line.
        if (!nam) {
            const auto it = nachNummer.constFind(nummer);
            if (it != nachNummer.constEnd())
                PlnFaecherSetzen(liste[*it], felder);
            continue;
        }
        TPlnSchueler s;
        s.Nummer = nummer;
        s.Vorname = PlnTeil(felder, 3, PlnTextLaenge);
        s.Nachname = PlnTeil(felder, 4, PlnTextLaenge);
        // Lines without a number, first name or last name are skipped. Once 500 students are
        // listed, further NAM lines are skipped too, and so their SUB lines find no student.
        if (s.Nummer.isEmpty() || s.Vorname.isEmpty() || s.Nachname.isEmpty() ||
            int(liste.size()) >= PlnSchuelerHoechstzahl)
            continue;
        s.Geburtsdatum = PlnTeil(felder, 5, 10);
        s.Klasse = PlnTeil(felder, 6, 10);
        // Fields 3 to 6 are kept uncut here, and the writing uses these instead of the 100- or
        // 10-character cuts above.
        s.Datei = {PlnTeil(felder, 3, -1), PlnTeil(felder, 4, -1), PlnTeil(felder, 5, -1), PlnTeil(felder, 6, -1)};
        s.Geschlecht = PlnTeil(felder, 7, 10);
        if (!nachNummer.contains(s.Nummer))
            nachNummer.insert(s.Nummer, liste.size());
        liste.push_back(std::move(s));
    }
    // Matching runs only after all lines are read, using the cut names as "Nachname, Vorname".
    // PlnVorhandene and the writing treat a QvNr above 0 as present.
    for (TPlnSchueler& s : liste)
        s.QvNr = aSchueler.IndexName(s.Nachname + QStringLiteral(", ") + s.Vorname);
    return liste;
}

TPlnSchuelerListe PlnDateiLesen(const QString& aDatei, const TClassSchueler& aSchueler) {
    return PlnZeilenLesen(ImportdateiZeilenLesen(aDatei, true), aSchueler);
}

int PlnVorhandene(const TPlnSchuelerListe& aListe) {
    int n = 0;
    for (const TPlnSchueler& s : aListe)
        n += s.QvNr > 0 ? 1 : 0;
    return n;
}

TPlnZuordnungen PlnZuordnungenLesen(const TMemIniFile& aIni) {
    TPlnZuordnungen paare;
    for (int n = 1; n <= PlnZuordnungenHoechstzahl; ++n) {
        const QString tavo = aIni.ReadString(PlnAbschnitt, QStringLiteral("FachTavo%1").arg(n), QString());
        const QString pln = aIni.ReadString(PlnAbschnitt, QStringLiteral("FachPln%1").arg(n), QString());
        // Reading stops at the first number where either key is missing or empty, so an incomplete
        // pair 3 hides pairs 4 onward.
        if (tavo.isEmpty() || pln.isEmpty())
            break;
        paare.push_back({tavo, pln});
    }
    return paare;
}

void PlnZuordnungenSpeichern(TMemIniFile& aIni, const TPlnZuordnungen& aPaare) {
    // Erasing first removes higher numbers left over from a longer earlier list.
    aIni.EraseSection(PlnAbschnitt);
    int n = 0;
    for (const TPlnZuordnung& p : aPaare) {
        // Incomplete pairs use no number, so the keys stay gapless from 1 and PlnZuordnungenLesen
        // reads them all back. For example, the pairs (a,b), ( ,c) and (d,e) are saved as numbers
        // 1 and 2.
        if (p.FachTavo.isEmpty() || p.FachPln.isEmpty())
            continue;
        // n counts kept pairs only, so the 101st complete pair ends the loop.
        if (++n > PlnZuordnungenHoechstzahl)
            break;
        aIni.WriteString(PlnAbschnitt, QStringLiteral("FachTavo%1").arg(n), p.FachTavo.left(PlnZuordnungLaenge));
        aIni.WriteString(PlnAbschnitt, QStringLiteral("FachPln%1").arg(n), p.FachPln.left(PlnZuordnungLaenge));
    }
}

QStringList PlnNichtZuordenbareFaecher(const TPlnSchuelerListe& aListe, const TClassFaecher& aFaecher,
                                       const TPlnZuordnungen& aPaare) {
    QSet<QString> kurzformen;
    for (int i = 1; i <= aFaecher.AnzFaecher; ++i)
        kurzformen.insert(aFaecher.Kurzform(i).toLower());
    QSet<QString> ueberPaar;
    for (const TPlnZuordnung& p : aPaare) {
        // A pair counts only when its year-group side names an existing short form. Its file side
        // is then accepted, lower-cased.
        if (kurzformen.contains(p.FachTavo.toLower()))
            ueberPaar.insert(p.FachPln.toLower());
    }
    QStringList liste;
    for (const TPlnSchueler& s : aListe) {
        for (const QString& f : s.Fach) {
            if (f.isEmpty())
                continue;
            const QString fach = f.toLower();
            // liste holds lower-cased texts, so its contains check needs no case option.
            if (!liste.contains(fach) && !kurzformen.contains(fach) && !ueberPaar.contains(fach))
                liste.append(fach);
        }
    }
    return liste;
}

bool PlnFaecherPruefen(const QStringList& aNichtZuordenbar) {
    if (aNichtZuordenbar.isEmpty())
        return true;
    return DialogFacility::instance().message(
               MessageKind::Warning,
               QStringLiteral("Folgende Fächer konnten nicht zugeordnet werden:\n\r\n\r") + KommaText(aNichtZuordenbar),
               mbOKCancel) == mrOk;
}

namespace {

void PlnSchuelerSchreiben(const TPlnSchuelerListe& aListe, const TClassSchueler& aKopie,
                          const TImportFortschritt& aFortschritt, int neu, TImportAenderungen& aenderungen);

} // namespace

bool PlnNeueSchuelerAnlegen(const TPlnSchuelerListe& aListe, const TClassSchueler& aKopie,
                            const TImportFortschritt& aFortschritt) {
    DialogFacility& dialoge = DialogFacility::instance();
    // neu is the number of unmatched students. For example, 120 listed with 100 matched gives 20,
    // which appears both in the question and in the progress text "n von 20".
    const int neu = int(aListe.size()) - PlnVorhandene(aListe);
    if (neu <= 0) {
        dialoge.message(MessageKind::Error, QStringLiteral("Es werden wurden keine neuen Schüler gefunden."), mbOK);
        return false;
    }
    if (dialoge.message(MessageKind::Warning, QStringLiteral("Es werden %1 Schüler neu angelegt.").arg(neu),
                        mbOKCancel) != mrOk)
        return false;
    TImportAenderungen aenderungen;
    // The changes collected while writing are reported only after JahrgangGanzAendern has
    // returned.
    JahrgangGanzAendern([&] { PlnSchuelerSchreiben(aListe, aKopie, aFortschritt, neu, aenderungen); });
    aenderungen.Melden();
    // This message also appears when the writing stopped early at the cap or on cancel.
    dialoge.message(MessageKind::Information, QStringLiteral("Schülerdaten erfolgreich angelegt."), mbOK);
    return true;
}

namespace {

void PlnSchuelerSchreiben(const TPlnSchuelerListe& aListe, const TClassSchueler& aKopie,
                          const TImportFortschritt& aFortschritt, int neu, TImportAenderungen& aenderungen) {
    {
        TemporaererMauszeiger sanduhr;
        const TImportFortschrittOffen box(aFortschritt);
        TSchuelerSchreiber schreiber;
        int angelegt = 0;
        for (const TPlnSchueler& s : aListe) {
            if (s.QvNr > 0)
                continue;
            // The count from the copy plus those created here is compared against MaxSchueler,
            // because aKopie itself does not grow. For example, with 495 in the copy and a cap of
            // 500, five are created and the loop stops without a message.
            if (aKopie.AnzSchueler + angelegt >= MaxSchueler)
                break;
            tRecSeSchueler rec;
            rec.sId = SchuelerDatei->ErzeugeSchuelerId();
            const QString name = ImportSchuelerName(s.Datei.Nachname, s.Datei.Vorname);
            aenderungen.SchuelerNamenSetzen(rec, s.Datei.Nachname, s.Datei.Vorname);
            aenderungen.Setzen(rec.sGeburtsdatum, s.Datei.Geburtsdatum, name, QStringLiteral("Geburtsdatum"));
            // Any text starting with "w" or "W" gives "w"; anything else, an empty text included,
            // gives "m".
            rec.sGeschlecht =
                s.Geschlecht.left(1).toLower() == QLatin1String("w") ? QStringLiteral("w") : QStringLiteral("m");
            aenderungen.Setzen(rec.sKlasse, s.Datei.Klasse, name, QStringLiteral("Klasse"));
            schreiber.Neu(rec);
            ++angelegt;
            // A closed box or a cancel ends the loop, but Abschliessen still runs for the students
            // created so far.
            if (!box.Zeigen(QStringLiteral("%1 von %2 Schülern angelegt.").arg(angelegt).arg(neu)))
                break;
        }
        schreiber.Abschliessen();
    }
}

} // namespace
