#pragma once

#include <deque>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "admin/pages/VclSaisiePort.h"
#include "admin/tests/fenetre/ServeursAdministresEssai.h"

namespace calvane::essai {

// One stand-in web server whose manager is of the web-server kind, what it was asked, and the
// in-place entries answered from a queue.
class PagesServeurHttpEssai : public ServeursAdministresEssai {
 protected:
  PagesServeurHttpEssai() {
    FServeurHttp = true;
    FSortie = FEnv.Dossier() + "/sortie.txt";
  }

  // The one web server, connected, its caches read.
  TGestionServeurAdministreServeurHttpCalvane* Serveur(const std::vector<std::string>& AOptions) {
    LancerServeur("CalvaneA", "Alpha", {}, AOptions);
    CreerListe();
    if (FServeurs->GetServeurs().size() != 1) return nullptr;
    auto* serveur =
        dynamic_cast<TGestionServeurAdministreServeurHttpCalvane*>(FServeurs->GetServeurs()[0]);
    if (serveur == nullptr) return nullptr;
    FVerrou->SetServeurCourant(serveur);
    // The pages show once the super-user is known: the server's setters need the session key.
    if (!serveur->AuthentifierSuperUtilisateur()) return nullptr;
    serveur->ConnexionServeurSecondaire().Actualiser();
    serveur->PublicationServeurHttp().Actualiser();
    return serveur;
  }

  // The stand-in's lines but the labels' readings.
  std::vector<std::string> Sortie() const {
    std::vector<std::string> lignes;
    std::ifstream flux(FSortie);
    for (std::string ligne; std::getline(flux, ligne);)
      if (ligne != "LIBELLES") lignes.push_back(ligne);
    return lignes;
  }

  // The in-place entries typed by the test: each answer in turn, none cancels.
  TypeSaisieTexteEnPlace Saisie() {
    return [this](QWidget&, std::string& ATexte, int32_t ALongueurMax) {
      FLongueursMax.push_back(ALongueurMax);
      if (FSaisies.empty() || !FSaisies.front()) return false;
      ATexte = *FSaisies.front();
      FSaisies.pop_front();
      return true;
    };
  }

  std::deque<std::optional<std::string>> FSaisies;
  std::vector<int32_t> FLongueursMax;
};

}  // namespace calvane::essai
