/*
 * Implements the three questionnaire interfaces from their method lists and enters their tables in
 * the registry through one function.
 */
#include "services/interfaces/internet/ServicesInternetQuestionnaires.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInternetEnumere,
                                        CALVANE_METHODES_IServiceInternetEnumere)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInternetListeReponse,
                                        CALVANE_METHODES_IServiceInternetListeReponse)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInternetReponseQuest,
                                        CALVANE_METHODES_IServiceInternetReponseQuest)

void EnregistrerServicesInternetQuestionnaires() {
  // The elements must share one type for the braced list to be deduced, which the tables'
  // addresses do. The tables are registered in the order written here.
  for (const TTableServiceInvocable* table :
       {&IServiceInternetEnumere::Table(), &IServiceInternetListeReponse::Table(),
        &IServiceInternetReponseQuest::Table()})
    TRegistreInterfacesInvocables::Enregistrer(*table);
}

}  // namespace calvane
