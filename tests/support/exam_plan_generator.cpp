/*
 * Builds a reproducible oral-examination plan from one RandomGenerator seeded by the options. It
 * fills subjects, teachers, classes, students, examination groups, boards, bar slots and
 * supervisions in that order, and each stage reads what earlier ones wrote. Class subject teachers
 * come from the teachers' subjects, boards take the class subject teacher as examiner, and each
 * bar slot takes the next exam from a sorted list together with the staff of its matching board.
 * All values come from the one generator in a fixed sequence, so adding, removing or reordering a
 * draw shifts every later value for the same seed. installExamPlan then hands the finished arrays
 * to the global file objects.
 */
#include "tests/support/exam_plan_generator.h"

#include "coursedata/file_objects.h"
#include "foundation/core/random_generator.h"

#include <QDate>
#include <QSet>
#include <QString>

#include <algorithm>
#include <vector>

namespace {

// One row of the subject table: short form, long form, and the kind number written to fArt.
struct PlanSubjectSpec {
    const char* shortForm;
    const char* longForm;
    int kind; // the subject kind of federal state 13
};

// The first 20 are the subjects of every class.
const PlanSubjectSpec kPlanSubjects[] = {
    {"D", "Deutsch", 12},
    {"M", "Mathematik", 4},
    {"EN", "Englisch", 14},
    {"GE", "Geschichte", 1},
    {"GK", "Gemeinschaftskunde", 2},
    {"GEO", "Geografie", 3},
    {"BIO", "Biologie", 5},
    {"CH", "Chemie", 6},
    {"PH", "Physik", 7},
    {"REV", "Ev. Religion", 8},
    {"RKA", "Kath. Religion", 9},
    {"ETH", "Ethik", 10},
    {"SP", "Sport", 11},
    {"FR", "Französisch", 15},
    {"RU", "Russisch", 20},
    {"KU", "Kunst", 24},
    {"MU", "Musik", 25},
    {"INF", "Informatik", 26},
    {"WTH", "Wirtschaft-Technik-Haushalt", 28},
    {"NK", "Neigungskurs", 27},
    {"ERS", "Ersatzfach", 29},
    {"SO", "Sonstige", 30},
};
constexpr int kPlanSubjectCount = int(sizeof(kPlanSubjects) / sizeof(kPlanSubjects[0]));
// kOralChoice holds indexes into kPlanSubjects; among the class subjects it leaves out REV, RKA,
// SP and NK. ERS and SO lie beyond kClassSubjects and are never drawn for teachers, classes or
// exams, so they appear only in the subject table.
constexpr int kClassSubjects = 20;
// Oral subjects are drawn from these, written ones are D, M, EN and a science.
const int kOralChoice[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 17, 18};

const char* const kPlanSurnames[] = {
    "Müller",  "Schmidt", "Schneider", "Fischer",  "Weber",  "Meyer",    "Wagner",   "Becker",  "Schulz",  "Hoffmann",
    "Schäfer", "Koch",    "Bauer",     "Richter",  "Klein",  "Wolf",     "Schröder", "Neumann", "Schwarz", "Zimmermann",
    "Braun",   "Krüger",  "Hofmann",   "Hartmann", "Lange",  "Schmitt",  "Werner",   "Schmitz", "Krause",  "Meier",
    "Lehmann", "Schmid",  "Schulze",   "Maier",    "Köhler", "Herrmann", "König",    "Walter",  "Mayer",   "Huber"};
const char* const kFirstNames[] = {"Anna",  "Lena",  "Lea",   "Hannah", "Emma",  "Mia",   "Sophie", "Marie",
                                   "Laura", "Lisa",  "Julia", "Sarah",  "Clara", "Greta", "Lukas",  "Leon",
                                   "Finn",  "Jonas", "Paul",  "Elias",  "Felix", "Noah",  "Ben",    "Tim",
                                   "Jan",   "Max",   "David", "Niklas", "Emil",  "Anton"};
// 40 surnames times 30 first names give 1200 distinct name pairs.
constexpr int kPlanSurnameCount = int(sizeof(kPlanSurnames) / sizeof(kPlanSurnames[0]));
constexpr int kFirstNameCount = int(sizeof(kFirstNames) / sizeof(kFirstNames[0]));
constexpr int kPlanGirls = 14; // the first 14 first names

// Only lower-case ä, ö and ü are replaced, which covers every umlaut in the surnames, so the
// three-letter short forms are plain letters.
QString umlautFree(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    t.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    t.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    return t;
}

// Distinct teachers of the list, drawn at random.
int otherTeacher(RandomGenerator& rng, int count, std::initializer_list<int> taken) {
    // Draws in 1..count until a number outside taken comes up; each rejected draw still advances
    // rng.
    for (;;) {
        const int t = 1 + rng.below(count);
        if (std::find(taken.begin(), taken.end(), t) == taken.end())
            return t;
    }
}

// One oral examination of a student, kept to order the bars. position is its slot in the student's
// sPr arrays, and group 0 means ungrouped.
struct Exam {
    int student;  // 1-based
    int position; // 1..5
    int subject;  // index into kSubjects
    int group;    // 0 none
    int index;    // place in the group
};

} // namespace

// groupSize keeps its default of 3.
ExamPlanOptions fullExamPlanOptions(std::uint64_t seed) {
    ExamPlanOptions o;
    o.seed = seed;
    o.classes9 = 6;
    o.classes10 = 9;
    o.students = 500;
    o.teachers = 255;
    o.boards = 300;
    o.supervisions = 100;
    o.bars = 100;
    return o;
}

// The fixed seed makes every call yield the same small plan.
ExamPlanOptions smallExamPlanOptions() {
    ExamPlanOptions o;
    o.seed = 5;
    o.classes9 = 0;
    o.classes10 = 1;
    o.students = 12;
    o.teachers = 8;
    o.boards = 4;
    o.supervisions = 3;
    o.bars = 2;
    return o;
}

ExamPlan generateExamPlan(const ExamPlanOptions& options) {
    RandomGenerator rng(options.seed);
    ExamPlan plan;
    // The clamps keep every count within its record array, and the plan always has at least three
    // teachers.
    const int studentCount = std::clamp(options.students, 1, MaxSchueler);
    const int teacherCount = std::clamp(options.teachers, 3, MaxLehrer);
    const int classes9 = std::clamp(options.classes9, 0, 10);
    // When there are no level-9 classes, classes10 is raised to at least 1, so classCount is never
    // 0; the student-to-class modulo below depends on that.
    const int classes10 = std::clamp(options.classes10, classes9 == 0 ? 1 : 0, 10);
    const int groupSize = std::max(options.groupSize, 1);

    // Subjects.
    plan.subjectCount = kPlanSubjectCount;
    // Subject records are 1-based: kPlanSubjects[s] goes to index s + 1.
    for (int s = 0; s < kPlanSubjectCount; ++s) {
        tRecSeFach& f = (*plan.subjects)[s + 1];
        f.fKurzform = kPlanSubjects[s].shortForm;
        f.fLangform = QString::fromUtf8(kPlanSubjects[s].longForm);
        f.fArt = kPlanSubjects[s].kind;
        f.fStunden = 2;
    }

    // Teachers with unique short forms and two or three subjects each.
    QSet<QString> shortForms;
    plan.teacherCount = teacherCount;
    for (int t = 1; t <= teacherCount; ++t) {
        tRecSeLehrer& l = (*plan.teachers)[t];
        const QString surname = QString::fromUtf8(kPlanSurnames[rng.below(kPlanSurnameCount)]);
        const QString first = QString::fromUtf8(kFirstNames[rng.below(kFirstNameCount)]);
        // For example, Müller becomes MUE; a second Müller, or a Mueller, gets MUE1, then MUE2,
        // and so on, because the loop appends numbers until the set has no match.
        const QString base = umlautFree(surname).left(3).toUpper();
        QString kurz = base;
        for (int n = 1; shortForms.contains(kurz); ++n)
            kurz = base + QString::number(n);
        shortForms.insert(kurz);
        l.lKurzform = kurz;
        l.lLangform = surname + QStringLiteral(", ") + first;
        // Two or three subjects are drawn with repetition from the class subjects, so a teacher
        // may hold the same subject twice.
        const int faecher = 2 + rng.below(2);
        for (int k = 1; k <= faecher; ++k)
            l.lFach[k] = kPlanSubjects[rng.below(kClassSubjects)].shortForm;
    }
    // Teachers by subject, for the subject teachers of the classes.
    std::vector<std::vector<int>> teachersOf(kPlanSubjectCount);
    // A teacher who holds a subject twice appears twice in teachersOf, which doubles that
    // teacher's chance to be drawn for it.
    for (int t = 1; t <= teacherCount; ++t) {
        for (int k = 1; k <= 10; ++k) {
            for (int s = 0; s < kPlanSubjectCount; ++s) {
                if ((*plan.teachers)[t].lFach[k].toString() == QLatin1String(kPlanSubjects[s].shortForm))
                    teachersOf[std::size_t(s)].push_back(t);
            }
        }
    }

    // Classes: level 9 first, then level 10; a few subjects without subject teacher.
    plan.classCount = classes9 + classes10;
    for (int c = 1; c <= plan.classCount; ++c) {
        tRecSeKlasse& k = (*plan.classes)[c];
        const int level = c <= classes9 ? 9 : 10;
        // Level-9 classes take indices 1..classes9 and level-10 classes follow, each level
        // lettered from a. With classes9 = 2, class 3 is 10a.
        const int letter = c <= classes9 ? c - 1 : c - classes9 - 1;
        k.kKurzform = QString::number(level) + QChar(u'a' + letter);
        k.kLangform = QStringLiteral("Klasse ") + k.kKurzform.toString();
        k.kStufe = level;
        k.kLehrer = (*plan.teachers)[1 + rng.below(teacherCount)].lKurzform;
        for (int s = 0; s < kClassSubjects; ++s) {
            k.kFach[s + 1] = kPlanSubjects[s].shortForm;
            // About one class subject in twenty stays without a subject teacher; skipping it also
            // skips that subject's teacher draw.
            if (rng.below(20) == 0)
                continue;
            const std::vector<int>& candidates = teachersOf[std::size_t(s)];
            // When no teacher holds the subject, any teacher is taken.
            const int t = candidates.empty() ? 1 + rng.below(teacherCount)
                                             : candidates[std::size_t(rng.below(int(candidates.size())))];
            k.kFachlehrer[s + 1] = (*plan.teachers)[t].lKurzform;
        }
    }

    // Students with unique names, their examination subjects and marks.
    std::vector<int> names(std::size_t(kPlanSurnameCount * kFirstNameCount));
    // A Fisher–Yates shuffle of all name indices; students take distinct entries in turn, so their
    // name pairs differ.
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = int(i);
    for (std::size_t i = names.size() - 1; i > 0; --i)
        std::swap(names[i], names[std::size_t(rng.below(int(i) + 1))]);
    plan.studentCount = studentCount;
    for (int i = 1; i <= studentCount; ++i) {
        tRecSeSchueler& s = (*plan.students)[i];
        // Unique by their number; the seed keeps plans of different seeds apart.
        s.sId = QStringLiteral("%1").arg((options.seed % 100000) * 1000 + std::uint64_t(i), 20, 10, QLatin1Char('0'));
        const int name = names[std::size_t(i - 1)];
        // An index splits into surname and first name. For example, 65 gives surname 65 / 30 = 2
        // (Schneider) and first name 65 % 30 = 5 (Mia).
        const int first = name % kFirstNameCount;
        s.sNachname = QString::fromUtf8(kPlanSurnames[name / kFirstNameCount]);
        s.sVorname = QString::fromUtf8(kFirstNames[first]);
        // The first 14 first names are given w, the rest m.
        s.sGeschlecht = first < kPlanGirls ? "w" : "m";
        s.sGeburtsdatum = QStringLiteral("%1.%2.2010")
                              .arg(1 + rng.below(28), 2, 10, QLatin1Char('0'))
                              .arg(1 + rng.below(12), 2, 10, QLatin1Char('0'));
        // Students are dealt round the classes: with 5 classes, student 7 joins class 1 + 6 % 5 =
        // 2.
        const int c = 1 + (i - 1) % plan.classCount;
        const tRecSeKlasse& klasse = (*plan.classes)[c];
        s.sKlasse = klasse.kKurzform;
        const bool level9 = klasse.kStufe == 9;
        // Only level-9 students can be on the HS track, about six in ten of them; about one
        // student in thirty is marked as having no examination.
        s.sBildungsgangHS = level9 && rng.below(10) < 6;
        s.sKeinePruefung = rng.below(30) == 0;
        // Every student gets the same regular subjects: the first 12 entries of the table.
        for (int f = 1; f <= 12; ++f)
            s.sFach[f] = kPlanSubjects[f - 1].shortForm;
        // Oral subjects: three to five distinct ones.
        std::vector<int> pool(std::begin(kOralChoice), std::end(kOralChoice));
        // The picked entry is removed from pool each round, so the three to five oral subjects are
        // distinct; pick stays in range because it is drawn below the current pool size.
        const int oral = 3 + rng.below(3);
        for (int p = 1; p <= oral; ++p) {
            const std::size_t pick = std::size_t(rng.below(int(pool.size())));
            s.sPrFach[p] = kPlanSubjects[pool[pick]].shortForm;
            pool.erase(pool.begin() + std::ptrdiff_t(pick));
            s.sPrZusatz[p] = rng.below(10) == 0;
            // About a quarter of the oral exams get mark 0; the rest get 1..6.
            s.sPrNote[p] = rng.below(4) == 0 ? 0 : 1 + rng.below(6);
            // The listener values 0, 1, -1 and 2 each come with a chance of one in four.
            const int zuhoerer[] = {0, 1, -1, 2};
            s.sPrZuhoerer[p] = zuhoerer[rng.below(4)];
        }
        // Written subjects: D, M, EN, and in level 10 a science.
        const char* written[] = {"D", "M", "EN", rng.below(2) ? "BIO" : "PH"};
        // The array is built and its science drawn for every student, but level 9 uses only the
        // first three entries; the draw still advances rng.
        const int writtenCount = level9 ? 3 : 4;
        for (int w = 1; w <= writtenCount; ++w) {
            s.sPrSFach[w] = written[w - 1];
            s.sPrSNote[w] = 1 + rng.below(6);
            s.sPrSNoteJ[w] = 1 + rng.below(6);
            s.sPrSNachtermin[w] = rng.below(20) == 0;
        }
    }

    // Examination groups: about half of each subject's examinations, numbered across
    // all subjects.
    std::vector<Exam> exams;
    // groups numbers the groups across all subjects. open is the group being filled in the current
    // subject (0 for none), and members is its size so far.
    int groups = 0;
    for (int subject = 0; subject < kPlanSubjectCount; ++subject) {
        int open = 0;
        int members = 0;
        for (int i = 1; i <= studentCount; ++i) {
            tRecSeSchueler& s = (*plan.students)[i];
            for (int p = 1; p <= 5; ++p) {
                if (s.sPrFach[p].toString() != QLatin1String(kPlanSubjects[subject].shortForm))
                    continue;
                Exam e{i, p, subject, 0, 0};
                // A coin flip decides grouping. Once 500 groups exist no new one opens, but an
                // open group may still fill.
                if (rng.below(2) == 0 && (open != 0 || groups < 500)) {
                    if (open == 0) {
                        open = ++groups;
                        members = 0;
                    }
                    e.group = open;
                    e.index = ++members;
                    s.sPrGruppe[p] = QString::number(open);
                    s.sPrGruppeInd[p] = members;
                    // A full group closes, and the next grouped exam opens a new number. A group
                    // still open when its subject ends stays short, because open is reset for each
                    // subject.
                    if (members == groupSize)
                        open = 0;
                }
                exams.push_back(e);
            }
        }
    }
    // In subject order, each group's members one after the other.
    std::stable_sort(exams.begin(), exams.end(), [](const Exam& a, const Exam& b) {
        // Ungrouped exams sort as group 1000, after every group of the same subject. The stable
        // sort keeps the push order among equals, so a group's members stay in their index order.
        const int ga = a.group ? a.group : 1000;
        const int gb = b.group ? b.group : 1000;
        return a.subject != b.subject ? a.subject < b.subject : ga < gb;
    });

    // Boards: (subject, class) pairs with the subject teacher as examiner.
    const int boardCount = std::clamp(options.boards, 0, MaxPpFpa);
    for (int b = 1; b <= boardCount; ++b) {
        tRecSePpFpa& fpa = (*plan.boards)[b];
        // Boards walk the pairs class by class. With 5 classes, board 23 gives pair 22, class 2
        // and subject index 2 (EN); beyond 20 × classCount boards, the pairs repeat.
        const int pair = (b - 1) % (kClassSubjects * plan.classCount);
        const int c = 1 + pair / kClassSubjects;
        const int subject = pair % kClassSubjects;
        const tRecSeKlasse& klasse = (*plan.classes)[c];
        fpa.Fach = QString::fromLatin1(kPlanSubjects[subject].shortForm);
        fpa.Klasse = klasse.kKurzform.toString();
        int examiner = 0;
        // The search runs only where the class has a subject teacher; short forms are unique, so
        // at most one teacher matches.
        for (int t = 1; t <= teacherCount && !klasse.kFachlehrer[subject + 1].isEmpty(); ++t) {
            if ((*plan.teachers)[t].lKurzform == klasse.kFachlehrer[subject + 1])
                examiner = t;
        }
        // A subject without a teacher gets a random examiner.
        if (examiner == 0)
            examiner = 1 + rng.below(teacherCount);
        // teacherCount is at least 3, so chair, examiner and recorder can all differ.
        const int chair = otherTeacher(rng, teacherCount, {examiner});
        const int recorder = otherTeacher(rng, teacherCount, {examiner, chair});
        fpa.Lehrer[1] = (*plan.teachers)[chair].lKurzform;
        fpa.Lehrer[2] = (*plan.teachers)[examiner].lKurzform;
        fpa.Lehrer[3] = (*plan.teachers)[recorder].lKurzform;
        // About one board in eight gets a fourth teacher, distinct from the other three.
        if (rng.below(8) == 0)
            fpa.Lehrer[4] = (*plan.teachers)[otherTeacher(rng, teacherCount, {examiner, chair, recorder})].lKurzform;
    }
    plan.boardCount = boardCount;

    // Bars: five rooms a day on school days from Monday, 11 May 2026; 30 slots each.
    const int barCount = std::clamp(options.bars, 0, MaxPruefungen / 30);
    QDate day(2026, 5, 11);
    std::size_t next = 0;
    int round = 0; // 0 the regular examinations, 1 the additional ones, then again
    int exam = 0;
    for (int bar = 1; bar <= barCount; ++bar) {
        // Bars 1..5 share the first day, bars 6..10 the next school day, and so on; the inner loop
        // skips Saturday and Sunday (dayOfWeek 6 and 7).
        if (bar > 1 && (bar - 1) % 5 == 0) {
            day = day.addDays(1);
            while (day.dayOfWeek() > 5)
                day = day.addDays(1);
        }
        // Room index 0..4 gives rooms R100..R104 and preparation rooms V1..V5.
        const int room = (bar - 1) % 5;
        // Durations are drawn once per bar; only the preparation time can change per slot, growing
        // by 10 minutes in about one slot in twenty.
        const int dauerV = rng.below(4) == 0 ? 15 : 20;
        const int dauerP = rng.below(2) ? 15 : 20;
        const int dauerB = rng.below(2) ? 5 : 10;
        const int startMinutes = 7 * 60 + 30;
        int previousGroup = 0;
        int previousSubject = -1;
        TDateTime previousStart = 0;
        for (int slot = 1; slot <= 30; ++slot) {
            tRecSePruefung& r = (*plan.exams)[++exam];
            r.Leiste = bar;
            r.PrNr = slot;
            r.Datum = DateToDateTime(day);
            r.Raum = QStringLiteral("R10") + QString::number(room);
            r.VRaum = QStringLiteral("V") + QString::number(room + 1);
            r.DauerP = dauerP;
            r.DauerB = dauerB;
            r.DauerV = rng.below(20) == 0 ? dauerV + 10 : dauerV;
            // Slots are spaced by examination time plus break, starting from 7:30. With 15 and 5
            // minutes, slot 3 starts at 450 + 2 × 20 = 490 minutes, which is 8:10.
            r.Beginn = TimeMsToDateTime((startMinutes + (slot - 1) * (dauerP + dauerB)) * 60 * 1000);
            // The next examination of this round; additional ones only where flagged.
            const Exam* e = nullptr;
            while (!e && !exams.empty()) {
                // Reaching the end wraps to the start and advances round. Even rounds take every
                // exam, odd rounds only those with sPrZusatz set; an odd round with no flagged
                // exam just runs through to the next even round.
                if (next == exams.size()) {
                    next = 0;
                    ++round;
                }
                const Exam& candidate = exams[next++];
                if (round % 2 == 0 || (*plan.students)[candidate.student].sPrZusatz[candidate.position])
                    e = &candidate;
            }
            // This is reached only when there are no exams; the slot then keeps only its times and
            // rooms.
            if (!e)
                continue;
            const tRecSeSchueler& s = (*plan.students)[e->student];
            const bool additional = round % 2 == 1;
            r.Schueler = s.sNachname + QStringLiteral(", ") + s.sVorname;
            r.Fach = kPlanSubjects[e->subject].shortForm;
            r.Zusatz = additional ? 1 : 0;
            r.Zuhoerer = s.sPrZuhoerer[e->position];
            // Exams placed in an additional round are never grouped.
            const int group = additional ? 0 : e->group;
            if (group != 0) {
                r.Gruppe = QString::number(group);
                // Consecutive slots of the same group and subject take the previous slot's start,
                // so a group's members share one start; the next slot outside the group returns to
                // its own slot time.
                if (group == previousGroup && e->subject == previousSubject && slot > 1)
                    r.Beginn = previousStart;
            }
            previousGroup = group;
            previousSubject = e->subject;
            previousStart = r.Beginn;
            // Staff come from the first board with the same subject and class; without such a
            // board, Lehrer is left untouched.
            for (int b = 1; b <= plan.boardCount; ++b) {
                const tRecSePpFpa& fpa = (*plan.boards)[b];
                if (fpa.Fach == r.Fach.toString() && fpa.Klasse == s.sKlasse.toString()) {
                    r.Lehrer = fpa.Lehrer;
                    break;
                }
            }
        }
    }
    // Every slot of every bar writes a record, so exam ends at barCount × 30.
    plan.examCount = exam;

    // Supervisions: two time ranges of one number in a bar's preparation room.
    const int supervisionCount = std::clamp(options.supervisions, 0, MaxAufsichten);
    for (int j = 1; j <= supervisionCount; ++j) {
        tRecSePpAufsicht& a = (*plan.supervisions)[j];
        // Records come in pairs: j = 3 and j = 4 share number 2, with time range 1 (7:00–12:00)
        // and time range 2 (12:00–17:00).
        const int nr = (j + 1) / 2;
        a.Nr = nr;
        a.ZeitNr = j % 2 == 1 ? 1 : 2;
        // Numbers cycle over the bars: with 10 bars, number 12 uses bar 2, whose first record is
        // at index (2 − 1) × 30 + 1 = 31. Without bars, a fixed day and room V1 are used.
        const int bar = barCount > 0 ? 1 + (nr - 1) % barCount : 0;
        const tRecSePruefung* first = bar > 0 ? &(*plan.exams)[(bar - 1) * 30 + 1] : nullptr;
        a.Datum = first ? first->Datum : DateToDateTime(QDate(2026, 5, 11));
        a.Raum = first ? first->VRaum : QStringLiteral("V1");
        const int from = a.ZeitNr == 1 ? 7 * 60 : 12 * 60;
        a.ZeitVon = TimeMsToDateTime(from * 60 * 1000);
        a.ZeitBis = TimeMsToDateTime((from + 5 * 60) * 60 * 1000);
        const int t1 = 1 + rng.below(teacherCount);
        a.Lehrer[1] = (*plan.teachers)[t1].lKurzform.toString();
        // About two supervisions in three get a second, different teacher.
        if (rng.below(3) != 0)
            a.Lehrer[2] = (*plan.teachers)[otherTeacher(rng, teacherCount, {t1})].lKurzform.toString();
    }
    plan.supervisionCount = supervisionCount;
    return plan;
}

void installExamPlan(const ExamPlan& plan) {
    FaecherDatei->Data.FromArray(plan.subjects.get(), plan.subjectCount);
    FaecherDatei->TableIntoArray();
    KlassenDatei->Data.FromArray(plan.classes.get(), plan.classCount);
    KlassenDatei->TableIntoArray();
    LehrerDatei->Data.FromArray(plan.teachers.get(), plan.teacherCount);
    LehrerDatei->TableIntoArray();
    SchuelerDatei->Data.FromArray(plan.students.get(), plan.studentCount);
    SchuelerDatei->TableIntoArray();
    PpFpaDatei->Data.FromArray(plan.boards.get(), plan.boardCount);
    PpFpaDatei->TableIntoArray();
    PpAufsichtenDatei->Data.FromArray(plan.supervisions.get(), plan.supervisionCount);
    PpAufsichtenDatei->TableIntoArray();
    PruefungenDatei->Data.FromArray(plan.exams.get(), plan.examCount);
    PruefungenDatei->TableIntoArray();
}
