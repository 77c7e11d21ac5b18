#pragma once

// The courses of study's service of the school base, found in the base's list of service
// proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceFiliere(M)                                                      \
  M(void, CreerSurModele, (TypeFiliere&, AFiliere), (TSortie<uint32_t>, ANumeroCree))            \
  M(void, Creer, (TypeGenreFiliere, AGenre), (const std::string&, ALibelleCourt),                \
    (const std::string&, ALibelleLong), (TSortie<uint32_t>, ANumeroCree))                        \
  M(void, Modifier, (uint32_t, ANumeroFiliere), (TypeFiliere&, AFiliere))                        \
  M(void, ModifierLibelleCourt, (uint32_t, ANumeroFiliere), (const std::string&, ALibelleCourt)) \
  M(void, ModifierLibelleLong, (uint32_t, ANumeroFiliere), (const std::string&, ALibelleLong))   \
  M(void, Supprimer, (uint32_t, ANumeroFiliere))                                                 \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauFilieres),         \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceFiliere, ::calvane::IInterface,
                            "{C75F00F6-BF95-4B49-A337-6B4E1E978314}",
                            CALVANE_METHODES_IServiceFiliere);

#define CALVANE_PP_DECLARER_SURCHARGE_FILIERE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves
// only some of them.
class TServiceFiliereNonApplicable : public virtual IServiceFiliere {
 public:
  CALVANE_METHODES_IServiceFiliere(CALVANE_PP_DECLARER_SURCHARGE_FILIERE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_FILIERE

// Registers the interface's description; called at start-up.
void EnregistrerServiceFiliere();

}  // namespace calvane
