#pragma once

// The record-level course service of a school base, as the course facade
// reaches it: the facade forwards to it, found in the base's list of services
// at each call. The operations keep the order of the service's method list.

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/ModeRepartition.h"
#include "schooldata/cours/OptionsOperationsCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"
#include "services/cours/NumeroArticleParametre.h"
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
BOOST_DESCRIBE_ENUM(TypeModeDuplicationCours, dupFractionnement, dupFractionnementAvecDepose,
                    dupCreerSurModele, dupCreerSurModeleAccepterFils,
                    dupCreerSurModeleSansLesSalles, dupDupliquerEnSimple,
                    dupFractionnementHistorique)

// In slot order. kTousCalendriers for RemplacerCalendrier.ACalendrierInitial: the normal
// courses of every calendar. ModifierSite.ASite 0: no site. ModifierAlternance.AAlternance
// 0: each course takes the alternation its own weeks give. ModifierMatiere.AMatiere 0 keeps
// the subjects; the children that shared their father's subject and election follow it.
// ModifierStatutExportationCalVane treats each course in a transaction of its own.
// ModifierSemaineDansDomaineAppel: a week already in the call register leaves both
// registers; another one joins it. MajDomainesTousCoursSurModificationPeriode: two adjacent
// periods of a calendar exchange weeks. Dupliquer answers one new course per model, 0 for a
// model not copied; DupliquerPermuter the course, then each copy, the pupils' resources one
// child further in each. Fractionner: the course keeps ADomaine, ANumeroCree is the new
// course of the other weeks (0 for none). VerrouillerCompactage: ASens +1 locks, -1 unlocks
// (then compacts ACours), 0 compacts ACours at once; ACours starting with 0: every normal
// course with a twin. DesactiverRecompactageCoursNumero: the course (and its children) stops
// being a twin. ForcerCompactageCours merges two compactable courses even when they are not
// twins.
#define CALVANE_METHODES_IServiceCoursDirect(M)                                                   \
  M(std::vector<uint32_t>, CreerCoursSimples, (int32_t, ANombreCours),                            \
    (TypeGenrePeriode, AQuinzainesPotentielles), (const TypeDomaine&, ADomainePotentiel),         \
    (uint32_t, ADuree), (uint32_t, AMatiere), (const std::vector<uint32_t>&, ANumerosRessources), \
    (TypeGenreRessource, AGenreRessources), (uint32_t, ACalendrier),                              \
    (bool, AAutoriserCreationVide), (uint32_t, AIdentifiantCours),                                \
    (const std::vector<uint32_t>&, ASousFamilles))                                                \
  M(std::vector<uint32_t>, CreerCoursSimplesAvecPPs, (uint32_t, AMatiere), (uint32_t, ADuree),    \
    (const TypeDomaine&, ADomaine), (const std::vector<uint32_t>&, AClasses),                     \
    (uint32_t, ACalendrier))                                                                      \
  M(TypeRefusMultiple, Supprimer, (const TypeDateEffet&, ADateEffet),                             \
    (const std::vector<uint32_t>&, AListeCours), (TypeOptionsSuppressionCours, AOptions))         \
  M(TypeRefusMultiple, SupprimerSurDomaine, (const TypeDateEffet&, ADateEffet),                   \
    (const std::vector<uint32_t>&, AListeCours), (const TypeDomaine&, ADomaine))                  \
  M(std::vector<uint32_t>, Dupliquer, (const std::vector<uint32_t>&, AListeCoursModeles),         \
    (uint32_t, ACoursPereDuplicata), (const TypeDomaine&, ADomainePotentielDuplicata),            \
    (uint32_t, ADuree), (TypeModeDuplicationCours, AMode))                                        \
  M(uint32_t, CreerFils, (const TypeDateEffet&, ADateEffet), (uint32_t, ACoursPere),              \
    (TypeGenrePeriode, AQuinzaine), (uint32_t, APlaceRelative), (uint32_t, ADuree),               \
    (uint32_t, AMatiere), (uint32_t, AAlternance), (uint32_t, APonderation))                      \
  M(std::vector<uint32_t>, CreerCoursImportCoenseignement, (uint32_t, ADureeAGenerer),            \
    (uint32_t, AMatiereGenerique), (const std::vector<uint32_t>&, AClasses),                      \
    (const std::vector<uint32_t>&, AProfs), (const std::vector<uint32_t>&, AMatieresPrecisees),   \
    (uint32_t, AModalite), (const std::string&, ANomGroupeGEP))                                   \
  M(std::vector<uint32_t>, CreerCoursImportNonCoenseignement, (uint32_t, AMatiere),               \
    (const std::vector<uint32_t>&, AClasses), (const std::vector<uint32_t>&, AProfs),             \
    (const std::vector<uint32_t>&, ADurees), (uint32_t, AModalite),                               \
    (const std::string&, ANomGroupeGEP))                                                          \
  M(TypeRefusMultiple, ModifierCoEnseignement, (const std::vector<uint32_t>&, AListeCours),       \
    (const TypeDomaine&, ADomaine), (bool, AValeur))                                              \
  M(TypeRefusMultiple, ModifierAvecInterClasse, (const TypeDateEffet&, ADateEffet),               \
    (const std::vector<uint32_t>&, AListeCours), (const TypeDomaine&, ADomaine), (bool, AValeur)) \
  M(TypeRefusMultiple, ModifierSite, (const TypeDateEffet&, ADateEffet),                          \
    (const std::vector<uint32_t>&, AListeCours), (const TypeDomaine&, ADomaine),                  \
    (uint32_t, ASite))                                                                            \
  M(TypeRefusMultiple, ModifierPonderation, (const std::vector<uint32_t>&, AListeCours),          \
    (const TypeDomaine&, ADomaine), (uint32_t, APonderation))                                     \
  M(TypeRefusMultiple, ModifierAlternance, (const std::vector<uint32_t>&, AListeCours),           \
    (const TypeDomaine&, ADomaine), (uint32_t, AAlternance))                                      \
  M(TypeRefusMultiple, ModifierModalite, (const std::vector<uint32_t>&, AListeCours),             \
    (const TypeDomaine&, ADomaine), (uint32_t, AModalite))                                        \
  M(TypeRefusMultiple, ModifierLibelle, (const std::vector<uint32_t>&, AListeCours),              \
    (const TypeDomaine&, ADomaine), (uint32_t, ALibelle))                                         \
  M(TypeRefusMultiple, ModifierStatutExportationSTS, (const std::vector<uint32_t>&, AListeCours), \
    (TypeStatutExportationSTSWEB, AValeur), (const TypeDomaine&, ADomaine))                       \
  M(TypeRefusMultiple, ModifierChoixSemaine, (const std::vector<uint32_t>&, AListeCours),         \
    (TypeChoixSemaine, AValeur), (const TypeDomaine&, ADomaine))                                  \
  M(TypeRefusMultiple, ModifierModeRepartitionReel, (const std::vector<uint32_t>&, AListeCours),  \
    (TypeModeRepartition, AMode))                                                                 \
  M(TypeRefusMultiple, ModifierStatutExportationCalVane,                                          \
    (const std::vector<uint32_t>&, AListeCours), (TypeStatusExportationCalVane, AStatutExport))   \
  M(TypeRefusMultiple, ModifierImpressionMonoBloc, (const std::vector<uint32_t>&, AListeCours),   \
    (TypeImpsMonoBloc, AMode))                                                                    \
  M(TypeRefusMultiple, ModifierImpressionSeancesProfs,                                            \
    (const std::vector<uint32_t>&, AListeCours), (TypeImpSeancesProfs, AMode))                    \
  M(TypeRefusMultiple, ModifierCalendrier, (const std::vector<uint32_t>&, AListeCours),           \
    (uint32_t, ACalendrier))                                                                      \
  M(TypeRefusMultiple, ModifierMatiere, (const TypeDateEffet&, ADateEffet),                       \
    (const std::vector<uint32_t>&, AListeCours), (uint32_t, AMatiere),                            \
    (TypeModaliteDElection, AModaliteDElection))                                                  \
  M(void, ModifierSemaineDansDomaineAppel, (uint32_t, ANumeroCours), (int32_t, ASemaine),         \
    (bool, ASaisieProfesseur))                                                                    \
  M(void, AjouterAppel, (uint32_t, ANumeroCours), (const TypeDomaine&, ADomaineAppel),            \
    (const TypeDomaine&, ADomaineAppelSaisieProf))                                                \
  M(TypeRefusMultiple, ModifierVerrou, (const std::vector<uint32_t>&, AListeCours),               \
    (TypeVerrou, AVerrou))                                                                        \
  M(TypeRefusMultiple, ModifierVerrouSurDomaine, (const std::vector<uint32_t>&, AListeCours),     \
    (const TypeDomaine&, ADomaine), (TypeVerrou, AVerrou))                                        \
  M(TypeRefusMultiple, SetVerrouJaune, (const std::vector<uint32_t>&, AListeCours), (bool, AVal)) \
  M(TypeRefusMultiple, ModifierRaisonEchec, (const std::vector<uint32_t>&, AListeCours),          \
    (TypeRaisonEchec, ARaison))                                                                   \
  M(TypeRefusMultiple, ModifierFractionnabilite, (const std::vector<uint32_t>&, AListeCours),     \
    (bool, AFractionnable))                                                                       \
  M(void, MajDomainesTousCoursSurModificationPeriode, (uint32_t, ANumeroCalendrier),              \
    (const TypeDomaine&, AAncienDomaine1), (const TypeDomaine&, ANouveauDomaine1),                \
    (const TypeDomaine&, AAncienDomaine2), (const TypeDomaine&, ANouveauDomaine2),                \
    (bool, AForcerSuppressionSubstituts))                                                         \
  M(TypeRefusMultiple, RemplacerCalendrier, (uint32_t, ACalendrierInitial),                       \
    (uint32_t, ACalendrierRemplacant))                                                            \
  M(TypeRefusMultiple, CoursFilsEnSimples, (const std::vector<uint32_t>&, AListeCoursPeres),      \
    (TSortie<std::vector<uint32_t>>, ACoursSimplesFinaux))                                        \
  M(std::vector<uint32_t>, DupliquerPermuter, (uint32_t, ACours), (const TypeDomaine&, ADomaine)) \
  M(TypeRefus, Fractionner, (uint32_t, ACours), (const TypeDomaine&, ADomaine),                   \
    (TypeModeAuto, AModeAutomatique), (TSortie<uint32_t>, ANumeroCree))                           \
  M(std::vector<uint32_t>, FractionnerPlusieursCours,                                             \
    (const std::vector<uint32_t>&, ATableauCours), (uint32_t, ANumeroPeriodeFraction))            \
  M(void, VerrouillerCompactage, (int32_t, ASens), (const std::vector<uint32_t>&, ACours),        \
    (uint32_t, AIdentifiantConnexionVuDuServeur))                                                 \
  M(void, DesactiverRecompactageCoursNumero, (uint32_t, ANumeroCours))                            \
  M(bool, ForcerCompactageCours, (uint32_t, ACours1), (uint32_t, ACours2))                        \
  M(TypeRefusMultiple, ModifierCoEnseignementAvecHistorisation,                                   \
    (const TypeDateEffet&, ADateEffet), (const std::vector<uint32_t>&, AListeCours),              \
    (const TypeDomaine&, ADomaine), (bool, AValeur))
CALVANE_INTERFACE_INVOCABLE(IServiceCoursDirect, ::calvane::IInterface,
                            "{6EFF0677-BF92-4B9E-A677-7C0F86F7F00C}",
                            CALVANE_METHODES_IServiceCoursDirect);

inline constexpr uint32_t kTousCalendriers = 0xFFFFFFFF;

// Its parameters that carry row numbers, and the one whose table a resource kind chooses.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceCoursDirect();

// Registers the interface's description; called at start-up.
void EnregistrerServiceCoursDirect();

}  // namespace calvane
