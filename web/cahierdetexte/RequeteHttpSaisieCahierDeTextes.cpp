/*
 * Gathers what a teacher needs to fill in the homework-book entry of one lesson in one week.
 * Traiter writes in turn the lesson's dates, its pupils by class, the neighbouring lessons, the
 * days of the coming ones, his documents and lastly the existing entries. The lesson's own date,
 * worked out early, decides whether pupils are listed and serves as the fallback date for
 * homework. All but the entries go into the XML reply; these go into the JSON one.
 */
#include "web/cahierdetexte/RequeteHttpSaisieCahierDeTextes.h"

#include <boost/json.hpp>
#include <cmath>
#include <map>
#include <vector>

#include "foundation/formatage/HttpChaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/viescolaire/LecteurParametresAppel.h"

namespace calvane {

namespace {

using X = TXmlNoeudsReponse;

constexpr int64_t KGenreClasse = 1;
constexpr int64_t KGenreEleve = 4;

// A neighbouring lesson: its course's node with its week and date.
void AjouterSeance(const TXmlUtilitaireXi& AUtilitaireCours, const TNoeudXml& AReponse,
                   std::string_view ANom, uint32_t ACours, int32_t ASemaine, TDateTime ADate) {
  const TNoeudXml noeud = X::CreerNoeudArticle(AUtilitaireCours, AReponse, ANom, ACours);
  X::CreerCardinal(noeud, "NumeroSemaine", static_cast<uint32_t>(ASemaine));
  X::CreerDateTime(noeud, "Date", ADate);
}

}  // namespace

void TRequeteHttpSaisieCahierDeTextes::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TNoeudXml& reponse = AParametres.FNoeud;
  auto& tableCours = TableDeBase<TXiCours>(base);
  TXmlUtilitaireXi utilitaireCours(tableCours, nullptr);
  utilitaireCours.SetXmlDonnee(&xml);
  const TLecteurParametresAppel lecteur(AParametres.FNoeudParametres);
  const uint32_t cours = lecteur.Ligne(&utilitaireCours, "Cours");
  uint32_t semaineLue = 0;
  lecteur.Cardinal("NumeroSemaine", semaineLue);
  const auto semaine = static_cast<int32_t>(semaineLue);
  auto* requetesCours = base.Requetes<TRequetesCours>();
  auto* coursDEleve = base.Requetes<TRequetesCoursDEleve>();
  auto* emploiDuTemps = base.Requetes<TRequetesEmploiDuTemps>();
  auto* places = base.Requetes<TRequetesPlaces>();
  // Tested before the first node is written, so a request without a usable lesson leaves the reply
  // untouched instead of half filled.
  if (cours == 0 || !tableCours.ArticleExiste(cours) || !requetesCours || !coursDEleve ||
      !emploiDuTemps || !places)
    return;
  const uint32_t professeur = AParametres.FParametresSession.FNumeroUtilisateur;

  // A lesson that does not run in the week has no dates.
  X::CreerDateTime(reponse, "DateCoursDeb",
                   requetesCours->DateHeureDeCoursEnSemaine(cours, semaine, true, false));
  X::CreerDateTime(reponse, "DateCoursFin",
                   requetesCours->DateHeureDeCoursEnSemaine(cours, semaine, true, true));
  const TDateTime dateCours = coursDEleve->DateDeCoursEnSemaine(cours, semaine);

  // The pupils by their class on the lesson's day; one without class has no node to go in.
  if (auto* eleves = base.Requetes<TRequetesEleve>(); eleves && dateCours > 0) {
    // The whole part is the day and the fraction the time: 45200.375 becomes 45200.0. Passed as
    // both bounds, it limits the query to the pupils of that single day.
    const TDateTime jour = std::floor(dateCours);
    // Grouping first gives one node per class, in ascending class number, even when the pupils
    // arrive mixed.
    std::map<uint32_t, std::vector<uint32_t>> parClasse;
    for (uint32_t eleve : coursDEleve->ElevesDeCoursEntreDates(cours, {}, jour, jour))
      if (const uint32_t classe = eleves->ClasseDEleveALaDate(eleve, jour); classe != 0)
        parClasse[classe].push_back(eleve);
    for (const auto& [classe, membres] : parClasse) {
      if (!xml.FClasse || !xml.FEleve) break;
      const TNoeudXml noeud =
          X::CreerNoeudArticle(*xml.FClasse, reponse, "Classe", classe, KGenreClasse);
      for (uint32_t eleve : membres)
        X::CreerNoeudArticle(*xml.FEleve, noeud, "Eleve", eleve, KGenreEleve);
    }
  }

  // Homework is set for the next lesson actually held; the form's arrows also stop at
  // lessons cancelled for other causes than a closed day, whose entry can still be filled.
  int32_t semaineTrouvee = 0;
  // These two are filled anew by each of the three searches below, so a neighbouring lesson must
  // be written before the next search runs. What the first search leaves in them is not used; only
  // its date is.
  uint32_t coursTrouve = 0;
  const TDateTime suivanteTenue = emploiDuTemps->DateSeanceSuivante(
      professeur, semaine, false, false, cours, semaineTrouvee, coursTrouve);
  // With no later lesson held, the lesson's own date is proposed. "DateCoursSuivantTAF" below
  // sends the same search result without this fallback.
  X::CreerDateTime(reponse, "DateTravailAFaire", suivanteTenue > 0 ? suivanteTenue : dateCours);
  const TDateTime suivante = emploiDuTemps->DateSeanceSuivante(professeur, semaine, true, false,
                                                               cours, semaineTrouvee, coursTrouve);
  if (coursTrouve != 0)
    AjouterSeance(utilitaireCours, reponse, "CoursSuivant", coursTrouve, semaineTrouvee, suivante);
  X::CreerVariable(reponse, "DateCoursSuivantTAF", TypeHttpVariable::TypeHttpDateTime,
                   THttpChaine::TDateTimeToString(true, suivanteTenue));
  const TDateTime precedente = emploiDuTemps->DateSeancePrecedente(
      professeur, semaine, true, false, cours, semaineTrouvee, coursTrouve);
  if (coursTrouve != 0)
    AjouterSeance(utilitaireCours, reponse, "CoursPrecedent", coursTrouve, semaineTrouvee,
                  precedente);

  // Days counted from 1 on the first day of the first week.
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  TypeEnsembleCardinal jours;
  for (uint32_t place : emploiDuTemps->PlacesSeancesSuivantes(professeur, semaine, cours)) {
    const TDateTime date = std::floor(places->DateDePlace(place));
    // Leaves the loop at the first date past the end of the year, which relies on the places
    // coming in date order.
    if (date > annee.GetDerniereDate()) break;
    uint32_t placeSemaine = 0;
    const int32_t semaineSeance = places->SemaineDePlace(place, placeSemaine);
    const TDateTime debutSemaine = annee.GetDateDebutPremiereSemaine() + 7.0 * (semaineSeance - 1);
    // Rounded and not truncated, so that a difference of 0.9999 caused by floating point still
    // counts as one day.
    const auto jourSemaine = static_cast<int32_t>(std::lround(date - debutSemaine));
    // On the second day of week 3, jourSemaine is 1 and the result is 3 * 7 - 6 + 1 = 16; the
    // first day of week 1 gives 1.
    jours.Add(static_cast<uint32_t>(semaineSeance * 7 - 6 + jourSemaine));
  }
  X::CreerVariable(reponse, "JoursCours", TypeHttpVariable::TypeHttpEnsembleCardinal,
                   THttpChaine::EnsembleCardinalToString(jours));

  auto* cahiers = base.Requetes<TRequetesCahierDeTexte>();
  auto& documents = TableDeBase<TXiDocumentJoint>(base);
  TXmlUtilitaireXi utilitaireDocuments(documents, nullptr);
  utilitaireDocuments.SetXmlDonnee(&xml);
  const TNoeudXml listeDocuments = X::CreerNoeud(reponse, "DocumentsJoints");
  for (uint32_t document : documents.DocumentsDeProfesseur(professeur)) {
    // Without the query object the "DocumentsJoints" node is still sent, but empty.
    if (!cahiers) break;
    const TypeDocumentJoint& donnees = documents.Donnees(document);
    const TNoeudXml noeud =
        X::CreerNoeudArticle(utilitaireDocuments, listeDocuments, "DocumentJoint", document,
                             static_cast<int64_t>(donnees.LienExterne.NatureDocument),
                             donnees.LienExterne.LibellePublie);
    // The entry number is 0 because the lesson is designated by its course and week instead. This
    // call and the next differ only in their two flags, same subject here and same classes and
    // groups there, and both cover the whole year.
    X::CreerBoolean(
        noeud, "PourMatiere",
        cahiers->DocumentUtiliseAilleurs(document, professeur, 0, cours, semaine, true, false,
                                         annee.GetPremiereDate(), annee.GetDerniereDate()));
    X::CreerBoolean(
        noeud, "PourClasse",
        cahiers->DocumentUtiliseAilleurs(document, professeur, 0, cours, semaine, false, true,
                                         annee.GetPremiereDate(), annee.GetDerniereDate()));
    X::CreerDateTime(
        noeud, "Date",
        cahiers->DateDerniereUtilisationDocument(document, professeur, 0, cours, semaine));
  }

  boost::json::array liste;
  TypeDomaine semaines;
  // With no week the domain stays empty and is passed on as such.
  if (semaine > 0) semaines.AjouterSemaine(semaine);
  FUtilitaires.CahierDeTextes().AjouterCahiersDeTextes(AParametres, liste, true, true, true,
                                                       professeur, semaines, cours, 0);
  // The key is left out when there is no entry, so the client must not expect an empty list.
  if (!liste.empty())
    AParametres.FJSONReponse["ListeCahierDeTextes"] =
        boost::json::object{{"CahierDeTextes", std::move(liste)}};
}

}  // namespace calvane
