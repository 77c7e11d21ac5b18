#pragma once

// The records of the exchanges of each teacher's grade-book base: how it travelled and, each way,
// how much it carried, when and by whom. It transfers nothing itself. Main thread only.

#include "services/interfaces/professeurs/ServiceBasesProfesseurs.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceBasesProfesseurs : public TServiceMorvex, public virtual IServiceBasesProfesseurs {
  CALVANE_CLASSE(TServiceBasesProfesseurs, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceBasesProfesseurs)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_BASES_PROFESSEURS(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceBasesProfesseurs(CALVANE_PP_DECLARER_OPERATION_BASES_PROFESSEURS)
#undef CALVANE_PP_DECLARER_OPERATION_BASES_PROFESSEURS
};

}  // namespace calvane
