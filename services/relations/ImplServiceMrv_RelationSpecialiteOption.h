#pragma once

// The service of the options of a speciality; a link goes with the option–establishment links
// made from it. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "storage/tables/orientation/ServiceRelationSpecialiteOption.h"

namespace calvane {

using TServiceLienRelationSpecialiteOption =
    TServiceLienMrv<IServiceRelationSpecialiteOption, TXiRelationSpecialiteOption>;

class TServiceRelationSpecialiteOption : public TServiceLienRelationSpecialiteOption,
                                         public virtual IServiceRelationSpecialiteOption {
  CALVANE_CLASSE(TServiceRelationSpecialiteOption, TServiceLienRelationSpecialiteOption)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationSpecialiteOption)

 public:
  using TServiceLienRelationSpecialiteOption::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // The option is tested before the speciality.
  void Creer(uint32_t ANumeroOption, uint32_t ANumeroSpecialite, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationSpecialiteOption) override;
};

}  // namespace calvane
