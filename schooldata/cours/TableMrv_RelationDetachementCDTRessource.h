#pragma once

// The resources of a detached homework-book entry, with the weeks and the
// subject of each.

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/groupes/EnsemblesRessources.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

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
  TXiRelationDetachementCDTRessource();

  // The detached lessons the resource belongs to: through every link with ATousDomaines, else
  // through the links sharing a week with ADomaine.
  TypeEnsembleCardinal DetachementsDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                               bool ATousDomaines, const TypeDomaine& ADomaine);
  // One sorted set per kind of the resources of its links meeting the weeks.
  TypeEnsemblesRessources RessourcesDeDetachementParGenre(uint32_t ADetachement,
                                                          const TypeDomaine& ADomaine);

 private:
  TIndex* FIndexRessource;
  TIndex* FIndexDetachement;
  TIndex* FIndexMatiere;
};

void EnregistrerTableMrv_RelationDetachementCDTRessource(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
