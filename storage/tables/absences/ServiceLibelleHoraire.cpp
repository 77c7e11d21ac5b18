/*
 * Expands the interface's single method list twice: once to implement the invocable side of
 * IServiceLibelleHoraire, once to give the refusing class a body per method. Each body throws
 * without reading its arguments, and #Nom completes the message, as in
 * "IServiceLibelleHoraire.Remplir". The registration function then hands the interface's table to
 * the registry.
 */
#include "storage/tables/absences/ServiceLibelleHoraire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// Takes the same list as the header's declaration, so both sides follow one order.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLibelleHoraire,
                                        CALVANE_METHODES_IServiceLibelleHoraire)

#define CALVANE_PP_TYPE_PARAMETRE_LIBELLE_HORAIRE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_LIBELLE_HORAIRE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_LIBELLE_HORAIRE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_LIBELLE_HORAIRE(Resultat, Nom, ...)                                \
  Resultat TServiceLibelleHoraireNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_LIBELLE_HORAIRE, _, __VA_ARGS__)) {          \
    throw EOperationNonApplicable("Opération non applicable : IServiceLibelleHoraire." #Nom); \
  }

CALVANE_METHODES_IServiceLibelleHoraire(CALVANE_PP_REFUSER_LIBELLE_HORAIRE)

    void EnregistrerServiceLibelleHoraire() {
  // Passes a description only; no service object is created here.
  TRegistreInterfacesInvocables::Enregistrer(IServiceLibelleHoraire::Table());
}

}  // namespace calvane
