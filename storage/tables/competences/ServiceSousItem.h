#pragma once

// The service of the competence sub-items, ordered inside their item; the loading code finds it
// in the base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSousItem(M)                                            \
  M(void, CreerSurModele, (TypeSousItem&, ASousItem), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Modifier, (uint32_t, ANumeroSousItem), (TypeSousItem&, ASousItem))            \
  M(void, ModifierLibelle, (uint32_t, ANumeroSousItem), (const std::string&, ALibelle)) \
  M(void, ModifierCode, (uint32_t, ANumeroSousItem), (const std::string&, ACode))       \
  M(void, EchangerOrdre, (uint32_t, ANumeroSousItemA), (uint32_t, ANumeroSousItemB))    \
  M(void, Supprimer, (uint32_t, ANumeroSousItem))

CALVANE_INTERFACE_INVOCABLE(IServiceSousItem, ::calvane::IInterface,
                            "{A2512A19-6E7F-4D5C-AFB1-71DB920CE41D}",
                            CALVANE_METHODES_IServiceSousItem);

#define CALVANE_PP_DECLARER_SURCHARGE_SOUS_ITEM(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceSousItemNonApplicable : public virtual IServiceSousItem {
 public:
  CALVANE_METHODES_IServiceSousItem(CALVANE_PP_DECLARER_SURCHARGE_SOUS_ITEM)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_SOUS_ITEM

// Registers the interface's description; called at start-up.
void EnregistrerServiceSousItem();

}  // namespace calvane
