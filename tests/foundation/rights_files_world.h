#pragma once

// The rights files of a data folder shared by the accounts of a group, for the tests
// of what another account planted beside them.

#include "tests/foundation/shared_folder_accounts.h"
#include "tests/support/planted_leftovers.h"

class RightsFilesTrust : public SharedFolder {
protected:
    QString rollen() const { return ordner() + QStringLiteral("/rollen.json"); }
    QString benutzer() const { return ordner() + QStringLiteral("/benutzer.json"); }

    // Roles with their defaults, and "alt" holding "Sekretariat", written by root.
    void dateienAnlegen() {
        QFile::remove(rollen());
        QFile::remove(benutzer());
        TRollenverwaltung r(rollen());
        r.LadenAusJSON();
        TBenutzerVerwaltung b(benutzer());
        bool neu = false;
        b.LadenAusJSON(neu);
        b.BenutzerHinzufuegen(std::make_unique<TBenutzer>(
            QStringLiteral("alt"), false, QStringList{QStringLiteral("Sekretariat")}, QStringLiteral("pw"), QString()));
        b.SpeichernInJSON();
    }
    // What a stopped save keeps and leaves beside the two files.
    QString alt() const { return benutzer() + QStringLiteral(".~alt"); }
    QString neu() const { return rollen() + QStringLiteral(".~neu"); }
    // Everything in the data folder goes, the folder gets aOrdner's rights and
    // aModus, and root writes both files anew.
    void neuAnlegen(const Konto& aOrdner, mode_t aModus) {
        for (const QFileInfo& i :
             QDir(ordner()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (i.isDir() && !i.isSymLink())
                QDir(i.absoluteFilePath()).removeRecursively();
            else
                QFile::remove(i.absoluteFilePath());
        }
        ASSERT_TRUE(RechteSetzen(ordner(), aOrdner.uid, aOrdner.gid, aModus));
        dateienAnlegen();
    }
    // Names beside the two files that start with theirs.
    QStringList uebrige() const {
        return QDir(ordner()).entryList({QStringLiteral("rollen.json?*"), QStringLiteral("benutzer.json?*")},
                                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QStringList rollenInDatei() const {
        TRollenverwaltung r(rollen());
        r.LadenAusJSON();
        return r.AlleRollen();
    }
    QStringList rollenVon(const QString& aBenutzer) const {
        TBenutzerVerwaltung b(benutzer());
        bool neu = false;
        b.LadenAusJSON(neu);
        const TBenutzer* gefunden = b.BenutzerSuchen(aBenutzer);
        return gefunden ? gefunden->FRollen : QStringList{QStringLiteral("<fehlt>")};
    }
    // daemon's users: only "Admin", with daemon's password.
    QByteArray daemonsBenutzer() const {
        const QString pfad = folder->root() + QStringLiteral("/daemon_benutzer.json");
        QFile::remove(pfad);
        TBenutzerVerwaltung b(pfad);
        bool neu = false;
        b.LadenAusJSON(neu);
        for (const QString& name : {QStringLiteral("Admin"), QStringLiteral("Gast")})
            b.BenutzerEntfernen(name);
        b.BenutzerHinzufuegen(std::make_unique<TBenutzer>(QStringLiteral("Admin"), false,
                                                          QStringList{QStringLiteral("Administrator")},
                                                          QStringLiteral("vonDaemon"), QString()));
        b.SpeichernInJSON();
        return readFileBytes(pfad);
    }
    // The warnings the system log got that name aName.
    int syslogNennt(const QString& aName) const {
        int n = 0;
        for (const auto& e : folder->syslog.entries)
            n += e.severity == SyslogSink::Severity::Warning && e.message.contains(aName) ? 1 : 0;
        return n;
    }
    static QString ohneLeere(const QStringList& aNamen) { return aNamen.join(QLatin1Char(' ')); }
};
