#pragma once

// The substitute facade of the school base, found in the base's list of service proxies:
// cancelling and restoring courses, creating and placing substitutes, making room, and the
// temporary substitutes that operations try before a substitute exists. Same process only.

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/collections/CardinalDomaine.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableauRemplissage.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/groupes/EnsemblesRessources.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The constraint engine's, which the base's calculation objects carry.
class TDiagnostics;
class TValeursPlaces;
enum TypeModeEvaluationCours : uint8_t;

enum TypeForcageSubstitut : uint8_t {
  cForcerNon,
  cForcerSemainesSaufVerrouillees,
  cForcerSemainesMemeVerrouillees
};
BOOST_DESCRIBE_ENUM(TypeForcageSubstitut, cForcerNon, cForcerSemainesSaufVerrouillees,
                    cForcerSemainesMemeVerrouillees)

enum TypeRoleSubstitut : uint8_t { cRolePourSubstitut, cRolePourPermanence, cRolePourHistorique };
BOOST_DESCRIBE_ENUM(TypeRoleSubstitut, cRolePourSubstitut, cRolePourPermanence, cRolePourHistorique)

enum TypeOptionAnnulationCours : uint8_t {
  cCreerSubstitutsAutomatiquesSiAbsence,
  cInterdireAnnulationSousJoursFeries,
  cAutoriserAnnulerCoursPere,
  cForcerSemainesVerrouillees
};
BOOST_DESCRIBE_ENUM(TypeOptionAnnulationCours, cCreerSubstitutsAutomatiquesSiAbsence,
                    cInterdireAnnulationSousJoursFeries, cAutoriserAnnulerCoursPere,
                    cForcerSemainesVerrouillees)
using TypeOptionsAnnulationCours = TEnsemble<TypeOptionAnnulationCours>;

enum TypeOptionModifRessourceSubstitut : uint8_t {
  cConserverPrecisionDroit,
  cSansGererComposantesSubstitut,
  cAutoriserEnleverDerniereRessource
};
BOOST_DESCRIBE_ENUM(TypeOptionModifRessourceSubstitut, cConserverPrecisionDroit,
                    cSansGererComposantesSubstitut, cAutoriserEnleverDerniereRessource)
using TypeOptionsModifRessourceSubstitut = TEnsemble<TypeOptionModifRessourceSubstitut>;

// Which teachers of a course's substitutes count as replacing its own.
enum TypeDeterminationRemplacement : uint8_t {
  drProfsNouveauxSontRemplacants,
  drProfsNouveauxOuDeplacesSontRemplacants,
  drRemplacantsSimplesSeulement
};

class TMultiAssociationCardinalCardinal;
class TTableauIndices;

// What a postponement to another week does with the support-group courses.
enum TypeReportGAEV : uint8_t { cReportGAEVinconnu, cAnnulerGAEVaReporter, cReporterAussiGAEV };
BOOST_DESCRIBE_ENUM(TypeReportGAEV, cReportGAEVinconnu, cAnnulerGAEVaReporter, cReporterAussiGAEV)

enum TypeOptionForcageRemplacement : uint8_t {
  cRemplacerSansForcer,
  cRemplacerJusteForcerRemplacantsDeRemplacants,
  cRemplacerForcerSansTrouer,
  cRemplacerForcerEtTrouer
};
BOOST_DESCRIBE_ENUM(TypeOptionForcageRemplacement, cRemplacerSansForcer,
                    cRemplacerJusteForcerRemplacantsDeRemplacants, cRemplacerForcerSansTrouer,
                    cRemplacerForcerEtTrouer)

// What becomes of the replaced course in the zone.
enum TypeGenreAnnulationRemplacementProfesseur : uint8_t {
  GARPAucune,
  GARPAnnulerCours,
  GARPSubstitutAutomatique,
  GARPPermanence
};
BOOST_DESCRIBE_ENUM(TypeGenreAnnulationRemplacementProfesseur, GARPAucune, GARPAnnulerCours,
                    GARPSubstitutAutomatique, GARPPermanence)

struct IServiceSubstitut : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{08AD1C55-5D97-4757-8F5C-C6963A5D0C78}");
  // Brings the cancellations made to make room for substitutes up to date
  // over the weeks; while locked, the weeks wait for the last release.
  virtual void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) = 0;
  // Makes room, in the weeks, for every substitute and historical course,
  // then brings the make-room cancellations up to date.
  virtual void FairePlaceTousSubstituts(const TypeDomaine& ADomaine) = 0;
  // Cancels the course over the weeks, for that cause; raises on a refusal. A father is
  // refused unless AOptions holds cAutoriserAnnulerCoursPere.
  virtual void AnnulerCours(uint32_t ACoursInitial, const TypeDomaine& ADomaine,
                            TypeCauseAnnulationCours AGenreCauseAnnulation,
                            uint32_t ANumeroCauseAnnulation,
                            TypeOptionsAnnulationCours AOptions) = 0;
  // False when room could not be made again for the restored course.
  virtual bool DesannulerCours(uint32_t ACoursInitial, const TypeDomaine& ADomaine,
                               TypeCauseAnnulationCours AGenreCauseAnnulation,
                               uint32_t ANumeroCauseAnnulation,
                               bool ASupprimerSubstitutsStandardSiAbsence) = 0;
  // Cancels each course that can be cancelled and deletes each substitution
  // course, over the weeks.
  virtual TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>& ANumerosCours,
                                             const TypeDomaine& ADomaine,
                                             TypeCauseAnnulationCours AGenreCauseAnnulation,
                                             uint32_t ANumeroCauseAnnulation,
                                             TypeOptionOperationTableau AOption) = 0;
  // The batches of (course, weeks) pairs; the output lists are emptied first.
  virtual TRef<IResultat> AnnulerOuSupprimerSeances(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines,
      TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
      TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) = 0;
  virtual TRef<IResultat> DesannulerListeCours(const std::vector<uint32_t>& ANumerosCours,
                                               const TypeDomaine& ADomaine,
                                               TypeCauseAnnulationCours AGenreCauseAnnulation,
                                               uint32_t ANumeroCauseAnnulation,
                                               TypeOptionOperationTableau AOption) = 0;
  virtual TRef<IResultat> DesannulerCoursSeances(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines,
      TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
      TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) = 0;
  // True when no pair failed and nothing was reported.
  virtual bool MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                         TypeOptionOperationTableau AOption) = 0;
  // The pupils of ACoursSource on ADomaineSource join a copy of ACoursCible on ADomaineCible
  // that replaces the source there (ASalleRemplacante as ModifierRessourceSubstitut's); the
  // copy, 0 when nothing could be placed.
  virtual uint32_t TransfererElevesVersCours(uint32_t ACoursSource, uint32_t ACoursCible,
                                             const TypeDomaine& ADomaineSource,
                                             const TypeDomaine& ADomaineCible,
                                             uint32_t ASalleRemplacante,
                                             TypeForcageSubstitut AForcer) = 0;
  // The course teaching AMatiere on the weeks (only APourProf when it has several teachers
  // there); the course that does, 0 when none.
  virtual uint32_t ModifierMatiere(uint32_t ACoursModele, uint32_t AMatiere, uint32_t APourProf,
                                   const TypeDomaine& ADomaine) = 0;
  virtual bool ModifierMatiereSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                      uint32_t ANoMatiere, uint32_t APourProfNumero,
                                      TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                      TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                      TypeOptionOperationTableau AOption) = 0;
  // Each pair's course given ADuree places, or without the resource, as substitutes on its
  // weeks; true when no pair failed and nothing was reported.
  virtual bool ModifierDureeSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                    uint32_t ADuree,
                                    TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                    TypeOptionOperationTableau AOption) = 0;
  virtual bool SupprimerRessourceSubstitutSeances(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines, TypeGenreRessource AGenreRessource,
      uint32_t ANumeroRessource, TypeForcageSubstitut AForcer,
      TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
      TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) = 0;
  virtual bool EnleverPermanenceSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                        TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                        TypeOptionOperationTableau AOption) = 0;
  virtual bool MettreSubstitutEnPermanenceSeances(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines,
      TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) = 0;
  virtual void SupprimerAmenagementsALaSemaine(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                               bool AConserverLesMemos,
                                               bool AConserverAnnulationsPourFairePlace,
                                               bool AConserverSubstituts,
                                               const TypeDomaine& ADomaineConcerne) = 0;
  // The new substitute of ACoursNormal at the place on ADomaineSubstitue, standing for it on
  // ADomaineAnnule.
  virtual uint32_t CreerSubstitutPlace(uint32_t ACoursNormal, const TypeDomaine& ADomaineAnnule,
                                       const TypeDomaine& ADomaineSubstitue, uint32_t APlace,
                                       uint32_t ADuree, TypeForcageSubstitut AForcer,
                                       TypeRoleSubstitut ARole,
                                       bool AEnleverRessourcesGenantes) = 0;
  // A substitute of the course with the resource replaced (or only removed when the
  // replacing one is 0), at the place for ADuree (0: the course's); ASalleRemplacante 0 keeps
  // the rooms, 4294967295 removes them, another number puts that room instead. 0 when
  // nothing could be placed.
  virtual uint32_t ModifierRessourceSubstitut(
      uint32_t ACoursModele, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessourceRemplacee,
      uint32_t ANumeroRessourceRemplacante, uint32_t ASalleRemplacante,
      const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant, uint32_t APlace,
      uint32_t ADuree, TypeForcageSubstitut AForcer,
      TypeOptionsModifRessourceSubstitut AOptions) = 0;
  // The course placed elsewhere on ADomaineRemplacant, in place of ADomaineRemplace.
  virtual uint32_t PlacerSubstitut(uint32_t ACoursModele, const TypeDomaine& ADomaineRemplace,
                                   const TypeDomaine& ADomaineRemplacant, uint32_t APlace,
                                   uint32_t ADuree, TypeForcageSubstitut AForcer) = 0;
  // Moves the courses together by ADeltaPlace (the day's courses to AJourCible, from
  // APartirDePlace); the courses placed.
  virtual std::vector<uint32_t> DeplacerCoursSolidairement(
      const std::vector<uint32_t>& AListeCours,
      const std::vector<uint32_t>& ACoursPotentiellementAnnules,
      const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant,
      int32_t ADeltaPlace, bool AGarderPotentielsAnnules, TypeForcageSubstitut AForcer,
      bool ADupliquerCours) = 0;
  virtual std::vector<uint32_t> DeplacerCoursSolidairementSurJour(
      const std::vector<uint32_t>& AListeCours,
      const std::vector<uint32_t>& ACoursPotentiellementAnnules,
      const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant,
      int32_t AJourCible, bool AGarderPotentielsAnnules, TypeForcageSubstitut AForcer,
      bool ADupliquerCours) = 0;
  virtual std::vector<uint32_t> DeplacerCoursSolidairementSurJourAHeure(
      const std::vector<uint32_t>& AListeCours,
      const std::vector<uint32_t>& ACoursPotentiellementAnnules,
      const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant,
      int32_t AJourCible, int32_t APartirDePlace, bool AGarderPotentielsAnnules,
      TypeForcageSubstitut AForcer, bool ADupliquerCours) = 0;
  // The two courses exchange their places on the weeks; the two courses placed.
  virtual void PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible,
                                  bool ASourceSansSalles, bool ACibleSansSalles,
                                  const TypeDomaine& ADomainePermutation,
                                  uint32_t& ARemplacantSource, uint32_t& ARemplacantCible) = 0;
  // Postpones the resources' courses at the places from one date to another; a refusal
  // changes nothing.
  virtual TypeRefus ReporterDesCours(const std::vector<uint32_t>& ARessources,
                                     TypeGenreRessource AGenreRessource,
                                     const std::vector<uint32_t>& APlacesSelections,
                                     TypeReportGAEV ATypeReportGAEV, TDateTime ADateAnnulation,
                                     TDateTime ADateReport, int32_t ADeltaReport,
                                     bool AAnnulerCoursCibles, TypeForcageSubstitut AForcer,
                                     bool ADupliquerCours) = 0;
  // Undoes the postponements of the resources' courses from one date to another; never raises.
  virtual TypeRefusMultiple AnnulerReportEntreDeuxDates(const std::vector<uint32_t>& ARessources,
                                                        TypeGenreRessource AGenreRessource,
                                                        TDateTime ADateSourceReporte,
                                                        TDateTime ADateCibleReport,
                                                        bool AConserverLesAnnulations) = 0;
  // A temporary substitute: a row of this copy only, unplaced, numbered from the top of the
  // range down, living until LibererSubstitutTmp. Model 0: a blank substitute.
  virtual uint32_t CreerSubstitutTmp(uint32_t ACoursModele, const TypeDomaine& ADomaineModele,
                                     const TypeDomaine& ADomainePotentiel, uint32_t ADuree) = 0;
  // The same, with a right to delete it given to ADroitPour (kept even when that row fails).
  virtual uint32_t CreerSubstitutTmpAvecDroitSuppression(
      uint32_t ACoursModele, const TypeDomaine& ADomaineModele,
      const TypeDomaine& ADomainePotentiel, uint32_t ADuree,
      const TypePrecisionDroitPour& ADroitPour) = 0;
  virtual void LibererSubstitutTmp(uint32_t ASubstitut) = 0;
  // The substitutes lose their weeks, even locked, then the cancellations are restored on
  // theirs.
  virtual void SupprimerCoursDeSubstitutionEtAnnulations(
      TAssociationCardinalDomaine& ACoursEtDomaines,
      TAssociationCardinalDomaine& AAnnulationsEtDomaines) = 0;
  // Between the two dates: the substitute courses, with those standing for replaced normal
  // courses, lose their weeks, and the cancellations of a cause of AFiltreAnnulation give their
  // courses back.
  virtual void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
      TDateTime ADateMin, TDateTime ADateMax, TypeCausesAnnulationCours AFiltreAnnulation) = 0;
  // Each substitute of each normal course of the association becomes an exceptional course on
  // its weeks, with its arrangements.
  virtual void TransformerCoursDeSubstitutionEnExceptionnels(
      TAssociationCardinalDomaine& ACoursEtDomaines) = 0;
  // A substitute of the course with ANoRemplacant in place of ANoRemplace in the zone, the
  // replaced course then treated as ATypeAnnulation says; the new substitute, or 0.
  virtual uint32_t RemplacerRessource(uint32_t ANoCours, TypeGenreRessource AGenreRessource,
                                      uint32_t ANoRemplace,
                                      TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation,
                                      uint32_t ANoRemplacant, uint32_t ANoAbsence,
                                      const TypeDomaine& ADomaineInitial,
                                      const TypePlaceEtDuree& AZonePossible,
                                      TypeOptionForcageRemplacement AOptionForcage) = 0;
  // Nothing when ADomaine is empty.
  virtual void FairePlaceRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                   const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                   uint32_t ACoursGenantNormal, TypeForcageSubstitut AForcer) = 0;
  // Whether room could be made for the temporary substitute at the place; nothing stays.
  virtual bool SubstitutTmpEstPlacable(uint32_t ASubstitut, uint32_t APlace,
                                       uint32_t ACoursGenantAccepte,
                                       const TypeDomaine& ADomaineOuCoursGenantAccepte) = 0;
  // A substitute of the longest part of the course that no substitute covers that week.
  virtual uint32_t CreerSubstitutComplementaire(uint32_t ACoursInitial, int32_t ASemaine,
                                                TypeForcageSubstitut AForcer) = 0;
  // True when every given week was on the substitute and unlocked.
  virtual bool EnleverDomaineSubstitutSaufVerrouille(uint32_t ASubstitut,
                                                     const TypeDomaine& ADomaine,
                                                     uint32_t ADeposePar) = 0;
  virtual void EnleverDomaineSubstitutMemeVerrouille(uint32_t ASubstitut,
                                                     const TypeDomaine& ADomaine,
                                                     uint32_t ADeposePar) = 0;
  // The permanence created, or 0 on any failure.
  virtual uint32_t MettreEnPermanence(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t APlace,
                                      uint32_t ADuree) = 0;
  // The substitute stops being a permanence on the weeks, or becomes one.
  virtual void EnleverPermanence(uint32_t ASubstitut, const TypeDomaine& ADomaine) = 0;
  virtual void MettreSubstitutEnPermanence(uint32_t ASubstitut, const TypeDomaine& ADomaine) = 0;
  virtual void ModifierPonderationSubstitut(uint32_t ASubstitut, uint32_t APonderation,
                                            const TypeDomaine& ADomaine) = 0;
  // Copies the resources of ANoSource meeting ADomaineDepart onto ANoCible over
  // ADomaineCible, in this copy only when ACibleEstLocalTmp.
  virtual void TransfererRelationsCoursRessource(uint32_t ANoSource, uint32_t ANoCible,
                                                 const TypeDomaine& ADomaineDepart,
                                                 const TypeDomaine& ADomaineCible,
                                                 bool ACibleEstLocalTmp) = 0;
  virtual void TransfererRelationsCoursRessourceSauf(uint32_t ANoSource, uint32_t ANoCible,
                                                     const TypeDomaine& ADomaineDepart,
                                                     const TypeDomaine& ADomaineCible,
                                                     const TypeEnsemblesRessources& ASaufRessources,
                                                     bool ACibleEstLocalTmp) = 0;
  // Places the temporary substitute as a new course for ANoCoursRef (0: an exceptional
  // course) on ADomaineRemplace; the temporary course stays. The new course, or 0.
  virtual uint32_t PoserSubstitutTmp(uint32_t ANumeroSubstitut, uint32_t& ANoCoursRef,
                                     const TypeDomaine& ADomaineRemplace, uint32_t APlace,
                                     bool AAutoriserEnleverDerniereRessource,
                                     TypeForcageSubstitut AForcer,
                                     const TypeDomaine& AReannulationImmediate) = 0;
  // The places of the week for the course, or, with ADureeEvaluee, for a substitute of it of
  // that length on ADomaineSubstitution, as the base's substitute constraints value them.
  virtual void EvaluerSubstitut(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation,
                                TValeursPlaces& AValPlaces, TDiagnostics* AAvecDiagnostic,
                                TDiagnostics* AAvecDiagAssoupli,
                                const TypeDiagnostics& ADiagnosticsInactifs, uint32_t ADureeEvaluee,
                                const TypeDomaine& ADomaineSubstitution,
                                const TypeDomaine& ADomaineEvaluation) = 0;
  virtual void EvaluerSubstitut(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation,
                                TValeursPlaces& AValPlaces, TDiagnostics* AAvecDiagnostic,
                                TDiagnostics* AAvecDiagAssoupli,
                                const TypeDiagnostics& ADiagnosticsInactifs, uint32_t ADureeEvaluee,
                                const TypeDomaine& ADomaine) = 0;
  // The normal course a reference course stands for and the weeks it cancels there.
  virtual void RemplacementCoursRefEnAnnulationCoursNormal(uint32_t ACoursRef,
                                                           const TypeDomaine& ADomaineRemplacement,
                                                           uint32_t& ACoursNormal,
                                                           TypeDomaine& ADomaineAnnulation) = 0;
  // The substitutes standing in place for the course on the weeks, each once, ascending.
  virtual std::vector<uint32_t> RemplacantsSurPlacePourCours(uint32_t ANoCoursInitial,
                                                             const TypeDomaine& ADomaine) = 0;
  // Adds the teachers replacing the normal course on the weeks, with their substitutes and
  // subjects, to the outputs given (null ones are left out); nothing is emptied.
  virtual void AjouterRemplacantsPourCours(
      uint32_t ACoursNormal, const TypeDomaine& ADomaine,
      TypeDeterminationRemplacement ADeterminationRemplacement,
      TMultiAssociationCardinalCardinal* ASubstitutsParRemplacant,
      TTableauIndices* AListeRemplacants, TTableauIndices* AListeMatieres) = 0;
  // The subject the teacher teaches in the substitute.
  virtual uint32_t GetMatierePourSubstitut(uint32_t AProf, uint32_t ASubstitut) = 0;
  // Per half-board service, week of ADomaine and day, the classes whose pupils can eat only
  // at that service, their courses (AIgnorantCours and its children left out) taking the
  // other active ones; all zeros unless the half-board is distributed.
  virtual TypeTableauRemplissage GetRemplissageServices(const TypeDomaine& ADomaine,
                                                        uint32_t AIgnorantCours) = 0;
  // ADomaine without the base's locked weeks.
  virtual TypeDomaine DomaineNonVerrouille(const TypeDomaine& ADomaine) = 0;
  // The cancellations that make room for substitutes are not updated
  // between these two calls.
  virtual void VerrouillerMajAnnulationsPourFairePlace() = 0;
  virtual void DeverrouillerMajAnnulationsPourFairePlace() = 0;
};

}  // namespace calvane
