#include "schooldata/parametres/ServiceParametresConfiguration.h"

#include <cmath>
#include <utility>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresConfiguration,
                                        CALVANE_METHODES_IServiceParametresConfiguration,
                                        (MAJSemainesClotureesSiClotureAutomatique, 12))

void EnregistrerServiceParametresConfiguration() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresConfiguration::Table());
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurDateEffetMinHorsAnneeScolaire>();
}

namespace {

void Appeler(const std::function<void()>& AConsequence) {
  if (AConsequence) AConsequence();
}

}  // namespace

TServiceParametresConfiguration::TServiceParametresConfiguration(
    IParametresConfigurationRW& ABloc, const TParametresAnnee& AAnnee,
    TConsequencesParametresConfiguration AConsequences, TTransactionParametres ATransaction)
    : FBloc(ABloc),
      FAnnee(AAnnee),
      FConsequences(std::move(AConsequences)),
      FTransaction(ATransaction) {}

void TServiceParametresConfiguration::ModifierAfficherSequences(bool AAfficherSequences) {
  FBloc.SetAfficherSequences(AAfficherSequences);
}

void TServiceParametresConfiguration::ModifierDisciplineProfesseurAffichee(
    bool ADisciplineProfesseurAffichee) {
  FBloc.SetDisciplineProfesseurAffichee(ADisciplineProfesseurAffichee);
}

void TServiceParametresConfiguration::ModifierCommentaireBase(const std::string& ACommentaireBase) {
  FBloc.SetCommentaireBase(ACommentaireBase);
}

void TServiceParametresConfiguration::ModifierFichierRacineHTML(
    const std::string& AFichierRacineHTML) {
  FBloc.SetFichierRacineHTML(AFichierRacineHTML);
}

void TServiceParametresConfiguration::ModifierClotureAutomatiqueSemaines(bool AClotureAutomatique) {
  FBloc.SetClotureAutomatiqueVerrouSemaines(AClotureAutomatique);
  MAJSemainesClotureesSiClotureAutomatique();
}

void TServiceParametresConfiguration::ModifierDomaineVerrouillageSemaines(
    const TypeDomaine& ADomaineVerrouillage) {
  const TypeDomaine copie = ADomaineVerrouillage;
  FBloc.SetDomaineVerrouSemaines(copie);
}

void TServiceParametresConfiguration::MAJSemainesClotureesSiClotureAutomatique() {
  if (!FBloc.GetClotureAutomatiqueVerrouSemaines() || !FConsequences.Aujourdhui) return;
  TDateTime aujourdhui = std::floor(FConsequences.Aujourdhui());
  if (aujourdhui < FAnnee.GetPremiereDate()) return;
  if (aujourdhui > FAnnee.GetDerniereDate()) aujourdhui = FAnnee.GetDerniereDate();
  bool valide = false;
  const int32_t semaine = FAnnee.NumeroSemaineDeDate(aujourdhui, valide);
  if (semaine < 2) return;
  TypeDomaine closes;
  closes.AjouterIntervalle(1, semaine - 1);
  // Weeks already locked stay locked.
  FBloc.SetDomaineVerrouSemaines(FBloc.GetDomaineVerrouSemaines() + closes);
}

void TServiceParametresConfiguration::ModifierNomFichierDOS(bool ANomFichierDOS) {
  FBloc.SetNomFichierDOS(ANomFichierDOS);
}

void TServiceParametresConfiguration::ModifierCompresserFichierDeNotes(
    bool ACompresserFichierDeNotes) {
  FBloc.SetCompresserFichierDeNotes(ACompresserFichierDeNotes);
}

void TServiceParametresConfiguration::ModifierTailleMaxDocJointEtablissement(
    int32_t ATailleMaxDocJointEtablissement) {
  FBloc.SetTailleMaxDocJointEtablissement(ATailleMaxDocJointEtablissement);
}

void TServiceParametresConfiguration::IncrementerNumeroCourrier() {
  FBloc.SetNumeroCourrier(FBloc.GetNumeroCourrier() + 1);
}

void TServiceParametresConfiguration::ModifierGestionEntrepriseActive(
    bool AGestionEntrepriseActive) {
  FBloc.SetGestionEntrepriseActive(AGestionEntrepriseActive);
}

void TServiceParametresConfiguration::ModifierGestionENTActive(bool AGestionENTActive) {
  FBloc.SetGestionENTActive(AGestionENTActive);
}

void TServiceParametresConfiguration::ModifierGestionAppelsNonFaits(bool AGestionAppelsNonFaits) {
  FBloc.SetGestionAppelsNonFaits(AGestionAppelsNonFaits);
}

void TServiceParametresConfiguration::ModifierActivationParGenreRepas(
    bool AActivation, TypeGenreRepasEleve AGenreRepasEleve) {
  FBloc.SetActivationGestionDemiPension(AGenreRepasEleve, AActivation);
}

void TServiceParametresConfiguration::ModifierParametresServiceParDefaut(
    bool AAvecSousServices, bool AAvecMoyennesSousServices, bool AAvecMoyenneMatiere,
    bool AAppreciationParSousService, bool AProfResponsable,
    bool AAfficherProfServiceSansSousServices, bool AAfficherProfServiceMonoEnseignant,
    bool AToutProfSurLigneResponsable, bool AProfSousMatiere, bool AMatiereSousService,
    bool AMatiereProfSurMemeLigne) {
  const bool valeurs[] = {AAvecSousServices,
                          AAvecMoyennesSousServices,
                          AAvecMoyenneMatiere,
                          AAppreciationParSousService,
                          AProfResponsable,
                          AAfficherProfServiceSansSousServices,
                          AAfficherProfServiceMonoEnseignant,
                          AToutProfSurLigneResponsable,
                          AProfSousMatiere,
                          AMatiereSousService,
                          AMatiereProfSurMemeLigne};
  for (int32_t genre = 0; genre < 11; ++genre)
    FBloc.SetParametresServiceParDefaut(genre, valeurs[genre]);
  Appeler(FConsequences.ParametrageParDefautDesNonPersonnalises);
}

void TServiceParametresConfiguration::ModifierVerrouillerCDTVises(bool AVerrouillerCDTVises) {
  FBloc.SetVerrouillerCDTVises(AVerrouillerCDTVises);
}

void TServiceParametresConfiguration::ModifierSemainesCalendaires(bool ASemainesCalendaires) {
  FBloc.SetSemainesCalendaires(ASemainesCalendaires);
}

void TServiceParametresConfiguration::ModifierGestionB2I(bool AGestionB2I) {
  FBloc.SetGestionB2I(AGestionB2I);
}

void TServiceParametresConfiguration::ModifierGestionECTS(bool AGestionECTS) {
  FBloc.SetGestionECTS(AGestionECTS);
  if (!AGestionECTS) Appeler(FConsequences.RetirerECTSDesBulletins);
}

void TServiceParametresConfiguration::ModifierModeCalculECTS(TypeModeCalculECTS AModeCalculECTS) {
  FBloc.SetModeCalculECTS(AModeCalculECTS);
}

void TServiceParametresConfiguration::ModifierMiseAJourBrevet(bool AMiseAJourBrevet) {
  FBloc.SetMiseAJourBrevet(AMiseAJourBrevet);
}

void TServiceParametresConfiguration::ModifierTailleMinMotDePasse(int32_t ATailleMini) {
  FBloc.SetTailleMinMotDePasse(ATailleMini);
}

void TServiceParametresConfiguration::ModifierGestionGAEVDansCalvane(bool AValeur) {
  FBloc.SetGestionGAEVDansCalvane(AValeur);
}

void TServiceParametresConfiguration::ModifierGestionAffectationRessourcesDansZAV(bool AValeur) {
  FBloc.SetGestionAffectationRessourcesDansZAV(AValeur);
}

void TServiceParametresConfiguration::ModifierDateEffetMinimum(double ADate) {
  // -1, -2 and -3 are markers, not dates.
  const bool special = ADate == -1 || ADate == -2 || ADate == -3;
  // A value that is no date at all (not a number) lies in no school year either.
  if (!special && !(ADate >= FAnnee.GetDateDebutPremiereSemaine() &&
                    ADate <= FAnnee.GetDateFinDerniereSemaine()))
    throw EErreurDateEffetMinHorsAnneeScolaire();
  FBloc.SetDateEffetMinimum(special ? ADate : std::trunc(ADate));
  Appeler(FConsequences.ApresModificationDateDEffet);
}

void TServiceParametresConfiguration::ModifierOptionsGenerationMotDePasse(
    TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse) {
  FBloc.SetOptionsGenerationMotDePasse(AOptionsGenerationMotDePasse);
}

void TServiceParametresConfiguration::ModifierOptionsMaquetteLivretScolaireStandard(
    TypeOptionsMaquetteLivretScolaireStandard AOptionsMaquetteLivretScolaireStandard) {
  FBloc.SetOptionsMaquetteLivretScolaireStandard(AOptionsMaquetteLivretScolaireStandard);
}

void TServiceParametresConfiguration::ModifierOptionsMaquetteLivretScolaireOfficiel(
    TypeOptionsMaquetteLivretScolaireOfficiel AOptionsMaquetteLivretScolaireOfficiel) {
  FTransaction.Executer([&] {
    FBloc.SetOptionsMaquetteLivretScolaireOfficiel(AOptionsMaquetteLivretScolaireOfficiel);
    if (!AOptionsMaquetteLivretScolaireOfficiel.Contient(OMLSO_AvecAutresDisciplines))
      Appeler(FConsequences.SupprimerCorrespondancesAutresDisciplines);
  });
}

}  // namespace calvane
