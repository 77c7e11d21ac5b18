#pragma once

// The record-level substitute service of a school base, as the substitute facade and the
// course services reach it: found in the base's list of services at each call.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/collections/CardinalDomaine.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "storage/tables/eleves/ServiceSubstitut.h"

namespace calvane {

enum TypeTransfertAmenagements : uint8_t {
  cTransfertFractionnementCompactage,
  cTransfertPereVers1erFils,
  cTransfertCopie1erFilsVersFreres,
  cTransfertHistorisation,
  cTransfertsFilsVersPere
};

// A substitute to place, described by its records rather than by a course of this copy.
struct TypeModeleSubstitutTmp {
  TypeStatutCours StatutCours = EnseignementRemplacement;
  uint32_t Duree = 0;
  TypeDomaine Domaine;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSite = 0;
  uint32_t NumeroPonderation = 0;
  uint32_t NumeroModalite = 0;
  bool CoEnseignement = false;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
  uint32_t IdentifiantCours = 0;
};

struct TypeModeleRCRTmp {
  uint32_t NumeroRessource = 0;
  TypeDomaine DomaineRelation;
};
using TypeModelesRCRTmpDUnGenre = std::vector<TypeModeleRCRTmp>;

struct TypeRecModelesRCRTmp {
  TypeModelesRCRTmpDUnGenre ModelesProfesseur;
  TypeModelesRCRTmpDUnGenre ModelesGroupe;
  TypeModelesRCRTmpDUnGenre ModelesClasse;
  TypeModelesRCRTmpDUnGenre ModelesPartieDivision;
  TypeModelesRCRTmpDUnGenre ModelesSalle;

  // The list of one kind.
  TypeModelesRCRTmpDUnGenre& DuGenre(TypeGenreRessource AGenre);
  const TypeModelesRCRTmpDUnGenre& DuGenre(TypeGenreRessource AGenre) const {
    return const_cast<TypeRecModelesRCRTmp*>(this)->DuGenre(AGenre);
  }
};

struct TypeModelePrecisionDroitTmp {
  TypeGenrePrecisionDroit GenreDroit = GPD_ReservationSalleHebdo;
  TypeGenrePrecisionDroitPour GenrePour = GPDP_GroupeUtilisateur;
  uint32_t NumeroPour = 0;
};
using TypeModelePrecisionsDroitsTmp = std::vector<TypeModelePrecisionDroitTmp>;

struct TypeRecModelePrecisionsDroitsTmp {
  TypeModelePrecisionsDroitsTmp ModelesGroupeUtilisateur;
  TypeModelePrecisionsDroitsTmp ModelesUtilisateur;
  TypeModelePrecisionsDroitsTmp ModelesProfilProfesseur;
  TypeModelePrecisionsDroitsTmp ModelesProfesseur;
};

struct IServiceSubstitutDirect : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{489A7991-1228-4542-A0DE-0C84046A8E97}");
  virtual void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) = 0;
  virtual void FairePlaceTousSubstituts(const TypeDomaine& ADomaine) = 0;
  virtual uint32_t CreerSubstitutPlace(uint32_t ANoCoursNormal, const TypeDomaine& ADomaineAnnule,
                                       const TypeDomaine& ADomaineSubstitue, uint32_t APlace,
                                       uint32_t ADuree, TypeForcageSubstitut AForcer,
                                       const TypeDomaine& AReannulationImmediate,
                                       TypeRoleSubstitut ARole,
                                       bool AEnleverRessourcesGenantes) = 0;
  // Room for the course at the place: what is in the way is cancelled or loses the weeks;
  // raises EErreurPoseSubstitutFairePlace when something may not be moved.
  virtual void FairePlaceSubstitut(uint32_t ANumeroSubstitut, const TypeDomaine& ADomaine,
                                   uint32_t APlace, uint32_t ADuree, TypeForcageSubstitut AForcer,
                                   uint32_t ACousinGenantNormal,
                                   const TypeDomaine& ADomaineGenantNormal, bool APourCoursBidon,
                                   bool APourHistorique) = 0;
  virtual void FairePlaceRessource(TypeGenreRessource AGenre, uint32_t ANoRessource,
                                   const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                   uint32_t ANoCoursGenantNormal, TypeForcageSubstitut AForcer) = 0;
  virtual void AnnulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                            TypeCauseAnnulationCours AGenreCauseAnnulation,
                            uint32_t ANumeroCauseAnnulation, TypeOptionsAnnulationCours AOptions,
                            TypeDomaine& ADomaineAnnule,
                            std::vector<uint32_t>& ASubstitutsCrees) = 0;
  virtual bool DesannulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                               TypeCauseAnnulationCours AGenreCauseAnnulation,
                               uint32_t ANumeroCauseAnnulation,
                               bool ASupprimerSubstitutsStandardSiAbsence) = 0;
  // The weeks actually taken; a substitute left without a week is deleted.
  virtual TypeDomaine EnleverDomaineSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine,
                                              uint32_t ADeposePar,
                                              TypeForcageSubstitut AForcer) = 0;
  virtual TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>& ANumerosCours,
                                             const TypeDomaine& ADomaine,
                                             TypeCauseAnnulationCours AGenreCauseAnnulation,
                                             uint32_t ANumeroCauseAnnulation,
                                             TypeOptionOperationTableau AOption) = 0;
  // Places a substitute built from the records for ANoCoursRef (0: an exceptional course) on
  // ADomaineRemplace; ANoCoursRef becomes 0 when the making room deleted it. The new course,
  // or 0 when its creation was refused (nothing then stays of the room made).
  virtual uint32_t PoserModeleSubstitutTmp(
      const TypeModeleSubstitutTmp& AModeleSubstitut, const TypeRecModelesRCRTmp& AModeleRCRs,
      const TypeRecModelePrecisionsDroitsTmp& APrecisionsDroitPour, uint32_t& ANoCoursRef,
      uint32_t APlace, const TypeDomaine& ADomaineRemplace, bool AAutoriserEnleverDerniereRessource,
      TypeForcageSubstitut AForcer, const TypeDomaine& AReannulationImmediate) = 0;
  virtual uint32_t ModifierRessourceSubstitut(
      uint32_t ANoCoursModele, TypeGenreRessource AGenreRessource,
      uint32_t ANumeroRessourceRemplacee, uint32_t ANumeroRessourceRemplacante,
      bool ARemplacerSalles, uint32_t ANoSalleRemplacante, const TypeDomaine& ADomaineRemplace,
      const TypeDomaine& ADomaineRemplacant, uint32_t APlace, uint32_t ADuree,
      TypeForcageSubstitut AForcer, TypeOptionsModifRessourceSubstitut AOptions) = 0;
  // Moves the courses by ADeltaPlace on ADomaineRemplacant in place of ADomaineRemplace; the
  // courses placed (0 for an unplaced one). What blocks any of them refuses the whole move.
  virtual std::vector<uint32_t> DeplacerCoursSolidairement(
      const std::vector<uint32_t>& AListeCours,
      const std::vector<uint32_t>& ACoursPotentiellementAnnules,
      const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant,
      int32_t ADeltaPlace, bool AGarderPotentielsAnnules, TypeForcageSubstitut AForcer,
      bool ADupliquerCours) = 0;
  virtual void PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible,
                                  bool ASourceSansSalles, bool ACibleSansSalles,
                                  const TypeDomaine& ADomainePermutation,
                                  uint32_t& ARemplacantSource, uint32_t& ARemplacantCible) = 0;
  // {CODE_REFUS_OK} when done; a refusal leaves everything as it was.
  virtual TypeRefus ReporterDesCours(const std::vector<uint32_t>& ARessources,
                                     TypeGenreRessource AGenreRessource,
                                     const std::vector<uint32_t>& APlacesSelections,
                                     TypeReportGAEV ATypeReportGAEV, TDateTime ADateAnnulation,
                                     TDateTime ADateReport, int32_t ADeltaReport,
                                     bool AAnnulerTousLesCours, TypeForcageSubstitut AForcer,
                                     bool ADupliquerCours) = 0;
  // Positions count the sources found on ADateSourceReporte, in number order.
  virtual TypeRefusMultiple AnnulerReportEntreDeuxDates(const std::vector<uint32_t>& ARessources,
                                                        TypeGenreRessource AGenreRessource,
                                                        TDateTime ADateSourceReporte,
                                                        TDateTime ADateCibleReport,
                                                        bool AConserverLesAnnulations) = 0;
  // On each week the sessions' councils cancel the course, its runs of places they leave free
  // (at least ADureeMin long) become substitutes; those created.
  virtual std::vector<uint32_t> CreerMaintienDeCoursAnnuleParConseil(
      uint32_t ANumeroCours, const TypeDomaine& ADomaine, const std::vector<uint32_t>& ASessions,
      uint32_t ADureeMin) = 0;
  // The batches of (course, weeks) pairs: each pair's course is cancelled or loses the weeks,
  // restored, or made a permanence; failing pairs are listed, as the option says.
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
  // The pupils of ANoSource on ADomaineSource join a copy of ANoCible on ADomaineCible, which
  // replaces the source there; the copy, 0 when nothing could be placed.
  virtual uint32_t TransfererElevesVersCours(uint32_t ANoSource, uint32_t ANoCible,
                                             const TypeDomaine& ADomaineSource,
                                             const TypeDomaine& ADomaineCible,
                                             bool ARemplacerSalles, uint32_t ANoSalleRemplacante,
                                             TypeForcageSubstitut AForcer) = 0;
  // The course (a substitute kept to ADomaine, a normal course through a new substitute on
  // ADomaine) teaches AMatiere, or only APourProf does when it has several teachers there.
  virtual void ModifierMatiereSubstitut(uint32_t ANoCoursModele, uint32_t AMatiere,
                                        uint32_t APourProf, const TypeDomaine& ADomaine,
                                        uint32_t& ACoursResultat) = 0;
  virtual TRef<IResultat> ModifierMatiereSeances(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines, uint32_t AMatiere, uint32_t APourProf,
      TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
      TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) = 0;
  virtual TRef<IResultat> MettreEnPermanenceSeances(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines,
      TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
      TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) = 0;
  virtual TRef<IResultat> PermanenceSubstitutSeances(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines, bool ADomaineAAjouter,
      TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) = 0;
  // Each pair's course as a substitute of ADuree places on its weeks (the course itself when
  // it already lasts that long).
  virtual TRef<IResultat> ModifierDureeSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                               uint32_t ADuree,
                                               TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                               TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                               TypeOptionOperationTableau AOption) = 0;
  // Each pair's course as a substitute without the resource on its weeks.
  virtual TRef<IResultat> SupprimerRessourceSubstitutSeances(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines, TypeGenreRessource AGenreRessource,
      uint32_t ANumeroRessource, TypeForcageSubstitut AForcer,
      TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
      TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) = 0;
  // The course's substitutes, cancellations (historic ones kept) and memos leave the weeks,
  // each unless kept.
  virtual void SupprimerAmenagementsALaSemaine(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                               bool AConserverLesMemos,
                                               bool AConserverAnnulationsPourFairePlace,
                                               bool AConserverSubstituts,
                                               const TypeDomaine& ADomaineConcerne) = 0;
  // Each substitute loses its weeks, even locked; then each existing cancellation row is
  // restored on its weeks, a refusal to make room again passed over.
  virtual void SupprimerCoursDeSubstitutionEtAnnulations(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines,
      const TypeCardinalDomaineDynArray& AAnnulationsEtDomaines) = 0;
  // The substitute's weeks become ADomaine, its resource rows and matching links with them.
  virtual void ModifierDomaineSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine) = 0;
  // The substitute becomes a permanence (or a plain substitute) on ADomaine only.
  virtual void PermanenceSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine,
                                   bool ADomaineAAjouter) = 0;
  virtual void ModifierPonderationSubstitut(uint32_t ANoSubstitut, uint32_t APonderation,
                                            const TypeDomaine& ADomaine) = 0;
  // Moves the weeks ADomaineInchange of the substitute to a new one, linked to
  // ACoursNormalPartieFractionnee (0: to the substitute's own normal courses).
  virtual uint32_t FractionnerSubstitutNumero(uint32_t ANoSubstitut,
                                              const TypeDomaine& ADomaineInchange,
                                              uint32_t ACoursNormalPartieFractionnee) = 0;
  // Merges into the substitute those that differ from it only by their weeks.
  virtual void CompacterSubstitut(uint32_t ANoSubstitut) = 0;
  virtual void CompacterTousSubstituts(bool ASeulementLiesANormaux) = 0;
  // Raises and lowers the counter of the make-room updates; the last release
  // runs the pending update.
  virtual void VerrouillerMajAnnulationsPourFairePlace() = 0;
  virtual void DeverrouillerMajAnnulationsPourFairePlace() = 0;
  // The week-level arrangements (cancellations, substitutions, memos) of one course on the
  // weeks move to another.
  virtual void TransfererAmenagementsCours(uint32_t ADepuisCours, uint32_t AVersCours,
                                           const TypeDomaine& ADomaine,
                                           TypeTransfertAmenagements AModeTransfert) = 0;
  // Each substitute of each pair's normal course becomes, on its weeks (those of the pair when
  // its link holds more than one), an exceptional course at the same place with its
  // arrangements; no transaction of its own.
  virtual void TransformerCoursDeSubstitutionEnExceptionnels(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines) = 0;
  // A substitute of the course with ANoRemplacant in place of ANoRemplace in the zone; the
  // replaced course is then left, cancelled, kept in substitutes or made a permanence there.
  // The new substitute, 0 when none stays.
  virtual uint32_t RemplacerRessource(uint32_t ANoCours, TypeGenreRessource AGenreRessource,
                                      uint32_t ANoRemplace,
                                      TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation,
                                      uint32_t ANoRemplacant, uint32_t ANoAbsence,
                                      const TypeDomaine& ADomaineInitial,
                                      const TypePlaceEtDuree& AZonePossible,
                                      TypeOptionForcageRemplacement AOptionForcage) = 0;
};

}  // namespace calvane
