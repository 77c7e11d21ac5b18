#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace calvane {

// Three-way comparisons of simple values, as the comparers of records use them:
// each answers true when the values differ and writes -1, 0 or 1 into `resultat`.

bool ComparerEntiers(int32_t AGauche, int32_t ADroite, int& AResultat);
bool ComparerPointeurs(uint32_t AGauche, uint32_t ADroite, int& AResultat);
bool ComparerOctets(uint8_t AGauche, uint8_t ADroite, int& AResultat);
bool ComparerBooleens(uint8_t AGauche, uint8_t ADroite, int& AResultat);
// First differing byte, unsigned.
bool ComparerMemoire(const void* AGauche, const void* ADroite, size_t ATaille, int& AResultat);
// The locale's comparison ignoring case, as a word sort: hyphens and apostrophes
// only break ties between texts that are otherwise equal.
bool ComparerChaines(std::string_view AGauche, std::string_view ADroite, int& AResultat);
// The locale's comparison ignoring case, as a string sort: hyphens and
// apostrophes count like any other character.
bool ComparerChainesSansCasse(std::string_view AGauche, std::string_view ADroite, int& AResultat);
bool ComparerReels(double AGauche, double ADroite, int& AResultat);
bool ComparerDatesHeures(double AGauche, double ADroite, int& AResultat);
// Equal bit patterns are equal; otherwise equal within
// max(min(|a|, |b|) * 1e-15, 1e-15), else numeric.
bool ComparerReels64(double AGauche, double ADroite, int& AResultat);

}  // namespace calvane
