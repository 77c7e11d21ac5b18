/*
 * Answers the results page of one evaluation by resolving what the call names, refusing what does
 * not resolve, and writing a node for each pupil who has a result. Traiter only wraps Ecrire, so a
 * refusal deep in the page is a plain throw that becomes the answer in one place. Ecrire settles
 * the stage, then the resource, then the evaluation, whose genre decides in which of two tables
 * its number is looked up. The evaluation's links to sub-items are then crossed with the pupils to
 * find the results. An evaluation in creation skips all that and only gathers pupils for the
 * optional closing list.
 */
#include "web/competences/RequeteHttpCompetenceParEvaluation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/formatage/HttpChaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/competences/UtilitaireHttpCompetences.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;
using R = TypeHttpRessource;

// The state of a request element being made.
constexpr int64_t KEtatCreation = 1;

}  // namespace

void TRequeteHttpCompetenceParEvaluation::Traiter(TParametresHttpConsultation& AParametres) {
  try {
    Ecrire(AParametres);
  } catch (const EExceptionConsultationHttp& exception) {
    // The three throws in Ecrire all come before its first answer node, so those refusals never
    // follow a half-written list of pupils. Any other type of exception passes on to the caller.
    FUtilitaires.Divers().TraiterException(exception, AParametres);
  }
}

void TRequeteHttpCompetenceParEvaluation::Ecrire(TParametresHttpConsultation& AParametres) const {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TUtilitaireHttpCompetences& utilitaire = FUtilitaires.Competences();
  const TNoeudXml& donnees = AParametres.FNoeudParametres;
  const std::string classe(Classe().Nom);
  auto& paliers = TableDeBase<TXiPalier>(base);
  TXmlUtilitaireXi utilitairePalier(paliers, nullptr);
  utilitairePalier.SetXmlDonnee(&xml);
  // The stage's number is not kept: it only has to resolve, and this holds for an evaluation in
  // creation too.
  if (NumeroDuFilsParametresHttp(&utilitairePalier, donnees, "Palier") == 0)
    throw EExceptionConsultationHttp(classe + " - Palier");
  // The kind is read first, without a table, because it decides which table resolves the number.
  // Any kind other than class or group leaves the resource at 0.
  int64_t genreRessource = -1;
  NumeroDuFilsParametresHttp(nullptr, donnees, "Ressource", &genreRessource);
  const auto genre = static_cast<R>(genreRessource);
  const uint32_t ressource = genre == R::HttpRessource_Classe
                                 ? NumeroDuFilsParametresHttp(xml.FClasse, donnees, "Ressource")
                             : genre == R::HttpRessource_Groupe
                                 ? NumeroDuFilsParametresHttp(xml.FGroupe, donnees, "Ressource")
                                 : 0;
  int64_t genreEvaluation = -1;
  NumeroDuFilsParametresHttp(nullptr, donnees, "Evaluation", &genreEvaluation);
  const bool historique = genreEvaluation == TUtilitaireHttpCompetences::KGenreEvaluationHistorique;
  const TNoeudXml noeudEvaluation = N::Fils(donnees, "Evaluation");
  // The attribute is compared as text, so only "1" means creation; a missing element or attribute
  // means an existing evaluation.
  const bool enCreation = noeudEvaluation && noeudEvaluation.AttributPresent("E") &&
                          noeudEvaluation.Attribut("E") == std::to_string(KEtatCreation);
  std::vector<uint32_t> eleves;
  if (!enCreation) {
    auto& evaluations = TableDeBase<TXiEvaluation>(base);
    auto& historiques = TableDeBase<TXiEvaluationHistorique>(base);
    // The two tables are distinct types, so both branches are cast to their common base for the
    // conditional to compile.
    TXmlUtilitaireXi utilitaireEvaluation(historique ? static_cast<TXiClientServeur_&>(historiques)
                                                     : static_cast<TXiClientServeur_&>(evaluations),
                                          nullptr);
    utilitaireEvaluation.SetXmlDonnee(&xml);
    const uint32_t evaluation =
        NumeroDuFilsParametresHttp(&utilitaireEvaluation, donnees, "Evaluation");
    if (evaluation == 0) throw EExceptionConsultationHttp(classe + " - Evaluation incorrect");
    const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
    const bool professeur =
        GenreUtilisateurDEspace(AParametres.GenreEspace()) == GenreMembreHttp_Enseignant;
    // The genre goes with the number, since the number alone does not say which table the
    // evaluation belongs to.
    const bool acces =
        utilitaire.EstAuteurEvaluation(historique ? tGE_EvaluationHistorique : tGE_Evaluation,
                                       evaluation, professeur, utilisateur);
    if (!acces) throw EExceptionConsultationHttp("l'utilisateur n'a pas accees a l'evaluation");
    const TypeGenreEvaluation genreLiens = historique ? tGE_EvaluationHistorique : tGE_Evaluation;
    auto& liens = TableDeBase<TXiRelationEvaluationSousItem>(base);
    auto& resultats = TableDeBase<TXiRelationEvaluationEleve>(base);
    const std::vector<uint32_t> liensEvaluation =
        liens.ListerRelationsDeLEvaluation(genreLiens, evaluation);
    // For an earlier year the pupils come from the results themselves, not from the resource. A
    // pupil with results on two links is met twice but kept once, at his first place: 7, 9, 7
    // gives 7, 9.
    if (historique) {
      for (uint32_t lien : liensEvaluation)
        for (uint32_t resultat : resultats.ListerRelationsDeLaRelationESI(lien)) {
          const uint32_t eleve = resultats.Donnees(resultat).NumeroEleve;
          if (std::find(eleves.begin(), eleves.end(), eleve) == eleves.end())
            eleves.push_back(eleve);
        }
    } else {
      for (uint32_t eleve : utilitaire.ElevesDeRessource(ressource, genre).Items())
        eleves.push_back(eleve);
    }
    TUtilitaireHttpCompetences::TypeHttpParametresCompetence parametres;
    for (uint32_t eleve : eleves) {
      TNoeudXml noeudEleve;
      parametres.NumeroEleve = eleve;
      // The pupil's node is made at his first result and reused for the next ones. With three
      // links and results on the second and third, the first is skipped, the second makes the node
      // and the third adds to it; a pupil without results gets no node.
      for (uint32_t lien : liensEvaluation) {
        if (resultats.ChercherRelation(lien, eleve) == 0) continue;
        if (!noeudEleve && xml.FEleve)
          noeudEleve = N::CreerNoeudArticle(*xml.FEleve, AParametres.FNoeud, "Eleve", eleve);
        const TypeRelationEvaluationSousItem& item = liens.Donnees(lien);
        const TNoeudXml competence = utilitaire.AjouterItemEvaluation(noeudEleve, item, 0);
        if (competence)
          utilitaire.AjouterEvaluationEleve(competence, parametres, historique, item.NumeroSousItem,
                                            item.NumeroCompetence, evaluation);
      }
    }
  } else {
    // No evaluation is resolved on this branch, so the pupils come straight from the resource and
    // serve only the list below.
    for (uint32_t eleve : utilitaire.ElevesDeRessource(ressource, genre).Items())
      eleves.push_back(eleve);
  }
  // For an evaluation of this year the list holds the pupils of the resource, including those who
  // got no node above for want of a result.
  if (BooleenDuFilsParametresHttp(donnees, "AvecListeElevesClasses"))
    utilitaire.AjouterListeElevesEtClasses(AParametres.FNoeud, eleves, genre, ressource);
}

}  // namespace calvane
