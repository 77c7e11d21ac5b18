/*
 * Creates, edits and deletes the rows that tie an IdentCVL to two labels and a kind, in the
 * correspondence table of the service's own base. The batch operations hand each number to the
 * single-row method, so a change to how one row is edited or deleted carries over to them.
 * DeclarerProxies registers the interface and states, by operation and parameter name, which
 * arguments hold row numbers.
 */
#include "services/viescolaire/ImplServiceMrv_Correspondance.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// Looked up again at each use, so no method keeps a reference to the table between calls.
TXiCorrespondance& Correspondances(const TServiceBase& AService) {
  return TableDeBase<TXiCorrespondance>(AService.Base());
}

}  // namespace

void TServiceCorrespondance::Creer(uint32_t AIdentCVL, const std::string& ALibelle1Zav,
                                   const std::string& ALibelle2Zav,
                                   TypeCorrespondanceRessourceZav AGenre, uint32_t& ANumeroCree) {
  TypeCorrespondance ligne = Correspondances(*this).NouvelArticle();
  ligne.IdentCVL = AIdentCVL;
  ligne.Libelle1Zav = ALibelle1Zav;
  ligne.Libelle2Zav = ALibelle2Zav;
  ligne.Genre = AGenre;
  ANumeroCree = Correspondances(*this).Creer(ligne);
}

void TServiceCorrespondance::ModifierIdentCVL(uint32_t ANumeroCorrespondance, uint32_t AIdentCVL) {
  ModifierChampService(
      *this, Correspondances(*this), ANumeroCorrespondance,
      [&](TypeCorrespondance& ALigne) { ALigne.IdentCVL = AIdentCVL; }, true);
}

TRef<IResultat> TServiceCorrespondance::ModifierIdentCVLTableau(
    const std::vector<uint32_t>& ATableauCorrespondances, uint32_t AIdentCVL,
    TypeOptionOperationTableau AOption) {
  // The option serves twice: here it decides whether the batch runs inside a transaction, and in
  // the inner call how an item that fails is treated.
  return EnTransactionSiAnnulation(*this, AOption, [&]() -> TRef<IResultat> {
    return ModifierTableauService(
        ATableauCorrespondances, AOption, Correspondances(*this),
        [&](uint32_t ACorrespondance) { ModifierIdentCVL(ACorrespondance, AIdentCVL); });
  });
}

void TServiceCorrespondance::Supprimer(uint32_t ANumeroCorrespondance) {
  // The check comes first, so an unknown number stops here and the table is not asked to delete
  // it.
  Correspondances(*this).VerifierArticleExiste(ANumeroCorrespondance, false);
  Correspondances(*this).Supprimer(ANumeroCorrespondance);
}

TRef<IResultat> TServiceCorrespondance::SupprimerTableau(
    const std::vector<uint32_t>& ATableauCorrespondances, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauCorrespondances, AOption, Correspondances(*this),
                                 [&](uint32_t ACorrespondance) { Supprimer(ACorrespondance); });
}

void TServiceCorrespondance::DeclarerProxies() {
  // Plain strings the compiler cannot check against the interface: renaming an operation or a
  // parameter means changing it here too. The last column is a key of the table map passed below.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "Correspondance"},
      {"ModifierIdentCVL", "ANumeroCorrespondance", "Correspondance"},
      {"ModifierIdentCVLTableau", "ATableauCorrespondances.Elements", "Correspondance"},
      {"Supprimer", "ANumeroCorrespondance", "Correspondance"},
      {"SupprimerTableau", "ATableauCorrespondances.Elements", "Correspondance"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCorrespondance>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"Correspondance", &Correspondances(*this)}});
}

}  // namespace calvane
