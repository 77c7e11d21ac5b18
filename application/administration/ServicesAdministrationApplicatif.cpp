/*
 * Carries out the administration program's requests on the server itself and on the super-user's
 * password, and reads and writes the error-report policy as XML. The first service tolerates most
 * missing components, answering a neutral value or doing nothing, and raises only for the journal.
 * The password service works in a fixed order: decipher, check the length, change, then journal
 * the outcome. Its change goes through the free function ChangerMotDePasseUtilisateur, whose false
 * answer it turns into an exception. The last function registers the resource strings and the
 * interfaces.
 */
#include "application/administration/ServicesAdministrationApplicatif.h"

#include <cctype>
#include <stdexcept>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/internet/SessionWinHttp.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceASGestionUtilisateurs,
                                        CALVANE_METHODES_IServiceASGestionUtilisateurs)

namespace {

constexpr TChaineRessource kSExceptionTest{"ServicesAdministrationApplicatif_SExceptionTest", 64060,
                                           "Exception de test du rapport d'erreur (MenuQuelm)"};
// Any wording of this text must keep its %d: AffecterMotDePasseSPR looks for those two characters
// and puts the minimum length in their place.
constexpr TChaineRessource kSMotDePasseCourt{
    "ServicesAdministrationApplicatif_SMotDePasseCourt", 64061,
    "Le mot de passe doit comprendre au moins %d caractères"};
constexpr TChaineRessource kSAttribution{"ServicesAdministrationApplicatif_SAttribution", 64062,
                                         "Attribution du mot de passe SPR"};
constexpr TChaineRessource kSEchecAttribution{"ServicesAdministrationApplicatif_SEchecAttribution",
                                              64063,
                                              "Echec lors de l'attribution du mot de passe SPR"};
constexpr TChaineRessource kSMotDePasseNonModifie{
    "ServicesAdministrationApplicatif_SMotDePasseNonModifie", 64064,
    "Le mot de passe du superviseur n'a pas été modifié"};

// Counted in characters, not bytes: four "é" take 8 bytes in UTF-8 but count as 4, so such a
// password is too short.
constexpr size_t KLongueurMinimale = 8;

// Characters of a UTF-8 text: its bytes that do not continue a sequence.
size_t NombreCaracteres(const std::string& ATexte) {
  size_t nombre = 0;
  // Continuation bytes have the form 10xxxxxx, which the mask 0xC0 reduces to 0x80. For "é", bytes
  // C3 A9, C3 is counted and A9 is not, giving 1.
  for (const char c : ATexte)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++nombre;
  return nombre;
}
constexpr const char* KElementPolitique = "TypeParamRapportErreur";

}  // namespace

bool TTraitementDiffereException::Executer() {
  // Leaves by the exception every time, so no Boolean is ever answered to the caller.
  throw Exception(ChaineRessource(kSExceptionTest));
}

TServiceAdministrationApplicatifServeurAS::TServiceAdministrationApplicatifServeurAS(
    TListeProxiesServicesInvocables& AListe, TRef<IGestionTraitementDiffere> ATraitementsDifferes,
    TRef<IStockagePolitiqueRapportErreur> APolitique, ILibellesServeurAdministre* ALibelles,
    TypeLectureJournalAdmin ALectureJournal)
    : TServiceInvocable(AListe),
      FTraitementsDifferes(std::move(ATraitementsDifferes)),
      FPolitique(std::move(APolitique)),
      FLibelles(ALibelles),
      FLectureJournal(std::move(ALectureJournal)) {}

void TServiceAdministrationApplicatifServeurAS::DeclarerProxies() {
  RecenserInterface<IServiceAdministrationApplicatifServeur>(false, KMasqueClientsAdministration);
}

void TServiceAdministrationApplicatifServeurAS::StopperApplication() {
  if (TBouclePrincipale* boucle = TServicesApplication::Boucle()) boucle->Quitter();
}

void TServiceAdministrationApplicatifServeurAS::GetLibelles(std::string& ANom,
                                                            std::string& ADescriptif) {
  // Cleared before the test so that, without a label manager, the caller receives two empty texts
  // and not whatever its strings held before.
  ANom.clear();
  ADescriptif.clear();
  if (FLibelles) FLibelles->GetLibelles(ANom, ADescriptif);
}

void TServiceAdministrationApplicatifServeurAS::AffecterLibelles(const std::string& ANom,
                                                                 const std::string& ADescriptif) {
  if (FLibelles) FLibelles->AffecterLibelles(ANom, ADescriptif);
}

std::string TServiceAdministrationApplicatifServeurAS::GetJournal(const std::string& ACategories,
                                                                  int32_t AIndiceJournal) {
  if (!FLectureJournal)
    throw Exception("Erreur interne : Pas de gestionnaire IAdminJournalEvenement");
  return FLectureJournal(ACategories, AIndiceJournal);
}

void TServiceAdministrationApplicatifServeurAS::ReinitParamWinhttp() {
  // The singleton's own proxy information is handed back to it, so this call brings in no new
  // setting from the administration program.
  TSingletonSessionWinHttp::Reinitialiser(TSingletonSessionWinHttp::InfoProxy());
}

bool TServiceAdministrationApplicatifServeurAS::GetConfigRapportErreur() {
  // Without a policy store the answer is false, the same as a stored policy that is switched off;
  // SetConfigRapportErreur then ignores the value given.
  return FPolitique && FPolitique->GetActiveAuto();
}

void TServiceAdministrationApplicatifServeurAS::SetConfigRapportErreur(bool AActiveAuto) {
  if (FPolitique) FPolitique->SetActiveAuto(AActiveAuto);
}

void TServiceAdministrationApplicatifServeurAS::GenererException() {
  // The exception is queued rather than thrown here, so this request returns normally and the
  // error arises later, when the manager runs the treatment. Without a manager nothing happens.
  if (FTraitementsDifferes) FTraitementsDifferes->Ajouter(Creer<TTraitementDiffereException>());
}

TServiceASGestionUtilisateurs::TServiceASGestionUtilisateurs(
    TListeProxiesServicesInvocables& AListe, TRef<IUtilisateursAdministration> AUtilisateurs,
    TypeJournalAdmin AJournal)
    : TServiceInvocable(AListe),
      FUtilisateurs(std::move(AUtilisateurs)),
      FJournal(std::move(AJournal)) {}

void TServiceASGestionUtilisateurs::DeclarerProxies() {
  RecenserInterface<IServiceASGestionUtilisateurs>(false, KMasqueClientsAdministration);
}

bool ChangerMotDePasseUtilisateur(IUtilisateursAdministration& AUtilisateurs, uint32_t ANumero,
                                  const TypeMotDePasseChiffre& AMotDePasse, bool AForcer) {
  bool modifiable = false;
  // Forcing does not get past this test: it lifts the ban on changing the password, not the need
  // for the row to exist. The read stays outside the try, so its exceptions reach the caller.
  if (!AUtilisateurs.LireMDPModifiable(ANumero, modifiable)) return false;
  if (!AForcer && !modifiable) return false;
  // A refusal by the users service arrives as an exception and becomes false, losing its message.
  // Callers that need a reason must supply their own.
  try {
    AUtilisateurs.ModifierMotDePasse(ANumero, AMotDePasse);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TServiceASGestionUtilisateurs::AffecterMotDePasseSPR(const std::string& AMotDePasseHexa) {
  TypeMotDePasseChiffre motDePasse;
  motDePasse.DepuisChaine(AMotDePasseHexa);
  std::string clair = motDePasse.EnClair();
  const size_t longueur = NombreCaracteres(clair);
  // The deciphered text is needed only for its length, so it is overwritten with zeros as soon as
  // that is known, ahead of the exception that a short password raises.
  clair.assign(clair.size(), '\0');
  if (longueur < KLongueurMinimale) {
    std::string message = ChaineRessource(kSMotDePasseCourt);
    message.replace(message.find("%d"), 2, std::to_string(KLongueurMinimale));
    throw Exception(message);
  }
  // The journal is optional: without one the change goes ahead and leaves no entry. In this method
  // status 0 goes with success and 2 with failure.
  const auto journaliser = [this](int32_t AStatut, const TChaineRessource& AMessage) {
    if (FJournal) FJournal("HIST", AStatut, ChaineRessource(AMessage));
  };
  try {
    // Tested inside the try so that a missing users service is also journalled as a failed
    // attribution.
    if (!FUtilisateurs)
      throw Exception("Erreur interne : Pas de gestionnaire IUtilisateursAdministration");
    // A change that answers false did not happen: it is a failure, not a success.
    if (!ChangerMotDePasseUtilisateur(*FUtilisateurs, FUtilisateurs->NumeroSuperUtilisateur(),
                                      motDePasse, true))
      throw Exception(ChaineRessource(kSMotDePasseNonModifie));
    journaliser(0, kSAttribution);
  } catch (const Exception&) {
    journaliser(2, kSEchecAttribution);
    // Rethrows the exception being handled, so the caller sees the original type and message after
    // the failure has been journalled.
    throw;
  }
}

void EcrirePolitiqueRapportErreur(const TNoeudXml& AParent, bool AActiveAuto) {
  // An element already present is reused, so writing the policy twice changes its attribute and
  // does not add a second element.
  TNoeudXml element = AParent.SelectionnerNoeud(KElementPolitique);
  if (!element) {
    element = AParent.CreerElement(KElementPolitique);
    // The parent is received as const, so the child is added through a copy of the handle, which
    // designates the same node.
    TNoeudXml parent = AParent;
    parent.AjouterFils(element);
  }
  element.SetAttribut("ActiveAuto", AActiveAuto ? "True" : "False");
}

bool LirePolitiqueRapportErreur(const TNoeudXml& AParent, bool& AActiveAuto) {
  const TNoeudXml element = AParent.SelectionnerNoeud(KElementPolitique);
  // The missing element is the one case answered by false. AActiveAuto is assigned only once the
  // text has been understood, so the caller's default also survives an exception.
  if (!element) return false;
  const std::string texte = element.Attribut("ActiveAuto");
  // The run-time's text to Boolean: its two words without regard to case, or a number.
  std::string minuscules;
  for (const char c : texte)
    minuscules += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (minuscules == "true") {
    AActiveAuto = true;
  } else if (minuscules == "false") {
    AActiveAuto = false;
  } else {
    try {
      size_t fin = 0;
      const long valeur = std::stol(texte, &fin);
      // std::stol stops at the first character it cannot use, so "1x" would pass as 1: fin is 1
      // for a text of 2 characters, hence the refusal. "0" gives false, and "2" or "-1" give true.
      // An empty or out-of-range text makes std::stol raise, and ends in the same EConvertError.
      if (fin != texte.size()) throw std::invalid_argument(texte);
      AActiveAuto = valeur != 0;
    } catch (const std::exception&) {
      throw EConvertError("'" + texte + "' n'est pas une valeur booléenne correcte");
    }
  }
  return true;
}

void EnregistrerServicesAdministrationApplicatif() {
  // A resource string added to the top of the file must be added here too, since only the strings
  // in this array are declared.
  static constexpr TChaineRessource kChaines[] = {kSExceptionTest, kSMotDePasseCourt, kSAttribution,
                                                  kSEchecAttribution, kSMotDePasseNonModifie};
  DeclarerChainesRessources(kChaines);
  EnregistrerServiceAdministrationApplicatifServeur();
  TRegistreInterfacesInvocables::Enregistrer(IServiceASGestionUtilisateurs::Table());
}

}  // namespace calvane
