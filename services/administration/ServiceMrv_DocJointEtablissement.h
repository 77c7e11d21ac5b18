#pragma once

// The service of the school's attached documents: a document is a link or a
// file kept as an external file of the base, named by its published label.
// Reached locally or across the link by the method numbers of its lists
// below; the content of a document is handed to the other side by the
// server interface.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/fichiers/LienExterne.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceDocJointEtablissement(M)                                  \
  M(void, Creer, (const TypeLienExterne&, ALienExterne), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, CreerPieceJointe, (const std::string&, AAdressePhysique),                        \
    (const std::string&, ALibellePublie), (const std::vector<uint8_t>&, AStream),          \
    (TSortie<uint32_t>, ANumeroCree))                                                      \
  M(void, Modifier, (uint32_t, ANumeroDocJointEtablissement),                              \
    (const std::string&, AAdressePhysique), (const std::vector<uint8_t>&, AStream))        \
  M(void, ModifierLibellePublie, (uint32_t, ANumeroDocJointEtablissement),                 \
    (const std::string&, ALibellePublie))                                                  \
  M(void, Supprimer, (uint32_t, ANumeroDocJointEtablissement))                             \
  M(TRef<IResultat>, SupprimerTableau, (std::span<const uint32_t>, ATableau),              \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceDocJointEtablissement, ::calvane::IInterface,
                            "{88485277-A4C9-4FD6-BBB4-6D61A391C49C}",
                            CALVANE_METHODES_IServiceDocJointEtablissement);

// The result is always null; failures raise.
#define CALVANE_METHODES_IServiceDocJointEtablissementServeur(M)                     \
  M(TRef<IResultat>, RecupererSurLeClient, (uint32_t, ANumeroDocJointEtablissement), \
    (TSortie<std::vector<uint8_t>>, AStream))
CALVANE_INTERFACE_INVOCABLE(IServiceDocJointEtablissementServeur, ::calvane::IInterface,
                            "{68644148-24D3-4918-AFC5-9287F2DDABC3}",
                            CALVANE_METHODES_IServiceDocJointEtablissementServeur);

// Declares the interfaces' descriptions, which proxies and skeletons are made from.
void EnregistrerServiceDocJointEtablissement();

}  // namespace calvane
