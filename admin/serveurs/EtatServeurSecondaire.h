#pragma once

#include <cstdint>
#include <string>

#include "shared/administration/I_ServiceASConnexionServeurSecondaire.h"
#include "shared/administration/I_ServiceASPublicationServeurHttp.h"

namespace calvane {

// The detailed state of a server that works for a data server.
enum TypeEtatServeurSecondaire : uint8_t {
  ESS_Indetermine,
  ESS_Inactif,
  ESS_EnRechercheDeServeur,
  ESS_EnCoursDeConnexion,
  ESS_Connecte,
  ESS_NonPublie,
  ESS_Publie
};

// A command's caption and whether it may run.
struct TypeEtatCommande {
  std::string Libelle;
  bool Actif = false;
};

// The state a web server is in from its cached connection and publication (null: that cache
// is missing); without pipe connection it is undetermined.
TypeEtatServeurSecondaire SousEtatServeurHttp(bool AInterlocuteur,
                                              const TypeInfosEtatConnexionServeur* AConnexion,
                                              const TypeParametresConnexion* AParametres,
                                              const TypeInfosEtatServeur* APublication);

// The connect/disconnect command and the publish/stop command in that state.
TypeEtatCommande EtatCommandeConnexion(TypeEtatServeurSecondaire AEtat);
TypeEtatCommande EtatCommandePublication(TypeEtatServeurSecondaire AEtat);

}  // namespace calvane
