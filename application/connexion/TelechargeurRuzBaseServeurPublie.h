#pragma once

// Downloads the server's published base and its user parameters from the data
// server, through the base cache when there is one.

#include <string>
#include <vector>

#include "application/connexion/I_TelechargeurRuzBase.h"
#include "application/telechargement/UtilitairesTransfertBase.h"

namespace calvane {

class TTelechargeurRuzBaseServeurPublie : public TObjetInterfacable,
                                          public virtual ITelechargeurRuzBase {
  CALVANE_CLASSE(TTelechargeurRuzBaseServeurPublie, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ITelechargeurRuzBase)

 public:
  // ACache may be null; AIdentifiantBase: the published base the data server named.
  TTelechargeurRuzBaseServeurPublie(TRef<IGestionCacheRuzBase> ACache, std::string AIdentifiantBase,
                                    TRef<IGestionnaireTransfertFluxClient> AClient,
                                    int32_t AConnexion = kInterlocuteurServeurDonnees);

  // AMode is the product; ANomBase comes back empty.
  void Telecharger(uint32_t ANumeroUtilisateur, int32_t AIdentServeurDonnees,
                   int32_t AIdentConnexion, int32_t AMode, std::string& ANomBase,
                   TMemoryStream& AFluxBase, TMemoryStream& AFluxParametres) override;

  IProgression* FProgression = nullptr;
  uint8_t FGenreUtilisateur = 0;

 private:
  TRef<IGestionCacheRuzBase> FCache;
  std::string FIdentifiantBase;
  std::vector<std::string> FDonneesFiltrees;
  TRef<IGestionnaireTransfertFluxClient> FClient;
  int32_t FConnexion;
};

}  // namespace calvane
