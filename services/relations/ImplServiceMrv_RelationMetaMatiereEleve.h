#pragma once

// The service of the meta-subjects followed by pupils. Main thread only.

#include "services/interfaces/matieres/ServiceRelationMetaMatiereEleve.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationMetaMatiereEleve =
    TServiceLienMrv<IServiceRelationMetaMatiereEleve, TXiRelationMetaMatiereEleve>;

class TServiceRelationMetaMatiereEleve : public TServiceLienRelationMetaMatiereEleve,
                                         public virtual IServiceRelationMetaMatiereEleve {
  CALVANE_CLASSE(TServiceRelationMetaMatiereEleve, TServiceLienRelationMetaMatiereEleve)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationMetaMatiereEleve)

 public:
  using TServiceLienRelationMetaMatiereEleve::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void Creer(uint32_t ANumeroMetaMatiere, uint32_t ANumeroEleve, uint32_t ANumeroService,
             uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerTableauPourTableauEleve(const std::vector<uint32_t>& ATableauEleves,
                                               uint32_t ANumeroMetaMatiere, uint32_t ANumeroService,
                                               uint32_t ANumeroMatiere,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierMetaMatiere(uint32_t ANumeroRelationMetaMatiereEleve,
                           uint32_t ANumeroMetaMatiere) override;
  TRef<IResultat> ModifierMetaMatiereTableau(
      const std::vector<uint32_t>& ATableauRelationMetaMatiereEleve, uint32_t ANumeroMetaMatiere,
      TypeOptionOperationTableau AOption) override;
  void ModifierService(uint32_t ANumeroRelationMetaMatiereEleve, uint32_t ANumeroService) override;
  TRef<IResultat> ModifierServiceTableau(
      const std::vector<uint32_t>& ATableauRelationMetaMatiereEleve, uint32_t ANumeroService,
      TypeOptionOperationTableau AOption) override;
  void ModifierMatiere(uint32_t ANumeroRelationMetaMatiereEleve, uint32_t ANumeroMatiere) override;
  void Supprimer(uint32_t ANumeroRelationMetaMatiereEleve) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationMetaMatiereEleve,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
