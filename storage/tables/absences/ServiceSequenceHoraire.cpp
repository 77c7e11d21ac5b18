/*
 * Expands the method list of IServiceSequenceHoraire into the interface's implementation side and
 * into the bodies of a class that refuses each operation. A body does nothing but throw, with a
 * message made of the interface's name and the method's own. The helper macros are undefined
 * afterwards, so their names stay out of any code that follows.
 */
#include "storage/tables/absences/ServiceSequenceHoraire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// Both expansions use this one list, so the refusals cover exactly the operations it holds.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSequenceHoraire,
                                        CALVANE_METHODES_IServiceSequenceHoraire)

#define CALVANE_PP_TYPE_PARAMETRE_SEQUENCE_HORAIRE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_SEQUENCE_HORAIRE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_SEQUENCE_HORAIRE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_SEQUENCE_HORAIRE(Resultat, Nom, ...)                                \
  Resultat TServiceSequenceHoraireNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_SEQUENCE_HORAIRE, _, __VA_ARGS__)) {          \
    throw EOperationNonApplicable("Opération non applicable : IServiceSequenceHoraire." #Nom); \
  }

CALVANE_METHODES_IServiceSequenceHoraire(CALVANE_PP_REFUSER_SEQUENCE_HORAIRE)
#undef CALVANE_PP_REFUSER_SEQUENCE_HORAIRE
#undef CALVANE_PP_TYPE_PARAMETRE_SEQUENCE_HORAIRE_I
#undef CALVANE_PP_TYPE_PARAMETRE_SEQUENCE_HORAIRE

}  // namespace calvane
