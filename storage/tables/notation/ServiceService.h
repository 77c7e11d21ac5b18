/*
 * Declares the remote interface of the teaching services and a base class that refuses its
 * operations. The operations are written once in a macro list, with helpers for a field that has
 * both a single and an array form and for the long run of display settings. The list is expanded
 * here into the interface and the overrides of the refusing class, and in the .cpp into the
 * invocation code and the throwing bodies. EnregistrerServiceService then passes the interface's
 * table to the registry, which has to happen at start-up.
 */
#pragma once

// The service of the teaching services: the subjects taught to a class or a group, to which
// assessments, grades, appraisals and report-card lines are attached. Creations set off class
// parts, co-teachers' sub-services and grading-period links; deletions hand the content on.
// The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/Duree.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// One Boolean field: its single operation and its array twin.
#define CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, Nom, Valeur)                           \
  M(void, Nom, (uint32_t, ANumeroService), (bool, Valeur))                           \
  M(TRef<IResultat>, Nom##Tableau, (const std::vector<uint32_t>&, ATableauServices), \
    (bool, Valeur), (TypeOptionOperationTableau, AOption))
// The same pair of operations for a uint32_t value, such as a number or a rank. One use adds two
// entries, the second named by pasting Tableau onto Nom: ModifierGroupe also yields
// ModifierGroupeTableau. The single form returns void and the array form a result object. An
// operation whose array twin has another name, or sits elsewhere in the list, cannot use this
// helper and is written out.
#define CALVANE_SERVICE_CARDINAL_ET_TABLEAU(M, Nom, Valeur)                          \
  M(void, Nom, (uint32_t, ANumeroService), (uint32_t, Valeur))                       \
  M(TRef<IResultat>, Nom##Tableau, (const std::vector<uint32_t>&, ATableauServices), \
    (uint32_t, Valeur), (TypeOptionOperationTableau, AOption))

// The settings shared by Parametrer and ParametrerTableau, kept in one place so that the two stay
// identical. They are fifteen pairs: three uint32_t, then twelve bool. With the service number in
// front, Parametrer has sixteen parameters; ParametrerTableau has seventeen, as the option follows
// the settings. The twelve bools in a row convert to one another silently, so a caller that swaps
// two still compiles and sets the wrong fields. Adding, removing or moving a pair changes both
// operations and each of their callers.
#define CALVANE_PARAMETRES_REGLAGES_SERVICE                                                     \
  (uint32_t, AOrdreRegroupement), (uint32_t, AOrdreDansRegroupement),                           \
      (uint32_t, ANumeroSurMatiere), (bool, AAfficherSurMatiere), (bool, AAfficherSousMatiere), \
      (bool, AAfficherMoyenneSousMatiere), (bool, AAvecMoyenneMatiere),                         \
      (bool, AAfficherMoyenneRegroupement), (bool, AAppreciationParSousService),                \
      (bool, AAfficherProfResponsable), (bool, AAfficherProfSousMatiere),                       \
      (bool, AAfficherToutProfSurLigneResponsable), (bool, AAfficherMatiereProfSurMemeLigne),   \
      (bool, AAfficherMatiereSousService), (bool, AEstPersonnalise)

// Slots follow position, and a helper line counts for two: ModifierStatutCoEnseignement and its
// array twin are sixth and seventh, so AffecterRattachement is eighth. This is why later array
// forms such as ModifierOrdreDansReleveTableau stay apart from their single operation; regrouping
// them would renumber the rest. ModifierParametrageParDefautDesNonPersonnalises has no parameter,
// so a macro given as M must cope with an empty argument list. A parameter type may not contain a
// bare comma, which would split its pair. Backslashes join the lines, so a line comment inside
// would swallow the entries after it.
#define CALVANE_METHODES_IServiceService(M)                                                        \
  M(void, Creer, (TypeService&, AService), (const std::vector<uint32_t>&, ATabNoCoEnseignant),     \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CreerSousService, (uint32_t, ANumeroService), (uint32_t, ANumeroSousMatiere),            \
    (uint16_t, ACoefficient), (bool, ADeplacerDevoirs), (bool, ASurNouveauSousService),            \
    (uint32_t, ANumeroProfesseur), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, CreerServicePartieGroupePourClasse, (uint32_t, ANumeroServiceGroupe),                    \
    (uint32_t, ANumeroClasse), (TSortie<uint32_t>, ANumeroCree))                                   \
  M(TRef<IResultat>, CreerServicesPourLesCours, (const std::vector<uint32_t>&, ANumerosCours),     \
    (TypeGenreRessourceEx, AGenreRessourceEx), (const std::vector<uint32_t>&, ATableauRessources), \
    (bool, AAutoriseCreationGroupesManquants), (bool, AAutoriserSrvGrpeSiSrvClassePresent),        \
    (TSortie<std::vector<uint32_t>>, AServicesCrees))                                              \
  M(void, Modifier, (uint32_t, ANumeroService), (TypeService&, AService))                          \
  CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, ModifierStatutCoEnseignement, AEstEnCoEnseignement)        \
  M(void, AffecterRattachement, (uint32_t, ANumeroService),                                        \
    (uint32_t, ANumeroServiceRattachement))                                                        \
  CALVANE_SERVICE_CARDINAL_ET_TABLEAU(M, ModifierSurMatiere, ANumeroSurMatiere)                    \
  M(void, ModifierMatiere, (uint32_t, ANumeroService), (uint32_t, ANumeroMatiere),                 \
    (uint32_t, ANumeroSousMatiere))                                                                \
  M(TRef<IResultat>, ModifierMatiereTableau, (const std::vector<uint32_t>&, ATableauServices),     \
    (uint32_t, ANumeroMatiere), (uint32_t, ANumeroSousMatiere),                                    \
    (TypeOptionOperationTableau, AOption))                                                         \
  CALVANE_SERVICE_CARDINAL_ET_TABLEAU(M, ModifierGroupe, ANumeroGroupe)                            \
  M(void, ModifierProfesseurResponsable, (uint32_t, ANumeroService),                               \
    (uint32_t, ANumeroProfesseur))                                                                 \
  CALVANE_SERVICE_CARDINAL_ET_TABLEAU(M, ModifierProfesseur, ANumeroProfesseur)                    \
  M(void, ModifierLesProfesseurs, (uint32_t, ANumeroService), (uint32_t, ANumeroProfesseur),       \
    (const std::vector<uint32_t>&, ATableauCoEnseignants))                                         \
  M(void, Parametrer, (uint32_t, ANumeroService), CALVANE_PARAMETRES_REGLAGES_SERVICE)             \
  M(TRef<IResultat>, ParametrerTableau, (const std::vector<uint32_t>&, ATableauServices),          \
    CALVANE_PARAMETRES_REGLAGES_SERVICE, (TypeOptionOperationTableau, AOption))                    \
  M(void, ModifierOrdreDansReleve, (uint32_t, ANumeroService), (uint32_t, AOrdreDansReleve))       \
  CALVANE_SERVICE_CARDINAL_ET_TABLEAU(M, ModifierOrdreRegroupement, AOrdreRegroupement)            \
  CALVANE_SERVICE_CARDINAL_ET_TABLEAU(M, ModifierOrdreDansRegroupement, AOrdreDansRegroupement)    \
  CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, ModifierVisibiliteDansReleve, AVisibiliteDansReleve)       \
  CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, ModifierAfficherMoyenneRegroupement,                       \
                                     AAfficherMoyenneRegroupement)                                 \
  CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, ModifierAppreciationParSousService,                        \
                                     AAppreciationParSousService)                                  \
  M(void, ModifierAttributFacultatif, (uint32_t, ANumeroService), (bool, AFacultatif))             \
  M(void, ModifierVolumeHoraire, (uint32_t, ANumeroService), (TypeDuree, AVolumeHoraire))          \
  M(TRef<IResultat>, ReInitialiserVolumeHoraireDuTableau,                                          \
    (const std::vector<uint32_t>&, ATableauServices))                                              \
  M(void, ModifierCoefficientGeneral, (uint32_t, ANumeroService), (uint16_t, ACoefficient),        \
    (uint32_t, ANumeroPeriodeNotation))                                                            \
  M(TRef<IResultat>, ModifierCoefficientGeneralTableau,                                            \
    (const std::vector<uint32_t>&, ATableauServices), (uint16_t, ACoefficient),                    \
    (uint32_t, ANumeroPeriodeNotation), (TypeOptionOperationTableau, AOption))                     \
  CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, ModifierAfficherSurMatiere, AAfficherSurMatiere)           \
  CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, ModifierAfficherSousMatiere, AAfficherSousMatiere)         \
  CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, ModifierAfficherMoyenneSousMatiere,                        \
                                     AAfficherMoyenneSousMatiere)                                  \
  CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, ModifierAvecMoyenneMatiere, AAvecMoyenneMatiere)           \
  CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, ModifierAfficherProfResponsable, AAfficherProfResponsable) \
  CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, ModifierAfficherProfSousMatiere, AAfficherProfSousMatiere) \
  CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, ModifierAfficherToutProfSurLigneResponsable,               \
                                     AAfficherToutProfSurLigneResponsable)                         \
  CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, ModifierAfficherMatiereProfSurMemeLigne,                   \
                                     AAfficherMatiereProfSurMemeLigne)                             \
  M(void, ModifierAfficherMatiereSousService, (uint32_t, ANumeroService),                          \
    (bool, AAfficherMatiereSousService))                                                           \
  CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, ModifierEstIssuDeCoEnseignement, AEstIssuDeCoEnseignement) \
  CALVANE_SERVICE_BOOLEEN_ET_TABLEAU(M, ModifierEstPersonnalise, AEstPersonnalise)                 \
  M(void, AffecterCoefficientGeneral, (uint32_t, ANumeroService), (uint16_t, ACoefficient),        \
    (uint32_t, ANumeroPeriodeNotation))                                                            \
  M(TRef<IResultat>, ModifierFacultatifTableau, (const std::vector<uint32_t>&, ATableauServices),  \
    (bool, AFacultatif), (TypeOptionOperationTableau, AOption))                                    \
  M(TRef<IResultat>, ModifierOrdreDansReleveTableau,                                               \
    (const std::vector<uint32_t>&, ATableauServices), (uint32_t, AOrdreDansReleve),                \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierParametrageParDefautDesNonPersonnalises)                                         \
  M(void, AppliquerParametrageReleveDeLaClasseAuTableauDeClasses, (uint32_t, ANumeroClasse),       \
    (const std::vector<uint32_t>&, ATableauClasses))                                               \
  M(void, Supprimer, (uint32_t, ANumeroService), (bool, AAutoriserSuppressionGroupe))              \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauServices),           \
    (bool, AAutoriserSuppressionGroupe), (TypeOptionOperationTableau, AOption))                    \
  M(TRef<IResultat>, InitialiserLesServicesSuiteALImportDesCours,                                  \
    (const std::vector<uint32_t>&, ANumerosCours),                                                 \
    (TSortie<std::vector<uint32_t>>, AServicesCrees))                                              \
  M(void, FusionnerServiceEnGroupeDansGroupe, (uint32_t, ANumeroServiceSrce),                      \
    (uint32_t, ANumeroGroupeDest))                                                                 \
  M(void, DupliquerContenuServiceNumeroDansServiceNumero, (uint32_t, ANumeroServiceSrce),          \
    (uint32_t, ANumeroServiceDest))                                                                \
  M(void, ModifierGroupeDeServiceEnGroupeNumero, (uint32_t, ANumeroServiceEnGroupe),               \
    (uint32_t, ANumeroGroupe))
// Declares the interface from the list above. ModifierCoefficientGeneral and
// AffecterCoefficientGeneral have the same parameters in the same order, as do
// ModifierProfesseurResponsable and ModifierProfesseur, so the compiler cannot tell when a caller
// picks the wrong one of a pair. TSortie parameters come last in their operations and carry what
// was created: one number for Creer, an array of numbers for CreerServicesPourLesCours.
CALVANE_INTERFACE_INVOCABLE(IServiceService, ::calvane::IInterface,
                            "{C5B01D2A-6A05-498D-AA4C-01BA86AD5454}",
                            CALVANE_METHODES_IServiceService);

// Writes one entry as an override, with its own closing semicolon because the entries follow each
// other without a separator. It is undefined after the class, its only user. The .cpp has a
// matching macro for the bodies; the parameter types both produce must be the same, or the
// definitions would not match these declarations.
#define CALVANE_PP_DECLARER_SURCHARGE_SERVICE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in, or of the
// service, that serves only some of them.
class TServiceServiceNonApplicable : public virtual IServiceService {
 public:
  // One declaration per entry, the array twins and the operations using the shared settings
  // included. A derived class overrides the operations it serves and inherits the throwing body
  // for the rest, so a forgotten override shows up as EOperationNonApplicable on the first call
  // and not as a compile error. The interface is a virtual base, so that a class which also
  // reaches it virtually by another path has one IServiceService and converts to it without
  // ambiguity.
  CALVANE_METHODES_IServiceService(CALVANE_PP_DECLARER_SURCHARGE_SERVICE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_SERVICE

// Registers the interface's description; called at start-up.
void EnregistrerServiceService();

}  // namespace calvane
