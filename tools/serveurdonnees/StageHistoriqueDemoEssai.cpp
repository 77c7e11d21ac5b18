/*
 * Adds rows to the base in the order their links require, as each later row stores the number that
 * Creer returned for an earlier one. The constraints come before the class, the class before the
 * pupil's enrolment, and the past session before the internship, whose number the dates then take.
 * Both checks that can stop the work come before the first Creer, so a base they turn away gains
 * no row.
 */
#include "tools/serveurdonnees/StageHistoriqueDemoEssai.h"

#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/DeuxElevesDemoEssai.h"

namespace calvane {

void AjouterStageHistoriqueDemo(TBaseXiMrv& ABase) {
  const std::vector<uint32_t> types = TableDeBase<TXiTypeDeStage>(ABase).ListeNumeros().Items();
  if (types.empty()) return;
  auto& classes = TableDeBase<TXiClasse>(ABase);
  uint32_t niveau = 0;
  // A level of 0 counts as none, and the last class listed with a level decides.
  for (const uint32_t numero : classes.ListeNumeros().Items())
    if (classes.Donnees(numero).NumeroNiveau != 0) niveau = classes.Donnees(numero).NumeroNiveau;
  if (niveau == 0) return;
  TypeClasse classe = classes.NouvelArticle();
  classe.Nom = "3B";
  classe.NumeroNiveau = niveau;
  auto& contraintes = TableDeBase<TXiContraintesClasse>(ABase);
  classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
  const uint32_t troisiemeB = classes.Creer(classe);
  const uint32_t paul = CreerEleveDemo(ABase, "paul.roux", "Demo8", "ROUX", "Paul");
  InscrireEleveDemo(ABase, paul, troisiemeB);

  const TDateTime premiere = ParametresDeBase<TParametresAnnee>(ABase).GetPremiereDate();
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(premiere, annee, mois, jour);
  // Annee is one less than the year of the base's first date. With a first date in September 2025,
  // the session gets 2024 and the internship runs from 3 to 14 February 2025, before that first
  // date.
  TypeSessionDeStageHistorique ancienne =
      TableDeBase<TXiSessionDeStageHistorique>(ABase).NouvelArticle();
  ancienne.Libelle = "Stage de troisième";
  ancienne.NumeroTypeDeStage = types.front();
  ancienne.Annee = annee - 1;
  TypeStage stage = TableDeBase<TXiStage>(ABase).NouvelArticle();
  stage.NumeroEleve = paul;
  stage.NumeroSessionStageHistorique =
      TableDeBase<TXiSessionDeStageHistorique>(ABase).Creer(ancienne);
  const uint32_t numero = TableDeBase<TXiStage>(ABase).Creer(stage);
  TableDeBase<TXiDatesStage>(ABase).Creer(
      TypeDatesStage{0, numero, EncoderDate(annee, 2, 3), EncoderDate(annee, 2, 14)});
}

}  // namespace calvane
