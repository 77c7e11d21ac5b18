#include "services/enseignement/ImplServiceMrv_SousMatiere.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/notation/ServiceService.h"

namespace calvane {

void TServiceSousMatiere::CreerSurModele(TypeSousMatiere& ASousMatiere, uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiSousMatiere>(Base()).Creer(ASousMatiere);
}

void TServiceSousMatiere::CreerDeMatiere(uint32_t ANumeroMatiere, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TypeMatiere matiere;
  TableDeBase<TXiMatiere>(Base()).LireArticle(ANumeroMatiere, matiere);
  if (matiere.Libelle.empty()) return;
  ANumeroCree = TableDeBase<TXiSousMatiere>(Base()).ChercherParMatiereEtLibelle(
      ANumeroMatiere, matiere.Libelle, false);
  if (ANumeroCree == 0) Creer(ANumeroMatiere, matiere.Libelle, ANumeroCree);
}

void TServiceSousMatiere::Creer(uint32_t ANumeroMatiereMere, const std::string& ALibelleSousMatiere,
                                uint32_t& ANumeroCree) {
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiereMere, false);
  auto& sousMatieres = TableDeBase<TXiSousMatiere>(Base());
  TypeSousMatiere sousMatiere = sousMatieres.NouvelArticle();
  sousMatiere.NumeroMatiereMere = ANumeroMatiereMere;
  sousMatiere.Libelle = ALibelleSousMatiere;
  ANumeroCree = sousMatieres.Creer(sousMatiere);
}

void TServiceSousMatiere::Modifier(uint32_t ANumeroSousMatiere, TypeSousMatiere& ASousMatiere) {
  ModifierArticleService(*this, TableDeBase<TXiSousMatiere>(Base()), ANumeroSousMatiere,
                         ASousMatiere, false);
}

void TServiceSousMatiere::ModifierLibelle(uint32_t ANumeroSousMatiere,
                                          const std::string& ALibelle) {
  ModifierChampService(*this, TableDeBase<TXiSousMatiere>(Base()), ANumeroSousMatiere,
                       [&](TypeSousMatiere& ASousMatiere) { ASousMatiere.Libelle = ALibelle; });
}

void TServiceSousMatiere::Supprimer(uint32_t ANumeroSousMatiere) {
  auto& sousMatieres = TableDeBase<TXiSousMatiere>(Base());
  sousMatieres.VerifierArticleExiste(ANumeroSousMatiere, false);
  EnTransaction([&]() -> TRef<IResultat> {
    auto& services = TableDeBase<TXiService>(Base());
    // A family goes with its topmost member: its sub-services follow it.
    const std::vector<uint32_t> racines =
        services.GarderServicesRacines(services.ListerServicesDeLaSousMatiere(ANumeroSousMatiere));
    if (!racines.empty())
      ServiceDe<IServiceService>(*this)->SupprimerTableau(racines, false, OOT_AnnulerSiErreur);
    sousMatieres.Supprimer(ANumeroSousMatiere);
    return {};
  });
}

TRef<IResultat> TServiceSousMatiere::SupprimerTableau(
    const std::vector<uint32_t>& ATableauSousMatieres, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauSousMatieres, AOption, TableDeBase<TXiSousMatiere>(Base()),
                                 [&](uint32_t ASousMatiere) { Supprimer(ASousMatiere); });
}

void TServiceSousMatiere::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceSousMatiere>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* sousMatieres = &TableDeBase<TXiSousMatiere>(Base());
  const TXiClientServeur_* matieres = &TableDeBase<TXiMatiere>(Base());
  DeclarerArticleService(description, "CreerSurModele", "ASousMatiere", RuzBase(), sousMatieres);
  DeclarerArticleService(description, "Modifier", "ASousMatiere", RuzBase(), sousMatieres);
  for (const char* methode : {"CreerSurModele", "CreerDeMatiere", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), sousMatieres);
  DeclarerNumeroArticleService(description, "CreerDeMatiere", "ANumeroMatiere", RuzBase(),
                               matieres);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroMatiereMere", RuzBase(), matieres);
  for (const char* methode : {"Modifier", "ModifierLibelle", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroSousMatiere", RuzBase(),
                                 sousMatieres);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauSousMatieres.Elements",
                               RuzBase(), sousMatieres);
}

}  // namespace calvane
