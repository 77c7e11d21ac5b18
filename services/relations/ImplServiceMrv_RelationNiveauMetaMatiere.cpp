#include "services/relations/ImplServiceMrv_RelationNiveauMetaMatiere.h"

#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesNiveauMetaMatiere = TFormesStandardLien<TXiRelationNiveauMetaMatiere>;

}  // namespace

const TDescripteurServiceLien& TServiceRelationNiveauMetaMatiere::DescripteurStatique() {
  using F = TypeFormeStandard;
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationNiveauMetaMatiere",
      &IServiceRelationNiveauMetaMatiere::Table,
      &TableLien<TXiRelationNiveauMetaMatiere>,
      {{"CreerSurModele", F::CreationSurModele, "ARelationNiveauMetaMatiere"},
       // The order and the shown flag keep the table's defaults.
       {"AffecterNiveauALaMetaMatiere",
        F::Creation,
        "",
        {{"ANumeroNiveau", "NumeroNiveau", &TableLien<TXiNiveau>},
         {"ANumeroMetaMatiere", "NumeroMetaMatiere", &TableLien<TXiMetaMatiere>}},
        TypeTestArticle::Aucun,
        {"NumeroNiveau", "NumeroMetaMatiere"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationNiveauMetaMatiere",
        {},
        TypeTestArticle::Existence}}};
  return descripteur;
}

void TServiceRelationNiveauMetaMatiere::CreerSurModele(
    TypeRelationNiveauMetaMatiere& ARelationNiveauMetaMatiere, uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesNiveauMetaMatiere(*this, Descripteur()).CreerSurModele(ARelationNiveauMetaMatiere);
}

void TServiceRelationNiveauMetaMatiere::AffecterNiveauALaMetaMatiere(uint32_t ANumeroNiveau,
                                                                     uint32_t ANumeroMetaMatiere,
                                                                     uint32_t& ANumeroCree) {
  ANumeroCree = TFormesNiveauMetaMatiere(*this, Descripteur())
                    .Creer("AffecterNiveauALaMetaMatiere", ANumeroNiveau, ANumeroMetaMatiere);
}

void TServiceRelationNiveauMetaMatiere::Supprimer(uint32_t ANumeroRelationNiveauMetaMatiere) {
  TFormesNiveauMetaMatiere(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationNiveauMetaMatiere);
}

}  // namespace calvane
