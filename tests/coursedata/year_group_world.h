#pragma once

// A year group to save and open in a temporary program folder: the folder globals set
// up, "Standardwerte.ini" with the default passwords and the key-store entropy, a low
// key-derivation count, the nine global file objects, and the shell's objects of the
// open year group as a context.

#include "coursedata/year_group_open_save.h"
#include "foundation/crypto/file_container.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/zip_archive.h"
#include "foundation/files/paths.h"
#include "tests/coursedata/table_samples.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/year_group_fixture.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yeargroup {

inline const QByteArray kStandardwerte = "[Standardwerte]\r\n"
                                         "SchluesselEntropie=\"Testentropie\"\r\n"
                                         "Dateipasswort=\"quelbron\"\r\n"
                                         "JahrgangPasswortAlt=\"Pendolstrahmin\"\r\n";

// Everything that identifies the content of the open year group.
struct Stand {
    QList<QByteArray> tabellen; // the nine tables as their member text
    QString jahrgangIni;
    QString auswahlIni;
    QString notizen;
    bool operator==(const Stand&) const = default;
};

class YearGroupWorld : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<TestProgramFolder>();
        folder->environment.variables.insert(QStringLiteral("USERNAME"), QStringLiteral("lehrer"));
        folder->writeSystemFile(QStringLiteral("Standardwerte.ini"), kStandardwerte);
        PfadeZuruecksetzen();
        ModulPfadeEinlesen(true);
        m_iterationen = ContainerIterationen();
        ContainerIterationenSetzen(64);
        m_dateien = std::make_unique<ScopedYearGroupFiles>();
        kontext.JahrgangIni = &jahrgangIni;
        kontext.AuswahlIni = &auswahlIni;
        kontext.JahrgangNotizen = &notizen;
        kontext.JahrgangPasswort = &passwort;
        kontext.EchtdatenDatei = &echtdaten;
    }
    void TearDown() override {
        m_dateien.reset();
        ContainerIterationenSetzen(m_iterationen);
        PfadeZuruecksetzen();
        folder.reset();
    }

    // Fills every table with n records of the samples (offset shifts their values),
    // both ini objects and the notes.
    void fuellen(int n, int versatz = 0) {
        for (int i = 1; i <= n; ++i) {
            (*FaecherDatei->Arr.Faecher)[i] = samples::fach(i + versatz);
            (*KlassenDatei->Arr.Klassen)[i] = samples::klasse(i + versatz);
            (*KurseDatei->Arr.Kurse)[i] = samples::kurs(i + versatz);
            (*LehrerDatei->Arr.Lehrer)[i] = samples::lehrer(i + versatz);
            (*SchuelerDatei->Arr.Schueler)[i] = samples::schueler(i + versatz);
            (*PpFpaDatei->Arr.PpFpa)[i] = samples::fpa(i + versatz);
            (*PpAufsichtenDatei->Arr.Aufsichten)[i] = samples::aufsicht(i + versatz);
            (*PruefungenDatei->Arr.Pruefungen)[i] = samples::pruefung(i + versatz);
        }
        for (int i = 1; i <= MaxSchienen; ++i)
            (*SchienenDatei->Arr.Schienen)[i] = samples::schiene(i + versatz);
        FaecherDatei->Data.FromArray(FaecherDatei->Arr.Faecher, n);
        KlassenDatei->Data.FromArray(KlassenDatei->Arr.Klassen, n);
        KurseDatei->Data.FromArray(KurseDatei->Arr.Kurse, n);
        LehrerDatei->Data.FromArray(LehrerDatei->Arr.Lehrer, n);
        SchuelerDatei->Data.FromArray(SchuelerDatei->Arr.Schueler, n);
        SchienenDatei->Data.FromArray(SchienenDatei->Arr.Schienen);
        PpFpaDatei->Data.FromArray(PpFpaDatei->Arr.PpFpa, n);
        PpAufsichtenDatei->Data.FromArray(PpAufsichtenDatei->Arr.Aufsichten, n);
        PruefungenDatei->Data.FromArray(PruefungenDatei->Arr.Pruefungen, n);
        for (TBasisDatei* datei : TabellenDateien())
            datei->TableIntoArray();
        jahrgangIni.SetStrings(QStringLiteral("[Einstellungen]\r\nJahrgang=") + QString::number(10 + versatz) +
                               QStringLiteral("\r\nKursSuffix=Ä\r\n[Plan]\r\nDatum=01.02.2026\r\n"));
        auswahlIni.SetStrings(QStringLiteral("[Liste ") + QString::number(versatz) +
                              QStringLiteral("]\r\n1=Müller001, Ünal\r\n"));
        notizen = QStringLiteral("Notizen zum Jahrgang – Stand ") + QString::number(versatz);
    }

    Stand stand() const {
        Stand s;
        for (TBasisDatei* datei : TabellenDateien())
            s.tabellen.append(MemTableJson::SaveToStream(datei->Tabelle().Table));
        s.jahrgangIni = jahrgangIni.GetStrings();
        s.auswahlIni = auswahlIni.GetStrings();
        s.notizen = notizen;
        return s;
    }

    // Empties every object of the open year group.
    void leeren() {
        for (TBasisDatei* datei : TabellenDateien()) {
            datei->Tabelle().Leeren();
            datei->TableIntoArray();
        }
        jahrgangIni.Clear();
        auswahlIni.Clear();
        notizen.clear();
    }

    // Saved as a year-group file, everything emptied and the file opened again; false
    // when either failed. aAngepasst tells whether the open converted a table.
    bool speichernUndOeffnen(const QString& aName, bool* aAngepasst = nullptr) {
        const QString datei = jahrgaenge(aName);
        ScopedDialogs dialoge;
        if (!JahrgangsdateiSchreiben(kontext, datei, QStringLiteral("geheim123")))
            return false;
        leeren();
        return oeffnen(datei, aAngepasst);
    }
    // With aMeldungen, the open may show one message (answered OK), which it receives.
    bool oeffnen(const QString& aDatei, bool* aAngepasst = nullptr, QStringList* aMeldungen = nullptr) {
        ScopedDialogs dialoge;
        if (aMeldungen)
            dialoge->answer(mrOk);
        bool angepasst = true;
        kontext.Angepasst = &angepasst;
        QString pw = QStringLiteral("geheim123");
        const bool ok = JahrgangWiederherstellen(kontext, aDatei, pw, false);
        kontext.Angepasst = nullptr;
        if (aAngepasst)
            *aAngepasst = angepasst;
        if (aMeldungen)
            *aMeldungen = dialoge->shownTexts();
        return ok && (aMeldungen || dialoge->shown().isEmpty());
    }

    // The open year group as the archive inside its file.
    QByteArray archiv() const {
        tArrayDateien d;
        DateienZusammenstellen(kontext, d);
        TClassDatenbank db(d);
        QByteArray bytes;
        EXPECT_TRUE(db.ZipSchreiben(bytes));
        return bytes;
    }
    // The archive written as the bare year-group file aName ("….zip"); its path.
    QString archivSchreiben(const QString& aName, const QByteArray& aArchiv) const {
        const QString datei = jahrgaenge(aName);
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_EQ(f.write(aArchiv), aArchiv.size());
        return datei;
    }

    QString jahrgaenge(const QString& aName) const { return PfadJahrgaenge + QLatin1Char('/') + aName; }
    QStringList dateienIn(const QString& aOrdner) const {
        return QDir(aOrdner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    std::unique_ptr<TestProgramFolder> folder;
    TMemIniFile jahrgangIni;
    TMemIniFile auswahlIni;
    QString notizen;
    QString passwort;
    QString echtdaten;
    TJahrgangKontext kontext;

private:
    quint32 m_iterationen = 0;
    std::unique_ptr<ScopedYearGroupFiles> m_dateien;
};

// The tables in the order of TabellenDateien().
enum TabNr {
    TabFaecher,
    TabKlassen,
    TabKurse,
    TabLehrer,
    TabSchienen,
    TabSchueler,
    TabPpFpa,
    TabAufsichten,
    TabPruefungen
};

// Each table rebuilt from its record array, as a window's save writes it.
inline void TabAusArray(TabNr aTab) {
    switch (aTab) {
    case TabFaecher:
        FaecherDatei->Data.FromArray(FaecherDatei->Arr.Faecher, FaecherDatei->Arr.AnzFaecher);
        return;
    case TabKlassen:
        KlassenDatei->Data.FromArray(KlassenDatei->Arr.Klassen, KlassenDatei->Arr.AnzKlassen);
        return;
    case TabKurse:
        KurseDatei->Data.FromArray(KurseDatei->Arr.Kurse, KurseDatei->Arr.AnzKurse);
        return;
    case TabLehrer:
        LehrerDatei->Data.FromArray(LehrerDatei->Arr.Lehrer, LehrerDatei->Arr.AnzLehrer);
        return;
    case TabSchienen:
        SchienenDatei->Data.FromArray(SchienenDatei->Arr.Schienen);
        return;
    case TabSchueler:
        SchuelerDatei->Data.FromArray(SchuelerDatei->Arr.Schueler, SchuelerDatei->Arr.AnzSchueler);
        return;
    case TabPpFpa:
        PpFpaDatei->Data.FromArray(PpFpaDatei->Arr.PpFpa, PpFpaDatei->Arr.AnzPpFpa);
        return;
    case TabAufsichten:
        PpAufsichtenDatei->Data.FromArray(PpAufsichtenDatei->Arr.Aufsichten, PpAufsichtenDatei->Arr.AnzAufsichten);
        return;
    case TabPruefungen:
        PruefungenDatei->Data.FromArray(PruefungenDatei->Arr.Pruefungen, PruefungenDatei->Arr.AnzPruefungen);
        return;
    }
}

// Every table rebuilt from its record array.
inline void AlleTabellenAusArray() {
    for (TabNr tab : {TabFaecher, TabKlassen, TabKurse, TabLehrer, TabSchienen, TabSchueler, TabPpFpa, TabAufsichten,
                      TabPruefungen})
        TabAusArray(tab);
}

inline TBasisDatei* TabDatei(TabNr aTab) {
    return TabellenDateien().at(int(aTab));
}

// The rows of a table as text, one line each, sorted: the same for two tables that
// hold the same rows.
inline std::string TabZeilen(const MemTable& t) {
    QStringList zeilen;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList zellen;
        for (int c = 0; c < t.columnCount(); ++c)
            zellen.append(t.isNull(r, c) ? QStringLiteral("<null>") : t.asText(r, c));
        zeilen.append(zellen.join(QStringLiteral(" | ")));
    }
    zeilen.sort();
    return zeilen.join(QLatin1Char('\n')).toStdString();
}

// What the record array of the table holds, written back as the table: the rows the
// windows show and a window's save would write.
inline std::string TabZeilenDerFenster(TabNr aTab) {
    MemTable& t = TabDatei(aTab)->Tabelle().Table;
    const MemTable vorher = t;
    TabAusArray(aTab);
    const std::string zeilen = TabZeilen(t);
    t = vorher;
    return zeilen;
}

// The archive with each member as aAendern gives it back from its name and data; a
// member for which it gives std::nullopt is left out.
inline QByteArray
MitgliederAendern(const QByteArray& aArchiv,
                  const std::function<std::optional<QByteArray>(const QString&, const QByteArray&)>& aAendern) {
    TZipLeser leser;
    EXPECT_TRUE(leser.Oeffnen(aArchiv));
    TZipSchreiber schreiber;
    for (const QString& name : leser.Namen()) {
        QByteArray daten;
        EXPECT_TRUE(leser.Lesen(name, daten)) << name.toStdString();
        const std::optional<QByteArray> neu = aAendern(name, daten);
        if (neu) {
            EXPECT_TRUE(schreiber.Hinzufuegen(name, *neu)) << name.toStdString();
        }
    }
    QByteArray neu;
    EXPECT_TRUE(schreiber.Erzeugen(neu));
    return neu;
}

// The row of a table whose column holds the text; -1 when none does.
inline int ZeileMit(const MemTable& t, const char* aSpalte, const QString& aWert) {
    const int c = t.indexOf(QLatin1String(aSpalte));
    for (int r = 0; r < t.rowCount(); ++r) {
        if (t.asText(r, c) == aWert)
            return r;
    }
    return -1;
}

// A value an earlier version stored in table aTab, in the row where aSuchSpalte holds
// aSuchWert (after the values before it were put in).
struct GespeicherterWert {
    TabNr tab;
    const char* suchSpalte;
    QString suchWert;
    const char* spalte;
    QString wert;
};

// The archive with each value put into its table's member as a file holds it.
inline QByteArray MitGespeichertenWerten(const QByteArray& aArchiv, const std::vector<GespeicherterWert>& aWerte) {
    return MitgliederAendern(aArchiv, [&](const QString& name, const QByteArray& daten) -> std::optional<QByteArray> {
        std::optional<MemTable> t;
        for (const GespeicherterWert& w : aWerte) {
            if (name != TabDatei(w.tab)->Tabelle().Table.name() + QStringLiteral(".json"))
                continue;
            if (!t)
                t = MemTableJson::LoadFromStream(daten);
            const int r = ZeileMit(*t, w.suchSpalte, w.suchWert);
            EXPECT_GE(r, 0) << w.spalte;
            t->setStoredValue(r, t->indexOf(QLatin1String(w.spalte)), MemValue::fromText(w.wert));
        }
        return t ? MemTableJson::SaveToStream(*t) : daten;
    });
}

// A table member with its columns as an older version declared them: aSpalte may
// change a column's definition or leave it out (false); the rows keep their values.
inline QByteArray SpaltenUmbauen(const QByteArray& aMitglied, const std::function<bool(MemColumn&)>& aSpalte) {
    const MemTable neu = MemTableJson::LoadFromStream(aMitglied);
    MemTable alt(neu.name());
    std::vector<int> quelle;
    for (int c = 0; c < neu.columnCount(); ++c) {
        MemColumn spalte = neu.column(c);
        if (!aSpalte(spalte))
            continue;
        alt.addColumn(spalte.name, spalte.kind, spalte.size, spalte.required);
        quelle.push_back(c);
    }
    for (int r = 0; r < neu.rowCount(); ++r) {
        const int z = alt.appendRow();
        for (int c = 0; c < alt.columnCount(); ++c)
            alt.setValue(z, c, neu.value(r, quelle[std::size_t(c)]));
    }
    return MemTableJson::SaveToStream(alt);
}

} // namespace yeargroup
