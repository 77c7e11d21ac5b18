/*
 * Turns one evaluation of a course into a JSON array that tells, for each place of the week, what
 * stands in the way. Traiter checks the teacher's right, reads the course and its week, and
 * gathers the course's resources. It then has the substitution service fill a TDiagnostics in a
 * single call. The loop over the places queries that object and evaluates nothing again, so the
 * evaluation must come first and use the same one-week domain as the queries. Two sets steer the
 * result: the inactive diagnostics, which the engine skips, and the blocking ones, which filter
 * what is told of a resource.
 */
#include "web/emploidutemps/RequeteHttpEvaluationCours.h"

#include <boost/json.hpp>
#include <optional>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "timetable/contraintes/Type_ModeEvaluationCours.h"
#include "timetable/diagnostics/MrvDiagnostic.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/emploidutemps/CoursModifiableHttp.h"
#include "web/emploidutemps/DiagnosticsBloquantsHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using RF = TypeHttpRessource;

// Everything but what the teacher is shown: the engine skips them.
TypeDiagnostics DiagnosticsInactifs() {
  // The two diagnostics added here are kept for the place as a whole. Traiter filters the
  // resources with DiagnosticsBloquantsHttp() alone, so adding one here does not make it appear
  // under a resource.
  TypeDiagnostics gardes = DiagnosticsBloquantsHttp();
  gardes.Inclure(DiagOccupeCoursPrioritaire);
  gardes.Inclure(DiagHorsGrille);
  TypeDiagnostics inactifs;
  // Goes through the enumeration by ordinal, both ends included. A diagnostic declared after
  // DiagConseilOccupeFF would not enter the set, and the engine would not be told to skip it, so
  // the upper bound must follow the enumeration.
  for (int d = DiagAucun; d <= DiagConseilOccupeFF; ++d) {
    const auto diagnostic = static_cast<TypeDiagnostic>(d);
    if (!gardes.Contient(diagnostic)) inactifs.Inclure(diagnostic);
  }
  return inactifs;
}

// The browser receives the ordinals of the enumeration, so reordering TypeDiagnostic changes the
// meaning of the reply.
boost::json::object EnsembleDiagnostics(const TypeDiagnostics& ADiagnostics) {
  TypeEnsembleCardinal ordinaux;
  for (TypeDiagnostic d : ADiagnostics) ordinaux.Add(static_cast<uint32_t>(d));
  return TJSONUtilitaire::CreerEnsembleNombre(ordinaux);
}

// The row builder and web kind of a resource of a course; class parts have no builder among
// the reply's, the caller lends one.
std::optional<std::pair<const TXmlUtilitaireXi*, RF>> GenreWeb(const TXmlDonnee& AXml,
                                                               const TXmlUtilitaireXi& AParties,
                                                               TypeGenreRessource AGenre) {
  // The builders taken from AXml are handed over as they are, null included. The caller therefore
  // has to test the pointer as well as the optional.
  switch (AGenre) {
    case PartieDivision:
      return std::make_pair(&AParties, RF::HttpRessource_PartieDeClasse);
    case Professeur:
      return std::make_pair(AXml.FProfesseur, RF::HttpRessource_Enseignant);
    case Groupe:
      return std::make_pair(AXml.FGroupe, RF::HttpRessource_Groupe);
    case TypeGenreRessource::Classe:
      return std::make_pair(AXml.FClasse, RF::HttpRessource_Classe);
    case Salle:
      return std::make_pair(AXml.FSalle, RF::HttpRessource_Salle);
    // A kind without a web counterpart gives no value. Its resource is then left out of
    // "diagRess", while the place keeps its own diagnostics.
    default:
      return std::nullopt;
  }
}

}  // namespace

void TRequeteHttpEvaluationCours::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const boost::json::object* parametres = AParametres.FJSONParametres;
  const uint32_t professeur = AParametres.FParametresSession.FNumeroUtilisateur;
  // The right is tested before the parameters are read, so a teacher without it is refused
  // whatever course he names.
  if (!FUtilitaires.Droits().PeutDeplacerMesCours(professeur))
    throw EExceptionSecuriteHttp("Droits insufisants");

  const TCoursModifiableHttp choisi = LireCoursModifiableHttp(AParametres, FUtilitaires);
  const uint32_t cours = choisi.Cours;
  const int32_t semaine = choisi.Semaine;
  // The length is optional: the result of the read is not tested, and the variable starts at 0,
  // which is handed to the evaluation as it stands.
  uint32_t duree = 0;
  TJSONUtilitaire::GetCardinal(parametres, "duree", duree);
  TypeDomaine domaine;
  domaine.AjouterSemaine(semaine);
  const TypeEnsemblesRessources ressources =
      TableDeBase<TXiRelationCoursRessource>(base).RessourcesDeCoursParGenre(cours, domaine);

  // The members of the course's groups that the course does not hold itself are shown under
  // their group, not on their own.
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(base);
  TypeSetGenreRessourceEtNumero composantesDeGroupes;
  for (uint32_t groupe : ressources[Groupe].Items())
    for (const TypeGenreRessourceEtNumero& composante : composantes.ListeComposantes(groupe))
      if (!ressources[composante.Genre].Contains(composante.Numero))
        composantesDeGroupes.insert(composante);

  auto& grille = ParametresDeBase<TParametresGrille>(base);
  TValeursPlaces valeurs(grille.GetInfoGrilleCalcul());
  TDiagnostics diagnostics(base, domaine);
  const TypeDiagnostics inactifs = DiagnosticsInactifs();
  // An engine failure of type Exception reaches the browser as one fixed message; its own text is
  // dropped. The reply has no "places" then, as the array is attached at the very end.
  try {
    base.ServiceParInterface<IServiceSubstitut>()->EvaluerSubstitut(
        cours, meEvaluerSubstitutPlacesPossibles, valeurs, &diagnostics, nullptr, inactifs, duree,
        domaine);
  } catch (const Exception&) {
    throw EExceptionConsultationHttpAvecMessage("Erreur evaluation");
  }

  auto& annee = ParametresDeBase<TParametresAnnee>(base);
  TRequetesPlaces requetesPlaces(TableDeBase<TXiJourFerie>(base),
                                 TableDeBase<TXiLibelleHoraire>(base), grille, annee);
  const TypeDiagnostics bloquants = DiagnosticsBloquantsHttp();
  // Declared outside the loop because GenreWeb returns a pointer to it, which must stay valid
  // while the rows are built.
  TXmlUtilitaireXi partiesXml(TableDeBase<TXiPartieDeClasse>(base), nullptr);
  partiesXml.SetXmlDonnee(&xml);
  boost::json::array places;
  // An object is pushed for each place, even an empty one, so the index in "places" is the number
  // of the place in the week. Skipping the places without diagnostics would shift those that
  // follow.
  for (uint32_t place = 0; place < grille.GetPlacesParSemaine(); ++place) {
    boost::json::object objet;
    // The minus is a set difference: an inactive diagnostic is removed here even if the collected
    // results hold it.
    TypeDiagnostics diagnosticsPlace =
        diagnostics.GetDiagnostics(domaine, place, TDiagnostics::kEntreeTout) - inactifs;
    // A place dated outside the school year is marked as a holiday and gets no detail by resource.
    // If the year starts on a Wednesday, the Monday and Tuesday places of that week take this
    // branch. The mark is added after the subtraction above, so it stays whether or not it is an
    // inactive diagnostic.
    if (!annee.DateDansAnnee(requetesPlaces.DateDePlaceSemaine(place, semaine))) {
      diagnosticsPlace.Inclure(DiagJourFerie);
    } else {
      boost::json::array diagRess;
      // The index in the array of resources is the ordinal of the kind, hence the cast.
      for (size_t g = 0; g < ressources.size(); ++g) {
        const auto genre = static_cast<TypeGenreRessource>(g);
        for (uint32_t numero : ressources[g].Items()) {
          if (composantesDeGroupes.contains({genre, numero})) continue;
          // The star is a set intersection: what is not blocking is not told of a resource.
          const TypeDiagnostics propres =
              diagnostics.DiagnosticsRessourceNumeroDuGenre(genre, numero, domaine, place) *
              bloquants;
          // Just for a group, what comes from its components is kept apart from its own
          // diagnostics and sent as "diagComposantes". Mind the arguments: this call takes the
          // place before the domain, the one above the domain before the place.
          const TypeDiagnostics deComposantes =
              genre == Groupe
                  ? diagnostics.DiagnosticsRessourceGroupeCumulard(genre, numero, place, domaine) *
                        bloquants
                  : TypeDiagnostics();
          // A resource that blocks nothing at this place is not listed.
          if (propres.Vide() && deComposantes.Vide()) continue;
          const auto web = GenreWeb(xml, partiesXml, genre);
          if (!web || !web->first) continue;
          boost::json::object element =
              web->first->ArticleToJSON(numero, {}, static_cast<int64_t>(web->second), -1, false);
          if (!propres.Vide()) element["diag"] = EnsembleDiagnostics(propres);
          if (!deComposantes.Vide())
            element["diagComposantes"] = EnsembleDiagnostics(deComposantes);
          diagRess.push_back(std::move(element));
        }
      }
      // Empty results are not written: a place with nothing against it is an object without "diag"
      // and without "diagRess".
      if (!diagRess.empty()) objet["diagRess"] = std::move(diagRess);
    }
    if (!diagnosticsPlace.Vide()) objet["diag"] = EnsembleDiagnostics(diagnosticsPlace);
    places.push_back(std::move(objet));
  }
  AParametres.FJSONReponse["places"] = std::move(places);
}

}  // namespace calvane
