#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

// Spare record arrays, kept when a use ends for the next one: writing into memory in
// use costs a fraction of writing into fresh memory, whose every page the system must
// first provide. A change copies the arrays into them; a record's save rebuilds its
// array into one. None is made before the first use asks for it.
template <typename A> class TArrayVorrat {
public:
    struct Zurueckgeben {
        void operator()(A* aArray) const noexcept { Ablegen(aArray); }
    };
    using Ersatz = std::unique_ptr<A, Zurueckgeben>;

    // A spare array whose records hold whatever an earlier use left.
    static Ersatz Nehmen() {
        if (A* frei = Herausnehmen())
            return Ersatz(frei);
        return Ersatz(new A());
    }

    // A copy of aArray, the whole array (also the records beyond the count).
    static std::shared_ptr<const A> Kopie(const A& aArray) {
        A* kopie = Herausnehmen();
        if (kopie)
            *kopie = aArray;
        else
            kopie = new A(aArray);
        return std::shared_ptr<const A>(kopie, [](const A* a) { Ablegen(const_cast<A*>(a)); });
    }

private:
    // As many as changes are commonly nested, with a record's save inside.
    static constexpr std::size_t kBehalten = 3;

    static std::mutex& Sperre() {
        static std::mutex sperre;
        return sperre;
    }
    static std::vector<A*>& Frei() {
        static std::vector<A*> frei = [] {
            std::vector<A*> bereit;
            bereit.reserve(kBehalten);
            return bereit;
        }();
        return frei;
    }
    static A* Herausnehmen() {
        const std::lock_guard<std::mutex> sperre(Sperre());
        if (Frei().empty())
            return nullptr;
        A* frei = Frei().back();
        Frei().pop_back();
        return frei;
    }
    static void Ablegen(A* aArray) noexcept {
        {
            const std::lock_guard<std::mutex> sperre(Sperre());
            // Room for kBehalten is reserved: the push allocates nothing.
            if (Frei().size() < kBehalten) {
                Frei().push_back(aArray);
                return;
            }
        }
        delete aArray;
    }
};
