#include "application/connexion/TelechargeurRuzBaseServeurPublie.h"

namespace calvane {

TTelechargeurRuzBaseServeurPublie::TTelechargeurRuzBaseServeurPublie(
    TRef<IGestionCacheRuzBase> ACache, std::string AIdentifiantBase,
    TRef<IGestionnaireTransfertFluxClient> AClient, int32_t AConnexion)
    : FCache(std::move(ACache)),
      FIdentifiantBase(std::move(AIdentifiantBase)),
      FClient(std::move(AClient)),
      FConnexion(AConnexion) {}

void TTelechargeurRuzBaseServeurPublie::Telecharger(uint32_t ANumeroUtilisateur, int32_t, int32_t,
                                                    int32_t AMode, std::string& ANomBase,
                                                    TMemoryStream& AFluxBase,
                                                    TMemoryStream& AFluxParametres) {
  ANomBase.clear();
  const TypeVoieTransfert voie{*FClient, FConnexion, FProgression};
  TUtilitairesTransfertBase::RecupererBaseEtParametresUtilisateur(
      voie, FCache.get(), FIdentifiantBase, FDonneesFiltrees, FGenreUtilisateur, ANumeroUtilisateur,
      0, static_cast<uint8_t>(AMode), AFluxBase, AFluxParametres);
}

}  // namespace calvane
