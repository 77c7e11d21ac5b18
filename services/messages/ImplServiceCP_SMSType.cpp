/*
 * Edits and deletes SMS templates in the table given to the service. Each setter changes one field
 * through ModifierChampService, and the array operation reuses the single-row setter as its
 * callback. The declaration at the end links the number parameters of these operations to the
 * template table.
 */
#include "services/messages/ImplServiceCP_SMSType.h"

#include <vector>

#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

TRef<IResultat> TServiceSMSTypeCP::ModifierLibelle(uint32_t ANumeroSMSType,
                                                   const std::string& ALibelle) {
  // The setters for the label, the origin and the default proposal pass a final true to the
  // helper; ModifierTexte leaves it out. Keep that difference when copying one of them.
  ModifierChampService(
      *this, FSMSTypes, ANumeroSMSType, [&](TypeSMSTypeCP& AModele) { AModele.Libelle = ALibelle; },
      true);
  return {};
}

TRef<IResultat> TServiceSMSTypeCP::ModifierOrigineCreation(uint32_t ANumeroSMSType,
                                                           int32_t AOrigineCreation) {
  ModifierChampService(
      *this, FSMSTypes, ANumeroSMSType,
      [&](TypeSMSTypeCP& AModele) { AModele._OrigineCreation = AOrigineCreation; }, true);
  return {};
}

TRef<IResultat> TServiceSMSTypeCP::ModifierTexte(uint32_t ANumeroSMSType,
                                                 const std::string& ATexte) {
  // A predefined template keeps its label but its text may be changed.
  ModifierChampService(*this, FSMSTypes, ANumeroSMSType,
                       [&](TypeSMSTypeCP& AModele) { AModele.Texte = ATexte; });
  return {};
}

TRef<IResultat> TServiceSMSTypeCP::ModifierProposeParDefaut(uint32_t ANumeroSMSType,
                                                            bool AProposeParDefaut) {
  // Only the given template is written: setting the flag here does not reset it on another
  // template.
  ModifierChampService(
      *this, FSMSTypes, ANumeroSMSType,
      [&](TypeSMSTypeCP& AModele) { AModele.ProposeParDefaut = AProposeParDefaut; }, true);
  return {};
}

TRef<IResultat> TServiceSMSTypeCP::ModifierProposeParDefautTableau(
    std::span<const uint32_t> ATableauSMSTypes, bool AProposeParDefaut,
    TypeOptionOperationTableau AOption) {
  // Each number goes through the single-row setter, so a rule added there holds for the array form
  // as well. AOption is left to the helper.
  return ModifierTableauCP(ATableauSMSTypes, AOption, FSMSTypes, [&](uint32_t AModele) {
    return ModifierProposeParDefaut(AModele, AProposeParDefaut);
  });
}

TRef<IResultat> TServiceSMSTypeCP::Supprimer(uint32_t ANumeroSMSType) {
  return SupprimerArticlePaire(FSMSTypes, ANumeroSMSType);
}

void TServiceSMSTypeCP::DeclarerParametresCP(IInfoServiceInvocable& ADescription) {
  // The number base is a pointer that may be null; the declaration is then skipped, since it is
  // dereferenced below.
  if (!RuzBaseNumeros()) return;
  // Built once, on the first call that gets this far. An array parameter is named with
  // ".Elements", because the numbers are its elements and not the parameter itself.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"ModifierLibelle", "ANumeroSMSType", "SMSType"},
      {"ModifierOrigineCreation", "ANumeroSMSType", "SMSType"},
      {"ModifierTexte", "ANumeroSMSType", "SMSType"},
      {"ModifierProposeParDefaut", "ANumeroSMSType", "SMSType"},
      {"ModifierProposeParDefautTableau", "ATableauSMSTypes.Elements", "SMSType"},
      {"Supprimer", "ANumeroSMSType", "SMSType"},
  };
  DeclarerNumerosArticles(ADescription, numeros, *RuzBaseNumeros(), {{"SMSType", &FSMSTypes}});
}

}  // namespace calvane
