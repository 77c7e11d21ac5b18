#include "services/relations/ImplServiceMrv_RelationNiveauPeriodeNotation.h"

#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesNiveauPeriodeNotation = TFormesStandardLien<TXiRelationNiveauPeriodeNotation>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceRelationNiveauPeriodeNotation::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationNiveauPeriodeNotation",
      &IServiceRelationNiveauPeriodeNotation::Table,
      &TableLien<TXiRelationNiveauPeriodeNotation>,
      {{"CreerSurModele",
        F::CreationSurModele,
        "",
        {{"ARelationNiveauPeriodeNotation",
          "",
          &TableLien<TXiRelationNiveauPeriodeNotation>,
          false,
          false,
          {},
          true}}},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroPeriodeNotation", "NumeroPeriodeNotation", &TableLien<TXiPeriodeNotation>},
         {"ANumeroNiveau", "NumeroNiveau", &TableLien<TXiNiveau>}},
        TypeTestArticle::Aucun,
        {"NumeroPeriodeNotation", "NumeroNiveau"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationNiveauPeriodeNotation",
        {},
        TypeTestArticle::Existence}}};
  return descripteur;
}

void TServiceRelationNiveauPeriodeNotation::CreerSurModele(
    TypeRelationNiveauPeriodeNotation& ARelationNiveauPeriodeNotation, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesNiveauPeriodeNotation(*this, Descripteur())
                    .CreerSurModele(ARelationNiveauPeriodeNotation);
}

void TServiceRelationNiveauPeriodeNotation::Creer(uint32_t ANumeroPeriodeNotation,
                                                  uint32_t ANumeroNiveau, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesNiveauPeriodeNotation(*this, Descripteur())
                    .Creer("Creer", ANumeroPeriodeNotation, ANumeroNiveau);
}

void TServiceRelationNiveauPeriodeNotation::Supprimer(
    uint32_t ANumeroRelationNiveauPeriodeNotation) {
  TFormesNiveauPeriodeNotation(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationNiveauPeriodeNotation);
}

}  // namespace calvane
