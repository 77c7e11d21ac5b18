#pragma once

#include <functional>
#include <string>

#include "shared/maj/ClientBasNiveauSvcMaj.h"
#include "shared/maj/I_ClientSvcMaj.h"

namespace calvane {

// The update client of the administration program itself: a call that lasts shows an
// interruptible wait window, and the service's request to stop the program is asked of the
// administrator for 5 seconds, refused at once while a value is being typed in place.
class TClientBasNiveauSvcMajGraphique : public TClientBasNiveauSvcMaj {
  CALVANE_CLASSE(TClientBasNiveauSvcMajGraphique, TClientBasNiveauSvcMaj)

 public:
  static constexpr int32_t KDelaiConfirmationArretMs = 5000;
  // Besides the cancel button's answer, a timed confirmation's answer taken as a cancel.
  static constexpr int32_t KReponseArretAnnule = 5;

  TClientBasNiveauSvcMajGraphique(TRef<IInformationApplication> AInformationApplication,
                                  const TypeParamClientSvcMaj& AParamDefaut,
                                  TypeEnvironnementClientSvcMaj AEnvironnement = {});

  bool ArretPossible(std::string& ARaisonRefus) override;

  // Whether an in-place entry is open (the program's entry manager by default).
  void SetSaisieEnCours(std::function<bool()> ASaisieEnCours) {
    FSaisieEnCours = std::move(ASaisieEnCours);
  }

 private:
  std::function<bool()> FSaisieEnCours;
};

// The elevated Windows-settings mode's update client: no option, hour 0, no start-up update,
// wrapped for the screens and published in the extension registry.
void EnregistrerClientSvcMajGraphiqueEleve(TRef<IInformationApplication> AInformationApplication,
                                           TypeEnvironnementClientSvcMaj AEnvironnement = {});
// The channel's tables, then the client above; an update service that cannot be reached leaves
// the client unconnected (it retries on its own).
void DemarrerClientMajModeEleve(TRef<IInformationApplication> AInformationApplication);

}  // namespace calvane
