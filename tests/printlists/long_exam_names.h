#pragma once

// Names of 40 characters and more in an exam plan, told apart only near their end:
// the students (and their examinations under the new name) and the teachers' long forms.
#include "tests/support/exam_plan_generator.h"

#include <QHash>
#include <QString>

inline void ExamNamenVerlaengern(ExamPlan& aPlan) {
    QHash<QString, QString> neuerName;
    for (int s = 1; s <= aPlan.studentCount; ++s) {
        tRecSeSchueler& st = (*aPlan.students)[s];
        const QString alt = st.sNachname + QStringLiteral(", ") + st.sVorname;
        st.sVorname = st.sVorname + QStringLiteral(" Maximiliane ") + st.sNachname;
        st.sNachname = QStringLiteral("Graf von Bismarck-Schönhausen");
        neuerName[alt] = st.sNachname + QStringLiteral(", ") + st.sVorname;
    }
    for (int e = 1; e <= aPlan.examCount; ++e) {
        tRecSePruefung& r = (*aPlan.exams)[e];
        r.Schueler = neuerName.value(r.Schueler, r.Schueler);
    }
    for (int t = 1; t <= aPlan.teacherCount; ++t) {
        tRecSeLehrer& l = (*aPlan.teachers)[t];
        l.lLangform = QStringLiteral("Dr. Konstantin-Alexander von Hohenzollern-") + l.lLangform;
    }
}
