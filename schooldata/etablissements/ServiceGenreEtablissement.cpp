#include "schooldata/etablissements/ServiceGenreEtablissement.h"

#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

#define CALVANE_PP_TYPE_PARAMETRE_GENRE_ETABLISSEMENT(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_GENRE_ETABLISSEMENT_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_GENRE_ETABLISSEMENT_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_GENRE_ETABLISSEMENT(Resultat, Nom, ...)                                \
  Resultat TServiceGenreEtablissementNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_GENRE_ETABLISSEMENT, _, __VA_ARGS__)) {          \
    throw EOperationNonApplicable("Opération non applicable : IServiceGenreEtablissement." #Nom); \
  }

CALVANE_METHODES_IServiceGenreEtablissement(CALVANE_PP_REFUSER_GENRE_ETABLISSEMENT)
#undef CALVANE_PP_REFUSER_GENRE_ETABLISSEMENT
#undef CALVANE_PP_TYPE_PARAMETRE_GENRE_ETABLISSEMENT_I
#undef CALVANE_PP_TYPE_PARAMETRE_GENRE_ETABLISSEMENT

}  // namespace calvane
