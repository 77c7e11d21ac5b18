#pragma once

// The national staff database's teachers of each establishment of the base: plain setters, a
// deletion that takes what hangs on the row, and the move of several establishments' rows to
// one, a row already there for the same individual taking the duties of the one that cannot
// move. Main thread only.

#include "services/interfaces/professeurs/ServiceProfesseurGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceProfesseurGEP : public TServiceMorvex, public virtual IServiceProfesseurGEP {
  CALVANE_CLASSE(TServiceProfesseurGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceProfesseurGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_PROFESSEUR_GEP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceProfesseurGEP(CALVANE_PP_DECLARER_OPERATION_PROFESSEUR_GEP)
#undef CALVANE_PP_DECLARER_OPERATION_PROFESSEUR_GEP
};

}  // namespace calvane
