#include "storage/tables/etablissements/ServiceRelationEtablissementLV1.h"

#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// Each parameter arrives as a parenthesised pair such as (uint32_t, ANumeroLV1); written after the
// helper's name, the pair becomes that helper's argument list.
#define CALVANE_PP_TYPE_PARAMETRE_RELATION_ETABLISSEMENT_LV1(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_RELATION_ETABLISSEMENT_LV1_I parametre
// Keeps the type and drops the name, since the refusing bodies never read their parameters.
#define CALVANE_PP_TYPE_PARAMETRE_RELATION_ETABLISSEMENT_LV1_I(type, nom) \
  ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_RELATION_ETABLISSEMENT_LV1(Resultat, Nom, ...)                       \
  Resultat TServiceRelationEtablissementLV1NonApplicable::Nom(                                  \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_RELATION_ETABLISSEMENT_LV1, _, __VA_ARGS__)) { \
    throw EOperationNonApplicable(                                                              \
        "Opération non applicable : IServiceRelationEtablissementLV1." #Nom);                   \
  }

CALVANE_METHODES_IServiceRelationEtablissementLV1(CALVANE_PP_REFUSER_RELATION_ETABLISSEMENT_LV1)
#undef CALVANE_PP_REFUSER_RELATION_ETABLISSEMENT_LV1
#undef CALVANE_PP_TYPE_PARAMETRE_RELATION_ETABLISSEMENT_LV1_I
#undef CALVANE_PP_TYPE_PARAMETRE_RELATION_ETABLISSEMENT_LV1

}  // namespace calvane
