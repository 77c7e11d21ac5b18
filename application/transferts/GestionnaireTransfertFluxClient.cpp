/*
 * Moves a whole stream through the transfer service in three steps: an announcement that fixes the
 * size and the identifier, a loop of blocks, then an end signal. Receiving fills a memory stream,
 * then decompresses it; sending compresses first, so the sizes announced and shown as progress are
 * those of the bytes that travel. Once the announcement has succeeded, both directions signal the
 * end exactly once, with success or failure.
 */
#include "application/transferts/GestionnaireTransfertFluxClient.h"

#include <algorithm>

#include "platform/compression/ZlibFlux.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

// A plain cast would wrap: 4294967296 would become 0, where the clamp gives 4294967295. Negative
// values become 0.
uint32_t ValeurProgression(int64_t AValeur) {
  return static_cast<uint32_t>(std::clamp<int64_t>(AValeur, 0, UINT32_MAX));
}

}  // namespace

TGestionnaireTransfertFluxClient::TGestionnaireTransfertFluxClient(
    TRef<IServiceTransfertFlux> AService, int64_t ATailleMaxFlux)
    : FService(AService ? std::move(AService)
                        : TRef<IServiceTransfertFlux>(Creer<TServiceTransfertFlux>())),
      FTailleMaxFlux(std::min<int64_t>(ATailleMaxFlux, INT32_MAX)) {}

std::vector<uint8_t> TGestionnaireTransfertFluxClient::Recevoir(
    const TRef<TInfosFlux>& AInfos, int32_t AConnexion, TRef<TInfosFlux>& AInfosRetour,
    int32_t AOptionAnnonce, IProgression* AProgression, int32_t AOption) {
  if (AProgression && AInfos) AProgression->SetChangeTitre(AInfos->TexteInitialisation());
  TypeResultatAnnonceFlux annonce;
  // Outside the try: until this call returns there is no identifier with which to signal an end.
  FService->DemanderInfosFlux(AInfos, AConnexion, annonce, AInfosRetour, AOptionAnnonce);
  std::vector<uint8_t> resultat;
  try {
    // Checked before the buffer is sized from it, and inside the try so that a refusal still ends
    // the announced transfer.
    if (annonce.Taille < 0 || annonce.Taille > FTailleMaxFlux)
      throw Exception("Taille de flux annoncée refusée : " + std::to_string(annonce.Taille));
    TMemoryStream recu;
    recu.SetSize(annonce.Taille);
    recu.SetPosition(0);
    if (AProgression) {
      AProgression->SetValeurMin(0);
      AProgression->SetValeurMax(ValeurProgression(annonce.Taille));
      if (AInfos) AProgression->SetChangeTitre(AInfos->TexteTransfert());
    }
    // The position alone drives the loop, so each call must advance it. With full blocks of 65536,
    // a stream of 150000 bytes takes three calls, the last for 18928.
    while (recu.Position() < annonce.Taille) {
      const int64_t avant = recu.Position();
      FService->DemanderFlux(AConnexion, AOption, recu, FTailleBloc, annonce.Identifiant);
      if (AProgression) AProgression->Progresser(ValeurProgression(recu.Position() - avant));
    }
    const std::string_view octets = recu.Octets();
    const auto* donnees = reinterpret_cast<const uint8_t*>(octets.data());
    // The caller's description decides, not the one returned. Without a description the bytes are
    // taken as compressed; an empty stream is not decompressed and gives an empty result.
    if (AInfos && AInfos->SansCompression())
      resultat.assign(donnees, donnees + octets.size());
    else if (!octets.empty())
      resultat = DecompresserZlib(donnees, octets.size(), static_cast<size_t>(FTailleMaxFlux));
  } catch (...) {
    // A failure of the signal is swallowed so that the caller receives the error that stopped the
    // transfer.
    try {
      FService->SignalerFinReception(AConnexion, AOption, false, annonce.Identifiant);
    } catch (...) {
    }
    throw;
  }
  // Kept out of the try: if this signal raises, no second one reporting failure follows.
  FService->SignalerFinReception(AConnexion, AOption, true, annonce.Identifiant);
  return resultat;
}

TRef<TInfosFlux> TGestionnaireTransfertFluxClient::Envoyer(const TRef<TInfosFlux>& AInfos,
                                                           int32_t AConnexion, TStream& AFlux,
                                                           IProgression* AProgression,
                                                           int32_t AOption) {
  // Declared out here because envoye may point to it until the last block is sent.
  TMemoryStream compresse;
  TStream* envoye = &AFlux;
  if (!AInfos || !AInfos->SansCompression()) {
    std::vector<uint8_t> octets(static_cast<size_t>(AFlux.Size()));
    AFlux.SetPosition(0);
    if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    const std::vector<uint8_t> zlib = CompresserZlib(octets.data(), octets.size());
    compresse.WriteBuffer(zlib.data(), static_cast<int64_t>(zlib.size()));
    envoye = &compresse;
  }
  // Writing the compressed bytes left the position at their end, and the caller's own stream may
  // be anywhere.
  envoye->SetPosition(0);
  const int64_t taille = envoye->Size();
  if (AProgression) {
    AProgression->SetValeurMin(0);
    AProgression->SetValeurMax(ValeurProgression(taille));
    if (AInfos) AProgression->SetChangeTitre(AInfos->TexteTransfert());
  }
  TypeResultatAnnonceFlux annonce;
  annonce.Taille = taille;
  // The blocks and the end signal below use the identifier held in annonce after this call.
  FService->EnvoyerInfosFlux(AInfos, AConnexion, annonce, AOption);
  try {
    while (envoye->Position() < taille) {
      const int64_t avant = envoye->Position();
      FService->EnvoyerFlux(AConnexion, AOption, *envoye, FTailleBloc, annonce.Identifiant);
      if (AProgression) AProgression->Progresser(ValeurProgression(envoye->Position() - avant));
    }
  } catch (...) {
    try {
      FService->SignalerFinEnvoi(AConnexion, AOption, false, annonce.Identifiant);
    } catch (...) {
    }
    throw;
  }
  return FService->SignalerFinEnvoi(AConnexion, AOption, true, annonce.Identifiant);
}

}  // namespace calvane
