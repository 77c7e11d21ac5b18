#pragma once

// The resources of a detached homework-book entry, with the weeks and the
// subject of each.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/groupes/EnsemblesRessources.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiDetachementCDT;
class TXiMatiere;

struct TypeRelationDetachementCDTRessource {
  uint32_t Ident = 0;
  uint32_t NumeroDetachementCDT = 0;
  uint32_t NumeroRessource = 0;
  TypeGenreRessource GenreRessource = Professeur;
  TypeDomaine DomaineRelation;
  uint32_t NumeroMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDetachementCDTRessource, (),
                      (Ident, NumeroDetachementCDT, NumeroRessource, GenreRessource,
                       DomaineRelation, NumeroMatiere))

class TXiRelationDetachementCDTRessource : public TXiMrv<TypeRelationDetachementCDTRessource> {
  CALVANE_CLASSE(TXiRelationDetachementCDTRessource, TXiMrv<TypeRelationDetachementCDTRessource>)

 public:
  static std::unique_ptr<TXiRelationDetachementCDTRessource> CreerDansBase(TBaseXi& ABase);
  TXiRelationDetachementCDTRessource(TXiDetachementCDT& ADetachements, TXiMatiere& AMatieres);

  // The detached lesson, the subject and the resource by its kind; none may be 0.
  void DeclarerReferencements() override;

  // The detached lessons the resource belongs to: through every link with ATousDomaines, else
  // through the links sharing a week with ADomaine.
  TypeEnsembleCardinal DetachementsDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                               bool ATousDomaines, const TypeDomaine& ADomaine);
  // Its links, by kind then resource.
  std::vector<uint32_t> RelationsDeDetachement(uint32_t ADetachement);
  // The resource's links, by detached lesson.
  std::vector<uint32_t> RelationsDeRessource(TypeGenreRessource AGenre, uint32_t ARessource);
  std::vector<uint32_t> RelationsDeMatiere(uint32_t AMatiere);
  // 0 for a missing link.
  uint32_t NumeroDetachementCDT(uint32_t ARelation) const;
  // Sorted: its links sharing a week with ADomaine.
  TypeEnsembleCardinal RelationsDeDetachementDansDomaine(uint32_t ADetachement,
                                                         const TypeDomaine& ADomaine);
  // Its links of the kind sharing a week with ADomaine, by resource.
  std::vector<uint32_t> RelationsDeDetachementEtGenreDansDomaine(uint32_t ADetachement,
                                                                 TypeGenreRessource AGenre,
                                                                 const TypeDomaine& ADomaine);
  // Sorted: the resources of those links.
  TypeEnsembleCardinal RessourcesDeDetachementDeGenre(uint32_t ADetachement,
                                                      TypeGenreRessource AGenre,
                                                      const TypeDomaine& ADomaine);
  // One sorted set per kind of the resources of its links meeting the weeks.
  TypeEnsemblesRessources RessourcesDeDetachementParGenre(uint32_t ADetachement,
                                                          const TypeDomaine& ADomaine);

 private:
  TXiDetachementCDT& FDetachements;
  TXiMatiere& FMatieres;
  TIndex* FIndexRessource;
  TIndex* FIndexDetachement;
  TIndex* FIndexMatiere;
};

}  // namespace calvane
