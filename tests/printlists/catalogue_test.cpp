// The catalogue of the print lists, print-by-name and the catalogue window.
#include "tests/printlists/print_list_fixture.h"

#include "printlists/ui/catalogue_window.h"

#include <QTreeWidget>

namespace {

using namespace drucklisten;

// Name, category and description that the catalogue entry at the same position must carry.
struct Erwartet {
    const char* name;
    const char* kategorie;
    const char* beschreibung;
};

// The order is checked: entry k here is compared with catalogue slot k+1, since the catalogue
// counts from 1. The category strings are also the root nodes of the catalogue window.
const Erwartet kKatalog[] = {
    {"Kursliste", "Listen", "Kursliste mit Schülernamen"},
    {"Liste aller Kurse", "Listen", "Liste aller Kurse"},
    {"Fachwahlstatistik", "Formulare", "Schülerzahlen der einzelnen Fächer"},
    {"Schülerliste Kursstundenverteilung", "Listen", "Schülerliste mit Kursstundenverteilung"},
    {"Kollisionsmatrix", "Formulare", "Kollisionmatrix"},
    {"Schülerliste Schienen", "Listen", "Schülerliste Schienenbelegung"},
    {"Schienenbelegung", "Listen", "Schienen Kursbelegung"},
    {"Stundenplan Schüler (Einzelplan)", "Formulare", ""},
    {"Stundenplan Schüler (Gesamtplan)", "Formulare", ""},
    {"Prüfungsplan Gesamtübersicht (mündliche Prüfung)", "Prüfung", "Prüfungsplan Gesamtübersicht"},
    {"Prüfungsplan Variante 1 (mündliche Prüfung)", "Prüfung", "Prüfungsplan"},
    {"Prüfungsplan Variante 2 (mündliche Prüfung)", "Prüfung", "Prüfungsplan"},
    {"Prüfungsplan Schülerliste Variante 1 (mündliche Prüfung)", "Prüfung", "Prüfungsplan Schüler"},
    {"Prüfungsplan Schülerliste Variante 2 (mündliche Prüfung)", "Prüfung", "Prüfungsplan Schüler"},
    {"Prüfungsplan Lehrerliste Variante 1 (mündliche Prüfung)", "Prüfung", "Prüfungsplan Lehrer Variante 1"},
    {"Prüfungsplan Lehrerliste Variante 2 (mündliche Prüfung)", "Prüfung", "Prüfungsplan Lehrer Variante 2"},
    {"Prüfungsplan Aufsichten (mündliche Prüfung)", "Prüfung", "Prüfungsplan Aufsichten"},
    {"Fachprüfungskommissionen (mündliche Prüfung)", "Prüfung", "Fachprüfungskommissionen"},
    {"Prüfungsplan Kollisionsmatrix (nach Fächern)", "Prüfung", "Prüfungsplan Kollisionsmatrix"},
    {"Prüfungsplan Kollisionsmatrix (nach Klassen und Fächern)", "Prüfung", "Prüfungsplan Kollisionsmatrix"},
    {"Prüfungsliste", "Prüfung", "Liste der Prüflinge in einem Fach in P1/P2, P3 und P4"},
};

class PrintListCatalogue : public PrintListTest {};

// Fetching twice still gives 21 entries, so each fetch rebuilds the catalogue. Slot 22 stays
// empty, and every filled slot has a procedure.
TEST_F(PrintListCatalogue, HoldsTheTwentyOneListsInOrderThroughTheService) {
    auto katalog = std::make_unique<TDrucklistenKatalog>();
    ::DrucklistenKatalogHolen(*katalog);
    ::DrucklistenKatalogHolen(*katalog); // rebuilt, not appended
    ASSERT_EQ(katalog->Anzahl, 21);
    for (int i = 1; i <= 21; ++i) {
        SCOPED_TRACE(i);
        const Erwartet& e = kKatalog[i - 1];
        EXPECT_EQ(katalog->Listen[size_t(i)].Name, QString::fromUtf8(e.name));
        EXPECT_EQ(katalog->Listen[size_t(i)].Kategorie, QString::fromUtf8(e.kategorie));
        EXPECT_EQ(katalog->Listen[size_t(i)].Beschreibung, QString::fromUtf8(e.beschreibung));
        EXPECT_TRUE(katalog->Listen[size_t(i)].Prozedur);
    }
    EXPECT_TRUE(katalog->Listen[22].Name.isEmpty());
}

// Names must match exactly. A different case, a trailing space, a shortened name and a category
// name all miss. Each miss shows an error box with only an OK button, answered by one queued mrOk
// per name, and the installed Kursliste hook never runs.
TEST_F(PrintListCatalogue, NamesAreMatchedExactlyOrReportedAsMissing) {
    const QStringList namen{"kursliste", "Kursliste ", "Prüfungsplan Variante 1", "Listen"};
    for (int i = 0; i < namen.size(); ++i)
        boxen->answer(mrOk);
    int gelaufen = 0;
    Einsetzen(QStringLiteral("Kursliste"), [&](const TDruckTexte&) { ++gelaufen; });
    for (const QString& name : namen)
        ::DrucklisteAufrufen(name);
    EXPECT_EQ(gelaufen, 0);
    ASSERT_EQ(boxen->shown().size(), namen.size());
    for (int i = 0; i < namen.size(); ++i) {
        EXPECT_EQ(boxen->shown()[i].text, QStringLiteral("Die Druckliste \"%1\" ist nicht vorhanden.").arg(namen[i]));
        EXPECT_EQ(boxen->shown()[i].kind, MessageKind::Error);
        EXPECT_EQ(boxen->shown()[i].buttons, MessageButtons(mbOK));
    }
}

// The texts arrive by position: the second to sixth arguments become entries 0 to 4. The
// 150-character first text is cut to its first 100 characters, all 'a', and the characters outside
// Windows-1252 in the second become "?".
TEST_F(PrintListCatalogue, TextsReachTheListThroughTheCodePageCutToHundred) {
    TDruckTexte erhalten;
    Einsetzen(QStringLiteral("Kursliste"), [&](const TDruckTexte& t) { erhalten = t; });
    const QString lang = QString(140, QLatin1Char('a')) + QStringLiteral("0123456789");
    ::DrucklisteAufrufen(QStringLiteral("Kursliste"), lang, QStringLiteral("Ä€ł"), {}, {}, QStringLiteral("5"));
    EXPECT_EQ(erhalten[0], QString(100, QLatin1Char('a')));
    EXPECT_EQ(erhalten[1], QStringLiteral("Ä€?")); // "ł" is not in Windows-1252
    EXPECT_EQ(erhalten[2], QString());
    EXPECT_EQ(erhalten[4], QStringLiteral("5"));
}

// A list that is in the catalogue but has no procedure gets its own "not in this version" message
// instead of the "nicht vorhanden" one.
TEST_F(PrintListCatalogue, AListNotYetInThisVersionSaysSo) {
    boxen->answer(mrOk);
    DrucklisteEinsetzen(QStringLiteral("Liste aller Kurse"), nullptr);
    ::DrucklisteAufrufen(QStringLiteral("Liste aller Kurse"));
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown()[0].text,
              QStringLiteral("Die Druckliste \"Liste aller Kurse\" ist in dieser Version noch nicht enthalten."));
}

// The fixture installs the hooks, so all four services are present. After removal, the test checks
// only two of them.
TEST_F(PrintListCatalogue, WithoutHooksTheServicesAreAbsent) {
    EXPECT_TRUE(DrucklisteAufrufenVorhanden());
    EXPECT_TRUE(DrucklistenKatalogVorhanden());
    EXPECT_TRUE(DrucklisteInfoVorhanden());
    EXPECT_TRUE(StringListeDruckenVorhanden());
    DrucklistenHooksEntfernen();
    EXPECT_FALSE(DrucklisteAufrufenVorhanden());
    EXPECT_FALSE(StringListeDruckenVorhanden());
}

// Tests of the tree window that an empty list name opens.
class PrintListCatalogueWindow : public PrintListTest {
protected:
    static QTreeWidget* Baum(QDialog& d) { return Kind<QTreeWidget>(d, "TreeView1"); }
    // Scrolls first so the item's rectangle lies inside the viewport. A single click on the centre
    // precedes the double-click, as it would with a user.
    static void Doppelklick(QTreeWidget* baum, QTreeWidgetItem* knoten) {
        baum->scrollToItem(knoten);
        const QPoint p = baum->visualItemRect(knoten).center();
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(baum->viewport(), Qt::LeftButton, {}, p);
    }
};

// The tree has one expanded root per category, in the order Listen, Formulare, Prüfung. Each
// root's children are the catalogue names of that category in catalogue order, 21 in all. The
// second argument is ignored, and no message box appears.
TEST_F(PrintListCatalogueWindow, AnEmptyNameOpensTheTreeOfAllLists) {
    Bedienen({[&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Übersicht aller Listen"));
        QTreeWidget* baum = Baum(d);
        ASSERT_EQ(baum->topLevelItemCount(), 3);
        const char* wurzeln[] = {"Listen", "Formulare", "Prüfung"};
        int gesamt = 0;
        for (int w = 0; w < 3; ++w) {
            QTreeWidgetItem* wurzel = baum->topLevelItem(w);
            EXPECT_EQ(wurzel->text(0), QString::fromUtf8(wurzeln[w]));
            EXPECT_TRUE(wurzel->isExpanded());
            QStringList erwartet;
            for (const Erwartet& e : kKatalog) {
                if (QString::fromUtf8(e.kategorie) == wurzel->text(0))
                    erwartet << QString::fromUtf8(e.name);
            }
            QStringList kinder;
            for (int k = 0; k < wurzel->childCount(); ++k)
                kinder << wurzel->child(k)->text(0);
            EXPECT_EQ(kinder, erwartet);
            gesamt += wurzel->childCount();
        }
        EXPECT_EQ(gesamt, 21);
        d.reject();
    }});
    ::DrucklisteAufrufen({}, QStringLiteral("nicht benutzt"));
    EXPECT_TRUE(boxen->shown().isEmpty());
}

// Double-clicking a list runs it with all texts empty, replacing the "x" values, and the window
// stays open. Double-clicking the root "Listen" looks up that name, which is no list, so it shows
// the queued "nicht vorhanden" error and the window still stays.
TEST_F(PrintListCatalogueWindow, ADoubleClickRunsTheNodeWithEmptyTextsAndTheWindowStays) {
    TDruckTexte erhalten{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"),
                         QStringLiteral("x")};
    int gelaufen = 0;
    Einsetzen(QStringLiteral("Kursliste"), [&](const TDruckTexte& t) {
        erhalten = t;
        ++gelaufen;
    });
    boxen->answer(mrOk); // the root "Listen" is no list
    Bedienen({[&](QDialog& d) {
        QTreeWidget* baum = Baum(d);
        Doppelklick(baum, baum->topLevelItem(0)->child(0));
        EXPECT_EQ(gelaufen, 1);
        EXPECT_TRUE(d.isVisible());
        Doppelklick(baum, baum->topLevelItem(0));
        EXPECT_TRUE(d.isVisible());
        d.reject();
    }});
    ::DrucklisteAufrufen({});
    EXPECT_EQ(erhalten, TDruckTexte{});
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown()[0].text, QStringLiteral("Die Druckliste \"Listen\" ist nicht vorhanden."));
}

// The window takes as its parent whatever widget the hook's callback returns.
TEST_F(PrintListCatalogueWindow, ItsParentIsTheMainWindowWhenStartUpSetIt) {
    QWidget haupt;
    DrucklistenHooksInstallieren([&] { return &haupt; });
    Bedienen({[&](QDialog& d) {
        EXPECT_EQ(d.parentWidget(), &haupt);
        d.reject();
    }});
    ::DrucklisteAufrufen({});
}

} // namespace
