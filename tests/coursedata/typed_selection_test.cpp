// A saved selection of students (the students of a print list) refers to them by
// "Nachname, Vorname": chosen through the selection dialog, saved as a year-group file
// and opened again, it names exactly the students chosen, also where names differ only
// in a letter outside Windows-1252 or only in the last of 100 characters.
#include "coursedata/student_selection.h"
#include "tests/coursedata/year_group_world.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace yeargroup;

namespace {

const QString kTypedAuswahlSektion = QStringLiteral("Drucken Schülerliste");

QString TypedAuswahlName(const char* aAnfang, QChar aEnde) {
    return QString::fromUtf8(aAnfang).leftJustified(FreitextBreite - 1, QChar(u'ö')) + aEnde;
}

class TypedSelections : public YearGroupWorld {
protected:
    void TearDown() override {
        FrageBoxHook = nullptr;
        AuswahlListenHook = nullptr;
        YearGroupWorld::TearDown();
    }
    // The selection dialog by name: the names aWahl move to the chosen side; what the
    // dialog offered as chosen lands in aVorher.
    bool auswaehlen(const QStringList& aWahl, QStringList* aVorher, QStringList& aListe) {
        FrageBoxHook = [](const QString&, const QString&, const QString&, const QString&, const QString&,
                          bool& aNachKlasse, bool&, bool&) {
            aNachKlasse = false;
            return true;
        };
        AuswahlListenHook = [&](QStringList& aNicht, QStringList& aGewaehlt, const QString&) {
            *aVorher = aGewaehlt;
            for (const QString& name : aWahl) {
                if (aNicht.removeAll(name) == 1)
                    aGewaehlt.append(name);
            }
            return true;
        };
        return SchuelerAuswahlBearbeiten(kTypedAuswahlSektion, QString(), SchuelerDatei->Arr, auswahlIni, aListe);
    }
};

} // namespace

TEST_F(TypedSelections, TheChosenStudentsComeBackExactlyFromTheYearGroupFile) {
    const QString namen[][2] = {
        {QStringLiteral("Nowak"), QStringLiteral("Łucja")},
        {QStringLiteral("Nowak"), QStringLiteral("Ľucja")},
        {TypedAuswahlName("Dvořák", u'Z'), TypedAuswahlName("Zoë", u'x')},
        {TypedAuswahlName("Dvořák", u'Z'), TypedAuswahlName("Zoë", u'y')},
    };
    for (int i = 0; i < 4; ++i) {
        tRecSeSchueler& s = (*SchuelerDatei->Arr.Schueler)[i + 1];
        s.sId = QStringLiteral("typed-%1").arg(i + 1);
        s.sNachname = namen[i][0];
        s.sVorname = namen[i][1];
        s.sKlasse = "10a";
    }
    SchuelerDatei->Data.FromArray(SchuelerDatei->Arr.Schueler, 4);
    SchuelerDatei->TableIntoArray();
    const auto name = [&](int i) { return namen[i][0] + QStringLiteral(", ") + namen[i][1]; };
    // One of each pair: the other must not come back in its place.
    const QStringList wahl{name(1), name(3)};

    QStringList vorher;
    QStringList liste;
    ASSERT_TRUE(auswaehlen(wahl, &vorher, liste));
    EXPECT_EQ(vorher, QStringList());
    EXPECT_EQ(QSet<QString>(liste.begin(), liste.end()), QSet<QString>(wahl.begin(), wahl.end()));

    const QString datei = jahrgaenge(QStringLiteral("Auswahl.jx7"));
    {
        ScopedDialogs dialoge;
        ASSERT_TRUE(JahrgangsdateiSchreiben(kontext, datei, QStringLiteral("geheim123")));
        leeren();
        QString pw = QStringLiteral("geheim123");
        ASSERT_TRUE(JahrgangWiederherstellen(kontext, datei, pw, false));
        EXPECT_TRUE(dialoge->shown().isEmpty());
    }
    ASSERT_EQ(SchuelerDatei->Arr.AnzSchueler, 4);

    QStringList gelesen;
    SchuelerAuswahlLesen(0, kTypedAuswahlSektion, SchuelerDatei->Arr, auswahlIni, gelesen);
    EXPECT_EQ(QSet<QString>(gelesen.begin(), gelesen.end()), QSet<QString>(wahl.begin(), wahl.end()));
    // Opened again, the dialog offers the same students as chosen.
    ASSERT_TRUE(auswaehlen({}, &vorher, liste));
    EXPECT_EQ(QSet<QString>(vorher.begin(), vorher.end()), QSet<QString>(wahl.begin(), wahl.end()));
    EXPECT_EQ(QSet<QString>(liste.begin(), liste.end()), QSet<QString>(wahl.begin(), wahl.end()));
}
