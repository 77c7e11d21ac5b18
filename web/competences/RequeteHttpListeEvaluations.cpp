/*
 * Answers the page of the connected user's own evaluations, of this year or of earlier ones
 * according to the tab. Traiter refuses other tabs, then builds the ordered pillars both as nodes
 * and as a set. That set goes to whichever branch writes the evaluations, so it must be complete
 * before either runs. This year's evaluations are left to the shared competence helper, while
 * AjouterEvaluationsHistoriques writes the earlier ones here. The acquisition levels close the
 * answer for both tabs.
 */
#include "web/competences/RequeteHttpListeEvaluations.h"

#include <algorithm>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/competences/UtilitaireHttpCompetences.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;
using O = TypeGenreOngletInternet;

constexpr int64_t KGenreListeHistorique = 35;

}  // namespace

// Reads the whole table of earlier evaluations and keeps the user's own. Each kept one gets its
// node, its stage if known, then its items on the pillars of APiliers.
void TRequeteHttpListeEvaluations::AjouterEvaluationsHistoriques(
    const TNoeudXml& AReponse, uint32_t AUtilisateur, bool AProfesseur,
    const TypeEnsembleCardinal& APiliers) const {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TUtilitaireHttpCompetences& utilitaireCompetences = FUtilitaires.Competences();
  auto& evaluations = TableDeBase<TXiEvaluationHistorique>(base);
  auto& liens = TableDeBase<TXiRelationEvaluationSousItem>(base);
  auto& paliers = TableDeBase<TXiPalier>(base);
  const TXmlUtilitaireLibelle<TXiEvaluationHistorique, &TypeEvaluationHistorique::Libelle>
      utilitaire(evaluations, xml);
  const TXmlUtilitaireLibelle<TXiPalier, &TypePalier::Libelle> utilitairePalier(paliers, xml);
  // An earlier year's author is the user as he was then, or as he is now.
  const TypeGenreIndividuAuteur genres[] = {
      AProfesseur ? GIA_Professeur : GIA_Personnel,
      AProfesseur ? GIA_ProfesseurHistorique : GIA_PersonnelHistorique};
  const TNoeudXml liste = N::CreerNoeud(AReponse, "ListeEvaluations");
  for (uint32_t evaluation : evaluations) {
    // The two author kinds are tested together on each evaluation, so one that matches both is
    // still listed once.
    if (std::none_of(std::begin(genres), std::end(genres), [&](TypeGenreIndividuAuteur AGenre) {
          return evaluations.EstAuteur(evaluation, AGenre, AUtilisateur);
        }))
      continue;
    const TypeEvaluationHistorique& ligne = evaluations.Donnees(evaluation);
    const TNoeudXml noeud =
        N::CreerNoeudArticle(utilitaire, liste, "Evaluation", evaluation, KGenreListeHistorique);
    N::CreerString(noeud, "Descriptif", ligne.Descriptif);
    N::CreerDateTime(noeud, "DateValidation", ligne.DateValidation);
    N::CreerBoolean(noeud, "AcquiseParDefaut", false);
    // The evaluation's stage is worked out from its links to sub-items. If the result is not in
    // the table of stages, the evaluation is still listed, without a "Palier" node.
    const uint32_t palier = liens.PalierDeLEvaluation(tGE_EvaluationHistorique, evaluation);
    if (paliers.ArticleExiste(palier))
      N::CreerNoeudArticle(utilitairePalier, noeud, "Palier", palier);
    // The whole link table is read again for each kept evaluation: 20 evaluations and 1000 links
    // make 20000 tests. Genre and number must both match, because the links of this year's
    // evaluations are in the same table.
    for (uint32_t lien : liens) {
      const TypeRelationEvaluationSousItem& item = liens.Donnees(lien);
      if (item.GenreEvaluation != tGE_EvaluationHistorique || item.NumeroEvaluation != evaluation)
        continue;
      const uint32_t pilier = liens.GetPilier(lien);
      // An item on a pillar left out by Traiter is skipped, but its evaluation stays in the list
      // even if no item remains.
      if (APiliers.Contains(pilier))
        utilitaireCompetences.AjouterItemEvaluation(noeud, item, pilier);
    }
  }
}

void TRequeteHttpListeEvaluations::Traiter(TParametresHttpConsultation& AParametres) {
  const auto onglet = static_cast<O>(AParametres.Onglet);
  // Refused before anything is written, so the final else below can only mean the tab of earlier
  // years.
  if (onglet != O::Onglet_ListeEvaluation && onglet != O::Onglet_ListeEvaluationHistorique) {
    FUtilitaires.Divers().TraiterException(
        EExceptionConsultationHttp(std::string(Classe().Nom) + " - Onglet"), AParametres);
    return;
  }
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TUtilitaireHttpCompetences& competences = FUtilitaires.Competences();
  const TNoeudXml& reponse = AParametres.FNoeud;
  // The pillars in their order, without the predefined "CSCT" one and with only the first of
  // the school's own.
  auto& tablePiliers = TableDeBase<TXiPilierDeCompetence>(base);
  std::vector<uint32_t> ordre;
  for (uint32_t pilier : tablePiliers) ordre.push_back(pilier);
  // A stable sort keeps pillars of equal rank in table order. This settles which of the school's
  // own pillars comes first, and so which one is kept below.
  std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t AGauche, uint32_t ADroite) {
    return tablePiliers.Donnees(AGauche).Ordre < tablePiliers.Donnees(ADroite).Ordre;
  });
  const TXmlUtilitaireLibelle<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle>
      utilitairePilier(tablePiliers, FUtilitaires.XmlDonnee());
  const TNoeudXml listePiliers = N::CreerNoeud(reponse, "ListePiliers");
  TypeEnsembleCardinal piliers;
  bool pilierEtablissement = false;
  // The flag is raised by the first pillar the school created, and later ones are passed over.
  // With predefined A, the school's B and C, then predefined D, the result is A, B, D.
  for (uint32_t pilier : ordre) {
    if (tablePiliers.EstPilierCSCT(pilier)) continue;
    if (tablePiliers.Donnees(pilier).OrigineCreation == OCPIL_Utilisateur) {
      if (pilierEtablissement) continue;
      pilierEtablissement = true;
    }
    // The set and the node list are filled together, so the pillars used to filter the evaluations
    // are those the answer announces.
    piliers.Add(pilier);
    N::CreerNoeudArticle(utilitairePilier, listePiliers, "Pilier", pilier,
                         competences.GenrePilier(pilier));
  }
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  const bool professeur =
      GenreUtilisateurDEspace(AParametres.GenreEspace()) == GenreMembreHttp_Enseignant;
  // For this year the author is looked for under the user's current kind alone; the earlier kinds
  // matter only in the other branch.
  if (onglet == O::Onglet_ListeEvaluation)
    competences.AjouterListeEvaluations(
        reponse,
        TableDeBase<TXiEvaluation>(base).ListerEvaluationsDeLAuteur(
            professeur ? GIA_Professeur : GIA_Personnel, utilisateur),
        true, piliers);
  else
    AjouterEvaluationsHistoriques(reponse, utilisateur, professeur, piliers);
  competences.AjouterListeNiveauxDAcquisitions(reponse);
}

}  // namespace calvane
