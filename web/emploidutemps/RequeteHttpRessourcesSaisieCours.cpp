/*
 * Lists the teachers or rooms that could join or take over a lesson in one week. The request is
 * checked first, then a diagnostic gives each candidate its set of reasons against, and a
 * candidate is kept when that set holds nothing beyond accepted preferences. Teachers and rooms
 * share the path up to the writing, where rooms also get a mark drawn from the user's booking
 * rights.
 */
#include "web/emploidutemps/RequeteHttpRessourcesSaisieCours.h"

#include <boost/json.hpp>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/valeurs/DateEffet.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/candidats/MrvDiagnosticRessourcesDeCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/emploidutemps/CoursModifiableHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using RF = TypeHttpRessource;

// Reasons that only tell a preference: a candidate with no other may take the lesson.
const TypeDiagnostics& DiagnosticsAcceptables() {
  // Built once, at the first call, and shared by later ones. A reason added here lets more
  // candidates through for teachers and rooms alike.
  static const TypeDiagnostics acceptables{DiagAucun,
                                           DiagVoeuCours,
                                           DiagVoeuRessource,
                                           DiagRemplacementHorsTrou,
                                           DiagRemplacementHorsJourneePresence,
                                           DiagRemplacementHorsDemiJourneePresence,
                                           DiagRemplacementHorsPriorite1,
                                           DiagRemplacementHorsPriorite2,
                                           DiagRemplacementHorsMemeSitePresence};
  return acceptables;
}

}  // namespace

void TRequeteHttpRessourcesSaisieCours::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const boost::json::object* parametres = AParametres.FJSONParametres;
  const TCoursModifiableHttp choisi = LireCoursModifiableHttp(AParametres, FUtilitaires);
  uint32_t genreLu = 0;
  if (!TJSONUtilitaire::GetCardinal(parametres, "genreRessource", genreLu))
    throw EExceptionConsultationHttpAvecMessage("genreRessource non trouvé");
  const auto genreHttp = static_cast<RF>(genreLu);
  // The number is bounded before the kind is trusted: on a kind one byte wide the cast alone would
  // turn 259 into 3 and pass for a teacher.
  if (genreLu > 255 ||
      (genreHttp != RF::HttpRessource_Enseignant && genreHttp != RF::HttpRessource_Salle))
    throw EExceptionConsultationHttpAvecMessage("genreRessource non gere");
  const bool professeurs = genreHttp == RF::HttpRessource_Enseignant;
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;

  uint32_t remplacee = 0;
  RF genreRemplacee = RF::HttpRessource_Aucune;
  // An element that cannot be read, or one of another kind than the kind asked, counts as no
  // replacement: the request then means an addition, with 0 as the resource replaced.
  if (const boost::json::object* element =
          TJSONUtilitaire::GetObjet(parametres, "ressourceRemplacee"))
    if (!xml.GetNumeroEtGenreJSON(element, remplacee, genreRemplacee) ||
        genreRemplacee != genreHttp)
      remplacee = 0;
  // Replacing himself is asking who could join him.
  if (professeurs && remplacee == utilisateur) remplacee = 0;

  // Without calculation caches the constraint set is null and is passed on as such.
  TMrvCachesCalcul* caches = TMrvCachesCalcul::De(base);
  TJeuDeContraintesSubstitut* jeu = caches ? caches->JeuDeContraintesSubstitut() : nullptr;
  TypeDomaine semaine;
  semaine.AjouterSemaine(choisi.Semaine);
  TDiagnosticRessourcesDeCoursParSemaine diagnostic(base, professeurs ? ProfesseurEx : SalleEx,
                                                    semaine, TypeDateEffet{});
  const std::unique_ptr<TDiagnosticsParCandidat> candidats =
      diagnostic.GetDiagsToutesCandidates(jeu, choisi.Cours, remplacee);

  boost::json::array liste;
  const TXmlUtilitaireXi* lignes = professeurs ? xml.FProfesseur : xml.FSalle;
  if (candidats && lignes) {
    auto& salles = TableDeBase<TXiSalle>(base);
    TUtilitaireHttpDroits& droits = FUtilitaires.Droits();
    for (const auto& [candidat, raisons] : *candidats) {
      // Set difference: {DiagVoeuCours} leaves nothing and the candidate stays, while one further
      // reason outside the accepted set leaves a remainder and drops it.
      if (!(raisons - DiagnosticsAcceptables()).Vide()) continue;
      if (professeurs) {
        liste.push_back(
            lignes->ArticleToJSON(candidat, lignes->StrLibelle(candidat), -1, -2, true));
        continue;
      }
      boost::json::object salle =
          lignes->ArticleToJSON(candidat, salles.NomSalle(candidat), -1, -1, true);
      // A room the user may not book stays in the list, so that the page can show it, but it is
      // marked. The key is written just in that case.
      if (!droits.EstSalleReservable(candidat, utilisateur))
        TXmlUtilitaireProduit::CreerBoolean(salle, "nonEditable", true);
      liste.push_back(std::move(salle));
    }
  }
  // No candidate set, or no serialiser for the kind, still gives an empty "liste".
  AParametres.FJSONReponse["liste"] = std::move(liste);
}

}  // namespace calvane
