/*
 * Writes a pupil's school-life events as XML elements under a parent node supplied by the caller.
 * Each event writer looks up its record and gives back an empty node when the number is 0 or
 * unknown; otherwise it creates the element and fills it in a fixed order. AjouterEleve writes the
 * pupil, then by mode either the roll-call columns or the detail of one day, and both paths reuse
 * the event writers. The methods keep no state between calls: they read the base, and the clock
 * for absences still open.
 */
#include "web/viescolaire/UtilitaireHttpAbsence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/temps/Duree.h"
#include "foundation/temps/MappingCardinalDomaine.h"
#include "foundation/temps/OutilDuree.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/Requetes_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Dispense.h"
#include "schooldata/viescolaire/Requetes_Sanction.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/visu/RequetesVisu_ConvocationVieScolaire.h"
#include "schooldata/visu/RequetesVisu_PassageInfirmerie.h"
#include "schooldata/visu/RequetesVisu_Punition.h"
#include "schooldata/visu/RequetesVisu_Sanction.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/viescolaire/AffichageListeAppelProf.h"

namespace calvane {

namespace {

using TNoeuds = TXmlNoeudsReponse;

// The four texts of this group are listed again in EnregistrerUtilitaireHttpAbsence; a new one
// needs its place in that array and a larger array size.
constexpr TChaineRessource kSMessageDispense{
    "UtilitaireHttpAbsence_SMessageDispense", 97910,
    "L'élève est dispensé sur ce cours, confirmez-vous l'attribution d'une absence?"};
constexpr TChaineRessource kSExcluEtablissement{"UtilitaireHttpAbsence_SExcluEtablissement", 98211,
                                                "Exclu étab"};
constexpr TChaineRessource kSExcluClasse{"UtilitaireHttpAbsence_SExcluClasse", 98212,
                                         "Exclu classe"};
constexpr TChaineRessource kSExclu{"UtilitaireHttpAbsence_SExclu", 98213, "Exclu"};

// The lessons a pupil still has at a place: those cancelled by a bank holiday or handed to a
// history copy are not his.
constexpr TypeCausesAnnulationCours kCausesLeconsRetard{cacJourFerie, cacHistorique};

// These numbers go out as the genre of the nodes: teacher and staff tell apart the two kinds of
// "Demandeur", and the third marks an observation column.
constexpr int64_t KGenreProfesseur = 3;
constexpr int64_t KGenrePersonnel = 34;
constexpr int64_t KGenreObservation = 45;

// The shortest decimal text of a real, with a point.
std::string TexteReel(double AValeur) {
  char texte[32];
  // Six significant digits without trailing zeros: 1.5 gives "1.5" and 2.0 gives "2". The longest
  // such text fits easily in the 32 characters.
  std::snprintf(texte, sizeof texte, "%g", AValeur);
  return texte;
}

// Gathers the holidays, slot labels, grid and year settings that place conversions need; each
// writer builds its own for the duration of the call.
TRequetesPlaces PlacesDeBase(TBaseXiMrv& ABase) {
  return TRequetesPlaces(TableDeBase<TXiJourFerie>(ABase), TableDeBase<TXiLibelleHoraire>(ABase),
                         ParametresDeBase<TParametresGrille>(ABase),
                         ParametresDeBase<TParametresAnnee>(ABase));
}

// A school-life file object is shown under its label.
class TXmlUtilitaireXiObjetDossier : public TXmlUtilitaireXi {
 public:
  // Keeps a reference to the table, so an instance must not outlive it; the writers here use it as
  // a local.
  TXmlUtilitaireXiObjetDossier(TXiObjetDossier& AObjets, const TXmlDonnee& AXmlDonnee)
      : TXmlUtilitaireXi(AObjets, nullptr), FObjets(AObjets) {
    SetXmlDonnee(&AXmlDonnee);
  }
  // A number without a record gives an empty label instead of a failed lookup.
  std::string StrLibelle(uint32_t ANumero) const override {
    return FObjets.ArticleExiste(ANumero) ? FObjets.Donnees(ANumero).Libelle : std::string();
  }

 private:
  TXiObjetDossier& FObjets;
};

}  // namespace

// Writes a punishment as an exclusion, without checking its nature: the choice is the caller's.
// The end place comes from the duration, counted as at least 1 so that the unsigned subtraction
// cannot drop below the start: place 120 with duration 3 ends at 122, with duration 0 at 120.
TNoeudXml TUtilitaireHttpAbsence::AjouterExclusion(const TNoeudXml& AParent,
                                                   uint32_t APunition) const {
  auto& punitions = TableDeBase<TXiPunition>(FBaseXi);
  if (APunition == 0 || !punitions.ArticleExiste(APunition)) return {};
  const TypePunition& punition = punitions.Donnees(APunition);
  TXmlUtilitaireXi utilitaire(punitions, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  const TNoeudXml element = TNoeuds::CreerNoeudArticle(utilitaire, AParent, "Absence", APunition,
                                                       HttpRessource_Exclusion);
  // A punishment without duration covers its requested place.
  const uint32_t placeFin =
      punition.PlaceDemandee + std::max<uint32_t>(punition.DureePunition, 1) - 1;
  TNoeuds::CreerCardinal(element, "PlaceDebut", punition.PlaceDemandee);
  TNoeuds::CreerCardinal(element, "PlaceFin", placeFin);
  auto& objets = TableDeBase<TXiObjetDossier>(FBaseXi);
  // The motive node is left out when the file object no longer exists, and the two texts below
  // when they are empty.
  if (objets.ArticleExiste(punition.NumeroObjetDossier)) {
    const TXmlUtilitaireXiObjetDossier utilitaireObjets(objets, FXmlDonnee);
    TNoeuds::CreerNoeudArticle(utilitaireObjets, element, "Motif", punition.NumeroObjetDossier);
  }
  if (!punition.Circonstance.empty())
    TNoeuds::CreerString(element, "Circonstance", punition.Circonstance);
  if (!punition.CommentaireDemande.empty())
    TNoeuds::CreerString(element, "Commentaire", punition.CommentaireDemande);
  TNoeuds::CreerBoolean(element, "EstPubliee", punition.PublicationWeb);
  TRequetesPlaces places = PlacesDeBase(FBaseXi);
  // The dates run from the start of the first place to the end of the last, which is why the two
  // calls differ in their flag.
  TNoeuds::CreerDateTime(element, "DateDebut",
                         places.DateHeureDePlace(punition.PlaceDemandee, false));
  TNoeuds::CreerDateTime(element, "DateFin", places.DateHeureDePlace(placeFin, true));
  return element;
}

// For an open absence the answer follows the clock, so two calls at different times can differ; a
// closed one gives its stored end.
uint32_t TUtilitaireHttpAbsence::PlaceFinEffective(const TypeAbsenceEleve& AAbsence) const {
  TRequetesPlaces places = PlacesDeBase(FBaseXi);
  return PlaceFinEffectiveAbsence(places, AAbsence.PlaceDebut, AAbsence.PlaceFin,
                                  FHorloge.Maintenant());
}

// Only the school staff space is restricted, to pupils whose class the logged-in user is linked to
// between the two dates. The answer is no when the pupil query is not available.
bool TUtilitaireHttpAbsence::ClasseVisible(const TParametresHttpConsultation& AParametres,
                                           uint32_t AEleve, TDateTime ADebut,
                                           TDateTime AFin) const {
  if (AParametres.GenreEspace() != Espace_Etablissement) return true;
  TRequetesEleve* eleves = FBaseXi.RequetesEleve();
  return eleves && eleves->PersonnelLieAClasseDEleve(
                       AEleve, AParametres.FParametresSession.FNumeroUtilisateur, ADebut, AFin);
}

// Despite its name this writes the pupil and the class only; AjouterAbsence writes the "Regime"
// node itself.
void TUtilitaireHttpAbsence::AjouterEleveClasseRegime(const TNoeudXml& AElement, uint32_t AEleve,
                                                      TDateTime ADebut, TDateTime AFin) const {
  // The node helpers held by FXmlDonnee may be absent, in which case the matching node is simply
  // not written.
  if (FXmlDonnee.FEleve) TNoeuds::CreerNoeudArticle(*FXmlDonnee.FEleve, AElement, "Eleve", AEleve);
  TRequetesEleve* eleves = FBaseXi.RequetesEleve();
  // The class is looked up for the dates of the event, because a pupil can change class during the
  // year. A 0 means none was found and no node is written.
  const uint32_t classe = eleves ? eleves->ClasseDEleve(AEleve, ADebut, AFin) : 0;
  if (classe != 0 && FXmlDonnee.FClasse)
    TNoeuds::CreerNoeudArticle(*FXmlDonnee.FClasse, AElement, "Classe", classe);
}

// Writes one absence with its pupil, class, regime, teacher, bounds and motive; ADetail adds the
// missed hours and the half-days.
TNoeudXml TUtilitaireHttpAbsence::AjouterAbsence(const TParametresHttpConsultation& AParametres,
                                                 const TNoeudXml& AParent, bool ADetail,
                                                 uint32_t AAbsence) const {
  auto& absences = TableDeBase<TXiAbsenceEleve>(FBaseXi);
  if (AAbsence == 0 || !absences.ArticleExiste(AAbsence)) return {};
  const TypeAbsenceEleve& absence = absences.Donnees(AAbsence);
  TRequetesPlaces places = PlacesDeBase(FBaseXi);
  // The same effective end feeds the dates, the visibility check and "PlaceFin", so an open
  // absence is described consistently as running up to now.
  const uint32_t placeFin = PlaceFinEffective(absence);
  const TDateTime debut = places.DateHeureDePlace(absence.PlaceDebut, false);
  const TDateTime fin = places.DateHeureDePlace(placeFin, true);
  // Checked before the element is created, so a refused absence leaves nothing under the parent.
  if (!ClasseVisible(AParametres, absence.NumeroEleve, debut, fin)) return {};
  TXmlUtilitaireXi utilitaire(absences, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  const TNoeudXml element =
      TNoeuds::CreerNoeudArticle(utilitaire, AParent, "Absence", AAbsence, HttpRessource_Absence);
  AjouterEleveClasseRegime(element, absence.NumeroEleve, debut, fin);
  TNoeuds::CreerBoolean(element, "justifie", absence.MotifRecevable);
  auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
  auto& regimes = TableDeBase<TXiRegimeEleve>(FBaseXi);
  const uint32_t regime = eleves.NumeroRegimeEleve(absence.NumeroEleve);
  // A pupil without a known regime gets no such node; otherwise it carries the long label.
  if (regimes.ArticleExiste(regime)) {
    const TXmlUtilitaireLibelle<TXiRegimeEleve, &TypeRegimeEleve::LibelleLong> utilitaireRegime(
        regimes, FXmlDonnee);
    TNoeuds::CreerNoeudArticle(utilitaireRegime, element, "Regime", regime);
  }
  auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
  if (professeurs.ArticleExiste(absence.NumeroProfesseur) && FXmlDonnee.FProfesseur)
    TNoeuds::CreerNoeudArticle(*FXmlDonnee.FProfesseur, element, "Professeur",
                               absence.NumeroProfesseur);
  TNoeuds::CreerCardinal(element, "PlaceDebut", absence.PlaceDebut);
  TNoeuds::CreerCardinal(element, "PlaceFin", placeFin);
  // Tested on the stored end, not on the effective one: "PlaceFin" above already holds a real
  // place, and this flag is what still tells the reader that the absence is open.
  TNoeuds::CreerBoolean(element, "Ouverte", absence.PlaceFin == KPlaceAbsenceOuverte);
  TNoeuds::CreerBoolean(element, "Reglee", absence.Reglee);
  TNoeuds::CreerDateTime(element, "DateDebut", debut);
  TNoeuds::CreerDateTime(element, "DateFin", fin);
  auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(FBaseXi);
  // A motive that is not known yet is treated like a missing one, so the absence of a "Motif" node
  // covers both cases.
  if (motifs.ArticleExiste(absence.NumeroMotif) &&
      !motifs.EstMotifNonEncoreConnu(absence.NumeroMotif)) {
    const TXmlUtilitaireLibelle<TXiMotifAbsenceEleve, &TypeMotifAbsenceEleve::Libelle>
        utilitaireMotif(motifs, FXmlDonnee);
    TNoeuds::CreerNoeudArticle(utilitaireMotif, element, "Motif", absence.NumeroMotif);
  }
  // Half-days are stored in hundredths: 150 goes out as "1.5", and the -1 of an absence not
  // computed yet is raised to 0 and goes out as "0".
  if (ADetail) {
    // The time of the lessons the absence makes the pupil miss.
    auto* requetes = FBaseXi.Requetes<TRequetesAbsenceEleve>();
    // Without the query the hours are written as a zero duration, so the node is present in either
    // case.
    const TypeDuree heures = requetes ? requetes->DureeCoursDAbsence(AAbsence) : TypeDuree();
    TNoeuds::CreerString(element, "NbrHeures",
                         Creer<TOutilDuree>()->DureeEnHeuresEtMinutes(heures));
    // -1 stands for half-days not computed yet: none to show.
    TNoeuds::CreerVariable(element, "NbrJours", TypeHttpVariable::TypeHttpDouble,
                           TexteReel(std::max(absence.DemiJourneesBulletin, 0) / 100.0));
  }
  return element;
}

// A lateness stands on a single place, so its start and end place are the same and its dates are
// the two ends of that slot; the time lost is in "Duree".
TNoeudXml TUtilitaireHttpAbsence::AjouterRetard(const TParametresHttpConsultation& AParametres,
                                                const TNoeudXml& AParent, uint32_t ARetard) const {
  auto& retards = TableDeBase<TXiRetard>(FBaseXi);
  if (ARetard == 0 || !retards.ArticleExiste(ARetard)) return {};
  const TypeRetard& retard = retards.Donnees(ARetard);
  TRequetesPlaces places = PlacesDeBase(FBaseXi);
  const TDateTime debut = places.DateHeureDePlace(retard.Place, false);
  const TDateTime fin = places.DateHeureDePlace(retard.Place, true);
  // As for an absence, the check precedes the creation of the element, so nothing is written for a
  // pupil the user may not see.
  if (!ClasseVisible(AParametres, retard.NumeroEleve, debut, fin)) return {};
  TXmlUtilitaireXi utilitaire(retards, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  const TNoeudXml element =
      TNoeuds::CreerNoeudArticle(utilitaire, AParent, "Absence", ARetard, HttpRessource_Retard);
  AjouterEleveClasseRegime(element, retard.NumeroEleve, debut, fin);
  auto& motifs = TableDeBase<TXiMotifRetard>(FBaseXi);
  // Known means that the motive exists and is not the predefined entry for a motive still to be
  // given. The flag decides both "justifie" and whether a "Motif" node follows.
  const bool motifConnu = motifs.ArticleExiste(retard.NumeroMotif) &&
                          motifs.Donnees(retard.NumeroMotif).OrigineCreation !=
                              TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
  // A lateness counts as justified once its motive is known.
  TNoeuds::CreerBoolean(element, "justifie", motifConnu);
  auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
  if (professeurs.ArticleExiste(retard.NumeroProfesseur) && FXmlDonnee.FProfesseur)
    TNoeuds::CreerNoeudArticle(*FXmlDonnee.FProfesseur, element, "Professeur",
                               retard.NumeroProfesseur);
  TNoeuds::CreerCardinal(element, "PlaceDebut", retard.Place);
  TNoeuds::CreerCardinal(element, "PlaceFin", retard.Place);
  TNoeuds::CreerCardinal(element, "Duree", retard.Duree);
  TNoeuds::CreerDateTime(element, "DateDebut", debut);
  TNoeuds::CreerDateTime(element, "DateFin", fin);
  if (motifConnu) {
    const TXmlUtilitaireLibelle<TXiMotifRetard, &TypeMotifRetard::Libelle> utilitaireMotif(
        motifs, FXmlDonnee);
    TNoeuds::CreerNoeudArticle(utilitaireMotif, element, "Motif", retard.NumeroMotif);
  }
  // The subject of each lesson the pupil has at that place.
  auto* coursDEleve = FBaseXi.Requetes<TRequetesCoursDEleve>();
  auto& cours = TableDeBase<TXiCours>(FBaseXi);
  auto& matieres = TableDeBase<TXiMatiere>(FBaseXi);
  if (coursDEleve && FXmlDonnee.FMatiere) {
    // The place is given as both start and end of the search, which limits it to lessons covering
    // that place. Two lessons there give two "Matiere" nodes, and none gives none.
    MappingCardinalDomaine lecons;
    coursDEleve->CoursDEleveALaPlaceAvecDomaines(retard.NumeroEleve, retard.Place, lecons, 0,
                                                 kCausesLeconsRetard, retard.Place);
    for (uint32_t lecon : lecons.Keys())
      if (cours.ArticleExiste(lecon) && matieres.ArticleExiste(cours.Donnees(lecon).NumeroMatiere))
        TNoeuds::CreerNoeudArticle(*FXmlDonnee.FMatiere, element, "Matiere",
                                   cours.Donnees(lecon).NumeroMatiere);
  }
  return element;
}

// Writes one punishment with its nature, motive, requester, texts and scheduling. The parent is
// either the pupil's punishment list or another node chosen by the caller.
TNoeudXml TUtilitaireHttpAbsence::AjouterPunition(const TNoeudXml& AParent,
                                                  uint32_t APunition) const {
  auto& punitions = TableDeBase<TXiPunition>(FBaseXi);
  if (APunition == 0 || !punitions.ArticleExiste(APunition)) return {};
  const TypePunition& punition = punitions.Donnees(APunition);
  auto& natures = TableDeBase<TXiNaturePunition>(FBaseXi);
  // A missing nature falls back to the class exclusion genre, so the punishment is handled below
  // as one with a duration.
  const bool avecNature = natures.ArticleExiste(punition.NumeroNaturePunition);
  const TypeGenrePunition genre =
      avecNature ? natures.Donnees(punition.NumeroNaturePunition).GenrePunition : GP_ExclusionCours;
  TXmlUtilitaireXi utilitaire(punitions, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  const TNoeudXml element =
      TNoeuds::CreerNoeudArticle(utilitaire, AParent, "Absence", APunition, HttpRessource_Punition);
  TNoeuds::CreerBoolean(element, "EstPubliee", punition.PublicationWeb);
  TNoeuds::CreerDateTime(element, "DateDemande", punition.DateDemande, false);
  // The fallback genre alone is not enough: without a real nature the punishment is not announced
  // as an exclusion.
  TNoeuds::CreerBoolean(element, "EstUneExclusion", avecNature && genre == GP_ExclusionCours);
  TNoeuds::CreerCardinal(element, "PlaceDemande", punition.PlaceDemandee);
  if (avecNature) {
    const TXmlUtilitaireLibelle<TXiNaturePunition, &TypeNaturePunition::Libelle> utilitaireNature(
        natures, FXmlDonnee);
    // The genre goes along with the nature, so the reader can tell homework from the other kinds
    // without knowing the label.
    TNoeuds::CreerNoeudArticle(utilitaireNature, element, "Nature", punition.NumeroNaturePunition,
                               genre);
  }
  auto& objets = TableDeBase<TXiObjetDossier>(FBaseXi);
  if (objets.ArticleExiste(punition.NumeroObjetDossier)) {
    const TXmlUtilitaireXiObjetDossier utilitaireObjets(objets, FXmlDonnee);
    TNoeuds::CreerNoeudArticle(utilitaireObjets, element, "Motif", punition.NumeroObjetDossier);
  }
  auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
  auto& personnels = TableDeBase<TXiPersonnel>(FBaseXi);
  // A teacher takes precedence over a staff member. The genre number tells which table the
  // requester's number belongs to; when neither record exists there is no "Demandeur".
  if (professeurs.ArticleExiste(punition.NumeroProfesseurDemandeur) && FXmlDonnee.FProfesseur) {
    TNoeuds::CreerNoeudArticle(*FXmlDonnee.FProfesseur, element, "Demandeur",
                               punition.NumeroProfesseurDemandeur, KGenreProfesseur);
  } else if (personnels.ArticleExiste(punition.NumeroPersonnelDemandeur)) {
    const TXmlUtilitaireLibelle<TXiPersonnel, &TypePersonnel::Nom> utilitairePersonnel(personnels,
                                                                                       FXmlDonnee);
    TNoeuds::CreerNoeudArticle(utilitairePersonnel, element, "Demandeur",
                               punition.NumeroPersonnelDemandeur, KGenrePersonnel);
  }
  if (!punition.Circonstance.empty())
    TNoeuds::CreerString(element, "Circonstance", punition.Circonstance);
  if (!punition.CommentaireDemande.empty())
    TNoeuds::CreerString(element, "Commentaire", punition.CommentaireDemande);
  auto& seances = TableDeBase<TXiProgrammationPunition>(FBaseXi);
  const std::vector<uint32_t> programmations = seances.NumerosDePunition(APunition);
  bool seanceDatee = false;
  // One dated session is enough to lock the duration, however many sessions there are.
  for (uint32_t seance : programmations) seanceDatee = seanceDatee || seances.EstDatee(seance);
  // Homework has no duration, so neither the value nor the flag that allows changing it is
  // written.
  if (genre != GP_Devoir) {
    TNoeuds::CreerCardinal(element, "Duree", punition.DureePunition);
    // Once a session is dated, the duration is the session's.
    TNoeuds::CreerBoolean(element, "DureeModifiable", !seanceDatee);
  }
  // The execution dates are written for a single dated session only; with several sessions there
  // is no one date that stands for the punishment.
  if (programmations.size() == 1 && seances.EstDatee(programmations.front())) {
    const TypeProgrammationPunition& seance = seances.Donnees(programmations.front());
    TNoeuds::CreerDateTime(element, "DateProgrammation", seance.DateExecution);
    // The slot of the day, as every other punishment writer gives it (stored one above it).
    const int32_t place = seances.PlaceDExecution(programmations.front());
    // A negative slot means none and must be stopped before the cast to unsigned, which would turn
    // it into a huge number.
    if (genre != GP_Devoir && place >= 0)
      TNoeuds::CreerCardinal(element, "PlaceExecution", static_cast<uint32_t>(place));
    TNoeuds::CreerDateTime(element, "DateRealisation", seance.DateRealisation);
  }
  // True once at least one school-life file element refers to this punishment.
  TNoeuds::CreerBoolean(
      element, "PresentDansDossier",
      !TableDeBase<TXiElementDossier>(FBaseXi).ElementsDEvenement(APunition, GE_Punition).empty());
  return element;
}

// Scans the whole punishment table for those the given author requested for the pupil on that day.
// Their order is that of the table.
void TUtilitaireHttpAbsence::AjouterListePunitions(const TNoeudXml& AParent, uint32_t AEleve,
                                                   TDateTime ADate,
                                                   TypeGenreIndividuAuteur AGenreAuteur,
                                                   uint32_t AAuteur) const {
  // Records without a requester hold 0 in that field, so an author of 0 would match them.
  if (AAuteur == 0) return;
  auto& punitions = TableDeBase<TXiPunition>(FBaseXi);
  const double jour = std::floor(ADate);
  TNoeudXml liste;
  for (uint32_t numero : punitions) {
    const TypePunition& punition = punitions.Donnees(numero);
    // Only the day of the request is compared, as both moments are cut to midnight.
    if (punition.NumeroEleve != AEleve || std::floor(punition.DateDemande) != jour) continue;
    // The author's number is compared with the field of his own kind, because a teacher and a
    // staff member may share the same number. Any other kind of author matches nothing.
    const bool deLAuteur =
        (AGenreAuteur == GIA_Professeur && punition.NumeroProfesseurDemandeur == AAuteur) ||
        (AGenreAuteur == GIA_Personnel && punition.NumeroPersonnelDemandeur == AAuteur);
    if (!deLAuteur) continue;
    // The list comes with its first punishment.
    if (!liste) liste = TNoeuds::CreerNoeud(AParent, "ListePunitions");
    AjouterPunition(liste, numero);
  }
}

// Writes one infirmary visit. Its bounds are the recorded departure and return times, so no place
// conversion is involved.
TNoeudXml TUtilitaireHttpAbsence::AjouterPassageInfirmerie(const TNoeudXml& AParent,
                                                           uint32_t APassage) const {
  auto& passages = TableDeBase<TXiPassageInfirmerie>(FBaseXi);
  if (APassage == 0 || !passages.ArticleExiste(APassage)) return {};
  const TypePassageInfirmerie& passage = passages.Donnees(APassage);
  TXmlUtilitaireXi utilitaire(passages, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  const TNoeudXml element = TNoeuds::CreerNoeudArticle(utilitaire, AParent, "Absence", APassage,
                                                       HttpRessource_Infirmerie);
  TNoeuds::CreerDateTime(element, "DateDebut", passage.HeureDepart);
  TNoeuds::CreerDateTime(element, "DateFin", passage.HeureRetour);
  auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
  // The companion is another pupil, hence the lookup in the pupils' table; the node is left out
  // when nobody is recorded.
  if (eleves.ArticleExiste(passage.NumeroAccompagnateur) && FXmlDonnee.FEleve)
    TNoeuds::CreerNoeudArticle(*FXmlDonnee.FEleve, element, "Accompagnateur",
                               passage.NumeroAccompagnateur);
  // The web spaces have no access to what the infirmary keeps confidential.
  const auto* visu = FBaseXi.Requetes<TRequetesVisuPassageInfirmerie>();
  // The comment node is always written, empty when the display query is not available.
  TNoeuds::CreerString(element, "Commentaire",
                       visu ? visu->CommentairePassage(APassage, false, false) : std::string());
  return element;
}

// Writes one exemption. ADebut and AFin limit only the hours lost: the places and dates written
// are those of the whole exemption.
TNoeudXml TUtilitaireHttpAbsence::AjouterDispense(const TParametresHttpConsultation& AParametres,
                                                  const TNoeudXml& AParent, TDateTime ADebut,
                                                  TDateTime AFin, uint32_t ADispense) const {
  auto& dispenses = TableDeBase<TXiDispense>(FBaseXi);
  if (ADispense == 0 || !dispenses.ArticleExiste(ADispense)) return {};
  const TypeDispense& dispense = dispenses.Donnees(ADispense);
  // Visibility is judged on the exemption's own dates, not on the requested period.
  if (!ClasseVisible(AParametres, dispense.NumeroEleve, dispense.DateDebut, dispense.DateFin))
    return {};
  const TNoeudXml element = TNoeuds::CreerNoeud(AParent, "Dispense", ADispense);
  AjouterEleveClasseRegime(element, dispense.NumeroEleve, dispense.DateDebut, dispense.DateFin);
  auto& matieres = TableDeBase<TXiMatiere>(FBaseXi);
  if (matieres.ArticleExiste(dispense.NumeroMatiere) && FXmlDonnee.FMatiere)
    TNoeuds::CreerNoeudArticle(*FXmlDonnee.FMatiere, element, "Matiere", dispense.NumeroMatiere);
  TRequetesPlaces places = PlacesDeBase(FBaseXi);
  // An exemption is stored as two date-times, so its places are worked out here, the reverse of
  // what the absence writer does.
  TNoeuds::CreerCardinal(element, "PlaceDebut", places.PlaceDeDateHeure(dispense.DateDebut));
  TNoeuds::CreerCardinal(element, "PlaceFin", places.PlaceDeDateHeure(dispense.DateFin));
  TNoeuds::CreerDateTime(element, "DateDebut", dispense.DateDebut);
  TNoeuds::CreerDateTime(element, "DateFin", dispense.DateFin);
  TNoeuds::CreerString(element, "Commentaire", dispense.Commentaire);
  // The lesson time the exemption frees the pupil from within the period.
  TypeDuree heures;
  if (auto* requetes = FBaseXi.Requetes<TRequetesDispense>()) {
    // The hours are the length of one place added once per exempted place: with places of 30
    // minutes, 5 of them give 2 hours 30. A count of 0 skips the loop and leaves a zero duration.
    const TypeDuree place = ParametresDeBase<TParametresGrille>(FBaseXi).GetDureePlace();
    for (int32_t i = requetes->PlacesDispensees(ADispense, ADebut, AFin).NombrePlaces; i > 0; --i)
      heures.Inc(place);
  }
  TNoeuds::CreerString(element, "HeuresPerdues",
                       Creer<TOutilDuree>()->DureeEnHeuresEtMinutes(heures));
  return element;
}

// Answers for one lesson on one date: the date gives the week, and the exemption is looked up for
// the lesson in that week. Without one, nothing is written.
TNoeudXml TUtilitaireHttpAbsence::AjouterDispenseDeCours(const TNoeudXml& AParent, uint32_t AEleve,
                                                         uint32_t ACours, TDateTime ADate) const {
  auto* dispenses = FBaseXi.Requetes<TRequetesDispense>();
  auto& cours = TableDeBase<TXiCours>(FBaseXi);
  if (!dispenses || !cours.ArticleExiste(ACours)) return {};
  bool valide = false;
  const int32_t semaine =
      ParametresDeBase<TParametresAnnee>(FBaseXi).NumeroSemaineDeDate(ADate, valide);
  const uint32_t dispense = dispenses->DispenseDuCoursEnSemaine(AEleve, ACours, semaine);
  if (dispense == 0) return {};
  const TypeCours& lecon = cours.Donnees(ACours);
  TRequetesPlaces places = PlacesDeBase(FBaseXi);
  const TNoeudXml element = TNoeuds::CreerNoeud(AParent, "Dispense", dispense);
  // The places written are those of the lesson, not of the exemption. A lesson at week place 10
  // with length 2 covers 10 and 11; a length of 0 counts as 1, which keeps the end from falling
  // before the start.
  TNoeuds::CreerCardinal(element, "PlaceDebut", places.PlaceAnnee(lecon.Place, semaine));
  TNoeuds::CreerCardinal(
      element, "PlaceFin",
      places.PlaceAnnee(lecon.Place + std::max<uint32_t>(lecon.Duree, 1) - 1, semaine));
  return element;
}

// Short form without lesson, author or punishment list. In mode 1 the lesson number 0 therefore
// leaves out the "EstExclu" answer.
TNoeudXml TUtilitaireHttpAbsence::AjouterEleve(int32_t AMode,
                                               const TParametresHttpConsultation& AParametres,
                                               TDateTime ADate, uint32_t AEleve,
                                               const TNoeudXml& AParent,
                                               const TypeAffLigneEleveAppel* ALigne,
                                               const TAffichageListeAppelProf& ATable) const {
  return AjouterEleve(AMode, AParametres, ADate, 0, GIA_Administratif, 0, AEleve, false, AParent,
                      ALigne, ATable);
}

// Writes the pupil, his exemptions of the day and then a part chosen by AMode: 0 gives the
// roll-call columns and needs ALigne, 1 gives the day's detail and works without it. Any other
// mode stops after the common part.
TNoeudXml TUtilitaireHttpAbsence::AjouterEleve(
    int32_t AMode, const TParametresHttpConsultation& AParametres, TDateTime ADate, uint32_t ACours,
    TypeGenreIndividuAuteur AGenreAuteur, uint32_t AAuteur, uint32_t AEleve,
    bool AAvecListePunitions, const TNoeudXml& AParent, const TypeAffLigneEleveAppel* ALigne,
    const TAffichageListeAppelProf& ATable) const {
  // Without the pupil helper or the pupil's record there is no element to hang the rest on, so
  // nothing is written.
  if (!FXmlDonnee.FEleve || !TableDeBase<TXiEleve>(FBaseXi).ArticleExiste(AEleve)) return {};
  const TNoeudXml element =
      TNoeuds::CreerNoeudArticle(*FXmlDonnee.FEleve, AParent, "Eleve", AEleve);
  // These values exist only in a roll-call row; when none is passed, the three nodes are missing,
  // not false or empty.
  if (ALigne) {
    TNoeuds::CreerBoolean(element, "AbsentAuDernierCours", ALigne->AbsentAuDernierCoursDuProf);
    TNoeuds::CreerBoolean(element, "AvecMemo", ALigne->AvecMemoValide);
    std::string complement;
    auto& sanctions = TableDeBase<TXiSanction>(FBaseXi);
    auto& natures = TableDeBase<TXiNatureSanction>(FBaseXi);
    // An exclusion whose nature is unknown falls under the general wording. A temporary exclusion
    // from the school gives "[Exclu étab]", one from the class "[Exclu classe]" and the others
    // "[Exclu]"; without a sanction the text stays empty.
    if (sanctions.ArticleExiste(ALigne->ExcluSanction)) {
      const uint32_t nature = sanctions.Donnees(ALigne->ExcluSanction).NumeroNatureSanction;
      const TypeGenreSanction genre = natures.ArticleExiste(nature)
                                          ? natures.Donnees(nature).GenreSanction
                                          : GS_Autre_Exclusion;
      complement =
          "[" +
          ChaineRessource(genre == GS_ExclusionTemporaireEtablissement ? kSExcluEtablissement
                          : genre == GS_ExclusionTemporaireClasse      ? kSExcluClasse
                                                                       : kSExclu) +
          "]";
    }
    TNoeuds::CreerString(element, "ComplementInfo", complement);
  }
  if (auto* coursDEleve = FBaseXi.Requetes<TRequetesCoursDEleve>()) {
    // Cut to midnight so that it can be compared with the day of each lesson.
    const TDateTime jour = std::floor(ADate);
    bool valide = false;
    // This week number dates each lesson returned: for a Monday, a lesson of the same week that
    // falls on Tuesday is dropped by the comparison below.
    const int32_t semaine =
        ParametresDeBase<TParametresAnnee>(FBaseXi).NumeroSemaineDeDate(jour, valide);
    // The query answers the lessons of the date's week; those of the day are kept.
    for (uint32_t cours :
         coursDEleve->CoursDEleveEntreDates(AEleve, jour, jour, 0, {Impose, Pose}, {CoursPere},
                                            TRequetesCoursDEleve::kStatutsEmploiDuTemps))
      if (std::floor(coursDEleve->DateDeCoursEnSemaine(cours, semaine)) == jour)
        AjouterDispenseDeCours(element, AEleve, cours, ADate);
  }
  // The columns come from the roll-call row, so mode 0 without a row adds nothing more.
  if (AMode == 0 && ALigne) AjouterColonnesAppel(AParametres, element, *ALigne, ATable);
  if (AMode == 1)
    AjouterDetailVieScolaire(AParametres, element, AEleve, ADate, ACours, AGenreAuteur, AAuteur,
                             AAvecListePunitions);
  return element;
}

// Writes the pupil's situation on one day: first the flags, then the events of the day, the
// exclusions by half-day, the exclusion from the given lesson and, on request, the author's
// punishments.
void TUtilitaireHttpAbsence::AjouterDetailVieScolaire(
    const TParametresHttpConsultation& AParametres, const TNoeudXml& AElement, uint32_t AEleve,
    TDateTime ADate, uint32_t ACours, TypeGenreIndividuAuteur AGenreAuteur, uint32_t AAuteur,
    bool AAvecListePunitions) const {
  const TDateTime jour = std::floor(ADate);
  auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
  // The pupil's record is read directly further down, so an unknown number must stop here.
  if (!eleves.ArticleExiste(AEleve)) return;
  TRequetesPlaces places = PlacesDeBase(FBaseXi);
  auto& absences = TableDeBase<TXiAbsenceEleve>(FBaseXi);
  bool ouverte = false;
  uint32_t derniere = 0;
  // This first pass looks at the pupil's absences whatever their day, to find an open one and the
  // one that starts last. When two start at the same place, the later in the table is kept.
  for (uint32_t numero : absences) {
    const TypeAbsenceEleve& absence = absences.Donnees(numero);
    if (absence.NumeroEleve != AEleve) continue;
    if (absence.PlaceFin == KPlaceAbsenceOuverte) ouverte = true;
    if (derniere == 0 || absence.PlaceDebut >= absences.Donnees(derniere).PlaceDebut)
      derniere = numero;
  }
  TNoeuds::CreerBoolean(AElement, "ExisteAbsenceOuverte", ouverte);
  TNoeuds::CreerBoolean(AElement, "UtiliseTransport", eleves.Donnees(AEleve).AdhesionTransport);
  TRequetesRegimeEleve regimes(eleves, TableDeBase<TXiRegimeEleve>(FBaseXi), places,
                               ParametresDeBase<TParametresGrille>(FBaseXi));
  // Asks about the midday meal of that very day, so the answer can change from one day to the
  // next.
  TNoeuds::CreerBoolean(AElement, "MangeALaCantine",
                        regimes.EstInscritAuRepas(AEleve, RepasMidi, jour));
  // Gives 0 when the pupil has no absence at all, and the place of now when the latest one is
  // still open.
  TNoeuds::CreerCardinal(AElement, "DernierePlace",
                         derniere == 0 ? 0 : PlaceFinEffective(absences.Donnees(derniere)));

  // The events of the day, each by its own writer.
  auto estDuJour = [&](TDateTime AMoment) { return std::floor(AMoment) == jour; };
  // The second pass keeps the absences that touch the day. Both ends are cut to their day, so an
  // absence from day 10 to day 12 shows on 10, 11 and 12; an open one reaches up to today.
  for (uint32_t numero : absences) {
    const TypeAbsenceEleve& absence = absences.Donnees(numero);
    if (absence.NumeroEleve != AEleve) continue;
    const TDateTime debut = std::floor(places.DateHeureDePlace(absence.PlaceDebut, false));
    const TDateTime fin = std::floor(places.DateHeureDePlace(PlaceFinEffective(absence), true));
    if (debut <= jour && jour <= fin) AjouterAbsence(AParametres, AElement, false, numero);
  }
  auto& retards = TableDeBase<TXiRetard>(FBaseXi);
  // A lateness has one place, so its day is simply the day of that place.
  for (uint32_t numero : retards)
    if (retards.Donnees(numero).NumeroEleve == AEleve &&
        estDuJour(places.DateDePlace(retards.Donnees(numero).Place)))
      AjouterRetard(AParametres, AElement, numero);
  auto& punitions = TableDeBase<TXiPunition>(FBaseXi);
  auto& natures = TableDeBase<TXiNaturePunition>(FBaseXi);
  // Only punishments whose nature is the predefined class exclusion are taken, dated by the
  // requested place and not by the day of the request. Other punishments can appear through the
  // author's list at the end.
  for (uint32_t numero : punitions) {
    const TypePunition& punition = punitions.Donnees(numero);
    if (punition.NumeroEleve == AEleve && natures.ArticleExiste(punition.NumeroNaturePunition) &&
        natures.Donnees(punition.NumeroNaturePunition).OrigineCreation == OCNP_Pre_ExclusionCours &&
        estDuJour(places.DateDePlace(punition.PlaceDemandee)))
      AjouterExclusion(AElement, numero);
  }
  auto& passages = TableDeBase<TXiPassageInfirmerie>(FBaseXi);
  // A visit belongs to the day the pupil left for the infirmary, whatever the time of return.
  for (uint32_t numero : passages)
    if (passages.Donnees(numero).NumeroEleve == AEleve &&
        estDuJour(passages.Donnees(numero).HeureDepart))
      AjouterPassageInfirmerie(AElement, numero);

  if (auto* sanctions = FBaseXi.Requetes<TRequetesSanction>()) {
    // Tells whether the pupil has a sanction of that genre on the day for the half-days given.
    auto exclu = [&](TypeGenreSanction AGenre, TypeDemiJournees ADemiJournees) {
      return sanctions->SanctionDEleveALaDate(AEleve, AGenre, ADemiJournees, jour) != 0;
    };
    const TypeDemiJournees journee{Matin, ApresMidi};
    // Exclusions of the other kind are looked up for the day as a whole, so one of them marks both
    // morning and afternoon.
    const bool autre = exclu(GS_Autre_Exclusion, journee);
    // One "Sanction" node per excluded half-day, 0 for the morning and 1 for the afternoon. A
    // pupil excluded from the school for the afternoon alone gets the single node 1.
    for (auto [genre, demiJournee] :
         {std::pair{int64_t{0}, Matin}, std::pair{int64_t{1}, ApresMidi}})
      if (autre || exclu(GS_ExclusionTemporaireEtablissement, TypeDemiJournees{demiJournee}) ||
          exclu(GS_ExclusionTemporaireClasse, TypeDemiJournees{demiJournee}))
        TNoeuds::CreerNoeud(AElement, "Sanction", genre);
    // Written only when true, so readers must take a missing node as no.
    if (exclu(GS_ExclusionDefinitive, journee))
      TNoeuds::CreerBoolean(AElement, "EstExcluDefinitivement", true);
    auto& cours = TableDeBase<TXiCours>(FBaseXi);
    // Without a lesson the question has no meaning and "EstExclu" is not written.
    if (ACours != 0 && cours.ArticleExiste(ACours)) {
      bool valide = false;
      const int32_t semaine =
          ParametresDeBase<TParametresAnnee>(FBaseXi).NumeroSemaineDeDate(jour, valide);
      const TypeCours& lecon = cours.Donnees(ACours);
      // The sanction is searched over the lesson's own year places, which is finer than the
      // half-days above: an exclusion that ends before the lesson starts does not count.
      const uint32_t premiere = places.PlaceAnnee(lecon.Place, semaine);
      const uint32_t derniereDuCours =
          places.PlaceAnnee(lecon.Place + std::max<uint32_t>(lecon.Duree, 1) - 1, semaine);
      TNoeuds::CreerBoolean(
          AElement, "EstExclu",
          sanctions->PremiereSanctionDEleveEntrePlaces(
              AEleve, premiere, derniereDuCours, TRequetesSanction::KGenresExclusionCours) != 0);
    }
  }
  // Placed last and outside the sanction block, so the list is written even when the sanction
  // query is not available.
  if (AAvecListePunitions) AjouterListePunitions(AElement, AEleve, jour, AGenreAuteur, AAuteur);
}

// Turns one roll-call row into nodes. The flags, messages, convocations and homework due come
// first; then "ListeColonnes" receives one entry per column in use, while the events themselves go
// directly under the pupil.
void TUtilitaireHttpAbsence::AjouterColonnesAppel(const TParametresHttpConsultation& AParametres,
                                                  const TNoeudXml& AEleve,
                                                  const TypeAffLigneEleveAppel& ALigne,
                                                  const TAffichageListeAppelProf& ATable) const {
  // Both flags are written in every case, and the messages that follow only when there is
  // something to explain.
  TNoeuds::CreerBoolean(AEleve, "EstDispense", ALigne.Dispense != 0);
  TNoeuds::CreerBoolean(AEleve, "EstExclu", ALigne.ExcluSanction != 0);
  if (ALigne.Dispense != 0)
    TNoeuds::CreerString(AEleve, "MessageDispense", ChaineRessource(kSMessageDispense));
  auto& sanctions = TableDeBase<TXiSanction>(FBaseXi);
  const auto* visuSanctions = FBaseXi.Requetes<TRequetesVisuSanction>();
  // The message needs the sanction's record and the display query; when one is missing, the flag
  // above still tells that the pupil is excluded.
  if (ALigne.ExcluSanction != 0 && sanctions.ArticleExiste(ALigne.ExcluSanction) && visuSanctions)
    TNoeuds::CreerString(AEleve, "MessageExclu",
                         visuSanctions->LibelleSanction(ALigne.ExcluSanction, false));
  // The roll call tells a convocation in the words the rest of the program uses for it.
  const auto* visuConvocations = FBaseXi.Requetes<TRequetesVisuConvocationVieScolaire>();
  // The two kinds of convocation are tested separately, so a pupil can have one node for each. Its
  // text is in attribute L, empty when the display query is not available.
  for (TypeConvocation genre : {cvsPersonnel, cvsAuto}) {
    if (!ALigne.EstConvoque.Contient(genre)) continue;
    TNoeudXml convocation = TNoeuds::CreerNoeud(AEleve, "Convocation", genre);
    convocation.SetAttribut(
        "L", visuConvocations ? visuConvocations->TexteConvocation(genre, ALigne.ConvocationVS)
                              : std::string());
  }
  auto& punitions = TableDeBase<TXiPunition>(FBaseXi);
  // The homework node carries its descriptive text as the label, then the requester and the state
  // of its session.
  if (ALigne.DevoirARendre != 0 && punitions.ArticleExiste(ALigne.DevoirARendre)) {
    TXmlUtilitaireXi utilitaire(punitions, nullptr);
    utilitaire.SetXmlDonnee(&FXmlDonnee);
    const auto* visuPunitions = FBaseXi.Requetes<TRequetesVisuPunition>();
    const TNoeudXml devoir = TNoeuds::CreerNoeudArticle(
        utilitaire, AEleve, "DevoirARendre", ALigne.DevoirARendre, -1,
        visuPunitions
            ? visuPunitions->DetailPunition(ALigne.DevoirARendre, ALigne.ProgDevoirARendre, false)
            : std::string());
    const TypePunition& punition = punitions.Donnees(ALigne.DevoirARendre);
    auto& personnels = TableDeBase<TXiPersonnel>(FBaseXi);
    // The kind of requester is told by the genre number, as in AjouterPunition, with the teacher
    // taking precedence.
    if (punition.NumeroProfesseurDemandeur != 0 && FXmlDonnee.FProfesseur)
      TNoeuds::CreerNoeudArticle(*FXmlDonnee.FProfesseur, devoir, "Demandeur",
                                 punition.NumeroProfesseurDemandeur, KGenreProfesseur);
    else if (personnels.ArticleExiste(punition.NumeroPersonnelDemandeur))
      TNoeuds::CreerNoeudArticle(
          TXmlUtilitaireLibelle<TXiPersonnel, &TypePersonnel::Nom>(personnels, FXmlDonnee), devoir,
          "Demandeur", punition.NumeroPersonnelDemandeur, KGenrePersonnel);
    auto& seances = TableDeBase<TXiProgrammationPunition>(FBaseXi);
    // The state of the session serves as the node's genre; a homework without a recorded session
    // has no such node.
    if (seances.ArticleExiste(ALigne.ProgDevoirARendre))
      TNoeuds::CreerNoeud(devoir, "Programmation", seances.Donnees(ALigne.ProgDevoirARendre).Etat);
  }

  const TNoeudXml liste = TNoeuds::CreerNoeud(AEleve, "ListeColonnes");
  // A column is listed even when its count is 0, because an event in the current roll call is
  // enough to show it; the number is then left out.
  auto colonne = [&](int64_t AGenre, int32_t ANombre) {
    const TNoeudXml noeud = TNoeuds::CreerNoeud(liste, "Colonne", AGenre);
    if (ANombre > 0) TNoeuds::CreerInteger(noeud, "Nombre", ANombre);
  };
  // Each event element carries the lock of its own column.
  if (ALigne.NbAbsencesPeriodeMatiere > 0 || ALigne.Absence != 0) {
    // The count may be positive while the row holds no absence of its own. The writer then returns
    // an empty node, which MarquerVerrou ignores, and only the column appears. Lateness, infirmary
    // and exclusion follow the same scheme.
    colonne(HttpRessource_Absence, ALigne.NbAbsencesPeriodeMatiere);
    MarquerVerrou(AjouterAbsence(AParametres, AEleve, false, ALigne.Absence),
                  ATable.EstVerrouillee(ALigne, ccAbsence));
  }
  if (ALigne.NbRetardsPeriodeMatiere > 0 || ALigne.Retard != 0) {
    colonne(HttpRessource_Retard, ALigne.NbRetardsPeriodeMatiere);
    MarquerVerrou(AjouterRetard(AParametres, AEleve, ALigne.Retard),
                  ATable.EstVerrouillee(ALigne, ccRetard));
  }
  if (ALigne.NbPsgsInfirmeriePeriodeMatiere > 0 || ALigne.PsgInfirmerie != 0) {
    colonne(HttpRessource_Infirmerie, ALigne.NbPsgsInfirmeriePeriodeMatiere);
    MarquerVerrou(AjouterPassageInfirmerie(AEleve, ALigne.PsgInfirmerie),
                  ATable.EstVerrouillee(ALigne, ccInfirmerie));
  }
  if (ALigne.NbPunitionsPeriodeMatiere > 0 || ALigne.Punition != 0) {
    colonne(HttpRessource_Punition, ALigne.NbPunitionsPeriodeMatiere);
    // Tested before the list is created, unlike the other events, so that no empty
    // "ListePunitions" is left under the pupil.
    if (punitions.ArticleExiste(ALigne.Punition)) {
      const TNoeudXml listePunitions = TNoeuds::CreerNoeud(AEleve, "ListePunitions");
      MarquerVerrou(AjouterPunition(listePunitions, ALigne.Punition),
                    ATable.EstVerrouillee(ALigne, ccPunition));
    }
  }
  if (ALigne.NbExclusionsPeriodeMatiere > 0 || ALigne.Exclusion != 0) {
    colonne(HttpRessource_Exclusion, ALigne.NbExclusionsPeriodeMatiere);
    MarquerVerrou(AjouterExclusion(AEleve, ALigne.Exclusion),
                  ATable.EstVerrouillee(ALigne, ccExclusion));
  }
  auto& genres = TableDeBase<TXiObservation>(FBaseXi);
  auto& observations = TableDeBase<TXiObservationIndividuEleve>(FBaseXi);
  // One helper serves both the column and the observation inside the event, so they show the same
  // label.
  const TXmlUtilitaireLibelle<TXiObservation, &TypeObservation::Libelle> utilitaireGenre(
      genres, FXmlDonnee);
  // Observations have one column per genre, each with its own count and possibly one observation
  // of the current roll call.
  for (const auto& [genre, compteur] : ALigne.ListeObservationsObjects) {
    // A genre with neither a count nor an observation gets no column.
    if (compteur.NbObservationPeriodeMatiere <= 0 && compteur.ObservationIndEleve == 0) continue;
    // Unlike the columns above, this one is named after an article: the observation genre gives
    // its number and label, and the fixed genre number tells what sort of column it is.
    const TNoeudXml noeud =
        TNoeuds::CreerNoeudArticle(utilitaireGenre, liste, "Colonne", genre, KGenreObservation);
    if (compteur.NbObservationPeriodeMatiere > 0)
      TNoeuds::CreerInteger(noeud, "Nombre", compteur.NbObservationPeriodeMatiere);
    // From here on the current observation is written; a genre that has only a count stops at its
    // column.
    if (!observations.ArticleExiste(compteur.ObservationIndEleve)) continue;
    const TypeObservationIndividuEleve& observation =
        observations.Donnees(compteur.ObservationIndEleve);
    TXmlUtilitaireXi utilitaire(observations, nullptr);
    utilitaire.SetXmlDonnee(&FXmlDonnee);
    const TNoeudXml element =
        TNoeuds::CreerNoeudArticle(utilitaire, AEleve, "Absence", compteur.ObservationIndEleve,
                                   HttpRessource_ObservationIndividuEleve);
    // The lock is asked for this genre and not for observations as a whole, so one observation
    // column can be locked while another stays open.
    if (genres.ArticleExiste(genre))
      MarquerVerrou(element, ATable.EstVerrouillee(ALigne, ccObservation, genre));
    TNoeuds::CreerString(element, "Commentaire", observation.Commentaire);
    // The genre is read from the observation itself, independently of the key of the column.
    if (genres.ArticleExiste(observation.NumeroObservation))
      TNoeuds::CreerNoeudArticle(utilitaireGenre, element, "Observation",
                                 observation.NumeroObservation);
    TNoeuds::CreerBoolean(element, "EstPubliee", observation.PublicationWeb);
    TNoeuds::CreerDateTime(element, "DateVisu", observation.DTVisuWeb);
    // The author is given by kind and number only, without a label. The node is called
    // "Professeur" whatever that kind is, so a reader must look at the genre.
    const TNoeudXml professeur =
        TNoeuds::CreerNoeud(element, "Professeur", static_cast<int64_t>(observation.GenreIndividu));
    TNoeudXml(professeur).SetAttribut("N", std::to_string(observation.NumeroIndividu));
  }
}

// Accepts the empty node of a writer that found nothing, so callers can pass the result straight
// on. Attribute A is set only when locked, and its absence means that the event can be changed.
// The attribute is set through a copy, which relies on copies of a node handle pointing to the
// same element.
void TUtilitaireHttpAbsence::MarquerVerrou(const TNoeudXml& AEvenement, bool AVerrouille) {
  if (AEvenement && AVerrouille) TNoeudXml(AEvenement).SetAttribut("A", "1");
}

}  // namespace calvane

namespace calvane {

// Declares the texts of this unit to the resource table. The array is static, so it stays in
// existence after the call.
void EnregistrerUtilitaireHttpAbsence() {
  static constexpr std::array<TChaineRessource, 4> chaines{kSMessageDispense, kSExcluEtablissement,
                                                           kSExcluClasse, kSExclu};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
