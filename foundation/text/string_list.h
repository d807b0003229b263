#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// What a sorted list does when an entry equal to one it holds is added.
enum class TDuplicates { dupIgnore, dupAccept, dupError };

// The platform's string list: texts in order, each with an object that travels with
// it (through sorting, moving and exchanging), an optional sorted state and a rule
// for duplicates. Texts are compared as a German user expects, without regard to
// letter case unless CaseSensitive is set; the same comparison decides equality for
// IndexOf, Find and the duplicates of a sorted list.
//
// Objects are QVariants: a number, a text, or a pointer wrapped with fromValue.
class TStringList {
public:
    TStringList() = default;
    // Unsorted entries without objects.
    explicit TStringList(const QStringList& aTexte);

    int Count() const { return int(m_eintraege.size()); }
    bool IsEmpty() const { return m_eintraege.isEmpty(); }

    // Index errors raise Fehler, as the platform does.
    const QString& Strings(int aIndex) const;
    // Replaces the text; not allowed on a sorted list.
    void SetStrings(int aIndex, const QString& aText);
    const QVariant& Objects(int aIndex) const;
    void SetObjects(int aIndex, const QVariant& aObjekt);

    // The index the text got. A sorted list puts it at its place; a duplicate is
    // then ignored (the index of the entry already there), accepted, or refused with
    // Fehler, as Duplicates says.
    int Add(const QString& aText);
    int AddObject(const QString& aText, const QVariant& aObjekt);
    void AddStrings(const QStringList& aTexte);
    // Every entry of aListe with its object, one Add each.
    void AddStrings(const TStringList& aListe);
    // Inserting at a position is refused on a sorted list.
    void Insert(int aIndex, const QString& aText);
    void InsertObject(int aIndex, const QString& aText, const QVariant& aObjekt);
    void Delete(int aIndex);
    void Clear();
    void Exchange(int aIndex1, int aIndex2);
    // Takes the entry out of aAlt and puts it at aNeu; not allowed on a sorted list.
    void Move(int aAlt, int aNeu);

    // First entry equal to aText (binary search on a sorted list); -1 when none.
    int IndexOf(const QString& aText) const;
    int IndexOfObject(const QVariant& aObjekt) const;
    // Binary search of a sorted list: true when found; aIndex is the entry's
    // position, or the position where the text would be inserted.
    bool Find(const QString& aText, int& aIndex) const;

    // Sorts once (equal texts keep their order). Setting Sorted sorts the list and
    // keeps it sorted; duplicates already held stay.
    void Sort();
    bool Sorted() const { return m_sortiert; }
    void SetSorted(bool aWert);
    TDuplicates Duplicates() const { return m_duplikate; }
    void SetDuplicates(TDuplicates aWert) { m_duplikate = aWert; }
    bool CaseSensitive() const { return m_grossKlein; }
    // A sorted list is sorted again under the new comparison.
    void SetCaseSensitive(bool aWert);

    // <0, 0, >0 under this list's comparison.
    int CompareStrings(const QString& a, const QString& b) const;

    // The texts in order.
    QStringList Texte() const;

private:
    struct Eintrag {
        QString text;
        QVariant objekt;
    };
    void IndexPruefen(int aIndex) const;
    void SortiertVerboten() const;
    void Sortieren();

    QList<Eintrag> m_eintraege;
    bool m_sortiert = false;
    TDuplicates m_duplikate = TDuplicates::dupIgnore;
    bool m_grossKlein = false;
};
