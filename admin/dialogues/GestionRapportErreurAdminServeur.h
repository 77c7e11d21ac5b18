#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <string>

#include "shared/application/GestionRapportErreur.h"

namespace calvane {

// Sends one report: the error, what the user said of it, when it happened. Never raises.
using TypeEnvoiRapportErreurAdmin =
    std::function<void(std::exception_ptr AErreur, const std::string& ACommentaire,
                       std::chrono::system_clock::time_point ADate)>;
using TypeHorlogeRapportErreur = std::function<std::chrono::system_clock::time_point()>;

// The administration program's handler of the errors that reach its main loop: each is shown in
// an information box that offers to send a report after the user described the circumstances.
// Main thread.
class TGestionRapportErreurAdminServeur : public TGestionRapportErreur {
  CALVANE_CLASSE(TGestionRapportErreurAdminServeur, TGestionRapportErreur)

 public:
  // The report is made by the base and posted to the report endpoint (AEnvoiDocument null: by
  // a secondary-thread HTTP request).
  TGestionRapportErreurAdminServeur(TRef<IInformationApplication> AInformation,
                                    TypeEnvoiRapportErreur AEnvoiDocument,
                                    TypeHorlogeRapportErreur AHorloge = nullptr);
  // The report goes to AEnvoi; null: the box offers no report.
  explicit TGestionRapportErreurAdminServeur(TypeEnvoiRapportErreurAdmin AEnvoi,
                                             TypeHorlogeRapportErreur AHorloge = nullptr);

  void OnGestionExceptionApplication(std::exception_ptr AErreur);
  // The text of the error as the box shows it.
  static std::string MessageErreur(std::exception_ptr AErreur);

 private:
  void EnvoyerRapportSaisi();

  TypeEnvoiRapportErreurAdmin FEnvoi;
  TypeHorlogeRapportErreur FHorloge;
  std::exception_ptr FErreur;
  std::chrono::system_clock::time_point FDate;
};

}  // namespace calvane
