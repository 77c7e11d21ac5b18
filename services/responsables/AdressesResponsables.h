#pragma once

// Where the responsible persons of a pupil live, as the mailings and the parents' space see
// it: a second legal responsible lives elsewhere than the first only by an address line, a
// postal code or a city he has and the first does not share. Reads the base only.

#include <cstdint>

#include "schooldata/contacts/TableMrv_Coordonnees.h"

namespace calvane {

class TBaseXi;

// The contact row of the responsible; an empty row when he or his row is missing.
TypeCoordonnees CoordonneesDuResponsable(TBaseXi& ABase, uint32_t AResponsable);
// First address line, else second line, else postal code, else city, each only when the second
// responsible's value is set; texts without the blanks around them, case and accents aside.
bool HabiteAilleurs(const TypeCoordonnees& APremier, const TypeCoordonnees& ASecond);
// A link of rank 1, or of rank 2 whose pupil has no rank-1 link or whose rank-1 responsible
// lives elsewhere. False for a missing link.
bool EstLienPrincipal(TBaseXi& ABase, uint32_t ALien);

}  // namespace calvane
