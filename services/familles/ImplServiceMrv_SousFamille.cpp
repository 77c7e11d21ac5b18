/*
 * Creates, renames and deletes sub-families, and describes the row numbers in these calls. A
 * deletion first removes the memberships through the membership service, then the sub-family
 * itself, in one transaction. The array deletion repeats the single one per number, so both follow
 * the same path.
 */
#include "services/familles/ImplServiceMrv_SousFamille.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/familles/ServiceRelationFamille.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiSousFamille& TServiceSousFamille::SousFamilles() const {
  return TableDeBase<TXiSousFamille>(Base());
}

// The row starts from NouvelArticle, so fields other than the name and the family keep the values
// they are given there.
void TServiceSousFamille::Creer(const std::string& ANom, uint32_t ANumeroFamille,
                                uint32_t& ANumeroCree) {
  TypeSousFamille sousFamille = SousFamilles().NouvelArticle();
  sousFamille.Nom = ANom;
  sousFamille.NumeroFamille = ANumeroFamille;
  ANumeroCree = SousFamilles().Creer(sousFamille);
}

void TServiceSousFamille::ModifierNom(uint32_t ANumeroSousFamille, const std::string& ANom) {
  ModifierChampService(*this, SousFamilles(), ANumeroSousFamille,
                       [&](TypeSousFamille& ASousFamille) { ASousFamille.Nom = ANom; });
}

// The existence check is the first step inside the transaction, ahead of the membership search, so
// an unknown number stops the deletion before anything is removed.
void TServiceSousFamille::Supprimer(uint32_t ANumeroSousFamille) {
  EnTransaction([&]() -> TRef<IResultat> {
    SousFamilles().VerifierArticleExiste(ANumeroSousFamille, false);
    // Its members leave the family with it.
    if (const auto membres =
            TableDeBase<TXiRelationFamille>(Base()).NumerosDeSousFamille(ANumeroSousFamille);
        !membres.empty())
      ServiceDe<IServiceRelationFamille>(*this)->SupprimerTableau(membres, OOT_AnnulerSiErreur);
    // Comes after the memberships, which refer to this number and would otherwise outlive their
    // sub-family.
    SousFamilles().Supprimer(ANumeroSousFamille);
    return {};
  });
}

// Deleting through the table directly would skip the memberships; the lambda therefore calls
// Supprimer, which opens its own transaction for each sub-family.
TRef<IResultat> TServiceSousFamille::SupprimerTableau(
    const std::vector<uint32_t>& ATableauSousFamilles, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauSousFamilles, AOption, SousFamilles(),
      [&](uint32_t ASousFamille) { Supprimer(ASousFamille); }, false);
}

void TServiceSousFamille::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceSousFamille>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* sousFamilles = &SousFamilles();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), sousFamilles);
  // This number belongs to the family table, unlike the others declared here, which are numbers of
  // sub-families.
  DeclarerNumeroArticleService(description, "Creer", "ANumeroFamille", RuzBase(),
                               &TableDeBase<TXiFamille>(Base()));
  for (const char* methode : {"ModifierNom", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroSousFamille", RuzBase(),
                                 sousFamilles);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauSousFamilles.Elements",
                               RuzBase(), sousFamilles);
}

}  // namespace calvane
