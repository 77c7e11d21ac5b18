/*
 * Supplies the invocation code and refusing bodies of the canteen-absence service from the
 * header's method list, and describes the fixed array of meal states so that it can be passed as a
 * parameter. The array's description is built on that of its element type and created on first
 * use.
 */
#include "storage/tables/absences/ServiceAbsenceRepas.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

template <>
const TTypeParametre& TypeParametre<TypeGenreAbsenceRepas>() {
  using E = TypeSetEtatAbsenceRepas;
  // Being constexpr, nombre can be used in the lambdas below without a capture.
  constexpr size_t nombre = TypeGenreAbsenceRepas::Taille;
  static const TTypeParametre type = [] {
    const TTypeParametre& element = TypeParametre<E>();
    // The size is the element's size times the count: with 2 elements of 1 byte it would be 2. The
    // alignment stays that of one element.
    TTypeParametre t = detail::Valeur<TypeGenreAbsenceRepas>(
        TypeGenreParametre::TableauTailleFixe, "array",
        element.Taille * static_cast<int32_t>(nombre), element.Alignement);
    t.ChampsGeres = element.ChampsGeres;
    // Stored as an address, so the element's description must live as long as this static one.
    t.Element = &element;
    t.NombreElements = static_cast<int32_t>(nombre);
    t.Nombre = [](const void*) { return nombre; };
    // AIndice is used as given; callers keep it below Nombre.
    t.AdresseElement = [](void* AAdresse, size_t AIndice) -> void* {
      return &static_cast<TypeGenreAbsenceRepas*>(AAdresse)->Elements[AIndice];
    };
    return t;
  }();
  return type;
}

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAbsenceRepas, CALVANE_METHODES_IServiceAbsenceRepas)

#define CALVANE_PP_TYPE_PARAMETRE_ABSENCE_REPAS(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_ABSENCE_REPAS_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_ABSENCE_REPAS_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_ABSENCE_REPAS(Resultat, Nom, ...)                                \
  Resultat TServiceAbsenceRepasNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_ABSENCE_REPAS, _, __VA_ARGS__)) {          \
    throw EOperationNonApplicable("Opération non applicable : IServiceAbsenceRepas." #Nom); \
  }

CALVANE_METHODES_IServiceAbsenceRepas(CALVANE_PP_REFUSER_ABSENCE_REPAS)
#undef CALVANE_PP_REFUSER_ABSENCE_REPAS
#undef CALVANE_PP_TYPE_PARAMETRE_ABSENCE_REPAS_I
#undef CALVANE_PP_TYPE_PARAMETRE_ABSENCE_REPAS

    void EnregistrerServiceAbsenceRepas() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceAbsenceRepas::Table());
}

}  // namespace calvane
