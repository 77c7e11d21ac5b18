/*
 * Declares the remote interface for creating, changing and deleting class parts. The methods are
 * written once, in a macro list that takes another macro M and applies it to each entry. The
 * interface declaration below expands that list, and the matching source file expands it again for
 * the invocation code, so the two cannot drift apart. Creations hand back the new number through a
 * TSortie parameter, while the variants working on several parts return an IResultat.
 */
#pragma once

// The parts of a class. The slot numbers travel on the wire. Declared here so that the course
// services can create the parts a distribution of a complex course needs.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each entry gives the return type, the method name and then one (type, name) pair per parameter.
// Entries carry no explicit slot number, so their order counts: inserting, removing or moving one
// would shift those after it for a peer built with another list. A type with a comma outside
// parentheses, such as a map, would be split into two macro arguments and needs an alias first.
// Every line but the last must end with a backslash.
#define CALVANE_METHODES_IServicePartieDeClasse(M)                                                 \
  M(void, CreerSurModele, (TypePartieDeClasse&, APartieDeClasse),                                  \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (const std::string&, ANom), (uint32_t, ANumeroClasse),                            \
    (uint32_t, ANumeroPartition), (bool, AOptionsCreerRelations),                                  \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CreerParGenerationAuto, (const std::string&, ANom), (uint32_t, ANumeroClasse),           \
    (uint32_t, ANumeroPartition),                                                                  \
    (TypeGenreGenerationAutomatiquePartie, AGenreGenerationAutomatique),                           \
    (uint32_t, AValeurGeneration), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, ModifierNom, (uint32_t, ANumeroPartieDeClasse), (const std::string&, ANom))              \
  M(void, ModifierEffectif, (uint32_t, ANumeroPartieDeClasse), (uint32_t, AEffectif))              \
  M(TRef<IResultat>, ModifierEffectifTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauPartiesDeClasse), (uint32_t, AEffectif),                \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierHorsEnseignement, (uint32_t, ANumeroPartieDeClasse), (bool, AHorsEnseignement))  \
  M(void, ModifierGenerationAutomatique, (uint32_t, ANumeroPartieDeClasse),                        \
    (TypeGenreGenerationAutomatiquePartie, AGenerationAutomatique), (uint32_t, AValeurGeneration)) \
  M(void, ModifierGenerationAutomatiqueMatiere, (uint32_t, ANumeroPartieDeClasse),                 \
    (uint32_t, ANumeroMatiere))                                                                    \
  M(void, ModifierDivisionGEP, (uint32_t, ANumeroPartieDeClasse), (uint32_t, ANumeroDivisionGEP),  \
    (bool, AUpdateNomDivisionGEP))                                                                 \
  M(void, ModifierNomDivisionGEP, (uint32_t, ANumeroPartieDeClasse),                               \
    (const std::string&, ANomDivisionGEP))                                                         \
  M(void, Supprimer, (uint32_t, ANumeroPartieDeClasse),                                            \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                  \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauPartiesDeClasse),    \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                  \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut), (TypeOptionOperationTableau, AOption))
// The identifier names this interface to both ends of a call, so it has to stay the same as long
// as they must understand each other. It must also differ from that of any other interface.
CALVANE_INTERFACE_INVOCABLE(IServicePartieDeClasse, ::calvane::IInterface,
                            "{D76966B2-6BD9-492E-AA88-237EAA35719E}",
                            CALVANE_METHODES_IServicePartieDeClasse);

}  // namespace calvane
