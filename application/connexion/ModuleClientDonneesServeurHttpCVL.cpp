#include "application/connexion/ModuleClientDonneesServeurHttpCVL.h"

#include "application/journaux/I_AdminJournalEvenement.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

void TModuleClientDonneesServeurHttpCVL::AfficherMessage(const std::string& ATitre,
                                                         const std::string& AMessage,
                                                         bool AErreur) {
  if (TRef<IAdminJournalEvenement> journal = AdminJournalEvenement())
    journal->AjouterEvenement("HIST", 2, ATitre + " - " + AMessage);
  if (FMessages)
    FMessages->AfficherMessage(AErreur ? KGenreMessageErreur : KGenreMessageInformation, AMessage,
                               ATitre);
}

}  // namespace calvane
