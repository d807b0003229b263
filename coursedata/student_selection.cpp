/*
 * Lets the user pick a set of students, either by name or by class, and keeps the chosen names in
 * a section of the selection ini. Both dialogs go through hooks assigned elsewhere.
 * SchuelerAuswahlBearbeiten reads the stored selection and builds the lists to choose from. It
 * then shows the two-list picker, writes the result back, and turns the chosen entries into plain
 * student names.
 */
#include "coursedata/student_selection.h"

#include "foundation/core/dialogs.h"
#include "foundation/text/german_format.h"

#include <algorithm>

// Both hooks are empty until assigned, and SchuelerAuswahlBearbeiten returns false while either
// one is missing.
FrageBoxFunktion FrageBoxHook;
AuswahlListenFunktion AuswahlListenHook;

namespace {

// The stable sort keeps the input order of names that GermanFormat::compareNames treats as equal.
void Sortieren(QStringList& aListe) {
    std::stable_sort(aListe.begin(), aListe.end(),
                     [](const QString& a, const QString& b) { return GermanFormat::compareNames(a, b) < 0; });
}

} // namespace

void SchuelerAuswahlLesen(int aModus, const QString& aSektion, const TClassSchueler& aSchueler,
                          const TMemIniFile& aAuswahlIni, QStringList& aListe) {
    aListe.clear();
    // Mode 1 (by class) never loads a stored selection, so it starts from an empty list.
    if (aModus == 1 || aSektion.isEmpty())
        return;
    for (int i = 1; i <= aSchueler.AnzSchueler; ++i) {
        // The keys "1" up to the student count are read. A name that IndexName cannot find is
        // dropped.
        const QString name = aAuswahlIni.ReadString(aSektion, QString::number(i), QString());
        if (aSchueler.IndexName(name) != 0)
            aListe.append(name);
    }
}

void SchuelerAuswahlSchreiben(int aModus, const QString& aSektion, const TClassSchueler& aSchueler,
                              TMemIniFile& aAuswahlIni, const QStringList& aListe) {
    // A selection made by class is never stored.
    if (aModus == 1)
        return;
    QStringList namen;
    // Names are written in the order of the students array, not the order of aListe.
    for (int i = 1; i <= aSchueler.AnzSchueler; ++i) {
        const QString name = aSchueler.Name(i);
        if (aListe.contains(name))
            namen.append(name);
    }
    aAuswahlIni.ReplaceSection(aSektion, namen);
}

bool SchuelerAuswahlBearbeiten(const QString& aSektion, const QString& aSektion2, const TClassSchueler& aSchueler,
                               TMemIniFile& aAuswahlIni, QStringList& aListe) {
    if (!FrageBoxHook || !AuswahlListenHook)
        return false;
    bool nachKlasse = false;
    bool wert2 = false;
    bool wert3 = false;
    // Only nachKlasse is used after the call; wert2 and wert3 are ignored.
    if (!FrageBoxHook(QString(), aSektion, QStringLiteral("Auswahl nach Klasse"), QString(), QString(), nachKlasse,
                      wert2, wert3))
        return false;
    const int modus = nachKlasse ? 1 : 0;
    // A non-empty aSektion2 replaces aSektion for both reading and writing.
    const QString sektion = aSektion2.isEmpty() ? aSektion : aSektion2;

    SchuelerAuswahlLesen(modus, sektion, aSchueler, aAuswahlIni, aListe);
    Sortieren(aListe);
    QStringList arbeit;
    QStringList arbeit2;

    if (modus == 1) {
        aSchueler.KlassenLesen(arbeit);
        // Students without a class give no class to choose.
        arbeit.removeAll(QString());
        if (arbeit.isEmpty()) {
            MessageDlg(QStringLiteral("Keine Klassen gefunden."), MessageKind::Error, mbOK);
            return false;
        }
        Sortieren(arbeit);
        // The first picker chooses classes; the chosen ones arrive in arbeit2.
        if (!AuswahlListenHook(arbeit, arbeit2, QStringLiteral("Auswahl...")) || arbeit2.isEmpty())
            return false;
        for (int i = 1; i <= aSchueler.AnzSchueler; ++i) {
            // Students of the chosen classes become the preselected side of the second picker, in
            // their NameKlasse form.
            if (arbeit2.contains((*aSchueler.Schueler)[i].sKlasse.toString()))
                aListe.append(aSchueler.NameKlasse(i));
        }
        Sortieren(aListe);
        // The classes not chosen stay on the side of the entries not chosen.
    } else {
        // In name mode, the side to choose from holds every student not already preselected.
        for (int i = 1; i <= aSchueler.AnzSchueler; ++i) {
            const QString name = aSchueler.Name(i);
            if (!aListe.contains(name))
                arbeit.append(name);
        }
        Sortieren(arbeit);
    }

    if (!AuswahlListenHook(arbeit, aListe, QStringLiteral("Auswahl...")) || aListe.isEmpty())
        return false;
    SchuelerAuswahlSchreiben(modus, sektion, aSchueler, aAuswahlIni, aListe);

    const QStringList gewaehlt = aListe;
    aListe.clear();
    for (const QString& eintrag : gewaehlt) {
        // Each entry is resolved back to a student number in the form it was listed in, and
        // entries that cannot be found are dropped.
        const int nr = modus == 1 ? aSchueler.IndexNameKlasse(eintrag) : aSchueler.IndexName(eintrag);
        if (nr > 0)
            aListe.append(aSchueler.Name(nr));
    }
    return true;
}
