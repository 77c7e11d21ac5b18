#pragma once

// What the pupil converters of an older base ask of the pupil services, done
// on the loaded table itself: the pupil services are not in this program yet.
// Each change is applied without the checks of a user's modification and
// recorded.

#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/eleves/TableMrv_Eleve.h"

namespace calvane {

class TServicesElevesLocaux {
 public:
  explicit TServicesElevesLocaux(TXiEleve* AEleves) : FEleves(AEleves) {}

  // Raises EExceptionArticleInexistant for a pupil that does not exist.
  void ModifierNumeroFiliere(uint32_t ANumeroEleve, uint32_t ANumeroFiliere);

  // "operation pupil curriculum" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiEleve* FEleves;
  std::vector<std::string> FJournal;
};

}  // namespace calvane
