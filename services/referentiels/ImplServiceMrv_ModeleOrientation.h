#pragma once

// The service of the orientation statistics' display models. Main thread only.

#include "services/referentiels/ServiceMrv_ModeleOrientation.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienModeleOrientation =
    TServiceLienMrv<IServiceModeleOrientation, TXiModeleOrientation>;

class TServiceModeleOrientation : public TServiceLienModeleOrientation,
                                  public virtual IServiceModeleOrientation {
  CALVANE_CLASSE(TServiceModeleOrientation, TServiceLienModeleOrientation)
  CALVANE_INTERFACES(TServiceMorvex, IServiceModeleOrientation)

 public:
  using TServiceLienModeleOrientation::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeModeleOrientation& AModeleOrientation, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  // Without the modifiable test: a predefined model can be rewritten this way.
  void Modifier(uint32_t ANumeroModeleOrientation,
                TypeModeleOrientation& AModeleOrientation) override;
  void Supprimer(uint32_t ANumeroModeleOrientation) override;
};

}  // namespace calvane
