/*
 * Produces the implementation side of the weekly grid interface, then one throwing body for each
 * operation in its list. Every (type, name) pair is reduced to its type:
 * ModifierDemiPensionDebutFin becomes a method taking two unnamed TTypeDeclare<uint32_t>
 * parameters. Since nothing is read or written before the throw, a refused call leaves the grid
 * untouched.
 */
#include "storage/tables/absences/ServiceParametresGrille.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// The list comes from the header, so a reordering there reaches this expansion too.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresGrille,
                                        CALVANE_METHODES_IServiceParametresGrille)

#define CALVANE_PP_TYPE_PARAMETRE_PARAMETRES_GRILLE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_PARAMETRES_GRILLE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_PARAMETRES_GRILLE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_PARAMETRES_GRILLE(Resultat, Nom, ...)                                \
  Resultat TServiceParametresGrilleNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_PARAMETRES_GRILLE, _, __VA_ARGS__)) {          \
    throw EOperationNonApplicable("Opération non applicable : IServiceParametresGrille." #Nom); \
  }

CALVANE_METHODES_IServiceParametresGrille(CALVANE_PP_REFUSER_PARAMETRES_GRILLE)
#undef CALVANE_PP_REFUSER_PARAMETRES_GRILLE
#undef CALVANE_PP_TYPE_PARAMETRE_PARAMETRES_GRILLE_I
#undef CALVANE_PP_TYPE_PARAMETRE_PARAMETRES_GRILLE

    void EnregistrerServiceParametresGrille() {
  // Registers the interface's table, not an object that serves it.
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresGrille::Table());
}

}  // namespace calvane
