/*
 * Starts the suite's module programs from the launcher. angaben maps each Modulprogramm to its
 * program file, module right and installation name. Every start goes through pruefen, which checks
 * that the program file is there and that the user has the right, each with its own box. starten
 * then releases the single-instance lock before the shell starts the program. mitDateiStarten and
 * mitVorlageStarten build the "/file:" argument from a given, chosen or preset file. The emergency
 * start first sets the work file aside.
 */
#include "launcher/module_starts.h"

#include "foundation/core/clock.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/shell.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/file_steps.h"
#include "foundation/files/paths.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/view/year_group_open_dialog.h"
#include "launcher/single_instance.h"
#include "launcher/timetable_project_class.h"
#include "launcher/upper_school_year_group_class.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <optional>

namespace {

const QString kZeilenumbruch = QStringLiteral("\r\n");

struct TModulAngaben {
    const char* programm;
    int recht;
    const char* name; // in the missing-program box
};

// Kurse leaves the switch and gets the entry after it, as any value outside the enum would.
TModulAngaben angaben(Modulprogramm aProgramm) {
    switch (aProgramm) {
    case Modulprogramm::Stundenplan:
        return {"Tavrel7", kModulStundenplanung, "Stundenplanung"};
    case Modulprogramm::Vertretungsplan:
        // The substitution plan comes with the timetable's installation.
        return {"Miskor7", kModulVertretungsplanung, "Stundenplanung"};
    case Modulprogramm::Oberstufe:
        return {"Parelo7", kModulOberstufenverwaltung, "Oberstufenverwaltung"};
    case Modulprogramm::Kurse:
        break;
    }
    return {"Selvaro7", kModulSelvaro, "Prüfungsplanung Sek. I"};
}

bool rechtVorhanden(Modulprogramm aProgramm) {
    // Any result other than 0 counts as a right on the module.
    if (ModulRecht(Benutzersitzung.FUserName, angaben(aProgramm).recht) != 0)
        return true;
    MessageDlg(QStringLiteral("Benutzer hat keine Modulrechte."), MessageKind::Error, mbOK);
    return false;
}

bool pruefen(Modulprogramm aProgramm) {
    return ModulExeVorhanden(aProgramm, true) && rechtVorhanden(aProgramm);
}

// The module program ends the launcher's run: the lock goes first, so that the
// module can start the launcher again however soon it ends.
bool starten(Modulprogramm aProgramm, const QStringList& aArgumente) {
    EinzelinstanzFreigeben();
    return Shell::instance().start(ModulProgrammPfad(aProgramm), aArgumente, QString());
}

QString dateiParameter(const QString& aDatei) {
    // "/file:" + "P.tx7" gives "/file:P.tx7", passed as a single argument.
    return QStringLiteral("/file:") + aDatei;
}

bool projektWaehlen(QString& aDatei) {
    return TClassProjekt::AuswahlOpen(aDatei, QString());
}

bool oberstufeWaehlen(QString& aDatei) {
    return TClassJahrgangOt::AuswahlOpen(aDatei, QString());
}

bool kurseWaehlen(QString& aDatei) {
    return TClassJahrgangSe::AuswahlOpen(aDatei, QString(),
                                         QStringLiteral("Jahrgangsdatei Prüfungsplanung Sek. I (*.jx7 *.se6)"));
}

// The start with the given file, or one chosen in the module's dialog: nothing
// when the checks fail, the dialog is cancelled or the chosen file does not exist;
// else whether the shell started the program.
std::optional<bool> mitDateiStarten(Modulprogramm aProgramm, const QString& aDatei, bool (*aAuswahl)(QString&)) {
    // Three outcomes: nullopt when nothing was started, true when the shell started the program,
    // false when the start was made and failed.
    if (!pruefen(aProgramm))
        return std::nullopt;
    QString datei = aDatei;
    // A given file is passed on unchecked; only a file chosen in the dialog must exist.
    if (datei.isEmpty() && (!aAuswahl(datei) || !QFileInfo(datei).isFile()))
        return std::nullopt;
    return starten(aProgramm, {dateiParameter(datei)});
}

// The start of a new project from its preset in the system folder; nothing happens
// when the preset is missing.
bool mitVorlageStarten(Modulprogramm aProgramm, const QString& aVorlage, const QStringList& aWeitere) {
    // A missing preset returns false without any box.
    if (!pruefen(aProgramm) || !QFileInfo(aVorlage).isFile())
        return false;
    // The result is true even when the shell start fails, because a start was tried.
    starten(aProgramm, QStringList{dateiParameter(aVorlage)} + aWeitere);
    return true;
}

} // namespace

QString ModulProgrammPfad(Modulprogramm aProgramm) {
    return PfadProgramm + QString::fromLatin1(angaben(aProgramm).programm);
}

bool ModulExeVorhanden(Modulprogramm aProgramm, bool aMitMeldung) {
    const QString pfad = ModulProgrammPfad(aProgramm);
    if (QFileInfo(pfad).isFile())
        return true;
    // The box names the module's installation, so for Vertretungsplan it names "Stundenplanung",
    // whose installation brings it.
    if (aMitMeldung)
        MessageDlg(QStringLiteral("Datei \"") + pfad + QStringLiteral("\" nicht gefunden.") + kZeilenumbruch +
                       QStringLiteral("Möglicherweise wurde die ") + QString::fromUtf8(angaben(aProgramm).name) +
                       QStringLiteral(" noch nicht installiert."),
                   MessageKind::Error, mbOK);
    return false;
}

bool TvProjektStarten(const QString& aDatei) {
    const std::optional<bool> gestartet = mitDateiStarten(Modulprogramm::Stundenplan, aDatei, projektWaehlen);
    if (!gestartet)
        return false;
    // A failed start still returns true, since the lock is already released and the start window
    // must close; the two messages report the path.
    if (!*gestartet) {
        // No error number here: a failed start reports none.
        ShowMessage(QStringLiteral("Fehler beim Start: ") + QString::number(0));
        ShowMessage(QStringLiteral("Pfad: ") + ModulProgrammPfad(Modulprogramm::Stundenplan));
    }
    return true;
}

bool WzStarten(const QString& aDatei) {
    // has_value() is true whether the start succeeded or failed, and false only when nothing was
    // started.
    return mitDateiStarten(Modulprogramm::Vertretungsplan, aDatei, projektWaehlen).has_value();
}

bool TvNeuesProjektStarten() {
    return mitVorlageStarten(Modulprogramm::Stundenplan, PfadVorbesetzenTv + QStringLiteral("/ProjektNeu.tx7"),
                             {QStringLiteral("/new")});
}

bool OtJahrgangStarten(const QString& aDatei) {
    return mitDateiStarten(Modulprogramm::Oberstufe, aDatei, oberstufeWaehlen).has_value();
}

bool OtNeuerJahrgangStarten() {
    return mitVorlageStarten(Modulprogramm::Oberstufe, PfadVorbesetzenOt + QStringLiteral("/NeuerJahrgang.gx7"), {});
}

bool SeModulPruefen() {
    return pruefen(Modulprogramm::Kurse);
}

bool SeJahrgangStarten(const QString& aDatei) {
    return mitDateiStarten(Modulprogramm::Kurse, aDatei, kurseWaehlen).has_value();
}

bool SeNeuerJahrgangStarten() {
    if (!SeModulPruefen())
        return false;
    if (MessageDlg(QStringLiteral("Neuer Jahrgang wird angelegt."), MessageKind::Information, mbOKCancel) != mrOk)
        return false;
    // This start passes only "/new", with no preset file, and only after the user confirms.
    starten(Modulprogramm::Kurse, {QStringLiteral("/new")});
    return true;
}

bool WzNotfallAbfragen() {
    const QString text = QStringLiteral("Das Modul Vertretungsplan wird im Notfallmodus aufgerufen.") + kZeilenumbruch +
                         QStringLiteral("Die Projektdatei wird im Verzeichnis ") + PfadBak +
                         QStringLiteral(" gesichert.") + kZeilenumbruch +
                         QStringLiteral("Es wird eine neue Projektdatei angelegt. Alle Datendateien werden ") +
                         QStringLiteral("auf den Auslieferungszustand zurückgesetzt.") + kZeilenumbruch +
                         QStringLiteral("Sie können danach eine Datensicherung einlesen.");
    return MessageDlg(text, MessageKind::Warning, mbOKCancel) == mrOk;
}

bool WzNotfallStarten() {
    const QString arbeit = PfadWz + QStringLiteral("/WzArbeit.mx7");
    // The current time in the C locale, month 03, day 07 at 14:05, gives "03071405WzArbeit.mx7" in
    // PfadBak.
    const QString kopie = PfadBak + QLatin1Char('/') +
                          QLocale::c().toString(Clock::instance().now(), QStringLiteral("MMddhhmm")) +
                          QStringLiteral("WzArbeit.mx7");
    // DateiKopieren reports 1 only for a complete copy: before that the work file stays.
    if (DateiKopieren(arbeit, kopie) != 1 || !DateiEntfernen(arbeit))
        return false;
    // With an empty name the user chooses the project. Cancelling that dialog returns false after
    // the work file has already been removed.
    return WzStarten(QString());
}
