/*
 * Checks that the short forms referred to by courses, students and rails exist in the subject,
 * teacher, class and course tables, and makes a report line for each one that does not. Bericht is
 * the only state: every finding sets its flag, and the text is kept only when the caller asked for
 * a list. The checks run one after another over the 1-based arrays, so the lines come grouped by
 * kind of check, not by object.
 */
#include "coursedata/data_check.h"

namespace {

// Collects the report lines, or only whether there is one.
class Bericht {
public:
    // Any mode other than 1, or a null list, leaves m_liste null, so Melden only records that
    // something was found.
    Bericht(int aModus, QStringList* aListe) : m_liste(aModus == 1 ? aListe : nullptr) {}

    void Melden(const QString& aObjekt, const QString& aMeldung) {
        // The flag is set before the list is tested, so a run without a list still returns true on
        // the first finding.
        m_gefunden = true;
        if (m_liste)
            m_liste->append(QStringLiteral("Schüler <") + aObjekt + QStringLiteral(">: ") + aMeldung);
    }
    bool Gefunden() const { return m_gefunden; }

private:
    QStringList* m_liste;
    bool m_gefunden = false;
};

QString KursObjekt(const tRecSeKurs& aKurs) {
    return QStringLiteral("Kurs ") + aKurs.kKurzform.toString();
}

QString NichtInDatei(const QString& aArt, const QString& aWert, const QString& aDatei) {
    return aArt + QLatin1Char(' ') + aWert + QStringLiteral(" nicht in ") + aDatei + QLatin1Char('.');
}

} // namespace

bool DatenIntegritaetPruefen(const TClassLehrer& aLehrer, const TClassFaecher& aFaecher, const TClassKlassen& aKlassen,
                             const TClassKurse& aKurse, const TClassSchueler& aSchueler,
                             const TClassSchienen& aSchienen, int aModus, QStringList* aListe) {
    Bericht bericht(aModus, aListe);
    const QString fachdatei = QStringLiteral("Fachdatei");
    const QString kursdatei = QStringLiteral("Kursdatei");

    for (int i = 1; i <= aKurse.AnzKurse; ++i) {
        const tRecSeKurs& kurs = (*aKurse.Kurse)[i];
        const QString fach = kurs.kFach.toString();
        // An empty subject is a finding in itself. An Index result of 0 is treated as a subject
        // that is not in the subject table.
        if (fach.isEmpty())
            bericht.Melden(KursObjekt(kurs), QStringLiteral("Kein Fach eingetragen."));
        else if (aFaecher.Index(fach) == 0)
            bericht.Melden(KursObjekt(kurs), NichtInDatei(QStringLiteral("Fach"), fach, fachdatei));
    }
    for (int i = 1; i <= aKurse.AnzKurse; ++i) {
        const tRecSeKurs& kurs = (*aKurse.Kurse)[i];
        const QString leiter = kurs.kKursleiter.toString();
        // An empty course leader is allowed; only a non-empty one has to appear in the teacher
        // table.
        if (!leiter.isEmpty() && aLehrer.Index(leiter) == 0)
            bericht.Melden(KursObjekt(kurs),
                           NichtInDatei(QStringLiteral("Kursleiter"), leiter, QStringLiteral("Lehrerdatei")));
    }
    for (int i = 1; i <= aKurse.AnzKurse; ++i) {
        const tRecSeKurs& kurs = (*aKurse.Kurse)[i];
        if (kurs.kStunden <= 0)
            bericht.Melden(KursObjekt(kurs), QStringLiteral("Unzulässige Stundenzahl."));
    }

    const auto schuelerObjekt = [&](int i) { return QStringLiteral("Schüler ") + aSchueler.Name(i); };
    for (int i = 1; i <= aSchueler.AnzSchueler; ++i) {
        const tRecSeSchueler& s = (*aSchueler.Schueler)[i];
        // Each student has 15 subject slots, and empty slots are passed over.
        for (int f = 1; f <= 15; ++f) {
            const QString fach = s.sFach[f].toString();
            if (!fach.isEmpty() && aFaecher.Index(fach) == 0)
                bericht.Melden(schuelerObjekt(i), NichtInDatei(QStringLiteral("Fach"), fach, fachdatei));
        }
    }
    for (int i = 1; i <= aSchueler.AnzSchueler; ++i) {
        const QString klasse = (*aSchueler.Schueler)[i].sKlasse.toString();
        if (!klasse.isEmpty() && aKlassen.Index(klasse) == 0)
            bericht.Melden(schuelerObjekt(i),
                           NichtInDatei(QStringLiteral("Klasse"), klasse, QStringLiteral("Klassendatei")));
    }
    for (int i = 1; i <= aSchueler.AnzSchueler; ++i) {
        const tRecSeSchueler& s = (*aSchueler.Schueler)[i];
        for (int k = 1; k <= 15; ++k) {
            const QString kurs = s.sKurs[k].toString();
            if (!kurs.isEmpty() && aKurse.Index(kurs) == 0)
                bericht.Melden(schuelerObjekt(i), NichtInDatei(QStringLiteral("Kurs"), kurs, kursdatei));
        }
    }

    // Rails are walked up to MaxSchienen with 20 course slots each, and empty slots are skipped.
    for (int r = 1; r <= MaxSchienen; ++r) {
        for (int k = 1; k <= 20; ++k) {
            const QString kurs = (*aSchienen.Schienen)[r].siKurs[k].toString();
            if (!kurs.isEmpty() && aKurse.Index(kurs) == 0)
                bericht.Melden(QStringLiteral("Schiene ") + QString::number(r),
                               NichtInDatei(QStringLiteral("Kurs"), kurs, kursdatei));
        }
    }
    // True when at least one finding was made, in any mode.
    return bericht.Gefunden();
}
