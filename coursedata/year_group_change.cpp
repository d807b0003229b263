#include "coursedata/year_group_change.h"

#include "coursedata/array_spares.h"
#include "coursedata/file_objects.h"
#include "foundation/data/table_refusal.h"

#include <algorithm>
#include <memory>

namespace {

std::vector<JahrgangTeilMerken>& AngemeldeteTeile() {
    static std::vector<JahrgangTeilMerken> teile;
    return teile;
}

// The whole array (also the records beyond the count, which some readers touch),
// its count and the table. A table's copy shares its rows until the command writes
// them (MemTable), so it costs the rows the command changes.
template <typename A>
std::function<void()> DateiMerken(A& aArray, int* aAnzahl, MemTable& aTabelle,
                                  std::shared_ptr<const MemTable>* aKopie = nullptr) {
    auto array = TArrayVorrat<A>::Kopie(aArray);
    auto tabelle = std::make_shared<const MemTable>(aTabelle);
    if (aKopie)
        *aKopie = tabelle;
    const int anzahl = aAnzahl ? *aAnzahl : 0;
    return [&aArray, aAnzahl, &aTabelle, array, tabelle, anzahl] {
        aArray = *array;
        if (aAnzahl)
            *aAnzahl = anzahl;
        aTabelle = *tabelle;
    };
}

} // namespace

QString DatensatzArt(const QString& aTabelle) {
    static const std::pair<const char*, const char*> kArten[] = {
        {"SeFaecher", "Fach"},
        {"SeKlassen", "Klasse"},
        {"SeKurse", "Kurs"},
        {"SeLehrer", "Lehrer"},
        {"SeSchienen", "Schiene"},
        {"SeSchueler", "Schüler"},
        {"SePpFpa", "Fachprüfungsausschuss"},
        {"SePpAufsichten", "Aufsicht"},
        {"SePruefungen", "Prüfung"},
    };
    for (const auto& [tabelle, art] : kArten) {
        if (aTabelle == QLatin1String(tabelle))
            return QString::fromUtf8(art);
    }
    return QStringLiteral("Datensatz der Tabelle \"%1\"").arg(aTabelle);
}

namespace {

// The changes in progress, the outermost first.
std::vector<TJahrgangAenderung*>& LaufendeAenderungen() {
    static std::vector<TJahrgangAenderung*> laufend;
    return laufend;
}

// The name of the student with Id aId in aTabelle; empty when no row of the Id holds one.
QString SchuelerNameIn(const MemTable& aTabelle, const QString& aId) {
    const int nachname = aTabelle.indexOf(QStringLiteral("Nachname"));
    const int vorname = aTabelle.indexOf(QStringLiteral("Vorname"));
    if (nachname < 0 || vorname < 0)
        return {};
    for (int r = 0; r < aTabelle.rowCount(); ++r) {
        if (aTabelle.asText(r, 0) != aId)
            continue;
        const QString n = aTabelle.asText(r, nachname);
        const QString v = aTabelle.asText(r, vorname);
        if (!n.isEmpty() || !v.isEmpty())
            return n + QStringLiteral(", ") + v;
    }
    return {};
}

// A student is known by name, not by the Id that keys the row: as the year group held
// him before the command (a command that fails midway may have written his row only
// in part, or changed his name), else as the table now holds him.
QString SchuelerName(const QString& aId) {
    if (aId.isEmpty())
        return {};
    for (const TJahrgangAenderung* aenderung : LaufendeAenderungen()) {
        if (const MemTable* vorher = aenderung->SchuelerVorher())
            if (const QString name = SchuelerNameIn(*vorher, aId); !name.isEmpty())
                return name;
    }
    return SchuelerDatei ? SchuelerNameIn(SchuelerDatei->Data.Table, aId) : QString();
}

} // namespace

bool JahrgangTeilAnmelden(JahrgangTeilMerken aMerken) {
    AngemeldeteTeile().push_back(std::move(aMerken));
    return true;
}

bool JahrgangAenderungOhneKopieFuerMessungen = false;

TJahrgangAenderung::TJahrgangAenderung() {
    if (!JahrgangAenderungOhneKopieFuerMessungen)
        Merken();
    LaufendeAenderungen().push_back(this);
}

void TJahrgangAenderung::Merken() {
    if (FaecherDatei)
        m_zurueck.push_back(
            DateiMerken(*FaecherDatei->Arr.Faecher, &FaecherDatei->Arr.AnzFaecher, FaecherDatei->Data.Table));
    if (KlassenDatei)
        m_zurueck.push_back(
            DateiMerken(*KlassenDatei->Arr.Klassen, &KlassenDatei->Arr.AnzKlassen, KlassenDatei->Data.Table));
    if (KurseDatei)
        m_zurueck.push_back(DateiMerken(*KurseDatei->Arr.Kurse, &KurseDatei->Arr.AnzKurse, KurseDatei->Data.Table));
    if (LehrerDatei)
        m_zurueck.push_back(
            DateiMerken(*LehrerDatei->Arr.Lehrer, &LehrerDatei->Arr.AnzLehrer, LehrerDatei->Data.Table));
    if (SchienenDatei)
        m_zurueck.push_back(DateiMerken(*SchienenDatei->Arr.Schienen, nullptr, SchienenDatei->Data.Table));
    if (SchuelerDatei) {
        m_zurueck.push_back(DateiMerken(*SchuelerDatei->Arr.Schueler, &SchuelerDatei->Arr.AnzSchueler,
                                        SchuelerDatei->Data.Table, &m_schuelerVorher));
    }
    if (PpFpaDatei)
        m_zurueck.push_back(DateiMerken(*PpFpaDatei->Arr.PpFpa, &PpFpaDatei->Arr.AnzPpFpa, PpFpaDatei->Data.Table));
    if (PpAufsichtenDatei)
        m_zurueck.push_back(DateiMerken(*PpAufsichtenDatei->Arr.Aufsichten, &PpAufsichtenDatei->Arr.AnzAufsichten,
                                        PpAufsichtenDatei->Data.Table));
    if (PruefungenDatei)
        m_zurueck.push_back(DateiMerken(*PruefungenDatei->Arr.Pruefungen, &PruefungenDatei->Arr.AnzPruefungen,
                                        PruefungenDatei->Data.Table));
    for (const JahrgangTeilMerken& merken : AngemeldeteTeile())
        m_zurueck.push_back(merken());
}

TJahrgangAenderung::~TJahrgangAenderung() {
    std::vector<TJahrgangAenderung*>& laufend = LaufendeAenderungen();
    laufend.erase(std::remove(laufend.begin(), laufend.end(), this), laufend.end());
    if (!m_behalten)
        Zuruecksetzen();
}

void TJahrgangAenderung::AlleAblehnen() {
    for (TJahrgangAenderung* aenderung : LaufendeAenderungen())
        aenderung->m_abgelehnt = true;
}

void TJahrgangAenderung::Behalten() {
    m_behalten = true;
    // Completed after a refusal inside the same command (a window kept open and its
    // command run again): the enclosing command goes through with it.
    for (TJahrgangAenderung* aenderung : LaufendeAenderungen()) {
        if (aenderung == this)
            break;
        aenderung->m_abgelehnt = false;
    }
}

void TJahrgangAenderung::Zuruecksetzen() {
    for (const auto& zurueck : m_zurueck)
        zurueck();
}

QString JahrgangAenderungAbgelehnt(const Fehler& aFehler) {
    const QString nichts = QStringLiteral("Es wurde nichts geändert.");
    // A refusal passed on by an inner change names its record already.
    if (aFehler.text().endsWith(nichts))
        return aFehler.text();
    QString text = aFehler.text();
    if (const auto* tabelle = dynamic_cast<const TabellenFehler*>(&aFehler)) {
        QString schluessel = tabelle->Schluessel();
        if (tabelle->Tabelle() == QLatin1String("SeSchueler"))
            if (const QString name = SchuelerName(schluessel); !name.isEmpty())
                schluessel = name;
        const QString datensatz = schluessel.isEmpty()
                                      ? QStringLiteral("Neuer Datensatz (%1)").arg(DatensatzArt(tabelle->Tabelle()))
                                      : QStringLiteral("%1 \"%2\"").arg(DatensatzArt(tabelle->Tabelle()), schluessel);
        text = QStringLiteral("%1: %2").arg(datensatz, text);
    }
    return text + QStringLiteral("\r\n\r\n") + nichts;
}
