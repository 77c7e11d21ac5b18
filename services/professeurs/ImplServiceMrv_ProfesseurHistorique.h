#pragma once

// The history teachers: made when a teacher with assessment data to keep goes, and deleted with
// their authorship given back to the administration and their evaluation histories. Main
// thread only.

#include "services/interfaces/professeurs/ServiceProfesseurHistorique.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceProfesseurHistorique : public TServiceMorvex,
                                     public virtual IServiceProfesseurHistorique {
  CALVANE_CLASSE(TServiceProfesseurHistorique, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceProfesseurHistorique)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_PROFESSEUR_HISTORIQUE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceProfesseurHistorique(CALVANE_PP_DECLARER_OPERATION_PROFESSEUR_HISTORIQUE)
#undef CALVANE_PP_DECLARER_OPERATION_PROFESSEUR_HISTORIQUE
};

}  // namespace calvane
