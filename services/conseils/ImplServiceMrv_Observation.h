#pragma once

// The kinds of observation: a predefined kind is neither renamed nor deleted; a kind deleted
// takes the pupils' observations of that kind, the school-life convocation events that name
// it and its author links with it, in one transaction. Main thread only.

#include "services/conseils/ServiceMrv_Observation.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceObservation : public TServiceMorvex, public virtual IServiceObservation {
  CALVANE_CLASSE(TServiceObservation, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceObservation)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeObservation& AObservation, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroObservation, TypeObservation& AObservation) override;
  void Modifier(uint32_t ANumeroObservation, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroObservation) override;
  // Under OOT_AnnulerSiErreur the whole array stands or falls in one transaction.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauObservations,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
