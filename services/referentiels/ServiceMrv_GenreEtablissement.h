#pragma once

// The kinds of establishment; a deleted kind's establishments take the empty kind. The slot numbers
// travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/etablissements/TableMrv_GenreEtablissement.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceGenreEtablissement(M)                                            \
  M(void, CreerSurModele, (TypeGenreEtablissement&, AGenreEtablissement),                         \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))                \
  M(void, ModifierLibelle, (uint32_t, ANumeroGenreEtablissement), (const std::string&, ALibelle)) \
  M(void, Supprimer, (uint32_t, ANumeroGenreEtablissement))
CALVANE_INTERFACE_INVOCABLE(IServiceGenreEtablissement, ::calvane::IInterface,
                            "{ECA97140-38F5-4B91-98D6-327B0E6BED90}",
                            CALVANE_METHODES_IServiceGenreEtablissement);

}  // namespace calvane
