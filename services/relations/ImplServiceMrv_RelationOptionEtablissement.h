/*
 * Declares a link service that takes its constructors and shared behaviour from TServiceLienMrv
 * and adds a descriptor, a creation, a removal and a removal by list. The table type is fixed
 * once, in the alias of the base class.
 */
#pragma once

// The service of the options offered by establishments. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "services/relations/ServiceMrv_RelationOptionEtablissement.h"

namespace calvane {

using TServiceLienRelationOptionEtablissement =
    TServiceLienMrv<IServiceRelationOptionEtablissement, TXiRelationOptionEtablissement>;

class TServiceRelationOptionEtablissement : public TServiceLienRelationOptionEtablissement,
                                            public virtual IServiceRelationOptionEtablissement {
  CALVANE_CLASSE(TServiceRelationOptionEtablissement, TServiceLienRelationOptionEtablissement)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationOptionEtablissement)

 public:
  using TServiceLienRelationOptionEtablissement::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  // Forwards to the static method, so code holding an instance and code knowing just the type read
  // the same descriptor.
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // The new row's number comes back through ANumeroCree, as the method itself returns nothing.
  void Creer(uint32_t ANumeroRelationSpecialiteOption, uint32_t ANumeroEtablissement,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationOptionEtablissement) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationOptionEtablissement,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
