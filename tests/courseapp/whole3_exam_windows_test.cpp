// Nothing typed is lost after a refusal: in both windows of the examination subjects a
// value for every student, the save refused at the first, a middle and the last
// student, then saved again (or the window closed with "Ja"), and the year group saved:
// every value the window showed is in the file.
#include "coursedata/student_rail_helpers.h"
#include "tests/courseapp/exam_window_typing.h"
#include "tests/courseapp/row_refusal.h"
#include "tests/courseapp/whole_commands_fixture.h"

#include <map>

namespace {

// A student's examination values as the window shows them, by name key.
using Werte = std::map<QString, QStringList>;

// One line a student, for the messages.
std::string Text(const Werte& aWerte) {
    QString text;
    for (const auto& [name, werte] : aWerte)
        text += name + QStringLiteral(": ") + werte.join(u',') + u'\n';
    return text.toStdString();
}

class WholeExamWindows : public WholeCommands {
public:
    // Where the refusal comes, and what the user does afterwards: the window's save
    // button, or its close answered "Ja".
    enum class Knopf { Speichern, SchliessenJa };

    // What each window needs of its kind: the menu, the typing, the values it shows and
    // those a record holds.
    struct Art {
        const char* menue;
        std::function<void(QDialog&)> eintippen;
        std::function<Werte(QDialog&)> gezeigt;
        std::function<QStringList(const tRecSeSchueler&)> gespeichert;
    };

    static Art Muendlich() {
        using F = TFormSchuelerPrFaecherZuteilen;
        constexpr int ersteZeile = F::ErsteDatenZeile;
        const auto gezeigt = [](QDialog& d) {
            TSeGrid* g = dynamic_cast<F&>(d).GridSchueler;
            Werte w;
            for (int r = ersteZeile; r < g->RowCount() && !g->Cells(1, r).isEmpty(); ++r) {
                QStringList faecher;
                for (int c = 8; c <= 12; ++c)
                    faecher.append(g->Cells(c, r));
                faecher.removeAll(QString());
                faecher.sort();
                w[g->Cells(1, r)] = faecher;
            }
            return w;
        };
        return {"MenuMuendlich", MuendlicheFaecherEintippen, gezeigt, [](const tRecSeSchueler& s) {
                    QStringList faecher;
                    for (int p = 1; p <= MdlPositionen; ++p)
                        faecher.append(s.sPrFach[p].toString());
                    faecher.removeAll(QString());
                    faecher.sort();
                    return faecher;
                }};
    }

    static Art Schriftlich() {
        using F = TFormSchuelerPrNotenEintragen;
        return {"MenuSchriftlich", SchriftlicheNotenEintippen,
                [](QDialog& d) {
                    TSeGrid* g = dynamic_cast<F&>(d).GridSchueler;
                    Werte w;
                    for (int r = 1; r < g->RowCount() && !g->Cells(1, r).isEmpty(); ++r) {
                        QStringList werte;
                        for (int c = 4; c < 16; ++c)
                            werte.append(g->Cells(c, r));
                        w[g->Cells(1, r)] = werte;
                    }
                    return w;
                },
                [](const tRecSeSchueler& s) {
                    QStringList werte;
                    for (int n = 1; n <= SchrPositionen; ++n)
                        werte << s.sPrSFach[n].toString() << NoteText(s.sPrSNoteJ[n]) << NoteText(s.sPrSNote[n]);
                    return werte;
                }};
    }

    enum class Stelle { Erster, Mittlerer, Letzter };

    // A value for every student typed; the save (by aVerweigert) refused at the first,
    // the middle or the last student it writes; then saved again or closed with "Ja"
    // (aDanach), and the year group saved on closing. Every value the window showed
    // before the refusal is in the file.
    void Pruefen(const Art& aArt, Stelle aStelle, Knopf aVerweigert, Knopf aDanach) {
        const auto druecken = [](QDialog& d, Knopf aKnopf) {
            const char* name = aKnopf == Knopf::Speichern ? "ButtonSpeichern" : "ButtonBeenden";
            QTest::mouseClick(d.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
        };
        Werte getippt;
        laufen(jahrgang10, [&](THauptForm& f) {
            JahrgangEinstellungen.ZahlSicher = 0;
            Zusagen zusagen;
            DialogFacility* vorige = &DialogFacility::instance();
            DialogFacility::install(&zusagen);
            const QString feld = QStringLiteral("Im Feld \"Nachname\" ist dieser Wert nicht möglich.");
            fenster.script({[&](QDialog& d) {
                aArt.eintippen(d);
                getippt = aArt.gezeigt(d);
                ASSERT_GE(getippt.size(), 3u);
                const int n = int(getippt.size());
                const int stelle = aStelle == Stelle::Erster ? 1 : aStelle == Stelle::Mittlerer ? (n + 1) / 2 : n;
                // The students' rows in the order the save writes them; the chosen one refused.
                QList<int> zeilen;
                TabellenSchreibVetoFuerTests = ZeileVerweigern(QStringLiteral("SeSchueler"), stelle, feld, zeilen);
                druecken(d, aVerweigert);
                TabellenSchreibVetoFuerTests = nullptr;
                EXPECT_TRUE(d.isVisible()) << "the window stays";
                EXPECT_EQ(zeilen.size(), stelle) << "refused at the chosen student";
                EXPECT_TRUE(Gezeigt(zusagen.gezeigt, feld)) << zusagen.gezeigt.join(u'|').toStdString();
                EXPECT_FALSE(JahrgangUngespeichert()) << "nothing of the refused save stays";
                EXPECT_EQ(Text(aArt.gezeigt(d)), Text(getippt)) << "the window keeps what was typed";
                EXPECT_TRUE(dynamic_cast<TPrEintragFenster&>(d).Geaendert());
                zusagen.gezeigt.clear();
                if (aDanach == Knopf::Speichern) {
                    druecken(d, Knopf::Speichern);
                    EXPECT_EQ(zusagen.gezeigt, QStringList{QStringLiteral("Daten werden gespeichert.")});
                    EXPECT_EQ(Text(aArt.gezeigt(d)), Text(getippt));
                    EXPECT_FALSE(dynamic_cast<TPrEintragFenster&>(d).Geaendert());
                    zusagen.gezeigt.clear();
                }
                // "Änderungen speichern?" where something is left to save: "Ja".
                druecken(d, Knopf::SchliessenJa);
                EXPECT_FALSE(d.isVisible());
                EXPECT_EQ(zusagen.gezeigt, aDanach == Knopf::SchliessenJa
                                               ? QStringList{QStringLiteral("Änderungen speichern?")}
                                               : QStringList());
            }});
            f.Aktion(QString::fromLatin1(aArt.menue))->trigger();
            EXPECT_TRUE(fenster.allShown());
            DialogFacility::install(vorige);
            fenster.script({});
            EXPECT_TRUE(JahrgangUngespeichert()) << "the second save changed the year group";
            JahrgangEinstellungen.ZahlSicher = 0;
            boxen.get() = ScriptedDialogs();
            boxen->answer(mrYes);
            EXPECT_TRUE(f.close());
        });
        ASSERT_FALSE(getippt.empty());
        Werte inDatei;
        SchuelerInDatei([&](const QString& aName, const tRecSeSchueler& aSchueler) {
            if (getippt.count(aName))
                inDatei[aName] = aArt.gespeichert(aSchueler);
        });
        EXPECT_EQ(Text(inDatei), Text(getippt)) << "every value the window showed is in the file";
    }

    void Alle(const Art& aArt) {
        const QByteArray vorher = readFileBytes(jahrgang10);
        const auto wort = [](Knopf k) { return k == Knopf::Speichern ? "save" : "close with Ja"; };
        for (const auto& [verweigert, danach] : {std::pair{Knopf::Speichern, Knopf::Speichern},
                                                 {Knopf::Speichern, Knopf::SchliessenJa},
                                                 {Knopf::SchliessenJa, Knopf::SchliessenJa}}) {
            for (const Stelle stelle : {Stelle::Erster, Stelle::Mittlerer, Stelle::Letzter}) {
                SCOPED_TRACE(std::string(wort(verweigert)) + " refused at the " +
                             (stelle == Stelle::Erster      ? "first"
                              : stelle == Stelle::Mittlerer ? "middle"
                                                            : "last") +
                             " student, then " + wort(danach));
                Pruefen(aArt, stelle, verweigert, danach);
                // The next run starts from the year group as it was.
                QFile datei(jahrgang10);
                ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
                ASSERT_EQ(datei.write(vorher), vorher.size());
            }
        }
    }
};

TEST_F(WholeExamWindows, OralSubjectsRefusedAtFirstMiddleAndLastStudentAreAllStoredNextTime) {
    Alle(Muendlich());
}

TEST_F(WholeExamWindows, WrittenMarksRefusedAtFirstMiddleAndLastStudentAreAllStoredNextTime) {
    Alle(Schriftlich());
}

} // namespace
