// A program started through the shell seam with an eye on its end: the start
// returns at once, the exit status arrives once through the event loop, and a
// program that cannot start or dies says so.
#include "foundation/core/shell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

class StumblesShellObserved : public ::testing::Test {
protected:
    // A shell script in the temporary folder; it waits for the file "los" before it
    // runs its last line, so a test decides when it ends.
    QString Skript(const QString& name, const QString& ende) const {
        const QString pfad = m_ordner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nwhile [ ! -e \"%1\" ]; do sleep 0.02; done\n%2\n")
                    .arg(m_ordner.filePath(QStringLiteral("los")), ende)
                    .toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return pfad;
    }
    void Los() const {
        QFile f(m_ordner.filePath(QStringLiteral("los")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Processes events until the answers have come (or 20 s have passed: then the
    // test fails on the count).
    static void Abwarten(const int& anzahl) {
        QElapsedTimer uhr;
        uhr.start();
        while (anzahl == 0 && uhr.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A second answer would come with the same round of events.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    QTemporaryDir m_ordner;
};

TEST_F(StumblesShellObserved, TheExitStatusArrivesOnceAfterTheStartHasReturned) {
    struct Fall {
        const char* name;
        const char* ende;
        int erwartet;
    };
    for (const Fall& fall : {Fall{"gut", "exit 0", 0}, Fall{"kein-programm", "exit 3", 3}, Fall{"fehler", "exit 4", 4},
                             Fall{"abgestuerzt", "kill -9 $$", Shell::Crashed}}) {
        SCOPED_TRACE(fall.name);
        QFile::remove(m_ordner.filePath(QStringLiteral("los")));
        const QString programm = Skript(QString::fromLatin1(fall.name), QString::fromLatin1(fall.ende));
        int anzahl = 0;
        std::optional<int> ergebnis;
        Shell::instance().startObserved(programm, {QStringLiteral("--attach"), QStringLiteral("a b.pdf")},
                                        [&](int code) {
                                            ++anzahl;
                                            ergebnis = code;
                                        });
        // The program waits for "los": nothing may have been answered yet.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(anzahl, 0);
        Los();
        Abwarten(anzahl);
        EXPECT_EQ(anzahl, 1);
        EXPECT_EQ(ergebnis, fall.erwartet);
    }
}

TEST_F(StumblesShellObserved, AProgramThatIsNotThereAnswersMinusOneOnce) {
    int anzahl = 0;
    std::optional<int> ergebnis;
    Shell::instance().startObserved(m_ordner.filePath(QStringLiteral("gibt-es-nicht")), {}, [&](int code) {
        ++anzahl;
        ergebnis = code;
    });
    Abwarten(anzahl);
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(ergebnis, -1);
}

} // namespace
