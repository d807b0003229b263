/*
 * Reads PrimeLine student and teacher exports into intermediate records and writes them into the
 * course data files. For students, SchuelerLesen collects rows, lets the caller choose classes,
 * matches names against a copy of the student file and maps subjects to short forms.
 * SchuelerUebernehmen then runs inside JahrgangGanzAendern: it asks the user to confirm, creates
 * missing subjects and classes, and saves updated or new student records. For teachers,
 * LehrerLesen matches short forms against the teacher file and LehrerUebernehmen updates or
 * creates records. Each Uebernehmen call works only on the lists that the matching Lesen call
 * filled, so Lesen must come first.
 */
#include "imports/primeline_xml_import.h"

#include "coursedata/file_objects.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/text/text_helpers.h"
#include "imports/comma_text.h"
#include "imports/primeline_xml.h"
#include "imports/student_writer.h"

#include <QSet>

// Shown in the class list for students without a class; the records themselves keep an empty
// class.
const QString PrimelineOhneKlasse = QStringLiteral("[ohne Klasse]");

namespace {

// The elements the student import reads, in the order of their slots.
enum PrimelineFeld {
    pfNachname,
    pfVorname,
    pfKlasse,
    pfGeschlecht,
    pfGeburtsdatum,
    pfPostleitzahl,
    pfWohnort,
    pfStrasse,
    pfKurs1Fach, // to Kurs25Fach
    // pfAnzahl counts all slots: eight fixed fields plus one per course subject, which is the size
    // of the value vector passed to TexteLesen.
    pfAnzahl = pfKurs1Fach + PrimelineKursfaecher
};

// Built once and returned by reference, so every row gets the same hash and TexteLesen reuses its
// cached name map. Kurs<k>Fach maps to pfKurs1Fach + k - 1; e.g. Kurs3Fach maps to pfKurs1Fach +
// 2.
const QHash<QString, int>& PrimelineFeldnamen() {
    static const QHash<QString, int> namen = [] {
        QHash<QString, int> n{{QStringLiteral("Nachname"), pfNachname},
                              {QStringLiteral("Vorname"), pfVorname},
                              {QStringLiteral("Klasse"), pfKlasse},
                              {QStringLiteral("geschlecht"), pfGeschlecht},
                              {QStringLiteral("Geburtsdatum"), pfGeburtsdatum},
                              {QStringLiteral("Postleitzahl"), pfPostleitzahl},
                              {QStringLiteral("Wohnort"), pfWohnort},
                              {QStringLiteral("Strae"), pfStrasse}};
        for (int k = 1; k <= PrimelineKursfaecher; ++k)
            n.insert(QStringLiteral("Kurs%1Fach").arg(k), pfKurs1Fach + k - 1);
        return n;
    }();
    return namen;
}

// Trims the text; "nb" in any letter case counts as no subject and gives an empty string.
QString PrimelineFach(const QString& aText) {
    const QString wert = TextBeschneiden(aText);
    return wert.compare(QLatin1String("nb"), Qt::CaseInsensitive) == 0 ? QString() : wert;
}

// Case-insensitive membership, so that class and subject lists hold a name once whatever its
// letter case.
bool PrimelineEnthaelt(const QStringList& aListe, const QString& aText) {
    return aListe.contains(aText, Qt::CaseInsensitive);
}

const QString PrimelineZeilenumbruch = QStringLiteral("\r\n");

// Builds the header, a blank line and the two counts on lines of their own, separated by CR LF.
QString PrimelineZaehlung(const QString& aKopf, int aAktualisiert, int aNeu) {
    return aKopf + PrimelineZeilenumbruch + PrimelineZeilenumbruch +
           QStringLiteral("aktualisiert: %1").arg(aAktualisiert) + PrimelineZeilenumbruch +
           QStringLiteral("neu: %1").arg(aNeu);
}

} // namespace

QString PrimelineFeldLesen(const TPrimelineZeile& aZeile, const QString& aName) {
    return PrimelineFach(aZeile.Text(aName));
}

// Takes the first run of digits; e.g. "10b" gives 10 and "Q1" gives 1. A text without digits gives
// 0 because toInt fails on the empty string, and so does a run too long for int.
int KlassenstufeAusText(const QString& aText) {
    qsizetype anfang = 0;
    while (anfang < aText.size() && !(aText.at(anfang) >= QLatin1Char('0') && aText.at(anfang) <= QLatin1Char('9')))
        ++anfang;
    qsizetype ende = anfang;
    while (ende < aText.size() && aText.at(ende) >= QLatin1Char('0') && aText.at(ende) <= QLatin1Char('9'))
        ++ende;
    bool ok = false;
    const int stufe = aText.mid(anfang, ende - anfang).toInt(&ok);
    return ok ? stufe : 0;
}

// Takes copies of the student and subject files; SchuelerLesen and FachZuordnen match against
// these copies, and FaecherAnlegen refreshes the subject copy after adding subjects.
TPrimelineImport::TPrimelineImport() {
    SchuelerDatei->InClassKopieren(SchuelerKopie);
    FaecherDatei->InClassKopieren(FaecherKopie);
}

// ---- students

bool TPrimelineImport::SchuelerLesen(const QString& aDatei, const TPrimelineKlassenWahl& aWahl) {
    // The wait cursor covers only the file load and ends with the lambda.
    TPrimelineTabellen tabellen = [&] {
        TemporaererMauszeiger sanduhr;
        return Loadtables(aDatei, PrimelineSchuelerSchema());
    }();
    return SchuelerLesen(tabellen, aWahl);
}

bool TPrimelineImport::SchuelerLesen(TPrimelineTabellen& aTabellen, const TPrimelineKlassenWahl& aWahl) {
    // Results of an earlier run are cleared so that classes, missing subjects and counts do not
    // accumulate.
    Klassen.clear();
    FehlendeFaecher.clear();
    Schueler.clear();
    SchuelerVorhanden = 0;
    {
        TemporaererMauszeiger sanduhr;
        TPrimelineSammlung sammlung = aTabellen.Sammlung();
        Schueler.reserve(std::size_t(sammlung.Count()));
        std::vector<QString> werte(pfAnzahl);
        for (int i = 0; i < sammlung.Count(); ++i) {
            // The same werte vector serves every row; TexteLesen clears each slot first.
            sammlung.Row(i).TexteLesen(PrimelineFeldnamen(), werte);
            tPlnRecSchueler r;
            r.plnNachname = TextBeschneiden(werte[pfNachname]);
            // A row without a surname is skipped entirely and contributes no class.
            if (r.plnNachname.isEmpty())
                continue;
            r.plnVorname = TextBeschneiden(werte[pfVorname]);
            r.plnGeburtsdatum = TextBeschneiden(werte[pfGeburtsdatum]);
            const QString geschlecht = TextBeschneiden(werte[pfGeschlecht]).toLower();
            // Only a gender starting with m or w is kept, as its first letter in lower case; e.g.
            // "Weiblich" gives "w", and any other value leaves the field empty.
            if (geschlecht.startsWith(QLatin1Char('m')) || geschlecht.startsWith(QLatin1Char('w')))
                r.plnGeschlecht = geschlecht.left(1);
            r.plnPLZ = TextBeschneiden(werte[pfPostleitzahl]);
            r.plnWohnort = TextBeschneiden(werte[pfWohnort]);
            r.plnStrasse = TextBeschneiden(werte[pfStrasse]);
            r.plnKlasse = TextBeschneiden(werte[pfKlasse]);
            const QString klasse = r.plnKlasse.isEmpty() ? PrimelineOhneKlasse : r.plnKlasse;
            if (!PrimelineEnthaelt(Klassen, klasse))
                Klassen.append(klasse);
            QStringList faecher;
            // Subjects are taken from Kurs1Fach upward, skipping empty entries, "nb" and
            // duplicates in any letter case; collecting stops at PrimelineFaecherHoechstzahl, so
            // later courses are dropped.
            for (int k = 0; k < PrimelineKursfaecher && faecher.size() < PrimelineFaecherHoechstzahl; ++k) {
                const QString fach = PrimelineFach(werte[std::size_t(pfKurs1Fach + k)]);
                if (!fach.isEmpty() && !PrimelineEnthaelt(faecher, fach))
                    faecher.append(fach);
            }
            for (int k = 0; k < faecher.size(); ++k)
                r.plnFach[std::size_t(k)] = faecher.at(k);
            Schueler.push_back(std::move(r));
        }
    }
    if (Schueler.empty()) {
        DialogFacility::instance().message(MessageKind::Error,
                                           QStringLiteral("In der Datei wurden keine Schüler gefunden."), mbOK);
        return false;
    }
    // Stops when no chooser is given, when the chooser returns false or when Klassen is empty
    // afterwards. The students kept are those whose class, or the no-class entry, is in Klassen
    // after the call.
    if (!aWahl || !aWahl(Klassen) || Klassen.isEmpty())
        return false;
    std::vector<tPlnRecSchueler> behalten;
    for (tPlnRecSchueler& r : Schueler) {
        if (PrimelineEnthaelt(Klassen, r.plnKlasse.isEmpty() ? PrimelineOhneKlasse : r.plnKlasse))
            behalten.push_back(std::move(r));
    }
    Schueler = std::move(behalten);
    for (tPlnRecSchueler& r : Schueler) {
        // Matched as "Nachname, Vorname" against the student copy; a result above 0 marks a
        // student to update.
        r.plnQvNr = SchuelerKopie.IndexName(r.plnNachname + QStringLiteral(", ") + r.plnVorname);
        SchuelerVorhanden += r.plnQvNr > 0 ? 1 : 0;
        // Subjects are mapped only after the class filter, so FehlendeFaecher lists only subjects
        // of kept students.
        for (QString& fach : r.plnFach) {
            if (!fach.isEmpty())
                fach = FachZuordnen(fach);
        }
    }
    return !Schueler.empty();
}

// Returns the short form from the subject copy when the name is found. Otherwise the trimmed text
// stays in the slot and is recorded once in FehlendeFaecher, for FaecherAnlegen to resolve.
QString TPrimelineImport::FachZuordnen(const QString& aText) {
    const QString text = TextBeschneiden(aText);
    if (text.isEmpty())
        return text;
    const int nr = FaecherKopie.Index(text, false);
    if (nr > 0)
        return FaecherKopie.Kurzform(nr);
    if (!PrimelineEnthaelt(FehlendeFaecher, text))
        FehlendeFaecher.append(text);
    return text;
}

// Joins the non-empty subject slots with ", ".
QString TPrimelineImport::FaecherText(const tPlnRecSchueler& aPln) {
    QStringList faecher;
    for (const QString& f : aPln.plnFach) {
        if (!f.isEmpty())
            faecher.append(f);
    }
    return faecher.join(QStringLiteral(", "));
}

bool TPrimelineImport::SchuelerUebernehmen(const TPrimelineSchalter& aSchalter,
                                           const TImportFortschritt& aFortschritt) {
    bool uebernommen = false;
    JahrgangGanzAendern([&] { uebernommen = SchuelerSchreiben(aSchalter, aFortschritt); });
    return uebernommen;
}

// Nothing is written when neither mode applies; e.g. with 30 students, all 30 matched and only
// Anlegen set, the function reports that there is nothing to read and returns false.
bool TPrimelineImport::SchuelerSchreiben(const TPrimelineSchalter& aSchalter, const TImportFortschritt& aFortschritt) {
    DialogFacility& dialoge = DialogFacility::instance();
    const int anzahl = int(Schueler.size());
    const bool aktualisieren = aSchalter.Abgleichen && SchuelerVorhanden > 0;
    const bool anlegen = aSchalter.Anlegen && SchuelerVorhanden < anzahl;
    const bool faecher = aSchalter.Faecher;
    if (!aktualisieren && !anlegen) {
        dialoge.message(MessageKind::Information, QStringLiteral("Es gibt nichts einzulesen."), mbOK);
        return false;
    }
    QString text;
    if (aktualisieren)
        text = QString::number(SchuelerVorhanden) + QStringLiteral(" vorhandene Schüler werden ") +
               QStringLiteral("aktualisiert.");
    if (anlegen) {
        if (!text.isEmpty())
            text += PrimelineZeilenumbruch;
        text += QString::number(anzahl - SchuelerVorhanden) + QStringLiteral(" Schüler werden neu angelegt.");
    }
    if (faecher)
        text += PrimelineZeilenumbruch + QStringLiteral("Die Fächer werden übernommen.");
    // Cancelling returns before anything has been changed.
    if (dialoge.message(MessageKind::Warning, text, mbOKCancel) != mrOk)
        return false;
    TImportAenderungen aenderungen;
    // Subjects are resolved first because FaecherAnlegen rewrites the subject slots of the
    // students, which SchuelerSetzen then copies.
    if (faecher)
        FaecherAnlegen(aenderungen);
    KlassenAnlegen();

    int aktualisiert = 0;
    int neu = 0;
    {
        TemporaererMauszeiger sanduhr;
        const TImportFortschrittOffen box(aFortschritt);
        TSchuelerSchreiber schreiber;
        for (const tPlnRecSchueler& r : Schueler) {
            if (r.plnQvNr < 1) {
                if (!anlegen)
                    continue;
                // Creation stops at MaxSchueler rows as counted by the writer; the error is shown
                // once and the loop ends, and Abschliessen still finishes the records already
                // written.
                if (TSchuelerSchreiber::Zeilen() >= MaxSchueler) {
                    dialoge.message(MessageKind::Error, QStringLiteral("Zu viele Schüler (max. %1).").arg(MaxSchueler),
                                    mbOK);
                    break;
                }
                tRecSeSchueler rec;
                SchuelerSetzen(rec, r, faecher, aenderungen);
                rec.sId = SchuelerDatei->ErzeugeSchuelerId();
                schreiber.Neu(rec);
                ++neu;
            } else {
                if (!aktualisieren)
                    continue;
                // An update starts from the stored record, so fields that the export leaves empty
                // keep their values.
                tRecSeSchueler rec = (*SchuelerKopie.Schueler)[r.plnQvNr];
                SchuelerSetzen(rec, r, faecher, aenderungen);
                schreiber.Speichern(rec);
                ++aktualisiert;
            }
            // When Zeigen returns false the loop ends early; the records already written stay.
            if (!box.Zeigen(PrimelineZaehlung(QStringLiteral("Schüler werden geschrieben."), aktualisiert, neu)))
                break;
        }
        schreiber.Abschliessen();
    }
    aenderungen.Melden();
    dialoge.message(MessageKind::Information,
                    PrimelineZaehlung(QStringLiteral("Schülerdaten übernommen."), aktualisiert, neu), mbOK);
    return aktualisiert + neu > 0;
}

// If the user declines, each missing subject gets an empty short form, which FaecherErsetzen turns
// into removal from the students. Either way, kurzformen gets exactly one entry per name, in the
// order of FehlendeFaecher.
void TPrimelineImport::FaecherAnlegen(TImportAenderungen& aAenderungen) {
    if (FehlendeFaecher.isEmpty())
        return;
    DialogFacility& dialoge = DialogFacility::instance();
    const QString frage =
        QStringLiteral("Folgende Fächer sind nicht in der Fachdatei vorhanden:") + PrimelineZeilenumbruch +
        PrimelineZeilenumbruch + KommaText(FehlendeFaecher) + PrimelineZeilenumbruch + PrimelineZeilenumbruch +
        QStringLiteral("Sollen sie angelegt werden? (sonst werden sie nicht ") + QStringLiteral("übernommen)");
    QStringList kurzformen;
    if (dialoge.message(MessageKind::Confirmation, frage, mbYesNo) == mrYes) {
        bool voll = false;
        for (const QString& name : std::as_const(FehlendeFaecher)) {
            const QString kurz = StrKurzFa(name).toString();
            // A short form already taken names that subject instead of a second one.
            const int vorhanden = FaecherDatei->Data.Table.rowHoldingKey(kurz);
            if (vorhanden >= 0) {
                kurzformen.append(FaecherDatei->Data.Table.asText(vorhanden, 0));
                continue;
            }
            // Once the table is full, the warning is shown once and each remaining name gets an
            // empty short form, so that subject is dropped.
            if (voll || FaecherDatei->Data.Table.rowCount() >= MaxFaecher) {
                if (!voll)
                    dialoge.message(MessageKind::Warning,
                                    QStringLiteral("Zu viele Fächer in Fachdatei (max. %1).").arg(MaxFaecher), mbOK);
                voll = true;
                kurzformen.append(QString());
                continue;
            }
            tRecSeFach rec;
            rec.fKurzform = kurz;
            // The short form is the name's beginning by design; only a letter it loses is named.
            aAenderungen.Vergleichen(name, QStringLiteral("Kurzform"), name.left(StrKurzFa::Capacity), kurz);
            aAenderungen.Setzen(rec.fLangform, name, name, QStringLiteral("Langform"));
            rec.fStunden = 2;
            FaecherDatei->DatensatzNeu(rec);
            kurzformen.append(FaecherDatei->Arr.Kurzform(FaecherDatei->Arr.Index(kurz, true)));
        }
        // The array and the subject copy are refreshed once, after all additions.
        FaecherDatei->TableIntoArray();
        FaecherDatei->InClassKopieren(FaecherKopie);
    } else {
        for (int i = 0; i < FehlendeFaecher.size(); ++i)
            kurzformen.append(QString());
    }
    FaecherErsetzen(FehlendeFaecher, kurzformen);
}

// Every slot naming aNamen[i] (letter case ignored) gets aKurzformen[i]; an empty one
// drops the subject and the later ones move forward.
void TPrimelineImport::FaecherErsetzen(const QStringList& aNamen, const QStringList& aKurzformen) {
    // E.g. slots Bio, Xy, Ch with Xy mapped to an empty short form become Bio, Ch and an empty
    // slot; a subject not among aNamen keeps its text.
    for (tPlnRecSchueler& r : Schueler) {
        QStringList faecher;
        for (const QString& f : r.plnFach) {
            if (f.isEmpty())
                continue;
            qsizetype i = 0;
            while (i < aNamen.size() && aNamen.at(i).compare(f, Qt::CaseInsensitive) != 0)
                ++i;
            const QString neu = i < aNamen.size() ? aKurzformen.at(i) : f;
            if (!neu.isEmpty())
                faecher.append(neu);
        }
        for (int k = 0; k < PrimelineFaecherHoechstzahl; ++k)
            r.plnFach[std::size_t(k)] = k < faecher.size() ? faecher.at(k) : QString();
    }
}

// Classes are compared in upper case, so 10a and 10A lead to one record. Creation stops at
// MaxKlassen; the remaining classes are not created, and no message is shown.
void TPrimelineImport::KlassenAnlegen() {
    QSet<QString> getroffen;
    for (const tPlnRecSchueler& r : Schueler) {
        // Looked up as stored, so that a second run finds what the first created.
        const QString klasse = StrKurzKl(r.plnKlasse).toString();
        if (klasse.isEmpty() || getroffen.contains(klasse.toUpper()))
            continue;
        getroffen.insert(klasse.toUpper());
        // A class held in another letter case is the one the students name: a second
        // record of it could not be told from the first.
        if (KlassenDatei->Data.Table.rowHoldingKey(klasse) >= 0)
            continue;
        if (KlassenDatei->Data.Table.rowCount() >= MaxKlassen)
            break;
        tRecSeKlasse rec;
        rec.kKurzform = klasse;
        // The grade comes from the digits of the class name; e.g. "7b" gives 7.
        rec.kStufe = KlassenstufeAusText(r.plnKlasse);
        KlassenDatei->Data.DatensatzNeu(rec);
    }
    KlassenDatei->TableIntoArray();
}

// Each non-empty export value is set through aAenderungen together with the student's name and a
// field label; an empty value leaves the record field untouched. With aFaecher, all
// PrimelineFaecherHoechstzahl subject slots are written, empty ones included, so a subject absent
// from the export clears its slot. A slot whose subject changes also loses its course. sFach and
// sKurs are indexed from 1.
void TPrimelineImport::SchuelerSetzen(tRecSeSchueler& aRec, const tPlnRecSchueler& aPln, bool aFaecher,
                                      TImportAenderungen& aAenderungen) const {
    TImportAenderungen& a = aAenderungen;
    const QString name = ImportSchuelerName(aPln.plnNachname, aPln.plnVorname);
    a.SchuelerNamenSetzen(aRec, aPln.plnNachname, aPln.plnVorname);
    if (!aPln.plnGeburtsdatum.isEmpty())
        a.Setzen(aRec.sGeburtsdatum, aPln.plnGeburtsdatum, name, QStringLiteral("Geburtsdatum"));
    if (!aPln.plnGeschlecht.isEmpty())
        aRec.sGeschlecht = aPln.plnGeschlecht.left(1);
    if (!aPln.plnPLZ.isEmpty())
        a.Setzen(aRec.sPLZ, aPln.plnPLZ, name, QStringLiteral("AdressePlz"));
    if (!aPln.plnWohnort.isEmpty())
        a.Setzen(aRec.sWohnort, aPln.plnWohnort, name, QStringLiteral("AdresseOrt"));
    if (!aPln.plnStrasse.isEmpty())
        a.Setzen(aRec.sStrasse, aPln.plnStrasse, name, QStringLiteral("AdresseStrasse"));
    if (!aPln.plnKlasse.isEmpty())
        a.Setzen(aRec.sKlasse, aPln.plnKlasse, name, QStringLiteral("Klasse"));
    if (!aFaecher)
        return;
    for (int k = 1; k <= PrimelineFaecherHoechstzahl; ++k) {
        const QString& fach = aPln.plnFach[std::size_t(k - 1)];
        if (aRec.sFach[k].toString() != fach)
            aRec.sKurs[k].clear();
        a.Setzen(aRec.sFach[k], fach, name, QStringLiteral("Fach%1").arg(k));
    }
}

// ---- teachers

bool TPrimelineImport::LehrerLesen(const QString& aDatei) {
    TPrimelineTabellen tabellen = [&] {
        TemporaererMauszeiger sanduhr;
        return Loadtables(aDatei, PrimelineLehrerSchema());
    }();
    return LehrerLesen(tabellen);
}

// A row without krzel is skipped. A plQvNr above 0 marks a teacher already in the file, and
// LehrerVorhanden counts those rows.
bool TPrimelineImport::LehrerLesen(TPrimelineTabellen& aTabellen) {
    Lehrer.clear();
    LehrerVorhanden = 0;
    {
        TemporaererMauszeiger sanduhr;
        TPrimelineSammlung sammlung = aTabellen.Sammlung();
        Lehrer.reserve(std::size_t(sammlung.Count()));
        for (int i = 0; i < sammlung.Count(); ++i) {
            const TPrimelineZeile zeile = sammlung.Row(i);
            tPlnRecLehrer l;
            l.plKurzform = TextBeschneiden(zeile.Text(QStringLiteral("krzel")));
            if (l.plKurzform.isEmpty())
                continue;
            l.plNachname = TextBeschneiden(zeile.Text(QStringLiteral("Nachname")));
            l.plVorname = TextBeschneiden(zeile.Text(QStringLiteral("Vorname")));
            // Looked up as stored, so that a second run finds what the first created.
            l.plQvNr = LehrerDatei->Arr.Index(StrKurzLe(l.plKurzform).toString(), true);
            LehrerVorhanden += l.plQvNr > 0 ? 1 : 0;
            Lehrer.push_back(std::move(l));
        }
    }
    if (Lehrer.empty()) {
        DialogFacility::instance().message(MessageKind::Error,
                                           QStringLiteral("In der Datei wurden keine Lehrer gefunden."), mbOK);
        return false;
    }
    return true;
}

// E.g. Nachname "A" and Vorname "B" give "A, B"; without a first name the surname stands alone.
QString TPrimelineImport::LehrerLangform(const tPlnRecLehrer& aLehrer) {
    return aLehrer.plVorname.isEmpty() ? aLehrer.plNachname
                                       : aLehrer.plNachname + QStringLiteral(", ") + aLehrer.plVorname;
}

bool TPrimelineImport::LehrerUebernehmen() {
    bool uebernommen = false;
    JahrgangGanzAendern([&] { uebernommen = LehrerSchreiben(); });
    return uebernommen;
}

// Rows of the export with the same short form in upper case are handled once, and the first row
// wins. An existing teacher is looked up again by short form, and only its Langform is set. New
// teachers stop being created once the table reaches MaxLehrer, while existing ones are still
// updated. A new one is also skipped when SchluesselAnderswoVergeben reports its key as already in
// use.
bool TPrimelineImport::LehrerSchreiben() {
    DialogFacility& dialoge = DialogFacility::instance();
    const int anzahl = int(Lehrer.size());
    const QString frage = QString::number(anzahl) + QStringLiteral(" Lehrer gefunden:") + PrimelineZeilenumbruch +
                          PrimelineZeilenumbruch + QString::number(anzahl - LehrerVorhanden) +
                          QStringLiteral(" werden neu angelegt,") + PrimelineZeilenumbruch +
                          QString::number(LehrerVorhanden) +
                          QStringLiteral(" vorhandene erhalten die Langform „Nachname, Vorname“.");
    if (dialoge.message(MessageKind::Warning, frage, mbOKCancel) != mrOk)
        return false;
    int aktualisiert = 0;
    int neu = 0;
    TImportAenderungen aenderungen;
    {
        TemporaererMauszeiger sanduhr;
        QSet<QString> getroffen;
        for (const tPlnRecLehrer& l : Lehrer) {
            const QString kurz = StrKurzLe(l.plKurzform).toString();
            if (getroffen.contains(kurz.toUpper()))
                continue;
            getroffen.insert(kurz.toUpper());
            if (l.plQvNr > 0) {
                const int nr = LehrerDatei->Arr.Index(kurz, true);
                if (nr < 1)
                    continue;
                tRecSeLehrer rec = (*LehrerDatei->Arr.Lehrer)[nr];
                aenderungen.Vergleichen(l.plKurzform, QStringLiteral("Kurzform"), l.plKurzform,
                                        rec.lKurzform.toString());
                aenderungen.LehrerLangformSetzen(rec, l.plKurzform, LehrerLangform(l));
                LehrerDatei->Data.DatensatzSpeichern(rec);
                ++aktualisiert;
            } else if (LehrerDatei->Data.Table.rowCount() < MaxLehrer) {
                tRecSeLehrer rec;
                aenderungen.Setzen(rec.lKurzform, l.plKurzform, l.plKurzform, QStringLiteral("Kurzform"));
                if (aenderungen.SchluesselAnderswoVergeben(l.plKurzform, LehrerDatei->Data.Table,
                                                           rec.lKurzform.toString()))
                    continue;
                aenderungen.LehrerLangformSetzen(rec, l.plKurzform, LehrerLangform(l));
                LehrerDatei->Data.DatensatzNeu(rec);
                ++neu;
            }
        }
        LehrerDatei->TableIntoArray();
    }
    // The collected field changes are reported after all records have been written, before the
    // final counts.
    aenderungen.Melden();
    dialoge.message(MessageKind::Information,
                    PrimelineZaehlung(QStringLiteral("Lehrerdaten übernommen."), aktualisiert, neu), mbOK);
    return aktualisiert + neu > 0;
}
