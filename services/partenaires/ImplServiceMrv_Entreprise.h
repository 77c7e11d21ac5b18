#pragma once

// The host companies: field setters, contact details through the contacts' service (a company
// without a live contact row gets a new one), trades replaced through their links' service, the
// head office forwarded to its own service, and a deletion that takes the company's offers,
// internships, tutors, trade links and contact row with it in one transaction. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "services/entreprises/ServiceMrv_Entreprise.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceEntreprise : public TServiceMorvex, public virtual IServiceEntreprise {
  CALVANE_CLASSE(TServiceEntreprise, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceEntreprise)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_OPERATION_ENTREPRISE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceEntreprise(CALVANE_PP_DECLARER_OPERATION_ENTREPRISE)
#undef CALVANE_PP_DECLARER_OPERATION_ENTREPRISE

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
