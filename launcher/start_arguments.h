#pragma once

#include <QString>
#include <QStringList>

// The launcher's command line: "test" as first argument, "/user:" and "/password:"
// (prefixes with letter case; a later one replaces an earlier one).
struct TStartargumente {
    bool Testmodus = false;
    QString Benutzer;
    QString Passwort;
};

// aArgumente: the arguments after the program's name.
TStartargumente StartargumenteLesen(const QStringList& aArgumente);

// The arguments after the program's name. The value of every "/password:" is
// overwritten with zero bytes in argv itself, so that neither the process's command
// line nor the application object holds it; call before the application exists.
QStringList StartargumenteUebernehmen(int argc, char** argv);
