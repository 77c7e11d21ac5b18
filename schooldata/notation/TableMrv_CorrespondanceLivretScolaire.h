#pragma once

// How a meta-subject, a service and possibly one pupil map to a kind of
// teaching in the school record booklet.

#include <boost/describe.hpp>
#include <cstdint>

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
};

void EnregistrerTableMrv_CorrespondanceLivretScolaire(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
