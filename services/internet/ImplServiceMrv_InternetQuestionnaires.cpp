#include "services/internet/ImplServiceMrv_InternetQuestionnaires.h"

#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/internet/ServiceInternetInfosDiverses.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiInternetEnumere& Enumeres(const TServiceBase& AService) {
  return TableDeBase<TXiInternetEnumere>(AService.Base());
}
TXiInternetListeReponse& Items(const TServiceBase& AService) {
  return TableDeBase<TXiInternetListeReponse>(AService.Base());
}
TXiInternetReponseQuest& Reponses(const TServiceBase& AService) {
  return TableDeBase<TXiInternetReponseQuest>(AService.Base());
}

}  // namespace

void TServiceInternetEnumere::CreerSurModele(TypeInternetEnumere& AInternetEnumere,
                                             uint32_t& ANumeroCree) {
  ANumeroCree = Enumeres(*this).Creer(AInternetEnumere);
}

void TServiceInternetEnumere::Creer(const std::string& ANom, bool AChoixMultiple,
                                    uint32_t& ANumeroCree) {
  ANumeroCree = Enumeres(*this).Creer(TypeInternetEnumere{0, ANom, AChoixMultiple});
}

void TServiceInternetEnumere::ModifierNom(uint32_t ANumeroInternetEnumere,
                                          const std::string& ANom) {
  ModifierChampService(*this, Enumeres(*this), ANumeroInternetEnumere,
                       [&](TypeInternetEnumere& AEnumere) { AEnumere.Nom = ANom; });
}

void TServiceInternetEnumere::ModifierChoixMultiple(uint32_t ANumeroInternetEnumere,
                                                    bool AChoixMultiple) {
  ModifierChampService(
      *this, Enumeres(*this), ANumeroInternetEnumere,
      [&](TypeInternetEnumere& AEnumere) { AEnumere.ChoixMultiple = AChoixMultiple; });
}

void TServiceInternetEnumere::Supprimer(uint32_t ANumeroInternetEnumere) {
  Enumeres(*this).VerifierArticleExiste(ANumeroInternetEnumere, false);
  EnTransaction([&]() -> TRef<IResultat> {
    if (auto* infos = TableDeBaseSiPresente<TXiInternetInfosDiverses>(Base()))
      for (const uint32_t info : infos->InfosDEnumere(ANumeroInternetEnumere))
        ServiceDe<IServiceInternetInfosDiverses>(*this)->ModifierEnumere(info, 0);
    for (const uint32_t item : Items(*this).ReponsesParRang(ANumeroInternetEnumere))
      ServiceDe<IServiceInternetListeReponse>(*this)->Supprimer(item);
    Enumeres(*this).Supprimer(ANumeroInternetEnumere);
    return {};
  });
}

void TServiceInternetEnumere::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Enumere"},
      {"Creer", "ANumeroCree", "Enumere"},
      {"ModifierNom", "ANumeroInternetEnumere", "Enumere"},
      {"ModifierChoixMultiple", "ANumeroInternetEnumere", "Enumere"},
      {"Supprimer", "ANumeroInternetEnumere", "Enumere"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInternetEnumere>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"Enumere", &Enumeres(*this)}});
  DeclarerArticleService(*proxy->GetInfoServiceInvocable(), "CreerSurModele", "AInternetEnumere",
                         RuzBase(), &Enumeres(*this));
}

void TServiceInternetListeReponse::CreerSurModele(TypeInternetListeReponse& AInternetListeReponse,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = Items(*this).Creer(AInternetListeReponse);
}

void TServiceInternetListeReponse::Creer(uint32_t ANumeroEnumere, uint32_t ARangAffiche,
                                         const std::string& ATexte, uint32_t& ANumeroCree) {
  Enumeres(*this).VerifierArticleExiste(ANumeroEnumere, false);
  ANumeroCree =
      Items(*this).Creer(TypeInternetListeReponse{0, ANumeroEnumere, ARangAffiche, ATexte});
}

void TServiceInternetListeReponse::ModifierInternetEnumere(uint32_t ANumeroInternetListeReponse,
                                                           uint32_t ANumeroEnumere) {
  Enumeres(*this).VerifierArticleExiste(ANumeroEnumere, false);
  ModifierChampService(
      *this, Items(*this), ANumeroInternetListeReponse,
      [&](TypeInternetListeReponse& AItem) { AItem.NumeroEnumere = ANumeroEnumere; });
}

void TServiceInternetListeReponse::ModifierRangAffiche(uint32_t ANumeroInternetListeReponse,
                                                       uint32_t ARangAffiche) {
  ModifierChampService(*this, Items(*this), ANumeroInternetListeReponse,
                       [&](TypeInternetListeReponse& AItem) { AItem.RangAffiche = ARangAffiche; });
}

void TServiceInternetListeReponse::ModifierTexte(uint32_t ANumeroInternetListeReponse,
                                                 const std::string& ATexte) {
  ModifierChampService(*this, Items(*this), ANumeroInternetListeReponse,
                       [&](TypeInternetListeReponse& AItem) { AItem.Texte = ATexte; });
}

void TServiceInternetListeReponse::Supprimer(uint32_t ANumeroInternetListeReponse) {
  Items(*this).VerifierArticleExiste(ANumeroInternetListeReponse, false);
  Items(*this).Supprimer(ANumeroInternetListeReponse);
}

void TServiceInternetListeReponse::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Item"},
      {"Creer", "ANumeroEnumere", "Enumere"},
      {"Creer", "ANumeroCree", "Item"},
      {"ModifierInternetEnumere", "ANumeroInternetListeReponse", "Item"},
      {"ModifierInternetEnumere", "ANumeroEnumere", "Enumere"},
      {"ModifierRangAffiche", "ANumeroInternetListeReponse", "Item"},
      {"ModifierTexte", "ANumeroInternetListeReponse", "Item"},
      {"Supprimer", "ANumeroInternetListeReponse", "Item"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInternetListeReponse>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"Item", &Items(*this)}, {"Enumere", &Enumeres(*this)}});
  DeclarerArticleService(*proxy->GetInfoServiceInvocable(), "CreerSurModele",
                         "AInternetListeReponse", RuzBase(), &Items(*this));
}

void TServiceInternetReponseQuest::CreerSurModele(TypeInternetReponseQuest& AInternetReponseQuest,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = Reponses(*this).Creer(AInternetReponseQuest);
}

void TServiceInternetReponseQuest::Creer(uint32_t ANumeroInternetInfosDiverses,
                                         uint32_t ANumeroEleve, TDateTime ADateReponse,
                                         const TypeDomaineHebdomadaire& AReponseEnumere,
                                         const std::string& ATexteReponse, bool AReponseSurInternet,
                                         uint32_t& ANumeroCree) {
  TableDeBase<TXiInternetInfosDiverses>(Base()).VerifierArticleExiste(ANumeroInternetInfosDiverses,
                                                                      false);
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  ANumeroCree = Reponses(*this).Creer(
      TypeInternetReponseQuest{0, ANumeroInternetInfosDiverses, ANumeroEleve, ADateReponse,
                               AReponseEnumere, ATexteReponse, AReponseSurInternet});
}

#define CALVANE_REPONSE_SETTER(Nom, Type, Parametre, Champ)                                        \
  void TServiceInternetReponseQuest::Nom(uint32_t ANumeroInternetReponseQuest, Type Parametre) {   \
    ModifierChampService(*this, Reponses(*this), ANumeroInternetReponseQuest,                      \
                         [&](TypeInternetReponseQuest& AReponse) { AReponse.Champ = Parametre; }); \
  }
CALVANE_REPONSE_SETTER(ModifierTexteReponse, const std::string&, ATexteReponse, TexteReponse)
CALVANE_REPONSE_SETTER(ModifierReponseSurInternet, bool, AReponseSurInternet, ReponseSurInternet)
CALVANE_REPONSE_SETTER(ModifierReponseEnumere, const TypeDomaineHebdomadaire&, AReponseEnumere,
                       ReponseEnumere)
CALVANE_REPONSE_SETTER(ModifierDateReponse, TDateTime, ADateReponse, DateReponse)
#undef CALVANE_REPONSE_SETTER

void TServiceInternetReponseQuest::Supprimer(uint32_t ANumeroInternetReponseQuest) {
  Reponses(*this).VerifierArticleExiste(ANumeroInternetReponseQuest, false);
  Reponses(*this).Supprimer(ANumeroInternetReponseQuest);
}

TRef<IResultat> TServiceInternetReponseQuest::SupprimerTableau(
    const std::vector<uint32_t>& ATableauReponses, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauReponses, AOption, Reponses(*this),
                                 [&](uint32_t AReponse) { Supprimer(AReponse); });
}

void TServiceInternetReponseQuest::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Reponse"},
      {"Creer", "ANumeroInternetInfosDiverses", "Actualite"},
      {"Creer", "ANumeroEleve", "Eleve"},
      {"Creer", "ANumeroCree", "Reponse"},
      {"ModifierTexteReponse", "ANumeroInternetReponseQuest", "Reponse"},
      {"ModifierReponseSurInternet", "ANumeroInternetReponseQuest", "Reponse"},
      {"ModifierReponseEnumere", "ANumeroInternetReponseQuest", "Reponse"},
      {"ModifierDateReponse", "ANumeroInternetReponseQuest", "Reponse"},
      {"Supprimer", "ANumeroInternetReponseQuest", "Reponse"},
      {"SupprimerTableau", "ATableauReponses.Elements", "Reponse"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInternetReponseQuest>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"Reponse", &Reponses(*this)},
                           {"Actualite", TableDeBaseSiPresente<TXiInternetInfosDiverses>(Base())},
                           {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())}});
  DeclarerArticleService(*proxy->GetInfoServiceInvocable(), "CreerSurModele",
                         "AInternetReponseQuest", RuzBase(), &Reponses(*this));
}

}  // namespace calvane
