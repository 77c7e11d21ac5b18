/*
 * Declares the detention scheduling service from a single list of methods, kept as a macro. The
 * list takes another macro, M, and applies it to every operation, so the interface, its
 * description and the refusing class all come from the same signatures. An operation added to the
 * list therefore appears in all of them at once. Most operations change one programmation given by
 * its number, while the two whose names end in Tableau take a list of numbers.
 */
#pragma once

// The detention scheduling service, found in the base's list of service proxies: the
// programmations of the punishments, their grid entry, their postponement and deletion. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/Duree.h"
// A duration crosses a link as the one Double it holds.
#include "schooldata/parametres/TypesTachesAuto.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/valeurs/Type3Etats.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"

namespace calvane {

// Each entry gives the result, the name, then one pair of type and name for each parameter.
// ModifierEtat, for example, has the result void and two pairs, the number and the state. A type
// must not contain a bare comma, because the pair would then split into three macro arguments. The
// two creations hand the new number back through a TSortie parameter, and the two Tableau
// operations return an IResultat; the others return nothing.
#define CALVANE_METHODES_IServiceProgrammationPunition(M)                                   \
  M(void, CreerSurModele, (TypeProgrammationPunition&, AProgrammationPunition),             \
    (TSortie<uint32_t>, ANumeroCree))                                                       \
  M(void, Creer, (uint32_t, ANumeroPunition), (TSortie<uint32_t>, ANumeroCree))             \
  M(void, GererSaisieProgrammationRetenue, (uint32_t, ANumeroPunition), (TDateTime, ADate), \
    (int32_t, APlaceJourDebut), (const TypeDuree&, ADuree))                                 \
  M(void, ModifierDateExecution, (uint32_t, ANumeroProgrammationPunition),                  \
    (TDateTime, ADateExecution))                                                            \
  M(void, ModifierPlaceExecution, (uint32_t, ANumeroProgrammationPunition),                 \
    (uint32_t, APlaceExecution))                                                            \
  M(void, ModifierDureeExecution, (uint32_t, ANumeroProgrammationPunition),                 \
    (const TypeDuree&, ADureeExecution))                                                    \
  M(void, ModifierLieu, (uint32_t, ANumeroProgrammationPunition), (uint32_t, ANumeroLieu))  \
  M(void, ModifierSurveillants, (uint32_t, ANumeroProgrammationPunition),                   \
    (uint32_t, ANumeroPersonnelSurveillant), (uint32_t, ANumeroProfesseurSurveillant))      \
  M(TRef<IResultat>, ModifierSurveillantsTableau,                                           \
    (const std::vector<uint32_t>&, ATableauProgrammationsPunition),                         \
    (uint32_t, ANumeroPersonnelSurveillant), (uint32_t, ANumeroProfesseurSurveillant),      \
    (TypeOptionOperationTableau, AOption))                                                  \
  M(void, ModifierDateRealisation, (uint32_t, ANumeroProgrammationPunition),                \
    (TDateTime, ADateRealisation))                                                          \
  M(void, ModifierEtat, (uint32_t, ANumeroProgrammationPunition), (Type3Etats, AEtat))      \
  M(void, ModifierCommentaire, (uint32_t, ANumeroProgrammationPunition),                    \
    (const std::string&, ACommentaire))                                                     \
  M(void, ModifierReportPunition, (uint32_t, ANumeroProgrammationPunition),                 \
    (uint32_t, ANumeroReportPunition))                                                      \
  M(void, ReporterLaProgrammationPunition, (uint32_t, ANumeroProgrammationPunition))        \
  M(void, Supprimer, (uint32_t, ANumeroProgrammationPunition))                              \
  M(TRef<IResultat>, SupprimerTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauProgrammationsPunition),                         \
    (TypeOptionOperationTableau, AOption))                                                  \
  M(void, SupprimerSousCondition, (uint32_t, ANumeroProgrammationPunition))                 \
  M(void, ViderProgrammation, (uint32_t, ANumeroProgrammationPunition))
// Turns the list into the interface itself. The implementing macro in the source file must receive
// the same name and the same list.
CALVANE_INTERFACE_INVOCABLE(IServiceProgrammationPunition, ::calvane::IInterface,
                            "{BC54040A-453D-4FA4-B8D6-71449E9C7746}",
                            CALVANE_METHODES_IServiceProgrammationPunition);

// Makes one declaration for an entry. The semicolon is part of the macro because the list puts
// nothing between its entries, and override makes the compiler reject a signature that no longer
// matches the interface.
#define CALVANE_PP_DECLARER_SURCHARGE_PROGRAMMATION(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceProgrammationPunitionNonApplicable : public virtual IServiceProgrammationPunition {
 public:
  // Expands to one declaration for each operation; the source file generates the matching bodies
  // from the same list. Because the interface is inherited virtually, a class that combines this
  // one with another virtual implementation of it holds a single interface part.
  CALVANE_METHODES_IServiceProgrammationPunition(CALVANE_PP_DECLARER_SURCHARGE_PROGRAMMATION)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_PROGRAMMATION

// Registers the interface's description; called at start-up.
void EnregistrerServiceProgrammationPunition();

}  // namespace calvane
