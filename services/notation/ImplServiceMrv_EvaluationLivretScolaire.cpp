#include "services/notation/ImplServiceMrv_EvaluationLivretScolaire.h"

#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiEvaluationLivretScolaire& TServiceEvaluationLivretScolaire::Evaluations() const {
  return TableDeBase<TXiEvaluationLivretScolaire>(Base());
}

bool TServiceEvaluationLivretScolaire::ItemDesAutresEnseignements(uint32_t AItem) const {
  TypeItemLivretScolaire item;
  TableDeBase<TXiItemLivretScolaire>(Base()).LireArticle(AItem, item);
  TypeEnseignementLivretScolaire enseignement;
  TableDeBase<TXiEnseignementLivretScolaire>(Base()).LireArticle(
      item.NumeroEnseignementLivretScolaire, enseignement);
  return enseignement.GenreEnseignement == EnsAutres;
}

void TServiceEvaluationLivretScolaire::Creer(uint32_t ANumeroEleve,
                                             uint32_t ANumeroItemLivretScolaire,
                                             int32_t AEvaluation, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  if (ItemDesAutresEnseignements(ANumeroItemLivretScolaire)) return;
  TypeEvaluationLivretScolaire evaluation = Evaluations().NouvelArticle();
  evaluation.NumeroEleve = ANumeroEleve;
  evaluation.NumeroItemLivretScolaire = ANumeroItemLivretScolaire;
  evaluation.Evaluation = AEvaluation;
  ANumeroCree = Evaluations().Creer(evaluation);
}

TRef<IResultat> TServiceEvaluationLivretScolaire::CreerTableau(
    const std::vector<uint32_t>& ATableauEleve, uint32_t ANumeroItemLivretScolaire,
    int32_t AEvaluation, TypeOptionOperationTableau AOption, std::vector<uint32_t>& ANumerosCrees) {
  ANumerosCrees.clear();
  std::set<uint32_t> crees;
  EnTransactionSiAnnulation(*this, AOption, [&] {
    return CreerTableauService(ATableauEleve, AOption, Evaluations(), [&](uint32_t AEleve) {
      uint32_t numero = 0;
      Creer(AEleve, ANumeroItemLivretScolaire, AEvaluation, numero);
      if (numero != 0) crees.insert(numero);
    });
  });
  ANumerosCrees.assign(crees.begin(), crees.end());
  return {};
}

void TServiceEvaluationLivretScolaire::Modifier(uint32_t ANumeroEvaluationLivretScolaire,
                                                int32_t AEvaluation) {
  VerifierArticleModifiable(*this, Evaluations(), ANumeroEvaluationLivretScolaire);
  TypeEvaluationLivretScolaire evaluation;
  Evaluations().LireArticle(ANumeroEvaluationLivretScolaire, evaluation);
  if (ItemDesAutresEnseignements(evaluation.NumeroItemLivretScolaire)) return;
  evaluation.Evaluation = AEvaluation;
  Evaluations().Modifier(ANumeroEvaluationLivretScolaire, evaluation);
}

TRef<IResultat> TServiceEvaluationLivretScolaire::ModifierTableau(
    const std::vector<uint32_t>& ATableauEvaluation, int32_t AEvaluation,
    TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(
        ATableauEvaluation, AOption, Evaluations(),
        [&](uint32_t AEvaluationLivret) { Modifier(AEvaluationLivret, AEvaluation); });
  });
}

void TServiceEvaluationLivretScolaire::Supprimer(uint32_t ANumeroEvaluationLivretScolaire) {
  VerifierArticleSupprimable(*this, Evaluations(), ANumeroEvaluationLivretScolaire);
  Evaluations().Supprimer(ANumeroEvaluationLivretScolaire);
}

TRef<IResultat> TServiceEvaluationLivretScolaire::SupprimerTableau(
    const std::vector<uint32_t>& ATableauEvaluationLivretScolaire,
    TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauEvaluationLivretScolaire, AOption, Evaluations(),
                                   [&](uint32_t AEvaluation) { Supprimer(AEvaluation); });
  });
}

void TServiceEvaluationLivretScolaire::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceEvaluationLivretScolaire>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* evaluations = &Evaluations();
  const TXiClientServeur_* eleves = &TableDeBase<TXiEleve>(Base());
  const TXiClientServeur_* items = &TableDeBase<TXiItemLivretScolaire>(Base());
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEleve", RuzBase(), eleves);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroItemLivretScolaire", RuzBase(), items);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), evaluations);
  DeclarerNumeroArticleService(description, "CreerTableau", "ATableauEleve.Elements", RuzBase(),
                               eleves);
  DeclarerNumeroArticleService(description, "CreerTableau", "ANumeroItemLivretScolaire", RuzBase(),
                               items);
  DeclarerNumeroArticleService(description, "CreerTableau", "ANumerosCrees.Elements", RuzBase(),
                               evaluations);
  for (const char* methode : {"Modifier", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroEvaluationLivretScolaire", RuzBase(),
                                 evaluations);
  DeclarerNumeroArticleService(description, "ModifierTableau", "ATableauEvaluation.Elements",
                               RuzBase(), evaluations);
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauEvaluationLivretScolaire.Elements", RuzBase(), evaluations);
}

}  // namespace calvane
