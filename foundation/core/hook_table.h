#pragma once

#include <functional>
#include <utility>
#include <vector>

// The hooks a program fills at start-up, each listed once beside the function it gets:
// one call fills them all and one empties them all, so none can be filled and then
// forgotten at the end of a run or a test.
class THookTabelle {
public:
    // aHook gets aFunktion on Installieren and is emptied on Entfernen.
    template <class HookTyp, class Funktion> THookTabelle& Hook(HookTyp& aHook, Funktion aFunktion) {
        m_eintraege.push_back({[&aHook, f = std::move(aFunktion)] { aHook = f; }, [&aHook] { aHook = nullptr; },
                               [&aHook] { return static_cast<bool>(aHook); }});
        return *this;
    }
    // A set-up that is not a single hook (entries of a catalogue): done and undone with the table.
    THookTabelle& Paar(std::function<void()> aEinsetzen, std::function<void()> aEntfernen);
    // The entries of another table, in its order.
    THookTabelle& Tabelle(const THookTabelle& aTabelle);

    // Fills every entry in table order.
    void Installieren() const;
    // Empties every entry, the last first.
    void Entfernen() const;
    // Hooks whose function is set, of all hooks of the table (pairs are not counted).
    int Gesetzt() const;
    int Hooks() const;

private:
    struct Eintrag {
        std::function<void()> einsetzen;
        std::function<void()> entfernen;
        std::function<bool()> gesetzt; // empty for a pair
    };
    std::vector<Eintrag> m_eintraege;
};

// Installs a table for as long as it lives, so that every way out of a run empties it.
class THooksAktiv {
public:
    explicit THooksAktiv(THookTabelle aTabelle) : m_tabelle(std::move(aTabelle)) { m_tabelle.Installieren(); }
    ~THooksAktiv() { m_tabelle.Entfernen(); }
    THooksAktiv(const THooksAktiv&) = delete;
    THooksAktiv& operator=(const THooksAktiv&) = delete;

private:
    THookTabelle m_tabelle;
};
