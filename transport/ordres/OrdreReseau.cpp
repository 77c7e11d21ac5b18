#include "transport/ordres/OrdreReseau.h"

#include <algorithm>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/Flux.h"
#include "shared/communication/InterlocuteurDistant.h"

namespace calvane {

namespace {

// Byte strings of an order never exceed a frame; read in pieces so that a
// hostile length allocates no more than the stream holds.
constexpr int32_t kTailleMaxOctets = 0xC800000;

}  // namespace

void EcrireOctetsOrdre(IFormatter& AFormateur, const std::vector<uint8_t>& AOctets) {
  AFormateur.EcrireInteger(static_cast<int32_t>(AOctets.size()));
  if (!AOctets.empty())
    AFormateur.EcrireOctets(AOctets.data(), static_cast<int32_t>(AOctets.size()));
}

std::vector<uint8_t> LireOctetsOrdre(IFormatter& AFormateur) {
  int32_t taille = 0;
  AFormateur.LireInteger(taille);
  if (taille < 0 || taille > kTailleMaxOctets) throw EReadError("Taille erronée !");
  std::vector<uint8_t> octets;
  constexpr int32_t kMorceau = 64 * 1024;
  while (static_cast<int32_t>(octets.size()) < taille) {
    const int32_t morceau = std::min(kMorceau, taille - static_cast<int32_t>(octets.size()));
    const size_t debut = octets.size();
    octets.resize(debut + static_cast<size_t>(morceau));
    AFormateur.LireOctets(octets.data() + debut, morceau);
  }
  return octets;
}

namespace {

void EcrireResultat(IFormatter& AFormateur, const TRef<IResultat>& AResultat) {
  AFormateur.EcrireObjet(AResultat ? Interroger<IInterface>(AResultat).get() : nullptr,
                         TFSTout::Format());
}

// Counted from the read on, so that an object of another class that a peer put in the result's
// place goes with its reference; such an object is refused rather than read as no result.
TRef<IResultat> LireResultat(IFormatter& AFormateur) {
  const TRef<IInterface> objet = LireObjetCompte(AFormateur, TFSTout::Format());
  TRef<IResultat> resultat = Interroger<IResultat>(objet);
  if (objet && !resultat) throw EReadError("Erreur de lecture du flux");
  return resultat;
}

}  // namespace

const TFSModeRequete& TFSModeRequete::Format() {
  static const TFSModeRequete format;
  return format;
}

void TFSModeRequete::SerialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const {
  if (TRef<IFSModeRequete> mode = Interroger<IFSModeRequete>(&AObjet))
    return mode->EcrireRequete(AFormateur);
  TFSTout::Format().SerialiserInterface(AObjet, AFormateur);
}

void TFSModeRequete::DeserialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const {
  if (TRef<IFSModeRequete> mode = Interroger<IFSModeRequete>(&AObjet))
    return mode->LireRequete(AFormateur);
  TFSTout::Format().DeserialiserInterface(AObjet, AFormateur);
}

const TFSModeReponse& TFSModeReponse::Format() {
  static const TFSModeReponse format;
  return format;
}

void TFSModeReponse::SerialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const {
  if (TRef<IFSModeReponse> mode = Interroger<IFSModeReponse>(&AObjet))
    return mode->EcrireReponse(AFormateur);
  TFSTout::Format().SerialiserInterface(AObjet, AFormateur);
}

void TFSModeReponse::DeserialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const {
  if (TRef<IFSModeReponse> mode = Interroger<IFSModeReponse>(&AObjet))
    return mode->LireReponse(AFormateur);
  TFSTout::Format().DeserialiserInterface(AObjet, AFormateur);
}

void TOrdreReseau::EcrireReponse(IFormatter& AFormateur) {
  EcrireResultat(AFormateur, FResultat);
}

void TOrdreReseau::LireReponse(IFormatter& AFormateur) {
  FResultat = LireResultat(AFormateur);
}

void TOrdreReseau::ExecuterLocalement() {
  AvantExecution();
  FResultat = Traiter();
  ApresExecution();
}

TRef<IResultat> TOrdreInvocationService::Traiter() {
  if (FAiguillage) {
    FOctetsReponse = FAiguillage(FOctetsRequete);
    return {};
  }
  TRef<IInterlocuteurDistant> distant = Interroger<IInterlocuteurDistant>(FInterlocuteur);
  if (!distant) throw calvane::Exception("Erreur interne : Pas de gestionnaire d'invocation");
  distant->ExecuterRequete(FOctetsRequete, FOctetsReponse);
  return {};
}

void TOrdreInvocationService::EcrireRequete(IFormatter& AFormateur) {
  EcrireOctetsOrdre(AFormateur, FOctetsRequete);
}

void TOrdreInvocationService::LireRequete(IFormatter& AFormateur) {
  FOctetsRequete = LireOctetsOrdre(AFormateur);
}

void TOrdreInvocationService::EcrireReponse(IFormatter& AFormateur) {
  TRequeteReseau::EcrireReponse(AFormateur);
  EcrireOctetsOrdre(AFormateur, FOctetsReponse);
}

void TOrdreInvocationService::LireReponse(IFormatter& AFormateur) {
  TRequeteReseau::LireReponse(AFormateur);
  FOctetsReponse = LireOctetsOrdre(AFormateur);
}

TOrdreDeclencherException::TOrdreDeclencherException(const std::exception& AException) {
  // The written form of an exception, read back, is a serialisable copy of the
  // same class; a class that cannot be re-created keeps its message.
  try {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    EcrireException(formateur, AException);
    flux.SetPosition(0);
    FException = LireException(formateur);
  } catch (const calvane::Exception&) {
    FException.reset();
  }
  if (!FException) FException = std::make_unique<EExceptionSerialisable>(AException.what());
}

TRef<IResultat> TOrdreDeclencherException::Traiter() {
  if (!FException) throw EExceptionSerialisable();
  FException->Lever();
  return {};  // Lever always raises
}

void TOrdreDeclencherException::EcrireRequete(IFormatter& AFormateur) {
  EcrireException(AFormateur, FException
                                  ? static_cast<const std::exception&>(*FException)
                                  : static_cast<const std::exception&>(EExceptionSerialisable()));
}

void TOrdreDeclencherException::LireRequete(IFormatter& AFormateur) {
  FException = LireException(AFormateur);
  if (!FException) throw EReadError("L'exception lue n'est pas sérialisable");
}

void TOrdreDeclencherException::EcrireReponse(IFormatter& AFormateur) {
  TCommandeReseau::EcrireReponse(AFormateur);
  EcrireRequete(AFormateur);
}

void TOrdreDeclencherException::LireReponse(IFormatter& AFormateur) {
  TCommandeReseau::LireReponse(AFormateur);
  LireRequete(AFormateur);
}

TRef<IResultat> TNotificationsReseau::Traiter() {
  if (FOctetsRecus.empty() || !FBase) return {};
  TRef<IErreur> erreur;
  TLectureEcritureCommandesModifications(FBase).LireCommandes(FOctetsRecus, erreur);
  return erreur;
}

void TNotificationsReseau::EcrireRequete(IFormatter& AFormateur) {
  std::vector<uint8_t> octets;
  for (const TypeCommandeSerialisee& commande : FCommandes)
    if (commande.Actions.Contient(TypeActionCommandeSerialisee::ACS_DiffusionClient))
      octets.insert(octets.end(), commande.Flux.begin(), commande.Flux.end());
  EcrireOctetsOrdre(AFormateur, octets);
  FCommandes.clear();
}

void TNotificationsReseau::LireRequete(IFormatter& AFormateur) {
  std::vector<uint8_t> octets = LireOctetsOrdre(AFormateur);
  FBase = AFormateur.GetContexte();
  if (FBase) FOctetsRecus = std::move(octets);
}

void EnregistrerClassesOrdreReseau() {
  EnregistrerClassesExceptionSerialisable();
  EnregistrerClassesResultat();
  TObjetSerialisable::DeclarerMetaInfo<TOrdreInvocationService>();
  TObjetSerialisable::DeclarerMetaInfo<TOrdreDeclencherException>();
  TObjetSerialisable::DeclarerMetaInfo<TNotificationsReseau>();
}

}  // namespace calvane
