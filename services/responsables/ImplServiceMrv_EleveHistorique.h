#pragma once

// The former pupils: rows made from their names, birth date and national number, deleted when
// deletable; an array deletion that stops at its first failure is undone whole. Main thread
// only.

#include "services/interfaces/historiques/ServiceEleveHistorique.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceEleveHistorique : public TServiceMorvex, public virtual IServiceEleveHistorique {
  CALVANE_CLASSE(TServiceEleveHistorique, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceEleveHistorique)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_HISTORIQUE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceEleveHistorique(CALVANE_PP_DECLARER_SURCHARGE_HISTORIQUE)
#undef CALVANE_PP_DECLARER_SURCHARGE_HISTORIQUE

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
