#pragma once

#include <cstddef>

namespace report {

// The memory of report objects. A list's pages hold tens of thousands of copies of
// the template's objects; taking each from the general heap made the first building
// of a list wait mostly for the allocator and for the pages of memory it touched.
// Here objects are cut one after another from large blocks, and a freed object's
// place is kept for the next object of its size. Blocks are never given back: the
// next list reuses them. Report objects are made and freed on the main thread alone,
// so the places are not guarded. Sizes above a few hundred bytes go to the general
// heap.
namespace objektbloecke {

// Every place is aligned to this much, all a report object's members need.
inline constexpr std::size_t kAusrichtung = alignof(double);

void* Holen(std::size_t aGroesse);
void Zurueckgeben(void* aObjekt, std::size_t aGroesse) noexcept;

} // namespace objektbloecke

} // namespace report
