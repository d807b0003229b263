// Root's file steps in a folder others may write into (the README's shared folder of
// root's, a world-writable one with and without the sticky bit) and in an owner's own
// folder: another account keeps swapping a folder root made for his link to a private
// folder R of root's, or has moved a link into place beforehand; root's steps walk the
// way by handles and never reach into R, while the ordinary work still goes through.
// And root in a user namespace that cannot become the folder's account: every step is
// refused or goes on, none ends the program.
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/file_lock.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/folder_account.h"
#include "tests/foundation/users_fixture.h"
#include "tests/support/folder_racer.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/swapped_folders.h"

#include <QElapsedTimer>

#include <functional>
#include <optional>

#include <sched.h>
#include <sys/wait.h>

namespace {

constexpr uid_t kGriffNobody = 65534;
constexpr gid_t kGriffNogroup = 65534;
constexpr gid_t kGriffStaff = 50;

void griffDateiSchreiben(const QString& aDatei, const QByteArray& aInhalt) {
    QFile f(aDatei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << aDatei.toStdString();
    ASSERT_EQ(f.write(aInhalt), aInhalt.size());
}

void griffBenutzerSpeichern(const QString& aOrdner, const QString& aName) {
    TBenutzerVerwaltung v(aOrdner + QStringLiteral("/benutzer.json"));
    bool neu = false;
    v.LadenAusJSON(neu);
    v.BenutzerHinzufuegen(std::make_unique<TBenutzer>(aName, false, QStringList(), QStringLiteral("pw"), QString()));
    v.SpeichernInJSON();
}

void griffProtokollEintrag(const QString& aOrdner, const QString& aName) {
    PfadDaten = aOrdner;
    SicherheitsprotokollSchreiben(kEreignisRolle, false, aName, QStringLiteral("Test"), QStringLiteral("von ") + aName);
}

// One of root's steps in the folder aOrdner, the i-th time; aQuelle: a file to copy.
struct GriffSchritt {
    const char* name;
    std::function<void(const QString& aOrdner, const QString& aQuelle, int i)> tun;
    // What the step leaves in the folder when it goes through.
    const char* ergebnis;
};

const GriffSchritt kGriffSchritte[] = {
    {"security-log entry",
     [](const QString& o, const QString&, int i) { griffProtokollEintrag(o, QStringLiteral("root%1").arg(i)); },
     "Sicherheitsprotokoll.txt"},
    {"users lock",
     [](const QString& o, const QString&, int) {
         const DateiSperre sperre(o + QStringLiteral("/Rechte.lock"), 0, o + QStringLiteral("/benutzer.json"));
     },
     "Rechte.lock"},
    {"users and roles save",
     [](const QString& o, const QString&, int i) { griffBenutzerSpeichern(o, QStringLiteral("root%1").arg(i)); },
     "benutzer.json"},
    {"year-group save",
     [](const QString& o, const QString&, int i) {
         if (!DateiAtomarSchreiben(QByteArray::number(i), o + QStringLiteral("/Jahrgang.se7")))
             throw Fehler(MitSchreibfehlerGrund(QStringLiteral("nicht gespeichert.")));
     },
     "Jahrgang.se7"},
    {"folders on demand",
     [](const QString& o, const QString&, int i) {
         if (!OrdnerPfadAnlegen(o + QStringLiteral("/Neu/A%1/B").arg(i)))
             throw Fehler(QStringLiteral("kein Ordner: ") + OrdnerSchrittGrund());
     },
     "Neu"},
    {"file copy",
     [](const QString& o, const QString& q, int) {
         if (DateiKopieren(q, o + QStringLiteral("/x.ini")) != 1)
             throw Fehler(MitSchreibfehlerGrund(QStringLiteral("nicht kopiert.")));
     },
     "x.ini"},
};

// How the data folder is set up, and who races root in it.
struct GriffAufbau {
    const char* name;
    uid_t eigentuemer;
    gid_t gruppe;
    mode_t modus;
    // The racer's groups besides his own: a member of the folder's group.
    bool mitglied;
    // Whether the racer can rename what root made there (the sticky bit keeps him out).
    bool tauschbar;
};

const GriffAufbau kGriffAufbauten[] = {
    {"shared folder of root's (staff, g+rwX, o-rwx, setgid)", 0, kGriffStaff, 02770, true, true},
    {"world-writable folder", 0, 0, 0777, false, true},
    {"world-writable folder with the sticky bit", 0, 0, 01777, false, false},
    {"the owner's own folder", kGriffNobody, kGriffNogroup, 0755, false, true},
};

class RootHandles : public UsersWorld, public ::testing::WithParamInterface<GriffAufbau> {
protected:
    void SetUp() override {
        UsersWorld::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root's steps go through the handles";
        m_umask = ::umask(022);
        for (int i = 0; i < 20000; ++i)
            dialoge->answer(mrOk);
        basis = folder->root() + QStringLiteral("/Welt");
        ordner(basis, 0, 0, 0755);
        ASSERT_EQ(::chmod(QFile::encodeName(folder->root()).constData(), 0755), 0);
        r = basis + QStringLiteral("/R");
        ordner(r, 0, 0, 0700);
        for (const QString& name : VertauschteOrdner::rNamen()) {
            const QString datei = r + QLatin1Char('/') + name;
            griffDateiSchreiben(datei, "R: " + name.toUtf8());
            ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0600), 0);
        }
        quelle = basis + QStringLiteral("/Quelle.txt");
        griffDateiSchreiben(quelle, "Quelle");
        rVorher = VertauschteOrdner::stand(r);
        const GriffAufbau& a = GetParam();
        daten = basis + QStringLiteral("/Daten");
        ordner(daten, a.eigentuemer, a.gruppe, a.modus);
        arbeit = daten + QStringLiteral("/Jahrgaenge");
        // Made by root's own step, as a folder made on demand.
        ASSERT_TRUE(OrdnerPfadAnlegen(arbeit));
        if (a.eigentuemer == 0 && a.gruppe == kGriffStaff) {
            ASSERT_EQ(::chmod(QFile::encodeName(arbeit).constData(), 02770), 0);
        }
    }
    void TearDown() override {
        anhalten();
        ::umask(m_umask);
        UsersWorld::TearDown();
    }

    static void ordner(const QString& aOrdner, uid_t aUid, gid_t aGid, mode_t aModus) {
        const QByteArray pfad = QFile::encodeName(aOrdner);
        ASSERT_EQ(::mkdir(pfad.constData(), 0700), 0) << pfad.constData();
        ASSERT_EQ(::chown(pfad.constData(), aUid, aGid), 0);
        ASSERT_EQ(::chmod(pfad.constData(), aModus), 0);
    }

    // The racer: nobody (a member of staff where the folder is the group's) swaps the
    // folder root made for his link to R, over and over.
    void rennen() {
        const QString weg = daten + QStringLiteral("/Weg");
        ::unlink(QFile::encodeName(weg).constData());
        if (GetParam().mitglied)
            m_renner.starten(arbeit, weg, r, kGriffNobody, kGriffNogroup, {kGriffStaff});
        else
            m_renner.starten(arbeit, weg, r, kGriffNobody, kGriffNogroup);
    }
    void anhalten() {
        m_renner.anhalten();
        ::unlink(QFile::encodeName(daten + QStringLiteral("/Weg")).constData());
    }

    ::testing::AssertionResult rUnveraendert() const {
        const QMap<QString, QString> jetzt = VertauschteOrdner::stand(r);
        if (jetzt == rVorher)
            return ::testing::AssertionSuccess();
        ::testing::AssertionResult fehler = ::testing::AssertionFailure();
        for (auto it = jetzt.constBegin(); it != jetzt.constEnd(); ++it)
            if (rVorher.value(it.key()) != it.value())
                fehler << "\n  R" << it.key().toStdString() << ": " << rVorher.value(it.key()).toStdString() << " -> "
                       << it.value().toStdString();
        fehler << "\n  (" << jetzt.size() << " names now, " << rVorher.size() << " before)";
        return fehler;
    }

    QString basis;
    QString r;
    QString quelle;
    QString daten;
    QString arbeit;
    QMap<QString, QString> rVorher;
    ScopedDialogs dialoge;

private:
    OrdnerRenner m_renner;
    mode_t m_umask = 022;
};

std::string griffAufbauName(const ::testing::TestParamInfo<GriffAufbau>& aInfo) {
    static const char* const kNamen[] = {"SharedFolderOfRoots", "WorldWritable", "WorldWritableSticky",
                                         "OwnersOwnFolder"};
    return kNamen[aInfo.index];
}

} // namespace

// The racer swaps the folder root made for his link to R while root makes each step
// many times: nothing in R changes owner, group, mode or content, no entry appears
// there; afterwards each step goes through in the folder.
TEST_P(RootHandles, AFolderSwappedForALinkToRootsFolderLeavesItAlone) {
    for (const GriffSchritt& s : kGriffSchritte) {
        SCOPED_TRACE(s.name);
        rennen();
        QElapsedTimer uhr;
        uhr.start();
        for (int i = 0; i < 400 && uhr.elapsed() < 400; ++i)
            (void)MeldungVon([&] { s.tun(arbeit, quelle, i); });
        anhalten();
        EXPECT_TRUE(rUnveraendert());
        ASSERT_TRUE(QFileInfo(arbeit).isDir() && !QFileInfo(arbeit).isSymLink());
    }
    for (const GriffSchritt& s : kGriffSchritte) {
        EXPECT_EQ(MeldungVon([&] { s.tun(arbeit, quelle, 9999); }), "<keine Meldung>") << s.name;
        EXPECT_TRUE(QFileInfo::exists(arbeit + QLatin1Char('/') + QString::fromLatin1(s.ergebnis))) << s.name;
    }
    EXPECT_TRUE(readFileBytes(arbeit + QStringLiteral("/Sicherheitsprotokoll.txt")).contains("von root9999"));
    EXPECT_EQ(readFileBytes(arbeit + QStringLiteral("/Jahrgang.se7")), "9999");
    EXPECT_EQ(readFileBytes(arbeit + QStringLiteral("/x.ini")), "Quelle");
    EXPECT_TRUE(rUnveraendert());
}

// A link of root's to R (as the suite's folder copy makes them) that another account
// moved into place as the folder root works in: where others may write the folder the
// link stands in, it is refused and named; in the owner's own folder it is his, and
// followed with his rights only. R stays as it was.
TEST_P(RootHandles, ARootOwnedLinkMovedIntoPlaceIsNotRootsWord) {
    ASSERT_TRUE(QDir(arbeit).removeRecursively());
    const QByteArray verweis = QFile::encodeName(arbeit);
    ASSERT_EQ(::symlink(QFile::encodeName(r).constData(), verweis.constData()), 0);
    // In a sticky folder nobody but root could have moved root's link there: his own
    // link is what he can plant, and it is followed with his rights alone.
    if (!GetParam().tauschbar) {
        ASSERT_EQ(::lchown(verweis.constData(), kGriffNobody, kGriffNogroup), 0);
    }
    const bool offen = GetParam().eigentuemer == 0 && GetParam().tauschbar;
    for (const GriffSchritt& s : kGriffSchritte) {
        SCOPED_TRACE(s.name);
        const QString meldung = MeldungVon([&] { s.tun(arbeit, quelle, 1); });
        EXPECT_TRUE(rUnveraendert());
        if (offen && QByteArray(s.name) == "year-group save") {
            EXPECT_TRUE(meldung.contains(QStringLiteral("Verweis"))) << meldung.toStdString();
            EXPECT_TRUE(meldung.contains(QStringLiteral("/Daten/Jahrgaenge"))) << meldung.toStdString();
        }
    }
    const QStringList texte = dialoge->shownTexts();
    if (offen) {
        EXPECT_TRUE(texte.join(QLatin1Char('\n')).contains(QStringLiteral("Jahrgaenge")));
    }
}

INSTANTIATE_TEST_SUITE_P(RootHandles, RootHandles, ::testing::ValuesIn(kGriffAufbauten), griffAufbauName);

namespace {

class RootHandlesWay : public UsersWorld {
protected:
    void SetUp() override {
        UsersWorld::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root's steps go through the handles";
        for (int i = 0; i < 100; ++i)
            dialoge->answer(mrOk);
        basis = folder->root() + QStringLiteral("/Weg");
        ASSERT_EQ(::chmod(QFile::encodeName(folder->root()).constData(), 0755), 0);
        for (const auto& [name, uid] :
             {std::pair{"", uid_t(0)}, {"/srv", uid_t(0)}, {"/bob", kGriffNobody}, {"/bob/d", kGriffNobody}}) {
            const QByteArray pfad = QFile::encodeName(basis + QString::fromLatin1(name));
            ASSERT_EQ(::mkdir(pfad.constData(), 0755), 0);
            ASSERT_EQ(::chown(pfad.constData(), uid, uid == 0 ? 0 : kGriffNogroup), 0);
        }
        ASSERT_EQ(::symlink("../bob/d", QFile::encodeName(basis + QStringLiteral("/srv/lnk")).constData()), 0);
    }
    QString basis;
    ScopedDialogs dialoge;
};

} // namespace

// root's link "srv/lnk" leads to "../bob/d": "srv/lnk/../x" is "x" in bob's folder, as
// the kernel goes up from where the link led, never "srv/x" as text would have it.
TEST_F(RootHandlesWay, DotDotAfterALinkGoesUpFromWhereTheLinkLed) {
    const QString pfad = basis + QStringLiteral("/srv/lnk/../x");
    EXPECT_EQ(OrdnerKontoVon(pfad), kGriffNobody);
    EXPECT_EQ(OrdnerKontoVon(basis + QStringLiteral("/srv/x")), uid_t(0));
    ASSERT_EQ(ImOrdnerOrdnerAnlegen(pfad, 0755), 0);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(basis + QStringLiteral("/bob/x")).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, kGriffNobody);
    EXPECT_FALSE(QFileInfo::exists(basis + QStringLiteral("/srv/x")));
    EXPECT_TRUE(OrdnerAnlegen(basis + QStringLiteral("/srv/lnk/../y")));
    EXPECT_TRUE(QFileInfo(basis + QStringLiteral("/bob/y")).isDir());
    EXPECT_FALSE(QFileInfo::exists(basis + QStringLiteral("/srv/y")));
    // A whole way made on demand goes up where the kernel does, too.
    EXPECT_TRUE(OrdnerPfadAnlegen(basis + QStringLiteral("/srv/lnk/../z/tief")));
    ASSERT_EQ(::lstat(QFile::encodeName(basis + QStringLiteral("/bob/z/tief")).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, kGriffNobody);
    EXPECT_FALSE(QFileInfo::exists(basis + QStringLiteral("/srv/z")));
}

// Root in a user namespace that holds root alone: nobody's folder is an account it
// cannot become. Reading the users file goes on, a log entry, a lock, a users save and
// a year-group save are refused with the reason, and the program never ends by it.
TEST_F(RootHandlesWay, RootThatCannotBecomeTheFoldersAccountIsRefusedNeverAborted) {
    const QString d = basis + QStringLiteral("/bob/d");
    {
        TBenutzerVerwaltung v(d + QStringLiteral("/benutzer.json"));
        bool neu = false;
        v.LadenAusJSON(neu);
        v.BenutzerHinzufuegen(std::make_unique<TBenutzer>(QStringLiteral("Lehrer"), false, QStringList(),
                                                          QStringLiteral("pw"), QString()));
        v.SpeichernInJSON();
    }
    ASSERT_EQ(readFileBytes(d + QStringLiteral("/benutzer.json")).contains("Lehrer"), true);
    const QByteArray vorher = readFileBytes(d + QStringLiteral("/benutzer.json"));
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        const auto schreiben = [&](const QString& aText) {
            const QByteArray zeile = aText.toUtf8().replace('\n', ' ') + '\n';
            (void)!::write(rohr[1], zeile.constData(), size_t(zeile.size()));
        };
        const auto karte = [](const char* aDatei, const char* aText) {
            const int fd = ::open(aDatei, O_WRONLY | O_CLOEXEC);
            const bool ok = fd >= 0 && ::write(fd, aText, strlen(aText)) == ssize_t(strlen(aText));
            if (fd >= 0)
                ::close(fd);
            return ok;
        };
        if (::unshare(CLONE_NEWUSER) != 0 || !karte("/proc/self/uid_map", "0 0 1") ||
            !karte("/proc/self/setgroups", "deny") || !karte("/proc/self/gid_map", "0 0 1"))
            ::_exit(7);
        if (::geteuid() != 0)
            ::_exit(8);
        schreiben(QStringLiteral("lesen:") + MeldungVon([&] {
                      TBenutzerVerwaltung v(d + QStringLiteral("/benutzer.json"));
                      bool neu = false;
                      v.LadenAusJSON(neu);
                      if (!v.BenutzerSuchen(QStringLiteral("Lehrer")))
                          throw Fehler(QStringLiteral("Lehrer fehlt"));
                  }));
        schreiben(QStringLiteral("protokoll:") + MeldungVon([&] {
                      PfadDaten = d;
                      SicherheitsprotokollSchreiben(kEreignisRolle, false, QStringLiteral("Admin"),
                                                    QStringLiteral("Anmeldung"), QStringLiteral("im Namensraum"));
                  }));
        schreiben(QStringLiteral("speichern:") + MeldungVon([&] { griffBenutzerSpeichern(d, QStringLiteral("Neu")); }));
        schreiben(QStringLiteral("jahrgang:") + (DateiAtomarSchreiben("x", d + QStringLiteral("/Jahrgang.se7"))
                                                     ? QStringLiteral("gespeichert")
                                                     : SchreibfehlerGrund()));
        schreiben(QStringLiteral("dialoge:") + dialoge->shownTexts().join(QLatin1Char('|')));
        ::close(rohr[1]);
        ::_exit(0);
    }
    ASSERT_GT(kind, 0);
    ::close(rohr[1]);
    QByteArray bericht;
    char puffer[4096];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        bericht.append(puffer, n);
    ::close(rohr[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 7)
        GTEST_SKIP() << "no user namespace here";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const QString text = QString::fromUtf8(bericht);
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains(QStringLiteral("lesen:<keine Meldung>")));
    const QString grund = QStringLiteral("lassen sich hier nicht annehmen");
    for (const QString& schritt : {QStringLiteral("speichern:"), QStringLiteral("jahrgang:")}) {
        const qsizetype an = text.indexOf(schritt);
        ASSERT_GE(an, 0);
        const QString zeile = text.mid(an, text.indexOf(QLatin1Char('\n'), an) - an);
        EXPECT_TRUE(zeile.contains(grund)) << zeile.toStdString();
    }
    EXPECT_TRUE(text.section(QStringLiteral("dialoge:"), 1).contains(grund));
    EXPECT_EQ(readFileBytes(d + QStringLiteral("/benutzer.json")), vorher);
    EXPECT_FALSE(QFileInfo::exists(d + QStringLiteral("/Jahrgang.se7")));
    EXPECT_FALSE(QFileInfo::exists(d + QStringLiteral("/Sicherheitsprotokoll.txt")));
}
