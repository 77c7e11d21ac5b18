#include "application/connexion/ModuleClientDonneesServeurHttpCVL.h"

#include "application/journaux/I_AdminJournalEvenement.h"

namespace calvane {

void TModuleClientDonneesServeurHttpCVL::AfficherMessage(const std::string& ATitre,
                                                         const std::string& AMessage, bool) {
  if (TRef<IAdminJournalEvenement> journal = AdminJournalEvenement())
    journal->AjouterEvenement("HIST", 2, ATitre + " - " + AMessage);
  if (FMessages) FMessages->AfficherMessage(AMessage, ATitre);
}

}  // namespace calvane
