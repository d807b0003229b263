#pragma once

#include <QString>
#include <QStringList>

// The system report for support calls: 25 lines about the workstation and the
// suite's installation.

// What the report takes from the machine and the screen; SysteminfoWerteLesen
// reads them, tests give their own.
struct TSysteminfoWerte {
    QString Betriebssystem;
    int Architektur = 65535;  // the platform's numbers: 0 x86, 5 ARM, 6 IA-64, 9 x64, 12 ARM64
    qint64 Hauptspeicher = 0; // bytes
    int BildschirmBreite = 0;
    int BildschirmHoehe = 0;
    int Farbtiefe = 0; // bits per pixel
    int Ppi = 96;
    QString Datumsformat;        // the regional short date format
    QString Dezimaltrennzeichen; // the regional decimal separator
};

// The values of this machine; the screen's ones are filled by the window.
TSysteminfoWerte SysteminfoWerteLesen();
// The platform number of a processor architecture as Qt names it.
int ProzessorArchitekturNummer(const QString& aQtName);

QString ProzessorArchitekturText(int aNummer);
QString FarbtiefeText(int aBits);
QString SchriftgroesseText(int aPpi);

// The report's lines, in order.
QStringList SysteminfoErstellen(const TSysteminfoWerte& aWerte);

// The lines saved as a text file (Windows-1252, CRLF); false when it cannot be written.
bool SysteminfoSpeichern(const QStringList& aZeilen, const QString& aDatei);
