#pragma once

// The service of the meta-subjects of the levels. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "storage/tables/matieres/ServiceRelationNiveauMetaMatiere.h"

namespace calvane {

using TServiceLienRelationNiveauMetaMatiere =
    TServiceLienMrv<IServiceRelationNiveauMetaMatiere, TXiRelationNiveauMetaMatiere>;

class TServiceRelationNiveauMetaMatiere : public TServiceLienRelationNiveauMetaMatiere,
                                          public virtual IServiceRelationNiveauMetaMatiere {
  CALVANE_CLASSE(TServiceRelationNiveauMetaMatiere, TServiceLienRelationNiveauMetaMatiere)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationNiveauMetaMatiere)

 public:
  using TServiceLienRelationNiveauMetaMatiere::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeRelationNiveauMetaMatiere& ARelationNiveauMetaMatiere,
                      uint32_t& ANumeroCree) override;
  void AffecterNiveauALaMetaMatiere(uint32_t ANumeroNiveau, uint32_t ANumeroMetaMatiere,
                                    uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationNiveauMetaMatiere) override;
};

}  // namespace calvane
