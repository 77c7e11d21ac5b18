#include "services/contacts/ImplServiceMrv_Civilite.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/ServiceMaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/personnels/ServiceMrv_InspecteurPedagogique.h"
#include "services/personnels/ServiceMrv_Personnel.h"
#include "services/responsables/ServiceMrv_ResponsableGEP.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/responsables/ServiceResponsable.h"

namespace calvane {

namespace {

// The rows of table X that hold the civility; none without the table.
template <class X>
std::vector<uint32_t> Titulaires(TBaseXi& ABase, TXiCivilite& ACivilites, uint32_t ACivilite) {
  auto* table = TableDeBaseSiPresente<X>(ABase);
  if (!table) return {};
  return ACivilites.ArticlesReferencantDepuisTable(ACivilite, table);
}

void VerifierResultat(const TRef<IResultat>& AResultat) {
  if (AResultat && AResultat->EstErreur()) throw EResultat(AResultat);
}

// The holders of table X lose the civility in one array call of their service S.
template <class X, class S>
void RetirerCivilite(const TServiceBase& AService, TXiCivilite& ACivilites, uint32_t ACivilite) {
  const std::vector<uint32_t> titulaires = Titulaires<X>(AService.Base(), ACivilites, ACivilite);
  if (titulaires.empty()) return;
  VerifierResultat(
      ServiceDe<S>(AService)->ModifierCiviliteTableau(titulaires, 0, OOT_AnnulerSiErreur));
}

}  // namespace

void TServiceCivilite::CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiCivilite>(Base()).Creer(ACivilite);
}

void TServiceCivilite::Creer(const std::string& ANomCivilite, uint32_t& ANumeroCree) {
  auto& civilites = TableDeBase<TXiCivilite>(Base());
  TypeCivilite civilite = civilites.NouvelArticle();
  civilite.OrigineCreation = OCC_Utilisateur;
  civilite.Nom = ANomCivilite;
  ANumeroCree = civilites.Creer(civilite);
}

void TServiceCivilite::ModifierNom(uint32_t ANumeroCivilite, const std::string& ANom) {
  ModifierChampService(
      *this, TableDeBase<TXiCivilite>(Base()), ANumeroCivilite,
      [&](TypeCivilite& ACivilite) { ACivilite.Nom = ANom; }, true);
}

void TServiceCivilite::ModifierOrigineCreation(uint32_t ANumeroCivilite,
                                               TypeOrigineCreationCivilite AOrigineCreation) {
  ModifierChampService(
      *this, TableDeBase<TXiCivilite>(Base()), ANumeroCivilite,
      [&](TypeCivilite& ACivilite) { ACivilite.OrigineCreation = AOrigineCreation; }, true);
}

void TServiceCivilite::Supprimer(uint32_t ANumeroCivilite) {
  TBaseXi& base = Base();
  auto& civilites = TableDeBase<TXiCivilite>(base);
  SupprimerArticleService(*this, civilites, ANumeroCivilite, [&] {
    RetirerCivilite<TXiInspecteurPedagogique, IServiceInspecteurPedagogique>(*this, civilites,
                                                                             ANumeroCivilite);
    RetirerCivilite<TXiResponsable, IServiceResponsable>(*this, civilites, ANumeroCivilite);
    RetirerCivilite<TXiEleve, IServiceEleve>(*this, civilites, ANumeroCivilite);
    RetirerCivilite<TXiPersonnel, IServicePersonnel>(*this, civilites, ANumeroCivilite);
    RetirerCivilite<TXiProfesseur, IServiceProfesseur>(*this, civilites, ANumeroCivilite);
    RetirerCivilite<TXiResponsableGEP, IServiceResponsableGEP>(*this, civilites, ANumeroCivilite);
    RetirerCivilite<TXiMaitreDeStage, IServiceMaitreDeStage>(*this, civilites, ANumeroCivilite);
  });
}

void TServiceCivilite::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCivilite>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* civilites = &TableDeBase<TXiCivilite>(Base());
  DeclarerArticleService(description, "CreerSurModele", "ACivilite", RuzBase(), civilites);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), civilites);
  for (const char* methode : {"ModifierNom", "ModifierOrigineCreation", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCivilite", RuzBase(), civilites);
}

}  // namespace calvane
