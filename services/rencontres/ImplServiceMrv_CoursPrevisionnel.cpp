#include "services/rencontres/ImplServiceMrv_CoursPrevisionnel.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiCoursPrevisionnel& TServiceCoursPrevisionnel::Cours() const {
  return TableDeBase<TXiCoursPrevisionnel>(Base());
}

void TServiceCoursPrevisionnel::Recomposer(TypeCoursPrevisionnel& ACours, TypeDuree ADureeClasse,
                                           TypeDuree ADureeDedoublee,
                                           TypeDuree ADureeReduite) const {
  const auto* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesPrevisionnels>();
  if (!requetes) throw Exception("Requêtes du prévisionnel absentes");
  TypeListeCompositionCoursPrev reduite;
  TypeListeCompositionCoursPrev dedoublee;
  TypeListeCompositionCoursPrev classe;
  requetes->DecomposerDuree(ADureeReduite, false, reduite);
  requetes->DecomposerDuree(ADureeDedoublee, true, dedoublee);
  requetes->DecomposerDuree(ADureeClasse, false, classe);
  TXiCoursPrevisionnel::FusionnerCompositions(ACours, reduite, dedoublee, classe);
}

void TServiceCoursPrevisionnel::CreerSurModele(TypeCoursPrevisionnel& ACoursPrevisionnel,
                                               uint32_t& ANumeroCree) {
  ANumeroCree = Cours().Creer(ACoursPrevisionnel);
}

void TServiceCoursPrevisionnel::Creer(uint32_t ANumeroNiveau, uint32_t ANumeroService,
                                      uint32_t ANumeroAlignement, uint32_t& ANumeroCree) {
  TypeCoursPrevisionnel cours = Cours().NouvelArticle();
  cours.NumeroNiveau = ANumeroNiveau;
  cours.NumeroServicePrev = ANumeroService;
  cours.NumeroAlignementPrev = ANumeroAlignement;
  ANumeroCree = Cours().Creer(cours);
}

void TServiceCoursPrevisionnel::CreerPourService(uint32_t ANumeroService,
                                                 uint32_t ANumeroAlignement,
                                                 uint32_t& ANumeroCree) {
  auto& services = TableDeBase<TXiServicePrevisionnel>(Base());
  TypeServicePrevisionnel service;
  services.LireArticle(ANumeroService, service);
  const double total = static_cast<double>(service.DureeClasse) +
                       static_cast<double>(service.DureeDedoublee) +
                       static_cast<double>(service.DureeReduite);
  if (service.EstPere || !(total > 0)) return;
  TypeCoursPrevisionnel cours = Cours().NouvelArticle();
  auto& classes = TableDeBase<TXiClassePrev>(Base());
  if (ANumeroAlignement != 0) {
    uint32_t niveau =
        TRequetesPrevisionnels::NiveauDAlignement(services, classes, ANumeroAlignement);
    if (niveau == TRequetesPrevisionnels::kNiveauIllisible) niveau = 0;
    cours.NumeroNiveau = niveau;
    cours.NumeroAlignementPrev = ANumeroAlignement;
  } else {
    cours.NumeroNiveau = classes.Donnees(service.NumeroClassePrev).NumeroNiveau;
    cours.NumeroServicePrev = ANumeroService;
  }
  Recomposer(cours, service.DureeClasse, service.DureeDedoublee, service.DureeReduite);
  ANumeroCree = Cours().Creer(cours);
}

void TServiceCoursPrevisionnel::ModifierSurModele(uint32_t ANumeroCoursPrevisionnel,
                                                  TypeCoursPrevisionnel& ACoursPrevisionnel) {
  ModifierArticleService(*this, Cours(), ANumeroCoursPrevisionnel, ACoursPrevisionnel, false);
}

void TServiceCoursPrevisionnel::ModifierNiveau(uint32_t ANumeroCoursPrevisionnel,
                                               uint32_t ANumeroNiveau) {
  TableDeBase<TXiNiveau>(Base()).VerifierArticleExiste(ANumeroNiveau, true);
  ModifierChampService(*this, Cours(), ANumeroCoursPrevisionnel,
                       [&](TypeCoursPrevisionnel& ACours) { ACours.NumeroNiveau = ANumeroNiveau; });
}

TRef<IResultat> TServiceCoursPrevisionnel::ModifierNiveauTableau(
    const std::vector<uint32_t>& ATableauCours, uint32_t ANumeroNiveau,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauCours, AOption, Cours(),
                                [&](uint32_t ACours) { ModifierNiveau(ACours, ANumeroNiveau); });
}

void TServiceCoursPrevisionnel::ReInitialiserSuivantDuree(uint32_t ANumeroCoursPrevisionnel,
                                                          const TypeDuree& ADureeClasse,
                                                          const TypeDuree& ADureeDedoublee,
                                                          const TypeDuree& ADureeReduite) {
  ModifierChampService(*this, Cours(), ANumeroCoursPrevisionnel,
                       [&](TypeCoursPrevisionnel& ACours) {
                         Recomposer(ACours, ADureeClasse, ADureeDedoublee, ADureeReduite);
                       });
}

void TServiceCoursPrevisionnel::Supprimer(uint32_t ANumeroCoursPrevisionnel) {
  Cours().VerifierArticleExiste(ANumeroCoursPrevisionnel, false);
  Cours().Supprimer(ANumeroCoursPrevisionnel);
}

TRef<IResultat> TServiceCoursPrevisionnel::SupprimerTableau(
    const std::vector<uint32_t>& ATableauCours, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauCours, AOption, Cours(),
                                 [&](uint32_t ACours) { Supprimer(ACours); });
}

void TServiceCoursPrevisionnel::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCoursPrevisionnel>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* cours = &Cours();
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "ACoursPrevisionnel", RuzBase(), cours);
  for (const char* methode : {"CreerSurModele", "Creer", "CreerPourService"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), cours);
  for (const char* methode :
       {"ModifierSurModele", "ModifierNiveau", "ReInitialiserSuivantDuree", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCoursPrevisionnel", RuzBase(),
                                 cours);
  for (const char* methode : {"ModifierNiveauTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauCours.Elements", RuzBase(), cours);
  const TXiClientServeur_* niveaux = &TableDeBase<TXiNiveau>(Base());
  for (const char* methode : {"Creer", "ModifierNiveau", "ModifierNiveauTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroNiveau", RuzBase(), niveaux);
  const TXiClientServeur_* services = &TableDeBase<TXiServicePrevisionnel>(Base());
  const TXiClientServeur_* alignements = &TableDeBase<TXiAlignementPrevisionnel>(Base());
  for (const char* methode : {"Creer", "CreerPourService"}) {
    DeclarerNumeroArticleService(description, methode, "ANumeroService", RuzBase(), services);
    DeclarerNumeroArticleService(description, methode, "ANumeroAlignement", RuzBase(), alignements);
  }
}

}  // namespace calvane
