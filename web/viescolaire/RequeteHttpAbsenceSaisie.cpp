/*
 * Builds the full call sheet, either for a lesson or for a class or group named without one. The
 * request is first reduced to a range of places plus the classes and groups concerned, and
 * school-life staff in charge of none of them are turned away with a message. The remaining
 * choices, such as the date counts start from and the rights on each column, fill a demand and a
 * context that a display table local to the call takes in. The table is filled before the response
 * reads its rows, the observation kinds it uses and its pupils on placement. The column modes
 * given to the table also decide which fixed columns are announced, so both sides agree.
 */
#include "web/viescolaire/RequeteHttpAbsenceSaisie.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/viescolaire/AffichageListeAppelProf.h"
#include "web/viescolaire/LecteurParametresAppel.h"
#include "web/viescolaire/RequeteHttpAbsenceMobileFeuilleAppel.h"
#include "web/viescolaire/UtilitaireHttpAbsence.h"

namespace calvane {

namespace {

using X = TXmlNoeudsReponse;

// The sheet's period kinds of grading (as TypeGenreNotation numbers them).
constexpr uint8_t KDecompteTrimestres = 1;
constexpr uint8_t KDecompteSemestres = 2;
// Traiter sets this kind itself when the groups and classes differ; the sheet then offers both the
// trimester and the semester start.
constexpr uint8_t KDecompteMixte = 4;

// The text of an element with the period kind as "G" and, when given, its first day.
void AjouterDate(const TNoeudXml& AParent, const char* ANom, std::string_view ALibelle,
                 TChoixPeriode AChoix, TDateTime ADate) {
  const TNoeudXml element = X::CreerNoeud(AParent, ANom, AChoix);
  // Without a label the element carries no text; DateDecompte, which reports the date in force, is
  // written that way.
  if (!ALibelle.empty()) TNoeudXml(element).AjouterFils(element.CreerTexte(ALibelle));
  X::CreerDateTime(element, "Valeur", ADate, false);
}

// Links a column of the display table to the label and number sent to the browser. Colonne is also
// the index into ModesColonnes, so it must stay the table's own enumerator.
struct TColonneAppel {
  TypeColonneDetail Colonne;
  const char* Libelle;
  int64_t Genre;
};
// The order here is the order of the nodes in ListeColonnes. Observations are absent because they
// get one column per kind, read from their table.
constexpr TColonneAppel KColonnesAppel[] = {{ccAbsence, "Absence", 13},
                                            {ccRetard, "Retard", 14},
                                            {ccInfirmerie, "Infirmerie", 21},
                                            {ccPunition, "Punition", 41},
                                            {ccExclusion, "Exclusion", 15}};
// Shared by all the observation columns, which are told apart by their article and their
// GenreObservation.
constexpr int64_t KGenreColonneObservation = 45;

}  // namespace

// With a lesson, the places, classes and groups come from the lesson itself; without one, they
// come from the group or class named and from the clock. The refusal of school-life staff returns
// before any other node is written, so the response then holds only Message.
void TRequeteHttpAbsenceSaisie::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  auto& annee = ParametresDeBase<TParametresAnnee>(base);
  auto& grille = ParametresDeBase<TParametresGrille>(base);
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(base), TableDeBase<TXiLibelleHoraire>(base),
                         grille, annee);
  // This flag settles three things below: whose number is the teacher's, whether responsibility
  // for the classes is checked, and whether rights are fixed or read from the teacher's profile.
  const bool etablissement = AParametres.GenreEspace() == Espace_Etablissement;
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;

  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  auto& tableCours = TableDeBase<TXiCours>(base);
  TXmlUtilitaireXi utilitaireCours(tableCours, nullptr);
  utilitaireCours.SetXmlDonnee(&xml);
  const TLecteurParametresAppel lecteur(AParametres.FNoeudParametres);
  const uint32_t cours = lecteur.Ligne(&utilitaireCours, "Cours");
  const uint32_t classe = lecteur.Ligne(xml.FClasse, "Classe");
  const uint32_t groupe = lecteur.Ligne(xml.FGroupe, "Groupe");
  // In his own space the teacher takes his own roll call, whoever the browser names.
  const uint32_t professeur =
      etablissement ? lecteur.Ligne(xml.FProfesseur, "Professeur") : utilisateur;
  const TDateTime date = lecteur.Date("Date");
  const auto affichage = static_cast<TypeHttpGenreAffichageSaisieAbsences>(
      lecteur.Genre("Affichage", AffichageSaisieAbsences_Journee, 0));
  const TDateTime jour = std::floor(date);
  // Place of the start of the day, the base to which the half-day and full-day offsets are added.
  const uint32_t placeGrille = places.PlaceDeDateHeure(jour);

  TypeDemandeListeAppel demande;
  std::vector<uint32_t> groupes;
  std::vector<uint32_t> classes;
  if (cours == 0) {
    // A group wins over a class when both are sent.
    demande.GenreRessource = groupe != 0 ? TAffichageListeAppelProf::KRessourceGroupe
                                         : TAffichageListeAppelProf::KRessourceClasse;
    demande.Ressource = groupe != 0 ? groupe : classe;
    // When neither is named both lists stay empty, which makes the responsibility check below fail
    // for school-life staff.
    if (demande.Ressource != 0) (groupe != 0 ? groupes : classes).push_back(demande.Ressource);
    uint32_t debut = 0;
    uint32_t fin = 0;
    // Both bounds must be read for either to count; a lone PlaceDebut is dropped and the default
    // range is worked out instead.
    if (lecteur.Cardinal("PlaceDebut", debut) && lecteur.Cardinal("PlaceFin", fin)) {
      demande.PremierePlace = debut;
      demande.DernierePlace = fin;
    } else {
      // Signed 64-bit values, because finJour - parSequence may drop below zero, which would wrap
      // around in unsigned arithmetic.
      const auto jourGrille = static_cast<int64_t>(placeGrille);
      const auto demiJournee = static_cast<int64_t>(grille.GetPlaceDemiJourneeAbsence());
      const auto parSequence = static_cast<int64_t>(grille.GetPlacesParSequence());
      // Earliest place allowed: the start of the day, or the half-day mark when the morning is not
      // worked.
      const int64_t candidat = places.DemiJourneeOuvreeDeDate(Matin, false, jour)
                                   ? jourGrille
                                   : jourGrille + demiJournee;
      // Exclusive end of the day, brought back to the half-day mark when the afternoon is not
      // worked.
      const int64_t finJour = places.DemiJourneeOuvreeDeDate(ApresMidi, false, jour)
                                  ? jourGrille + static_cast<int64_t>(grille.GetPlacesParJour())
                                  : jourGrille + demiJournee;
      // Only the time of day is taken from the clock and set on the requested day, so a sheet for
      // another date opens at the present hour.
      const TDateTime maintenant = FHorloge.Maintenant();
      const auto placeMaintenant = static_cast<int64_t>(
          places.PlaceDeDateHeure(jour + (maintenant - std::floor(maintenant))));
      // With a day starting at place 100, 20 places per day, 2 per sequence and both halves
      // worked, a present place of 107 gives 107 to 108. A present place of 125 is held back to
      // 118, giving 118 to 119, the last sequence of the day.
      const int64_t premiere = std::max<int64_t>(
          0, std::min(finJour - parSequence, std::max(candidat, placeMaintenant)));
      demande.PremierePlace = static_cast<uint32_t>(premiere);
      // The last place is inclusive. The outer max keeps the range at one place at least, even if
      // a sequence counted 0 places.
      demande.DernierePlace =
          static_cast<uint32_t>(std::max<int64_t>(premiere, premiere + parSequence - 1));
    }
  } else {
    demande.Cours = cours;
    const TypeCours& ligne = tableCours.Donnees(cours);
    bool valide = false;
    const int32_t semaine = annee.NumeroSemaineDeDate(jour, valide);
    // The lesson stores its place within a week; the week of the requested day turns it into a
    // place in the year.
    demande.PremierePlace = places.PlaceAnnee(ligne.Place, semaine);
    // Inclusive end: from place 240 a duration of 4 ends at 243, and a duration of 0 counts as 1
    // and ends at 240.
    demande.DernierePlace = demande.PremierePlace + std::max<uint32_t>(ligne.Duree, 1) - 1;
    TypeDomaine domaine;
    // Limits the resources to those the lesson has in that one week.
    domaine.AjouterSemaine(semaine);
    const TypeEnsemblesRessources ressources =
        TableDeBase<TXiRelationCoursRessource>(base).RessourcesDeCoursParGenre(cours, domaine);
    for (uint32_t numero : ressources[TypeGenreRessource::Groupe]) groupes.push_back(numero);
    for (uint32_t numero : ressources[TypeGenreRessource::Classe]) classes.push_back(numero);
    auto& parties = TableDeBase<TXiPartieDeClasse>(base);
    // A part of a class counts as its class.
    for (uint32_t partie : ressources[TypeGenreRessource::PartieDivision]) {
      const uint32_t classeDePartie = parties.NumeroClasse(partie);
      // A part without a class is skipped, and two parts of the same class add it once.
      if (classeDePartie != 0 &&
          std::find(classes.begin(), classes.end(), classeDePartie) == classes.end())
        classes.push_back(classeDePartie);
    }
  }

  if (etablissement) {
    auto& responsabilites = TableDeBase<TXiRelationPersonnelRessource>(base);
    const auto enCharge = [&](TypeGenreRessource AGenre, const std::vector<uint32_t>& ALesquels) {
      // One match is enough, and an empty list gives false.
      return std::any_of(ALesquels.begin(), ALesquels.end(), [&](uint32_t ANumero) {
        return responsabilites.RelationDePersonnelEtRessource(utilisateur, AGenre, ANumero) != 0;
      });
    };
    if (!enCharge(TypeGenreRessource::Classe, classes) &&
        !enCharge(TypeGenreRessource::Groupe, groupes)) {
      X::CreerString(AParametres.FNoeud, "Message",
                     "Vous n'avez pas accès à la feuille d'appel de cette classe");
      return;
    }
  }

  // The grading periods of the sheet's groups, else of its classes; several kinds mix.
  uint8_t genreDecompte = 0;
  {
    // Groups and classes go into the same list, so a group counted in trimesters with a class
    // counted in semesters already makes a mix.
    std::vector<uint8_t> genres;
    if (auto* requetesGroupes = base.Requetes<TRequetesGroupe>())
      for (uint32_t numero : groupes)
        genres.push_back(requetesGroupes->GenreNotationDeGroupe(numero));
    auto& tableClasses = TableDeBase<TXiClasse>(base);
    for (uint32_t numero : classes) genres.push_back(tableClasses.GenreNotation(numero));
    // With no group and no class the kind stays 0, and neither the trimester nor the semester
    // start is offered.
    if (!genres.empty()) {
      genreDecompte = genres.front();
      if (std::any_of(genres.begin(), genres.end(),
                      [&](uint8_t AGenre) { return AGenre != genres.front(); }))
        genreDecompte = KDecompteMixte;
    }
  }

  const auto choix = static_cast<TChoixPeriode>(lecteur.Genre("GenreDecompte", dcPersonnalise, 0));
  const TDateTime debutMois = annee.DebutMoisDeDate(jour);
  const TDateTime debutTrimestre = annee.DebutTrimestreDeDate(jour);
  const TDateTime debutSemestre = annee.DebutSemestreDeDate(jour);
  const TDateTime debutAnnee = std::floor(annee.GetPremiereDate());
  TDateTime dateDecompte = lecteur.Date("DateDecompte");
  // A positive date from the browser prevails over the period kind; the switch only supplies a
  // start when none was given.
  if (!(dateDecompte > 0)) switch (choix) {
      case dcMoisEnCours:
        dateDecompte = debutMois;
        break;
      case dcTrimestreEnCours:
        dateDecompte = debutTrimestre;
        break;
      case dcSemestreEnCours:
        dateDecompte = debutSemestre;
        break;
      case dcAnneeScolaire:
        dateDecompte = debutAnnee;
        break;
      case dcPersonnalise:
        // A custom choice without a date starts at the sheet's own date, with its time of day
        // kept.
        dateDecompte = date;
        break;
    }
  // The same value is sent back as DateDecompte, so the counts and the date shown match.
  demande.DateComptage = dateDecompte;

  const auto* parametresAbsence = ParametresDeBaseSiPresent<TParametresAbsenceEleve>(base);
  X::CreerCardinal(AParametres.FNoeud, "PlaceGrilleDebut", placeGrille);
  X::CreerCardinal(AParametres.FNoeud, "PlaceSaisieDebut", demande.PremierePlace);
  X::CreerCardinal(AParametres.FNoeud, "PlaceSaisieFin", demande.DernierePlace);
  // School life may always delete; a teacher needs the parameters to be present and to grant it.
  X::CreerBoolean(AParametres.FNoeud, "AvecSuppressionAutreAbsence",
                  etablissement || (parametresAbsence &&
                                    parametresAbsence->GetAutorisationProfASupprimerAbsenceVS()));

  // What the user may enter: absence and lateness always, then by right for a teacher, fixed
  // for school life.
  TypeContexteListeAppel contexte;
  contexte.GenreAuteur = etablissement ? GIA_Personnel : GIA_Professeur;
  contexte.NumeroAuteur = utilisateur;
  // Differs from the author when school life fills in the sheet for a teacher: the author stays
  // the user, this is the teacher named.
  contexte.NumeroProfesseur = professeur;
  contexte.SansCours = cours == 0;
  if (etablissement)
    contexte.Utilisateur.NumeroPersonnelCourant = utilisateur;
  else
    contexte.Utilisateur.NumeroProfesseurCourant = utilisateur;
  // These starting values are the ones school life keeps; for a teacher all six are replaced by
  // his rights.
  bool infirmerie = true;
  bool punitions = false;
  bool exclusions = false;
  bool observations = true;
  bool defauts = true;
  bool observationsParents = false;
  if (!etablissement) {
    const TypeAutorisationModeEnseignant autorisations =
        TableDeBase<TXiProfesseur>(base).AutorisationDeProfesseur(utilisateur).AutInternet;
    const TypeAutorisationAbsence& droits = autorisations.AutAbsence;
    infirmerie = droits.SaisiePassageInfirmerie;
    punitions = droits.SaisieAutrePunition;
    exclusions = droits.SaisieExclusion;
    observations = droits.SaisieObservation;
    defauts = droits.AccesDefautCDC;
    observationsParents = droits.SaisieObservationAuxParents;
  }
  // Read by position: the column loop below looks modes up with the enumerators of KColonnesAppel,
  // so inserting or moving an entry shifts the rights to other columns.
  contexte.ModesColonnes = {KModeColonneEditable,
                            KModeColonneEditable,
                            KModeColonneCachee,
                            KModeColonneCachee,
                            ModeColonneDeDroit(infirmerie),
                            ModeColonneDeDroit(punitions),
                            ModeColonneDeDroit(exclusions),
                            ModeColonneDeDroit(observations),
                            KModeColonneCachee};
  // The observation right is used twice, for the general observation column above and for the last
  // mode here.
  contexte.ModesObservations = {ModeColonneDeDroit(defauts),
                                ModeColonneDeDroit(observationsParents),
                                ModeColonneDeDroit(observations)};

  // Built for this call only.
  TAffichageListeAppelProf table(base, FHorloge);
  // Must come before the reads of rows, used observations and pupils on placement further down.
  table.Remplir(contexte, demande);

  const TNoeudXml dates = X::CreerNoeud(AParametres.FNoeud, "ListeDates");
  AjouterDate(dates, "DateDecompte", {}, choix, dateDecompte);
  AjouterDate(dates, "Date", "Le début du mois", dcMoisEnCours, debutMois);
  // Classes all counted in trimesters get four choices: month, trimester, year and custom. A mix
  // gets five, with the semester added.
  if (genreDecompte == KDecompteTrimestres || genreDecompte == KDecompteMixte)
    AjouterDate(dates, "Date", "Le début du trimestre", dcTrimestreEnCours, debutTrimestre);
  if (genreDecompte == KDecompteSemestres || genreDecompte == KDecompteMixte)
    AjouterDate(dates, "Date", "Le début du semestre", dcSemestreEnCours, debutSemestre);
  AjouterDate(dates, "Date", "Le début de l'année", dcAnneeScolaire, debutAnnee);
  AjouterDate(dates, "Date", "La date personnalisée", dcPersonnalise, 0);

  const TNoeudXml colonnes = X::CreerNoeud(AParametres.FNoeud, "ListeColonnes");
  for (const TColonneAppel& colonne : KColonnesAppel) {
    // A column hidden from this user is left out of the list altogether, not sent as inactive.
    if (contexte.ModesColonnes[colonne.Colonne] == KModeColonneCachee) continue;
    const TNoeudXml element = X::CreerNoeud(colonnes, "Colonne", colonne.Genre);
    TNoeudXml(element).AjouterFils(element.CreerTexte(colonne.Libelle));
  }
  auto& genresObservation = TableDeBase<TXiObservation>(base);
  TXmlUtilitaireXi utilitaireObservations(genresObservation, nullptr);
  utilitaireObservations.SetXmlDonnee(&xml);
  const std::vector<uint32_t>& utilisees = table.ObservationsUtilisees();
  // Every observation kind gets a column, even one the table does not use; Actif carries that
  // difference.
  for (uint32_t genre : genresObservation) {
    const TypeObservation& observation = genresObservation.Donnees(genre);
    const TNoeudXml element =
        X::CreerNoeudArticle(utilitaireObservations, colonnes, "Colonne", genre,
                             KGenreColonneObservation, observation.Libelle);
    X::CreerBoolean(element, "Actif",
                    std::find(utilisees.begin(), utilisees.end(), genre) != utilisees.end());
    X::CreerCardinal(element, "GenreObservation", observation.GenreObservation);
  }

  const TNoeudXml eleves = X::CreerNoeud(AParametres.FNoeud, "ListeEleves");
  for (size_t position = 0; position < table.Nombre(); ++position) {
    const TypeAffLigneEleveAppel& ligne = table.GetLigne(position);
    // Unlike the mobile sheet, this passes the filled row and its table along with the lesson and
    // the author, and the punishment right goes with each pupil.
    FUtilitaires.Absence().AjouterEleve(affichage, AParametres, date, cours, contexte.GenreAuteur,
                                        utilisateur, ligne.NumeroEleve, punitions, eleves, &ligne,
                                        table);
  }
  const TNoeudXml enStage = X::CreerNoeud(AParametres.FNoeud, "ListeElevesEnStage");
  // Without a pupil utility the node is still sent, but empty. These pupils get only an article
  // node, with none of the detail written for the rows above.
  if (TXmlUtilitaireXi* utilitaireEleves = xml.FEleve)
    for (uint32_t eleve : table.ElevesEnStage())
      X::CreerNoeudArticle(*utilitaireEleves, enStage, "Eleve", eleve);
}

}  // namespace calvane
