#pragma once

// A forecast built in code: one level, two forecast classes sharing a curriculum of 30 pupils
// per class, a second curriculum of 35, subjects with their relations, and every service of the
// forecast running over the base.

#include <string>

#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/previsionnel/ImplServiceMrv_AlignementPrevisionnel.h"
#include "services/previsionnel/ImplServiceMrv_ProfesseurPrevisionnel.h"
#include "services/previsionnel/ImplServiceMrv_RelationClassePrevMEF.h"
#include "services/previsionnel/ImplServiceMrv_ServicePrevisionnel.h"
#include "services/previsionnel/ImplServiceMrv_StructureClassePrev.h"
#include "services/previsionnel/ServicesPrevisionnel.h"
#include "services/rencontres/ImplServiceMrv_CoursPrevisionnel.h"
#include "services/tests/relations/ServicesDecritsEssai.h"

namespace calvane::essai {

class TPrevisionEssai : public TServicesDecritsEssai {
 protected:
  TPrevisionEssai() {
    EnregistrerServicesPrevisionnel();
    EnregistrerServiceCoursPrevisionnel();
    FServices = Service<TServiceServicePrevisionnel>();
    FBesoins = Service<TServiceStructureClassePrev>();
    FAlignements = Service<TServiceAlignementPrevisionnel>();
    Service<TServiceAlignementMatierePrevisionnel>();
    Service<TServiceProfesseurPrevisionnel>();
    Service<TServiceCoursPrevisionnel>();
    Service<TServiceRelationServicesPrevisionnels>();
    Service<TServiceRelationServicePrevisionnelMatiereMEF>();
    Service<TServiceRelationStructureServiceClassePrev>();
    FLiensClassePrev = Service<TServiceRelationClassePrevMEF>();
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    TypeNiveau niveau = FEssai.Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "2nde";
    FNiveau = CreerSansControle(FEssai.Table<TXiNiveau>(), niveau);
    FMaths = Matiere("Mathématiques");
    FDiscipline = Discipline("Maths");
    FMEF30 = MEF(30, 58);
    FMEF35 = MEF(35, 20);
    FClasseA = ClassePrev("2A", {{FMEF30, 28}, {FMEF35, 20}});
    FClasseB = ClassePrev("2B", {{FMEF30, 30}});
  }
  ~TPrevisionEssai() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  uint32_t Matiere(const std::string& ALibelle) {
    TypeMatiere matiere = FEssai.Table<TXiMatiere>().NouvelArticle();
    matiere.Libelle = ALibelle;
    matiere.Code = ALibelle.substr(0, 4);
    return CreerSansControle(FEssai.Table<TXiMatiere>(), matiere);
  }
  uint32_t Discipline(const std::string& ALibelle) {
    TypeDiscipline discipline = FEssai.Table<TXiDiscipline>().NouvelArticle();
    // The name is the table's unique key.
    discipline.Nom = ALibelle;
    discipline.Libelle = ALibelle;
    return CreerSansControle(FEssai.Table<TXiDiscipline>(), discipline);
  }
  uint32_t MEF(uint32_t AEffectifParClasse, uint32_t AEffectif) {
    TypeMEF mef = FEssai.Table<TXiMEF>().NouvelArticle();
    mef.Code = "MEF " + std::to_string(AEffectifParClasse);
    mef.Libelle = mef.Code;
    mef.NumeroNiveau = FNiveau;
    mef.EffectifParClasse = AEffectifParClasse;
    mef.EffectifMEF = AEffectif;
    return CreerSansControle(FEssai.Table<TXiMEF>(), mef);
  }
  uint32_t ClassePrev(const std::string& ANom,
                      std::initializer_list<std::pair<uint32_t, uint32_t>> AMEFs) {
    TypeClassePrev classe = FEssai.Table<TXiClassePrev>().NouvelArticle();
    classe.Nom = ANom;
    classe.NumeroNiveau = FNiveau;
    const uint32_t numero = CreerSansControle(FEssai.Table<TXiClassePrev>(), classe);
    for (const auto& [mef, effectif] : AMEFs) {
      TypeRelationClassePrevMEF lien = FEssai.Table<TXiRelationClassePrevMEF>().NouvelArticle();
      lien.NumeroClassePrev = numero;
      lien.NumeroMEF = mef;
      lien.Effectif = effectif;
      CreerSansControle(FEssai.Table<TXiRelationClassePrevMEF>(), lien);
    }
    return numero;
  }
  // A relation of the subject in the curriculum, with its headcount the curriculum's, so that
  // the services made from it count their pupils.
  uint32_t Relation(uint32_t AMEF, double AClasse, double ADedoublee, double AReduite,
                    uint32_t AMatiere = 0) {
    TypeRelationMatiereMEF relation = FEssai.Table<TXiRelationMatiereMEF>().NouvelArticle();
    relation.NumeroMatiere = AMatiere != 0 ? AMatiere : FMaths;
    relation.NumeroMEF = AMEF;
    relation.NumeroDiscipline = FDiscipline;
    relation.Effectif = FEssai.Table<TXiMEF>().Donnees(AMEF).EffectifMEF;
    relation.DureeClasseEtablissement = TypeDuree::Heures(AClasse);
    relation.DureeDedoubleeEtablissement = TypeDuree::Heures(ADedoublee);
    relation.DureeReduiteEtablissement = TypeDuree::Heures(AReduite);
    return CreerSansControle(FEssai.Table<TXiRelationMatiereMEF>(), relation);
  }
  uint32_t Pere(uint32_t ARelation, uint32_t AClassePrev) {
    uint32_t cree = 0;
    FServices->CreerSelonRelationMatiereMEFPourClassePrev(ARelation, AClassePrev, false, cree);
    return cree;
  }
  const TypeServicePrevisionnel& Lu(uint32_t AService) {
    return FEssai.Table<TXiServicePrevisionnel>().Donnees(AService);
  }
  bool Existe(uint32_t AService) {
    return FEssai.Table<TXiServicePrevisionnel>().ArticleExiste(AService);
  }

  TRef<TServiceServicePrevisionnel> FServices;
  TRef<TServiceStructureClassePrev> FBesoins;
  TRef<TServiceAlignementPrevisionnel> FAlignements;
  TRef<TServiceRelationClassePrevMEF> FLiensClassePrev;
  uint32_t FNiveau = 0;
  uint32_t FMaths = 0;
  uint32_t FDiscipline = 0;
  uint32_t FMEF30 = 0;
  uint32_t FMEF35 = 0;
  uint32_t FClasseA = 0;
  uint32_t FClasseB = 0;
};

}  // namespace calvane::essai
