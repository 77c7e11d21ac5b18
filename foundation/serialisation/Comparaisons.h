#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace calvane {

// Three-way comparisons of simple values, as the comparers of records use them:
// each answers true when the values differ and writes -1, 0 or 1 into `resultat`.

bool ComparerEntiers(int32_t a, int32_t b, int& AResultat);
bool ComparerPointeurs(uint32_t a, uint32_t b, int& AResultat);
bool ComparerOctets(uint8_t a, uint8_t b, int& AResultat);
bool ComparerBooleens(uint8_t a, uint8_t b, int& AResultat);
// First differing byte, unsigned.
bool ComparerMemoire(const void* a, const void* b, size_t ATaille, int& AResultat);
// The locale's comparison ignoring case, as a word sort: hyphens and apostrophes
// only break ties between texts that are otherwise equal.
bool ComparerChaines(std::string_view a, std::string_view b, int& AResultat);
// The locale's comparison ignoring case, as a string sort: hyphens and
// apostrophes count like any other character.
bool ComparerChainesSansCasse(std::string_view a, std::string_view b, int& AResultat);
bool ComparerReels(double a, double b, int& AResultat);
bool ComparerDatesHeures(double a, double b, int& AResultat);
// Equal bit patterns are equal; otherwise equal within
// max(min(|a|, |b|) * 1e-15, 1e-15), else numeric.
bool ComparerReels64(double a, double b, int& AResultat);

}  // namespace calvane
