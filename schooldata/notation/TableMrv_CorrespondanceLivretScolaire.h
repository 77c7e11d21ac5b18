#pragma once

// How a meta-subject, a service and possibly one pupil map to a kind of
// teaching in the school record booklet.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/GenreEnseignement.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeCorrespondanceLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreEnseignement GenreEnseignement = EnsCommun;
  uint32_t NumeroService = 0;
  uint32_t NumeroEleve = 0;
};
BOOST_DESCRIBE_STRUCT(TypeCorrespondanceLivretScolaire, (),
                      (Ident, NumeroMetaMatiere, GenreEnseignement, NumeroService, NumeroEleve))

class TXiCorrespondanceLivretScolaire : public TXiMrv<TypeCorrespondanceLivretScolaire> {
  CALVANE_CLASSE(TXiCorrespondanceLivretScolaire, TXiMrv<TypeCorrespondanceLivretScolaire>)

 public:
  TXiCorrespondanceLivretScolaire();

  // By pupil.
  std::vector<uint32_t> ListerParMetaMatiereEtGenre(uint32_t AMetaMatiere,
                                                    TypeGenreEnseignement AGenre);
  TypeEnsembleCardinal ServicesDeLEleve(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre,
                                        uint32_t AEleve);
  // One entry per row, by pupil: a service mapped for several pupils repeats.
  std::vector<uint32_t> ServicesDeMetaMatiereEtGenre(uint32_t AMetaMatiere,
                                                     TypeGenreEnseignement AGenre);

 private:
  TIndex* FIndexGenreMetaMatiereEleve;
};

void EnregistrerTableMrv_CorrespondanceLivretScolaire(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
