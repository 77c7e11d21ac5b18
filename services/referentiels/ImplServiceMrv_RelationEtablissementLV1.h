#pragma once

// The service of the languages each host establishment offers; the establishment is tested before
// the language. Main thread only.

#include "services/referentiels/ServiceMrv_RelationEtablissementLV1.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationEtablissementLV1 =
    TServiceLienMrv<IServiceRelationEtablissementLV1, TXiRelationEtablissementLV1>;

class TServiceRelationEtablissementLV1 : public TServiceLienRelationEtablissementLV1,
                                         public virtual IServiceRelationEtablissementLV1 {
  CALVANE_CLASSE(TServiceRelationEtablissementLV1, TServiceLienRelationEtablissementLV1)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationEtablissementLV1)

 public:
  using TServiceLienRelationEtablissementLV1::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeRelationEtablissementLV1& ARelationEtablissementLV1,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroEtablissementAccueil, uint32_t ANumeroLV1,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationEtablissementLV1) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationEtablissementLV1,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
