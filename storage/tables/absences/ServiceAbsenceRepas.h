/*
 * Declares the canteen-absence service from one macro list of methods, expanded here into the
 * interface and the refusing class and again in the source file into their code. The
 * specialisation of TypeParametre is declared ahead of the interface because C++ requires it to be
 * visible before anything would instantiate the general template for that type. ModifierGenreRepas
 * takes a single state of a meal, while ModifierGenresRepas takes a set of states. The day entry
 * exists for one pupil and for a list of pupils: both take the action and the flag about planned
 * states, and the list form adds an option and returns an IResultat.
 */
#pragma once

// The service of the pupils' canteen absences, found in the base's list of service proxies: the
// meals missed per pupil and day, planned, effective or validated. The slot numbers travel on
// the wire.

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The meals' states of a row cross a link as the fixed array of the two meals' sets.
template <>
const TTypeParametre& TypeParametre<TypeGenreAbsenceRepas>();

// What a day entry does to the state of a meal.
enum TypeGenreActionEtatAbsenceRepas : uint8_t { tGEAR_Change, tGEAR_Enleve, tGEAR_Ajoute };
// The values follow from the order: tGEAR_Change is 0, tGEAR_Enleve 1 and tGEAR_Ajoute 2, held in
// one byte. The enum is a parameter of both day-entry methods, so a new action belongs at the end,
// where it leaves the existing values alone. It must be added to this list as well, since
// Boost.Describe knows just the enumerators named here. The enum is unscoped and its names land
// directly in the namespace, so they must not clash with others there.
BOOST_DESCRIBE_ENUM(TypeGenreActionEtatAbsenceRepas, tGEAR_Change, tGEAR_Enleve, tGEAR_Ajoute)

#define CALVANE_METHODES_IServiceAbsenceRepas(M)                                                   \
  M(void, Creer, (uint32_t, ANumeroEleve), (TDateTime, ADateRepas),                                \
    (TypeGenreRepasEleve, AGenreRepas), (TypeSetEtatAbsenceRepas, ASetEtatRepas),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(TRef<IResultat>, CreerPourTableauEleves, (const std::vector<uint32_t>&, ATableauEleves),       \
    (TDateTime, ADateRepas), (TypeGenreRepasEleve, AGenreRepas),                                   \
    (TypeSetEtatAbsenceRepas, ASetEtatRepas), (TypeOptionOperationTableau, AOption))               \
  M(void, Modifier, (uint32_t, ANumeroAbsenceRepas), (TypeAbsenceRepas&, AAbsenceRepas))           \
  M(void, ModifierGenreRepas, (uint32_t, ANumeroAbsenceRepas), (TypeGenreRepasEleve, AGenreRepas), \
    (TypeEtatAbsenceRepas, AEtatRepas))                                                            \
  M(void, ModifierGenresRepas, (uint32_t, ANumeroAbsenceRepas),                                    \
    (TypeGenreRepasEleve, AGenreRepas), (TypeSetEtatAbsenceRepas, ASetEtatRepas))                  \
  M(TRef<IResultat>, ModifierGenresRepasTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauAbsenceRepas), (TypeGenreRepasEleve, AGenreRepas),      \
    (TypeSetEtatAbsenceRepas, ASetEtatRepas), (TypeOptionOperationTableau, AOption))               \
  M(void, ModifierReglement, (uint32_t, ANumeroAbsenceRepas), (bool, ARegle))                      \
  M(TRef<IResultat>, ModifierReglementTableau,                                                     \
    (const std::vector<uint32_t>&, ATableauAbsenceRepas), (bool, AReglee),                         \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierLettreType, (uint32_t, ANumeroAbsenceRepas), (uint32_t, ANumeroLettreType))      \
  M(TRef<IResultat>, ModifierLettreTypeTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauAbsenceRepas), (uint32_t, ANumeroLettreType),           \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierSMSType, (uint32_t, ANumeroAbsenceRepas), (uint32_t, ANumeroSMSType))            \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (const std::vector<uint32_t>&, ATableauAbsenceRepas), \
    (uint32_t, ANumeroSMSType), (TypeOptionOperationTableau, AOption))                             \
  M(void, ModifierEnvoyerSMS, (uint32_t, ANumeroAbsenceRepas), (bool, AEnvoyerSMS))                \
  M(TRef<IResultat>, ModifierEnvoyerSMSTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauAbsenceRepas), (bool, AEnvoyerSMS),                     \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDateEcheance, (uint32_t, ANumeroAbsenceRepas), (TDateTime, ADateEcheance))       \
  M(TRef<IResultat>, ModifierDateEcheanceTableau,                                                  \
    (const std::vector<uint32_t>&, ATableauAbsenceRepas), (TDateTime, ADateEcheance),              \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierEnvoyerLettre, (uint32_t, ANumeroAbsenceRepas), (bool, AEnvoyerLettre))          \
  M(TRef<IResultat>, ModifierEnvoyerLettreTableau,                                                 \
    (const std::vector<uint32_t>&, ATableauAbsenceRepas), (bool, AEnvoyerLettre),                  \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierPourPublipostage, (uint32_t, ANumeroAbsenceRepas),                               \
    (uint32_t, ANumeroLettreType), (TDateTime, ADateEcheance), (bool, AEnvoyerLettre))             \
  M(void, ModifierMotif, (uint32_t, ANumeroAbsenceRepas), (uint32_t, ANumeroMotif))                \
  M(TRef<IResultat>, ModifierMotifTableau, (const std::vector<uint32_t>&, ATableauAbsenceRepas),   \
    (uint32_t, ANumeroMotif), (TypeOptionOperationTableau, AOption))                               \
  M(TRef<IResultat>, CreerSupprimerOuModifierPourTableauElevesALaDate,                             \
    (const std::vector<uint32_t>&, ATableauEleves), (TDateTime, ADate),                            \
    (TypeGenreRepasEleve, AGenreDuRepas), (TypeEtatAbsenceRepas, AEtatDuRepas),                    \
    (TypeGenreActionEtatAbsenceRepas, AGenreAction), (bool, ATjsPermettreEnleverEtatPrevu),        \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, CreerSupprimerOuModifierPourEleveNumeroALaDate, (uint32_t, ANumeroEleve),                \
    (TDateTime, ADate), (TypeGenreRepasEleve, AGenreDuRepas),                                      \
    (TypeEtatAbsenceRepas, AEtatDuRepas), (TypeGenreActionEtatAbsenceRepas, AGenreAction),         \
    (bool, ATjsPermettreEnleverEtatPrevu))                                                         \
  M(void, CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision,         \
    (uint32_t, ANumeroEleve), (uint32_t, APlaceDebut), (uint32_t, APlaceFin),                      \
    (bool, APourCreation))                                                                         \
  M(void, Supprimer, (uint32_t, ANumeroAbsenceRepas))                                              \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauAbsenceRepas),       \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, SupprimerToutesLesAbsencesRepasDePlusDUnAn)
CALVANE_INTERFACE_INVOCABLE(IServiceAbsenceRepas, ::calvane::IInterface,
                            "{B8C035BC-240C-4D0A-BB03-6E02E118B70F}",
                            CALVANE_METHODES_IServiceAbsenceRepas);

// Used as the M of the method list, it makes one overriding declaration per entry. The entry
// Supprimer, for instance, becomes a void method with one uint32_t parameter. Entries come as
// parenthesised pairs of type and name, which the list helper takes apart one by one;
// SupprimerToutesLesAbsencesRepasDePlusDUnAn has no pair and gives an empty parameter list. Result
// and name are passed on untouched, so a change of either in the list reaches the interface and
// this class at once.
#define CALVANE_PP_DECLARER_SURCHARGE_ABSENCE_REPAS(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceAbsenceRepasNonApplicable : public virtual IServiceAbsenceRepas {
 public:
  CALVANE_METHODES_IServiceAbsenceRepas(CALVANE_PP_DECLARER_SURCHARGE_ABSENCE_REPAS)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_ABSENCE_REPAS

// Registers the interface's description; called at start-up.
void EnregistrerServiceAbsenceRepas();

}  // namespace calvane
