/*
 * Covers how teacher data moves between the teachers file and timetable data. This includes adding
 * teachers or matching their subjects from a timetable teachers table, JSON and ZIP export and
 * import, damaged JSON, older packed archives, and password-protected version 7 projects opened
 * through the window's menus. TvTabelle and TvArchiv build the input in memory, and
 * TauschGespeichert reads a stored teacher back by short form. The fixture points the temp and
 * projects folders into the test folder and starts with the two teachers MEI and HU. Dialog
 * answers are queued on boxen before the step that asks for them.
 */
#include "courseapp/core/teachers_exchange.h"
#include "courseapp/ui/edit_protocol.h"
#include "courseapp/ui/teachers_window.h"
#include "foundation/core/error.h"
#include "foundation/crypto/file_container.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/zip_archive.h"
#include "foundation/files/paths.h"
#include "tests/courseapp/master_data_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QToolButton>

namespace {

TFormLehrer& TauschFenster(QDialog& d) {
    // The reference cast throws std::bad_cast when the scripted dialog is not a teachers window,
    // so a wrong window fails the test instead of being used.
    return dynamic_cast<TFormLehrer&>(d);
}

using Zeile = QList<std::pair<const char*, const char*>>;

// The timetable module's teachers table: only the fields a row names.
MemTable TvTabelle(const QList<Zeile>& zeilen) {
    MemTable t(QStringLiteral("TvLehrer"));
    for (const Zeile& z : zeilen) {
        const int r = t.appendRow();
        for (const auto& [feld, wert] : z) {
            int c = t.indexOf(QString::fromUtf8(feld));
            // Columns are created on first use, in the order their names appear, each as a wide
            // string of size 100. A row that does not name a column never writes that cell.
            if (c < 0)
                c = t.addColumn(QString::fromUtf8(feld), FieldKind::WideString, 100);
            t.setText(r, c, QString::fromUtf8(wert));
        }
    }
    return t;
}

// An older timetable archive: signature, member headers, members packed as literal runs.
QByteArray TvArchiv(const QByteArray& kennung, const QByteArray& name, const QByteArray& klar) {
    // Writes the value least significant byte first, four bytes in all; for example, 300 becomes
    // the bytes 2C 01 00 00.
    const auto int32 = [](QByteArray& out, qint32 v) {
        for (int s = 0; s < 32; s += 8)
            out.append(char((quint32(v) >> s) & 0xFF));
    };
    // The plain bytes are cut into runs of at most 127, each led by one byte holding 128 plus the
    // run length. For example, 300 bytes give runs of 127, 127 and 46 with lead bytes 255, 255 and
    // 174, so the packed size is 303.
    QByteArray gepackt;
    for (qsizetype i = 0; i < klar.size(); i += 127) {
        const QByteArray stueck = klar.mid(i, 127);
        gepackt.append(char(128 + stueck.size()));
        gepackt.append(stueck);
    }
    // After the signature comes the value 1, the plain size, the packed size and the name length,
    // then the member name and its packed bytes.
    QByteArray out = kennung;
    int32(out, 1);
    int32(out, qint32(klar.size()));
    int32(out, qint32(gepackt.size()));
    int32(out, qint32(name.size()));
    out.append(name);
    out.append(gepackt);
    return out;
}

const tRecSeLehrer& TauschGespeichert(const char* kurz) {
    // Index gives 0 for a short form that is not stored, which later tests rely on. std::max makes
    // a failed lookup read slot 1 rather than slot 0 or below.
    const int i = LehrerDatei->Arr.Index(QString::fromUtf8(kurz));
    EXPECT_GT(i, 0) << kurz;
    return (*LehrerDatei->Arr.Lehrer)[std::max(i, 1)];
}

class TeachersExchange : public MasterDataWindowTest {
protected:
    void SetUp() override {
        MasterDataWindowTest::SetUp();
        // The global temp and projects paths are saved here and restored in TearDown, so every
        // file the tests write stays inside the test folder.
        m_altTempSe = PfadTempSe;
        m_altProjekte = PfadProjekte;
        PfadTempSe = folder->makeFolder(QStringLiteral("arbeit"));
        PfadProjekte = folder->makeFolder(QStringLiteral("projekte"));
        // MEI gets a long form and all ten subjects F1 to F10, so later checks can see whether an
        // import emptied or kept them. With HU, the fixture then holds two teachers.
        tRecSeLehrer l;
        l.lKurzform = "MEI";
        l.lLangform = QStringLiteral("Frau Meier");
        for (int n = 1; n <= 10; ++n)
            l.lFach[n] = QStringLiteral("F%1").arg(n);
        LehrerDatei->DatensatzNeu(l);
        Lehrer("HU");
    }
    void TearDown() override {
        PfadTempSe = m_altTempSe;
        PfadProjekte = m_altProjekte;
        MasterDataWindowTest::TearDown();
    }
    QString Datei(const QString& name) const { return QDir(PfadProjekte).filePath(name); }

private:
    QString m_altTempSe;
    QString m_altProjekte;
};

TEST_F(TeachersExchange, AddingTakesUnknownTeachersOnly) {
    struct Fall {
        Zeile zeile;
        const char* kurz; // the teacher expected afterwards
        const char* lang;
        const char* fach1;
        // The number the call reports, which is also how much the teacher count must grow.
        int gezaehlt;
    };
    // Only a lowercase "w" gives "Frau"; an uppercase "W" or no gender gives "Herr " plus the
    // surname. Values are trimmed and cut to five characters ("ABCDEFG" to "ABCDE", "MATHEM" to
    // "MATHE"). A short form known ignoring case, or a blank one, adds nothing and leaves MEI as
    // it was.
    const Fall faelle[] = {
        {{{"Kurzform", "ABC"}, {"Geschlecht", "w"}, {"Nachname", "Meier"}}, "ABC", "Frau Meier", "", 1},
        {{{"Kurzform", "ABC"}, {"Geschlecht", "W"}, {"Nachname", "Meier"}}, "ABC", "Herr Meier", "", 1},
        {{{"Kurzform", " ABCDEFG "}, {"Geschlecht", " w "}, {"Nachname", " Ott "}, {"Fach1", " MATHEM "}},
         "ABCDE",
         "Frau Ott",
         "MATHE",
         1},
        {{{"Kurzform", "LEER"}}, "LEER", "Herr ", "", 1},
        // Known ignoring case: stays as it is.
        {{{"Kurzform", "mei"}, {"Nachname", "Neu"}, {"Fach1", "X"}}, "MEI", "Frau Meier", "F1", 0},
        {{{"Kurzform", "  "}, {"Nachname", "Niemand"}}, "MEI", "Frau Meier", "F1", 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.kurz);
        const int vorher = LehrerDatei->Arr.AnzLehrer;
        // With false, the call adds rows as new teachers; the matching test below passes true
        // instead.
        EXPECT_EQ(TvLehrerUebernehmen(TvTabelle({fall.zeile}), false), fall.gezaehlt);
        EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, vorher + fall.gezaehlt);
        const tRecSeLehrer& l = TauschGespeichert(fall.kurz);
        EXPECT_EQ(l.lLangform, QString::fromUtf8(fall.lang));
        EXPECT_EQ(l.lFach[1].toString(), QString::fromUtf8(fall.fach1));
        // An added teacher is deleted again so each case starts from the two fixture teachers, and
        // the second "ABC" case can be added once more.
        if (fall.gezaehlt)
            LehrerDatei->DatensatzLoeschen(QString::fromUtf8(fall.kurz));
    }
}

TEST_F(TeachersExchange, AddingStopsAtTheCapacity) {
    QList<Zeile> zeilen;
    QList<QByteArray> namen;
    // The table holds MaxLehrer new short forms T0, T1 and so on. With two teachers already
    // stored, only MaxLehrer - 2 fit, and the count ends exactly at MaxLehrer.
    for (int i = 0; i < MaxLehrer; ++i)
        namen.append(QByteArray("T") + QByteArray::number(i));
    // namen is filled completely first, because each row keeps a pointer into one of its strings
    // until TvTabelle copies the text.
    for (const QByteArray& n : namen)
        zeilen.append(Zeile{{"Kurzform", n.constData()}});
    EXPECT_EQ(TvLehrerUebernehmen(TvTabelle(zeilen), false), MaxLehrer - 2);
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, MaxLehrer);
}

TEST_F(TeachersExchange, MatchingSubjectsChangesKnownTeachersOnly) {
    // With true, only short forms already known (ignoring case) are matched: mei and hu are
    // updated and counted, while NEU is not added.
    EXPECT_EQ(TvLehrerUebernehmen(TvTabelle({Zeile{{"Kurzform", "mei"}, {"Fach1", ""}},
                                             Zeile{{"Kurzform", "hu"}, {"Fach2", " PHYSIK "}, {"Nachname", "X"}},
                                             Zeile{{"Kurzform", "NEU"}, {"Fach1", "D"}}}),
                                  true),
              2);
    // The row for mei names only an empty Fach1, yet all ten of MEI's subjects end empty, so
    // matching replaces the whole subject list.
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(TauschGespeichert("MEI").lFach[n].toString().isEmpty()) << n;
    EXPECT_EQ(TauschGespeichert("MEI").lLangform, QStringLiteral("Frau Meier"));
    // The subject is trimmed and cut to five characters, while the surname X in the same row
    // leaves HU's long form alone.
    EXPECT_EQ(TauschGespeichert("HU").lFach[2].toString(), QStringLiteral("PHYSI"));
    EXPECT_EQ(TauschGespeichert("HU").lLangform, QStringLiteral("HU"));
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 2);
}

TEST_F(TeachersExchange, JsonAndZipGiveTheSameTable) {
    const MemTable vorher = LehrerDatei->Data.Table;
    const QString json = Datei(QStringLiteral("Lehrer.json"));
    const QString zip = Datei(QStringLiteral("Lehrer.zip"));
    LehrerJsonSchreiben(json);
    LehrerZipSchreiben(zip);
    const QByteArray text = readFileBytes(json);
    // The written JSON file starts with the UTF-8 byte-order mark.
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBF"));

    TZipLeser leser;
    ASSERT_TRUE(leser.Oeffnen(readFileBytes(zip)));
    EXPECT_EQ(leser.Namen(), QStringList{QStringLiteral("Lehrerdatei.json")});
    // The archive holds that single member, stored with method 8, which in the ZIP format is
    // deflate.
    EXPECT_EQ(leser.Methode(QStringLiteral("Lehrerdatei.json")), 8);
    QByteArray mitglied;
    ASSERT_TRUE(leser.Lesen(QStringLiteral("Lehrerdatei.json"), mitglied));
    // The member equals the JSON file without its three mark bytes.
    EXPECT_EQ(mitglied, text.mid(3)) << "the member has no byte-order mark";

    const QString ohneBom = Datei(QStringLiteral("ohne.json"));
    folder->writeFile(QStringLiteral("projekte/ohne.json"), mitglied);
    // Both the file with the mark and the copy without it are read into an emptied teachers file.
    // Each gives 2 teachers and the same serialized table as before, including MEI's tenth
    // subject.
    for (const QString& datei : {json, ohneBom}) {
        LehrerDatei->DateiLeeren(QString());
        EXPECT_EQ(LehrerJsonEinlesen(datei), 2);
        EXPECT_EQ(LehrerDatei->Data.Table.rowCount(), vorher.rowCount());
        EXPECT_EQ(MemTableJson::SaveToStream(LehrerDatei->Data.Table), MemTableJson::SaveToStream(vorher));
        EXPECT_EQ(TauschGespeichert("MEI").lFach[10].toString(), QStringLiteral("F10"));
    }
}

TEST_F(TeachersExchange, FailedWritesAndForeignFilesChangeNothing) {
    // Writing into a folder that does not exist throws Fehler for both formats and creates no
    // folder.
    EXPECT_THROW(LehrerJsonSchreiben(Datei(QStringLiteral("fehlt/Lehrer.json"))), Fehler);
    EXPECT_THROW(LehrerZipSchreiben(Datei(QStringLiteral("fehlt/Lehrer.zip"))), Fehler);
    EXPECT_FALSE(QFile::exists(Datei(QStringLiteral("fehlt"))));

    const QByteArray vorher = MemTableJson::SaveToStream(LehrerDatei->Data.Table);
    const QString fremd = Datei(QStringLiteral("fremd.json"));
    // A table with only a "Name" column is not taken as teachers: reading it returns 0, and the
    // stored table and count stay as they were.
    MemTableJson::SaveToFile(TvTabelle({Zeile{{"Name", "X"}}}), fremd);
    EXPECT_EQ(LehrerJsonEinlesen(fremd), 0);
    EXPECT_EQ(MemTableJson::SaveToStream(LehrerDatei->Data.Table), vorher);
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 2);
}

// Damaged exchange files: every one that is refused leaves the teachers as they were.
TEST_F(TeachersExchange, DamagedFilesEndInAGermanErrorWithTheTeachersUnchanged) {
    const QString json = Datei(QStringLiteral("Lehrer.json"));
    LehrerJsonSchreiben(json);
    const QByteArray gut = readFileBytes(json);
    const QByteArray vorher = MemTableJson::SaveToStream(LehrerDatei->Data.Table);
    // The fixed seed 22 makes the 300 rounds repeat the same damage on every run.
    QRandomGenerator zufall(22);
    // sizeof zeichen - 1 leaves out the terminating zero, so only the listed bytes are written in.
    const char zeichen[] = "{}[]\",:0aZ\\\x01\xC3";
    int abgelehnt = 0;
    for (int runde = 0; runde < 300; ++runde) {
        QByteArray text = gut;
        // pos lies in 0 to size - 1, so a cut always removes at least the last byte and may leave
        // an empty file.
        const int pos = int(zufall.bounded(qint64(text.size())));
        if (runde % 3 == 0)
            text.truncate(pos);
        else
            text[pos] = zeichen[zufall.bounded(int(sizeof zeichen - 1))];
        folder->writeFile(QStringLiteral("projekte/kaputt.json"), text);
        try {
            LehrerJsonEinlesen(Datei(QStringLiteral("kaputt.json")));
        } catch (const Fehler& f) {
            ++abgelehnt;
            EXPECT_FALSE(f.text().isEmpty());
            EXPECT_FALSE(f.text().contains(QStringLiteral("Exception")));
            // ASSERT stops the test at the first refused round that changed the table or the
            // count; runde names that round.
            ASSERT_EQ(MemTableJson::SaveToStream(LehrerDatei->Data.Table), vorher) << runde;
            ASSERT_EQ(LehrerDatei->Arr.AnzLehrer, 2);
            continue;
        }
        // A cut text must never be accepted; only a replaced byte may still read as a valid file.
        EXPECT_NE(runde % 3, 0) << "a cut text was taken: " << pos;
        // A mutation the reader took: back to the good state for the next round.
        LehrerJsonEinlesen(json);
    }
    // Cuts alone give 100 refusals (rounds 0, 3, up to 297), so more than 100 also needs at least
    // one refused byte replacement.
    EXPECT_GT(abgelehnt, 100);
}

TEST_F(TeachersExchange, Version6ArchiveIsUnpackedAndOnlyNewTeachersAdded) {
    // Of the four rows, "mei" and "hu" are already known ignoring case, "ZOR" is new, and "MÜ"
    // clashes with the "Mü" added below.
    MemTable tv(QStringLiteral("TvLehrer"));
    tv.addColumn(QStringLiteral("Name"), FieldKind::WideString, 50);
    tv.addColumn(QStringLiteral("Kurzform"), FieldKind::WideString, 10);
    tv.addColumn(QStringLiteral("Geschlecht"), FieldKind::WideString, 1);
    for (const auto& [name, kurz, g] : {std::tuple{"Meier", "mei", "w"}, std::tuple{"Zorn", "ZOR", "w"},
                                        std::tuple{"Huber", "hu", "m"}, std::tuple{"Müller", "MÜ", "m"}}) {
        const int r = tv.appendRow();
        tv.setText(r, 0, QString::fromUtf8(name));
        tv.setText(r, 1, QString::fromUtf8(kurz));
        tv.setText(r, 2, QString::fromUtf8(g));
    }
    // A third teacher "Mü", so the count starts at 3.
    Lehrer("Mü");
    const QByteArray tabelle = MemTableJson::SaveToStream(tv);
    // The same packed table goes into three archives. One is a Tv6 archive whose member name
    // carries a Windows folder path, one is a Tv5 archive, and one is a Tv6 archive whose only
    // member is TvFach.dat.
    const QString tv6 = folder->writeFile(QStringLiteral("projekte/Plan.tv6"),
                                          TvArchiv("Tv6-Archiv", "C:\\Plan\\TvLehrer.dat", tabelle));
    const QString tv5 =
        folder->writeFile(QStringLiteral("projekte/Plan.tv5"), TvArchiv("Tv5-Archiv", "TvLehrer.dat", tabelle));
    const QString ohne =
        folder->writeFile(QStringLiteral("projekte/Ohne.tv6"), TvArchiv("Tv6-Archiv", "TvFach.dat", tabelle));

    // Refused files keep the window open and add nothing.
    Bedienen({[&](QDialog& d) {
        TFormLehrer& f = TauschFenster(d);
        // Each refused file takes a path answer and an OK for its error message. The cancel at the
        // next file prompt adds nothing.
        for (const QString& datei : {tv5, ohne}) {
            boxen->answerText(datei);
            boxen->answer(mrOk);
            f.MenuImportV6->trigger();
        }
        boxen->answerCancel();
        f.MenuImportV6->trigger();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 3);
        // The accepted archive needs three OKs: for the list of values not taken, for the end
        // report, and for the notice that the teachers file must be reopened.
        boxen->answerText(tv6);
        boxen->answer(mrOk);
        boxen->answer(mrOk);
        boxen->answer(mrOk);
        f.MenuImportV6->trigger();
    }});
    LehrerdateiBearbeiten();
    const auto& shown = boxen->shown();
    // Nine messages: four file prompts, one error for each refused archive, and the three messages
    // of the accepted import.
    ASSERT_EQ(shown.size(), 9);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Lehrer einlesen"));
    // The file prompt shows the projects folder as its text.
    EXPECT_EQ(shown[0].text, PfadProjekte);
    EXPECT_EQ(boxen->shownTexts().mid(1),
              (QStringList{QStringLiteral("Datei %1 ist keine gültige Sicherungskopie.").arg(tv5), PfadProjekte,
                           QStringLiteral("Datei TvLehrer.dat nicht in Sicherungskopie vorhanden."), PfadProjekte,
                           PfadProjekte,
                           // "MÜ" is held as "Mü" in another letter case: no second row of it.
                           QStringLiteral("Folgende Werte konnten nicht unverändert übernommen werden:\n\r\n\r"
                                          "MÜ – Feld \"Kurzform\": nicht eingelesen, denn \"Mü\" ist bereits "
                                          "vergeben"),
                           QStringLiteral("Datenimport abgeschlossen.\n\rEs wurden 1 Lehrer eingelesen.\r\n"
                                          "Lehrerdatei muss neu geöffnet werden."),
                           QStringLiteral("Lehrerdatei muss neu geöffnet werden.")}));
    // Only ZOR is added, so 3 plus 1 gives 4. No row is stored under "MÜ", and MEI keeps "Frau
    // Meier".
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 4);
    EXPECT_EQ(TauschGespeichert("ZOR").lLangform, QStringLiteral("Frau Zorn"));
    EXPECT_EQ(LehrerDatei->Arr.Index(QStringLiteral("MÜ")), 0);
    EXPECT_EQ(TauschGespeichert("MEI").lLangform, QStringLiteral("Frau Meier"));
    // The unpacked member is not left behind in the temp folder.
    EXPECT_FALSE(QFile::exists(QDir(PfadTempSe).filePath(QStringLiteral("TvLehrer.dat"))));
}

class TeachersExchangeProject : public TeachersExchange {
protected:
    void SetUp() override {
        TeachersExchange::SetUp();
        // The container iteration count is set to 64 for these tests, and the previous value is
        // put back in TearDown.
        m_iterationen = ContainerIterationen();
        ContainerIterationenSetzen(64);
    }
    void TearDown() override {
        ContainerIterationenSetzen(m_iterationen);
        TeachersExchange::TearDown();
    }
    // A timetable project with the password "plan"; the teachers member only when given.
    QString Projekt(const MemTable* lehrer) {
        // The archive always holds TvUnterricht.json. TvLehrer.json is added only when lehrer is
        // given, so nullptr builds a project without teachers.
        TZipSchreiber z;
        z.Hinzufuegen(QStringLiteral("TvUnterricht.json"), "{}");
        if (lehrer)
            z.Hinzufuegen(QStringLiteral("TvLehrer.json"), MemTableJson::SaveToStream(*lehrer));
        QByteArray archiv;
        EXPECT_TRUE(z.Erzeugen(archiv));
        const QString datei = Datei(QStringLiteral("Plan.tx7"));
        EXPECT_TRUE(DateiVerschluesseln(archiv, datei, QStringLiteral("plan"), false));
        return datei;
    }
    // The choice of aDatei and its password.
    void Waehlen(const QString& aDatei) {
        // Queues the two answers in the order the import asks for them: the project file, then the
        // password.
        boxen->answerText(aDatei);
        boxen->answerText(QStringLiteral("plan"));
    }

private:
    quint32 m_iterationen = 0;
};

TEST_F(TeachersExchangeProject, Version7AddsAndMatchesSubjectsThroughTheWindow) {
    const MemTable lehrer = TvTabelle({Zeile{{"Kurzform", "ABC"}, {"Geschlecht", "w"}, {"Nachname", "Abel"}},
                                       Zeile{{"Kurzform", "mei"}, {"Fach3", "PH"}}});
    const QString mit = Projekt(&lehrer);
    Bedienen({[&](QDialog& d) {
        TFormLehrer& f = TauschFenster(d);
        // Row 2 is MEI, which must still be current after the import.
        ZeileWaehlen(f.GridListe, 2);
        // The first import is cancelled at the file prompt and changes nothing.
        boxen->answerCancel();
        f.MenuImportV7->trigger();
        Waehlen(mit);
        // This OK answers the end report of the import.
        boxen->answer(mrOk);
        f.MenuImportV7->trigger();
        // ABC is added next to HU and MEI. The project's "mei" row is known, so it is not added
        // again.
        EXPECT_EQ(Spalte(f.GridListe, 0), (QStringList{"ABC", "HU", "MEI"}));
        EXPECT_EQ(f.Protokoll()->Panel(2)->text(), QStringLiteral("MEI")) << "the current teacher stays current";
        Waehlen(mit);
        boxen->answer(mrOk);
        // Matching updates both ABC and MEI, since both are now known. MEI gets PH as its third
        // subject and loses F1, because its project row names only Fach3.
        f.MenuImportV7Faecher->trigger();
        EXPECT_EQ(f.EditFach[3]->text(), QStringLiteral("PH"));
        EXPECT_TRUE(f.EditFach[1]->text().isEmpty());
        // Outside display mode (a way in past the disabled menu) nothing is chosen.
        Klick(f.SpeedButtonAendern);
        f.MenuImportV7->setEnabled(true);
        boxen->answer(mrOk);
        f.MenuImportV7->trigger();
        Klick(f.SpeedButtonAbbruch);
        f.MenuBeenden->trigger();
    }});
    LehrerdateiBearbeiten();
    const QStringList texte = boxen->shownTexts();
    // Eight texts: the cancelled prompt, then the file, password and end report for each of the
    // two imports, then the display-mode refusal.
    ASSERT_EQ(texte.size(), 8);
    EXPECT_EQ(texte[3], QStringLiteral("Datenimport abgeschlossen.\r\nEs wurden 1 Lehrer eingelesen."));
    EXPECT_EQ(texte[6], QStringLiteral("Datenimport abgeschlossen.\r\nEs wurden 2 Lehrer aktualisiert."));
    EXPECT_EQ(texte[7], TBearbeitungsProtokoll::NurImAnzeigemodusText());
    EXPECT_EQ(TauschGespeichert("ABC").lLangform, QStringLiteral("Frau Abel"));
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 3);
}

TEST_F(TeachersExchangeProject, ProjectWithoutTeachersIsRefused) {
    const QString ohne = Projekt(nullptr);
    Bedienen({[&](QDialog& d) {
        TFormLehrer& f = TauschFenster(d);
        Waehlen(ohne);
        boxen->answer(mrOk);
        f.MenuImportV7->trigger();
        f.MenuBeenden->trigger();
    }});
    LehrerdateiBearbeiten();
    // The import reports that no teachers member was found, and the two teachers stay.
    EXPECT_EQ(boxen->shownTexts().last(), QStringLiteral("In der Projektdatei wurde keine Lehrerdatei gefunden."));
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 2);
}

TEST_F(TeachersExchange, WindowExportsAndReimportsAndRefreshesItsList) {
    const QString json = Datei(QStringLiteral("Lehrer.json"));
    const QString zip = Datei(QStringLiteral("Lehrer.zip"));
    Bedienen({[&](QDialog& d) {
        TFormLehrer& f = TauschFenster(d);
        // No text import is installed in these tests, so the window disables that menu.
        EXPECT_FALSE(f.MenuImportText->isEnabled()) << "no text import installed";
        // The first JSON export is cancelled at its prompt; the next two write the JSON and ZIP
        // files.
        boxen->answerCancel();
        f.MenuExportJson->trigger();
        boxen->answerText(json);
        f.MenuExportJson->trigger();
        boxen->answerText(zip);
        f.MenuExportZip->trigger();
        // Exporting into a missing folder shows a write error, answered by the OK.
        boxen->answerText(Datei(QStringLiteral("fehlt/Lehrer.zip")));
        boxen->answer(mrOk);
        f.MenuExportZip->trigger();
        // HU is deleted directly in the teachers file. The cancelled import keeps the count at 1,
        // and importing the JSON brings HU back and refreshes the list.
        LehrerDatei->DatensatzLoeschen(QStringLiteral("HU"));
        boxen->answerCancel();
        f.MenuImportJson->trigger();
        EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 1);
        boxen->answerText(json);
        f.MenuImportJson->trigger();
        EXPECT_EQ(Spalte(f.GridListe, 0), (QStringList{"HU", "MEI"}));
        f.MenuBeenden->trigger();
    }});
    LehrerdateiBearbeiten();
    const auto& shown = boxen->shown();
    // Seven messages: four export prompts, the write error, and two import prompts; the successful
    // import adds no report.
    ASSERT_EQ(shown.size(), 7);
    EXPECT_EQ(shown[4].kind, MessageKind::Error);
    EXPECT_TRUE(shown[4].text.contains(QStringLiteral("konnte nicht geschrieben werden")))
        << shown[4].text.toStdString();
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 2);
    EXPECT_TRUE(QFile::exists(zip));
}

} // namespace
