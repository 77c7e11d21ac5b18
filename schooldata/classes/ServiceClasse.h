/*
 * Describes the class service once, as a list of methods, and lets the preprocessor derive the
 * rest from it. One expansion of the list yields the interface IServiceClasse, and a second
 * declares the overrides of TServiceClasseNonApplicable, so the interface and its refusing base
 * cannot drift apart. Callers name a class by its number. The calls that take a vector of class
 * numbers hand back an IResultat where their counterparts for a single class return void. A
 * deletion held back by grades has an exception type of its own, which callers can tell from other
 * failures.
 */
#pragma once

// The class service of the school base: creating, renaming and deleting classes, their
// attributes, their timetable constraints, their level and grading mode. The slot numbers
// travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/valeurs/TypeStatutCours.h"

namespace calvane {

// An entry reads M(return type, method name, (type, name)...), where M is a macro supplied by
// whoever expands the list. The inner parentheses keep a type and its name together as one macro
// argument; a type with a bare comma, such as a map of two types, would split once unpacked and
// needs an alias first. No entry carries a number, so position is the only order there is: add a
// method at the end, since an insertion or removal in the middle shifts what follows. Methods
// returning TRef<IResultat> end with AOption. A line that loses its backslash cuts the list short.
#define CALVANE_METHODES_IServiceClasse(M)                                                        \
  M(void, Creer, (const std::string&, ANom), (bool, ACreationClasseParDefaut),                    \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, CreerInfosCompletAvecContraintes, (const std::string&, ANom),                           \
    (const std::string&, AInfos), (uint32_t, AEffectif),                                          \
    (uint32_t, ANumeroCalendrierPreferentiel), (uint32_t, ANumeroNiveau),                         \
    (uint32_t, ANumeroDivisionGEP), (const std::string&, ANomDivisionGEP),                        \
    (uint32_t, ANumeroEtablissementBase), (TColor, ACouleur),                                     \
    (TypeContraintesClasse&, AContraintesClasse), (TypeGenreNotation, AGenreNotation),            \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierNom, (uint32_t, ANumeroClasse), (const std::string&, ANom))                     \
  M(void, ModifierInfos, (uint32_t, ANumeroClasse), (const std::string&, AInfos))                 \
  M(TRef<IResultat>, ModifierInfosTableau, (const std::vector<uint32_t>&, ATableauClasses),       \
    (const std::string&, AInfos), (TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierEffectif, (uint32_t, ANumeroClasse), (uint32_t, AEffectif))                     \
  M(TRef<IResultat>, ModifierEffectifTableau, (const std::vector<uint32_t>&, ATableauClasses),    \
    (uint32_t, AEffectif), (TypeOptionOperationTableau, AOption))                                 \
  M(void, ModifierTravailEnDemiJournee, (uint32_t, ANumeroClasse), (bool, ATravailEnDemiJournee)) \
  M(TRef<IResultat>, ModifierTravailEnDemiJourneeTableau,                                         \
    (const std::vector<uint32_t>&, ATableauClasses), (bool, ATravailEnDemiJournee),               \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierMaxHeuresParJour, (uint32_t, ANumeroClasse), (uint32_t, AMaxHeuresParJour))     \
  M(TRef<IResultat>, ModifierMaxHeuresParJourTableau,                                             \
    (const std::vector<uint32_t>&, ATableauClasses), (uint32_t, AMaxHeuresParJour),               \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierMaxHeuresMatin, (uint32_t, ANumeroClasse), (uint32_t, AMaxHeuresMatin))         \
  M(TRef<IResultat>, ModifierMaxHeuresMatinTableau,                                               \
    (const std::vector<uint32_t>&, ATableauClasses), (uint32_t, AMaxHeuresMatin),                 \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierMaxHeuresApresMidi, (uint32_t, ANumeroClasse), (uint32_t, AMaxHeuresApresMidi)) \
  M(TRef<IResultat>, ModifierMaxHeuresApresMidiTableau,                                           \
    (const std::vector<uint32_t>&, ATableauClasses), (uint32_t, AMaxHeuresApresMidi),             \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierMaxMatinsTravailles, (uint32_t, ANumeroClasse),                                 \
    (uint32_t, AMaxMatinsTravailles))                                                             \
  M(TRef<IResultat>, ModifierMaxMatinsTravaillesTableau,                                          \
    (const std::vector<uint32_t>&, ATableauClasses), (uint32_t, AMaxMatinsTravailles),            \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierMaxApresMidisTravailles, (uint32_t, ANumeroClasse),                             \
    (uint32_t, AMaxApresMidisTravailles))                                                         \
  M(TRef<IResultat>, ModifierMaxApresMidisTravaillesTableau,                                      \
    (const std::vector<uint32_t>&, ATableauClasses), (uint32_t, AMaxApresMidisTravailles),        \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierCalendrierPreferentiel, (uint32_t, ANumeroClasse),                              \
    (uint32_t, ANumeroCalendrierPreferentiel))                                                    \
  M(TRef<IResultat>, ModifierCalendrierPreferentielTableau,                                       \
    (const std::vector<uint32_t>&, ATableauClasses), (uint32_t, ANumeroCalendrierPreferentiel),   \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, InitialiserNiveau, (uint32_t, ANumeroClasse), (bool, AAvecRepercutionSurGroupe))        \
  M(void, ModifierNiveau, (uint32_t, ANumeroClasse), (uint32_t, ANumeroNiveau),                   \
    (bool, AAvecRepercutionSurGroupe))                                                            \
  M(TRef<IResultat>, ModifierNiveauTableau, (const std::vector<uint32_t>&, ATableauClasses),      \
    (uint32_t, ANumeroNiveau), (bool, AAvecRepercutionSurGroupe),                                 \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierDivisionGEP, (uint32_t, ANumeroClasse), (uint32_t, ANumeroDivisionGEP),         \
    (bool, AUpdateNomDivisionGEP))                                                                \
  M(void, ModifierNomDivisionGEP, (uint32_t, ANumeroClasse),                                      \
    (const std::string&, ANomDivisionGEP))                                                        \
  M(void, ModifierEtablissement, (uint32_t, ANumeroClasse), (uint32_t, ANumeroEtablissementBase)) \
  M(TRef<IResultat>, ModifierEtablissementTableau,                                                \
    (const std::vector<uint32_t>&, ATableauClasses), (uint32_t, ANumeroEtablissementBase),        \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierJoursEcourtesMatin, (uint32_t, ANumeroClasse), (uint32_t, AJoursEcourtesMatin)) \
  M(TRef<IResultat>, ModifierJoursEcourtesMatinTableau,                                           \
    (const std::vector<uint32_t>&, ATableauClasses), (uint32_t, AJoursEcourtesMatin),             \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierHeuresEcourteesMatin, (uint32_t, ANumeroClasse),                                \
    (uint32_t, AHeuresEcourteesMatin))                                                            \
  M(TRef<IResultat>, ModifierHeuresEcourteesMatinTableau,                                         \
    (const std::vector<uint32_t>&, ATableauClasses), (uint32_t, AHeuresEcourteesMatin),           \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierJoursEcourtesApresMidi, (uint32_t, ANumeroClasse),                              \
    (uint32_t, AJoursEcourtesApresMidi))                                                          \
  M(TRef<IResultat>, ModifierJoursEcourtesApresMidiTableau,                                       \
    (const std::vector<uint32_t>&, ATableauClasses), (uint32_t, AJoursEcourtesApresMidi),         \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierHeuresEcourteesApresMidi, (uint32_t, ANumeroClasse),                            \
    (uint32_t, AHeuresEcourteesApresMidi))                                                        \
  M(TRef<IResultat>, ModifierHeuresEcourteesApresMidiTableau,                                     \
    (const std::vector<uint32_t>&, ATableauClasses), (uint32_t, AHeuresEcourteesApresMidi),       \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierJoursConcernesDemiPension, (uint32_t, ANumeroClasse),                           \
    (TypeJoursSemaine, AJoursConcernes))                                                          \
  M(TRef<IResultat>, ModifierJoursConcernesDemiPensionTableau,                                    \
    (const std::vector<uint32_t>&, ATableauClasses), (TypeJoursSemaine, AJoursConcernes),         \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, AjouterOuRetirerJoursDansJoursConcernesDemiPension, (uint32_t, ANumeroClasse),          \
    (TypeJoursSemaine, AJoursConcernes), (bool, AAjout))                                          \
  M(TRef<IResultat>, AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau,                   \
    (const std::vector<uint32_t>&, ATableauClasses), (TypeJoursSemaine, AJoursConcernes),         \
    (bool, AAjout), (TypeOptionOperationTableau, AOption))                                        \
  M(void, ModifierCouleur, (uint32_t, ANumeroClasse), (TColor, ACouleur))                         \
  M(TRef<IResultat>, ModifierCouleurTableau, (const std::vector<uint32_t>&, ATableauClasses),     \
    (TColor, ACouleur), (TypeOptionOperationTableau, AOption))                                    \
  M(void, AffecterContraintesInitiales, (uint32_t, ANumeroClasse))                                \
  M(void, ModifierGenreNotation, (uint32_t, ANumeroClasse), (TypeGenreNotation, AGenreNotation))  \
  M(TRef<IResultat>, ModifierGenreNotationTableau,                                                \
    (const std::vector<uint32_t>&, ATableauClasses), (TypeGenreNotation, AGenreNotation),         \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierAttributBulletinPersonnalise, (uint32_t, ANumeroClasse),                        \
    (bool, ABulletinPersonnalise))                                                                \
  M(void, ModifierExamenScolaire, (uint32_t, ANumeroClasse), (uint32_t, ANumeroExamenScolaire))   \
  M(TRef<IResultat>, ModifierExamenScolaireTableau,                                               \
    (const std::vector<uint32_t>&, ATableauClasses), (uint32_t, ANumeroExamenScolaire),           \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierFiliere, (uint32_t, ANumeroClasse), (uint32_t, ANumeroFiliere))                 \
  M(TRef<IResultat>, ModifierFiliereTableau, (const std::vector<uint32_t>&, ATableauClasses),     \
    (uint32_t, ANumeroFiliere), (TypeOptionOperationTableau, AOption))                            \
  M(void, ModifierDatesSaisieOrientations, (uint32_t, ANumeroClasse),                             \
    (TypeSetDateSaisieOrientation, AEnsembleDates), (TDateTime, ADate))                           \
  M(TRef<IResultat>, ModifierDatesSaisieOrientationsTableau,                                      \
    (const std::vector<uint32_t>&, ATableauClasses),                                              \
    (TypeSetDateSaisieOrientation, AEnsembleDates), (TDateTime, ADate),                           \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierPublierSaisieOrientations, (uint32_t, ANumeroClasse),                           \
    (TypeSetPublierSaisieOrientation, AEnsemblePublier), (bool, APublier))                        \
  M(TRef<IResultat>, ModifierPublierSaisieOrientationsTableau,                                    \
    (const std::vector<uint32_t>&, ATableauClasses),                                              \
    (TypeSetPublierSaisieOrientation, AEnsemblePublier), (bool, APublier),                        \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierAttributRelevePersonnalise, (uint32_t, ANumeroClasse),                          \
    (bool, ARelevePersonnalise))                                                                  \
  M(TRef<IResultat>, ModifierAttributRelevePersonnaliseTableau,                                   \
    (const std::vector<uint32_t>&, ATableauClasses), (bool, ARelevePersonnalise),                 \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierPublierBrevet, (uint32_t, ANumeroClasse), (bool, APublierBrevet))               \
  M(TRef<IResultat>, ModifierPublierBrevetTableau,                                                \
    (const std::vector<uint32_t>&, ATableauClasses), (bool, APublierBrevet),                      \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierDatePublierBrevet, (uint32_t, ANumeroClasse), (TDateTime, ADatePublierBrevet))  \
  M(TRef<IResultat>, ModifierDatePublierBrevetTableau,                                            \
    (const std::vector<uint32_t>&, ATableauClasses), (TDateTime, ADatePublierBrevet),             \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierPublierCompetence, (uint32_t, ANumeroClasse), (bool, APublierCompetence))       \
  M(void, ModifierMaquetteReleve, (uint32_t, ANumeroClasse), (uint32_t, ANumeroMaquetteReleve))   \
  M(void, ModifierSuffixePourGroupe, (uint32_t, ANumeroClasse), (const std::string&, ASuffixe))   \
  M(TRef<IResultat>, ReInitialiserContraintesTableau,                                             \
    (const std::vector<uint32_t>&, ATableauClasses), (TypeOptionOperationTableau, AOption))       \
  M(void, TransfererDEtablissementsVersEtablissement, (uint32_t, ANumeroEtablissementDest),       \
    (const std::vector<uint32_t>&, ATableauEtablissements))                                       \
  M(void, Supprimer, (uint32_t, ANumeroClasse),                                                   \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                 \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut))                                        \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauClasses),           \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                 \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut), (TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, SupprimerToutes,                                                             \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                 \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut), (TypeOptionOperationTableau, AOption))
// The list is passed by its bare name, without arguments, so that the macro can expand it with an
// M of its own. This has to stand before TServiceClasseNonApplicable, which derives from
// IServiceClasse. The braced string has the form of a GUID and identifies the interface: an
// interface copied from this one needs a fresh value, as IServiceRelationClassePP has. Changing a
// return type or a parameter in the list changes the interface for its implementers and its
// callers alike, so both have to be rebuilt from the same list.
CALVANE_INTERFACE_INVOCABLE(IServiceClasse, ::calvane::IInterface,
                            "{ECAB7DF9-CED8-4049-AB50-A04794F1D752}",
                            CALVANE_METHODES_IServiceClasse);

// Turns one entry of the list into one override. For ModifierNom, Resultat is void, Nom is
// ModifierNom and the variable part is (uint32_t, ANumeroClasse), (const std::string&, ANom),
// which gives void ModifierNom(uint32_t ANumeroClasse, const std::string& ANom) override. The
// underscore only fills the data argument that CALVANE_PP_LISTE passes on to the parameter macro.
// The semicolon sits inside the macro because the entries follow one another without any. Each
// entry has at least one parameter; an entry with none would leave an empty argument after the
// underscore. The macro is undefined again after its single use, while the list itself stays
// available to includers.
#define CALVANE_PP_DECLARER_SURCHARGE_CLASSE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// A class whose grades, appraisals or evaluations the caller does not force stays.
class EErreurSuppressionClasseAvecNotes : public EExceptionSerialisable {
  // The macro gets the class and its direct base by name, so both arguments have to follow the
  // class head when the class is renamed or given another base. The public label after it makes
  // the constructor public whatever access level the macro leaves behind. Since the type derives
  // from EExceptionSerialisable, a handler for that base catches it too: where both are caught in
  // one try block, the handler for this type must come first, or it is never reached.
  CALVANE_EXCEPTION_SERIALISABLE(EErreurSuppressionClasseAvecNotes, EExceptionSerialisable)
 public:
  // Takes no argument and gives the base a fixed text, so the message does not say which class was
  // kept. A caller of Supprimer knows the number it passed; code that works through several
  // classes has to note the current number itself if it wants to report it. Handlers should test
  // the type and not the wording, which leaves the text free to change. The literal holds accented
  // letters, so its bytes depend on the encoding in which the source is saved and compiled.
  EErreurSuppressionClasseAvecNotes()
      : EExceptionSerialisable(
            "Suppression d'une classe avec des notes, appréciations ou évaluations") {}
};

// Every operation of the class service refuses with EOperationNonApplicable: the base of a
// service (or of a stand-in) that serves only some of them.
class TServiceClasseNonApplicable : public virtual IServiceClasse {
 public:
  // Expands the whole list, so a method added there is declared here without further work, but it
  // also needs a definition before the class can link. A service derived from this class overrides
  // the operations it serves and inherits the refusal for the others; a newly added operation is
  // therefore refused at run time until someone implements it, and the compiler does not point out
  // the gap. The virtual inheritance in the class head lets a service that reaches IServiceClasse
  // by another virtual path share one interface subobject, which keeps conversions to the
  // interface unambiguous.
  CALVANE_METHODES_IServiceClasse(CALVANE_PP_DECLARER_SURCHARGE_CLASSE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_CLASSE

// Registers the interface's description; called at start-up.
void EnregistrerServiceClasse();

}  // namespace calvane
