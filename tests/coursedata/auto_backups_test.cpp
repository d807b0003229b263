#include "coursedata/auto_backups.h"

#include "foundation/files/atomic_file.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/core/random_generator.h"
#include "tests/coursedata/year_group_world.h"
#include "tests/support/scripted_dialogs.h"

#include <QRegularExpression>

using namespace yeargroup;

namespace {

const QString kSektion = QStringLiteral("AutosicherSe");

class AutoBackups : public YearGroupWorld {
protected:
    QString gespeicherterSchluessel() const {
        return IniTextLesen(DateiMerkenLokal, kSektion, QStringLiteral("AesSchluessel_lehrer"), QString());
    }
    QString gespeichertesPasswort() const {
        return IniTextLesen(DateiMerkenLokal, kSektion, QStringLiteral("Passwort"), QString());
    }
    QString sicherung(const QString& aName) const { return PfadSicherungenSe + QLatin1Char('/') + aName; }
    QStringList sicherungen() const { return dateienIn(PfadSicherungenSe); }
    // Restores a backup as the backup chooser does; false when it does not open.
    bool wiederherstellen(const QString& aDatei) {
        QString pw = QStringLiteral("bisher");
        return JahrgangWiederherstellen(kontext, aDatei, pw, true);
    }
};

// Answers every box and prompt, and tries a timed backup while it is shown, as the
// autosave timer may fire inside a box's event loop.
class TimerImDialog final : public DialogFacility {
public:
    explicit TimerImDialog(const TJahrgangKontext& aKontext) : m_kontext(aKontext), m_vorher(&instance()) {
        install(this);
    }
    ~TimerImDialog() override { install(m_vorher); }
    int boxen = 0;

    int message(MessageKind, const QString&, MessageButtons, const QString&) override {
        tick();
        return mrOk;
    }
    bool password(const QString&, const QString&, QString& aWert) override {
        tick();
        aWert = QStringLiteral("falsch");
        return boxen < 2;
    }
    bool input(const QString&, const QString&, QString&) override { return false; }
    QString openFile(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool chooseColor(TColor&) override { return false; }

private:
    void tick() {
        ++boxen;
        ZeitsicherungAnlegen(m_kontext, true);
    }
    TJahrgangKontext m_kontext;
    DialogFacility* m_vorher;
};

} // namespace

TEST_F(AutoBackups, FirstBackupCreatesTheUserKeyAndTheNextOneReusesIt) {
    fuellen(4);
    const Stand gespeichert = stand();
    ASSERT_TRUE(gespeicherterSchluessel().isEmpty());
    ASSERT_TRUE(AutosicherungSchreiben(kontext, sicherung(QStringLiteral("Z1.jx7"))));
    const QString schluessel = gespeicherterSchluessel();
    ASSERT_FALSE(schluessel.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(readFileBytes(DateiMerkenLokal)).contains(QStringLiteral("AesSchluessel_lehrer=\"")));

    ASSERT_TRUE(AutosicherungSchreiben(kontext, sicherung(QStringLiteral("Z2.jx7"))));
    EXPECT_EQ(gespeicherterSchluessel(), schluessel);
    EXPECT_TRUE(gespeichertesPasswort().isEmpty());
    for (const char* name : {"Z1.jx7", "Z2.jx7"}) {
        EXPECT_EQ(ContainerArtErmitteln(sicherung(QString::fromLatin1(name))), kSchluesselContainer);
        fuellen(2, 9);
        ScopedDialogs dialoge;
        ASSERT_TRUE(wiederherstellen(sicherung(QString::fromLatin1(name))));
        EXPECT_EQ(stand(), gespeichert);
    }
}

TEST_F(AutoBackups, WithoutAUsableKeyTheBackupPasswordIsUsedAndTheKeyKept) {
    struct Fall {
        const char* was;
        bool schluesselVorher; // a key was stored on this machine before
        bool schutzFehlt;      // else the machine changes
    };
    const Fall faelle[] = {{"data protection fails", false, true}, {"key of another machine", true, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TearDown();
        SetUp();
        fuellen(3);
        const Stand gespeichert = stand();
        if (f.schluesselVorher)
            ASSERT_TRUE(AutosicherungSchreiben(kontext, sicherung(QStringLiteral("Z9.jx7"))));
        const QString schluesselVorher = gespeicherterSchluessel();
        if (f.schutzFehlt)
            folder->writeSystemFile(QStringLiteral("Standardwerte.ini"),
                                    "[Standardwerte]\r\nDateipasswort=\"quelbron\"\r\n");
        else
            folder->environment.machine = QStringLiteral("fedcba9876543210fedcba9876543210");

        const QString datei = sicherung(QStringLiteral("Z1.jx7"));
        ASSERT_TRUE(AutosicherungSchreiben(kontext, datei));
        EXPECT_EQ(ContainerArtErmitteln(datei), kPasswortContainer);
        EXPECT_EQ(gespeicherterSchluessel(), schluesselVorher);

        QString pw;
        AutosicherungPasswort(pw);
        EXPECT_EQ(Base64ZuBytes(pw).size(), 32);
        QString nochmal;
        AutosicherungPasswort(nochmal);
        EXPECT_EQ(nochmal, pw);
        EXPECT_FALSE(gespeichertesPasswort().isEmpty());
        EXPECT_FALSE(QString::fromUtf8(readFileBytes(DateiMerkenLokal)).contains(pw));

        // The backup restore supplies that password itself.
        fuellen(2, 9);
        ScopedDialogs dialoge;
        ASSERT_TRUE(wiederherstellen(datei));
        EXPECT_EQ(stand(), gespeichert);
    }
}

TEST_F(AutoBackups, TimedBackupWritesOneOfTenZFilesOnlyWhenSwitchedOn) {
    fuellen(2);
    ZeitsicherungAnlegen(kontext, false);
    EXPECT_TRUE(sicherungen().isEmpty());

    RandomGenerator::global().seed(7);
    for (int i = 0; i < 3; ++i)
        ZeitsicherungAnlegen(kontext, true);
    const QStringList namen = sicherungen();
    ASSERT_FALSE(namen.isEmpty());
    EXPECT_LE(namen.size(), 3);
    for (const QString& name : namen)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Z([1-9]|10)\\.jx7$")).match(name).hasMatch())
            << name.toStdString();
}

TEST_F(AutoBackups, NoBackupWhileASaveOrOpenShowsABox) {
    fuellen(2);
    const QString datei = jahrgaenge(QStringLiteral("Jahrgang10.jx7"));
    ASSERT_TRUE(QDir().mkpath(AtomarTempName(datei))); // the save fails and shows its box
    {
        TimerImDialog dialoge(kontext);
        EXPECT_FALSE(JahrgangsdateiSchreiben(kontext, datei, QStringLiteral("geheim123")));
        EXPECT_EQ(dialoge.boxen, 1);
    }
    EXPECT_TRUE(sicherungen().isEmpty());

    const QString anderer = jahrgaenge(QStringLiteral("Anderer.jx7"));
    ASSERT_TRUE(JahrgangsdateiSchreiben(kontext, anderer, QStringLiteral("richtig99")));
    {
        TimerImDialog dialoge(kontext);
        QString pw = QStringLiteral("falsch");
        EXPECT_FALSE(JahrgangWiederherstellen(kontext, anderer, pw, false));
        EXPECT_GE(dialoge.boxen, 2);
    }
    EXPECT_TRUE(sicherungen().isEmpty());

    // Outside a save the same tick writes.
    ZeitsicherungAnlegen(kontext, true);
    EXPECT_EQ(sicherungen().size(), 1);
}

TEST_F(AutoBackups, ExitOnTheSeventhOfMarchWritesRDayAndMonthFiles) {
    fuellen(3);
    const Stand gespeichert = stand();
    const QStringList dateien =
        SicherungsdateienBeimBeenden(jahrgaenge(QStringLiteral("Jahrgang10.jx7")), QDate(2026, 3, 7), 10);
    EXPECT_EQ(dateien,
              (QStringList{sicherung(QStringLiteral("R10.jx7")), sicherung(QStringLiteral("Jahrgang10_T07.jx7")),
                           sicherung(QStringLiteral("Jahrgang10_M03.jx7"))}));
    for (const QString& datei : dateien)
        ASSERT_TRUE(AutosicherungSchreiben(kontext, datei));
    EXPECT_EQ(sicherungen(), (QStringList{QStringLiteral("Jahrgang10_M03.jx7"), QStringLiteral("Jahrgang10_T07.jx7"),
                                          QStringLiteral("R10.jx7")}));
    for (const QString& datei : dateien) {
        fuellen(1, 3);
        ScopedDialogs dialoge;
        ASSERT_TRUE(wiederherstellen(datei));
        EXPECT_EQ(stand(), gespeichert);
    }
}
