#include "application/messages/GestionMessageJournalAdmin.h"

namespace calvane {

int32_t TGestionMessageJournalAdmin::Journaliser(const std::string& AMessage,
                                                 const std::string& ATitre) {
  if (FJournal) {
    try {
      FJournal->AjouterEvenement(kCategorie, 0, ATitre + "-" + AMessage);
    } catch (const std::exception&) {
      // A journal that cannot be written must not stop the one who reports.
    }
  }
  return KReponseOK;
}

int32_t TGestionMessageJournalAdmin::MessageSimple(int32_t AGenre, const std::string& AMessage,
                                                   const std::string& ATitre, int32_t ATypeMessage,
                                                   uint16_t ABoutons, int32_t AValeur,
                                                   bool ADrapeau1, bool ADrapeau2) {
  if (FEcho)
    FEcho->MessageSimple(AGenre, AMessage, ATitre, ATypeMessage, ABoutons, AValeur, ADrapeau1,
                         ADrapeau2);
  return Journaliser(AMessage, ATitre);
}

int32_t TGestionMessageJournalAdmin::MessageTemporise(const std::string& AMessage,
                                                      const std::string& ATitre, int32_t ADelai,
                                                      int32_t ATypeMessage, uint16_t ABoutons,
                                                      bool ADrapeau) {
  if (FEcho) FEcho->MessageTemporise(AMessage, ATitre, ADelai, ATypeMessage, ABoutons, ADrapeau);
  return Journaliser(AMessage, ATitre);
}

}  // namespace calvane
