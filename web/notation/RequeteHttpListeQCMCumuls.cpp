/*
 * Answers with the quiz chooser of one tab as a flat JSON list. The tab and the request's flags
 * decide which quizzes the display table is filled with, and the rows of that table, grouped by
 * subject and level, are then turned into elements one by one. The tree survives in the flat list
 * through two numbers taken from the table: "P", the row's own place, and "positionPere", its
 * parent's. The table is filled, then unfolded, and its positions are read after that.
 */
#include "web/notation/RequeteHttpListeQCMCumuls.h"

#include <boost/json.hpp>
#include <optional>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/notation/TableAffMrv_ListeQCMCumuls.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using O = TypeGenreOngletInternet;
using T = TAffichageListeQCMCumuls;

constexpr int64_t KGenreMatiere = 16;
constexpr int64_t KGenreNiveau = 6;

// A row of a subject or level without its row: a plain element with the label given.
boost::json::object ElementLibelle(int64_t AGenre, const char* ALibelle) {
  return boost::json::object{{"G", AGenre}, {"L", ALibelle}};
}

}  // namespace

void TRequeteHttpListeQCMCumuls::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const boost::json::object* parametres = AParametres.FJSONParametres;
  // A flag that is absent or cannot be read counts as false, like one sent as false.
  const auto booleen = [parametres](const char* ANom) {
    bool valeur = false;
    return TJSONUtilitaire::GetBoolean(parametres, ANom, valeur) && valeur;
  };
  const std::vector<uint32_t> utilisateur{AParametres.FParametresSession.FNumeroUtilisateur};
  // 0 means the publisher is not in the table. The branches that need it then fill nothing:
  // passing 0 to Remplir would be the very call that lists the school's quizzes.
  const uint32_t nathan = TableDeBase<TXiQCMEditeur>(base).EditeurDeNom("Nathan");
  T table(base);
  bool rempli = true;
  switch (static_cast<O>(AParametres.Onglet)) {
    case O::Onglet_Saisie_Notes:
      table.Remplir(utilisateur, T::KSansQuestionExclus | T::KAvecLigneAucun, 0, 0, 0);
      break;
    case O::Onglet_Saisie_CahierDeTextes:
      table.Remplir(utilisateur, T::KSansQuestionExclus, 0, 0, 0);
      break;
    case O::Onglet_QCM_Saisie:
      if (booleen("qcmEtab"))
        table.Remplir({}, T::KSansQuestionExclus | T::KQCMsEtablissement, 0, 0, 0);
      else if (booleen("qcmNathan") && nathan != 0)
        table.Remplir({}, T::KSansQuestionExclus | T::KQCMsEtablissement, 0, 0, nathan);
      else
        rempli = false;
      break;
    case O::Onglet_QCM_Bibliotheque:
      if (booleen("qcmPerso"))
        table.Remplir(utilisateur, T::KVerrouillesExclus, 0, 0, 0);
      else
        table.Remplir({}, T::KSansQuestionExclus | T::KQCMsEtablissement, 0, 0, 0);
      break;
    case O::Onglet_QCM_BibliothequeNathan:
      if (booleen("qcmPerso"))
        table.Remplir(utilisateur, T::KVerrouillesExclus, 0, 0, 0);
      else if (nathan != 0)
        table.Remplir({}, T::KSansQuestionExclus | T::KQCMsEtablissement, 0, 0, nathan);
      else
        rempli = false;
      break;
    default:
      rempli = false;
  }
  if (rempli) table.DeployerTout(true);
  // A tab that filled nothing and a table without a visible row end the same way: the reply gets
  // "message" and no "listeQCM".
  if (!rempli || table.NombreVisibles() == 0) {
    AParametres.FJSONReponse["message"] = "Aucun exercice n'a été trouvé.";
    return;
  }
  boost::json::array liste;
  const auto& lignes = table.Lignes();
  for (size_t indice = 0; indice < lignes.size(); ++indice) {
    const TypeAffQCMCumul& ligne = lignes[indice];
    const int64_t position = table.Position(indice);
    std::optional<boost::json::object> element;
    if (ligne.FLigneAucun) {
      element = ElementLibelle(0, "Aucun");
    } else if (ligne.FNiveauCumul == ncMatiere) {
      element =
          ligne.FNumeroMatiere == 0 || !xml.FMatiere
              ? ElementLibelle(KGenreMatiere, "Exercices sans matière")
              : xml.FMatiere->ArticleToJSON(ligne.FNumeroMatiere, {}, KGenreMatiere, -1, true);
    } else if (ligne.FNiveauCumul == ncNiveau) {
      element = ligne.FNumeroNiveau == 0 || !xml.FNiveau
                    ? ElementLibelle(KGenreNiveau, "Exercices sans niveau")
                    : xml.FNiveau->ArticleToJSON(ligne.FNumeroNiveau, {}, KGenreNiveau, -1, true);
    } else {
      element = FUtilitaires.QCM().QCMToJSON(ligne.QCM, -1);
    }
    // A row without an element is left out, yet its children keep its place in "positionPere",
    // since places come from the table and not from the array being built.
    if (!element) continue;
    if (position >= 0) (*element)["P"] = position;
    // The parent is stored as its row index plus one, 0 meaning none: a value of 3 designates
    // lignes[2], hence the subtraction.
    if (ligne.FNumeroArticlePere != 0)
      (*element)["positionPere"] = table.Position(ligne.FNumeroArticlePere - 1);
    liste.push_back(std::move(*element));
  }
  AParametres.FJSONReponse["listeQCM"] = std::move(liste);
}

}  // namespace calvane
