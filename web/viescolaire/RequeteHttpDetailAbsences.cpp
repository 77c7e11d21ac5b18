/*
 * Unfolds one kind of event of a pupil into a flat list of nodes, where a heading row comes before
 * the events it groups. The request is decoded into a common query, then one of two display tables
 * is filled: grouped by pupil when no lesson is given or when the default notebook observation is
 * asked for, otherwise grouped by subject. The loop over the chosen table writes headings itself
 * and hands event rows to one shared writer, so both tables give events the same shape. A request
 * without a pupil ends before any table is built.
 */
#include "web/viescolaire/RequeteHttpDetailAbsences.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/formatage/HttpChaine.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/visu/RequetesVisu_Places.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "schooldata/publication/GenresEvenementsVieScolaire.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/viescolaire/AffichageListeDetailVSEleveParCours.h"
#include "web/viescolaire/AffichageListeDetailVieScolaire.h"
#include "web/viescolaire/LecteurParametresAppel.h"

namespace calvane {

namespace {

using X = TXmlNoeudsReponse;

// Formats into a fixed buffer and returns a copy. The bounded print keeps at most 511 characters
// and the final zero, so a longer label is cut instead of running over. The values go through C
// variable arguments: a string must be passed as a character pointer, and its type must match the
// format.
template <class... A>
std::string Formater(const char* AFormat, A... AValeurs) {
  char texte[512];
  std::snprintf(texte, sizeof texte, AFormat, AValeurs...);
  return texte;
}

// Turns the web kind sent by the browser into the table's column. A kind without a case of its own
// is treated as an observation, so a new kind needs its case here or it will be searched among the
// observations.
TypeColonneDetail ColonneDeGenre(uint32_t AGenre) {
  switch (AGenre) {
    case HttpRessource_Absence:
      return ccAbsence;
    case HttpRessource_Retard:
      return ccRetard;
    case HttpRessource_Exclusion:
      return ccExclusion;
    case HttpRessource_Infirmerie:
      return ccInfirmerie;
    case HttpRessource_Punition:
      return ccPunition;
    default:
      return ccObservation;
  }
}

// The singular and plural word of a kind in the subjects' labels.
struct TMotsColonne {
  // The words point to string literals, so a copy of this pair stays valid for as long as it is
  // needed.
  const char* Singulier;
  const char* Pluriel;
};
// The caller takes the singular below 2, so a count of 0 or 1 reads "0 retard" or "1 retard" and 2
// reads "2 retards".
TMotsColonne MotsDeColonne(TypeColonneDetail AColonne) {
  switch (AColonne) {
    case ccAbsence:
      return {"cours manqué", "cours manqués"};
    case ccRetard:
      return {"retard", "retards"};
    case ccInfirmerie:
      return {"passage à l'infirmerie", "Passages à l'infirmerie"};
    case ccPunition:
      return {"punition", "punitions"};
    case ccExclusion:
      return {"exclusion", "exclusions"};
    default:
      return {"observation", "observations"};
  }
}

// Writes the event rows of both tables.
class TEcrivainDetail {
 public:
  // Keeps references, not copies: the base and the XML data must outlive the writer.
  TEcrivainDetail(TBaseXiMrv& ABase, const TXmlDonnee& AXml) : FBase(ABase), FXml(AXml) {}

  // Writes one event under the parent. In each kind's case the row is looked up first, and an
  // event whose row no longer exists leaves no node. The places, date and missed places come from
  // the display row, since they depend on how the table cut the event; the rest is read from the
  // event's own table. Arguments that a kind does not use are ignored, as the infirmary case does
  // with the places.
  void Evenement(const TNoeudXml& AParent, TypeColonneDetail AColonne, uint32_t ANumero,
                 uint32_t APlaceDebut, uint32_t APlaceFin, TDateTime ADateDebut,
                 uint32_t APlacesManquees, bool AAbsentAuDernierCours) const {
    switch (AColonne) {
      case ccAbsence: {
        auto& absences = TableDeBase<TXiAbsenceEleve>(FBase);
        if (!absences.ArticleExiste(ANumero)) return;
        const TNoeudXml element = Noeud(absences, AParent, ANumero, HttpRessource_Absence);
        Places(element, APlaceDebut, APlaceFin, ADateDebut, APlacesManquees);
        X::CreerBoolean(element, "AbsentAuDernierCours", AAbsentAuDernierCours);
        auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(FBase);
        const uint32_t motif = absences.Donnees(ANumero).NumeroMotif;
        // The motive that stands for "not yet known" is a real row of the table, so existence is
        // not enough: it is excluded too, and the absence then carries no "Motif" node, as if none
        // had been entered.
        if (motifs.ArticleExiste(motif) && motif != motifs.MotifNonEncoreConnu())
          Motif(element, FXml.FMotifAbsenceEleve, motif, motifs.Donnees(motif).Couleur);
        break;
      }
      case ccRetard: {
        auto& retards = TableDeBase<TXiRetard>(FBase);
        if (!retards.ArticleExiste(ANumero)) return;
        const TypeRetard& retard = retards.Donnees(ANumero);
        const TNoeudXml element = Noeud(retards, AParent, ANumero, HttpRessource_Retard);
        Places(element, APlaceDebut, APlaceFin, ADateDebut, APlacesManquees);
        X::CreerCardinal(element, "Duree", retard.Duree);
        auto& motifs = TableDeBase<TXiMotifRetard>(FBase);
        // Same rule as for absences, with the lateness motives' own "not yet known" row.
        if (motifs.ArticleExiste(retard.NumeroMotif) &&
            retard.NumeroMotif != motifs.GetMotifNonEncoreConnu())
          Motif(element, FXml.FMotifRetard, retard.NumeroMotif,
                motifs.Donnees(retard.NumeroMotif).Couleur);
        break;
      }
      case ccPunition:
      case ccExclusion: {
        auto& punitions = TableDeBase<TXiPunition>(FBase);
        if (!punitions.ArticleExiste(ANumero)) return;
        const TypePunition& punition = punitions.Donnees(ANumero);
        // Exclusions and punishments are rows of one table. The column asked for, not the row,
        // decides the web kind and which reason is written: the file subject for an exclusion, the
        // nature for a punishment.
        const bool exclusion = AColonne == ccExclusion;
        const TNoeudXml element =
            Noeud(punitions, AParent, ANumero,
                  exclusion ? HttpRessource_Exclusion : HttpRessource_Punition);
        X::CreerBoolean(element, "HorsCours", punition.HorsCours);
        Places(element, APlaceDebut, APlaceFin, ADateDebut, APlacesManquees);
        if (exclusion) {
          auto& objets = TableDeBase<TXiObjetDossier>(FBase);
          if (objets.ArticleExiste(punition.NumeroObjetDossier)) {
            TXmlUtilitaireXi utilitaire(objets, nullptr);
            utilitaire.SetXmlDonnee(&FXml);
            X::CreerNoeudArticle(utilitaire, element, "Motif", punition.NumeroObjetDossier, -1,
                                 objets.Donnees(punition.NumeroObjetDossier).Libelle);
          }
        } else {
          auto& natures = TableDeBase<TXiNaturePunition>(FBase);
          if (natures.ArticleExiste(punition.NumeroNaturePunition)) {
            TXmlUtilitaireXi utilitaire(natures, nullptr);
            utilitaire.SetXmlDonnee(&FXml);
            X::CreerNoeudArticle(utilitaire, element, "Nature", punition.NumeroNaturePunition, -1,
                                 natures.Libelle(punition.NumeroNaturePunition, false));
          }
        }
        // The teacher who asked comes first. The staff number is looked at when the teacher does
        // not exist or when no teacher writer is set, and the node is skipped if neither branch
        // applies. Only an exclusion then says outright that nobody asked for it.
        const bool professeur =
            TableDeBase<TXiProfesseur>(FBase).ArticleExiste(punition.NumeroProfesseurDemandeur);
        if (professeur && FXml.FProfesseur)
          X::CreerNoeudArticle(*FXml.FProfesseur, element, "Demandeur",
                               punition.NumeroProfesseurDemandeur,
                               static_cast<int64_t>(TypeHttpRessource::HttpRessource_Enseignant));
        else if (punition.NumeroPersonnelDemandeur != 0 && FXml.FPersonnel)
          X::CreerNoeudArticle(*FXml.FPersonnel, element, "Demandeur",
                               punition.NumeroPersonnelDemandeur,
                               static_cast<int64_t>(TypeHttpRessource::HttpRessource_Personnel));
        else if (exclusion)
          X::CreerBoolean(element, "SansDemandeur", true);
        break;
      }
      case ccInfirmerie: {
        auto& passages = TableDeBase<TXiPassageInfirmerie>(FBase);
        if (!passages.ArticleExiste(ANumero)) return;
        const TypePassageInfirmerie& passage = passages.Donnees(ANumero);
        const TNoeudXml element = Noeud(passages, AParent, ANumero, HttpRessource_Infirmerie);
        // A visit is dated by its own departure and return times, not by the grid, so no place is
        // written for it.
        X::CreerDateTime(element, "DateDebut", passage.HeureDepart);
        X::CreerDateTime(element, "DateFin", passage.HeureRetour);
        break;
      }
      case ccObservation: {
        auto& observations = TableDeBase<TXiObservationIndividuEleve>(FBase);
        if (!observations.ArticleExiste(ANumero)) return;
        const TypeObservationIndividuEleve& observation = observations.Donnees(ANumero);
        const TNoeudXml element =
            Noeud(observations, AParent, ANumero, HttpRessource_ObservationIndividuEleve);
        // A date holds whole days plus a fraction for the time. Equal to its floor means no time
        // was kept, which marks the observation as made outside a lesson: 45200.0 gives true,
        // 45200.375 (nine in the morning) gives false.
        X::CreerBoolean(element, "HorsCours",
                        observation.DTObservation == std::floor(observation.DTObservation));
        X::CreerDateTime(element, "DateDebut", observation.DTObservation);
        X::CreerCardinal(element, "PlaceDebut", APlaceDebut);
        X::CreerCardinal(element, "PlaceFin", APlaceFin);
        X::CreerString(element, "Observation", observation.Commentaire);
        X::CreerBoolean(element, "EstPubliee", observation.PublicationWeb);
        X::CreerDateTime(element, "DateVisu", observation.DTVisuWeb);
        break;
      }
      default:
        break;
    }
  }

 private:
  // Creates the node of an event. Its name is "Absence" for every kind, so the reader tells the
  // kinds apart by the genre passed here and not by the name. The row writer is local, made for
  // the table at hand and discarded once the node exists.
  TNoeudXml Noeud(TXiClientServeur_& ATable, const TNoeudXml& AParent, uint32_t ANumero,
                  int64_t AGenre) const {
    TXmlUtilitaireXi utilitaire(ATable, nullptr);
    utilitaire.SetXmlDonnee(&FXml);
    return X::CreerNoeudArticle(utilitaire, AParent, "Absence", ANumero, AGenre);
  }
  // The four values shared by absences, lateness, punishments and exclusions, written in this one
  // order so that these kinds have the same head. A static method, because everything it needs is
  // passed in.
  static void Places(const TNoeudXml& AElement, uint32_t APlaceDebut, uint32_t APlaceFin,
                     TDateTime ADateDebut, uint32_t APlacesManquees) {
    X::CreerDateTime(AElement, "DateDebut", ADateDebut);
    X::CreerCardinal(AElement, "PlaceDebut", APlaceDebut);
    X::CreerCardinal(AElement, "PlaceFin", APlaceFin);
    X::CreerCardinal(AElement, "PlacesManquees", APlacesManquees);
  }
  // Writes the motive with its colour as a child of the event. A null writer means that the motive
  // kind is not set up in the XML data, and the event is then left without a motive.
  static void Motif(const TNoeudXml& AElement, const TXmlUtilitaireXi* AUtilitaire, uint32_t AMotif,
                    TColor ACouleur) {
    if (!AUtilitaire) return;
    const TNoeudXml motif = X::CreerNoeudArticle(*AUtilitaire, AElement, "Motif", AMotif);
    X::CreerVariable(motif, "Couleur", TypeHttpVariable::TypeHttpColor,
                     THttpChaine::TColorToString(static_cast<int32_t>(ACouleur)));
  }

  TBaseXiMrv& FBase;
  const TXmlDonnee& FXml;
};

}  // namespace

// Reads the request, builds the query common to both tables, then fills and writes one table. The
// tables are local, so the rows and pointers taken from them are valid until the end of their
// block and must not be kept.
void TRequeteHttpDetailAbsences::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  auto& annee = ParametresDeBase<TParametresAnnee>(base);
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(base), TableDeBase<TXiLibelleHoraire>(base),
                         ParametresDeBase<TParametresGrille>(base), annee);
  const bool professeurConnecte = AParametres.GenreEspace() == Espace_Professeur;
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;

  auto& tableCours = TableDeBase<TXiCours>(base);
  TXmlUtilitaireXi utilitaireCours(tableCours, nullptr);
  // The writer must know the shared XML data before the reader below uses it to resolve a row
  // number from the request; the same holds for the observations.
  utilitaireCours.SetXmlDonnee(&xml);
  auto& genresObservation = TableDeBase<TXiObservation>(base);
  TXmlUtilitaireXi utilitaireObservations(genresObservation, nullptr);
  utilitaireObservations.SetXmlDonnee(&xml);
  const TLecteurParametresAppel lecteur(AParametres.FNoeudParametres);
  const uint32_t eleve = lecteur.Ligne(xml.FEleve, "Eleve");
  const uint32_t cours = lecteur.Ligne(&utilitaireCours, "Cours");
  const uint32_t observation = lecteur.Ligne(&utilitaireObservations, "Observation");
  // In his own space the teacher asks for himself.
  const uint32_t professeur =
      professeurConnecte ? utilisateur : lecteur.Ligne(xml.FProfesseur, "Professeur");
  uint32_t placeDebut = 0;
  uint32_t placeFin = 0;
  lecteur.Cardinal("PlaceDebut", placeDebut);
  lecteur.Cardinal("PlaceFin", placeFin);
  // The counting starts at the beginning of a day, so a time sent with the date is dropped.
  const TDateTime dateDecompte = std::floor(lecteur.Date("DateDecompte"));
  const TypeColonneDetail colonne =
      ColonneDeGenre(lecteur.Genre("Absence", 255, HttpRessource_Absence));
  if (eleve == 0) return;

  TDemandeDetailVieScolaire demande;
  demande.Colonne = colonne;
  demande.Eleve = eleve;
  demande.DateComptage = dateDecompte;
  // A date outside the grid can give a negative place. It is raised to 0 before the conversion,
  // because -1 as unsigned would be 4294967295 and the period would start after its end.
  demande.PlaceComptage =
      static_cast<uint32_t>(std::max(0, places.PremierePlaceDeDate(dateDecompte)));
  demande.PlaceFin = placeFin;
  // The end date is derived from the end place, so the two bounds of the query always describe the
  // same moment.
  demande.DateFin = places.DateHeureDePlace(placeFin, true);
  demande.Observation = observation;
  auto& natures = TableDeBase<TXiNaturePunition>(base);
  // Splits the natures by kind: a punishment query gets those that are not lesson exclusions, an
  // exclusion query gets just those that are. For the other columns neither test holds and the
  // list stays empty.
  for (uint32_t nature : natures) {
    const TypeGenrePunition genre = natures.Donnees(nature).GenrePunition;
    if ((colonne == ccPunition && genre != GP_ExclusionCours) ||
        (colonne == ccExclusion && genre == GP_ExclusionCours))
      demande.Natures.push_back(nature);
  }
  TDemandeDetailParCours parCours;
  // Outside the teacher's space all subjects are shown and the right is not even read. A teacher
  // sees the other lessons' events when his profile allows it; the table applies the limit from
  // this flag.
  parCours.ToutesMatieres =
      !professeurConnecte || TableDeBase<TXiProfesseur>(base)
                                 .AutorisationDeProfesseur(utilisateur)
                                 .AutInternet.AutAbsence.AccederAuxEvenementsAutresCours;
  parCours.PlaceDebut = placeDebut;
  parCours.Cours = cours;
  parCours.Professeur = professeur;

  const TEcrivainDetail ecrivain(base, xml);
  const TNoeudXml reponse = AParametres.FNoeud;
  // The test on 0 keeps a request without an observation from matching, whatever number the lookup
  // returns.
  const bool defautDeCarnet =
      colonne == ccObservation && observation != 0 &&
      observation == genresObservation.ObservationDOrigine(OCO_Pre_DefautDeCarnet);
  // The default notebook observation goes by pupil even when a lesson is named, so the lesson is
  // then ignored.
  if (cours == 0 || defautDeCarnet) {
    // Built for this call only, freed with its observation rows on every path.
    TAffichageListeDetailVieScolaire table(base, FHorloge);
    table.Remplir(demande, {eleve});
    // Ranks run from 1 to the count included.
    for (size_t rang = 1; rang <= table.Nombre(); ++rang) {
      const TypeAffLigneEleveDetailVieScolaire& ligne = table.Ligne(rang);
      // A row without a parent is a heading; the other rows are events.
      if (ligne.NumeroArticlePere == 0) {
        // The pupil's row is written even when hidden: it carries the count.
        const size_t nombre = table.NombreFils(ligne);
        // With three events the label reads like "NOM Prénom - 3 absences - 2 ½ journée bulletin".
        // The inner text is a temporary that lives until the end of the whole expression, so its
        // pointer is still valid while the outer call formats it.
        const std::string libelle =
            ligne.NomPrenomEleve + " - " +
            Formater("%d %s - %s", static_cast<int>(nombre), nombre < 2 ? "absence" : "absences",
                     Formater("%s ½ journée bulletin", ligne.StrNbAbsencesDemiJBulletin.c_str())
                         .c_str());
        // Without a pupil writer the heading is dropped, but its events are still written.
        if (!xml.FEleve) continue;
        const TNoeudXml element = X::CreerNoeudArticle(
            *xml.FEleve, reponse, "Absence", ligne.NumeroEleve,
            static_cast<int64_t>(TypeHttpRessource::HttpRessource_Eleve), libelle);
        X::CreerBoolean(element, "EstUnDeploiement", true);
        X::CreerBoolean(element, "EstDeploye", true);
        continue;
      }
      if (!ligne.EstVisible) continue;
      // Adding the fields picks the event's number without testing the column, and holds as long
      // as a row fills one of them: a lateness 42 with the others at 0 gives 42. If two were
      // filled the sum would name another row.
      const uint32_t numero = ligne.Absence + ligne.Retard + ligne.Exclusion + ligne.PsgInfirmerie +
                              ligne.Punition +
                              (ligne.Observation ? ligne.Observation->Observation : 0);
      // This grouping passes 0 for the date and the missed places and false for the last lesson,
      // so those values carry no information in its answer.
      ecrivain.Evenement(reponse, ligne.ColonneDetail, numero, ligne.PlaceDebut, ligne.PlaceFin, 0,
                         0, false);
    }
    return;
  }

  TAffichageListeDetailVSEleveParCours table(base, FHorloge);
  table.Remplir(demande, parCours);
  auto* visuPlaces = base.Requetes<TRequetesVisuPlaces>();
  const TMotsColonne mots = MotsDeColonne(colonne);
  for (size_t rang = 1; rang <= table.Nombre(); ++rang) {
    const TypeAffLigneDetailVSEleveParCours& ligne = table.Ligne(rang);
    if (ligne.NumeroArticlePere == 0) {
      // The pointers lead into the table's own rows, so the table must not be filled again while
      // they are in use.
      const std::vector<const TypeAffLigneDetailVSEleveParCours*> fils = table.Fils(ligne);
      const auto nombre = static_cast<int>(fils.size());
      // Total over the subject's children, hidden ones included, just as the count beside it, so
      // the heading keeps its figures when events are hidden.
      uint32_t manquees = 0;
      for (const TypeAffLigneDetailVSEleveParCours* evenement : fils)
        manquees += evenement->PlacesManquees;
      // An empty subject label marks the events met outside any lesson; they are gathered under a
      // fixed heading that is also flagged below.
      const bool sansLibelle = ligne.Matiere.Libelle.empty();
      const std::string matiere = sansLibelle ? "HORS COURS" : ligne.Matiere.Libelle;
      const char* mot = nombre < 2 ? mots.Singulier : mots.Pluriel;
      // Without the place requests the duration is an empty text and the label keeps its
      // separators.
      const std::string duree = visuPlaces ? visuPlaces->TexteDureeDePlaces(manquees) : "";
      std::string libelle;
      // Absences and exclusions lose lesson time, so their headings add the duration; the other
      // kinds show the count alone, for instance "LATIN (2 retards)". The ending of "manquée"
      // follows the number of places, not the number of events.
      if (colonne == ccAbsence)
        libelle = Formater("%s (%d %s - %s)", matiere.c_str(), nombre, mot, duree.c_str());
      else if (colonne == ccExclusion)
        libelle = Formater("%s (%d %s - %s %s)", matiere.c_str(), nombre, mot, duree.c_str(),
                           manquees < 2 ? "manquée" : "manquées");
      else
        libelle = Formater("%s (%d %s)", matiere.c_str(), nombre, mot);
      if (!xml.FMatiere) continue;
      const TNoeudXml element = X::CreerNoeudArticle(
          *xml.FMatiere, reponse, "Absence", ligne.NumeroMatiere,
          static_cast<int64_t>(TypeHttpRessource::HttpRessource_Matiere), libelle);
      X::CreerBoolean(element, "EstUnDeploiement", true);
      // Just the subject of the lesson asked for arrives unfolded; the browser receives the events
      // of the others too, under a closed heading.
      X::CreerBoolean(element, "EstDeploye", ligne.NumeroMatiere == table.MatiereDemandee());
      if (sansLibelle) X::CreerBoolean(element, "HorsCours", true);
      continue;
    }
    // This test comes after the heading branch, so hiding applies to events and not to headings.
    if (!ligne.Visible) continue;
    const uint32_t numero = ligne.Absence + ligne.Retard + ligne.Exclusion + ligne.PsgInfirmerie +
                            ligne.Punition +
                            (ligne.Observation ? ligne.Observation->Observation : 0);
    // Unlike the grouping by pupil, this one has a date and missed places for each row and passes
    // them on.
    ecrivain.Evenement(reponse, ligne.ColonneDetail, numero, ligne.PlaceDebut, ligne.PlaceFin,
                       ligne.DateDebut, ligne.PlacesManquees, ligne.AbsentAuDernierCoursDuProf);
  }
}

}  // namespace calvane
