/*
 * Translates subject kinds into portal subject numbers and short forms through a table of 31
 * entries indexed by kind. Through the loaded subject list, it also resolves a school short form
 * to its kind, and so to the portal's number or short form. On that basis every student's subject
 * entries are rewritten, so that subjects with the same portal number share one short form. For
 * each grade it also builds the ordered list of written subjects that have participants, and
 * records the first of them as the grade's current subject.
 */
#include "exams/portal_subjects.h"

#include "exams/portal_data.h"
#include "foundation/files/basic_data.h"

#include <QSet>

#include <array>

namespace {

// One table entry: portal subject number and portal short form; number 0 marks a kind with no
// portal subject.
struct PortalFach {
    int id;
    const char* kurz;
};

// Kinds 0 to 30; kind 23 (another foreign language) keeps its own short form.
constexpr std::array<PortalFach, 31> PortalFaecher{{
    {0, ""},    {12, "GE"},  {35, "G/R/W"}, {11, "GEO"}, {2, "MA"},   {9, "BIO"},   {6, "CH"},    {17, "PH"},
    {10, "RE"}, {14, "RE"},  {8, "ETH"},    {18, "SPO"}, {3, "DE"},   {5, "SOR"},   {4, "EN"},    {34, "FR"},
    {34, "GR"}, {34, "ITA"}, {34, "LA"},    {34, "POL"}, {34, "RU"},  {34, "SPA"},  {34, "TSC"},  {0, ""},
    {15, "KU"}, {16, "MU"},  {13, "INF"},   {33, "NK"},  {32, "WTH"}, {37, "gErs"}, {36, "SONS"},
}};

bool ArtInTabelle(int aFachart) {
    // Guards the table index; kinds below 0 or above 30 are treated as unmapped.
    return aFachart >= 0 && aFachart < int(PortalFaecher.size());
}

const tRecSeFach* BekanntesFach(const QString& aKurz) {
    const TClassFaecher& f = Schulportal->Faecher;
    const int nr = f.Index(aKurz);
    // Null when the subject list's Index gives 0 for the short form.
    return nr == 0 ? nullptr : &(*f.Faecher)[nr];
}

// The kind groups of the written subject lists in federal state 13; the last takes
// every other kind of 0 to 100.
bool InGruppe(int aGruppe, int aFachart) {
    switch (aGruppe) {
    case 0:
        return aFachart == 12 || aFachart == 13;
    case 1:
        return aFachart == 4;
    case 2:
        return aFachart == 14;
    case 3:
        return aFachart >= 5 && aFachart <= 7;
    default:
        return aFachart >= 0 && aFachart <= 100 && !InGruppe(0, aFachart) && !InGruppe(1, aFachart) &&
               !InGruppe(2, aFachart) && !InGruppe(3, aFachart);
    }
}

} // namespace

// Gives 0 outside 0..30 and for kinds 0 and 23, whose entries carry number 0.
int PortalFachIdArt(int aFachart) {
    return ArtInTabelle(aFachart) ? PortalFaecher[std::size_t(aFachart)].id : 0;
}

QString PortalFachKurzArt(int aFachart) {
    // Kind 23 has number 0, so it returns an empty string here, and PortalFachKurz then falls back
    // to the school's own short form.
    if (PortalFachIdArt(aFachart) == 0)
        return {};
    return QString::fromLatin1(PortalFaecher[std::size_t(aFachart)].kurz);
}

int PortalFachId(const QString& aKurz) {
    const tRecSeFach* fach = BekanntesFach(aKurz);
    return fach ? PortalFachIdArt(fach->fArt) : 0;
}

// Unknown subjects and kinds without a portal short form keep the given text unchanged.
QString PortalFachKurz(const QString& aKurz) {
    const tRecSeFach* fach = BekanntesFach(aKurz);
    const QString kurz = fach ? PortalFachKurzArt(fach->fArt) : QString();
    return kurz.isEmpty() ? aKurz : kurz;
}

QString FachVereinheitlichen(const QString& aKurz) {
    // Unknown subjects and those with portal number 0 are left as given.
    const int id = PortalFachId(aKurz);
    if (id == 0)
        return aKurz;
    const TClassFaecher& f = Schulportal->Faecher;
    // The first subject in list order with the same portal number wins, and its short form is cut
    // to 5 characters. Kinds 15 to 22 all map to 34, so every such language becomes the first of
    // them in the subject list.
    for (int i = 1; i <= f.AnzFaecher; ++i) {
        if (PortalFachIdArt((*f.Faecher)[i].fArt) == id)
            return f.Kurzform(i).left(5);
    }
    return aKurz;
}

void PruefungsfaecherVereinheitlichen() {
    TClassSchueler& schueler = Schulportal->Schueler;
    // Empty entries are skipped; the rest are replaced by their unified short form.
    const auto vereinheitlichen = [](auto& aFach) {
        if (!aFach.isEmpty())
            aFach = FachVereinheitlichen(aFach.toString());
    };
    for (int i = 1; i <= schueler.AnzSchueler; ++i) {
        tRecSeSchueler& s = (*schueler.Schueler)[i];
        // Slot counts per student: 15 subjects, 5 exam subjects and 4 further exam-subject slots.
        for (int k = 1; k <= 15; ++k)
            vereinheitlichen(s.sFach[k]);
        for (int k = 1; k <= 5; ++k)
            vereinheitlichen(s.sPrFach[k]);
        for (int k = 1; k <= 4; ++k)
            vereinheitlichen(s.sPrSFach[k]);
    }
}

QStringList SchriftlicheFaecherListe(int aStufe) {
    const TClassFaecher& f = Schulportal->Faecher;
    tSchulportalStufe& stufe = Schulportal->Stufe(aStufe);
    // In federal state 13, five passes run in fixed group order: kinds 12 and 13, then 4, then 14,
    // then 5 to 7, then the rest. Within each group the order follows the subject list; elsewhere
    // a single pass takes kinds 0 to 100.
    const bool sachsen = Grunddaten.Bundesland == 13;
    const int gruppen = sachsen ? 5 : 1;
    QStringList liste;
    QSet<QString> schon;
    for (int g = 0; g < gruppen; ++g) {
        for (int i = 1; i <= f.AnzFaecher; ++i) {
            const int art = (*f.Faecher)[i].fArt;
            if (sachsen ? !InGruppe(g, art) : (art < 0 || art > 100))
                continue;
            const tRecFachNotenSchr& noten = (*stufe.NotenSchr)[i];
            const QString kurz = f.Kurzform(i);
            // Only subjects with written participants are listed, and a short form already listed,
            // for example one shared by two subjects, is dropped.
            if (TeilnehmerAnzahl(noten, 0, 0) > 0 && !schon.contains(kurz)) {
                schon.insert(kurz);
                liste.append(kurz);
            }
        }
    }
    // The current subject becomes the first listed one, or 0 when the list is empty.
    stufe.AktFach = liste.isEmpty() ? 0 : f.Index(liste.first());
    return liste;
}

void SchriftlichesFachSetzen(int aStufe, const QString& aKurz) {
    Schulportal->Stufe(aStufe).AktFach = Schulportal->Faecher.Index(aKurz);
}
