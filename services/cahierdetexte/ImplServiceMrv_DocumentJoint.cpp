#include "services/cahierdetexte/ImplServiceMrv_DocumentJoint.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/ServiceMrv_ContenuDeCours.h"
#include "services/cahierdetexte/ServiceMrv_RelationCahierDeTexteElement.h"
#include "services/cahierdetexte/ServiceMrv_RelationDocumentJointTAF.h"
#include "services/cahierdetexte/ServiceMrv_RelationDossierProgressionElement.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/TablesDuGenre.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/cahierdetexte/ServiceDossierProgression.h"
#include "storage/tables/cahierdetexte/ServiceTravailAFaire.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

namespace {

// The external-file kind of the documents.
constexpr uint32_t KGenreFichierDocumentJoint = 1;

std::string Octets(const std::vector<uint8_t>& AStream) {
  return std::string(AStream.begin(), AStream.end());
}

}  // namespace

TXiDocumentJoint& TServiceDocumentJoint::Documents() const {
  return TableDeBase<TXiDocumentJoint>(Base());
}

uint32_t TServiceDocumentJoint::CreerDocument(uint32_t AProfesseur,
                                              const std::string& AAdressePhysique,
                                              const std::string& ALibellePublie,
                                              const std::vector<uint8_t>& AStream,
                                              TypeNatureLienExterne ANature) {
  uint32_t fichier = 0;
  if (ANature == DJ_Fichier) {
    const uint32_t ident = TableDeBase<TXiProfesseur>(Base()).Donnees(AProfesseur).Ident;
    ServiceDe<IServiceFichierExterne>(*this)->CreerFichier(
        NomFichierDocumentJoint(ident, ALibellePublie), KGenreFichierDocumentJoint, Octets(AStream),
        fichier);
  }
  TypeDocumentJoint document = Documents().NouvelArticle();
  document.NumeroProfesseur = AProfesseur;
  document.LienExterne.LibellePublie = ALibellePublie;
  document.LienExterne.AdressePhysique =
      fichier != 0 && AAdressePhysique.empty() ? ALibellePublie : AAdressePhysique;
  document.LienExterne.NatureDocument = ANature;
  document.LienExterne.NumeroFichierExterne = fichier;
  return Documents().Creer(document);
}

void TServiceDocumentJoint::CreerDocumentDetache(uint32_t ANumeroProfesseur,
                                                 const std::string& AAdressePhysique,
                                                 const std::string& ALibellePublie,
                                                 const std::vector<uint8_t>& AStream,
                                                 TypeNatureLienExterne ANatureDocument,
                                                 uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, false);
    ANumeroCree = CreerDocument(ANumeroProfesseur, AAdressePhysique, ALibellePublie, AStream,
                                ANatureDocument);
    return {};
  });
}

void TServiceDocumentJoint::Rattacher(uint32_t ADocument, uint32_t AProfesseur,
                                      TypeGenreElementCDT AGenre, uint32_t& AContenu,
                                      uint32_t& ATravail, const TypeClasseurEdition& AClasseur,
                                      uint32_t& ACahier, uint32_t& ADossier,
                                      bool ANouveauDocument) {
  ACahier = 0;
  ADossier = 0;
  bool cree = false;
  if (AClasseur.Genre == GCE_CahierDeTexte) {
    if (TableDeBase<TXiCahierDeTexte>(Base()).ArticleExiste(AClasseur.NumeroClasseur)) {
      // An existing binder is named back to the caller for a new document only.
      if (ANouveauDocument) ACahier = AClasseur.NumeroClasseur;
    } else {
      ServiceDe<IServiceCahierDeTexte>(*this)->Creer(AClasseur.CoursCDT, AClasseur.DomaineCDT,
                                                     ACahier);
      cree = true;
    }
  } else {
    if (TableDeBase<TXiDossierProgression>(Base()).ArticleExiste(AClasseur.NumeroClasseur)) {
      if (ANouveauDocument) ADossier = AClasseur.NumeroClasseur;
    } else {
      ServiceDe<IServiceDossierProgression>(*this)->Creer(AClasseur.ProgressionDOS, "", 0,
                                                          ADossier);
      cree = true;
    }
  }
  uint32_t element = 0;
  if (AGenre == tGECDT_ContenuDeCours) {
    if (!TableDeBase<TXiContenuDeCours>(Base()).ArticleExiste(AContenu)) {
      ServiceDe<IServiceContenuDeCours>(*this)->Creer(0, "", "", AContenu);
      if (ANouveauDocument) cree = true;
    }
    element = AContenu;
  } else {
    if (!TableDeBase<TXiTravailAFaire>(Base()).ArticleExiste(ATravail)) {
      ServiceDe<IServiceTravailAFaire>(*this)->Creer("", TUtilitaireDateTime::Maintenant(), G0_Tous,
                                                     ATravail);
      if (ANouveauDocument) cree = true;
    }
    element = ATravail;
  }
  uint32_t lien = 0;
  ServiceDe<IServiceRelationDocumentJointTAF>(*this)->Creer(ADocument, AGenre, element, lien);
  if (!cree) return;
  const uint32_t cahier = ACahier != 0 ? ACahier : AClasseur.NumeroClasseur;
  const uint32_t dossier = ADossier != 0 ? ADossier : AClasseur.NumeroClasseur;
  if (AClasseur.Genre == GCE_CahierDeTexte)
    ServiceDe<IServiceRelationCahierDeTexteElement>(*this)->Creer(cahier, AGenre, element, lien);
  else
    ServiceDe<IServiceRelationDossierProgressionElement>(*this)->Creer(dossier, AGenre, element,
                                                                       AProfesseur, lien);
}

void TServiceDocumentJoint::CreerAvecElement(
    uint32_t ANumeroProfesseur, const std::string& AAdressePhysique,
    const std::string& ALibellePublie, const std::vector<uint8_t>& AStream,
    TypeNatureLienExterne ANatureDocument, TypeGenreElementCDT AGenreElementCDT,
    uint32_t& ANumeroContenuCours, uint32_t& ANumeroTravailAFaire,
    const TypeClasseurEdition& AClasseur, uint32_t& ANumeroCahierDeTexteCree,
    uint32_t& ANumeroDossierProgressionCree, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    ANumeroCree = CreerDocument(ANumeroProfesseur, AAdressePhysique, ALibellePublie, AStream,
                                ANatureDocument);
    Rattacher(ANumeroCree, ANumeroProfesseur, AGenreElementCDT, ANumeroContenuCours,
              ANumeroTravailAFaire, AClasseur, ANumeroCahierDeTexteCree,
              ANumeroDossierProgressionCree, true);
    return {};
  });
}

void TServiceDocumentJoint::AjouterAElement(
    uint32_t ANumeroDocumentJoint, uint32_t ANumeroProfesseur, TypeGenreElementCDT AGenreElementCDT,
    uint32_t& ANumeroContenuCours, uint32_t& ANumeroTravailAFaire,
    const TypeClasseurEdition& AClasseur, uint32_t& ANumeroCahierDeTexteCree,
    uint32_t& ANumeroDossierProgressionCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    Rattacher(ANumeroDocumentJoint, ANumeroProfesseur, AGenreElementCDT, ANumeroContenuCours,
              ANumeroTravailAFaire, AClasseur, ANumeroCahierDeTexteCree,
              ANumeroDossierProgressionCree, false);
    return {};
  });
}

void TServiceDocumentJoint::Modifier(uint32_t ANumeroDocumentJoint,
                                     const std::string& AAdressePhysique,
                                     const std::vector<uint8_t>& AStream) {
  TypeDocumentJoint document;
  Documents().LireArticle(ANumeroDocumentJoint, document);
  EnTransaction([&]() -> TRef<IResultat> {
    ServiceDe<IServiceFichierExterne>(*this)->ModifierFichier(
        document.LienExterne.NumeroFichierExterne, Octets(AStream), false);
    document.LienExterne.AdressePhysique = AAdressePhysique;
    Documents().Modifier(ANumeroDocumentJoint, document);
    return {};
  });
}

void TServiceDocumentJoint::ModifierLibellePublie(uint32_t ANumeroDocumentJoint,
                                                  const std::string& ALibellePublie) {
  TypeDocumentJoint document;
  Documents().LireArticle(ANumeroDocumentJoint, document);
  document.LienExterne.LibellePublie = ALibellePublie;
  Documents().Modifier(ANumeroDocumentJoint, document);
  if (document.LienExterne.NatureDocument == DJ_Fichier &&
      document.LienExterne.NumeroFichierExterne != 0) {
    const uint32_t ident =
        TableDeBase<TXiProfesseur>(Base()).Donnees(document.NumeroProfesseur).Ident;
    ServiceDe<IServiceFichierExterne>(*this)->ModifierNomFichier(
        document.LienExterne.NumeroFichierExterne, NomFichierDocumentJoint(ident, ALibellePublie),
        true);
  }
}

void TServiceDocumentJoint::Supprimer(uint32_t ANumeroDocumentJoint,
                                      bool ASuppressionFichierExterne,
                                      bool ASuppressionElementCDT) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeDocumentJoint document;
    Documents().LireArticle(ANumeroDocumentJoint, document);
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationDocumentJointTAF>(Base()).RelationsDeDocument(ANumeroDocumentJoint);
    if (!liens.empty())
      ServiceDe<IServiceRelationDocumentJointTAF>(*this)->SupprimerTableau(
          liens, ASuppressionElementCDT, OOT_AnnulerSiErreur);
    Documents().Supprimer(ANumeroDocumentJoint);
    const uint32_t fichier = document.LienExterne.NumeroFichierExterne;
    const TListeProxiesServicesInvocables* services = Base().Services();
    if (document.LienExterne.NatureDocument != DJ_Fichier || fichier == 0 || !services ||
        !services->ProxyRecense(IServiceFichierExterne::IID))
      return {};
    const TRef<IServiceFichierExterne> fichiers = ServiceDe<IServiceFichierExterne>(*this);
    if (ASuppressionFichierExterne)
      fichiers->SupprimerFichier(fichier, true);
    else
      fichiers->SupprimerArticle(fichier);
    return {};
  });
}

TRef<IResultat> TServiceDocumentJoint::SupprimerTableau(
    const std::vector<uint32_t>& ATableauDocumentJoint, bool ASuppressionFichierExterne,
    bool ASuppressionElementCDT, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauDocumentJoint, AOption, Documents(), [&](uint32_t ANumero) {
        Supprimer(ANumero, ASuppressionFichierExterne, ASuppressionElementCDT);
      });
}

TRef<IResultat> TServiceDocumentJoint::RecupererSurLeClient(uint32_t ANumeroDocumentJoint,
                                                            std::vector<uint8_t>& AStream) {
  TypeDocumentJoint document;
  Documents().LireArticle(ANumeroDocumentJoint, document);
  std::unique_ptr<TMemoryStream> flux;
  ServiceDe<IServiceFichierExterne>(*this)->GetStreamFichier(
      document.LienExterne.NumeroFichierExterne, flux);
  AStream.clear();
  if (flux) {
    const std::string_view octets = flux->Octets();
    AStream.assign(octets.begin(), octets.end());
  }
  return {};
}

void TServiceDocumentJoint::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceDocumentJoint>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TRuzBase& image = RuzBase();
  auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(Base());
  for (const char* methode : {"CreerDocumentDetache", "CreerAvecElement", "AjouterAElement"})
    DeclarerNumeroArticleService(description, methode, "ANumeroProfesseur", image, professeurs);
  for (const char* methode : {"CreerDocumentDetache", "CreerAvecElement"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", image, &Documents());
  for (const char* methode : {"AjouterAElement", "Modifier", "ModifierLibellePublie", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDocumentJoint", image, &Documents());
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauDocumentJoint.Elements",
                               image, &Documents());
  for (const char* methode : {"CreerAvecElement", "AjouterAElement"}) {
    DeclarerNumeroArticleService(description, methode, "ANumeroContenuCours", image,
                                 TableDeBaseSiPresente<TXiContenuDeCours>(Base()));
    DeclarerNumeroArticleService(description, methode, "ANumeroTravailAFaire", image,
                                 TableDeBaseSiPresente<TXiTravailAFaire>(Base()));
    DeclarerNumeroArticleService(description, methode, "ANumeroCahierDeTexteCree", image,
                                 TableDeBaseSiPresente<TXiCahierDeTexte>(Base()));
    DeclarerNumeroArticleService(description, methode, "ANumeroDossierProgressionCree", image,
                                 TableDeBaseSiPresente<TXiDossierProgression>(Base()));
    // The course and the progression of the binder to make.
    DeclarerNumeroArticleService(description, methode, "AClasseur.CoursCDT", image,
                                 TableDeBaseSiPresente<TXiCours>(Base()));
    DeclarerNumeroArticleService(description, methode, "AClasseur.ProgressionDOS", image,
                                 TableDeBaseSiPresente<TXiProgression>(Base()));
  }
  // An existing binder is an entry or a folder by its kind.
  DeclarerNumerosArticlesSelonGenre(description,
                                    {{"CreerAvecElement", "AClasseur.NumeroClasseur",
                                      "TypeGenreClasseurEdition", "AClasseur.Genre"},
                                     {"AjouterAElement", "AClasseur.NumeroClasseur",
                                      "TypeGenreClasseurEdition", "AClasseur.Genre"}},
                                    image, "TypeGenreClasseurEdition",
                                    TablesDuGenre<TypeGenreClasseurEdition>(Base()));
  const TRef<TProxyGeneriqueServiceInvocable> serveur =
      RecenserInterface<IServiceDocumentJointServeur>(false, 10);
  DeclarerNumeroArticleService(*serveur->GetInfoServiceInvocable(), "RecupererSurLeClient",
                               "ANumeroDocumentJoint", image, &Documents());
}

}  // namespace calvane
