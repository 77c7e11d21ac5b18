#include "services/professeurs/ImplServiceMrv_FonctionProf.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiFonctionProf& Fonctions(TBaseXi& ABase) {
  return TableDeBase<TXiFonctionProf>(ABase);
}

}  // namespace

void TServiceFonctionProf::CreerSurModele(TypeFonctionProf& AFonctionProf, uint32_t& ANumeroCree) {
  ANumeroCree = Fonctions(Base()).Creer(AFonctionProf);
}

void TServiceFonctionProf::Creer(TypeOrigineCreationFonctionProf AOrigineCreation,
                                 const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypeFonctionProf fonction = Fonctions(Base()).NouvelArticle();
  fonction.OrigineCreation = AOrigineCreation;
  fonction.Libelle = ALibelle;
  ANumeroCree = Fonctions(Base()).Creer(fonction);
}

void TServiceFonctionProf::ModifierLibelle(uint32_t ANumeroFonctionProf,
                                           const std::string& ALibelle) {
  ModifierChampService(
      *this, Fonctions(Base()), ANumeroFonctionProf,
      [&](TypeFonctionProf& AFonction) { AFonction.Libelle = ALibelle; }, true);
}

void TServiceFonctionProf::Supprimer(uint32_t ANumeroFonctionProf) {
  TBaseXi& base = Base();
  Fonctions(base).VerifierArticleExiste(ANumeroFonctionProf, false);
  SupprimerArticleService(*this, Fonctions(base), ANumeroFonctionProf, [&] {
    if (const std::vector<uint32_t> professeurs = LignesTellesQue<TXiProfesseur>(
            base,
            [&](const TypeProfesseur& ALigne) {
              return ALigne.NumeroFonctionProf == ANumeroFonctionProf;
            });
        !professeurs.empty())
      ServiceDe<IServiceProfesseur>(*this)->ModifierFonctionProfTableau(professeurs, 0,
                                                                        OOT_AnnulerSiErreur);
  });
}

void TServiceFonctionProf::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Fonction"},
      {"Creer", "ANumeroCree", "Fonction"},
      {"ModifierLibelle", "ANumeroFonctionProf", "Fonction"},
      {"Supprimer", "ANumeroFonctionProf", "Fonction"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceFonctionProf>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, numeros, RuzBase(), {{"Fonction", &Fonctions(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "AFonctionProf", RuzBase(),
                         &Fonctions(Base()));
}

}  // namespace calvane
