/*
 * Keeps the list of reasons and the pupils that refer to it consistent with each other. Creation
 * and relabelling go to shared list helpers, which are told through a member pointer that Libelle
 * is the field to write. Deletion of a reason first looks for the pupils holding it and resets
 * them through the pupil service. The array deletion repeats the single one, and the proxies
 * declare which parameters carry reason numbers.
 */
#include "services/viescolaire/ImplServiceMrv_RaisonNonCotisationMutuelle.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/viescolaire/ServiceListeEleve.h"

namespace calvane {

TXiRaisonNonCotisationMutuelle& TServiceRaisonNonCotisationMutuelle::Lignes() const {
  return TableDeBase<TXiRaisonNonCotisationMutuelle>(Base());
}

void TServiceRaisonNonCotisationMutuelle::Creer(const std::string& ALibelle,
                                                uint32_t& ANumeroCree) {
  ANumeroCree =
      CreerLibelleListeEleve(*this, Lignes(), &TypeRaisonNonCotisationMutuelle::Libelle, ALibelle);
}

void TServiceRaisonNonCotisationMutuelle::ModifierLibelle(
    uint32_t ANumeroRaisonNonCotisationMutuelle, const std::string& ALibelle) {
  ModifierLibelleListeEleve(*this, Lignes(), &TypeRaisonNonCotisationMutuelle::Libelle,
                            ANumeroRaisonNonCotisationMutuelle, ALibelle);
}

void TServiceRaisonNonCotisationMutuelle::Supprimer(uint32_t ANumeroRaisonNonCotisationMutuelle) {
  // The helper receives the deletion in two parts: one lambda finds the pupils concerned, the
  // other changes them.
  SupprimerDeListeEleve(
      *this, Lignes(), ANumeroRaisonNonCotisationMutuelle,
      [&] {
        return TableDeBase<TXiEleve>(Base()).ElevesDeRaisonNonCotisationMutuelle(
            ANumeroRaisonNonCotisationMutuelle);
      },
      [&](const std::vector<uint32_t>& AEleves) {
        // Reason 0 means none, so a pupil who held reason 4 ends with 0 when 4 is deleted.
        return ServiceDe<IServiceEleve>(*this)->ModifierRaisonNonCotisationMutuelleTableau(
            AEleves, 0, OOT_AnnulerSiErreur);
      });
}

TRef<IResultat> TServiceRaisonNonCotisationMutuelle::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRaisonsNonCotisationMutuelle,
    TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    // Each number goes through Supprimer, so pupils are released here just as for a single
    // deletion.
    return SupprimerTableauService(ATableauRaisonsNonCotisationMutuelle, AOption, Lignes(),
                                   [&](uint32_t ANumero) { Supprimer(ANumero); });
  });
}

void TServiceRaisonNonCotisationMutuelle::DeclarerProxies() {
  // The third field is a key that must match the name paired with the table in the call below.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "RaisonNonCotisationMutuelle"},
      {"ModifierLibelle", "ANumeroRaisonNonCotisationMutuelle", "RaisonNonCotisationMutuelle"},
      {"Supprimer", "ANumeroRaisonNonCotisationMutuelle", "RaisonNonCotisationMutuelle"},
      {"SupprimerTableau", "ATableauRaisonsNonCotisationMutuelle.Elements",
       "RaisonNonCotisationMutuelle"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRaisonNonCotisationMutuelle>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"RaisonNonCotisationMutuelle", &Lignes()}});
}

}  // namespace calvane
