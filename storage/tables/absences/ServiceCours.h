#pragma once

// The course facade of a school base, found in the base's list of service proxies: every
// course operation asked for in this process enters here. Reached in the same process only.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/ModeAutomatique.h"
#include "schooldata/cours/ModeRepartition.h"
#include "schooldata/cours/OptionsOperationsCours.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

struct IServiceCours : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{CAB25FC5-075B-4D99-B885-4C9F9277C09A}");
  // Fits the courses to a grid whose places per day changed; the courses it
  // cannot fit are added to ACoursRefuses. AGenre 3: after a change of the
  // places per day.
  virtual void AdapterCoursALaGrille(const std::vector<uint32_t>& ANumerosCours,
                                     std::vector<uint32_t>& ACoursRefuses, int32_t AGenre) = 0;

  // Creations: the new courses are announced after the operation.
  virtual std::vector<uint32_t> CreerCoursSimples(
      int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
      const TypeDomaine& ADomainePotentiel, uint32_t ADuree, uint32_t AMatiere,
      const std::vector<uint32_t>& ANumerosRessources, TypeGenreRessource AGenreRessources,
      uint32_t ACalendrier, const std::vector<uint32_t>& ASousFamilles) = 0;
  // One course per resource, each creation announcing its own courses.
  // The imports' creations and a course per class with its principal teachers.
  virtual std::vector<uint32_t> CreerCoursSimplesAvecPPs(uint32_t AMatiere, uint32_t ADuree,
                                                         const TypeDomaine& ADomaine,
                                                         const std::vector<uint32_t>& AClasses,
                                                         uint32_t ACalendrier) = 0;
  virtual std::vector<uint32_t> CreerCoursImportCoenseignement(
      uint32_t ADureeAGenerer, uint32_t AMatiereGenerique, const std::vector<uint32_t>& AClasses,
      const std::vector<uint32_t>& AProfs, const std::vector<uint32_t>& AMatieresPrecisees,
      uint32_t AModalite, const std::string& ANomGroupeGEP) = 0;
  virtual std::vector<uint32_t> CreerCoursImportNonCoenseignement(
      uint32_t AMatiere, const std::vector<uint32_t>& AClasses,
      const std::vector<uint32_t>& AProfs, const std::vector<uint32_t>& ADurees,
      uint32_t AModalite, const std::string& ANomGroupeGEP) = 0;
  virtual std::vector<uint32_t> CreerCoursSimplesParRessource(
      int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
      const TypeDomaine& ADomainePotentiel, uint32_t ADuree, uint32_t AMatiere,
      const std::vector<uint32_t>& ANumerosRessources, TypeGenreRessource AGenreRessources,
      uint32_t ACalendrier, const std::vector<uint32_t>& ASousFamilles) = 0;
  // The first course created, 0 when none.
  virtual uint32_t CreerCoursSimple(TypeGenrePeriode AQuinzainesPotentielles,
                                    const TypeDomaine& ADomainePotentiel, uint32_t ADuree,
                                    uint32_t AMatiere,
                                    const std::vector<uint32_t>& ANumerosRessources,
                                    TypeGenreRessource AGenreRessources, uint32_t ACalendrier,
                                    uint32_t AIdentifiantCours) = 0;
  virtual uint32_t CreerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursPere,
                             TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative, uint32_t ADuree,
                             uint32_t AMatiere, uint32_t AAlternance, uint32_t APonderation) = 0;

  // Deletions: the resources of the courses are announced before the courses go.
  virtual TypeRefusMultiple Supprimer(const TypeDateEffet& ADateEffet,
                                      const std::vector<uint32_t>& AListeCours,
                                      TypeOptionsSuppressionCours AOptions) = 0;
  virtual TypeRefus Supprimer(const TypeDateEffet& ADateEffet, uint32_t ACours,
                              TypeOptionsSuppressionCours AOptions) = 0;
  virtual TypeRefusMultiple SupprimerSurDomaine(const TypeDateEffet& ADateEffet,
                                                const std::vector<uint32_t>& AListeCours,
                                                const TypeDomaine& ADomaine) = 0;

  // Modifications.
  virtual TypeRefusMultiple ModifierLibelle(const std::vector<uint32_t>& AListeCours,
                                            const TypeDomaine& ADomaine, uint32_t ALibelle) = 0;
  virtual TypeRefusMultiple ModifierVerrou(const std::vector<uint32_t>& AListeCours,
                                           TypeVerrou AVerrou) = 0;
  virtual TypeRefus ModifierVerrou(uint32_t ACours, TypeVerrou AVerrou) = 0;
  virtual TypeRefusMultiple SetVerrouJaune(const std::vector<uint32_t>& AListeCours, bool AVal) = 0;
  virtual TypeRefus SetVerrouJaune(uint32_t ACours, bool AVal) = 0;

  // Further changes; the one-course forms go through the list forms.
  virtual TypeRefusMultiple ModifierStatutExportationSTS(const std::vector<uint32_t>& AListeCours,
                                                         TypeStatutExportationSTSWEB AValeur,
                                                         const TypeDomaine& ADomaine) = 0;
  virtual TypeRefusMultiple ModifierVerrouSurDomaine(const std::vector<uint32_t>& AListeCours,
                                                     const TypeDomaine& ADomaine,
                                                     TypeVerrou AVerrou) = 0;
  virtual TypeRefus ModifierVerrouSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                             TypeVerrou AVerrou) = 0;
  virtual TypeRefusMultiple ModifierModeRepartitionReel(const std::vector<uint32_t>& AListeCours,
                                                        TypeModeRepartition AMode) = 0;
  virtual TypeRefus ModifierModeRepartitionReel(uint32_t ACours, TypeModeRepartition AMode) = 0;
  virtual TypeRefusMultiple ModifierStatutExportationCalVane(
      const std::vector<uint32_t>& AListeCours, TypeStatusExportationCalVane AStatutExport) = 0;
  virtual TypeRefusMultiple ModifierCoEnseignement(const std::vector<uint32_t>& AListeCours,
                                                   const TypeDomaine& ADomaine, bool AValeur) = 0;
  virtual TypeRefus ModifierCoEnseignement(uint32_t ACours, const TypeDomaine& ADomaine,
                                           bool AValeur) = 0;
  virtual TypeRefusMultiple ModifierImpressionMonoBloc(const std::vector<uint32_t>& AListeCours,
                                                       TypeImpsMonoBloc AMode) = 0;
  virtual TypeRefusMultiple ModifierImpressionSeancesProfs(const std::vector<uint32_t>& AListeCours,
                                                           TypeImpSeancesProfs AMode) = 0;
  virtual TypeRefusMultiple ModifierCalendrier(const std::vector<uint32_t>& AListeCours,
                                               uint32_t ACalendrier) = 0;
  virtual void ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine,
                                               bool ASaisieProfesseur) = 0;
  virtual void AjouterAppel(uint32_t ANumeroCours, const TypeDomaine& ADomaineAppel,
                            const TypeDomaine& ADomaineAppelSaisieProf) = 0;
  virtual TypeRefusMultiple ModifierRaisonEchec(const std::vector<uint32_t>& AListeCours,
                                                TypeRaisonEchec ARaison) = 0;
  virtual TypeRefus ModifierRaisonEchec(uint32_t ACours, TypeRaisonEchec ARaison) = 0;
  virtual TypeRefusMultiple ModifierFractionnabilite(const std::vector<uint32_t>& AListeCours,
                                                     bool AFractionnable) = 0;
  virtual TypeRefus ModifierFractionnabilite(uint32_t ACours, bool AFractionnable) = 0;
  virtual void MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                          const TypeDomaine& AAncienDomaine1,
                                                          const TypeDomaine& ANouveauDomaine1,
                                                          const TypeDomaine& AAncienDomaine2,
                                                          const TypeDomaine& ANouveauDomaine2,
                                                          bool AForcerSuppressionSubstituts) = 0;
  virtual TypeRefusMultiple RemplacerCalendrier(uint32_t ACalendrierInitial,
                                                uint32_t ACalendrierRemplacant) = 0;
  // ACoursSimplesFinaux is emptied first, then holds the children made simple.
  virtual TypeRefusMultiple CoursFilsEnSimples(const std::vector<uint32_t>& AListeCoursPeres,
                                               std::vector<uint32_t>& ACoursSimplesFinaux) = 0;
  // The course keeps ADomaine and ANumeroCree is the course of its other weeks; a week set
  // that cuts nothing of the course answers 0 and the empty set at once.
  virtual TypeRefus Fractionner(uint32_t ACours, const TypeDomaine& ADomaine,
                                TypeModeAuto AModeAutomatique, uint32_t& ANumeroCree) = 0;
  // One new course per listed course, 0 where nothing was split.
  virtual std::vector<uint32_t> FractionnerPlusieursCours(
      const std::vector<uint32_t>& ATableauCours, uint32_t ANumeroPeriodeFraction) = 0;
  // Potential weeks added to and removed from the courses, with their calendar (0 keeps it).
  virtual TypeRefusMultiple ModifierDomaine(const TypeDateEffet& ADateEffet,
                                            const std::vector<uint32_t>& AListeCours,
                                            const TypeDomaine& ADomainePotentielAjoute,
                                            const TypeDomaine& ADomainePotentielEnleve,
                                            uint32_t ACalendrier, TypeModeModifDomaine AMode) = 0;
  // The course's potential weeks become ADomaine.
  virtual TypeRefus ModifierDomaine(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                    const TypeDomaine& ADomaine, uint32_t ACalendrier,
                                    TypeModeModifDomaine AMode) = 0;
  // Whether one listed course has a potential week outside ADomaine.
  virtual bool DomaineCoupeCours(const std::vector<uint32_t>& AListeCours,
                                 const TypeDomaine& ADomaine) = 0;

  // Placing; a placement the placement service declares not applicable is answered as the
  // refusal {CODE_REFUS_PARTIEL}.
  virtual void Placer(const TypeDateEffet& ADateEffet, uint32_t ACours, uint32_t APlace,
                      TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine& ADomaine,
                      TypeOptionsPlacementCours AOptions, TypeResultatPlacement& AResultat) = 0;
  virtual void Placer(const TypeDateEffet& ADateEffet, uint32_t ACours,
                      TypeResultatPlacement& AResultat, TypeOptionsPlacementCours AOptions,
                      const TypePlaceEtDuree& APlaceEtDuree) = 0;
  // A child placed inside its father on the weeks of ADomaine that the child may take.
  virtual void PoserFils(const TypeDateEffet& ADateEffet, uint32_t ACoursFils,
                         uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                         const TypeDomaine& ADomaine, TypeOptionsPlacementCours AOptions,
                         TypeResultatPlacement& AResultat) = 0;
  // Unplacing on the weeks; refusals at the positions of the list, the others go on. An
  // empty list does nothing.
  virtual TypeRefusMultiple Deposer(const TypeDateEffet& ADateEffet,
                                    const std::vector<uint32_t>& AListeCours,
                                    const TypeDomaine& ADomaine,
                                    TypeOptionsDeposeCours AOptions) = 0;
  virtual TypeRefus Deposer(const TypeDateEffet& ADateEffet, uint32_t ACours,
                            const TypeDomaine& ADomaine, TypeOptionsDeposeCours AOptions) = 0;
  // The weeks in which the course would have cancellations of ACauses at that place, worked
  // out on a trial placement that is always undone.
  virtual void DomaineAnnulationSurPlace(uint32_t ACours, const TypePlaceEtDuree& APlaceEtDuree,
                                         TypeDomaine& ADomaine,
                                         TypeCausesAnnulationCours ACauses) = 0;

  // Resources of one kind replaced, removed (nothing replacing) or added (nothing replaced)
  // in the courses over the weeks; the resources are announced after a change without
  // refusal.
  virtual TypeRefusMultiple ModifierRessources(const TypeDateEffet& ADateEffet,
                                               const std::vector<uint32_t>& AListeCours,
                                               TypeGenreRessource AGenreRessources,
                                               const std::vector<uint32_t>& ARessourcesRemplacees,
                                               const std::vector<uint32_t>& ARessourcesRemplacantes,
                                               const TypeDomaine& ADomaine,
                                               TypeOptionsModifRessource AOptions) = 0;
  // One course, one replaced and one replacing resource (0 for none).
  virtual TypeRefus ModifierRessources(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                       TypeGenreRessource AGenreRessources,
                                       uint32_t ARessourceRemplacee, uint32_t ARessourceRemplacante,
                                       const TypeDomaine& ADomaine,
                                       TypeOptionsModifRessource AOptions) = 0;
  // The weeks of one course-resource relation; the empty set takes the relation away.
  virtual TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet& ADateEffet,
                                                     uint32_t ARelation,
                                                     const TypeDomaine& ADomaine,
                                                     TypeOptionsModifRessource AOptions) = 0;

  // Changes over week sets whose past before the date range is kept.
  virtual TypeRefusMultiple ModifierSite(const TypeDateEffet& ADateEffet,
                                         const std::vector<uint32_t>& AListeCours,
                                         const TypeDomaine& ADomaine, uint32_t ASite) = 0;
  virtual TypeRefusMultiple ModifierCoEnseignementAvecHistorisation(
      const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCours,
      const TypeDomaine& ADomaine, bool AValeur) = 0;
  virtual TypeRefus ModifierCoEnseignementAvecHistorisation(const TypeDateEffet& ADateEffet,
                                                            uint32_t ACours,
                                                            const TypeDomaine& ADomaine,
                                                            bool AValeur) = 0;
  // From the start of the year.
  virtual TypeRefusMultiple ModifierAvecInterClasse(const std::vector<uint32_t>& AListeCours,
                                                    const TypeDomaine& ADomaine, bool AValeur) = 0;
  virtual TypeRefusMultiple ModifierMatiere(const TypeDateEffet& ADateEffet,
                                            const std::vector<uint32_t>& AListeCours,
                                            uint32_t AMatiere,
                                            TypeModaliteDElection AModaliteDElection) = 0;
  virtual TypeRefus ModifierMatiere(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                    uint32_t AMatiere,
                                    TypeModaliteDElection AModaliteDElection) = 0;
  virtual TypeRefusMultiple ModifierPonderation(const std::vector<uint32_t>& AListeCours,
                                                const TypeDomaine& ADomaine,
                                                uint32_t APonderation) = 0;
  virtual TypeRefus ModifierPonderation(uint32_t ACours, const TypeDomaine& ADomaine,
                                        uint32_t APonderation) = 0;
  virtual TypeRefusMultiple ModifierAlternance(const std::vector<uint32_t>& AListeCours,
                                               const TypeDomaine& ADomaine,
                                               uint32_t AAlternance) = 0;
  virtual TypeRefus ModifierAlternance(uint32_t ACours, const TypeDomaine& ADomaine,
                                       uint32_t AAlternance) = 0;
  virtual TypeRefusMultiple ModifierModalite(const std::vector<uint32_t>& AListeCours,
                                             const TypeDomaine& ADomaine, uint32_t AModalite) = 0;
  virtual TypeRefus ModifierChoixSemaine(uint32_t ACours, TypeChoixSemaine AValeur,
                                         const TypeDomaine& ADomaine) = 0;

  // Copies of the models on the weeks, unplaced (without their rooms when asked); one number
  // per model, 0 for a model not copied. The copies are announced after.
  virtual std::vector<uint32_t> Dupliquer(const std::vector<uint32_t>& AListeCoursModeles,
                                          const TypeDomaine& ADomaine, bool ASansLesSalles) = 0;
  // The father, then each copy of it whose children take the pupils one teacher further.
  virtual std::vector<uint32_t> DupliquerPermuter(uint32_t ACours, const TypeDomaine& ADomaine) = 0;
  // The one copy of the course, 0 when none; ETropCoursCrees when several were made.
  virtual uint32_t DupliquerUnique(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ADuree,
                                   bool ASansLesSalles) = 0;
  // The one simple copy of the course (a father's copy has no children), 0 when none.
  virtual uint32_t DupliquerCoursEnSimple(uint32_t ACours, const TypeDomaine& ADomaine) = 0;

  // Resources and family of courses: each course is announced before and after.
  virtual void ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) = 0;
  virtual TypeRefus DifferencierGaev(const TypeDateEffet& ADateEffet, uint32_t ANoCours,
                                     uint32_t ANoGroupeRemplace, uint32_t& ANoGroupeRemplacant,
                                     const std::string& ANouveauNom, bool AGroupeCreeDansZAV) = 0;
  virtual TypeRefusMultiple AjouterProfsPrincipaux(const TypeDateEffet& ADateEffet,
                                                   const std::vector<uint32_t>& ANosCours) = 0;
  virtual TypeRefus AncrerSeancesPere(uint32_t ACours, bool AAncrer) = 0;
  // The copy of the child, announced after only.
  virtual uint32_t DupliquerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursFils) = 0;
  // The fathers' children become simple courses; their resources are announced after.
  virtual TypeRefusMultiple CoursPeresEnSimples(const TypeDateEffet& ADateEffet,
                                                const std::vector<uint32_t>& AListeCoursPeres,
                                                bool AAutoriserDepose,
                                                const TypeDomaine& ADomaine) = 0;
  virtual TypeRefus CoursPeresEnSimples(const TypeDateEffet& ADateEffet, uint32_t ACoursPere,
                                        bool AAutoriserDepose, const TypeDomaine& ADomaine) = 0;

  // The compaction of courses; the locks come in pairs.
  virtual void VerrouillerCompactage() = 0;
  virtual void DeverrouillerCompactage(const std::vector<uint32_t>& ACours) = 0;
  virtual void DeverrouillerCompactage() = 0;
  virtual void CompacterCours(const std::vector<uint32_t>& ACours) = 0;
  virtual void CompacterTousCours(bool ATous) = 0;

  // The stored violations of the base, passed on with no event: switched on, off or rebuilt,
  // and brought up to date for courses changed outside the facade.
  virtual void ActiverViolations(TypeOptionViolation AAction) = 0;
  virtual void MettreAJourViolations(const std::vector<uint32_t>& ACours,
                                     const TypeDomaine& ADomaineModifie,
                                     uint32_t AAnciennePlaceVraie,
                                     TypeModeAuto AModeAutomatique) = 0;
};

}  // namespace calvane
