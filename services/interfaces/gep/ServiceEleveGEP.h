/*
 * Declares the full interface on the mirror pupils, where a pupil is created together with an
 * address row and gets its number through the output parameter. Later calls use that number to
 * change the pupil alone, the address alone, or both at once. Beside these single edits stand
 * calls that act on a given array of pupils and others that take no pupil at all and address the
 * whole set.
 */
#pragma once

// The national pupil database's mirror pupils with their addresses, divisions, curricula and
// work flag, their transfer between establishments and their deletion with their links. Served
// to the base's own services only. The slot numbers are those of the method list.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The work flag is handled unevenly: MarquerATraiter sets it for one pupil, but
// MarquerTousANePasTraiter takes no number and clears it for all, so no entry clears it for a
// single pupil. TransfererDEtablissementsVersEtablissement takes the destination first and the
// sources after, and returns void, unlike the array calls that give back an IResultat. The current
// and previous year's curriculum setters have the same parameter types, so mixing them up
// compiles.
#define CALVANE_METHODES_IServiceEleveGEP(M)                                                     \
  M(void, CreerSurModele, (TypeEleveGEP&, AEleveGEP), (TypeCoordonnees&, ACoordonnees),          \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, ModifierSurModele, (uint32_t, ANumeroEleveGEP), (TypeEleveGEP&, AEleveGEP))            \
  M(void, ModifierAvecCoordonneesSurModele, (uint32_t, ANumeroEleveGEP),                         \
    (TypeEleveGEP&, AEleveGEP), (TypeCoordonnees&, ACoordonnees))                                \
  M(void, ModifierCoordonnees, (uint32_t, ANumeroEleveGEP), (TypeCoordonnees&, ACoordonnees))    \
  M(void, ModifierIdPrv, (uint32_t, ANumeroEleveGEP), (uint32_t, AIdPrv))                        \
  M(void, ModifierDivisionGEP, (uint32_t, ANumeroEleveGEP), (uint32_t, ANumeroDivision))         \
  M(void, ModifierMEFGEPAnneeEnCours, (uint32_t, ANumeroEleveGEP), (uint32_t, ANumeroMEFGEP))    \
  M(void, ModifierMEFGEPAnneePrecedente, (uint32_t, ANumeroEleveGEP), (uint32_t, ANumeroMEFGEP)) \
  M(void, ModifierNomClasse, (uint32_t, ANumeroEleveGEP), (const std::string&, ANomClasse))      \
  M(void, ModifierEtablissementBase, (uint32_t, ANumeroEleveGEP),                                \
    (uint32_t, ANumeroEtablissementBase))                                                        \
  M(TRef<IResultat>, ModifierEtablissementBaseTableau,                                           \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroEtablissementBase),        \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, MarquerATraiter, (uint32_t, ANumeroEleveGEP))                                          \
  M(void, MarquerTousANePasTraiter)                                                              \
  M(TRef<IResultat>, ReinitialiserMEFGEPDeTous, (TypeOptionOperationTableau, AOption))           \
  M(void, TransfererDEtablissementsVersEtablissement, (uint32_t, ANumeroEtablissementDest),      \
    (const std::vector<uint32_t>&, ATableauEtablissements))                                      \
  M(void, Supprimer, (uint32_t, ANumeroEleveGEP))                                                \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauElevesGEP),        \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(TRef<IResultat>, SupprimerTous, (TypeOptionOperationTableau, AOption))
// The macro above must be defined before this line, which expands it into the interface's methods;
// a // comment inside its continued lines would swallow the entries after it.
CALVANE_INTERFACE_INVOCABLE(IServiceEleveGEP, ::calvane::IInterface,
                            "{7D1DE729-F829-4D25-A351-3D78B6F3A28D}",
                            CALVANE_METHODES_IServiceEleveGEP);

// Registers the interface's description; called at start-up.
void EnregistrerServiceEleveGEP();

}  // namespace calvane
