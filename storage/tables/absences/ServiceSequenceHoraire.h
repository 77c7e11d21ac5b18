#pragma once

// What the loading code asks of the sequence-label service of the school
// base, found in the base's list of service proxies.

#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"

namespace calvane {

struct IServiceSequenceHoraire : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{895D381F-2830-486A-9F86-B35087449C29}");
  // Lays the sequence labels of the grid out again from these rows.
  virtual void InitialiserSequencesDepuis(const std::vector<TypeSequenceHoraire>& ASequences) = 0;
};

}  // namespace calvane
