// The rights files of a data folder shared by several accounts: a group member's
// save of both files goes through where it may only read them, a save stopped
// between its renames is undone from what the suite's save made, and nothing
// another account planted beside them is ever put in their place.
#include "foundation/files/atomic_file.h"
#include "foundation/files/ini_helpers.h"
#include "tests/foundation/rights_files_world.h"
#include "tests/support/scripted_dialogs.h"

// Rights files "nobody:staff" the group may only read (0640, 0644): daemon, a member,
// renames a role in both files as the user-management save of the same files may.
// Killed between the renames, the next start (root) puts both back as they were.
TEST_F(RightsFilesTrust, AGroupMemberRenamesARoleOverRightsFilesTheGroupMayOnlyRead) {
    for (const mode_t modus : {mode_t(0640), mode_t(0644), mode_t(0660)}) {
        SCOPED_TRACE(QString::number(modus, 8).toStdString());
        dateienAnlegen();
        for (const QString& datei : {rollen(), benutzer()})
            ASSERT_TRUE(RechteSetzen(datei, kNobody.uid, m_staff, modus));
        const QByteArray rollenVorher = readFileBytes(rollen());
        const QByteArray benutzerVorher = readFileBytes(benutzer());

        // Killed between the renames: undone at the next start, whoever starts.
        ASSERT_TRUE(alsKontoGetoetet(kDaemon, QStringLiteral("umbenennen"), QStringLiteral("Halb"), 022,
                                     {{"TAVENO_ZWISCHEN_ABBRECHEN", "1"}}));
        ASSERT_NE(readFileBytes(rollen()), rollenVorher) << "stopped before the first rename";
        EXPECT_EQ(rechtedateiLaden(rollen()), QStringLiteral("<keine Meldung>"));
        EXPECT_EQ(readFileBytes(rollen()), rollenVorher);
        EXPECT_EQ(readFileBytes(benutzer()), benutzerVorher);
        EXPECT_EQ(RechteVon(rollen()).gid, m_staff);
        EXPECT_EQ(RechteVon(rollen()).modus, modus);
        EXPECT_TRUE(uebrige().isEmpty()) << ohneLeere(uebrige()).toStdString();
        EXPECT_EQ(syslogNennt(QStringLiteral(".~")), 0) << "the save's own file taken for a planted one";

        ASSERT_TRUE(alsKonto(kDaemon, QStringLiteral("umbenennen"), QStringLiteral("Büro"), 022));
        EXPECT_EQ(rollenInDatei().mid(5, 1), QStringList{QStringLiteral("Büro")});
        EXPECT_EQ(rollenVon(QStringLiteral("alt")), QStringList{QStringLiteral("Büro")});
        for (const QString& datei : {rollen(), benutzer()}) {
            EXPECT_EQ(RechteVon(datei).gid, m_staff);
            EXPECT_EQ(RechteVon(datei).modus, modus);
        }
        EXPECT_TRUE(uebrige().isEmpty()) << ohneLeere(uebrige()).toStdString();
    }
}

// A folder where other accounts may create files but not replace root's (sticky),
// whose rights files the group may only read: nobody plants a "rollen.json.~alt" that gives "Gast" every right, as a
// file of its own, a link to it or a second name of it, and a temporary of the users file as if a save had stopped. The
// administrator's next start never takes it for the roles, and the system log names it.
TEST_F(RightsFilesTrust, APlantedKeptRolesFileIsNeverPutInPlace) {
    ASSERT_TRUE(RechteSetzen(ordner(), 0, m_staff, 01770));
    dateienAnlegen();
    for (const QString& datei : {rollen(), benutzer()})
        ASSERT_TRUE(RechteSetzen(datei, 0, m_staff, 0640));
    const QByteArray rollenVorher = readFileBytes(rollen());
    const QString boese = folder->root() + QStringLiteral("/boese.json");
    const QString alt = rollen() + QStringLiteral(".~alt");
    enum class Art { EigeneDatei, Verweis, ZweiterName };
    const struct {
        const char* fall;
        Art art;
    } faelle[] = {
        {"a file of its own", Art::EigeneDatei}, {"a symbolic link", Art::Verweis}, {"a hard link", Art::ZweiterName}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Each case on the roles as they were, whatever the one before did.
        QFile::remove(rollen());
        folder->writeFile(QStringLiteral("Programm/Daten/rollen.json"), rollenVorher);
        ASSERT_TRUE(RechteSetzen(rollen(), 0, m_staff, 0640));
        {
            TRollenverwaltung gast(boese);
            gast.LadenAusJSON();
            for (const QString& modul : TRollenverwaltung::AlleModule())
                gast.ModulRechteSetzen(QStringLiteral("Gast"), modul,
                                       {QStringLiteral("Lesen"), QStringLiteral("Bearbeiten")});
            gast.SpeichernInJSON();
        }
        ASSERT_TRUE(RechteSetzen(boese, kNobody.uid, kNobody.gid, 0644));
        const QByteArray boeseText = readFileBytes(boese);
        switch (f.art) {
        case Art::EigeneDatei:
            ASSERT_TRUE(QFile::copy(boese, alt));
            ASSERT_TRUE(RechteSetzen(alt, kNobody.uid, kNobody.gid, 0644));
            break;
        case Art::Verweis:
            ASSERT_TRUE(QFile::link(boese, alt));
            ASSERT_EQ(::lchown(QFile::encodeName(alt).constData(), kNobody.uid, kNobody.gid), 0);
            break;
        case Art::ZweiterName:
            ASSERT_EQ(::link(QFile::encodeName(boese).constData(), QFile::encodeName(alt).constData()), 0);
            break;
        }
        const QString temp = folder->writeFile(QStringLiteral("Programm/Daten/benutzer.json.~neu"), "{}");
        ASSERT_TRUE(RechteSetzen(temp, kNobody.uid, kNobody.gid, 0600));
        folder->syslog.entries.clear();

        EXPECT_EQ(rechtedateiLaden(rollen()), QStringLiteral("<keine Meldung>"));
        EXPECT_EQ(readFileBytes(rollen()), rollenVorher) << "the planted roles were taken";
        EXPECT_FALSE(QFileInfo(rollen()).isSymLink());
        TRollenverwaltung geladen(rollen());
        geladen.LadenAusJSON();
        EXPECT_FALSE(geladen.HatRecht(QStringLiteral("Gast"), QStringLiteral("Benutzerverwaltung"),
                                      QStringLiteral("Bearbeiten")));
        EXPECT_GE(syslogNennt(alt), 1) << "the system log does not name the planted file";
        EXPECT_TRUE(uebrige().isEmpty()) << ohneLeere(uebrige()).toStdString();
        EXPECT_EQ(readFileBytes(boese), boeseText);
        QFile::remove(boese);
    }
}

// Where the planted file cannot be removed (a member in a sticky folder), it stays
// as it is, and the save that it blocks is refused naming it and why: nobody may
// not write the files it stands beside (the group may only read them).
TEST_F(RightsFilesTrust, APlantedKeptFileThatStaysRefusesTheSaveNamingIt) {
    ASSERT_TRUE(RechteSetzen(ordner(), 0, m_staff, 01770));
    dateienAnlegen();
    for (const QString& datei : {rollen(), benutzer()})
        ASSERT_TRUE(RechteSetzen(datei, kDaemon.uid, m_staff, 0640));
    const QString alt = rollen() + QStringLiteral(".~alt");
    ASSERT_TRUE(QFile::copy(rollen(), alt));
    ASSERT_TRUE(RechteSetzen(alt, kNobody.uid, kNobody.gid, 0644));
    const QByteArray rollenVorher = readFileBytes(rollen());
    const QByteArray benutzerVorher = readFileBytes(benutzer());

    EXPECT_TRUE(
        alsKonto(kDaemon, QStringLiteral("umbenennen"), QStringLiteral("Büro"), 022,
                 {{"TAVENO_MELDUNG", alt + QStringLiteral("\" bewahrt werden: sie gehört einem anderen Konto")}}));
    EXPECT_EQ(readFileBytes(rollen()), rollenVorher);
    EXPECT_EQ(readFileBytes(benutzer()), benutzerVorher);
    EXPECT_EQ(RechteVon(alt).uid, kNobody.uid);
    QFile::remove(alt);
}

// One users file for two data folders through a symbolic link: a save is refused
// naming why, and the file the link leads to keeps what it holds and stays shared.
TEST_F(RightsFilesTrust, ARightsFileThatIsASymbolicLinkIsRefusedWithItsReason) {
    dateienAnlegen();
    const QString geteilt = folder->root() + QStringLiteral("/geteilt.json");
    ASSERT_TRUE(QFile::rename(benutzer(), geteilt));
    ASSERT_TRUE(QFile::link(geteilt, benutzer()));
    const QByteArray vorher = readFileBytes(geteilt);

    TBenutzerVerwaltung b(benutzer());
    bool neu = false;
    if (::geteuid() == 0) {
        // Root's own link in a folder the group may write: a member could have moved it
        // there, so it is not root's word; refused, named, and nothing changes.
        const QString meldung = MeldungVon([&] { b.LadenAusJSON(neu); });
        EXPECT_TRUE(meldung.contains(QStringLiteral("Verweis"))) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(benutzer())) << meldung.toStdString();
        EXPECT_TRUE(QFileInfo(benutzer()).isSymLink());
        EXPECT_EQ(readFileBytes(geteilt), vorher);
        EXPECT_TRUE(uebrige().isEmpty()) << ohneLeere(uebrige()).toStdString();
        return;
    }
    b.LadenAusJSON(neu);
    ASSERT_NE(b.BenutzerSuchen(QStringLiteral("alt")), nullptr) << "not read through the link";
    b.BenutzerHinzufuegen(
        std::make_unique<TBenutzer>(QStringLiteral("neu"), false, QStringList(), QStringLiteral("pw"), QString()));
    const QString meldung = MeldungVon([&] { b.SpeichernInJSON(); });
    EXPECT_TRUE(meldung.contains(benutzer())) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("Verweis auf \"%1\"").arg(geteilt))) << meldung.toStdString();
    EXPECT_TRUE(QFileInfo(benutzer()).isSymLink()) << "the link was replaced by a file of its own";
    EXPECT_EQ(readFileBytes(geteilt), vorher);
    EXPECT_TRUE(uebrige().isEmpty()) << ohneLeere(uebrige()).toStdString();
}

// A "benutzer.json.~neu" that is no file of a save: a link or a named pipe is removed
// under the lock and the system log names it, and the save goes through; a folder
// that cannot be removed refuses the save naming it.
TEST_F(RightsFilesTrust, APlantedTemporaryIsRemovedOrNamed) {
    dateienAnlegen();
    const QString temp = AtomarTempName(benutzer());
    const QString fremd = folder->writeFile(QStringLiteral("fremd.txt"), "fremd");
    enum class Art { Verweis, Pipe, Ordner };
    const struct {
        const char* fall;
        Art art;
        const char* grund;
    } faelle[] = {{"a symbolic link", Art::Verweis, "Verweis"},
                  {"a named pipe", Art::Pipe, "keine gewöhnliche Datei"},
                  {"a folder", Art::Ordner, "Ordner"}};
    int nr = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        switch (f.art) {
        case Art::Verweis:
            ASSERT_TRUE(QFile::link(fremd, temp));
            break;
        case Art::Pipe:
            ASSERT_EQ(::mkfifo(QFile::encodeName(temp).constData(), 0600), 0);
            break;
        case Art::Ordner:
            ASSERT_TRUE(QDir().mkpath(temp + QStringLiteral("/drin")));
            break;
        }
        folder->syslog.entries.clear();
        const QByteArray vorher = readFileBytes(benutzer());
        const QString name = QStringLiteral("neu%1").arg(++nr);
        const QString meldung = MeldungVon([&] { ImOrdnerHandeln(ordner(), QStringLiteral("benutzer"), name); });
        if (f.art == Art::Ordner) {
            EXPECT_TRUE(meldung.contains(temp)) << meldung.toStdString();
            EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.grund))) << meldung.toStdString();
            EXPECT_EQ(readFileBytes(benutzer()), vorher);
            ASSERT_TRUE(QDir(temp).removeRecursively());
        } else {
            EXPECT_EQ(meldung, QStringLiteral("<keine Meldung>"));
            EXPECT_TRUE(readFileBytes(benutzer()).contains(name.toUtf8()));
            EXPECT_FALSE(QFileInfo::exists(temp) || QFileInfo(temp).isSymLink());
            EXPECT_EQ(syslogNennt(temp), 1) << "the system log does not name the planted file";
        }
        EXPECT_EQ(readFileBytes(fremd), QByteArray("fremd"));
    }
}

namespace {

// A save of both rights files killed between its renames where "rollen.json" did not
// exist before; and a users-only save while another program changed only the roles.
class RightsFilesGuards : public UsersWorld {
protected:
    QString rollen() const { return dataFile(QStringLiteral("rollen.json")); }
    QString benutzer() const { return dataFile(QStringLiteral("benutzer.json")); }
    QStringList uebrige() const {
        return QDir(folder->dataFolder())
            .entryList({QStringLiteral("rollen.json?*"), QStringLiteral("benutzer.json?*")},
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    void benutzerAnlegen() const {
        TBenutzerVerwaltung v(benutzer());
        bool neu = false;
        v.LadenAusJSON(neu);
        v.SpeichernInJSON();
    }
    void TearDown() override {
        RechtedateiVorErsetzen = nullptr;
        RechtedateiOhneVerweiseFuerTests = false;
        UsersWorld::TearDown();
    }
};

} // namespace

TEST_F(RightsFilesGuards, AKillBetweenTheRenamesWhereTheRolesFileWasMissingIsUndoneWhole) {
    benutzerAnlegen();
    const QByteArray benutzerVorher = readFileBytes(benutzer());
    ASSERT_FALSE(QFileInfo::exists(rollen()));
    Rollenverwaltung = new TRollenverwaltung(rollen());
    Rollenverwaltung->Initialisieren();
    Benutzerverwaltung = new TBenutzerVerwaltung(benutzer());
    bool neu = false;
    Benutzerverwaltung->LadenAusJSON(neu);
    Benutzerverwaltung->BenutzerHinzufuegen(std::make_unique<TBenutzer>(
        QStringLiteral("halb"), false, QStringList{QStringLiteral("Gast")}, QStringLiteral("pw"), QString()));

    ASSERT_TRUE(ZwischenDenUmbenennungenBeendet());
    ASSERT_TRUE(QFileInfo::exists(rollen())) << "stopped before the first rename";

    // The next start.
    RechtedateienUnterbrochenAbschliessen(rollen());
    EXPECT_FALSE(QFileInfo::exists(rollen())) << "the new roles stand beside the old users";
    EXPECT_EQ(readFileBytes(benutzer()), benutzerVorher);
    EXPECT_TRUE(uebrige().isEmpty()) << uebrige().join(QLatin1Char(' ')).toStdString();
}

// A file system without hard links (a USB stick, a Windows share): the earlier roles
// are kept as a copy with their mode, put back whole when the users file cannot take
// its place, and the change goes through at the next save.
TEST_F(RightsFilesGuards, WithoutHardLinksTheEarlierFileIsKeptAsACopy) {
    benutzerAnlegen();
    loadGlobals();
    ASSERT_EQ(::chmod(QFile::encodeName(rollen()).constData(), 0640), 0);
    const QByteArray rollenVorher = readFileBytes(rollen());
    RechtedateiOhneVerweiseFuerTests = true;
    Rollenverwaltung->RolleUmbenennen(QStringLiteral("Gast"), QStringLiteral("Besuch"));
    Benutzerverwaltung->RolleUmbenennen(QStringLiteral("Gast"), QStringLiteral("Besuch"));
    int nr = 0;
    QByteArray gehalten;
    RechtedateiVorErsetzen = [&] {
        if (++nr < 2)
            return;
        gehalten = readFileBytes(rollen() + QStringLiteral(".~alt"));
        throw Fehler(QStringLiteral("angehalten"));
    };
    EXPECT_EQ(MeldungVon([] { RollenUndBenutzerSpeichern(); }), QStringLiteral("angehalten"));
    EXPECT_EQ(gehalten, rollenVorher) << "the earlier roles were not kept";
    EXPECT_EQ(readFileBytes(rollen()), rollenVorher);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(rollen()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, mode_t(0640));
    EXPECT_TRUE(uebrige().isEmpty()) << uebrige().join(QLatin1Char(' ')).toStdString();

    RechtedateiVorErsetzen = nullptr;
    EXPECT_EQ(MeldungVon([] { RollenUndBenutzerSpeichern(); }), QStringLiteral("<keine Meldung>"));
    TRollenverwaltung gespeichert(rollen());
    gespeichert.LadenAusJSON();
    EXPECT_TRUE(gespeichert.AlleRollen().contains(QStringLiteral("Besuch")));
}

TEST_F(RightsFilesGuards, AUsersOnlySaveWhileAnotherChangedOnlyTheRolesGoesThrough) {
    benutzerAnlegen();
    loadGlobals();
    {
        TRollenverwaltung andere(rollen());
        andere.LadenAusJSON();
        andere.RolleHinzufuegen(QStringLiteral("vomAnderen"));
        andere.SpeichernInJSON();
    }
    const QByteArray rollenDesAnderen = readFileBytes(rollen());
    Benutzerverwaltung->BenutzerHinzufuegen(
        std::make_unique<TBenutzer>(QStringLiteral("neu"), false, QStringList(), QStringLiteral("pw"), QString()));
    EXPECT_EQ(MeldungVon([] { RollenUndBenutzerSpeichern(); }), QStringLiteral("<keine Meldung>"));
    TBenutzerVerwaltung gespeichert(benutzer());
    bool neu = false;
    gespeichert.LadenAusJSON(neu);
    EXPECT_NE(gespeichert.BenutzerSuchen(QStringLiteral("neu")), nullptr);
    EXPECT_EQ(readFileBytes(rollen()), rollenDesAnderen);
    EXPECT_TRUE(Rollenverwaltung->AlleRollen().contains(QStringLiteral("vomAnderen")))
        << "the roles are not shown as the file now stands";
}

// A text marked UTF-16 big-endian is read as such (a year group's ini member, a
// maker message written on another system).
TEST(TextMarkUtf16BigEndian, IsReadAsBigEndian) {
    const QString text = QStringLiteral("[Grüße]\r\nName=Jürgen € \U0001D11E");
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    EXPECT_EQ(TextMitKennungDekodieren(bytes), text);
}
