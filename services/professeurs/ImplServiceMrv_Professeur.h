#pragma once

// The teachers' service of a school base: it creates teachers with their constraint row and
// login accounts, and changes their identity, contact details and timetable constraints. The
// operations it does not serve yet refuse as not applicable, naming themselves. Logins and
// passwords only pass through it enciphered. Main thread only.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// The setters of one teacher field, with their array twins for the second list: method, type of
// the value, field, and whether the two initial teachers are refused.
#define CALVANE_CHAMPS_PROFESSEUR(X)                                \
  X(ModifierDateNaissance, TDateTime, DateNaissance, true)          \
  X(ModifierCommentaire, const std::string&, Commentaire, true)     \
  X(ModifierNoteInspection, double, NoteInspection, true)           \
  X(ModifierInspecteur, uint32_t, NumeroInspecteur, true)           \
  X(ModifierNumeroInsee, const std::string&, NumeroInsee, true)     \
  X(ModifierNUMEN, const std::string&, NUMEN, true)                 \
  X(ModifierNomJeuneFille, const std::string&, NomJeuneFille, true) \
  X(ModifierIDNathan, const std::string&, IDNathan, true)           \
  X(ModifierParametresInternet, const std::string&, ParametresInternet, false)
#define CALVANE_CHAMPS_JUMEAUX_PROFESSEUR(X)                                \
  X(ModifierQuotiteAnnuelle, const TypeDuree&, QuotiteAnnuelle, true)       \
  X(ModifierMaxHeuresServices, const TypeDuree&, MaxHeuresServices, true)   \
  X(ModifierStatut, uint32_t, NumeroStatut, true)                           \
  X(ModifierRemplacantPotentiel, bool, RemplacantPotentiel, true)           \
  X(ModifierNombreHeuresP1, uint32_t, NombreHeuresP1, true)                 \
  X(ModifierVilleNaissance, uint32_t, NumeroVilleNaissance, true)           \
  X(ModifierDiplome, const std::string&, Diplome, true)                     \
  X(ModifierDateEntreeEchelon, TDateTime, DateEntreeEchelon, true)          \
  X(ModifierGrade, uint32_t, NumeroGrade, true)                             \
  X(ModifierEchelonGrade, uint32_t, EchelonGrade, true)                     \
  X(ModifierModaliteAffectation, uint32_t, NumeroModaliteAffectation, true) \
  X(ModifierModaliteService, uint32_t, NumeroModaliteService, true)         \
  X(ModifierFonctionProf, uint32_t, NumeroFonctionProf, true)               \
  X(ModifierNatureSupport, uint32_t, NumeroNatureSupport, true)             \
  X(ModifierDisciplineRecrut, uint32_t, NumeroDisciplineRecrut, true)       \
  X(ModifierSupport, TypeSupport, Support, true)                            \
  X(ModifierDateGrade, TDateTime, DateGrade, true)                          \
  X(ModifierDateAffectation, TDateTime, DateAffectation, true)              \
  X(ModifierDateInspection, TDateTime, DateInspection, true)                \
  X(ModifierSallePreferentielle, uint32_t, NumeroSallePreferentielle, true) \
  X(ModifierNumeroGeneration, uint32_t, NumeroGeneration, false)            \
  X(ModifierAutorisationConsultationCDT, bool, ConsultationCDTAutorisee, false)

class TServiceProfesseur : public TServiceMorvex,
                           public TServiceProfesseurNonApplicable,
                           public virtual IServicePhotoProfesseur {
  CALVANE_CLASSE(TServiceProfesseur, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceProfesseur, IServicePhotoProfesseur)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The clock of the password dates and of the failed attempts' days; the system's by default.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

#define CALVANE_DECLARER_CHAMP_PROFESSEUR(Methode, Type, Champ, Verifier) \
  void Methode(uint32_t ANumeroProfesseur, Type AValeur) override;
#define CALVANE_DECLARER_JUMEAU_PROFESSEUR(Methode, Type, Champ, Verifier)                      \
  CALVANE_DECLARER_CHAMP_PROFESSEUR(Methode, Type, Champ, Verifier)                             \
  TRef<IResultat> Methode##Tableau(std::span<const uint32_t> ATableauProfesseurs, Type AValeur, \
                                   TypeOptionOperationTableau AOption) override;
  CALVANE_CHAMPS_PROFESSEUR(CALVANE_DECLARER_CHAMP_PROFESSEUR)
  CALVANE_CHAMPS_JUMEAUX_PROFESSEUR(CALVANE_DECLARER_JUMEAU_PROFESSEUR)
#undef CALVANE_DECLARER_JUMEAU_PROFESSEUR
#undef CALVANE_DECLARER_CHAMP_PROFESSEUR

  // Creation.
  void CreerAvecInfosCompletAvecAuthEtContraintesDef(
      const std::string& ANom, const std::string& APrenom, const std::string& AAbreviationNom,
      const std::string& AInfos, int32_t ANombreDoccurences, uint32_t ANumeroCivilite,
      const std::string& ANumeroIndividu, uint32_t ANumeroStatut, const TypeDuree& AQuotiteAnnuelle,
      const TypeDuree& AQuotiteService, const TypeDuree& AQuotiteServiceRendu,
      const TypeDuree& AMaxHeuresServices, bool ARemplacantPotentiel, uint32_t ANombreHeuresP1,
      TDateTime ADateNaissance, uint32_t ANumeroVilleNaissance, const std::string& ADiplome,
      const std::string& ACommentaire, const std::string& ANumeroInsee,
      TDateTime ADateEntreeEchelon, double ANoteInspection, uint32_t ANumeroInspecteur,
      uint32_t ANumeroMatierePref, uint32_t ANumeroAutorisation, uint32_t ANumeroCoordonnees,
      const std::string& ANomJeuneFille, uint32_t ANumeroGrade, uint32_t AEchelonGrade,
      uint32_t ANumeroModaliteAffectation, uint32_t ANumeroModaliteService,
      uint32_t ANumeroFonctionProf, uint32_t ANumeroNatureSupport, uint32_t ANumeroDisciplineRecrut,
      TypeSupport ASupport, TDateTime ADateGrade, TDateTime ADateAffectation,
      TDateTime ADateInspection, uint32_t ANumeroGeneration, const std::string& ANUMEN,
      const std::string& AParametresInternet, bool AConsultationCDTAutorisee,
      const std::string& ACodeProfesseur, TDateTime ADateDerniereTentativeAuthentification,
      const TypeTableauTentativeConnexionCompteProfesseur& ATentativeConnexionCompteAvecEchec,
      bool ADestinataireInfosGenerales, bool ADestinataireInfosParent,
      uint32_t& ANumeroCree) override;
  void AjouterDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline,
                         const TypeDuree& AApportHoraire, uint32_t& ANumeroCree) override;
  void CreerSurModele(TypeProfesseur& AProfesseur, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, const std::string& APrenom, uint32_t& ANumeroCree) override;
  void AffecterContraintesInitiales(uint32_t ANumeroProfesseur) override;

  // Identity.
  void ModifierSurModele(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                         bool ATenterDeRestaurer) override;
  void ModifierNom(uint32_t ANumeroProfesseur, const std::string& ANom) override;
  void ModifierPrenom(uint32_t ANumeroProfesseur, const std::string& APrenom) override;
  void ModifierAbreviationNom(uint32_t ANumeroProfesseur,
                              const std::string& AAbreviationNom) override;
  TRef<IResultat> ModifierAbreviationNomTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                const std::string& AAbreviationNom,
                                                TypeOptionOperationTableau AOption) override;
  void ModifierInfos(uint32_t ANumeroProfesseur, const std::string& AInfos) override;
  TRef<IResultat> ModifierInfosTableau(std::span<const uint32_t> ATableauProfesseurs,
                                       const std::string& AInfos,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierCivilite(uint32_t ANumeroProfesseur, uint32_t ANumeroCivilite) override;
  TRef<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> ATableauProfesseurs,
                                          uint32_t ANumeroCivilite,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierDestinataireInfosGenerales(uint32_t ANumeroProfesseur,
                                          bool ADestinataireInfosGenerales) override;
  TRef<IResultat> ModifierDestinataireInfosGeneralesTableau(
      std::span<const uint32_t> ATableauProfesseurs, bool ADestinataireInfosGenerales,
      TypeOptionOperationTableau AOption) override;
  void ModifierDestinataireInfosParent(uint32_t ANumeroProfesseur,
                                       bool ADestinataireInfosParent) override;
  TRef<IResultat> ModifierDestinataireInfosParentTableau(
      std::span<const uint32_t> ATableauProfesseurs, bool ADestinataireInfosParent,
      TypeOptionOperationTableau AOption) override;
  void ModifierQuotiteServiceRendu(uint32_t ANumeroProfesseur,
                                   const TypeDuree& AQuotiteServiceRendu) override;
  // The preferred subject; a subject other than a new teacher's gets its link to the teacher,
  // as his main subject, when he has none.
  void ModifierMatierePref(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere) override;
  TRef<IResultat> ModifierMatierePrefTableau(std::span<const uint32_t> ATableauProfesseurs,
                                             uint32_t ANumeroMatiere,
                                             TypeOptionOperationTableau AOption) override;

  // Contact details.
  void ModifierNumeroCoordonnees(uint32_t ANumeroProfesseur, uint32_t ANumeroCoordonnees,
                                 bool AAvecSuppression) override;
  void ModifierCoordonnees(uint32_t ANumeroProfesseur, TypeCoordonnees& ACoordonnees) override;
  void ModifierAdresse1(uint32_t ANumeroProfesseur, const std::string& AAdresse) override;
  void ModifierAdresse2(uint32_t ANumeroProfesseur, const std::string& AAdresse) override;
  void ModifierAdresse3(uint32_t ANumeroProfesseur, const std::string& AAdresse) override;
  void ModifierAdresse4(uint32_t ANumeroProfesseur, const std::string& AAdresse) override;
  void ModifierCodePostal(uint32_t ANumeroProfesseur, const std::string& ACodePostal) override;
  void ModifierTelephoneFixe(uint32_t ANumeroProfesseur,
                             const std::string& ATelephoneFixe) override;
  void ModifierTelephonePortable(uint32_t ANumeroProfesseur,
                                 const std::string& ATelephonePortable) override;
  void ModifierIndicatif(uint32_t ANumeroProfesseur, const std::string& AAIndicatif) override;
  void ModifierEmail(uint32_t ANumeroProfesseur, const std::string& AEmail,
                     bool ACorrDefautEmailAutorise) override;
  TRef<IResultat> ModifierEmailTableau(std::span<const uint32_t> ATableauProfesseurs,
                                       const std::string& AEmail, bool ACorrDefautEmailAutorise,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierAccepteSMS(uint32_t ANumeroProfesseur, bool AAccepteSMS) override;
  TRef<IResultat> ModifierAccepteSMSTableau(std::span<const uint32_t> ATableauProfesseurs,
                                            bool AAccepteSMS,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierAccepteEmail(uint32_t ANumeroProfesseur, bool AAccepteEmail) override;
  TRef<IResultat> ModifierAccepteEmailTableau(std::span<const uint32_t> ATableauProfesseurs,
                                              bool AAccepteEmail,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierAccepteCourrier(uint32_t ANumeroProfesseur, bool AAccepteCourrier) override;
  TRef<IResultat> ModifierAccepteCourrierTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                 bool AAccepteCourrier,
                                                 TypeOptionOperationTableau AOption) override;

  // Timetable constraints.
  void ModifierTravailEnDemiJournee(uint32_t ANumeroProfesseur,
                                    bool ATravailEnDemiJournee) override;
  TRef<IResultat> ModifierTravailEnDemiJourneeTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                      bool ATravailEnDemiJournee,
                                                      TypeOptionOperationTableau AOption) override;
  void ModifierMaxHeuresParJour(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresParJour) override;
  TRef<IResultat> ModifierMaxHeuresParJourTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                  uint32_t AMaxHeuresParJour,
                                                  TypeOptionOperationTableau AOption) override;
  void ModifierMaxHeuresMatin(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresMatin) override;
  TRef<IResultat> ModifierMaxHeuresMatinTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                uint32_t AMaxHeuresMatin,
                                                TypeOptionOperationTableau AOption) override;
  void ModifierMaxHeuresApresMidi(uint32_t ANumeroProfesseur,
                                  uint32_t AMaxHeuresApresMidi) override;
  TRef<IResultat> ModifierMaxHeuresApresMidiTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                    uint32_t AMaxHeuresApresMidi,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierMaxMatinsTravailles(uint32_t ANumeroProfesseur,
                                   uint32_t AMaxMatinsTravailles) override;
  TRef<IResultat> ModifierMaxMatinsTravaillesTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                     uint32_t AMaxMatinsTravailles,
                                                     TypeOptionOperationTableau AOption) override;
  void ModifierMaxApresMidisTravailles(uint32_t ANumeroProfesseur,
                                       uint32_t AMaxApresMidisTravailles) override;
  TRef<IResultat> ModifierMaxApresMidisTravaillesTableau(
      std::span<const uint32_t> ATableauProfesseurs, uint32_t AMaxApresMidisTravailles,
      TypeOptionOperationTableau AOption) override;
  void ModifierJoursLibresGarantis(uint32_t ANumeroProfesseur,
                                   uint32_t AJoursLibresGarantis) override;
  TRef<IResultat> ModifierJoursLibresGarantisTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                     uint32_t AJoursLibresGarantis,
                                                     TypeOptionOperationTableau AOption) override;
  void ModifierDemiJoursLibresGarantis(uint32_t ANumeroProfesseur,
                                       uint32_t ADemiJoursLibresGarantis) override;
  TRef<IResultat> ModifierDemiJoursLibresGarantisTableau(
      std::span<const uint32_t> ATableauProfesseurs, uint32_t ADemiJoursLibresGarantis,
      TypeOptionOperationTableau AOption) override;
  void ModifierJoursEcourtesMatin(uint32_t ANumeroProfesseur, uint32_t AJours) override;
  TRef<IResultat> ModifierJoursEcourtesMatinTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                    uint32_t AJours,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierHeuresEcourteesMatin(uint32_t ANumeroProfesseur, uint32_t AHeures) override;
  TRef<IResultat> ModifierHeuresEcourteesMatinTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                      uint32_t AHeures,
                                                      TypeOptionOperationTableau AOption) override;
  void ModifierJoursEcourtesApresMidi(uint32_t ANumeroProfesseur, uint32_t AJours) override;
  TRef<IResultat> ModifierJoursEcourtesApresMidiTableau(
      std::span<const uint32_t> ATableauProfesseurs, uint32_t AJours,
      TypeOptionOperationTableau AOption) override;
  void ModifierHeuresEcourteesApresMidi(uint32_t ANumeroProfesseur, uint32_t AHeures) override;
  TRef<IResultat> ModifierHeuresEcourteesApresMidiTableau(
      std::span<const uint32_t> ATableauProfesseurs, uint32_t AHeures,
      TypeOptionOperationTableau AOption) override;
  void ModifierJoursConcernesDemiPension(uint32_t ANumeroProfesseur,
                                         TypeJoursSemaine AJoursConcernesDemiPension) override;
  TRef<IResultat> ModifierJoursConcernesDemiPensionTableau(
      std::span<const uint32_t> ATableauProfesseurs, TypeJoursSemaine AJoursConcernesDemiPension,
      TypeOptionOperationTableau AOption) override;
  void AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t ANumeroProfesseur,
                                                          TypeJoursSemaine AJours,
                                                          bool AAjout) override;
  TRef<IResultat> AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
      std::span<const uint32_t> ATableauProfesseurs, TypeJoursSemaine AJours, bool AAjout,
      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ReInitialiserContraintesTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                  TypeOptionOperationTableau AOption) override;

  // Login accounts; logins and passwords are passed on enciphered, never read.
  void ModifierLoginInternet(uint32_t ANumeroProfesseur, const TypeLoginChiffre& ALogin) override;
  void ModifierMotDePasseInternet(uint32_t ANumeroProfesseur,
                                  const TypeMotDePasseChiffre& AMotDePasseInternet,
                                  bool AMasquerLeMot) override;
  void ModifierAuthentifiant(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiant,
                             bool AActualiserDate) override;
  void ModifierAuthentifiantENT(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiantENT,
                                bool AActualiserDate) override;
  void ModifierAuthentifiantCAS(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiantCAS,
                                bool AActualiserDate) override;
  void ModifierAuthentifiantIManuel(uint32_t ANumeroProfesseur,
                                    const TypeLoginChiffre& ALoginIManuel) override;
  void ModifierAuthentifiantDalvarin(uint32_t ANumeroProfesseur,
                                     TypeAuthentifiant& AAuthentifiantDalvarin,
                                     bool AActualiserDate) override;
  void ModifierAuthentifiantImportENT(uint32_t ANumeroProfesseur,
                                      TypeAuthentifiant& AAuthentifiantImportENT,
                                      bool AActualiserDate) override;
  void ModifierMotDePasseDalvarin(uint32_t ANumeroProfesseur,
                                  const TypeMotDePasseChiffre& AMotDePasse,
                                  bool AMasquerLeMot) override;
  void ModifierLoginENT(uint32_t ANumeroProfesseur, const TypeLoginChiffre& ALogin) override;
  void ModifierLoginCAS(uint32_t ANumeroProfesseur, const TypeLoginChiffre& ALoginCAS) override;
  void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroProfesseur,
                                           TypeGenreAuthentifiant AGenreAuthentifiant) override;
  void ModifierDateDerniereModificationMotDePasseInternet(
      uint32_t ANumeroProfesseur, TDateTime ADateDerniereModificationMotDePasse) override;
  void ModifierDateDerniereConnexionInternet(uint32_t ANumeroProfesseur, TDateTime ADate) override;
  void ModifierDateDerniereTentativeConnexionCompteAvecEchec(
      uint32_t ANumeroProfesseur, TDateTime ADateDerniereTentative) override;

  // Photos, kept as external files.
  void AffecterPhoto(uint32_t ANumeroProfesseur, TFluxSerialisable* AStream) override;
  void SupprimerPhoto(uint32_t ANumeroProfesseur) override;
  TRef<IResultat> SupprimerPhotoPourTableau(std::span<const uint32_t> ATableauProfesseurs,
                                            TypeOptionOperationTableau AOption) override;
  void LirePhoto(uint32_t ANumeroProfesseur, std::vector<uint8_t>& AStreamPhoto) override;
  void LirePhotos(const std::vector<uint32_t>& ANumerosProfesseurs,
                  std::vector<uint8_t>& AStreamPhotos) override;

  void ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t ANumeroProfesseur,
                                                       TypeProfesseur& AProfesseur,
                                                       TypeCoordonnees& ACoordonnees,
                                                       TypeAuthentifiant& AAuthentifiant,
                                                       bool AActualiserDateAuthentifiant) override;
  void ModifierSurModeleAvecAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                          TypeAuthentifiant& AAuthentifiant,
                                          bool AActualiserDateAuthentifiant) override;
  void ModifierLoginInternetSelonMode(uint32_t ANumeroProfesseur,
                                      TypeModeCalculLogin AModeLogin) override;
  TRef<IResultat> ModifierLoginInternetSelonModeTableau(
      std::span<const uint32_t> ATableauProfesseurs, TypeModeCalculLogin AModeLogin,
      TypeOptionOperationTableau AOption) override;
  void ModifierLoginENTSelonMode(uint32_t ANumeroProfesseur,
                                 TypeModeCalculLogin AModeLogin) override;
  TRef<IResultat> ModifierLoginENTSelonModeTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                   TypeModeCalculLogin AModeLogin,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierAleatoirementMotDePasseInternet(uint32_t ANumeroProfesseur, bool AMasquerLeMot,
                                               uint32_t ATailleMotDePasse) override;
  TRef<IResultat> ModifierAleatoirementMotDePasseInternetTableau(
      std::span<const uint32_t> ATableauProfesseurs, bool AMasquerLeMot, uint32_t ATailleMotDePasse,
      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AffecterMotDePasseDalvarinAleatoireTableau(
      std::span<const uint32_t> ATableauProfesseurs, uint32_t ATailleMotDePasse,
      TypeOptionOperationTableau AOption) override;

  // Deletion: refused before any change while the teacher holds blocking data the caller does
  // not force, or rows whose service is not in the tree; else one transaction per teacher.
  void Supprimer(uint32_t ANumeroProfesseur,
                 TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                 TypeEnsembleStatut AForcerSuppressionCoursDeStatut) override;
  TRef<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProfesseurs,
                                   TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                   TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTous(TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                TypeOptionOperationTableau AOption) override;

  // Disciplines and service quotas.
  void AjouterDisciplines(uint32_t ANumeroProfesseur, std::span<const uint32_t> ANumerosDisciplines,
                          std::span<const TypeDuree> AApportsHoraires) override;
  void SubstituerDisciplinesParDisciplineNumeros(uint32_t ANumeroProfesseur,
                                                 std::span<const uint32_t> ANumerosDisciplines,
                                                 std::span<const TypeDuree> AApportsHoraires,
                                                 bool AMajQuotiteService) override;
  TRef<IResultat> SubstituerDisciplinesParDisciplineNumerosTableau(
      std::span<const uint32_t> ANumerosProfesseurs, std::span<const uint32_t> ANumerosDisciplines,
      std::span<const TypeDuree> AApportsHoraires, bool AMajQuotiteService,
      TypeOptionOperationTableau AOption) override;
  void ModifierApportHoraireDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline,
                                       const TypeDuree& AApportHoraire) override;
  void OterDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline) override;
  TRef<IResultat> OterDisciplineTableau(std::span<const uint32_t> ANumerosProfesseurs,
                                        uint32_t ANumeroDiscipline,
                                        TypeOptionOperationTableau AOption) override;
  TRef<IResultat> OterDisciplines(uint32_t ANumeroProfesseur,
                                  std::span<const uint32_t> ANumerosDisciplines,
                                  TypeOptionOperationTableau AOption) override;
  void ModifierQuotiteService(uint32_t ANumeroProfesseur,
                              const TypeDuree& AQuotiteService) override;
  TRef<IResultat> ModifierQuotiteServiceTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                const TypeDuree& AQuotiteService,
                                                TypeOptionOperationTableau AOption) override;

  // References of the contact row and of the profile.
  void ModifierVille(uint32_t ANumeroProfesseur, uint32_t ANumeroVille) override;
  TRef<IResultat> ModifierVilleTableau(std::span<const uint32_t> ATableauProfesseur,
                                       uint32_t ANumeroVille,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierPays(uint32_t ANumeroProfesseur, uint32_t ANumeroPays) override;
  TRef<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauProfesseurs,
                                      uint32_t ANumeroPays,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierAutorisation(uint32_t ANumeroProfesseur, uint32_t ANumeroAutorisation) override;
  TRef<IResultat> ModifierAutorisationTableau(std::span<const uint32_t> ATableauProfesseurs,
                                              uint32_t ANumeroAutorisationProfesseur,
                                              TypeOptionOperationTableau AOption) override;

  // The array forms of the passwords.
  TRef<IResultat> ModifierMotDePasseInternetTableau(
      std::span<const uint32_t> ATableauProfesseurs,
      const TypeMotDePasseChiffre& AMotDePasseInternet, bool AMasquerLeMot,
      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierMotDePasseDalvarinTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                    const TypeMotDePasseChiffre& AMotDePasse,
                                                    TypeOptionOperationTableau AOption) override;
  TRef<IResultat> InitialiserMotDePasseDalvarinTableau(
      std::span<const uint32_t> ATableauProfesseurs) override;

 protected:
  void DeclarerProxies() override;

 private:
  TDateTime Maintenant() const;
  // The teacher's row as stored; EExceptionArticleInexistant when missing.
  TypeProfesseur Ligne(uint32_t ANumeroProfesseur) const;
  // The live account of that kind the teacher names; TResultatBaseModificationImpossible when
  // it names none.
  uint32_t CompteExistant(const TypeProfesseur& AProfesseur, TypeGenreAuthentifiant AGenre);
  // The account of a kind replaced by the record, under its own identifier.
  void RemplacerCompte(uint32_t ACompte, TypeAuthentifiant& AAuthentifiant, bool AActualiserDate);
  void ChangerLogin(uint32_t ACompte, const TypeLoginChiffre& ALogin);
  // "Cet identifiant est déjà utilisé !" when another teacher's web account holds the login.
  void VerifierLoginLibre(uint32_t ANumeroProfesseur, const TypeLoginChiffre& ALogin);
  void ChangerMotDePasse(uint32_t ACompte, const TypeMotDePasseChiffre& AMotDePasse,
                         bool AMasquerLeMot);
  // A new account of that kind in the teacher's record (none for CAS, whose number becomes 0).
  void CreerAuthentifiantDeGenre(TypeProfesseur& AProfesseur, TypeGenreAuthentifiant AGenre);
  // A new account of that kind holding only the login, its number in the teacher's field.
  uint32_t CreerCompteDeLogin(TypeGenreAuthentifiant AGenre, const TypeLoginChiffre& ALogin);
  // The teacher's CAS account deleted and unlinked, when live.
  void SupprimerCompteCAS(uint32_t ANumeroProfesseur);

  // The service quota Q, the rendered service lowered to it.
  void AffecterQuotiteService(uint32_t ANumeroProfesseur, const TypeDuree& AQuotiteService);
  void AffecterApportHoraire(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline,
                             const TypeDuree& AApportHoraire);

  // The account queries of the teachers, over this base's tables.
  TRequetesAuthentifiantProfesseur RequetesComptes();
  TypeMotDePasseChiffre MotDePasseAleatoire(uint32_t ATaille);

  std::function<TDateTime()> FMaintenant;

  // The results the teacher authored, those of the school year apart, and the history rows
  // that name him.
  struct TTravauxAuteur {
    std::vector<uint32_t> CompetencesDeLAnnee, CompetencesAnciennes;
    std::vector<uint32_t> SousItemsDeLAnnee, SousItemsAnciens;
    std::vector<uint32_t> EvaluationsHistoriques, Historiques;
  };
  TTravauxAuteur TravauxDe(uint32_t ANumeroProfesseur);
  // The results of the year lose their author, older ones, his evaluation histories and his
  // history rows pass to a new history teacher of his names; his competence evaluations go.
  void HistoriserDonneesProfesseur(uint32_t ANumeroProfesseur);
  // The services he shares pass to the remaining teachers; his own go with their assessments.
  void DetacherDesServices(uint32_t ANumeroProfesseur);

  // The history teacher of those names, ignoring case and accents, gives his history rows,
  // evaluation histories and results to the teacher and goes; nothing when there is none. A
  // history row the teacher already holds the same is deleted rather than moved.
  void RattacherHistoriqueHomonyme(uint32_t ANumeroProfesseur, const std::string& ANom,
                                   const std::string& APrenom);
  // The teacher record with its constraint row and missing accounts made, then the teacher.
  uint32_t CreerAvecContraintes(TypeProfesseur& AProfesseur);
  void CreerAuthentifiantsManquants(TypeProfesseur& AProfesseur);
  // The teacher's contact row changed by AChangement, or made from the initial record with it
  // when the teacher names none.
  void ModifierContact(uint32_t ANumeroProfesseur,
                       const std::function<void(TypeCoordonnees&)>& AChangement);
  // One field of the teacher's constraint row, in a transaction; AVerifierModifiable false for
  // the half-board days, which refuse the empty teacher only.
  void ModifierContrainte(uint32_t ANumeroProfesseur,
                          const std::function<void(TypeContraintesProfesseur&)>& AChangement,
                          bool AVerifierModifiable = true);
  void ModifierChamp(uint32_t ANumeroProfesseur,
                     const std::function<void(TypeProfesseur&)>& AChangement);
  TRef<IResultat> Jumeau(std::span<const uint32_t> ATableauProfesseurs,
                         TypeOptionOperationTableau AOption,
                         const std::function<void(uint32_t)>& AOperation);
};

}  // namespace calvane
