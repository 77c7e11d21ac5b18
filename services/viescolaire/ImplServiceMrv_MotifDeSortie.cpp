#include "services/viescolaire/ImplServiceMrv_MotifDeSortie.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/MiroirsEleveGEP.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiMotifDeSortie& MotifsDeSortie(const TServiceBase& AService) {
  return TableDeBase<TXiMotifDeSortie>(AService.Base());
}

}  // namespace

void TServiceMotifDeSortie::CreerSurModele(TypeMotifDeSortie& AMotifDeSortie,
                                           uint32_t& ANumeroCree) {
  ANumeroCree = MotifsDeSortie(*this).Creer(AMotifDeSortie);
}

void TServiceMotifDeSortie::Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) {
  TypeMotifDeSortie motif = MotifsDeSortie(*this).NouvelArticle();
  motif.LibelleLong = ALibelleLong;
  ANumeroCree = MotifsDeSortie(*this).Creer(motif);
}

#define CALVANE_MOTIFDESORTIE_SETTER(Nom, Parametre, Champ)                                      \
  void TServiceMotifDeSortie::Nom(uint32_t ANumeroMotifDeSortie, const std::string& Parametre) { \
    ModifierChampService(*this, MotifsDeSortie(*this), ANumeroMotifDeSortie,                     \
                         [&](TypeMotifDeSortie& AMotif) { AMotif.Champ = Parametre; });          \
  }
CALVANE_MOTIFDESORTIE_SETTER(ModifierLibelleLong, ALibelleLong, LibelleLong)
CALVANE_MOTIFDESORTIE_SETTER(ModifierLibelleCourt, ALibelleCourt, LibelleCourt)
CALVANE_MOTIFDESORTIE_SETTER(ModifierCodeSconet, ACodeSconet, CodeSconet)
#undef CALVANE_MOTIFDESORTIE_SETTER

void TServiceMotifDeSortie::Supprimer(uint32_t ANumeroMotifDeSortie) {
  EnTransaction([&]() -> TRef<IResultat> {
    MotifsDeSortie(*this).VerifierArticleExiste(ANumeroMotifDeSortie, false);
    TBaseXi& base = Base();
    if (const std::vector<uint32_t> eleves =
            TableDeBase<TXiEleve>(base).ElevesDeMotifDeSortie(ANumeroMotifDeSortie);
        !eleves.empty())
      ServiceDe<IServiceEleve>(*this)->ModifierMotifDeSortieTableau(eleves, 0, OOT_AnnulerSiErreur);
    // Each national-import copy of a pupil with this motive is written without it.
    if (auto* copies = TableDeBaseSiPresente<TXiEleveGEP>(base))
      ModifierMiroirsEleveGEP(*this, copies->ElevesGEPDeMotifDeSortie(ANumeroMotifDeSortie),
                              [](TypeEleveGEP& ALigne) { ALigne.NumeroMotifDeSortie = 0; });
    MotifsDeSortie(*this).Supprimer(ANumeroMotifDeSortie);
    return {};
  });
}

TRef<IResultat> TServiceMotifDeSortie::SupprimerTableau(const std::vector<uint32_t>& ATableauMotifs,
                                                        TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauMotifs, AOption, MotifsDeSortie(*this),
                                 [&](uint32_t AMotif) { Supprimer(AMotif); });
}

void TServiceMotifDeSortie::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"CreerSurModele", "ANumeroCree", "Motif"},
        {"Creer", "ANumeroCree", "Motif"},
        {"SupprimerTableau", "ATableauMotifs.Elements", "Motif"}};
    for (const char* methode :
         {"ModifierLibelleLong", "ModifierLibelleCourt", "ModifierCodeSconet", "Supprimer"})
      liste.push_back({methode, "ANumeroMotifDeSortie", "Motif"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceMotifDeSortie>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, numeros, RuzBase(), {{"Motif", &MotifsDeSortie(*this)}});
  DeclarerArticleService(description, "CreerSurModele", "AMotifDeSortie", RuzBase(),
                         &MotifsDeSortie(*this));
}

}  // namespace calvane
