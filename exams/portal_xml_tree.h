#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <vector>

class QDomElement;

// A small XML element tree that keeps attributes and children in the order they
// were set, written with QXmlStreamWriter (the DOM would reorder attributes) and
// read back through the safe loader. Mixed content is not needed: an element holds
// either text or children.
class TXmlElement {
public:
    explicit TXmlElement(QString aName) : m_name(std::move(aName)) {}

    const QString& Name() const { return m_name; }

    // The attribute's value; empty when missing.
    QString Attribut(const QString& aName) const;
    bool HatAttribut(const QString& aName) const;
    // Replaces the value in place, or appends the attribute.
    void AttributSetzen(const QString& aName, const QString& aWert);
    const QList<QPair<QString, QString>>& Attribute() const { return m_attribute; }

    const QString& Text() const { return m_text; }
    void TextSetzen(const QString& aText) { m_text = aText; }

    // The children named aName in document order.
    QList<TXmlElement*> Kinder(const QString& aName) const;
    int KinderAnzahl() const { return int(m_kinder.size()); }
    TXmlElement* KindAn(int aIndex) const { return m_kinder[size_t(aIndex)].get(); }
    // The first child named aName; nullptr when none.
    TXmlElement* Kind(const QString& aName) const;
    // The first child named aName, appended when there is none.
    TXmlElement* KindHolen(const QString& aName);
    // Appends a child.
    TXmlElement* KindAnhaengen(const QString& aName);
    // A new child before the aIndex-th child named aName (after the last one of that
    // name, or appended, when aIndex is past them).
    TXmlElement* KindEinfuegen(int aIndex, const QString& aName);

    // The document: declaration version "1.0", UTF-8, indented.
    QByteArray Dokument() const;
    // The tree of an element read through the safe loader.
    static std::unique_ptr<TXmlElement> AusDom(const QDomElement& aElement);

private:
    QString m_name;
    QList<QPair<QString, QString>> m_attribute;
    QString m_text;
    std::vector<std::unique_ptr<TXmlElement>> m_kinder;
};
