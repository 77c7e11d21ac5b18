#include "services/cahierdetexte/ImplServiceMrv_ContenuDeCours.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/DistributionProgression.h"
#include "services/cahierdetexte/ElementsAttachesCDT.h"
#include "services/cahierdetexte/RequetesServicesCDT.h"
#include "services/cahierdetexte/ServiceMrv_RelationCahierDeTexteElement.h"
#include "services/cahierdetexte/ServiceMrv_RelationDossierProgressionElement.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

TXiContenuDeCours& TServiceContenuDeCours::Contenus() const {
  return TableDeBase<TXiContenuDeCours>(Base());
}

void TServiceContenuDeCours::CreerSurModele(TypeContenuDeCours& AContenuDeCours,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = Contenus().Creer(AContenuDeCours);
}

void TServiceContenuDeCours::Creer(uint32_t ANumeroCategorie, const std::string& ATitre,
                                   const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypeContenuDeCours contenu = Contenus().NouvelArticle();
  contenu.NumeroCategorie = ANumeroCategorie;
  contenu.Titre = ATitre;
  contenu.Libelle = ALibelle;
  ANumeroCree = Contenus().Creer(contenu);
}

void TServiceContenuDeCours::CreerDeCahierDeTexte(
    uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCategorie, const std::string& ATitre,
    const std::string& ALibelle, uint32_t& ANumeroCree, uint32_t& ANumeroRelationCreee) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiCahierDeTexte>(Base()).VerifierArticleExiste(ANumeroCahierDeTexte, false);
    Creer(ANumeroCategorie, ATitre, ALibelle, ANumeroCree);
    ServiceDe<IServiceRelationCahierDeTexteElement>(*this)->Creer(
        ANumeroCahierDeTexte, tGECDT_ContenuDeCours, ANumeroCree, ANumeroRelationCreee);
    return {};
  });
}

void TServiceContenuDeCours::CreerDeDossierProgression(uint32_t ANumeroDossierProgression,
                                                       uint32_t ANumeroProfesseur,
                                                       const std::string& ATitre,
                                                       uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiDossierProgression>(Base()).VerifierArticleExiste(ANumeroDossierProgression,
                                                                     false);
    Creer(0, ATitre, "", ANumeroCree);
    uint32_t lien = 0;
    ServiceDe<IServiceRelationDossierProgressionElement>(*this)->Creer(
        ANumeroDossierProgression, tGECDT_ContenuDeCours, ANumeroCree, ANumeroProfesseur, lien);
    return {};
  });
}

void TServiceContenuDeCours::CopierSurCahierDeTexte(uint32_t ANumeroContenu, uint32_t ANumeroCahier,
                                                    uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    Contenus().VerifierArticleExiste(ANumeroContenu, false);
    TableDeBase<TXiCahierDeTexte>(Base()).VerifierArticleExiste(ANumeroCahier, false);
    const TypeContenuDeCours contenu = Contenus().Donnees(ANumeroContenu);
    uint32_t lien = 0;
    CreerDeCahierDeTexte(ANumeroCahier, contenu.NumeroCategorie, contenu.Titre, contenu.Libelle,
                         ANumeroCree, lien);
    CopierExecutionsQCM(Base(), tGECDT_ContenuDeCours, ANumeroContenu, lien);
    CopierDocuments(Base(), tGECDT_ContenuDeCours, ANumeroContenu, ANumeroCree);
    return {};
  });
}

void TServiceContenuDeCours::CopierSurDossierProgression(uint32_t ANumeroContenu,
                                                         uint32_t ANumeroDossierProgression,
                                                         uint32_t ANumeroProfesseur,
                                                         uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    Contenus().VerifierArticleExiste(ANumeroContenu, false);
    TableDeBase<TXiDossierProgression>(Base()).VerifierArticleExiste(ANumeroDossierProgression,
                                                                     false);
    const TypeContenuDeCours contenu = Contenus().Donnees(ANumeroContenu);
    CreerDeDossierProgression(ANumeroDossierProgression, ANumeroProfesseur, contenu.Titre,
                              ANumeroCree);
    ModifierCategorie(ANumeroCree, contenu.NumeroCategorie);
    ModifierLibelle(ANumeroCree, contenu.Libelle);
    CopierDocuments(Base(), tGECDT_ContenuDeCours, ANumeroContenu, ANumeroCree);
    return {};
  });
}

void TServiceContenuDeCours::AffecterAuCoursEtDomaine(
    uint32_t, uint32_t ANumeroElement, TypeOptionTitreContenu AOptionTitre,
    const TypeCoursDomaine& ATableauCoursDomaine) {
  EnTransaction([&]() -> TRef<IResultat> {
    const TypeContenuDeCours contenu = [&] {
      TypeContenuDeCours lu;
      Contenus().LireArticle(ANumeroElement, lu);
      return lu;
    }();
    const uint32_t relation =
        TableDeBase<TXiRelationDossierProgressionElement>(Base()).PremiereRelationDElement(
            ANumeroElement, tGECDT_ContenuDeCours);
    auto* requetes = BaseMrvDeService(Base()).Requetes<TRequetesCahierDeTexte>();
    const std::string titre =
        requetes ? requetes->LibelleContenu(ANumeroElement, AOptionTitre) : contenu.Titre;
    TDistributionProgression distribution;
    distribution.Relation = relation;
    distribution.Genre = tGECDT_ContenuDeCours;
    distribution.SupprimerCopie = [&](uint32_t AContenu) { Supprimer(AContenu, true); };
    distribution.Distribuer = [&](uint32_t, int32_t, uint32_t ACahier) {
      uint32_t nouveau = 0, lien = 0;
      CreerDeCahierDeTexte(ACahier, contenu.NumeroCategorie, titre, contenu.Libelle, nouveau, lien);
      ServiceDe<IServiceRelationCahierDeTexteElement>(*this)
          ->ModifierRelationDossierProgressionElement(lien, relation);
      CopierDocuments(Base(), tGECDT_ContenuDeCours, ANumeroElement, nouveau);
    };
    DistribuerAuxCoursEtDomaines(Base(), ATableauCoursDomaine, distribution);
    return {};
  });
}

void TServiceContenuDeCours::ModifierSurModele(uint32_t ANumeroContenuDeCours,
                                               const TypeContenuDeCours& AContenuDeCours) {
  VerifierArticleModifiable(*this, Contenus(), ANumeroContenuDeCours);
  Contenus().Modifier(ANumeroContenuDeCours, AContenuDeCours);
}

void TServiceContenuDeCours::ModifierTitre(uint32_t ANumeroContenuDeCours,
                                           const std::string& ATitre) {
  ModifierChampService(
      *this, Contenus(), ANumeroContenuDeCours,
      [&](TypeContenuDeCours& AContenu) { AContenu.Titre = ATitre; }, true);
}

void TServiceContenuDeCours::ModifierLibelle(uint32_t ANumeroContenuDeCours,
                                             const std::string& ALibelle) {
  ModifierChampService(
      *this, Contenus(), ANumeroContenuDeCours,
      [&](TypeContenuDeCours& AContenu) { AContenu.Libelle = ALibelle; }, true);
}

void TServiceContenuDeCours::ModifierCategorie(uint32_t ANumeroContenuDeCours,
                                               uint32_t ANumeroCategorie) {
  ModifierChampService(
      *this, Contenus(), ANumeroContenuDeCours,
      [&](TypeContenuDeCours& AContenu) { AContenu.NumeroCategorie = ANumeroCategorie; }, true);
}

void TServiceContenuDeCours::Supprimer(uint32_t ANumeroContenuDeCours,
                                       bool ASuppressionFichierExterne) {
  SupprimerArticleService(*this, Contenus(), ANumeroContenuDeCours, [&] {
    auto& liens = TableDeBase<TXiRelationCahierDeTexteElement>(Base());
    const std::vector<uint32_t> liensCahiers =
        liens.RelationsDElement(tGECDT_ContenuDeCours, ANumeroContenuDeCours);
    SupprimerExecutionsQCMDeLiens(Base(), liensCahiers);
    SupprimerDocumentsDElement(Base(), tGECDT_ContenuDeCours, ANumeroContenuDeCours,
                               ASuppressionFichierExterne);
    SupprimerLiensProgressionDElement(Base(), tGECDT_ContenuDeCours, ANumeroContenuDeCours);
    const std::vector<uint32_t> cahiersVides = CahiersDUnSeulElement(Base(), liensCahiers);
    if (!liensCahiers.empty())
      ServiceDe<IServiceRelationCahierDeTexteElement>(*this)->SupprimerTableau(liensCahiers,
                                                                               OOT_AnnulerSiErreur);
    if (!cahiersVides.empty())
      ServiceDe<IServiceCahierDeTexte>(*this)->SupprimerTableau(
          cahiersVides, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceContenuDeCours::SupprimerTableau(
    const std::vector<uint32_t>& ATableauContenusDeCours, bool ASuppressionFichierExterne,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauContenusDeCours, AOption, Contenus(),
      [&](uint32_t ANumero) { Supprimer(ANumero, ASuppressionFichierExterne); });
}

void TServiceContenuDeCours::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceContenuDeCours>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TRuzBase& image = RuzBase();
  for (const char* methode :
       {"CreerSurModele", "Creer", "CreerDeCahierDeTexte", "CreerDeDossierProgression",
        "CopierSurCahierDeTexte", "CopierSurDossierProgression"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", image, &Contenus());
  for (const char* methode :
       {"ModifierSurModele", "ModifierTitre", "ModifierLibelle", "ModifierCategorie", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroContenuDeCours", image, &Contenus());
  for (const char* methode : {"CopierSurCahierDeTexte", "CopierSurDossierProgression"})
    DeclarerNumeroArticleService(description, methode, "ANumeroContenu", image, &Contenus());
  DeclarerNumeroArticleService(description, "AffecterAuCoursEtDomaine", "ANumeroElement", image,
                               &Contenus());
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauContenusDeCours.Elements",
                               image, &Contenus());
  auto* categories = TableDeBaseSiPresente<TXiCategorieCahierDeTexte>(Base());
  for (const char* methode : {"Creer", "CreerDeCahierDeTexte", "ModifierCategorie"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCategorie", image, categories);
  auto* cahiers = TableDeBaseSiPresente<TXiCahierDeTexte>(Base());
  DeclarerNumeroArticleService(description, "CreerDeCahierDeTexte", "ANumeroCahierDeTexte", image,
                               cahiers);
  DeclarerNumeroArticleService(description, "CopierSurCahierDeTexte", "ANumeroCahier", image,
                               cahiers);
  DeclarerNumeroArticleService(description, "CreerDeCahierDeTexte", "ANumeroRelationCreee", image,
                               TableDeBaseSiPresente<TXiRelationCahierDeTexteElement>(Base()));
  auto* dossiers = TableDeBaseSiPresente<TXiDossierProgression>(Base());
  auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(Base());
  for (const char* methode : {"CreerDeDossierProgression", "CopierSurDossierProgression"}) {
    DeclarerNumeroArticleService(description, methode, "ANumeroDossierProgression", image,
                                 dossiers);
    DeclarerNumeroArticleService(description, methode, "ANumeroProfesseur", image, professeurs);
  }
  DeclarerNumeroArticleService(description, "AffecterAuCoursEtDomaine", "ANumeroProfesseur", image,
                               professeurs);
  DeclarerNumeroArticleService(description, "AffecterAuCoursEtDomaine",
                               "ATableauCoursDomaine.Cours.Elements", image,
                               TableDeBaseSiPresente<TXiCours>(Base()));
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "AContenuDeCours", image, &Contenus());
}

}  // namespace calvane
