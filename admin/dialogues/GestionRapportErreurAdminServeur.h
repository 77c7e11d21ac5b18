#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <string>

namespace calvane {

// Sends one report: the error, what the user said of it, when it happened. Never raises.
using TypeEnvoiRapportErreurAdmin =
    std::function<void(std::exception_ptr AErreur, const std::string& ACommentaire,
                       std::chrono::system_clock::time_point ADate)>;

// The administration program's handler of the errors that reach its main loop: each is shown in
// an information box that offers, when a sender is given, to send a report after the user
// described the circumstances. Main thread.
class TGestionRapportErreurAdminServeur {
 public:
  explicit TGestionRapportErreurAdminServeur(
      TypeEnvoiRapportErreurAdmin AEnvoi,
      std::function<std::chrono::system_clock::time_point()> AHorloge = nullptr);

  void OnGestionExceptionApplication(std::exception_ptr AErreur);
  // The text of the error as the box shows it.
  static std::string MessageErreur(std::exception_ptr AErreur);

 private:
  void EnvoyerRapport();

  TypeEnvoiRapportErreurAdmin FEnvoi;
  std::function<std::chrono::system_clock::time_point()> FHorloge;
  std::exception_ptr FErreur;
  std::chrono::system_clock::time_point FDate;
};

}  // namespace calvane
