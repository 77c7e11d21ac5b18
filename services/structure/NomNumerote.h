#pragma once

// Numbered names: a base name followed by "_" and a counter on a fixed number of digits, kept
// within a length, as the copies of groups, parts and partitions are named.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace calvane {

// The name without a trailing "_" and digits, cut to leave room for "_" and ADigits digits
// within ALongueurMax (UTF-16 units), followed by "_" and ACompteur on ADigits digits. A
// counter needing more digits, or digits that do not fit, give the base followed by "_ERREUR"
// cut to the length.
std::string NomNumerote(std::string_view ANom, size_t ALongueurMax, uint32_t ACompteur,
                        uint32_t ADigits);

// The first numbered name on two digits, counting from ACompteurInitial, that AEstPris does
// not hold; the error name when every counter is taken.
std::string PremierNomNumeroteLibre(std::string_view ANom, size_t ALongueurMax,
                                    uint32_t ACompteurInitial,
                                    const std::function<bool(const std::string&)>& AEstPris);

// The two digits that end a name longer than the numbered ending; 0 when they are not digits.
uint32_t CompteurDeNomNumerote(std::string_view ANom);

}  // namespace calvane
