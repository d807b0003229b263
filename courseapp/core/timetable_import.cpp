#include "courseapp/core/timetable_import.h"

#include "courseapp/core/module_settings.h"
#include "coursedata/file_objects.h"
#include "coursedata/older_archives.h"
#include "coursedata/timetable_project_choice.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"
#include "foundation/text/ansi_codec.h"

#include <QDir>
#include <QFile>

namespace {

const QString PlanMitglied = QStringLiteral("TvPlanablage.txt");
const QString UnterrichtMitglied = QStringLiteral("TvUnterricht.dat");
const QString UnterrichtJson = QStringLiteral("TvUnterricht.json");
const QString PlanablageJson = QStringLiteral("TvPlanablage.json");
constexpr int LeiterLaenge = 5;

bool DateiEntfernen(const QString& aDatei) {
    if (!QFile::exists(aDatei))
        return true;
    QFile::setPermissions(aDatei, QFile::permissions(aDatei) | QFileDevice::WriteOwner);
    return QFile::remove(aDatei);
}

// The archive's copy and members in the work folder; removed when the import ends,
// and before it, so that a member missing now is not read from an earlier import.
class TArbeitsdateien {
public:
    explicit TArbeitsdateien(QStringList aDateien) : m_dateien(std::move(aDateien)) { Entfernen(); }
    ~TArbeitsdateien() { Entfernen(); }
    TArbeitsdateien(const TArbeitsdateien&) = delete;
    TArbeitsdateien& operator=(const TArbeitsdateien&) = delete;

private:
    void Entfernen() {
        for (const QString& d : m_dateien)
            DateiEntfernen(d);
    }
    QStringList m_dateien;
};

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
    return f.size() > MaxSicherungMitglied ? QByteArray() : f.readAll();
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

    // This run's own work folder: the shared temporary folder is emptied and
    // refilled by other runs.
    const QString ordner = PfadTempSe;
    QDir().mkpath(ordner);
    const QString kopie = ordner + QStringLiteral("/tmp.tv") + v;
    const TArbeitsdateien arbeit(
        {kopie, ordner + QLatin1Char('/') + PlanMitglied, ordner + QLatin1Char('/') + UnterrichtMitglied});
    if (!QFile::copy(datei, kopie)) {
        MessageDlg(QStringLiteral("Fehler beim Kopieren! Sicherungsdatei %1 Datei nicht einlesbar.").arg(datei),
                   MessageKind::Error, mbOK);
        return false;
    }
    QFile::setPermissions(kopie, QFile::permissions(kopie) | QFileDevice::WriteOwner);
    if (!ArchivKennungPruefen(kennung, kopie)) {
        MessageDlg(QStringLiteral("Datei %1 ist keine gültige Sicherungskopie.").arg(datei), MessageKind::Error, mbOK);
        return false;
    }
    for (const QString& name : {PlanMitglied, UnterrichtMitglied})
        if (!SicherungMitgliedExtrahieren(1, kennung, kopie, name, ordner, datei))
            MessageDlg(QStringLiteral("Datei ") + name + QStringLiteral(" nicht in Sicherungskopie vorhanden."),
                       MessageKind::Error, mbOK);

    TUnterrichtListe unterricht;
    UnterrichtLesen(ordner, unterricht);
    aPlan.Klassen = unterricht.Klassen;
    const QString text = Ansi::decode(DateiLesen(ordner + QLatin1Char('/') + PlanMitglied));
    QStringList namen;
    for (const tV5RecPlanablage& p : PlanablageLesen(text))
        namen.append(p.paBezeichnung);
    QString name;
    if (!PlanWaehlen(namen, aDialoge, name))
        return false;
    const tV5RecPlanablage plan = PlanablagePlanLesen(text, name, false);
    return PlanImportAbschliessen(aPlan, aIni, PlanEintraegeBilden(plan, unterricht), unterricht, aDialoge);
}

bool EnthaeltKlasse(const QStringList& aKlassen, const QStringList& aGewaehlt) {
    for (const QString& k : aKlassen)
        if (aGewaehlt.contains(k))
            return true;
    return false;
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
    if (!TvProjektEinlesen(datei, mitglieder))
        return false;
    TUnterrichtListe unterricht;
    const auto u = mitglieder.constFind(UnterrichtJson);
    if (!UnterrichtJsonLesen(u == mitglieder.cend() ? nullptr : &*u, unterricht)) {
        MessageDlg(QStringLiteral("In der Projektdatei wurde keine Unterrichtsdatei gefunden."), MessageKind::Error,
                   mbOK);
        return false;
    }
    aPlan.Klassen = unterricht.Klassen;
    std::vector<QJsonObject> plaene;
    if (!PlanablageJsonLesen(mitglieder.value(PlanablageJson), plaene)) {
        MessageDlg(QStringLiteral("In der Projektdatei wurde kein Stundenplan gefunden."), MessageKind::Error, mbOK);
        return false;
    }
    QStringList namen;
    for (const QJsonObject& p : plaene) {
        const QString n = p.value(QLatin1String("Bezeichnung")).toString();
        if (!n.isEmpty())
            namen.append(n);
    }
    QString name;
    if (!PlanWaehlen(namen, aDialoge, name))
        return false;
    const auto plan = std::find_if(plaene.begin(), plaene.end(), [&](const QJsonObject& p) {
        return p.value(QLatin1String("Bezeichnung")).toString() == name;
    });
    return PlanImportAbschliessen(aPlan, aIni, StundenplanJsonLesen(*plan, unterricht), unterricht, aDialoge);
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
    for (const tRecUnterricht& u : aListe.Stunden) {
        if (!EnthaeltKlasse(u.Klassen, aPlan.Klassen) || u.Lehrer.isEmpty())
            continue;
        const int k = aPlan.KursNummer(u.Gruppe);
        if (k < 1)
            continue;
        tRecSeKurs kurs = (*aPlan.Kurse.Kurse)[k];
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
                return;
        }
        kurs.kKursleiter = u.Lehrer.left(LeiterLaenge);
        KurseDatei->DatensatzSpeichern(kurs);
        KurseDatei->InClassKopieren(aPlan.Kurse);
        aPlan.KurseIndizieren();
    }
}

bool PlanImportAbschliessen(TSchuelerPlan& aPlan, TMemIniFile& aIni, std::vector<tRecPlanEintrag> aEintraege,
                            const TUnterrichtListe& aListe, const TPlanImportDialoge& aDialoge) {
    aPlan.Eintraege = std::move(aEintraege);
    if (!KlassenAuswaehlen(aPlan.Klassen, JahrgangEinstellungen.Jahrgang, aDialoge)) {
        // The declined entries must not reach the store through a later hand edit.
        aPlan.PlanLaden(aIni);
        return false;
    }
    std::vector<tRecPlanEintrag> gewaehlt;
    for (const tRecPlanEintrag& e : aPlan.Eintraege)
        if (EnthaeltKlasse(e.Klassen, aPlan.Klassen))
            gewaehlt.push_back(e);
    TSchuelerPlan::PlanSpeichern(aIni, gewaehlt);
    KursleiterAbgleichen(aPlan, aListe);
    aPlan.PlanLaden(aIni);
    if (!aPlan.Eintraege.empty())
        MessageDlg(QStringLiteral("Daten erfolgreich eingelesen!"), MessageKind::Information, mbOK);
    return true;
}
