/*
 * Turns the method lists of the agenda's events and of their links to publics into invocation
 * support, and into two classes whose bodies refuse. One shared macro writes those bodies; it
 * takes the class and the interface name as arguments because both lists contain methods such as
 * Supprimer and SupprimerTableau. A body only throws, so it needs no return even where the list
 * announces a TRef<IResultat>. EnregistrerServicesInternetAgenda registers both interfaces.
 */
#include "storage/tables/internet/ServiceInternetEvenement.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// The list given here is the one that declares the interface in the header, so a signature is
// changed there and not in this file.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInternetEvenement,
                                        CALVANE_METHODES_IServiceInternetEvenement)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInternetRelationEvenementPublic,
                                        CALVANE_METHODES_IServiceInternetRelationEvenementPublic)

#define CALVANE_PP_TYPE_PARAMETRE_INTERNET(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_INTERNET_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_INTERNET_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_INTERNET(Classe, Interface, Resultat, Nom, ...)                     \
  Resultat Classe::Nom(CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_INTERNET, _, __VA_ARGS__)) { \
    throw EOperationNonApplicable("Opération non applicable : " Interface "." #Nom);           \
  }
#define CALVANE_PP_REFUSER_EVENEMENT(Resultat, Nom, ...)                                           \
  CALVANE_PP_REFUSER_INTERNET(TServiceInternetEvenementNonApplicable, "IServiceInternetEvenement", \
                              Resultat, Nom, __VA_ARGS__)
#define CALVANE_PP_REFUSER_EVENEMENT_PUBLIC(Resultat, Nom, ...)                         \
  CALVANE_PP_REFUSER_INTERNET(TServiceInternetRelationEvenementPublicNonApplicable,     \
                              "IServiceInternetRelationEvenementPublic", Resultat, Nom, \
                              __VA_ARGS__)

CALVANE_METHODES_IServiceInternetEvenement(CALVANE_PP_REFUSER_EVENEMENT)
    CALVANE_METHODES_IServiceInternetRelationEvenementPublic(CALVANE_PP_REFUSER_EVENEMENT_PUBLIC)
#undef CALVANE_PP_REFUSER_EVENEMENT_PUBLIC
#undef CALVANE_PP_REFUSER_EVENEMENT
#undef CALVANE_PP_REFUSER_INTERNET
#undef CALVANE_PP_TYPE_PARAMETRE_INTERNET_I
#undef CALVANE_PP_TYPE_PARAMETRE_INTERNET

        void EnregistrerServicesInternetAgenda() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceInternetEvenement::Table());
  // The links have their own interface and table, so they need their own registration beside the
  // events'.
  TRegistreInterfacesInvocables::Enregistrer(IServiceInternetRelationEvenementPublic::Table());
}

}  // namespace calvane
