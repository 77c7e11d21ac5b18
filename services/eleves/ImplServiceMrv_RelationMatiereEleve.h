#pragma once

// The pupils' optional subjects: rows made as given or from their fields, a subject changed only
// for a live one, ranks and years set, one subject given to many pupils at once, and a subject
// added to a pupil at a rank, taking the first row at or above it. Main thread only.

#include "storage/tables/matieres/ServiceRelationMatiereEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationMatiereEleve : public TServiceMorvex,
                                     public virtual IServiceRelationMatiereEleve {
  CALVANE_CLASSE(TServiceRelationMatiereEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationMatiereEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_OPTIONS(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationMatiereEleve(CALVANE_PP_DECLARER_SURCHARGE_OPTIONS)
#undef CALVANE_PP_DECLARER_SURCHARGE_OPTIONS

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
