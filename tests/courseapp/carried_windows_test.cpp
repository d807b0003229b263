// A year group of an earlier version holding values today's rules refuse when typed (a
// course key with a blank at its end, a supervision's reserve teacher and a board's
// teacher and class that name no record, an oral mark beyond its field, a course-split
// count of -7, a minimum above its maximum) goes through every window that shows them as a user uses it: another field
// changed and the window's own Ok or Speichern pressed, the year group saved on closing.
// The reopened file holds the change and every odd value as it was, and nothing was
// refused. The same values typed by the user are refused, naming the field.
#include "courseapp/ui/students_subjects_pane.h"
#include "exams/ui/board_dialog.h"
#include "exams/ui/boards_window.h"
#include "foundation/ui/string_grid.h"
#include "tests/courseapp/changes_close_fixture.h"

#include <QSpinBox>

namespace {

const QString kCtKurs = QStringLiteral("MA2 ");
const QString kCtLehrer = QStringLiteral("MUELLER");
const QString kCtKlasse = QStringLiteral("9z");
// A board keeps a teacher at a short form's width.
const QString kCtBeisitzer = QStringLiteral("MUELR");
constexpr int kCtAufsicht = 90;

// One odd value's way through its window: the value put into the file, the window
// driven, and what the reopened file holds.
struct CtFall {
    const char* name;
    std::function<void(EigenerJahrgangKontext&)> einsetzen;
    const char* menue;
    // The window the menu opens, with another field changed (aTippen false) or the odd
    // value typed (true), then Ok; for the planning, its list that opens the dialog.
    std::function<void(QDialog&, bool aTippen)> bedienen;
    // The planning's dialog, driven the same way.
    std::function<void(QDialog&, bool aTippen)> dialog;
    std::function<QString(EigenerJahrgangKontext&)> imDatei;
    QString erwartet; // ImDatei after the change
    QString refusal;  // the message when the odd value is typed
};

int CtGridZeile(const TStringGrid* aGrid, int aSpalte, const QString& aWert) {
    for (int r = 1; r < aGrid->RowCount(); ++r) {
        if (aGrid->Cells(aSpalte, r) == aWert)
            return r;
    }
    return -1;
}

void CtGridKlicken(TStringGrid* aGrid, int aZeile) {
    ASSERT_GE(aZeile, 1);
    QTest::mouseClick(aGrid->viewport(), Qt::LeftButton, {}, aGrid->CellRect(0, aZeile).ToQRect().center());
}

void CtErsetzen(QWidget* aFeld, const QString& aText) {
    aFeld->setFocus();
    QTest::keyClick(aFeld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(aFeld, Qt::Key_Delete);
    QTest::keyClicks(aFeld, aText);
}

// The value of aSpalte in the row whose aSuche holds aWert.
QString CtWert(const MemTable& t, const char* aSuche, const QString& aWert, const char* aSpalte) {
    const int c = t.indexOf(QLatin1String(aSuche));
    for (int r = 0; r < t.rowCount(); ++r) {
        if (t.asText(r, c) == aWert)
            return t.asText(r, t.indexOf(QLatin1String(aSpalte)));
    }
    return QStringLiteral("<fehlt>");
}

class CarriedThroughWindows : public ChangesClose {
protected:
    void SetUp() override {
        ChangesClose::SetUp();
        PruefungsplanEinsetzen();
    }

    // The year group's file with aAendern done to its objects.
    void Ergaenzen(const std::function<void(EigenerJahrgangKontext&)>& aAendern) {
        JahrgangLesen([&](TClassDatenbank& aDb, EigenerJahrgangKontext& aJg) {
            for (TBasisDatei* datei : TabellenDateien())
                datei->TableIntoArray();
            aAendern(aJg);
            for (TBasisDatei* datei : TabellenDateien())
                datei->TableIntoArray();
            aJg.Notizen = aDb.Notizen;
            aJg.Passwort = QStringLiteral("quelbron");
            EXPECT_TRUE(DatenbankSpeichern(aJg.Kontext, jahrgang10, aJg.Passwort, {}, true));
        });
    }
    QString ImDatei(const CtFall& aFall) {
        QString wert;
        JahrgangLesen([&](TClassDatenbank&, EigenerJahrgangKontext& aJg) {
            for (TBasisDatei* datei : TabellenDateien())
                datei->TableIntoArray();
            wert = aFall.imDatei(aJg);
        });
        return wert;
    }

    // The window of aFall opened from the main window and driven.
    Aenderung Bedienen(const CtFall& aFall, bool aTippen) {
        const ScriptedWindows::Step fenster = [&aFall, aTippen](QDialog& d) { aFall.bedienen(d, aTippen); };
        if (!aFall.dialog)
            return Fenster(aFall.menue, {fenster});
        return Fenster(aFall.menue, {[fenster](QDialog& d) {
                                         fenster(d);
                                         d.close(); // "Änderungen speichern?": Yes
                                     },
                                     [&aFall, aTippen](QDialog& d) { aFall.dialog(d, aTippen); }});
    }
};

// The record aKurz clicked in a master-data window's list, then aTippen done (without
// one: "Ändern" and " neu" typed at the end of the long form); "Speichern".
template <class Form>
void CtStammBedienen(Form& f, TSeGrid* aGrid, const QString& aKurz, const std::function<void()>& aTippen) {
    int zeile = 1;
    while (zeile < aGrid->RowCount() && aGrid->Cells(0, zeile) != aKurz)
        ++zeile;
    ASSERT_LT(zeile, aGrid->RowCount());
    QTest::mouseClick(aGrid->viewport(), Qt::LeftButton, {}, aGrid->CellRect(0, zeile).ToQRect().center());
    ASSERT_EQ(f.EditKurzform->text(), aKurz);
    if (aTippen) {
        aTippen();
    } else {
        QTest::mouseClick(f.SpeedButtonAendern, Qt::LeftButton);
        f.EditLangform->setFocus();
        f.EditLangform->end(false);
        QTest::keyClicks(f.EditLangform, QStringLiteral(" neu"));
    }
    QTest::mouseClick(f.SpeedButtonSpeichern, Qt::LeftButton);
    ChangesClose::NachDemSpeichern(f);
}

// "Fachdatei bearbeiten": the subject of the course row "MA2 " (no student in it).
void CtFachBedienen(QDialog& d, bool aTippen) {
    auto& f = dynamic_cast<TFormFach&>(d);
    CtStammBedienen(f, f.GridFach, FaecherDatei->Arr.Kurzform(1), aTippen ? [&f] {
        QTest::mouseClick(f.SpeedButtonAendern, Qt::LeftButton);
        QLineEdit* kurs = nullptr;
        for (QLineEdit* e : f.EditKursGk) {
            if (e && e->text() == kCtKurs)
                kurs = e;
        }
        ASSERT_NE(kurs, nullptr) << "the course row shows the stored key";
        ASSERT_FALSE(kurs->isReadOnly());
        CtErsetzen(kurs, QStringLiteral("MA3 "));
    } : std::function<void()>());
}

// "Kursdatei bearbeiten": the course "MA2 ", its long form changed; or a new course
// typed with a blank at its end.
void CtKursBedienen(QDialog& d, bool aTippen) {
    auto& f = dynamic_cast<TFormKurs&>(d);
    CtStammBedienen(f, f.GridKurs, kCtKurs, aTippen ? [&f] {
        QTest::mouseClick(f.SpeedButtonNeu, Qt::LeftButton);
        CtErsetzen(f.EditKurzform, QStringLiteral("MA3 "));
        CtErsetzen(f.EditLangform, QStringLiteral("Mathematik 3"));
    } : std::function<void()>());
}

// "Schülerverwaltung" with the subject choice shown: the current student's "keine
// Prüfung" ticked, or its oral mark typed beyond the field; "Übernehmen".
void CtSchuelerBedienen(QDialog& d, bool aTippen) {
    auto& f = dynamic_cast<TFormSchueler&>(d);
    TFormFensterFachwahl* w = f.FensterFachwahl();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ComboBoxPrNote[1]->currentText(), QStringLiteral("7"));
    if (aTippen) {
        CtErsetzen(w->ComboBoxPrNote[1]->lineEdit(), QStringLiteral("8"));
    } else {
        w->CheckBoxKeinePruefung->setFocus();
        w->CheckBoxKeinePruefung->click();
    }
    QTest::mouseClick(f.SpeedButtonUebernehmen, Qt::LeftButton);
    if (f.Bearbeitung())
        QTest::mouseClick(f.SpeedButtonAbbrechen, Qt::LeftButton);
    d.close();
}

// The planning's list of supervisions: the supervision kCtAufsicht to "Ändern".
void CtAufsichtenBedienen(QDialog& d, bool) {
    auto& p = dynamic_cast<TFormPruefungplanung&>(d);
    auto* liste = dynamic_cast<TFormPpFensterAufsicht*>(p.Kinder[4]);
    ASSERT_NE(liste, nullptr);
    CtGridKlicken(liste->GridAufsicht, CtGridZeile(liste->GridAufsicht, 0, QString::number(kCtAufsicht)));
    liste->SpeedButtonAendern->click();
}

// "Aufsicht bearbeiten": the room changed, or a teacher no one has typed.
void CtAufsichtBedienen(QDialog& d, bool aTippen) {
    auto& a = dynamic_cast<TFormEingabeAufsicht&>(d);
    EXPECT_EQ(a.EditLehrer[3][1]->text(), kCtLehrer);
    if (aTippen)
        CtErsetzen(a.EditLehrer[2][1], QStringLiteral("QQ"));
    else
        CtErsetzen(a.EditRaum, QStringLiteral("V1a"));
    QTest::mouseClick(a.ButtonOk, Qt::LeftButton);
    if (d.isVisible())
        QTest::mouseClick(a.ButtonAbbrechen, Qt::LeftButton);
}

// The planning's list of boards: the board naming kCtBeisitzer to "Ändern".
void CtKommissionenBedienen(QDialog& d, bool) {
    auto& p = dynamic_cast<TFormPruefungplanung&>(d);
    auto* liste = dynamic_cast<TFormPpFensterKommissionen*>(p.Kinder[3]);
    ASSERT_NE(liste, nullptr);
    CtGridKlicken(liste->GridKommissionen, CtGridZeile(liste->GridKommissionen, 5, kCtBeisitzer));
    liste->SpeedButtonAendern->click();
}

// The board dialog: a sixth teacher chosen, or a teacher no one has typed.
void CtKommissionBedienen(QDialog& d, bool aTippen) {
    auto& k = dynamic_cast<TFormAuswahlKommission&>(d);
    EXPECT_EQ(k.EditLehrer[3]->text(), kCtBeisitzer);
    EXPECT_EQ(k.EditKlasse->text(), kCtKlasse);
    CtErsetzen(aTippen ? k.EditLehrer[5] : k.EditLehrer[6],
               aTippen ? QStringLiteral("QQ") : LehrerDatei->Arr.Kurzform(2));
    QTest::mouseClick(k.ButtonOk, Qt::LeftButton);
    if (d.isVisible())
        QTest::mouseClick(k.ButtonAbbrechen, Qt::LeftButton);
}

// "Allgemeine Einstellungen": the backup minutes changed, or the minimum typed.
void CtEinstellungenBedienen(QDialog& d, bool aTippen, int aMin) {
    auto& e = dynamic_cast<TFormEinstell&>(d);
    EXPECT_EQ(e.SpinEditKursteilung->value(), -7);
    if (aTippen) {
        e.PageControl1->setCurrentIndex(SeiteKursblockung);
        CtErsetzen(e.SpinEditMin, QString::number(aMin));
    } else {
        e.PageControl1->setCurrentIndex(SeiteSicherung);
        CtErsetzen(e.SpinEditAutoSicher, QStringLiteral("20"));
    }
    QTest::mouseClick(e.ButtonOk, Qt::LeftButton);
    if (d.isVisible())
        QTest::mouseClick(e.ButtonAbbrechen, Qt::LeftButton);
}

QString CtEinstellungenImDatei(EigenerJahrgangKontext& aJg) {
    QStringList werte;
    for (const char* s : {"KursSchuelerTeil", "KursSchuelerMin", "KursSchuelerMax", "AutoSicherMinuten"})
        werte << aJg.JahrgangIni.ReadString(QStringLiteral("Einstellungen"), QString::fromLatin1(s), QString());
    return werte.join(QStringLiteral(" | "));
}

TEST_F(CarriedThroughWindows, AnotherFieldIsSavedAndEveryOddValueKeptWhileTypedOnesAreRefused) {
    const auto kurse = [](EigenerJahrgangKontext&) {
        return CtWert(KurseDatei->Data.Table, "Kurzform", kCtKurs, "Kurzform") + QStringLiteral(" | ") +
               CtWert(FaecherDatei->Data.Table, "Kurzform", FaecherDatei->Arr.Kurzform(1), "Langform").right(4);
    };
    const auto aufsicht = [](EigenerJahrgangKontext&) {
        const MemTable& a = PpAufsichtenDatei->Data.Table;
        const QString nr = QString::number(kCtAufsicht);
        return CtWert(a, "Nr", nr, "Raum") + QStringLiteral(" | ") + CtWert(a, "Nr", nr, "Lehrer3");
    };
    const auto kommission = [](EigenerJahrgangKontext&) {
        const MemTable& k = PpFpaDatei->Data.Table;
        const QString sechster = CtWert(k, "Lehrer3", kCtBeisitzer, "Lehrer6");
        return CtWert(k, "Lehrer3", kCtBeisitzer, "Klasse") + QStringLiteral(" | ") + kCtBeisitzer +
               QStringLiteral(" | ") +
               (sechster == LehrerDatei->Arr.Kurzform(2) ? QStringLiteral("Lehrer 2") : sechster);
    };
    const std::vector<CtFall> faelle = {
        {"subjects window: a course key with a blank at its end",
         [](EigenerJahrgangKontext&) {
             MemTable& k = KurseDatei->Data.Table;
             const int z = k.appendRow();
             k.setStoredValue(z, k.indexOf("Kurzform"), MemValue::fromText(kCtKurs));
             k.setStoredValue(z, k.indexOf("Langform"), MemValue::fromText(QStringLiteral("Mathematik 2")));
             k.setStoredValue(z, k.indexOf("Fach"), MemValue::fromText(FaecherDatei->Arr.Kurzform(1)));
         },
         "MenuFaecher", CtFachBedienen, nullptr, kurse, kCtKurs + QStringLiteral(" |  neu"),
         QStringLiteral("Im Feld \"Kurs\" sind Leerzeichen am Anfang oder Ende nicht möglich.")},
        {"courses window: the course key with a blank at its end", [](EigenerJahrgangKontext&) {}, "MenuKurse",
         CtKursBedienen, nullptr,
         [](EigenerJahrgangKontext&) {
             return CtWert(KurseDatei->Data.Table, "Kurzform", kCtKurs, "Langform").right(4);
         },
         QStringLiteral(" neu"),
         QStringLiteral("Im Feld \"Kurzform\" sind Leerzeichen am Anfang oder Ende nicht möglich.")},
        {"students window: an oral mark beyond its field",
         [](EigenerJahrgangKontext& aJg) {
             aJg.JahrgangIni.WriteBool(QStringLiteral("Schülerdatei"), QStringLiteral("FensterFachVisible"), true);
             MemTable& t = SchuelerDatei->Data.Table;
             for (int r = 0; r < t.rowCount(); ++r) {
                 t.setStoredValue(r, t.indexOf("PrFach1"), MemValue::fromText(FaecherDatei->Arr.Kurzform(1)));
                 t.setStoredValue(r, t.indexOf("PrNote1"), MemValue::fromInt(7));
                 t.setStoredValue(r, t.indexOf("KeinePruefung"), MemValue::fromBool(false));
             }
         },
         "MenuSchueler", CtSchuelerBedienen, nullptr,
         [](EigenerJahrgangKontext&) {
             const MemTable& t = SchuelerDatei->Data.Table;
             int sieben = 0;
             int ohne = 0;
             for (int r = 0; r < t.rowCount(); ++r) {
                 sieben += t.asText(r, t.indexOf("PrNote1")) == QStringLiteral("7");
                 ohne += t.asBool(r, t.indexOf("KeinePruefung"));
             }
             const QString alle = sieben == t.rowCount() ? QStringLiteral("alle") : QString::number(sieben);
             return QStringLiteral("%1 mit 7 | %2 ohne Prüfung").arg(alle).arg(ohne);
         },
         QStringLiteral("alle mit 7 | 1 ohne Prüfung"), QStringLiteral("mit unzulässiger Note.")},
        {"Aufsicht bearbeiten: a reserve teacher no teacher has",
         [](EigenerJahrgangKontext&) {
             MemTable& a = PpAufsichtenDatei->Data.Table;
             const int z = a.appendRow();
             a.setStoredValue(z, a.indexOf("Nr"), MemValue::fromInt(kCtAufsicht));
             a.setStoredValue(z, a.indexOf("ZeitNr"), MemValue::fromInt(1));
             a.setStoredValue(z, a.indexOf("Datum"), MemValue::fromDate(QDate(2026, 6, 1)));
             a.setStoredValue(z, a.indexOf("Raum"), MemValue::fromText(QStringLiteral("V1")));
             a.setStoredValue(z, a.indexOf("Lehrer1"), MemValue::fromText(LehrerDatei->Arr.Kurzform(1)));
             a.setStoredValue(z, a.indexOf("Lehrer3"), MemValue::fromText(kCtLehrer));
         },
         "MenuPlanung", CtAufsichtenBedienen, CtAufsichtBedienen, aufsicht, QStringLiteral("V1a | ") + kCtLehrer,
         QStringLiteral("Kurzform QQ unzulässig.")},
        {"board dialog: a teacher and a class no record has",
         [](EigenerJahrgangKontext&) {
             MemTable& k = PpFpaDatei->Data.Table;
             const int z = k.appendRow();
             k.setStoredValue(z, k.indexOf("Fach"), MemValue::fromText(FaecherDatei->Arr.Kurzform(1)));
             k.setStoredValue(z, k.indexOf("Klasse"), MemValue::fromText(kCtKlasse));
             k.setStoredValue(z, k.indexOf("Lehrer1"), MemValue::fromText(LehrerDatei->Arr.Kurzform(1)));
             k.setStoredValue(z, k.indexOf("Lehrer3"), MemValue::fromText(kCtBeisitzer));
         },
         "MenuPlanung", CtKommissionenBedienen, CtKommissionBedienen, kommission,
         kCtKlasse + QStringLiteral(" | ") + kCtBeisitzer + QStringLiteral(" | Lehrer 2"),
         QStringLiteral("Lehrer Kurzform QQ unzulässig.")},
        {"settings: a course split at -7 and a minimum above its maximum",
         [](EigenerJahrgangKontext& aJg) {
             const QString s = QStringLiteral("Einstellungen");
             aJg.JahrgangIni.WriteInteger(s, QStringLiteral("KursSchuelerTeil"), -7);
             aJg.JahrgangIni.WriteInteger(s, QStringLiteral("KursSchuelerMin"), 30);
             aJg.JahrgangIni.WriteInteger(s, QStringLiteral("KursSchuelerMax"), 20);
             aJg.JahrgangIni.WriteInteger(s, QStringLiteral("AutoSicherMinuten"), 15);
         },
         "MenuEinstellungen0", [](QDialog& d, bool aTippen) { CtEinstellungenBedienen(d, aTippen, 25); }, nullptr,
         CtEinstellungenImDatei, QStringLiteral("-7 | 30 | 20 | 20"),
         QStringLiteral("Im Feld \"Schülerzahl pro Kurs min.\" ist höchstens die Zahl aus \"Schülerzahl pro Kurs "
                        "max.\" (20) möglich.")},
    };
    for (const CtFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Ergaenzen(fall.einsetzen);
        const QString gespeichert = ImDatei(fall);
        ASSERT_NE(gespeichert, fall.erwartet);
        const QByteArray vorher = readFileBytes(jahrgang10);

        // The odd value typed is refused naming the field, and nothing is stored.
        const Geschlossen getippt = Schliessen(Bedienen(fall, true), false);
        EXPECT_EQ(getippt.zusagen.filter(fall.refusal).size(), 1) << getippt.zusagen.join(u'|').toStdString();
        EXPECT_EQ(ImDatei(fall), gespeichert);

        // Another field changed: stored, the odd values kept, nothing refused.
        const Geschlossen g = Schliessen(Bedienen(fall, false), true);
        const QStringList gezeigt = g.zusagen + g.boxen;
        for (const char* abgelehnt : {"möglich", "unzulässig", "nicht in"})
            EXPECT_EQ(gezeigt.filter(QString::fromUtf8(abgelehnt)), QStringList{}) << gezeigt.join(u'|').toStdString();
        EXPECT_NE(readFileBytes(jahrgang10), vorher) << "saved: " << gezeigt.join(u'|').toStdString();
        EXPECT_EQ(ImDatei(fall), fall.erwartet);
    }
}

} // namespace
