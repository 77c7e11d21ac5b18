#pragma once

// The grades of pupils: each change runs in a transaction with its mask, so a grade never
// stays without the mask its caller asked for. Main thread only.

#include "services/interfaces/notation/ServiceNoteDEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceNoteDEleve : public TServiceMorvex, public virtual IServiceNoteDEleve {
  CALVANE_CLASSE(TServiceNoteDEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceNoteDEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(TypeNote ANote, TypeNote AMasque, uint32_t ANumeroEleve, uint32_t ANumeroDevoir,
             bool AMAJDevoir, uint32_t& ANumeroCree) override;
  void ModifierValeur(uint32_t ANumeroNoteDEleve, TypeNote ANote, TypeNote AMasque,
                      bool AMAJDevoir) override;
  void Supprimer(uint32_t ANumeroNoteDEleve, bool AAvecMAJDevoir) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
