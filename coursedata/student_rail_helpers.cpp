/*
 * Provides look-ups over the 1-based students, subjects, classes and rails arrays. Each function
 * that takes a student number checks it with SchuelerGueltig before reading a record. Students
 * have 15 subject and 15 course slots, and rails have 20 course slots. Some comparisons use the
 * stored ShortString bytes and others the decoded text. The hash builders compute in a single pass
 * what repeated single look-ups would compute one call at a time.
 */
#include "coursedata/student_rail_helpers.h"

bool SchuelerGueltig(int aNr, const TClassSchueler& aSchueler) {
    return aNr >= 1 && aNr <= aSchueler.AnzSchueler;
}

int SchuelerKursIndex(const QString& aKurs, int aNr, const TClassSchueler& aSchueler) {
    // aKurs is converted and cut to 8 characters first, so "Englisch-LK" matches a slot that holds
    // "Englisch".
    const StrKurzKu kurs(aKurs);
    // The emptiness check runs after conversion, so it sees the text as it would be stored.
    if (kurs.isEmpty() || !SchuelerGueltig(aNr, aSchueler))
        return 0;
    const tRecSeSchueler& s = (*aSchueler.Schueler)[aNr];
    for (int i = 1; i <= 15; ++i) {
        if (s.sKurs[i] == kurs)
            return i;
    }
    return 0;
}

// Only the sFach and sKurs slots are emptied; the examination subject slots stay as they are.
void SchuelerFachwahlLoeschen(int aNr, int /*aUnbenutzt*/, TClassSchueler& aSchueler) {
    if (!SchuelerGueltig(aNr, aSchueler))
        return;
    tRecSeSchueler& s = (*aSchueler.Schueler)[aNr];
    for (int i = 1; i <= 15; ++i) {
        s.sFach[i].clear();
        s.sKurs[i].clear();
    }
}

int SchuelerStundenzahl(int aNr, int /*aUnbenutzt*/, const TClassSchueler& aSchueler, const TClassFaecher& aFaecher) {
    if (!SchuelerGueltig(aNr, aSchueler))
        return 0;
    const tRecSeSchueler& s = (*aSchueler.Schueler)[aNr];
    int summe = 0;
    for (int i = 1; i <= 15; ++i) {
        if (s.sFach[i].isEmpty())
            continue;
        // A subject that is not found gives 0, and its hours are skipped.
        const int fach = aFaecher.Index(s.sFach[i].toString());
        if (fach > 0)
            summe += (*aFaecher.Faecher)[fach].fStunden;
    }
    return summe;
}

void FachReihenfolgeLesen(QStringList& /*aListe*/, const TClassFaecher& /*aFaecher*/) {}

void ListeInIniSchreiben(TMemIniFile& aJahrgangIni, const QString& aSektion, const QStringList& aListe) {
    // The whole section is replaced, so keys that are not in aListe disappear from it.
    aJahrgangIni.ReplaceSection(aSektion, aListe);
}

bool SchieneEnthaeltKurs(const QString& aKurs, int aSchiene, const TClassSchienen& aSchienen) {
    // Rails are numbered 1..MaxSchienen; an empty aKurs or a number outside that range gives
    // false.
    if (aKurs.isEmpty() || aSchiene < 1 || aSchiene > MaxSchienen)
        return false;
    const tRecSeSchiene& schiene = (*aSchienen.Schienen)[aSchiene];
    for (int k = 1; k <= 20; ++k) {
        // The comparison uses the decoded text against aKurs as passed, without the cut to 8
        // characters that SchuelerKursIndex applies.
        if (schiene.siKurs[k].toString() == aKurs)
            return true;
    }
    return false;
}

QHash<QString, int> SchuelerNamenIndex(const TClassSchueler& aSchueler) {
    QHash<QString, int> index;
    index.reserve(aSchueler.AnzSchueler);
    for (int i = 1; i <= aSchueler.AnzSchueler; ++i) {
        const QString name = aSchueler.Name(i);
        if (!index.contains(name)) // the first of equal names, as IndexName finds it
            index.insert(name, i);
    }
    return index;
}

QHash<QString, QList<int>> KursSchienenIndex(const TClassSchienen& aSchienen) {
    QHash<QString, QList<int>> index;
    // Keys are the decoded course texts, and empty slots are skipped.
    for (int k = 1; k <= MaxSchienen; ++k) {
        const tRecSeSchiene& schiene = (*aSchienen.Schienen)[k];
        for (int i = 1; i <= 20; ++i) {
            if (schiene.siKurs[i].isEmpty())
                continue;
            QList<int>& schienen = index[schiene.siKurs[i].toString()];
            // Rails are visited in ascending order, so checking the last entry is enough to add
            // each rail once. For example, a course in slots 3 and 7 of rail 2 and slot 1 of rail
            // 5 gives [2, 5].
            if (schienen.isEmpty() || schienen.last() != k)
                schienen << k;
        }
    }
    return index;
}

QHash<QString, int> KursSchuelerZahlen(const TClassSchueler& aSchueler) {
    QHash<QString, int> zahlen;
    for (int nr = 1; nr <= aSchueler.AnzSchueler; ++nr) {
        const tRecSeSchueler& s = (*aSchueler.Schueler)[nr];
        for (int i = 1; i <= 15; ++i) {
            if (s.sKurs[i].isEmpty())
                continue;
            bool frueher = false; // a course in two slots counts the student once
            // Only earlier slots are checked. If slots 2 and 9 both hold "Ch", the course is
            // counted at i=2 and skipped at i=9.
            for (int j = 1; j < i && !frueher; ++j)
                frueher = s.sKurs[j] == s.sKurs[i];
            if (!frueher)
                ++zahlen[s.sKurs[i].toString()];
        }
    }
    return zahlen;
}

bool SchuelerHatKursInSchiene(int aNr, int aSchiene, const TClassSchueler& aSchueler, const TClassSchienen& aSchienen) {
    if (!SchuelerGueltig(aNr, aSchueler) || aSchiene < 1 || aSchiene > MaxSchienen)
        return false;
    const tRecSeSchiene& schiene = (*aSchienen.Schienen)[aSchiene];
    const tRecSeSchueler& s = (*aSchueler.Schueler)[aNr];
    // Compared as stored: no text conversion in this hot loop of the print lists.
    for (int k = 1; k <= 20; ++k) {
        // Empty rail slots are skipped; otherwise they would match the student's empty course
        // slots.
        if (schiene.siKurs[k].isEmpty())
            continue;
        for (int i = 1; i <= 15; ++i) {
            if (s.sKurs[i] == schiene.siKurs[k])
                return true;
        }
    }
    return false;
}

QString NoteText(int aNote) {
    // Marks 1 to 6 print as digits; 0, a negative number or 7 gives an empty string.
    return aNote >= 1 && aNote <= 6 ? QString::number(aNote) : QString();
}

int SchuelerStufe(int aNr, const TClassSchueler& aSchueler, const TClassKlassen& aKlassen) {
    if (!SchuelerGueltig(aNr, aSchueler))
        return 0;
    const StrKurzKl& klasse = (*aSchueler.Schueler)[aNr].sKlasse;
    if (klasse.isEmpty())
        return 0;
    // A class that is not in the array gives grade 0.
    const int k = aKlassen.Index(klasse.toString());
    return k > 0 ? (*aKlassen.Klassen)[k].kStufe : 0;
}

bool IstPruefungsschueler(int aArt, int aNr, bool aOhneKeinePruefung, const TClassSchueler& aSchueler,
                          const TClassKlassen& aKlassen) {
    if (!SchuelerGueltig(aNr, aSchueler))
        return false;
    const tRecSeSchueler& s = (*aSchueler.Schueler)[aNr];
    // Students marked sKeinePruefung are excluded only when the caller asks for it.
    if (aOhneKeinePruefung && s.sKeinePruefung)
        return false;
    const int stufe = SchuelerStufe(aNr, aSchueler, aKlassen);
    if (stufe != 9 && stufe != 10)
        return false;
    if (aArt == 10)
        return stufe == 10;
    // A grade-9 student qualifies through the sBildungsgangHS flag or a non-empty first sPrSFach
    // slot.
    return stufe == 9 && (s.sBildungsgangHS || !s.sPrSFach[1].isEmpty());
}
