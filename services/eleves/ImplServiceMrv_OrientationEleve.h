#pragma once

// The pupils' orientation wishes and decisions: made as given or for a pupil, kind and rank,
// rewritten keeping their Ident, a kind carried over to another within the number of wishes the
// pupil's levels allow (the target rows keep their council opinion and the parents' answer),
// deleted with the notice to the pupil's documents. Main thread only.

#include "services/interfaces/orientation/ServiceOrientationEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceOrientationEleve : public TServiceMorvex, public virtual IServiceOrientationEleve {
  CALVANE_CLASSE(TServiceOrientationEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceOrientationEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_ORIENTATION(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceOrientationEleve(CALVANE_PP_DECLARER_SURCHARGE_ORIENTATION)
#undef CALVANE_PP_DECLARER_SURCHARGE_ORIENTATION

      protected : void DeclarerProxies() override;

 private:
  // The most family wishes of the second stage that the levels of the pupil's classes of the
  // year allow.
  int32_t LimiteDemandesFamille(uint32_t ANumeroEleve);
  void Reporter(uint32_t ANumeroEleve, TypeGenreOrientation AType1, TypeGenreOrientation AType2);
};

}  // namespace calvane
