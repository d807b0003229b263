/*
 * Fills the private record copies from the year group's file objects and answers course questions
 * against them: who leads a course, and how the students hold it.
 */
#include "printlists/course_copies.h"

#include "coursedata/file_objects.h"

namespace drucklisten {

void TKursKopien::Nehmen() {
    if (FaecherDatei)
        FaecherDatei->InClassKopieren(Faecher);
    if (LehrerDatei)
        LehrerDatei->InClassKopieren(Lehrer);
    if (KurseDatei)
        KurseDatei->InClassKopieren(Kurse);
    if (SchuelerDatei)
        SchuelerDatei->InClassKopieren(Schueler);
}

QString TKursKopien::Kursleiter(const tRecSeKurs& aKurs) const {
    // Goes from the course short form to the leader's short form, then through the teacher copy to
    // the long form.
    return Lehrer.KurzformZuLangform(Kurse.KursKurzformZuKursleiter(aKurs.kKurzform.toString()));
}

bool HatKurs(const tRecSeSchueler& aSchueler, const tRecSeKurs& aKurs) {
    for (int l = 1; l <= 15; ++l) {
        if (aSchueler.sKurs[l] == aKurs.kKurzform)
            return true;
    }
    return false;
}

// Counts slots, not students: a student who holds the course in two slots adds two.
int KursBelegungen(const TClassSchueler& aSchueler, const tRecSeKurs& aKurs) {
    int anzahl = 0;
    for (int i = 1; i <= aSchueler.AnzSchueler; ++i) {
        for (int l = 1; l <= 15; ++l) {
            if ((*aSchueler.Schueler)[i].sKurs[l] == aKurs.kKurzform)
                ++anzahl;
        }
    }
    return anzahl;
}

} // namespace drucklisten
