#include "courseapp/core/timetable_import.h"
#include "foundation/core/error.h"
#include "foundation/crypto/file_container.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/zip_archive.h"
#include "foundation/text/ansi_codec.h"
#include "tests/courseapp/timetable_fixture.h"
#include "tests/support/older_archive_builder.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <random>

// A refused plan import leaves the year group as it was, byte for byte, and nothing of
// any archive behind in the work folder.
namespace robust_plan_import {

struct Stunde {
    int nummer;
    QString lehrer;
    QString gruppe;
    QStringList klassen;
};

struct Eintrag {
    int nummer;
    int tag;
    int stunde;
    QString raum;
};

// One stored timetable of the module, written as any of its three versions.
struct Quelle {
    QList<Stunde> stunden;
    QString planName = QStringLiteral("Plan A");
    QList<Eintrag> eintraege;
    QByteArray planMitglied;       // the plan store's member name as stored
    QByteArray unterrichtMitglied; // the lessons' member name as stored
    // A member name of the lessons' table text given in another case at one place.
    QByteArray feldName;
    QByteArray feldVerdreht;
    int feldStelle = 0;
    // The plan store's size in bytes, reached by text that its reader passes over; 0:
    // as written.
    qint64 planGroesse = 0;
    // Further members (name, bytes), stored in front of the two above.
    QList<QPair<QByteArray, QByteArray>> davor;

    static Quelle Standard(int version) {
        Quelle q;
        q.stunden = {{11, QStringLiteral("KRA"), QStringLiteral("MA1"), {QStringLiteral("10")}},
                     {12, QStringLiteral("SCH"), QStringLiteral("DE2"), {QStringLiteral("10"), QStringLiteral("10b")}},
                     {13, QStringLiteral("NEU"), QStringLiteral("EN3"), {QStringLiteral("10")}}};
        q.eintraege = {
            {11, 1, 2, QStringLiteral("R101")}, {12, 2, 3, QStringLiteral("R102")}, {13, 3, 4, QStringLiteral("R103")}};
        q.planMitglied = version == 7 ? "TvPlanablage.json" : "TvPlanablage.txt";
        q.unterrichtMitglied = version == 7 ? "TvUnterricht.json" : "TvUnterricht.dat";
        return q;
    }

    QByteArray Unterricht(const char* lehrerFeld) const {
        MemTable t(QStringLiteral("TvUnterricht"));
        const auto spalte = [&](const QString& name) {
            const int c = t.indexOf(name);
            return c >= 0 ? c : t.addColumn(name, FieldKind::WideString, 100);
        };
        for (const Stunde& s : stunden) {
            const int r = t.appendRow();
            t.setText(r, spalte(QStringLiteral("Nummer")), QString::number(s.nummer));
            t.setText(r, spalte(QString::fromLatin1(lehrerFeld)), s.lehrer);
            t.setText(r, spalte(QStringLiteral("Fach")), s.gruppe.left(2));
            t.setText(r, spalte(QStringLiteral("Gruppe")), s.gruppe);
            for (int k = 0; k < s.klassen.size(); ++k)
                t.setText(r, spalte(QStringLiteral("Klasse%1").arg(k + 1)), s.klassen.at(k));
        }
        QByteArray text = MemTableJson::SaveToStream(t);
        if (!feldName.isEmpty()) {
            qsizetype stelle = -1;
            for (int i = 0; i <= feldStelle; ++i) {
                const qsizetype n = text.indexOf('"' + feldName + '"', stelle + 1);
                if (n < 0)
                    break;
                stelle = n;
            }
            if (stelle >= 0)
                text.replace(stelle + 1, feldName.size(), feldVerdreht);
        }
        return text;
    }
    QByteArray PlanText() const {
        QString text = QLatin1Char('[') + planName + QStringLiteral("]\r\nSchuljahr=2026\r\n");
        int n = 0;
        for (const Eintrag& e : eintraege)
            text += QStringLiteral("PE%1=%2;%3;%4;%5;;0;0;0\r\n")
                        .arg(++n)
                        .arg(e.nummer)
                        .arg(e.tag)
                        .arg(e.stunde)
                        .arg(e.raum);
        QByteArray bytes = Ansi::encode(text);
        if (planGroesse > 0)
            bytes += "\r\n" + QByteArray(planGroesse - bytes.size() - 2, 'x');
        return bytes;
    }
    QByteArray PlanJson() const {
        QJsonArray plan;
        for (const Eintrag& e : eintraege)
            plan.append(QJsonObject{{QStringLiteral("Nummer"), e.nummer},
                                    {QStringLiteral("Tag"), e.tag},
                                    {QStringLiteral("Stunde"), e.stunde},
                                    {QStringLiteral("Woche"), 0},
                                    {QStringLiteral("Raeume"), QJsonArray{e.raum}}});
        const QJsonObject p{{QStringLiteral("Bezeichnung"), planName}, {QStringLiteral("Stundenplan"), plan}};
        QByteArray text = QJsonDocument(QJsonObject{{QStringLiteral("Planablage"), QJsonArray{p}}}).toJson();
        if (planGroesse > 0)
            text.insert(1, QByteArray(planGroesse - text.size(), ' '));
        return text;
    }
    // The file the user chooses, written into aOrdner.
    QString Schreiben(int version, const QString& aOrdner) const {
        const QString datei = QDir(aOrdner).filePath(QStringLiteral("Plan.tx%1").arg(version));
        if (version == 7) {
            TZipSchreiber z;
            for (const auto& [name, daten] : davor)
                EXPECT_TRUE(z.Hinzufuegen(QString::fromLatin1(name), daten));
            z.Hinzufuegen(QString::fromLatin1(unterrichtMitglied), Unterricht("Lehrer1"));
            z.Hinzufuegen(QString::fromLatin1(planMitglied), PlanJson());
            QByteArray archiv;
            EXPECT_TRUE(z.Erzeugen(archiv));
            EXPECT_TRUE(DateiVerschluesseln(archiv, datei, QStringLiteral("plan"), false));
            return datei;
        }
        QList<older::Member> mitglieder;
        if (!planMitglied.isEmpty())
            mitglieder.append({planMitglied, older::rlePack(PlanText())});
        if (!unterrichtMitglied.isEmpty())
            mitglieder.append({unterrichtMitglied, older::rlePack(Unterricht("Lehrer"))});
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(older::buildArchive(QByteArray("Tv") + QByteArray::number(version) + "-Archiv", mitglieder));
        return datei;
    }
};

bool Einlesen(int version, TSchuelerPlan& plan, TMemIniFile& ini, const TPlanImportDialoge& d) {
    switch (version) {
    case 5:
        return PlanV5Einlesen(plan, ini, d);
    case 6:
        return PlanV6Einlesen(plan, ini, d);
    default:
        return PlanV7Einlesen(plan, ini, d);
    }
}

// Answers every box with OK or Yes, the open dialog with the file, the password with
// the project's; records what was shown.
class JaSager final : public DialogFacility {
public:
    QString datei;
    QStringList texte;
    int message(MessageKind, const QString& text, MessageButtons knoepfe, const QString&) override {
        texte.append(text);
        return knoepfe == mbYesNoCancel ? mrYes : mrOk;
    }
    bool input(const QString&, const QString&, QString&) override { return false; }
    bool password(const QString&, const QString&, QString& value) override {
        value = QStringLiteral("plan");
        return true;
    }
    QString openFile(const FileDialogRequest&) override { return datei; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool chooseColor(TColor&) override { return false; }
};

class RobustPlanImport : public TimetableTest {
protected:
    void SetUp() override {
        TimetableTest::SetUp();
        SchuelerMit("Müller", "Anna", {"MA1", "DE2", "EN3"});
        plan.KopienLaden();
        m_iterationen = ContainerIterationen();
        ContainerIterationenSetzen(64);
        Speichern({QStringLiteral("PH4;1;1;;;0;"), QStringLiteral("MA1;2;2;MUE;R9;0;")});
        DialogFacility::install(&ja);
    }
    void TearDown() override {
        DialogFacility::install(&boxen.get());
        ContainerIterationenSetzen(m_iterationen);
        TimetableTest::TearDown();
    }

    // The plan named as in the source; every class offered is taken.
    static TPlanImportDialoge AllesWaehlen() {
        TPlanImportDialoge d;
        d.ListenElement = [](const QString&, int, const TStringList& liste, QString& element) {
            if (liste.IsEmpty())
                return false;
            element = liste.Strings(0);
            return true;
        };
        d.Auswahl = [](TStringList& quelle, TStringList& ziel, const QString&) {
            for (int i = 0; i < quelle.Count(); ++i)
                ziel.Add(quelle.Strings(i));
            return !ziel.IsEmpty();
        };
        return d;
    }
    // The year group's settings text and courses table.
    QByteArray Jahrgang() const {
        return m_ini->GetStrings().toUtf8() + '\0' + MemTableJson::SaveToStream(KurseDatei->Data.Table);
    }
    // Files and folders left anywhere below the work folder and the shared one.
    QStringList Reste() const {
        QStringList reste;
        for (const QString& ordner : {PfadTempSe, PfadTmp}) {
            QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                reste.append(it.next());
        }
        return reste;
    }
    // Runs one import; a Fehler is a refusal as well. Its text is recorded.
    bool Importieren(int version, const Quelle& q) {
        ja.datei = q.Schreiben(version, PfadProjekte);
        ja.texte.clear();
        try {
            return Einlesen(version, plan, *m_ini, AllesWaehlen());
        } catch (const Fehler& f) {
            ja.texte.append(f.text());
            return false;
        }
    }

    TSchuelerPlan plan;
    JaSager ja;

private:
    quint32 m_iterationen = 0;
};

TEST_F(RobustPlanImport, LineBreakInAnyStoredFieldRefusesTheWholeImport) {
    enum Feld { Raum, Lehrer, Kurs, NurKursleiter };
    struct Fall {
        int version;
        Feld feld;
        const char* umbruch;
        const char* meldung; // the entry's part of the refusal
    };
    const Fall faelle[] = {
        {5, Raum, "\r", "Der Raum des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {6, Raum, "\r", "Der Raum des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {7, Raum, "\n", "Der Raum des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {7, Raum, "\r", "Der Raum des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {5, Lehrer, "\n", "Der Lehrer des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {6, Lehrer, "\r", "Der Lehrer des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {7, Lehrer, "\n", "Der Lehrer des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {5, Kurs, "\n", "Der Kurs des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {6, Kurs, "\r\n", "Der Kurs des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        {7, Kurs, "\r", "Der Kurs des Eintrags für Unterricht 12 am Tag 2, Stunde 3 enthält einen Zeilenumbruch."},
        // A teacher with no entry in the plan who would become a course leader.
        {5, NurKursleiter, "\n", "Der Lehrer des Unterrichts 14 im Kurs PH4 enthält einen Zeilenumbruch."},
        {7, NurKursleiter, "\r", "Der Lehrer des Unterrichts 14 im Kurs PH4 enthält einen Zeilenumbruch."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "V" << f.version << " field " << f.feld);
        Quelle q = Quelle::Standard(f.version);
        const QString u = QString::fromLatin1(f.umbruch);
        switch (f.feld) {
        case Raum:
            q.eintraege[1].raum = QStringLiteral("R") + u + QStringLiteral("5");
            break;
        case Lehrer:
            q.stunden[1].lehrer = QStringLiteral("S") + u + QStringLiteral("CH");
            break;
        case Kurs:
            q.stunden[1].gruppe = QStringLiteral("DE") + u + QStringLiteral("2");
            break;
        case NurKursleiter:
            q.stunden.append(
                {14, QStringLiteral("B") + u + QStringLiteral("EC"), QStringLiteral("PH4"), {QStringLiteral("10")}});
            break;
        }
        const QByteArray vorher = Jahrgang();
        EXPECT_FALSE(Importieren(f.version, q));
        EXPECT_EQ(Jahrgang(), vorher);
        ASSERT_FALSE(ja.texte.isEmpty());
        EXPECT_EQ(ja.texte.last(), QStringLiteral("Der Stundenplan \"Plan A\" aus der Datei \"%1\" kann nicht "
                                                  "eingelesen werden. ")
                                           .arg(ja.datei) +
                                       QString::fromUtf8(f.meldung) + QStringLiteral(" Es wurde nichts gespeichert."));
        // The working list is the stored plan again.
        ASSERT_EQ(plan.Eintraege.size(), 2u);
        EXPECT_EQ(plan.Eintraege.back().Raum, QStringLiteral("R9"));
        EXPECT_EQ(Reste(), QStringList());
    }
    // The same plan without the break is stored.
    EXPECT_TRUE(Importieren(5, Quelle::Standard(5)));
    EXPECT_EQ(Gespeichert().mid(1),
              (QStringList{QStringLiteral("1=MA1;1;2;KRA;R101;0;"), QStringLiteral("2=DE2;2;3;SCH;R102;0;"),
                           QStringLiteral("3=EN3;3;4;NEU;R103;0;")}));
}

TEST_F(RobustPlanImport, MembersInCapitalsAreFoundAndNeverOutliveTheirArchive) {
    struct Schritt {
        const char* was;
        QByteArray plan; // member names as stored; empty: left out
        QByteArray unterricht;
        QString leiter; // the lesson 11's teacher in this archive
        bool gespeichert;
        QStringList meldungen; // the last boxes or the error shown
    };
    const QString erfolg = QStringLiteral("Daten erfolgreich eingelesen!");
    const QString ohneUnterricht = QStringLiteral("Datei TvUnterricht.dat nicht in Sicherungskopie vorhanden.");
    const Schritt schritte[] = {
        {"capitals", "TVPLANABLAGE.TXT", "TVUNTERRICHT.DAT", QStringLiteral("ERS"), true, {erfolg}},
        {"no lessons after capitals", "TvPlanablage.txt", "", QStringLiteral("ZWE"), false, {ohneUnterricht}},
        {"mixed case with a path",
         "C:\\Tv\\tvPlanAblage.Txt",
         "tvunterricht.DAT",
         QStringLiteral("DRI"),
         true,
         {erfolg}},
        {"no lessons after mixed case", "TvPlanablage.txt", "", QStringLiteral("VIE"), false, {ohneUnterricht}},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        Quelle q = Quelle::Standard(5);
        q.planMitglied = s.plan;
        q.unterrichtMitglied = s.unterricht;
        q.stunden[0].lehrer = s.leiter;
        q.eintraege = {{11, 1, 1, QStringLiteral("R1")}};
        const QByteArray vorher = Jahrgang();
        EXPECT_EQ(Importieren(5, q), s.gespeichert);
        if (s.gespeichert) {
            EXPECT_EQ(Gespeichert().mid(1), QStringList{QStringLiteral("1=MA1;1;1;%1;R1;0;").arg(s.leiter)});
            EXPECT_EQ(Leiter("MA1"), s.leiter);
        } else {
            // Nothing of the earlier archive is read in place of the missing member.
            EXPECT_EQ(Jahrgang(), vorher);
        }
        ASSERT_GE(ja.texte.size(), s.meldungen.size());
        EXPECT_EQ(ja.texte.mid(ja.texte.size() - s.meldungen.size() - (s.gespeichert ? 0 : 1), s.meldungen.size()),
                  s.meldungen);
        EXPECT_EQ(Reste(), QStringList());
    }
}

TEST_F(RobustPlanImport, PlanStoreAboveItsCapIsRefusedBeforeItIsRead) {
    struct Fall {
        int version;
        qint64 groesse;
        bool gespeichert;
    };
    const Fall faelle[] = {
        {5, PlanablageHoechstgroesse, true},
        {5, PlanablageHoechstgroesse + 1, false},
        {6, PlanablageHoechstgroesse + 1, false},
        {7, PlanablageHoechstgroesse + 1, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "V" << f.version << " " << f.groesse << " bytes");
        Quelle q = Quelle::Standard(f.version);
        q.planGroesse = f.groesse;
        q.stunden[0].lehrer = QStringLiteral("GRO");
        ASSERT_EQ((f.version == 7 ? q.PlanJson() : q.PlanText()).size(), f.groesse);
        Speichern({QStringLiteral("PH4;1;1;;;0;"), QStringLiteral("MA1;2;2;MUE;R9;0;")});
        const QByteArray vorher = Jahrgang();
        EXPECT_EQ(Importieren(f.version, q), f.gespeichert);
        if (f.gespeichert) {
            EXPECT_EQ(Gespeichert().size(), 4);
            EXPECT_EQ(Leiter("MA1"), QStringLiteral("GRO"));
        } else {
            EXPECT_EQ(Jahrgang(), vorher);
            EXPECT_EQ(ja.texte, QStringList{QStringLiteral("Die Datei \"%1\" in \"%2\" ist größer als 16 MB und wird "
                                                           "nicht gelesen.")
                                                .arg(QString::fromLatin1(q.planMitglied), ja.datei)});
        }
        EXPECT_EQ(Reste(), QStringList());
    }
}

// Members of a project are found by their exact names: one in another case is missing
// (told as such, never as a damaged file), and one beside the exact name is no
// substitute for it.
TEST_F(RobustPlanImport, ProjectMembersInAnotherCaseAreMissingInEveryRole) {
    Quelle anders = Quelle::Standard(7);
    anders.stunden[0].lehrer = QStringLiteral("FAL");
    anders.eintraege = {{11, 5, 5, QStringLiteral("FALSCH")}};
    const QString ohnePlan = QStringLiteral("In der Projektdatei wurde kein Stundenplan gefunden.");
    const QString ohneUnterricht = QStringLiteral("In der Projektdatei wurde keine Unterrichtsdatei gefunden.");
    struct Fall {
        const char* was;
        QByteArray plan;
        QByteArray unterricht;
        QList<QPair<QByteArray, QByteArray>> davor;
        QString meldung; // empty: stored
    };
    const Fall faelle[] = {
        {"plan in lower case", "tvplanablage.json", "TvUnterricht.json", {}, ohnePlan},
        {"plan in capitals", "TVPLANABLAGE.JSON", "TvUnterricht.json", {}, ohnePlan},
        {"plan's extension in capitals", "TvPlanablage.JSON", "TvUnterricht.json", {}, ohnePlan},
        {"lessons in lower case", "TvPlanablage.json", "tvunterricht.json", {}, ohneUnterricht},
        {"lessons in capitals", "TvPlanablage.json", "TVUNTERRICHT.JSON", {}, ohneUnterricht},
        {"both twisted", "tVpLANABLAGE.json", "TvUnterRicht.Json", {}, ohneUnterricht},
        {"a twisted plan in front of the exact one",
         "TvPlanablage.json",
         "TvUnterricht.json",
         {{"TVPLANABLAGE.JSON", anders.PlanJson()}},
         {}},
        {"twisted lessons in front of the exact ones",
         "TvPlanablage.json",
         "TvUnterricht.json",
         {{"tvunterricht.json", anders.Unterricht("Lehrer1")}},
         {}},
        {"only twisted copies beside other members",
         "TVPLANABLAGE.JSON",
         "tvunterricht.JSON",
         {{"TVLEHRER.JSON", "{"}, {"tv.INI", "\x01"}},
         ohneUnterricht},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Quelle q = Quelle::Standard(7);
        q.planMitglied = f.plan;
        q.unterrichtMitglied = f.unterricht;
        q.davor = f.davor;
        q.eintraege = {{11, 1, 1, QStringLiteral("R1")}};
        Speichern({QStringLiteral("PH4;1;1;;;0;"), QStringLiteral("MA1;2;2;MUE;R9;0;")});
        const QByteArray vorher = Jahrgang();
        EXPECT_EQ(Importieren(7, q), f.meldung.isEmpty());
        if (f.meldung.isEmpty()) {
            EXPECT_EQ(Gespeichert().mid(1), QStringList{QStringLiteral("1=MA1;1;1;KRA;R1;0;")});
        } else {
            EXPECT_EQ(Jahrgang(), vorher);
            EXPECT_EQ(ja.texte, QStringList{f.meldung});
        }
        EXPECT_EQ(Reste(), QStringList());
    }
}

// Seeded sweep: control characters in every kind of field and member names in
// twisted case. Each run either stores a plan whose lines hold no line break or is
// refused and leaves the year group byte for byte as it was; nothing stays behind.
TEST_F(RobustPlanImport, SweepOfControlCharactersAndTwistedNames) {
    std::mt19937 zufall(4711u);
    const auto ziehen = [&](int n) { return int(zufall() % quint32(n)); };
    const auto steuerzeichen = [&] {
        static const char16_t auswahl[] = {u'\r', u'\n', u'\t', u'\x01', u'\x1f', u'\x7f', u'\x0b', u'\x0c'};
        return QChar(auswahl[ziehen(int(std::size(auswahl)))]);
    };
    const auto einfuegen = [&](QString& s) { s.insert(ziehen(int(s.size()) + 1), steuerzeichen()); };
    const auto verdrehen = [&](QByteArray& name) {
        for (char& c : name)
            c = ziehen(2) ? char(QChar::toUpper(uchar(c))) : char(QChar::toLower(uchar(c)));
    };
    int gespeichert = 0;
    int abgelehnt = 0;
    for (int runde = 0; runde < 72; ++runde) {
        const int version = 5 + runde % 3;
        SCOPED_TRACE(testing::Message() << "round " << runde << " V" << version);
        Quelle q = Quelle::Standard(version);
        const int aenderungen = 1 + ziehen(3);
        for (int a = 0; a < aenderungen; ++a) {
            switch (ziehen(8)) {
            case 0:
                einfuegen(q.eintraege[ziehen(int(q.eintraege.size()))].raum);
                break;
            case 1:
                einfuegen(q.stunden[ziehen(int(q.stunden.size()))].lehrer);
                break;
            case 2:
                einfuegen(q.stunden[ziehen(int(q.stunden.size()))].gruppe);
                break;
            case 3: {
                QStringList& klassen = q.stunden[ziehen(int(q.stunden.size()))].klassen;
                einfuegen(klassen[ziehen(int(klassen.size()))]);
                break;
            }
            case 4:
                einfuegen(q.planName);
                break;
            case 5:
                verdrehen(q.planMitglied);
                break;
            case 6: {
                static const char* const felder[] = {"Nummer", "Lehrer", "Lehrer1", "Fach", "Gruppe", "Klasse1"};
                q.feldName = felder[ziehen(int(std::size(felder)))];
                q.feldVerdreht = q.feldName;
                verdrehen(q.feldVerdreht);
                q.feldStelle = ziehen(4);
                break;
            }
            default:
                verdrehen(q.unterrichtMitglied);
                break;
            }
        }
        const QByteArray vorher = Jahrgang();
        const bool ok = Importieren(version, q);
        if (ok) {
            ++gespeichert;
            for (const QString& zeile : Gespeichert())
                EXPECT_FALSE(zeile.contains(QLatin1Char('\n')) || zeile.contains(QLatin1Char('\r')));
            for (const char* kurs : {"MA1", "DE2", "EN3", "PH4"})
                EXPECT_FALSE(Leiter(kurs).contains(QLatin1Char('\n')) || Leiter(kurs).contains(QLatin1Char('\r')));
        } else {
            ++abgelehnt;
            EXPECT_EQ(Jahrgang(), vorher);
        }
        // Nothing here damages the container: "beschädigt" would stand for an
        // exception of a library that the import only caught.
        for (const QString& t : ja.texte) {
            EXPECT_FALSE(t.isEmpty());
            EXPECT_FALSE(t.contains(QStringLiteral("beschädigt"))) << t.toStdString();
        }
        EXPECT_EQ(Reste(), QStringList());
        // The next round starts from the plan as it is now.
        Speichern({QStringLiteral("PH4;1;1;;;0;"), QStringLiteral("MA1;2;2;MUE;R9;0;")});
    }
    // The sweep reaches both outcomes.
    EXPECT_GT(gespeichert, 5);
    EXPECT_GT(abgelehnt, 5);
}

} // namespace robust_plan_import
