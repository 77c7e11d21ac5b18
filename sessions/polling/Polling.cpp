#include "sessions/polling/Polling.h"

#include <algorithm>

#include "http/echanges/I_ConnexionHttp.h"
#include "platform/aleatoire/OctetsAleatoires.h"

namespace calvane {

TPolling::TPolling(const THorlogeSessions& AHorloge)
    : FHorloge(AHorloge),
      FTickDepart(AHorloge.TicksMillisecondes()),
      FDureeDeVie(TirerDureeDeVie()) {
  NouvelleRacine();
}

int64_t TPolling::TirerDureeDeVie() {
  // 28,000 to 29,499 ms; the bias of a 32-bit draw modulo 1,500 is negligible.
  uint32_t tirage = 0;
  RemplirOctetsAleatoires(reinterpret_cast<uint8_t*>(&tirage), sizeof tirage);
  return 28000 + static_cast<int64_t>(tirage % 1500);
}

void TPolling::NouvelleRacine() {
  FJRacine = boost::json::object();
  FJRacine["T"] = boost::json::array();
}

void TPolling::Notification(std::string_view AIdentifiant, boost::json::value AContenu) {
  boost::json::object notification;
  notification["T"] = AIdentifiant;
  notification["C"] = std::move(AContenu);
  FJRacine["T"].get_array().push_back(std::move(notification));
  FPretAEnvoyer = true;
  if (FReveil) FReveil();
}

void TPolling::ReceptionSaisie(std::string_view AIdSaisie, boost::json::value ARapport) {
  boost::json::object contenu;
  contenu["id"] = AIdSaisie;
  contenu["donnees"] = std::move(ARapport);
  Notification("ReponseSaisie", std::move(contenu));
}

void TPolling::SetModeExclusif(bool AActif) {
  boost::json::object notification;
  notification["T"] = "modification_ModeExclusif";
  notification["C"] = AActif;
  FModeExclusif = std::move(notification);
  FPretAEnvoyer = true;
  if (FReveil) FReveil();
}

void TPolling::Traiter(IConnexionHttp& AConnexion, std::optional<boost::json::object>& AReponse) {
  AReponse.reset();
  int64_t maintenant = FHorloge.TicksMillisecondes();
  if (!AConnexion.GetReponseDifferee()) FTickDepart = maintenant;
  if (!FPretAEnvoyer && maintenant - FTickDepart > FDureeDeVie) FPretAEnvoyer = true;
  if (!FPretAEnvoyer) {
    AConnexion.SetReponseDifferee(true);
    FReveil = AConnexion.GetReveilReponseDifferee();
    // Just past the lifetime, which must have been exceeded.
    const int64_t reste = FDureeDeVie - (maintenant - FTickDepart) + 1;
    AConnexion.RelancerReponseDiffereeDans(
        static_cast<uint32_t>(std::clamp<int64_t>(reste, 1, UINT32_MAX)));
    return;
  }
  FReveil = nullptr;
  AConnexion.SetReponseDifferee(false);
  if (FModeExclusif) {
    FJRacine["T"].get_array().push_back(std::move(*FModeExclusif));
    FModeExclusif.reset();
  }
  AReponse = std::move(FJRacine);
  NouvelleRacine();
  FPretAEnvoyer = false;
  FDureeDeVie = TirerDureeDeVie();
}

}  // namespace calvane
