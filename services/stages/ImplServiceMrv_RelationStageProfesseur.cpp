/*
 * Records which teachers follow an internship, each link row holding its own rank and
 * appreciation. A static descriptor lists the operations under their text names, and the methods
 * hand the work to a TFormesLienProfesseur built afresh on each call from the service and that
 * descriptor, so nothing is carried from one call to the next. The operation name a method passes
 * has to match one the descriptor declares. Creation also goes through CreerLienOrdonne, which
 * serves links kept in an order.
 */
#include "services/stages/ImplServiceMrv_RelationStageProfesseur.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "services/stages/CreationOrdonneeLien.h"

namespace calvane {

namespace {

using F = TypeFormeStandard;
using TFormesLienProfesseur = TFormesStandardLien<TXiRelationStageProfesseur>;

}  // namespace

const TDescripteurServiceLien& TServiceRelationStageProfesseur::DescripteurStatique() {
  // Built on the first call and kept until the program ends, so the reference handed out stays
  // valid for every caller.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationStageProfesseur",
      &IServiceRelationStageProfesseur::Table,
      &TableLien<TXiRelationStageProfesseur>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroStage", "NumeroStage", &TableLien<TXiStage>},
         {"ANumeroProfesseur", "NumeroProfesseur", &TableLien<TXiProfesseur>}},
        TypeTestArticle::Aucun,
        {"NumeroStage", "NumeroProfesseur"}},
       {"ModifierOrdreHierarchique",
        F::ModificationChamp,
        "ANumeroRelationStageProfesseur",
        {},
        TypeTestArticle::Modifiable,
        {"OrdreHierarchique"}},
       {"ModifierAppreciation",
        F::ModificationChamp,
        "ANumeroRelationStageProfesseur",
        {},
        TypeTestArticle::Modifiable,
        {"Appreciation"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationStageProfesseur",
        {},
        TypeTestArticle::Supprimable},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationsStageProfesseur",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceRelationStageProfesseur::Creer(uint32_t ANumeroStage, uint32_t ANumeroProfesseur,
                                            uint32_t& ANumeroCree) {
  // The template arguments name the link table, the table at the far end of the link and the
  // column that points to it; a wrong column here would still compile if its type matched.
  ANumeroCree = CreerLienOrdonne<TXiRelationStageProfesseur, TXiProfesseur,
                                 &TypeRelationStageProfesseur::NumeroProfesseur>(
      TFormesLienProfesseur(*this, Descripteur()), Base(), ANumeroStage, ANumeroProfesseur);
}

void TServiceRelationStageProfesseur::ModifierOrdreHierarchique(
    uint32_t ANumeroRelationStageProfesseur, int32_t AOrdreHierarchique) {
  // Only the named link is written. Swapping ranks 1 and 2 therefore takes two calls, and between
  // them both links hold the same rank.
  TFormesLienProfesseur(*this, Descripteur())
      .ModifierChamp("ModifierOrdreHierarchique", ANumeroRelationStageProfesseur,
                     AOrdreHierarchique);
}

void TServiceRelationStageProfesseur::ModifierAppreciation(uint32_t ANumeroRelationStageProfesseur,
                                                           const std::string& AAppreciation) {
  TFormesLienProfesseur(*this, Descripteur())
      .ModifierChamp("ModifierAppreciation", ANumeroRelationStageProfesseur, AAppreciation);
}

void TServiceRelationStageProfesseur::Supprimer(uint32_t ANumeroRelationStageProfesseur) {
  TFormesLienProfesseur(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationStageProfesseur);
}

TRef<IResultat> TServiceRelationStageProfesseur::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsStageProfesseur,
    TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer, so a deletion from a list and a single one follow the same
  // path.
  return TFormesLienProfesseur(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationsStageProfesseur, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
