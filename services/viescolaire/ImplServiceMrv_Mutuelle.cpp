#include "services/viescolaire/ImplServiceMrv_Mutuelle.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Mutuelle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/viescolaire/ServiceListeEleve.h"

namespace calvane {

TXiMutuelle& TServiceMutuelle::Lignes() const {
  return TableDeBase<TXiMutuelle>(Base());
}

void TServiceMutuelle::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreerLibelleListeEleve(*this, Lignes(), &TypeMutuelle::Nom, ANom);
}

void TServiceMutuelle::ModifierNom(uint32_t ANumeroMutuelle, const std::string& ANom) {
  ModifierLibelleListeEleve(*this, Lignes(), &TypeMutuelle::Nom, ANumeroMutuelle, ANom);
}

void TServiceMutuelle::Supprimer(uint32_t ANumeroMutuelle) {
  SupprimerDeListeEleve(
      *this, Lignes(), ANumeroMutuelle,
      [&] { return TableDeBase<TXiEleve>(Base()).ElevesDeMutuelle(ANumeroMutuelle); },
      [&](const std::vector<uint32_t>& AEleves) {
        return ServiceDe<IServiceEleve>(*this)->ModifierMutuelleTableau(AEleves, 0,
                                                                        OOT_AnnulerSiErreur);
      });
}

TRef<IResultat> TServiceMutuelle::SupprimerTableau(const std::vector<uint32_t>& ATableauMutuelles,
                                                   TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauMutuelles, AOption, Lignes(),
                                   [&](uint32_t ANumero) { Supprimer(ANumero); });
  });
}

void TServiceMutuelle::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "Mutuelle"},
      {"ModifierNom", "ANumeroMutuelle", "Mutuelle"},
      {"Supprimer", "ANumeroMutuelle", "Mutuelle"},
      {"SupprimerTableau", "ATableauMutuelles.Elements", "Mutuelle"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceMutuelle>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"Mutuelle", &Lignes()}});
}

}  // namespace calvane
