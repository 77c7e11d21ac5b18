/*
 * Ties forecast structures to the subject–curriculum relations they cover. Creation, field changes
 * and deletion are plain standard forms driven by the descriptor; DetacherStructure is the one
 * with a rule of its own, since it chooses between deleting a link and deleting the whole
 * structure. The two array methods differ in the same way: one repeats DetacherStructure, the
 * other Supprimer.
 */
#include "services/previsionnel/ImplServiceMrv_RelationStructureMatiereMEF.h"

#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "services/interfaces/previsionnel/ServiceStructurePRV.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesStructureMatiereMEF = TFormesStandardLien<TXiRelationStructureMatiereMEF>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceRelationStructureMatiereMEF::DescripteurStatique() {
  // DetacherStructure is declared as Propre, with no field or table, because its body decides what
  // to delete. The two Tableau entries name the method they repeat, and that name matches the
  // callback given to the form below.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationStructureMatiereMEF",
      &IServiceRelationStructureMatiereMEF::Table,
      &TableLien<TXiRelationStructureMatiereMEF>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroStructure", "NumeroStructure", &TableLien<TXiStructurePRV>, false, false},
         {"ANumeroRelation", "NumeroRelationMatiereMEF", &TableLien<TXiRelationMatiereMEF>, false,
          false}},
        TypeTestArticle::Aucun,
        {"NumeroStructure", "NumeroRelationMatiereMEF"}},
       {"DetacherStructure", F::Propre, "ANumeroRelationStructureMatiereMEF"},
       {"ModifierStructure",
        F::ModificationChamp,
        "ANumeroRelationStructureMatiereMEF",
        {{"ANumeroStructure", "NumeroStructure", &TableLien<TXiStructurePRV>}},
        TypeTestArticle::Aucun,
        {"NumeroStructure"}},
       {"ModifierRelationMatiereMEF",
        F::ModificationChamp,
        "ANumeroRelationStructureMatiereMEF",
        {{"ANumeroRelationMatiereMEF", "NumeroRelationMatiereMEF",
          &TableLien<TXiRelationMatiereMEF>}},
        TypeTestArticle::Aucun,
        {"NumeroRelationMatiereMEF"}},
       {"DetacherStructuresTableau",
        F::Tableau,
        "ATableauRelations",
        {},
        TypeTestArticle::Aucun,
        {},
        "DetacherStructure",
        TypeVerbeTableau::Modification,
        false},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationStructureMatiereMEF",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelations",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false}}};
  return descripteur;
}

void TServiceRelationStructureMatiereMEF::Creer(uint32_t ANumeroStructure, uint32_t ANumeroRelation,
                                                uint32_t& ANumeroCree) {
  // The structure comes first and the relation second, as in the descriptor's entry.
  ANumeroCree = TFormesStructureMatiereMEF(*this, Descripteur())
                    .Creer("Creer", ANumeroStructure, ANumeroRelation);
}

void TServiceRelationStructureMatiereMEF::DetacherStructure(
    uint32_t ANumeroRelationStructureMatiereMEF) {
  auto& liens = TFormesStructureMatiereMEF(*this, Descripteur()).Table();
  // The link is read first because the structure's number is needed to count its relations.
  // Structure 4 covering relations 10 and 11 loses only a link when 10 is detached; detaching 11
  // afterwards finds a count of 1 and deletes structure 4 through its own service.
  TypeRelationStructureMatiereMEF lien;
  liens.LireArticle(ANumeroRelationStructureMatiereMEF, lien);
  // A structure covers at least one relation: its last one goes with it.
  if (liens.RelationsDeStructure(lien.NumeroStructure).size() == 1)
    ServiceDe<IServiceStructurePRV>(*this)->Supprimer(lien.NumeroStructure);
  else
    Supprimer(ANumeroRelationStructureMatiereMEF);
}

void TServiceRelationStructureMatiereMEF::ModifierStructure(
    uint32_t ANumeroRelationStructureMatiereMEF, uint32_t ANumeroStructure) {
  TFormesStructureMatiereMEF(*this, Descripteur())
      .ModifierChamp("ModifierStructure", ANumeroRelationStructureMatiereMEF, ANumeroStructure);
}

void TServiceRelationStructureMatiereMEF::ModifierRelationMatiereMEF(
    uint32_t ANumeroRelationStructureMatiereMEF, uint32_t ANumeroRelationMatiereMEF) {
  TFormesStructureMatiereMEF(*this, Descripteur())
      .ModifierChamp("ModifierRelationMatiereMEF", ANumeroRelationStructureMatiereMEF,
                     ANumeroRelationMatiereMEF);
}

TRef<IResultat> TServiceRelationStructureMatiereMEF::DetacherStructuresTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // Each number is judged when it is reached: with both links of a two-relation structure in the
  // array, the first call removes a link and the second, counting one left, removes the structure.
  return TFormesStructureMatiereMEF(*this, Descripteur())
      .Tableau("DetacherStructuresTableau", ATableauRelations, AOption,
               [this](uint32_t ANumero) { DetacherStructure(ANumero); });
}

// Removes the link whatever the structure still covers. DetacherStructure calls it once it knows
// that the link is not the structure's last.
void TServiceRelationStructureMatiereMEF::Supprimer(uint32_t ANumeroRelationStructureMatiereMEF) {
  TFormesStructureMatiereMEF(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationStructureMatiereMEF);
}

TRef<IResultat> TServiceRelationStructureMatiereMEF::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return TFormesStructureMatiereMEF(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelations, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
