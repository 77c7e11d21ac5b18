#include "storage/tables/eleves/ServicesPassageInfirmerieLocaux.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"

namespace calvane {

namespace {

template <class X>
X& TablePassageInfirmerieLocale(TBaseXi& ABase) {
  auto* table = dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
  if (!table) throw Exception("Table inexistante");
  return *table;
}

}  // namespace

TXiPassageInfirmerie& TServicesPassageInfirmerieLocaux::Passages() {
  return TablePassageInfirmerieLocale<TXiPassageInfirmerie>(FBase);
}

uint32_t TServicesPassageInfirmerieLocaux::CreerActeMedicalPassageInfirmerie(
    uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroActeMedical) {
  auto& relations = TablePassageInfirmerieLocale<TXiRelationActeMedicalPassageInfirmerie>(FBase);
  TypeRelationActeMedicalPassageInfirmerie relation = relations.NouvelArticle();
  relation.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
  relation.NumeroActeMedical = ANumeroActeMedical;
  const uint32_t numero = relations.Creer(relation);
  FJournal.push_back("acte " + std::to_string(ANumeroPassageInfirmerie) + " " +
                     std::to_string(ANumeroActeMedical));
  return numero;
}

uint32_t TServicesPassageInfirmerieLocaux::CreerSymptomeMedicalPassageInfirmerie(
    uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroSymptomeMedical) {
  auto& relations =
      TablePassageInfirmerieLocale<TXiRelationSymptomeMedicalPassageInfirmerie>(FBase);
  TypeRelationSymptomeMedicalPassageInfirmerie relation = relations.NouvelArticle();
  relation.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
  relation.NumeroSymptomeMedical = ANumeroSymptomeMedical;
  const uint32_t numero = relations.Creer(relation);
  FJournal.push_back("symptome " + std::to_string(ANumeroPassageInfirmerie) + " " +
                     std::to_string(ANumeroSymptomeMedical));
  return numero;
}

void TServicesPassageInfirmerieLocaux::ModifierTypeIntervention(uint32_t ANumeroPassageInfirmerie,
                                                                uint32_t ANumeroTypeIntervention) {
  TXiPassageInfirmerie& passages = Passages();
  TypePassageInfirmerie passage;
  passages.LireArticle(ANumeroPassageInfirmerie, passage);
  passage.NumeroTypeIntervention = ANumeroTypeIntervention;
  passages.Modifier(ANumeroPassageInfirmerie, passage);
  FJournal.push_back("type " + std::to_string(ANumeroPassageInfirmerie) + " " +
                     std::to_string(ANumeroTypeIntervention));
}

void TServicesPassageInfirmerieLocaux::ModifierIssueIntervention(
    uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroIssueIntervention) {
  TXiPassageInfirmerie& passages = Passages();
  TypePassageInfirmerie passage;
  passages.LireArticle(ANumeroPassageInfirmerie, passage);
  passage.NumeroIssueIntervention = ANumeroIssueIntervention;
  passages.Modifier(ANumeroPassageInfirmerie, passage);
  FJournal.push_back("issue " + std::to_string(ANumeroPassageInfirmerie) + " " +
                     std::to_string(ANumeroIssueIntervention));
}

uint32_t TServicesPassageInfirmerieLocaux::IssuePredefinie(uint8_t AOrigine) {
  auto* issues = dynamic_cast<TXiIssueInterventionInfirmerie*>(
      FBase.GetTableFromType(TXiIssueInterventionInfirmerie::ClasseStatique()));
  if (!issues || AOrigine > OCIII_Pre_RetourDomicile) return 0;
  return issues->IssueDOrigine(
      static_cast<TypeOrigineCreationIssueInterventionInfirmerie>(AOrigine));
}

uint32_t TServicesPassageInfirmerieLocaux::InterventionPredefinie(uint8_t AOrigine) {
  auto* types = dynamic_cast<TXiTypeInterventionInfirmerie*>(
      FBase.GetTableFromType(TXiTypeInterventionInfirmerie::ClasseStatique()));
  return types ? types->InterventionPredefinie(AOrigine) : 0;
}

}  // namespace calvane
