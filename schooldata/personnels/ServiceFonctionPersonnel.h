#pragma once

// The staff functions of a school base. The slot numbers travel on the wire. Declared here so
// that the function table's default-row manager reaches the same service as the clients.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceFonctionPersonnel(M)                                              \
  M(void, CreerSurModele, (TypeFonctionPersonnel&, AFonctionPersonnel),                            \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (const std::string&, ANom), (TypeGenreFonctionPersonnel, AGenreFonction),         \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierTousLesChamps, (uint32_t, ANumeroFonctionPersonnel),                             \
    (TypeOrigineCreationFonctionPersonnel, AOrigineCreation), (const std::string&, ANom),          \
    (TypeGenreFonctionPersonnel, AGenreFonction))                                                  \
  M(void, ModifierNom, (uint32_t, ANumeroFonctionPersonnel), (const std::string&, ANom))           \
  M(void, ModifierGenre, (uint32_t, ANumeroFonctionPersonnel),                                     \
    (TypeGenreFonctionPersonnel, AGenreFonction))                                                  \
  M(void, Supprimer, (uint32_t, ANumeroFonctionPersonnel))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauFonctionsPersonnel), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceFonctionPersonnel, ::calvane::IInterface,
                            "{349D6FF9-7F23-4731-B64B-477C2D3FA955}",
                            CALVANE_METHODES_IServiceFonctionPersonnel);

#define CALVANE_PP_DECLARER_SURCHARGE_FONCTION_PERSONNEL(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation of the staff-function service refuses with EOperationNonApplicable naming
// it: the base of a service that serves only some of them.
class TServiceFonctionPersonnelNonApplicable : public virtual IServiceFonctionPersonnel {
 public:
  CALVANE_METHODES_IServiceFonctionPersonnel(CALVANE_PP_DECLARER_SURCHARGE_FONCTION_PERSONNEL)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_FONCTION_PERSONNEL

}  // namespace calvane
