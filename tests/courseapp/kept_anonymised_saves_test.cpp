// "Daten anonymisieren" through the main window on a year group with a class of grade
// 101 (as the SaxSVS import stores "10/1") and a class teacher, and every path that
// could afterwards write the invented data over the file with the real data: the
// closing question, the tool button, the menu's saves, the backup copy, the exit and
// time backups. Each asks for a new name or refuses; the real file stays byte for byte,
// and so does every backup of the real data.
#include "courseapp/core/exit_backups.h"
#include "coursedata/anonymiser.h"
#include "foundation/core/clock.h"
#include "foundation/core/random_generator.h"
#include "tests/courseapp/shell_fixture.h"

#include <QMap>
#include <QMetaObject>

namespace {

class WholeKeptAnonymiser : public shell::ShellJahrgangWorld {
protected:
    QString demo(const QString& aBasis = QStringLiteral("Jahrgang10")) const {
        return jahrgaenge(aBasis + QStringLiteral("_Demo.jx7"));
    }

    // Two teachers and the class "10-NW-1" of grade 101 with the class teacher MUE, as
    // a file holds them; the year group counts as unchanged.
    static void echteKlasseUndLehrer() {
        for (const auto& [kurz, lang] : {std::pair{"MUE", "Frau Müller"}, std::pair{"SCH", "Herr Schmidt"}}) {
            tRecSeLehrer l;
            l.lKurzform = QString::fromLatin1(kurz);
            l.lLangform = QString::fromUtf8(lang);
            LehrerDatei->DatensatzNeu(l);
        }
        MemTable& t = KlassenDatei->Tabelle().Table;
        const int r = t.appendRow();
        t.setStoredValue(r, t.indexOf(QStringLiteral("Kurzform")), MemValue::fromText(QStringLiteral("10-NW-1")));
        t.setStoredValue(r, t.indexOf(QStringLiteral("Stufe")), MemValue::fromInt(101));
        t.setStoredValue(r, t.indexOf(QStringLiteral("Lehrer")), MemValue::fromText(QStringLiteral("MUE")));
        KlassenDatei->TableIntoArray();
        JahrgangGeaendert = false;
        JahrgangStandMerken();
    }

    // Warning, "JA", the report; the save dialog then gets aZiel (empty: cancelled,
    // and the warning that nothing was saved follows).
    void anonymisieren(THauptForm& f, const QString& aZiel) {
        boxen->answer(mrOk);
        boxen->answerText(QStringLiteral("JA"));
        boxen->answer(mrOk);
        if (aZiel.isEmpty()) {
            boxen->answerCancel();
            boxen->answer(mrOk);
        } else {
            boxen->answerText(aZiel);
        }
        f.Aktion(QStringLiteral("MenuAnonymisieren"))->trigger();
    }

    // A seed whose first draw from 1 to 10 is aZiel.
    static std::uint64_t saatFuer(int aZiel) {
        std::uint64_t saat = 1;
        while (RandomGenerator(saat).between(1, 10) != aZiel)
            ++saat;
        return saat;
    }

    QString verweigert(const QString& aDatei) const {
        return QStringLiteral("Die Daten wurden anonymisiert.\r\nDie Datei mit den echten Daten\r\n") + aDatei +
               QStringLiteral("\r\nwird nicht überschrieben. Bitte einen anderen Dateinamen wählen.");
    }
};

TEST_F(WholeKeptAnonymiser, AClassOfGrade101WithItsTeacherIsAnonymisedWhole) {
    const QByteArray echt = readFileBytes(jahrgang10);
    laufen(jahrgang10, [&](THauptForm& f) {
        echteKlasseUndLehrer();
        anonymisieren(f, demo());
        ASSERT_EQ(boxen->shown().size(), 4) << boxen->shownTexts().join("|").toStdString();
        EXPECT_TRUE(boxen->shown().at(2).text.startsWith(QStringLiteral("Der Jahrgang wurde anonymisiert:\r\n")))
            << boxen->shown().at(2).text.toStdString();
        EXPECT_EQ(boxen->shown().at(3).fileName, demo());
        const int k = KlassenDatei->Arr.Index(QStringLiteral("10-NW-1"));
        ASSERT_GT(k, 0);
        const tRecSeKlasse& klasse = (*KlassenDatei->Arr.Klassen)[k];
        EXPECT_EQ(klasse.kStufe, 101);
        const QString lehrer = klasse.kLehrer.toString();
        EXPECT_NE(lehrer, QStringLiteral("MUE"));
        EXPECT_GT(LehrerDatei->Arr.Index(lehrer), 0) << "the class teacher is one of the invented teachers";
        for (const char* alt : {"MUE", "SCH"})
            EXPECT_EQ(LehrerDatei->Arr.Index(QString::fromLatin1(alt)), 0) << alt;
        for (int i = 1; i <= LehrerDatei->Arr.AnzLehrer; ++i) {
            const QString lang = (*LehrerDatei->Arr.Lehrer)[i].lLangform;
            EXPECT_NE(lang, QStringLiteral("Frau Müller"));
            EXPECT_NE(lang, QStringLiteral("Herr Schmidt"));
        }
        EXPECT_EQ(AktJahrgangDatei, demo());
        EXPECT_FALSE(JahrgangUngespeichert());
    });
    EXPECT_EQ(readFileBytes(jahrgang10), echt);
    EXPECT_TRUE(oeffnetMit(demo(), QStringLiteral("quelbron")));
}

// With the demo save cancelled, every way to save asks for a file (the "_Demo" name
// proposed) and refuses the real one; the closing question keeps the window open. No
// exit backup under the real file's name takes the invented data either.
TEST_F(WholeKeptAnonymiser, NoSavePathWritesTheInventedDataOverTheRealFile) {
    const QByteArray echt = readFileBytes(jahrgang10);
    const struct Fall {
        const char* name;
        std::function<void(THauptForm&)> speichern;
        bool schliessen; // the path is a close of the window
        bool zuvorAbgebrochen;
        bool demoVorgeschlagen; // a save proposes the "_Demo" name, a backup copy its own
    } faelle[] = {
        {"tool button", [](THauptForm& f) { QTest::mouseClick(f.SpeedButtonSpeichern, Qt::LeftButton); }, false, false,
         true},
        {"Datei, Speichern", [](THauptForm& f) { f.Aktion(QStringLiteral("MenuSpeichern"))->trigger(); }, false, false,
         true},
        {"Datei, Speichern unter", [](THauptForm& f) { f.Aktion(QStringLiteral("MenuSpeichernUnter"))->trigger(); },
         false, false, true},
        {"closing, Ja", [](THauptForm& f) { EXPECT_FALSE(f.close()); }, true, false, true},
        {"closing, Abbrechen, then Ja", [](THauptForm& f) { EXPECT_FALSE(f.close()); }, true, true, true},
        {"Datei, Sicherungskopie", [](THauptForm& f) { f.Aktion(QStringLiteral("MenuSicherungskopie"))->trigger(); },
         false, false, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        laufen(jahrgang10, [&](THauptForm& f) {
            JahrgangEinstellungen.AutoSicher = true;
            anonymisieren(f, QString());
            ASSERT_EQ(EchtdatenDatei, jahrgang10);
            boxen.get() = ScriptedDialogs();
            if (fall.zuvorAbgebrochen) {
                boxen->answer(mrCancel);
                EXPECT_FALSE(f.close());
            }
            if (fall.schliessen)
                boxen->answer(mrYes);
            boxen->answerText(jahrgang10);
            boxen->answer(mrOk); // the refusal
            fall.speichern(f);
            ASSERT_FALSE(boxen->fileRequests().isEmpty());
            if (fall.demoVorgeschlagen) {
                EXPECT_EQ(boxen->fileRequests().last().fileName, demo());
            }
            EXPECT_EQ(boxen->shownTexts().last(), verweigert(jahrgang10));
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(AktJahrgangDatei, jahrgang10);
            EXPECT_TRUE(JahrgangUngespeichert());
        });
        EXPECT_TRUE(readFileBytes(jahrgang10) == echt);
        EXPECT_TRUE(shell::NamenIn(PfadSicherungenSe).isEmpty())
            << shell::NamenIn(PfadSicherungenSe).join(' ').toStdString();
    }
}

// The real file may itself be a backup ("R3.jx7", "Z3.jx7" in the backup folder) whose
// name an automatic backup draws: after the anonymised data were saved under the demo
// name, neither the exit backups nor the time backup replace it; the other backups are
// written.
TEST_F(WholeKeptAnonymiser, AnAutomaticBackupNeverReplacesTheRealFile) {
    const std::uint64_t saat = saatFuer(3);
    const struct Fall {
        const char* name;
        const char* datei;
        bool zeitsicherung;
    } faelle[] = {{"exit backups", "R3.jx7", false}, {"time backup", "Z3.jx7", true}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QDir(PfadSicherungenSe).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(PfadSicherungenSe));
        const QString real = PfadSicherungenSe + QLatin1Char('/') + QString::fromLatin1(fall.datei);
        ASSERT_TRUE(QFile::copy(jahrgang10, real));
        const QByteArray echt = readFileBytes(real);
        const QString basis = QFileInfo(real).completeBaseName();
        laufen(real, [&](THauptForm& f) {
            anonymisieren(f, demo(basis));
            ASSERT_EQ(AktJahrgangDatei, demo(basis));
            JahrgangEinstellungen.AutoSicher = true;
            RandomGenerator::global().seed(saat);
            if (fall.zeitsicherung) {
                ASSERT_TRUE(QMetaObject::invokeMethod(f.Timer1, "timeout", Qt::DirectConnection));
                EXPECT_TRUE(readFileBytes(real) == echt) << "the time backup";
                JahrgangEinstellungen.AutoSicher = false;
            }
        });
        EXPECT_TRUE(readFileBytes(real) == echt);
        if (!fall.zeitsicherung) {
            EXPECT_TRUE(
                QFileInfo::exists(PfadSicherungenSe + QLatin1Char('/') + basis + QStringLiteral("_Demo_T07.jx7")))
                << shell::NamenIn(PfadSicherungenSe).join(' ').toStdString();
        }
    }
}

// After "Daten anonymisieren" the automatic backups go on: the time backups, the exit
// backups and the day and month backups. None of them may land on a backup of the real
// data (the rotating "Z1"-"Z10" and "R1"-"R10" and the real file's day and month
// files), or a later restore of the latest backup brings invented names back as the
// school's data. Anonymised data saved under a name of their own get backups of that name.
class WholeBackupsAnonymised : public WholeKeptAnonymiser {
protected:
    static QString zweistellig(int aZahl) { return QStringLiteral("%1").arg(aZahl, 2, 10, QLatin1Char('0')); }

    // The backups the real data have in the backup folder, each with bytes of its own.
    QMap<QString, QByteArray> echteSicherungenAnlegen() const {
        QDir(PfadSicherungenSe).removeRecursively();
        EXPECT_TRUE(QDir().mkpath(PfadSicherungenSe));
        const QDate heute = Clock::instance().today();
        QStringList namen;
        for (int n = 1; n <= 10; ++n)
            namen << QStringLiteral("Z%1.jx7").arg(n) << QStringLiteral("R%1.jx7").arg(n);
        namen << QStringLiteral("Jahrgang10_T") + zweistellig(heute.day()) + QStringLiteral(".jx7")
              << QStringLiteral("Jahrgang10_M") + zweistellig(heute.month()) + QStringLiteral(".jx7");
        QMap<QString, QByteArray> sicherungen;
        for (const QString& name : namen) {
            const QByteArray inhalt = readFileBytes(jahrgang10) + name.toUtf8();
            QFile datei(PfadSicherungenSe + QLatin1Char('/') + name);
            EXPECT_TRUE(datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size());
            sicherungen.insert(name, inhalt);
        }
        return sicherungen;
    }
};

// Every slot drawn once by the time backup and once by the exit backups, then the
// program closed (its own exit backups).
TEST_F(WholeBackupsAnonymised, NoAutomaticBackupReplacesABackupOfTheRealData) {
    const struct Fall {
        const char* name;
        bool demoGespeichert; // saved under "Jahrgang10_Demo.jx7", or the save cancelled
    } faelle[] = {{"saved under the demo name", true}, {"demo save cancelled", false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QMap<QString, QByteArray> echt = echteSicherungenAnlegen();
        laufen(jahrgang10, [&](THauptForm& f) {
            anonymisieren(f, fall.demoGespeichert ? demo() : QString());
            ASSERT_EQ(EchtdatenDatei, jahrgang10);
            JahrgangEinstellungen.AutoSicher = true;
            for (int n = 1; n <= 10; ++n) {
                RandomGenerator::global().seed(saatFuer(n));
                ASSERT_TRUE(QMetaObject::invokeMethod(f.Timer1, "timeout", Qt::DirectConnection));
                RandomGenerator::global().seed(saatFuer(n));
                AutoSicherungBeimBeenden(Clock::instance().today());
            }
        });
        for (auto it = echt.cbegin(); it != echt.cend(); ++it)
            EXPECT_TRUE(readFileBytes(PfadSicherungenSe + QLatin1Char('/') + it.key()) == it.value())
                << it.key().toStdString();
        QStringList eigene = shell::NamenIn(PfadSicherungenSe);
        for (const QString& name : echt.keys())
            eigene.removeAll(name);
        const QDate heute = Clock::instance().today();
        const QStringList erwartet =
            fall.demoGespeichert
                ? QStringList{QStringLiteral("Jahrgang10_Demo_M") + zweistellig(heute.month()) + QStringLiteral(".jx7"),
                              QStringLiteral("Jahrgang10_Demo_T") + zweistellig(heute.day()) + QStringLiteral(".jx7")}
                : QStringList{};
        eigene.sort();
        EXPECT_EQ(eigene, erwartet) << eigene.join(' ').toStdString();
    }
}

} // namespace
