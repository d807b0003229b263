// A year group file of an earlier version holding a teacher "MUELLER" (its record holds
// 5 characters; a class teacher names it), a course "MA2-LK-01" (8) and a subject
// "MATHE1" (5): opened in the program, it says once which keys it shortened, the
// master-data windows save and delete those records for real, and closing asks to store
// the year group. The timetable teachers' import takes the shortened teacher; a record a
// save cannot find is refused naming it.
#include "courseapp/core/teachers_exchange.h"
#include "tests/courseapp/changes_close_fixture.h"
#include "tests/courseapp/master_data_fixture.h"
#include "tests/support/refusal_text.h"

namespace {

class CarriedWideKeysWindows : public ChangesClose {
protected:
    void SetUp() override {
        ChangesClose::SetUp();
        JahrgangErgaenzen([this] {
            MemTable& l = LehrerDatei->Data.Table;
            l.setStoredValue(KurzformZeile(l, QStringLiteral("ZL")), 0, MemValue::fromText(QStringLiteral("MUELLER")));
            MemTable& kl = KlassenDatei->Data.Table;
            m_klasse = kl.asText(0, 0);
            kl.setStoredValue(0, kl.indexOf("Lehrer"), MemValue::fromText(QStringLiteral("MUELLER")));
            MemTable& ku = KurseDatei->Data.Table;
            ku.setStoredValue(KurzformZeile(ku, QStringLiteral("0Z")), 0,
                              MemValue::fromText(QStringLiteral("MA2-LK-01")));
            MemTable& fa = FaecherDatei->Data.Table;
            const int fach = fa.appendRow();
            fa.setStoredValue(fach, 0, MemValue::fromText(QStringLiteral("MATHE1")));
            fa.setStoredValue(fach, fa.indexOf("Langform"), MemValue::fromText(QStringLiteral("Mathematik")));
        });
    }

    static const MemTable& Faecher() { return FaecherDatei->Data.Table; }
    static const MemTable& Lehrer() { return LehrerDatei->Data.Table; }
    static const MemTable& Kurse() { return KurseDatei->Data.Table; }
    static const MemTable& Klassen() { return KlassenDatei->Data.Table; }

    // A run on the file whose opening message is answered; what it said at opening.
    Geschlossen Lauf(QStringList& aGeoeffnet, const Aenderung& aAenderung) {
        boxen.get() = ScriptedDialogs();
        boxen->answer(mrOk);
        return Schliessen(
            [&](THauptForm& f, Zusagen& z) {
                aGeoeffnet = boxen->shownTexts();
                aAenderung(f, z);
            },
            true);
    }

    const QString kMeldung = QStringLiteral(
        "Folgende Kürzel waren länger, als ihr Datensatz fassen kann (oder enthielten ein Zeichen, das er nicht "
        "speichern kann), und wurden umbenannt:\r\n"
        "Fach \"MATHE1\" heißt jetzt \"MATHE\"\r\n"
        "Kurs \"MA2-LK-01\" heißt jetzt \"MA2-LK-0\"\r\n"
        "Lehrer \"MUELLER\" heißt jetzt \"MUELL\"");
    QString m_klasse;
};

// A new long form typed and saved in each window is in the file after closing, and the
// class teacher names the teacher under its new key.
TEST_F(CarriedWideKeysWindows, TheWindowsSaveTheShortenedRecords) {
    QStringList geoeffnet;
    const Geschlossen g = Lauf(geoeffnet, [&](THauptForm& f, Zusagen& z) {
        Fenster("MenuLehrer", {[&](QDialog& d) {
                    auto& form = dynamic_cast<TFormLehrer&>(d);
                    Waehlen(form.GridListe, form.EditKurzform, QStringLiteral("MUELL"));
                    LangformAendern(form);
                }})(f, z);
        Fenster("MenuKurse", {[&](QDialog& d) {
                    auto& form = dynamic_cast<TFormKurs&>(d);
                    Waehlen(form.GridKurs, form.EditKurzform, QStringLiteral("MA2-LK-0"));
                    LangformAendern(form);
                }})(f, z);
        Fenster("MenuFaecher", {[&](QDialog& d) {
                    auto& form = dynamic_cast<TFormFach&>(d);
                    Waehlen(form.GridFach, form.EditKurzform, QStringLiteral("MATHE"));
                    LangformAendern(form);
                }})(f, z);
    });
    EXPECT_EQ(geoeffnet, QStringList{kMeldung});
    EXPECT_EQ(g.zusagen.filter(QStringLiteral("nicht")), QStringList{}) << g.zusagen.join(u'|').toStdString();
    EXPECT_EQ(g.boxen, QStringList{QStringLiteral("Daten speichern?")});
    EXPECT_EQ(ImDatei(Lehrer, QStringLiteral("MUELL"), {"Langform"}), QStringLiteral("Zander, Lea neu"));
    EXPECT_EQ(ImDatei(Kurse, QStringLiteral("MA2-LK-0"), {"Langform"}), QStringLiteral("Ohne Schüler neu"));
    EXPECT_EQ(ImDatei(Faecher, QStringLiteral("MATHE"), {"Langform"}), QStringLiteral("Mathematik neu"));
    EXPECT_EQ(ImDatei(Klassen, m_klasse, {"Lehrer"}), QStringLiteral("MUELL"));
}

// Opened and closed without a change, the shortened keys are worth storing: the close
// asks, and the file then holds them.
TEST_F(CarriedWideKeysWindows, ClosingAsksAfterTheRename) {
    QStringList geoeffnet;
    const Geschlossen g = Lauf(geoeffnet, [](THauptForm&, Zusagen&) {});
    EXPECT_EQ(geoeffnet, QStringList{kMeldung});
    EXPECT_EQ(g.boxen, QStringList{QStringLiteral("Daten speichern?")});
    EXPECT_EQ(ImDatei(Lehrer, QStringLiteral("MUELL"), {"Langform"}), QStringLiteral("Zander, Lea"));
    EXPECT_EQ(ImDatei(Lehrer, QStringLiteral("MUELLER"), {"Langform"}), QStringLiteral("<fehlt>"));
    // Opened again, nothing is left to say.
    OhneFrage([](THauptForm&, Zusagen&) {});
}

// The teachers window deletes the shortened teacher; the timetable's subjects reach it.
TEST_F(CarriedWideKeysWindows, TheShortenedTeacherIsDeletedAndTakesTheTimetablesSubjects) {
    QStringList geoeffnet;
    Lauf(geoeffnet, [&](THauptForm& f, Zusagen& z) {
        MemTable tv(QStringLiteral("TvLehrer"));
        tv.addColumn(QStringLiteral("Kurzform"), FieldKind::WideString, 100);
        tv.addColumn(QStringLiteral("Fach1"), FieldKind::WideString, 100);
        tv.setText(tv.appendRow(), 0, QStringLiteral("MUELLER"));
        tv.setText(0, 1, QStringLiteral("DE"));
        EXPECT_EQ(TvLehrerUebernehmen(tv, true), 1);
        EXPECT_EQ((*LehrerDatei->Arr.Lehrer)[LehrerDatei->Arr.Index(QStringLiteral("MUELL"))].lFach[1].toString(),
                  QStringLiteral("DE"));
        Fenster("MenuLehrer", {[&](QDialog& d) {
                    auto& form = dynamic_cast<TFormLehrer&>(d);
                    Waehlen(form.GridListe, form.EditKurzform, QStringLiteral("MUELL"));
                    QTest::mouseClick(form.SpeedButtonLoeschen, Qt::LeftButton);
                    NachDemSpeichern(form);
                }})(f, z);
    });
    EXPECT_EQ(geoeffnet, QStringList{kMeldung});
    EXPECT_EQ(ImDatei(Lehrer, QStringLiteral("MUELL"), {"Langform"}), QStringLiteral("<fehlt>"));
    EXPECT_EQ(ImDatei(Lehrer, QStringLiteral("MUELLER"), {"Langform"}), QStringLiteral("<fehlt>"));
}

// A teacher the records name but no row has (the state the old opening left): the
// timetable's subjects are refused naming the teacher, never reported taken.
TEST_F(CarriedWideKeysWindows, AnImportThatFindsNoRowRefusesNamingTheTeacher) {
    QStringList geoeffnet;
    Lauf(geoeffnet, [&](THauptForm&, Zusagen&) {
        MemTable& l = LehrerDatei->Data.Table;
        l.setStoredValue(KurzformZeile(l, QStringLiteral("MUELL")), 0, MemValue::fromText(QStringLiteral("MUELLER")));
        const MemTable vorher = l;
        MemTable tv(QStringLiteral("TvLehrer"));
        tv.addColumn(QStringLiteral("Kurzform"), FieldKind::WideString, 100);
        tv.addColumn(QStringLiteral("Fach1"), FieldKind::WideString, 100);
        tv.setText(tv.appendRow(), 0, QStringLiteral("MUELL"));
        tv.setText(0, 1, QStringLiteral("DE"));
        EXPECT_EQ(FehlerText([&] { TvLehrerUebernehmen(tv, true); }),
                  QStringLiteral("Lehrer \"MUELL\" nicht gefunden.\r\n\r\nEs wurde nichts geändert."));
        EXPECT_EQ(MemTableJson::SaveToStream(l), MemTableJson::SaveToStream(vorher));
        // Back as the opening left it, for the close.
        l.setStoredValue(KurzformZeile(l, QStringLiteral("MUELLER")), 0, MemValue::fromText(QStringLiteral("MUELL")));
    });
    EXPECT_EQ(geoeffnet, QStringList{kMeldung});
}

// The teachers exchange file holding short forms wider than their record (two that cut
// alike): they are renamed as at opening, the class teacher who named one with them,
// and said once.
class CarriedWideKeysExchange : public MasterDataWindowTest {};

TEST_F(CarriedWideKeysExchange, TheExchangeFilesWideTeachersAreRenamedWithTheirReferences) {
    tRecSeKlasse klasse;
    klasse.kKurzform = QStringLiteral("10a");
    KlassenDatei->DatensatzNeu(klasse);
    MemTable& kl = KlassenDatei->Data.Table;
    kl.setStoredValue(0, kl.indexOf("Lehrer2"), MemValue::fromText(QStringLiteral("MUELLERS")));
    KlassenDatei->TableIntoArray();
    TMemTableLehrer datei;
    for (const char* kurz : {"MUELLER", "MUELLERS", "HU"}) {
        const int r = datei.Table.appendRow();
        datei.Table.setStoredValue(r, 0, MemValue::fromText(QString::fromLatin1(kurz)));
        datei.Table.setStoredValue(r, datei.FiSeLe_Langform,
                                   MemValue::fromText(QString::fromLatin1(kurz) + QStringLiteral(" lang")));
    }
    const QString pfad = folder->makeFolder(QStringLiteral("tausch")) + QStringLiteral("/Lehrer.json");
    MemTableJson::SaveToFile(datei.Table, pfad);

    ScopedDialogs boxen;
    boxen->answer(mrOk);
    EXPECT_EQ(LehrerJsonEinlesen(pfad), 3);
    EXPECT_EQ(boxen->shownTexts(),
              QStringList{QStringLiteral("Folgende Kürzel waren länger, als ihr Datensatz fassen kann (oder enthielten "
                                         "ein Zeichen, das er nicht speichern kann), und wurden umbenannt:\r\n"
                                         "Lehrer \"MUELLER\" heißt jetzt \"MUELL\"\r\n"
                                         "Lehrer \"MUELLERS\" heißt jetzt \"MUEL2\"")});
    const TClassLehrer& lehrer = LehrerDatei->Arr;
    ASSERT_GT(lehrer.Index(QStringLiteral("MUEL2")), 0);
    EXPECT_EQ((*lehrer.Lehrer)[lehrer.Index(QStringLiteral("MUEL2"))].lLangform, QStringLiteral("MUELLERS lang"));
    EXPECT_EQ((*KlassenDatei->Arr.Klassen)[1].kLehrer2.toString(), QStringLiteral("MUEL2"));
    EXPECT_EQ(kl.asText(0, kl.indexOf("Lehrer2")), QStringLiteral("MUEL2"));
}

} // namespace
