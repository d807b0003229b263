/*
 * Collects and words the values an import stored differently from its file. Vergleichen,
 * Ausgelassen and SchluesselVergeben add Aenderung entries. Spalte, Setzen and the name setters
 * first work out what the target keeps and then call Vergleichen. Text words at most 40 entries
 * through ImportAenderungText, and Melden shows them as one warning.
 */
#include "imports/import_changes.h"

#include "coursedata/file_objects.h"
#include "coursedata/wide_key_renames.h"
#include "foundation/core/dialogs.h"
#include "foundation/text/field_limits.h"
#include "foundation/text/german_format.h"

namespace {

constexpr int AenderungenGezeigt = 40;
// A name or value longer than this is shortened in the message, which a word without
// a blank would run past; the data keep it whole.
constexpr int WertZeichenGezeigt = 30;

QString ImportWertGezeigt(const QString& aWert) {
    if (aWert.size() <= WertZeichenGezeigt)
        return aWert;
    // A value of 30 characters or fewer is shown whole. A longer one keeps 29 characters plus "…",
    // so 40 characters show as 29 and the ellipsis. When the 29th is a high surrogate it is
    // dropped too, so no surrogate pair is split.
    qsizetype n = WertZeichenGezeigt - 1;
    if (aWert.at(n - 1).isHighSurrogate())
        --n;
    return aWert.left(n) + QChar(0x2026);
}

// A birth date written in its standard form ("1.2.2010" as "01.02.2010") is the same value.
bool GleichesDatum(const QString& a, const QString& b) {
    const QDate x = GermanFormat::parseDate(a);
    // An unparsable date is never equal, so such values fall back to the exact text comparison.
    return x.isValid() && x == GermanFormat::parseDate(b);
}

// The letters of aText that Windows-1252 cannot hold, each once, in order.
QStringList FremdeZeichen(const QString& aText) {
    QStringList fremd;
    for (QString rest = aText;;) {
        // The returned letter may be two code units long, which is why the rest is advanced by its
        // size. Each pass moves past the first occurrence of the letter, so the loop ends once no
        // foreign letter remains.
        const QString zeichen = ErstesFremdesZeichen(rest, TFeldZeichen::Ansi);
        if (zeichen.isEmpty())
            return fremd;
        if (!fremd.contains(zeichen))
            fremd.append(zeichen);
        rest = rest.mid(rest.indexOf(zeichen) + zeichen.size());
    }
}

} // namespace

void TImportAenderungen::Vergleichen(const QString& aDatensatz, const QString& aFeld, const QString& aWert,
                                     const QString& aGespeichert) {
    // Nothing is noted when the texts match or both read as the same valid date.
    if (aGespeichert == aWert || GleichesDatum(aWert, aGespeichert))
        return;
    // A record met twice (two persons of one short form) is named once.
    const QString schluessel = aDatensatz + QChar(0) + aFeld + QChar(0) + aWert;
    if (m_gemeldet.contains(schluessel))
        return;
    m_gemeldet.insert(schluessel);
    m_liste.push_back({aDatensatz, aFeld, aWert, aGespeichert, false, QString()});
}

void TImportAenderungen::Ausgelassen(const QString& aDatensatz, const QString& aFeld, const QString& aWert,
                                     const QString& aGespeichert) {
    // Unlike Vergleichen, skipped records are not deduplicated.
    m_liste.push_back({aDatensatz, aFeld, aWert, aGespeichert, true, QString()});
}

bool TImportAenderungen::SchluesselAnderswoVergeben(const QString& aDatensatz, const MemTable& aTabelle,
                                                    const QString& aSchluessel) {
    // Column 0 is taken as the key column, both for the field name and for the holder's text.
    const int halter = aTabelle.rowHoldingKey(aSchluessel);
    if (halter < 0)
        return false;
    SchluesselVergeben(aDatensatz, aTabelle.column(0).limits.Name, aSchluessel, QString(), aTabelle.asText(halter, 0));
    return true;
}

void TImportAenderungen::SchluesselVergeben(const QString& aDatensatz, const QString& aFeld, const QString& aWunsch,
                                            const QString& aFrei, const QString& aVergeben) {
    // An empty aFrei marks the entry as not taken, so ImportAenderungText words it as skipped
    // because of the holder.
    m_liste.push_back({aDatensatz, aFeld, aWunsch, aFrei, aFrei.isEmpty(), aVergeben});
}

QString TImportAenderungen::Spalte(const QString& aDatensatz, const QString& aFeld, const QString& aWert,
                                   const MemColumn& aSpalte) {
    const QString gespeichert = SpalteBehaelt(aWert, aSpalte);
    Vergleichen(aDatensatz, aFeld, aWert, gespeichert);
    return gespeichert;
}

QString SpalteBehaelt(const QString& aText, const MemColumn& aSpalte) {
    return columnKeptText(aSpalte, aText);
}

QString ImportSchuelerName(const QString& aNachname, const QString& aVorname) {
    return aNachname + QStringLiteral(", ") + aVorname;
}

void TImportAenderungen::SchuelerNamenSetzen(tRecSeSchueler& aRec, const QString& aNachname, const QString& aVorname) {
    const TMemTableSchueler& t = SchuelerDatei->Data;
    const QString name = ImportSchuelerName(aNachname, aVorname);
    // The record holds any length; the table it is saved in is what keeps the names.
    aRec.sNachname = Spalte(name, t.Table.column(t.FiSeSu_Nachname).name, aNachname, t.Table.column(t.FiSeSu_Nachname));
    aRec.sVorname = Spalte(name, t.Table.column(t.FiSeSu_Vorname).name, aVorname, t.Table.column(t.FiSeSu_Vorname));
}

void TImportAenderungen::LehrerLangformSetzen(tRecSeLehrer& aRec, const QString& aDatensatz, const QString& aLangform) {
    const TMemTableLehrer& t = LehrerDatei->Data;
    const MemColumn& spalte = t.Table.column(t.FiSeLe_Langform);
    aRec.lLangform = Spalte(aDatensatz, spalte.name, aLangform, spalte);
}

QString ImportAenderungText(const TImportAenderungen::Aenderung& aAenderung) {
    // The cases are tried in order: skipped because another record holds the key, skipped because
    // the stored key names an existing record, renamed, then cut or code-page loss.
    if (!aAenderung.Vergeben.isEmpty() && aAenderung.Ausgelassen)
        return QStringLiteral("nicht eingelesen, denn \"%1\" ist bereits vergeben")
            .arg(ImportWertGezeigt(aAenderung.Vergeben));
    if (aAenderung.Ausgelassen)
        return QStringLiteral("nicht eingelesen, denn gespeichert als \"%1\" wäre es ein vorhandener Datensatz")
            .arg(ImportWertGezeigt(aAenderung.Gespeichert));
    if (!aAenderung.Vergeben.isEmpty())
        return QStringLiteral("gespeichert als \"%1\", denn \"%2\" ist bereits vergeben")
            .arg(ImportWertGezeigt(aAenderung.Gespeichert), ImportWertGezeigt(aAenderung.Vergeben));
    const QStringList fremd = FremdeZeichen(aAenderung.Wert);
    // With no foreign letters and a stored value that is a prefix of the file's value, the value
    // was only cut. For example, "Abcdefghijkl" stored as "Abcdefghij" reads "auf 10 Zeichen
    // gekürzt".
    if (fremd.isEmpty() && aAenderung.Wert.startsWith(aAenderung.Gespeichert))
        return QStringLiteral("auf %1 Zeichen gekürzt").arg(aAenderung.Gespeichert.size());
    QString text;
    if (!fremd.isEmpty())
        text = (fremd.size() == 1 ? QStringLiteral("das Zeichen \"") : QStringLiteral("die Zeichen \"")) +
               fremd.join(QStringLiteral("\", \"")) + QStringLiteral("\" nicht speicherbar, ");
    return text + QStringLiteral("gespeichert als \"") + ImportWertGezeigt(aAenderung.Gespeichert) +
           QStringLiteral("\"");
}

QString TImportAenderungen::Text() const {
    if (m_liste.empty())
        return QString();
    QString text = QStringLiteral("Folgende Werte konnten nicht unverändert übernommen werden:\n\r");
    const int gezeigt = std::min(int(m_liste.size()), AenderungenGezeigt);
    for (int i = 0; i < gezeigt; ++i) {
        const Aenderung& a = m_liste[std::size_t(i)];
        text += QStringLiteral("\n\r") + ImportWertGezeigt(a.Datensatz) + QStringLiteral(" – Feld \"") + a.Feld +
                QStringLiteral("\": ") + ImportAenderungText(a);
    }
    // For example, 55 entries show 40 lines and then "… und 15 weitere."
    if (int(m_liste.size()) > gezeigt)
        text += QStringLiteral("\n\r… und %1 weitere.").arg(int(m_liste.size()) - gezeigt);
    return text;
}

void TImportAenderungen::Melden() const {
    if (!m_liste.empty())
        DialogFacility::instance().message(MessageKind::Warning, Text(), mbOK);
}
