#include "services/referentiels/ImplServiceMrv_Discipline.h"

#include <algorithm>
#include <set>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/gep/TableMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/matieres/ServiceMatiere.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/gep/ServiceServiceGEP.h"
#include "services/interfaces/previsionnel/ServiceProfesseurPrevisionnel.h"
#include "services/interfaces/previsionnel/ServiceStructurePRV.h"
#include "services/personnels/ServiceMrv_InspecteurPedagogique.h"
#include "services/referentiels/ReportVille.h"
#include "services/relations/ServiceMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "services/structure/ServiceMrv_RelationDisciplineStructurePRV.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/niveaux/ServiceRelationMatiereMEF.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"
#include "storage/tables/previsionnel/ServiceStructureClassePrev.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

// The rows of ATable that name the row ANumero of ASource.
template <class TTable>
std::vector<uint32_t> Referencant(TXiClientServeur_& ASource, uint32_t ANumero, TBaseXi& ABase) {
  return ASource.ArticlesReferencantDepuisTable(ANumero, &TableDeBase<TTable>(ABase));
}

// The rows of ATable that name it handed to AModifier, when there are any; its failure raised.
template <class TTable, class F>
void ModifierReferencant(TXiClientServeur_& ASource, uint32_t ANumero, TBaseXi& ABase,
                         F&& AModifier) {
  if (const std::vector<uint32_t> lignes = Referencant<TTable>(ASource, ANumero, ABase);
      !lignes.empty())
    VerifierResultat(AModifier(lignes));
}

}  // namespace

void TServiceDiscipline::CreerSurModele(TypeDiscipline& ADiscipline, uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiDiscipline>(Base()).Creer(ADiscipline);
}

void TServiceDiscipline::Creer(const std::string& ANom, const std::string& ALibelle,
                               uint32_t& ANumeroCree) {
  auto& disciplines = TableDeBase<TXiDiscipline>(Base());
  TypeDiscipline discipline = disciplines.NouvelArticle();
  discipline.Nom = ANom;
  discipline.Libelle = ALibelle;
  ANumeroCree = disciplines.Creer(discipline);
}

void TServiceDiscipline::ModifierNom(uint32_t ANumeroDiscipline, const std::string& ANom) {
  ModifierChampService(
      *this, TableDeBase<TXiDiscipline>(Base()), ANumeroDiscipline,
      [&](TypeDiscipline& ADiscipline) { ADiscipline.Nom = ANom; }, true);
}

void TServiceDiscipline::ModifierDisciplineGEP(uint32_t ANumeroDiscipline,
                                               uint32_t ANumeroDisciplineGEP) {
  TableDeBase<TXiDisciplineGEP>(Base()).VerifierArticleExiste(ANumeroDisciplineGEP, true);
  ModifierChampService(
      *this, TableDeBase<TXiDiscipline>(Base()), ANumeroDiscipline,
      [&](TypeDiscipline& ADiscipline) { ADiscipline.NumeroDisciplineGEP = ANumeroDisciplineGEP; },
      true);
}

TRef<IResultat> TServiceDiscipline::ModifierDisciplineGEPTableau(
    const std::vector<uint32_t>& ATableauDisciplines, uint32_t ANumeroDisciplineGEP,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauDisciplines, AOption, TableDeBase<TXiDiscipline>(Base()),
      [&](uint32_t ANumero) { ModifierDisciplineGEP(ANumero, ANumeroDisciplineGEP); });
}

void TServiceDiscipline::ModifierLibelle(uint32_t ANumeroDiscipline, const std::string& ALibelle) {
  ModifierChampService(
      *this, TableDeBase<TXiDiscipline>(Base()), ANumeroDiscipline,
      [&](TypeDiscipline& ADiscipline) { ADiscipline.Libelle = ALibelle; }, true);
}

bool TServiceDiscipline::EstSupprimable(uint32_t ANumeroDiscipline) {
  TBaseXi& base = Base();
  auto& disciplines = TableDeBase<TXiDiscipline>(base);
  return disciplines.ArticleExiste(ANumeroDiscipline) &&
         disciplines.ArticleSupprimable(ANumeroDiscipline) &&
         Referencant<TXiMatiere>(disciplines, ANumeroDiscipline, base).empty() &&
         Referencant<TXiRelationProfesseurDiscipline>(disciplines, ANumeroDiscipline, base)
             .empty() &&
         Referencant<TXiRelationInspecteurDiscipline>(disciplines, ANumeroDiscipline, base).empty();
}

TRef<IResultat> TServiceDiscipline::SupprimerNonUtilisees(TypeOptionOperationTableau AOption) {
  auto& disciplines = TableDeBase<TXiDiscipline>(Base());
  std::vector<uint32_t> parNom;
  for (uint32_t discipline : disciplines.ListeNumeros()) parNom.push_back(discipline);
  std::stable_sort(parNom.begin(), parNom.end(), [&](uint32_t AUne, uint32_t AAutre) {
    return disciplines.Donnees(AUne).Nom < disciplines.Donnees(AAutre).Nom;
  });
  std::vector<uint32_t> inutilisees;
  for (uint32_t discipline : parNom)
    if (EstSupprimable(discipline)) inutilisees.push_back(discipline);
  return SupprimerTableau(inutilisees, AOption);
}

void TServiceDiscipline::Supprimer(uint32_t ANumeroDiscipline) {
  TBaseXi& base = Base();
  auto& disciplines = TableDeBase<TXiDiscipline>(base);
  disciplines.VerifierArticleExiste(ANumeroDiscipline, false);
  SupprimerArticleService(*this, disciplines, ANumeroDiscipline, [&] {
    const auto vider = [&]<class TTable>(auto AModifier) {
      ModifierReferencant<TTable>(disciplines, ANumeroDiscipline, base, AModifier);
    };
    vider.template operator()<TXiRelationMatiereMEF>([&](const std::vector<uint32_t>& ALignes) {
      return ServiceDe<IServiceRelationMatiereMEF>(*this)->ModifierDisciplineTableau(
          ALignes, 0, OOT_AnnulerSiErreur);
    });
    vider.template operator()<TXiStructurePRV>([&](const std::vector<uint32_t>& ALignes) {
      return ServiceDe<IServiceStructurePRV>(*this)->ModifierDisciplineTableau(ALignes, 0,
                                                                               OOT_AnnulerSiErreur);
    });
    vider.template operator()<TXiServicePrevisionnel>([&](const std::vector<uint32_t>& ALignes) {
      return ServiceDe<IServiceServicePrevisionnel>(*this)->ModifierDisciplineTableau(
          ALignes, 0, OOT_AnnulerSiErreur);
    });
    vider.template operator()<TXiProfesseurPrevisionnel>([&](const std::vector<uint32_t>& ALignes) {
      return ServiceDe<IServiceProfesseurPrevisionnel>(*this)->ModifierDisciplineTableau(
          ALignes, 0, OOT_AnnulerSiErreur);
    });
    vider.template operator()<TXiMatiere>([&](const std::vector<uint32_t>& ALignes) {
      return ServiceDe<IServiceMatiere>(*this)->ModifierDisciplineTableau(ALignes, 0,
                                                                          OOT_AnnulerSiErreur);
    });
    // The teachers who teach it, then those recruited in it.
    auto& liensProfesseurs = TableDeBase<TXiRelationProfesseurDiscipline>(base);
    std::set<uint32_t> enseignants;
    for (uint32_t lien :
         Referencant<TXiRelationProfesseurDiscipline>(disciplines, ANumeroDiscipline, base))
      enseignants.insert(liensProfesseurs.Donnees(lien).NumeroProfesseur);
    if (!enseignants.empty()) {
      const std::vector<uint32_t> professeurs(enseignants.begin(), enseignants.end());
      VerifierResultat(ServiceDe<IServiceProfesseur>(*this)->OterDisciplineTableau(
          professeurs, ANumeroDiscipline, OOT_AnnulerSiErreur));
    }
    vider.template operator()<TXiProfesseur>([&](const std::vector<uint32_t>& ALignes) {
      return ServiceDe<IServiceProfesseur>(*this)->ModifierDisciplineRecrutTableau(
          ALignes, 0, OOT_AnnulerSiErreur);
    });
    vider.template operator()<TXiStructureClassePrev>([&](const std::vector<uint32_t>& ALignes) {
      return ServiceDe<IServiceStructureClassePrev>(*this)->ModifierDisciplineTableau(
          ALignes, 0, OOT_AnnulerSiErreur);
    });
    vider.template operator()<TXiRelationDisciplineStructurePRV>(
        [&](const std::vector<uint32_t>& ALignes) {
          return ServiceDe<IServiceRelationDisciplineStructurePRV>(*this)
              ->ModifierDisciplineTableau(ALignes, 0, OOT_AnnulerSiErreur);
        });
    vider.template operator()<TXiRelationInspecteurDiscipline>(
        [&](const std::vector<uint32_t>& ALignes) {
          return ServiceDe<IServiceRelationInspecteurDiscipline>(*this)->SupprimerTableau(
              ALignes, OOT_AnnulerSiErreur);
        });
  });
}

TRef<IResultat> TServiceDiscipline::SupprimerTableau(
    const std::vector<uint32_t>& ATableauDisciplines, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauDisciplines, AOption, TableDeBase<TXiDiscipline>(Base()),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceDiscipline::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceDiscipline>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* disciplines = &TableDeBase<TXiDiscipline>(Base());
  DeclarerArticleService(description, "CreerSurModele", "ADiscipline", RuzBase(), disciplines);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), disciplines);
  for (const char* methode :
       {"ModifierNom", "ModifierDisciplineGEP", "ModifierLibelle", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDiscipline", RuzBase(), disciplines);
  for (const char* methode : {"ModifierDisciplineGEPTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauDisciplines.Elements", RuzBase(),
                                 disciplines);
  const TXiClientServeur_* nationales = &TableDeBase<TXiDisciplineGEP>(Base());
  for (const char* methode : {"ModifierDisciplineGEP", "ModifierDisciplineGEPTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDisciplineGEP", RuzBase(),
                                 nationales);
  RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceIntegriteDiscipline::IID));
}

void TServiceDisciplineGEP::CreerSurModele(TypeDisciplineGEP& ADisciplineGEP,
                                           uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiDisciplineGEP>(Base()).Creer(ADisciplineGEP);
}

void TServiceDisciplineGEP::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  auto& nationales = TableDeBase<TXiDisciplineGEP>(Base());
  TypeDisciplineGEP discipline = nationales.NouvelArticle();
  discipline.Nom = ANom;
  ANumeroCree = nationales.Creer(discipline);
}

void TServiceDisciplineGEP::ModifierLibelle(uint32_t ANumeroDisciplineGEP,
                                            const std::string& ALibelle) {
  ModifierChampService(*this, TableDeBase<TXiDisciplineGEP>(Base()), ANumeroDisciplineGEP,
                       [&](TypeDisciplineGEP& ADiscipline) { ADiscipline.Libelle = ALibelle; });
}

void TServiceDisciplineGEP::Supprimer(uint32_t ANumeroDisciplineGEP) {
  TBaseXi& base = Base();
  auto& nationales = TableDeBase<TXiDisciplineGEP>(base);
  SupprimerArticleService(*this, nationales, ANumeroDisciplineGEP, [&] {
    ModifierReferencant<TXiDiscipline>(
        nationales, ANumeroDisciplineGEP, base, [&](const std::vector<uint32_t>& ALignes) {
          return ServiceDe<IServiceDiscipline>(*this)->ModifierDisciplineGEPTableau(
              ALignes, 0, OOT_AnnulerSiErreur);
        });
    ModifierReferencant<TXiRelationProfesseurGEPDisciplineGEP>(
        nationales, ANumeroDisciplineGEP, base, [&](const std::vector<uint32_t>& ALignes) {
          return ServiceDe<IServiceRelationProfesseurGEPDisciplineGEP>(*this)->SupprimerTableau(
              ALignes, OOT_AnnulerSiErreur);
        });
    ModifierReferencant<TXiServiceGEP>(
        nationales, ANumeroDisciplineGEP, base, [&](const std::vector<uint32_t>& ALignes) {
          return ServiceDe<IServiceServiceGEP>(*this)->ModifierDisciplineGEPTableau(
              ALignes, 0, OOT_AnnulerSiErreur);
        });
  });
}

TRef<IResultat> TServiceDisciplineGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauDisciplinesGEP, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauDisciplinesGEP, AOption,
                                 TableDeBase<TXiDisciplineGEP>(Base()),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceDisciplineGEP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceDisciplineGEP>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* nationales = &TableDeBase<TXiDisciplineGEP>(Base());
  DeclarerArticleService(description, "CreerSurModele", "ADisciplineGEP", RuzBase(), nationales);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), nationales);
  for (const char* methode : {"ModifierLibelle", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDisciplineGEP", RuzBase(),
                                 nationales);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauDisciplinesGEP.Elements",
                               RuzBase(), nationales);
}

}  // namespace calvane
