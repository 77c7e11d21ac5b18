/*
 * Declares the remote interface through which callers create, change and delete forecast
 * structures. One macro holds the method list, and both the interface declaration here and the
 * implementation in the .cpp are expanded from it, so the two cannot drift apart. A creation
 * method hands back the new number through its TSortie parameter; the later calls take that number
 * to name the row. Methods on one row return void, while those on a vector of numbers take an
 * option and return an IResultat.
 */
#pragma once

// The service of the forecast structures: one subject of one level taught in one kind of
// division, with its numbers of classes and groups. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each entry gives M a return type, a name and parenthesised pairs of type and parameter name. No
// entry carries a number, so its slot follows from its place: a method inserted before
// ModifierNiveau would move that one from fourth to fifth and shift all that follow. Add new
// methods at the end. A type with a bare comma, such as a two-argument template, needs an alias,
// because the preprocessor does not see angle brackets as grouping. Counts are unsigned: 2 minus 3
// would arrive as 4294967295.
#define CALVANE_METHODES_IServiceStructurePRV(M)                                                   \
  M(void, CreerSurModele, (TypeStructurePRV&, AStructurePRV), (TSortie<uint32_t>, ANumeroCree))    \
  M(void, Creer, (uint32_t, ANumeroNiveau), (uint32_t, ANumeroMatiere),                            \
    (uint32_t, ANumeroSousMatiere), (uint32_t, ANumeroDiscipline), (uint32_t, ANumeroPonderation), \
    (const TypeDuree&, ADureeMEF), (TypeGenreDureePrev, AGenreDuree),                              \
    (TypeModaliteDElection, AModalite), (TSortie<uint32_t>, ANumeroCree))                          \
  M(void, CreerDeRelationMatiereMEF, (uint32_t, ANumeroRelationMatiereMEF),                        \
    (TypeGenreDureePrev, AGenreDuree), (TSortie<uint32_t>, ANumeroCree))                           \
  M(void, ModifierNiveau, (uint32_t, ANumeroStructurePRV), (uint32_t, ANumeroNiveau))              \
  M(TRef<IResultat>, ModifierNiveauTableau, (const std::vector<uint32_t>&, ATableauStructures),    \
    (uint32_t, ANumeroNiveau), (TypeOptionOperationTableau, AOption))                              \
  M(void, ModifierMatiere, (uint32_t, ANumeroStructurePRV), (uint32_t, ANumeroMatiere))            \
  M(void, ModifierSousMatiere, (uint32_t, ANumeroStructurePRV), (uint32_t, ANumeroSousMatiere))    \
  M(TRef<IResultat>, ModifierSousMatiereTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauStructures), (uint32_t, ANumeroSousMatiere),            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDiscipline, (uint32_t, ANumeroStructurePRV), (uint32_t, ANumeroDiscipline))      \
  M(TRef<IResultat>, ModifierDisciplineTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauStructures), (uint32_t, ANumeroDiscipline),             \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierPonderation, (uint32_t, ANumeroStructurePRV), (uint32_t, ANumeroPonderation))    \
  M(TRef<IResultat>, ModifierPonderationTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauStructures), (uint32_t, ANumeroPonderation),            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDureeMEF, (uint32_t, ANumeroStructurePRV), (const TypeDuree&, ADureeMEF))        \
  M(void, ModifierNombreClasses, (uint32_t, ANumeroStructurePRV), (uint32_t, ANombreClasses),      \
    (bool, AActualiserRelationsDiscipline))                                                        \
  M(void, ModifierNombreGroupes, (uint32_t, ANumeroStructurePRV), (uint32_t, ANombreGroupes),      \
    (bool, AActualiserRelationsDiscipline))                                                        \
  M(void, ModifierModalite, (uint32_t, ANumeroStructurePRV), (TypeModaliteDElection, AModalite))   \
  M(void, Supprimer, (uint32_t, ANumeroStructurePRV))                                              \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauStructures),         \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, CalculerNombreStructures, (const std::vector<uint32_t>&, ATableauStructures), \
    (TypeOptionOperationTableau, AOption))
// The list is passed by its bare name and expands once the macro applies it, so it must be defined
// above. The GUID identifies the interface to both ends of a call and must stay unique to it.
CALVANE_INTERFACE_INVOCABLE(IServiceStructurePRV, ::calvane::IInterface,
                            "{F0771858-9D35-4085-A0C3-90E5C10DDB60}",
                            CALVANE_METHODES_IServiceStructurePRV);

// Registers the interface's description; called at start-up.
void EnregistrerServiceStructurePRV();

}  // namespace calvane
