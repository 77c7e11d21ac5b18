#pragma once

// The cousin level of a resource that holds one course at a time: the course
// may not meet a cousin already placed on it.

#include <cstdint>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

class TContrainteNonSimultaneiteRessource : public TContrainteIndirecteCours {
 public:
  explicit TContrainteNonSimultaneiteRessource(TBaseXiMrv* ABase);
  // Classes, class parts, and teachers and rooms of one occurrence.
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // A cousin refuses the places of its own day, save a permutable one among permutations.
  bool LitCousinsDesAutresJours() const override;
};

// A cousin's weeks of ADomaine on its frequency: A or B weeks for a course
// of those weeks, every week otherwise.
TypeDomaine SemainesFrequenceCousin(TBaseXiMrv& ABase, const TypeCours& ACousin,
                                    const TypeDomaine& ADomaine);
// What refusing beside a cousin says: locked for an imposed one.
TypeDiagnostic DiagnosticOccupationCousin(const TypeCours& ACousin);
// The occurrences of a resource, from its constraint row.
uint32_t OccurrencesRessource(TBaseXiMrv& ABase, TypeGenreRessource AGenre, uint32_t ANumero);

}  // namespace calvane
