#include "services/stages/ImplServiceMrv_RelationStagePeriodeNotation.h"

#include <algorithm>

#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "services/relations/FormesStandardLien.h"
#include "storage/tables/releves/ServiceBulletin.h"

namespace calvane {

namespace {

using F = TypeFormeStandard;
using TFormesLienPeriode = TFormesStandardLien<TXiRelationStagePeriodeNotation>;

}  // namespace

const TDescripteurServiceLien& TServiceRelationStagePeriodeNotation::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationStagePeriodeNotation",
      &IServiceRelationStagePeriodeNotation::Table,
      &TableLien<TXiRelationStagePeriodeNotation>,
      {{"CreerSurModele", F::CreationSurModele, "ARelationStagePeriodeNotation"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroStage", "NumeroStage", &TableLien<TXiStage>, false, false},
         {"ANumeroPeriodeNotation", "NumeroPeriodeNotation", &TableLien<TXiPeriodeNotation>, false,
          false}},
        TypeTestArticle::Aucun,
        {"NumeroStage", "NumeroPeriodeNotation"}},
       {"CreerTableau",
        F::Propre,
        "",
        {{"ATableauNumeroStage.Elements", "", &TableLien<TXiStage>},
         {"ATableauPeriodesNotation.Elements", "", &TableLien<TXiPeriodeNotation>}}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationStagePeriodeNotation",
        {},
        TypeTestArticle::Supprimable},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationsStagePeriodeNotation",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceRelationStagePeriodeNotation::CreerSurModele(
    TypeRelationStagePeriodeNotation& ARelationStagePeriodeNotation, uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesLienPeriode(*this, Descripteur()).CreerSurModele(ARelationStagePeriodeNotation);
}

// A pair already linked is left as it is, and so is its template.
void TServiceRelationStagePeriodeNotation::Creer(uint32_t ANumeroStage,
                                                 uint32_t ANumeroPeriodeNotation,
                                                 uint32_t& ANumeroCree) {
  auto& liens = TableDeBase<TXiRelationStagePeriodeNotation>(Base());
  if (liens.EstStageDePeriodeNotation(ANumeroStage, ANumeroPeriodeNotation)) return;
  TypeRelationStagePeriodeNotation lien = liens.NouvelArticle();
  lien.NumeroStage = ANumeroStage;
  lien.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  ANumeroCree = liens.Creer(lien);
  ActiverBlocsStageDuBulletin(ANumeroStage, ANumeroPeriodeNotation);
}

// A template that already shows any internship block is the user's choice and stays.
void TServiceRelationStagePeriodeNotation::ActiverBlocsStageDuBulletin(uint32_t AStage,
                                                                       uint32_t APeriode) {
  TBaseXi& base = Base();
  const uint32_t numero =
      RequetesExigeesDeBaseMrv<TRequetesStage>(base).BulletinDuStagePourPeriode(AStage, APeriode);
  auto* bulletins = TableDeBaseSiPresente<TXiBulletin>(base);
  if (numero == 0 || !bulletins || !bulletins->ArticleExiste(numero)) return;
  TypeBulletin bulletin = bulletins->Donnees(numero);
  if (bulletin.AfficherInfosGeneralesStages || bulletin.AfficherEntrepriseStage ||
      bulletin.AfficherAppreciationsProfReferents || bulletin.AfficherAppreciationsMDS)
    return;
  bulletin.AfficherInfosGeneralesStages = true;
  bulletin.AfficherEntrepriseStage = true;
  bulletin.AfficherAppreciationsProfReferents = true;
  bulletin.AfficherAppreciationsMDS = true;
  ServiceDe<IServiceBulletin>(*this)->Modifier(numero, bulletin);
}

// Each internship commits before the next begins.
void TServiceRelationStagePeriodeNotation::CreerTableau(
    const std::vector<uint32_t>& ATableauNumeroStage,
    const std::vector<uint32_t>& ATableauPeriodesNotation, bool AAvecSuppressionDifferentiel,
    TypeOptionOperationTableau) {
  TBaseXi& base = Base();
  auto& liens = TableDeBase<TXiRelationStagePeriodeNotation>(base);
  TXiStage& stages = TableDeBase<TXiStage>(base);
  for (const uint32_t stage : ATableauNumeroStage) {
    EnTransaction([&]() -> TRef<IResultat> {
      if (AAvecSuppressionDifferentiel) {
        std::vector<uint32_t> enTrop;
        for (const uint32_t lien : stages.ArticlesReferencantDepuisTable(stage, &liens))
          if (std::find(ATableauPeriodesNotation.begin(), ATableauPeriodesNotation.end(),
                        liens.Donnees(lien).NumeroPeriodeNotation) ==
              ATableauPeriodesNotation.end())
            enTrop.push_back(lien);
        if (!enTrop.empty()) SupprimerTableau(enTrop, OOT_AnnulerSiErreur);
      }
      for (const uint32_t periode : ATableauPeriodesNotation) {
        uint32_t cree = 0;
        Creer(stage, periode, cree);
      }
      return {};
    });
  }
}

void TServiceRelationStagePeriodeNotation::Supprimer(uint32_t ANumeroRelationStagePeriodeNotation) {
  TFormesLienPeriode(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationStagePeriodeNotation);
}

TRef<IResultat> TServiceRelationStagePeriodeNotation::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsStagePeriodeNotation,
    TypeOptionOperationTableau AOption) {
  return TFormesLienPeriode(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationsStagePeriodeNotation, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
