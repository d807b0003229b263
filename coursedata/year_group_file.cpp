#include "coursedata/year_group_file.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/file_container.h"
#include "foundation/crypto/maker_key.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/timetable_project.h"
#include "foundation/data/zip_archive.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/standard_values.h"
#include "foundation/text/text_encoding.h"

#include <QFileInfo>

#include <algorithm>
#include <future>
#include <type_traits>

const QString kMitgliedConfigIni = QStringLiteral("Config.Ini");
const QString kMitgliedAuswahlIni = QStringLiteral("Auswahl.Ini");
const QString kMitgliedNotizen = QStringLiteral("SeNotizen.txt");

QString JahrgangStandardPasswort() {
    return StandardDateipasswortLesen();
}

QString JahrgangZweitesStandardPasswort() {
    return StandardwertLesen(QStringLiteral("JahrgangPasswortAlt"));
}

namespace {

template <typename DateiTyp> void TabelleHinzufuegen(TClassDatenbank& aDb, DateiTyp* aDatei) {
    if (!aDatei)
        return;
    using TabellenTyp = std::remove_reference_t<decltype(aDatei->Data)>;
    TDbDatei& eintrag = aDb.Dateien[++aDb.AnzDateien];
    eintrag.Name = aDatei->Data.Table.name() + QStringLiteral(".json");
    eintrag.Art = 1;
    eintrag.Data = &aDatei->Data;
    eintrag.NeueTabelle = [] { return std::unique_ptr<TMemTableBasis>(std::make_unique<TabellenTyp>()); };
}

void IniHinzufuegen(TClassDatenbank& aDb, TMemIniFile* aIni, const QString& aName) {
    if (!aIni)
        return;
    TDbDatei& eintrag = aDb.Dateien[++aDb.AnzDateien];
    eintrag.Name = aName;
    eintrag.Art = 2;
    eintrag.IniFile = aIni;
}

template <typename DateiTyp> void ArrayAufbauen(DateiTyp* aDatei) {
    if (aDatei)
        aDatei->TableIntoArray();
}

QString FehltText(const QString& aName) {
    return QStringLiteral("Die Jahrgangsdatei ist unvollständig: \"") + aName + QStringLiteral("\" fehlt.");
}

QString BeschaedigtText(const QString& aName) {
    return QStringLiteral("Die Jahrgangsdatei ist beschädigt: \"") + aName +
           QStringLiteral("\" kann nicht gelesen werden.");
}

// How a stored table's columns stand to the table's own.
enum class Spalten {
    Gleich,  // the same columns in the same order: copying by name would change nothing
    Breiter, // the same, but some text columns of ours are wider or hold all of Unicode where
             // the stored one held the code page: every value fits as it is
    Anders,  // another layout: the values are converted by name
};

Spalten SpaltenVergleichen(const MemTable& aEigen, const MemTable& aGelesen) {
    if (aEigen.columnCount() != aGelesen.columnCount())
        return Spalten::Anders;
    Spalten ergebnis = Spalten::Gleich;
    for (int c = 0; c < aEigen.columnCount(); ++c) {
        const MemColumn& x = aEigen.column(c);
        const MemColumn& y = aGelesen.column(c);
        // A code-page column now held as wide text (an examination's student) keeps every value.
        const bool breiterText = x.kind == FieldKind::WideString && y.kind == FieldKind::AnsiString;
        if (x.name != y.name || (x.kind != y.kind && !breiterText) || x.required != y.required)
            return Spalten::Anders;
        if (x.size == y.size && !breiterText)
            continue;
        // A stored width of 0 held texts of any length, which ours would cut.
        if (y.size <= 0 || y.size > x.size)
            return Spalten::Anders;
        ergebnis = Spalten::Breiter;
    }
    return ergebnis;
}

// A table member converted into a fresh table of the entry's kind; Fehler when the
// text is no table or not this table.
std::unique_ptr<TMemTableBasis> TabelleUmwandeln(const TDbDatei& aEintrag, QByteArray aInhalt, bool* aUmgewandelt) {
    BytesWischer wischer(aInhalt);
    try {
        MemTable gelesen = MemTableJson::LoadFromStream(aInhalt);
        std::unique_ptr<TMemTableBasis> neu = aEintrag.NeueTabelle();
        const Spalten spalten = SpaltenVergleichen(neu->Table, gelesen);
        if (spalten == Spalten::Gleich) {
            // The reader has already converted every value to these very columns; ours
            // keep their limits for the values that enter later.
            neu->Table.adoptRows(std::move(gelesen));
            return neu;
        }
        // Without the key column the member is not this table at all.
        if (neu->Table.columnCount() > 0 && gelesen.indexOf(neu->Table.column(0).name) < 0)
            throw Fehler(QStringLiteral("Die Spalte \"") + neu->Table.column(0).name + QStringLiteral("\" fehlt."));
        neu->VonTableKopieren(gelesen, true);
        // A column that only grew since (the subjects' long form) keeps every value:
        // the year group is still the file's and has nothing to save for it.
        if (spalten == Spalten::Anders)
            *aUmgewandelt = true;
        return neu;
    } catch (const Fehler& f) {
        throw Fehler(BeschaedigtText(aEintrag.Name) + QStringLiteral("\r\n") + f.text());
    }
}

void Fehlerbox(const QString& aText) {
    MessageDlg(aText, MessageKind::Error, mbOK);
}

} // namespace

QByteArray IniMitgliedKodieren(const QString& aText) {
    return TextKodierenOhneVerlust(aText);
}

QString IniMitgliedDekodieren(const QByteArray& aBytes) {
    return TextMitKennungDekodieren(aBytes);
}

TClassDatenbank::TClassDatenbank(const tArrayDateien& aDat) : FDat(aDat) {
    TabelleHinzufuegen(*this, aDat.Lehrer);
    TabelleHinzufuegen(*this, aDat.Klassen);
    TabelleHinzufuegen(*this, aDat.Faecher);
    TabelleHinzufuegen(*this, aDat.Kurse);
    TabelleHinzufuegen(*this, aDat.Schienen);
    TabelleHinzufuegen(*this, aDat.Schueler);
    TabelleHinzufuegen(*this, aDat.PpFpa);
    TabelleHinzufuegen(*this, aDat.PpAufsichten);
    TabelleHinzufuegen(*this, aDat.Pruefungen);
    IniHinzufuegen(*this, aDat.JahrgangIni, kMitgliedConfigIni);
    IniHinzufuegen(*this, aDat.AuswahlIni, kMitgliedAuswahlIni);
}

// ---- writing

QList<std::pair<QString, QByteArray>> TClassDatenbank::Mitglieder() const {
    QList<std::pair<QString, QByteArray>> mitglieder;
    for (int i = 1; i <= AnzDateien; ++i) {
        const TDbDatei& eintrag = Dateien[i];
        if (eintrag.Art == 1 && eintrag.Data)
            mitglieder.append({eintrag.Name, MemTableJson::SaveToStream(eintrag.Data->Table)});
        else if (eintrag.Art == 2 && eintrag.IniFile)
            mitglieder.append({eintrag.Name, IniMitgliedKodieren(eintrag.IniFile->GetStrings())});
    }
    if (MitNotizen && !Notizen.isEmpty())
        mitglieder.append({kMitgliedNotizen, Notizen.toUtf8()});
    return mitglieder;
}

bool TClassDatenbank::ZipSchreiben(QByteArray& aArchiv) const {
    aArchiv.clear();
    try {
        TZipSchreiber schreiber;
        for (const auto& [name, inhalt] : Mitglieder()) {
            if (!schreiber.Hinzufuegen(name, inhalt))
                return false;
        }
        return schreiber.Erzeugen(aArchiv);
    } catch (const std::exception&) {
        aArchiv.clear();
        return false;
    }
}

bool TClassDatenbank::ZipSicherungskopieSe(const QString& aDatei, const QString& aPasswort,
                                           const QByteArray& aSchluessel, bool aAuto) {
    QByteArray archiv;
    BytesWischer wischer(archiv);
    // Automatic backups lie in the per-user folder and are for their user alone.
    const int modus = aAuto ? kPrivatDateiModus : -1;

    if (QFileInfo(aDatei).suffix().toLower() == QLatin1String("zip")) {
        const bool ok = ZipSchreiben(archiv) && DateiAtomarSchreiben(archiv, aDatei, modus);
        if (!ok && !aAuto)
            Fehlerbox(MitSchreibfehlerGrund(QStringLiteral("Die Datei ") + aDatei +
                                            QStringLiteral(" konnte nicht gespeichert werden.")));
        return ok;
    }

    if (!HerstellerSchluesselVorhanden()) {
        if (!aAuto)
            Fehlerbox(
                QStringLiteral("In dieser Programmversion ist kein Herstellerschlüssel hinterlegt.\r\nDie Datei ") +
                aDatei + QStringLiteral(" wurde nicht gespeichert."));
        return false;
    }
    if (aSchluessel.isEmpty() && aPasswort.isEmpty())
        return false;

    bool ok = false;
    try {
        ok = ZipSchreiben(archiv);
        if (ok) {
            ok = aSchluessel.isEmpty() ? DateiVerschluesseln(archiv, aDatei, aPasswort, true, modus)
                                       : DateiMitSchluesselVerschluesseln(archiv, aDatei, aSchluessel, true, modus);
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok && !aAuto)
        Fehlerbox(MitSchreibfehlerGrund(QStringLiteral("Die Datei ") + aDatei +
                                        QStringLiteral(" konnte nicht verschlüsselt ") +
                                        QStringLiteral("gespeichert werden.")));
    return ok;
}

// ---- reading

bool TClassDatenbank::ZipLesen(const QByteArray& aArchiv) {
    TZipLeser leser;
    if (!leser.Oeffnen(aArchiv))
        return false;

    // Everything is read and converted before the first object is touched. The
    // archive reader stays on this thread; the tables are converted side by side
    // (one after the other when no thread can be had).
    std::future<std::unique_ptr<TMemTableBasis>> arbeiten[MaxDateien + 1];
    QString texte[MaxDateien + 1];
    bool umgewandelt[MaxDateien + 1] = {};
    for (int i = 1; i <= AnzDateien; ++i) {
        const TDbDatei& eintrag = Dateien[i];
        if (eintrag.Art != 1 && eintrag.Art != 2)
            continue;
        if (!leser.Enthaelt(eintrag.Name))
            throw Fehler(FehltText(eintrag.Name));
        QByteArray inhalt;
        BytesWischer wischer(inhalt);
        if (!leser.Lesen(eintrag.Name, inhalt))
            throw Fehler(BeschaedigtText(eintrag.Name));
        if (eintrag.Art == 2)
            texte[i] = IniMitgliedDekodieren(inhalt);
        else if (eintrag.Data && eintrag.NeueTabelle)
            arbeiten[i] = std::async(std::launch::async | std::launch::deferred, TabelleUmwandeln, std::cref(eintrag),
                                     std::move(inhalt), &umgewandelt[i]);
    }
    std::unique_ptr<TMemTableBasis> tabellen[MaxDateien + 1];
    for (int i = 1; i <= AnzDateien; ++i) {
        if (arbeiten[i].valid())
            tabellen[i] = arbeiten[i].get();
    }
    QString notizen;
    if (MitNotizen && leser.Enthaelt(kMitgliedNotizen)) {
        QByteArray inhalt;
        if (!leser.Lesen(kMitgliedNotizen, inhalt))
            throw Fehler(BeschaedigtText(kMitgliedNotizen));
        notizen = TextDekodieren(inhalt, KodierungErmitteln(inhalt));
    }

    for (int i = 1; i <= AnzDateien; ++i) {
        TDbDatei& eintrag = Dateien[i];
        if (eintrag.Art == 1 && tabellen[i])
            eintrag.Data->Table = std::move(tabellen[i]->Table);
        else if (eintrag.Art == 2 && eintrag.IniFile)
            eintrag.IniFile->SetStrings(texte[i]);
    }
    if (MitNotizen)
        Notizen = notizen;
    Angepasst = std::find(std::begin(umgewandelt), std::end(umgewandelt), true) != std::end(umgewandelt);

    ArrayAufbauen(FDat.Faecher);
    ArrayAufbauen(FDat.Lehrer);
    ArrayAufbauen(FDat.Klassen);
    ArrayAufbauen(FDat.Kurse);
    ArrayAufbauen(FDat.Schueler);
    ArrayAufbauen(FDat.Schienen);
    ArrayAufbauen(FDat.PpFpa);
    ArrayAufbauen(FDat.PpAufsichten);
    ArrayAufbauen(FDat.Pruefungen);
    return true;
}

void TClassDatenbank::ArchivLesen(const QByteArray& aArchiv) {
    if (!ZipLesen(aArchiv))
        throw Fehler(QStringLiteral("Der Inhalt der Datei ist kein Jahrgangsarchiv."));
}

bool TClassDatenbank::ZipEntschluesselnLesen(const QString& aDatei, const QString& aPasswort) {
    QByteArray archiv;
    BytesWischer wischer(archiv);
    // A wrong password and a damaged container look the same: false, and the caller
    // asks again. Content that decrypted but is no year group is a Fehler instead.
    if (!DateiEntschluesseln(aDatei, archiv, aPasswort))
        return false;
    ArchivLesen(archiv);
    return true;
}

bool TClassDatenbank::ZipWiederherstellenSe(const QString& aDatei, QString& aPasswort, bool aOhneDialog,
                                            bool& aAbbruch) {
    aAbbruch = false;
    if (!QFileInfo(aDatei).isFile())
        return false;

    if (QFileInfo(aDatei).suffix().toLower() == QLatin1String("zip")) {
        QByteArray archiv;
        BytesWischer wischer(archiv);
        if (!DateiGanzLesen(aDatei, archiv))
            return false;
        ArchivLesen(archiv);
        return true;
    }

    const int art = ContainerArtErmitteln(aDatei);
    if (art == kSchluesselContainer)
        return false;

    const QString standard = JahrgangStandardPasswort();
    const QString pw = aPasswort.isEmpty() ? standard : aPasswort;
    if (!pw.isEmpty() && ZipEntschluesselnLesen(aDatei, pw)) {
        aPasswort = pw;
        return true;
    }
    // A given password that fails is not followed by the default one.
    const QString zweites = JahrgangZweitesStandardPasswort();
    if (art == kKeinContainer && !zweites.isEmpty() && ZipEntschluesselnLesen(aDatei, zweites)) {
        aPasswort = standard;
        return true;
    }
    if (aOhneDialog)
        return false;

    for (int versuch = 1; versuch <= 3; ++versuch) {
        QString eingabe;
        if (!DialogFacility::instance().password(QStringLiteral("Wiederherstellen verschlüsselt"),
                                                 QStringLiteral("Passwort Jahrgangsdatei:"), eingabe)) {
            aAbbruch = true;
            return false;
        }
        if (eingabe.isEmpty())
            eingabe = standard;
        if (!eingabe.isEmpty() && ZipEntschluesselnLesen(aDatei, eingabe)) {
            aPasswort = eingabe;
            return true;
        }
        Fehlerbox(QStringLiteral("Passwort falsch!"));
    }
    return false;
}

bool TClassDatenbank::ZipWiederherstellenSeSchluessel(const QString& aDatei, const QByteArray& aSchluessel) {
    if (!QFileInfo(aDatei).isFile() || aSchluessel.isEmpty())
        return false;
    QByteArray archiv;
    BytesWischer wischer(archiv);
    if (!DateiMitSchluesselEntschluesseln(aDatei, archiv, aSchluessel))
        return false;
    ArchivLesen(archiv);
    return true;
}
