// The free texts whose record is unbounded (a teacher's long form, a student's names,
// the rooms of supervisions and examinations) come back whole from the year-group
// file up to the table's width: typed, saved and opened again.
#include "coursedata/year_group_open_save.h"
#include "tests/coursedata/year_group_world.h"
#include "tests/support/scripted_dialogs.h"

#include <QFile>

#include <functional>

using namespace yeargroup;

namespace {

// A text of n characters with letters beyond Latin-1 where the column is wide text;
// its end shows how much of it stands.
QString TypedFreitext(int n, bool aUnicode) {
    const QString ende = QStringLiteral("|") + QString::number(n);
    QString text = aUnicode ? QStringLiteral("Łódź-Wąsowska ") : QStringLiteral("Aula-Großer Saal ");
    while (text.size() < n)
        text += aUnicode ? QStringLiteral("Ő-Čá ") : QStringLiteral("Ä-Öß ");
    return text.left(n - ende.size()) + ende;
}

class TypedColumns : public YearGroupWorld {};

// The width the year-group file aDatei (a bare archive) declares for column aSpalte of
// member aMitglied.
int TypedBreite(const QString& aDatei, const char* aMitglied, const char* aSpalte) {
    QFile f(aDatei);
    TZipLeser leser;
    QByteArray mitglied;
    if (!f.open(QIODevice::ReadOnly) || !leser.Oeffnen(f.readAll()) ||
        !leser.Lesen(QString::fromLatin1(aMitglied), mitglied))
        return -1;
    const MemTable t = MemTableJson::LoadFromStream(mitglied);
    const int c = t.indexOf(QString::fromLatin1(aSpalte));
    return c < 0 ? -1 : t.column(c).size;
}

// The student of sample number i, wherever the sort put it.
tRecSeSchueler& TypedSchueler(int i) {
    for (int n = 1; n <= SchuelerDatei->Arr.AnzSchueler; ++n) {
        if ((*SchuelerDatei->Arr.Schueler)[n].sId == samples::num(i, 20))
            return (*SchuelerDatei->Arr.Schueler)[n];
    }
    static tRecSeSchueler keiner;
    keiner = tRecSeSchueler();
    return keiner;
}

// One free text: how it is put into its record and read back after the round.
struct FreitextFall {
    const char* name;
    bool unicode; // the column is wide text
    std::function<void(const QString&)> setzen;
    std::function<QString()> lesen;
};

} // namespace

TEST_F(TypedColumns, FreeTextsOfAHundredCharactersComeBackFromTheYearGroupFile) {
    fuellen(3);
    const FreitextFall faelle[] = {
        {"Lehrer Langform", true, [](const QString& t) { (*LehrerDatei->Arr.Lehrer)[1].lLangform = t; },
         [] { return (*LehrerDatei->Arr.Lehrer)[1].lLangform; }},
        {"Schueler Nachname", true, [](const QString& t) { TypedSchueler(1).sNachname = t; },
         [] { return TypedSchueler(1).sNachname; }},
        {"Schueler Vorname", true, [](const QString& t) { TypedSchueler(2).sVorname = t; },
         [] { return TypedSchueler(2).sVorname; }},
        {"Aufsicht Raum", false, [](const QString& t) { (*PpAufsichtenDatei->Arr.Aufsichten)[1].Raum = t; },
         [] { return (*PpAufsichtenDatei->Arr.Aufsichten)[1].Raum; }},
        {"Pruefung Raum", false, [](const QString& t) { (*PruefungenDatei->Arr.Pruefungen)[1].Raum = t; },
         [] { return (*PruefungenDatei->Arr.Pruefungen)[1].Raum; }},
        {"Pruefung VRaum", false, [](const QString& t) { (*PruefungenDatei->Arr.Pruefungen)[2].VRaum = t; },
         [] { return (*PruefungenDatei->Arr.Pruefungen)[2].VRaum; }},
    };
    for (const int laenge : {16, 51, FreitextBreite}) {
        SCOPED_TRACE(laenge);
        for (const FreitextFall& f : faelle)
            f.setzen(TypedFreitext(laenge, f.unicode));
        // Written into the tables as a window's save or the plan's store does.
        LehrerDatei->Data.FromArray(LehrerDatei->Arr.Lehrer, LehrerDatei->Arr.AnzLehrer);
        SchuelerDatei->Data.FromArray(SchuelerDatei->Arr.Schueler, SchuelerDatei->Arr.AnzSchueler);
        PpAufsichtenDatei->Data.FromArray(PpAufsichtenDatei->Arr.Aufsichten, PpAufsichtenDatei->Arr.AnzAufsichten);
        PruefungenDatei->Data.FromArray(PruefungenDatei->Arr.Pruefungen, PruefungenDatei->Arr.AnzPruefungen);

        bool angepasst = true;
        ASSERT_TRUE(speichernUndOeffnen(QStringLiteral("Jahrgang10.jx7"), &angepasst));
        EXPECT_FALSE(angepasst);
        for (const FreitextFall& f : faelle) {
            SCOPED_TRACE(f.name);
            EXPECT_EQ(f.lesen().toStdString(), TypedFreitext(laenge, f.unicode).toStdString());
        }
    }
}

TEST_F(TypedColumns, AYearGroupWithTheNarrowerColumnsOpensUnchangedAndKeepsLongerTextsAfterwards) {
    fuellen(2);
    (*LehrerDatei->Arr.Lehrer)[1].lLangform = TypedFreitext(50, true);
    (*PpAufsichtenDatei->Arr.Aufsichten)[1].Raum = QStringLiteral("Aula");
    LehrerDatei->Data.FromArray(LehrerDatei->Arr.Lehrer, LehrerDatei->Arr.AnzLehrer);
    PpAufsichtenDatei->Data.FromArray(PpAufsichtenDatei->Arr.Aufsichten, PpAufsichtenDatei->Arr.AnzAufsichten);
    // The file as an earlier version wrote it: names and long form 50, rooms 10 wide.
    const QString alt = archivSchreiben(
        QStringLiteral("Alt.zip"),
        MitgliederAendern(archiv(), [](const QString& name, const QByteArray& daten) -> std::optional<QByteArray> {
            if (!name.startsWith(QStringLiteral("Se")) || !name.endsWith(QStringLiteral(".json")))
                return daten;
            return SpaltenUmbauen(daten, [](MemColumn& c) {
                if (c.size == FreitextBreite && c.kind == FieldKind::WideString)
                    c.size = 50;
                if (c.name == QStringLiteral("Raum") || c.name == QStringLiteral("VRaum"))
                    c.size = 10;
                return true;
            });
        }));
    ASSERT_EQ(TypedBreite(alt, "SeLehrer.json", "Langform"), 50);
    ASSERT_EQ(TypedBreite(alt, "SeSchueler.json", "Vorname"), 50);
    ASSERT_EQ(TypedBreite(alt, "SePpAufsichten.json", "Raum"), 10);
    leeren();
    {
        ScopedDialogs dialoge;
        bool angepasst = true;
        kontext.Angepasst = &angepasst;
        QString pw = QStringLiteral("geheim123");
        ASSERT_TRUE(JahrgangWiederherstellen(kontext, alt, pw, false));
        kontext.Angepasst = nullptr;
        // Only columns grew: the data are the file's, there is nothing to save.
        EXPECT_FALSE(angepasst);
        EXPECT_TRUE(dialoge->shown().isEmpty());
    }
    EXPECT_EQ((*LehrerDatei->Arr.Lehrer)[1].lLangform, TypedFreitext(50, true));

    (*LehrerDatei->Arr.Lehrer)[1].lLangform = TypedFreitext(90, true);
    (*PpAufsichtenDatei->Arr.Aufsichten)[1].Raum = QStringLiteral("Aula-Großer Saal");
    LehrerDatei->Data.FromArray(LehrerDatei->Arr.Lehrer, LehrerDatei->Arr.AnzLehrer);
    PpAufsichtenDatei->Data.FromArray(PpAufsichtenDatei->Arr.Aufsichten, PpAufsichtenDatei->Arr.AnzAufsichten);
    bool angepasst = true;
    ASSERT_TRUE(speichernUndOeffnen(QStringLiteral("Jahrgang10.jx7"), &angepasst));
    EXPECT_EQ((*LehrerDatei->Arr.Lehrer)[1].lLangform.toStdString(), TypedFreitext(90, true).toStdString());
    EXPECT_EQ((*PpAufsichtenDatei->Arr.Aufsichten)[1].Raum.toStdString(), std::string("Aula-Großer Saal"));
}
