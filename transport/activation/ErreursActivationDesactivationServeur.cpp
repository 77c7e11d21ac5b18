/*
 * Gives the errors of putting a server into or out of service their behaviour: how they are shown,
 * how they cross the link and whether the operation may be tried again. GererErreur is the
 * decision point: it may alter the activation or deactivation context, and its result tells the
 * caller whether to retry with it. Each Serialiser and Deserialiser pair runs the parent's part
 * first and then its own fields in one fixed order. The registration function at the end declares
 * the concrete classes to the exception serialiser.
 */
#include "transport/activation/ErreursActivationDesactivationServeur.h"

#include "foundation/serialisation/Formateur.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/systeme/ServiceNTQuelm.h"

namespace calvane {

namespace {

// A server run as a service has nobody in front of it: its messages close by themselves.
constexpr int32_t KDelaiMessageService = 10000;

}  // namespace

void EErreurActivationDesactivationServeur::AfficherMessageDErreur() const {
  if (TSingletonServiceNTQuelm::EstLance())
    MessageTemporise(Message(), FTitre, KDelaiMessageService, KGenreMessageInformation, KBoutonsOK,
                     false);
  else
    MessageInformationTitre(Message(), FTitre);
}

void EErreurActivationDesactivationServeur::Serialiser(IFormatter& AFormateur) {
  EExceptionSerialisable::Serialiser(AFormateur);
  AFormateur.EcrireString(FTitre);
  AFormateur.EcrireBoolean(FRecuperable);
}

// Reads in exactly the order Serialiser writes, since nothing in these calls names a field. The
// flag received replaces the one set by the constructor of the recoverable classes.
void EErreurActivationDesactivationServeur::Deserialiser(IFormatter& AFormateur) {
  EExceptionSerialisable::Deserialiser(AFormateur);
  AFormateur.LireString(FTitre);
  AFormateur.LireBoolean(FRecuperable);
}

// A recoverable error that reaches this default is refused without a message; a class that wants
// to inform or ask the user overrides the method.
bool EErreurActivationServeur::GererErreur(TypeContexteActivation& /*AContexte*/) const {
  if (!FRecuperable) AfficherMessageDErreur();
  return false;
}

bool EErreurDesactivationServeur::GererErreur(TypeContexteDesactivation& /*AContexte*/) const {
  if (!FRecuperable) AfficherMessageDErreur();
  return false;
}

bool EErreurMiseEnServiceEmplacementBaseInaproprie::GererErreur(
    TypeContexteActivation& AContexte) const {
  AfficherMessageDErreur();
  // Without this the retry would run the same check and meet the same error again. The context
  // belongs to the caller, so the change outlives this error object.
  AContexte.VerifierEmplacementBase = false;
  return true;
}

void EErreurMiseEnServiceEmplacementBaseInaproprie::Serialiser(IFormatter& AFormateur) {
  EErreurRecuperableActivationServeur::Serialiser(AFormateur);
  AFormateur.EcrireString(FNomBase);
  AFormateur.EcrireBoolean(FDisqueReseau);
}

void EErreurMiseEnServiceEmplacementBaseInaproprie::Deserialiser(IFormatter& AFormateur) {
  EErreurRecuperableActivationServeur::Deserialiser(AFormateur);
  AFormateur.LireString(FNomBase);
  AFormateur.LireBoolean(FDisqueReseau);
}

bool EErreurArretMiseEnServiceClientsConnectes::GererErreur(
    TypeContexteDesactivation& AContexte) const {
  // Any answer other than yes leaves the context untouched, so the check on clients stays active
  // for a later attempt.
  if (MessageQuestion(Message(), FTitre) != KReponseOui) return false;
  AContexte.VerifierClients = false;
  return true;
}

void EErreurArretMiseEnServiceClientsConnectes::Serialiser(IFormatter& AFormateur) {
  EErreurRecuperableDesactivationServeur::Serialiser(AFormateur);
  AFormateur.EcrireString(FNomServeurDonnees);
  // The ten counts go out in the order of TypeGenreJeton with no length before them. Adding or
  // moving a kind therefore changes the format, and both ends must agree on it.
  for (const int32_t nombre : FNbJetonsUtilises) AFormateur.EcrireInteger(nombre);
}

void EErreurArretMiseEnServiceClientsConnectes::Deserialiser(IFormatter& AFormateur) {
  EErreurRecuperableDesactivationServeur::Deserialiser(AFormateur);
  AFormateur.LireString(FNomServeurDonnees);
  for (int32_t& nombre : FNbJetonsUtilises) AFormateur.LireInteger(nombre);
}

// Calls pure virtual methods, so it can run only once the descendant that implements them is under
// construction, not from this class's own constructor. A received error needs no such call: its
// title and message arrive as text.
void EErreurArretMiseEnServiceClientsConnectes::Composer() {
  FTitre = ConstruireTitre(FNomServeurDonnees);
  SetMessage(ConstruireMessage(FNbJetonsUtilises));
}

void EnregistrerErreursActivationDesactivationServeur() {
  using E = EExceptionSerialisable;
  // EErreurArretMiseEnServiceClientsConnectes is left out because it is abstract and cannot be
  // instantiated. A new concrete class in this unit needs its own line here.
  E::DeclarerMetaInfoClasse<EErreurActivationDesactivationServeur>();
  E::DeclarerMetaInfoClasse<EErreurActivationServeur>();
  E::DeclarerMetaInfoClasse<EErreurDesactivationServeur>();
  E::DeclarerMetaInfoClasse<EErreurRecuperableActivationServeur>();
  E::DeclarerMetaInfoClasse<EErreurNonRecuperableActivationServeur>();
  E::DeclarerMetaInfoClasse<EErreurRecuperableDesactivationServeur>();
  E::DeclarerMetaInfoClasse<EErreurNonRecuperableDesactivationServeur>();
  E::DeclarerMetaInfoClasse<EErreurMiseEnServiceEmplacementBaseInaproprie>();
  E::DeclarerMetaInfoClasse<EErreurMiseEnServiceServeurDeconnecteDuControleur>();
  E::DeclarerMetaInfoClasse<EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage>();
  E::DeclarerMetaInfoClasse<EErreurMiseEnServiceBaseNonChargee>();
  E::DeclarerMetaInfoClasse<EErreurMiseEnServiceFichierInaccessible>();
  E::DeclarerMetaInfoClasse<EErreurMiseEnServiceBaseNonSauvee>();
  E::DeclarerMetaInfoClasse<EErreurMiseEnServiceFichiersBaseInvalides>();
  E::DeclarerMetaInfoClasse<EErreurMiseEnServiceFormatFichierInconnu>();
  E::DeclarerMetaInfoClasse<EErreurMiseEnServiceArchiveOuverte>();
  E::DeclarerMetaInfoClasse<EErreurMiseEnServiceMdPAdminNonValide>();
  E::DeclarerMetaInfoClasse<EErreurMiseEnServiceServiceNTPresent>();
  E::DeclarerMetaInfoClasse<EErreurMiseEnServiceServeurDonneesSansNomPublie>();
  E::DeclarerMetaInfoClasse<EErreurMiseEnServiceParametresSecuriteIncorrects>();
  E::DeclarerMetaInfoClasse<EErreurArretMiseEnServiceClientEnModeExclusif>();
}

}  // namespace calvane
