#pragma once

// A week set per place that knows which places were written since it was last emptied, and
// empties only those. A grid's "just refused" sets are emptied before every refusal over a
// range, hundreds of times in a candidate's run, and most of those find a few places written,
// or none. Main thread.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "timetable/domaines/TableauDomaine.h"

namespace calvane {

class TTableauDomaineSuivi {
 public:
  explicit TTableauDomaineSuivi(size_t ANombreIndices) : FTableau(ANombreIndices) {}

  size_t GetCount() const { return FTableau.GetCount(); }
  const TTableauDomaine& Tableau() const { return FTableau; }
  const TypeDomaine& GetDomaine(size_t AIndice) const { return FTableau.GetDomaine(AIndice); }
  void Ajouter(int32_t ASemaine, size_t AIndice) {
    Noter(AIndice);
    FTableau.Ajouter(ASemaine, AIndice);
  }
  void Ajouter(const TypeDomaine& ADomaine, size_t AIndice) {
    Noter(AIndice);
    FTableau.Ajouter(ADomaine, AIndice);
  }
  void Vider() {
    for (size_t indice = FPremier; indice < FApresDernier; ++indice)
      FTableau.SetDomaine(indice, TypeDomaine::Vide());
    FPremier = 0;
    FApresDernier = 0;
  }

 private:
  void Noter(size_t AIndice) {
    if (FPremier == FApresDernier) {
      FPremier = AIndice;
      FApresDernier = AIndice + 1;
    } else {
      FPremier = std::min(FPremier, AIndice);
      FApresDernier = std::max(FApresDernier, AIndice + 1);
    }
  }

  TTableauDomaine FTableau;
  // The places written lie in [FPremier, FApresDernier); none when both are equal.
  size_t FPremier = 0;
  size_t FApresDernier = 0;
};

}  // namespace calvane
