// Two programs edit the users or the roles on one data folder: a save writes only
// over the file as its program last read or wrote it, so nothing another program
// saved meanwhile is lost or undone; the later one is told and then holds the file
// as it now stands.
#include "foundation/core/error.h"
#include "tests/foundation/users_fixture.h"

#include <functional>

namespace {

const QString kGeaendert = QStringLiteral("inzwischen von einem anderen Programm geändert");

class SharedRightsSave : public UsersWorld {
protected:
    QString benutzerDatei() const { return dataFile(QStringLiteral("benutzer.json")); }
    QString rollenDatei() const { return dataFile(QStringLiteral("rollen.json")); }

    // "Admin", "Gast" and "alt" in the users file.
    void benutzerAnlegen() const {
        TBenutzerVerwaltung v(benutzerDatei());
        bool neu = false;
        v.LadenAusJSON(neu);
        v.BenutzerHinzufuegen(std::make_unique<TBenutzer>(
            QStringLiteral("alt"), false, QStringList{QStringLiteral("Gast")}, QStringLiteral("pw"), QString()));
        v.SpeichernInJSON();
    }
    static QStringList namen(const TBenutzerVerwaltung& v) {
        QStringList liste;
        for (const TBenutzer* b : v.AlleBenutzer())
            liste.append(b->FName);
        return liste;
    }
    QStringList namenInDatei() const {
        TBenutzerVerwaltung v(benutzerDatei());
        bool neu = false;
        v.LadenAusJSON(neu);
        return namen(v);
    }
    QStringList rollenInDatei() const {
        TRollenverwaltung r(rollenDatei());
        r.LadenAusJSON();
        return r.AlleRollen();
    }
    // The log lines whose details start with aDetails.
    int logZeilenZu(const QString& aDetails) const {
        int n = 0;
        for (const QString& details : logField(7))
            n += details == aDetails || details.startsWith(aDetails + QLatin1Char(',')) ? 1 : 0;
        return n;
    }
};

using BenutzerAenderung = std::function<void(TBenutzerVerwaltung&)>;
using RollenAenderung = std::function<void(TRollenverwaltung&)>;

BenutzerAenderung hinzu(const char* name) {
    return [name](TBenutzerVerwaltung& v) {
        v.BenutzerHinzufuegen(std::make_unique<TBenutzer>(QString::fromLatin1(name), false, QStringList(),
                                                          QStringLiteral("pw"), QString()));
    };
}

BenutzerAenderung weg(const char* name) {
    return [name](TBenutzerVerwaltung& v) { v.BenutzerEntfernen(QString::fromLatin1(name)); };
}

RollenAenderung rolleHinzu(const char* name) {
    return [name](TRollenverwaltung& r) { r.RolleHinzufuegen(QString::fromLatin1(name)); };
}

RollenAenderung rolleWeg(const char* name) {
    return [name](TRollenverwaltung& r) { r.RolleLoeschen(QString::fromLatin1(name)); };
}

} // namespace

TEST_F(SharedRightsSave, TwoUserManagementsNeverUndoEachOthersSave) {
    const QStringList basis = {QStringLiteral("Admin"), QStringLiteral("Gast")};
    const struct {
        const char* fall;
        BenutzerAenderung erste;  // saved first
        BenutzerAenderung zweite; // saved second, over the state both loaded
        const char* zweiterName;  // the user the second change is about
        QStringList nachErster;   // the file after the first save, also after the refused second
        QStringList nachWiederholung;
    } faelle[] = {
        {"add/add", hinzu("vonB"), hinzu("vonA"), "vonA",
         basis + QStringList{QStringLiteral("alt"), QStringLiteral("vonB")},
         basis + QStringList{QStringLiteral("alt"), QStringLiteral("vonB"), QStringLiteral("vonA")}},
        {"remove/add", weg("alt"), hinzu("vonB"), "vonB", basis, basis + QStringList{QStringLiteral("vonB")}},
        {"add/remove", hinzu("vonB"), weg("alt"), "alt",
         basis + QStringList{QStringLiteral("alt"), QStringLiteral("vonB")},
         basis + QStringList{QStringLiteral("vonB")}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QFile::remove(benutzerDatei());
        benutzerAnlegen();
        QFile::remove(dataFile(QStringLiteral("Sicherheitsprotokoll.txt")));
        TBenutzerVerwaltung a(benutzerDatei());
        TBenutzerVerwaltung b(benutzerDatei());
        bool neu = false;
        a.LadenAusJSON(neu);
        b.LadenAusJSON(neu);

        f.erste(b);
        b.SpeichernInJSON();
        ASSERT_EQ(namenInDatei(), f.nachErster);
        const qsizetype logVorher = logLines().size();
        const QByteArray dateiVorher = readFileBytes(benutzerDatei());

        f.zweite(a);
        const QString meldung = MeldungVon([&] { a.SpeichernInJSON(); });
        EXPECT_TRUE(meldung.contains(kGeaendert)) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(benutzerDatei())) << meldung.toStdString();
        EXPECT_EQ(readFileBytes(benutzerDatei()), dateiVorher) << "written over the other's save";
        EXPECT_EQ(namen(a), f.nachErster) << "the refused program does not hold the file as it now stands";
        EXPECT_EQ(logLines().size(), logVorher) << "a change that was not saved is logged";

        // Repeated on the state it now holds, the change is saved and logged once.
        f.zweite(a);
        EXPECT_EQ(MeldungVon([&] { a.SpeichernInJSON(); }), QStringLiteral("<keine Meldung>"));
        EXPECT_EQ(namenInDatei(), f.nachWiederholung);
        EXPECT_EQ(logZeilenZu(QStringLiteral("Benutzer: ") + QString::fromLatin1(f.zweiterName)), 1);
    }
}

TEST_F(SharedRightsSave, TwoRoleManagementsNeverUndoEachOthersSave) {
    const QStringList basis = {QStringLiteral("Administrator"), QStringLiteral("Gast"),
                               QStringLiteral("Stundenplaner"), QStringLiteral("Vertretungsplaner"),
                               QStringLiteral("Oberstufe"),     QStringLiteral("Sekretariat")};
    const struct {
        const char* fall;
        RollenAenderung erste;
        RollenAenderung zweite;
        const char* zweiterName;
        QStringList nachErster;
        QStringList nachWiederholung;
    } faelle[] = {
        {"add/add", rolleHinzu("vonB"), rolleHinzu("vonA"), "vonA",
         basis + QStringList{QStringLiteral("Alt"), QStringLiteral("vonB")},
         basis + QStringList{QStringLiteral("Alt"), QStringLiteral("vonB"), QStringLiteral("vonA")}},
        {"remove/add", rolleWeg("Alt"), rolleHinzu("vonB"), "vonB", basis, basis + QStringList{QStringLiteral("vonB")}},
        {"add/remove", rolleHinzu("vonB"), rolleWeg("Alt"), "Alt",
         basis + QStringList{QStringLiteral("Alt"), QStringLiteral("vonB")},
         basis + QStringList{QStringLiteral("vonB")}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QFile::remove(rollenDatei());
        {
            TRollenverwaltung anlegen(rollenDatei());
            anlegen.LadenAusJSON();
            anlegen.RolleHinzufuegen(QStringLiteral("Alt"));
            anlegen.SpeichernInJSON();
        }
        QFile::remove(dataFile(QStringLiteral("Sicherheitsprotokoll.txt")));
        TRollenverwaltung a(rollenDatei());
        TRollenverwaltung b(rollenDatei());
        a.LadenAusJSON();
        b.LadenAusJSON();

        f.erste(b);
        b.SpeichernInJSON();
        ASSERT_EQ(rollenInDatei(), f.nachErster);
        const QByteArray dateiVorher = readFileBytes(rollenDatei());

        f.zweite(a);
        const QString meldung = MeldungVon([&] { a.SpeichernInJSON(); });
        EXPECT_TRUE(meldung.contains(kGeaendert)) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(rollenDatei())) << meldung.toStdString();
        EXPECT_EQ(readFileBytes(rollenDatei()), dateiVorher) << "written over the other's save";
        EXPECT_EQ(a.AlleRollen(), f.nachErster) << "the refused program does not hold the file as it now stands";
        EXPECT_EQ(logLines().size(), 1) << "a change that was not saved is logged";

        f.zweite(a);
        EXPECT_EQ(MeldungVon([&] { a.SpeichernInJSON(); }), QStringLiteral("<keine Meldung>"));
        EXPECT_EQ(rollenInDatei(), f.nachWiederholung);
        EXPECT_EQ(logZeilenZu(QStringLiteral("Rolle: ") + QString::fromLatin1(f.zweiterName)), 1);
    }
}

// A sign-in's renewal of an old hash writes the file itself; the program's next
// save goes over that write without a refusal.
TEST_F(SharedRightsSave, ASaveAfterTheProgramsOwnHashRenewalGoesThrough) {
    benutzerAnlegen();
    {
        TBenutzerVerwaltung alt(benutzerDatei());
        bool neu = false;
        alt.LadenAusJSON(neu);
        // The MD5 form of earlier versions, of "hola".
        alt.BenutzerSuchen(QStringLiteral("alt"))->FPasswortHash = QStringLiteral("4D186321C1A7F0F354B297E8914AB240");
        alt.SpeichernInJSON();
    }
    TBenutzerVerwaltung v(benutzerDatei());
    bool neu = false;
    v.LadenAusJSON(neu);
    ASSERT_TRUE(v.BenutzerSuchen(QStringLiteral("alt"))->HatAltenPasswortHash());
    v.PasswortHashErneuern(QStringLiteral("alt"), QStringLiteral("hola"));
    ASSERT_FALSE(v.BenutzerSuchen(QStringLiteral("alt"))->HatAltenPasswortHash());
    hinzu("danach")(v);
    EXPECT_EQ(MeldungVon([&] { v.SpeichernInJSON(); }), QStringLiteral("<keine Meldung>"));
    EXPECT_TRUE(namenInDatei().contains(QStringLiteral("danach")));
}
