/*
 * Keeps texts, each with a QVariant, either in insertion order or, while sorted, in collator
 * order. In sorted mode, Find's binary search places new entries and finds duplicates, which
 * TDuplicates decides on. SetStrings, Insert and Move throw while sorted because they could break
 * the order. Comparison is German and case-sensitive or not as m_grossKlein says; a change of it
 * re-sorts a sorted list. Bad indices throw Fehler.
 */
#include "foundation/text/string_list.h"

#include "foundation/core/error.h"
#include "foundation/text/german_format.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

// The platform list compares like the regional text comparison: German order,
// letter case ignored at the first levels (so "a" equals "A").
const QCollator& OhneGrossKlein() {
    // Ignores case, so "a" and "A" compare equal here.
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

} // namespace

// Order is kept as given and each object is empty; the list starts unsorted.
TStringList::TStringList(const QStringList& aTexte) {
    m_eintraege.reserve(aTexte.size());
    for (const QString& t : aTexte)
        m_eintraege.append(Eintrag{t, {}});
}

void TStringList::IndexPruefen(int aIndex) const {
    if (aIndex < 0 || aIndex >= Count())
        throw Fehler(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(aIndex));
}

void TStringList::SortiertVerboten() const {
    if (m_sortiert)
        throw Fehler(QStringLiteral("Operation bei sortierten Listen nicht zulässig"));
}

int TStringList::CompareStrings(const QString& a, const QString& b) const {
    return m_grossKlein ? GermanFormat::compareNames(a, b) : OhneGrossKlein().compare(a, b);
}

const QString& TStringList::Strings(int aIndex) const {
    IndexPruefen(aIndex);
    return m_eintraege.at(aIndex).text;
}

void TStringList::SetStrings(int aIndex, const QString& aText) {
    SortiertVerboten();
    IndexPruefen(aIndex);
    m_eintraege[aIndex].text = aText;
}

const QVariant& TStringList::Objects(int aIndex) const {
    IndexPruefen(aIndex);
    return m_eintraege.at(aIndex).objekt;
}

void TStringList::SetObjects(int aIndex, const QVariant& aObjekt) {
    IndexPruefen(aIndex);
    m_eintraege[aIndex].objekt = aObjekt;
}

int TStringList::Add(const QString& aText) {
    return AddObject(aText, {});
}

int TStringList::AddObject(const QString& aText, const QVariant& aObjekt) {
    int index = Count();
    if (m_sortiert) {
        // Find leaves index at the first equal entry or, if none, at the first greater one. A
        // duplicate under any other setting is inserted before its equal entries; unsorted lists
        // append.
        if (Find(aText, index)) {
            if (m_duplikate == TDuplicates::dupIgnore)
                return index;
            if (m_duplikate == TDuplicates::dupError)
                throw Fehler(QStringLiteral("Stringliste erlaubt keine Duplikate"));
        }
    }
    m_eintraege.insert(index, Eintrag{aText, aObjekt});
    return index;
}

void TStringList::AddStrings(const QStringList& aTexte) {
    for (const QString& t : aTexte)
        Add(t);
}

void TStringList::AddStrings(const TStringList& aListe) {
    if (&aListe == this) {
        // A copy is taken first, since inserting into the list being iterated would disturb the
        // loop.
        const TStringList kopie = aListe;
        AddStrings(kopie);
        return;
    }
    for (const Eintrag& e : aListe.m_eintraege)
        AddObject(e.text, e.objekt);
}

void TStringList::Insert(int aIndex, const QString& aText) {
    InsertObject(aIndex, aText, {});
}

void TStringList::InsertObject(int aIndex, const QString& aText, const QVariant& aObjekt) {
    SortiertVerboten();
    if (aIndex < 0 || aIndex > Count())
        throw Fehler(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(aIndex));
    m_eintraege.insert(aIndex, Eintrag{aText, aObjekt});
}

void TStringList::Delete(int aIndex) {
    IndexPruefen(aIndex);
    m_eintraege.removeAt(aIndex);
}

void TStringList::Clear() {
    m_eintraege.clear();
}

void TStringList::Exchange(int aIndex1, int aIndex2) {
    IndexPruefen(aIndex1);
    IndexPruefen(aIndex2);
    m_eintraege.swapItemsAt(aIndex1, aIndex2);
}

void TStringList::Move(int aAlt, int aNeu) {
    SortiertVerboten();
    IndexPruefen(aAlt);
    IndexPruefen(aNeu);
    m_eintraege.move(aAlt, aNeu);
}

// Both paths compare with CompareStrings, so without case sensitivity "a" finds "A".
int TStringList::IndexOf(const QString& aText) const {
    if (m_sortiert) {
        int index = 0;
        return Find(aText, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i) {
        if (CompareStrings(m_eintraege.at(i).text, aText) == 0)
            return i;
    }
    return -1;
}

int TStringList::IndexOfObject(const QVariant& aObjekt) const {
    for (int i = 0; i < Count(); ++i) {
        if (m_eintraege.at(i).objekt == aObjekt)
            return i;
    }
    return -1;
}

bool TStringList::Find(const QString& aText, int& aIndex) const {
    // The first of equal entries, so that duplicates are found where they begin.
    int lo = 0;
    int hi = Count();
    while (lo < hi) {
        // Written as lo plus half the gap so the sum of lo and hi cannot overflow.
        const int mitte = lo + (hi - lo) / 2;
        if (CompareStrings(m_eintraege.at(mitte).text, aText) < 0)
            lo = mitte + 1;
        else
            hi = mitte;
    }
    aIndex = lo;
    // For the entries a, b, b, c and the text "b", lo ends at 1, the first "b".
    return lo < Count() && CompareStrings(m_eintraege.at(lo).text, aText) == 0;
}

void TStringList::Sortieren() {
    // A stable sort keeps equal entries in their previous order.
    std::stable_sort(m_eintraege.begin(), m_eintraege.end(),
                     [this](const Eintrag& a, const Eintrag& b) { return CompareStrings(a.text, b.text) < 0; });
}

void TStringList::Sort() {
    // Sorts once without setting m_sortiert, so later Adds append again.
    Sortieren();
}

void TStringList::SetSorted(bool aWert) {
    // The list is sorted before the flag is set, since Find relies on the order; clearing the flag
    // keeps the current order.
    if (aWert && !m_sortiert)
        Sortieren();
    m_sortiert = aWert;
}

void TStringList::SetCaseSensitive(bool aWert) {
    if (aWert == m_grossKlein)
        return;
    m_grossKlein = aWert;
    if (m_sortiert)
        Sortieren();
}

QStringList TStringList::Texte() const {
    QStringList texte;
    texte.reserve(m_eintraege.size());
    for (const Eintrag& e : m_eintraege)
        texte.append(e.text);
    return texte;
}
