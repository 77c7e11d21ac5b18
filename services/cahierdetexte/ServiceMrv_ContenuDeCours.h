/*
 * Describes the course-content service as one macro list of methods, from which the interface is
 * declared here and implemented in the .cpp. Creation calls hand new numbers back through TSortie
 * parameters, later calls name a content by that number, and the batch deletion answers with an
 * IResultat.
 */
#pragma once

// The course contents: what was done, or is planned, in one lesson, in a homework-book entry
// or a progression folder. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "storage/tables/cahierdetexte/CoursDomaine.h"

namespace calvane {

// Each entry gives M the return type, the name, then one (type, name) pair per parameter. No slot
// number is written beside an entry, so the slots rest on the order of the list: inserting,
// removing or moving an entry would shift those after it for callers already in use. A type with a
// comma outside parentheses, such as a two-argument template, would split its pair. A // comment
// inside the list would swallow the lines joined after it.
#define CALVANE_METHODES_IServiceContenuDeCours(M)                                                 \
  M(void, CreerSurModele, (TypeContenuDeCours&, AContenuDeCours),                                  \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (uint32_t, ANumeroCategorie), (const std::string&, ATitre),                       \
    (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))                              \
  M(void, CreerDeCahierDeTexte, (uint32_t, ANumeroCahierDeTexte), (uint32_t, ANumeroCategorie),    \
    (const std::string&, ATitre), (const std::string&, ALibelle),                                  \
    (TSortie<uint32_t>, ANumeroCree), (TSortie<uint32_t>, ANumeroRelationCreee))                   \
  M(void, CreerDeDossierProgression, (uint32_t, ANumeroDossierProgression),                        \
    (uint32_t, ANumeroProfesseur), (const std::string&, ATitre), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, CopierSurCahierDeTexte, (uint32_t, ANumeroContenu), (uint32_t, ANumeroCahier),           \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CopierSurDossierProgression, (uint32_t, ANumeroContenu),                                 \
    (uint32_t, ANumeroDossierProgression), (uint32_t, ANumeroProfesseur),                          \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, AffecterAuCoursEtDomaine, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroElement),     \
    (TypeOptionTitreContenu, AOptionTitre), (const TypeCoursDomaine&, ATableauCoursDomaine))       \
  M(void, ModifierSurModele, (uint32_t, ANumeroContenuDeCours),                                    \
    (const TypeContenuDeCours&, AContenuDeCours))                                                  \
  M(void, ModifierTitre, (uint32_t, ANumeroContenuDeCours), (const std::string&, ATitre))          \
  M(void, ModifierLibelle, (uint32_t, ANumeroContenuDeCours), (const std::string&, ALibelle))      \
  M(void, ModifierCategorie, (uint32_t, ANumeroContenuDeCours), (uint32_t, ANumeroCategorie))      \
  M(void, Supprimer, (uint32_t, ANumeroContenuDeCours), (bool, ASuppressionFichierExterne))        \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauContenusDeCours),    \
    (bool, ASuppressionFichierExterne), (TypeOptionOperationTableau, AOption))
// Takes the same list as the .cpp, so declaration and implementation cannot drift apart. The
// identifier belongs to this interface alone; a copied block needs its own.
CALVANE_INTERFACE_INVOCABLE(IServiceContenuDeCours, ::calvane::IInterface,
                            "{28AB602A-8A0A-4486-8649-8DB08FCDC2E7}",
                            CALVANE_METHODES_IServiceContenuDeCours);

void EnregistrerServiceContenuDeCours();

}  // namespace calvane
