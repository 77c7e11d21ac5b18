#pragma once

// The service of the course labels of the school base, found in the base's list of service
// proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"

namespace calvane {

#define CALVANE_METHODES_IServiceEtiquetteCours(M)                                          \
  M(void, CreerSurModele, (TypeEtiquetteCours&, AEtiquetteCours),                           \
    (TSortie<uint32_t>, ANumeroCree))                                                       \
  M(void, Creer, (const std::string&, ARaison), (TSortie<uint32_t>, ANumeroCree))           \
  M(void, ModifierSurModele, (uint32_t, ANumeroEtiquetteCours),                             \
    (TypeEtiquetteCours&, AEtiquetteCours))                                                 \
  M(void, ModifierRaison, (uint32_t, ANumeroEtiquetteCours), (const std::string&, ARaison)) \
  M(void, ModifierLibelle, (uint32_t, ANumeroEtiquetteCours),                               \
    (TypeGenreRessource, AGenreRessource), (const std::string&, ALibelle))                  \
  M(void, ModifierCode, (uint32_t, ANumeroEtiquetteCours), (const std::string&, ACode))     \
  M(void, Supprimer, (uint32_t, ANumeroEtiquetteCours))
CALVANE_INTERFACE_INVOCABLE(IServiceEtiquetteCours, ::calvane::IInterface,
                            "{89DC68C1-7B0E-49CB-A813-3A642801BD34}",
                            CALVANE_METHODES_IServiceEtiquetteCours);

#define CALVANE_PP_DECLARER_SURCHARGE_ETIQUETTE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves
// only some of them.
class TServiceEtiquetteCoursNonApplicable : public virtual IServiceEtiquetteCours {
 public:
  CALVANE_METHODES_IServiceEtiquetteCours(CALVANE_PP_DECLARER_SURCHARGE_ETIQUETTE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_ETIQUETTE

// Registers the interface's description; called at start-up.
void EnregistrerServiceEtiquetteCours();

}  // namespace calvane
