/*
 * Answers a teacher's request for the subjects of one class or group, as the JSON array
 * "ListeMatieres". The request's "Ressource" is read first, then a set of candidate courses is
 * chosen according to the space and the teacher's rights. Each candidate must also reach the
 * resource, and the subjects of those that do are gathered without duplicates. The same test runs
 * over the teacher's own courses, and comparing the two sets decides which subjects are marked.
 * Tables are reached through the shared utilities, and nothing is kept between two requests.
 */
#include "web/listes/RequeteHttpListeMatieres.h"

#include <boost/json.hpp>
#include <set>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using R = TypeHttpRessource;

// Cancelled and historical courses count as well, so a subject stays listed even when its only
// course for the class was cancelled.
const TypeEnsembleStatut KStatutsCours{EnseignementNormal, EnseignementRemplacement,
                                       EnseignementAnnule, EnseignementPermanence,
                                       EnseignementHistorique};

// The courses of a resource over every week.
std::vector<uint32_t> CoursDe(TXiRelationCoursRessource& ALiens, TypeGenreRessource AGenre,
                              uint32_t ARessource) {
  return ALiens.CoursDeRessource(AGenre, ARessource, KStatutsCours, TypeDomaine::Plein(), {}, true)
      .Items();
}

// The teacher's web profile lets him read every homework book.
bool ToutConsulter(TBaseXiMrv& ABase, uint32_t AProfesseur) {
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  // A number with no row gives false, which sends the caller to the narrower choice, the teacher's
  // own courses.
  if (!professeurs.ArticleExiste(AProfesseur)) return false;
  return professeurs.AutorisationDeProfesseur(AProfesseur)
      .AutInternet.AutCahierDeTexte.ToutConsulter;
}

}  // namespace

void TRequeteHttpListeMatieres::Traiter(TParametresHttpConsultation& AParametres) {
  // The rest of the method uses the member's number as a teacher number, so any other kind of
  // member is turned away before a table is read.
  if (AParametres.GenreMembre != static_cast<uint8_t>(R::HttpRessource_Enseignant)) {
    FUtilitaires.Divers().TraiterException(
        EExceptionConsultationHttp("La ressource membre doit etre un professeur"), AParametres);
    return;
  }
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const uint32_t membre = AParametres.NumeroMembre;
  boost::json::array liste;
  uint32_t ressource = 0;
  uint8_t genre = 0;
  const TNoeudXml noeud = TXmlNoeudsReponse::Fils(AParametres.FNoeudParametres, "Ressource");
  // A missing node stops the test before the reader is called. The number and kind then keep their
  // 0 and the list stays empty.
  const bool lu =
      noeud && LireElementParGenreHttp(AParametres.FParametresSession, FUtilitaires.XmlDonnee(),
                                       noeud, ressource, genre);
  const bool classe = genre == static_cast<uint8_t>(R::HttpRessource_Classe);
  const bool groupe = genre == static_cast<uint8_t>(R::HttpRessource_Groupe);
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  // Any other kind, an unread resource or an absent subject builder skips this block, and the
  // answer is an empty array rather than an error.
  if (lu && (classe || groupe) && xml.FMatiere) {
    auto& liens = TableDeBase<TXiRelationCoursRessource>(base);
    auto& cours = TableDeBase<TXiCours>(base);
    auto& parties = TableDeBase<TXiPartieDeClasse>(base);
    auto& composantes = TableDeBase<TXiRelationGroupeComposante>(base);
    // The teacher's own courses are needed in both cases: as candidates when his rights are
    // narrow, and for the mark on each subject when they are wide.
    const std::vector<uint32_t> propres = CoursDe(liens, TypeGenreRessource::Professeur, membre);
    std::vector<uint32_t> consideres;
    // The space is tested first, so in Espace_Academie the profile is not consulted at all.
    if (AParametres.GenreEspace() == Espace_Academie || !ToutConsulter(base, membre)) {
      consideres = propres;
    } else if (classe) {
      // Courses given to the whole class come first, then those of each group the class is a
      // component of. A course found by both ways appears twice here, which does no harm because
      // only its subject is kept, in a set.
      consideres = CoursDe(liens, TypeGenreRessource::Classe, ressource);
      for (uint32_t groupeDeClasse :
           composantes.GroupesDeComposante(TypeGenreRessource::Classe, ressource))
        for (uint32_t numero : CoursDe(liens, TypeGenreRessource::Groupe, groupeDeClasse))
          consideres.push_back(numero);
    } else {
      consideres = CoursDe(liens, TypeGenreRessource::Groupe, ressource);
    }
    // Whether the course reaches the resource: for a class through its classes, its groups'
    // classes or its class parts; for a group through its groups.
    const auto atteint = [&](uint32_t ACours) {
      // A group is matched by its own number only; the wider search below is for classes.
      if (groupe)
        return liens.RessourcesDeGenre(ACours, TypeGenreRessource::Groupe).Contains(ressource);
      if (liens.RessourcesDeGenre(ACours, TypeGenreRessource::Classe).Contains(ressource))
        return true;
      // A course may be linked to a part of a class only; the part's row gives the class it
      // belongs to.
      for (uint32_t partie :
           liens.RessourcesDeGenre(ACours, TypeGenreRessource::PartieDivision).Items())
        if (parties.ArticleExiste(partie) && parties.Donnees(partie).NumeroClasse == ressource)
          return true;
      for (uint32_t groupeDuCours :
           liens.RessourcesDeGenre(ACours, TypeGenreRessource::Groupe).Items())
        for (uint32_t classeDuGroupe : composantes.ClassesComposantesDeGroupe(groupeDuCours))
          if (classeDuGroupe == ressource) return true;
      return false;
    };
    // With candidate courses 12 and 15 in subject 3 and 18 in subject 7, and only 15 the teacher's
    // own, the sets are {3, 7} and {3}: both subjects are listed and 7 alone is marked. The
    // ordered set also gives the list its increasing subject number.
    std::set<uint32_t> matieres;
    std::set<uint32_t> matieresDuMembre;
    // The filter matters most when the candidates are the teacher's own courses, which cover all
    // his classes and not just the one asked for.
    for (uint32_t numero : consideres)
      if (cours.ArticleExiste(numero) && atteint(numero))
        matieres.insert(cours.NumeroMatiere(numero));
    for (uint32_t numero : propres)
      if (cours.ArticleExiste(numero) && atteint(numero))
        matieresDuMembre.insert(cours.NumeroMatiere(numero));
    auto& tableMatieres = TableDeBase<TXiMatiere>(base);
    for (uint32_t matiere : matieres) {
      if (!tableMatieres.ArticleExiste(matiere)) continue;
      boost::json::object element = xml.FMatiere->ArticleToJSON(matiere, {}, -1, -1, true);
      // "A" is written only when false; an element without it is one of the teacher's own
      // subjects.
      if (!matieresDuMembre.contains(matiere)) element["A"] = false;
      liste.push_back(std::move(element));
    }
  }
  // The key is written on this path even when the list is empty.
  AParametres.FJSONReponse["ListeMatieres"] = std::move(liste);
}

}  // namespace calvane
