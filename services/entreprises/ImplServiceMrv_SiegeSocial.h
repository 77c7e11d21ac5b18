#pragma once

// The service of the companies' head offices: their contact details change in the contacts'
// service; a deleted head office leaves its contact row. Main thread only.

#include <cstdint>
#include <functional>

#include "schooldata/contacts/ServiceCoordonnees.h"
#include "services/entreprises/ServiceMrv_SiegeSocial.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienSiegeSocial = TServiceLienMrv<IServiceSiegeSocial, TXiSiegeSocial>;

class TServiceSiegeSocial : public TServiceLienSiegeSocial, public virtual IServiceSiegeSocial {
  CALVANE_CLASSE(TServiceSiegeSocial, TServiceLienSiegeSocial)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSiegeSocial)

 public:
  using TServiceLienSiegeSocial::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_SIEGESOCIAL(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceSiegeSocial(CALVANE_PP_DECLARER_OPERATION_SIEGESOCIAL)
#undef CALVANE_PP_DECLARER_OPERATION_SIEGESOCIAL

      private :
      // The head office's contact row, after the modifiable check, for one contacts' operation.
      void ModifierCoordonnee(
          uint32_t ASiegeSocial,
          const std::function<void(IServiceCoordonnees&, uint32_t)>& AChangement);
};

}  // namespace calvane
