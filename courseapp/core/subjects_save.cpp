/*
 * Saves the subjects window: a new or changed subject record and the courses of that subject.
 * FachKursZeilenPruefen finds the first bad course row and its column before saving.
 * FachMitKursenSpeichern then saves the subject through FachSpeichern and, only if that succeeds,
 * the course rows through FachKurseSpeichern, all within one JahrgangGanzAendern. Field limits are
 * judged only where a value differs from what the file holds, so earlier values stay valid. The
 * other functions build deletion warnings and questions, and clear, preset or strip a subject.
 */
#include "courseapp/core/subjects_save.h"

#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "coursedata/master_data_field_limits.h"
#include "coursedata/short_form_renames.h"
#include "coursedata/student_rail_helpers.h"
#include "coursedata/year_group_change.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/paths.h"
#include "foundation/text/text_helpers.h"

namespace {

QString KursVorhanden(const QString& aName) {
    return QStringLiteral("Kurs ") + InAnfuehrungszeichen(aName) + QStringLiteral(" bereits vorhanden.");
}

TKursZeile ZeileOderLeer(const QList<TKursZeile>& aZeilen, int n) {
    // Rows are 1-based. A number outside the list gives a default-built row.
    return n >= 1 && n <= aZeilen.size() ? aZeilen.at(n - 1) : TKursZeile{};
}

} // namespace

QString FachKursZeileFehler(const TKursZeile& aZeile, const TClassLehrer& aLehrer, const TKursZeile& aGespeichert) {
    // Nothing is cut, so no row comes to name another course or teacher; what the file
    // holds for the row's course is its own and is not judged again.
    if (const QString fehler = FeldAenderungFehler(Feldgrenzen::FachKurs(), aZeile.Name, aGespeichert.Name);
        !fehler.isEmpty())
        return fehler;
    if (const QString fehler =
            FeldAenderungFehler(Feldgrenzen::FachKursleiter(), aZeile.Kursleiter, aGespeichert.Kursleiter);
        !fehler.isEmpty())
        return fehler;
    // A leader the file holds (an import may have set it) stays as it is.
    if (aZeile.Kursleiter == aGespeichert.Kursleiter)
        return QString();
    return KursleiterFehler(aZeile.Kursleiter, aLehrer);
}

TKursZeilenPruefung FachKursZeilenPruefen(const QList<TKursZeile>& aZeilen, const QList<TKursZeile>& aGespeichert,
                                          const TClassLehrer& aLehrer) {
    // Rows past MaxKurseProFach are not checked, and unchecked or nameless rows are skipped.
    for (int n = 1; n <= aZeilen.size() && n <= MaxKurseProFach; ++n) {
        const TKursZeile& z = aZeilen.at(n - 1);
        if (!z.Angehakt || z.Name.isEmpty())
            continue;
        const TKursZeile gespeichert = ZeileOderLeer(aGespeichert, n);
        // The name is judged here as well as in FachKursZeileFehler, so a name error is reported
        // with column 1. Any error FachKursZeileFehler still returns then comes from the leader,
        // column 2.
        if (QString fehler = FeldAenderungFehler(Feldgrenzen::FachKurs(), z.Name, gespeichert.Name); !fehler.isEmpty())
            return {fehler, n, 1};
        if (QString fehler = FachKursZeileFehler(z, aLehrer, gespeichert); !fehler.isEmpty())
            return {fehler, n, 2};
    }
    return {};
}

QList<TKursZeile> FachKursZeilenGespeichert(const TClassKurse& aKurse, const TFachKurse& aFachKurse, int aFach) {
    QList<TKursZeile> zeilen;
    if (aFach < 1 || aFach > MaxFaecher)
        return zeilen;
    for (int n = 1; n <= aFachKurse.Anzahl[aFach]; ++n) {
        // aFachKurse.Kurs[aFach][n] is a position in aKurse. Each row comes out as {checked, short
        // form, leader}, the same shape the other functions here judge.
        const tRecSeKurs& kurs = (*aKurse.Kurse)[aFachKurse.Kurs[aFach][n]];
        zeilen.append({true, kurs.kKurzform.toString(), kurs.kKursleiter.toString()});
    }
    return zeilen;
}

void FachFelderSetzen(tRecSeFach& aFach, const TFachEingabe& aEingabe) {
    aFach.fLangform = aEingabe.Langform;
    // A kind the window could not show stays as the file holds it.
    if (aEingabe.Art >= 0)
        aFach.fArt = aEingabe.Art;
    aFach.fStunden = aEingabe.Stunden;
    aFach.fMaxKursProSchiene = aEingabe.MaxKursProSchiene;
    aFach.fMinSchueler = aEingabe.MinSchueler;
    aFach.fMaxSchueler = aEingabe.MaxSchueler;
    aFach.fDiffSchueler = aEingabe.DiffSchueler;
}

TStammSpeichernErgebnis FachSpeichern(const TClassFaecher& aFaecher, int aNr, bool aNeu, const TFachEingabe& aEingabe) {
    TStammSpeichernErgebnis e;
    // A record exists only for a change whose aNr lies in 1..AnzFaecher. A change with any other
    // aNr returns an empty result, neither saved nor carrying an error.
    const bool vorhanden = !aNeu && aNr >= 1 && aNr <= aFaecher.AnzFaecher;
    // The long form the record holds is its own; a changed or new one is judged.
    const QString gespeichert = vorhanden ? (*aFaecher.Faecher)[aNr].fLangform.toString() : QString();
    if (const QString fehler = FeldAenderungFehler(Feldgrenzen::FachLangform(), aEingabe.Langform, gespeichert);
        !fehler.isEmpty()) {
        e.Fehler.append(fehler);
        return e;
    }
    if (!aNeu) {
        if (!vorhanden)
            return e;
        tRecSeFach f = (*aFaecher.Faecher)[aNr];
        FachFelderSetzen(f, aEingabe);
        FaecherDatei->DatensatzSpeichern(f);
        // The short form comes from the record, not from aEingabe, so a change never renames the
        // subject.
        e.Kurzform = f.fKurzform.toString();
        e.Gespeichert = true;
        return e;
    }
    const QString kurz = aEingabe.Kurzform;
    // An empty short form for a new subject returns without saving and without an error.
    if (kurz.isEmpty())
        return e;
    if (const QString fehler = FeldWertFehler(Feldgrenzen::FachKurzform(), kurz); !fehler.isEmpty()) {
        e.Fehler.append(fehler);
        return e;
    }
    // The name is checked against both the caller's copy and the file's table. A short form
    // missing from aFaecher but present in the file is also refused.
    if (aFaecher.Index(kurz) > 0 || FaecherDatei->Data.Table.rowHoldingKey(kurz) >= 0) {
        e.Fehler.append(QStringLiteral("Kurzform %1 bereits vorhanden!").arg(kurz));
        return e;
    }
    tRecSeFach f;
    f.fKurzform = kurz;
    FachFelderSetzen(f, aEingabe);
    FaecherDatei->DatensatzNeu(f);
    e.Kurzform = kurz;
    e.Gespeichert = true;
    return e;
}

QStringList FachKursNamen(const TClassKurse& aKurse, const TFachKurse& aFachKurse, int aFach) {
    QStringList namen;
    if (aFach < 1 || aFach > MaxFaecher)
        return namen;
    for (int n = 1; n <= aFachKurse.Anzahl[aFach]; ++n)
        namen.append((*aKurse.Kurse)[aFachKurse.Kurs[aFach][n]].kKurzform.toString());
    return namen;
}

QStringList FachKurseSpeichern(const tRecSeFach& aFach, const QStringList& aAlteNamen,
                               const QList<TKursZeile>& aZeilen) {
    // The subject's courses are stored together or not at all.
    return JahrgangGanzAendern([&] {
        QStringList fehler;
        TClassLehrer lehrer;
        // Teachers are copied once, since only courses change within this call.
        LehrerDatei->InClassKopieren(lehrer);
        // Positions in the copy move with every change, so it is taken again after each.
        TClassKurse kurse;
        KurseDatei->InClassKopieren(kurse);
        const int anzahl = int(aAlteNamen.size());

        for (int n = 1; n <= anzahl; ++n) {
            const TKursZeile z = ZeileOderLeer(aZeilen, n);
            const QString name = z.Name;
            if (!z.Angehakt || name.isEmpty())
                continue;
            // aAlteNamen[n-1] is the course that row n stood for. The row is judged against that
            // course's stored name and leader.
            const QString alt = aAlteNamen.at(n - 1);
            const int altNr = kurse.Index(alt);
            const QString altLeiter = altNr > 0 ? (*kurse.Kurse)[altNr].kKursleiter.toString() : QString();
            if (const QString f = FachKursZeileFehler(z, lehrer, {true, alt, altLeiter}); !f.isEmpty()) {
                fehler.append(f);
                continue;
            }
            const int anderer = KurseDatei->Data.Table.rowHoldingKey(name);
            // A name held by a table row whose first column is not the old name belongs to another
            // course. A row that keeps its own name finds itself and passes.
            if (anderer >= 0 && KurseDatei->Data.Table.asText(anderer, 0) != alt) {
                fehler.append(KursVorhanden(name));
                continue;
            }
            // A new name renames the course everywhere; saving alone would find no row.
            if (name != alt)
                KursKurzformUmbenennen(alt, name);
            KurseDatei->InClassKopieren(kurse);
            const int k = kurse.Index(name);
            // If the renamed course cannot be found, the row is skipped without an error.
            if (k < 1)
                continue;
            tRecSeKurs kurs = (*kurse.Kurse)[k];
            kurs.kKursleiter = z.Kursleiter;
            KurseDatei->DatensatzSpeichern(kurs);
            KurseDatei->InClassKopieren(kurse);
        }
        // Unchecked rows lose their course, deleted by its old name from the last row backwards. A
        // checked row whose name was cleared was skipped above and keeps its course unchanged.
        for (int n = anzahl; n >= 1; --n) {
            if (ZeileOderLeer(aZeilen, n).Angehakt)
                continue;
            KurseDatei->DatensatzLoeschen(aAlteNamen.at(n - 1));
            KurseDatei->InClassKopieren(kurse);
        }
        // Rows after the existing ones, up to MaxKurseProFach, create new courses.
        for (int n = anzahl + 1; n <= MaxKurseProFach; ++n) {
            const TKursZeile z = ZeileOderLeer(aZeilen, n);
            const QString name = z.Name;
            if (!z.Angehakt || name.isEmpty())
                continue;
            if (const QString f = FachKursZeileFehler(z, lehrer, {}); !f.isEmpty()) {
                fehler.append(f);
                continue;
            }
            // The row is refused when the copy or the file's table already holds the name.
            if (kurse.Index(name, false) > 0 || KurseDatei->Data.Table.rowHoldingKey(name) >= 0) {
                fehler.append(KursVorhanden(name));
                continue;
            }
            tRecSeKurs kurs;
            kurs.kKurzform = name;
            // Long form = the subject's long form + " Kurs " + the row number, cut to 50
            // characters: "Mathematik" in row 5 gives "Mathematik Kurs 5". Subject and hours come
            // from aFach, the leader from the row.
            kurs.kLangform = (aFach.fLangform.toString() + QStringLiteral(" Kurs ") + QString::number(n)).left(50);
            kurs.kFach = aFach.fKurzform;
            kurs.kStunden = aFach.fStunden;
            kurs.kKursleiter = z.Kursleiter;
            KurseDatei->DatensatzNeu(kurs);
            KurseDatei->InClassKopieren(kurse);
        }
        // Errors are collected per row, and the other rows are still saved.
        return fehler;
    });
}

TFachMitKursenErgebnis FachMitKursenSpeichern(const TClassFaecher& aFaecher, int aNr, bool aNeu,
                                              const TFachEingabe& aEingabe, const QStringList& aAlteNamen,
                                              const QList<TKursZeile>& aZeilen) {
    TFachMitKursenErgebnis e;
    JahrgangGanzAendern([&] {
        e.Fach = FachSpeichern(aFaecher, aNr, aNeu, aEingabe);
        if (!e.Fach.Gespeichert)
            return;
        // The subject is looked up again in FaecherDatei->Arr by its saved short form, including a
        // new subject. If it is not found there, no course is saved.
        if (const int fnr = FaecherDatei->Arr.Index(e.Fach.Kurzform); fnr > 0)
            e.KursFehler = FachKurseSpeichern((*FaecherDatei->Arr.Faecher)[fnr], aAlteNamen, aZeilen);
    });
    return e;
}

QStringList FachLoeschenWarnungen(const QString& aKurz, const TClassSchueler& aSchueler, const TClassKurse& aKurse) {
    QStringList warnungen;
    // At most one warning per file: one for the first student holding the subject in any slot,
    // then one for the first course of the subject. There is none when both files are free of it.
    for (int s = 1; s <= aSchueler.AnzSchueler; ++s) {
        const tRecSeSchueler& rec = (*aSchueler.Schueler)[s];
        bool hat = false;
        for (int i = 1; i <= SchuelerFachPlaetze && !hat; ++i)
            hat = rec.sFach[i].toString() == aKurz;
        if (!hat)
            continue;
        warnungen.append(QStringLiteral("Fach ") + aKurz + QStringLiteral(" sollte erst aus Schülerdatei ") +
                         QStringLiteral("(Schüler ") + aSchueler.Name(s) + QStringLiteral(") entfernt werden!"));
        break;
    }
    for (int k = 1; k <= aKurse.AnzKurse; ++k) {
        if ((*aKurse.Kurse)[k].kFach.toString() != aKurz)
            continue;
        warnungen.append(QStringLiteral("Fach ") + aKurz + QStringLiteral(" sollte erst aus Kursdatei (Kurs ") +
                         aKurse.Kurzform(k) + QStringLiteral(") entfernt werden!"));
        break;
    }
    return warnungen;
}

void FachLoeschen(const QString& aKurz) {
    FaecherDatei->DatensatzLoeschen(aKurz);
}

void FachdateiLeeren() {
    FaecherDatei->DateiLeeren(QString());
}

void FachdateiVorbesetzen() {
    FaecherDatei->Vorbesetzen(PfadVorbesetzenSe + QStringLiteral("/Fach"), Grunddaten.Bundesland);
}

QString AusFachwahlenFrage(const QString& aKurz) {
    return QStringLiteral("Fach ") + aKurz + QStringLiteral(" wird aus den Fachwahlen sämtlicher Schüler entfernt.");
}

QString AusFachwahlenEntfernen(const QString& aKurz) {
    // The subject leaves every student's choices or none.
    return JahrgangGanzAendern([&] {
        // anzahl is the count FachAusFachwahlenEntfernen returns, shown in the report, e.g. "Fach
        // M wurde bei 12 Schülern entfernt."
        const int anzahl = SchuelerDatei->FachAusFachwahlenEntfernen(aKurz);
        SchuelerDatei->TableIntoArray();
        return QStringLiteral("Fach ") + aKurz + QStringLiteral(" wurde bei ") + QString::number(anzahl) +
               QStringLiteral(" Schülern entfernt.");
    });
}

void FachReihenfolgeSpeichern(const QStringList& aReihenfolge) {
    // When JahrgangIni is null, the order is dropped without a message.
    if (JahrgangIni)
        ListeInIniSchreiben(*JahrgangIni, QStringLiteral("SortierungFach"), aReihenfolge);
}
