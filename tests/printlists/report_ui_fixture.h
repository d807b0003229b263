#pragma once

#include "foundation/files/paths.h"
#include "printlists/report/ui/page_progress.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QAbstractButton>
#include <QDialog>
#include <QtTest/QTest>

#include <gtest/gtest.h>

// A program folder with its folders set up (the user report folder among them),
// scripted boxes, and the report windows driven step by step.
class ReportUiTest : public ProgramFolderTest {
protected:
    using Schritt = ScriptedWindows::Step;

    void SetUp() override {
        ProgramFolderTest::SetUp();
        folder->environment.variables.insert(QStringLiteral("USERNAME"), QStringLiteral("lehrer"));
        PfadeZuruecksetzen();
        ModulPfadeEinlesen(true);
    }
    void TearDown() override {
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
        EXPECT_EQ(boxen->pending(), 0) << "a scripted answer was not used";
        PfadeZuruecksetzen();
        ProgramFolderTest::TearDown();
    }

    void Bedienen(std::initializer_list<Schritt> schritte) { m_fenster.script(schritte); }

    template <class T> static T* Kind(QWidget& d, const char* name) {
        T* w = d.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void Klicken(QWidget& d, const char* name) {
        QAbstractButton* b = Kind<QAbstractButton>(d, name);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    ScopedDialogs boxen;

private:
    ScriptedWindows m_fenster{ScriptedWindows::Options{false, true, true}};
};

// Every export counts as a long one, so its progress box shows; its files go to "Export".
class LangerExportTest : public ReportUiTest {
protected:
    void SetUp() override {
        ReportUiTest::SetUp();
        m_wartezeit = report::SeitenFortschrittsBox::Wartezeit();
        report::SeitenFortschrittsBox::Wartezeit() = 0;
        ziel = folder->makeFolder("Export");
    }
    void TearDown() override {
        report::SeitenFortschrittsBox::Wartezeit() = m_wartezeit;
        ReportUiTest::TearDown();
    }
    QString ziel;

private:
    int m_wartezeit = 0;
};
