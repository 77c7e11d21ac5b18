#pragma once

// Asks the data server for the published base (through the local cache when it
// holds a copy: only what changed then travels) and for the user parameters.

#include <cstdint>
#include <string>
#include <vector>

#include "application/telechargement/GestionCacheRuzBase.h"
#include "application/transferts/GestionnaireTransfertFluxClient.h"

namespace calvane {

// The interlocutor number of the data server.
inline constexpr int32_t kInterlocuteurServeurDonnees = 1;

// Where the transfers go.
struct TypeVoieTransfert {
  IGestionnaireTransfertFluxClient& Client;
  int32_t Connexion = kInterlocuteurServeurDonnees;
  IProgression* Progression = nullptr;
};

class TUtilitairesTransfertBase {
 public:
  TUtilitairesTransfertBase() = delete;

  static void RecupererBaseEtParametresUtilisateur(
      const TypeVoieTransfert& AVoie, IGestionCacheRuzBase* ACache,
      const std::string& AIdentifiantBase, const std::vector<std::string>& ADonneesFiltrees,
      uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, uint32_t AIdentUtilisateurEtendu,
      uint8_t AGenreClient, TMemoryStream& AFluxBase, TMemoryStream& AFluxUtil);
  static void RecupererParametresUtilisateur(const TypeVoieTransfert& AVoie,
                                             uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                             uint32_t AIdentUtilisateurEtendu, uint8_t AGenreClient,
                                             TypeGenreBaseDemandee AGenreBase,
                                             const std::string& AIdentifiantBase,
                                             TMemoryStream& AFluxUtil);
  // The base's header text, then its image as one size-prefixed block. A copy
  // in the cache is completed from the data server's minimal flux; a rebuild
  // that fails asks the whole base once more, without the cache. The image
  // received goes to the cache.
  static void RecupererBase(const TypeVoieTransfert& AVoie, IGestionCacheRuzBase* ACache,
                            TMemoryStream& AFlux, const std::vector<std::string>& ADonneesFiltrees,
                            const std::string& AIdentifiantBase);
};

}  // namespace calvane
