/*
 * Lists the pillars open to the connected teacher or staff member and leaves the writing to
 * AjouterListePiliers. Traiter fills a parameter record while it checks the request, then takes
 * one of two routes: a past evaluation brings its own stage and pillars, anything else needs a
 * valid stage and goes through the queries on rights. Both routes end in the same write, so an
 * empty pillar list still gives a reply. A failed user or stage check replies with an error and
 * stops before that write.
 */
#include "web/competences/RequeteHttpListePiliers.h"

#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "web/competences/UtilitaireHttpCompetences.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using R = TypeHttpRessource;
using TParametresCompetence = TUtilitaireHttpCompetences::TypeHttpParametresCompetence;

// Kind that selects the past-evaluation route in Traiter. It has the same value as
// KGenreNoeudEvaluationHistorique in UtilitaireHttpCompetences.cpp, which marks the nodes of such
// evaluations, so the two have to change together.
constexpr uint8_t KGenrePiliersHistorique = 35;

// The row and kind of the child ANom of the parameters; false without one.
bool LireFils(TParametresHttpConsultation& AParametres, const char* ANom, uint32_t& ANumero,
              uint8_t& AGenre) {
  // An absent child short-circuits the reading, and ANumero and AGenre keep the caller's values.
  // Traiter relies on this for the evaluation, whose kind it starts at 0.
  const TNoeudXml noeud = TXmlNoeudsReponse::Fils(AParametres.FNoeudParametres, ANom);
  return noeud && LireElementRessourceHttp(AParametres.FParametresSession, noeud, ANumero, AGenre);
}

}  // namespace

void TRequeteHttpListePiliers::Echouer(TParametresHttpConsultation& AParametres,
                                       const std::string& AMessage) const {
  FUtilitaires.Divers().TraiterException(EExceptionConsultationHttp(AMessage), AParametres);
}

void TRequeteHttpListePiliers::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const std::string classe(Classe().Nom);
  TParametresCompetence parametres;
  uint8_t genre = 0;
  // Whoever the browser names, the pillars are those of the connected user's rights.
  if (!LireFils(AParametres, "Professeur", parametres.NumeroUtilisateur, genre) ||
      parametres.NumeroUtilisateur != AParametres.FParametresSession.FNumeroUtilisateur ||
      genre != GenreUtilisateurDEspace(AParametres.GenreEspace()))
    return Echouer(AParametres, classe + " - Utilisateur");
  // The test above bounds this cast: the kind equals the one that belongs to the session's space.
  parametres.GenreUtilisateur = static_cast<R>(genre);
  std::vector<uint32_t> piliers;
  uint32_t evaluation = 0;
  uint8_t genreEvaluation = 0;
  // The result is not tested: without an evaluation the kind stays 0 and the request is handled as
  // one for a stage.
  LireFils(AParametres, "Evaluation", evaluation, genreEvaluation);
  auto& liensEvaluations = TableDeBase<TXiRelationEvaluationSousItem>(base);
  if (genreEvaluation == KGenrePiliersHistorique) {
    // A past evaluation that does not exist is not an error here: the pillar list just stays
    // empty.
    if (TableDeBase<TXiEvaluationHistorique>(base).ArticleExiste(evaluation)) {
      parametres.NumeroPalier =
          liensEvaluations.PalierDeLEvaluation(tGE_EvaluationHistorique, evaluation);
      piliers = liensEvaluations.ListerPiliersDeLEvaluation(tGE_EvaluationHistorique, evaluation);
    }
  } else {
    uint8_t genreLu = 0;
    if (!LireFils(AParametres, "Palier", parametres.NumeroPalier, genreLu) ||
        !TableDeBase<TXiPalier>(base).ArticleExiste(parametres.NumeroPalier))
      return Echouer(AParametres, classe + " - Palier");
    // The service is optional: one that does not exist becomes 0 instead of failing the request.
    LireFils(AParametres, "Service", parametres.NumeroService, genreLu);
    if (!TableDeBase<TXiService>(base).ArticleExiste(parametres.NumeroService))
      parametres.NumeroService = 0;
    uint32_t ressource = 0;
    uint8_t genreRessource = 0;
    // The class or group by its table's row builder, as the lists name it.
    LireElementParGenreHttp(AParametres.FParametresSession, FUtilitaires.XmlDonnee(),
                            TXmlNoeudsReponse::Fils(AParametres.FNoeudParametres, "Ressource"),
                            ressource, genreRessource);
    // Classes and groups are rows of separate tables, so the kind has to agree before the number
    // is looked up: 12 may exist in both. The staff query below runs only when one of the two was
    // recognised.
    const bool estClasse = genreRessource == static_cast<uint8_t>(R::HttpRessource_Classe) &&
                           TableDeBase<TXiClasse>(base).ArticleExiste(ressource);
    const bool estGroupe = genreRessource == static_cast<uint8_t>(R::HttpRessource_Groupe) &&
                           TableDeBase<TXiGroupe>(base).ArticleExiste(ressource);
    if (estClasse || estGroupe) {
      parametres.NumeroClasseGroupe = ressource;
      parametres.GenreClasseGroupe = static_cast<R>(genreRessource);
      if (estClasse) parametres.NumeroClasse = ressource;
    }
    // Without the queries object the list stays empty. For staff, estClasse is enough to choose
    // the resource type, because a class or group number is only set when estClasse or estGroupe
    // holds.
    auto* competences = base.Requetes<TRequetesCompetence>();
    if (competences && parametres.GenreUtilisateur == R::HttpRessource_Enseignant)
      piliers = competences->ListerPiliersDuServiceAuPalier(
          parametres.NumeroUtilisateur, parametres.NumeroService, parametres.NumeroPalier);
    else if (competences && parametres.GenreUtilisateur == R::HttpRessource_Personnel &&
             parametres.NumeroClasseGroupe != 0)
      piliers = competences->ListerPiliersDeLaRessourceAuPalier(
          parametres.NumeroUtilisateur, parametres.NumeroClasseGroupe, parametres.NumeroPalier,
          estClasse ? TypeGenreRessource::Classe : TypeGenreRessource::Groupe);
  }
  // The stage in the record also drives the tree: only the elements a pillar has at that stage are
  // written under it.
  FUtilitaires.Competences().AjouterListePiliers(AParametres.FNoeud, parametres, piliers);
}

}  // namespace calvane
