#include "services/cahierdetexte/ImplServiceMrv_ModeleTravailAFaire.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiModeleTravailAFaire& TServiceModeleTravailAFaire::Modeles() const {
  return TableDeBase<TXiModeleTravailAFaire>(Base());
}

void TServiceModeleTravailAFaire::CreerSurModele(TypeModeleTravailAFaire& AModeleTravailAFaire,
                                                 uint32_t& ANumeroCree) {
  ANumeroCree = Modeles().Creer(AModeleTravailAFaire);
}

void TServiceModeleTravailAFaire::Creer(uint32_t ANumeroProfesseur, const std::string& ALibelle,
                                        TypeGenreTravailAFaire AGenreTAF, uint32_t& ANumeroCree) {
  TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, true);
  TypeModeleTravailAFaire modele = Modeles().NouvelArticle();
  modele.NumeroProfesseur = ANumeroProfesseur;
  modele.Libelle = ALibelle;
  modele.GenreTAF = AGenreTAF;
  ANumeroCree = Modeles().Creer(modele);
}

void TServiceModeleTravailAFaire::ModifierLibelle(uint32_t ANumeroModeleTravailAFaire,
                                                  const std::string& ALibelle) {
  ModifierChampService(
      *this, Modeles(), ANumeroModeleTravailAFaire,
      [&](TypeModeleTravailAFaire& AModele) { AModele.Libelle = ALibelle; }, true);
}

void TServiceModeleTravailAFaire::Supprimer(uint32_t ANumeroModeleTravailAFaire) {
  VerifierArticleSupprimable(*this, Modeles(), ANumeroModeleTravailAFaire);
  Modeles().Supprimer(ANumeroModeleTravailAFaire);
}

TRef<IResultat> TServiceModeleTravailAFaire::SupprimerTableau(
    const std::vector<uint32_t>& ATableauModelesTravailAFaire, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauModelesTravailAFaire, AOption, Modeles(),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceModeleTravailAFaire::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceModeleTravailAFaire>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TRuzBase& image = RuzBase();
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", image, &Modeles());
  DeclarerNumeroArticleService(description, "Creer", "ANumeroProfesseur", image,
                               TableDeBaseSiPresente<TXiProfesseur>(Base()));
  for (const char* methode : {"ModifierLibelle", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroModeleTravailAFaire", image,
                                 &Modeles());
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauModelesTravailAFaire.Elements", image, &Modeles());
  DeclarerArticleService(description, "CreerSurModele", "AModeleTravailAFaire", image, &Modeles());
}

}  // namespace calvane
