/*
 * Declares the remotely invocable homework service from a single macro list, used here for the
 * interface and in the source file for its invocation code. Homework, entries, folders and
 * teachers are all passed as plain uint32_t numbers, and created numbers return through TSortie
 * parameters. The compiler therefore cannot tell one kind of number from another, and callers must
 * watch the argument order.
 */
#pragma once

// The homework: set on a homework-book entry or kept in a progression folder, copied, handed
// out to courses and weeks, its due date taken from the timetable. The slot numbers travel on
// the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "storage/tables/cahierdetexte/CoursDomaine.h"

namespace calvane {

// Keep the rows in order and add at the end, since a row's place gives its slot. The lines are
// joined by their final backslashes before comments are removed, so a // comment inside the list
// would swallow all the rows after it.
#define CALVANE_METHODES_IServiceTravailAFaire(M)                                               \
  M(void, Creer, (const std::string&, ALibelle), (TDateTime, ADate),                            \
    (TypeGenreTravailAFaire, AGenreTAF), (TSortie<uint32_t>, ANumeroCree))                      \
  M(void, CreerDeCahierDeTexte, (uint32_t, ANumeroCahierDeTexte),                               \
    (TypeGenreTravailAFaire, AGenreTAF), (const std::string&, ALibelle), (TDateTime, ADate),    \
    (TSortie<uint32_t>, ANumeroCree), (TSortie<uint32_t>, ANumeroRelationCreee))                \
  M(void, CreerDeDossierProgression, (uint32_t, ANumeroDossierProgression),                     \
    (uint32_t, ANumeroProfesseur), (TypeGenreTravailAFaire, AGenreTAF),                         \
    (const std::string&, ATitre), (TSortie<uint32_t>, ANumeroCree))                             \
  M(void, CopierSurCahierDeTexte, (uint32_t, ANumeroTravail), (uint32_t, ANumeroCahier),        \
    (bool, AActualiserDate), (bool, ACopierRelationTAFEleve), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, CopierSurDossierProgression, (uint32_t, ANumeroTravail),                              \
    (uint32_t, ANumeroDossierProgression), (uint32_t, ANumeroProfesseur),                       \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, ActualiserDatesTAFDeCahierDeTexte, (uint32_t, ANumeroCahier))                         \
  M(void, AffecterAuCoursEtDomaine, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroElement),  \
    (const TypeCoursDomaine&, ATableauCoursDomaine))                                            \
  M(void, Modifier, (uint32_t, ANumeroTravailAFaire), (TypeTravailAFaire&, ATravailAFaire))     \
  M(void, ModifierLibelle, (uint32_t, ANumeroTravailAFaire), (const std::string&, ALibelle))    \
  M(void, ModifierDate, (uint32_t, ANumeroTravailAFaire), (TDateTime, ADate))                   \
  M(void, ModifierTitre, (uint32_t, ANumeroTravailAFaire), (const std::string&, ATitre))        \
  M(void, Supprimer, (uint32_t, ANumeroTravailAFaire), (bool, ASuppressionFichierExterne))      \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauTravailAFaire),   \
    (bool, ASuppressionFichierExterne), (TypeOptionOperationTableau, AOption))
// The interface name, its GUID and the list go together; the source file uses the same name and
// list.
CALVANE_INTERFACE_INVOCABLE(IServiceTravailAFaire, ::calvane::IInterface,
                            "{E05C4606-9FAF-4D58-8651-AE5C5A9D6E79}",
                            CALVANE_METHODES_IServiceTravailAFaire);

// Puts this interface's table in the registry of invocable interfaces.
void EnregistrerServiceTravailAFaire();

}  // namespace calvane
