/*
 * Fetches the published base and the user parameters from the data server into streams supplied by
 * the caller. For the base, the fingerprints of a cached copy go with the request; the server's
 * reply is then either a full flux, passed on as it is, or a minimal one rebuilt against that
 * copy. In both cases the caller gets the same layout: header text, image length, image bytes. The
 * two single fetches leave the streams where writing ended; only the combined method rewinds them.
 */
#include "application/telechargement/UtilitairesTransfertBase.h"

#include "foundation/serialisation/BinaryFormatter.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

// Replaces the former content. An empty span leaves the stream empty without passing a possibly
// null pointer to WriteBuffer.
void Remplir(TMemoryStream& AFlux, std::span<const uint8_t> AOctets) {
  AFlux.Clear();
  if (!AOctets.empty()) AFlux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
}

// The image of a full base flux: after the header text and the length.
std::vector<uint8_t> ImageDuFlux(std::span<const uint8_t> AFlux) {
  TMemoryStream flux(std::string_view(reinterpret_cast<const char*>(AFlux.data()), AFlux.size()));
  TBinaryFormatter formateur(flux);
  std::string entete;
  int32_t taille = 0;
  formateur.LireString(entete);
  formateur.LireInteger(taille);
  // The announced length must match the remaining bytes exactly: 5 announced with 6 left gives an
  // empty image, which RecupererBase does not put in the cache.
  if (taille < 0 || taille != flux.Restant()) return {};
  std::vector<uint8_t> image(static_cast<size_t>(taille));
  if (taille > 0) formateur.LireOctets(image.data(), taille);
  return image;
}

}  // namespace

void TUtilitairesTransfertBase::RecupererBaseEtParametresUtilisateur(
    const TypeVoieTransfert& AVoie, IGestionCacheRuzBase* ACache,
    const std::string& AIdentifiantBase, const std::vector<std::string>& ADonneesFiltrees,
    uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, uint32_t AIdentUtilisateurEtendu,
    uint8_t AGenreClient, TMemoryStream& AFluxBase, TMemoryStream& AFluxUtil) {
  RecupererBase(AVoie, ACache, AFluxBase, ADonneesFiltrees, AIdentifiantBase);
  RecupererParametresUtilisateur(AVoie, AGenreUtilisateur, AIdentUtilisateur,
                                 AIdentUtilisateurEtendu, AGenreClient,
                                 TypeGenreBaseDemandee::GBD_BasePubliee, {}, AFluxUtil);
  // Both streams were just written, so they are put back at the start for the reader.
  AFluxBase.SetPosition(0);
  AFluxUtil.SetPosition(0);
}

// The description returned in retour is not examined; the bytes received replace the content of
// AFluxUtil.
void TUtilitairesTransfertBase::RecupererParametresUtilisateur(
    const TypeVoieTransfert& AVoie, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
    uint32_t AIdentUtilisateurEtendu, uint8_t AGenreClient, TypeGenreBaseDemandee AGenreBase,
    const std::string& AIdentifiantBase, TMemoryStream& AFluxUtil) {
  TRef<TInfosFluxParametresUtilisateur> infos = Creer<TInfosFluxParametresUtilisateur>();
  infos->FGenreUtilisateur = AGenreUtilisateur;
  infos->FIdentUtilisateur = AIdentUtilisateur;
  infos->FIdentUtilisateurEtendu = AIdentUtilisateurEtendu;
  infos->FProduit = AGenreClient;
  infos->FGenreBase = AGenreBase;
  infos->FIdentifiantBase = AIdentifiantBase;
  TRef<TInfosFlux> retour;
  Remplir(AFluxUtil,
          AVoie.Client.Recevoir(infos, AVoie.Connexion, retour, 0, AVoie.Progression, 0));
}

void TUtilitairesTransfertBase::RecupererBase(const TypeVoieTransfert& AVoie,
                                              IGestionCacheRuzBase* ACache, TMemoryStream& AFlux,
                                              const std::vector<std::string>& ADonneesFiltrees,
                                              const std::string& AIdentifiantBase) {
  // Two passes at most: the first uses the cache if there is one, the second runs only after a
  // failed rebuild. With avecCache false, cacheUtilise is false too, so that pass returns or
  // throws.
  for (bool avecCache = ACache != nullptr;; avecCache = false) {
    TRef<TInfosProductionFluxRuzBase> demande = Creer<TInfosProductionFluxRuzBase>();
    demande->FDonneesFiltrees = ADonneesFiltrees;
    std::vector<uint8_t> copie;
    std::unique_ptr<TSqueletteRuzFichier> squelette;
    const bool cacheUtilise =
        avecCache && ACache->Chercher(AIdentifiantBase, demande->FEmpreintes, copie, squelette);
    // Fingerprints sent without a usable copy could bring back a minimal flux that nothing here
    // can complete.
    if (!cacheUtilise) demande->FEmpreintes.clear();
    TRef<TInfosFlux> retour;
    const std::vector<uint8_t> recus =
        AVoie.Client.Recevoir(demande, AVoie.Connexion, retour, 0, AVoie.Progression, 0);
    // The cast also gives null when no description came back, so both a missing and an unexpected
    // one raise.
    auto* produit = dynamic_cast<TInfosFluxRuzBaseProduit*>(retour.get());
    if (!produit) throw Exception("Description du flux de la base attendue");
    // The server may answer in full even when fingerprints were sent; the flux then needs no
    // rebuild.
    if (!cacheUtilise || !produit->FFluxMinimal) {
      Remplir(AFlux, recus);
      // The test is on ACache, not avecCache: after a failed rebuild, the full image received
      // replaces the copy that did not serve.
      if (ACache) {
        const std::vector<uint8_t> image = ImageDuFlux(recus);
        if (!image.empty()) ACache->Ecrire(AIdentifiantBase, image);
      }
      return;
    }
    // The skeleton is present here, since this point is reached only after Chercher returned true
    // in this same pass.
    const std::vector<uint8_t> image = ACache->Reconstituer(recus, copie, *squelette);
    // Starts the second pass with a fresh request that carries no fingerprints. AFlux has not been
    // touched yet.
    if (image.empty()) continue;
    // A minimal flux has its header in the description, not in the bytes, so the full layout is
    // written again here: text, length, image.
    AFlux.Clear();
    TBinaryFormatter formateur(AFlux);
    formateur.EcrireString(produit->FEntete);
    formateur.EcrireInteger(static_cast<int32_t>(image.size()));
    formateur.EcrireOctets(image.data(), static_cast<int32_t>(image.size()));
    ACache->Ecrire(AIdentifiantBase, image);
    return;
  }
}

}  // namespace calvane
