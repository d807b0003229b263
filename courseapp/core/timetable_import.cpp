#include "courseapp/core/timetable_import.h"

#include "courseapp/core/module_settings.h"
#include "coursedata/file_objects.h"
#include "coursedata/older_archives.h"
#include "coursedata/timetable_project_choice.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"
#include "foundation/files/size_cap.h"
#include "foundation/text/ansi_codec.h"

#include <QFile>
#include <QTemporaryDir>

#include <exception>

namespace {

const QString PlanMitglied = QStringLiteral("TvPlanablage.txt");
const QString UnterrichtMitglied = QStringLiteral("TvUnterricht.dat");
const QString UnterrichtJson = QStringLiteral("TvUnterricht.json");
const QString PlanablageJson = QStringLiteral("TvPlanablage.json");
constexpr int LeiterLaenge = 5;

// "Plan auswählen..." over the names; false without a choice or for a name that is
// none of them.
bool PlanWaehlen(const QStringList& aNamen, const TPlanImportDialoge& aDialoge, QString& aName) {
    QString wahl;
    if (!aDialoge.ListenElement ||
        !aDialoge.ListenElement(QStringLiteral("Plan auswählen..."), 1, TStringList(aNamen), wahl))
        return false;
    if (wahl.isEmpty() || !aNamen.contains(wahl))
        return false;
    aName = wahl;
    return MessageDlg(QStringLiteral("Plan \"") + aName + QStringLiteral("\" wird eingelesen."),
                      MessageKind::Information, mbOKCancel) == mrOk;
}

QByteArray DateiLesen(const QString& aDatei) {
    QFile f(aDatei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.size() > PlanablageHoechstgroesse ? QByteArray() : f.readAll();
}

bool PlanAltEinlesen(int aVersion, TSchuelerPlan& aPlan, TMemIniFile& aIni, const TPlanImportDialoge& aDialoge) {
    const QString v = QString::number(aVersion);
    const QString kennung = QStringLiteral("Tv%1-Archiv").arg(v);
    FileDialogRequest anfrage;
    anfrage.folder = PfadProjekte;
    anfrage.filters = {QStringLiteral("Sicherungsdatei Stundenplan V%1 (*.tv%1)").arg(v)};
    const QString datei = DialogFacility::instance().openFile(anfrage);
    if (datei.isEmpty())
        return false;

    // A folder of this import alone inside the run's own work folder: no member of an
    // earlier archive can be read in place of a missing one, and everything unpacked
    // goes with the folder, whatever the outcome.
    OrdnerPfadAnlegen(PfadTempSe);
    const QTemporaryDir arbeit(PfadTempSe + QStringLiteral("/Stundenplan-XXXXXX"));
    if (!arbeit.isValid()) {
        MessageDlg(
            QStringLiteral("Im Arbeitsordner %1 kann kein Ordner für den Import angelegt werden.").arg(PfadTempSe),
            MessageKind::Error, mbOK);
        return false;
    }
    const QString ordner = arbeit.path();
    const QString kopie = ordner + QStringLiteral("/tmp.tv") + v;
    if (DateiKopieren(datei, kopie) != 1) {
        MessageDlg(QStringLiteral("Fehler beim Kopieren! Sicherungsdatei %1 Datei nicht einlesbar.").arg(datei),
                   MessageKind::Error, mbOK);
        return false;
    }
    if (!ArchivKennungPruefen(kennung, kopie)) {
        MessageDlg(QStringLiteral("Datei %1 ist keine gültige Sicherungskopie.").arg(datei), MessageKind::Error, mbOK);
        return false;
    }
    // Names are matched without regard to case and written under the name asked for,
    // so the readers below find them whatever case the archive stored.
    for (const QString& name : {PlanMitglied, UnterrichtMitglied})
        if (!SicherungMitgliedExtrahieren(1, kennung, kopie, name, ordner, datei, name,
                                          name == PlanMitglied ? PlanablageHoechstgroesse : UnterrichtHoechstgroesse))
            MessageDlg(QStringLiteral("Datei ") + name + QStringLiteral(" nicht in Sicherungskopie vorhanden."),
                       MessageKind::Error, mbOK);

    TUnterrichtListe unterricht;
    try {
        UnterrichtLesen(ordner, unterricht);
    } catch (const Fehler& f) {
        // The user chose the archive; the unpacked copy in the work folder means nothing to them.
        throw Fehler(SicherungBenennen(f.text(), datei, ordner, {UnterrichtMitglied}));
    }
    aPlan.Klassen = unterricht.Klassen;
    const QString text = Ansi::decode(DateiLesen(ordner + QLatin1Char('/') + PlanMitglied));
    QStringList namen;
    for (const tV5RecPlanablage& p : PlanablageLesen(text))
        namen.append(p.paBezeichnung);
    QString name;
    if (!PlanWaehlen(namen, aDialoge, name))
        return false;
    const tV5RecPlanablage plan = PlanablagePlanLesen(text, name, false);
    return PlanImportAbschliessen(aPlan, aIni, PlanEintraegeBilden(plan, unterricht), unterricht, aDialoge,
                                  {datei, name});
}

bool EnthaeltKlasse(const QStringList& aKlassen, const QStringList& aGewaehlt) {
    for (const QString& k : aKlassen)
        if (aGewaehlt.contains(k))
            return true;
    return false;
}

using IniSyntax::HatZeilenumbruch;

// The first value the import would write that holds a line break, described; empty
// when there is none. A stored plan line is one line of the year group's ini text,
// and a course leader taken over goes into later plan lines.
QString ZeilenumbruchSuchen(const std::vector<tRecPlanEintrag>& aEintraege, const TSchuelerPlan& aPlan,
                            const TUnterrichtListe& aListe) {
    for (const tRecPlanEintrag& e : aEintraege) {
        const QString feld = HatZeilenumbruch(e.Kurs)     ? QStringLiteral("Der Kurs")
                             : HatZeilenumbruch(e.Lehrer) ? QStringLiteral("Der Lehrer")
                             : HatZeilenumbruch(e.Raum)   ? QStringLiteral("Der Raum")
                                                          : QString();
        if (!feld.isEmpty())
            return QStringLiteral("%1 des Eintrags für Unterricht %2 am Tag %3, Stunde %4 enthält einen "
                                  "Zeilenumbruch.")
                .arg(feld)
                .arg(e.Nummer)
                .arg(e.Tag)
                .arg(e.Stunde);
    }
    for (const tRecUnterricht& u : aListe.Stunden)
        if (EnthaeltKlasse(u.Klassen, aPlan.Klassen) && HatZeilenumbruch(u.Lehrer) && aPlan.KursNummer(u.Gruppe) >= 1)
            return QStringLiteral("Der Lehrer des Unterrichts %1 im Kurs %2 enthält einen Zeilenumbruch.")
                .arg(u.Nummer)
                .arg(u.Gruppe);
    return {};
}

// The leaders of KursleiterAbgleichen written into KurseDatei; false for a cancel.
bool KursleiterSchreiben(const TSchuelerPlan& aPlan, const TUnterrichtListe& aListe) {
    for (const tRecUnterricht& u : aListe.Stunden) {
        if (!EnthaeltKlasse(u.Klassen, aPlan.Klassen) || u.Lehrer.isEmpty())
            continue;
        const int k = aPlan.KursNummer(u.Gruppe);
        if (k < 1)
            continue;
        // As the year group holds it now: an earlier lesson may have set its leader.
        const int nr = KurseDatei->Arr.Index(aPlan.Kurse.Kurzform(k));
        if (nr < 1)
            continue;
        tRecSeKurs kurs = (*KurseDatei->Arr.Kurse)[nr];
        const QString alt = kurs.kKursleiter.toString();
        if (alt == u.Lehrer)
            continue;
        if (!alt.isEmpty()) {
            const int antwort =
                MessageDlg(QStringLiteral("Kurs ") + u.Gruppe + QStringLiteral("\n\rKursleiter ") + alt +
                               QStringLiteral(" wird durch ") + u.Lehrer + QStringLiteral(" ersetzt."),
                           MessageKind::Confirmation, mbYesNoCancel);
            if (antwort == mrNo)
                continue;
            if (antwort != mrYes)
                return false;
        }
        kurs.kKursleiter = u.Lehrer.left(LeiterLaenge);
        KurseDatei->DatensatzSpeichern(kurs);
    }
    return true;
}

} // namespace

bool ArchivKennungPruefen(const QString& aKennung, const QString& aDatei) {
    const QByteArray kennung = Ansi::encode(aKennung);
    QFile f(aDatei);
    return f.open(QIODevice::ReadOnly) && f.read(kennung.size()) == kennung;
}

bool PlanV5Einlesen(TSchuelerPlan& aPlan, TMemIniFile& aIni, const TPlanImportDialoge& aDialoge) {
    return PlanAltEinlesen(5, aPlan, aIni, aDialoge);
}

bool PlanV6Einlesen(TSchuelerPlan& aPlan, TMemIniFile& aIni, const TPlanImportDialoge& aDialoge) {
    return PlanAltEinlesen(6, aPlan, aIni, aDialoge);
}

bool PlanV7Einlesen(TSchuelerPlan& aPlan, TMemIniFile& aIni, const TPlanImportDialoge& aDialoge) {
    QString datei;
    QHash<QString, QByteArray> mitglieder;
    TUnterrichtListe unterricht;
    bool mitUnterricht = false;
    // Whatever fails while reading the project is told in German and names the file.
    try {
        if (!TvProjektEinlesen(datei, mitglieder))
            return false;
    } catch (const Fehler& f) {
        throw Fehler(QStringLiteral("Die Projektdatei \"%1\" kann nicht gelesen werden: ").arg(datei) + f.text());
    } catch (const std::exception&) {
        throw Fehler(
            QStringLiteral("Die Projektdatei \"%1\" ist beschädigt und kann nicht gelesen werden.").arg(datei));
    }
    const auto u = mitglieder.constFind(UnterrichtJson);
    if (u != mitglieder.cend())
        MitgliedgroessePruefen(UnterrichtJson, datei, u->size(), UnterrichtHoechstgroesse);
    try {
        mitUnterricht = UnterrichtJsonLesen(u == mitglieder.cend() ? nullptr : &*u, unterricht);
    } catch (const Fehler& f) {
        throw Fehler(QStringLiteral("Die Datei \"%1\" in der Projektdatei \"%2\" kann nicht gelesen werden: ")
                         .arg(UnterrichtJson, datei) +
                     f.text());
    } catch (const std::exception&) {
        throw Fehler(QStringLiteral("Die Datei \"%1\" in der Projektdatei \"%2\" ist beschädigt und kann nicht "
                                    "gelesen werden.")
                         .arg(UnterrichtJson, datei));
    }
    if (!mitUnterricht) {
        MessageDlg(QStringLiteral("In der Projektdatei wurde keine Unterrichtsdatei gefunden."), MessageKind::Error,
                   mbOK);
        return false;
    }
    const QByteArray planablage = mitglieder.value(PlanablageJson);
    MitgliedgroessePruefen(PlanablageJson, datei, planablage.size(), PlanablageHoechstgroesse);
    aPlan.Klassen = unterricht.Klassen;
    QStringList plaene;
    if (!PlanablageJsonLesen(planablage, plaene)) {
        MessageDlg(QStringLiteral("In der Projektdatei wurde kein Stundenplan gefunden."), MessageKind::Error, mbOK);
        return false;
    }
    QStringList namen;
    for (const QString& n : plaene) {
        if (!n.isEmpty())
            namen.append(n);
    }
    QString name;
    if (!PlanWaehlen(namen, aDialoge, name))
        return false;
    return PlanImportAbschliessen(aPlan, aIni, StundenplanJsonLesen(planablage, int(plaene.indexOf(name)), unterricht),
                                  unterricht, aDialoge, {datei, name});
}

bool KlassenAuswaehlen(QStringList& aKlassen, int aJahrgang, const TPlanImportDialoge& aDialoge) {
    QStringList angeboten = aKlassen;
    QStringList vorgewaehlt;
    const QString stufe = QString::number(aJahrgang);
    if (angeboten.removeOne(stufe))
        vorgewaehlt.append(stufe);
    TStringList quelle(angeboten);
    TStringList ziel(vorgewaehlt);
    if (!aDialoge.Auswahl || !aDialoge.Auswahl(quelle, ziel, QStringLiteral("Klassen auswählen")) || ziel.IsEmpty())
        return false;
    aKlassen.clear();
    for (int i = 0; i < ziel.Count(); ++i)
        aKlassen.append(ziel.Strings(i));
    return true;
}

void KursleiterAbgleichen(TSchuelerPlan& aPlan, const TUnterrichtListe& aListe) {
    // The course leaders are matched all or not at all: a cancel or refusal leaves every
    // course as it was. The plan's copy is not written meanwhile; it takes the courses
    // anew once the match has ended, however it ended.
    const auto kopieren = [&aPlan] {
        KurseDatei->InClassKopieren(aPlan.Kurse);
        aPlan.KurseIndizieren();
    };
    try {
        JahrgangGanzAendern([&] { return KursleiterSchreiben(aPlan, aListe); });
    } catch (...) {
        kopieren();
        throw;
    }
    kopieren();
}

bool PlanImportAbschliessen(TSchuelerPlan& aPlan, TMemIniFile& aIni, std::vector<tRecPlanEintrag> aEintraege,
                            const TUnterrichtListe& aListe, const TPlanImportDialoge& aDialoge,
                            const TPlanHerkunft& aHerkunft) {
    // The plan's entries are only ever loaded from the store: the declined entries must
    // not reach it through a later hand edit.
    if (!KlassenAuswaehlen(aPlan.Klassen, JahrgangEinstellungen.Jahrgang, aDialoge)) {
        aPlan.PlanLaden(aIni);
        return false;
    }
    std::vector<tRecPlanEintrag> gewaehlt;
    for (const tRecPlanEintrag& e : aEintraege)
        if (EnthaeltKlasse(e.Klassen, aPlan.Klassen))
            gewaehlt.push_back(e);
    // All or nothing: every value is checked before the first write.
    const QString umbruch = ZeilenumbruchSuchen(gewaehlt, aPlan, aListe);
    if (!umbruch.isEmpty()) {
        aPlan.PlanLaden(aIni);
        MessageDlg(QStringLiteral("Der Stundenplan \"%1\" aus der Datei \"%2\" kann nicht eingelesen werden. ")
                           .arg(aHerkunft.Plan, aHerkunft.Datei) +
                       umbruch + QStringLiteral(" Es wurde nichts gespeichert."),
                   MessageKind::Error, mbOK);
        return false;
    }
    // The entries and the leaders as one change: a refused leader leaves the stored plan
    // as it was too. The window's plan follows what the year group then holds.
    try {
        JahrgangGanzAendern([&] {
            TSchuelerPlan::PlanSpeichern(aIni, gewaehlt);
            KursleiterAbgleichen(aPlan, aListe);
        });
    } catch (...) {
        aPlan.KopienLaden();
        aPlan.PlanLaden(aIni);
        throw;
    }
    aPlan.PlanLaden(aIni);
    if (!aPlan.Eintraege.empty())
        MessageDlg(QStringLiteral("Daten erfolgreich eingelesen!"), MessageKind::Information, mbOK);
    return true;
}
