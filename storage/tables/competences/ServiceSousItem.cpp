/*
 * Produces the invocable description of the sub-item service and the bodies that refuse its
 * operations, both from the header's list, and registers the description on request.
 */
#include "storage/tables/competences/ServiceSousItem.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSousItem, CALVANE_METHODES_IServiceSousItem)

#define CALVANE_PP_TYPE_PARAMETRE_SOUS_ITEM(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_SOUS_ITEM_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_SOUS_ITEM_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_SOUS_ITEM(Resultat, Nom, ...)                                \
  Resultat TServiceSousItemNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_SOUS_ITEM, _, __VA_ARGS__)) {          \
    throw EOperationNonApplicable("Opération non applicable : IServiceSousItem." #Nom); \
  }

CALVANE_METHODES_IServiceSousItem(CALVANE_PP_REFUSER_SOUS_ITEM)

    void EnregistrerServiceSousItem() {
  // Only the interface's table is registered here; no service object is created, so a working
  // implementation has to be supplied separately.
  TRegistreInterfacesInvocables::Enregistrer(IServiceSousItem::Table());
}

}  // namespace calvane
