/*
 * Builds the invocation support of the two news category interfaces from the method lists in the
 * header, and gives the refusing class its bodies from the first of those lists. A refusing body
 * throws EOperationNonApplicable with the interface and method in its text, so Supprimer reports
 * "IServiceInternetCategorie.Supprimer". The server interface has no refusing class here.
 * EnregistrerServiceInternetCategorie then hands both tables to the registry.
 */
#include "storage/tables/internet/ServiceInternetCategorie.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInternetCategorie,
                                        CALVANE_METHODES_IServiceInternetCategorie)
// Like every operation that hands file content to a client, it carries the special
// authorisation 12.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInternetCategorieServeur,
                                        CALVANE_METHODES_IServiceInternetCategorieServeur,
                                        (LireImage, 12))

#define CALVANE_PP_TYPE_PARAMETRE_CATEGORIE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_CATEGORIE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_CATEGORIE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_CATEGORIE(Resultat, Nom, ...)                                         \
  Resultat TServiceInternetCategorieNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_CATEGORIE, _, __VA_ARGS__)) {                   \
    throw EOperationNonApplicable("Opération non applicable : IServiceInternetCategorie." #Nom); \
  }

CALVANE_METHODES_IServiceInternetCategorie(CALVANE_PP_REFUSER_CATEGORIE)

    void EnregistrerServiceInternetCategorie() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceInternetCategorie::Table());
  // Registration goes interface by interface: the line above does not cover the server side, which
  // has its own table.
  TRegistreInterfacesInvocables::Enregistrer(IServiceInternetCategorieServeur::Table());
}

}  // namespace calvane
