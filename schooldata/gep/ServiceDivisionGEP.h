/*
 * Declares an invocable interface for creating, changing, transferring and deleting divisions. One
 * macro list describes the methods: it is expanded here to declare the interface and again in the
 * implementation, so both keep the same signatures. The interface's table becomes known to the
 * registry once EnregistrerServiceDivisionGEP has run.
 */
#pragma once

// The service of the divisions as the national structure database lists them. The slot numbers
// travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each entry gives the return type, the name, then one parenthesised pair of type and name per
// parameter. Entries carry no explicit slot number, so treat their order as fixed. A parameter
// type with a bare comma, such as a two-argument template, would be split by the preprocessor. The
// Tableau forms take a list of divisions and an option, and return an IResultat where the single
// forms return void.
#define CALVANE_METHODES_IServiceDivisionGEP(M)                                                    \
  M(void, CreerSurModele, (TypeDivisionGEP&, ADivisionGEP), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, ModifierNom, (uint32_t, ANumeroDivisionGEP), (const std::string&, ANom))                 \
  M(void, ModifierEffectif, (uint32_t, ANumeroDivisionGEP), (uint32_t, AEffectif))                 \
  M(void, ModifierProfesseurGEP, (uint32_t, ANumeroDivisionGEP), (uint32_t, ANumeroProfPrincipal)) \
  M(TRef<IResultat>, ModifierProfesseurGEPTableau,                                                 \
    (const std::vector<uint32_t>&, ATableauDivisionsGEP), (uint32_t, ANumeroProfPrincipal),        \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierTraite, (uint32_t, ANumeroDivisionGEP), (bool, ATraite))                         \
  M(TRef<IResultat>, ModifierTraiteTableau, (const std::vector<uint32_t>&, ATableauDivisionsGEP),  \
    (bool, ATraite), (TypeOptionOperationTableau, AOption))                                        \
  M(void, ModifierANFF, (uint32_t, ANumeroDivisionGEP), (const std::string&, AANFF))               \
  M(void, ModifierEtablissementBase, (uint32_t, ANumeroDivisionGEP),                               \
    (uint32_t, ANumeroEtablissementBase))                                                          \
  M(void, ModifierContrat, (uint32_t, ANumeroDivisionGEP), (uint32_t, ANumeroContrat))             \
  M(TRef<IResultat>, ModifierContratTableau, (const std::vector<uint32_t>&, ATableauDivisions),    \
    (uint32_t, ANumeroContrat), (TypeOptionOperationTableau, AOption))                             \
  M(void, TransfererDEtablissementsVersEtablissement, (uint32_t, ANumeroEtablissementDest),        \
    (const std::vector<uint32_t>&, ATableauEtablissements))                                        \
  M(void, Supprimer, (uint32_t, ANumeroDivisionGEP), (bool, ADeferencerGEP))                       \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauDivisionsGEP),       \
    (bool, ADeferencerGEP), (TypeOptionOperationTableau, AOption))
// The identifier belongs to this interface alone; another interface needs its own.
CALVANE_INTERFACE_INVOCABLE(IServiceDivisionGEP, ::calvane::IInterface,
                            "{F1EDFFAF-3E72-428F-AFDC-5D57C63BEC5C}",
                            CALVANE_METHODES_IServiceDivisionGEP);

// Registers the interface's description; called at start-up.
void EnregistrerServiceDivisionGEP();

}  // namespace calvane
