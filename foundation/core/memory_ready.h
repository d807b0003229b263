#pragma once

#include <cstddef>

// Makes the pages of [aAnfang, aAnfang + aLaenge) ready in one call instead of a
// fault for each page on first use: on a virtual machine every fault costs as much
// as filling the page many times. Only whole pages inside the range are taken;
// where the kernel cannot (before Linux 5.14) the pages still come one by one.
void SpeicherBereitstellen(void* aAnfang, std::size_t aLaenge) noexcept;
