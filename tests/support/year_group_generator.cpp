/*
 * Builds a year group from a fixed catalogue and a single seeded RandomGenerator. Subjects come
 * first, then students whose choices are drawn group by group by weight, then course counts from
 * the number of choosers, and, when asked, a placement of the courses into rails. Placement tracks
 * how many of each rail's 20 slots are filled. Every random value comes from that one generator in
 * a fixed order, so adding, removing or reordering a draw changes every later value for the same
 * seed.
 */
#include "tests/support/year_group_generator.h"

#include "foundation/core/random_generator.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The enumerators index groupMembers, which has seven entries, one per group.
enum class Group { Core, Language, Religion, Arts, Profile, Science, Elective };

struct SubjectSpec {
    const char* shortForm;
    const char* longForm;
    int hours;
    Group group;
    // Compared only among subjects of the same group; core subjects are never drawn, so their
    // weight goes unused.
    int weight; // within its group
};

// In slot order: the order in which a student's choices are written.
const SubjectSpec kCatalogue[] = {
    {"D", "Deutsch", 4, Group::Core, 1},
    {"M", "Mathematik", 4, Group::Core, 1},
    {"E", "Englisch", 4, Group::Core, 1},
    {"F", "Französisch", 3, Group::Language, 45},
    {"L", "Latein", 3, Group::Language, 30},
    {"SPA", "Spanisch", 3, Group::Language, 25},
    {"NWT", "Naturwissenschaft und Technik", 4, Group::Profile, 35},
    {"INF", "Informatik", 4, Group::Profile, 20},
    {"ITA", "Italienisch", 4, Group::Profile, 15},
    {"SPP", "Sportprofil", 4, Group::Profile, 30},
    {"BIO", "Biologie", 2, Group::Science, 40},
    {"CH", "Chemie", 2, Group::Science, 30},
    {"PH", "Physik", 2, Group::Science, 30},
    {"GE", "Geschichte", 2, Group::Core, 1},
    {"GK", "Gemeinschaftskunde", 1, Group::Core, 1},
    {"REV", "Evangelische Religion", 2, Group::Religion, 45},
    {"RKA", "Katholische Religion", 2, Group::Religion, 20},
    {"ETH", "Ethik", 2, Group::Religion, 35},
    {"MU", "Musik", 2, Group::Arts, 45},
    {"KU", "Kunst", 2, Group::Arts, 55},
    {"SP", "Sport", 2, Group::Core, 1},
    {"PHI", "Philosophie", 2, Group::Elective, 25},
    {"WI", "Wirtschaft", 2, Group::Elective, 30},
    {"GEO", "Geographie", 1, Group::Elective, 20},
    {"ASTR", "Astronomie", 1, Group::Elective, 10},
    {"THE", "Theater", 2, Group::Elective, 10},
    {"CHOR", "Chor", 1, Group::Elective, 5},
};
constexpr int kSubjects = int(sizeof(kCatalogue) / sizeof(kCatalogue[0]));

const char* const kSurnames[] = {
    "Müller",  "Schmidt", "Schneider", "Fischer",  "Weber", "Meyer",   "Wagner",   "Becker",  "Schulz",  "Hoffmann",
    "Schäfer", "Koch",    "Bauer",     "Richter",  "Klein", "Wolf",    "Schröder", "Neumann", "Schwarz", "Zimmermann",
    "Braun",   "Krüger",  "Hofmann",   "Hartmann", "Lange", "Schmitt", "Werner",   "Schmitz", "Krause",  "Meier"};
const char* const kGirls[] = {"Anna",  "Lena", "Lea",   "Hannah", "Emma",  "Mia",    "Sophie", "Marie",
                              "Laura", "Lisa", "Julia", "Sarah",  "Clara", "Emilia", "Greta"};
const char* const kBoys[] = {"Lukas", "Leon", "Finn", "Jonas", "Paul",   "Elias", "Felix", "Noah",
                             "Ben",   "Tim",  "Jan",  "Max",   "Moritz", "David", "Niklas"};

// A uniform choice of one entry; each call uses one draw.
template <typename T, std::size_t N> const T& pick(RandomGenerator& rng, const T (&list)[N]) {
    return list[rng.below(int(N))];
}

// One subject of a group, by weight.
int pickWeighted(RandomGenerator& rng, const std::vector<int>& members) {
    int total = 0;
    for (int s : members)
        total += kCatalogue[s].weight;
    int draw = rng.below(total);
    for (int s : members) {
        draw -= kCatalogue[s].weight;
        if (draw < 0)
            return s;
    }
    return members.back();
}

// count distinct subjects of a group, by weight.
std::vector<int> pickDistinct(RandomGenerator& rng, std::vector<int> members, int count) {
    std::vector<int> chosen;
    while (int(chosen.size()) < count && !members.empty()) {
        const int s = pickWeighted(rng, members);
        chosen.push_back(s);
        members.erase(std::find(members.begin(), members.end(), s));
    }
    return chosen;
}

QString digits(RandomGenerator& rng, int n) {
    QString text;
    for (int i = 0; i < n; ++i)
        text += QChar('0' + rng.below(10));
    return text;
}

// The rails and their slots while placing.
class Placement {
public:
    // Rails are indexed 1..railCount and slots 1..20; m_used counts the filled slots per rail, so
    // put fills slot 1 first and needs a free slot on that rail.
    Placement(tArrSeSchiene& rails, int railCount) : m_rails(rails), m_railCount(railCount) {}

    int freeSlots(int rail) const { return 20 - m_used[rail]; }
    int railCount() const { return m_railCount; }

    void put(int rail, const QString& course, int hours) {
        ++m_used[rail];
        m_rails[rail].siKurs[m_used[rail]] = course;
        m_rails[rail].siStunden[m_used[rail]] = hours;
    }

    // The rail with the most free slots among those with at least `need` (the first
    // of equals), skipping `except`; 0 when none.
    int roomiest(int need, int except = 0) const {
        int best = 0;
        for (int r = 1; r <= m_railCount; ++r) {
            if (r != except && freeSlots(r) >= need && (best == 0 || freeSlots(r) > freeSlots(best)))
                best = r;
        }
        return best;
    }

private:
    tArrSeSchiene& m_rails;
    int m_railCount;
    int m_used[21] = {};
};

} // namespace

YearGroup generateYearGroup(const YearGroupOptions& options) {
    RandomGenerator rng(options.seed);
    YearGroup yg;
    // Clamped to 1..MaxSchueler and 1..MaxSchienen; a courseSize of at least 1 also keeps the
    // divisions below from dividing by zero.
    const int studentCount = std::clamp(options.students, 1, MaxSchueler);
    const int railCount = std::clamp(options.rails, 1, MaxSchienen);
    const int courseSize = std::max(options.courseSize, 1);

    // Subjects.
    yg.subjectCount = kSubjects;
    for (int s = 0; s < kSubjects; ++s) {
        tRecSeFach& f = (*yg.subjects)[s + 1];
        f.fKurzform = kCatalogue[s].shortForm;
        f.fLangform = QString::fromUtf8(kCatalogue[s].longForm);
        // fArt is 1 for core, 2 for profile and 3 for every other group.
        f.fArt = int(kCatalogue[s].group == Group::Core ? 1 : kCatalogue[s].group == Group::Profile ? 2 : 3);
        f.fStunden = kCatalogue[s].hours;
        f.fMinSchueler = 8;
        // At the default course size of 25, a course takes up to 30 students.
        f.fMaxSchueler = courseSize + 5;
        f.fDiffSchueler = 5;
        // Three gyms: at most three sports courses at once.
        f.fMaxKursProSchiene = QString::fromLatin1(kCatalogue[s].shortForm) == QLatin1String("SP") ? 3 : 0;
    }

    // Students and their choices.
    std::vector<int> groupMembers[7];
    for (int s = 0; s < kSubjects; ++s)
        groupMembers[int(kCatalogue[s].group)].push_back(s);
    std::vector<std::vector<bool>> takes(std::size_t(studentCount), std::vector<bool>(kSubjects, false));
    std::vector<int> choosers(kSubjects, 0);
    // Rounds up: 120 students give 5 classes and 30 give 2.
    const int classCount = std::max(1, (studentCount + 24) / 25);

    yg.studentCount = studentCount;
    for (int i = 0; i < studentCount; ++i) {
        std::vector<bool>& mine = takes[std::size_t(i)];
        for (int s : groupMembers[int(Group::Core)])
            mine[std::size_t(s)] = true;
        mine[std::size_t(pickWeighted(rng, groupMembers[int(Group::Language)]))] = true;
        mine[std::size_t(pickWeighted(rng, groupMembers[int(Group::Religion)]))] = true;
        mine[std::size_t(pickWeighted(rng, groupMembers[int(Group::Arts)]))] = true;
        mine[std::size_t(pickWeighted(rng, groupMembers[int(Group::Profile)]))] = true;
        for (int s : pickDistinct(rng, groupMembers[int(Group::Science)], 2))
            mine[std::size_t(s)] = true;
        // Electives per student: 0 for 15 of 100 draws, 1 for 40, 2 for 35 and 3 for 10, which
        // makes 12 to 15 choices in all.
        const int draw = rng.below(100);
        const int electives = draw < 15 ? 0 : draw < 55 ? 1 : draw < 90 ? 2 : 3;
        for (int s : pickDistinct(rng, groupMembers[int(Group::Elective)], electives))
            mine[std::size_t(s)] = true;

        tRecSeSchueler& rec = (*yg.students)[i + 1];
        const bool girl = rng.below(2) == 0;
        rec.sId = digits(rng, 20);
        rec.sNachname = QString::fromUtf8(pick(rng, kSurnames));
        rec.sVorname = QString::fromUtf8(girl ? pick(rng, kGirls) : pick(rng, kBoys));
        rec.sGeschlecht = girl ? "w" : "m";
        rec.sGeburtsdatum = QStringLiteral("%1.%2.2009")
                                .arg(rng.between(1, 28), 2, 10, QLatin1Char('0'))
                                .arg(rng.between(1, 12), 2, 10, QLatin1Char('0'));
        // Students are split in order into equal runs: with 30 students and 2 classes, 0..14 go to
        // 11a and 15..29 to 11b.
        rec.sKlasse = QStringLiteral("11%1").arg(QChar('a' + (i * classCount / studentCount)));
        // About one student in ten carries BIL.
        if (rng.below(10) == 0)
            rec.sMerkmal[1] = "BIL";
        int slot = 0;
        // Choices are written in catalogue order from slot 1, and choosers counts each subject's
        // students for the course counts.
        for (int s = 0; s < kSubjects; ++s) {
            if (mine[std::size_t(s)]) {
                rec.sFach[++slot] = kCatalogue[s].shortForm;
                ++choosers[std::size_t(s)];
            }
        }
    }

    // Courses: enough for the subject's students at the course size.
    std::vector<std::vector<int>> coursesOf(kSubjects);
    int teacher = 0;
    for (int s = 0; s < kSubjects; ++s) {
        if (choosers[std::size_t(s)] == 0)
            continue;
        // Rounded to the nearest: 37 choosers at size 25 give 1 course and 38 give 2, with at
        // least 1; the total stops at MaxKurse.
        const int count = std::max(1, int(std::lround(double(choosers[std::size_t(s)]) / courseSize)));
        for (int n = 1; n <= count && yg.courseCount < MaxKurse; ++n) {
            tRecSeKurs& k = (*yg.courses)[++yg.courseCount];
            k.kKurzform = QStringLiteral("%1%2").arg(QString::fromLatin1(kCatalogue[s].shortForm)).arg(n);
            k.kLangform = QStringLiteral("%1 Kurs %2").arg(QString::fromUtf8(kCatalogue[s].longForm)).arg(n);
            k.kFach = kCatalogue[s].shortForm;
            k.kStunden = kCatalogue[s].hours;
            // Teachers cycle from L01 to L60.
            k.kKursleiter = QStringLiteral("L%1").arg(teacher++ % 60 + 1, 2, 10, QLatin1Char('0'));
            k.kMerkmal[1] = "";
            // Only the first history course requires BIL, as an unconditional feature.
            if (QString::fromLatin1(kCatalogue[s].shortForm) == QLatin1String("GE") && n == 1) {
                k.kMerkmal[2] = "BIL";
                k.kMerkmalUnbedingt[2] = true;
            }
            coursesOf[std::size_t(s)].push_back(yg.courseCount);
        }
    }
    // Without placement the rails table stays empty and unplacedCourses stays 0.
    if (!options.placeCourses)
        return yg;

    // Placement.
    Placement placement(*yg.rails, railCount);
    auto shortOf = [&](int k) { return (*yg.courses)[k].kKurzform.toString(); };
    auto hoursOf = [&](int k) { return (*yg.courses)[k].kStunden; };
    // Asks first for a rail with room for the whole remainder (at most 20, one rail's size), else
    // for any rail with a free slot, fills what fits and repeats. Example: 25 courses on empty
    // rails put 20 on rail 1 and 5 on rail 2. When every rail is full, the remainder counts as
    // unplaced.
    auto placeBlock = [&](const std::vector<int>& block) {
        // One rail when the block fits, otherwise as few rails as it needs.
        std::size_t next = 0;
        while (next < block.size()) {
            const int rest = int(block.size() - next);
            int rail = placement.roomiest(std::min(rest, 20));
            if (rail == 0)
                rail = placement.roomiest(1);
            if (rail == 0) {
                yg.unplacedCourses += rest;
                return;
            }
            const int take = std::min(rest, placement.freeSlots(rail));
            for (int t = 0; t < take; ++t, ++next)
                placement.put(rail, shortOf(block[next]), hoursOf(block[next]));
        }
    };

    // Each core subject forms its own block, while the courses of a choice group share one block,
    // since a student takes only one subject of that group.
    for (int s : groupMembers[int(Group::Core)])
        placeBlock(coursesOf[std::size_t(s)]);
    for (Group g : {Group::Language, Group::Religion, Group::Arts}) {
        std::vector<int> block;
        for (int s : groupMembers[int(g)])
            block.insert(block.end(), coursesOf[std::size_t(s)].begin(), coursesOf[std::size_t(s)].end());
        placeBlock(block);
    }
    {
        std::vector<int> profile;
        for (int s : groupMembers[int(Group::Profile)])
            profile.insert(profile.end(), coursesOf[std::size_t(s)].begin(), coursesOf[std::size_t(s)].end());
        // Both rails need room for every profile course, and each course is split by hours: 4
        // gives 2 and 2, and 3 gives 1 and 2. Without two such rails, the profile courses go whole
        // into one block.
        const int need = int(profile.size());
        const int first = placement.roomiest(need);
        const int second = first ? placement.roomiest(need, first) : 0;
        if (options.splitProfileCourses && first && second) {
            for (int k : profile) {
                placement.put(first, shortOf(k), hoursOf(k) / 2);
                placement.put(second, shortOf(k), hoursOf(k) - hoursOf(k) / 2);
            }
        } else {
            placeBlock(profile);
        }
    }

    // Sciences and electives, course by course, where the students of the subject meet
    // the fewest of their other subjects that stand in the rail alone.
    std::vector<std::vector<int>> together(kSubjects, std::vector<int>(kSubjects, 0));
    for (const std::vector<bool>& mine : takes) {
        for (int a = 0; a < kSubjects; ++a) {
            if (!mine[std::size_t(a)])
                continue;
            for (int b = 0; b < kSubjects; ++b) {
                if (mine[std::size_t(b)])
                    ++together[std::size_t(a)][std::size_t(b)];
            }
        }
    }
    // Subjects placed so far and the rails their courses stand in.
    std::vector<std::vector<int>> railsOf(kSubjects);
    // railsOf is rebuilt from the rails table by short form; a rail's slots fill from 1, so its
    // first empty slot ends it.
    for (int r = 1; r <= railCount; ++r) {
        for (int j = 1; j <= 20; ++j) {
            const QString kurz = (*yg.rails)[r].siKurs[j].toString();
            if (kurz.isEmpty())
                break;
            for (int s = 0; s < kSubjects; ++s) {
                for (int k : coursesOf[std::size_t(s)]) {
                    if (shortOf(k) == kurz)
                        railsOf[std::size_t(s)].push_back(r);
                }
            }
        }
    }
    for (Group g : {Group::Science, Group::Elective}) {
        for (int s : groupMembers[int(g)]) {
            for (int k : coursesOf[std::size_t(s)]) {
                int best = 0;
                double bestScore = 0;
                for (int r = 1; r <= railCount; ++r) {
                    if (placement.freeSlots(r) == 0)
                        continue;
                    // For each subject with courses in this rail, the score adds its shared
                    // students times the share of its courses that stand here, counting the
                    // subject itself three times so that its own courses spread over the rails.
                    // Example: 12 shared students with 1 of 2 courses here add 6. The lowest score
                    // among rails with a free slot wins.
                    double score = 0;
                    for (int other = 0; other < kSubjects; ++other) {
                        const auto& rails = railsOf[std::size_t(other)];
                        const long inRail = std::count(rails.begin(), rails.end(), r);
                        if (inRail == 0)
                            continue;
                        // A subject with all its courses here blocks the rail for its students.
                        const double share = double(inRail) / double(rails.size());
                        score += together[std::size_t(s)][std::size_t(other)] * share * (other == s ? 3.0 : 1.0);
                    }
                    score += rng.below(100) / 1000.0; // ties broken by the seed
                    if (best == 0 || score < bestScore) {
                        best = r;
                        bestScore = score;
                    }
                }
                // With every rail full, the course is counted as unplaced.
                if (best == 0) {
                    ++yg.unplacedCourses;
                    continue;
                }
                placement.put(best, shortOf(k), hoursOf(k));
                // Recorded at once, so the subject's next course sees this rail as taken.
                railsOf[std::size_t(s)].push_back(best);
            }
        }
    }
    return yg;
}
