#include "services/internet/ImplServiceMrv_LiveEduUtilisateur.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ServiceCP_LiveEdu.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceLiveEduUtilisateur() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerLiveEduProfesseur", "ANumeroProfesseur", "Professeur"},
      {"CreerLiveEduEleve", "ANumeroEleve", "Eleve"},
      {"CreerLiveEduResponsable", "ANumeroResponsable", "Responsable"},
      {"CreerLiveEduPersonnel", "ANumeroPersonnel", "Personnel"}};
  return numeros;
}

}  // namespace

template <class X>
void TServiceLiveEduUtilisateur::CreerPour(uint32_t ANumero, const std::string& AEmail,
                                           const TypeMotDePasseChiffre& AMotDePasse) {
  auto& personnes = TableDeBase<X>(Base());
  VerifierArticleModifiable(*this, personnes, ANumero);
  typename X::TypeArticle personne;
  personnes.LireArticle(ANumero, personne);
  EnTransaction([&]() -> TRef<IResultat> {
    uint32_t compte = 0;
    ServiceDe<IServiceLiveEdu>(*this)->Creer(AEmail, AMotDePasse, compte);
    personne.NumeroLiveEdu = compte;
    personnes.Modifier(ANumero, personne);
    return {};
  });
}

void TServiceLiveEduUtilisateur::CreerLiveEduProfesseur(uint32_t ANumeroProfesseur,
                                                        const std::string& AEmail,
                                                        const TypeMotDePasseChiffre& AMotDePasse) {
  CreerPour<TXiProfesseur>(ANumeroProfesseur, AEmail, AMotDePasse);
}

void TServiceLiveEduUtilisateur::CreerLiveEduEleve(uint32_t ANumeroEleve, const std::string& AEmail,
                                                   const TypeMotDePasseChiffre& AMotDePasse) {
  CreerPour<TXiEleve>(ANumeroEleve, AEmail, AMotDePasse);
}

void TServiceLiveEduUtilisateur::CreerLiveEduResponsable(uint32_t ANumeroResponsable,
                                                         const std::string& AEmail,
                                                         const TypeMotDePasseChiffre& AMotDePasse) {
  CreerPour<TXiResponsable>(ANumeroResponsable, AEmail, AMotDePasse);
}

void TServiceLiveEduUtilisateur::CreerLiveEduPersonnel(uint32_t ANumeroPersonnel,
                                                       const std::string& AEmail,
                                                       const TypeMotDePasseChiffre& AMotDePasse) {
  CreerPour<TXiPersonnel>(ANumeroPersonnel, AEmail, AMotDePasse);
}

void TServiceLiveEduUtilisateur::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceLiveEduUtilisateur>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServiceLiveEduUtilisateur(), RuzBase(),
                          {{"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())},
                           {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
                           {"Responsable", TableDeBaseSiPresente<TXiResponsable>(Base())},
                           {"Personnel", TableDeBaseSiPresente<TXiPersonnel>(Base())}});
}

}  // namespace calvane
