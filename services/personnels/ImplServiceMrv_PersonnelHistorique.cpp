#include "services/personnels/ImplServiceMrv_PersonnelHistorique.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/ServiceMrv_RelationEleveCompetence.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/competences/ServiceRelationEleveSousItem.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TTravauxAuteur TravauxDeAuteur(TBaseXi& ABase, uint8_t AGenreIndividu, uint32_t AIndividu) {
  TTravauxAuteur travaux;
  const auto genre = static_cast<TypeGenreIndividuAuteur>(AGenreIndividu);
  if (auto* competences = TableDeBaseSiPresente<TXiRelationEleveCompetence>(ABase))
    for (uint32_t ligne : *competences)
      if (competences->Donnees(ligne).GenreIndividu == genre &&
          competences->Donnees(ligne).NumeroIndividu == AIndividu)
        travaux.Competences.push_back(ligne);
  if (auto* sousItems = TableDeBaseSiPresente<TXiRelationEleveSousItem>(ABase))
    for (uint32_t ligne : *sousItems)
      if (sousItems->Donnees(ligne).GenreIndividu == genre &&
          sousItems->Donnees(ligne).NumeroIndividu == AIndividu)
        travaux.SousItems.push_back(ligne);
  if (auto* historiques = TableDeBaseSiPresente<TXiEvaluationHistorique>(ABase))
    for (uint32_t ligne : *historiques)
      if (historiques->Donnees(ligne).GenreIndividu == genre &&
          historiques->Donnees(ligne).NumeroIndividu == AIndividu)
        travaux.EvaluationsHistoriques.push_back(ligne);
  return travaux;
}

void TServicePersonnelHistorique::Creer(const std::string& ANom, const std::string& APrenom,
                                        uint32_t ANumeroCivilite, uint32_t ANumeroFonction,
                                        uint32_t& ANumeroCree) {
  auto& historiques = TableDeBase<TXiPersonnelHistorique>(Base());
  TypePersonnelHistorique historique = historiques.NouvelArticle();
  historique.Nom = ANom;
  historique.Prenom = APrenom;
  historique.NumeroCivilite = ANumeroCivilite;
  historique.NumeroFonction = ANumeroFonction;
  ANumeroCree = historiques.Creer(historique);
}

void TServicePersonnelHistorique::Supprimer(uint32_t ANumeroPersonnelHistorique) {
  auto& historiques = TableDeBase<TXiPersonnelHistorique>(Base());
  SupprimerArticleService(*this, historiques, ANumeroPersonnelHistorique, [&] {
    const TTravauxAuteur travaux =
        TravauxDeAuteur(Base(), GIA_PersonnelHistorique, ANumeroPersonnelHistorique);
    if (!travaux.EvaluationsHistoriques.empty())
      ServiceDe<IServiceEvaluationHistorique>(*this)->SupprimerTableau(
          travaux.EvaluationsHistoriques, OOT_ContinuerSiErreur);
    if (!travaux.Competences.empty())
      ServiceDe<IServiceRelationEleveCompetence>(*this)->ModifierIndividuTableau(
          travaux.Competences, GIA_Administratif, 0, OOT_ContinuerSiErreur);
    if (!travaux.SousItems.empty())
      ServiceDe<IServiceRelationEleveSousItem>(*this)->ModifierIndividuTableau(
          travaux.SousItems, GIA_Administratif, 0, OOT_ContinuerSiErreur);
  });
}

TRef<IResultat> TServicePersonnelHistorique::SupprimerTableau(
    const std::vector<uint32_t>& ATableauPersonnelsHistoriques,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauPersonnelsHistoriques, AOption,
                                 TableDeBase<TXiPersonnelHistorique>(Base()),
                                 [this](uint32_t AHistorique) { Supprimer(AHistorique); });
}

void TServicePersonnelHistorique::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePersonnelHistorique>(false, 10);
  DeclarerNumerosArticles(
      *proxy->GetInfoServiceInvocable(), NumerosArticlesServicePersonnelHistorique(), RuzBase(),
      {{"PersonnelHistorique", TableDeBaseSiPresente<TXiPersonnelHistorique>(Base())},
       {"Civilite", TableDeBaseSiPresente<TXiCivilite>(Base())},
       {"FonctionPersonnel", TableDeBaseSiPresente<TXiFonctionPersonnel>(Base())}});
}

void TServiceFonctionPersonnel::CreerSurModele(TypeFonctionPersonnel& AFonctionPersonnel,
                                               uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiFonctionPersonnel>(Base()).Creer(AFonctionPersonnel);
}

void TServiceFonctionPersonnel::Creer(const std::string& ANom,
                                      TypeGenreFonctionPersonnel AGenreFonction,
                                      uint32_t& ANumeroCree) {
  auto& fonctions = TableDeBase<TXiFonctionPersonnel>(Base());
  TypeFonctionPersonnel fonction = fonctions.NouvelArticle();
  fonction.Nom = ANom;
  fonction.GenreFonction = AGenreFonction;
  ANumeroCree = fonctions.Creer(fonction);
}

void TServiceFonctionPersonnel::ModifierTousLesChamps(
    uint32_t ANumeroFonctionPersonnel, TypeOrigineCreationFonctionPersonnel AOrigineCreation,
    const std::string& ANom, TypeGenreFonctionPersonnel AGenreFonction) {
  ModifierChampService(
      *this, TableDeBase<TXiFonctionPersonnel>(Base()), ANumeroFonctionPersonnel,
      [&](TypeFonctionPersonnel& AFonction) {
        AFonction.OrigineCreation = AOrigineCreation;
        AFonction.Nom = ANom;
        AFonction.GenreFonction = AGenreFonction;
      },
      true);
}

void TServiceFonctionPersonnel::ModifierNom(uint32_t ANumeroFonctionPersonnel,
                                            const std::string& ANom) {
  ModifierChampService(
      *this, TableDeBase<TXiFonctionPersonnel>(Base()), ANumeroFonctionPersonnel,
      [&](TypeFonctionPersonnel& AFonction) { AFonction.Nom = ANom; }, true);
}

void TServiceFonctionPersonnel::ModifierGenre(uint32_t ANumeroFonctionPersonnel,
                                              TypeGenreFonctionPersonnel AGenreFonction) {
  ModifierChampService(
      *this, TableDeBase<TXiFonctionPersonnel>(Base()), ANumeroFonctionPersonnel,
      [&](TypeFonctionPersonnel& AFonction) { AFonction.GenreFonction = AGenreFonction; }, true);
}

void TServiceFonctionPersonnel::Supprimer(uint32_t ANumeroFonctionPersonnel) {
  auto& fonctions = TableDeBase<TXiFonctionPersonnel>(Base());
  VerifierArticleSupprimable(*this, fonctions, ANumeroFonctionPersonnel);
  fonctions.Supprimer(ANumeroFonctionPersonnel);
}

TRef<IResultat> TServiceFonctionPersonnel::SupprimerTableau(
    const std::vector<uint32_t>& ATableauFonctionsPersonnel, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauFonctionsPersonnel, AOption,
                                 TableDeBase<TXiFonctionPersonnel>(Base()),
                                 [this](uint32_t AFonction) { Supprimer(AFonction); });
}

void TServiceFonctionPersonnel::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceFonctionPersonnel>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  auto* fonctions = TableDeBaseSiPresente<TXiFonctionPersonnel>(Base());
  DeclarerNumerosArticles(description, NumerosArticlesServiceFonctionPersonnel(), RuzBase(),
                          {{"FonctionPersonnel", fonctions}});
  DeclarerArticleService(description, "CreerSurModele", "AFonctionPersonnel", RuzBase(), fonctions);
}

}  // namespace calvane
