/*
 * Turns server events such as a failed backup or an outdated program into notices that carry
 * values, not finished text. Serialiser writes those values and Deserialiser reads them back in
 * the same order. GetMessage fetches the resource string and fills in its placeholders at each
 * call, so the text is made on the side that asks for it. EnregistrerMessagesAEnvoyer declares the
 * strings and the classes, and has to run before a message is created by name.
 */
#include "schooldata/messages/MessageAEnvoyer.h"

#include <cmath>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "platform/reseau/Resolution.h"
#include "schooldata/calendrier/MethodesCalendrier.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSEchecArchivage{"MessageAEnvoyer_SEchecArchivage", 70502,
                                            "Echec de l'archivage du %s"};
constexpr TChaineRessource kSEchecSauvegarde{"MessageAEnvoyer_SEchecSauvegarde", 70503,
                                             "Echec de la sauvegarde de %s"};
constexpr TChaineRessource kSMiseAJourDisqueDistant{
    "MessageAEnvoyer_SMiseAJourDisqueDistant", 70504,
    "Le %s installé sur le lecteur réseau (%s) n'est pas à jour par rapport au serveur.\r\n"
    "Nous vous conseillons d'installer la mise à jour %s sur ce lecteur réseau."};
// Six placeholders, in this order: program, location, day, time, program's version, server's
// version. A change of wording must keep that order or change the list in GetMessage too.
constexpr TChaineRessource kSMiseAJourSpecifique{
    "MessageAEnvoyer_SMiseAJourSpecifique", 70505,
    "Le %s installé sur %s s'est connecté le %s à %s au serveur.\r\n"
    "Sa version (%s) était antérieure à celle du serveur (%s), nous vous conseillons de "
    "procéder à sa mise à jour."};
constexpr TChaineRessource kSReinitialisationProfils{
    "MessageAEnvoyer_SReinitialisationProfils", 70506,
    "Suite à une erreur, vos utilisateurs administratifs ont dû être supprimés."};

std::string Texte(const TChaineRessource& AChaine, std::initializer_list<TArgumentFormat> AArgs) {
  return Formater(ChaineRessource(AChaine), AArgs);
}

}  // namespace

// The base's part goes first and Deserialiser reads in the same order; the two must change
// together. The archiving and backup notices add no field, so this pair serves them as well.
void TMessageAvecInfo::Serialiser(IFormatter& AFormateur,
                                  const TCustomFormatSerialisation& AFormat) {
  TResultatAvecTitre::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FInfo);
}

void TMessageAvecInfo::Deserialiser(IFormatter& AFormateur,
                                    const TCustomFormatSerialisation& AFormat) {
  TResultatAvecTitre::Deserialiser(AFormateur, AFormat);
  AFormateur.LireString(FInfo);
}

std::string TMessageEchecArchivage::GetMessage() {
  return Texte(kSEchecArchivage, {Info()});
}

std::string TMessageEchecSauvegarde::GetMessage() {
  return Texte(kSEchecSauvegarde, {Info()});
}

// The five values are told apart by position alone: swap two lines on one side only and the two
// versions, say, would change places.
void TMessageMiseAJourClient::Serialiser(IFormatter& AFormateur,
                                         const TCustomFormatSerialisation& AFormat) {
  TResultat::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FNomProgramme);
  AFormateur.EcrireString(FVersionProgramme);
  AFormateur.EcrireString(FVersionServeur);
  AFormateur.EcrireString(FEmplacement);
  AFormateur.EcrireDateTime(FDateConnexion);
}

void TMessageMiseAJourClient::Deserialiser(IFormatter& AFormateur,
                                           const TCustomFormatSerialisation& AFormat) {
  TResultat::Deserialiser(AFormateur, AFormat);
  AFormateur.LireString(FNomProgramme);
  AFormateur.LireString(FVersionProgramme);
  AFormateur.LireString(FVersionServeur);
  AFormateur.LireString(FEmplacement);
  AFormateur.LireDateTime(FDateConnexion);
}

std::string TMessageMiseAJourClientSurDisqueDistant::GetMessage() {
  return Texte(kSMiseAJourDisqueDistant,
               {std::string(ChaineSansBlancs(NomProgramme())), Emplacement(), VersionServeur()});
}

// A date that is NaN or infinite leaves both texts empty and the notice is still made. The default
// date 0 is finite, so it is decoded like any other.
std::string TMessageMiseAJourClientSpecifique::GetMessage() {
  int32_t annee = 0, mois = 0, jour = 0;
  std::string date, heure;
  if (std::isfinite(DateConnexion())) {
    DecoderDate(DateConnexion(), annee, mois, jour);
    date = Formater("%.2d/%.2d/%.4d", {jour, mois, annee});
    // Minutes are split by division and remainder: 545 gives 545 / 60 = 9 and 545 % 60 = 5, so
    // "09:05".
    const int32_t minutes = TCustomTime::DateTimeEnMinutes(DateConnexion());
    heure = Formater("%.2d:%.2d", {minutes / 60, minutes % 60});
  }
  return Texte(kSMiseAJourSpecifique,
               {NomProgramme(), Emplacement(), date, heure, VersionProgramme(), VersionServeur()});
}

std::string TMessageReinitialisationProfils::GetMessage() {
  return ChaineRessource(kSReinitialisationProfils);
}

// The domain is looked up from the host name, so it is asked for only when there is one; with an
// empty host name both fields stay empty.
TIdentiteMachine IdentiteMachineLocale() {
  int code = 0;
  TIdentiteMachine machine;
  machine.Hote = NomHoteMachine(code);
  if (!machine.Hote.empty()) machine.Domaine = DomaineHote(machine.Hote);
  return machine;
}

TRef<TMessageMiseAJourClientSpecifique> CreerMessageMiseAJourServeur(
    const std::string& ANomProgramme, const TypeVersion& AVersionProgramme,
    const TypeVersion& AVersionServeur, const TIdentiteMachine& AMachine, TDateTime AConnexion) {
  // Hote "poste1" and Domaine "reseau" give "poste1.reseau"; an empty domain adds nothing, so no
  // dot is left at the end.
  std::string emplacement = AMachine.Hote;
  if (!AMachine.Domaine.empty()) emplacement += "." + AMachine.Domaine;
  return Creer<TMessageMiseAJourClientSpecifique>(ANomProgramme, AVersionProgramme.EnChaine(".", 1),
                                                  AVersionServeur.EnChaine(".", 1), emplacement,
                                                  AConnexion);
}

void EnregistrerMessagesAEnvoyer() {
  // Static, so the array is still there after the call. A new string has to be added here as well
  // as above.
  static constexpr TChaineRessource kChaines[] = {kSEchecArchivage, kSEchecSauvegarde,
                                                  kSMiseAJourDisqueDistant, kSMiseAJourSpecifique,
                                                  kSReinitialisationProfils};
  DeclarerChainesRessources(kChaines);
  TObjetSerialisable::DeclarerMetaInfo<TMessageAvecInfo>();
  TObjetSerialisable::DeclarerMetaInfo<TMessageEchecArchivage>();
  TObjetSerialisable::DeclarerMetaInfo<TMessageEchecSauvegarde>();
  TObjetSerialisable::DeclarerMetaInfo<TMessageMiseAJourClient>();
  TObjetSerialisable::DeclarerMetaInfo<TMessageMiseAJourClientSurDisqueDistant>();
  TObjetSerialisable::DeclarerMetaInfo<TMessageMiseAJourClientSpecifique>();
  TObjetSerialisable::DeclarerMetaInfo<TMessageReinitialisationProfils>();
}

}  // namespace calvane
