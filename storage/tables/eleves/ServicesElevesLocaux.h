#pragma once

// What the pupil converters of an older base ask of the pupil service: asked
// of the base's service when the base lists one, otherwise done on the loaded
// table itself without the checks of a user's modification. Each change is
// recorded.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/eleves/TableMrv_Eleve.h"

namespace calvane {

class TServicesElevesLocaux {
 public:
  explicit TServicesElevesLocaux(TXiEleve* AEleves, const TBaseXi* ABase = nullptr)
      : FEleves(AEleves), FBase(ABase) {}

  // Raises EExceptionArticleInexistant for a pupil that does not exist.
  void ModifierNumeroFiliere(uint32_t ANumeroEleve, uint32_t ANumeroFiliere);

  // "operation pupil curriculum" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiEleve* FEleves;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

}  // namespace calvane
