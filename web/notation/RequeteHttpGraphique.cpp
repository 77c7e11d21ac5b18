/*
 * Computes a pupil's result graphs and draws them as a PNG for the web. Traiter bounds the size,
 * checks that the graph and the grades are published, then has a report draw the picture and
 * answers it inline or through a session link. The three graph builders can also be called on
 * their own: they fill the shared current results under a guard, then turn them into bars or axes.
 * In these graphs a value of -1 marks a missing grade, as zero is a real one. The grading context
 * must be set before the pupil's services are listed, since their dates come from it.
 */
#include "web/notation/RequeteHttpGraphique.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "foundation/serialisation/Flux.h"
#include "http/commun/CustomJournal.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "printing/rapports/ImpressionCibleRapportImage.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/Note.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "shared/internet/Type_UrlDecomposee.h"
#include "web/impression/CvlAffService.h"
#include "web/impression/RapportMrv.h"
#include "web/impression/TableAffCvl_AffichageService.h"
#include "web/notation/ImprimablesGraphesEleve.h"
#include "web/notation/LigneServiceGraphe.h"
#include "web/notation/ResultatsGraphe.h"
#include "web/notation/UtilitaireHttpGlobalesCalvane.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

// The web graphs have no title text of their own: their title is the pupil's name, his class
// and the period.
constexpr const char* KTitreGrapheWeb = " ";

// The footer cell of a subject, the colour of a button face.
constexpr TColor KCouleurPiedSerieGraphe = 0xF0F0F0;

// Grades from 0xFFF3 up are codes, not averages.
constexpr TypeNote KNoteNumeriqueMax = 0xFFF2;

// Asked before an average is converted with NoteEnReel or compared, since a code is a large number
// that would pass for a very high grade.
bool EstNumerique(TypeNote ANote) {
  return ANote <= KNoteNumeriqueMax;
}

// A value of another type counts as missing: a width sent as the text "800" gives the default.
int64_t EntierJSON(const boost::json::object& AJSON, const char* ACle, int64_t ADefaut) {
  const boost::json::value* valeur = AJSON.if_contains(ACle);
  return valeur != nullptr && valeur->is_int64() ? valeur->as_int64() : ADefaut;
}

// Day and month without the year, for the message of Traiter: 5 March gives 05/03.
std::string DateJourMois(TDateTime ADate) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d", jour, mois);
  return texte;
}

// The date the class's transcript is published from, 0 when it is not.
TDateTime DatePublicationReleve(TBaseXiMrv& ABase, uint32_t AClasse, uint32_t APeriode) {
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const uint32_t numero = relations.ChercherParClasseEtPeriode(AClasse, APeriode);
  // No relation and an unpublished transcript both give 0, which Traiter turns into a message
  // without a date.
  if (numero == 0 || !relations.Donnees(numero).RelevePublie) return 0;
  return relations.Donnees(numero).DatePublicationReleve;
}

// Mean of the numeric values; negative when there is none.
struct TypeCumulMoyennes {
  double Somme = 0;
  int32_t Nombre = 0;
  void Ajouter(TypeNote ANote) {
    if (!EstNumerique(ANote)) return;
    Somme += NoteEnReel(ANote);
    ++Nombre;
  }
  double Moyenne() const { return Nombre > 0 ? Somme / Nombre : -1; }
};

// GraphesEvolutionEleve recognises an unpublished period by comparing its name with this text, so
// the two must stay identical.
constexpr const char* KNonPublie = "Non publié";

// The pupil's lines, one per service he follows over the context's dates (his class's and his
// groups'), sub-subject lines not counting, in the display's order.
std::vector<TypeAffichageService> LignesDeLEleve(TBaseXiMrv& ABase, uint32_t AEleve) {
  // The display table belongs to this function, so the lines are returned as copies. The guard and
  // the initialisation come before any line is added, because AjouterLigneService fills that
  // table.
  TypeInfosAffichageService affichage;
  const TGardeInfosAffichageService garde(affichage);
  InitialiserAffichageServices(ABase);
  // The web's graphs show the services the pupil follows, visible or not.
  TOptionsGrapheResultat options;
  options.FAvecServicesNonVisible = true;
  const TypePeriodeNotationCalcul& contexte = TContexteNotation::Instance().PeriodeNotationCalcul;
  // The dates come from the grading context, which the caller has to set first. When both are zero
  // the whole school year is taken; a single zero is left as it is.
  TDateTime debut = contexte.DateDebutNotation, fin = contexte.DateFinNotation;
  if (debut == 0 && fin == 0) {
    const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
    debut = annee.GetPremiereDate();
    fin = annee.GetDerniereDate();
  }
  auto& requetes = *ABase.Requetes<TRequetesServiceNotation>();
  auto& tous = TableDeBase<TXiService>(ABase);
  std::vector<uint32_t> suivis;
  // The followed services are gathered from two sources: those listed for the pupil, then the
  // group services found by looking for him among their pupils over the same dates.
  for (uint32_t service : requetes.ListerServicesDeLEleve(AEleve, debut, fin))
    suivis.push_back(service);
  // The group services he follows: those whose group holds him over the dates.
  for (uint32_t service : tous.ListeNumeros())
    if (tous.EstUnServiceDeGroupe(service) && tous.GetGroupe(service) != 0 &&
        requetes.ListerElevesDuService(service, debut, fin).Contains(AEleve))
      suivis.push_back(service);
  TypeEnsembleGenreNotation genres;
  for (uint32_t service : suivis)
    AjouterLigneService(ABase, options, service, lgg_Eleve, *affichage.TableAffichageService, true,
                        genres);
  std::vector<TypeAffichageService> lignes;
  TXiAffichageService& services = *affichage.TableAffichageService;
  auto& courant = services.Courant();
  // Read through the sort index and not in the order of insertion, which is what gives the lines
  // their display order.
  for (bool ok = courant.AccederAuPremier(*services.IndexTri()); ok;
       ok = courant.Avancer(*services.IndexTri()))
    lignes.push_back(services.Donnees(courant.NumeroArticleCourant()));
  return lignes;
}

int32_t BaremeDeBase(TBaseXiMrv& ABase) {
  // The graphs take a whole number as their scale, so any fraction is dropped: 20 stays 20, and
  // 12.5 would give 12.
  return static_cast<int32_t>(std::floor(NoteEnReel(static_cast<TypeNote>(
      ParametresDeBase<TParametresNotation>(ABase).GetBaremeServiceNotation()))));
}

std::string NomEleve(TBaseXiMrv& ABase, uint32_t AEleve) {
  // Without the request object the name is empty and the graph is still built, with an empty
  // title.
  const auto* visu = ABase.Requetes<TRequetesVisuEleve>();
  return visu != nullptr ? visu->Nom(AEleve, MNP_Nom_Prenom) : std::string();
}

// Draws the report's graphs; its first page as PNG.
// Whether the class's transcripts of the year are published and their dates passed: every
// term (or both semesters) for a class graded by periods, its year period for one graded once a
// year, each with its relation to the class. ADate is the latest date still to come, when one
// is set.
bool AnneePublieePourClasse(TBaseXiMrv& ABase, uint32_t AClasse, TDateTime AAujourdhui,
                            TDateTime& ADate) {
  // Reset at once, so that a caller never reads an old date when the class does not exist or
  // nothing is still to come.
  ADate = 0;
  auto& classes = TableDeBase<TXiClasse>(ABase);
  if (!classes.ArticleExiste(AClasse)) return false;
  const TypeGenreNotation genre = classes.GenreNotation(AClasse);
  // The number of periods that must be published: three terms, two semesters, or a single period
  // for any other kind of grading.
  const size_t attendues = genre == Trimestrielle ? 3 : genre == Semestrielle ? 2 : 1;
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  // One flag a period rank instead of a counter, so two periods of the same rank cannot make up
  // for a missing one.
  std::array<bool, 3> publiees{};
  for (uint32_t periode : periodes) {
    const TypePeriodeDeNotation& infos = periodes.Donnees(periode).InfosPeriodeNotation;
    if (infos.GenreNotation != genre) continue;
    // The remainder gives each rank its own slot in the array: 1, 2 and 3 become 1, 2 and 0. The
    // order of the slots does not matter, as they are only counted.
    const size_t rang = genre == Trimestrielle  ? infos.NotationTrimestrielle % 3
                        : genre == Semestrielle ? infos.NotationSemestrielle % 2
                                                : 0;
    const uint32_t relation = relations.ChercherParClasseEtPeriode(AClasse, periode);
    // An unpublished period leaves its flag down and brings no date, so the year can be refused
    // with ADate still at 0.
    if (relation == 0 || !relations.Donnees(relation).RelevePublie) continue;
    const TDateTime date = std::floor(relations.Donnees(relation).DatePublicationReleve);
    // Whole days are compared, so a period counts from the morning of its date. Of several dates
    // to come the latest is kept, as the year opens with the last one.
    if (std::floor(AAujourdhui) >= date)
      publiees[rang] = true;
    else
      ADate = std::max(ADate, date);
  }
  // With terms one and two published and the third dated 10 June, two flags out of three are up:
  // the answer is false and ADate is 10 June.
  return std::count(publiees.begin(), publiees.begin() + attendues, true) ==
         static_cast<std::ptrdiff_t>(attendues);
}

// Generates the pages and keeps the first as an image. The pages are freed on success and on
// failure alike, and exceptions go on to the caller, which tells an absence of data from other
// errors.
bool GenererPremierePage(TRapportMrv& ARapport, std::vector<uint8_t>& AImage) {
  bool produite = false;
  try {
    ARapport.GenererPages();
    // An image without bytes counts as a failure, so a true result always comes with something to
    // send.
    produite = ARapport.AffecterPageDansStreamImage(1, AImage, false) && !AImage.empty();
  } catch (...) {
    ARapport.LibererPages();
    throw;
  }
  ARapport.LibererPages();
  return produite;
}

// Strips the page down to the graph: no date, page number, school name or footer, and no margins.
// The page takes the requested size, so the picture has exactly the dimensions asked for.
void PreparerRapportGraphe(TRapportMrv& ARapport, TCibleRapportImage& ACible, int32_t ALargeur,
                           int32_t AHauteur) {
  TOptionsRapport& options = ARapport.Options();
  options.FAvecDate = options.FAvecPage = options.FAvecBase = false;
  options.FAvecEtablissement = options.FAvecPied = false;
  options.FIgnorerQSMessages = true;
  options.FMargesPage = TMarges{0, 0, 0, 0};
  TRenduImage& rendu = ACible.OptionsImage().FRenduImage;
  rendu.FFormatDocument = TypeFormatDocument::impPersonnalise;
  rendu.SetTailleDocumentPersonnaliseX(ALargeur);
  rendu.SetTailleDocumentPersonnaliseY(AHauteur);
  ARapport.SetCibleRapport(&ACible, TypeCibleRapport::impCiblePublication);
}

// The web's radar: one a pupil, the services in the report card's order with the class's
// averages, the general averages as published.
void PreparerOptionsAraignee(TOptionsGrapheAraignee& AOptions, bool AAvecMoyGeneraleEleve,
                             bool AAvecMoyGeneraleClasse) {
  AOptions.FPolice.FTailleSouhaitee = 10;
  AOptions.FTitre = KTitreGrapheWeb;
  AOptions.FAvecLignePiedMatiere = AOptions.FEstTitreNominatif = true;
  AOptions.FAvecServicesNonVisible = true;
  AOptions.FEstGrapheComparaison = false;
  AOptions.FClassementMatiereSelonBulletin = true;
  AOptions.FAvecMoyClasse = true;
  // These two flags come from the publication settings by way of Traiter, so general averages the
  // school does not publish are not drawn.
  AOptions.FAvecMoyGeneraleEleve = AAvecMoyGeneraleEleve;
  AOptions.FAvecMoyGeneraleClasse = AAvecMoyGeneraleClasse;
}

// The web's histograms: as wide as their bars, the subjects in alphabetical order, the bars'
// labels and, but for deviations, their values; no distribution, level or class average.
void PreparerOptionsHistogramme(TOptionsGrapheHistogramme& AOptions, TypeImpGrapheResultat AGenre) {
  AOptions.FPolice.FTailleSouhaitee = 10;
  AOptions.FTitre = KTitreGrapheWeb;
  // Must be the kind the graphs were built for: deviations and plain averages do not fill their
  // bars in the same way.
  AOptions.FGrapheImp = AGenre;
  AOptions.FAvecLignePiedMatiere = AOptions.FEstTitreNominatif = true;
  AOptions.FAvecServicesNonVisible = true;
  AOptions.FEstGrapheComparaison = false;
  AOptions.FLargeurDynamique = AOptions.FClassementMatiereAlpha = true;
  AOptions.FAvecValeurBarre = AGenre != impHistogrammeEcart;
  AOptions.FAvecLibelleBarre = true;
}

}  // namespace

// Fills the shared current class results for one pupil; the callers then read them through
// ResultatsClasseCourants and hold a TGardeResultatsGraphe meanwhile. A period of 0 asks for the
// whole year.
void CalculerResultatsClasseEleve(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AClasse,
                                  uint32_t APeriode, TDateTime AAujourdhui) {
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  // The web graphs draw no level: its averages are left out.
  SetAvecMoyenneNiveauGraphe(false);
  // Comes before LignesDeLEleve, which reads its dates from this context. For the year, the
  // predefined continuous period takes the place of the missing one.
  TUtilitaireHttpGlobalesCalvane::PreparerContexteNotation(
      ABase, 0, APeriode != 0 ? APeriode : periodes.GetPeriodePredefinie(PeriodeContinue), 0,
      AClasse, APeriode != 0 ? ParPeriode : AnneeComplete);
  TXiResultatImpressionClasse& resultats = *ResultatsClasseCourants();
  // The pupil is the only one passed, so an entry's list of pupils is expected to hold him or
  // nobody. GrapheAraigneeEleve relies on it when it reads the first element.
  for (const TypeAffichageService& ligne : LignesDeLEleve(ABase, AEleve))
    resultats.AjouterService(ABase, ligne, {AEleve}, {AClasse}, {}, AAujourdhui);
}

// Builds one graph a meta-subject with the pupil's averages, or with their distance to the class's
// when AGenre is impHistogrammeEcart. The list is empty when the pupil has no class or the period
// is not published.
std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> GraphesHistogrammeEleve(
    TBaseXiMrv& ABase, uint32_t AEleve, uint32_t APeriode, TypeImpGrapheResultat AGenre,
    TDateTime AAujourdhui, bool AControlerPublication) {
  std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> graphes;
  TRequetesEleve* eleves = ABase.RequetesEleve();
  const uint32_t classe = eleves != nullptr ? eleves->ClasseDEleveSurAnnee(AEleve) : 0;
  if (classe == 0) return graphes;
  // The check needs a period. For the whole year nothing is refused here, so the caller has to
  // settle publication beforehand.
  if (AControlerPublication && APeriode != 0 &&
      !EstRelevePublie(ABase, classe, APeriode, AAujourdhui))
    return graphes;
  // Taken before the calculation, which writes into the shared results, and held until the graphs
  // have been copied out of them.
  TGardeResultatsGraphe garde;
  CalculerResultatsClasseEleve(ABase, AEleve, classe, APeriode, AAujourdhui);
  const bool ecart = AGenre == impHistogrammeEcart;
  const std::string nom = NomEleve(ABase, AEleve);
  int32_t plusGrandEcart = 0;
  // One graph a meta-subject; only the pupil's first opens a page.
  bool nouvellePage = true;
  // The walk stops at the first line without an average instead of skipping it, so it relies on
  // the listing putting such lines last.
  for (const TypeResultatClasse* ligne : ResultatsClasseCourants()->ListerParAffichage()) {
    if (ligne->InfosPointeur.MoyenneNulle) break;
    auto graphe = std::make_unique<TGrapheHistoMetaMatiere>(ligne->InfosMetaMatiere.LibelleMMAtiere,
                                                            ligne->InfosMetaMatiere.CouleurMMatiere,
                                                            "", 0, nouvellePage);
    graphe->FNomRessource = graphe->FTitre = nom;
    graphe->FBareme = BaremeDeBase(ABase);
    for (const graphes::TypeInfosRessource& ressource : ligne->InfosRessources)
      for (const TypeInfosMatiere& matiere : ressource.InfosMatieres)
        for (const TypeInfosServiceClasse& entree : matiere.InfosServicesClasses) {
          const TypeNote service = entree.InfosMoyenne.MoyenneService;
          const bool avecEleve = std::any_of(
              entree.InfosEleves.begin(), entree.InfosEleves.end(),
              [](const TypeInfosEleve& AEleve) { return EstNumerique(AEleve.MoyenneEleve); });
          // An entry where the pupil has no average is dropped when deviations are drawn or when
          // it is the subject's sole entry. If the subject has several, it is kept and shown with
          // "Pas de note".
          if (!entree.InfosEleves.empty() && !avecEleve &&
              (ecart || matiere.InfosServicesClasses.size() == 1))
            continue;
          // Without a class average there is nothing to compare with, so the entry gives no
          // series, even if the pupil has an average.
          if (!EstNumerique(service)) continue;
          TSerieMatiere groupe;
          groupe.Libelle = matiere.NomMatiere;
          groupe.Couleur = ligne->InfosMetaMatiere.CouleurMMatiere;
          groupe.FCouleurMatiere = KCouleurPiedSerieGraphe;
          // The class average and the distribution of the averages belong to plain histograms; a
          // deviation already contains the comparison.
          if (!ecart) {
            groupe.MoyClasse = NoteEnReel(service);
            // A group's distribution is titled with its name, in blue.
            if (ressource.RangGroupe != 0)
              groupe.FRepartitionNotes.Init(ressource.NomRessource, 0xFF0000);
            // Up to the highest whole grade reached, whose averages count too.
            const TypeInfosMoyenne& moyennes = entree.InfosMoyenne;
            // The index is a whole grade and the value the number of averages at that grade. From
            // 8 to 15, the grades nobody has are left out. The second bound keeps the index inside
            // the array.
            for (size_t note = moyennes.MoyenneBasse;
                 note <= moyennes.MoyenneHaute && note < moyennes.MoyennesClassees.size(); ++note)
              if (moyennes.MoyennesClassees[note] > 0)
                groupe.AjouterUneRepartitionDeNotes(static_cast<uint32_t>(note),
                                                    moyennes.MoyennesClassees[note]);
          }
          for (const TypeInfosEleve& infos : entree.InfosEleves) {
            const bool note = EstNumerique(infos.MoyenneEleve);
            TypeBarreHistogramme barre;
            if (ecart) {
              // The distance to the class's average, below it negative.
              const double distance =
                  note ? NoteEnReel(EcartNotes(infos.MoyenneEleve, service)) : 0;
              // EcartNotes gives a distance without a sign, which is restored here. Against a
              // class average of 12, a 9 gives -3 and a 14 gives 2.
              barre.Valeur = note && infos.MoyenneEleve < service ? -distance : distance;
              barre.Libelle = note ? infos.NomEleve : std::string();
              // The cast drops the fraction, so a distance of 3.7 is kept as 3; the two points
              // added to the scale at the end make up for it.
              plusGrandEcart = std::max(plusGrandEcart, static_cast<int32_t>(distance));
            } else {
              // A missing grade is -1 and not 0, which would show as a real zero.
              barre.Valeur = note ? NoteEnReel(infos.MoyenneEleve) : -1;
              barre.Libelle = note ? infos.NomEleve : std::string("Pas de note");
              // The pupil's own colour replaces the meta-subject's, which stays for entries
              // without a pupil.
              groupe.Couleur = infos.CouleurEleve;
            }
            groupe.Barres.push_back(std::move(barre));
          }
          // An entry without pupils still gets one bar, named after the class or group, with the
          // service's average, or 0 when deviations are drawn.
          if (entree.InfosEleves.empty())
            groupe.Barres.push_back({ressource.NomRessource, ecart ? 0 : NoteEnReel(service)});
          graphe->FGroupes.push_back(std::move(groupe));
        }
    // An empty graph is dropped before the page flag changes, so the first graph really kept is
    // the one that opens the page.
    if (graphe->FGroupes.empty()) continue;
    nouvellePage = false;
    graphes.push_back(std::move(graphe));
  }
  // Done after the loop, because the widest deviation is known only once all the graphs are built.
  if (ecart)
    // Symmetric, two points wider than the widest deviation, the same for every graph.
    for (auto& graphe : graphes) {
      // With a widest whole deviation of 3, each graph runs from -5 to 5, which leaves room for a
      // real distance of up to just under 4.
      graphe->FBareme = 2 + plusGrandEcart;
      graphe->FBaremeMin = -graphe->FBareme;
    }
  return graphes;
}

// Follows the pupil over the year, one bar a period. An unpublished period does not stop the
// graph: the results mark it and it keeps its place among the bars.
std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> GraphesEvolutionEleve(
    TBaseXiMrv& ABase, uint32_t AEleve, TDateTime AAujourdhui, bool AControlerPublication,
    bool AClassementAlpha) {
  std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> graphes;
  TRequetesEleve* eleves = ABase.RequetesEleve();
  const uint32_t classe = eleves != nullptr ? eleves->ClasseDEleveSurAnnee(AEleve) : 0;
  if (classe == 0) return graphes;
  TGardeResultatsGraphe garde;
  TContexteNotation& contexte = TContexteNotation::Instance();
  // The kind of grading is that of the pupil's class. It is set before
  // InitialiserChoixParNotationParGenre, which receives no argument and so has only the context to
  // work from.
  contexte.GenreNotationCourant = TableDeBase<TXiClasse>(ABase).GenreNotation(classe);
  contexte.InitialiserChoixParNotationParGenre();
  TXiResultatImpressionEleve& resultats = *ResultatsEleveCourants();
  TypeOptionsCalculMoyenneGraphique options;
  // Publication is checked while the results are computed, period by period, and not by an early
  // return as in the other two builders.
  if (AControlerPublication) options.insert(ocmg_ControlerPublicationReleve);
  for (const TypeAffichageService& ligne : LignesDeLEleve(ABase, AEleve))
    resultats.AjouterService(ABase, AEleve, ligne, options, {classe}, AAujourdhui);
  const std::string nom = NomEleve(ABase, AEleve);
  // One graph a meta-subject, a series a service, a bar a period; only the pupil's first graph
  // opens a page.
  bool nouvellePage = true;
  // The caller chooses between alphabetical and display order. No line ends the walk early here;
  // graphs without bars are dropped one by one further down.
  for (const TypeResultatEleve* ligne :
       AClassementAlpha ? resultats.ListerParLibelle() : resultats.ListerParAffichage()) {
    auto graphe = std::make_unique<TGrapheHistoMetaMatiere>(ligne->InfosMetaMatiere.LibelleMMAtiere,
                                                            ligne->InfosMetaMatiere.CouleurMMatiere,
                                                            "", 0, nouvellePage);
    graphe->FNomRessource = graphe->FTitre = nom;
    graphe->FBareme = BaremeDeBase(ABase);
    for (const TypeInfosServiceEleve& service : ligne->InfosServicesEleves) {
      // AjouterSerie returns the index of the series for this name. The reference is taken anew
      // for each service, as adding a series may move those already there.
      TSerieMatiere& serie =
          graphe->FGroupes[static_cast<size_t>(graphe->AjouterSerie(service.NomService))];
      // No period has a colour of its own here: the bars take the meta-subject's.
      serie.Couleur = ligne->InfosMetaMatiere.CouleurMMatiere;
      serie.FCouleurMatiere = KCouleurPiedSerieGraphe;
      for (const TypeInfosPeriodeNotation& periode : service.InfosPeriodes) {
        // Three cases share the axis: an unpublished period gives a bar at 0 under its own label,
        // a numeric average gives its value, and anything else gives -1 with "Pas de note". The
        // name is tested first, so an unpublished average is never drawn.
        if (periode.NomPeriode == KNonPublie)
          serie.Barres.push_back({periode.NomPeriode, 0});
        else if (EstNumerique(periode.MoyennePeriode))
          serie.Barres.push_back({periode.NomPeriode, NoteEnReel(periode.MoyennePeriode)});
        else
          serie.Barres.push_back({"Pas de note", -1});
      }
    }
    if (graphe->NombreBarres() == 0) continue;
    nouvellePage = false;
    graphes.push_back(std::move(graphe));
  }
  return graphes;
}

// Always returns a graph. When the pupil has no class or the period is unpublished, it has its
// title and scale but no axes and no general averages, so the caller must look at its contents.
std::unique_ptr<TGrapheAraignee> GrapheAraigneeEleve(TBaseXiMrv& ABase, uint32_t AEleve,
                                                     uint32_t APeriode, TDateTime AAujourdhui,
                                                     bool AControlerPublication,
                                                     bool AClassementSelonBulletin) {
  auto graphe = std::make_unique<TGrapheAraignee>();
  TRequetesEleve* eleves = ABase.RequetesEleve();
  const uint32_t classe = eleves != nullptr ? eleves->ClasseDEleveSurAnnee(AEleve) : 0;
  graphe->FNomRessource = graphe->FTitre = NomEleve(ABase, AEleve);
  graphe->FBareme = BaremeDeBase(ABase);
  if (classe == 0) return graphe;
  if (AControlerPublication && APeriode != 0 &&
      !EstRelevePublie(ABase, classe, APeriode, AAujourdhui))
    return graphe;
  {
    // The inner block ends the guard's life once the axes are copied out, before the general
    // averages are computed.
    TGardeResultatsGraphe garde;
    CalculerResultatsClasseEleve(ABase, AEleve, classe, APeriode, AAujourdhui);
    TXiResultatImpressionClasse& resultats = *ResultatsClasseCourants();
    // One axis a service entry of the meta-subjects with an average, where the pupil has one.
    struct TypeAxeOrdonne {
      uint32_t OrdreRegroupement;
      uint32_t OrdreDansRegroupement;
      TypeAxeAraignee Axe;
    };
    std::vector<TypeAxeOrdonne> axes;
    auto& services = TableDeBase<TXiService>(ABase);
    for (const TypeResultatClasse* ligne : resultats.ListerParAffichage()) {
      // As in GraphesHistogrammeEleve, the first line without an average ends the reading.
      if (ligne->InfosPointeur.MoyenneNulle) break;
      PourChaqueEntree(*ligne, [&](const graphes::TypeInfosRessource&,
                                   const TypeInfosMatiere& AMatiere,
                                   const TypeInfosServiceClasse& AEntree) {
        // No axis where the pupil is listed without a numeric average. An entry that lists no
        // pupil is kept and shows the class's values.
        if (!AEntree.InfosEleves.empty() && !EstNumerique(AEntree.InfosEleves[0].MoyenneEleve))
          return;
        // The ranks start at 99 so that the sort below puts the axis after those with smaller
        // ranks.
        TypeAxeOrdonne axe{99, 99, {}};
        // A service row that cannot be read goes last.
        if (services.ArticleExiste(AEntree.NumeroService)) {
          axe.OrdreRegroupement = services.Donnees(AEntree.NumeroService).OrdreRegroupement;
          axe.OrdreDansRegroupement = services.Donnees(AEntree.NumeroService).OrdreDansRegroupement;
        }
        axe.Axe.Libelle = AMatiere.NomMatiere;
        axe.Axe.Couleur = ligne->InfosMetaMatiere.CouleurMMatiere;
        const TypeNote service = AEntree.InfosMoyenne.MoyenneService;
        axe.Axe.ValeurClasse = EstNumerique(service) ? NoteEnReel(service) : -1;
        // Without a pupil the class's value is used for both outlines, so they meet on this axis.
        // It can then be -1 if the class has no average either.
        axe.Axe.Valeur = AEntree.InfosEleves.empty()
                             ? axe.Axe.ValeurClasse
                             : NoteEnReel(AEntree.InfosEleves[0].MoyenneEleve);
        axes.push_back(std::move(axe));
      });
    }
    // Regrouping first, then the rank inside it: (1, 5) comes before (2, 1). The sort is stable,
    // so axes of equal rank keep the display order, which is also the order used when no sorting
    // is asked for.
    if (AClassementSelonBulletin)
      std::stable_sort(axes.begin(), axes.end(),
                       [](const TypeAxeOrdonne& AUn, const TypeAxeOrdonne& AAutre) {
                         return std::tie(AUn.OrdreRegroupement, AUn.OrdreDansRegroupement) <
                                std::tie(AAutre.OrdreRegroupement, AAutre.OrdreDansRegroupement);
                       });
    for (TypeAxeOrdonne& axe : axes) graphe->FAxes.push_back(std::move(axe.Axe));
  }
  // The general averages have their own calculation and are not the mean of the axes. They start
  // without a value, so one that is not found is left off the graph.
  TypeNote hyper = KNoteSansValeur, moyenne = KNoteSansValeur, brute = KNoteSansValeur;
  if (APeriode != 0)
    CalculerMoyennesGeneralesEleveDePeriode(ABase, AEleve, 0, classe, APeriode, hyper, moyenne,
                                            brute);
  else
    CalculerMoyennesGeneralesAnnuellesDeLEleve(ABase, AEleve, 0, classe, nullptr, hyper, moyenne,
                                               brute, 0);
  // With a code in place of an average the field keeps its initial value.
  if (EstNumerique(moyenne)) graphe->FMoyenneGeneraleEleve = NoteEnReel(moyenne);
  TypeNote nette = KNoteSansValeur;
  TypeTableauDeNotes table;
  int32_t rang = 0;
  // The class's average covers the same span as the pupil's, the period or the year, so that the
  // two can be compared.
  if (APeriode != 0)
    CalculerMoyennesGeneralesClassePeriode(ABase, classe, 0, 0, &table, rang, hyper, nette, brute,
                                           APeriode);
  else
    CalculerMoyennesGeneralesClasseAnnee(ABase, classe, 0, 0, &table, rang, hyper, nette, brute);
  if (EstNumerique(nette)) graphe->FMoyenneGeneraleClasse = NoteEnReel(nette);
  return graphe;
}

// Draws a radar already computed, which it takes over. The report and its target live for this
// call alone; the image is the only thing that leaves it.
bool TRequeteHttpGraphique::GenererImage(TBaseXiMrv& ABase,
                                         std::unique_ptr<TGrapheAraignee> AGraphe, int32_t ALargeur,
                                         int32_t AHauteur, bool AAvecMoyGeneraleEleve,
                                         bool AAvecMoyGeneraleClasse,
                                         std::vector<uint8_t>& AImage) {
  TRapportMrv rapport(ABase);
  TCibleRapportImage cible(rapport);
  PreparerRapportGraphe(rapport, cible, ALargeur, AHauteur);
  // The printable registers itself with the report, which owns it.
  auto* imprimable = new TImprimableGrapheAraignee(rapport, std::make_unique<TSourcesGraphes>());
  PreparerOptionsAraignee(imprimable->OptionsAraignee(), AAvecMoyGeneraleEleve,
                          AAvecMoyGeneraleClasse);
  std::vector<std::unique_ptr<TGrapheAraignee>> graphes;
  graphes.push_back(std::move(AGraphe));
  imprimable->SetGraphes(std::move(graphes));
  // The sources are filled before any page is generated, and a graph that provides none ends here
  // with false and no image.
  if (imprimable->SourcesGraphes().RemplirSourcesGraphes(imprimable->OptionsAraignee()) == 0)
    return false;
  return GenererPremierePage(rapport, AImage);
}

// Same path as for the radar, with a list of graphs. The image is the first page, and since the
// builders let only the first graph open a page, a pupil's graphs follow one another there.
bool TRequeteHttpGraphique::GenererImage(
    TBaseXiMrv& ABase, std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> AGraphes,
    TypeImpGrapheResultat AGenre, int32_t ALargeur, int32_t AHauteur,
    std::vector<uint8_t>& AImage) {
  TRapportMrv rapport(ABase);
  TCibleRapportImage cible(rapport);
  PreparerRapportGraphe(rapport, cible, ALargeur, AHauteur);
  // The printable registers itself with the report, which owns it.
  auto* imprimable = new TImprimableGrapheHistogramme(rapport, std::make_unique<TSourcesGraphes>());
  PreparerOptionsHistogramme(imprimable->OptionsHisto(), AGenre);
  imprimable->SetGraphes(std::move(AGraphes));
  if (imprimable->SourcesGraphes().RemplirSourcesGraphes(imprimable->OptionsHisto()) == 0)
    return false;
  return GenererPremierePage(rapport, AImage);
}

// Receives the description of the graph instead of the graph itself. As nothing is computed before
// the report starts, an absence of data cannot be tested here; Traiter expects it as
// EExceptionImpressionAucuneDonnee.
bool TRequeteHttpGraphique::GenererImageEleve(TBaseXiMrv& ABase, const TypeInfosGrapheEleve& AInfos,
                                              TypeImpGrapheResultat AGenre, int32_t ALargeur,
                                              int32_t AHauteur, bool AAvecMoyGeneraleEleve,
                                              bool AAvecMoyGeneraleClasse,
                                              std::vector<uint8_t>& AImage) {
  TRapportMrv rapport(ABase);
  TCibleRapportImage cible(rapport);
  PreparerRapportGraphe(rapport, cible, ALargeur, AHauteur);
  // The printable registers itself with the report, which owns it; it computes its graphs once
  // the report starts.
  if (AGenre == impAraignee) {
    auto* imprimable = new TImprimableGrapheAraigneeEleve(rapport, ABase, AInfos);
    PreparerOptionsAraignee(imprimable->OptionsAraignee(), AAvecMoyGeneraleEleve,
                            AAvecMoyGeneraleClasse);
  } else {
    // Any kind other than the radar comes here, and the kind sets the histogram's options.
    auto* imprimable = new TImprimableGrapheHistogrammeEleve(rapport, ABase, AInfos);
    PreparerOptionsHistogramme(imprimable->OptionsHisto(), AGenre);
  }
  return GenererPremierePage(rapport, AImage);
}

// The single drawing call made by Traiter. It passes its arguments on unchanged and lets
// exceptions through.
bool TRequeteHttpGraphique::DessinerImageEleve(TBaseXiMrv& ABase,
                                               const TypeInfosGrapheEleve& AInfos,
                                               TypeImpGrapheResultat AGenre, int32_t ALargeur,
                                               int32_t AHauteur, bool AAvecMoyGeneraleEleve,
                                               bool AAvecMoyGeneraleClasse,
                                               std::vector<uint8_t>& AImage) {
  return GenererImageEleve(ABase, AInfos, AGenre, ALargeur, AHauteur, AAvecMoyGeneraleEleve,
                           AAvecMoyGeneraleClasse, AImage);
}

// Checks go from the cheapest to the dearest: the parameters, the publication of the kind of
// graph, that of the grades, then the drawing. Each refusal answers a Message and returns, so a
// reply never has both a message and a picture.
void TRequeteHttpGraphique::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  // Declared on its own because the reference below may be bound to it for the whole method.
  const boost::json::object vide;
  const boost::json::object& json =
      AParametres.FJSONParametres ? *AParametres.FJSONParametres : vide;
  // Bounded as a 64-bit number before the cast, so a huge value cannot wrap around. A width of 0
  // or -5 becomes 1, and a missing one 600.
  const auto largeur = static_cast<int32_t>(
      std::clamp<int64_t>(EntierJSON(json, "largeur", 600), 1, KLargeurMaxGraphique));
  const auto hauteur = static_cast<int32_t>(
      std::clamp<int64_t>(EntierJSON(json, "hauteur", 400), 1, KHauteurMaxGraphique));
  // Only the radar and the evolution are drawn here: any other kind is a radar.
  const TypeImpGrapheResultat genre =
      EntierJSON(json, "typeGraphe", impAraignee) == impHistogrammeEvolution
          ? impHistogrammeEvolution
          : impAraignee;
  const boost::json::value* base64 = json.if_contains("accepteBase64");
  // Anything but the JSON value true, the text "true" included, leads to the answer by link.
  const bool accepteBase64 = base64 != nullptr && base64->is_bool() && base64->as_bool();
  uint32_t periode = 0;
  // The period stays 0, meaning the whole year, when the request names none or it cannot be read.
  if (const boost::json::value* valeur = json.if_contains("periode");
      valeur != nullptr && FUtilitaires.XmlDonnee().FPeriodeNotation != nullptr)
    FUtilitaires.XmlDonnee().FPeriodeNotation->GetNumeroJSON(valeur->if_object(), periode);
  // The pupil is the request's member; no pupil number is taken from the JSON parameters.
  const uint32_t eleve = AParametres.NumeroMembre;
  auto& publication = TableDeBase<TXiPublicationSurInternet>(base);
  if (!publication.PublierGraphe(genre)) {
    TJSONUtilitaire::SetStringBrute(&AParametres.FJSONReponse, "Message",
                                    "Le graphique n'est pas publié");
    return;
  }
  const TDateTime aujourdhui = FUtilitaires.Horloge().Maintenant();
  TRequetesEleve* eleves = base.RequetesEleve();
  const uint32_t classe = eleves != nullptr ? eleves->ClasseDEleveSurAnnee(eleve) : 0;
  // The evolution covers the year: no period.
  if (genre == impHistogrammeEvolution) periode = 0;
  // A radar of a period waits for that period's transcript; one of the year, for the year's
  // periods of the class's grading kind. The evolution marks each unpublished term itself.
  TDateTime date = 0;
  // Starts true for the evolution, which meets neither test below.
  bool publie = true;
  if (periode != 0) {
    publie = EstRelevePublie(base, classe, periode, aujourdhui);
    // Read only after a refusal, to choose the message: a transcript published for a later day has
    // a date to announce, an unpublished one gives 0.
    if (!publie) date = DatePublicationReleve(base, classe, periode);
  } else if (genre == impAraignee) {
    publie = AnneePublieePourClasse(base, classe, aujourdhui, date);
  }
  if (!publie) {
    TJSONUtilitaire::SetStringBrute(
        &AParametres.FJSONReponse, "Message",
        date != 0 ? "Les notes seront publiées à partir du " + DateJourMois(date)
                  : std::string("Non publié"));
    return;
  }
  std::vector<uint8_t> image;
  try {
    if (!DessinerImageEleve(base, {eleve, periode, aujourdhui, true}, genre, largeur, hauteur,
                            publication.PublierMoyGeneraleEleve(),
                            publication.PublierMoyGeneraleClasse(), image)) {
      // A failure without an exception is noted in the journal and the reply is left without a
      // picture or a message.
      TCustomJournal::TracerDansJournal("Exceptions",
                                        "TRequeteHttpGraphique - Erreur generation graphique");
      return;
    }
  } catch (const EExceptionImpressionAucuneDonnee&) {
    // An absence of results is a normal answer and is told to the user. The evolution has no
    // period to choose, hence its shorter text.
    TJSONUtilitaire::SetStringBrute(&AParametres.FJSONReponse, "Message",
                                    genre == impHistogrammeEvolution
                                        ? "Il n'y a aucun résultat"
                                        : "Il n'y a aucun résultat pour la période sélectionnée");
    return;
  } catch (const std::exception&) {
    // The report has freed its pages; the reply carries no picture.
    return;
  }
  // A view on the image's bytes, without a copy: image has to stay alive and unchanged until one
  // of the two answers below is made.
  const std::string_view octets(reinterpret_cast<const char*>(image.data()), image.size());
  // A client that accepts base64 gets the picture in the reply itself, with no second request and
  // nothing kept in the session.
  if (accepteBase64) {
    AParametres.FJSONReponse["imageBase64"] =
        AParametres.CreerJSONFichierBase64(EncoderBase64(octets));
    return;
  }
  std::string url;
  // Otherwise the session keeps the picture as a stream and provides the link at which the client
  // fetches it.
  AParametres.FParametresSession.CreerUrlUnique(std::make_unique<TMemoryStream>(octets),
                                                "image.png", "image/png", "", url);
  TJSONUtilitaire::SetStringBrute(&AParametres.FJSONReponse, "url", url);
}

}  // namespace calvane
