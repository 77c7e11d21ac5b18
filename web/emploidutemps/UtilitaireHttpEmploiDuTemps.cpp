/*
 * Turns the courses of a class, group, teacher, room or pupil into the timetable replies of the
 * web pages. A request is first resolved to a resource and a range of year slots; the courses in
 * that range are gathered week by week, filtered, and returned as a map from course to weeks. Each
 * pair of course and week then becomes one JSON element, to which the view of the teacher, pupil
 * or class adds its own keys. The same gathering yields the weeks of presence. The queries are
 * built once with the helper; the sort ranks are cached and cleared for each list.
 */
#include "web/emploidutemps/UtilitaireHttpEmploiDuTemps.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "foundation/formatage/HttpChaine.h"
#include "http/cryptage/HttpCryptage.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/visu/RequetesVisu_EtiquetteCours.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitairesXiMrv.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "shared/images/Couleurs.h"
#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

// The first day of a week of the year that lies within the year: a year opening midweek
// begins its first week on its first date, not on the grid week's first day before it.
TDateTime DebutSemaineDansAnnee(const TParametresAnnee& AAnnee, int32_t ASemaine) {
  // If week 1 of the grid opens on day 100 and the year on day 103, week 1 gives 103, while week 2
  // keeps its own 107.
  return std::max(AAnnee.DateDebutSemaine(ASemaine), std::floor(AAnnee.GetPremiereDate()));
}

using R = TypeHttpRessource;
using O = TypeGenreOngletInternet;
using TXmlP = TXmlUtilitaireProduit;

// Every status but the class council.
const TypeEnsembleStatut kStatutsListes{EnseignementNormal, EnseignementRemplacement,
                                        EnseignementAnnule, EnseignementPermanence,
                                        EnseignementHistorique};
// Every reason for a course not to take place; bank holidays are looked at apart.
const TypeCausesAnnulationCours kToutesCauses{cacAbsence,         cacManuelle,  cacPourFairePlace,
                                              cacTemporaire,      cacSubstitut, cacSessionConseil,
                                              cacConseilDeClasse, cacHistorique};

// Last week the loops below look at, inclusive. A week beyond it would be ignored even if a domain
// held it.
constexpr int32_t kDerniereSemaineParcourue = 55;
// The kind of the class-part elements of the replies.
constexpr int64_t kGenrePartieDeClasse = 58;
// The kind of the grading-service elements of the replies.
constexpr int64_t kGenreService = 12;
// The days of the year that "JoursStage" can name.
constexpr int32_t kJoursStage = 364;
// The kinds of lesson-content and homework elements of the requests and replies.
constexpr int64_t kGenreHttpContenuDeCours = 37;
constexpr int64_t kGenreHttpTravailAFaire = 38;
// The states "E" of a request element that is being created or deleted.
constexpr int64_t kEtatElementCree = 1;
constexpr int64_t kEtatElementSupprime = 3;

// In these spaces the session's member is taken as the pupil, whatever resource the request names.
bool EspaceDUnEleve(TypeGenreEspace AEspace) {
  return AEspace == Espace_Parent || AEspace == Espace_Eleve || AEspace == Espace_Entreprise ||
         AEspace == Mobile_Eleve || AEspace == Mobile_Parent;
}

// Spaces that may see staff details such as the roll-call state and the course-management flags.
bool EspaceDuPersonnel(TypeGenreEspace AEspace) {
  return AEspace == Espace_Professeur || AEspace == Mobile_Professeur ||
         AEspace == Espace_Etablissement;
}

// The timetable kind of a web kind; false for a kind that has no timetable of its own.
bool GenreRessourceDeHttp(R AGenre, TypeGenreRessource& AResultat) {
  // The result is left untouched when the answer is false, so callers must test it first. The
  // pupil kind falls there too: pupils reach their courses through dedicated queries, and callers
  // handle them before or apart from this switch.
  switch (AGenre) {
    case R::HttpRessource_Classe:
      AResultat = TypeGenreRessource::Classe;
      return true;
    case R::HttpRessource_Groupe:
      AResultat = TypeGenreRessource::Groupe;
      return true;
    case R::HttpRessource_Enseignant:
      AResultat = TypeGenreRessource::Professeur;
      return true;
    case R::HttpRessource_Salle:
      AResultat = TypeGenreRessource::Salle;
      return true;
    default:
      return false;
  }
}

// Wraps one week as a domain, for the queries that take a set of weeks.
TypeDomaine SemaineSeule(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

}  // namespace

// Gathers the tables and queries that the helper works with, built together with it. Members are
// initialised in the order of their declaration, whatever the initialiser list says: Places needs
// Feries, Grille and Annee, and Substituts needs Liens, so those must stay declared before them.
struct TUtilitaireHttpEmploiDuTemps::TRequetes {
  explicit TRequetes(TBaseXiMrv& ABase)
      : Annee(ParametresDeBase<TParametresAnnee>(ABase)),
        Grille(ParametresDeBase<TParametresGrille>(ABase)),
        Cours(TableDeBase<TXiCours>(ABase)),
        Liens(TableDeBase<TXiRelationCoursRessource>(ABase)),
        Feries(TableDeBase<TXiJourFerie>(ABase)),
        Parties(TableDeBase<TXiPartieDeClasse>(ABase)),
        Composantes(TableDeBase<TXiRelationGroupeComposante>(ABase)),
        Places(Feries, TableDeBase<TXiLibelleHoraire>(ABase), Grille, Annee),
        Substituts(TableDeBase<TXiCours>(ABase), TableDeBase<TXiAnnulationCours>(ABase), Liens,
                   TableDeBase<TXiRelationCoursSubstitut>(ABase)) {
    // Weeks taken by class councils count among the weeks without the course.
    Substituts.SetConseils(ABase.Requetes<TRequetesConseils>());
    // Substituts is given the address of a member, which holds because this struct lives behind a
    // unique_ptr and is not moved.
    Substituts.SetPlaces(&Places);
    // Without the pupil queries the three pointers below stay null, and their users test for it: a
    // pupil's list comes out empty, "estGAEV" is false and the "utilisable" check is skipped.
    if (TRequetesEleve* eleves = ABase.RequetesEleve()) {
      CoursDEleve =
          CreerPossede<TRequetesCoursDEleve>(Annee, Places, Substituts, *eleves, Liens, Parties,
                                             Cours, TableDeBase<TXiMatiere>(ABase));
      GAEV = CreerPossede<TRequetesGAEV>(Cours, Parties, Liens, *eleves);
      // Made last, because it is built on the two objects created just above and dereferences
      // both.
      EmploiDuTemps = CreerPossede<TRequetesEmploiDuTemps>(
          Annee, Places, Substituts, *CoursDEleve, *GAEV, Cours, Liens,
          TableDeBase<TXiMatiere>(ABase), Composantes, Parties);
    }
  }

  // Goes from the course's slot in the grid week to the slot of the year in the given week, then
  // to its date. The date therefore changes with the week, which is why callers ask again for each
  // one.
  TDateTime DateDeCoursEnSemaine(const TypeCours& ACours, int32_t ASemaine) const {
    return Places.DateDePlace(Places.PlaceAnnee(Cours.PlaceReelle(ACours), ASemaine));
  }

  TParametresAnnee& Annee;
  TParametresGrille& Grille;
  TXiCours& Cours;
  TXiRelationCoursRessource& Liens;
  TXiJourFerie& Feries;
  TXiPartieDeClasse& Parties;
  TXiRelationGroupeComposante& Composantes;
  TRequetesPlaces Places;
  TRequetesSubstituts Substituts;
  // Destruction runs from the last member to the first, so EmploiDuTemps goes before the GAEV and
  // CoursDEleve queries it was built on, and all three go before Substituts and Places.
  std::unique_ptr<TRequetesCoursDEleve> CoursDEleve;
  std::unique_ptr<TRequetesGAEV> GAEV;
  std::unique_ptr<TRequetesEmploiDuTemps> EmploiDuTemps;
  // Course → rank in the sort order, built at the first need of one call.
  std::map<uint32_t, int32_t> Rangs;
};

TUtilitaireHttpEmploiDuTemps::TUtilitaireHttpEmploiDuTemps(
    TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee, TUtilitaireHttpCahierDeTextes& ACahierDeTextes,
    TUtilitaireDivers& ADivers, TUtilitaireHttpDroits& ADroits, const TGUID& ACleCalendrier,
    const THorlogeSessions& AHorloge)
    : TConteneurHttp(ABaseXi, AXmlDonnee),
      FCahierDeTextes(ACahierDeTextes),
      FDivers(ADivers),
      FDroits(ADroits),
      FCleCalendrier(ACleCalendrier),
      FHorloge(AHorloge),
      FRequetes(std::make_unique<TRequetes>(ABaseXi)) {}

// Defined here and not in the header because destroying the unique_ptr needs the full definition
// of TRequetes.
TUtilitaireHttpEmploiDuTemps::~TUtilitaireHttpEmploiDuTemps() = default;

// Stops the request with an exception that carries the message; the caller carries on when the
// condition holds.
void TUtilitaireHttpEmploiDuTemps::Verifier(bool ACondition, const std::string& AMessage) {
  if (!ACondition) throw EExceptionConsultationHttp(AMessage);
}

// Converts a range of year slots into the weeks it touches, both ends included. The domain is
// emptied first, and a reversed range leaves it empty. With slots falling in weeks 5 and 8 it
// holds 5, 6, 7 and 8.
void TUtilitaireHttpEmploiDuTemps::DomaineDePlaces(uint32_t APremierePlace, uint32_t ADernierePlace,
                                                   TypeDomaine& ADomaine) const {
  ADomaine.Vider();
  int32_t premiere = 0;
  int32_t derniere = 0;
  // Required by the call; its value is not used here.
  bool ouvert = false;
  FRequetes->Places.PlaceSemaineEtSemaine(APremierePlace, premiere, ouvert);
  FRequetes->Places.PlaceSemaineEtSemaine(ADernierePlace, derniere, ouvert);
  if (premiere <= derniere) ADomaine.AjouterIntervalle(premiere, derniere);
}

TypeDomaine TUtilitaireHttpEmploiDuTemps::DomaineCoursHorsSubstitutions(uint32_t ACours) {
  return FRequetes->Substituts.DomaineCoursHorsSubstitutions(ACours);
}

// Gives the weeks in which the course does not take place: those cancelled for one of the listed
// causes, joined with those whose date falls on a bank holiday. An unknown course gives an empty
// set. The holiday part does not check that the course exists in the week, so callers intersect
// with or subtract from the course's own weeks.
TypeDomaine TUtilitaireHttpEmploiDuTemps::DomaineSemainesSansCours(uint32_t ACours,
                                                                   const TypeDomaine& ADomaine) {
  TRequetes& r = *FRequetes;
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours)) return {};
  TypeDomaine sans = r.Substituts.DomaineAnnuleCours(ACours, ADomaine, kToutesCauses);
  const TypeCours& cours = r.Cours.Donnees(ACours);
  // The holiday test has to be made per week, since the same slot gives another date in each one.
  for (int32_t semaine = 1; semaine <= kDerniereSemaineParcourue; ++semaine)
    if (ADomaine.Contient(semaine) && r.Feries.EstJourFerie(r.DateDeCoursEnSemaine(cours, semaine)))
      sans.AjouterSemaine(semaine);
  return sans;
}

// The single gate for a course in one week: it must exist, have that week left outside its
// substitutions, be placed, and pass the filter on cancellations and closed days. The cheap
// refusals come before the tests that walk through the weeks.
bool TUtilitaireHttpEmploiDuTemps::EstCoursAffichable(uint32_t ACours, int32_t ASemaine,
                                                      const TypeFiltreCours& AFiltre) {
  TRequetes& r = *FRequetes;
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours)) return false;
  // Holds the week asked or nothing: a week that the substitution query takes away from the course
  // makes it vanish here, even when cancelled courses are kept.
  const TypeDomaine semaines = SemaineSeule(ASemaine) * DomaineCoursHorsSubstitutions(ACours);
  if (semaines.EstVide()) return false;
  const TypeCours& cours = r.Cours.Donnees(ACours);
  const TypeEtatCours etat = r.Cours.EtatCours(ACours);
  // A course that is not placed has no slot to draw. Class councils and parent courses are refused
  // as well, whatever the filter says.
  if ((etat != Impose && etat != Pose) || cours.StatutCours == ConseilDeClasse ||
      cours.Parente == CoursPere)
    return false;
  if (!AFiltre.GarderCoursAnnules && !DomaineSemainesSansCours(ACours, semaines).EstVide())
    return false;
  // Bank holidays already count among the weeks without the course, so this test makes the
  // difference when cancelled courses are kept: a lesson cancelled by an absence then stays, one
  // on a holiday goes.
  if (AFiltre.EnleverJoursFermes && r.Feries.EstJourFerie(r.DateDeCoursEnSemaine(cours, ASemaine)))
    return false;
  return true;
}

// Tells whether a course touches a level. Its classes are collected by three routes, directly,
// through its class parts, and through the components of its groups, and one class at the level is
// enough.
bool TUtilitaireHttpEmploiDuTemps::CoursAuNiveau(uint32_t ACours, uint32_t ANiveau,
                                                 const TypeDomaine& ASemaines) {
  TRequetes& r = *FRequetes;
  auto& classes = TableDeBase<TXiClasse>(FBaseXi);
  const TypeEnsemblesRessources ressources = r.Liens.RessourcesDeCoursParGenre(ACours, ASemaines);
  TypeEnsembleCardinal classesDuCours = ressources[TypeGenreRessource::Classe];
  // A part counts as its class; number 0 and parts no longer in the table are passed over.
  const auto ajouterPartie = [&](uint32_t APartie) {
    if (APartie != 0 && r.Parties.ArticleExiste(APartie))
      classesDuCours.Add(r.Parties.Donnees(APartie).NumeroClasse);
  };
  for (uint32_t partie : ressources[TypeGenreRessource::PartieDivision]) ajouterPartie(partie);
  // A group reaches the levels of the classes and parts it is made of.
  for (uint32_t groupe : ressources[TypeGenreRessource::Groupe])
    for (uint32_t relation : r.Composantes.RelationsDeGroupe(groupe)) {
      const TypeRelationGroupeComposante& composante = r.Composantes.Donnees(relation);
      if (composante.GenreComposante == TypeGenreRessource::Classe)
        classesDuCours.Add(composante.NumeroComposante);
      else if (composante.GenreComposante == TypeGenreRessource::PartieDivision)
        ajouterPartie(composante.NumeroComposante);
    }
  // The set has merged classes reached by several routes, so each is compared once.
  for (uint32_t classe : classesDuCours)
    if (classe != 0 && classes.ArticleExiste(classe) &&
        classes.Donnees(classe).NumeroNiveau == ANiveau)
      return true;
  return false;
}

// Gathers the courses of a resource between two year slots, both included, as a map from course to
// the weeks kept. Pupils go through their own query and other kinds through the course links. Each
// candidate then passes the display gate, the slot range and the subject and level filters, in
// that order.
TypeCoursParSemaines TUtilitaireHttpEmploiDuTemps::CoursDeRessourceParSemaine(
    uint32_t ARessource, TypeHttpRessource AGenre, const TypeFiltreCours& AFiltre,
    uint32_t APremierePlace, uint32_t ADernierePlace) {
  TRequetes& r = *FRequetes;
  TypeCoursParSemaines resultat;
  TypeDomaine semaines;
  DomaineDePlaces(APremierePlace, ADernierePlace, semaines);
  TypeGenreRessource genre{};
  const bool eleve = AGenre == R::HttpRessource_Eleve;
  // A kind without a timetable gives an empty map, not an error.
  if (!eleve && !GenreRessourceDeHttp(AGenre, genre)) return resultat;
  // A class also has the courses of its parts and of the groups made of it or of its parts;
  // a part those of its class. Groups and rooms have only their own.
  std::vector<std::pair<TypeGenreRessource, uint32_t>> liees{{genre, ARessource}};
  if (!eleve && genre == TypeGenreRessource::Classe) {
    for (uint32_t partie : r.Parties.NumerosPartiesDeClasse(ARessource))
      liees.emplace_back(TypeGenreRessource::PartieDivision, partie);
    // The count is taken before groups are appended, so the loop looks for groups of the class and
    // its parts but not of the groups just found. Class 4 with parts 11 and 12 gives 3. Indexing
    // matters too: appending can move the vector's storage.
    const size_t nombre = liees.size();
    for (size_t i = 0; i < nombre; ++i)
      for (uint32_t relation : r.Composantes.RelationsDeComposante(liees[i].first, liees[i].second))
        liees.emplace_back(TypeGenreRessource::Groupe,
                           r.Composantes.Donnees(relation).NumeroGroupe);
  }
  for (int32_t semaine = 1; semaine <= kDerniereSemaineParcourue; ++semaine) {
    if (!semaines.Contient(semaine)) continue;
    TypeEnsembleCardinal candidats;
    if (eleve) {
      if (r.CoursDEleve) {
        // Day 0 of the week up to six days later, so the whole week is asked; the slot range trims
        // the edges further down.
        const TDateTime lundi = r.Places.DateDuJourSemaine(0, semaine);
        candidats = r.CoursDEleve->CoursDEleveEntreDates(ARessource, lundi, lundi + 6, 0,
                                                         {Impose, Pose}, {}, kStatutsListes);
      }
    } else {
      // The candidates form a set, so a course found through both the class and one of its groups
      // is handled once.
      for (const auto& [genreLie, numero] : liees)
        for (uint32_t cours : r.Liens.CoursDeRessource(genreLie, numero, kStatutsListes,
                                                       SemaineSeule(semaine), {}, false))
          candidats.Add(cours);
    }
    for (uint32_t cours : candidats) {
      if (!EstCoursAffichable(cours, semaine, AFiltre)) continue;
      // The same intersection the display gate has just found non-empty, so it holds this one
      // week.
      const TypeDomaine interet = SemaineSeule(semaine) * DomaineCoursHorsSubstitutions(cours);
      const TypeCours& ligne = r.Cours.Donnees(cours);
      // Both ends are inclusive: a course at slot 100 with 4 slots ends at 103. A duration of 0 is
      // treated as one slot, because subtracting 1 from an unsigned 0 would wrap to a huge number.
      const uint32_t debut = r.Places.PlaceAnnee(r.Cours.PlaceReelle(ligne), semaine);
      const uint32_t fin = debut + (ligne.Duree > 0 ? ligne.Duree - 1 : 0);
      // The course must lie wholly inside the range; one that starts before it or runs past its
      // end is left out.
      if (debut < APremierePlace || fin > ADernierePlace) continue;
      // Compared with the subject as the resource has it in this course, not with the course's own
      // field. A filter number of 0 means no filter, here and for the level.
      if (AFiltre.NumeroMatiere != 0 &&
          MatiereDuCoursPourRessource(cours, ARessource, interet, AGenre) != AFiltre.NumeroMatiere)
        continue;
      if (AFiltre.NumeroNiveau != 0 && !CoursAuNiveau(cours, AFiltre.NumeroNiveau, interet))
        continue;
      // Weeks accumulate on the course: kept in weeks 3 and 5, it ends with the domain {3, 5}.
      resultat[cours].AjouterDomaine(interet);
    }
  }
  return resultat;
}

// Writes the days a pupil spends in work placements as day numbers counted from the first day of
// the year's first week, which is number 1. The key is left out when there is no such day.
void TUtilitaireHttpEmploiDuTemps::AjouterJoursStage(TParametresHttpConsultation& AParametres,
                                                     uint32_t AEleve) {
  auto& stages = TableDeBase<TXiStage>(FBaseXi);
  auto& dates = TableDeBase<TXiDatesStage>(FBaseXi);
  std::vector<std::pair<double, double>> periodes;
  // The periods are those whose placement still exists and belongs to this pupil. Dates are cut to
  // whole days, so that both the first and the last day count in full.
  for (uint32_t periode : dates) {
    const TypeDatesStage& ligne = dates.Donnees(periode);
    if (ligne.NumeroStage != 0 && stages.ArticleExiste(ligne.NumeroStage) &&
        stages.Donnees(ligne.NumeroStage).NumeroEleve == AEleve)
      periodes.emplace_back(std::floor(ligne.DateDebut), std::floor(ligne.DateFin));
  }
  TypeEnsembleCardinal jours;
  const double premier = std::floor(FRequetes->Annee.GetDateDebutPremiereSemaine());
  // With a first day of 1000 and a period from 1002 to 1004, i takes the values 2, 3 and 4, and
  // days 3, 4 and 5 are added. One matching period settles a day, hence the break.
  for (int32_t i = 0; i < kJoursStage; ++i)
    for (const auto& [debut, fin] : periodes)
      if (premier + i >= debut && premier + i <= fin) {
        jours.Add(static_cast<uint32_t>(i + 1));
        break;
      }
  if (jours.Count() > 0)
    TXmlP::CreerEnsembleCardinal(AParametres.FJSONReponse, "JoursStage", jours);
}

// Chooses whose presence is asked before the computation: in a pupil's space the session's member,
// elsewhere the "Ressource" of the request, which must then be readable. Placement days are added
// for pupils alone, even if the caller asks for them.
void TUtilitaireHttpEmploiDuTemps::RemplirDomainePresence(TParametresHttpConsultation& AParametres,
                                                          bool AAvecJoursStage) {
  uint32_t ressource = 0;
  R genre = R::HttpRessource_Aucune;
  const bool espaceDUnEleve = EspaceDUnEleve(AParametres.GenreEspace());
  if (espaceDUnEleve) {
    ressource = AParametres.NumeroMembre;
    genre = static_cast<R>(AParametres.GenreMembre);
  } else {
    const boost::json::object* element =
        TJSONUtilitaire::GetObjet(AParametres.FJSONParametres, "Ressource");
    // The null test comes first, so that the element is read just when it is there; otherwise the
    // request ends with an exception.
    Verifier(element != nullptr && FXmlDonnee.GetNumeroEtGenreJSON(element, ressource, genre),
             "Erreur Ressource");
  }
  RemplirDomainePresenceDe(AParametres, ressource, genre,
                           AAvecJoursStage && (espaceDUnEleve || genre == R::HttpRessource_Eleve));
}

// Computes the weeks in which the resource has at least one course that takes place, over the
// whole school year, and writes them as "Domaine". It serves the other pages directly when the
// resource is already known.
void TUtilitaireHttpEmploiDuTemps::RemplirDomainePresenceDe(
    TParametresHttpConsultation& AParametres, uint32_t ARessource, R AGenre, bool AAvecJoursStage) {
  TRequetes& r = *FRequetes;
  const uint32_t ressource = ARessource;
  const R genre = AGenre;
  TypeFiltreCours filtre;
  // Cancelled courses are kept at this stage, since their weeks are subtracted below; filtering
  // and subtraction both draw on the weeks without the course.
  filtre.GarderCoursAnnules = true;
  filtre.EnleverJoursFermes = true;
  // The slot is raised to 0 before the cast: a negative result would otherwise become a huge
  // unsigned slot and no course would lie in the range.
  const auto premierePlace =
      static_cast<uint32_t>(std::max(0, r.Places.PremierePlaceDeDate(r.Annee.GetPremiereDate())));
  // The range ends with the last slot of the year's last day, so that its courses count.
  const auto dernierePlace =
      static_cast<uint32_t>(std::max(0, r.Places.PremierePlaceDeDate(r.Annee.GetDerniereDate()) +
                                            static_cast<int32_t>(r.Grille.GetPlacesParJour()) - 1));
  TypeDomaine presence;
  TypeDomaine annee;
  annee.AjouterIntervalle(1, 52);
  for (const auto& [cours, semaines] :
       CoursDeRessourceParSemaine(ressource, genre, filtre, premierePlace, dernierePlace)) {
    // The course's own weeks are intersected with the weeks gathered, then the weeks without it
    // are removed. If one course has weeks 1 to 3 with 2 cancelled and another has week 2, the
    // union is still 1, 2 and 3: a week disappears when none of its courses is held.
    const TypeDomaine coursSemaines = r.Cours.Donnees(cours).DomaineCours * semaines;
    presence.AjouterDomaine(coursSemaines - DomaineSemainesSansCours(cours, annee));
  }
  TXmlP::CreerDomaine(AParametres.FJSONReponse, "Domaine", presence);
  if (AAvecJoursStage) AjouterJoursStage(AParametres, ressource);
}

// Compares a resource with the one this page resolves to for the user, number and kind together,
// since the same number can exist in two kinds. Number 0 does not match, even when the page itself
// resolves to nothing.
bool TUtilitaireHttpEmploiDuTemps::RessourceMontree(TParametresHttpConsultation& AParametres,
                                                    uint32_t ANumero, R AGenre) {
  uint32_t montree = 0;
  R genreMontre = R::HttpRessource_Aucune;
  RessourceDeLaRequete(AParametres, montree, genreMontre);
  return ANumero != 0 && ANumero == montree && AGenre == genreMontre;
}

// Decides whose timetable a page shows. The session's member is the starting point, and the space
// and tab determine whether the "Ressource" of the request may replace it. The export link and the
// course list both rely on this choice, so a change here moves both.
void TUtilitaireHttpEmploiDuTemps::RessourceDeLaRequete(TParametresHttpConsultation& AParametres,
                                                        uint32_t& ARessource, R& AGenre) {
  ARessource = AParametres.NumeroMembre;
  AGenre = static_cast<R>(AParametres.GenreMembre);
  const auto onglet = static_cast<O>(AParametres.Onglet);
  const boost::json::object* element =
      TJSONUtilitaire::GetObjet(AParametres.FJSONParametres, "Ressource");
  // Takes the resource from the request. A forced kind overrides the one sent, so a room tab stays
  // a room tab whatever the element says; with no forced kind the one sent is kept, which lets the
  // class tab receive a class or a group. The number starts at 0 and replaces the member's.
  const auto lire = [&](R AGenreImpose) {
    R genre = R::HttpRessource_Aucune;
    uint32_t numero = 0;
    FXmlDonnee.GetNumeroEtGenreJSON(element, numero, genre);
    ARessource = numero;
    AGenre = AGenreImpose == R::HttpRessource_Aucune ? genre : AGenreImpose;
  };
  switch (AParametres.GenreEspace()) {
    case Espace_Professeur:
    case Mobile_Professeur:
      if (onglet == O::Onglet_EmploiDuTempsClasse)
        lire(R::HttpRessource_Aucune);
      else if (onglet == O::Onglet_EmploiDuTempsSalle)
        lire(R::HttpRessource_Salle);
      else if (onglet == O::Onglet_EmploiDuTempsProfesseur)
        lire(R::HttpRessource_Enseignant);
      else
        AGenre = R::HttpRessource_Enseignant;
      break;
    case Espace_Parent:
    case Espace_Eleve:
    case Espace_Entreprise:
    case Mobile_Eleve:
    case Mobile_Parent:
      // The element of the request is not read here: the number stays that of the session's
      // member, so a pupil or parent cannot name another pupil.
      AGenre = R::HttpRessource_Eleve;
      break;
    case Espace_Academie:
      AGenre = R::HttpRessource_Enseignant;
      break;
    case Espace_Etablissement:
      if (onglet == O::Onglet_Saisie_Absences)
        lire(R::HttpRessource_Enseignant);
      else if (onglet == O::Onglet_EmploiDuTempsClasse)
        lire(R::HttpRessource_Aucune);
      else if (onglet == O::Onglet_EmploiDuTempsSalle)
        lire(R::HttpRessource_Salle);
      break;
    // Elsewhere the member and its kind are taken as they stand in the session.
    default:
      break;
  }
}

// Answers a timetable request in four stages: the export link, the date range, the checks on that
// range, then the courses. The early returns leave the keys already written in place but send no
// "ListeCours", which is how an out-of-range request shows.
void TUtilitaireHttpEmploiDuTemps::RemplirEmploiDuTemps(TParametresHttpConsultation& AParametres,
                                                        bool AAvecCoursAnnules) {
  TRequetes& r = *FRequetes;
  const boost::json::object* parametres = AParametres.FJSONParametres;
  const TypeGenreEspace espace = AParametres.GenreEspace();
  auto& publication = TableDeBase<TXiPublicationSurInternet>(FBaseXi);
  // The calendar-export link of the resource asked for. The link alone opens that calendar to
  // whoever holds it, with no login: it is made only for the resource this page shows the user.
  const boost::json::object* element = TJSONUtilitaire::GetObjet(parametres, "Ressource");
  uint32_t numeroLien = 0;
  R genreLien = R::HttpRessource_Aucune;
  if (element != nullptr) FXmlDonnee.GetNumeroEtGenreJSON(element, numeroLien, genreLien);
  if (element != nullptr &&
      (espace == Espace_Professeur || espace == Espace_Parent || espace == Espace_Eleve) &&
      RessourceMontree(AParametres, numeroLien, genreLien)) {
    TXmlP::CreerString(AParametres.FJSONReponse, "ParametreExportiCal",
                       THttpCryptage::ChiffrementIcal(numeroLien, static_cast<uint8_t>(genreLien),
                                                      FCleCalendrier));
    bool avecExport = false;
    // For a teacher the export depends on a personal right and on looking at a teacher's
    // timetable; for pupils and parents it is one setting of the school's publication.
    if (espace == Espace_Professeur) {
      TypeAutorisationModeEnseignant autorisations;
      FDroits.AutorisationsInternetProfesseur(AParametres.FParametresSession.FNumeroUtilisateur,
                                              autorisations);
      avecExport = autorisations.AutGestionSemaine.TelechargerZAVIcal &&
                   genreLien == R::HttpRessource_Enseignant;
    } else {
      avecExport = publication.PublierICALEmploiDuTemps();
    }
    TXmlP::CreerBoolean(AParametres.FJSONReponse, "AvecExportiCal", avecExport);
  }
  if (EspaceDUnEleve(espace))
    TXmlP::CreerBoolean(AParametres.FJSONReponse, "AvecCoursAnnule",
                        publication.PublierCoursAnnule());
  TDateTime premiereDate = 0;
  TDateTime derniereDate = 0;
  std::string texte;
  uint32_t numeroSemaine = 0;
  int32_t semaineDemandee = 0;
  const auto aujourdhui = std::floor(FHorloge.Maintenant());
  bool valide = false;
  // The forms of the range are tried in a fixed order, and the first one present wins: a week
  // domain, a week number, a start date with an optional end, and failing these the current week.
  if (TJSONUtilitaire::GetVariable(parametres, "Domaine", texte,
                                   TypeHttpVariable::TypeHttpDomaine)) {
    r.Annee.BornesDomaine(THttpChaine::StringCourteToTypeDomaine(texte), premiereDate,
                          derniereDate);
  } else if (TJSONUtilitaire::GetCardinal(parametres, "NumeroSemaine", numeroSemaine)) {
    const int32_t derniere = r.Annee.NumeroSemaineDeDate(r.Annee.GetDerniereDate(), valide);
    // The number is cut to 99 while still unsigned, so that a huge value cannot turn negative in
    // the cast, then brought between 1 and the year's last week. In a year of 52 weeks, 0 gives 1,
    // 30 stays 30 and 4000000000 gives 99, then 52.
    semaineDemandee =
        std::min(std::max<int32_t>(1, static_cast<int32_t>(std::min<uint32_t>(numeroSemaine, 99))),
                 derniere);
    premiereDate = DebutSemaineDansAnnee(r.Annee, semaineDemandee);
    derniereDate = r.Annee.DateFinSemaine(semaineDemandee);
  } else if (TJSONUtilitaire::GetDateTime(parametres, "DateDebut", false, premiereDate)) {
    TDateTime fin = 0;
    // With both dates the current slot is sent when today lies between them, ends included. With a
    // start date alone the range is that one day, and the slot is computed for that day whatever
    // today is.
    if (TJSONUtilitaire::GetDateTime(parametres, "DateFin", false, fin)) {
      derniereDate = fin;
      if (aujourdhui >= std::floor(premiereDate) && aujourdhui <= std::floor(derniereDate))
        TXmlP::CreerInteger(AParametres.FJSONReponse, "PlaceCourante",
                            FDivers.GetPlaceCourante(aujourdhui));
    } else {
      derniereDate = premiereDate;
      TXmlP::CreerInteger(AParametres.FJSONReponse, "PlaceCourante",
                          FDivers.GetPlaceCourante(premiereDate));
    }
    // The week of the start date is what the look-ahead limit below compares: in week 10 with a
    // limit of 2, week 12 is still shown and week 13 is not.
    semaineDemandee = r.Annee.NumeroSemaineDeDate(std::floor(premiereDate), valide);
  } else {
    semaineDemandee = r.Annee.NumeroSemaineAujourdhui(aujourdhui);
    premiereDate = DebutSemaineDansAnnee(r.Annee, semaineDemandee);
    derniereDate = r.Annee.DateFinSemaine(semaineDemandee);
  }
  // Pupils and parents may be kept from looking too far ahead.
  if (EspaceDUnEleve(espace) && publication.LimiterConsultation() &&
      r.Annee.NumeroSemaineAujourdhui(aujourdhui) + publication.DureeConsultation() <
          semaineDemandee)
    return;
  // Cut to whole days, so that a time of day cannot push a date past the year's last day.
  premiereDate = std::floor(premiereDate);
  derniereDate = std::floor(derniereDate);
  // A range that starts outside the school year gets no list; the test looks at the start date.
  if (premiereDate < std::floor(r.Annee.GetPremiereDate()) ||
      premiereDate > std::floor(r.Annee.GetDerniereDate()))
    return;
  // As for the presence, slots are brought to at least 0 before the cast, and the range ends with
  // the last slot of its last day.
  const auto premierePlace =
      static_cast<uint32_t>(std::max(0, r.Places.PremierePlaceDeDate(premiereDate)));
  const auto dernierePlace =
      static_cast<uint32_t>(std::max(0, r.Places.PremierePlaceDeDate(derniereDate) +
                                            static_cast<int32_t>(r.Grille.GetPlacesParJour()) - 1));
  // The caller decides about cancelled courses, while closed days are removed in any case.
  TypeFiltreCours filtre;
  filtre.GarderCoursAnnules = AAvecCoursAnnules;
  filtre.EnleverJoursFermes = true;
  // The filters start at 0, which means none, and stay so when the table has no serialiser.
  if (FXmlDonnee.FMatiere)
    FXmlDonnee.FMatiere->GetNumeroJSON(TJSONUtilitaire::GetObjet(parametres, "Matiere"),
                                       filtre.NumeroMatiere);
  if (FXmlDonnee.FNiveau)
    FXmlDonnee.FNiveau->GetNumeroJSON(TJSONUtilitaire::GetObjet(parametres, "Niveau"),
                                      filtre.NumeroNiveau);
  uint32_t ressource = 0;
  R genre = R::HttpRessource_Aucune;
  RessourceDeLaRequete(AParametres, ressource, genre);
  AjouterListeCours(
      AParametres,
      CoursDeRessourceParSemaine(ressource, genre, filtre, premierePlace, dernierePlace), genre,
      ressource);
}

// Writes one element per course and week: a course kept in weeks 3 and 5 gives two. Each goes
// through the method of the resource's kind with a domain of a single week, which is what lets
// those methods use its first week for dates, memos and homework books.
void TUtilitaireHttpEmploiDuTemps::AjouterListeCours(TParametresHttpConsultation& AParametres,
                                                     const TypeCoursParSemaines& ACours, R AGenre,
                                                     uint32_t ARessource) {
  // Clearing makes the first RangCours of this reply sort the course table afresh, so the ranks
  // follow the table as it now is; the courses after it reuse the result.
  FRequetes->Rangs.clear();
  boost::json::array* liste =
      TJSONUtilitaire::CreerTableau(&AParametres.FJSONReponse, "ListeCours");
  for (const auto& [cours, semaines] : ACours)
    for (int32_t semaine = 1; semaine <= kDerniereSemaineParcourue; ++semaine) {
      if (!semaines.Contient(semaine)) continue;
      const TypeDomaine seule = SemaineSeule(semaine);
      switch (AGenre) {
        case R::HttpRessource_Classe:
        case R::HttpRessource_Groupe:
          AjouterCoursClasseOuGroupe(AParametres, *liste, cours, AGenre, ARessource, seule);
          break;
        case R::HttpRessource_Enseignant:
          AjouterCoursProfesseur(AParametres, *liste, cours, ARessource, seule);
          break;
        case R::HttpRessource_Eleve:
          AjouterCoursEleve(AParametres, *liste, cours, ARessource, seule);
          break;
        case R::HttpRessource_Salle:
          // Rooms add nothing to the common element, so they have no method of their own; a course
          // that cannot be written is skipped.
          if (auto element = CoursToJSON(AParametres, cours, AGenre, ARessource, seule))
            TJSONUtilitaire::AddElement(liste, std::move(*element));
          break;
        default:
          // An unexpected kind ends the request with an exception. It takes a course to get here,
          // so an empty map passes for any kind.
          Verifier(false, "erreur genre ressource");
      }
    }
}

// Adds to the common element what the teacher's view needs: the homework book with progression and
// workload, and whether the roll was called.
void TUtilitaireHttpEmploiDuTemps::AjouterCoursProfesseur(TParametresHttpConsultation& AParametres,
                                                          boost::json::array& AListe,
                                                          uint32_t ACours, uint32_t ARessource,
                                                          const TypeDomaine& ASemaines) {
  auto element =
      CoursToJSON(AParametres, ACours, R::HttpRessource_Enseignant, ARessource, ASemaines);
  if (!element) return;
  const int32_t semaine = ASemaines.PremiereSemaine();
  if (FCahierDeTextes.AvecCahierDeTextesPourCours(AParametres, ACours, semaine))
    AjouterCahierDeTextesDuCours(AParametres, *element, true, true, ASemaines, ACours);
  // The roll counts as called when the course's roll-call weeks include the week shown. The key is
  // kept to staff spaces.
  if (EspaceDuPersonnel(AParametres.GenreEspace()))
    TXmlP::CreerBoolean(*element, "AppelFait",
                        !(ASemaines * FRequetes->Cours.Donnees(ACours).DomaineAppel).EstVide());
  AListe.push_back(std::move(*element));
}

// Adds to the common element whether homework is published for this pupil in the course's subject
// at the date of the lesson. The school's own space does not get the key.
void TUtilitaireHttpEmploiDuTemps::AjouterCoursEleve(TParametresHttpConsultation& AParametres,
                                                     boost::json::array& AListe, uint32_t ACours,
                                                     uint32_t ARessource,
                                                     const TypeDomaine& ASemaines) {
  auto element = CoursToJSON(AParametres, ACours, R::HttpRessource_Eleve, ARessource, ASemaines);
  if (!element) return;
  if (AParametres.GenreEspace() != Espace_Etablissement) {
    const TDateTime date =
        FCahierDeTextes.DateHeureDeCoursEnSemaine(ACours, ASemaines.PremiereSemaine());
    // The publication setting comes first, so the homework is not searched when the school does
    // not publish it.
    TXmlP::CreerBoolean(
        *element, "AvecTafPublie",
        TableDeBase<TXiPublicationSurInternet>(FBaseXi).PublierCahierDeTextes() &&
            FCahierDeTextes.AvecTAFPublieEleve(
                AParametres.NumeroMembre, FRequetes->Cours.Donnees(ACours).NumeroMatiere, date));
  }
  AListe.push_back(std::move(*element));
}

// Same homework book as in the teacher's view, but without the progression details and the
// workload flag.
void TUtilitaireHttpEmploiDuTemps::AjouterCoursClasseOuGroupe(
    TParametresHttpConsultation& AParametres, boost::json::array& AListe, uint32_t ACours, R AGenre,
    uint32_t ARessource, const TypeDomaine& ASemaines) {
  auto element = CoursToJSON(AParametres, ACours, AGenre, ARessource, ASemaines);
  if (!element) return;
  if (FCahierDeTextes.AvecCahierDeTextesPourCours(AParametres, ACours, ASemaines.PremiereSemaine()))
    AjouterCahierDeTextesDuCours(AParametres, *element, false, false, ASemaines, ACours);
  AListe.push_back(std::move(*element));
}

// Adds the homework book in layers, each return closing off what the next reader may not see: the
// workload flag, the published flag, the book itself for teachers and academies, then progression
// and visa for teachers.
void TUtilitaireHttpEmploiDuTemps::AjouterCahierDeTextesDuCours(
    TParametresHttpConsultation& AParametres, boost::json::object& AElement, bool AAvecProgression,
    bool AAvecChargeTAF, const TypeDomaine& ASemaines, uint32_t ACours) {
  if (ASemaines.EstVide()) return;
  const int32_t semaine = ASemaines.PremiereSemaine();
  // Written before the book is looked up, so the flag is there even for a lesson that has none.
  if (AAvecChargeTAF)
    TXmlP::CreerBoolean(AElement, "AvecChargeTAF",
                        FCahierDeTextes.AvecChargeTAF(AParametres, ACours, semaine));
  // A result of 0 means the lesson has no book in that week, and the element keeps what it has.
  const uint32_t cahier = FCahierDeTextes.CahierDeTexteDeCoursEnSemaine(ACours, semaine);
  if (cahier == 0) return;
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(FBaseXi);
  TXmlP::CreerBoolean(AElement, "AvecCdTPublie", cahiers.Donnees(cahier).Publie);
  const TypeGenreEspace espace = AParametres.GenreEspace();
  if (espace == Espace_Professeur || espace == Espace_Academie)
    AElement["CahierDeTextes"] = FCahierDeTextes.CahierDeTexteToJSON(cahier);
  if (espace != Espace_Professeur) return;
  // The entry was created just above, since the teacher's space is among those that receive it.
  // This reference points inside AElement: adding a key to that object can move its entries, so
  // "AvecVisa" is written after the last use of the entry.
  boost::json::object& entree = AElement["CahierDeTextes"].as_object();
  if (AAvecProgression) AjouterInfosProgression(AParametres, entree, cahier);
  if (static_cast<O>(AParametres.Onglet) == O::Onglet_Affectation_Progression)
    AjouterContenusProgression(entree, cahier);
  // The flag needs both the setting that locks books once they are signed and a visa date on this
  // one; 0 stands for no visa.
  TXmlP::CreerBoolean(
      AElement, "AvecVisa",
      ParametresDeBase<TParametresConfiguration>(FBaseXi).GetVerrouillerCDTVises() &&
          FCahierDeTextes.DateVisaCahierDeTexte(cahier) > 0);
}

// Adds to a homework-book entry the number of its lessons, homework and contents, and whether it
// already holds the folder element the teacher is placing. That element is resolved from the
// request first, to the relation between folder and element, and then looked for among the book's
// links.
void TUtilitaireHttpEmploiDuTemps::AjouterInfosProgression(TParametresHttpConsultation& AParametres,
                                                           boost::json::object& AEntree,
                                                           uint32_t ACahier) {
  auto& contenus = TableDeBase<TXiContenuDeCours>(FBaseXi);
  auto& travaux = TableDeBase<TXiTravailAFaire>(FBaseXi);
  auto& elementsDeCahier = TableDeBase<TXiRelationCahierDeTexteElement>(FBaseXi);
  auto& elementsDeDossier = TableDeBase<TXiRelationDossierProgressionElement>(FBaseXi);
  // The folder element the teacher is placing, when the page asks about one.
  uint32_t relationDossier = 0;
  const boost::json::object* parametres = AParametres.FJSONParametres;
  if (const boost::json::object* dossierJSON =
          TJSONUtilitaire::GetObjet(parametres, "DossierProgression")) {
    // Serialises folders under their title; here it serves to turn the request's element back into
    // a row number.
    auto dossiers = UtilitaireLibelle(
        TableDeBase<TXiDossierProgression>(FBaseXi),
        [](const TypeDossierProgression& ALigne) { return ALigne.Titre; }, FXmlDonnee);
    uint32_t dossier = 0;
    dossiers.GetNumeroJSON(dossierJSON, dossier);
    const boost::json::object* elementJSON =
        TJSONUtilitaire::GetObjet(parametres, "ElementProgression");
    // Both start at 0, so an element sent without a state is treated as one that already exists
    // and its link is searched.
    int64_t genre = 0;
    int64_t etat = 0;
    TJSONUtilitaire::GetInteger(elementJSON, "G", genre);
    TJSONUtilitaire::GetInteger(elementJSON, "E", etat);
    // An element being created or deleted has no link to look for.
    if (etat != kEtatElementCree && etat != kEtatElementSupprime) {
      uint32_t element = 0;
      if (genre == kGenreHttpContenuDeCours) {
        UtilitaireLibelle(
            contenus, [](const TypeContenuDeCours& ALigne) { return ALigne.Titre; }, FXmlDonnee)
            .GetNumeroJSON(elementJSON, element);
        relationDossier =
            elementsDeDossier.RelationDeDossierEtElement(dossier, tGECDT_ContenuDeCours, element);
      } else if (genre == kGenreHttpTravailAFaire) {
        // The label function returns nothing because this serialiser is used to read a number, not
        // to write a homework.
        UtilitaireLibelle(
            travaux, [](const TypeTravailAFaire&) { return std::string(); }, FXmlDonnee)
            .GetNumeroJSON(elementJSON, element);
        relationDossier =
            elementsDeDossier.RelationDeDossierEtElement(dossier, tGECDT_TravailAFaire, element);
      }
    }
  }
  // Contents and homework are separate kinds of links in the same relation table; the counts and
  // the search for the folder element both use these two lists.
  const std::vector<uint32_t> liensContenus =
      elementsDeCahier.RelationsDeCahierDeTexte(ACahier, tGECDT_ContenuDeCours);
  const std::vector<uint32_t> liensTravaux =
      elementsDeCahier.RelationsDeCahierDeTexte(ACahier, tGECDT_TravailAFaire);
  // Work to learn counts as lessons, any other work as homework.
  int32_t lecons = 0;
  int32_t devoirs = 0;
  for (uint32_t lien : liensTravaux) {
    const uint32_t travail = elementsDeCahier.Donnees(lien).NumeroElementCDT;
    if (travaux.ArticleExiste(travail) && travaux.Donnees(travail).GenreTAF == G1_AApprendre)
      ++lecons;
    else
      ++devoirs;
  }
  // A count of zero is left out of the entry: one work to learn and two others give "NbLecons" 1
  // and "NbDevoirs" 2, with no "NbContenus" if there is no content.
  const auto nombre = [&](std::string_view ANom, int32_t ANombre) {
    if (ANombre > 0) TXmlP::CreerInteger(AEntree, ANom, ANombre);
  };
  nombre("NbLecons", lecons);
  nombre("NbDevoirs", devoirs);
  nombre("NbContenus", static_cast<int32_t>(liensContenus.size()));
  bool affecte = false;
  // Without this test a relation of 0 would match every link that does not come from a folder, and
  // the book would be shown as holding the element.
  if (relationDossier != 0)
    for (const auto* liens : {&liensContenus, &liensTravaux})
      for (uint32_t lien : *liens)
        if (elementsDeCahier.Donnees(lien).NumeroRelationDossierProgressionElement ==
            relationDossier)
          affecte = true;
  TXmlP::CreerBoolean(AEntree, "Affecte", affecte);
}

// Lists the contents of a homework book under "C", each with the progression content it comes from
// under "CProg" when there is one. This detail is for the tab that assigns a progression.
void TUtilitaireHttpEmploiDuTemps::AjouterContenusProgression(boost::json::object& AEntree,
                                                              uint32_t ACahier) {
  auto& contenus = TableDeBase<TXiContenuDeCours>(FBaseXi);
  auto& elementsDeCahier = TableDeBase<TXiRelationCahierDeTexteElement>(FBaseXi);
  auto& elementsDeDossier = TableDeBase<TXiRelationDossierProgressionElement>(FBaseXi);
  auto noeuds = UtilitaireLibelle(
      contenus, [](const TypeContenuDeCours& ALigne) { return ALigne.Titre; }, FXmlDonnee);
  boost::json::array liste;
  for (uint32_t lien : elementsDeCahier.RelationsDeCahierDeTexte(ACahier, tGECDT_ContenuDeCours)) {
    const TypeRelationCahierDeTexteElement& ligne = elementsDeCahier.Donnees(lien);
    boost::json::object element =
        noeuds.ArticleToJSON(ligne.NumeroElementCDT, {}, kGenreHttpContenuDeCours, -1, true);
    // The progression content it was copied from.
    const uint32_t origine = ligne.NumeroRelationDossierProgressionElement;
    // The origin may be something other than a lesson content, so it is checked before its element
    // number is read.
    if (elementsDeDossier.EstContenuDeCours(origine))
      element["CProg"] = noeuds.ArticleToJSON(elementsDeDossier.NumeroElementCDT(origine), {},
                                              kGenreHttpContenuDeCours, -1, true);
    liste.push_back(std::move(element));
  }
  AEntree["C"] = std::move(liste);
}

// Gives the status to show over a set of weeks: cancelled as soon as one of them is without the
// course, otherwise the status stored on the course. Callers that need an exact answer for a week
// must therefore pass that week alone. An unknown course counts as normal.
uint8_t TUtilitaireHttpEmploiDuTemps::StatutCoursEnSemaines(uint32_t ACours,
                                                            const TypeDomaine& ASemaines) {
  TRequetes& r = *FRequetes;
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours)) return EnseignementNormal;
  if (!DomaineSemainesSansCours(ACours, ASemaines).EstVide()) return EnseignementAnnule;
  return r.Cours.Donnees(ACours).StatutCours;
}

// Finds the label of a course's status and tells whether there is one. The text is cleared first,
// so on false it is empty and not left over from an earlier course.
bool TUtilitaireHttpEmploiDuTemps::LibelleStatutCours(uint32_t ACours, const TypeDomaine& ASemaines,
                                                      std::string& ALibelle, R AGenre) {
  TRequetes& r = *FRequetes;
  ALibelle.clear();
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours) || ASemaines.EstVide()) return false;
  auto* etiquettes = FBaseXi.Requetes<TRequetesVisuEtiquetteCours>();
  if (!etiquettes) return false;
  // A teacher's timetable shows the teachers' variant and whom a replacement replaces; every
  // other the classes' variant.
  const bool professeur = AGenre == R::HttpRessource_Enseignant;
  ALibelle = etiquettes->LibelleEtiquetteCours(
      ACours, ASemaines, professeur ? TypeGenreRessource::Professeur : TypeGenreRessource::Classe,
      professeur);
  return !ALibelle.empty();
}

// The mode chooses how the name is laid out; without the display requests the name is an empty
// string.
std::string TUtilitaireHttpEmploiDuTemps::NomProfesseur(uint32_t AProfesseur, int32_t AMode) {
  auto* visu = FBaseXi.Requetes<TRequetesVisuProfesseur>();
  return visu ? visu->Nom(AProfesseur, AMode) : std::string();
}

// Tells whether an absence of the teacher overlaps the lesson in the given week. Both are compared
// as year slots with inclusive ends: a lesson at 100 with 4 slots is tested over 100 to 103.
bool TUtilitaireHttpEmploiDuTemps::EstProfesseurAbsentAuCours(uint32_t AProfesseur, uint32_t ACours,
                                                              int32_t ASemaine) {
  TRequetes& r = *FRequetes;
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours)) return false;
  const TypeCours& cours = r.Cours.Donnees(ACours);
  const uint32_t premiere = r.Places.PlaceAnnee(r.Cours.PlaceReelle(cours), ASemaine);
  // A duration of 0 counts as one slot, so that the unsigned subtraction does not wrap.
  const uint32_t derniere = premiere + (cours.Duree > 0 ? cours.Duree - 1 : 0);
  auto& absences = TableDeBase<TXiAbsenceRessource>(FBaseXi);
  for (uint32_t absence : absences.AbsencesDeRessource(TypeGenreRessource::Professeur, AProfesseur))
    if (absences.AbsenceChevauche(absence, premiere, derniere)) return true;
  return false;
}

// Gives the subject a resource has in a course. Courses can carry several subjects for different
// resources, so the queries are asked first and the course's own subject serves when they find
// none. The result can still be 0.
uint32_t TUtilitaireHttpEmploiDuTemps::MatiereDuCoursPourRessource(uint32_t ACours,
                                                                   uint32_t ARessource,
                                                                   const TypeDomaine& ASemaines,
                                                                   R AGenre) {
  TRequetes& r = *FRequetes;
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours)) return 0;
  const uint32_t propre = r.Cours.Donnees(ACours).NumeroMatiere;
  uint32_t matiere = 0;
  TypeGenreRessource genre{};
  if (r.CoursDEleve) {
    // Pupils have their own query, since they belong to a course through classes, parts or groups;
    // a kind without a timetable goes straight to the course's own subject.
    if (AGenre == R::HttpRessource_Eleve)
      matiere = r.CoursDEleve->MatiereDuCoursPourEleve(ACours, ARessource, 0, ASemaines);
    else if (GenreRessourceDeHttp(AGenre, genre))
      matiere = r.CoursDEleve->MatiereDeCoursPourRessource(ACours, genre, ARessource, ASemaines);
  }
  // A resource that reaches the course through another one sees the course's own subject.
  return matiere != 0 ? matiere : propre;
}

// Fills the resources of a course as one resource sees them, which is what its box in the
// timetable names. A pupil, a resource with a timetable of its own and everything else take three
// different paths.
void TUtilitaireHttpEmploiDuTemps::RessourcesDuCoursPourRessource(
    uint32_t ACours, uint32_t ARessource, TypeEnsemblesRessources& ARessources,
    const TypeDomaine& ASemaines, R AGenre) {
  TRequetes& r = *FRequetes;
  // The set is reset first, so nothing from an earlier course remains.
  ARessources = {};
  if (AGenre == R::HttpRessource_Eleve) {
    // The pupil's own classes, parts and groups in the course, then the teachers and rooms the
    // course holds with them: what her lesson's box names.
    auto* coursDEleve = FBaseXi.Requetes<TRequetesCoursDEleve>();
    // A pupil who is not in the course during these weeks gets no teachers or rooms either.
    if (!coursDEleve ||
        !coursDEleve->RessourcesDEleveSurCours(ACours, ARessource, 0, ASemaines, ARessources))
      return;
    for (TypeGenreRessource genre : {TypeGenreRessource::Professeur, TypeGenreRessource::Salle})
      coursDEleve->RessourcesDuCoursPourEleve(ACours, ARessource, genre, false, 0, ASemaines, true,
                                              ARessources);
    return;
  }
  TypeGenreRessource genre{};
  auto* coursDeRessource = FBaseXi.Requetes<TRequetesCoursDeRessource>();
  // Without a timetable kind, or without the queries, there is no point of view to apply: the
  // course's plain resources over the weeks are given instead.
  if (!GenreRessourceDeHttp(AGenre, genre) || !coursDeRessource) {
    ARessources = r.Liens.RessourcesDeCoursParGenre(ACours, ASemaines);
    return;
  }
  // The resource itself, then what the course holds over the weeks in which the resource, or
  // one linked to it, is in the course: its teachers; its groups, classes and parts with the
  // groups' components; its rooms. A class sees through its parts.
  ARessources[genre].Add(ARessource);
  // Passed twice below, so that a class also finds the courses it attends through one of its
  // parts.
  const bool classe = AGenre == R::HttpRessource_Classe;
  for (TypeGenreRessource demande :
       {TypeGenreRessource::Professeur, TypeGenreRessource::Classe, TypeGenreRessource::Salle})
    coursDeRessource->RessourcesDeCoursPourRessource({}, demande, ARessources, true, ASemaines,
                                                     false, true, true, classe, ARessource, genre,
                                                     ACours, classe);
}

// Parents and pupils see memos when the school publishes them, staff without that condition.
bool TUtilitaireHttpEmploiDuTemps::AvecMemo(TParametresHttpConsultation& AParametres) {
  const TypeGenreEspace espace = AParametres.GenreEspace();
  if (espace == Espace_Parent || espace == Espace_Eleve)
    return TableDeBase<TXiPublicationSurInternet>(FBaseXi).PublierMemo();
  return EspaceDuPersonnel(espace);
}

// Limits the co-teaching and GAEV keys to staff on the home page and the timetable tabs, which
// spares the other pages those lookups.
bool TUtilitaireHttpEmploiDuTemps::AvecInfosGestionCours(TParametresHttpConsultation& AParametres) {
  const auto onglet = static_cast<O>(AParametres.Onglet);
  return EspaceDuPersonnel(AParametres.GenreEspace()) &&
         (onglet == O::Onglet_Accueil || onglet == O::Onglet_EmploiDuTemps ||
          onglet == O::Onglet_EmploiDuTempsClasse || onglet == O::Onglet_EmploiDuTempsSalle ||
          onglet == O::Onglet_EmploiDuTempsProfesseur);
}

// Sorts the tabs into the usage codes that EstCoursUtilisable takes: 2 for the homework-book and
// progression tabs, 1 for the entry of absences, 0 for the rest. A new tab of the first two sorts
// has to be added here, or it will be judged by the general rule.
uint8_t TUtilitaireHttpEmploiDuTemps::GenreUtilisationCours(int32_t AOnglet) {
  switch (static_cast<O>(AOnglet)) {
    case O::Onglet_CahierDeTexte:
    case O::Onglet_Saisie_CahierDeTextes:
    case O::Onglet_CahierDeTexte_Progression:
    case O::Onglet_Affectation_Progression:
      return 2;
    case O::Onglet_Saisie_Absences:
      return 1;
    default:
      return 0;
  }
}

// True for a replacement, cancelled lesson or supervision that no relation ties to a course it
// stands in for. CoursToJSON uses it to choose between offering deletion and offering to undo a
// change.
bool TUtilitaireHttpEmploiDuTemps::EstCoursSansSubstitution(uint32_t ACours) {
  TRequetes& r = *FRequetes;
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours)) return false;
  const TypeStatutCours statut = r.Cours.Donnees(ACours).StatutCours;
  return (statut == EnseignementRemplacement || statut == EnseignementAnnule ||
          statut == EnseignementPermanence) &&
         TableDeBase<TXiRelationCoursSubstitut>(FBaseXi).RelationsDeCoursSubstitut(ACours).empty();
}

// Gives the position of a course in the sort order, from 1, or 0 for a course that is not in the
// table. The first call after a clear sorts all the courses, and later ones are plain map lookups.
int32_t TUtilitaireHttpEmploiDuTemps::RangCours(uint32_t ACours) {
  TRequetes& r = *FRequetes;
  if (r.Rangs.empty()) {
    // The order of the course table's sort index, row number last.
    std::vector<uint32_t> cours;
    for (uint32_t numero : r.Cours) cours.push_back(numero);
    // The keys are compared field by field. The two flags are negated because false sorts before
    // true: a course in the domain gives false and comes first. The row number makes every key
    // distinct, so the unstable sort still gives the same order each time.
    const auto cle = [&](uint32_t ANumero) {
      const TypeCours& ligne = r.Cours.Donnees(ANumero);
      return std::make_tuple(static_cast<int>(ligne.StatutCours), !ligne.DansDomaine,
                             !ligne.EstExtrait, ligne.ValeurTri1, ligne.ValeurTri2,
                             ligne.NumeroCoursPere, static_cast<int>(ligne.Parente), ANumero);
    };
    std::sort(cours.begin(), cours.end(),
              [&](uint32_t A1, uint32_t A2) { return cle(A1) < cle(A2); });
    for (size_t i = 0; i < cours.size(); ++i) r.Rangs[cours[i]] = static_cast<int32_t>(i + 1);
  }
  const auto trouve = r.Rangs.find(ACours);
  return trouve == r.Rangs.end() ? 0 : trouve->second;
}

// Builds the element common to all the views: identity and status, slots and date, memo,
// management flags, colours, contents and, for the connected teacher, what may be changed. It
// returns nothing for an unknown course or an empty domain, and callers then skip the course.
std::optional<boost::json::object> TUtilitaireHttpEmploiDuTemps::CoursToJSON(
    TParametresHttpConsultation& AParametres, uint32_t ACours, R AGenre, uint32_t ARessource,
    const TypeDomaine& ASemaines) {
  TRequetes& r = *FRequetes;
  if (ACours == 0 || !r.Cours.ArticleExiste(ACours) || ASemaines.EstVide()) return std::nullopt;
  const TypeGenreEspace espace = AParametres.GenreEspace();
  // The date, the memo and the usability check apply to this week, whereas the status and the
  // resources take the whole domain; callers in the timetable list pass a single week, so the two
  // agree.
  const int32_t semaine = ASemaines.PremiereSemaine();
  const TypeCours& cours = r.Cours.Donnees(ACours);
  auto& libelles = TableDeBase<TXiLibelleCours>(FBaseXi);
  // A course is labelled by its optional course label; a number of 0 or a label no longer in the
  // table gives an empty text.
  auto coursXml = UtilitaireLibelle(
      r.Cours,
      [&libelles](const TypeCours& ALigne) {
        return ALigne.NumeroLibelle != 0 && libelles.ArticleExiste(ALigne.NumeroLibelle)
                   ? libelles.Donnees(ALigne.NumeroLibelle).Libelle
                   : std::string();
      },
      FXmlDonnee);
  // The status for the week, not the stored one, becomes the element's kind: a normal lesson
  // cancelled this week is sent as cancelled.
  const uint8_t statut = StatutCoursEnSemaines(ACours, ASemaines);
  boost::json::object element = coursXml.ArticleToJSON(ACours, {}, statut, RangCours(ACours), true);
  // Normal and historical courses carry no status text; for the others the key is left out when
  // the label is empty.
  if (statut != EnseignementNormal && statut != EnseignementHistorique) {
    std::string libelle;
    if (LibelleStatutCours(ACours, ASemaines, libelle, AGenre))
      TXmlP::CreerString(element, "Statut", libelle);
  }
  // Slots within the grid week, not the year, with an inclusive end: a course at slot 30 with 4
  // slots gives "Debut" 30 and "Fin" 33.
  const uint32_t place = r.Cours.PlaceReelle(cours);
  TXmlP::CreerInteger(element, "Debut", static_cast<int32_t>(place));
  TXmlP::CreerInteger(element, "Fin",
                      static_cast<int32_t>(place + (cours.Duree > 0 ? cours.Duree - 1 : 0)));
  // The date is set when the course's own weeks contain this one, and is 0 otherwise.
  TXmlP::CreerDateTime(element, "DateDuCours",
                       cours.DomaineCours.Contient(semaine)
                           ? r.Places.DateHeureDePlace(r.Places.PlaceAnnee(place, semaine), false)
                           : 0.0,
                       true);
  if (AvecMemo(AParametres)) {
    std::string memo;
    TableDeBase<TXiMemoCours>(FBaseXi).LibelleMemoSemaine(ACours, semaine, memo);
    if (!memo.empty()) TXmlP::CreerString(element, "memo", memo);
  }
  if (AvecInfosGestionCours(AParametres)) {
    TXmlP::CreerBoolean(element, "estGAEV", r.GAEV && r.GAEV->EstCoursGAEV(ACours, false));
    if (r.Cours.EstUnCoursDeCoEnseignementDeCours(ACours))
      TXmlP::CreerBoolean(element, "estCoEnseignement", true);
  }
  // Written just when the course cannot be used, so a page must read a key that is not there as
  // usable. The meaning of usable depends on the tab.
  if (r.EmploiDuTemps && !r.EmploiDuTemps->EstCoursUtilisable(
                             ACours, semaine, false, GenreUtilisationCours(AParametres.Onglet)))
    TXmlP::CreerBoolean(element, "utilisable", false);
  // The subject as the resource sees it gives the colour, so two groups of one course can appear
  // in different colours. The text colour is derived from the background to stay readable on it.
  const uint32_t matiere = MatiereDuCoursPourRessource(ACours, ARessource, ASemaines, AGenre);
  auto& matieres = TableDeBase<TXiMatiere>(FBaseXi);
  const auto couleur = static_cast<int32_t>(matieres.CouleurMatiere(matiere));
  TXmlP::CreerColor(element, "CouleurFond", couleur);
  TXmlP::CreerColor(element, "CouleurTexte", CouleurTexteSurFond(couleur));
  // The contents as the resource sees them.
  TypeEnsemblesRessources ressources;
  // The order in which the contents are pushed is the order the page receives: subject, teachers,
  // groups, classes, class parts, rooms. The resource's own kind is left out below, since the page
  // already names it.
  RessourcesDuCoursPourRessource(ACours, ARessource, ressources, ASemaines, AGenre);
  boost::json::array contenus;
  if (FXmlDonnee.FMatiere && matiere != 0 && matieres.ArticleExiste(matiere))
    contenus.push_back(FXmlDonnee.FMatiere->ArticleToJSON(
        matiere, matieres.Donnees(matiere).Libelle, static_cast<int64_t>(R::HttpRessource_Matiere),
        -1, true));
  auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
  if (AGenre != R::HttpRessource_Enseignant)
    for (uint32_t professeur : ressources[TypeGenreRessource::Professeur])
      if (professeurs.ArticleExiste(professeur))
        contenus.push_back(
            TJSONUtilitaire::CreerObjet(static_cast<int64_t>(R::HttpRessource_Enseignant),
                                        NomProfesseur(professeur, MNP_Nom_IPrenom), -1));
  if (AGenre != R::HttpRessource_Groupe && FXmlDonnee.FGroupe)
    for (uint32_t groupe : ressources[TypeGenreRessource::Groupe])
      contenus.push_back(FXmlDonnee.FGroupe->ArticleToJSON(
          groupe, {}, static_cast<int64_t>(R::HttpRessource_Groupe), -1, true));
  // Also left out for a pupil, whose class goes without saying.
  if (AGenre != R::HttpRessource_Classe && AGenre != R::HttpRessource_Eleve && FXmlDonnee.FClasse)
    for (uint32_t classe : ressources[TypeGenreRessource::Classe])
      contenus.push_back(FXmlDonnee.FClasse->ArticleToJSON(
          classe, {}, static_cast<int64_t>(R::HttpRessource_Classe), -1, true));
  // Parts are shown through their classes, in angle brackets to set them apart from a whole class.
  // The set keeps one entry per class, so two parts of class 6A give a single "<6A>".
  TypeEnsembleCardinal classesDesParties;
  FDivers.GetClassesDesParties(ressources[TypeGenreRessource::PartieDivision].Items(),
                               classesDesParties);
  auto& classes = TableDeBase<TXiClasse>(FBaseXi);
  for (uint32_t classe : classesDesParties)
    if (classes.ArticleExiste(classe))
      contenus.push_back(TJSONUtilitaire::CreerObjet(kGenrePartieDeClasse,
                                                     "<" + classes.Donnees(classe).Nom + ">", -1));
  auto& salles = TableDeBase<TXiSalle>(FBaseXi);
  if (AGenre != R::HttpRessource_Salle)
    for (uint32_t salle : ressources[TypeGenreRessource::Salle])
      if (salles.ArticleExiste(salle))
        contenus.push_back(TJSONUtilitaire::CreerObjet(static_cast<int64_t>(R::HttpRessource_Salle),
                                                       salles.Donnees(salle).Nom, -1));
  const uint32_t professeurConnecte = AParametres.FParametresSession.FNumeroUtilisateur;
  if (espace == Espace_Professeur) {
    // The grading service of the course for the connected teacher, found or not.
    const auto plusPetit = [](const TypeEnsembleCardinal& AEnsemble) {
      uint32_t minimum = 0;
      for (uint32_t numero : AEnsemble)
        if (minimum == 0 || numero < minimum) minimum = numero;
      return minimum;
    };
    auto& services = TableDeBase<TXiService>(FBaseXi);
    const uint32_t service = services.ChercherService(
        GS_Matiere, matiere, plusPetit(ressources[TypeGenreRessource::Classe]),
        plusPetit(ressources[TypeGenreRessource::Groupe]), professeurConnecte);
    TXmlUtilitaireXi servicesXml(services, nullptr);
    servicesXml.SetXmlDonnee(&FXmlDonnee);
    contenus.push_back(servicesXml.ArticleToJSON(service, {}, kGenreService, -1, true));
  }
  element["Contenus"] = std::move(contenus);
  // The editing keys are for the teacher's own timetable tab, and for courses the teacher is
  // linked to in these weeks; a course merely visible there does not get them.
  if (espace == Espace_Professeur &&
      static_cast<O>(AParametres.Onglet) == O::Onglet_EmploiDuTemps && professeurConnecte != 0 &&
      r.Liens
          .CoursDeRessource(TypeGenreRessource::Professeur, professeurConnecte, kStatutsListes,
                            ASemaines, {}, false)
          .Contains(ACours)) {
    if (FDroits.PeutDeplacerMesCours(professeurConnecte))
      TXmlP::CreerBoolean(element, "editable", true);
    // A course that stands on its own may be deleted, while a change tied to another course may be
    // undone. The two keys exclude each other, and each still needs the matching right.
    if (EstCoursSansSubstitution(ACours)) {
      if (FDroits.EstCoursSupprimable(ACours, professeurConnecte))
        TXmlP::CreerBoolean(element, "supprimable", true);
    } else if (FDroits.EstModificationAnnulable(ACours, professeurConnecte)) {
      TXmlP::CreerBoolean(element, "modifAnnulable", true);
    }
  }
  return element;
}

// Fills the reply with the people, groups and rooms of a course in one week, one array per kind.
// In contrast to the timetable box it takes no point of view: it starts from all the resources
// linked to the course.
void TUtilitaireHttpEmploiDuTemps::RemplirRessourcesDuCours(
    TParametresHttpConsultation& AParametres, boost::json::object& AReponse, uint8_t ALayoutNom,
    bool AAvecReservation, int32_t ASemaine, uint32_t ACours) {
  TRequetes& r = *FRequetes;
  const TypeDomaine semaine = SemaineSeule(ASemaine);
  TypeEnsemblesRessources ressources = r.Liens.RessourcesDeCoursParGenre(ACours, semaine);
  // A group brings its components into their own kinds.
  for (uint32_t groupe : TypeEnsembleCardinal(ressources[TypeGenreRessource::Groupe]))
    for (uint32_t relation : r.Composantes.RelationsDeGroupe(groupe)) {
      // The outer loop walks a copy of the group set, because a component is added to the set of
      // its own kind and would change the original while it is being read if that kind were a
      // group.
      const TypeRelationGroupeComposante& composante = r.Composantes.Donnees(relation);
      ressources[composante.GenreComposante].Add(composante.NumeroComposante);
    }
  const TypeGenreEspace espace = AParametres.GenreEspace();
  auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
  boost::json::array listeProfesseurs;
  if (FXmlDonnee.FProfesseur)
    for (uint32_t professeur : ressources[TypeGenreRessource::Professeur])
      if (professeurs.ArticleExiste(professeur)) {
        // With its rank in the teachers' order.
        listeProfesseurs.push_back(FXmlDonnee.FProfesseur->ArticleToJSON(
            professeur, NomProfesseur(professeur, ALayoutNom), -1, -2, true));
      }
  // This array and those that follow are written even when empty, so the page finds the same keys
  // for any course.
  AReponse["ListeProfesseurs"] = std::move(listeProfesseurs);
  boost::json::array listeGroupes;
  auto& groupes = TableDeBase<TXiGroupe>(FBaseXi);
  if (FXmlDonnee.FGroupe)
    for (uint32_t groupe : ressources[TypeGenreRessource::Groupe])
      if (groupes.ArticleExiste(groupe))
        listeGroupes.push_back(FXmlDonnee.FGroupe->ArticleToJSON(groupe, {}, -1, -1, true));
  AReponse["ListeGroupes"] = std::move(listeGroupes);
  boost::json::array listeClasses;
  if (FXmlDonnee.FClasse)
    for (uint32_t classe : ressources[TypeGenreRessource::Classe])
      listeClasses.push_back(FXmlDonnee.FClasse->ArticleToJSON(classe, {}, -1, -1, true));
  AReponse["ListeClasses"] = std::move(listeClasses);
  boost::json::array listeParties;
  auto& classes = TableDeBase<TXiClasse>(FBaseXi);
  // Class parts are sent grouped by class, so the classes are worked out first and the parts are
  // then shared out among them.
  TypeEnsembleCardinal classesDesParties;
  FDivers.GetClassesDesParties(ressources[TypeGenreRessource::PartieDivision].Items(),
                               classesDesParties);
  TXmlUtilitaireXi partiesXml(r.Parties, nullptr);
  partiesXml.SetXmlDonnee(&FXmlDonnee);
  for (uint32_t classe : classesDesParties) {
    if (!classes.ArticleExiste(classe)) continue;
    boost::json::object element = TJSONUtilitaire::CreerObjet(
        kGenrePartieDeClasse, "<" + classes.Donnees(classe).Nom + ">", -1);
    boost::json::array parties;
    // Keeps the parts of the class at hand: with parts 11 and 12 in one class and 20 in another,
    // the first element lists 11 and 12 and the second lists 20.
    for (uint32_t partie : ressources[TypeGenreRessource::PartieDivision])
      if (r.Parties.ArticleExiste(partie) && r.Parties.Donnees(partie).NumeroClasse == classe)
        parties.push_back(partiesXml.ArticleToJSON(partie, {}, -1, -1, false));
    element["listeParties"] = std::move(parties);
    listeParties.push_back(std::move(element));
  }
  AReponse["ListeParties"] = std::move(listeParties);
  boost::json::array listeSalles;
  if (FXmlDonnee.FSalle)
    for (uint32_t salle : ressources[TypeGenreRessource::Salle]) {
      boost::json::object element = FXmlDonnee.FSalle->ArticleToJSON(salle, {}, -1, -1, true);
      // The mark is added when the caller wants booking information and the connected teacher may
      // book the room; otherwise the key is left out.
      if (AAvecReservation && espace == Espace_Professeur &&
          FDroits.EstSalleReservable(salle, AParametres.FParametresSession.FNumeroUtilisateur))
        TXmlP::CreerBoolean(element, "reservable", true);
      // Counts the course links to this room in the week, which can be more than one.
      TXmlP::CreerInteger(
          element, "nombre",
          static_cast<int32_t>(r.Liens
                                   .NumerosDeCoursEtRessourceDansDomaine(
                                       ACours, TypeGenreRessource::Salle, salle, semaine)
                                   .size()));
      listeSalles.push_back(std::move(element));
    }
  AReponse["ListeSalles"] = std::move(listeSalles);
}

}  // namespace calvane
