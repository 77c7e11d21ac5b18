/*
 * Writes the timetable of one resource as iCalendar events, one per course and per exported week,
 * followed by the public holidays. EcrireEvenements sets FSemaine and FDomaineTravail for a week,
 * CoursDeLaSemaine lists the courses, and EcrireEvenement decides whether each one is written and
 * works out its hours from the grid. EcrireTexteEvenement then gathers the resources of the course
 * once and has TexteCours lay them out twice, as a title and as a description. The methods below
 * EcrireEvenements read the week from those two fields, so they give meaningful results only while
 * a week is set.
 */
#include "web/ical/ExportIcalEmploi.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "printing/grille/scolaire/RenduCoursMRV.h"
#include "printing/ical/DatesIcal.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/Requetes_Effectif.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/IndexTriVisu.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_Ressource.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"

namespace calvane {

namespace {

using GIE = TypeGenreRessourceImp;
using RCE = TRenduCoursMRV;

constexpr int32_t kDerniereSemaine = 55;
// Cancelled courses are let in here on purpose: the choice to write or drop them is made later, in
// EcrireEvenement, from FAvecCoursAnnules.
const TypeEnsembleStatut kStatutsEmploi{EnseignementNormal, EnseignementRemplacement,
                                        EnseignementAnnule, EnseignementPermanence,
                                        EnseignementHistorique};
// Every reason for a course not to take place in a week.
const TypeCausesAnnulationCours kToutesCauses{cacAbsence,         cacManuelle,  cacPourFairePlace,
                                              cacTemporaire,      cacSubstitut, cacSessionConseil,
                                              cacConseilDeClasse, cacHistorique};

// A domain of one week, to intersect with the domains of courses and resources.
TypeDomaine SemaineSeule(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

// A grid label as the school writes it ("8h30"); bases that keep "08:30" read the same.
std::string LibelleHoraire(std::string ALibelle) {
  std::replace(ALibelle.begin(), ALibelle.end(), ':', 'h');
  return ALibelle;
}

// A grid label made hhnnss: "h" removed, a leading 0 for three digits, seconds added.
std::string HeureDeLibelle(std::string ALibelle) {
  // "8h30" becomes "830", then "0830", then "083000", while "10h15" has four digits already and
  // becomes "101500". The label must have gone through LibelleHoraire first, since a ':' would not
  // be removed here.
  std::erase(ALibelle, 'h');
  if (ALibelle.size() == 3) ALibelle.insert(0, "0");
  return ALibelle + "00";
}

// The separator goes in only once there is some text, so an empty list gives an empty string and
// "A", "B" give "A, B".
std::string Joindre(const std::vector<std::string>& ANoms, std::string_view ASeparateur) {
  std::string texte;
  for (const std::string& nom : ANoms) {
    if (!texte.empty()) texte += ASeparateur;
    texte += nom;
  }
  return texte;
}

}  // namespace

// Looks up the parameters, tables and queries once for the whole export. Parameters and tables are
// held by reference, so the base must outlive this object. The queries are pointers that can be
// null: Substituts, CoursDEleve and VisuProfesseurs are tested before they are used.
struct TExportIcalEmploi::TRequetes {
  explicit TRequetes(TBaseXiMrv& ABase)
      : Base(ABase),
        Annee(ParametresDeBase<TParametresAnnee>(ABase)),
        Grille(ParametresDeBase<TParametresGrille>(ABase)),
        Cours(TableDeBase<TXiCours>(ABase)),
        Liens(TableDeBase<TXiRelationCoursRessource>(ABase)),
        Feries(TableDeBase<TXiJourFerie>(ABase)),
        Horaires(TableDeBase<TXiLibelleHoraire>(ABase)),
        Places(ABase.Requetes<TRequetesPlaces>()),
        Substituts(ABase.Requetes<TRequetesSubstituts>()),
        CoursDEleve(ABase.Requetes<TRequetesCoursDEleve>()),
        VisuProfesseurs(ABase.Requetes<TRequetesVisuProfesseur>()) {}

  // The place of a course is relative to a week; joined with the week number it becomes a place in
  // the year, which has a date. The floor drops the hour, so the result can be compared with
  // holidays and with the bounds of the year.
  TDateTime DateDuCours(const TypeCours& ACours, int32_t ASemaine) const {
    return std::floor(Places->DateDePlace(Places->PlaceAnnee(Cours.PlaceReelle(ACours), ASemaine)));
  }

  TBaseXiMrv& Base;
  TParametresAnnee& Annee;
  TParametresGrille& Grille;
  TXiCours& Cours;
  TXiRelationCoursRessource& Liens;
  TXiJourFerie& Feries;
  TXiLibelleHoraire& Horaires;
  TRequetesPlaces* Places;
  TRequetesSubstituts* Substituts;
  TRequetesCoursDEleve* CoursDEleve;
  TRequetesVisuProfesseur* VisuProfesseurs;
};

// The resources of one course over the weeks of an event, by kind.
struct TExportIcalEmploi::TRessourcesCours {
  // Filled by EcrireTexteEvenement and then only read. The order of each list is the order in
  // which the names are shown.
  std::vector<uint32_t> Professeurs, Groupes, Classes, Parties, Salles, Sites;
};

// ARenduCours goes to the base by address and drives the description, while FRenduTitre stays here
// and drives the title and the location.
TExportIcalEmploi::TExportIcalEmploi(TBaseXiMrv& ABaseXiMrv, TypeDomaine ADomaine,
                                     const TRenduCoursMRV& ARenduTitre,
                                     const TRenduCoursMRV& ARenduCours, std::string ARepertoire,
                                     bool AAvecDateCreation, bool AGestionFuseauHoraire,
                                     bool AAvecCoursAnnules, bool AIgnorerCalendrierVide,
                                     TRef<IInstanciateurProgression> AInstanciateurProgression,
                                     bool AAnnuleSaufRecouvrement)
    : TExportIcalMrv(ABaseXiMrv, ADomaine, &ARenduCours, std::move(ARepertoire), AAvecDateCreation,
                     AGestionFuseauHoraire, AAvecCoursAnnules, std::move(AInstanciateurProgression),
                     AIgnorerCalendrierVide, false),
      FRenduTitre(ARenduTitre),
      FAnnuleSaufRecouvrement(AAnnuleSaufRecouvrement),
      FRequetes(std::make_unique<TRequetes>(ABaseXiMrv)) {}

// TRequetes is complete only in this source, and the unique_ptr needs the full type to delete it,
// so the destructor has to be defined here.
TExportIcalEmploi::~TExportIcalEmploi() = default;

std::string TExportIcalEmploi::NomFichier(const TypeRessourceImp& ARessource) {
  return "Emploi du Temps " + NomRessource(ARessource);
}

void TExportIcalEmploi::EcrireEntete(const TypeRessourceImp& ARessource) {
  const std::string nom = NomRessource(ARessource);
  EcrireEnteteCommun("©Quelm-Sorbalint - ZAV");
  AjouterTexte("X-WR-CALNAME", "Emploi du Temps - " + nom + " - " + DatesDesSemaines());
  const std::string generePar = EstProduitCalvane()
                                    ? "généré par le logiciel CALVANE (©Quelm-Sorbalint) le"
                                    : "généré par le logiciel ZAV (©Quelm-Sorbalint) le";
  AjouterTexte("X-WR-CALDESC", "Emploi du Temps " + nom + " " + generePar + " " +
                                   TDatesIcal::DateCourte(Maintenant()) + " - " +
                                   NomEtablissementPrincipal() +
                                   " - Semaines : " + SemainesExportees());
}

// Lists the courses of the week held in FSemaine, without deciding yet whether each one can be
// shown. EcrireEvenement calls it again to look for overlaps, so both work from the same list.
TypeEnsembleCardinal TExportIcalEmploi::CoursDeLaSemaine() {
  TRequetes& r = *FRequetes;
  TypeEnsembleCardinal resultat;
  TDateTime premier = r.Places->DateDuJourSemaine(0, FSemaine);
  TDateTime dernier = premier + 6;
  // The seven days are cut to the school year. If the year starts on the Wednesday of this week,
  // the search starts on that Wednesday; a week wholly outside the year leaves premier after
  // dernier and gives nothing.
  premier = std::max(premier, std::floor(r.Annee.GetPremiereDate()));
  dernier = std::min(dernier, std::floor(r.Annee.GetDerniereDate()));
  if (premier > dernier) return resultat;
  TypeEnsembleCardinal candidats;
  if (FGenreRessourcePrincipale == GIE::EleveImp) {
    // The pupil's own courses: those of his classes, parts and groups that he attends.
    if (r.CoursDEleve)
      candidats = r.CoursDEleve->CoursDEleveEntreDates(FNumeroRessourcePrincipale, premier, dernier,
                                                       0, {Impose, Pose}, {}, kStatutsEmploi);
  } else {
    // A timetable is made up of several resources, and one course can be linked to more than one
    // of them. The set keeps such a course once, so it isn't written twice in the week.
    TypeRessourceImp ressource;
    ressource.Init(FNumeroRessourcePrincipale, FGenreRessourcePrincipale);
    for (const TypeRessourceImp& liee :
         RessourcesComposantEmploi(FBaseXiMrv, ressource, FFiltreCours,
                                   TypeDateEffet::MakeEntre(premier, dernier), FDomaineTravail))
      for (uint32_t cours :
           r.Liens.CoursDeRessource(GenreRessourceDeGenreImp(liee.Genre), liee.Numero,
                                    kStatutsEmploi, FDomaineTravail, {}, false))
        candidats.Add(cours);
  }
  for (uint32_t cours : candidats) {
    if (cours == 0 || !r.Cours.ArticleExiste(cours)) continue;
    const TypeEtatCours etat = r.Cours.EtatCours(cours);
    // Only courses that have a place in the grid can be given a date, hence the two states. Parent
    // courses (CoursPere) are left out.
    if ((etat == Impose || etat == Pose) && r.Cours.Donnees(cours).Parente != CoursPere)
      resultat.Add(cours);
  }
  return resultat;
}

// Looks at the current week only, so a course cancelled in one week still appears as normal in the
// others. Without the substitution queries no course counts as cancelled.
bool TExportIcalEmploi::EstAnnuleDansSemaine(uint32_t ACours) {
  return FRequetes->Substituts &&
         FRequetes->Substituts->EstAnnuleDansDomaine(ACours, FDomaineTravail, kToutesCauses);
}

void TExportIcalEmploi::EcrireEvenements(const TypeRessourceImp&) {
  int32_t ecrits = 0;
  for (int32_t semaine = 1; semaine <= kDerniereSemaine; ++semaine) {
    if (!FDomaine.Contient(semaine)) continue;
    // Both fields must change together and before CoursDeLaSemaine runs: the dates are computed
    // from FSemaine, and the links and cancellations from FDomaineTravail.
    FSemaine = semaine;
    FDomaineTravail = SemaineSeule(semaine);
    for (uint32_t cours : CoursDeLaSemaine())
      if (EcrireEvenement(cours)) ++ecrits;
  }
  // Set before the holidays are written, because they don't count: a calendar holding nothing but
  // holidays is still marked as having no event.
  FAucunEvenement = ecrits == 0;
  auto& feries = FRequetes->Feries;
  for (uint32_t ferie : feries.ListeNumeros()) {
    const TypeJourFerie& ligne = feries.Donnees(ferie);
    EcrireFerie(ligne.Ident, ligne.DateDebut, ligne.DateFin);
  }
}

// Returns true only when an event was written. All the reasons to refuse come before the first
// Ajouter, so a refused course leaves no half-written block; a new test belongs above BEGIN:VEVENT
// too.
bool TExportIcalEmploi::EcrireEvenement(uint32_t ANumero) {
  TRequetes& r = *FRequetes;
  if (!r.Places || !r.Substituts) return false;
  const bool annule = EstAnnuleDansSemaine(ANumero);
  if (annule && !FAvecCoursAnnules) return false;
  if (!r.Cours.ArticleExiste(ANumero)) return false;
  const TypeCours cours = r.Cours.Donnees(ANumero);
  // The value is used as a divisor below, so it is kept at 1 or more. The duration gets the same
  // floor, which gives each course at least one slot.
  const uint32_t placesParJour = std::max<uint32_t>(1, r.Grille.GetPlacesParJour());
  const uint32_t place = r.Cours.PlaceReelle(cours);
  const uint32_t duree = std::max<uint32_t>(1, cours.Duree);
  // With this option a cancelled course is hidden when another course that does take place covers
  // part of its time, and is shown when its time stayed free.
  if (annule && FAnnuleSaufRecouvrement) {
    for (uint32_t autre : CoursDeLaSemaine()) {
      if (autre == ANumero || EstAnnuleDansSemaine(autre)) continue;
      const TypeCours& ligne = r.Cours.Donnees(autre);
      const uint32_t debut = r.Cours.PlaceReelle(ligne);
      // Slots are compared as half-open ranges, so courses that only touch don't overlap. A course
      // at place 20 lasting 2 covers 20 and 21: one starting at 22 fails 22 < 22, while one
      // starting at 21 meets both conditions.
      if (debut < place + duree && place < debut + std::max<uint32_t>(1, ligne.Duree)) return false;
    }
  }
  const TDateTime jour = r.DateDuCours(cours, FSemaine);
  // The courses are picked by week, so a week cut by the start or end of the year can bring in
  // courses of days outside it. They are dropped here by their exact date, as are those that fall
  // on a holiday.
  if (r.Feries.EstJourFerie(jour) || jour < std::floor(r.Annee.GetPremiereDate()) ||
      jour > std::floor(r.Annee.GetDerniereDate()))
    return false;
  // FDomaineTravail holds the current week only, so an empty intersection means that the course
  // has no week of its own left here.
  if ((r.Substituts->DomaineCoursHorsSubstitutions(ANumero) * FDomaineTravail).EstVide())
    return false;
  // With 10 places a day, place 23 is slot 3 of its day. If the course lasts 2, its last slot is
  // (3 + 2 - 1) % 10 = 4, and the end hour is the end label of slot 4.
  const uint32_t creneau = place % placesParJour;
  const std::string finLibelle = LibelleHoraire(
      r.Horaires.GetStrHeure(TypePositionPlage::H_Fin, (creneau + duree - 1) % placesParJour));
  const std::string date = TDatesIcal::Date(jour) + "T";
  // A course that ends at midnight ends on the next day. With the date of the course itself, the
  // end would come before the start.
  const std::string dateFin = TDatesIcal::Date(EstMinuit(finLibelle) ? jour + 1 : jour) + "T";
  const std::string debut =
      date +
      HeureDeLibelle(LibelleHoraire(r.Horaires.GetStrHeure(TypePositionPlage::H_Debut, creneau)));
  const std::string fin = dateFin + HeureDeLibelle(finLibelle);
  Ajouter("BEGIN:VEVENT");
  Ajouter("CATEGORIES:Emploi du Temps");
  Ajouter("DTSTAMP:" + HorodatageGeneration());
  Ajouter("LAST-MODIFIED:" + Horodatage(cours.DerniereModif));
  // One course gives an event in each of its weeks under the same Ident, so the week number is
  // what separates these events in a calendar.
  Ajouter("UID: ©Quelm-Sorbalint Cours - " + HorodatageGeneration() + " - " +
          std::to_string(cours.Ident) + " - " + std::to_string(FSemaine));
  Ajouter("DTSTART:" + TexteHeureEvenement(debut));
  Ajouter("DTEND:" + TexteHeureEvenement(fin));
  EcrireTexteEvenement(ANumero);
  Ajouter("END:VEVENT");
  return true;
}

void TExportIcalEmploi::EcrireTexteEvenement(uint32_t ANumero) {
  TRequetes& r = *FRequetes;
  if (!r.Cours.ArticleExiste(ANumero)) return;
  // Resources are read for the weeks that the course and the event share, so a teacher or room
  // linked only in other weeks isn't named.
  const TypeDomaine semaines = r.Cours.Donnees(ANumero).DomaineCours * FDomaineTravail;
  const TypeEnsemblesRessources liees = r.Liens.RessourcesDeCoursParGenre(ANumero, semaines);
  TRessourcesCours ressources;
  // Each list in its table's order, so that the names come out as the school sorts them.
  auto copier = [](const TCustomXi& ATable, std::initializer_list<std::string_view> AChamps,
                   const TypeEnsembleCardinal& AEnsemble, std::vector<uint32_t>& AListe) {
    for (uint32_t numero : NumerosTriesVisu(ATable, AChamps, AEnsemble))
      if (numero != 0) AListe.push_back(numero);
  };
  copier(TableDeBase<TXiProfesseur>(FBaseXiMrv), {"Nom", "Prenom"}, liees[Professeur],
         ressources.Professeurs);
  // The sort field follows the product, as does the name that TexteGroupes displays, so that the
  // order matches what is read.
  copier(TableDeBase<TXiGroupe>(FBaseXiMrv), {EstProduitCalvane() ? "NomCALVANE" : "NomZAV"},
         liees[Groupe], ressources.Groupes);
  copier(TableDeBase<TXiClasse>(FBaseXiMrv), {"Nom"}, liees[Classe], ressources.Classes);
  copier(TableDeBase<TXiSalle>(FBaseXiMrv), {"Nom"}, liees[Salle], ressources.Salles);
  auto& parties = TableDeBase<TXiPartieDeClasse>(FBaseXiMrv);
  // A class part's timetable names itself and the parts linked to it over the year.
  std::vector<uint32_t> partiesLiees;
  // Stays empty for other kinds of timetable, where it isn't consulted.
  if (FGenreRessourcePrincipale == GIE::PartieImp) {
    partiesLiees.push_back(FNumeroRessourcePrincipale);
    if (auto* requetes = FBaseXiMrv.Requetes<TRequetesRessource>())
      for (uint32_t liee : requetes->PartiesLiees(
               TypeDateEffet::MakeEntre(r.Annee.GetPremiereDate(), r.Annee.GetDerniereDate()),
               FNumeroRessourcePrincipale))
        partiesLiees.push_back(liee);
  }
  for (uint32_t partie :
       NumerosTriesVisu(parties, {"NumeroPartition", "Nom"}, liees[PartieDivision])) {
    // Missing parts are removed here, and TexteClasses and TexteParties count on it: they read the
    // row of each part without testing that it exists.
    if (partie == 0 || !parties.ArticleExiste(partie)) continue;
    // On a class's timetable, the parts of the other classes that share the course are left out.
    if (FGenreRessourcePrincipale == GIE::ClasseImp &&
        parties.Donnees(partie).NumeroClasse != FNumeroRessourcePrincipale)
      continue;
    if (FGenreRessourcePrincipale == GIE::PartieImp &&
        std::find(partiesLiees.begin(), partiesLiees.end(), partie) == partiesLiees.end())
      continue;
    ressources.Parties.push_back(partie);
  }
  if (const uint32_t site = r.Cours.Donnees(ANumero).NumeroSite; site != 0)
    ressources.Sites.push_back(site);
  const bool annule = EstAnnuleDansSemaine(ANumero);
  std::string titre = TexteCours(ANumero, FRenduTitre, true, ressources);
  if (!EstBlanc(titre)) AjouterTexte("SUMMARY", (annule ? "ANNULE : " : "") + titre);
  // The room has its own iCalendar property, so TexteCours leaves it out of the title. It is the
  // title's rendering, not the description's, that switches it on here.
  if (FRenduTitre.FSalle.Actif && !ressources.Salles.empty()) {
    auto& salles = TableDeBase<TXiSalle>(FBaseXiMrv);
    std::vector<std::string> noms;
    for (uint32_t salle : ressources.Salles)
      if (salles.ArticleExiste(salle)) noms.push_back(salles.Donnees(salle).Nom);
    const std::string lieu = Joindre(noms, ", ");
    if (!EstBlanc(lieu)) AjouterTexte("LOCATION", lieu);
  }
  if (FRenduCours) {
    const std::string description = TexteCours(ANumero, *FRenduCours, false, ressources);
    // A blank description is not written at all, even for a cancelled course; the mark is then
    // carried by the title alone.
    if (!EstBlanc(description))
      AjouterTexte("DESCRIPTION", (annule ? "ANNULE\n" : "") + description);
  }
}

// Turns the display flags into one name mode. The abbreviation wins over all other flags, and
// falls back on the plain name when the teacher has none.
std::string TExportIcalEmploi::NomProfesseur(uint32_t AProfesseur,
                                             const TRenduCoursMRV& ARendu) const {
  const TRequetesVisuProfesseur* visu = FRequetes->VisuProfesseurs;
  if (!visu) return {};
  const uint8_t rendu = ARendu.FRenduProf;
  if (RCE::Contient(rendu, RCE::impAffProfAbrev)) {
    const std::string abreviation = visu->AbreviationNom(AProfesseur);
    return EstBlanc(abreviation) ? visu->Nom(AProfesseur, MNP_Nom) : abreviation;
  }
  const bool prenom = RCE::Contient(rendu, RCE::impAffProfPrenom);
  // The initial counts only together with the first name flag. Title and first name without it
  // give MNP_Civ_Nom_Prenom; adding the initial gives MNP_Civ_Nom_IPrenom; the initial flag alone
  // changes nothing.
  const bool initiale = prenom && RCE::Contient(rendu, RCE::impAffProfQueInitiale);
  int32_t mode = MNP_Nom;
  if (RCE::Contient(rendu, RCE::impAffProfCivilite))
    mode = initiale ? MNP_Civ_Nom_IPrenom : prenom ? MNP_Civ_Nom_Prenom : MNP_Civ_Nom;
  else
    mode = initiale ? MNP_Nom_IPrenom : prenom ? MNP_Nom_Prenom : MNP_Nom;
  return visu->Nom(AProfesseur, mode);
}

// Decides first whether the groups are to be shown for this kind of timetable, then lists them in
// square brackets. Kinds that the switch doesn't name show them.
std::string TExportIcalEmploi::TexteGroupes(uint32_t ACours, const TRenduCoursMRV& ARendu,
                                            const TRessourcesCours& ARessources,
                                            bool APropres) const {
  const TypeCours& cours = FRequetes->Cours.Donnees(ACours);
  const uint8_t rendu = ARendu.FRenduClasseGroupePartie;
  bool montrer = true;
  switch (FGenreRessourcePrincipale) {
    case GIE::ProfesseurImp:
      // On a teacher's timetable the course itself can ask for classes or parts in place of
      // groups. The groups still come back when the rendering shows no parts, because TexteParties
      // then returns nothing.
      if (cours.ImpressionSeancesProfs == TISP_Classes ||
          cours.ImpressionSeancesProfs == TISP_Parties ||
          (cours.ImpressionSeancesProfs == TISP_Groupes &&
           RCE::Contient(rendu, RCE::impAffUniquementNomPartie)))
        montrer = RCE::Contient(rendu, RCE::impAffAucunePartie);
      break;
    case GIE::GroupeImp:
      // A group's own timetable doesn't repeat its name among its own audience; groups are listed
      // only among the others.
      montrer = !APropres;
      break;
    case GIE::ClasseImp:
      montrer = cours.ImpressionMonoBloc.Contient(TISC_Groupes);
      break;
    case GIE::PartieImp:
    case GIE::EleveImp:
      montrer = !RCE::Contient(rendu, RCE::impAffUniquementNomPartie);
      break;
    default:
      break;
  }
  if (!montrer) return {};
  auto& groupes = TableDeBase<TXiGroupe>(FBaseXiMrv);
  std::vector<std::string> noms;
  for (uint32_t groupe : ARessources.Groupes)
    if (groupes.ArticleExiste(groupe))
      noms.push_back("[" + groupes.Nom(groupe, !EstProduitCalvane()) + "]");
  return Joindre(noms, ", ");
}

// Lists the classes of the course. A group's timetable never shows them, and those of a class, a
// part or a pupil show them only among the other classes, as the reader knows his own.
std::string TExportIcalEmploi::TexteClasses(const TRenduCoursMRV& ARendu,
                                            const TRessourcesCours& ARessources,
                                            bool APropres) const {
  switch (FGenreRessourcePrincipale) {
    case GIE::GroupeImp:
      return {};
    case GIE::ClasseImp:
    case GIE::PartieImp:
    case GIE::EleveImp:
      if (APropres) return {};
      break;
    default:
      break;
  }
  auto& classes = TableDeBase<TXiClasse>(FBaseXiMrv);
  auto& parties = TableDeBase<TXiPartieDeClasse>(FBaseXiMrv);
  std::vector<std::string> noms;
  for (uint32_t classe : ARessources.Classes)
    if (classes.ArticleExiste(classe)) noms.push_back(classes.Donnees(classe).Nom);
  // When parts are not to be shown, each one is replaced by its class in angle brackets, so that
  // its pupils are still represented. Two parts of 6A add "<6A>" once, and add nothing if 6A
  // attends as a whole class and is therefore already listed.
  if (RCE::Contient(ARendu.FRenduClasseGroupePartie, RCE::impAffAucunePartie)) {
    std::vector<std::string> ajoutees;
    for (uint32_t partie : ARessources.Parties) {
      const uint32_t classe = parties.Donnees(partie).NumeroClasse;
      if (classe == 0 || !classes.ArticleExiste(classe)) continue;
      if (std::find(ARessources.Classes.begin(), ARessources.Classes.end(), classe) !=
          ARessources.Classes.end())
        continue;
      const std::string nom = "<" + classes.Donnees(classe).Nom + ">";
      if (std::find(ajoutees.begin(), ajoutees.end(), nom) == ajoutees.end())
        ajoutees.push_back(nom);
    }
    noms.insert(noms.end(), ajoutees.begin(), ajoutees.end());
  }
  return Joindre(noms, ", ");
}

std::string TExportIcalEmploi::TexteParties(uint32_t ACours, const TRenduCoursMRV& ARendu,
                                            const TRessourcesCours& ARessources) const {
  const uint8_t rendu = ARendu.FRenduClasseGroupePartie;
  // TexteClasses tests the same flag and names the classes of the parts instead, so the two
  // methods must stay in step: otherwise parts would be shown twice or not at all.
  if (RCE::Contient(rendu, RCE::impAffAucunePartie)) return {};
  const TypeCours& cours = FRequetes->Cours.Donnees(ACours);
  if (FGenreRessourcePrincipale == GIE::GroupeImp) return {};
  // A course marked to print as a regrouping, without the parts being asked for as well, shows
  // none on a class's timetable.
  if (FGenreRessourcePrincipale == GIE::ClasseImp &&
      cours.ImpressionMonoBloc.Contient(TISC_Regroupement) &&
      !cours.ImpressionMonoBloc.Contient(TISC_Parties))
    return {};
  auto& parties = TableDeBase<TXiPartieDeClasse>(FBaseXiMrv);
  auto& classes = TableDeBase<TXiClasse>(FBaseXiMrv);
  const auto* visu = FBaseXiMrv.Requetes<TRequetesVisuRessource>();
  std::vector<std::string> noms;
  for (uint32_t partie : ARessources.Parties) {
    const TypePartieDeClasse& ligne = parties.Donnees(partie);
    // The teacher's course asks for classes, so each part is shown under its class's name. Several
    // parts of one class then give the same name, which the last loop reduces to one.
    if (FGenreRessourcePrincipale == GIE::ProfesseurImp &&
        cours.ImpressionSeancesProfs == TISP_Classes) {
      if (classes.ArticleExiste(ligne.NumeroClasse))
        noms.push_back(classes.Donnees(ligne.NumeroClasse).Nom);
    } else if (!RCE::Contient(rendu, RCE::impAffNomCompletPartie)) {
      noms.push_back("<" + ligne.Nom + ">");
    } else if (visu != nullptr) {
      // "<class> <partition> part" or "<class> part".
      noms.push_back(visu->NomPartieDe(
          ligne, RCE::Contient(rendu, RCE::impAffNomPartieAvecPartition) ? 3 : 2));
    } else {
      noms.push_back(ligne.Nom);
    }
  }
  // A name once, where it first comes (the parts of one class shown by the class's name).
  std::vector<std::string> uniques;
  for (std::string& nom : noms)
    if (std::find(uniques.begin(), uniques.end(), nom) == uniques.end())
      uniques.push_back(std::move(nom));
  return Joindre(uniques, ", ");
}

// Composes the text of a course by walking through the contents in the order set by the rendering.
// The same walk serves both modes, but rooms, sites and memos are skipped in a title. An element
// that is switched off or has no value adds nothing, except the subject, whose value isn't tested.
std::string TExportIcalEmploi::TexteCours(uint32_t ACours, const TRenduCoursMRV& ARendu,
                                          bool AEnTitre, const TRessourcesCours& ARessources) {
  TRequetes& r = *FRequetes;
  const TypeCours& cours = r.Cours.Donnees(ACours);
  std::string texte;
  // In title mode the values are joined by " - "; in description mode each one is a
  // labelled line, its label singular or plural by the number of names.
  auto ajouter = [&](const std::string& AValeur, int32_t ANombre, const char* ASingulier,
                     const char* APluriel) {
    if (AEnTitre) {
      texte = Concatener(texte, AValeur, " - ");
      return;
    }
    const char* libelle = ANombre <= 1 ? ASingulier : APluriel;
    texte += std::string(libelle) + " " + AValeur + "\n";
  };
  // Keeps a label or a separator from being written for a blank value.
  auto ajouterSiNonVide = [&](const std::string& AValeur, int32_t ANombre, const char* ASingulier,
                              const char* APluriel) {
    if (!EstBlanc(AValeur)) ajouter(AValeur, ANombre, ASingulier, APluriel);
  };
  // TexteGroupes, TexteClasses and TexteParties return joined text, so the number of names is
  // taken from the commas: "6A, 6B" holds one and counts as 2, which picks the plural label.
  auto compter = [](const std::string& ATexte) {
    return ATexte.empty() ? 0
                          : 1 + static_cast<int32_t>(std::count(ATexte.begin(), ATexte.end(), ','));
  };
  for (const int32_t element : ARendu.FOrdreContenu->Items()) {
    if (element < 0) continue;
    // Negative entries are passed over, and only the low seven bits choose the element: 133 is
    // 0x85 and is handled as 5. Numbers without a case are ignored.
    switch (element & 0x7F) {
      case 0: {
        if (!ARendu.FMatiere.Actif) break;
        auto& matieres = TableDeBase<TXiMatiere>(FBaseXiMrv);
        std::string valeur;
        if (RCE::Contient(ARendu.FRenduMatiere, RCE::impAffCode))
          valeur = matieres.Code(cours.NumeroMatiere);
        // The label also stands in for an empty code, so that a subject without a code still has a
        // name. With both flags on, the code comes first, then the label.
        if (RCE::Contient(ARendu.FRenduMatiere, RCE::impAffLibelle) || valeur.empty())
          valeur =
              std::string(SansBlancsVisu(valeur + " " + matieres.Libelle(cours.NumeroMatiere)));
        if (AEnTitre)
          ajouter(valeur, 1, "", "");
        else
          texte += "Matière : " + valeur + "\n";
        break;
      }
      case 1: {
        if (!ARendu.FProfesseur.Actif) break;
        std::vector<uint32_t> professeurs;
        // In the title of a teacher's own timetable his name is left out and only his colleagues
        // are named. The description keeps the full list.
        for (uint32_t professeur : ARessources.Professeurs)
          if (!(AEnTitre && FGenreRessourcePrincipale == GIE::ProfesseurImp &&
                professeur == FNumeroRessourcePrincipale))
            professeurs.push_back(professeur);
        std::vector<std::string> noms;
        for (uint32_t professeur : professeurs) noms.push_back(NomProfesseur(professeur, ARendu));
        ajouterSiNonVide(Joindre(noms, ", "), static_cast<int32_t>(noms.size()),
                         "Professeur :", "Professeurs :");
        break;
      }
      case 2:
      case 5: {
        // Elements 2 and 5 share their code: 2 is the resource's own side, 5 the other classes and
        // groups. Each has its own switch in the rendering, and class parts are listed with 2
        // only.
        const bool propres = (element & 0x7F) == 2;
        const TypeRenduInfoCours& info =
            propres ? ARendu.FClasseGroupePartie : ARendu.FAutresClassesGroupes;
        if (!info.Actif) break;
        const std::string groupes = TexteGroupes(ACours, ARendu, ARessources, propres);
        ajouterSiNonVide(groupes, compter(groupes), "Groupe :", "Groupes :");
        const std::string classes = TexteClasses(ARendu, ARessources, propres);
        ajouterSiNonVide(classes, compter(classes), "Classe :", "Classes :");
        if (propres) {
          const std::string parties = TexteParties(ACours, ARendu, ARessources);
          ajouterSiNonVide(parties, compter(parties), "Partie de classe :", "Parties de classe :");
        }
        break;
      }
      case 6: {
        // In a title the room is skipped because EcrireTexteEvenement writes it as LOCATION.
        if (AEnTitre || !ARendu.FSalle.Actif) break;
        auto& salles = TableDeBase<TXiSalle>(FBaseXiMrv);
        std::vector<std::string> noms;
        for (uint32_t salle : ARessources.Salles)
          if (salles.ArticleExiste(salle)) noms.push_back(salles.Donnees(salle).Nom);
        ajouterSiNonVide(Joindre(noms, ", "), static_cast<int32_t>(noms.size()),
                         "Salle :", "Salles :");
        break;
      }
      case 7: {
        if (AEnTitre || !ARendu.FSite.Actif) break;
        auto& sites = TableDeBase<TXiSite>(FBaseXiMrv);
        std::vector<std::string> noms;
        for (uint32_t site : ARessources.Sites)
          if (sites.ArticleExiste(site)) noms.push_back(sites.Donnees(site).Nom);
        ajouterSiNonVide(Joindre(noms, ", "), static_cast<int32_t>(noms.size()),
                         "Site :", "Sites :");
        break;
      }
      case 8: {
        if (!ARendu.FPonderation.Actif || cours.NumeroPonderation == 0) break;
        auto& ponderations = TableDeBase<TXiPonderation>(FBaseXiMrv);
        if (ponderations.ArticleExiste(cours.NumeroPonderation))
          ajouterSiNonVide(ponderations.TexteDePonderation(cours.NumeroPonderation), 1,
                           "Ponderation :", "Ponderation :");
        break;
      }
      case 9: {
        if (!ARendu.FAlternance.Actif || cours.NumeroAlternance == 0) break;
        auto& alternances = TableDeBase<TXiAlternance>(FBaseXiMrv);
        // The predefined alternation OCA_Pre_H isn't shown. Any other is written as its code and
        // its share of the year's weeks: a code "A" with numerator 18 in a year of 36 weeks gives
        // "A (18/36)".
        if (!alternances.ArticleExiste(cours.NumeroAlternance) ||
            cours.NumeroAlternance == alternances.AlternancePredefinie(OCA_Pre_H))
          break;
        const TypeAlternance& alternance = alternances.Donnees(cours.NumeroAlternance);
        ajouterSiNonVide(alternance.Code + " (" + std::to_string(alternance.Numerateur) + "/" +
                             std::to_string(r.Annee.GetNombreSemaines()) + ")",
                         1, "Alternance :", "Alternance :");
        break;
      }
      case 10: {
        if (!ARendu.FLibelleCours.Actif || cours.NumeroLibelle == 0) break;
        auto& libelles = TableDeBase<TXiLibelleCours>(FBaseXiMrv);
        if (libelles.ArticleExiste(cours.NumeroLibelle))
          ajouterSiNonVide(libelles.Donnees(cours.NumeroLibelle).Libelle, 1,
                           "Libellé de cours :", "Libellé de cours :");
        break;
      }
      case 11: {
        if (!ARendu.FEffectif.Actif) break;
        std::string effectif;
        auto* gaev = FBaseXiMrv.Requetes<TRequetesGAEV>();
        // When more than one week is exported, the count of such a course stays empty and no line
        // is written. It doesn't fall through to the general count below.
        if (gaev && gaev->EstCoursGAEV(ACours, false)) {
          // The pupils of a free-choice course are counted for one week only.
          if (FDomaine.NombreSemaines() == 1 && r.CoursDEleve && r.Places) {
            const TDateTime lundi = r.Places->DateDuJourSemaine(0, FDomaine.PremiereSemaine());
            effectif = std::to_string(
                r.CoursDEleve->ElevesDeCoursEntreDates(ACours, 0, lundi, lundi + 6).Count());
          }
        } else if (auto* effectifs = FBaseXiMrv.Requetes<TRequetesEffectif>()) {
          // Counted over all the exported weeks, not the week of the event, so the events of one
          // course show the same figure.
          effectif = std::to_string(effectifs->EffectifDeCours(ACours, FDomaine));
        }
        // "-" and "-1" stand for no usable count and are not shown. The number passed to ajouter
        // is fixed at 1, so the choice between singular and plural is made here from the value
        // itself, for both labels.
        if (!effectif.empty() && effectif != "-" && effectif != "-1")
          ajouter(effectif, 1, effectif == "1" ? "Eleve :" : "Eleves :",
                  effectif == "1" ? "Eleve :" : "Eleves :");
        break;
      }
      case 12: {
        if (AEnTitre || !ARendu.FMemo.Actif) break;
        auto& memos = TableDeBase<TXiMemoCours>(FBaseXiMrv);
        // Only memos that apply in the week of the event are looked up, and the first alone is
        // written. Its text starts on a line of its own because it can run over several.
        const std::vector<uint32_t> dansDomaine =
            memos.MemosDeCoursDansDomaine(ACours, FDomaineTravail);
        if (dansDomaine.empty()) break;
        const std::string& libelle = memos.Donnees(dansDomaine.front()).Libelle;
        if (!libelle.empty()) texte += "Mémo :\n" + AvecSautsDeLigne(libelle) + "\n";
        break;
      }
      default:
        break;
    }
  }
  return texte;
}

}  // namespace calvane
