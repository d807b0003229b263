// A refusal names the student as the user knows him, never a placeholder: the
// planning's store and the anonymiser refused where a student's row is rewritten (the
// cell of its Id, before which the row holds nothing, and its surname, before which it
// holds an Id without a name). Run from the main window as the user does; the year
// group stays as it was.
#include "tests/courseapp/whole_commands_fixture.h"

#include <QRegularExpression>

namespace openbyfile_refusal {

class OpenByFileRefusal : public WholeCommands {
protected:
    // The commands that rewrite every student's row.
    std::vector<Weg> Wege() {
        std::vector<Weg> wege;
        for (std::vector<Weg> alle : {Uebrige(), Weitere()})
            for (Weg& w : alle)
                if (w.name == "planning" || w.name == "anonymiser")
                    wege.push_back(std::move(w));
        EXPECT_EQ(wege.size(), 2u);
        return wege;
    }
};

TEST_F(OpenByFileRefusal, ARefusedRowOfAStudentIsNamedByTheStudentsName) {
    // The record named in the message right before the field's: one of the year group's
    // students by his whole name as stored.
    QStringList namen;
    SchuelerInDatei([&](const QString&, const tRecSeSchueler& s) {
        namen << QRegularExpression::escape(s.sNachname + QStringLiteral(", ") + s.sVorname);
    });
    ASSERT_FALSE(namen.isEmpty());
    const QString benannt = QStringLiteral("Schüler \"(%1)\": ").arg(namen.join(u'|'));
    for (const Weg& weg : Wege()) {
        for (const char* feld : {"Id", "Nachname"}) {
            SCOPED_TRACE(weg.name + " at " + feld);
            Verweigert(
                weg.aendern,
                [feld](const MemTable& aTabelle, int, int aSpalte, int) {
                    return aTabelle.name() == QLatin1String("SeSchueler") &&
                           aTabelle.column(aSpalte).name == QLatin1String(feld);
                },
                false, benannt);
        }
    }
}

} // namespace openbyfile_refusal
