#pragma once

// The record-level substitute service of a school base: it makes room for substitutes by
// cancelling the normal courses in the way and taking weeks from the substitutes in the
// way, creates and deletes substitutes, cancels and restores courses, keeps the
// cancellations made to make room up to date, and moves the week-level arrangements of one
// course to another. Sub-steps go through the base's facades, so that they publish their
// events. Every changing operation runs in a transaction of its own. Main thread only.

#include <cstdint>
#include <vector>

#include "schooldata/cours/StatutCours.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/groupes/EnsemblesRessources.h"
#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"

namespace calvane {

struct IServiceSubstitut;
struct IServiceAnnulationCours;
class TResultatOperationTableau;
class TXiAnnulationCours;
class TXiRelationCoursSubstitut;
class TBaseXiMrv;

// Deletes a resource row of a temporary course, and, unless ASansComposantes, the course's
// rows of the resources it implies (a group's components, the groups of a class or part).
void SupprimerRelationCoursTmp(TBaseXiMrv& ABase, uint32_t ANumero, bool ASansComposantes);

// A course the making room may overlap on those weeks.
struct TCoursGenantAccepte {
  uint32_t Numero = 0;
  TypeDomaine Domaine;
};

// Frees a temporary substitute on every way out; an error while freeing gives way to the one
// already unwinding.
class TSubstitutTmpLibere {
 public:
  TSubstitutTmpLibere(IServiceSubstitut& AFacade, uint32_t ACours)
      : FFacade(AFacade), FCours(ACours) {}
  ~TSubstitutTmpLibere() noexcept(false);
  TSubstitutTmpLibere(const TSubstitutTmpLibere&) = delete;
  TSubstitutTmpLibere& operator=(const TSubstitutTmpLibere&) = delete;

 private:
  IServiceSubstitut& FFacade;
  uint32_t FCours;
};

class TServiceSubstitutDirect : public TServiceAccesCoursDirect,
                                public virtual IServiceSubstitutDirect {
  CALVANE_CLASSE(TServiceSubstitutDirect, TServiceAccesCoursDirect)
  CALVANE_INTERFACES(TServiceAccesCoursDirect, IServiceSubstitutDirect)

 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  uint32_t CreerSubstitutPlace(uint32_t ANoCoursNormal, const TypeDomaine& ADomaineAnnule,
                               const TypeDomaine& ADomaineSubstitue, uint32_t APlace,
                               uint32_t ADuree, TypeForcageSubstitut AForcer,
                               const TypeDomaine& AReannulationImmediate, TypeRoleSubstitut ARole,
                               bool AEnleverRessourcesGenantes) override;
  void FairePlaceSubstitut(uint32_t ANumeroSubstitut, const TypeDomaine& ADomaine, uint32_t APlace,
                           uint32_t ADuree, TypeForcageSubstitut AForcer,
                           uint32_t ACousinGenantNormal, const TypeDomaine& ADomaineGenantNormal,
                           bool APourCoursBidon, bool APourHistorique) override;
  void FairePlaceRessource(TypeGenreRessource AGenre, uint32_t ANoRessource,
                           const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                           uint32_t ANoCoursGenantNormal, TypeForcageSubstitut AForcer) override;
  void AnnulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                    TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
                    TypeOptionsAnnulationCours AOptions, TypeDomaine& ADomaineAnnule,
                    std::vector<uint32_t>& ASubstitutsCrees) override;
  bool DesannulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                       TypeCauseAnnulationCours AGenreCauseAnnulation,
                       uint32_t ANumeroCauseAnnulation,
                       bool ASupprimerSubstitutsStandardSiAbsence) override;
  TypeDomaine EnleverDomaineSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine,
                                      uint32_t ADeposePar, TypeForcageSubstitut AForcer) override;
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) override;
  void FairePlaceTousSubstituts(const TypeDomaine& ADomaine) override;
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>& ANumerosCours,
                                     const TypeDomaine& ADomaine,
                                     TypeCauseAnnulationCours AGenreCauseAnnulation,
                                     uint32_t ANumeroCauseAnnulation,
                                     TypeOptionOperationTableau AOption) override;
  uint32_t PoserModeleSubstitutTmp(
      const TypeModeleSubstitutTmp& AModeleSubstitut, const TypeRecModelesRCRTmp& AModeleRCRs,
      const TypeRecModelePrecisionsDroitsTmp& APrecisionsDroitPour, uint32_t& ANoCoursRef,
      uint32_t APlace, const TypeDomaine& ADomaineRemplace, bool AAutoriserEnleverDerniereRessource,
      TypeForcageSubstitut AForcer, const TypeDomaine& AReannulationImmediate) override;
  uint32_t ModifierRessourceSubstitut(uint32_t ANoCoursModele, TypeGenreRessource AGenreRessource,
                                      uint32_t ANumeroRessourceRemplacee,
                                      uint32_t ANumeroRessourceRemplacante, bool ARemplacerSalles,
                                      uint32_t ANoSalleRemplacante,
                                      const TypeDomaine& ADomaineRemplace,
                                      const TypeDomaine& ADomaineRemplacant, uint32_t APlace,
                                      uint32_t ADuree, TypeForcageSubstitut AForcer,
                                      TypeOptionsModifRessourceSubstitut AOptions) override;
  std::vector<uint32_t> DeplacerCoursSolidairement(
      const std::vector<uint32_t>& AListeCours,
      const std::vector<uint32_t>& ACoursPotentiellementAnnules,
      const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant,
      int32_t ADeltaPlace, bool AGarderPotentielsAnnules, TypeForcageSubstitut AForcer,
      bool ADupliquerCours) override;
  void PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible, bool ASourceSansSalles,
                          bool ACibleSansSalles, const TypeDomaine& ADomainePermutation,
                          uint32_t& ARemplacantSource, uint32_t& ARemplacantCible) override;
  TypeRefus ReporterDesCours(const std::vector<uint32_t>& ARessources,
                             TypeGenreRessource AGenreRessource,
                             const std::vector<uint32_t>& APlacesSelections,
                             TypeReportGAEV ATypeReportGAEV, TDateTime ADateAnnulation,
                             TDateTime ADateReport, int32_t ADeltaReport, bool AAnnulerTousLesCours,
                             TypeForcageSubstitut AForcer, bool ADupliquerCours) override;
  TypeRefusMultiple AnnulerReportEntreDeuxDates(const std::vector<uint32_t>& ARessources,
                                                TypeGenreRessource AGenreRessource,
                                                TDateTime ADateSourceReporte,
                                                TDateTime ADateCibleReport,
                                                bool AConserverLesAnnulations) override;
  std::vector<uint32_t> CreerMaintienDeCoursAnnuleParConseil(uint32_t ANumeroCours,
                                                             const TypeDomaine& ADomaine,
                                                             const std::vector<uint32_t>& ASessions,
                                                             uint32_t ADureeMin) override;
  TRef<IResultat> AnnulerOuSupprimerSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                            TypeCauseAnnulationCours AGenreCauseAnnulation,
                                            uint32_t ANumeroCauseAnnulation,
                                            TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> DesannulerListeCours(const std::vector<uint32_t>& ANumerosCours,
                                       const TypeDomaine& ADomaine,
                                       TypeCauseAnnulationCours AGenreCauseAnnulation,
                                       uint32_t ANumeroCauseAnnulation,
                                       TypeOptionOperationTableau AOption) override;
  TRef<IResultat> DesannulerCoursSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                         TypeCauseAnnulationCours AGenreCauseAnnulation,
                                         uint32_t ANumeroCauseAnnulation,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                         TypeOptionOperationTableau AOption) override;
  TRef<IResultat> MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                            TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                            TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                            TypeOptionOperationTableau AOption) override;
  uint32_t TransfererElevesVersCours(uint32_t ANoSource, uint32_t ANoCible,
                                     const TypeDomaine& ADomaineSource,
                                     const TypeDomaine& ADomaineCible, bool ARemplacerSalles,
                                     uint32_t ANoSalleRemplacante,
                                     TypeForcageSubstitut AForcer) override;
  void ModifierMatiereSubstitut(uint32_t ANoCoursModele, uint32_t AMatiere, uint32_t APourProf,
                                const TypeDomaine& ADomaine, uint32_t& ACoursResultat) override;
  TRef<IResultat> ModifierMatiereSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                         uint32_t AMatiere, uint32_t APourProf,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                         TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                         TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierDureeSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                       uint32_t ADuree,
                                       TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
                                       TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                       TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerRessourceSubstitutSeances(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines, TypeGenreRessource AGenreRessource,
      uint32_t ANumeroRessource, TypeForcageSubstitut AForcer,
      TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
      TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> PermanenceSubstitutSeances(const TypeCardinalDomaineDynArray& ACoursEtDomaines,
                                             bool ADomaineAAjouter,
                                             TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
                                             TypeOptionOperationTableau AOption) override;
  void SupprimerAmenagementsALaSemaine(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                       bool AConserverLesMemos,
                                       bool AConserverAnnulationsPourFairePlace,
                                       bool AConserverSubstituts,
                                       const TypeDomaine& ADomaineConcerne) override;
  void SupprimerCoursDeSubstitutionEtAnnulations(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines,
      const TypeCardinalDomaineDynArray& AAnnulationsEtDomaines) override;
  void ModifierDomaineSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine) override;
  void PermanenceSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine,
                           bool ADomaineAAjouter) override;
  void ModifierPonderationSubstitut(uint32_t ANoSubstitut, uint32_t APonderation,
                                    const TypeDomaine& ADomaine) override;
  uint32_t FractionnerSubstitutNumero(uint32_t ANoSubstitut, const TypeDomaine& ADomaineInchange,
                                      uint32_t ACoursNormalPartieFractionnee) override;
  void CompacterSubstitut(uint32_t ANoSubstitut) override;
  void CompacterTousSubstituts(bool ASeulementLiesANormaux) override;
  void VerrouillerMajAnnulationsPourFairePlace() override;
  void DeverrouillerMajAnnulationsPourFairePlace() override;
  void TransfererAmenagementsCours(uint32_t ADepuisCours, uint32_t AVersCours,
                                   const TypeDomaine& ADomaine,
                                   TypeTransfertAmenagements AModeTransfert) override;
  void TransformerCoursDeSubstitutionEnExceptionnels(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines) override;
  uint32_t RemplacerRessource(uint32_t ANoCours, TypeGenreRessource AGenreRessource,
                              uint32_t ANoRemplace,
                              TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation,
                              uint32_t ANoRemplacant, uint32_t ANoAbsence,
                              const TypeDomaine& ADomaineInitial,
                              const TypePlaceEtDuree& AZonePossible,
                              TypeOptionForcageRemplacement AOptionForcage) override;

  // The making-room core: X on ADomaine at the place, the accepted courses hidden from the
  // analysis; raises EErreurPoseSubstitutFairePlace when something in the way may not go.
  void FairePlace(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                  TypeForcageSubstitut AForcer, const std::vector<TCoursGenantAccepte>& AAcceptes,
                  bool APourCoursBidon, bool APourHistorique);
  // Deletes the substitute through the course facade, announced first when placed.
  void SupprimerSubstitut(uint32_t ASubstitut, uint32_t ADeposePar, bool APourCompactage);
  // Places the temporary substitute for the reference course on the replaced weeks; 0 when
  // the creation of the new course was refused, the room made then undone.
  uint32_t DoPoserSubstitutTmp(uint32_t ATemporaire, uint32_t& ANoCoursRef,
                               const TypeDomaine& AReannulationImmediate,
                               TypeForcageSubstitut AForcer,
                               bool AAutoriserEnleverDerniereRessource, uint32_t APlace,
                               const TypeDomaine& ADomaineRemplace);
  // Gives the placed substitute each right the temporary course carries, through the right
  // precisions' service ("Service non recensé" when the list has none and there is a right).
  void CopierPrecisionsDroit(uint32_t ATemporaire, uint32_t ASubstitut);
  // The parts of the course outside the absence's hours on its first and last week: made into
  // substitutes (those created), or, when not ACreation, taken from the substitutes that match
  // them.
  std::vector<uint32_t> SubstitutsAbsenceAuxBords(bool ACreation, uint32_t ACours,
                                                  const TypeDomaine& ASemaines, uint32_t AAbsence);
  // The course's plain substitutes at that place and length with the subject and resources of
  // AModele lose the weeks.
  void RetirerSubstitutsConformes(uint32_t ACours, uint32_t AModele, uint32_t APlace,
                                  uint32_t ADuree, const TypeDomaine& ASemaines);
  // The course's hours within the absence, kept without the absent resources: made into
  // substitutes (those created), or, when not ACreation, taken from the substitutes that match.
  std::vector<uint32_t> SubstitutsAbsenceSansRessourcesAbsentes(bool ACreation, uint32_t ACours,
                                                                const TypeDomaine& ASemaines,
                                                                uint32_t AAbsence);
  // The course, or for a substitute its normal course, is taught by several teachers together.
  bool EstCoursDeCoEnseignement(uint32_t ACours);
  // The course can go on during the absence with the resources it leaves.
  bool AbsenceLaisseRessources(uint32_t ACours, uint32_t AAbsence, const TypeDomaine& ASemaines);
  // Cuts the zone out of the substitute on the zone's weeks: the parts before and after it
  // become substitutes of their own.
  void TrouerSubstitut(uint32_t ASubstitut, const TypePlaceEtDuree& AZone);
  // The temporary course loses its resources of that kind, in this copy only.
  void EnleverRessourcesDeGenreTmp(uint32_t ACours, TypeGenreRessource AGenre);
  // Same course, place, length, subject, status, weighting, co-teaching, resources and
  // per-teacher subjects: the two differ at most by their weeks.
  bool SubstitutsCompactables(uint32_t ASubstitut, uint32_t ACandidat);
  // The union of its links' weeks is empty or its own weeks.
  bool EstCoherent(uint32_t ASubstitut);

 protected:
  void DeclarerProxies() override;

 private:
  // Raised and lowered in pairs on every way out.
  class TVerrouMaj {
   public:
    explicit TVerrouMaj(TServiceSubstitutDirect& AService) : FService(AService) {
      FService.VerrouillerMajAnnulationsPourFairePlace();
    }
    ~TVerrouMaj() noexcept(false);
    TVerrouMaj(const TVerrouMaj&) = delete;
    TVerrouMaj& operator=(const TVerrouMaj&) = delete;

   private:
    TServiceSubstitutDirect& FService;
  };

  TRef<IServiceSubstitut> Facade() const;
  TRef<IServiceAnnulationCours> ServiceAnnulations() const;
  TXiAnnulationCours& Annulations() const;
  TXiRelationCoursSubstitut& LiensSubstitution() const;
  uint32_t PlacesParSemaine() const;
  uint32_t PlacesParJour() const;
  TypeDomaine SemainesVerrouillees() const;
  // The weeks of ADomaine on which the course is not held, for every cause.
  TypeDomaine DomaineNonTenu(uint32_t ACours, const TypeDomaine& ADomaine);
  // The course's memos cut to its weeks, when the base lists the memo service.
  void CorrigerMemosDeCours(uint32_t ACours);
  // Adds to the resources left out of a new substitute those that share pupils with an
  // excluded class or part, and the resources of the temporary course away at the place.
  void AjouterRessourcesLieesEtAbsentes(uint32_t ACoursTmp, const TypePlaceEtDuree& APlace,
                                        TypeEnsemblesRessources& AExclues);
  // A history course's own substitutes and cancellations leave the weeks.
  void EnleverAmenagementsHistorique(uint32_t AHistorique, const TypeDomaine& ASemaines);
  // The course's tag links of the weeks, deleted through their service when it is there.
  void SupprimerEtiquettesDeSemaines(uint32_t ACours, const TypeDomaine& ASemaines);
  // The weeks of ASemaines without an open day or on which the course's day is closed.
  TypeDomaine SemainesFermeesPourCours(uint32_t ACours, const TypeDomaine& ASemaines);
  // A substitution link's rows change through the links' service when the base lists it (its
  // checks and the normal course's labels follow), else in the table.
  void CreerLien(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine);
  // Left without a week, the link goes.
  void ModifierDomaineLien(uint32_t ALien, const TypeDomaine& ADomaine);
  void SupprimerLien(uint32_t ALien);
  // Creates the substitution link, or widens the one the two courses have.
  void LierSubstitut(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine);
  // The substitute keeps only ADomaine: its other weeks go to a new substitute.
  void GarderSeulementDomaine(uint32_t ASubstitut, const TypeDomaine& ADomaine);
  uint32_t CreerSubstitutTmpSurModele(const TypeModeleSubstitutTmp& AModele,
                                      const TypeRecModelesRCRTmp& AModeleRCRs);
  void TransfererAnnulations(uint32_t ASource, uint32_t ACible, const TypeDomaine& ADomaine,
                             bool ACopie);
  // One of the councils takes the week place in that week.
  bool PlaceOccupeeParConseil(uint32_t APlace, int32_t ASemaine,
                              const std::vector<uint32_t>& AConseils);
  // One course cancelled on the weeks it may be held on, or a substitute losing them.
  void AnnulerOuSupprimerUn(uint32_t ACours, const TypeDomaine& ADomaine,
                            TypeCauseAnnulationCours AGenreCauseAnnulation,
                            uint32_t ANumeroCauseAnnulation);
  // An empty partial-modification result over the course table.
  TRef<TResultatOperationTableau> ResultatSurCours();
  // The batch of pairs, each by AUnique: a course answered is a success (0 a failure), no
  // answer a success.
  template <class F>
  TRef<IResultat> TraiterSeances(const TypeCardinalDomaineDynArray& APaires,
                                 TypeOptionOperationTableau AOption,
                                 TypeCardinalDomaineDynArray& AEnEchec,
                                 TypeCardinalDomaineDynArray* AResultats, F&& AUnique);
  // The course carries the standard tag of that origin on the week.
  void PoserEtiquetteStd(uint32_t ACours, uint32_t AEtiquette, int32_t ASemaine);
  // A substitute outside the place and weeks of every course it stands for.
  bool EstSubstitutDeplace(uint32_t ACours);
  // A displaced substitute that is the only one of a course given on the postponed date.
  bool EstReportDeLaDate(uint32_t ACours, int32_t ASemaineReport, TDateTime AJourAnnulation);
  // A historic course stands for the course at its place less the postponement's shift.
  bool AUnHistoriqueALaSource(uint32_t ACours, int64_t ADelta);
  // The weeks leave the manual cancellations among the rows.
  void DesannulerSemaineManuelles(const std::vector<uint32_t>& AAnnulations,
                                  const TypeDomaine& ASemaines);
  void TransfererSubstitutions(uint32_t ASource, uint32_t ACible, const TypeDomaine& ADomaine,
                               bool ACopie);
};

inline constexpr TypeCausesAnnulationCours kToutesCauses{
    cacAbsence,         cacManuelle,
    cacPourFairePlace,  cacTemporaire,
    cacSubstitut,       cacSessionConseil,
    cacConseilDeClasse, cacJourFerie,
    cacHistorique,      cacCalvaneSuperposition};

}  // namespace calvane
