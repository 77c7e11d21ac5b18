#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <string>

#include "application/administration/I_ServicesAdministrationApplicatif.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "shared/application/GestionRapportErreur.h"

namespace calvane {

// Records an error in the exception journal with its origin.
using TypeJournalException =
    std::function<void(std::exception_ptr AErreur, const std::string& AOrigine)>;

// What the server's error reports are made from; each may be absent.
struct TComposantsRapportErreur {
  TRef<IInformationApplication> Information;
  TRef<IStockagePolitiqueRapportErreur> Politique;
  TRef<IJournauxEvenements> JournauxEvenements;
  TypeJournalAdmin JournalAdmin;
  TypeJournalException JournalException;
  // The installation's customer identifier; empty when unknown.
  std::string IdClient;
  // Posts the document; null: by a secondary-thread HTTP request.
  TypeEnvoiRapportErreur Envoi;
};

// The server's handler of the errors that reach the main loop unhandled: each is journalled
// (exception journal, admin journal, event journals) and, when the policy says so, reported.
// Installed as the application's error handler for its life. Main thread.
class TGestionRapportErreurService : public TGestionRapportErreur {
  CALVANE_CLASSE(TGestionRapportErreurService, TGestionRapportErreur)

 public:
  static constexpr const char* KOrigine = "TApplicationServeurMrv.OnGestionExceptionApplication";

  explicit TGestionRapportErreurService(TComposantsRapportErreur AComposants);
  ~TGestionRapportErreurService() override;

  void OnGestionExceptionApplication(std::exception_ptr AErreur);

 private:
  TComposantsRapportErreur FComposants;
};

}  // namespace calvane
