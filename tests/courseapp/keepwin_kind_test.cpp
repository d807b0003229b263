// "Fachdatei bearbeiten" in state 13: a new long form typed, "Speichern" refused at the
// first, a middle and the last cell of the subject, another long form typed and saved.
// The kind list shows after the refusal what it showed before (a kind of the list, or
// none for a kind it cannot show), and the save stores the long form and keeps the kind.
#include "courseapp/ui/edit_protocol.h"
#include "courseapp/ui/subjects_window.h"
#include "foundation/data/table_refusal.h"
#include "foundation/files/basic_data.h"
#include "tests/courseapp/master_data_fixture.h"

#include <QComboBox>
#include <QToolButton>

namespace keepwin_kind {

class KeepWinKind : public MasterDataWindowTest {
protected:
    void TearDown() override {
        TabellenSchreibVetoFuerTests = nullptr;
        MasterDataWindowTest::TearDown();
    }

    // MA of kind aArt: a long form typed and saved, the aVerweigert-th cell of the
    // subjects table refused (0: none); then another typed and saved. The cells the
    // subjects table was offered.
    int Bearbeiten(int aArt, int aVerweigert) {
        FaecherDatei->Tabelle().Leeren();
        FaecherDatei->TableIntoArray();
        FachMitArt("DE", "Deutsch", 12);
        FachMitArt("MA", "Mathematik", aArt);
        const int zeile = FaecherDatei->Arr.Index(QStringLiteral("MA"));
        const QString meldung = QStringLiteral("Im Feld \"Art\" ist dieser Wert nicht möglich.");
        boxen.get() = ScriptedDialogs();
        if (aVerweigert > 0)
            boxen->answer(mrOk);
        int zellen = 0;
        Bedienen({[&](QDialog& d) {
            TFormFach& f = dynamic_cast<TFormFach&>(d);
            ZeileWaehlen(f.GridFach, zeile);
            ASSERT_EQ(f.EditKurzform->text(), QStringLiteral("MA"));
            const int gezeigt = f.ComboFachart->currentIndex();
            EXPECT_EQ(gezeigt, aArt <= f.ComboFachart->count() ? aArt - 1 : -1);
            Klick(f.SpeedButtonAendern);
            Tippen(f.EditLangform, QStringLiteral("Mathematik A"));
            TabellenSchreibVetoFuerTests = [&](const MemTable& aTabelle, int, int) {
                if (aTabelle.name() != QStringLiteral("SeFaecher"))
                    return QString();
                return ++zellen == aVerweigert ? meldung : QString();
            };
            QTest::mouseClick(f.SpeedButtonSpeichern, Qt::LeftButton);
            TabellenSchreibVetoFuerTests = nullptr;
            if (aVerweigert > 0) {
                EXPECT_EQ(boxen->shownTexts().size(), 1);
                EXPECT_TRUE(boxen->shownTexts().value(0).contains(meldung))
                    << boxen->shownTexts().join(u'|').toStdString();
                EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Geaendert);
                EXPECT_EQ(f.EditLangform->text(), QStringLiteral("Mathematik A"));
                EXPECT_EQ(f.ComboFachart->currentIndex(), gezeigt) << "the kind as it showed";
                EXPECT_EQ(FachGespeichert("MA").fLangform.toString(), QStringLiteral("Mathematik"));
                Tippen(f.EditLangform, QStringLiteral("Mathematik B"));
                QTest::mouseClick(f.SpeedButtonSpeichern, Qt::LeftButton);
            }
            EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
            f.MenuBeenden->trigger();
        }});
        FachdateiBearbeiten();
        EXPECT_EQ(boxen->shownTexts().size(), aVerweigert > 0 ? 1 : 0);
        const tRecSeFach& fach = FachGespeichert("MA");
        EXPECT_EQ(fach.fLangform.toString(), aVerweigert > 0 ? "Mathematik B" : "Mathematik A");
        EXPECT_EQ(fach.fArt, aArt) << "the kind as stored";
        EXPECT_EQ(fach.fStunden, 2);
        return zellen;
    }
};

TEST_F(KeepWinKind, ASaveAfterARefusalKeepsTheKindTheListShowedOrCouldNotShow) {
    Grunddaten.Bundesland = 13;
    for (const int art : {5, 31}) {
        SCOPED_TRACE(art == 5 ? "a kind of the list" : "a kind outside the list");
        const int zellen = Bearbeiten(art, 0);
        ASSERT_GT(zellen, 2);
        for (const int stelle : {1, (zellen + 1) / 2, zellen}) {
            SCOPED_TRACE(QStringLiteral("refused at cell %1 of %2").arg(stelle).arg(zellen).toStdString());
            Bearbeiten(art, stelle);
        }
    }
}

} // namespace keepwin_kind
