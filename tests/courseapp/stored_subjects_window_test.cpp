// "Fachdatei bearbeiten" on a year group of an earlier version: saving a subject with
// another field changed keeps what the window does not show or the user did not
// touch as the file holds it: a kind outside the window's list (state 13) or any kind
// (another state, where the window shows none), a course key with a blank at its end
// that a student has. Nothing is refused. Real clicks and keys.
#include "courseapp/ui/edit_protocol.h"
#include "courseapp/ui/subjects_window.h"
#include "foundation/files/basic_data.h"
#include "tests/courseapp/master_data_fixture.h"

#include <QToolButton>

namespace {

class StoredSubjectsWindow : public MasterDataWindowTest {};

} // namespace

TEST_F(StoredSubjectsWindow, ASaveOfAnotherFieldKeepsTheKindAndTheCoursesAsStored) {
    const struct Fall {
        const char* name;
        int bundesland;
        const char* fach;
        int art;
    } faelle[] = {
        {"state 5, a kind the window does not show", 5, "BIO", 5},
        {"state 5, a kind beyond the window's list", 5, "SO", 31},
        {"state 13, a kind outside the window's list", 13, "SO", 31},
        {"state 13, a kind of the list", 13, "BIO", 5},
        {"state 13, a course with a blank at its end that a student has", 13, "MA", 4},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Grunddaten.Bundesland = fall.bundesland;
        for (TBasisDatei* datei : {static_cast<TBasisDatei*>(FaecherDatei), static_cast<TBasisDatei*>(KurseDatei),
                                   static_cast<TBasisDatei*>(SchuelerDatei)}) {
            datei->Tabelle().Leeren();
            datei->TableIntoArray();
        }
        FachMitArt("BIO", "Biologie", 5);
        FachMitArt("MA", "Mathematik", 4);
        FachMitArt("SO", "Sonstiges", 31);
        // Earlier versions took a course key typed with a blank at its end.
        Kurs("MA2 ", "MA");
        Schueler("Schulze", "MA", "MA2 ");
        const int zeile = FaecherDatei->Arr.Index(QString::fromLatin1(fall.fach));
        ASSERT_GT(zeile, 0);
        const qsizetype vorher = boxen->shownTexts().size();

        Bedienen({[&](QDialog& d) {
            TFormFach& f = dynamic_cast<TFormFach&>(d);
            ZeileWaehlen(f.GridFach, zeile);
            ASSERT_EQ(f.EditKurzform->text(), QString::fromLatin1(fall.fach));
            Klick(f.SpeedButtonAendern);
            Tippen(f.EditStGk, QStringLiteral("3"));
            Klick(f.SpeedButtonSpeichern);
            EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
            f.MenuBeenden->trigger();
        }});
        FachdateiBearbeiten();
        EXPECT_EQ(boxen->shownTexts().mid(vorher), QStringList{});
        const tRecSeFach& fach = FachGespeichert(fall.fach);
        EXPECT_EQ(fach.fStunden, 3);
        EXPECT_EQ(fach.fArt, fall.art);
        KurseDatei->TableIntoArray();
        EXPECT_GT(KurseDatei->Arr.Index(QStringLiteral("MA2 ")), 0);
    }
}
