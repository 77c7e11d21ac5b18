#pragma once

// The service of the week alternations, found in the base's list of service proxies. A
// predefined alternation may be neither recoded nor deleted; a deleted one is replaced everywhere
// by the empty alternation. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceAlternance(M)                                                   \
  M(void, CreerSurModele, (TypeAlternance&, AAlternance), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, Creer, (TypeOrigineCreationAlternance, AOrigineCreation), (const std::string&, ACode), \
    (uint32_t, ANumerateur), (TypeChoixFrequencePlace, AChoixFrequence),                         \
    (const TypeDomaine&, ADomaineAlternance), (TSortie<uint32_t>, ANumeroCree))                  \
  M(void, ModifierCode, (uint32_t, ANumeroAlternance), (const std::string&, ACode))              \
  M(void, ModifierNumerateur, (uint32_t, ANumeroAlternance), (uint32_t, ANumerateur))            \
  M(void, ModifierChoixFrequence, (uint32_t, ANumeroAlternance),                                 \
    (TypeChoixFrequencePlace, AChoixFrequence))                                                  \
  M(void, ModifierDomaineAlternance, (uint32_t, ANumeroAlternance),                              \
    (const TypeDomaine&, ADomaineAlternance))                                                    \
  M(void, SupprimerpourCalendrierhebdoInutilisees)                                               \
  M(void, Supprimer, (uint32_t, ANumeroAlternance))                                              \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauAlternances),      \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceAlternance, ::calvane::IInterface,
                            "{92D53126-5302-44C8-81D9-A0B8C8449B85}",
                            CALVANE_METHODES_IServiceAlternance);

#define CALVANE_PP_DECLARER_SURCHARGE_ALTERNANCE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceAlternanceNonApplicable : public virtual IServiceAlternance {
 public:
  CALVANE_METHODES_IServiceAlternance(CALVANE_PP_DECLARER_SURCHARGE_ALTERNANCE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_ALTERNANCE

// Registers the interface's description; called at start-up.
void EnregistrerServiceAlternance();

}  // namespace calvane
