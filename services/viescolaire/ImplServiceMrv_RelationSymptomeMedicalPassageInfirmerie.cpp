/*
 * Adds and removes the links between an infirmary visit and a medical symptom, one row per link.
 * Each operation fetches the table through LiensSymptomes, and the batch deletion repeats the
 * single one. Neither the visit nor the symptom is modified.
 */
#include "services/viescolaire/ImplServiceMrv_RelationSymptomeMedicalPassageInfirmerie.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// Kept out of the class, so it takes the base as a parameter.
TXiRelationSymptomeMedicalPassageInfirmerie& LiensSymptomes(TBaseXi& ABase) {
  return TableDeBase<TXiRelationSymptomeMedicalPassageInfirmerie>(ABase);
}

}  // namespace

void TServiceRelationSymptomeMedicalPassageInfirmerie::CreerSymptomeMedicalPassageInfirmerie(
    uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroSymptomeMedical, uint32_t& ANumeroCree) {
  // The row starts from NouvelArticle, so fields other than the two numbers keep the values the
  // table gives a new row.
  TypeRelationSymptomeMedicalPassageInfirmerie lien = LiensSymptomes(Base()).NouvelArticle();
  lien.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
  lien.NumeroSymptomeMedical = ANumeroSymptomeMedical;
  ANumeroCree = LiensSymptomes(Base()).Creer(lien);
}

void TServiceRelationSymptomeMedicalPassageInfirmerie::SupprimerSymptomeMedicalPassageInfirmerie(
    uint32_t ANumeroRelationSymptomeMedicalPassageInfirmerie) {
  // Existence is the one condition tested before the deletion; the check comes first so that an
  // unknown number fails here and not in Supprimer.
  LiensSymptomes(Base()).VerifierArticleExiste(ANumeroRelationSymptomeMedicalPassageInfirmerie,
                                               false);
  LiensSymptomes(Base()).Supprimer(ANumeroRelationSymptomeMedicalPassageInfirmerie);
}

TRef<IResultat> TServiceRelationSymptomeMedicalPassageInfirmerie::SupprimerTableauPassageSymptomes(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // Passing through the single deletion gives each number the same existence check; AOption tells
  // the helper how to treat a failure.
  return SupprimerTableauService(
      ATableauRelations, AOption, LiensSymptomes(Base()),
      [&](uint32_t ALien) { SupprimerSymptomeMedicalPassageInfirmerie(ALien); });
}

void TServiceRelationSymptomeMedicalPassageInfirmerie::DeclarerProxies() {
  // The third name of an entry is a key of the map below, so a new table must be added in both
  // places.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSymptomeMedicalPassageInfirmerie", "ANumeroPassageInfirmerie", "PassageInfirmerie"},
      {"CreerSymptomeMedicalPassageInfirmerie", "ANumeroSymptomeMedical", "SymptomeMedical"},
      {"CreerSymptomeMedicalPassageInfirmerie", "ANumeroCree", "Lien"},
      {"SupprimerSymptomeMedicalPassageInfirmerie",
       "ANumeroRelationSymptomeMedicalPassageInfirmerie", "Lien"},
      {"SupprimerTableauPassageSymptomes", "ATableauRelations.Elements", "Lien"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationSymptomeMedicalPassageInfirmerie>(false, 10);
  // The visit and symptom tables are looked up with the variant that can return null, so the
  // service can be declared on a base that lacks them; the link table is required.
  DeclarerNumerosArticles(
      *proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
      {{"Lien", &LiensSymptomes(Base())},
       {"PassageInfirmerie", TableDeBaseSiPresente<TXiPassageInfirmerie>(Base())},
       {"SymptomeMedical", TableDeBaseSiPresente<TXiSymptomeMedical>(Base())}});
}

}  // namespace calvane
