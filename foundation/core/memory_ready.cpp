/*
 * Asks the kernel to fault in, writable, the whole pages inside a given range.
 */
#include "foundation/core/memory_ready.h"

#include <cstdint>

#include <sys/mman.h>

void SpeicherBereitstellen(void* aAnfang, std::size_t aLaenge) noexcept {
    constexpr std::uintptr_t kSeite = 4096;
    // The start is rounded up and the end down to 4096-byte pages; e.g. start 0x1010 and length
    // 0x3000 give 0x2000 to 0x4000, two pages.
    const auto anfang = (reinterpret_cast<std::uintptr_t>(aAnfang) + kSeite - 1) & ~(kSeite - 1);
    const auto ende = (reinterpret_cast<std::uintptr_t>(aAnfang) + aLaenge) & ~(kSeite - 1);
    // A range that holds no whole page leaves the end at or before the start and makes no call.
    if (ende > anfang)
        madvise(reinterpret_cast<void*>(anfang), ende - anfang, MADV_POPULATE_WRITE);
}
