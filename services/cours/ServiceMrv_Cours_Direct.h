#pragma once

// The record-level course service of a school base, as the course facade
// reaches it: the facade forwards to it, found in the base's list of services
// at each call. The operations keep the order of the service's method list.

#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/ModeRepartition.h"
#include "schooldata/cours/OptionsOperationsCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"
#include "timetable/contraintes/Type_ModeEvaluationCours.h"

namespace calvane {

// The first two and the last split a course (the copy takes some of its model's weeks); the
// others make a new unplaced course on the model.
enum TypeModeDuplicationCours : uint8_t {
  dupFractionnement,
  dupFractionnementAvecDepose,
  dupCreerSurModele,
  dupCreerSurModeleAccepterFils,
  dupCreerSurModeleSansLesSalles,
  dupDupliquerEnSimple,
  dupFractionnementHistorique
};

struct IServiceCoursDirect : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6EFF0677-BF92-4B9E-A677-7C0F86F7F00C}");
  static constexpr uint32_t kTousCalendriers = 0xFFFFFFFF;
  virtual std::vector<uint32_t> CreerCoursSimples(
      int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
      const TypeDomaine& ADomainePotentiel, uint32_t ADuree, uint32_t AMatiere,
      const std::vector<uint32_t>& ANumerosRessources, TypeGenreRessource AGenreRessources,
      uint32_t ACalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
      const std::vector<uint32_t>& ASousFamilles) = 0;
  virtual TypeRefusMultiple Supprimer(const TypeDateEffet& ADateEffet,
                                      const std::vector<uint32_t>& AListeCours,
                                      TypeOptionsSuppressionCours AOptions) = 0;
  virtual TypeRefusMultiple SupprimerSurDomaine(const TypeDateEffet& ADateEffet,
                                                const std::vector<uint32_t>& AListeCours,
                                                const TypeDomaine& ADomaine) = 0;
  virtual uint32_t CreerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursPere,
                             TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative, uint32_t ADuree,
                             uint32_t AMatiere, uint32_t AAlternance, uint32_t APonderation) = 0;
  virtual TypeRefusMultiple ModifierCoEnseignement(const std::vector<uint32_t>& AListeCours,
                                                   const TypeDomaine& ADomaine, bool AValeur) = 0;
  virtual TypeRefusMultiple ModifierLibelle(const std::vector<uint32_t>& AListeCours,
                                            const TypeDomaine& ADomaine, uint32_t ALibelle) = 0;
  virtual TypeRefusMultiple ModifierStatutExportationSTS(const std::vector<uint32_t>& AListeCours,
                                                         TypeStatutExportationSTSWEB AValeur,
                                                         const TypeDomaine& ADomaine) = 0;
  virtual TypeRefusMultiple ModifierCoEnseignementAvecHistorisation(
      const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& AListeCours,
      const TypeDomaine& ADomaine, bool AValeur) = 0;
  virtual TypeRefusMultiple ModifierAvecInterClasse(const TypeDateEffet& ADateEffet,
                                                    const std::vector<uint32_t>& AListeCours,
                                                    const TypeDomaine& ADomaine, bool AValeur) = 0;
  // ASite 0: no site.
  virtual TypeRefusMultiple ModifierSite(const TypeDateEffet& ADateEffet,
                                         const std::vector<uint32_t>& AListeCours,
                                         const TypeDomaine& ADomaine, uint32_t ASite) = 0;
  virtual TypeRefusMultiple ModifierPonderation(const std::vector<uint32_t>& AListeCours,
                                                const TypeDomaine& ADomaine,
                                                uint32_t APonderation) = 0;
  // AAlternance 0: each course takes the alternation its own weeks give.
  virtual TypeRefusMultiple ModifierAlternance(const std::vector<uint32_t>& AListeCours,
                                               const TypeDomaine& ADomaine,
                                               uint32_t AAlternance) = 0;
  virtual TypeRefusMultiple ModifierModalite(const std::vector<uint32_t>& AListeCours,
                                             const TypeDomaine& ADomaine, uint32_t AModalite) = 0;
  virtual TypeRefusMultiple ModifierChoixSemaine(const std::vector<uint32_t>& AListeCours,
                                                 TypeChoixSemaine AValeur,
                                                 const TypeDomaine& ADomaine) = 0;
  // AMatiere 0 keeps the subjects; the children that shared their father's subject and
  // election follow it.
  virtual TypeRefusMultiple ModifierMatiere(const TypeDateEffet& ADateEffet,
                                            const std::vector<uint32_t>& AListeCours,
                                            uint32_t AMatiere,
                                            TypeModaliteDElection AModaliteDElection) = 0;
  virtual TypeRefusMultiple ModifierModeRepartitionReel(const std::vector<uint32_t>& AListeCours,
                                                        TypeModeRepartition AMode) = 0;
  // Each course in a transaction of its own.
  virtual TypeRefusMultiple ModifierStatutExportationCalVane(
      const std::vector<uint32_t>& AListeCours, TypeStatusExportationCalVane AStatutExport) = 0;
  virtual TypeRefusMultiple ModifierImpressionMonoBloc(const std::vector<uint32_t>& AListeCours,
                                                       TypeImpsMonoBloc AMode) = 0;
  virtual TypeRefusMultiple ModifierImpressionSeancesProfs(const std::vector<uint32_t>& AListeCours,
                                                           TypeImpSeancesProfs AMode) = 0;
  virtual TypeRefusMultiple ModifierCalendrier(const std::vector<uint32_t>& AListeCours,
                                               uint32_t ACalendrier) = 0;
  // A week already in the call register leaves both registers; another one joins it.
  virtual void ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine,
                                               bool ASaisieProfesseur) = 0;
  virtual void AjouterAppel(uint32_t ANumeroCours, const TypeDomaine& ADomaineAppel,
                            const TypeDomaine& ADomaineAppelSaisieProf) = 0;
  virtual TypeRefusMultiple ModifierVerrou(const std::vector<uint32_t>& AListeCours,
                                           TypeVerrou AVerrou) = 0;
  virtual TypeRefusMultiple ModifierVerrouSurDomaine(const std::vector<uint32_t>& AListeCours,
                                                     const TypeDomaine& ADomaine,
                                                     TypeVerrou AVerrou) = 0;
  virtual TypeRefusMultiple SetVerrouJaune(const std::vector<uint32_t>& AListeCours, bool AVal) = 0;
  virtual TypeRefusMultiple ModifierRaisonEchec(const std::vector<uint32_t>& AListeCours,
                                                TypeRaisonEchec ARaison) = 0;
  virtual TypeRefusMultiple ModifierFractionnabilite(const std::vector<uint32_t>& AListeCours,
                                                     bool AFractionnable) = 0;
  // Two adjacent periods of calendar ANumeroCalendrier exchange weeks.
  virtual void MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                          const TypeDomaine& AAncienDomaine1,
                                                          const TypeDomaine& ANouveauDomaine1,
                                                          const TypeDomaine& AAncienDomaine2,
                                                          const TypeDomaine& ANouveauDomaine2,
                                                          bool AForcerSuppressionSubstituts) = 0;
  // ACalendrierInitial kTousCalendriers: the normal courses of every calendar.
  virtual TypeRefusMultiple RemplacerCalendrier(uint32_t ACalendrierInitial,
                                                uint32_t ACalendrierRemplacant) = 0;
  // One new course per model, 0 for a model not copied.
  virtual std::vector<uint32_t> Dupliquer(const std::vector<uint32_t>& AListeCoursModeles,
                                          uint32_t ACoursPereDuplicata,
                                          const TypeDomaine& ADomainePotentielDuplicata,
                                          uint32_t ADuree, TypeModeDuplicationCours AMode) = 0;
  // The course, then each copy, the pupils' resources one child further in each.
  virtual std::vector<uint32_t> DupliquerPermuter(uint32_t ACours, const TypeDomaine& ADomaine) = 0;
  // The course keeps ADomaine; ANumeroCree the new course of the other weeks (0 for none).
  virtual TypeRefus Fractionner(uint32_t ACours, const TypeDomaine& ADomaine,
                                TypeModeAuto AModeAutomatique, uint32_t& ANumeroCree) = 0;
  virtual std::vector<uint32_t> FractionnerPlusieursCours(
      const std::vector<uint32_t>& ATableauCours, uint32_t ANumeroPeriodeFraction) = 0;
  // ASens +1 locks, -1 unlocks (then compacts ACours), 0 compacts ACours at once. ACours
  // starting with 0: every normal course with a twin.
  virtual void VerrouillerCompactage(int32_t ASens, const std::vector<uint32_t>& ACours,
                                     uint32_t AIdentifiantConnexionVuDuServeur) = 0;
  // The course (and its children) stops being a twin.
  virtual void DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) = 0;
  // Merges two compactable courses even when they are not twins.
  virtual bool ForcerCompactageCours(uint32_t ACours1, uint32_t ACours2) = 0;

  // Not of the service's method list: what the loading code asks of the facade after a
  // change of the places per day, until the placement service takes it over. The courses it
  // cannot fit are added to ACoursRefuses.
  virtual void AdapterCoursALaGrille(const std::vector<uint32_t>& ANumerosCours,
                                     std::vector<uint32_t>& ACoursRefuses, int32_t AGenre) = 0;
};

}  // namespace calvane
