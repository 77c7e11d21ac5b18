#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <string>

#include "application/administration/I_ServicesAdministrationApplicatif.h"
#include "application/rapports/ServiceRapportErreur.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

struct IGestionRapportErreur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2B8E6C31-947D-4A05-B3F2-5D1C08E7A964}");
  // Gathers the data of the error and posts a report; never raises.
  virtual void EnvoyerRapport(std::exception_ptr AErreur, const std::string& ACommentaire,
                              std::chrono::system_clock::time_point ADate) = 0;
};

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
class TGestionRapportErreurService : public TObjetInterfacable,
                                     public virtual IGestionRapportErreur {
  CALVANE_CLASSE(TGestionRapportErreurService, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionRapportErreur)

 public:
  static constexpr const char* KOrigine = "TApplicationServeurMrv.OnGestionExceptionApplication";

  explicit TGestionRapportErreurService(TComposantsRapportErreur AComposants);
  ~TGestionRapportErreurService() override;

  void OnGestionExceptionApplication(std::exception_ptr AErreur);
  void EnvoyerRapport(std::exception_ptr AErreur, const std::string& ACommentaire,
                      std::chrono::system_clock::time_point ADate) override;
  // The server shows nothing.
  virtual std::string AffichageCourant() { return {}; }

  // "<class> - <message> - <address in 8 hexadecimal digits>".
  static std::string TexteErreur(std::exception_ptr AErreur);

 private:
  TComposantsRapportErreur FComposants;
  TServiceRapportErreur FService;
};

}  // namespace calvane
