/*
 * Manages the ready-made texts, each tied to a family and a teacher number. Creation takes a full
 * row or separate fields, and a change touches the text alone. Deleting a list goes back through
 * the single deletion, so both follow the same path. Tables are found from Base() on each call,
 * and DeclarerProxies describes the interface and the tables its numbers refer to.
 */
#include "services/notation/ImplServiceMrv_AppreciationGenerique.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

// Takes the family and teacher numbers from the model without the checks that Creer makes on them.
void TServiceAppreciationGenerique::CreerSurModele(
    TypeAppreciationGenerique& AAppreciationGenerique, uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiAppreciationGenerique>(Base()).Creer(AAppreciationGenerique);
}

void TServiceAppreciationGenerique::Creer(uint32_t ANumeroFamilleGenerique,
                                          const std::string& ALibelle, uint32_t ANumeroProfesseur,
                                          uint32_t& ANumeroCree) {
  // Family and teacher are checked before the row is built, so an exception leaves nothing half
  // created. The flags differ: false for the family, true for the teacher.
  TableDeBase<TXiFamilleGenerique>(Base()).VerifierArticleExiste(ANumeroFamilleGenerique, false);
  TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, true);
  auto& table = TableDeBase<TXiAppreciationGenerique>(Base());
  TypeAppreciationGenerique appreciation = table.NouvelArticle();
  appreciation.NumeroFamilleGenerique = ANumeroFamilleGenerique;
  appreciation.Libelle = ALibelle;
  appreciation.NumeroProfesseur = ANumeroProfesseur;
  ANumeroCree = table.Creer(appreciation);
}

void TServiceAppreciationGenerique::ModifierLibelle(uint32_t ANumeroAppreciationGenerique,
                                                    const std::string& ALibelle) {
  // The lambda captures ALibelle by reference, so it is valid only for the length of this call. It
  // sets the text and leaves family and teacher alone.
  ModifierChampService(
      *this, TableDeBase<TXiAppreciationGenerique>(Base()), ANumeroAppreciationGenerique,
      [&](TypeAppreciationGenerique& AAppreciation) { AAppreciation.Libelle = ALibelle; });
}

void TServiceAppreciationGenerique::Supprimer(uint32_t ANumeroAppreciationGenerique, bool) {
  auto& table = TableDeBase<TXiAppreciationGenerique>(Base());
  table.VerifierArticleExiste(ANumeroAppreciationGenerique, false);
  table.Supprimer(ANumeroAppreciationGenerique);
}

TRef<IResultat> TServiceAppreciationGenerique::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAppreciationGeneriques,
    TypeOptionOperationTableau AOption) {
  // Each deletion goes through Supprimer, so its existence check holds for lists too; AOption goes
  // to the helper, whose result is returned unchanged.
  return SupprimerTableauService(ATableauAppreciationGeneriques, AOption,
                                 TableDeBase<TXiAppreciationGenerique>(Base()),
                                 [&](uint32_t AAppreciation) { Supprimer(AAppreciation, false); });
}

void TServiceAppreciationGenerique::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAppreciationGenerique>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* table = &TableDeBase<TXiAppreciationGenerique>(Base());
  DeclarerNumerosArticles(description, NumerosArticlesServiceAppreciationGenerique(), RuzBase(),
                          {{"AppreciationGenerique", table},
                           {"FamilleGenerique", TableDeBaseSiPresente<TXiFamilleGenerique>(Base())},
                           {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())}});
  // CreerSurModele is the one method here that takes a whole row, so its parameter is declared as
  // an article rather than as a number.
  DeclarerArticleService(description, "CreerSurModele", "AAppreciationGenerique", RuzBase(), table);
}

}  // namespace calvane
