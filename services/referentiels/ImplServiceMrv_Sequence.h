#pragma once

// The service of the named sequences of grid places. Main thread only.

#include "services/referentiels/ServiceMrv_Sequence.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienSequence = TServiceLienMrv<IServiceSequence, TXiSequence>;

class TServiceSequence : public TServiceLienSequence, public virtual IServiceSequence {
  CALVANE_CLASSE(TServiceSequence, TServiceLienSequence)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSequence)

 public:
  using TServiceLienSequence::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeSequence& ASequence, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ACode, uint32_t APlaceDebut, uint32_t ADuree,
             uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroSequence, TypeSequence& ASequence) override;
  void Supprimer(uint32_t ANumeroSequence) override;
};

}  // namespace calvane
