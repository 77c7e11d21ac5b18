/*
 * Declares the remote interface through which infirmary visits are created, edited field by field
 * or from a whole row, and deleted. One macro lists the methods, and the interface declaration is
 * generated from it. A visit is created first, its number comes back through the output parameter,
 * and the later edits and the single deletion take that number as their first argument. Symptoms
 * and acts are added and removed as arrays of numbers.
 */
#pragma once

// The service of the pupils' infirmary visits, found in the base's list of service proxies. The
// slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServicePassageInfirmerie(M)                                              \
  M(void, CreerSurModele, (TypePassageInfirmerie&, APassageInfirmerie),                            \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, GererSaisiePourLesEleves, (const std::vector<uint32_t>&, ATableauEleves),                \
    (uint32_t, APlace), (uint32_t, APlaceFinTheorique))                                            \
  M(void, ModifierSurModele, (uint32_t, ANumeroPassageInfirmerie),                                 \
    (TypePassageInfirmerie&, APassageInfirmerie))                                                  \
  M(void, ModifierHeureDepart, (uint32_t, ANumeroPassageInfirmerie), (TDateTime, AHeureDepart))    \
  M(void, ModifierHeureRetour, (uint32_t, ANumeroPassageInfirmerie), (TDateTime, AHeureRetour))    \
  M(void, ModifierAccompagnateur, (uint32_t, ANumeroPassageInfirmerie),                            \
    (uint32_t, ANumeroAccompagnateur))                                                             \
  M(void, ModifierCommentaire, (uint32_t, ANumeroPassageInfirmerie),                               \
    (const std::string&, ACommentaire))                                                            \
  M(void, ModifierHorsCours, (uint32_t, ANumeroPassageInfirmerie), (bool, AHorsCours))             \
  M(void, AjouterSymptomesMedicaux, (uint32_t, ANumeroPassageInfirmerie),                          \
    (const std::vector<uint32_t>&, ANumerosSymptomes))                                             \
  M(void, SupprimerSymptomesMedicaux, (uint32_t, ANumeroPassageInfirmerie),                        \
    (const std::vector<uint32_t>&, ANumerosSymptomes))                                             \
  M(void, AjouterActesMedicaux, (uint32_t, ANumeroPassageInfirmerie),                              \
    (const std::vector<uint32_t>&, ANumerosActes))                                                 \
  M(void, SupprimerActesMedicaux, (uint32_t, ANumeroPassageInfirmerie),                            \
    (const std::vector<uint32_t>&, ANumerosActes))                                                 \
  M(void, ModifierTypeIntervention, (uint32_t, ANumeroPassageInfirmerie),                          \
    (uint32_t, ANumeroTypeIntervention))                                                           \
  M(void, ModifierIssueIntervention, (uint32_t, ANumeroPassageInfirmerie),                         \
    (uint32_t, ANumeroIssueIntervention))                                                          \
  M(void, Supprimer, (uint32_t, ANumeroPassageInfirmerie))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauPassagesInfirmerie), \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierConfidentialiteCommentaireInfirmerie, (uint32_t, ANumeroPassageInfirmerie),      \
    (bool, AConfidentiel))                                                                         \
  M(void, ModifierPublicationWeb, (uint32_t, ANumeroPassageInfirmerie), (bool, APublicationWeb))   \
  M(void, ModifierConfidentialiteInfirmerie, (uint32_t, ANumeroPassageInfirmerie),                 \
    (bool, AConfidentiel))                                                                         \
  M(void, SupprimerTousLesPassagesInfirmerieDePlusDUnAn)
// The list is passed by name and expanded here to declare the methods, then again in the .cpp to
// implement them. Changing a signature in the list therefore changes both, and classes
// implementing the interface must follow.
CALVANE_INTERFACE_INVOCABLE(IServicePassageInfirmerie, ::calvane::IInterface,
                            "{408EE788-3CBC-4EEB-AFE6-67F57C9269AC}",
                            CALVANE_METHODES_IServicePassageInfirmerie);

// Registers the interface's description; called at start-up.
void EnregistrerServicePassageInfirmerie();

}  // namespace calvane
