/*
 * Renames the short form of a subject, course, class or teacher. The command asks for the new
 * text, checks it against the field limits and the existing keys, and then runs the cascade. The
 * cascade first changes the key record and then each reference listed for that key kind.
 * Master-data tables edit their record arrays and are always rewritten with Data.FromArray. The
 * examination-planning files reload their arrays with TableIntoArray before editing and are
 * rewritten only when a field changed. ShortString fields cut the new text to their own width when
 * it is assigned.
 */
#include "coursedata/short_form_renames.h"

#include "coursedata/file_objects.h"
#include "coursedata/key_references.h"
#include "coursedata/master_data_field_limits.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/dialogs.h"

namespace {

// The field, read as text, equals svon exactly: it takes snach, cut to its width.
template <int N> bool Ersetzen(ShortString<N>& feld, const QString& svon, const QString& snach) {
    // The match is exact on the decoded text, with letter case significant. The command's look-up
    // ignores the case of a to z, but this comparison does not.
    if (feld.toString() != svon)
        return false;
    // This goes through ShortString's QString assignment, which converts to Windows-1252 and cuts
    // to N. For example, snach "Mathe1" written into a ShortString<5> field is stored as "Mathe".
    feld = snach;
    return true;
}

// Overload for fields held as plain QString: snach is stored as it is, with nothing cut.
bool Ersetzen(QString& feld, const QString& svon, const QString& snach) {
    if (feld != svon)
        return false;
    feld = snach;
    return true;
}

// Visits slots 1..M of the OneBased array and replaces every slot that matches, not just the
// first. It returns true when at least one slot changed.
template <typename Feld, int M>
bool ErsetzenAlle(OneBased<Feld, M>& felder, const QString& svon, const QString& snach) {
    bool ersetzt = false;
    for (int i = 1; i <= M; ++i)
        ersetzt |= Ersetzen(felder[i], svon, snach);
    return ersetzt;
}

// The key of the first record 1..anz that equals avon; the array is not sorted again,
// so the record keeps its place until the next rebuild.
template <typename Arr, typename Feld>
void ErstenSchluesselErsetzen(Arr& arr, int anz, const QString& avon, const QString& anach, Feld feld) {
    // Stops at the first match, so only one record takes the new key even if several hold avon.
    // Nothing reports whether a match was found.
    for (int i = 1; i <= anz; ++i) {
        if (Ersetzen(feld(arr[i]), avon, anach))
            return;
    }
}

} // namespace

// ---- the keys

bool TFaecherDatei::KurzformAendern(const QString& avon, const QString& anach) {
    // The result is true even when no record matched, so the cascade in KurzformUmbenennen always
    // goes on to the references.
    ErstenSchluesselErsetzen(*Arr.Faecher, Arr.AnzFaecher, avon, anach,
                             [](tRecSeFach& r) -> StrKurzFa& { return r.fKurzform; });
    // The table is rebuilt from the array whether or not a key changed.
    Data.FromArray(Arr.Faecher, Arr.AnzFaecher);
    return true;
}

bool TKlassenDatei::KurzformAendern(const QString& avon, const QString& anach) {
    // Same pattern as for subjects. Class short forms are StrKurzKl, so anach is cut to 10
    // characters here, and to 8 for courses and 5 for teachers.
    ErstenSchluesselErsetzen(*Arr.Klassen, Arr.AnzKlassen, avon, anach,
                             [](tRecSeKlasse& r) -> StrKurzKl& { return r.kKurzform; });
    Data.FromArray(Arr.Klassen, Arr.AnzKlassen);
    return true;
}

bool TKurseDatei::KurzformAendern(const QString& avon, const QString& anach) {
    ErstenSchluesselErsetzen(*Arr.Kurse, Arr.AnzKurse, avon, anach,
                             [](tRecSeKurs& r) -> StrKurzKu& { return r.kKurzform; });
    Data.FromArray(Arr.Kurse, Arr.AnzKurse);
    return true;
}

bool TLehrerDatei::KurzformAendern(const QString& avon, const QString& anach) {
    ErstenSchluesselErsetzen(*Arr.Lehrer, Arr.AnzLehrer, avon, anach,
                             [](tRecSeLehrer& r) -> StrKurzLe& { return r.lKurzform; });
    Data.FromArray(Arr.Lehrer, Arr.AnzLehrer);
    return true;
}

// ---- references in the master-data tables: the table is rewritten in any case

void TKlassenDatei::KurzformAendernFach(const QString& svon, const QString& snach) {
    // Each class's subject slots are checked, and every matching slot is replaced.
    for (int i = 1; i <= Arr.AnzKlassen; ++i)
        ErsetzenAlle((*Arr.Klassen)[i].kFach, svon, snach);
    Data.FromArray(Arr.Klassen, Arr.AnzKlassen);
}

void TKlassenDatei::KurzformAendernLehrer(const QString& svon, const QString& snach) {
    // The class teacher, the second teacher and each subject-teacher slot are checked
    // independently, so a teacher who fills several roles is renamed in all of them.
    for (int i = 1; i <= Arr.AnzKlassen; ++i) {
        tRecSeKlasse& k = (*Arr.Klassen)[i];
        Ersetzen(k.kLehrer, svon, snach);
        Ersetzen(k.kLehrer2, svon, snach);
        ErsetzenAlle(k.kFachlehrer, svon, snach);
    }
    Data.FromArray(Arr.Klassen, Arr.AnzKlassen);
}

void TKurseDatei::KurzformAendernFach(const QString& svon, const QString& snach) {
    for (int i = 1; i <= Arr.AnzKurse; ++i)
        Ersetzen((*Arr.Kurse)[i].kFach, svon, snach);
    Data.FromArray(Arr.Kurse, Arr.AnzKurse);
}

void TKurseDatei::KurzformAendernLehrer(const QString& svon, const QString& snach) {
    for (int i = 1; i <= Arr.AnzKurse; ++i)
        Ersetzen((*Arr.Kurse)[i].kKursleiter, svon, snach);
    Data.FromArray(Arr.Kurse, Arr.AnzKurse);
}

void TLehrerDatei::KurzformAendernFach(const QString& svon, const QString& snach) {
    // Every subject slot of every teacher record is checked.
    for (int i = 1; i <= Arr.AnzLehrer; ++i)
        ErsetzenAlle((*Arr.Lehrer)[i].lFach, svon, snach);
    Data.FromArray(Arr.Lehrer, Arr.AnzLehrer);
}

void TSchuelerDatei::KurzformAendernFach(const QString& svon, const QString& snach) {
    // Three slot lists are renamed for each student: the subjects, sPrFach and sPrSFach.
    for (int i = 1; i <= Arr.AnzSchueler; ++i) {
        tRecSeSchueler& s = (*Arr.Schueler)[i];
        ErsetzenAlle(s.sFach, svon, snach);
        ErsetzenAlle(s.sPrFach, svon, snach);
        ErsetzenAlle(s.sPrSFach, svon, snach);
    }
    Data.FromArray(Arr.Schueler, Arr.AnzSchueler);
}

void TSchuelerDatei::KurzformAendernKlasse(const QString& svon, const QString& snach) {
    // Only the student's single class field refers to a class.
    for (int i = 1; i <= Arr.AnzSchueler; ++i)
        Ersetzen((*Arr.Schueler)[i].sKlasse, svon, snach);
    Data.FromArray(Arr.Schueler, Arr.AnzSchueler);
}

void TSchuelerDatei::KurzformAendernKurs(const QString& svon, const QString& snach) {
    for (int i = 1; i <= Arr.AnzSchueler; ++i)
        ErsetzenAlle((*Arr.Schueler)[i].sKurs, svon, snach);
    Data.FromArray(Arr.Schueler, Arr.AnzSchueler);
}

void TSchienenDatei::KurzformAendernKurs(const QString& svon, const QString& snach) {
    // Loops over the fixed MaxSchienen rails rather than a record count, which is why FromArray
    // takes no count here.
    for (int nr = 1; nr <= MaxSchienen; ++nr)
        ErsetzenAlle((*Arr.Schienen)[nr].siKurs, svon, snach);
    Data.FromArray(Arr.Schienen);
}

// ---- references in the examination planning: rebuilt from the table first, and
// the table rewritten only when something changed

void TPpFpaDatei::KurzformAendernLehrer(const QString& svon, const QString& snach) {
    // The array is reloaded from the table before editing. Without this, the FromArray below could
    // write older array contents back over the table.
    TableIntoArray();
    bool ersetzt = false;
    for (int i = 1; i <= Arr.AnzPpFpa; ++i)
        ersetzt |= ErsetzenAlle((*Arr.PpFpa)[i].Lehrer, svon, snach);
    // The table is left untouched when no Lehrer slot held svon.
    if (ersetzt)
        Data.FromArray(Arr.PpFpa, Arr.AnzPpFpa);
}

void TPpAufsichtenDatei::KurzformAendernLehrer(const QString& svon, const QString& snach) {
    // Same reload, replace and conditional rewrite as for the PpFpa records.
    TableIntoArray();
    bool ersetzt = false;
    for (int i = 1; i <= Arr.AnzAufsichten; ++i)
        ersetzt |= ErsetzenAlle((*Arr.Aufsichten)[i].Lehrer, svon, snach);
    if (ersetzt)
        Data.FromArray(Arr.Aufsichten, Arr.AnzAufsichten);
}

void TPruefungenDatei::KurzformAendernLehrer(const QString& svon, const QString& snach) {
    // Same reload, replace and conditional rewrite as for the PpFpa records.
    TableIntoArray();
    bool ersetzt = false;
    for (int i = 1; i <= Arr.AnzPruefungen; ++i)
        ersetzt |= ErsetzenAlle((*Arr.Pruefungen)[i].Lehrer, svon, snach);
    if (ersetzt)
        Data.FromArray(Arr.Pruefungen, Arr.AnzPruefungen);
}

// ---- the cascades of the windows

namespace {

// The key, then every reference of the one list the cascade reaches, in its order.
template <typename Datei>
void KurzformUmbenennen(Datei& aDatei, TSchluesselArt aArt, const QString& avon, const QString& anach) {
    // A short form is renamed in every table or in none.
    JahrgangGanzAendern([&] {
        // When the key record reports failure, no reference is renamed.
        if (!aDatei.KurzformAendern(avon, anach))
            return;
        // Only entries of the matching key kind that have an Umbenennen function run, in the order
        // the list returns them.
        for (const TSchluesselVerweis& verweis : SchluesselVerweise()) {
            if (verweis.Art == aArt && verweis.Umbenennen)
                verweis.Umbenennen(avon, anach);
        }
    });
}

} // namespace

// Each wrapper pairs one file object with its key kind.
void FachKurzformUmbenennen(const QString& avon, const QString& anach) {
    KurzformUmbenennen(*FaecherDatei, TSchluesselArt::Fach, avon, anach);
}

void KursKurzformUmbenennen(const QString& avon, const QString& anach) {
    KurzformUmbenennen(*KurseDatei, TSchluesselArt::Kurs, avon, anach);
}

void KlasseKurzformUmbenennen(const QString& avon, const QString& anach) {
    KurzformUmbenennen(*KlassenDatei, TSchluesselArt::Klasse, avon, anach);
}

void LehrerKurzformUmbenennen(const QString& avon, const QString& anach) {
    KurzformUmbenennen(*LehrerDatei, TSchluesselArt::Lehrer, avon, anach);
}

namespace {

// The checks run in a fixed order: empty old key, the dialog, the field limits, an unchanged
// answer, an existing key, and then the rename. Only the last step changes any data.
template <typename Index, typename Umbenennen>
KurzformAendernErgebnis KurzformAendernBefehl(const QString& aAlt, QString& aNeu, const TFeldGrenzen& aGrenzen,
                                              Index&& index, Umbenennen&& umbenennen) {
    // An empty aAlt returns Abgebrochen before any dialog is shown.
    if (aAlt.isEmpty())
        return KurzformAendernErgebnis::Abgebrochen;
    // The input box opens with the old short form already filled in.
    QString antwort = aAlt;
    if (!DialogFacility::instance().input(QStringLiteral("Kurzform ändern"), QStringLiteral("Neuer Name:"), antwort) ||
        antwort.isEmpty())
        return KurzformAendernErgebnis::Abgebrochen;
    // Judged as it would be stored: nothing cut, no letter turned into "?", so the
    // look-up below cannot miss a short form that the new one would become.
    if (const QString fehler = FeldWertFehler(aGrenzen, antwort); !fehler.isEmpty()) {
        // The error text comes from FeldWertFehler, and nothing is renamed.
        DialogFacility::instance().message(MessageKind::Error, fehler, mbOK);
        return KurzformAendernErgebnis::Verweigert;
    }
    // This comparison is exact, so a change of letter case alone gets past it. The index check
    // below then finds aAlt itself. For example, "ma" changed to "MA" returns Vorhanden.
    if (antwort == aAlt)
        return KurzformAendernErgebnis::Abgebrochen;
    // Held by another record as the opening judges keys (letter case aside).
    if (index(antwort)) {
        DialogFacility::instance().message(
            MessageKind::Error, QStringLiteral("Kurzform \"") + antwort + QStringLiteral("\" bereits vorhanden."),
            mbOK);
        return KurzformAendernErgebnis::Vorhanden;
    }
    // The cascade runs before aNeu is set. For every other result, aNeu keeps its old value.
    umbenennen(aAlt, antwort);
    aNeu = antwort;
    return KurzformAendernErgebnis::Umbenannt;
}

} // namespace

KurzformAendernErgebnis FachKurzformAendernBefehl(const QString& aAlt, QString& aNeu) {
    return KurzformAendernBefehl(
        aAlt, aNeu, Feldgrenzen::FachKurzform(),
        [](const QString& s) {
            // A key counts as taken if it is either in the 1-based array (index above 0) or held
            // by a table row (row 0 or above).
            return FaecherDatei->Arr.Index(s, false) > 0 || FaecherDatei->Data.Table.rowHoldingKey(s) >= 0;
        },
        FachKurzformUmbenennen);
}

KurzformAendernErgebnis KursKurzformAendernBefehl(const QString& aAlt, QString& aNeu) {
    return KurzformAendernBefehl(
        aAlt, aNeu, Feldgrenzen::KursKurzform(),
        [](const QString& s) {
            return KurseDatei->Arr.Index(s, false) > 0 || KurseDatei->Data.Table.rowHoldingKey(s) >= 0;
        },
        KursKurzformUmbenennen);
}

KurzformAendernErgebnis KlasseKurzformAendernBefehl(const QString& aAlt, QString& aNeu) {
    return KurzformAendernBefehl(
        aAlt, aNeu, Feldgrenzen::KlasseKurzformGanz(),
        [](const QString& s) {
            return KlassenDatei->Arr.Index(s, false) > 0 || KlassenDatei->Data.Table.rowHoldingKey(s) >= 0;
        },
        KlasseKurzformUmbenennen);
}

KurzformAendernErgebnis LehrerKurzformAendernBefehl(const QString& aAlt, QString& aNeu) {
    return KurzformAendernBefehl(
        aAlt, aNeu, Feldgrenzen::LehrerKurzform(),
        [](const QString& s) {
            return LehrerDatei->Arr.Index(s, false) > 0 || LehrerDatei->Data.Table.rowHoldingKey(s) >= 0;
        },
        LehrerKurzformUmbenennen);
}
