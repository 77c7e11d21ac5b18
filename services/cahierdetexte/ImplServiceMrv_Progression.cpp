#include "services/cahierdetexte/ImplServiceMrv_Progression.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/RequetesServicesCDT.h"
#include "services/cahierdetexte/ServiceMrv_RelationProgressionProfesseur.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/cahierdetexte/ServiceDossierProgression.h"

namespace calvane {

TXiProgression& TServiceProgression::Progressions() const {
  return TableDeBase<TXiProgression>(Base());
}
TXiRelationProgressionProfesseur& TServiceProgression::Professeurs() const {
  return TableDeBase<TXiRelationProgressionProfesseur>(Base());
}

void TServiceProgression::CreerSurModele(TypeProgression& AProgression, uint32_t& ANumeroCree) {
  ANumeroCree = Progressions().Creer(AProgression);
}

void TServiceProgression::Creer(const std::string& ATitre, uint32_t ANumeroNiveau,
                                uint32_t ANumeroMatiere, uint32_t ANumeroProfesseur,
                                const std::string& AReferenceBO, bool AArborescenceParDefaut,
                                uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeProgression progression = Progressions().NouvelArticle();
    progression.Titre = ATitre;
    progression.NumeroNiveau = ANumeroNiveau;
    progression.NumeroMatiere = ANumeroMatiere;
    progression.ReferenceBO = AReferenceBO;
    ANumeroCree = Progressions().Creer(progression);
    if (AArborescenceParDefaut)
      ServiceDe<IServiceDossierProgression>(*this)->CreerParDefaut(ANumeroCree, ANumeroProfesseur);
    return {};
  });
}

void TServiceProgression::CreerDeProfesseur(uint32_t ANumeroProfesseur, const std::string& ATitre,
                                            uint32_t ANumeroNiveau, uint32_t ANumeroMatiere,
                                            const std::string& AReferenceBO,
                                            bool AArborescenceParDefaut, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, false);
    Creer(ATitre, ANumeroNiveau, ANumeroMatiere, ANumeroProfesseur, AReferenceBO,
          AArborescenceParDefaut, ANumeroCree);
    uint32_t lien = 0;
    ServiceDe<IServiceRelationProgressionProfesseur>(*this)->Creer(ANumeroCree, ANumeroProfesseur,
                                                                   true, lien);
    return {};
  });
}

void TServiceProgression::CreerParDefautDeService(uint32_t ANumeroService, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto& services = TableDeBase<TXiService>(Base());
    services.VerifierArticleExiste(ANumeroService, false);
    std::vector<uint32_t> professeurs =
        services.ListerProfesseursEnCoEnseignement(ANumeroService, true);
    professeurs.erase(std::remove(professeurs.begin(), professeurs.end(), 0u), professeurs.end());
    std::sort(professeurs.begin(), professeurs.end());
    professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
    if (professeurs.empty()) return {};
    auto* requetes = BaseMrvDeService(Base()).Requetes<TRequetesServiceNotation>();
    const uint32_t niveau = requetes ? requetes->GetNiveauDuService(ANumeroService) : 0;
    const uint32_t matiere = services.GetMatiere(ANumeroService);
    if (niveau == 0 || matiere == 0) return {};
    for (const uint32_t progression : Professeurs().ProgressionsDeProfesseurPourNiveauEtMatiere(
             professeurs.front(), niveau, matiere)) {
      std::vector<uint32_t> siens = Professeurs().ProfesseursDeProgression(progression);
      std::sort(siens.begin(), siens.end());
      if (siens == professeurs) return {};
    }
    const std::string titre = TableDeBase<TXiNiveau>(Base()).Donnees(niveau).Libelle + " - " +
                              TableDeBase<TXiMatiere>(Base()).Donnees(matiere).Libelle;
    CreerDeProfesseur(professeurs.front(), titre, niveau, matiere, "", false, ANumeroCree);
    const TRef<IServiceRelationProgressionProfesseur> liens =
        ServiceDe<IServiceRelationProgressionProfesseur>(*this);
    for (size_t i = 1; i < professeurs.size(); ++i) {
      uint32_t lien = 0;
      liens->Creer(ANumeroCree, professeurs[i], true, lien);
    }
    return {};
  });
}

void TServiceProgression::CreerParDefaut() {
  auto& services = TableDeBase<TXiService>(Base());
  const TypeListeCardinal numeros = services.ListeNumeros();
  std::vector<uint32_t> tries(numeros.begin(), numeros.end());
  std::sort(tries.begin(), tries.end());
  for (const uint32_t service : tries) {
    if (!services.EstUnServiceDeMatiere(service)) continue;
    uint32_t cree = 0;
    CreerParDefautDeService(service, cree);
  }
}

void TServiceProgression::CopierProgressionSrceSurDest(uint32_t ANumeroProgressionSrce,
                                                       uint32_t ANumeroProgressionDest,
                                                       uint32_t ANumeroProfesseur) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto& dossiers = TableDeBase<TXiDossierProgression>(Base());
    auto& relations = TableDeBase<TXiRelationDossierProgression>(Base());
    const TRef<IServiceDossierProgression> service = ServiceDe<IServiceDossierProgression>(*this);
    for (const uint32_t dossier : dossiers.DossiersRacines(ANumeroProgressionSrce)) {
      if (relations.RelationDeFils(dossier) != 0) continue;
      uint32_t copie = 0;
      service->CopierSurProgression(dossier, 0, ANumeroProgressionDest, ANumeroProfesseur,
                                    dossiers.OrdreMaximum(ANumeroProgressionDest), copie);
    }
    return {};
  });
}

void TServiceProgression::ModifierTitre(uint32_t ANumeroProgression, const std::string& ATitre) {
  ModifierChampService(
      *this, Progressions(), ANumeroProgression,
      [&](TypeProgression& AProgression) { AProgression.Titre = ATitre; }, true);
}

void TServiceProgression::ModifierReferenceBO(uint32_t ANumeroProgression,
                                              const std::string& AReferenceBO) {
  ModifierChampService(
      *this, Progressions(), ANumeroProgression,
      [&](TypeProgression& AProgression) { AProgression.ReferenceBO = AReferenceBO; }, true);
}

void TServiceProgression::ModifierPublication(uint32_t ANumeroProgression, bool AEstPublic) {
  ModifierChampService(
      *this, Progressions(), ANumeroProgression,
      [&](TypeProgression& AProgression) { AProgression.EstPublic = AEstPublic; }, true);
}

TRef<IResultat> TServiceProgression::ModifierPublicationTableau(
    const std::vector<uint32_t>& ATableauProgressions, bool AEstPublic,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauProgressions, AOption, Progressions(),
      [&](uint32_t ANumero) { ModifierPublication(ANumero, AEstPublic); });
}

void TServiceProgression::SupprimerLienProfesseur(uint32_t ALien) {
  VerifierArticleSupprimable(*this, Professeurs(), ALien);
  const TypeRelationProgressionProfesseur lien = Professeurs().Donnees(ALien);
  if (lien.Proprietaire) {
    const std::vector<uint32_t> liens =
        Professeurs().RelationsDeProgression(lien.NumeroProgression);
    size_t proprietaires = 0;
    for (const uint32_t autre : liens) proprietaires += Professeurs().Donnees(autre).Proprietaire;
    if (proprietaires == 1)
      ServiceDe<IServiceRelationProgressionProfesseur>(*this)->ModifierProprieteTableau(
          liens, true, OOT_ContinuerSiErreur);
  }
  Professeurs().Supprimer(ALien);
}

void TServiceProgression::SupprimerProgression(uint32_t AProgression,
                                               bool ASuppressionFichierExterne) {
  VerifierArticleSupprimable(*this, Progressions(), AProgression);
  EnTransaction([&]() -> TRef<IResultat> {
    auto& relations = TableDeBase<TXiRelationDossierProgression>(Base());
    std::vector<uint32_t> racines;
    for (const uint32_t dossier :
         TableDeBase<TXiDossierProgression>(Base()).DossiersRacines(AProgression))
      if (relations.RelationDeFils(dossier) == 0) racines.push_back(dossier);
    if (!racines.empty())
      ServiceDe<IServiceDossierProgression>(*this)->SupprimerTableau(
          racines, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    for (const uint32_t lien : Professeurs().RelationsDeProgression(AProgression))
      SupprimerLienProfesseur(lien);
    Progressions().Supprimer(AProgression);
    return {};
  });
}

void TServiceProgression::SupprimerPourLeProfesseur(uint32_t ANumeroProgression,
                                                    uint32_t ANumeroProfesseur,
                                                    bool ASuppressionFichierExterne) {
  VerifierArticleSupprimable(*this, Progressions(), ANumeroProgression);
  EnTransaction([&]() -> TRef<IResultat> {
    if (Professeurs().RelationsDeProgression(ANumeroProgression).size() == 1) {
      SupprimerProgression(ANumeroProgression, ASuppressionFichierExterne);
      return {};
    }
    const uint32_t lien =
        Professeurs().RelationDeProgressionEtProfesseur(ANumeroProgression, ANumeroProfesseur);
    if (lien != 0) SupprimerLienProfesseur(lien);
    return {};
  });
}

TRef<IResultat> TServiceProgression::SupprimerTableauPourLeProfesseur(
    const std::vector<uint32_t>& ATableauProgressions, uint32_t ANumeroProfesseur,
    bool ASuppressionFichierExterne, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauProgressions, AOption, Progressions(), [&](uint32_t ANumero) {
        SupprimerPourLeProfesseur(ANumero, ANumeroProfesseur, ASuppressionFichierExterne);
      });
}

TRef<IResultat> TServiceProgression::SupprimerPourLesProfesseursTableau(
    const std::vector<uint32_t>& ATableauProfesseurs, uint32_t ANumeroProgression,
    bool ASuppressionFichierExterne, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauProfesseurs, AOption, Progressions(), [&](uint32_t AProfesseur) {
        SupprimerPourLeProfesseur(ANumeroProgression, AProfesseur, ASuppressionFichierExterne);
      });
}

TRef<IResultat> TServiceProgression::SupprimerTableau(
    const std::vector<uint32_t>& ATableauProgressions, bool ASuppressionFichierExterne,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauProgressions, AOption, Progressions(),
      [&](uint32_t ANumero) { SupprimerProgression(ANumero, ASuppressionFichierExterne); });
}

void TServiceProgression::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceProgression>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TRuzBase& image = RuzBase();
  for (const char* methode :
       {"CreerSurModele", "Creer", "CreerDeProfesseur", "CreerParDefautDeService"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", image, &Progressions());
  for (const char* methode : {"ModifierTitre", "ModifierReferenceBO", "ModifierPublication",
                              "SupprimerPourLeProfesseur", "SupprimerPourLesProfesseursTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroProgression", image,
                                 &Progressions());
  DeclarerNumeroArticleService(description, "CopierProgressionSrceSurDest",
                               "ANumeroProgressionSrce", image, &Progressions());
  DeclarerNumeroArticleService(description, "CopierProgressionSrceSurDest",
                               "ANumeroProgressionDest", image, &Progressions());
  for (const char* methode :
       {"ModifierPublicationTableau", "SupprimerTableauPourLeProfesseur", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauProgressions.Elements", image,
                                 &Progressions());
  auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(Base());
  for (const char* methode : {"Creer", "CreerDeProfesseur", "CopierProgressionSrceSurDest",
                              "SupprimerPourLeProfesseur", "SupprimerTableauPourLeProfesseur"})
    DeclarerNumeroArticleService(description, methode, "ANumeroProfesseur", image, professeurs);
  DeclarerNumeroArticleService(description, "SupprimerPourLesProfesseursTableau",
                               "ATableauProfesseurs.Elements", image, professeurs);
  for (const char* methode : {"Creer", "CreerDeProfesseur"}) {
    DeclarerNumeroArticleService(description, methode, "ANumeroNiveau", image,
                                 TableDeBaseSiPresente<TXiNiveau>(Base()));
    DeclarerNumeroArticleService(description, methode, "ANumeroMatiere", image,
                                 TableDeBaseSiPresente<TXiMatiere>(Base()));
  }
  DeclarerNumeroArticleService(description, "CreerParDefautDeService", "ANumeroService", image,
                               TableDeBaseSiPresente<TXiService>(Base()));
  DeclarerArticleService(description, "CreerSurModele", "AProgression", image, &Progressions());
}

}  // namespace calvane
