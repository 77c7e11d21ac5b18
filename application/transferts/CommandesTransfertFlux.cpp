/*
 * Carries a stream between two peers through a series of network commands. One command describes
 * the stream and opens the transfer, others move its blocks under IdentTransfert and IdentBloc,
 * and a last one closes it with a flag. Each Traiter hands the work to the registered
 * IGestionnaireTransfertFlux and keeps any results in fields, which EcrireReponse then sends.
 * Values travel without names, so each Lire method must read in the order in which its Ecrire
 * counterpart writes.
 */
#include "application/transferts/CommandesTransfertFlux.h"

#include "application/transferts/I_GestionnaireTransfertFlux.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/FSTout.h"

namespace calvane {

namespace {

// The most bytes one reply frame carries.
constexpr int32_t KTailleMaxBloc = 0xC800000;

// Looked up anew at each call; the exception spares the callers a null test.
TRef<IGestionnaireTransfertFlux> Gestionnaire() {
  TRef<IGestionnaireTransfertFlux> gestionnaire =
      TSingletonDictionnaireExtensions::Extension<IGestionnaireTransfertFlux>();
  if (!gestionnaire) throw Exception("Erreur interne : Pas de gestionnaire de transfert de flux");
  return gestionnaire;
}

// A null description is written as a null object, which LireInfos gives back as null. The cast
// passes through IFSTout to settle which IInterface base is handed over.
void EcrireInfos(IFormatter& AFormateur, const TRef<TInfosFlux>& AInfos) {
  AFormateur.EcrireObjet(
      AInfos ? static_cast<IInterface*>(static_cast<IFSTout*>(AInfos.get())) : nullptr,
      TFSTout::Format());
}

// Null is a valid answer, but an object of another type is refused. The local reference holds the
// object until the returned one has been built.
TRef<TInfosFlux> LireInfos(IFormatter& AFormateur) {
  // Counted on reading: an exception a peer puts in its place is freed, not kept.
  TRef<IInterface> objet = LireObjetCompte(AFormateur, TFSTout::Format());
  auto* infos = dynamic_cast<TInfosFlux*>(objet.get());
  if (objet && !infos) throw EReadError("Description de flux attendue");
  return TRef<TInfosFlux>(infos);
}

// A block's position travels as a signed 32-bit value: a negative one is a
// position past 2 GiB that the peer could not carry, never a block of the stream.
void VerifierPosition(int32_t APosition) {
  // Zero, the start of the stream, is accepted, and 2147483647 is the highest position that
  // passes.
  if (APosition < 0) throw EReadError("Position de flux erronée !");
}

}  // namespace

// FIdentConnexion is not part of what EcrireRequete sends, so it has to be set on the serving side
// before this runs.
TRef<IResultat> TCommandeDemanderInfosFlux::Traiter() {
  FResultatTransfert =
      Gestionnaire()->PreparerEnvoi(FIdentConnexion, FInfosFlux, FInfosRetour, FTailleFlux);
  return {};
}
void TCommandeDemanderInfosFlux::EcrireRequete(IFormatter& AFormateur) {
  EcrireInfos(AFormateur, FInfosFlux);
}
void TCommandeDemanderInfosFlux::LireRequete(IFormatter& AFormateur) {
  FInfosFlux = LireInfos(AFormateur);
}
void TCommandeDemanderInfosFlux::EcrireReponse(IFormatter& AFormateur) {
  TCommandeReseau::EcrireReponse(AFormateur);
  AFormateur.EcrireInteger(FResultatTransfert);
  AFormateur.EcrireInt64(FTailleFlux);
  EcrireInfos(AFormateur, FInfosRetour);
}
void TCommandeDemanderInfosFlux::LireReponse(IFormatter& AFormateur) {
  TCommandeReseau::LireReponse(AFormateur);
  AFormateur.LireInteger(FResultatTransfert);
  AFormateur.LireInt64(FTailleFlux);
  FInfosRetour = LireInfos(AFormateur);
}

TRef<IResultat> TCommandeDemanderFlux::Traiter() {
  TRef<IGestionnaireTransfertFlux> gestionnaire = Gestionnaire();
  // Taille comes from the peer and must be checked before the buffer is allocated: cast to size_t,
  // -1 would ask for an enormous size. The upper bound is 200 MiB, and a size of zero is accepted.
  if (Taille < 0 || Taille > KTailleMaxBloc) throw EReadError("Taille erronée !");
  VerifierPosition(IdentBloc);
  // LireFlux receives a buffer that already has the requested length, filled with zeros.
  FOctets.assign(static_cast<size_t>(Taille), 0);
  gestionnaire->LireFlux(IdentTransfert, IdentBloc, FOctets, Taille);
  return {};
}
void TCommandeDemanderFlux::EcrireRequete(IFormatter& AFormateur) {
  AFormateur.EcrireInteger(IdentTransfert);
  AFormateur.EcrireInteger(IdentBloc);
  AFormateur.EcrireInteger(Taille);
}
void TCommandeDemanderFlux::LireRequete(IFormatter& AFormateur) {
  AFormateur.LireInteger(IdentTransfert);
  AFormateur.LireInteger(IdentBloc);
  AFormateur.LireInteger(Taille);
}
void TCommandeDemanderFlux::EcrireReponse(IFormatter& AFormateur) {
  TCommandeReseau::EcrireReponse(AFormateur);
  EcrireOctetsOrdre(AFormateur, FOctets);
}
void TCommandeDemanderFlux::LireReponse(IFormatter& AFormateur) {
  TCommandeReseau::LireReponse(AFormateur);
  FOctets = LireOctetsOrdre(AFormateur);
  // Overwrites the size asked for with the number of bytes received, so a caller that reuses the
  // command must set Taille again before the next request.
  Taille = static_cast<int32_t>(FOctets.size());
}

// Opens the opposite direction: the peer announces the description and total size of a stream it
// is about to send, and gets back only the manager's result.
TRef<IResultat> TCommandeEnvoyerInfosFlux::Traiter() {
  FResultatTransfert = Gestionnaire()->PreparerReception(FIdentConnexion, FInfosFlux, FTailleFlux);
  return {};
}
void TCommandeEnvoyerInfosFlux::EcrireRequete(IFormatter& AFormateur) {
  EcrireInfos(AFormateur, FInfosFlux);
  AFormateur.EcrireInt64(FTailleFlux);
}
void TCommandeEnvoyerInfosFlux::LireRequete(IFormatter& AFormateur) {
  FInfosFlux = LireInfos(AFormateur);
  AFormateur.LireInt64(FTailleFlux);
}
void TCommandeEnvoyerInfosFlux::EcrireReponse(IFormatter& AFormateur) {
  TCommandeReseau::EcrireReponse(AFormateur);
  AFormateur.EcrireInteger(FResultatTransfert);
}
void TCommandeEnvoyerInfosFlux::LireReponse(IFormatter& AFormateur) {
  TCommandeReseau::LireReponse(AFormateur);
  AFormateur.LireInteger(FResultatTransfert);
}

TRef<IResultat> TCommandeEnvoyerFlux::Traiter() {
  TRef<IGestionnaireTransfertFlux> gestionnaire = Gestionnaire();
  VerifierPosition(IdentBloc);
  // The block's length is taken from the bytes received; the request has no separate size field
  // that could disagree with them.
  gestionnaire->EcrireFlux(IdentTransfert, IdentBloc, FOctets,
                           static_cast<int32_t>(FOctets.size()));
  return {};
}
void TCommandeEnvoyerFlux::EcrireRequete(IFormatter& AFormateur) {
  AFormateur.EcrireInteger(IdentTransfert);
  AFormateur.EcrireInteger(IdentBloc);
  EcrireOctetsOrdre(AFormateur, FOctets);
}
void TCommandeEnvoyerFlux::LireRequete(IFormatter& AFormateur) {
  AFormateur.LireInteger(IdentTransfert);
  AFormateur.LireInteger(IdentBloc);
  FOctets = LireOctetsOrdre(AFormateur);
}

TRef<IResultat> TCommandeSignalerTransfertFluxTermine::Traiter() {
  // A transfer that its peer reports as failed does not end as valid.
  FInfosFinales = Gestionnaire()->TerminerTransfert(IdentTransfert, Drapeau);
  return {};
}
void TCommandeSignalerTransfertFluxTermine::EcrireRequete(IFormatter& AFormateur) {
  AFormateur.EcrireInteger(IdentTransfert);
  AFormateur.EcrireBoolean(Drapeau);
}
void TCommandeSignalerTransfertFluxTermine::LireRequete(IFormatter& AFormateur) {
  AFormateur.LireInteger(IdentTransfert);
  AFormateur.LireBoolean(Drapeau);
}
// The final description may be null, and then reaches the peer as null.
void TCommandeSignalerTransfertFluxTermine::EcrireReponse(IFormatter& AFormateur) {
  TCommandeReseau::EcrireReponse(AFormateur);
  EcrireInfos(AFormateur, FInfosFinales);
}
void TCommandeSignalerTransfertFluxTermine::LireReponse(IFormatter& AFormateur) {
  TCommandeReseau::LireReponse(AFormateur);
  FInfosFinales = LireInfos(AFormateur);
}

// A command class added to this file needs its own declaration here, beside these five.
void EnregistrerCommandesTransfertFlux() {
  EnregistrerInfosFlux();
  TObjetSerialisable::DeclarerMetaInfo<TCommandeDemanderInfosFlux>();
  TObjetSerialisable::DeclarerMetaInfo<TCommandeDemanderFlux>();
  TObjetSerialisable::DeclarerMetaInfo<TCommandeEnvoyerInfosFlux>();
  TObjetSerialisable::DeclarerMetaInfo<TCommandeEnvoyerFlux>();
  TObjetSerialisable::DeclarerMetaInfo<TCommandeSignalerTransfertFluxTermine>();
}

}  // namespace calvane
