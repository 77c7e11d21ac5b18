/*
 * Builds the XML lists of grading periods and date ranges under a node given by the caller. The
 * class and group variants turn a grading kind into flag bits and hand over to
 * AjouterListePeriodes, which filters the given set of periods and writes each one through
 * AjouterPeriode. AjouterOngletsNotes first collects the published periods of the pupil's class,
 * then feeds those sets to the class variant tab by tab. AjouterListePeriodesDates is a separate
 * path that works on calendar dates of the school year and not on grading periods. The methods
 * keep nothing between calls: they read the tables and parameters of FBaseXi and take the current
 * time from FHorloge.
 */
#include "web/listes/UtilitaireHttpListePeriodesNotation.h"

#include <array>
#include <cmath>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/ServiceMetaMatiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/utilitaires/PeriodeNotationParDefaut.h"

namespace calvane {

namespace {

constexpr TChaineRessource KAnneeTroisTrimestres{"ListePeriodesNotation_AnneeTroisTrimestres",
                                                 84502, "Année (Trois trimestres)"};
constexpr TChaineRessource KAnneeDeuxSemestres{"ListePeriodesNotation_AnneeDeuxSemestres", 84503,
                                               "Année (Deux semestres)"};
// Serves twice: as the year label when trimesters and semesters are both listed, and as the label
// of the whole-year date range.
constexpr TChaineRessource KAnneeComplete{"ListePeriodesNotation_AnneeComplete", 84504,
                                          "Année complète"};
constexpr TChaineRessource KPeriodeAujourdhui{"ListePeriodesNotation_Aujourdhui", 84505,
                                              "Aujourd'hui"};
constexpr TChaineRessource KPeriodeSemainePrecedente{"ListePeriodesNotation_SemainePrecedente",
                                                     84506, "Semaine précédente"};
constexpr TChaineRessource KPeriodeSemaineEnCours{"ListePeriodesNotation_SemaineEnCours", 84507,
                                                  "Semaine en cours"};
constexpr TChaineRessource KPeriodeMoisEnCours{"ListePeriodesNotation_MoisEnCours", 84508,
                                               "Mois en cours"};
// This text and the next two fill the "Message" node of a tab whose list received no period.
constexpr TChaineRessource KAucunRelevePublie{"ListePeriodesNotation_AucunRelevePublie", 84521,
                                              "Aucun relevé de notes n'est publié pour cet élève"};
constexpr TChaineRessource KAucunBulletinPublie{"ListePeriodesNotation_AucunBulletinPublie", 84522,
                                                "Aucun bulletin n'est publié pour cet élève"};
constexpr TChaineRessource KAucunConseilPublie{
    "ListePeriodesNotation_AucunConseilPublie", 84523,
    "Aucun compte rendu de conseil de classe n'est publié pour cet élève"};

// The grade tabs of a pupil, by their number.
constexpr int64_t KOngletNotesReleve = 12;
constexpr int64_t KOngletNotesBulletin = 13;
constexpr int64_t KOngletNotesAbsences = 19;
// Also the key under which the publication table finds the settings of the graph tab, so the
// number must agree with that table.
constexpr int64_t KOngletNotesGraphique = 38;
constexpr int64_t KOngletNotesConseil = 41;
// The graph kinds that the result graph tab may publish.
constexpr uint32_t KGrapheResultatAraignee = 0;
// Published only for a class graded by trimester or semester, on top of its publication setting.
constexpr uint32_t KGrapheResultatEvolution = 3;

// Indexed by month minus 1, so the order must stay January to December. The year is appended when
// the label is built, as in "janvier 2025".
constexpr TChaineRessource KNomsMoisPeriodes[12] = {
    {"ListePeriodesNotation_Janvier", 84509, "janvier"},
    {"ListePeriodesNotation_Fevrier", 84510, "février"},
    {"ListePeriodesNotation_Mars", 84511, "mars"},
    {"ListePeriodesNotation_Avril", 84512, "avril"},
    {"ListePeriodesNotation_Mai", 84513, "mai"},
    {"ListePeriodesNotation_Juin", 84514, "juin"},
    {"ListePeriodesNotation_Juillet", 84515, "juillet"},
    {"ListePeriodesNotation_Aout", 84516, "août"},
    {"ListePeriodesNotation_Septembre", 84517, "septembre"},
    {"ListePeriodesNotation_Octobre", 84518, "octobre"},
    {"ListePeriodesNotation_Novembre", 84519, "novembre"},
    {"ListePeriodesNotation_Decembre", 84520, "décembre"},
};

using TNoeuds = TXmlNoeudsReponse;

// A bare "Periode" of the range's kind and label, with its two dates.
void AjouterPlagePeriodes(const TNoeudXml& AListe, int64_t AGenre, const std::string& ALibelle,
                          TDateTime ADebut, TDateTime AFin) {
  TNoeudXml periode = TNoeuds::CreerNoeud(AListe, "Periode", AGenre);
  periode.SetAttribut("L", ALibelle);
  TNoeuds::CreerDateTime(periode, "DateDebut", ADebut, true);
  TNoeuds::CreerDateTime(periode, "DateFin", AFin, true);
}

// A grading period is shown under its label.
class TXmlUtilitaireXiPeriodeNotation : public TXmlUtilitaireXi {
 public:
  // The table is held by reference, so it must outlive this object. The methods below build one on
  // the stack for the length of a single call.
  TXmlUtilitaireXiPeriodeNotation(TXiPeriodeNotation& APeriodes, const TXmlDonnee& AXmlDonnee)
      : TXmlUtilitaireXi(APeriodes, nullptr), FPeriodes(APeriodes) {
    SetXmlDonnee(&AXmlDonnee);
  }
  std::string StrLibelle(uint32_t ANumero) const override {
    // An unknown number gives an empty label instead of a read of an entry that does not exist.
    return FPeriodes.ArticleExiste(ANumero) ? FPeriodes.Donnees(ANumero).Libelle : std::string();
  }

 private:
  TXiPeriodeNotation& FPeriodes;
};

// The kind bit of a grading kind in the flags of a period list; 0 for the others.
uint16_t FlagDeGenreNotation(TypeGenreNotation AGenre) {
  switch (AGenre) {
    case Trimestrielle:
      return KFlagPeriodesTrimestres;
    case Semestrielle:
      return KFlagPeriodesSemestres;
    case Annuelle:
      return KFlagPeriodesAnnuelle;
    default:
      return 0;
  }
}

// The day of the argument is ignored, so any date of the month will do. December rolls over to the
// next year: 1 December 2024 gives 1 January 2025.
TDateTime PremierDuMoisSuivantPeriodes(TDateTime APremier) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(APremier, annee, mois, jour);
  return mois == 12 ? EncoderDate(annee + 1, 1, 1) : EncoderDate(annee, mois + 1, 1);
}

}  // namespace

// The case with both bits must be tested first, or a mixed list would be labelled as trimesters
// only. With 0x30 the label is "Année complète", with 0x10 the trimester text, and with 0x40 alone
// it is empty, so a purely annual list gets no year entry.
std::string TUtilitaireHttpListePeriodesNotation::LibelleAnnee(uint16_t AFlags) {
  const bool trimestres = AFlags & KFlagPeriodesTrimestres;
  const bool semestres = AFlags & KFlagPeriodesSemestres;
  if (trimestres && semestres) return ChaineRessource(KAnneeComplete);
  if (trimestres) return ChaineRessource(KAnneeTroisTrimestres);
  if (semestres) return ChaineRessource(KAnneeDeuxSemestres);
  return {};
}

TypePeriodeNotationOfficielle TUtilitaireHttpListePeriodesNotation::GenrePeriodeParDefaut(
    bool ATrimestre, bool ASemestre) const {
  return GenrePeriodeNotationParDefaut(ParametresDeBase<TParametresAnnee>(FBaseXi),
                                       FHorloge.Maintenant(), ATrimestre, ASemestre);
}

void TUtilitaireHttpListePeriodesNotation::AjouterListePeriodesDates(const TNoeudXml& AParent,
                                                                     uint8_t AFlags,
                                                                     bool AAvecMoisVides) const {
  auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
  const TNoeudXml liste = TNoeuds::CreerNoeud(AParent, "ListePeriodes");
  // A TDateTime counts days, with the time of day as its fraction, so floor gives midnight:
  // 45000.75 becomes 45000. The ranges below then compare whole days.
  const TDateTime aujourdhui = std::floor(FHorloge.Maintenant());
  const TDateTime premiere = annee.GetPremiereDate();
  const TDateTime derniere = annee.GetDerniereDate();
  if (AFlags & KPlageAujourdhui) {
    // Only this range uses the day bounded by the year's parameters; the week and month ranges
    // hand the plain day to annee. The same day serves as start and end, which makes a one-day
    // range.
    const TDateTime jour = annee.DateBorneeDansAnnee(aujourdhui);
    AjouterPlagePeriodes(liste, 0, ChaineRessource(KPeriodeAujourdhui), jour, jour);
  }
  if (AFlags & KPlageSemainePrecedente)
    AjouterPlagePeriodes(liste, 1, ChaineRessource(KPeriodeSemainePrecedente),
                         annee.DebutSemainePrecedente(aujourdhui),
                         annee.FinSemainePrecedente(aujourdhui));
  if (AFlags & KPlageSemaineEnCours)
    AjouterPlagePeriodes(liste, 2, ChaineRessource(KPeriodeSemaineEnCours),
                         annee.DebutSemaineCourante(aujourdhui),
                         annee.FinSemaineCourante(aujourdhui));
  if (AFlags & KPlageMoisEnCours)
    AjouterPlagePeriodes(liste, 3, ChaineRessource(KPeriodeMoisEnCours),
                         annee.DebutMoisCourant(aujourdhui), annee.FinMoisCourant(aujourdhui));
  if (AFlags & KPlageAnneeComplete)
    AjouterPlagePeriodes(liste, 4, ChaineRessource(KAnneeComplete), premiere, derniere);
  if (AFlags & KPlageMois) {
    TRequetesPlaces places(TableDeBase<TXiJourFerie>(FBaseXi),
                           TableDeBase<TXiLibelleHoraire>(FBaseXi),
                           ParametresDeBase<TParametresGrille>(FBaseXi), annee);
    int32_t an = 0, mois = 0, jour = 0;
    DecoderDate(premiere, an, mois, jour);
    // The walk starts on the first of the month, even when the school year begins later in it, so
    // that each step covers a whole calendar month.
    TDateTime premier = EncoderDate(an, mois, 1);
    DecoderDate(derniere, an, mois, jour);
    // The last day of the month in which the year ends. For a year from 2 September 2024 to 4 July
    // 2025 this is 31 July 2025, and the loop visits eleven months, from September to July.
    const TDateTime dernierJourDerniereMois =
        PremierDuMoisSuivantPeriodes(EncoderDate(an, mois, 1)) - 1;
    // At most a century of months, whatever dates the base holds.
    for (int32_t garde = 0; premier < dernierJourDerniereMois && garde < 1200; ++garde) {
      const TDateTime suivant = PremierDuMoisSuivantPeriodes(premier);
      // The day before the next first of the month, so month lengths and leap years need no table.
      // The final month is written up to this day too, even when the school year ends earlier.
      const TDateTime fin = suivant - 1;
      bool ouvre = AAvecMoisVides;
      // Looks for one working day and stops at the first. Days after the end of the year do not
      // count, so a last month whose working days all come later is left out. With AAvecMoisVides
      // the search is skipped and the month is kept.
      for (TDateTime date = premier; !ouvre && date <= std::min(fin, derniere); date += 1)
        ouvre = places.JourOuvre(true, date);
      if (ouvre) {
        // an and mois still hold an earlier decoded date at this point, so the month being written
        // must be decoded again before its name and year are used.
        DecoderDate(premier, an, mois, jour);
        AjouterPlagePeriodes(
            liste, 7, ChaineRessource(KNomsMoisPeriodes[mois - 1]) + " " + std::to_string(an),
            premier, fin);
      }
      premier = suivant;
    }
  }
}

TNoeudXml TUtilitaireHttpListePeriodesNotation::AjouterListePeriodes(
    const TNoeudXml& AParent, std::string_view ANomListe, std::string_view AMessage,
    uint16_t AFlags, uint32_t AClasse, const TypeEnsembleCardinal& APeriodes,
    int64_t AGenreListe) const {
  // With an empty name the entries go straight under AParent and AGenreListe has no effect, which
  // is why such callers pass -1.
  const TNoeudXml liste =
      ANomListe.empty() ? AParent : TNoeuds::CreerNoeud(AParent, ANomListe, AGenreListe);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(FBaseXi);
  const TXmlUtilitaireXiPeriodeNotation utilitaire(periodes, FXmlDonnee);
  const bool trimestres = AFlags & KFlagPeriodesTrimestres;
  const bool semestres = AFlags & KFlagPeriodesSemestres;

  const std::string annee = LibelleAnnee(AFlags);
  // An empty label means that neither the trimester nor the semester bit is set; no year entry is
  // written then, even with KFlagPeriodesAnneeToujours.
  if (!annee.empty()) {
    if (AFlags & KFlagPeriodesAnneeToujours) {
      TNoeuds::CreerNoeudArticle(utilitaire, liste, "Periode", 0, 1, annee);
    } else if ((AFlags & KFlagPeriodesAnneePubliee) && trimestres != semestres) {
      TDateTime date = 0;
      if (AnneePubliee(APeriodes, AClasse, date, AFlags)) {
        const TNoeudXml noeud =
            TNoeuds::CreerNoeudArticle(utilitaire, liste, "Periode", 0, 1, annee);
        if (AFlags & KFlagPeriodesDatesPublication)
          TNoeuds::CreerDateTime(noeud, "DatePublication", date, false);
      }
    }
  }

  // Counts periods only, not the year entry. A list that holds just the year therefore still gets
  // the message and no default period.
  int32_t ecrites = 0;
  for (uint32_t periode : APeriodes) {
    if (!periodes.ArticleExiste(periode)) continue;
    const TypePeriodeNotation& article = periodes.Donnees(periode);
    const TypeGenreNotation genre = article.InfosPeriodeNotation.GenreNotation;
    const uint16_t flag = FlagDeGenreNotation(genre);
    // Periods of a kind that was not asked for are dropped, as are those of a kind without a flag
    // bit. For a class graded by semester, the trimesters in the set are passed over here.
    if (flag == 0 || !(AFlags & flag)) continue;
    AjouterPeriode(liste, AClasse, article.Libelle, periode, 2, AFlags);
    ++ecrites;
  }
  // The school's own periods do not depend on the kind bits; being in APeriodes is enough. They
  // carry kind 4 where the predefined ones carry 2 and the year 1, so a reader of the XML can tell
  // them apart.
  if (!(AFlags & KFlagPeriodesSansUtilisateur))
    for (uint32_t periode : periodes.IndexModifiablesDAbord()->ListeNumeros()) {
      // The index covers the whole table, so predefined periods, which belong to the loop above,
      // and periods outside the set must be filtered out.
      if (periodes.EstUnePeriodePredefinie(periode) || !APeriodes.Contains(periode)) continue;
      AjouterPeriode(liste, AClasse, periodes.Donnees(periode).Libelle, periode, 4, AFlags);
      ++ecrites;
    }
  // The default is chosen from the kind bits and the current time, not from the periods just
  // written, so it can name a period that is not in the list.
  if (ecrites > 0 && (AFlags & KFlagPeriodesParDefaut))
    AjouterPeriodeParDefaut(liste, trimestres, semestres);
  if (ecrites == 0 && !AMessage.empty()) TNoeuds::CreerString(liste, "Message", AMessage);
  return liste;
}

TNoeudXml TUtilitaireHttpListePeriodesNotation::AjouterListePeriodesClasse(
    const TNoeudXml& AParent, std::string_view ANomListe, std::string_view AMessage,
    uint16_t AFlags, const TypeEnsembleCardinal& APeriodes, uint32_t AClasse,
    int64_t AGenreListe) const {
  auto& classes = TableDeBase<TXiClasse>(FBaseXi);
  // An unknown class adds no kind bit. Unless the caller's flags bring one, the list then holds at
  // most the school's own periods.
  const uint16_t genre =
      classes.ArticleExiste(AClasse) ? FlagDeGenreNotation(classes.GenreNotation(AClasse)) : 0;
  return AjouterListePeriodes(AParent, ANomListe, AMessage,
                              static_cast<uint16_t>(AFlags | genre | KFlagPeriodesParDefaut),
                              AClasse, APeriodes, AGenreListe);
}

void TUtilitaireHttpListePeriodesNotation::AjouterListePeriodesGroupe(
    const TNoeudXml& AParent, std::string_view AMessage, uint16_t AFlags,
    const TypeEnsembleCardinal& APeriodes, uint32_t AGroupe, int64_t AGenreListe) const {
  auto& groupes = TableDeBase<TXiGroupe>(FBaseXi);
  uint16_t flags = static_cast<uint16_t>(AFlags | KFlagPeriodesParDefaut);
  if (groupes.ArticleExiste(AGroupe)) {
    const TypeGenreNotation genre = groupes.Donnees(AGroupe).GenreNotation;
    // A group of several kinds gets the bit of each kind that at least one class of the base uses.
    // With trimester and semester classes but no annual one, 0x30 is added and the year entry
    // becomes "Année complète".
    if (genre == Multiple) {
      auto& classes = TableDeBase<TXiClasse>(FBaseXi);
      for (TypeGenreNotation genreClasse : {Trimestrielle, Semestrielle, Annuelle})
        if (classes.NombreClassesDeGenreNotation(genreClasse) > 0)
          flags = static_cast<uint16_t>(flags | FlagDeGenreNotation(genreClasse));
    } else {
      flags = static_cast<uint16_t>(flags | FlagDeGenreNotation(genre));
    }
  }
  // Class 0 turns off the lookups by class: no period is marked as closed, and a publication date,
  // if asked for, is 0.
  AjouterListePeriodes(AParent, {}, AMessage, flags, 0, APeriodes, AGenreListe);
}

void TUtilitaireHttpListePeriodesNotation::AjouterPeriodesDeClasse(const TNoeudXml& AParent,
                                                                   uint32_t AClasse,
                                                                   bool AAvecAnnee) const {
  TypeEnsembleCardinal periodes;
  ToutesLesPeriodes(periodes);
  AjouterListePeriodesClasse(AParent, {}, {}, AAvecAnnee ? KFlagPeriodesAnneeToujours : 0, periodes,
                             AClasse, -1);
}

void TUtilitaireHttpListePeriodesNotation::AjouterPeriodesDeGroupe(const TNoeudXml& AParent,
                                                                   uint32_t AGroupe,
                                                                   bool AAvecAnnee) const {
  TypeEnsembleCardinal periodes;
  ToutesLesPeriodes(periodes);
  AjouterListePeriodesGroupe(AParent, {}, AAvecAnnee ? KFlagPeriodesAnneeToujours : 0, periodes,
                             AGroupe, -1);
}

void TUtilitaireHttpListePeriodesNotation::ToutesLesPeriodes(
    TypeEnsembleCardinal& APeriodes) const {
  // The set is emptied first, so whatever the caller had in it is lost.
  APeriodes = TypeEnsembleCardinal();
  for (uint32_t periode : TableDeBase<TXiPeriodeNotation>(FBaseXi)) APeriodes.Add(periode);
}

TNoeudXml TUtilitaireHttpListePeriodesNotation::AjouterPeriode(const TNoeudXml& AParent,
                                                               uint32_t AClasse,
                                                               std::string_view ALibelle,
                                                               uint32_t APeriode, int64_t AGenre,
                                                               uint16_t AFlags) const {
  auto& periodes = TableDeBase<TXiPeriodeNotation>(FBaseXi);
  const TXmlUtilitaireXiPeriodeNotation utilitaire(periodes, FXmlDonnee);
  const TNoeudXml noeud =
      TNoeuds::CreerNoeudArticle(utilitaire, AParent, "Periode", APeriode, AGenre, ALibelle);
  // Grades are closed per class and period, so the mark needs a class. Without one, or while
  // grades are open, the attribute is absent rather than set to another value.
  if (AClasse != 0 &&
      TableDeBase<TXiRelationPeriodeNotationClasse>(FBaseXi).EstNoteCloturee(AClasse, APeriode))
    TNoeudXml(noeud).SetAttribut("A", "1");
  // The date is that of the transcript, whatever set of periods the list was built from. It is 0
  // when the class has no relation with the period.
  if (AFlags & KFlagPeriodesDatesPublication)
    TNoeuds::CreerDateTime(noeud, "DatePublication",
                           DatePublicationPeriode(APeriode, AClasse, true), false);
  return noeud;
}

void TUtilitaireHttpListePeriodesNotation::AjouterPeriodeParDefaut(const TNoeudXml& AParent,
                                                                   bool ATrimestre,
                                                                   bool ASemestre) const {
  auto& periodes = TableDeBase<TXiPeriodeNotation>(FBaseXi);
  const uint32_t periode =
      periodes.GetPeriodePredefinie(GenrePeriodeParDefaut(ATrimestre, ASemestre));
  // The base may lack the predefined period of that kind; the list then simply has no
  // "PeriodeParDefaut" node.
  if (!periodes.ArticleExiste(periode)) return;
  const TXmlUtilitaireXiPeriodeNotation utilitaire(periodes, FXmlDonnee);
  TNoeuds::CreerNoeudArticle(utilitaire, AParent, "PeriodeParDefaut", periode);
}

void TUtilitaireHttpListePeriodesNotation::PeriodesPubliees(uint32_t AClasse, bool AReleve,
                                                            bool ABulletin,
                                                            TypeEnsembleCardinal& APeriodes) const {
  APeriodes = TypeEnsembleCardinal();
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(FBaseXi);
  for (uint32_t periode : TableDeBase<TXiPeriodeNotation>(FBaseXi)) {
    const uint32_t relation = relations.ChercherParClasseEtPeriode(AClasse, periode);
    // A period without a relation to the class is left out even when neither document is asked
    // for.
    if (relation == 0) continue;
    const TypeRelationPeriodeNotationClasse& article = relations.Donnees(relation);
    // Each document counts only when it is asked for: with both asked, both must be published, and
    // with neither, every period that has a relation is kept.
    if ((!AReleve || article.RelevePublie) && (!ABulletin || article.BulletinPublie))
      APeriodes.Add(periode);
  }
}

TDateTime TUtilitaireHttpListePeriodesNotation::LireEtatPublication(uint32_t APeriode,
                                                                    uint32_t AClasse,
                                                                    bool& APubliee,
                                                                    bool AReleve) const {
  // Set before any early return, so the caller's flag is defined even without a class or a
  // relation.
  APubliee = false;
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(FBaseXi);
  const uint32_t relation =
      AClasse == 0 ? 0 : relations.ChercherParClasseEtPeriode(AClasse, APeriode);
  if (relation == 0) return 0;
  const TypeRelationPeriodeNotationClasse& article = relations.Donnees(relation);
  APubliee = AReleve ? article.RelevePublie : article.BulletinPublie;
  // The date is returned whatever the flag says, so a caller that needs to know whether the
  // document is published must read APubliee and not test the date.
  return AReleve ? article.DatePublicationReleve : article.DatePublicationBulletin;
}

TDateTime TUtilitaireHttpListePeriodesNotation::DatePublicationPeriode(uint32_t APeriode,
                                                                       uint32_t AClasse,
                                                                       bool AReleve) const {
  bool publiee = false;
  return LireEtatPublication(APeriode, AClasse, publiee, AReleve);
}

// Succeeds as soon as one kind asked for by the flags is complete in the set, and fails at the
// first period of such a kind whose date has not come. For trimesters, a set with only the first
// two answers false; adding the third makes it true once all three dates are reached. ADate may
// already be filled when the answer is false, so it means something only on success.
bool TUtilitaireHttpListePeriodesNotation::AnneePubliee(const TypeEnsembleCardinal& APeriodes,
                                                        uint32_t AClasse, TDateTime& ADate,
                                                        uint16_t AFlags) const {
  ADate = 0;
  auto& periodes = TableDeBase<TXiPeriodeNotation>(FBaseXi);
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(FBaseXi);
  // Dates are checked only when both flags are set; otherwise being in the set is enough.
  const bool selonDate =
      (AFlags & KFlagPeriodesAnneePubliee) && (AFlags & KFlagPeriodesDatesPublication);
  const TDateTime aujourdhui = std::floor(FHorloge.Maintenant());
  auto publiee = [&](uint32_t APeriode) {
    if (!selonDate) return true;
    const uint32_t relation =
        AClasse == 0 ? 0 : relations.ChercherParClasseEtPeriode(AClasse, APeriode);
    // A period without a relation does not hold the year back. The publication day itself counts
    // as reached for a date without a time of day, since today is taken at midnight.
    return relation == 0 || aujourdhui >= relations.Donnees(relation).DatePublicationReleve;
  };
  // One slot per period of the year. The modulo keeps the index inside the array, and consecutive
  // enum values land in different slots whatever value they start from. A period met twice just
  // sets its slot again.
  std::array<bool, 3> trimestres{};
  std::array<bool, 2> semestres{};
  for (uint32_t periode : APeriodes) {
    if (!periodes.ArticleExiste(periode)) continue;
    const TypePeriodeDeNotation& infos = periodes.Donnees(periode).InfosPeriodeNotation;
    if ((AFlags & KFlagPeriodesTrimestres) && infos.GenreNotation == Trimestrielle) {
      if (!publiee(periode)) return false;
      trimestres[infos.NotationTrimestrielle % 3] = true;
      // The set may be walked in any order: the date is stored when the third trimester is met,
      // and success also needs its slot, so ADate is filled before true is returned. The
      // transcript's date is taken when dates are asked for, the report card's otherwise.
      if (infos.NotationTrimestrielle == Trimestre3)
        ADate = DatePublicationPeriode(periode, AClasse, AFlags & KFlagPeriodesDatesPublication);
      if (trimestres[0] && trimestres[1] && trimestres[2]) return true;
    } else if ((AFlags & KFlagPeriodesSemestres) && infos.GenreNotation == Semestrielle) {
      if (!publiee(periode)) return false;
      semestres[infos.NotationSemestrielle % 2] = true;
      if (infos.NotationSemestrielle == Semestre2)
        ADate = DatePublicationPeriode(periode, AClasse, AFlags & KFlagPeriodesDatesPublication);
      if (semestres[0] && semestres[1]) return true;
    }
  }
  return false;
}

bool TUtilitaireHttpListePeriodesNotation::LibelleMetaMatiere(uint32_t AMetaMatiere,
                                                              bool AAvecLibelleOption,
                                                              std::string& ALibelle) const {
  // Cleared first, so the caller never keeps an old label when the meta-subject does not exist.
  ALibelle.clear();
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(FBaseXi);
  TypeMetaMatiere meta;
  if (!metaMatieres.LireArticleSiExistant(AMetaMatiere, meta)) return false;
  ALibelle = meta.LibelleLong;
  // The comparison is exact, including case. With Libelle "LATIN" the result is "OPTION
  // FACULTATIVE LATIN"; any other long label is returned unchanged.
  if (AAvecLibelleOption && meta.LibelleLong == "OPTION FACULTATIVE")
    ALibelle += " " + meta.Libelle;
  return true;
}

void TUtilitaireHttpListePeriodesNotation::AjouterOngletsNotes(uint32_t AEleve,
                                                               const TNoeudXml& AParent,
                                                               TypeGenreEspace AEspace) const {
  TRequetesEleve* requetes = FBaseXi.RequetesEleve();
  // Class 0 stands for a base without pupil queries; the lists below then get no kind bit from the
  // class.
  const uint32_t classe = requetes ? requetes->ClasseDEleveSurAnnee(AEleve) : 0;
  TypeEnsembleCardinal releves;
  PeriodesPubliees(classe, true, false, releves);
  TypeEnsembleCardinal bulletins;
  // This set is used twice, for the report card tab and for the class council tab.
  PeriodesPubliees(classe, false, true, bulletins);
  TypeEnsembleCardinal toutes;
  ToutesLesPeriodes(toutes);

  AjouterListePeriodesClasse(AParent, "Onglet", ChaineRessource(KAucunRelevePublie), 0, releves,
                             classe, KOngletNotesReleve);
  AjouterListePeriodesClasse(AParent, "Onglet", ChaineRessource(KAucunBulletinPublie), 0, bulletins,
                             classe, KOngletNotesBulletin);
  // The tab node is created here and the list gets no name, so the periods land directly in the
  // tab. Publication plays no part: the full set is passed and the year entry is always asked for.
  const TNoeudXml absences = TNoeuds::CreerNoeud(AParent, "Onglet", KOngletNotesAbsences);
  AjouterListePeriodesClasse(absences, {}, {},
                             KFlagPeriodesSansUtilisateur | KFlagPeriodesAnneeToujours, toutes,
                             classe, -1);
  // The order matters: what must stay hidden from the companies' space has to be written after
  // this return.
  if (AEspace == Espace_Entreprise) return;

  AjouterListePeriodesClasse(AParent, "Onglet", ChaineRessource(KAucunConseilPublie), 0, bulletins,
                             classe, KOngletNotesConseil);
  const TNoeudXml graphe = TNoeuds::CreerNoeud(AParent, "Onglet", KOngletNotesGraphique);
  auto& publication = TableDeBase<TXiPublicationSurInternet>(FBaseXi);
  const uint32_t parametres =
      publication.IdentParametresOnglet(static_cast<uint32_t>(KOngletNotesGraphique));
  if (publication.ValeurBooleen(parametres, "Graphe", KGrapheResultatAraignee))
    TNoeuds::CreerNoeud(graphe, "Graphe", KGrapheResultatAraignee);
  auto& classes = TableDeBase<TXiClasse>(FBaseXi);
  // The class is checked for existence before its grading kind is read. An annual class, or none,
  // does not get the evolution graph.
  const bool parPeriodes =
      classes.ArticleExiste(classe) && (classes.GenreNotation(classe) == Trimestrielle ||
                                        classes.GenreNotation(classe) == Semestrielle);
  if (parPeriodes && publication.ValeurBooleen(parametres, "Graphe", KGrapheResultatEvolution))
    TNoeuds::CreerNoeud(graphe, "Graphe", KGrapheResultatEvolution);
  // The set holds only published transcripts, so the year entry appears once all periods of the
  // class's kind are in it and their dates have come. It then carries the date of the last one. No
  // message is passed, so without a transcript the tab shows no text.
  AjouterListePeriodesClasse(
      graphe, {}, {},
      KFlagPeriodesSansUtilisateur | KFlagPeriodesAnneePubliee | KFlagPeriodesDatesPublication,
      releves, classe, -1);
}

void TUtilitaireHttpListePeriodesNotation::ObtenirServiceMetaMatiere(
    TBaseXiMrv& ABaseXi, TRef<IServiceMetaMatiere>& AService) {
  AService = ABaseXi.ServiceParInterface<IServiceMetaMatiere>();
}

void EnregistrerUtilitaireHttpListePeriodesNotation() {
  // Static storage keeps the array valid after this function returns. Its size is fixed, so a
  // further text needs a larger count as well.
  static constexpr std::array<TChaineRessource, 10> chaines{
      KAnneeTroisTrimestres,     KAnneeDeuxSemestres,    KAnneeComplete,      KPeriodeAujourdhui,
      KPeriodeSemainePrecedente, KPeriodeSemaineEnCours, KPeriodeMoisEnCours, KAucunRelevePublie,
      KAucunBulletinPublie,      KAucunConseilPublie};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
