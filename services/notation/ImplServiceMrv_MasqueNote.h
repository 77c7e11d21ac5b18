#pragma once

// The masks of pupils' grades. Main thread only.

#include "services/notation/ServiceMrv_MasqueNote.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceMasqueNote : public TServiceMorvex, public virtual IServiceMasqueNote {
  CALVANE_CLASSE(TServiceMasqueNote, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMasqueNote)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroNoteDEleve, TypeNote AMasque, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroMasqueNote, TypeNote AMasqueNote) override;
  void Supprimer(uint32_t ANumeroMasqueNote) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
