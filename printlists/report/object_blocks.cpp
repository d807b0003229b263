#include "printlists/report/object_blocks.h"

#include "foundation/core/memory_ready.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

// AddressSanitizer finds use after free only in memory it hands out itself.
#if defined(__SANITIZE_ADDRESS__)
#define TAVENO_OBJEKTBLOECKE_AUS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVENO_OBJEKTBLOECKE_AUS 1
#endif
#endif

namespace report::objektbloecke {

namespace {

constexpr std::size_t kStufe = kAusrichtung; // a memo fits exactly, no bytes left over
constexpr std::size_t kGroesste = 512;
// One huge page where the system offers them: the first build then touches a few
// pages instead of thousands.
constexpr std::size_t kBlock = std::size_t(2) << 20;
// Memory is made ready this much at a time (SpeicherBereitstellen).
constexpr std::size_t kSchritt = std::size_t(256) << 10;

struct FreierPlatz {
    FreierPlatz* naechster;
};

// Trivially destructible, so that objects freed while the program ends still find it.
struct Vorrat {
    FreierPlatz* frei[kGroesste / kStufe + 1];
    char* anfang;
    char* ende;
    char* bereit; // the block up to here is mapped already
};

Vorrat s_vorrat{};

char* BlockHolen() {
    // Twice the size, so that a block aligned to its size lies inside.
    void* p = mmap(nullptr, 2 * kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const auto roh = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t anfang = (roh + kBlock - 1) & ~(std::uintptr_t(kBlock) - 1);
    if (anfang > roh)
        munmap(p, anfang - roh);
    if (const std::uintptr_t rest = roh + 2 * kBlock - (anfang + kBlock))
        munmap(reinterpret_cast<void*>(anfang + kBlock), rest);
    madvise(reinterpret_cast<void*>(anfang), kBlock, MADV_HUGEPAGE);
    return reinterpret_cast<char*>(anfang);
}

} // namespace

void* Holen(std::size_t aGroesse) {
#ifdef TAVENO_OBJEKTBLOECKE_AUS
    return ::operator new(aGroesse);
#else
    if (aGroesse > kGroesste)
        return ::operator new(aGroesse);
    const std::size_t stufe = (aGroesse + kStufe - 1) / kStufe;
    Vorrat& v = s_vorrat;
    if (FreierPlatz* platz = v.frei[stufe]) {
        v.frei[stufe] = platz->naechster;
        return platz;
    }
    const std::size_t groesse = stufe * kStufe;
    if (std::size_t(v.ende - v.anfang) < groesse) {
        // The few bytes left at the end of the old block stay unused.
        v.anfang = BlockHolen();
        v.ende = v.anfang + kBlock;
        v.bereit = v.anfang;
    }
    void* platz = v.anfang;
    v.anfang += groesse;
    if (v.anfang > v.bereit) {
        SpeicherBereitstellen(v.bereit, kSchritt);
        v.bereit += kSchritt;
    }
    return platz;
#endif
}

void Zurueckgeben(void* aObjekt, std::size_t aGroesse) noexcept {
#ifdef TAVENO_OBJEKTBLOECKE_AUS
    ::operator delete(aObjekt, aGroesse);
#else
    if (!aObjekt)
        return;
    if (aGroesse > kGroesste) {
        ::operator delete(aObjekt, aGroesse);
        return;
    }
    const std::size_t stufe = (aGroesse + kStufe - 1) / kStufe;
    Vorrat& v = s_vorrat;
    auto* platz = static_cast<FreierPlatz*>(aObjekt);
    platz->naechster = v.frei[stufe];
    v.frei[stufe] = platz;
#endif
}

} // namespace report::objektbloecke
