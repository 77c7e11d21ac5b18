#pragma once

// The kinds of establishment; a deleted kind's establishments take the empty kind. The tables
// reach it through the base's list of service proxies, the clients across the link; the slot
// numbers travel on the wire.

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

#define CALVANE_PP_DECLARER_SURCHARGE_GENRE_ETABLISSEMENT(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable naming it: the base of a stand-in that
// serves only some of them.
class TServiceGenreEtablissementNonApplicable : public virtual IServiceGenreEtablissement {
 public:
  CALVANE_METHODES_IServiceGenreEtablissement(CALVANE_PP_DECLARER_SURCHARGE_GENRE_ETABLISSEMENT)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_GENRE_ETABLISSEMENT

}  // namespace calvane
