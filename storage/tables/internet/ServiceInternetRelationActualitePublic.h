/*
 * Declares one invocable interface for the links that attach publics to news items, and a base
 * class that refuses its operations. Both come from the same macro list, which the .cpp expands
 * again for the invocation support and the refusing bodies, so a signature is written in one
 * place. The registration function has to run before the interface can be found in the registry.
 */
#pragma once

// The service of the links between the web spaces' news items and their publics, found in the
// base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The order of the entries matters to the wire, since none of them states its slot number.
// ModifierActualiteLu takes a link's number, so the read mark belongs to one link and not to the
// news item as a whole. An array of publics shares a single AGenrePublic. ModifierGroupeTableau
// returns void, unlike the other two array operations, which return an IResultat.
#define CALVANE_METHODES_IServiceInternetRelationActualitePublic(M)                            \
  M(void, CreerSurModele, (TypeInternetRelationActualitePublic&, ARelation),                   \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, AjouterPublicAActualite, (TypeGenreInternetPublic, AGenrePublic),                    \
    (uint32_t, ANumeroPublic), (uint32_t, ANumeroInternetActualite),                           \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(TRef<IResultat>, AjouterTableauPublicsAActualite, (TypeGenreInternetPublic, AGenrePublic), \
    (const std::vector<uint32_t>&, ATableauPublics), (uint32_t, ANumeroInternetActualite),     \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(void, ModifierActualiteLu, (uint32_t, ANumeroInternetRelationActualitePublic),             \
    (bool, AActualiteLu))                                                                      \
  M(void, ModifierGroupe, (uint32_t, ANumeroInternetRelationActualitePublic),                  \
    (uint32_t, ANumeroGroupe))                                                                 \
  M(void, ModifierGroupeTableau, (const std::vector<uint32_t>&, ATableauRelations),            \
    (uint32_t, ANumeroGroupe), (TypeOptionOperationTableau, AOption))                          \
  M(void, Supprimer, (uint32_t, ANumeroInternetRelationActualitePublic))                       \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),      \
    (TypeOptionOperationTableau, AOption))
// The string in braces is the interface's identifier; copying this declaration for another
// interface requires a new one.
CALVANE_INTERFACE_INVOCABLE(IServiceInternetRelationActualitePublic, ::calvane::IInterface,
                            "{DAFDF9D5-700A-4EBE-90BE-936260E3E400}",
                            CALVANE_METHODES_IServiceInternetRelationActualitePublic);

// Turns a list entry into an overriding declaration, which fails to compile if it departs from the
// interface.
#define CALVANE_PP_DECLARER_SURCHARGE_ACTUALITE_PUBLIC(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceInternetRelationActualitePublicNonApplicable
    : public virtual IServiceInternetRelationActualitePublic {
 public:
  CALVANE_METHODES_IServiceInternetRelationActualitePublic(
      CALVANE_PP_DECLARER_SURCHARGE_ACTUALITE_PUBLIC)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_ACTUALITE_PUBLIC

// Registers the interface's description; called at start-up.
void EnregistrerServiceInternetRelationActualitePublic();

}  // namespace calvane
