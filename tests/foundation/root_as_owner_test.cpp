// Root working in another account's data folder works there with that account's
// rights: whatever the owner swaps or plants in his folder, nothing of root's
// beside it (R) changes or gains an entry, a file of root's is never given to him,
// and the ordinary work of both still goes through and is his.
#include "foundation/data/zip_archive.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_lock.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/folder_account.h"
#include "tests/foundation/users_fixture.h"
#include "tests/support/effective_account.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/swapped_folders.h"

#include <QDirIterator>
#include <QElapsedTimer>

#include <functional>
#include <optional>

namespace {

// One kind of root's work in the folder aOrdner; the i-th time.
struct EigentuemerArbeit {
    const char* name;
    std::function<void(const QString& aOrdner, int i)> tun;
};

void alsBenutzerSpeichern(const QString& aOrdner, const QString& aName) {
    TBenutzerVerwaltung v(aOrdner + QStringLiteral("/benutzer.json"));
    bool neu = false;
    v.LadenAusJSON(neu);
    v.BenutzerHinzufuegen(std::make_unique<TBenutzer>(aName, false, QStringList(), QStringLiteral("pw"), QString()));
    v.SpeichernInJSON();
}

void insProtokollEintragen(const QString& aOrdner, const QString& aName) {
    PfadDaten = aOrdner;
    SicherheitsprotokollSchreiben(kEreignisRolle, false, aName, QStringLiteral("Test"), QStringLiteral("von ") + aName);
}

const EigentuemerArbeit kEigentuemerArbeiten[] = {
    {"log entry", [](const QString& o, int i) { insProtokollEintragen(o, QStringLiteral("root%1").arg(i)); }},
    {"lock",
     [](const QString& o, int) {
         const DateiSperre sperre(o + QStringLiteral("/Rechte.lock"), 0, o + QStringLiteral("/benutzer.json"));
     }},
    {"users save", [](const QString& o, int i) { alsBenutzerSpeichern(o, QStringLiteral("root%1").arg(i)); }},
    {"year group save",
     [](const QString& o, int i) { DateiAtomarSchreiben(QByteArray::number(i), o + QStringLiteral("/Jahrgang.se7")); }},
    {"folders on demand", [](const QString& o, int i) { OrdnerPfadAnlegen(o + QStringLiteral("/Neu/A%1/B").arg(i)); }},
    {"unzip",
     [](const QString& o, int i) {
         ZipMitgliedAblegen(o, QStringLiteral("Neu/Z%1/x.ini").arg(i), "zip");
         ZipMitgliedAblegen(o, QStringLiteral("x.ini"), "zip");
     }},
};

class RootAsOwner : public UsersWorld {
protected:
    void SetUp() override {
        UsersWorld::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root works in another account's folder";
        welt.emplace(*folder);
        m_umask = ::umask(022);
        // A failed entry is said in a box; as often as it comes.
        for (int i = 0; i < 20000; ++i)
            dialoge->answer(mrOk);
    }
    void TearDown() override {
        welt.reset();
        ::umask(m_umask);
        UsersWorld::TearDown();
    }

    // aArbeit, many times, each failure taken as it comes.
    static void immerWieder(const EigentuemerArbeit& aArbeit, const QString& aOrdner, int aMal, qint64 aHoechstMs) {
        QElapsedTimer uhr;
        uhr.start();
        for (int i = 0; i < aMal && uhr.elapsed() < aHoechstMs; ++i)
            (void)MeldungVon([&] { aArbeit.tun(aOrdner, i); });
    }

    std::optional<VertauschteOrdner> welt;
    ScopedDialogs dialoge;
    mode_t m_umask = 022;
};

} // namespace

// nobody swaps his data folder (for the entry, the lock, the saves) or a folder root
// has just made in it (the folders made on demand, the unpacked members) for a link to
// R while root works: nothing in R changes, nothing new appears there.
TEST_F(RootAsOwner, AFolderSwappedForALinkWhileRootWorksLeavesRootsFolderAlone) {
    const QString unter = welt->daten + QStringLiteral("/Sub");
    VertauschteOrdner::ordnerVon(unter, VertauschteOrdner::kNobody, 0755);
    for (const EigentuemerArbeit& a : kEigentuemerArbeiten) {
        SCOPED_TRACE(a.name);
        const bool imUnterordner = QByteArray(a.name) == "folders on demand" || QByteArray(a.name) == "unzip";
        const QString ordner = imUnterordner ? unter : welt->daten;
        if (imUnterordner)
            (void)MeldungVon([&] { a.tun(ordner, -1); }); // the folder to swap
        welt->tauschen(imUnterordner ? unter + QStringLiteral("/Neu") : welt->daten);
        immerWieder(a, ordner, 200, 700);
        welt->anhalten();
        ::unlink(QFile::encodeName(QFileInfo(imUnterordner ? unter + QStringLiteral("/Neu") : welt->daten).path() +
                                   QStringLiteral("/Weg"))
                     .constData());
        EXPECT_TRUE(welt->rUnveraendert());
    }
}

// A link to R planted beforehand as the data folder itself, or as a folder in it:
// root's work there reaches nothing in R.
TEST_F(RootAsOwner, ALinkPlantedAsTheDataFolderOrAFolderInItLeavesRootsFolderAlone) {
    for (const bool ebene : {false, true}) {
        SCOPED_TRACE(ebene ? "a folder in the data folder" : "the data folder");
        const QString verweis = ebene ? welt->daten + QStringLiteral("/Sub") : welt->daten;
        if (!ebene) {
            ASSERT_TRUE(QDir(welt->daten).removeRecursively());
        }
        welt->verweisAufR(verweis);
        for (const EigentuemerArbeit& a : kEigentuemerArbeiten) {
            SCOPED_TRACE(a.name);
            (void)MeldungVon([&] { a.tun(verweis, 0); });
            EXPECT_TRUE(welt->rUnveraendert());
        }
        ASSERT_EQ(::unlink(QFile::encodeName(verweis).constData()), 0);
        if (!ebene)
            VertauschteOrdner::ordnerVon(welt->daten, VertauschteOrdner::kNobody, 0755);
    }
}

// nobody renames a private file of root's in his folder to the name of the log, of its
// lock or of the rights lock: root's next entry and save never give it to him nor open
// it to him; it stays root's, 0600, with its content, and the entry and the save go
// through in files of nobody's.
TEST_F(RootAsOwner, ARootFileRenamedToALockOrLogNameIsNeverGivenAway) {
    for (const char* name : {"Sicherheitsprotokoll.txt", "Sicherheitsprotokoll.txt.lock", "Rechte.lock"}) {
        SCOPED_TRACE(name);
        const QString datei = welt->daten + QLatin1Char('/') + QString::fromLatin1(name);
        {
            QFile f(datei);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("geheim");
        }
        ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0600), 0);
        struct stat vorher {};
        ASSERT_EQ(::stat(QFile::encodeName(datei).constData(), &vorher), 0);

        EXPECT_EQ(MeldungVon([&] { insProtokollEintragen(welt->daten, QStringLiteral("root")); }), "<keine Meldung>");
        EXPECT_EQ(MeldungVon([&] { alsBenutzerSpeichern(welt->daten, QString::fromLatin1(name)); }), "<keine Meldung>");

        bool gefunden = false;
        QDirIterator it(welt->daten, QDir::Files | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            const QString eintrag = it.next();
            struct stat st {};
            ASSERT_EQ(::lstat(QFile::encodeName(eintrag).constData(), &st), 0);
            if (st.st_ino == vorher.st_ino) {
                gefunden = true;
                EXPECT_EQ(st.st_uid, uid_t(0)) << eintrag.toStdString();
                EXPECT_EQ(st.st_gid, gid_t(0)) << eintrag.toStdString();
                EXPECT_EQ(st.st_mode & 07777, mode_t(0600)) << eintrag.toStdString();
                EXPECT_EQ(readFileBytes(eintrag), "geheim") << eintrag.toStdString();
            } else {
                EXPECT_EQ(st.st_uid, VertauschteOrdner::kNobody) << eintrag.toStdString();
            }
        }
        EXPECT_TRUE(gefunden) << "root's file is gone";
        EXPECT_TRUE(readFileBytes(welt->daten + QStringLiteral("/Sicherheitsprotokoll.txt")).contains("von root"));
        ASSERT_TRUE(QDir(welt->daten).removeRecursively());
        VertauschteOrdner::ordnerVon(welt->daten, VertauschteOrdner::kNobody, 0755);
    }
}

// Without swaps, root's ordinary work in nobody's folder goes through, and everything
// it makes there is nobody's; nobody's own entry and save that follow go through.
TEST_F(RootAsOwner, RootsAndTheOwnersOrdinaryWorkGoThroughAndIsHis) {
    for (const EigentuemerArbeit& a : kEigentuemerArbeiten)
        EXPECT_EQ(MeldungVon([&] { a.tun(welt->daten, 1); }), "<keine Meldung>") << a.name;
    EXPECT_TRUE(QFileInfo(welt->daten + QStringLiteral("/Neu/A1/B")).isDir());
    EXPECT_EQ(readFileBytes(welt->daten + QStringLiteral("/Neu/Z1/x.ini")), "zip");
    QStringList namen;
    QDirIterator it(welt->daten, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        namen.append(QFileInfo(name).fileName());
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(name).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, VertauschteOrdner::kNobody) << name.toStdString();
        EXPECT_EQ(st.st_gid, VertauschteOrdner::kNogroup) << name.toStdString();
    }
    for (const char* erwartet : {"Sicherheitsprotokoll.txt", "Rechte.lock", "benutzer.json", "Jahrgang.se7"})
        EXPECT_TRUE(namen.contains(QString::fromLatin1(erwartet))) << erwartet;

    {
        WirksamesKonto nobody(VertauschteOrdner::kNobody, VertauschteOrdner::kNogroup);
        EXPECT_EQ(MeldungVon([&] { insProtokollEintragen(welt->daten, QStringLiteral("nobody")); }), "<keine Meldung>");
        EXPECT_EQ(MeldungVon([&] { alsBenutzerSpeichern(welt->daten, QStringLiteral("nobody")); }), "<keine Meldung>");
    }
    const QByteArray log = readFileBytes(welt->daten + QStringLiteral("/Sicherheitsprotokoll.txt"));
    EXPECT_TRUE(log.contains("von root1") && log.contains("von nobody"));
    EXPECT_TRUE(welt->rUnveraendert());
}

// The account a step works as: root's own folders are root's, the first folder on the
// way that another account owns decides, and a link is followed only through root's.
TEST_F(RootAsOwner, TheFirstFolderOnTheWayThatAnotherAccountOwnsDecides) {
    VertauschteOrdner::ordnerVon(welt->r + QStringLiteral("/Unter"), 0, 0755);
    const QString rootVerweis = folder->root() + QStringLiteral("/ZuDaten");
    ASSERT_EQ(::symlink(QFile::encodeName(welt->daten).constData(), QFile::encodeName(rootVerweis).constData()), 0);
    welt->verweisAufR(welt->daten + QStringLiteral("/ZuR"));
    // nobody's link in a folder of root's that everyone may write, to a folder of root's.
    const QString offen = folder->root() + QStringLiteral("/Offen");
    VertauschteOrdner::ordnerVon(offen, 0, 0777);
    VertauschteOrdner::ordnerVon(folder->root() + QStringLiteral("/R2"), 0, 0755);
    const QByteArray fremderVerweis = QFile::encodeName(offen + QStringLiteral("/ZuR2"));
    ASSERT_EQ(
        ::symlink(QFile::encodeName(folder->root() + QStringLiteral("/R2")).constData(), fremderVerweis.constData()),
        0);
    ASSERT_EQ(::lchown(fremderVerweis.constData(), VertauschteOrdner::kNobody, VertauschteOrdner::kNogroup), 0);
    const struct {
        QString pfad;
        uid_t konto;
    } faelle[] = {
        {folder->root() + QStringLiteral("/x"), 0},
        {welt->heim + QStringLiteral("/x"), VertauschteOrdner::kNobody},
        {welt->r + QStringLiteral("/x"), VertauschteOrdner::kNobody},
        {welt->daten + QStringLiteral("/ZuR/x"), VertauschteOrdner::kNobody},
        {rootVerweis + QStringLiteral("/x"), VertauschteOrdner::kNobody},
        {offen + QStringLiteral("/ZuR2/x"), VertauschteOrdner::kNobody},
        {QStringLiteral("/etc/x"), 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(OrdnerKontoVon(f.pfad), f.konto) << f.pfad.toStdString();
    {
        const AlsOrdnerKonto konto(welt->daten + QStringLiteral("/x"));
        EXPECT_TRUE(konto.fremd());
        EXPECT_EQ(WirkendesKonto(), VertauschteOrdner::kNobody);
        {
            const AlsOrdnerKonto eigen(folder->root() + QStringLiteral("/x"));
            EXPECT_FALSE(eigen.fremd());
            EXPECT_EQ(WirkendesKonto(), uid_t(0));
        }
        EXPECT_EQ(WirkendesKonto(), VertauschteOrdner::kNobody);
    }
    EXPECT_EQ(WirkendesKonto(), uid_t(0));
}
