#pragma once

// The service of the subjects of the national curricula. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "services/relations/ServiceMrv_RelationMatiereMEFGEP.h"

namespace calvane {

using TServiceLienRelationMatiereMEFGEP =
    TServiceLienMrv<IServiceRelationMatiereMEFGEP, TXiRelationMatiereMEFGEP>;

class TServiceRelationMatiereMEFGEP : public TServiceLienRelationMatiereMEFGEP,
                                      public virtual IServiceRelationMatiereMEFGEP {
  CALVANE_CLASSE(TServiceRelationMatiereMEFGEP, TServiceLienRelationMatiereMEFGEP)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationMatiereMEFGEP)

 public:
  using TServiceLienRelationMatiereMEFGEP::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeRelationMatiereMEFGEP& ARelationMatiereMEFGEP,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroMatiereGEP, uint32_t ANumeroMEFGEP,
             TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) override;
  void ModifierMatiere(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ANumeroMatiereGEP) override;
  TRef<IResultat> ModifierMatiereTableau(
      const std::vector<uint32_t>& ATableauRelationsMatiereMEFGEP, uint32_t ANumeroMatiereGEP,
      TypeOptionOperationTableau AOption) override;
  void ModifierDureeService(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ADureeService) override;
  void ModifierDureeMinimum(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ADureeMinimum) override;
  void ModifierDureeMaximum(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ADureeMaximum) override;
  void ModifierDureeDedoublee(uint32_t ANumeroRelationMatiereMEFGEP,
                              uint32_t ADureeDedoublee) override;
  void ModifierModaliteDElection(uint32_t ANumeroRelationMatiereMEFGEP,
                                 TypeModaliteDElection AModaliteDElection) override;
  void Supprimer(uint32_t ANumeroRelationMatiereMEFGEP) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsMatiereMEFGEP,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
