#pragma once

// The record-level course service of a school base: creations and deletions of courses and
// the changes the course facade forwards to it, every row written through the elementary
// operations of its base class. Main thread only.

#include <cstdint>
#include <set>
#include <vector>

#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "storage/tables/cours/ServiceCorrectionCoursDirect.h"

namespace calvane {

// The parameters of the correction service that carry row numbers, then those that carry
// whole rows.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceCorrectionCoursDirect();
const std::vector<TNumeroArticleParametre>& ArticlesServiceCorrectionCoursDirect();

class TServiceCoursDirect : public TServiceAccesCoursDirect,
                            public virtual IServiceCoursDirect,
                            public virtual IServiceCorrectionCoursDirect {
  CALVANE_CLASSE(TServiceCoursDirect, TServiceAccesCoursDirect)
  CALVANE_INTERFACES(TServiceAccesCoursDirect, IServiceCoursDirect, IServiceCorrectionCoursDirect)

 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  // ADuree cut in pieces of at most APlacesParJour, in order: 7 by 3 gives 3, 3, 1.
  static std::vector<uint32_t> DecouperDuree(uint32_t ADuree, uint32_t APlacesParJour);

  std::vector<uint32_t> CreerCoursSimples(int32_t ANombreCours,
                                          TypeGenrePeriode AQuinzainesPotentielles,
                                          const TypeDomaine& ADomainePotentiel, uint32_t ADuree,
                                          uint32_t AMatiere,
                                          const std::vector<uint32_t>& ANumerosRessources,
                                          TypeGenreRessource AGenreRessources, uint32_t ACalendrier,
                                          bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
                                          const std::vector<uint32_t>& ASousFamilles) override;
  TypeRefusMultiple Supprimer(const TypeDateEffet& ADateEffet,
                              const std::vector<uint32_t>& AListeCours,
                              TypeOptionsSuppressionCours AOptions) override;
  TypeRefusMultiple SupprimerSurDomaine(const TypeDateEffet& ADateEffet,
                                        const std::vector<uint32_t>& AListeCours,
                                        const TypeDomaine& ADomaine) override;
  uint32_t CreerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursPere,
                     TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative, uint32_t ADuree,
                     uint32_t AMatiere, uint32_t AAlternance, uint32_t APonderation) override;
  TypeRefusMultiple ModifierCoEnseignement(const std::vector<uint32_t>& AListeCours,
                                           const TypeDomaine& ADomaine, bool AValeur) override;
  TypeRefusMultiple ModifierLibelle(const std::vector<uint32_t>& AListeCours,
                                    const TypeDomaine& ADomaine, uint32_t ALibelle) override;
  TypeRefusMultiple ModifierStatutExportationSTS(const std::vector<uint32_t>& AListeCours,
                                                 TypeStatutExportationSTSWEB AValeur,
                                                 const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierCoEnseignementAvecHistorisation(
      const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCours,
      const TypeDomaine& ADomaine, bool AValeur) override;
  TypeRefusMultiple ModifierAvecInterClasse(const TypeDateEffet& ADateEffet,
                                            const std::vector<uint32_t>& AListeCours,
                                            const TypeDomaine& ADomaine, bool AValeur) override;
  TypeRefusMultiple ModifierSite(const TypeDateEffet& ADateEffet,
                                 const std::vector<uint32_t>& AListeCours,
                                 const TypeDomaine& ADomaine, uint32_t ASite) override;
  TypeRefusMultiple ModifierPonderation(const std::vector<uint32_t>& AListeCours,
                                        const TypeDomaine& ADomaine,
                                        uint32_t APonderation) override;
  TypeRefusMultiple ModifierAlternance(const std::vector<uint32_t>& AListeCours,
                                       const TypeDomaine& ADomaine, uint32_t AAlternance) override;
  TypeRefusMultiple ModifierModalite(const std::vector<uint32_t>& AListeCours,
                                     const TypeDomaine& ADomaine, uint32_t AModalite) override;
  TypeRefusMultiple ModifierChoixSemaine(const std::vector<uint32_t>& AListeCours,
                                         TypeChoixSemaine AValeur,
                                         const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierMatiere(const TypeDateEffet& ADateEffet,
                                    const std::vector<uint32_t>& AListeCours, uint32_t AMatiere,
                                    TypeModaliteDElection AModaliteDElection) override;
  TypeRefusMultiple ModifierModeRepartitionReel(const std::vector<uint32_t>& AListeCours,
                                                TypeModeRepartition AMode) override;
  TypeRefusMultiple ModifierStatutExportationCalVane(
      const std::vector<uint32_t>& AListeCours,
      TypeStatusExportationCalVane AStatutExport) override;
  TypeRefusMultiple ModifierImpressionMonoBloc(const std::vector<uint32_t>& AListeCours,
                                               TypeImpsMonoBloc AMode) override;
  TypeRefusMultiple ModifierImpressionSeancesProfs(const std::vector<uint32_t>& AListeCours,
                                                   TypeImpSeancesProfs AMode) override;
  TypeRefusMultiple ModifierCalendrier(const std::vector<uint32_t>& AListeCours,
                                       uint32_t ACalendrier) override;
  void ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine,
                                       bool ASaisieProfesseur) override;
  void AjouterAppel(uint32_t ANumeroCours, const TypeDomaine& ADomaineAppel,
                    const TypeDomaine& ADomaineAppelSaisieProf) override;
  TypeRefusMultiple ModifierVerrou(const std::vector<uint32_t>& AListeCours,
                                   TypeVerrou AVerrou) override;
  TypeRefusMultiple ModifierVerrouSurDomaine(const std::vector<uint32_t>& AListeCours,
                                             const TypeDomaine& ADomaine,
                                             TypeVerrou AVerrou) override;
  TypeRefusMultiple SetVerrouJaune(const std::vector<uint32_t>& AListeCours, bool AVal) override;
  TypeRefusMultiple ModifierRaisonEchec(const std::vector<uint32_t>& AListeCours,
                                        TypeRaisonEchec ARaison) override;
  TypeRefusMultiple ModifierFractionnabilite(const std::vector<uint32_t>& AListeCours,
                                             bool AFractionnable) override;
  void MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                  const TypeDomaine& AAncienDomaine1,
                                                  const TypeDomaine& ANouveauDomaine1,
                                                  const TypeDomaine& AAncienDomaine2,
                                                  const TypeDomaine& ANouveauDomaine2,
                                                  bool AForcerSuppressionSubstituts) override;
  TypeRefusMultiple RemplacerCalendrier(uint32_t ACalendrierInitial,
                                        uint32_t ACalendrierRemplacant) override;
  std::vector<uint32_t> Dupliquer(const std::vector<uint32_t>& AListeCoursModeles,
                                  uint32_t ACoursPereDuplicata,
                                  const TypeDomaine& ADomainePotentielDuplicata, uint32_t ADuree,
                                  TypeModeDuplicationCours AMode) override;
  std::vector<uint32_t> DupliquerPermuter(uint32_t ACours, const TypeDomaine& ADomaine) override;
  TypeRefus Fractionner(uint32_t ACours, const TypeDomaine& ADomaine, TypeModeAuto AModeAutomatique,
                        uint32_t& ANumeroCree) override;
  std::vector<uint32_t> FractionnerPlusieursCours(const std::vector<uint32_t>& ATableauCours,
                                                  uint32_t ANumeroPeriodeFraction) override;
  void VerrouillerCompactage(int32_t ASens, const std::vector<uint32_t>& ACours,
                             uint32_t AIdentifiantConnexionVuDuServeur) override;
  void DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) override;
  bool ForcerCompactageCours(uint32_t ACours1, uint32_t ACours2) override;
  // The imports cut each duration into pieces of at most a day; every step's refusal undoes
  // the whole creation.
  std::vector<uint32_t> CreerCoursSimplesAvecPPs(uint32_t AMatiere, uint32_t ADuree,
                                                 const TypeDomaine& ADomaine,
                                                 const std::vector<uint32_t>& AClasses,
                                                 uint32_t ACalendrier) override;
  std::vector<uint32_t> CreerCoursImportCoenseignement(
      uint32_t ADureeAGenerer, uint32_t AMatiereGenerique, const std::vector<uint32_t>& AClasses,
      const std::vector<uint32_t>& AProfs, const std::vector<uint32_t>& AMatieresPrecisees,
      uint32_t AModalite, const std::string& ANomGroupeGEP) override;
  std::vector<uint32_t> CreerCoursImportNonCoenseignement(
      uint32_t AMatiere, const std::vector<uint32_t>& AClasses, const std::vector<uint32_t>& AProfs,
      const std::vector<uint32_t>& ADurees, uint32_t AModalite,
      const std::string& ANomGroupeGEP) override;
  // The children of each father become simple courses at their real places, the father is
  // deleted through the facade; the father whose conversion raises is reported before the
  // exception leaves.
  TypeRefusMultiple CoursFilsEnSimples(const std::vector<uint32_t>& AListeCoursPeres,
                                       std::vector<uint32_t>& ACoursSimplesFinaux) override;

  uint32_t DoCreerCours_Corr(TypeCours& AContenuCours) override;
  void DoModifierCours_Corr(uint32_t ANumeroCours, TypeCours& AContenuCours) override;
  void DoSupprimerCours_Corr(uint32_t ANumeroCours) override;
  uint32_t DoCreerRelationCoursRessource_Corr(
      TypeRelationCoursRessource& AContenuRelation) override;
  void DoModifierRelationCoursRessource_Corr(uint32_t ANumeroRelation,
                                             TypeRelationCoursRessource& AContenuRelation) override;
  void DoSupprimerRelationCoursRessource_Corr(uint32_t ANumeroRelation) override;

 protected:
  void DeclarerProxies() override;

 private:
  uint32_t PlacesParJourGrille() const;
  // DecouperDuree by the grid's day; a duration above the grid's week is refused, in AImport's
  // words.
  std::vector<uint32_t> MorceauxDureeImport(uint32_t ADuree, const char* AImport) const;
  // A course with one teacher forgets a group name its service no longer gives.
  void AjusterNomGroupeRelationProfesseur(uint32_t ACours);
  // The teachers join the courses through the course facade; a refusal raises ARefus.
  void AjouterProfesseursParFacade(const std::vector<uint32_t>& ACours,
                                   const std::vector<uint32_t>& AProfs, const TypeDomaine& ADomaine,
                                   const char* ARefus);
  // The teacher's relation in the course takes the group name.
  void NommerGroupeDuProfesseur(uint32_t ACours, uint32_t AProf, const std::string& ANomGroupe);
  // Each memo of the model that meets the weeks, set on the copy on those of its weeks.
  void CopierMemosSurDomaine(uint32_t AModele, uint32_t ACopie, const TypeDomaine& ASemaines);
  // The copy of one model on the weeks AW; 0 when refused.
  uint32_t DupliquerUnCours(uint32_t AModele, const TypeCours& ALigne, uint32_t APere,
                            const TypeDomaine& ASemaines, uint32_t ADuree,
                            TypeModeDuplicationCours AMode);
  // The deletion of one course, at APosition of the caller's list; false when refused. The
  // multiple rooms of a normal course deleted join ASallesMultiples, and ANormalSupprime is set.
  bool SupprimerUnCours(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                        TypeOptionsSuppressionCours AOptions, int32_t APosition,
                        TypeRefusMultiple& ARefus, std::set<uint32_t>& ASallesMultiples,
                        bool& ANormalSupprime);
  // A placed course keeps its past, leaves its homework-book entries and is unplaced; false,
  // with the unplacing's codes at APosition, when the unplacing is refused.
  bool DeposerAvantSuppression(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                               TypeOptionsSuppressionCours AOptions, int32_t APosition,
                               TypeRefusMultiple& ARefus);
  // The calendar a new course takes from its first resource: a class's, a part's class's, the
  // one a group's components share; 0 otherwise.
  uint32_t CalendrierDeRessource(TypeGenreRessource AGenre, uint32_t ARessource);
  // The resources of new courses, as rows in a simulation, else through the facade.
  void AjouterRessourcesCreees(const std::vector<uint32_t>& ACrees,
                               const TypeDomaine& ADomainePotentiel,
                               const std::vector<uint32_t>& ANumerosRessources,
                               TypeGenreRessource AGenreRessources);
  // After two periods exchanged weeks: cancellations and substitutes fitted to the courses'
  // weeks, room made for the substitutes, courses cancelled where their resources are away.
  void ArrangerSemainesDeplacees(const TypeDomaine& ADeplacees, bool AForcerSuppressionSubstituts);
  // Its homework-book entries on the weeks, detached so that they can be attached again.
  void DetacherCahiers(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // What names the course outside its own rows: memos, family memberships, homework-book
  // entries on its potential weeks.
  void DetacherAvantSuppression(uint32_t ANumeroCours);
  // The changes over a week set from the date range: a course reaching past the periods
  // the weeks touch is split first, then its past kept; ACondition (course number, record, weeks)
  // may refuse a course with CODE_REFUS_CONDITIONS_SPECIFIQUES; AModification (record, child flag)
  // writes the field and says whether a child must be rewritten.
  template <class C, class M>
  TypeRefusMultiple ModifierCoursSurDomaine(const TypeDateEffet& ADateEffet,
                                            const std::vector<uint32_t>& AListeCours,
                                            const TypeDomaine& ADomaine, C&& ACondition,
                                            M&& AModification);
  // Whether the course may be co-taught on the weeks.
  bool SansObstacleAuCoEnseignement(uint32_t ANumeroCours, const TypeCours& ACours,
                                    const TypeDomaine& ASemaines);
  // The existing courses of the list that ARefusee (record) lets through with
  // CODE_REFUS_OK, passed to AModification (record, father's old record for a child, else
  // null), which says whether to rewrite; missing ones are refused with code 1. With
  // AAvecFils a father's children follow it.
  template <class R, class M>
  TypeRefusMultiple ModifierCoursExistants(const std::vector<uint32_t>& AListeCours, R&& ARefusee,
                                           bool AAvecFils, M&& AModification);
  // The placed courses of the list, with the children of fathers, each passed to
  // AModification; a missing course is refused with code 1, an unplaced one with code 7, and
  // one that ARefusee names with its code.
  template <class R, class M>
  TypeRefusMultiple ModifierCoursPlaces(const std::vector<uint32_t>& AListeCours, R&& ARefusee,
                                        M&& AModification);
};

}  // namespace calvane
