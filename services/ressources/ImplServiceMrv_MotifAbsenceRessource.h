#pragma once

// The motives of resource absences: a class's status is its groups' and parts' too; a user's
// motive takes its absences with it, a predefined one stays. Main thread only.

#include "services/interfaces/absences/ServiceMotifAbsenceRessource.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceMotifAbsenceRessource : public TServiceMorvex,
                                      public virtual IServiceMotifAbsenceRessource {
  CALVANE_CLASSE(TServiceMotifAbsenceRessource, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMotifAbsenceRessource)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEMOTIFABSENCERESSOURCE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceMotifAbsenceRessource(
      CALVANE_PP_DECLARER_OPERATION_TSERVICEMOTIFABSENCERESSOURCE)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEMOTIFABSENCERESSOURCE
};

}  // namespace calvane
