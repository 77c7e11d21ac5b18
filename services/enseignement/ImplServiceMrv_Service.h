/*
 * Declares the operations that change teaching services and the steps they are built from. The
 * public ones take row numbers, and many come in pairs: one service, or an array sharing the same
 * new value and returning a result. The private ones are grouped by the work they serve: what
 * follows a creation, co-teaching, hand-over at deletion, transfer of content and coefficients.
 * The class declares no data of its own; rows are reached through Services() and the helper terms
 * through Termes(), which is built on Base().
 */
#pragma once

// The teaching services of the school base: creation with what it sets off (class parts of
// group services, co-teachers' sub-services, grading-period links, class levels, meta-subject
// links), changes of teachers and co-teaching, deletion handing the content to a neighbour,
// and the report-card settings. Operations not built here refuse as not applicable. Main
// thread only.

#include <cstdint>
#include <vector>

#include "services/enseignement/TermesService.h"
#include "storage/tables/notation/ServiceService.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// A forward declaration is enough, since the table is only returned by reference here; code that
// uses the table must include its own header.
class TXiService;

// An operation of the interface without an override here falls back to
// TServiceServiceNonApplicable. Removing an override therefore still compiles and turns the
// operation into a refusal at run time.
class TServiceService : public TServiceMorvex, public TServiceServiceNonApplicable {
  CALVANE_CLASSE(TServiceService, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceService)

 public:
  using TServiceMorvex::TServiceMorvex;

  // Creation.
  void Creer(TypeService& AService, const std::vector<uint32_t>& ATabNoCoEnseignant,
             uint32_t& ANumeroCree) override;
  // ANumeroService is the existing service and ANumeroCree receives the new row's number. The two
  // flags sit side by side and are both bool, so exchanging them compiles without notice.
  void CreerSousService(uint32_t ANumeroService, uint32_t ANumeroSousMatiere, uint16_t ACoefficient,
                        bool ADeplacerDevoirs, bool ASurNouveauSousService,
                        uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
  // The first number is a row of the service table and the second a row of the class table, as
  // DeclarerProxies declares them; the number created is again a service.
  void CreerServicePartieGroupePourClasse(uint32_t ANumeroServiceGroupe, uint32_t ANumeroClasse,
                                          uint32_t& ANumeroCree) override;
  // As in Creer, the row is passed by non-const reference, so the caller must allow for it coming
  // back changed.
  void Modifier(uint32_t ANumeroService, TypeService& AService) override;
  // The services the courses imply (their fictitious services), created where they are missing.
  TRef<IResultat> CreerServicesPourLesCours(const std::vector<uint32_t>& ANumerosCours,
                                            TypeGenreRessourceEx AGenreRessourceEx,
                                            const std::vector<uint32_t>& ATableauRessources,
                                            bool AAutoriseCreationGroupesManquants,
                                            bool AAutoriserSrvGrpeSiSrvClassePresent,
                                            std::vector<uint32_t>& AServicesCrees) override;
  // The short form for courses just imported: it takes neither the resource filter nor the two
  // permissions of CreerServicesPourLesCours, so the caller has no say in them.
  TRef<IResultat> InitialiserLesServicesSuiteALImportDesCours(
      const std::vector<uint32_t>& ANumerosCours, std::vector<uint32_t>& AServicesCrees) override;

  // Teachers and co-teaching.
  void ModifierStatutCoEnseignement(uint32_t ANumeroService, bool AEstEnCoEnseignement) override;
  // One status applies to the whole array. AOption governs what happens when an element is
  // refused, and the result tells the outcome.
  TRef<IResultat> ModifierStatutCoEnseignementTableau(const std::vector<uint32_t>& ATableauServices,
                                                      bool AEstEnCoEnseignement,
                                                      TypeOptionOperationTableau AOption) override;
  // A flag distinct from the co-teaching status above: that one is about being in co-teaching,
  // this one about having come from it. Changing one through its operation is not a request to
  // change the other.
  void ModifierEstIssuDeCoEnseignement(uint32_t ANumeroService,
                                       bool AEstIssuDeCoEnseignement) override;
  TRef<IResultat> ModifierEstIssuDeCoEnseignementTableau(
      const std::vector<uint32_t>& ATableauServices, bool AEstIssuDeCoEnseignement,
      TypeOptionOperationTableau AOption) override;
  void ModifierProfesseurResponsable(uint32_t ANumeroService, uint32_t ANumeroProfesseur) override;
  // Takes the same two numbers as ModifierProfesseurResponsable, so a call to the wrong one
  // compiles; choose by the role of the teacher being changed.
  void ModifierProfesseur(uint32_t ANumeroService, uint32_t ANumeroProfesseur) override;
  TRef<IResultat> ModifierProfesseurTableau(const std::vector<uint32_t>& ATableauServices,
                                            uint32_t ANumeroProfesseur,
                                            TypeOptionOperationTableau AOption) override;
  // The main teacher and the co-teachers arrive in one call. ATableauCoEnseignants holds rows of
  // the teacher table, not the numbers of the co-teachers' sub-services.
  void ModifierLesProfesseurs(uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                              const std::vector<uint32_t>& ATableauCoEnseignants) override;
  // Subject and sub-subject are passed together because a sub-subject belongs to a subject; their
  // numbers come from two different tables.
  void ModifierMatiere(uint32_t ANumeroService, uint32_t ANumeroMatiere,
                       uint32_t ANumeroSousMatiere) override;
  TRef<IResultat> ModifierMatiereTableau(const std::vector<uint32_t>& ATableauServices,
                                         uint32_t ANumeroMatiere, uint32_t ANumeroSousMatiere,
                                         TypeOptionOperationTableau AOption) override;
  // ANumeroGroupe is a row of the group table. A move that also concerns the content of a group
  // service has its own operation, ModifierGroupeDeServiceEnGroupeNumero.
  void ModifierGroupe(uint32_t ANumeroService, uint32_t ANumeroGroupe) override;
  TRef<IResultat> ModifierGroupeTableau(const std::vector<uint32_t>& ATableauServices,
                                        uint32_t ANumeroGroupe,
                                        TypeOptionOperationTableau AOption) override;
  // Both numbers are rows of the service table: the service to attach, then the one it is attached
  // to.
  void AffecterRattachement(uint32_t ANumeroService, uint32_t ANumeroServiceRattachement) override;

  // Deletion.
  void Supprimer(uint32_t ANumeroService, bool AAutoriserSuppressionGroupe) override;
  // The permission to delete groups is given once for the whole array; services needing different
  // answers must go in separate calls.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauServices,
                                   bool AAutoriserSuppressionGroupe,
                                   TypeOptionOperationTableau AOption) override;

  // Merging, moving and transfer of content.
  void FusionnerServiceEnGroupeDansGroupe(uint32_t ANumeroServiceSrce,
                                          uint32_t ANumeroGroupeDest) override;
  // Source first, destination second. Both are service numbers of the same type, so an exchange
  // compiles and would send the content the other way.
  void DupliquerContenuServiceNumeroDansServiceNumero(uint32_t ANumeroServiceSrce,
                                                      uint32_t ANumeroServiceDest) override;
  // The first number is a group service and the second a group. The re-dating helpers further down
  // serve such moves, since the pupils' days in the new group may not cover the old dates.
  void ModifierGroupeDeServiceEnGroupeNumero(uint32_t ANumeroServiceEnGroupe,
                                             uint32_t ANumeroGroupe) override;

  // Report-card settings, coefficients and hour volumes.
  void Parametrer(uint32_t ANumeroService, uint32_t AOrdreRegroupement,
                  uint32_t AOrdreDansRegroupement, uint32_t ANumeroSurMatiere,
                  bool AAfficherSurMatiere, bool AAfficherSousMatiere,
                  bool AAfficherMoyenneSousMatiere, bool AAvecMoyenneMatiere,
                  bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService,
                  bool AAfficherProfResponsable, bool AAfficherProfSousMatiere,
                  bool AAfficherToutProfSurLigneResponsable, bool AAfficherMatiereProfSurMemeLigne,
                  bool AAfficherMatiereSousService, bool AEstPersonnalise) override;
  // Takes the settings of Parametrer in the same order, then AOption. The long run of bool
  // parameters is not checked by the compiler, so a setting added or moved in one form must be
  // added or moved in the other.
  TRef<IResultat> ParametrerTableau(const std::vector<uint32_t>& ATableauServices,
                                    uint32_t AOrdreRegroupement, uint32_t AOrdreDansRegroupement,
                                    uint32_t ANumeroSurMatiere, bool AAfficherSurMatiere,
                                    bool AAfficherSousMatiere, bool AAfficherMoyenneSousMatiere,
                                    bool AAvecMoyenneMatiere, bool AAfficherMoyenneRegroupement,
                                    bool AAppreciationParSousService, bool AAfficherProfResponsable,
                                    bool AAfficherProfSousMatiere,
                                    bool AAfficherToutProfSurLigneResponsable,
                                    bool AAfficherMatiereProfSurMemeLigne,
                                    bool AAfficherMatiereSousService, bool AEstPersonnalise,
                                    TypeOptionOperationTableau AOption) override;
  // ANumeroSurMatiere is a row of the meta-subject table; whether the report card shows it is a
  // separate setting, changed by ModifierAfficherSurMatiere.
  void ModifierSurMatiere(uint32_t ANumeroService, uint32_t ANumeroSurMatiere) override;
  TRef<IResultat> ModifierSurMatiereTableau(const std::vector<uint32_t>& ATableauServices,
                                            uint32_t ANumeroSurMatiere,
                                            TypeOptionOperationTableau AOption) override;
  // One rank in the report card as a whole, apart from the two grouping ranks below, which
  // Parametrer takes in its place.
  void ModifierOrdreDansReleve(uint32_t ANumeroService, uint32_t AOrdreDansReleve) override;
  TRef<IResultat> ModifierOrdreDansReleveTableau(const std::vector<uint32_t>& ATableauServices,
                                                 uint32_t AOrdreDansReleve,
                                                 TypeOptionOperationTableau AOption) override;
  // The rank of the grouping, where ModifierOrdreDansRegroupement sets the place inside it.
  // Parametrer takes the two next to each other with the same type, the grouping's first.
  void ModifierOrdreRegroupement(uint32_t ANumeroService, uint32_t AOrdreRegroupement) override;
  TRef<IResultat> ModifierOrdreRegroupementTableau(const std::vector<uint32_t>& ATableauServices,
                                                   uint32_t AOrdreRegroupement,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierOrdreDansRegroupement(uint32_t ANumeroService,
                                     uint32_t AOrdreDansRegroupement) override;
  // Every service of the array receives the same place; giving successive places takes one call of
  // the single form for each service.
  TRef<IResultat> ModifierOrdreDansRegroupementTableau(
      const std::vector<uint32_t>& ATableauServices, uint32_t AOrdreDansRegroupement,
      TypeOptionOperationTableau AOption) override;
  void ModifierVisibiliteDansReleve(uint32_t ANumeroService, bool AVisibiliteDansReleve) override;
  TRef<IResultat> ModifierVisibiliteDansReleveTableau(const std::vector<uint32_t>& ATableauServices,
                                                      bool AVisibiliteDansReleve,
                                                      TypeOptionOperationTableau AOption) override;
  // From here on, several operations change alone a setting that Parametrer writes with the
  // others, which spares the caller from reading and passing back the rest.
  void ModifierAfficherMoyenneRegroupement(uint32_t ANumeroService,
                                           bool AAfficherMoyenneRegroupement) override;
  TRef<IResultat> ModifierAfficherMoyenneRegroupementTableau(
      const std::vector<uint32_t>& ATableauServices, bool AAfficherMoyenneRegroupement,
      TypeOptionOperationTableau AOption) override;
  void ModifierAppreciationParSousService(uint32_t ANumeroService,
                                          bool AAppreciationParSousService) override;
  TRef<IResultat> ModifierAppreciationParSousServiceTableau(
      const std::vector<uint32_t>& ATableauServices, bool AAppreciationParSousService,
      TypeOptionOperationTableau AOption) override;
  void ModifierAttributFacultatif(uint32_t ANumeroService, bool AFacultatif) override;
  // The array form of ModifierAttributFacultatif, though its name drops the word Attribut: a
  // search on the single form's name does not find it.
  TRef<IResultat> ModifierFacultatifTableau(const std::vector<uint32_t>& ATableauServices,
                                            bool AFacultatif,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierAfficherSurMatiere(uint32_t ANumeroService, bool AAfficherSurMatiere) override;
  TRef<IResultat> ModifierAfficherSurMatiereTableau(const std::vector<uint32_t>& ATableauServices,
                                                    bool AAfficherSurMatiere,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierAfficherSousMatiere(uint32_t ANumeroService, bool AAfficherSousMatiere) override;
  TRef<IResultat> ModifierAfficherSousMatiereTableau(const std::vector<uint32_t>& ATableauServices,
                                                     bool AAfficherSousMatiere,
                                                     TypeOptionOperationTableau AOption) override;
  void ModifierAfficherMoyenneSousMatiere(uint32_t ANumeroService,
                                          bool AAfficherMoyenneSousMatiere) override;
  TRef<IResultat> ModifierAfficherMoyenneSousMatiereTableau(
      const std::vector<uint32_t>& ATableauServices, bool AAfficherMoyenneSousMatiere,
      TypeOptionOperationTableau AOption) override;
  // Whether the subject has an average, as against ModifierAfficherMoyenneSousMatiere, which
  // concerns showing the sub-subjects' averages.
  void ModifierAvecMoyenneMatiere(uint32_t ANumeroService, bool AAvecMoyenneMatiere) override;
  TRef<IResultat> ModifierAvecMoyenneMatiereTableau(const std::vector<uint32_t>& ATableauServices,
                                                    bool AAvecMoyenneMatiere,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierAfficherProfResponsable(uint32_t ANumeroService,
                                       bool AAfficherProfResponsable) override;
  TRef<IResultat> ModifierAfficherProfResponsableTableau(
      const std::vector<uint32_t>& ATableauServices, bool AAfficherProfResponsable,
      TypeOptionOperationTableau AOption) override;
  void ModifierAfficherProfSousMatiere(uint32_t ANumeroService,
                                       bool AAfficherProfSousMatiere) override;
  TRef<IResultat> ModifierAfficherProfSousMatiereTableau(
      const std::vector<uint32_t>& ATableauServices, bool AAfficherProfSousMatiere,
      TypeOptionOperationTableau AOption) override;
  void ModifierAfficherToutProfSurLigneResponsable(
      uint32_t ANumeroService, bool AAfficherToutProfSurLigneResponsable) override;
  TRef<IResultat> ModifierAfficherToutProfSurLigneResponsableTableau(
      const std::vector<uint32_t>& ATableauServices, bool AAfficherToutProfSurLigneResponsable,
      TypeOptionOperationTableau AOption) override;
  void ModifierAfficherMatiereProfSurMemeLigne(uint32_t ANumeroService,
                                               bool AAfficherMatiereProfSurMemeLigne) override;
  TRef<IResultat> ModifierAfficherMatiereProfSurMemeLigneTableau(
      const std::vector<uint32_t>& ATableauServices, bool AAfficherMatiereProfSurMemeLigne,
      TypeOptionOperationTableau AOption) override;
  // This class declares no array form for this setting; for several services it is passed to
  // ParametrerTableau, along with the other settings.
  void ModifierAfficherMatiereSousService(uint32_t ANumeroService,
                                          bool AAfficherMatiereSousService) override;
  // The mark that separates the services with settings of their own from the ones
  // ModifierParametrageParDefautDesNonPersonnalises addresses.
  void ModifierEstPersonnalise(uint32_t ANumeroService, bool AEstPersonnalise) override;
  TRef<IResultat> ModifierEstPersonnaliseTableau(const std::vector<uint32_t>& ATableauServices,
                                                 bool AEstPersonnalise,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierVolumeHoraire(uint32_t ANumeroService, TypeDuree AVolumeHoraire) override;
  // Unlike the other array forms here, it takes no AOption, so the caller cannot choose how a
  // refusal is handled. It takes no volume either: the value comes from the service itself.
  TRef<IResultat> ReInitialiserVolumeHoraireDuTableau(
      const std::vector<uint32_t>& ATableauServices) override;
  void ModifierCoefficientGeneral(uint32_t ANumeroService, uint16_t ACoefficient,
                                  uint32_t ANumeroPeriodeNotation) override;
  // One coefficient for one grading period, applied to the whole array; covering three periods
  // takes three calls.
  TRef<IResultat> ModifierCoefficientGeneralTableau(const std::vector<uint32_t>& ATableauServices,
                                                    uint16_t ACoefficient,
                                                    uint32_t ANumeroPeriodeNotation,
                                                    TypeOptionOperationTableau AOption) override;
  // Same parameters as ModifierCoefficientGeneral, with the coefficient between the two row
  // numbers; the period is a row of the grading-period table.
  void AffecterCoefficientGeneral(uint32_t ANumeroService, uint16_t ACoefficient,
                                  uint32_t ANumeroPeriodeNotation) override;
  // Without parameters, it works on the services of the base as a whole and not on a selection.
  void ModifierParametrageParDefautDesNonPersonnalises() override;
  // The settings go from ANumeroClasse to the classes of the array. Nothing is returned, so the
  // caller gets no report for each class.
  void AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(
      uint32_t ANumeroClasse, const std::vector<uint32_t>& ATableauClasses) override;

 protected:
  void DeclarerProxies() override;

 private:
  // A const method that returns a modifiable table: const protects this object, not the rows, so a
  // const method can still write through it.
  TXiService& Services() const;
  // Built anew at each call from the current base and returned by value, so nothing is remembered
  // between two calls.
  TTermesService Termes() const { return TTermesService(Base()); }

  // What every creation sets off, in the order of its steps.
  void TraiterApresCreation(uint32_t AService, const std::vector<uint32_t>& ACoEnseignants);
  // Takes a class number, unlike the neighbouring creation steps, which take the service just
  // made.
  void DonnerNiveauAClasse(uint32_t AClasse);
  // AProfesseurs are teacher numbers, and the responsible teacher is passed separately from them.
  int32_t CreerSousServicesCoEnseignants(uint32_t AService, uint32_t AResponsable,
                                         const std::vector<uint32_t>& AProfesseurs);
  void CreerRelationsPeriodesNotation(uint32_t AService);
  // The creation counterpart of MettreAJourRelationsMetaMatieres, which serves changes of teacher
  // and co-teaching.
  void CreerLiensMetaMatiere(uint32_t AService);
  // A modern-language class service gives each of its pupils a row for each competence pillar
  // of the class, when the pupil has none for the service.
  void CreerRelationsElevesPiliers(uint32_t AService);
  // The new sub-service of AParent on the sub-subject for the teacher, with the coefficient
  // on its open periods.
  uint32_t CreerCopieSousService(uint32_t AParent, uint32_t ASousMatiere, uint32_t AProfesseur,
                                 uint16_t ACoefficient);
  void AffecterDevoirsAPartieDeGroupe(uint32_t AServiceGroupe, uint32_t APartie);
  // The sub-subject of the subject with that label, made when missing.
  uint32_t SousMatiereDeLibelle(uint32_t AMatiere, const std::string& ALibelle);

  // Co-teaching.
  void ModifierStatutCoEnseignementDuService(uint32_t AService, bool AEstEnCoEnseignement);
  // Receives the responsible teacher beside the added ones; RetirerCoEnseignants needs only the
  // teachers who leave.
  void AjouterCoEnseignants(uint32_t AService, uint32_t AResponsable,
                            const std::vector<uint32_t>& AProfesseurs);
  void RetirerCoEnseignants(uint32_t AService, const std::vector<uint32_t>& AProfesseurs);
  // Four numbers from four different tables share one type, so only their order tells the class
  // from the subject or the teacher.
  void MettreAJourRelationsMetaMatieres(uint32_t AService, uint32_t AClasse, uint32_t AMatiere,
                                        uint32_t AProfesseur);
  // Old teacher first, new one second; the service limits the change to its own evaluations.
  void ChangerAuteurEvaluations(uint32_t AService, uint32_t AAncien, uint32_t ANouveau);

  // Deletion and hand-over.
  void DeplacerDevoirs(uint32_t ASource, uint32_t ACible, bool ASeulementPeriodesOuvertes);
  // Source then target, as in DeplacerDevoirs and the transfer functions below. The flag leaves
  // the closed periods alone when true.
  void CopierAppreciations(uint32_t ASource, uint32_t ACible, bool ASauterCloturees);
  // Chooses the neighbour that takes over the content of a service about to be deleted, so it
  // belongs before the row's removal.
  uint32_t HeritierDe(uint32_t AService);
  // The booklet correspondences of the service; for a class part, also those its group
  // service holds for the pupils of its class.
  void SupprimerCorrespondancesLivret(uint32_t AService);
  // Takes the parent and the teacher instead of the deleted service, whose row can no longer be
  // read by then: the caller must have noted both beforehand.
  void RevoirCoEnseignementApresSuppression(uint32_t APere, uint32_t AProfesseur);

  // Whether a service a course implies may be created; a responsible teacher who already
  // teaches it hands over to a co-teacher. Sets the row's co-teaching.
  bool ServiceDeCoursCreable(TypeService& AService, std::vector<uint32_t>& ACoEnseignants);

  // The weekly volume of the service's own courses; 0 for a sub-service or a class part.
  TypeDuree VolumeHoraireDesCours(uint32_t AService);

  // The transfer between two services without class; false when a step was dropped.
  bool TransfererContenu(uint32_t ASource, uint32_t ACible);
  // AEleves names the pupils concerned, which TransfererAppreciations does not ask for.
  bool TransfererDevoirs(uint32_t ASource, uint32_t ACible, const std::vector<uint32_t>& AEleves);
  bool TransfererAppreciations(uint32_t ASource, uint32_t ACible);
  // Re-dating after a move into a group: an assessment or an evaluation whose date falls
  // outside the days its pupils (the graded or evaluated ones, else every pupil of the group)
  // share in the group is antedated to the start of those days.
  void RedaterDansGroupe(uint32_t AService, uint32_t AGroupe);
  // For pupils in the group on days 1 to 30 and 10 to 40, the shared days are 10 to 30: an
  // assessment of day 35 moves to day 10, and one of day 20 keeps its date.
  void RedaterDevoir(uint32_t ADevoir, uint32_t AGroupe);
  // The same rule for an evaluation, where the pupils that count are first the evaluated ones
  // rather than the graded ones.
  void RedaterEvaluation(uint32_t AEvaluation, uint32_t AGroupe);

  // Coefficients.
  void AppliquerCoefficientGeneral(uint32_t AService, uint16_t ACoefficient, uint32_t APeriode);
};

// Registers the interface's description; called at start-up.
void EnregistrerServiceMrv_Service();

}  // namespace calvane
