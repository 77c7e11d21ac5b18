#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "sessions/horloge/HorlogeSessions.h"

namespace calvane {

struct IConnexionHttp;

// The notifications waiting for a session's long-polling request. The request is held
// until something is queued or its lifetime (28.0 to 29.5 s, drawn again after every
// answer) has passed; the answer is {"T": [notifications, the exclusive mode last]}. A held
// request is woken by the notification queued, and asks to run again when its lifetime ends.
class TPolling {
 public:
  explicit TPolling(const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());

  void Notification(std::string_view AIdentifiant, boost::json::value AContenu);
  void ReceptionSaisie(std::string_view AIdSaisie, boost::json::value ARapport);
  // Only the latest exclusive-mode notification is kept.
  void SetModeExclusif(bool AActif);
  // Holds the connection (SetReponseDifferee) or gives the answer and lets it go.
  void Traiter(IConnexionHttp& AConnexion, std::optional<boost::json::object>& AReponse);

  int64_t DureeDeVie() const { return FDureeDeVie; }

 private:
  void NouvelleRacine();
  static int64_t TirerDureeDeVie();

  const THorlogeSessions& FHorloge;
  boost::json::object FJRacine;
  int64_t FTickDepart = 0;
  int64_t FDureeDeVie = 0;
  bool FPretAEnvoyer = false;
  std::optional<boost::json::object> FModeExclusif;
  // The held request's wake-up.
  std::function<void()> FReveil;
};

}  // namespace calvane
