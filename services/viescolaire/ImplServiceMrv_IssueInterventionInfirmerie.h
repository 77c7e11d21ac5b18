#pragma once

// The reference list of the outcomes of infirmary visits: the school's own may be renamed and
// deleted, the three predefined ones never; a deleted outcome is cleared from the visits that
// named it. Main thread only.

#include "services/interfaces/eleves/ServiceIssueInterventionInfirmerie.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceIssueInterventionInfirmerie : public TServiceMorvex,
                                            public virtual IServiceIssueInterventionInfirmerie {
  CALVANE_CLASSE(TServiceIssueInterventionInfirmerie, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceIssueInterventionInfirmerie)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_ISSUE_INFIRMERIE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceIssueInterventionInfirmerie(
      CALVANE_PP_DECLARER_OPERATION_ISSUE_INFIRMERIE)
#undef CALVANE_PP_DECLARER_OPERATION_ISSUE_INFIRMERIE
};

}  // namespace calvane
