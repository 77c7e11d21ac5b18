/*
 * Writes the agenda of one resource as iCalendar events. EcrireEvenements gathers the candidate
 * events for the resource's audience, keeps those that touch an exported week, and hands each
 * number to EcrireEvenement, which writes the dates and lets EcrireTexteEvenement add title and
 * description. All three read rows through LireEvenement, so a class council shows the same day
 * and hours in the filter and in the output. FDomaineTravail is set at the start of
 * EcrireEvenements and must hold the exported weeks before an event is written.
 */
#include "web/ical/ExportIcalAgenda.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "printing/ical/DatesIcal.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/internet/GenreInternetPublic.h"
#include "schooldata/internet/Requetes_Agenda.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_Responsable.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

using GIA = TypeGenreRessourceImp;

constexpr int32_t kDerniereSemaineAgenda = 55;
// The teacher's rights of the web spaces decide what he sees of the agenda.
constexpr uint8_t kModeAccesEspaces = 4;
constexpr std::string_view kAdministrateur = "Agenda administrateur";

// One name, two joined by ", ", or the first two followed by ", ...".
std::string NomsDelegues(const std::vector<std::string>& ANoms) {
  if (ANoms.empty()) return {};
  if (ANoms.size() == 1) return ANoms[0];
  std::string texte = ANoms[0] + ", " + ANoms[1];
  if (ANoms.size() > 2) texte += ", ...";
  return texte;
}

// Keeps the fraction of the day only, so a value that also carries a date gives the same hour:
// 45000.5 becomes 0.5, which is noon.
std::string HeureDuJour(TDateTime AHeure) {
  return TDatesIcal::Heure(AHeure - std::floor(AHeure));
}

}  // namespace

// The base receives no course rendering and a false for cancelled courses, because an agenda event
// has neither.
TExportIcalAgenda::TExportIcalAgenda(TBaseXiMrv& ABaseXiMrv, TypeDomaine ADomaine,
                                     std::string ARepertoire, bool AAvecDateCreation,
                                     bool AGestionFuseauHoraire, bool AIgnorerCalendrierVide,
                                     bool AControlerPublication,
                                     TRef<IInstanciateurProgression> AInstanciateurProgression)
    : TExportIcalMrv(ABaseXiMrv, ADomaine, nullptr, std::move(ARepertoire), AAvecDateCreation,
                     AGestionFuseauHoraire, false, std::move(AInstanciateurProgression),
                     AIgnorerCalendrierVide, false),
      FControlerPublication(AControlerPublication) {}

TExportIcalAgenda::~TExportIcalAgenda() = default;

bool TExportIcalAgenda::EstAdministrateur(const TypeRessourceImp& ARessource) const {
  return ARessource.Numero == 0 && ARessource.Genre == GIA::AutreImp;
}

std::string TExportIcalAgenda::NomFichier(const TypeRessourceImp& ARessource) {
  return EstAdministrateur(ARessource) ? std::string(kAdministrateur)
                                       : "Agenda " + NomRessource(ARessource);
}

void TExportIcalAgenda::EcrireEntete(const TypeRessourceImp& ARessource) {
  const bool administrateur = EstAdministrateur(ARessource);
  // The administrator is resource number 0, so no name is looked up for him and the fixed title
  // takes its place.
  const std::string nom = administrateur ? std::string() : NomRessource(ARessource);
  EcrireEnteteCommun("©Quelm-Sorbalint - CalVane");
  AjouterTexte("X-WR-CALNAME", (administrateur ? std::string(kAdministrateur) : "Agenda - " + nom) +
                                   " - " + DatesDesSemaines());
  AjouterTexte("X-WR-CALDESC", (administrateur ? std::string(kAdministrateur) : "Agenda " + nom) +
                                   " généré par le logiciel CALVANE (©Quelm-Sorbalint) le " +
                                   TDatesIcal::DateCourte(Maintenant()) + " - " +
                                   NomEtablissementPrincipal() +
                                   " - Semaines : " + SemainesExportees());
}

// False means number 0 or a missing row, and the caller then skips the event. A council event
// whose council or query objects can't be found still returns true, with the row's own dates and
// title.
bool TExportIcalAgenda::LireEvenement(uint32_t AEvenement, TypeInternetEvenement& AEvenementLu,
                                      bool AAvecTitre) {
  auto& evenements = TableDeBase<TXiInternetEvenement>(FBaseXiMrv);
  if (AEvenement == 0 || !evenements.ArticleExiste(AEvenement)) return false;
  AEvenementLu = evenements.Donnees(AEvenement);
  auto* agenda = FBaseXiMrv.Requetes<TRequetesAgenda>();
  auto* conseils = FBaseXiMrv.Requetes<TRequetesConseils>();
  if (!agenda || !conseils || !evenements.EstEvenementConseil(AEvenement)) return true;
  const uint32_t conseil = agenda->ConseilDEvenement(AEvenement);
  if (conseil == 0) return true;
  // A council lasts within one day, so the start and end dates are both set to that day and the
  // hours come separately. SansHoraire is cleared so that EcrireEvenement takes the timed branch
  // even if the row was marked as all-day.
  const TDateTime jour = std::floor(conseils->DateConseil(conseil));
  AEvenementLu.DateDeDebut = AEvenementLu.DateDeFin = jour;
  AEvenementLu.HeureDeDebut = conseils->HeureDebutConseil(conseil);
  AEvenementLu.HeureDeFin = conseils->HeureFinConseil(conseil);
  AEvenementLu.SansHoraire = false;
  // Building the title reads every class of the council, so it is done only on request: the week
  // filter and the date lines pass false, the text passes true. Classes 6A and 6B give "Conseil de
  // classe 6A, 6B".
  if (AAvecTitre) {
    auto& classes = TableDeBase<TXiClasse>(FBaseXiMrv);
    std::string noms;
    for (uint32_t classe : conseils->ClassesDeConseil(conseil)) {
      if (!classes.ArticleExiste(classe)) continue;
      if (!noms.empty()) noms += ", ";
      noms += classes.Donnees(classe).Nom;
    }
    AEvenementLu.Titre = "Conseil de classe " + noms;
  }
  return true;
}

void TExportIcalAgenda::EcrireEvenements(const TypeRessourceImp& ARessource) {
  FDomaineTravail = FDomaine;
  auto& evenements = TableDeBase<TXiInternetEvenement>(FBaseXiMrv);
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXiMrv);
  std::vector<uint32_t> candidats;
  auto* agenda = FBaseXiMrv.Requetes<TRequetesAgenda>();
  // Asks for the events shown to one audience over the whole school year; the weeks are filtered
  // further down. Without the agenda queries the candidates stay empty and no event is written.
  const auto publicDeGenre = [&](TypeGenreInternetPublic APublic) {
    if (agenda)
      candidats = agenda->EvenementsDeRessource(ARessource.Numero, APublic, annee.GetPremiereDate(),
                                                annee.GetDerniereDate(), kModeAccesEspaces);
  };
  switch (ARessource.Genre) {
    case GIA::ProfesseurImp:
      publicDeGenre(InternetPublic_Professeur);
      break;
    case GIA::EleveImp:
      publicDeGenre(InternetPublic_Eleve);
      break;
    case GIA::ParentImp:
      publicDeGenre(InternetPublic_Parent);
      break;
    case GIA::PersonnelImp:
      publicDeGenre(InternetPublic_Personnel);
      break;
    case GIA::AutreImp:
      // The administrator takes every event of the table, with no audience filter. The publication
      // test below still applies to him when FControlerPublication is set.
      for (uint32_t evenement : evenements.ListeNumeros()) candidats.push_back(evenement);
      break;
    default:
      break;
  }
  const auto& grille = ParametresDeBase<TParametresGrille>(FBaseXiMrv);
  // At least one day, so that the count passed to AjouterJoursOuvres never drops below zero. With
  // five days a week it is 4, the first day being counted already.
  const auto joursOuvres = static_cast<int32_t>(std::max<uint32_t>(1, grille.GetJoursParSemaine()));
  TypeEnsembleCardinal retenus;
  for (int32_t semaine = 1; semaine <= kDerniereSemaineAgenda; ++semaine) {
    if (!FDomaineTravail.Contient(semaine)) continue;
    // Weeks are numbered from 1, so week 3 starts 14 days after the first week does.
    const TDateTime debut = std::floor(annee.GetDateDebutPremiereSemaine()) + 7.0 * (semaine - 1);
    // Counted in working days: a closed weekday inside the week pushes its last day further.
    const TDateTime fin = grille.AjouterJoursOuvres(joursOuvres - 1, debut);
    for (uint32_t candidat : candidats) {
      TypeInternetEvenement evenement;
      if (!LireEvenement(candidat, evenement, false)) continue;
      if (FControlerPublication && !evenement.Publie) continue;
      const TDateTime premier = std::floor(evenement.DateDeDebut);
      const TDateTime dernier = std::floor(evenement.DateDeFin);
      // Two periods meet when each one starts no later than the other ends. An event from Friday
      // to the next Tuesday meets two weeks, but retenus is a set and holds it once, which is why
      // writing waits until all the weeks are done. A row that ends before it starts is dropped.
      if (dernier >= premier && dernier >= debut && premier <= fin) retenus.Add(candidat);
    }
  }
  for (uint32_t evenement : retenus) EcrireEvenement(evenement);
}

bool TExportIcalAgenda::EcrireEvenement(uint32_t ANumero) {
  TypeInternetEvenement evenement;
  if (!LireEvenement(ANumero, evenement, false)) return false;
  Ajouter("BEGIN:VEVENT");
  Ajouter("CATEGORIES:Agenda");
  Ajouter("DTSTAMP:" + HorodatageGeneration());
  // FDomaineTravail is the whole exported domain here, so the last number is the same for all
  // events of the calendar, and it is Ident that tells them apart.
  Ajouter("UID: ©Quelm-Sorbalint Evenement - " + HorodatageGeneration() + " - " +
          std::to_string(evenement.Ident) + " - " +
          std::to_string(FDomaineTravail.PremiereSemaine()));
  if (evenement.SansHoraire) {
    Ajouter("DTSTART;VALUE=DATE:" + TDatesIcal::Date(evenement.DateDeDebut));
    // In iCalendar the end date of an all-day event is exclusive, hence the extra day: an event on
    // the 12th alone runs from the 12th to the 13th. Without it the last day would be lost.
    Ajouter("DTEND;VALUE=DATE:" + TDatesIcal::Date(std::floor(evenement.DateDeFin) + 1));
  } else {
    Ajouter("DTSTART:" + TexteHeureEvenement(TDatesIcal::Date(evenement.DateDeDebut) + "T" +
                                             HeureDuJour(evenement.HeureDeDebut)));
    Ajouter("DTEND:" + TexteHeureEvenement(TDatesIcal::Date(evenement.DateDeFin) + "T" +
                                           HeureDuJour(evenement.HeureDeFin)));
  }
  EcrireTexteEvenement(ANumero);
  Ajouter("END:VEVENT");
  return true;
}

// Reads the row again, this time with the council's title. The title goes out twice, as SUMMARY
// and as the first line of the description; a blank one is left out of both.
void TExportIcalAgenda::EcrireTexteEvenement(uint32_t ANumero) {
  TypeInternetEvenement evenement;
  if (!LireEvenement(ANumero, evenement, true)) return;
  std::string description;
  if (!EstBlanc(evenement.Titre)) {
    AjouterTexte("SUMMARY", evenement.Titre);
    description += "Titre : " + evenement.Titre + "\n";
  }
  auto* agenda = FBaseXiMrv.Requetes<TRequetesAgenda>();
  auto* conseils = FBaseXiMrv.Requetes<TRequetesConseils>();
  // Stays 0 for an ordinary event or when a query object is lacking, and the whole council part
  // below is then skipped.
  const uint32_t conseil =
      agenda && conseils &&
              TableDeBase<TXiInternetEvenement>(FBaseXiMrv).EstEvenementConseil(ANumero)
          ? agenda->ConseilDEvenement(ANumero)
          : 0;
  auto& lignesConseils = TableDeBase<TXiConseilDeClasse>(FBaseXiMrv);
  if (conseil != 0 && lignesConseils.ArticleExiste(conseil)) {
    const uint32_t cours = lignesConseils.Donnees(conseil).NumeroCours;
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);
    auto& salles = TableDeBase<TXiSalle>(FBaseXiMrv);
    std::string nomsSalles;
    const TypeEnsemblesRessources ressources =
        TableDeBase<TXiRelationCoursRessource>(FBaseXiMrv).RessourcesDeCoursParGenre(cours, annee);
    // The rooms are those linked to the council's course, since the council row itself only gives
    // the course number here.
    for (uint32_t salle : ressources[Salle]) {
      if (!salles.ArticleExiste(salle)) continue;
      if (!nomsSalles.empty()) nomsSalles += ", ";
      nomsSalles += salles.Donnees(salle).Nom;
    }
    if (!nomsSalles.empty()) description += "Salle : " + nomsSalles + "\n";
    uint32_t convocation = 0;
    const uint32_t president = conseils->PresidentDeConseil(conseil, convocation);
    if (const auto* visu = FBaseXiMrv.Requetes<TRequetesVisuPersonnel>(); visu && president != 0) {
      const std::string nom = visu->Nom(president, MNP_Civ_Nom);
      if (!nom.empty()) description += "Président : " + nom + "\n";
    }
    auto& convocations = TableDeBase<TXiConvocationConseil>(FBaseXiMrv);
    // Collects the names of the people of one kind summoned to the council. ANom turns a number
    // into a name, as parents and pupils are named by different queries. Empty names are dropped
    // first, so they don't use up one of the two places that NomsDelegues shows.
    const auto delegues = [&](TypeGenreConvocationConseil AGenre, auto ANom) {
      std::vector<std::string> noms;
      for (uint32_t ligne : convocations.ConvocationsDeConseilParGenre(conseil, AGenre)) {
        const std::string nom = ANom(convocations.Donnees(ligne).NumeroConvoque);
        if (!nom.empty()) noms.push_back(nom);
      }
      return NomsDelegues(noms);
    };
    const auto* responsables = FBaseXiMrv.Requetes<TRequetesVisuResponsable>();
    const auto* eleves = FBaseXiMrv.Requetes<TRequetesVisuEleve>();
    const std::string parents = delegues(GCC_Responsable, [&](uint32_t ANumeroConvoque) {
      return responsables ? responsables->Nom(ANumeroConvoque, MNP_Civ_Nom) : std::string();
    });
    if (!parents.empty()) description += "Parents délégués : " + parents + "\n";
    const std::string elevesDelegues = delegues(GCC_Eleve, [&](uint32_t ANumeroConvoque) {
      return eleves ? eleves->Nom(ANumeroConvoque, MNP_IPrenom_Nom) : std::string();
    });
    if (!elevesDelegues.empty()) description += "Élèves délégués : " + elevesDelegues + "\n";
  }
  const std::string commentaire = AvecSautsDeLigne(evenement.Commentaire);
  if (!EstBlanc(commentaire)) description += "Commentaire : " + commentaire + "\n";
  // Written last, since the title, the council's lines and the comment all add to the same text.
  // An event with none of them gets no DESCRIPTION.
  if (!EstBlanc(description)) AjouterTexte("DESCRIPTION", description);
}

}  // namespace calvane
