// Every window whose close question saves, closed by its close box or Escape with the
// save refused at the first, a middle and the last cell it writes: the window stays
// open showing what the user typed, the refusal is shown and the year group is as
// before; closed again, it asks again, and with "Ja" everything typed is saved and in
// the file when reopened.
#include "tests/courseapp/exam_window_typing.h"
#include "tests/courseapp/whole_commands_fixture.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

class KeepWinClose : public WholeCommands {
public:
    enum class Weise { Schliessfeld, Escape };

    struct Fenster_ {
        std::string name;
        const char* menue;
        QString frage;
        // The user's changes; the window is then closed by the test.
        ScriptedWindows::Step aendern;
        // The windows aendern opens in turn.
        std::vector<ScriptedWindows::Step> weitere;
    };

    // What a window shows: the texts of its fields and grids, the state of its boxes.
    static QString Ansicht(QWidget& aFenster) {
        QStringList teile;
        for (const QLineEdit* e : aFenster.findChildren<QLineEdit*>())
            teile << e->objectName() + u'=' + e->text();
        for (const QPlainTextEdit* e : aFenster.findChildren<QPlainTextEdit*>())
            teile << e->objectName() + u'=' + e->toPlainText();
        for (const QAbstractButton* b : aFenster.findChildren<QAbstractButton*>()) {
            if (b->isCheckable())
                teile << b->objectName() + u'=' + QString::number(b->isChecked());
        }
        for (const QComboBox* b : aFenster.findChildren<QComboBox*>())
            teile << b->objectName() + u'=' + b->currentText();
        for (const TStringGrid* g : aFenster.findChildren<TStringGrid*>()) {
            for (int r = 0; r < g->RowCount(); ++r) {
                QStringList zeile;
                for (int c = 0; c < g->ColCount(); ++c)
                    zeile << g->Cells(c, r);
                teile << g->objectName() + u'[' + QString::number(r) + u']' + zeile.join(u'|');
            }
        }
        return teile.join(u'\n');
    }

    static void Schliessen(QDialog& d, Weise aWeise) {
        if (aWeise == Weise::Escape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.close();
    }

    // One run: the window changed and closed with "Ja", its save refused at cell aZelle
    // (none: 0; then aZellen counts the cells); closed again with "Ja", and the year group
    // saved on closing. The members of the file afterwards.
    Mitglieder Lauf(const Fenster_& aFenster, Weise aWeise, int aZelle, int& aZellen) {
        const QByteArray vorher = readFileBytes(jahrgang10);
        laufen(jahrgang10, [&](THauptForm& f) {
            JahrgangEinstellungen.ZahlSicher = 0;
            Zusagen zusagen;
            DialogFacility* vorige = &DialogFacility::instance();
            DialogFacility::install(&zusagen);
            const ScriptedWindows::Step fensterSchritt = [&](QDialog& d) {
                aFenster.aendern(d);
                const QString getippt = Ansicht(d);
                zusagen.gezeigt.clear();
                int zelle = 0;
                QString feld;
                TabellenSchreibVetoFuerTests = [&](const MemTable& aTabelle, int, int aSpalte) {
                    if (++zelle != aZelle)
                        return QString();
                    feld = QStringLiteral("Im Feld \"%1\" ist dieser Wert nicht möglich.")
                               .arg(aTabelle.column(aSpalte).name);
                    return feld;
                };
                Schliessen(d, aWeise);
                TabellenSchreibVetoFuerTests = nullptr;
                ASSERT_EQ(zusagen.gezeigt.value(0), aFenster.frage);
                if (aZelle == 0) {
                    aZellen = zelle;
                    EXPECT_FALSE(d.isVisible());
                    return;
                }
                ASSERT_FALSE(feld.isEmpty()) << "the cell is refused";
                EXPECT_TRUE(d.isVisible()) << "the window stays open";
                EXPECT_TRUE(Gezeigt(zusagen.gezeigt, feld)) << zusagen.gezeigt.join(u'|').toStdString();
                EXPECT_EQ(Ansicht(d), getippt) << "the window shows what was typed";
                EXPECT_FALSE(JahrgangUngespeichert()) << "the year group as before";
                // Closed again: asked again, and "Ja" saves.
                zusagen.gezeigt.clear();
                Schliessen(d, aWeise);
                EXPECT_EQ(zusagen.gezeigt.value(0), aFenster.frage);
                EXPECT_FALSE(d.isVisible());
                if (d.isVisible())
                    d.reject();
            };
            switch (aFenster.weitere.size()) {
            case 0:
                fenster.script({fensterSchritt});
                break;
            case 1:
                fenster.script({fensterSchritt, aFenster.weitere[0]});
                break;
            default:
                FAIL() << "more windows than the table knows";
            }
            f.Aktion(QString::fromLatin1(aFenster.menue))->trigger();
            EXPECT_TRUE(fenster.allShown());
            DialogFacility::install(vorige);
            fenster.script({});
            EXPECT_TRUE(JahrgangUngespeichert()) << "the window's save changed the year group";
            JahrgangEinstellungen.ZahlSicher = 0;
            boxen.get() = ScriptedDialogs();
            boxen->answer(mrYes);
            EXPECT_TRUE(f.close());
        });
        const Mitglieder datei = InDatei();
        QFile zurueck(jahrgang10);
        EXPECT_TRUE(zurueck.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(zurueck.write(vorher), vorher.size());
        return datei;
    }

    // The window closed once straight with "Ja", then with its save refused at its first,
    // a middle and its last cell: each time the file as after the straight save.
    void Pruefen(const Fenster_& aFenster, Weise aWeise) {
        const Mitglieder alt = InDatei();
        int zellen = 0;
        const Mitglieder gespeichert = Lauf(aFenster, aWeise, 0, zellen);
        ASSERT_FALSE(Unterschiede(gespeichert, alt).isEmpty()) << "the close saves a change";
        ASSERT_GT(zellen, 2);
        for (const int zelle : {1, (zellen + 1) / 2, zellen}) {
            SCOPED_TRACE("cell " + std::to_string(zelle) + " of " + std::to_string(zellen));
            int gezaehlt = 0;
            EXPECT_EQ(Unterschiede(Lauf(aFenster, aWeise, zelle, gezaehlt), gespeichert), QStringList())
                << "everything typed is in the file";
        }
    }

    std::vector<Fenster_> Fenster() {
        const QString aenderungen = QStringLiteral("Änderungen speichern?");
        const QString datensatz = QStringLiteral("Datensatz speichern?");
        return {
            {"oral examination subjects", "MenuMuendlich", aenderungen, MuendlicheFaecherEintippen, {}},
            {"written examination marks", "MenuSchriftlich", aenderungen, SchriftlicheNotenEintippen, {}},
            {"students: personal data pane",
             "MenuSchueler",
             datensatz,
             [](QDialog& d) {
                 auto& f = dynamic_cast<TFormSchueler&>(d);
                 TFormFensterPersoenlich* p = f.FensterPersoenlich();
                 ASSERT_NE(p, nullptr);
                 p->EditBemerkungen->setFocus();
                 QTest::keyClicks(p->EditBemerkungen, QStringLiteral("neu"));
             },
             {}},
            {"students: subject choices pane", "MenuSchueler", datensatz, FachwahlEintippen, {}},
            {"examination planning: a supervision",
             "MenuPlanung",
             aenderungen,
             [](QDialog& d) {
                 auto& p = dynamic_cast<TFormPruefungplanung&>(d);
                 auto* aufsichten = dynamic_cast<TFormPpFensterAufsicht*>(p.Kinder[4]);
                 ASSERT_NE(aufsichten, nullptr);
                 aufsichten->SpeedButtonNeu->click();
             },
             {[](QDialog& d) {
                 auto& a = dynamic_cast<TFormEingabeAufsicht&>(d);
                 QTest::keyClicks(a.EditRaum, QStringLiteral("V1"));
                 a.DateTimePickerVon[1]->setTime(QTime(8, 0));
                 a.DateTimePickerBis[1]->setTime(QTime(9, 0));
                 QTest::mouseClick(a.ButtonOk, Qt::LeftButton);
             }}},
            {"blocking",
             "MenuKurseBlocken",
             QStringLiteral("Daten speichern?"),
             [](QDialog& d) {
                 dynamic_cast<TManuelleBlockungDlg&>(d).Aktion(QStringLiteral("MenuKurseAlle"))->trigger();
             },
             {}},
        };
    }
};

// Where the year group is open only to read (another user edits it), no answer to a
// close question saves its file: each window's close after a change says so and how
// to keep the change, and its way back keeps the window open with the change; the
// main window's close the same, where "Ja" closes only over a backup copy written as
// a new file. The year group's file stays byte for byte.
class ReadOnlyWinClose : public KeepWinClose {
public:
    // Answers the read-only box from a list and every other box as a user who goes
    // ahead; file dialogs take the given names in order.
    class NurLesenAntworten final : public DialogFacility {
    public:
        QList<int> antworten;
        QStringList eingaben;
        QStringList gezeigt;
        QList<MessageButtons> knoepfe;
        int message(MessageKind, const QString& text, MessageButtons buttons, const QString&) override {
            gezeigt.append(text);
            knoepfe.append(buttons);
            if (text.contains(QStringLiteral("nur zum Lesen geöffnet")))
                return antworten.isEmpty() ? mrCancel : antworten.takeFirst();
            return (buttons & mbYes) ? mrYes : mrOk;
        }
        bool input(const QString&, const QString& prompt, QString& value) override {
            gezeigt.append(prompt);
            if (eingaben.isEmpty())
                return false;
            value = eingaben.takeFirst();
            return true;
        }
        bool password(const QString&, const QString&, QString&) override { return false; }
        QString openFile(const FileDialogRequest&) override { return {}; }
        QString saveFile(const FileDialogRequest&) override {
            return eingaben.isEmpty() ? QString() : eingaben.takeFirst();
        }
        QString chooseFolder(const QString&, const QString&) override { return {}; }
        bool chooseColor(TColor&) override { return false; }
    };

    // The box says that the year group is open only to read, that the change is not
    // kept, how to keep it, and offers a way back.
    static void NurLesenBoxPruefen(const NurLesenAntworten& aAntworten) {
        ASSERT_FALSE(aAntworten.gezeigt.isEmpty()) << "no question at the close";
        const QString text = aAntworten.gezeigt.last();
        EXPECT_TRUE(text.contains(QStringLiteral("nur zum Lesen geöffnet"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("nicht in seiner Datei gespeichert"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("„Sicherungskopie“ als neue Datei"))) << text.toStdString();
        EXPECT_EQ(aAntworten.knoepfe.last(), mbYesNoCancel);
    }

    // The members of the year-group file aDatei.
    Mitglieder MitgliederVon(const QString& aDatei) {
        Mitglieder m;
        ScopedYearGroupFiles dateien;
        EigenerJahrgangKontext jg;
        tArrayDateien dat;
        DateienZusammenstellen(jg.Kontext, dat);
        TClassDatenbank db(dat);
        db.MitNotizen = true;
        QString passwort = QStringLiteral("quelbron");
        bool abbruch = false;
        EXPECT_TRUE(db.ZipWiederherstellenSe(aDatei, passwort, true, abbruch)) << aDatei.toStdString();
        return db.Mitglieder();
    }

    void NurLesenPruefen(const Fenster_& aFenster, Weise aWeise) {
        const QByteArray vorher = readFileBytes(jahrgang10);
        const Mitglieder alt = InDatei();
        const QString kopie = QFileInfo(jahrgang10).absolutePath() + QStringLiteral("/Kopie.jx7");
        QFile::remove(kopie);
        Mitglieder imSpeicher;
        laufen(jahrgang10, [&](THauptForm& f) {
            JahrgangRecht = 1;
            JahrgangEinstellungen.ZahlSicher = 0;
            NurLesenAntworten antworten;
            DialogFacility* vorige = &DialogFacility::instance();
            DialogFacility::install(&antworten);
            const ScriptedWindows::Step fensterSchritt = [&](QDialog& d) {
                aFenster.aendern(d);
                const QString getippt = Ansicht(d);
                antworten.gezeigt.clear();
                antworten.knoepfe.clear();
                antworten.antworten = {mrCancel};
                Schliessen(d, aWeise);
                NurLesenBoxPruefen(antworten);
                EXPECT_FALSE(antworten.gezeigt.contains(aFenster.frage)) << "the question that offers to save";
                EXPECT_TRUE(d.isVisible()) << "the way back closed the window";
                EXPECT_EQ(Ansicht(d), getippt) << "the window keeps the change";
                // "Ja" takes the change into the open year group.
                antworten.antworten = {mrYes};
                Schliessen(d, aWeise);
                NurLesenBoxPruefen(antworten);
                EXPECT_FALSE(d.isVisible());
                if (d.isVisible())
                    d.reject();
            };
            switch (aFenster.weitere.size()) {
            case 0:
                fenster.script({fensterSchritt});
                break;
            case 1:
                fenster.script({fensterSchritt, aFenster.weitere[0]});
                break;
            default:
                FAIL() << "more windows than the table knows";
            }
            f.Aktion(QString::fromLatin1(aFenster.menue))->trigger();
            EXPECT_TRUE(fenster.allShown());
            fenster.script({});
            EXPECT_TRUE(JahrgangUngespeichert()) << "the change is in the open year group";
            imSpeicher = ImSpeicher();

            // The main window: the way back, a cancelled copy and a written one.
            JahrgangEinstellungen.ZahlSicher = 0;
            antworten.gezeigt.clear();
            antworten.knoepfe.clear();
            antworten.antworten = {mrCancel, mrYes, mrYes};
            EXPECT_FALSE(f.close());
            NurLesenBoxPruefen(antworten);
            EXPECT_FALSE(antworten.gezeigt.contains(QStringLiteral("Daten speichern?")));
            EXPECT_TRUE(f.isVisible()) << "the way back closed the program";
            EXPECT_FALSE(f.close()) << "closed without the copy";
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(JahrgangUngespeichert());
            antworten.eingaben = {kopie};
            EXPECT_TRUE(f.close());
            EXPECT_EQ(antworten.antworten, QList<int>{});
            DialogFacility::install(vorige);
        });
        EXPECT_EQ(readFileBytes(jahrgang10), vorher) << "the year group's file changed";
        ASSERT_TRUE(QFileInfo(kopie).isFile()) << "no copy written";
        const QStringList geaendert = Unterschiede(imSpeicher, alt);
        EXPECT_FALSE(geaendert.isEmpty());
        const QStringList inKopie = Unterschiede(MitgliederVon(kopie), alt);
        for (const QString& name : geaendert)
            EXPECT_TRUE(inKopie.contains(name)) << "the copy lacks the change of " << name.toStdString();
        QFile::remove(kopie);
    }
};

TEST_F(ReadOnlyWinClose, NoCloseGoesOverAChangeUnsaidWhereTheYearGroupIsOpenOnlyToRead) {
    for (const Fenster_& f : Fenster()) {
        for (const Weise weise : {Weise::Schliessfeld, Weise::Escape}) {
            SCOPED_TRACE(f.name + (weise == Weise::Escape ? ", Escape" : ", close box"));
            NurLesenPruefen(f, weise);
        }
    }
}

TEST_F(KeepWinClose, ARefusedSaveKeepsEveryWindowOpenWithWhatWasTyped) {
    for (const Fenster_& f : Fenster()) {
        for (const Weise weise : {Weise::Schliessfeld, Weise::Escape}) {
            SCOPED_TRACE(f.name + (weise == Weise::Escape ? ", Escape" : ", close box"));
            Pruefen(f, weise);
        }
    }
}

} // namespace
