#pragma once

// The table of each kind of author that a school-life or web-space row names
// (TypeGenreIndividuAuteur), so that the author's number travels as a row of the table its kind
// selects.

#include <vector>

namespace calvane {

class TBaseXi;
class TXiClientServeur_;

// In the kinds' order; null for the administration, which has no row, and for a table the base
// does not hold.
std::vector<const TXiClientServeur_*> TablesDesIndividusAuteurs(TBaseXi& ABase);

}  // namespace calvane
