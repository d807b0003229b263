// "Fachdatei bearbeiten" on a year group file of an earlier version whose subject
// holds numbers beyond the window's fields ("Stunden" 12, a student count of 150, a
// negative difference): another field changed and saved with the real button, the
// year group saved on closing, the reopened file holds those numbers as they were and
// nothing was refused.
#include "tests/courseapp/changes_close_fixture.h"

#include <QSpinBox>

namespace {

// Fixture that reads the first subject's long name and numbers back from the saved file.
class StoredSubjectsWindowFile : public ChangesClose {
protected:
    // The numbers of the first subject as the file holds them.
    QString ImDatei() {
        QStringList werte;
        // JahrgangLesen reads the year group from the file, so the values are those that were
        // actually saved.
        JahrgangLesen([&](TClassDatenbank&, EigenerJahrgangKontext&) {
            const MemTable& t = FaecherDatei->Data.Table;
            // The column order matches zahlen: the long name first, then the five numbers.
            for (const char* spalte :
                 {"Langform", "Stunden", "MaxKursProSchiene", "MinSchueler", "MaxSchueler", "DiffSchueler"})
                werte << t.asText(0, t.indexOf(QLatin1String(spalte)));
        });
        return werte.join(QStringLiteral(" | "));
    }
};

TEST_F(StoredSubjectsWindowFile, NumbersBeyondTheFieldsAreKeptWhenAnotherFieldIsSaved) {
    QString kurzform;
    QString langform;
    JahrgangErgaenzen([&] {
        MemTable& t = FaecherDatei->Data.Table;
        t.setStoredValue(0, t.indexOf("Stunden"), MemValue::fromInt(12));
        t.setStoredValue(0, t.indexOf("MaxKursProSchiene"), MemValue::fromInt(3));
        t.setStoredValue(0, t.indexOf("MinSchueler"), MemValue::fromInt(5));
        t.setStoredValue(0, t.indexOf("MaxSchueler"), MemValue::fromInt(150));
        t.setStoredValue(0, t.indexOf("DiffSchueler"), MemValue::fromInt(-2));
        kurzform = t.asText(0, t.indexOf("Kurzform"));
        langform = t.asText(0, t.indexOf("Langform"));
        FaecherDatei->TableIntoArray();
    });
    const QString zahlen = QStringLiteral(" | 12 | 3 | 5 | 150 | -2");
    ASSERT_EQ(ImDatei(), langform + zahlen);
    const QByteArray vorher = readFileBytes(jahrgang10);

    QStringList gezeigt;
    laufen(jahrgang10, [&](THauptForm& f) {
        JahrgangEinstellungen.ZahlSicher = 0;
        Zusagen zusagen;
        // Zusagen stands in as the dialog facility while the window is open; the previous facility
        // is put back afterwards.
        DialogFacility* vorige = &DialogFacility::instance();
        DialogFacility::install(&zusagen);
        Fenster("MenuFaecher", {[&](QDialog& d) {
                    auto& fach = dynamic_cast<TFormFach&>(d);
                    int zeile = 1;
                    // Row 0 is the header, so the search for the short form in column 0 starts at
                    // row 1.
                    while (zeile < fach.GridFach->RowCount() && fach.GridFach->Cells(0, zeile) != kurzform)
                        ++zeile;
                    ASSERT_LT(zeile, fach.GridFach->RowCount());
                    // A click at the centre of the cell selects the row as a user would, which
                    // fills the edit fields.
                    QTest::mouseClick(fach.GridFach->viewport(), Qt::LeftButton, {},
                                      fach.GridFach->CellRect(0, zeile).ToQRect().center());
                    ASSERT_EQ(fach.EditKurzform->text(), kurzform);
                    EXPECT_EQ(fach.EditStGk->text(), QStringLiteral("12"));
                    EXPECT_EQ(fach.EditSuMaxGk->text(), QStringLiteral("150"));
                    // "Ändern" enters edit mode, " neu" is typed after the long name, and
                    // "Speichern" stores it, after which the mode is back to Anzeige.
                    QTest::mouseClick(fach.SpeedButtonAendern, Qt::LeftButton);
                    fach.EditLangform->setFocus();
                    QTest::keyClicks(fach.EditLangform, QStringLiteral(" neu"));
                    QTest::mouseClick(fach.SpeedButtonSpeichern, Qt::LeftButton);
                    EXPECT_EQ(fach.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
                    NachDemSpeichern(fach);
                }})(f, zusagen);
        DialogFacility::install(vorige);
        fenster.script({});
        // Fresh boxes for closing, where Yes answers the question whether to save the year group.
        boxen.get() = ScriptedDialogs();
        boxen->answer(mrYes);
        EXPECT_TRUE(f.close());
        // Every text shown is gathered for the checks made after the program has ended.
        gezeigt = zusagen.gezeigt + boxen->shownTexts();
    });
    EXPECT_EQ(gezeigt.filter(QStringLiteral("möglich")), QStringList{}) << gezeigt.join(u'|').toStdString();
    EXPECT_NE(readFileBytes(jahrgang10), vorher) << "the change was saved: " << gezeigt.join(u'|').toStdString();
    EXPECT_EQ(ImDatei(), langform + QStringLiteral(" neu") + zahlen);
}

} // namespace
