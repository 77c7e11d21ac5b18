#pragma once

// The school's record of the letters sent: the CP operations plus the creation of a letter with
// its file, the clean-up when a person is deleted, and (for callers of this process only) the
// creation of a letter that has no file. The slot numbers travel on the wire.

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "services/courriers/ServiceCP_LettreEnvoyee.h"

namespace calvane {

#define CALVANE_METHODES_IServiceLettreEnvoyee(M)                                              \
  M(TRef<IResultat>, Creer, (const std::string&, ANomFichier),                                 \
    (const std::vector<uint8_t>&, AStreamFichier), (TypeGenreIndividu, AGenreDestinataire),    \
    (const std::string&, ANomDestinataire), (uint32_t, ANumeroDestinataire),                   \
    (TypeGenreIndividu, AGenreCible), (const std::string&, ANomCible),                         \
    (const std::string&, ANomClasseCible), (uint32_t, ANumeroCible),                           \
    (TypeCategorieMessage, ACategorie), (TDateTime, ADateEnvoi),                               \
    (const std::string&, ALibelleLettreType), (uint32_t, ANumeroLettreType),                   \
    (uint32_t, ANumeroEntete), (TypeMediaLettreEnvoyee, AMedia),                               \
    (TypeProduitQuelmSorbalint, AProduitEnvoyeur), (TSortie<uint32_t>, ANumeroCree))           \
  M(void, GererSuppressionCibleOuDestinataire, (TypeGenreIndividu, AGenreCibleOuDestinataire), \
    (uint32_t, ANumeroCibleOuDestinataire))
#define CALVANE_METHODES_COMPLETES_IServiceLettreEnvoyee(M) \
  CALVANE_METHODES_IServiceLettreEnvoyeeCP(M) CALVANE_METHODES_IServiceLettreEnvoyee(M)
CALVANE_INTERFACE_INVOCABLE(IServiceLettreEnvoyee, IServiceLettreEnvoyeeCP,
                            "{E6AABD7E-E761-4926-9315-5BDB60BF5097}",
                            CALVANE_METHODES_IServiceLettreEnvoyee);

#define CALVANE_METHODES_IServiceLettreEnvoyeeLocal(M)                               \
  M(TRef<IResultat>, CreerSansFichier, (TypeGenreIndividu, AGenreDestinataire),      \
    (const std::string&, ANomDestinataire), (uint32_t, ANumeroDestinataire),         \
    (TypeGenreIndividu, AGenreCible), (const std::string&, ANomCible),               \
    (const std::string&, ANomClasseCible), (uint32_t, ANumeroCible),                 \
    (TypeCategorieMessage, ACategorie), (TDateTime, ADateEnvoi),                     \
    (const std::string&, ALibelleLettreType), (uint32_t, ANumeroLettreType),         \
    (TypeMediaLettreEnvoyee, AMedia), (TypeProduitQuelmSorbalint, AProduitEnvoyeur), \
    (TSortie<uint32_t>, ANumeroCree))
CALVANE_INTERFACE_INVOCABLE(IServiceLettreEnvoyeeLocal, ::calvane::IInterface,
                            "{556EE6EB-DBEB-4F32-9FEF-FB53F8F9E933}",
                            CALVANE_METHODES_IServiceLettreEnvoyeeLocal);

}  // namespace calvane
