#pragma once

// A program folder for the launcher: "Quorvant7" as the running program, the
// shipped "Standardwerte.ini", and every global of the launcher and the users
// emptied after each test.

#include "foundation/core/tcolor.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"

#include <QPalette>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

struct TestBenutzer {
    const char* name;
    const char* passwort;
    QStringList rollen;
    bool inaktiv = false;
};

// A user with the default password of "Standardwerte.ini".
struct BenutzerRollen {
    const char* name;
    QStringList rollen;
    bool inaktiv = false;
};

class LauncherWorld : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The launcher's folders and files as its start-up sets them.
    void pfadeSetzen();
    // The per-user folder (PfadLokal) before the paths are set.
    QString lokal(const QString& aName = {}) const;
    QString daten(const QString& aName) const { return folder->dataFolder() + QLatin1Char('/') + aName; }

    // Empty module program files in the program folder ("Tavrel7", …).
    void programme(const QStringList& aNamen) const;
    // "benutzer.json" with these users.
    void benutzer(const QList<TestBenutzer>& aBenutzer) const;
    // "benutzer.json" with these users, each with the default password.
    void benutzerMitStandardPasswort(const QList<BenutzerRollen>& aBenutzer) const;
    // The same, then the paths set and the roles and users globals loaded.
    void benutzerEinrichten(const QList<BenutzerRollen>& aBenutzer);
    // "Admin" (Administrator), "Gast" (Gast), "Ohne" (no role) with the default password.
    void standardBenutzer() const;
    // The roles and users globals from the data folder (after pfadeSetzen).
    void benutzerLaden() const;
    // "Grund.ini" with a federal state.
    void grundIni(int aBundesland) const;
    // "Recent.ini" lines: user, module, file, date.
    void recent(const QList<QStringList>& aZeilen) const;
    // "Access.ini" lines: file, module, user, time, right (time of the fake clock's day).
    void zugriff(const QList<QStringList>& aZeilen) const;
    // An empty file in the data folder's "Projekte" or "Jahrgaenge".
    QString projekt(const QString& aName) const;
    QString jahrgang(const QString& aName) const;

    // The default user password of the shipped "Standardwerte.ini".
    QString standardPasswort() const;

private:
    QPalette m_palette;
    QString m_stil;
    QString m_styleSheet;
    QString m_stilName;
    quint32 m_iterationen = 0;
};

// A text with one pair of double quotes per field, joined by "; ".
QString zeileAusFeldern(const QStringList& aFelder);
