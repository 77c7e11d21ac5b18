/*
 * Declares two remotely invocable interfaces from macro lists, one for managing attached documents
 * and one for handing a document's bytes to a client. Each list is written once and expanded
 * twice: here to declare the interface, and in the source file to generate its invocation code, so
 * the two cannot drift apart. The registration function then makes both tables known to the
 * registry. A change to a list therefore changes the C++ interface and the remote calls together.
 */
#pragma once

// The documents teachers attach to course contents and homework: a web address or a file kept
// among the external files. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cahierdetexte/GenreElementCDT.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/fichiers/LienExterne.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "storage/tables/cahierdetexte/ClasseurEdition.h"

namespace calvane {

// Rows carry no explicit number, so their order is part of the protocol: inserting, removing or
// moving one shifts those after it, and a new method belongs at the end. TSortie parameters carry
// results back, while the plain uint32_t& ones, such as ANumeroContenuCours, go in and may come
// back changed, so the caller must set them before the call. Supprimer returns nothing, whereas
// SupprimerTableau returns an IResultat for the whole batch.
#define CALVANE_METHODES_IServiceDocumentJoint(M)                                                  \
  M(void, CreerDocumentDetache, (uint32_t, ANumeroProfesseur),                                     \
    (const std::string&, AAdressePhysique), (const std::string&, ALibellePublie),                  \
    (const std::vector<uint8_t>&, AStream), (TypeNatureLienExterne, ANatureDocument),              \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CreerAvecElement, (uint32_t, ANumeroProfesseur), (const std::string&, AAdressePhysique), \
    (const std::string&, ALibellePublie), (const std::vector<uint8_t>&, AStream),                  \
    (TypeNatureLienExterne, ANatureDocument), (TypeGenreElementCDT, AGenreElementCDT),             \
    (uint32_t&, ANumeroContenuCours), (uint32_t&, ANumeroTravailAFaire),                           \
    (const TypeClasseurEdition&, AClasseur), (TSortie<uint32_t>, ANumeroCahierDeTexteCree),        \
    (TSortie<uint32_t>, ANumeroDossierProgressionCree), (TSortie<uint32_t>, ANumeroCree))          \
  M(void, AjouterAElement, (uint32_t, ANumeroDocumentJoint), (uint32_t, ANumeroProfesseur),        \
    (TypeGenreElementCDT, AGenreElementCDT), (uint32_t&, ANumeroContenuCours),                     \
    (uint32_t&, ANumeroTravailAFaire), (const TypeClasseurEdition&, AClasseur),                    \
    (TSortie<uint32_t>, ANumeroCahierDeTexteCree),                                                 \
    (TSortie<uint32_t>, ANumeroDossierProgressionCree))                                            \
  M(void, Modifier, (uint32_t, ANumeroDocumentJoint), (const std::string&, AAdressePhysique),      \
    (const std::vector<uint8_t>&, AStream))                                                        \
  M(void, ModifierLibellePublie, (uint32_t, ANumeroDocumentJoint),                                 \
    (const std::string&, ALibellePublie))                                                          \
  M(void, Supprimer, (uint32_t, ANumeroDocumentJoint), (bool, ASuppressionFichierExterne),         \
    (bool, ASuppressionElementCDT))                                                                \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauDocumentJoint),      \
    (bool, ASuppressionFichierExterne), (bool, ASuppressionElementCDT),                            \
    (TypeOptionOperationTableau, AOption))
// The GUID identifies this interface to its callers, so it must stay unique and must not be reused
// for the server interface below.
CALVANE_INTERFACE_INVOCABLE(IServiceDocumentJoint, ::calvane::IInterface,
                            "{0B3ACFAB-2DF0-4805-AE59-B9DCFF021167}",
                            CALVANE_METHODES_IServiceDocumentJoint);

// The source file attaches the special authorisation to RecupererSurLeClient by name, so a rename
// here must be repeated there. The bytes come back through AStream, and the returned IResultat is
// separate from them.
#define CALVANE_METHODES_IServiceDocumentJointServeur(M)                     \
  M(TRef<IResultat>, RecupererSurLeClient, (uint32_t, ANumeroDocumentJoint), \
    (TSortie<std::vector<uint8_t>>, AStream))
CALVANE_INTERFACE_INVOCABLE(IServiceDocumentJointServeur, ::calvane::IInterface,
                            "{4F8719F6-7C34-4F8E-B097-EB615D057844}",
                            CALVANE_METHODES_IServiceDocumentJointServeur);

// The relative name of a document's file: its owner's Ident, "\", its label made safe to name a
// file in that folder.
std::string NomFichierDocumentJoint(uint32_t AIdentProfesseur, const std::string& ALibellePublie);

// Registers the tables of both interfaces; a further interface declared in this header would need
// its own line in that function.
void EnregistrerServiceDocumentJoint();

}  // namespace calvane
