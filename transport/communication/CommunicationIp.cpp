/*
 * Gives an IP endpoint, TCP or UDP, its activation cycle, its table of network orders and the
 * sending and receiving of those orders. Outgoing calls build their parameter bytes and meet in
 * EnvoyerOrdre, which makes the frame and passes it to EnvoyerTrame. Incoming bytes go through
 * TraiterReception to TraiterOrdreReseau, which finds the order in FTableOrdreReseau, checks its
 * size and runs its handler. Handlers read at fixed offsets and rely on that size check, so the
 * registered minimum, the offsets and the matching writer must change together. Results reach the
 * application through optional callbacks.
 */
#include "transport/communication/CommunicationIp.h"

#include <algorithm>
#include <cstring>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/texte/ChaineCourte.h"
#include "foundation/texte/Format.h"
#include "platform/reseau/Resolution.h"
#include "transport/communication/EntierTrame.h"
#include "transport/communication/TraceReseau.h"

namespace calvane {

namespace {

std::string NomProtocole(TypeDefinitionProtocole AProtocole) {
  return AProtocole == TypeDefinitionProtocole::TCP ? "TCP" : "UDP";
}

std::vector<uint8_t> VersOctets(const TMemoryStream& AFlux) {
  const std::string_view octets = AFlux.Octets();
  return std::vector<uint8_t>(octets.begin(), octets.end());
}

// Takes 258 bytes whatever the text length: a 2-byte length, then 128 UTF-16 units of 2 bytes. The
// offsets used by the receiving methods depend on this fixed size.
void EcrireChaineCourte128(TBinaryFormatter& AFormateur, const std::string& ATexte) {
  const TypeChaineCourte128 chaine = ChaineVersChaineCourte<128>(ATexte);
  AFormateur.EcrireWord(chaine.FLongueur);
  for (char16_t caractere : chaine.FCaracteres) AFormateur.EcrireChar(caractere);
}

// A TypeChaineCourte128 at the position; raises when its length exceeds 128.
std::string LireChaineCourte128(const uint8_t* AOctets) {
  // Little-endian, assembled byte by byte so that neither the alignment of AOctets nor the byte
  // order of the machine matters. The caller must guarantee 258 readable bytes.
  const uint16_t longueur = static_cast<uint16_t>(AOctets[0] | AOctets[1] << 8);
  char16_t caracteres[128];
  for (int i = 0; i < 128; ++i)
    caracteres[i] = static_cast<char16_t>(AOctets[2 + 2 * i] | AOctets[3 + 2 * i] << 8);
  return ChaineCourteVersChaine(longueur, caracteres, 128);
}

void EcrireInfosEchange(TBinaryFormatter& AFormateur, const TypeInfosEchange& AInfosEchange) {
  AFormateur.EcrireInteger(AInfosEchange.IdentConnexion);
  AFormateur.EcrireByte(static_cast<uint8_t>(AInfosEchange.Genre));
}

}  // namespace

// Like the two functions after it, this builds the exception and returns it; throwing is left to
// the caller.
EConversionPortImpossible ExceptionConversionPort(const std::string& APort) {
  return EConversionPortImpossible(Formater(
      "Impossible d'activer l'application sur le port '%s'. Vérifier votre configuration réseau ou "
      "essayer avec le n° de port correspondant.",
      {APort}));
}

EActivationImpossible ExceptionActivation(TypeDefinitionProtocole AProtocole, int32_t APortNum,
                                          const std::string& AApplication) {
  const char* protocole = AProtocole == TypeDefinitionProtocole::UDP ? "UDP" : "TCP";
  if (!AApplication.empty())
    return EActivationImpossible(
        Formater("Impossible d'activer l'application sur le port %s %d car l'application %s "
                 "utilise ce port.",
                 {protocole, APortNum, AApplication}));
  return EActivationImpossible(
      Formater("Impossible d'activer l'application sur le port %s %d. Vérifier qu'il n'est pas "
               "déjà utilisé par une "
               "autre application.",
               {protocole, APortNum}));
}

// The error code is shown in parentheses inside the quotes: code 104 gives "(104)" in front of the
// socket address.
EErreurReseau ExceptionReseau(int32_t AErreur, const std::string& AAdresse) {
  return EErreurReseau(Formater("Une erreur réseau est survenue (\"%s\" sur le socket \"%s\").",
                                {Formater("(%d)", {AErreur}), AAdresse}));
}

// The handlers capture this, so the table is bound to this object's address. The enveloped orders
// are not registered here: until DefinirOrdresReseauEnveloppes is called, they are reported as
// unknown orders on receipt.
TCommunicationIp::TCommunicationIp(TypeDefinitionProtocole AProtocole) : FProtocole(AProtocole) {
  TraceReseau();
  DefinirOrdreReseau(CM_ENVOYER_HOST, "CM_ENVOYER_HOST", 53, 102400,
                     [this](const TypeAdresse& AAdresse, const TypeInfosEchange& AInfos, uint32_t,
                            const uint8_t* AOctets, uint32_t ATaille) {
                       return RecevoirHost(AAdresse, AInfos, AOctets, ATaille);
                     });
  DefinirOrdreReseau(CM_DECONNEXION, "CM_DECONNEXION", 16, 16,
                     [this](const TypeAdresse& AAdresse, const TypeInfosEchange& AInfos, uint32_t,
                            const uint8_t* AOctets, uint32_t ATaille) {
                       return RecevoirDeconnexion(AAdresse, AInfos, AOctets, ATaille);
                     });
}

void TCommunicationIp::DefinirOrdreReseau(uint32_t AOrdreID, std::string ANom, int64_t ATailleMin,
                                          int64_t ATailleMax, TypeTraitementOrdre ATraitement) {
  // A negative or oversized bound becomes kTailleMaxTrame, so -1 as a maximum means "up to the
  // largest frame". As a minimum, -1 would refuse everything smaller than that.
  const auto borner = [](int64_t ATaille) {
    return ATaille < 0 || ATaille > kTailleMaxTrame ? static_cast<uint32_t>(kTailleMaxTrame)
                                                    : static_cast<uint32_t>(ATaille);
  };
  // Registering an identifier again replaces its whole entry, handler included.
  FTableOrdreReseau[AOrdreID] = {AOrdreID, std::move(ANom), borner(ATailleMin), borner(ATailleMax),
                                 std::move(ATraitement)};
}

std::string TCommunicationIp::StrOrdreReseau(uint32_t AOrdreId) const {
  const auto ligne = FTableOrdreReseau.find(AOrdreId);
  if (ligne != FTableOrdreReseau.end()) return ligne->second.Nom;
  // An order without an entry is named by its number in hexadecimal.
  return Formater("%x", {AOrdreId});
}

// Returns true only when this call did the activation; an endpoint that is already active gives
// false. FSurRequeteActivation can refuse, unless AForcer skips the question.
bool TCommunicationIp::Activer(bool AForcer) {
  if (FActif) return false;
  if (AForcer || !FSurRequeteActivation || FSurRequeteActivation(*this))
    FActif = ActiverCommunication();
  if (FActif) TraceReseau().Tracer(NomProtocole(FProtocole) + " activé", kNiveauTraceActivation);
  // Called once FActif is set, so the callback already sees an active endpoint.
  if (FActif && FSurActivation) FSurActivation(*this);
  return FActif;
}

bool TCommunicationIp::Desactiver(TypeModeDeconnexionApplicatif AMode, bool AForcer) {
  if (!FActif) return false;
  if (AForcer || !FSurRequeteDesactivation || FSurRequeteDesactivation(*this))
    DesactiverCommunication(AMode);
  // DesactiverCommunication returns nothing, so FActif tells whether the stop took place. After a
  // refusal by FSurRequeteDesactivation it is still true: no trace, no callback, and the result is
  // false.
  if (!FActif)
    TraceReseau().Tracer(NomProtocole(FProtocole) + " désactivé", kNiveauTraceActivation);
  if (!FActif && FSurDesactivation) FSurDesactivation(*this);
  return !FActif;
}

bool TCommunicationIp::ActiverCommunication() {
  FActif = true;
  return true;
}

void TCommunicationIp::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) {
  // The announcement goes out to everyone connected while FActif is still true. MDA_Aucun stops
  // without announcing anything.
  if (AMode != TypeModeDeconnexionApplicatif::MDA_Aucun)
    SignalerArretImminent(AToutLeMondeConnecte(), AMode, 0);
  FActif = false;
}

void TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID,
                                    uint8_t AVersion) {
  EnvoyerOrdre(AInfosEchange, AOrdreID, {}, AVersion);
}

void TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID,
                                    std::vector<std::vector<uint8_t>> ABuffer, uint8_t AVersion) {
  std::vector<uint8_t> trame;
  try {
    trame = ConstruireTrameOrdre(AOrdreID, AInfosEchange, std::move(ABuffer), AVersion);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return;  // an order that cannot be compressed is not sent
  }
  // The level is tested first to spare the formatting when order traces are off. The size has to
  // be read here, before the frame is moved into EnvoyerTrame.
  if (TraceReseau().NiveauActivation() >= kNiveauTraceOrdres)
    TraceReseau().Tracer(Formater("Envoyé %s (%d octets) à %d",
                                  {StrOrdreReseau(AOrdreID), static_cast<uint32_t>(trame.size()),
                                   AInfosEchange.IdentConnexion}),
                         kNiveauTraceOrdres);
  EnvoyerTrame(AInfosEchange, std::move(trame));
}

// Sends the bytes exactly as they lie in memory, so the record's layout, padding and byte order
// must be those the receiver reads. They are copied, and the caller may release ABuffer on return.
void TCommunicationIp::EnvoyerOrdreRecord(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID,
                                          const void* ABuffer, size_t ATaille, uint8_t AVersion) {
  const auto octets = static_cast<const uint8_t*>(ABuffer);
  EnvoyerOrdre(AInfosEchange, AOrdreID, {std::vector<uint8_t>(octets, octets + ATaille)}, AVersion);
}

// Wraps a named order in an envelope header of 277 bytes: version and a second byte (2), exchange
// information (5), name (258) and three integers (12). RecevoirOrdreReseau reads the same layout
// at fixed offsets.
void TCommunicationIp::EnvoyerOrdreReseau(const TypeInfosEchange& AInfosEchange,
                                          const std::string& ANomOrdre, int32_t AAutorisations,
                                          int32_t AIdentifiantInterlocuteur,
                                          std::vector<uint8_t> ABuffer) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireByte(1);
  formateur.EcrireByte(0);
  EcrireInfosEchange(formateur, AInfosEchange);
  EcrireChaineCourte128(formateur, ANomOrdre);
  formateur.EcrireInteger(AAutorisations);
  formateur.EcrireInteger(AIdentifiantInterlocuteur);
  // The length has to be written before ABuffer is moved away on the next line.
  formateur.EcrireInteger(static_cast<int32_t>(ABuffer.size()));
  EnvoyerOrdre(AInfosEchange, CM_ENVOYER_OrdreReseau, {std::move(ABuffer), VersOctets(flux)});
}

void TCommunicationIp::DefinirOrdresReseauEnveloppes() {
  // The minimum sizes 277 and 262 are the fixed headers of the two envelopes. The handlers
  // subtract them from the received size without checking it again.
  DefinirOrdreReseau(
      CM_ENVOYER_OrdreReseau, "CM_ENVOYER_OrdreReseau", 277, -1,
      [this](const TypeAdresse& AAdresse, const TypeInfosEchange&, uint32_t, const uint8_t* AOctets,
             uint32_t ATaille) { return RecevoirOrdreReseau(AAdresse, AOctets, ATaille); });
  DefinirOrdreReseau(CM_REPONDRE_OrdreReseau, "CM_REPONDRE_OrdreReseau", 262, -1,
                     [this](const TypeAdresse& AAdresse, const TypeInfosEchange& AInfos, uint32_t,
                            const uint8_t* AOctets, uint32_t ATaille) {
                       return RecevoirReponseOrdre(AAdresse, AInfos, AOctets, ATaille);
                     });
}

bool TCommunicationIp::RecevoirOrdreReseau(const TypeAdresse& AAdresse, const uint8_t* AOctets,
                                           uint32_t ATaille) {
  // Only the first version of the envelope is understood.
  if (AOctets[0] != 1) return true;
  // The exchange information comes from the envelope; the one supplied with the frame is left
  // unnamed in the registered handler and is not used.
  const TypeInfosEchange infos{LireIntegerTrame(AOctets + 2),
                               static_cast<TypeGenreEchange>(AOctets[6])};
  const std::string nom = LireChaineCourte128(AOctets + 7);
  const int32_t autorisations = LireIntegerTrame(AOctets + 265);
  const int32_t interlocuteur = LireIntegerTrame(AOctets + 269);
  const int32_t longueur = LireIntegerTrame(AOctets + 273);
  // The subtraction is unsigned and needs ATaille to be at least 277, which the registered minimum
  // ensures. With 300 bytes received, a payload of up to 23 is accepted; a shorter one leaves
  // trailing bytes that are ignored.
  if (longueur < 0 || static_cast<uint32_t>(longueur) > ATaille - 277)
    throw Exception("Taille erronée !");
  if (FExecuterOrdreReseau)
    FExecuterOrdreReseau(AAdresse, infos, nom, autorisations, interlocuteur,
                         std::vector<uint8_t>(AOctets + 277, AOctets + 277 + longueur));
  return true;
}

bool TCommunicationIp::RecevoirReponseOrdre(const TypeAdresse& AAdresse,
                                            const TypeInfosEchange& AInfos, const uint8_t* AOctets,
                                            uint32_t ATaille) {
  // The reply header is the name (258 bytes) and the payload length (4), so the payload starts at
  // 262, as RepondreOrdreReseau writes it.
  const std::string nom = LireChaineCourte128(AOctets);
  const int32_t longueur = LireIntegerTrame(AOctets + 258);
  if (longueur < 0 || static_cast<uint32_t>(longueur) > ATaille - 262)
    throw Exception("Taille erronée !");
  if (FOnReceptionReponseOrdre)
    FOnReceptionReponseOrdre(AAdresse, AInfos, nom,
                             std::vector<uint8_t>(AOctets + 262, AOctets + 262 + longueur));
  return true;
}

// Builds the reply read by RecevoirReponseOrdre. Unlike the request, it has no version byte and no
// exchange information inside, so the receiver takes the latter from the frame.
void TCommunicationIp::RepondreOrdreReseau(const TypeInfosEchange& AInfosEchange,
                                           const std::string& ANomOrdre,
                                           const std::vector<uint8_t>& ABuffer) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  EcrireChaineCourte128(formateur, ANomOrdre);
  formateur.EcrireInteger(static_cast<int32_t>(ABuffer.size()));
  EnvoyerOrdre(AInfosEchange, CM_REPONDRE_OrdreReseau, {ABuffer, VersOctets(flux)});
}

void TCommunicationIp::SignalerArretImminent(const TypeInfosEchange& AInfosEchange,
                                             TypeModeDeconnexionApplicatif AMode, double AParam) {
  // A record of 16 bytes: the mode at 0, zeros from 1 to 7, and the double at 8 to 15.
  // CM_DECONNEXION is registered with 16 as both minimum and maximum, so a change of size here
  // would make the order refused on receipt.
  std::vector<uint8_t> octets(16, 0);
  octets[0] = static_cast<uint8_t>(AMode);
  std::memcpy(octets.data() + 8, &AParam, 8);
  EnvoyerOrdre(AInfosEchange, CM_DECONNEXION, {std::move(octets)});
}

void TCommunicationIp::EnvoyerHostClient(const TypeInfosEchange& AInfosEchange,
                                         TypeVersionHostClient AVersion) {
  TEnvoiHostClient hote;
  hote.FGenreProcess = FGenreApplication;
  hote.FGenreProduit = FGenreProduit;
  hote.FNomApplication = FNomApplication;
  // The callback can change the three fields set above, but FHost and FAdressesIpLocales are
  // filled after it and overwrite whatever it puts there.
  if (FOnRemplirInfosHostClient)
    FOnRemplirInfosHostClient(*this, AInfosEchange.IdentConnexion, hote);
  int code = 0;
  const std::string nom = NomHoteMachine(code);
  const std::string domaine = nom.empty() ? std::string() : DomaineHote(nom);
  // The name "poste1" with the domain "ecole.local" gives "poste1.ecole.local", and without a
  // domain just "poste1". If the machine name is empty, the host is empty and the address list
  // too.
  hote.FHost = domaine.empty() ? nom : nom + "." + domaine;
  hote.FAdressesIpLocales = nom.empty() ? std::vector<uint32_t>() : AdressesIPv4(nom);
  EnvoyerHostClient(AInfosEchange, hote, AVersion);
}

void TCommunicationIp::EnvoyerHostClient(const TypeInfosEchange& AInfosEchange,
                                         const TEnvoiHostClient& AHostClient,
                                         TypeVersionHostClient AVersion) {
  EnvoyerOrdre(AInfosEchange, CM_ENVOYER_HOST, {AHostClient.Serialiser(AVersion)});
}

// Travels under the same order number as the client form. RecevoirHost decodes the server form, so
// this is the one it can read.
void TCommunicationIp::EnvoyerHostServeur(const TypeInfosEchange& AInfosEchange,
                                          const TEnvoiHostServeur& AHostServeur,
                                          TypeVersionHostServeur AVersion) {
  EnvoyerOrdre(AInfosEchange, CM_ENVOYER_HOST, {AHostServeur.Serialiser(AVersion)});
}

// Runs one received order. Format errors are reported through SignalerMauvaisFormat and still
// return true; false comes from a handler, either as its own answer or because it threw.
bool TCommunicationIp::TraiterOrdreReseau(const TypeAdresse& AAdresse,
                                          const TypeInfosEchange& AInfosEchange,
                                          uint32_t AIdentOrdre,
                                          const std::vector<uint8_t>& AOctets) {
  AvantTraitementOrdre(AInfosEchange, AIdentOrdre);
  const auto taille = static_cast<uint32_t>(AOctets.size());
  if (TraceReseau().NiveauActivation() >= kNiveauTraceOrdres)
    TraceReseau().Tracer(
        Formater("Reçu %s (%d octets) de %s", {StrOrdreReseau(AIdentOrdre), taille, AAdresse}),
        kNiveauTraceOrdres);
  // Order 0 is the heartbeat: it is handled without a table entry and should carry no parameters.
  if (AIdentOrdre == 0) {
    if (!AOctets.empty())
      SignalerMauvaisFormat(
          AAdresse, "", Formater("Heart bit avec paramètres (taille paramètres = %d)", {taille}));
    return true;
  }
  const auto ligne = FTableOrdreReseau.find(AIdentOrdre);
  if (ligne == FTableOrdreReseau.end()) {
    // Order 3 is the one unknown identifier that is ignored without a report.
    if (AIdentOrdre != 3)
      SignalerMauvaisFormat(AAdresse, "",
                            Formater("Ordre réseau (0x%x) non trouvé", {AIdentOrdre}));
    return true;
  }
  // A reference into the table, so a handler must not register its own order again while it runs:
  // that would replace the function being executed.
  const TypeOrdreReseau& ordre = ligne->second;
  // This check is what lets handlers read their fixed header without testing the size. Both bounds
  // are accepted values.
  if (taille < ordre.TailleMin || taille > ordre.TailleMax) {
    SignalerMauvaisFormat(
        AAdresse, "",
        Formater("Taille erronée (%d hors de [%d,%d])pour ordre %s (0x%x)",
                 {taille, ordre.TailleMin, ordre.TailleMax, ordre.Nom, AIdentOrdre}));
    return true;
  }
  try {
    return ordre.TraitementOrdre(AAdresse, AInfosEchange, AIdentOrdre,
                                 AOctets.empty() ? nullptr : AOctets.data(), taille);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return false;
  }
}

void TCommunicationIp::TraiterReception(TBufferDynamique& ABuffer, const TypeAdresse& AAdresse,
                                        const TypeInfosFluxDonnees& AInfosFlux) {
  // The qualification is needed because the member of the same name hides the free function.
  // FActif is passed as a function, not a value, so that a deactivation made by a handler is
  // visible the next time it is asked.
  calvane::TraiterReception(
      ABuffer, AInfosFlux, [this] { return FActif; },
      [&](const TypeOrdreRecu& AOrdre) {
        return TraiterOrdreReseau(AAdresse, AOrdre.InfosEchange, AOrdre.IdentOrdre, AOrdre.Octets);
      },
      [&](const std::string& ARaison) { SignalerMauvaisFormat(AAdresse, "", ARaison); });
}

void TCommunicationIp::SignalerMauvaisFormat(const TypeAdresse& AAdresse,
                                             const std::string& AIdentiteMachine,
                                             const std::string& ARaison) {
  if (FSurMauvaisFormatEchangeDonnees)
    FSurMauvaisFormatEchangeDonnees(AAdresse, AIdentiteMachine, ARaison);
}

bool TCommunicationIp::RecevoirHost(const TypeAdresse& AAdresse,
                                    const TypeInfosEchange& AInfosEchange, const uint8_t* AOctets,
                                    uint32_t ATaille) {
  TEnvoiHostServeur hote;
  TypeVersionHostServeur version{};
  // Data that cannot be decoded is ignored and answered with true. Otherwise the callback decides
  // the result, and having no callback counts as acceptance.
  if (!hote.Deserialiser(std::vector<uint8_t>(AOctets, AOctets + ATaille), version)) return true;
  return !FOnReceptionHostServeur ||
         FOnReceptionHostServeur(*this, AInfosEchange.IdentConnexion, AAdresse, hote);
}

bool TCommunicationIp::RecevoirDeconnexion(const TypeAdresse&,
                                           const TypeInfosEchange& AInfosEchange,
                                           const uint8_t* AOctets, uint32_t) {
  double parametre = 0;
  // Copied rather than read through a cast, because nothing guarantees that the received bytes are
  // aligned for a double. The registered size of 16 makes offsets 8 to 15 readable.
  std::memcpy(&parametre, AOctets + 8, 8);
  if (FOnDeconnexionApplicatif)
    FOnDeconnexionApplicatif(*this, AInfosEchange.IdentConnexion,
                             static_cast<TypeModeDeconnexionApplicatif>(AOctets[0]), parametre);
  // False whether or not a callback is set, unlike the other handlers, which return true once
  // their order has been processed normally or let their callback decide.
  return false;
}

}  // namespace calvane
