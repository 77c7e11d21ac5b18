#pragma once

// The cousins of a resource: the other courses that occupy it, found through
// the course-resource relations, as (relation, weeks) pairs; and the weeks of
// each resource of a course. Main thread; RessourcesDeCours is not
// re-entrant (one pooled result).

#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/collections/CardinalDomaine.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TBaseXiMrv;

// The process-wide dictionary that RessourcesDeCours answers in.
class UTPoolDomainePar : public TDomaineParRessource {
 public:
  static UTPoolDomainePar& Instance();
  // Freed at program end.
  static void Liberer();
  void Vider() { static_cast<TDomaineParRessource&>(*this) = TDomaineParRessource(); }
};

// The relations of the courses of the resource and of the resources linked
// to it, meeting the weeks and of the statuses, each with its weeks there.
// ASiennes, when given, holds every relation of the resource itself, already
// read from the relation index.
void RelationsCousinsDeRessource(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                                 TypeGenreRessource AGenre, uint32_t ANumero,
                                 const TypeEnsembleStatut& AStatuts, const TypeDomaine& ADomaine,
                                 bool AAvecLiees, TypeListeCardinalDomaine& AListe,
                                 const std::vector<uint32_t>* ASiennes = nullptr);
// The relations of the course's siblings with the class parts sharing pupils
// with the part.
void RelationsCousinsParElevesCommuns(TBaseXiMrv& ABase, uint32_t ANumeroPartie,
                                      uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                      TypeListeCardinalDomaine& AListe);
void RelationsCousinsDeCours(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                             uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                             const TypeEnsembleStatut& AStatuts, bool AAvecLiees,
                             TypeListeCardinalDomaine& AListe);
// Valid until the next call.
const TDomaineParRessource& RessourcesDeCours(TBaseXiMrv& ABase, uint32_t ANumeroCours,
                                              const TypeDomaine& ADomaine);

}  // namespace calvane
