/*
 * Tests for SicherheitsabfrageJa and SicherheitsabfrageJaImmer, which show an input box headed
 * "Warnung" and agree only to exactly typed words, and for FehlerMeldung and KomponenteSuchen.
 * ScopedDialogs replaces the dialog facility for one scope: it records every box shown and returns
 * scripted answers. PresetAccepting is installed by hand instead, to see which preset text the
 * confirmation offers. The lookup tests build a small widget tree with numbered line edits nested
 * inside a group box.
 */
#include "foundation/core/confirmations.h"
#include "foundation/ui/component_lookup.h"
#include "tests/support/scripted_dialogs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// antwort is the text typed into the box. ja is what SicherheitsabfrageJa must return, and jaImmer
// is the result code SicherheitsabfrageJaImmer must return.
struct AntwortFall {
    const char* antwort; // nullptr: cancelled
    bool ja;
    int jaImmer;
};

class ConfirmationsTyped : public ::testing::TestWithParam<AntwortFall> {};

TEST_P(ConfirmationsTyped, OnlyTheExactWordsAgree) {
    const AntwortFall& f = GetParam();
    const QString frage = QStringLiteral("Wirklich alle Schüler löschen?");
    // Round 0 checks SicherheitsabfrageJa and round 1 checks SicherheitsabfrageJaImmer, each with
    // its own scripted facility, so each shows exactly one box.
    for (int runde = 0; runde < 2; ++runde) {
        ScopedDialogs dialogs;
        if (f.antwort)
            dialogs->answerText(QString::fromUtf8(f.antwort));
        else
            dialogs->answerCancel();
        if (runde == 0)
            EXPECT_EQ(SicherheitsabfrageJa(frage), f.ja);
        else
            EXPECT_EQ(SicherheitsabfrageJaImmer(frage), f.jaImmer);
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->shown().first().what, QStringLiteral("input"));
        EXPECT_EQ(dialogs->shown().first().caption, QStringLiteral("Warnung"));
        EXPECT_EQ(dialogs->shown().first().text, frage);
    }
}

// "ja" and "immer" agree in any case, but any extra letter or blank refuses. "immer" gives mrAll
// from JaImmer but false from Ja, and empty or cancelled input gives mrCancel.
INSTANTIATE_TEST_SUITE_P(Confirmations, ConfirmationsTyped,
                         ::testing::Values(AntwortFall{"ja", true, mrYes}, AntwortFall{"Ja", true, mrYes},
                                           AntwortFall{"JA", true, mrYes}, AntwortFall{"jaa", false, mrCancel},
                                           AntwortFall{"ja ", false, mrCancel}, AntwortFall{" ja", false, mrCancel},
                                           AntwortFall{"nein", false, mrCancel}, AntwortFall{"immer", false, mrAll},
                                           AntwortFall{"Immer", false, mrAll}, AntwortFall{"immer ", false, mrCancel},
                                           AntwortFall{"", false, mrCancel}, AntwortFall{nullptr, false, mrCancel}));

// Accepts the input box as it is shown, so the preset is what comes back.
class PresetAccepting final : public DialogFacility {
public:
    QString preset;
    int message(MessageKind, const QString&, MessageButtons, const QString&) override { return mrOk; }
    // Records the preset and accepts without changing it, as if OK were pressed on the box as
    // shown.
    bool input(const QString&, const QString&, QString& value) override {
        preset = value;
        return true;
    }
    bool password(const QString&, const QString&, QString&) override { return false; }
    QString openFile(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool chooseColor(TColor&) override { return false; }
};

TEST(Confirmations, OkOnThePresetRefuses) {
    // The previous facility is reinstalled before the checks, so a failing check cannot leave this
    // local object installed for later tests.
    DialogFacility* previous = &DialogFacility::instance();
    PresetAccepting facility;
    DialogFacility::install(&facility);
    const bool ja = SicherheitsabfrageJa(QStringLiteral("Frage"));
    const int jaImmer = SicherheitsabfrageJaImmer(QStringLiteral("Frage"));
    DialogFacility::install(previous);
    // The preset offered is "nein", so pressing OK without typing refuses.
    EXPECT_EQ(facility.preset, QStringLiteral("nein"));
    EXPECT_FALSE(ja);
    EXPECT_EQ(jaImmer, mrCancel);
}

TEST(Confirmations, ErrorBoxWithOneOkButton) {
    ScopedDialogs dialogs;
    dialogs->answer(mrOk);
    FehlerMeldung(QStringLiteral("Die Datei fehlt."));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown().first().what, QStringLiteral("message"));
    EXPECT_EQ(dialogs->shown().first().kind, MessageKind::Error);
    EXPECT_EQ(dialogs->shown().first().buttons, MessageButtons(mbOK));
    EXPECT_EQ(dialogs->shown().first().text, QStringLiteral("Die Datei fehlt."));
}

class ConfirmationsComponentLookup : public ::testing::Test {
protected:
    void SetUp() override {
        // The form owns the group box, which owns three line edits named EditNote1 to EditNote3,
        // one level below the form's direct children.
        form = std::make_unique<QWidget>();
        auto* box = new QGroupBox(form.get());
        auto* layout = new QVBoxLayout(box);
        for (int i = 1; i <= 3; ++i) {
            auto* edit = new QLineEdit(box);
            edit->setObjectName(QStringLiteral("EditNote%1").arg(i));
            layout->addWidget(edit);
        }
    }
    std::unique_ptr<QWidget> form;
};

TEST_F(ConfirmationsComponentLookup, FindsNumberedControlsAtAnyDepth) {
    ScopedDialogs dialogs; // no box may appear
    for (int i = 1; i <= 3; ++i) {
        QObject* found = KomponenteSuchen(form.get(), QStringLiteral("EditNote%1").arg(i));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->objectName(), QStringLiteral("EditNote%1").arg(i));
        EXPECT_NE(qobject_cast<QLineEdit*>(found), nullptr);
    }
    // A null parent gives null without showing a box.
    EXPECT_EQ(KomponenteSuchen(nullptr, QStringLiteral("EditNote1")), nullptr);
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(ConfirmationsComponentLookup, AMissingNameIsReported) {
    ScopedDialogs dialogs;
    // One OK is queued for each of the two error boxes expected below.
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    EXPECT_EQ(KomponenteSuchen(form.get(), QStringLiteral("EditNote4")), nullptr);
    // An empty name matches nothing, although Qt's own search would take any child.
    EXPECT_EQ(KomponenteSuchen(form.get(), QString()), nullptr);
    // The name is set between "Komponente" and "nicht gefunden.", so the empty name leaves two
    // spaces.
    EXPECT_EQ(dialogs->shownTexts(), (QStringList{QStringLiteral("Komponente EditNote4 nicht gefunden."),
                                                  QStringLiteral("Komponente  nicht gefunden.")}));
    EXPECT_EQ(dialogs->shown().first().kind, MessageKind::Error);
}

} // namespace
