/*
 * Tests TStringList, a list of texts with an object beside each, in sorted and unsorted modes.
 * Inhalt flattens a list to "text:object" entries, so order and objects are checked together.
 * Sortiert builds an empty sorted list under a chosen duplicates rule. Sorted lists compare
 * without regard to case unless switched to case-sensitive, order German text by locale rather
 * than by code point, and refuse positional edits. Indices outside the list throw Fehler.
 */
#include "foundation/core/error.h"
#include "foundation/text/string_list.h"

#include <gtest/gtest.h>

namespace {

// The texts with their objects, as "text:object".
QStringList Inhalt(const TStringList& liste) {
    QStringList inhalt;
    for (int i = 0; i < liste.Count(); ++i)
        inhalt.append(liste.Strings(i) + QLatin1Char(':') + liste.Objects(i).toString());
    return inhalt;
}

// Returned empty, so each test adds its entries under the chosen rule.
TStringList Sortiert(TDuplicates duplikate) {
    TStringList liste;
    liste.SetSorted(true);
    liste.SetDuplicates(duplikate);
    return liste;
}

} // namespace

TEST(StringList, SortedListOrdersGermanWithoutRegardToCaseAndKeepsObjects) {
    // dupIgnore only matters for repeated texts, and none of these five repeat.
    TStringList liste = Sortiert(TDuplicates::dupIgnore);
    liste.AddObject(QStringLiteral("beta"), 1);
    liste.AddObject(QStringLiteral("Zebra"), 2);
    liste.AddObject(QStringLiteral("Äpfel"), 3);
    liste.AddObject(QStringLiteral("alpha"), 4);
    liste.AddObject(QStringLiteral("Birne"), 5);
    // Code-point order would put "Birne" and "Zebra" first and "Äpfel" last.
    EXPECT_EQ(Inhalt(liste), (QStringList{"alpha:4", "Äpfel:3", "beta:1", "Birne:5", "Zebra:2"}));
}

TEST(StringList, DuplicatesOfASortedListFollowTheDuplicatesRule) {
    TStringList ignoriert = Sortiert(TDuplicates::dupIgnore);
    ignoriert.AddObject(QStringLiteral("Ma"), 1);
    ignoriert.AddObject(QStringLiteral("De"), 2);
    // Letter case does not make an entry different.
    EXPECT_EQ(ignoriert.AddObject(QStringLiteral("MA"), 3), 1);
    EXPECT_EQ(Inhalt(ignoriert), (QStringList{"De:2", "Ma:1"}));

    // Under dupAccept the case-equal "MA" is kept as a third entry, and "De" still comes first.
    TStringList angenommen = Sortiert(TDuplicates::dupAccept);
    angenommen.AddObject(QStringLiteral("Ma"), 1);
    angenommen.AddObject(QStringLiteral("De"), 2);
    angenommen.AddObject(QStringLiteral("MA"), 3);
    EXPECT_EQ(angenommen.Count(), 3);
    EXPECT_EQ(angenommen.Strings(0), QStringLiteral("De"));

    TStringList fehler = Sortiert(TDuplicates::dupError);
    fehler.Add(QStringLiteral("Ma"));
    // dupError throws, and the list is left at its one entry.
    EXPECT_THROW(fehler.Add(QStringLiteral("ma")), Fehler);
    EXPECT_EQ(fehler.Count(), 1);

    // Duplicates only matter to a sorted list.
    TStringList unsortiert;
    unsortiert.Add(QStringLiteral("Ma"));
    unsortiert.Add(QStringLiteral("Ma"));
    EXPECT_EQ(unsortiert.Count(), 2);
}

TEST(StringList, CaseSensitiveListTellsLetterCaseApart) {
    TStringList liste = Sortiert(TDuplicates::dupIgnore);
    liste.SetCaseSensitive(true);
    for (const char* t : {"B", "a", "A", "b"})
        liste.Add(QString::fromLatin1(t));
    // Case-sensitive order puts the lowercase letter before the uppercase one of the same letter,
    // so "A" sits at index 1.
    EXPECT_EQ(liste.Texte(), (QStringList{"a", "A", "b", "B"}));
    EXPECT_EQ(liste.IndexOf(QStringLiteral("A")), 1);

    // Switching back sorts again; the four stay although two are now equal.
    liste.SetCaseSensitive(false);
    EXPECT_EQ(liste.Count(), 4);
    // CompareStrings follows the current case mode and now answers 0 for "a" and "A".
    EXPECT_EQ(liste.CompareStrings(QStringLiteral("a"), QStringLiteral("A")), 0);
}

TEST(StringList, LookUpIgnoresCaseAndFindGivesTheInsertPlace) {
    TStringList unsortiert(QStringList{"Ma", "De", "En", "de"});
    // An unsorted list is searched from the front without regard to case, so the first match "De"
    // at 1 wins over "de" at 3.
    EXPECT_EQ(unsortiert.IndexOf(QStringLiteral("DE")), 1);
    EXPECT_EQ(unsortiert.IndexOf(QStringLiteral("Bio")), -1);

    TStringList liste = Sortiert(TDuplicates::dupAccept);
    // Sorted, this gives "Ch" at 0, the two case-equal De entries at 1 and 2, and "Ma" at 3.
    liste.AddStrings(QStringList{"Ch", "Ma", "De", "de"});
    int index = -1;
    EXPECT_TRUE(liste.Find(QStringLiteral("DE"), index));
    EXPECT_EQ(index, 1); // the first of the equal entries
    EXPECT_FALSE(liste.Find(QStringLiteral("En"), index));
    // The insert place for "En" is after both De entries and before "Ma".
    EXPECT_EQ(index, 3);
    EXPECT_EQ(liste.IndexOf(QStringLiteral("Zz")), -1);
}

TEST(StringList, ObjectsTravelWithSortExchangeAndMove) {
    TStringList liste;
    liste.AddObject(QStringLiteral("c"), 1);
    liste.AddObject(QStringLiteral("A"), 2);
    liste.AddObject(QStringLiteral("b"), 3);
    liste.AddObject(QStringLiteral("a"), 4);
    // Sort orders once without making the list sorted, so the later Exchange and Move are still
    // allowed.
    liste.Sort();
    // Equal texts keep their order.
    EXPECT_EQ(Inhalt(liste), (QStringList{"A:2", "a:4", "b:3", "c:1"}));
    EXPECT_FALSE(liste.Sorted());

    liste.Exchange(0, 3);
    // After the exchange the list is c, a, b, A; moving index 3 to 1 takes A out and puts it in
    // front of a.
    liste.Move(3, 1);
    EXPECT_EQ(Inhalt(liste), (QStringList{"c:1", "A:2", "a:4", "b:3"}));
    // IndexOfObject searches by object, and object 4 now belongs to "a" at index 2.
    EXPECT_EQ(liste.IndexOfObject(4), 2);
    liste.Delete(0);
    EXPECT_EQ(Inhalt(liste), (QStringList{"A:2", "a:4", "b:3"}));
}

TEST(StringList, SortingKeepsDuplicatesAndRefusesPositionalChanges) {
    TStringList liste(QStringList{"b", "a", "B"});
    // Turning Sorted on sorts the entries already there and keeps both of the case-equal b and B,
    // with b ahead as it was in the source.
    liste.SetSorted(true);
    EXPECT_EQ(liste.Texte(), (QStringList{"a", "b", "B"}));
    // Positional changes throw on a sorted list, and the check below shows they leave it
    // unchanged.
    EXPECT_THROW(liste.Insert(0, QStringLiteral("x")), Fehler);
    EXPECT_THROW(liste.SetStrings(0, QStringLiteral("x")), Fehler);
    EXPECT_THROW(liste.Move(0, 1), Fehler);
    EXPECT_EQ(liste.Texte(), (QStringList{"a", "b", "B"}));
}

TEST(StringList, IndexOutsideTheListIsAnError) {
    TStringList liste(QStringList{"a"});
    EXPECT_THROW(liste.Strings(1), Fehler);
    EXPECT_THROW(liste.Objects(-1), Fehler);
    EXPECT_THROW(liste.Delete(1), Fehler);
    // Inserting at 2 in a one-entry list throws, while inserting at 1, the count, appends.
    EXPECT_THROW(liste.Insert(2, QStringLiteral("b")), Fehler);
    try {
        liste.Strings(5);
        ADD_FAILURE() << "no error for index 5";
    } catch (const Fehler& e) {
        // The message names the index the caller passed.
        EXPECT_EQ(e.text(), QStringLiteral("Listenindex überschreitet das Maximum (5)"));
    }
    liste.Insert(1, QStringLiteral("b"));
    EXPECT_EQ(liste.Texte(), (QStringList{"a", "b"}));
}
