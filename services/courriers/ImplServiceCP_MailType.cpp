#include "services/courriers/ImplServiceCP_MailType.h"

#include <vector>

#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

TRef<IResultat> TServiceMailTypeCP::ModifierLibelle(uint32_t ANumeroMailType,
                                                    const std::string& ALibelle) {
  ModifierChampService(
      *this, FMailsTypes, ANumeroMailType,
      [&](TypeMailTypeCP& AModele) { AModele.Libelle = ALibelle; }, true);
  return {};
}

TRef<IResultat> TServiceMailTypeCP::ModifierObjet(uint32_t ANumeroMailType,
                                                  const std::string& AObjet) {
  ModifierChampService(
      *this, FMailsTypes, ANumeroMailType, [&](TypeMailTypeCP& AModele) { AModele.Objet = AObjet; },
      true);
  return {};
}

TRef<IResultat> TServiceMailTypeCP::ModifierTexte(uint32_t ANumeroMailType,
                                                  const std::string& ATexte) {
  ModifierChampService(
      *this, FMailsTypes, ANumeroMailType, [&](TypeMailTypeCP& AModele) { AModele.Texte = ATexte; },
      true);
  return {};
}

TRef<IResultat> TServiceMailTypeCP::Supprimer(uint32_t ANumeroMailType) {
  VerifierArticleSupprimable(*this, FMailsTypes, ANumeroMailType);
  FMailsTypes.Supprimer(ANumeroMailType);
  return {};
}

void TServiceMailTypeCP::DeclarerParametresCP(IInfoServiceInvocable& ADescription) {
  if (!RuzBaseNumeros()) return;
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"ModifierLibelle", "ANumeroMailType", "MailType"},
      {"ModifierObjet", "ANumeroMailType", "MailType"},
      {"ModifierTexte", "ANumeroMailType", "MailType"},
      {"Supprimer", "ANumeroMailType", "MailType"},
  };
  DeclarerNumerosArticles(ADescription, numeros, *RuzBaseNumeros(), {{"MailType", &FMailsTypes}});
}

}  // namespace calvane
