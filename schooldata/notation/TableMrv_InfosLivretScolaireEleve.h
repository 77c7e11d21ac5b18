#pragma once

// A pupil's details for the school record booklet: the level, the head's
// opinion and a comment.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeInfosLivretScolaireEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroAvisChefDetablissement = 0;
  std::string Commentaire;
};
BOOST_DESCRIBE_STRUCT(TypeInfosLivretScolaireEleve, (),
                      (Ident, NumeroEleve, NumeroNiveau, NumeroAvisChefDetablissement, Commentaire))

class TXiInfosLivretScolaireEleve : public TXiMrv<TypeInfosLivretScolaireEleve> {
  CALVANE_CLASSE(TXiInfosLivretScolaireEleve, TXiMrv<TypeInfosLivretScolaireEleve>)
};

void EnregistrerTableMrv_InfosLivretScolaireEleve(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
