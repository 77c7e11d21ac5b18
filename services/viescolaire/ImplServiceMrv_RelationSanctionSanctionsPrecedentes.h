#pragma once

// The links from a sanction to the earlier ones it revokes: linking lifts the earlier
// suspension and recomputes the sanction's end; unlinking gives the suspension back and moves
// the end back. Main thread only.

#include "services/interfaces/viescolaire/ServiceRelationSanctionSanctionsPrecedentes.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationSanctionSanctionsPrecedentes
    : public TServiceMorvex,
      public virtual IServiceRelationSanctionSanctionsPrecedentes {
  CALVANE_CLASSE(TServiceRelationSanctionSanctionsPrecedentes, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationSanctionSanctionsPrecedentes)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_OPERATION_LIEN_SANCTION(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationSanctionSanctionsPrecedentes(
      CALVANE_PP_DECLARER_OPERATION_LIEN_SANCTION)
#undef CALVANE_PP_DECLARER_OPERATION_LIEN_SANCTION

      protected : void DeclarerProxies() override;

 private:
  TXiRelationSanctionSanctionsPrecedentes& Liens() const;
};

}  // namespace calvane
