/*
 * Puts together the text report that support asks for. SysteminfoWerteLesen collects the machine
 * values (operating system, architecture number, memory, regional formats), and the window adds
 * the screen values. SysteminfoErstellen turns them into lines, reading the registry, the
 * environment and the module programs' file dates along the way. SysteminfoSpeichern writes the
 * lines as one encoded file. The helper functions turn raw numbers into German captions for the
 * report lines.
 */
#include "launcher/system_report.h"

#include "foundation/core/clock.h"
#include "foundation/core/environment.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/paths.h"
#include "foundation/files/registry.h"
#include "foundation/text/ansi_codec.h"
#include "foundation/text/german_format.h"

#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>

#include <unistd.h>

namespace {

// Cuts the host name to the length shown in the report's "Computername" line.
constexpr int kComputernameLaenge = 15;
constexpr char kRegistryComputername[] = "System\\CurrentControlSet\\Control\\ComputerName\\ComputerName";
constexpr char kRegistryBde[] = "Software\\Borland\\Database Engine";

// The modification date of a module program in the launcher's own folder.
QString programmDatum(const QString& aName) {
    const QFileInfo info(PfadProgramm + aName);
    // An empty date when the program file is missing, so that report line ends after the comma.
    return info.isFile() ? GermanFormat::formatDate(info.lastModified().date()) : QString();
}

qint64 physischerSpeicher() {
    // sysconf returns -1 on failure; either failure gives 0 bytes rather than a negative product.
    const long seiten = ::sysconf(_SC_PHYS_PAGES);
    const long groesse = ::sysconf(_SC_PAGESIZE);
    // Multiplied in 64 bits, e.g. 4194304 pages of 4096 bytes give 17179869184 bytes without
    // overflowing a long on 32-bit systems.
    return seiten > 0 && groesse > 0 ? qint64(seiten) * qint64(groesse) : 0;
}

} // namespace

// Maps Qt's architecture names to the numbers that TSysteminfoWerte::Architektur holds; any other
// name gives 65535, which ProzessorArchitekturText shows as "Unbekannt".
int ProzessorArchitekturNummer(const QString& aQtName) {
    if (aQtName == QLatin1String("i386"))
        return 0;
    if (aQtName == QLatin1String("arm"))
        return 5;
    if (aQtName == QLatin1String("ia64"))
        return 6;
    if (aQtName == QLatin1String("x86_64"))
        return 9;
    if (aQtName == QLatin1String("arm64"))
        return 12;
    return 65535;
}

TSysteminfoWerte SysteminfoWerteLesen() {
    TSysteminfoWerte w;
    w.Betriebssystem = QSysInfo::prettyProductName();
    // buildCpuArchitecture is the architecture the program was built for, so a 32-bit build on a
    // 64-bit machine reports 0.
    w.Architektur = ProzessorArchitekturNummer(QSysInfo::buildCpuArchitecture());
    w.Hauptspeicher = physischerSpeicher();
    // The report tells support how this workstation is set up, so these two come
    // from the system's regional settings, not from the suite's German texts.
    const QLocale region = QLocale::system();
    w.Datumsformat = region.dateFormat(QLocale::ShortFormat);
    w.Dezimaltrennzeichen = region.decimalPoint();
    return w;
}

// 65535 gives "Unbekannt", while any other unlisted number, e.g. 7, gives "Nicht definiert".
QString ProzessorArchitekturText(int aNummer) {
    switch (aNummer) {
    case 0:
        return QStringLiteral("x86 (32-bit)");
    case 5:
        return QStringLiteral("ARM");
    case 6:
        return QStringLiteral("Intel Itanium (IA-64)");
    case 9:
        return QStringLiteral("x64 (AMD or Intel 64-bit)");
    case 12:
        return QStringLiteral("ARM64");
    case 65535:
        return QStringLiteral("Unbekannt");
    default:
        return QStringLiteral("Nicht definiert");
    }
}

// Depths other than the five listed give an empty text, which leaves that part of the "Anzeige"
// line blank.
QString FarbtiefeText(int aBits) {
    switch (aBits) {
    case 4:
        return QStringLiteral("16 Farben (4-Bit Farbtiefe)");
    case 8:
        return QStringLiteral("256 Farben (8-Bit Farbtiefe)");
    case 16:
        return QStringLiteral("64K Farben (16-Bit Farbtiefe)");
    case 24:
        return QStringLiteral("16M Farben (24-Bit Farbtiefe)");
    case 32:
        return QStringLiteral("True Color (32-Bit Farbtiefe)");
    default:
        return {};
    }
}

// Only 96 and 120 get words; any other value is shown as its number, e.g. 144 gives "Schriftgröße:
// 144".
QString SchriftgroesseText(int aPpi) {
    QString text = QStringLiteral("Schriftgröße: ");
    if (aPpi == 96)
        return text + QStringLiteral("kleine Schriften");
    if (aPpi == 120)
        return text + QStringLiteral("große Schriften");
    return text + QString::number(aPpi);
}

QStringList SysteminfoErstellen(const TSysteminfoWerte& aWerte) {
    const Environment& umgebung = Environment::instance();
    const TRegistry maschine(RegistryRoot::LocalMachine);
    const QString benutzer = umgebung.loginName();
    // An empty registry value, whether it is missing or cannot be read, is replaced by the login
    // name for the "Netz.ini" line.
    QString netzName = maschine.ReadString(QString::fromLatin1(kRegistryComputername), QStringLiteral("ComputerName"));
    if (netzName.isEmpty())
        netzName = benutzer;
    const QString bde = QString::fromLatin1(kRegistryBde);

    // The report's date in the same regional format that line 8 names, so support reads
    // both alike; without a readable format the suite's own German date stands.
    const QDate heute = Clock::instance().today();
    // Formats today's date with the regional short format that is shown in the report; an empty
    // format falls back to the German date.
    const QString stand = aWerte.Datumsformat.isEmpty() ? GermanFormat::formatDate(heute)
                                                        : QLocale::system().toString(heute, aWerte.Datumsformat);

    // The order of these entries is the report's line order. Memory is shown as a whole number of
    // megabytes, e.g. 17179869184 / 1048576 = 16384 MB.
    return {
        QStringLiteral("Systeminformationen, Stand: ") + stand,
        QString(),
        QStringLiteral("SYSTEM"),
        QStringLiteral("Betriebssystem: ") + aWerte.Betriebssystem,
        QStringLiteral("Prozessor: ") + ProzessorArchitekturText(aWerte.Architektur),
        QStringLiteral("Hauptspeicher: ") + QString::number(aWerte.Hauptspeicher / 1048576) + QStringLiteral(" MB"),
        QStringLiteral("Anzeige: %1x%2, %3, %4")
            .arg(aWerte.BildschirmBreite)
            .arg(aWerte.BildschirmHoehe)
            .arg(FarbtiefeText(aWerte.Farbtiefe), SchriftgroesseText(aWerte.Ppi)),
        QStringLiteral("Datumsformat: ") + aWerte.Datumsformat,
        QStringLiteral("Dezimaltrennzeichen: ") + aWerte.Dezimaltrennzeichen,
        QString(),
        QStringLiteral("PROGRAMM"),
        // The system's computer name holds at most 15 characters.
        QStringLiteral("Computername: ") + umgebung.hostName().left(kComputernameLaenge),
        QStringLiteral("Benutzer: ") + benutzer,
        QStringLiteral("Eintrag in Netz.ini: ") + netzName,
        QString(),
        QStringLiteral("Installationsverzeichnis: ") + PfadProgramm,
        QStringLiteral("Datenverzeichnis: ") + PfadDaten,
        QStringLiteral("Arbeitsverzeichnis: ") + PfadTemp,
        QString(),
        QStringLiteral("Stundenplan: Tavrel7, ") + programmDatum(QStringLiteral("Tavrel7")),
        QStringLiteral("Vertretungsplan: Miskor7, ") + programmDatum(QStringLiteral("Miskor7")),
        QStringLiteral("Oberstufenverwaltung: Parelo7, ") + programmDatum(QStringLiteral("Parelo7")),
        QStringLiteral("Prüfungsplanung Sek. I: Selvaro7, ") + programmDatum(QStringLiteral("Selvaro7")),
        QString(),
        QStringLiteral("BDE-Pfad: ") + maschine.ReadString(bde, QStringLiteral("DLLPATH")) + QStringLiteral(" (") +
            maschine.ReadString(bde, QStringLiteral("CONFIGFILE01")) + QStringLiteral(")"),
    };
}

bool SysteminfoSpeichern(const QStringList& aZeilen, const QString& aDatei) {
    // Joins the lines with CRLF and adds a final CRLF, so the last line is terminated too. The
    // text is encoded before the whole file is written in one atomic step.
    return DateiAtomarSchreiben(Ansi::encode(aZeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")), aDatei);
}
