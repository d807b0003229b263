#include "courseapp/core/year_group_globals.h"

QString AktJahrgangDatei;
QString JahrgangPasswort;
QString JahrgangNotizen;
bool JahrgangGeaendert = false;
QByteArray JahrgangDateiStand;
QString EchtdatenDatei;
TMemIniFile* JahrgangIni = nullptr;
TMemIniFile* AuswahlIni = nullptr;
int JahrgangRecht = 0;

TJahrgangKontext JahrgangKontext() {
    TJahrgangKontext kontext;
    kontext.JahrgangIni = JahrgangIni;
    kontext.AuswahlIni = AuswahlIni;
    kontext.JahrgangNotizen = &JahrgangNotizen;
    kontext.JahrgangPasswort = &JahrgangPasswort;
    kontext.EchtdatenDatei = &EchtdatenDatei;
    return kontext;
}
