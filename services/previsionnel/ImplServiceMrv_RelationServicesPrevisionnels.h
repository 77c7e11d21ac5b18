#pragma once

// The service of the father → child links of the forecast teaching services; a link keeps the
// child's father, and its deletion makes the child its own father. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "storage/tables/previsionnel/ServiceRelationServicesPrevisionnels.h"

namespace calvane {

using TServiceLienRelationServicesPrevisionnels =
    TServiceLienMrv<IServiceRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels>;

class TServiceRelationServicesPrevisionnels : public TServiceLienRelationServicesPrevisionnels,
                                              public virtual IServiceRelationServicesPrevisionnels {
  CALVANE_CLASSE(TServiceRelationServicesPrevisionnels, TServiceLienRelationServicesPrevisionnels)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationServicesPrevisionnels)

 public:
  using TServiceLienRelationServicesPrevisionnels::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeRelationServicesPrevisionnels& ARelationServicesPrevisionnels,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroServicePere, uint32_t ANumeroServiceFils,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationServicesPrevisionnels) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;

 private:
  // The link made, then the father a father (of its own father when it has none) and the
  // child under it.
  uint32_t Lier(TypeRelationServicesPrevisionnels& ALien);
};

}  // namespace calvane
