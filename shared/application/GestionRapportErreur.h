#pragma once

#include <chrono>
#include <exception>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "shared/application/InformationApplication.h"
#include "shared/application/ServiceRapportErreur.h"

namespace calvane {

struct IGestionRapportErreur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2B8E6C31-947D-4A05-B3F2-5D1C08E7A964}");
  // Gathers the data of the error and posts a report; never raises.
  virtual void EnvoyerRapport(std::exception_ptr AErreur, const std::string& ACommentaire,
                              std::chrono::system_clock::time_point ADate) = 0;
};

// What both programs' error-report managers share: a report made from the error, the program's
// information and the machine, posted to the report endpoint. Main thread.
class TGestionRapportErreur : public TObjetInterfacable, public virtual IGestionRapportErreur {
  CALVANE_CLASSE(TGestionRapportErreur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionRapportErreur)

 public:
  // AInformation may be null; AIdClient: the installation's customer identifier, empty when
  // unknown; AEnvoi: null posts by a secondary-thread HTTP request.
  TGestionRapportErreur(TRef<IInformationApplication> AInformation, std::string AIdClient,
                        TypeEnvoiRapportErreur AEnvoi);

  void EnvoyerRapport(std::exception_ptr AErreur, const std::string& ACommentaire,
                      std::chrono::system_clock::time_point ADate) override;
  // What the program shows when the error happens; nothing by default.
  virtual std::string AffichageCourant() { return {}; }

  // "<class> - <message> - <address in 8 hexadecimal digits>".
  static std::string TexteErreur(std::exception_ptr AErreur);

 private:
  TRef<IInformationApplication> FInformation;
  std::string FIdClient;
  TServiceRapportErreur FService;
};

}  // namespace calvane
