#pragma once

#include <algorithm>
#include <vector>

// The per-cell records of a grid, built once for the grid's size at that time (at
// most Max columns and rows) and indexed [column][row]. A cell outside what was
// built has no record. Only what the grid needs is allocated, never Max x Max.
template <class Rec, int Max> class TZellTabelle {
public:
    bool Aufgebaut() const { return m_aufgebaut; }

    template <class Fn> void Aufbauen(int spalten, int zeilen, Fn vorgabe) {
        m_spalten.clear();
        m_spalten.resize(size_t(std::clamp(spalten, 0, Max)));
        const int n = std::clamp(zeilen, 0, Max);
        for (size_t c = 0; c < m_spalten.size(); ++c) {
            m_spalten[c].reserve(size_t(n));
            for (int r = 0; r < n; ++r)
                m_spalten[c].push_back(vorgabe(int(c), r));
        }
        m_aufgebaut = true;
    }

    void Freigeben() {
        m_spalten.clear();
        m_spalten.shrink_to_fit();
        m_aufgebaut = false;
    }

    Rec* Zelle(int c, int r) {
        if (c < 0 || r < 0 || size_t(c) >= m_spalten.size() || size_t(r) >= m_spalten[size_t(c)].size())
            return nullptr;
        return &m_spalten[size_t(c)][size_t(r)];
    }
    const Rec* Zelle(int c, int r) const { return const_cast<TZellTabelle*>(this)->Zelle(c, r); }

private:
    bool m_aufgebaut = false;
    std::vector<std::vector<Rec>> m_spalten;
};
