#pragma once

// Where the responsible persons of a pupil live, as the mailings and the parents' space see
// it: a second legal responsible lives elsewhere than the first only by an address line, a
// postal code or a city he has and the first does not share. Reads the base only.

#include <cstdint>
#include <span>
#include <vector>

#include "schooldata/contacts/TableMrv_Coordonnees.h"

namespace calvane {

class TBaseXi;

// The stored contact row of the responsible, read in place; null when he or his row is missing.
const TypeCoordonnees* CoordonneesStockeesDuResponsable(TBaseXi& ABase, uint32_t AResponsable);
// The responsibles whose contact flag AChamp is not AValeur yet, those without a contact row
// included (setting the flag creates it): a recomputation writes only what it changes.
std::vector<uint32_t> ResponsablesAChanger(TBaseXi& ABase, std::span<const uint32_t> AResponsables,
                                           bool TypeCoordonnees::*AChamp, bool AValeur);
// The same on a flag stored as a byte: a byte other than 0 and 1 is always changed.
std::vector<uint32_t> ResponsablesAChanger(TBaseXi& ABase, std::span<const uint32_t> AResponsables,
                                           uint8_t TypeCoordonnees::*AChamp, bool AValeur);
// First address line, else second line, else postal code, else city, each only when the second
// responsible's value is set; texts without the blanks around them, case and accents aside.
bool HabiteAilleurs(const TypeCoordonnees& APremier, const TypeCoordonnees& ASecond);

// The same answers for a whole recomputation: the contact rows by responsible and the rank-1
// responsible by pupil are indexed once, from the rows as they stand when it is built.
class TAdressesResponsables {
 public:
  explicit TAdressesResponsables(TBaseXi& ABase);
  // Null when the responsible or his contact row is missing.
  const TypeCoordonnees* Coordonnees(uint32_t AResponsable) const;
  bool EstPrincipal(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) const;

 private:
  // By row number, which the tables keep dense.
  std::vector<const TypeCoordonnees*> FCoordonnees;
  std::vector<uint32_t> FPremiers;
};

}  // namespace calvane
