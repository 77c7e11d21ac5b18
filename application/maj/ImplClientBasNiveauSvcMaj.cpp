#include "application/maj/ImplClientBasNiveauSvcMaj.h"

#include <array>

#include "application/modeexclusif/I_ConsultationEtatModeExclusif.h"
#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource KSModeExclusifSvcMaj{"ImplClientBasNiveauSvcMaj_SModeExclusif", 92001,
                                                "Le serveur est en mode exclusif."};

}  // namespace

bool TClientBasNiveauSvcMajNonGraphiqueAvecBase::ArretPossible(std::string& ARaisonRefus) {
  if (TRef<IConsultationEtatModeExclusif> consultation = ConsultationEtatModeExclusif();
      consultation && consultation->GetModeExclusif()) {
    ARaisonRefus = ChaineRessource(KSModeExclusifSvcMaj);
    return false;
  }
  ARaisonRefus.clear();
  return TClientBasNiveauSvcMajNonGraphique::ArretPossible(ARaisonRefus);
}

void EnregistrerClientBasNiveauSvcMaj() {
  EnregistrerClientBasNiveauSvcMajCommun();
  static constexpr std::array<TChaineRessource, 1> chaines = {KSModeExclusifSvcMaj};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
