/*
 * Builds two things from the one method list: the implementation side of the invocable interface,
 * and the bodies of a class that refuses each operation by throwing. In those bodies the pair
 * (TColor, ACouleur) becomes the argument list of the _I macro, which keeps the type alone and
 * yields TTypeDeclare<TColor>. Parameters are thus unnamed.
 */
#include "storage/tables/absences/ServiceMotifAbsenceEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// Must be given the list used in the header, or the description and the declared methods would
// disagree.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMotifAbsenceEleve,
                                        CALVANE_METHODES_IServiceMotifAbsenceEleve)

#define CALVANE_PP_TYPE_PARAMETRE_MOTIFABSENCEELEVE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_MOTIFABSENCEELEVE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_MOTIFABSENCEELEVE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_MOTIFABSENCEELEVE(Resultat, Nom, ...)                                 \
  Resultat TServiceMotifAbsenceEleveNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_MOTIFABSENCEELEVE, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceMotifAbsenceEleve." #Nom); \
  }

CALVANE_METHODES_IServiceMotifAbsenceEleve(CALVANE_PP_REFUSER_MOTIFABSENCEELEVE)
#undef CALVANE_PP_REFUSER_MOTIFABSENCEELEVE
#undef CALVANE_PP_TYPE_PARAMETRE_MOTIFABSENCEELEVE_I
#undef CALVANE_PP_TYPE_PARAMETRE_MOTIFABSENCEELEVE

    void EnregistrerServiceMotifAbsenceEleve() {
  // The table is obtained from the interface itself, with no instance involved.
  TRegistreInterfacesInvocables::Enregistrer(IServiceMotifAbsenceEleve::Table());
}

}  // namespace calvane
