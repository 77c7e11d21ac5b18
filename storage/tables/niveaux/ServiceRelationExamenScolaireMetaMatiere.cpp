/*
 * Generates the body of each operation of the refusing base class from the header's method list,
 * each throwing EOperationNonApplicable with its own name in the message.
 */
#include "storage/tables/niveaux/ServiceRelationExamenScolaireMetaMatiere.h"

#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// A list entry is a parenthesised pair such as (uint32_t, AOrdre). Set right after the _I name, it
// becomes that macro's argument list, giving TTypeDeclare<uint32_t>.
#define CALVANE_PP_TYPE_PARAMETRE_RELATION_EXAMEN(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_RELATION_EXAMEN_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_RELATION_EXAMEN_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_RELATION_EXAMEN(Resultat, Nom, ...)                         \
  Resultat TServiceRelationExamenScolaireMetaMatiereNonApplicable::Nom(                \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_RELATION_EXAMEN, _, __VA_ARGS__)) {   \
    throw EOperationNonApplicable(                                                     \
        "Opération non applicable : IServiceRelationExamenScolaireMetaMatiere." #Nom); \
  }

CALVANE_METHODES_IServiceRelationExamenScolaireMetaMatiere(CALVANE_PP_REFUSER_RELATION_EXAMEN)
#undef CALVANE_PP_REFUSER_RELATION_EXAMEN
#undef CALVANE_PP_TYPE_PARAMETRE_RELATION_EXAMEN_I
#undef CALVANE_PP_TYPE_PARAMETRE_RELATION_EXAMEN

}  // namespace calvane
