/*
 * Declares light handle classes over an element tree for the school-portal examination data, a
 * size limit for loading, and the document object that owns the tree. Each handle wraps a
 * non-owning element pointer and maps fixed names to attribute reads and writes or child-text
 * reads and writes. Numeric attributes go through QString::toInt and QString::number. TXMLListe
 * exposes repeated children of one name as handles of the matching type, looking them up again on
 * every call. TXMLPruefungsdatenDokument holds the root through a unique_ptr, and its
 * Pruefungsdaten handle is where navigation starts. Every handle obtained from it is usable only
 * while that document and its tree exist.
 */
#pragma once

#include "exams/portal_xml_tree.h"

#include <QString>

#include <cstdint>
#include <memory>

// The portal's examination data of one year group are a few dozen KB; a file above
// 1 MiB is refused before it is read. A document tree takes a second for 4 MiB of
// attributes.
constexpr std::int64_t PruefungsdatenHoechstgroesse = 1024 * 1024;

// Accessor classes for the school-portal examination data ("pruefungsdaten"): one
// class per element type over the ordered element tree, with read and write
// accessors for attributes and text children and, for repeated children, lists
// with Add, Insert, item access and count. The handles are light values naming an
// element of a tree that outlives them; the I names are the handle names.

class TXMLKnoten {
public:
    // A default handle is empty. Only IstLeer and Element tolerate that; every other accessor
    // dereferences m_e without a check, so a caller must test IstLeer first.
    explicit TXMLKnoten(TXmlElement* aElement = nullptr) : m_e(aElement) {}
    TXmlElement* Element() const { return m_e; }
    bool IstLeer() const { return m_e == nullptr; }
    // The element's own text (the count of the counting elements).
    QString Text() const { return m_e->Text(); }
    void SetText(const QString& aText) { m_e->TextSetzen(aText); }

protected:
    // Attribute names are given as Latin-1 literals and converted for each call.
    QString Attr(const char* aName) const { return m_e->Attribut(QString::fromLatin1(aName)); }
    // Whatever QString::toInt cannot parse reads as 0, so 0, a missing attribute and a non-numeric
    // value look alike.
    int AttrZahl(const char* aName) const { return Attr(aName).toInt(); }
    void SetAttr(const char* aName, const QString& aWert) { m_e->AttributSetzen(QString::fromLatin1(aName), aWert); }
    // Numbers are written in decimal through QString::number, for example 10 as "10".
    void SetAttr(const char* aName, int aWert) { SetAttr(aName, QString::number(aWert)); }
    QString KindText(const char* aName) const;
    void SetKindText(const char* aName, const QString& aWert);
    // The write path for single children, also used by the root's getters for single children;
    // KindText only reads through Kind.
    TXmlElement* KindHolen(const char* aName) { return m_e->KindHolen(QString::fromLatin1(aName)); }

    // Non-owning; copying a handle copies the pointer, so copies name the same element.
    TXmlElement* m_e;
};

// The repeated children named aName of an element, as handles of type T.
template <class T> class TXMLListe {
public:
    // Keeps only the parent and the child name; the children are not cached.
    TXMLListe(TXmlElement* aEltern, const char* aName) : m_eltern(aEltern), m_name(QString::fromLatin1(aName)) {}
    // Each call counts the parent's children of this name again, so the result follows any insert
    // made through another handle.
    int Count() const { return int(m_eltern->Kinder(m_name).size()); }
    // Indexes count only the children of this name, starting at 0, not all of the parent's
    // children.
    T Item(int aIndex) const { return T(m_eltern->Kinder(m_name).value(aIndex)); }
    T operator[](int aIndex) const { return Item(aIndex); }
    // Add is Insert at Count(), which puts the new child after the existing children of this name.
    T Add() { return T(m_eltern->KindEinfuegen(Count(), m_name)); }
    T Insert(int aIndex) { return T(m_eltern->KindEinfuegen(aIndex, m_name)); }

private:
    // Non-owning parent pointer; the tree must outlive the list object.
    TXmlElement* m_eltern;
    QString m_name;
};

// "anzahl" and "pruefungsteilnehmer" of "schuelerzahlen".
class TXMLSchuelerAnzahlType : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    QString Geschlecht() const { return Attr("geschlecht"); }
    void SetGeschlecht(const QString& a) { SetAttr("geschlecht", a); }
    QString Bildungsgang() const { return Attr("bildungsgang"); }
    void SetBildungsgang(const QString& a) { SetAttr("bildungsgang", a); }
};
using IXMLSchuelerAnzahlType = TXMLSchuelerAnzahlType;

// Per-grade student counts: "stufe" is read as a number, and the "anzahl" and
// "pruefungsteilnehmer" lists share one handle type.
class TXMLPruefungsdaten_schuelerzahlen : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    int Stufe() const { return AttrZahl("stufe"); }
    void SetStufe(int a) { SetAttr("stufe", a); }
    TXMLListe<TXMLSchuelerAnzahlType> Anzahl() const { return {m_e, "anzahl"}; }
    TXMLListe<TXMLSchuelerAnzahlType> Pruefungsteilnehmer() const { return {m_e, "pruefungsteilnehmer"}; }
};
using IXMLPruefungsdaten_schuelerzahlen = TXMLPruefungsdaten_schuelerzahlen;

// Grade count element: "pnote" and "jnote" are numeric attributes, while "geschlecht" stays text.
class TXMLAnzahlNotenType : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    QString Geschlecht() const { return Attr("geschlecht"); }
    void SetGeschlecht(const QString& a) { SetAttr("geschlecht", a); }
    int Pnote() const { return AttrZahl("pnote"); }
    void SetPnote(int a) { SetAttr("pnote", a); }
    int Jnote() const { return AttrZahl("jnote"); }
    void SetJnote(int a) { SetAttr("jnote", a); }
};
using IXMLAnzahlNotenType = TXMLAnzahlNotenType;

// The subject attributes shared by "fach" under "noten" and under "mdlpruefung".
class TXMLFachKnoten : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    int Fachid() const { return AttrZahl("fachid"); }
    void SetFachid(int a) { SetAttr("fachid", a); }
    QString Name() const { return Attr("name"); }
    void SetName(const QString& a) { SetAttr("name", a); }
    QString Kurz() const { return Attr("kurz"); }
    void SetKurz(const QString& a) { SetAttr("kurz", a); }
};

// A subject under "noten", with its repeated "note" children.
class TXMLNoteFachType : public TXMLFachKnoten {
public:
    using TXMLFachKnoten::TXMLFachKnoten;
    TXMLListe<TXMLAnzahlNotenType> Note() const { return {m_e, "note"}; }
};
using IXMLNoteFachType = TXMLNoteFachType;

// Written grades of one grade and term: "termin" is kept as text, "stufe" as a number.
class TXMLPruefungsdaten_noten : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    QString Termin() const { return Attr("termin"); }
    void SetTermin(const QString& a) { SetAttr("termin", a); }
    int Stufe() const { return AttrZahl("stufe"); }
    void SetStufe(int a) { SetAttr("stufe", a); }
    TXMLListe<TXMLNoteFachType> Fach() const { return {m_e, "fach"}; }
};
using IXMLPruefungsdaten_noten = TXMLPruefungsdaten_noten;

// "anzahl" of an oral subject.
class TXMLMdlpAnzahlType : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    QString Geschlecht() const { return Attr("geschlecht"); }
    void SetGeschlecht(const QString& a) { SetAttr("geschlecht", a); }
};
using IXMLMdlpAnzahlType = TXMLMdlpAnzahlType;

// A subject under "mdlpruefung", with its repeated "anzahl" children.
class TXMLMdlpFachType : public TXMLFachKnoten {
public:
    using TXMLFachKnoten::TXMLFachKnoten;
    TXMLListe<TXMLMdlpAnzahlType> Anzahl() const { return {m_e, "anzahl"}; }
};
using IXMLMdlpFachType = TXMLMdlpFachType;

// Oral exams of one grade; "zusaetzlich" is stored and returned as text, not converted.
class TXMLPruefungsdaten_mdlpruefung : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    int Stufe() const { return AttrZahl("stufe"); }
    void SetStufe(int a) { SetAttr("stufe", a); }
    QString Zusaetzlich() const { return Attr("zusaetzlich"); }
    void SetZusaetzlich(const QString& a) { SetAttr("zusaetzlich", a); }
    TXMLListe<TXMLMdlpFachType> Fach() const { return {m_e, "fach"}; }
};
using IXMLPruefungsdaten_mdlpruefung = TXMLPruefungsdaten_mdlpruefung;

// "hsa", "qhsa", "rsa" and "nichtbestanden" of the results.
class TXMLErgebnisType : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    QString Termin() const { return Attr("termin"); }
    void SetTermin(const QString& a) { SetAttr("termin", a); }
    QString Geschlecht() const { return Attr("geschlecht"); }
    void SetGeschlecht(const QString& a) { SetAttr("geschlecht", a); }
};
using IXMLErgebnisType = TXMLErgebnisType;

// "offen": pending results, without a term.
class TXMLOffenType : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    QString Geschlecht() const { return Attr("geschlecht"); }
    void SetGeschlecht(const QString& a) { SetAttr("geschlecht", a); }
};
using IXMLOffenType = TXMLOffenType;

// Results of one grade. Four of the five lists share TXMLErgebnisType; only "offen" uses the
// handle without "termin".
class TXMLPruefungsergebnisseType : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    int Stufe() const { return AttrZahl("stufe"); }
    void SetStufe(int a) { SetAttr("stufe", a); }
    TXMLListe<TXMLErgebnisType> Hsa() const { return {m_e, "hsa"}; }
    TXMLListe<TXMLErgebnisType> Qhsa() const { return {m_e, "qhsa"}; }
    TXMLListe<TXMLErgebnisType> Rsa() const { return {m_e, "rsa"}; }
    TXMLListe<TXMLErgebnisType> Nichtbestanden() const { return {m_e, "nichtbestanden"}; }
    TXMLListe<TXMLOffenType> Offen() const { return {m_e, "offen"}; }
};
using IXMLPruefungsergebnisseType = TXMLPruefungsergebnisseType;

// "hsa" and "qhsa" of an external candidate.
class TXMLSfpAbschlussType : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    QString Bestanden() const { return Attr("bestanden"); }
    void SetBestanden(const QString& a) { SetAttr("bestanden", a); }
    QString Geschlecht() const { return Attr("geschlecht"); }
    void SetGeschlecht(const QString& a) { SetAttr("geschlecht", a); }
};
using IXMLSfpAbschlussType = TXMLSfpAbschlussType;

// Adds "gym" to the shared "bestanden" and "geschlecht" attributes, for "rsa" only.
class TXMLSfpRsaType : public TXMLSfpAbschlussType {
public:
    using TXMLSfpAbschlussType::TXMLSfpAbschlussType;
    QString Gym() const { return Attr("gym"); }
    void SetGym(const QString& a) { SetAttr("gym", a); }
};
using IXMLSfpRsaType = TXMLSfpRsaType;

// One external-candidate entry: "stufe" and "geburtsjahr" are numeric, and there are three lists
// of results.
class TXMLSfpType : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    int Stufe() const { return AttrZahl("stufe"); }
    void SetStufe(int a) { SetAttr("stufe", a); }
    int Geburtsjahr() const { return AttrZahl("geburtsjahr"); }
    void SetGeburtsjahr(int a) { SetAttr("geburtsjahr", a); }
    TXMLListe<TXMLSfpAbschlussType> Hsa() const { return {m_e, "hsa"}; }
    TXMLListe<TXMLSfpAbschlussType> Qhsa() const { return {m_e, "qhsa"}; }
    TXMLListe<TXMLSfpRsaType> Rsa() const { return {m_e, "rsa"}; }
};
using IXMLSfpType = TXMLSfpType;

// Holds only the repeated "sfp" entries.
class TXMLPruefungsdaten_schulfremdenpruefung : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    TXMLListe<TXMLSfpType> Sfp() const { return {m_e, "sfp"}; }
};
using IXMLPruefungsdaten_schulfremdenpruefung = TXMLPruefungsdaten_schulfremdenpruefung;

class TXMLSpracheAnzahlType : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    int Stufe() const { return AttrZahl("stufe"); }
    void SetStufe(int a) { SetAttr("stufe", a); }
};
using IXMLSpracheAnzahlType = TXMLSpracheAnzahlType;

// A language of the assessment exam: "sprachid" is numeric, "name" and "kurz" are text, and there
// are counts per grade in "anzahl".
class TXMLFeststellungspruefungSpracheType : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    int Sprachid() const { return AttrZahl("sprachid"); }
    void SetSprachid(int a) { SetAttr("sprachid", a); }
    QString Name() const { return Attr("name"); }
    void SetName(const QString& a) { SetAttr("name", a); }
    QString Kurz() const { return Attr("kurz"); }
    void SetKurz(const QString& a) { SetAttr("kurz", a); }
    TXMLListe<TXMLSpracheAnzahlType> Anzahl() const { return {m_e, "anzahl"}; }
};
using IXMLFeststellungspruefungSpracheType = TXMLFeststellungspruefungSpracheType;

class TXMLPruefungsdaten_feststellungspruefung : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    TXMLListe<TXMLFeststellungspruefungSpracheType> Sprache() const { return {m_e, "sprache"}; }
};
using IXMLPruefungsdaten_feststellungspruefung = TXMLPruefungsdaten_feststellungspruefung;

// Unlike the other handles, its fields are text children rather than attributes; a getter on an
// absent child returns an empty string.
class TXMLExportquelleType : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    QString Hersteller() const { return KindText("hersteller"); }
    void SetHersteller(const QString& a) { SetKindText("hersteller", a); }
    QString Titel() const { return KindText("titel"); }
    void SetTitel(const QString& a) { SetKindText("titel", a); }
    QString Version() const { return KindText("version"); }
    void SetVersion(const QString& a) { SetKindText("version", a); }
    QString Zeitpunkt() const { return KindText("zeitpunkt"); }
    void SetZeitpunkt(const QString& a) { SetKindText("zeitpunkt", a); }
};
using IXMLExportquelleType = TXMLExportquelleType;

// The root. The single children are created when first reached for writing, so
// that the order of the calls gives the document order.
class TXMLPruefungsdaten : public TXMLKnoten {
public:
    using TXMLKnoten::TXMLKnoten;
    QString Type() const { return Attr("type"); }
    void SetType(const QString& a) { SetAttr("type", a); }
    // The school year is read and written as an integer attribute "sj".
    int Sj() const { return AttrZahl("sj"); }
    void SetSj(int a) { SetAttr("sj", a); }
    // Not const because it goes through KindHolen, the same path SetKindText uses to make a child;
    // a read through it takes the write path too.
    TXMLExportquelleType Exportquelle() { return TXMLExportquelleType(KindHolen("exportquelle")); }
    QString Disch() const { return KindText("disch"); }
    void SetDisch(const QString& a) { SetKindText("disch", a); }
    // The list getters are const, yet Add and Insert still change the tree, because the handle
    // carries a non-const element pointer.
    TXMLListe<TXMLPruefungsdaten_schuelerzahlen> Schuelerzahlen() const { return {m_e, "schuelerzahlen"}; }
    TXMLListe<TXMLPruefungsdaten_noten> Noten() const { return {m_e, "noten"}; }
    TXMLListe<TXMLPruefungsdaten_mdlpruefung> Mdlpruefung() const { return {m_e, "mdlpruefung"}; }
    TXMLListe<TXMLPruefungsergebnisseType> Pruefungsergebnisse() const { return {m_e, "pruefungsergebnisse"}; }
    // Like Exportquelle, this goes through KindHolen rather than a read-only lookup.
    TXMLPruefungsdaten_schulfremdenpruefung Schulfremdenpruefung() {
        return TXMLPruefungsdaten_schulfremdenpruefung(KindHolen("schulfremdenpruefung"));
    }
    TXMLPruefungsdaten_feststellungspruefung Feststellungspruefung() {
        return TXMLPruefungsdaten_feststellungspruefung(KindHolen("feststellungspruefung"));
    }
};
using IXMLPruefungsdaten = TXMLPruefungsdaten;

// An examination-data document: the tree and its root handle.
class TXMLPruefungsdatenDokument {
public:
    // A new document with an empty root "pruefungsdaten".
    TXMLPruefungsdatenDokument();
    // Reads a file through the safe loader; Fehler when it cannot be read or its
    // root is no "pruefungsdaten".
    static TXMLPruefungsdatenDokument Laden(const QString& aDatei);

    // The returned handle points into m_wurzel, so it is usable only while this document holds
    // that root.
    IXMLPruefungsdaten Pruefungsdaten() const { return IXMLPruefungsdaten(m_wurzel.get()); }
    // Serialises the whole tree from the root through the element's Dokument.
    QByteArray Text() const { return m_wurzel->Dokument(); }

private:
    // Sole owner of the tree. The unique_ptr makes the document move-only, which is how Laden
    // hands its result back by value.
    std::unique_ptr<TXmlElement> m_wurzel;
};
