// "Einstellungen Druckliste" driven as a user would, and the loading of a list's
// template through it.
#include "tests/printlists/print_list_fixture.h"
#include "tests/printlists/report_samples.h"

#include "foundation/files/paths.h"
#include "printlists/report/report.h"
#include "printlists/template_settings.h"
#include "printlists/ui/template_dialog.h"
#include "printlists/ui/template_loading.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace drucklisten;

class PrintListTemplateDialog : public PrintListTest {
protected:
    // The standard template of the course list, a real one.
    void Standard() const { ASSERT_TRUE(QFile::copy(samples::datenPfad("dreispaltig.fr3"), Standardpfad())); }
    static QString Standardpfad() { return PfadReportsSystemSe + "/Kursliste.fr3"; }
    // This writes the stored choice for "Kursliste" before the dialog opens, so the dialog starts
    // from it.
    void Gespeichert(bool aAlternativ, const QString& aDatei) {
        ListeEinstellungenSchreiben(QStringLiteral("Kursliste"), aAlternativ, aDatei);
    }
    QString Wert(const char* aSchluessel) const {
        // The default "<fehlt>" tells a missing key apart from a key stored with an empty value.
        return m_ini->ReadString(kAbschnittReportEinstellungen, QString::fromLatin1(aSchluessel), "<fehlt>");
    }
    static QCheckBox* Haken(QDialog& d) { return Kind<QCheckBox>(d, "CheckBoxAlternativ"); }
    static QLineEdit* Alternative(QDialog& d) { return Kind<QLineEdit>(d, "EditAlternativ"); }
    // The dialog for the course list, as the lists open it.
    bool Zeigen() { return DruckListeEinstellungenZeigen(PfadReportsSystemSe, PfadReportsSe, {}, "Kursliste.fr3", 1); }
};

TEST_F(PrintListTemplateDialog, ShowsTheStandardTemplateAndTheStoredAlternative) {
    Gespeichert(true, "Eigene.fr3");
    Bedienen({[&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Einstellungen Druckliste");
        EXPECT_EQ(Kind<QTabWidget>(d, "TabSeiten")->tabText(0), "Grundeinstellungen");
        EXPECT_EQ(Kind<QLabel>(d, "LabelVerzeichnis")->text(), PfadReportsSystemSe + "/");
        EXPECT_EQ(Kind<QLabel>(d, "LabelDatei")->text(), "Kursliste.fr3");
        EXPECT_EQ(Haken(d)->text(), "alternative Formularvorlage benutzen:");
        EXPECT_TRUE(Haken(d)->isChecked());
        EXPECT_EQ(Alternative(d)->text(), "Eigene.fr3");
        EXPECT_TRUE(Alternative(d)->isReadOnly());
        EXPECT_EQ(Kind<QToolButton>(d, "SpeedButtonAuswaehlen")->toolTip(), "alternative Formularvorlage auswählen");
        EXPECT_EQ(Kind<QToolButton>(d, "SpeedButtonBearbeiten")->toolTip(), "alternative Formularvorlage bearbeiten");
        EXPECT_EQ(Kind<QPushButton>(d, "ButtonErstellen")->text(), "neue alternative Formularvorlage erstellen");
        EXPECT_EQ(Kind<QPushButton>(d, "ButtonUebernehmen")->text(), "Übernehmen");
        EXPECT_EQ(Kind<QPushButton>(d, "ButtonDrucken")->text(), "OK");
        EXPECT_EQ(Kind<QPushButton>(d, "ButtonVorgabe")->text(), "Vorgabe");
        EXPECT_EQ(Kind<QPushButton>(d, "ButtonAbbrechen")->text(), "Abbrechen");
        // "Hilfe" must leave the dialog open.
        Klicken(d, "ButtonHilfe");
        EXPECT_TRUE(d.isVisible());
        Klicken(d, "ButtonAbbrechen");
    }});
    // Abbrechen makes Zeigen return false. The globals still hold the stored alternative, read
    // when the dialog opened.
    EXPECT_FALSE(Zeigen());
    EXPECT_TRUE(AlternativBenutzen);
    EXPECT_EQ(AlternativDatei, "Eigene.fr3");
}

TEST_F(PrintListTemplateDialog, ChoosingTakesOnlyAFileOfTheUserReportFolder) {
    QDir().mkpath(PfadReportsSe + "/Unter");
    // This folder also ends in REPORTS/SE but lies under the data folder. A pick there is refused
    // like the pick from the subfolder.
    QDir().mkpath(folder->dataFolder() + "/REPORTS/SE");
    const QString falsch = "Die Formularvorlage muss sich im Verzeichnis " + PfadReportsSe + "/ befinden.";
    // The answers are used in order. Each refused pick gets one text and one mrOk for its warning,
    // then one file dialog is cancelled, and the last pick lies directly in the user folder.
    boxen->answerText(PfadReportsSe + "/Unter/Eigene.fr3");
    boxen->answer(mrOk);
    boxen->answerText(folder->dataFolder() + "/REPORTS/SE/Eigene.fr3");
    boxen->answer(mrOk);
    boxen->answerCancel();
    boxen->answerText(PfadReportsSe + "/Eigene.fr3");
    Bedienen({[&](QDialog& d) {
        for (int i = 0; i < 3; ++i) {
            Klicken(d, "SpeedButtonAuswaehlen");
            EXPECT_FALSE(Haken(d)->isChecked());
            EXPECT_EQ(Alternative(d)->text(), "");
        }
        Klicken(d, "SpeedButtonAuswaehlen");
        EXPECT_TRUE(Haken(d)->isChecked());
        EXPECT_EQ(Alternative(d)->text(), "Eigene.fr3");
        Klicken(d, "ButtonDrucken");
    }});
    EXPECT_TRUE(Zeigen());
    const QString ordner = PfadReportsSe + "/"; // a file dialog's start folder
    // Each file request records its start folder as a shown text. The trace is: two refused picks
    // give folder, warning, folder, warning; the cancelled one gives only the folder; the accepted
    // one gives the folder again, 4 requests in all.
    EXPECT_EQ(boxen->shownTexts(), QStringList({ordner, falsch, ordner, falsch, ordner, ordner}));
    ASSERT_EQ(boxen->fileRequests().size(), 4);
    EXPECT_EQ(boxen->fileRequests()[0].folder, PfadReportsSe + "/");
    EXPECT_EQ(boxen->fileRequests()[0].filters, QStringList{"alle Druckformulare (*.fr3)"});
    // After OK the tick is stored as "1" and the file only by its bare name, without the folder.
    EXPECT_EQ(Wert("KurslisteAlternativ"), "1");
    EXPECT_EQ(Wert("KurslisteAlternativDatei"), "Eigene.fr3");
    EXPECT_TRUE(AlternativBenutzen);
}

TEST_F(PrintListTemplateDialog, VorgabeOnlyShowsTheDefaultsUntilOk) {
    Gespeichert(true, "Eigene.fr3");
    // The dialog runs twice, ending once with Abbrechen and once with OK. Since Abbrechen writes
    // nothing, the second round starts again from the stored alternative.
    for (const char* ende : {"ButtonAbbrechen", "ButtonDrucken"}) {
        // The answers are for the two Vorgabe warnings of each round: the first is cancelled and
        // keeps the tick, the second resets the display.
        boxen->answer(mrCancel);
        boxen->answer(mrOk);
        Bedienen({[&](QDialog& d) {
            Klicken(d, "ButtonVorgabe"); // cancelled
            EXPECT_TRUE(Haken(d)->isChecked());
            Klicken(d, "ButtonVorgabe");
            EXPECT_FALSE(Haken(d)->isChecked());
            EXPECT_EQ(Alternative(d)->text(), "");
            // Vorgabe changes only the controls; the stored value stays "1" until the dialog is
            // closed with OK.
            EXPECT_EQ(Wert("KurslisteAlternativ"), "1");
            Klicken(d, ende);
        }});
        Zeigen();
    }
    // shown()[0] is the warning of the first round's cancelled Vorgabe.
    EXPECT_EQ(boxen->shown()[0].text, "Alle Einstellungen werden auf die Standardwerte zurückgesetzt.");
    EXPECT_EQ(boxen->shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(boxen->shown()[0].buttons, mbOKCancel);
    EXPECT_EQ(Wert("KurslisteAlternativ"), "0");
    EXPECT_EQ(Wert("KurslisteAlternativDatei"), "");
}

TEST_F(PrintListTemplateDialog, UebernehmenWritesAtOnceAndCancelKeepsItWithoutPrinting) {
    Standard();
    boxen->answerText(PfadReportsSe + "/Eigene.fr3");
    Bedienen({[&](QDialog& d) {
        Klicken(d, "SpeedButtonAuswaehlen");
        Klicken(d, "ButtonUebernehmen");
        EXPECT_EQ(Wert("KurslisteAlternativDatei"), "Eigene.fr3");
        Klicken(d, "ButtonAbbrechen");
    }});
    // ReportVorlageLaden opens the settings dialog itself and consumes the step above. After
    // Abbrechen it returns false without loading pages, yet the value written by Übernehmen stays.
    report::Report bericht;
    EXPECT_FALSE(ReportVorlageLaden(bericht, "Kursliste.fr3"));
    EXPECT_TRUE(bericht.pages.empty());
    EXPECT_EQ(Wert("KurslisteAlternativ"), "1");
}

TEST_F(PrintListTemplateDialog, LoadingTakesTheStandardOrReportsTheMissingAlternative) {
    Standard();
    // With no alternative stored, OK loads the standard template from the system folder, as
    // sourcePath shows.
    Bedienen({[&](QDialog& d) { Klicken(d, "ButtonDrucken"); }});
    report::Report bericht;
    EXPECT_TRUE(ReportVorlageLaden(bericht, "Kursliste.fr3"));
    EXPECT_TRUE(bericht.findMemo("MemoTitel"));
    EXPECT_EQ(bericht.sourcePath, Standardpfad());

    Gespeichert(true, "Geloescht.fr3");
    // mrOk answers the "nicht gefunden" message for the missing alternative. Loading then fails
    // and leaves the report without pages.
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) { Klicken(d, "ButtonDrucken"); }});
    report::Report zweiter;
    EXPECT_FALSE(ReportVorlageLaden(zweiter, "Kursliste.fr3"));
    EXPECT_TRUE(zweiter.pages.empty());
    EXPECT_EQ(boxen->shownTexts(), QStringList{"Datei " + PfadReportsSe + "/Geloescht.fr3 nicht gefunden"});
}

TEST_F(PrintListTemplateDialog, ErstellenCopiesTheStandardAndTicksIt) {
    Standard();
    const QString kopie = PfadReportsSe + "/Kursliste - Kopie.fr3";
    // The name is given without a suffix. The request's defaultSuffix "fr3" makes the copy
    // "Kursliste - Kopie.fr3", checked byte for byte against the standard.
    boxen->answerText(PfadReportsSe + "/Kursliste - Kopie");
    Bedienen({[&](QDialog& d) {
        Klicken(d, "ButtonErstellen");
        EXPECT_TRUE(Haken(d)->isChecked());
        EXPECT_EQ(Alternative(d)->text(), "Kursliste - Kopie.fr3");
        Klicken(d, "ButtonDrucken");
    }});
    EXPECT_TRUE(Zeigen());
    ASSERT_EQ(boxen->fileRequests().size(), 1);
    const FileDialogRequest& anfrage = boxen->fileRequests()[0];
    EXPECT_EQ(anfrage.folder, PfadReportsSe + "/");
    EXPECT_EQ(anfrage.fileName, "Kursliste - Kopie");
    EXPECT_EQ(anfrage.defaultSuffix, "fr3");
    EXPECT_EQ(anfrage.filters, QStringList{"alle Druckformulare (*.fr3)"});
    EXPECT_EQ(readFileBytes(kopie), readFileBytes(Standardpfad()));
    EXPECT_EQ(Wert("KurslisteAlternativDatei"), "Kursliste - Kopie.fr3");
}

TEST_F(PrintListTemplateDialog, ErstellenEntersNothingWhenTheCopyFailsOrLiesElsewhere) {
    // The first pick lies in the right folder, but with no standard present the copy cannot be
    // written. The second lies in the system folder and is refused. Each has one mrOk for its
    // message.
    boxen->answerText(PfadReportsSe + "/Neu.fr3"); // no standard to copy
    boxen->answer(mrOk);
    boxen->answerText(PfadReportsSystemSe + "/Neu.fr3");
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        Klicken(d, "ButtonErstellen");
        Klicken(d, "ButtonErstellen");
        EXPECT_FALSE(Haken(d)->isChecked());
        EXPECT_EQ(Alternative(d)->text(), "");
        Klicken(d, "ButtonAbbrechen");
    }});
    EXPECT_FALSE(Zeigen());
    EXPECT_EQ(
        boxen->shownTexts(),
        QStringList({PfadReportsSe + "/", "Die Datei \"" + PfadReportsSe + "/Neu.fr3\" kann nicht geschrieben werden.",
                     PfadReportsSe + "/",
                     "Die Formularvorlage muss sich im Verzeichnis " + PfadReportsSe + "/ befinden."}));
    // Neither failed pick leaves a file behind.
    EXPECT_FALSE(QFile::exists(PfadReportsSe + "/Neu.fr3"));
    EXPECT_FALSE(QFile::exists(PfadReportsSystemSe + "/Neu.fr3"));
}

TEST_F(PrintListTemplateDialog, BearbeitenNeedsABareAlternativeAndOpensTheDesigner) {
    ASSERT_TRUE(QFile::copy(samples::datenPfad("dreispaltig.fr3"), PfadReportsSe + "/Eigene.fr3"));
    // There are three mrOk answers, one for each message of the three refused Bearbeiten clicks
    // below: nothing chosen, "../Eigene.fr3" and a missing file.
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    Gespeichert(false, {});
    Bedienen({[&](QDialog& d) {
        Klicken(d, "SpeedButtonBearbeiten");
        d.reject();
    }});
    Zeigen();
    // The message for "../Eigene.fr3" shows the name joined to the user folder as it stands, and
    // that path is not found.
    Gespeichert(true, "../Eigene.fr3");
    Bedienen({[&](QDialog& d) {
        Klicken(d, "SpeedButtonBearbeiten");
        d.reject();
    }});
    Zeigen();
    Gespeichert(true, "Fehlt.fr3");
    Bedienen({[&](QDialog& d) {
        Klicken(d, "SpeedButtonBearbeiten");
        d.reject();
    }});
    Zeigen();
    EXPECT_EQ(boxen->shownTexts(), QStringList({"Noch keine alternative Formularvorlage ausgewählt.",
                                                "Datei " + PfadReportsSe + "/../Eigene.fr3 nicht gefunden",
                                                "Datei " + PfadReportsSe + "/Fehlt.fr3 nicht gefunden"}));

    // Only with an existing bare name does Bearbeiten open the designer as a second dialog, while
    // the settings dialog stays visible.
    Gespeichert(true, "Eigene.fr3");
    Bedienen({[&](QDialog& d) {
                  Klicken(d, "SpeedButtonBearbeiten");
                  EXPECT_TRUE(d.isVisible());
                  d.reject();
              },
              [&](QDialog& designer) {
                  // Only the first eight characters of the title are checked.
                  EXPECT_EQ(designer.windowTitle().left(8), "Designer");
                  designer.reject();
              }});
    Zeigen();
    // DesignerDatei gets the full path in the user folder.
    EXPECT_EQ(DesignerDatei, PfadReportsSe + "/Eigene.fr3");
}

} // namespace
