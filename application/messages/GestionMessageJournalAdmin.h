#pragma once

#include "application/journaux/I_AdminJournalEvenement.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

// The server's answer to a message box: the message goes to the administrators' journal,
// nobody is asked, and the answer is OK. An echo, when given, shows it too (the console of a
// server started by hand, or the service manager's journal).
class TGestionMessageJournalAdmin : public TObjetInterfacable,
                                    public virtual IGestionMessageSimple {
  CALVANE_CLASSE(TGestionMessageJournalAdmin, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)

 public:
  static constexpr const char* kCategorie = "TRACE";

  TGestionMessageJournalAdmin(TRef<IAdminJournalEvenement> AJournal, bool ADrapeau,
                              TRef<IGestionMessageSimple> AEcho = nullptr)
      : FJournal(std::move(AJournal)), FDrapeau(ADrapeau), FEcho(std::move(AEcho)) {}

  int32_t MessageSimple(int32_t AGenre, const std::string& AMessage, const std::string& ATitre,
                        int32_t ATypeMessage, uint16_t ABoutons, int32_t AValeur, bool ADrapeau1,
                        bool ADrapeau2) override;
  int32_t MessageTemporise(const std::string& AMessage, const std::string& ATitre, int32_t ADelai,
                           int32_t ATypeMessage, uint16_t ABoutons, bool ADrapeau) override;
  bool Drapeau() const { return FDrapeau; }

 private:
  int32_t Journaliser(const std::string& AMessage, const std::string& ATitre);

  TRef<IAdminJournalEvenement> FJournal;
  bool FDrapeau;
  TRef<IGestionMessageSimple> FEcho;
};

}  // namespace calvane
