/*
 * Saves, deletes and checks the class, teacher and course records of the master-data windows
 * through the year group's file objects. The three save functions share the template Speichern and
 * pass in their own duplicate look-up and capacity rule as lambdas. Speichern either writes a
 * changed record back under its stored short form, or adds a new one after four checks in a fixed
 * order: field limits, look-up, case-blind table key, then capacity. The delete and empty calls go
 * straight to the file objects, and the Fehler helpers only build message texts. The two Merken
 * functions write the class or teacher shown last into JahrgangIni when it is set.
 */
#include "courseapp/core/master_data_save.h"

#include "courseapp/core/view_sections.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "coursedata/master_data_field_limits.h"
#include "coursedata/student_rail_helpers.h"
#include "foundation/text/text_helpers.h"

namespace {

// The last class and teacher shown only remember the view.
const TAnsichtsAbschnitt LetzteKlasseAbschnitt("Klassendatei");
const TAnsichtsAbschnitt LetzterLehrerAbschnitt("Merken");

// Duplicate text shared by classes and teachers; courses build their own message with the short
// form in quotes.
QString KurzformVorhanden(const QString& aKurz) {
    return QStringLiteral("Kurzform %1 bereits vorhanden!").arg(aKurz);
}

// The changed record keeps its short form; a new one takes the typed one exactly:
// one its record cannot keep as typed (too long, a letter outside the code page) is
// refused naming the field, so the look-up aVorhanden judges what would be stored.
// aVoll says the table is full (with the error to show, or none).
template <typename TRec, typename TKurz, typename TArr, typename TDatei, typename TVorhanden, typename TVoll>
TStammSpeichernErgebnis Speichern(const TArr& aArr, int aAnzahl, TKurz TRec::*aKurzFeld, int aNr, bool aNeu,
                                  const QString& aKurzform, const TFeldGrenzen& aGrenzen, const TRec& aFelder,
                                  TDatei& aDatei, TVorhanden&& aVorhanden, TVoll&& aVoll) {
    // The default result is not saved, with no short form and no errors, and every early return
    // hands it back, so an empty short form or an out-of-range aNr fails without any message.
    TStammSpeichernErgebnis e;
    // A copy of the window's fields; only its short-form member is overwritten below, so aFelder
    // itself is never changed.
    TRec rec = aFelder;
    if (!aNeu) {
        // aNr is 1-based in the copy; with aAnzahl 0 every aNr is refused.
        if (aNr < 1 || aNr > aAnzahl)
            return e;
        // The short form typed for a changed record is ignored and the stored one is written back,
        // so an edit can never rename the record's key.
        rec.*aKurzFeld = ((*aArr)[aNr].*aKurzFeld).toString();
        aDatei.DatensatzSpeichern(rec);
    } else {
        const QString kurz = aKurzform;
        if (kurz.isEmpty())
            return e;
        // The first failing check ends the call, so Fehler holds at most one entry from this
        // function.
        if (const QString fehler = FeldWertFehler(aGrenzen, kurz); !fehler.isEmpty()) {
            e.Fehler.append(fehler);
            return e;
        }
        if (const QString fehler = aVorhanden(kurz); !fehler.isEmpty()) {
            e.Fehler.append(fehler);
            return e;
        }
        // Another record of the key in another letter case: the opening would take the
        // two for one, and the table refuses a second row of it.
        if (aDatei.Data.Table.rowHoldingKey(kurz) >= 0) {
            e.Fehler.append(KurzformVorhanden(kurz));
            return e;
        }
        bool voll = false;
        // aVoll sets voll and returns its message, and the message counts only when voll is true.
        // For a full class table the text is shown; for a full teacher table the text is empty, so
        // the save is refused with no error box.
        if (const QString fehler = aVoll(voll); voll) {
            if (!fehler.isEmpty())
                e.Fehler.append(fehler);
            return e;
        }
        // The typed short form becomes the key only after every check passed, so DatensatzNeu
        // never receives a refused one.
        rec.*aKurzFeld = kurz;
        aDatei.DatensatzNeu(rec);
    }
    // Read back from the record rather than from aKurzform, so for a changed record the caller
    // gets the stored short form.
    e.Kurzform = (rec.*aKurzFeld).toString();
    e.Gespeichert = true;
    return e;
}

} // namespace

TStammSpeichernErgebnis KlasseSpeichern(const TClassKlassen& aKlassen, int aNr, bool aNeu, const QString& aKurzform,
                                        const tRecSeKlasse& aFelder) {
    // With MaxKlassenKopie at 255, a copy already holding 255 classes refuses a 256th and shows
    // the limit message.
    return Speichern(
        aKlassen.Klassen, aKlassen.AnzKlassen, &tRecSeKlasse::kKurzform, aNr, aNeu, aKurzform,
        Feldgrenzen::KlasseKurzformGanz(), aFelder, *KlassenDatei,
        [&](const QString& kurz) { return aKlassen.Index(kurz) > 0 ? KurzformVorhanden(kurz) : QString(); },
        [&](bool& voll) {
            // The table cannot take the class either; nothing entered is stored half.
            voll = aKlassen.AnzKlassen >= MaxKlassenKopie;
            return QStringLiteral("Es können höchstens %1 Klassen angelegt werden.").arg(MaxKlassenKopie);
        });
}

void KlasseLoeschen(const QString& aKurz) {
    KlassenDatei->DatensatzLoeschen(aKurz);
}

void KlassendateiLeeren() {
    KlassenDatei->DateiLeeren(QString());
    // Reloads the array from the now-empty table so the in-memory copy matches the file.
    KlassenDatei->TableIntoArray();
}

void LetzteKlasseMerken(int aNr) {
    // Without an open year-group INI nothing is remembered and no error is raised.
    if (JahrgangIni)
        JahrgangIni->WriteInteger(LetzteKlasseAbschnitt, QStringLiteral("KlasseNr"), aNr);
}

QString KlassenlehrerFehler(const QString& aKurz, const TClassLehrer& aLehrer, const QString& aGespeichert) {
    // Passes when there is no class teacher, when it is the unchanged stored one, or when Index
    // finds it (1-based, so 0 or less means absent).
    if (aKurz.isEmpty() || aKurz == aGespeichert || aLehrer.Index(aKurz) > 0)
        return QString();
    return QStringLiteral("Lehrer ") + InAnfuehrungszeichen(aKurz) + QStringLiteral(" nicht in Lehrerliste.");
}

TStammSpeichernErgebnis LehrerSpeichern(const TClassLehrer& aLehrer, int aNr, bool aNeu, const QString& aKurzform,
                                        const tRecSeLehrer& aFelder) {
    return Speichern(
        aLehrer.Lehrer, aLehrer.AnzLehrer, &tRecSeLehrer::lKurzform, aNr, aNeu, aKurzform,
        Feldgrenzen::LehrerKurzform(), aFelder, *LehrerDatei,
        [&](const QString& kurz) { return aLehrer.Index(kurz, false) > 0 ? KurzformVorhanden(kurz) : QString(); },
        [&](bool& voll) {
            // Full at MaxLehrer teachers; the empty text makes Speichern refuse without any error
            // box.
            voll = aLehrer.AnzLehrer >= MaxLehrer;
            return QString();
        });
}

QString LehrerLoeschenFehler(const QString& aKurz, const QString& aKurse) {
    if (aKurse.isEmpty())
        return QString();
    // The course list follows a line break, so it appears below the sentence.
    return QStringLiteral("Lehrer ") + aKurz + QStringLiteral(" muss erst aus folgenden Kursen entfernt werden:\n\r") +
           aKurse;
}

void LehrerLoeschen(const QString& aKurz) {
    LehrerDatei->DatensatzLoeschen(aKurz);
}

void LehrerdateiLeeren() {
    LehrerDatei->DateiLeeren(QString());
    LehrerDatei->TableIntoArray();
}

void LetztenLehrerMerken(const QString& aKurz) {
    if (JahrgangIni)
        JahrgangIni->WriteString(LetzterLehrerAbschnitt, QStringLiteral("Letzter Lehrer"), aKurz);
}

QString KursleiterFehler(const QString& aKursleiter, const TClassLehrer& aLehrer) {
    if (aKursleiter.isEmpty() || aLehrer.Index(aKursleiter) > 0)
        return QString();
    return QStringLiteral("Lehrer ") + InAnfuehrungszeichen(aKursleiter) + QStringLiteral(" nicht in Lehrerliste.");
}

TKursPruefung KursFelderPruefen(const QString& aFach, const QString& aKursleiter, const TClassFaecher& aFaecher,
                                const TClassLehrer& aLehrer, const tRecSeKurs* aGespeichert) {
    // For an existing course the subject is judged only when it differs from the stored one; a
    // stored subject since removed from the subject file is carried without error.
    if (!aGespeichert || aFach != aGespeichert->kFach.toString()) {
        if (aFach.isEmpty())
            return {QStringLiteral("Kein Fach eingetragen."), 1};
        if (aFaecher.Index(aFach) < 1)
            return {QStringLiteral("Fach ") + InAnfuehrungszeichen(aFach) + QStringLiteral(" nicht in Fachdatei."), 1};
    }
    // Subject errors return first, so when both fields are wrong the window goes to field 1.
    if (!aGespeichert || aKursleiter != aGespeichert->kKursleiter.toString())
        if (QString fehler = KursleiterFehler(aKursleiter, aLehrer); !fehler.isEmpty())
            return {fehler, 2};
    return {};
}

TStammSpeichernErgebnis KursSpeichern(const TClassKurse& aKurse, int aNr, bool aNeu, const QString& aKurzform,
                                      const tRecSeKurs& aFelder) {
    return Speichern(
        aKurse.Kurse, aKurse.AnzKurse, &tRecSeKurs::kKurzform, aNr, aNeu, aKurzform, Feldgrenzen::KursKurzform(),
        aFelder, *KurseDatei,
        [&](const QString& kurz) {
            return aKurse.Index(kurz) > 0 ? QStringLiteral("Kurs \"%1\" bereits vorhanden!").arg(kurz) : QString();
        },
        [](bool& voll) {
            // Courses have no capacity rule here; this lambda always reports not full.
            voll = false;
            return QString();
        });
}

QString KursLoeschenFehler(const QString& aKurz, const TClassSchueler& aSchueler) {
    // Stops at the first student whose course index is non-zero and names only that student.
    for (int s = 1; s <= aSchueler.AnzSchueler; ++s) {
        if (SchuelerKursIndex(aKurz, s, aSchueler) == 0)
            continue;
        return QStringLiteral("Kurs \"%1\" muss erst aus Schülerdatei (Schüler \"%2\") entfernt werden.")
            .arg(aKurz, aSchueler.Name(s));
    }
    return QString();
}

void KursLoeschen(const QString& aKurz) {
    KurseDatei->DatensatzLoeschen(aKurz);
}
