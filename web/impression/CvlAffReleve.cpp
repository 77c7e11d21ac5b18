/*
 * Builds one pupil's statement of grades as two linked tables, one of service lines and one of
 * cells (graded assessments, then averages), and turns both into printed text. The whole state
 * lives in the record that InfosAffichageReleveCourantes points to, so a caller sets that pointer
 * first; while it is null, builders do nothing and readers give empty results. ConstruireReleve
 * refills the tables, and OrdonnerReleve then gives the lines their sort ranks and visibility.
 * LignesReleve copies the lines out in that order, and CellulesLigneReleve finds the cells of such
 * a copy. The general averages are computed separately, without the tables.
 */
#include "web/impression/CvlAffReleve.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <span>

#include "foundation/texte/Format.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/IterateursBase.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/notation/BaseCouranteNotes.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/impression/CvlAffBulletinTextes.h"
#include "web/impression/CvlAffService.h"

namespace calvane {

namespace {

// The appraisal's lines: one item, or one per line of its text.
std::vector<std::string> LignesAppreciation(const std::string& ATexte, bool ASurUneLigne) {
  // An empty text gives no line at all, not one empty line. A text ending in a line break does
  // give a last empty one: "A\r\n" has size 3, debut becomes 3, the loop still runs, and the
  // result is "A" and "".
  std::vector<std::string> lignes;
  if (ATexte.empty()) return lignes;
  if (ASurUneLigne) return {ATexte};
  size_t debut = 0;
  while (debut <= ATexte.size()) {
    const size_t fin = ATexte.find("\r\n", debut);
    lignes.push_back(ATexte.substr(debut, fin == std::string::npos ? fin : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 2;
  }
  return lignes;
}

// The class's periods of its grading genre, in order: trimesters 1 to 3 or semesters 1 and 2.
std::vector<uint32_t> PeriodesDuGenreReleve(TBaseXi& ABase, TypeGenreNotation AGenre) {
  // Any genre other than Semestrielle gets the three trimesters, Annuelle included;
  // ConstruireReleve calls this only when the period columns are shown, which EnTeteReleve rules
  // out for Annuelle. Search results are kept unfiltered, so index k stays period k + 1.
  std::vector<TypeOrigineCreationPeriodeNotation> origines;
  if (AGenre == Semestrielle)
    origines = {OCPN_Pre_Semestre1, OCPN_Pre_Semestre2};
  else
    origines = {OCPN_Pre_Trimestre1, OCPN_Pre_Trimestre2, OCPN_Pre_Trimestre3};
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  std::vector<uint32_t> resultat;
  for (TypeOrigineCreationPeriodeNotation origine : origines)
    resultat.push_back(periodes.ChercherParOrigine(origine));
  return resultat;
}

// The weight of a period in the class's year average; a class with no relation to the period
// counts it with KNoteUn.
uint16_t CoefficientPeriodeReleve(TBaseXi& ABase, uint32_t AClasse, uint32_t APeriode) {
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const uint32_t relation = relations.ChercherParClasseEtPeriode(AClasse, APeriode);
  return relations.ArticleExiste(relation) ? relations.Donnees(relation).Coefficient : KNoteUn;
}

}  // namespace

// The scale the averages are computed on, or 20 when the base has no calculation requests.
// Assessments are compared with it to decide whether their own scale must be printed.
TypeNote BaremeNotationReleve(TBaseXi& ABase) {
  const auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  return calcul ? calcul->BaremeCalcul() : ComposerNote(20, 0);
}

// Decides whether a line deserves printing, from the most general reason to the most specific:
// zero coefficient, no assessment, no grade, then the kinds of grade. The first case that applies
// settles the answer, so a zero coefficient without its option hides even a line full of grades.
bool LigneReleveImprimable(TBaseXiMrv& ABase, const TypeAffichageService& ALigne, uint32_t AEleve) {
  auto& services = TableDeBase<TXiService>(ABase);
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  const TGardeLignesCourantes garde(eleves, services);
  // The counting calls below take no pupil argument, so the pupil has to be the current row before
  // they run.
  eleves.Courant().Acceder(AEleve);
  const bool matiere = services.ArticleOuDefaut(ALigne.NumeroService).GenreService == GS_Matiere;
  const TypeOptionsImpressionServiceReleve& options =
      ParametresDeBase<TParametresImpression>(ABase).GetOptionsImpressionServiceReleve(matiere ? 0
                                                                                               : 1);
  // A subject weighs in the general average, a sub-service in its subject's average, hence the two
  // coefficients.
  const uint16_t coefficient = matiere ? ALigne.CoefficientGeneral : ALigne.CoefficientMatiere;
  if (coefficient == 0 && !options.Contient(OISR_CoeffNul)) return false;
  const uint32_t service = ALigne.NumeroService;
  // A line without assessments also has no grades, so this test must precede the next one or
  // OISR_SansDevoir would never be consulted.
  if (NombreDevoirsService(ABase, service, nullptr) <= 0) return options.Contient(OISR_SansDevoir);
  if (NombreDevoirsNotesEleve(ABase, service, nullptr) <= 0)
    return options.Contient(OISR_AucuneNotation);
  // One numeric grade is enough to print the line, whatever the options say.
  if (NombreDevoirsNoteNumeriqueEleve(ABase, service, nullptr) > 0) return true;
  // Here the pupil has no numeric grade. One kind that is both present and allowed suffices: with
  // one absence and one exemption, the line prints if either OISR_Absent or OISR_Dispense is set.
  return (options.Contient(OISR_Absent) && NombreDevoirsAbsentEleve(ABase, service, nullptr) > 0) ||
         (options.Contient(OISR_NonNote) &&
          NombreDevoirsNonNoteEleve(ABase, service, nullptr) > 0) ||
         (options.Contient(OISR_Dispense) &&
          NombreDevoirsDispenseEleve(ABase, service, nullptr) > 0) ||
         (options.Contient(OISR_Inapte) && NombreDevoirsInapteEleve(ABase, service, nullptr) > 0) ||
         (options.Contient(OISR_NonRendu) &&
          NombreDevoirsNonRenduEleve(ABase, service, nullptr) > 0);
}

// Returns a reference to the pointer itself, so that a caller can install its own record or put
// the previous one back. The pointer does not own the record: nothing here deletes it.
TypeInfosAffichageReleve*& InfosAffichageReleveCourantes() {
  static TypeInfosAffichageReleve* infos = nullptr;
  return infos;
}

// Drops both tables and resets the counters and flags drawn from them. The model, the class
// number, the period coefficients and the general averages keep their values.
void LibererTablesReleve() {
  TypeInfosAffichageReleve* infos = InfosAffichageReleveCourantes();
  if (!infos) return;
  infos->AppreciationReleve.clear();
  infos->TableAffichageReleveService.reset();
  infos->TableAffichageReleveNote.reset();
  TypeInfosReleve& releve = infos->InfosReleve;
  releve.NombreMaxDevoirs = releve.NombreTotalDevoirs = 0;
  releve.ColonnesMoyennesAffichees = 0;
  releve.NbColonnesMoyennesAffichees = 0;
  releve.IlyaLesMoyennesInfSup = releve.IlyaDesSousServices = false;
  releve.IlyaDesNotesAutresQueSur20 = releve.IlyaDesCoefficientsAutresQue1 = false;
  releve.NombreDJAbsences = 0;
  releve.NombreRetards = releve.NombrePunitions = releve.NombreSanctions = 0;
  releve.StrNbrAbsences.clear();
  releve.AbrevPeriode = "T";
}

// Frees first, so that no line or cell of an earlier build survives into the new one. The three
// period coefficients start equal, and ConstruireReleve overwrites those of the periods it shows.
void CreerTablesReleve() {
  TypeInfosAffichageReleve* infos = InfosAffichageReleveCourantes();
  if (!infos) return;
  LibererTablesReleve();
  infos->TableAffichageReleveService = CreerPossede<TXiAffichageReleveService>();
  infos->TableAffichageReleveNote = CreerPossede<TXiAffichageReleveNote>();
  infos->CoefficientPeriode = {256, 256, 256};
}

// The class's own model when it exists, otherwise the predefined standard one. An unknown class
// goes through number 0 and takes the same fallback.
uint32_t MaquetteReleveDeClasse(TBaseXiMrv& ABase, uint32_t AClasse) {
  auto& maquettes = TableDeBase<TXiMaquetteReleve>(ABase);
  auto& classes = TableDeBase<TXiClasse>(ABase);
  const uint32_t propre =
      classes.ArticleExiste(AClasse) ? classes.NumeroMaquetteReleve(AClasse) : 0;
  if (maquettes.ArticleExiste(propre)) return propre;
  return maquettes.ChercherParOrigine(OCMR_Pre_Standard);
}

// Copies the model into the record and derives the set of average columns from it, one bit per
// column. ConstruireReleve reads these bits to choose which averages to compute, so this must run
// before its line loop; it also zeroes the counts and flags that loop accumulates.
void EnTeteReleve(TBaseXiMrv& ABase, TypeInfosAffichageReleve& AInfos, uint32_t AClasse,
                  uint32_t AEleve) {
  TypeInfosReleve& releve = AInfos.InfosReleve;
  auto& maquettes = TableDeBase<TXiMaquetteReleve>(ABase);
  const uint32_t maquette = MaquetteReleveDeClasse(ABase, AClasse);
  if (maquettes.ArticleExiste(maquette)) {
    releve.Maquette = maquettes.Donnees(maquette);
    releve.NombreMaxDevoirs = releve.NombreTotalDevoirs = 0;
    releve.IlyaDesNotesAutresQueSur20 = releve.IlyaDesCoefficientsAutresQue1 = false;
    releve.AfficherMoyenneClasse = releve.Maquette.AfficherMoyenneClasse;
    auto& eleves = TableDeBase<TXiEleve>(ABase);
    releve.Redoublant =
        eleves.ArticleExiste(AEleve) && eleves.Donnees(AEleve).ScolariteActive.Redoublant;
  }
  const TypeMaquetteReleve& modele = releve.Maquette;
  const TContexteNotation& contexte = TContexteNotation::Instance();
  const TypeGenreNotation genre = TableDeBase<TXiClasse>(ABase).GenreNotation(AClasse);
  uint8_t colonnes = 0;
  // Period columns need all three conditions: the whole year is chosen, the model asks for them,
  // and the class is divided into periods. They replace the pupil and class average columns
  // instead of joining them.
  const bool anneeParPeriodes = contexte.ChoixNotationCourant == AnneeComplete &&
                                modele.AfficheMoyennesAnneeEtPeriode && genre != Annuelle;
  if (anneeParPeriodes) {
    // A semester class gets three columns (year, periods 1 and 2), any other class here four, with
    // period 3.
    colonnes = (1 << CMR_MoyenneAnnuelle) | (1 << CMR_Periode1) | (1 << CMR_Periode2);
    if (genre != Semestrielle) colonnes |= 1 << CMR_Periode3;
  } else {
    if (modele.AfficherMoyenneDevoirs) colonnes |= 1 << CMR_MoyenneEleve;
    if (modele.AfficherMoyenneClasse) colonnes |= 1 << CMR_MoyenneClasse;
  }
  // Lowest and highest averages are never shown for the whole year, so they cannot appear beside
  // the period columns.
  releve.IlyaLesMoyennesInfSup =
      modele.AfficheMoyennesInfEtSup && contexte.ChoixNotationCourant != AnneeComplete;
  if (releve.IlyaLesMoyennesInfSup) colonnes |= (1 << CMR_MoyenneInf) | (1 << CMR_MoyenneSup);
  releve.ColonnesMoyennesAffichees = colonnes;
  releve.AbrevPeriode = genre == Semestrielle ? "S" : "T";
  releve.GenreNotationClasse = genre;
  releve.IlyaDesSousServices = false;
  // Counted from the bits, so it must follow the last change to colonnes.
  releve.NbColonnesMoyennesAffichees = std::popcount(colonnes);
}

// Fills the tables for one pupil in one class. It lists the class's services, measures the grade
// area, then creates for each kept service a line and its cells, and finally spreads the teacher
// display over each subject. Visibility for printing is only recorded here; OrdonnerReleve applies
// it.
void ConstruireReleve(TBaseXiMrv& ABase, uint32_t AClasse, uint32_t AEleve,
                      bool AAppreciationsSurUneLigne, TDateTime ADateMax,
                      const TDroitsUtilisateurBulletin& AUtilisateur) {
  TypeInfosAffichageReleve* infos = InfosAffichageReleveCourantes();
  if (!infos) return;
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  auto& classes = TableDeBase<TXiClasse>(ABase);
  auto& services = TableDeBase<TXiService>(ABase);
  auto& devoirs = TableDeBase<TXiDevoir>(ABase);
  auto& notes = TableDeBase<TXiNoteDEleve>(ABase);
  auto* masques = TableDeBaseSiPresente<TXiMasqueNote>(ABase);
  const TGardeLignesCourantes garde(eleves, classes, services);
  eleves.Courant().Acceder(AEleve);
  classes.Courant().Acceder(AClasse);
  CreerTablesReleve();

  // This temporary record is not passed to the calls that fill it: the guard makes it the current
  // one, so it has to be set up before them. It lives only as long as this function.
  TypeInfosAffichageService affichage;
  const TGardeInfosAffichageService gardeAffichage(affichage);
  InitialiserAffichageServices(ABase);
  const uint32_t selection[] = {AEleve};
  ConstruireAffichageServicesSimple(ABase, GL_Eleve, selection, AClasse, true);
  infos->NumeroClasseReleve = AClasse;
  infos->NumeroMaquetteReleve = MaquetteReleveDeClasse(ABase, AClasse);
  // Must come after CreerTablesReleve, which clears the columns and flags set here, and before
  // anything below reads the model or the columns.
  EnTeteReleve(ABase, *infos, AClasse, AEleve);
  infos->MasquerAutresAppreciations = AUtilisateur.MasquerAutresAppreciations(AClasse);
  TypeInfosReleve& releve = infos->InfosReleve;
  const TypeMaquetteReleve& modele = releve.Maquette;
  const bool ordreBulletin = modele.AppliquerOrdreMatiereBulletin;
  if (!affichage.TableAffichageService) return;
  TXiAffichageService& lignesService = *affichage.TableAffichageService;

  // Record numbers in display order. Ranks stored in the lines are positions in this list counted
  // from 1, so the record of rank r is ordre[r - 1].
  std::vector<uint32_t> ordre;
  auto& courant = lignesService.Courant();
  for (bool ok = courant.AccederAuPremier(*lignesService.IndexTri()); ok;
       ok = courant.Avancer(*lignesService.IndexTri()))
    ordre.push_back(courant.NumeroArticleCourant());
  auto avecSousServices = [](const TypeAffichageService& ALigne) {
    return ALigne.NombreSousServices > 0 || ALigne.NombreServicesRattaches > 0;
  };

  // The width of the grade area.
  for (uint32_t numero : ordre) {
    // A main line split into sub-services has no grades of its own to print, so it only raises the
    // flag; the other lines widen the area to the largest number of assessments met. In report
    // card order, a subject that hides its sub-subjects counts as an ordinary line.
    const TypeAffichageService& ligne = lignesService.Donnees(numero);
    const TypeService service = services.ArticleOuDefaut(ligne.NumeroService);
    if (ligne.EstInfo && avecSousServices(ligne) &&
        (!ordreBulletin || service.AfficherSousMatiere)) {
      releve.IlyaDesSousServices = true;
    } else if (ordreBulletin || service.VisibleDansReleve) {
      releve.NombreMaxDevoirs =
          std::max(releve.NombreMaxDevoirs, static_cast<int32_t>(ligne.NombreDevoirs));
      releve.NombreTotalDevoirs =
          std::max(releve.NombreTotalDevoirs, static_cast<int32_t>(ligne.NombreDevoirsService));
    }
  }

  const TypeNote bareme = BaremeNotationReleve(ABase);
  auto* requetesEleves = ABase.Requetes<TRequetesEleve>();
  auto* requetesServices = ABase.Requetes<TRequetesServiceNotation>();
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationService>(ABase);
  auto& appreciations = TableDeBase<TXiAppreciation>(ABase);
  const uint32_t periode = TContexteNotation::Instance().NumeroPeriodeNotationCourante;
  TXiAffichageReleveService& lignes = *infos->TableAffichageReleveService;
  TXiAffichageReleveNote& cellules = *infos->TableAffichageReleveNote;
  // The whole year by periods: each grade tells its period (1 to 3) and each line has the
  // pupil's average of every period and of the year.
  const bool parPeriodes = releve.ColonneAffichee(CMR_Periode1);
  // Stays empty when the period columns are absent, so the loop below then does nothing and no
  // coefficient is marked for display.
  const std::vector<uint32_t> periodesDuGenre =
      parPeriodes ? PeriodesDuGenreReleve(ABase, releve.GenreNotationClasse)
                  : std::vector<uint32_t>{};
  const size_t nombrePeriodes = releve.ColonneAffichee(CMR_Periode3) ? 3 : 2;
  std::vector<uint32_t> periodesAffichees;
  infos->AfficherCoefficientsPeriode = false;
  for (size_t k = 0; k < periodesDuGenre.size() && k < nombrePeriodes; ++k) {
    periodesAffichees.push_back(periodesDuGenre[k]);
    infos->CoefficientPeriode[k] = CoefficientPeriodeReleve(ABase, AClasse, periodesDuGenre[k]);
    // Coefficients are worth showing only if they differ from the first: 1, 1, 2 raises the flag
    // at the third period, while 2, 2, 2 leaves it down.
    if (infos->CoefficientPeriode[k] != infos->CoefficientPeriode[0])
      infos->AfficherCoefficientsPeriode = true;
  }
  auto& liensDevoirs = TableDeBase<TXiRelationDevoirService>(ABase);
  // The rank among the shown periods of the first of the assessment's periods that is one.
  const auto periodeDuDevoir = [&](uint32_t ADevoir) -> uint32_t {
    for (uint32_t periodeDevoir : liensDevoirs.ListerPeriodesDuDevoir(ADevoir))
      for (size_t k = 0; k < periodesAffichees.size(); ++k)
        if (periodesAffichees[k] == periodeDevoir) return static_cast<uint32_t>(k + 1);
    // The assessment belongs to none of the shown periods. The year's average also carries 0, and
    // EstDevoir tells the two kinds of cell apart.
    return 0;
  };
  // The last two hold the latest main line met, which the sub-lines after it refer to.
  uint32_t rang = 0, rangInfo = 0, serviceInfo = 0;
  for (uint32_t numero : ordre) {
    // Counted before any line is skipped, so that the rank keeps matching the position in ordre.
    ++rang;
    const TypeAffichageService ligne = lignesService.Donnees(numero);
    // Noted even when this main line is dropped below, since its sub-lines still need its rank and
    // service.
    if (ligne.EstInfo) {
      rangInfo = rang;
      serviceInfo = ligne.NumeroService;
    }
    const TypeService service = services.ArticleOuDefaut(ligne.NumeroService);
    // In report card order a subject appears either as its main line or through its sub-subjects,
    // depending on AfficherSousMatiere, so the same grades are not shown twice. In the statement's
    // own order, a main line with sub-services is dropped and its sub-lines are kept.
    bool faite = true;
    if (ligne.EstInfo && avecSousServices(ligne)) {
      faite = ordreBulletin && !service.AfficherSousMatiere;
    } else if (!ligne.EstInfo && ordreBulletin && service.GenreService == GS_SousMatiere) {
      faite = services.ArticleOuDefaut(services.GetServicePere(ligne.NumeroService))
                  .AfficherSousMatiere;
    }
    if (!faite) continue;

    TypeAffichageReleveService rangee;
    rangee.RangAffichageServiceInfo = rangInfo;
    rangee.RangAffichageService = rang;
    rangee.NumeroService = ligne.NumeroService;
    rangee.NumeroServiceInfo = serviceInfo;
    // The subject's rank, the order of lines without an order of their own.
    rangee.ValeurTriInfo = static_cast<int32_t>(
        lignesService.Donnees(rangInfo != 0 ? ordre[rangInfo - 1] : numero).RangMatiere);
    // The row is created early because the cells need its number. From here on rangee is a working
    // copy, written back at the end of the loop; it takes the stored Ident first, otherwise that
    // final write would replace it with the copy's old value.
    const uint32_t numeroRangee = lignes.Creer(rangee);
    rangee.Ident = lignes.Donnees(numeroRangee).Ident;

    // Takes the cell by value, so a caller may change its own and add it again. NombreNotes counts
    // averages as well as assessments, and AccederCelluleNote relies on it as its upper bound.
    auto ajouter = [&](TypeAffichageReleveNote ACellule) {
      ACellule.RangAffichageReleveService = numeroRangee;
      cellules.Creer(ACellule);
      ++rangee.NombreNotes;
    };
    // The pupil's graded assessments of the line, in the class at their date.
    services.Courant().Acceder(ligne.NumeroService);
    // The callback returns false on every path, after a skip as after an added cell, because the
    // walk must go on to the last assessment. An ADateMax of 0 sets no limit. Dates are floored to
    // drop the time of day: with a cut-off of 45000, an assessment at 45000.6 is kept and one at
    // 45001.0 is left out.
    PourChaqueDevoirDuService(
        ABase,
        [&](TBaseXi&, void*) {
          const uint32_t devoir = devoirs.Courant().NumeroArticleCourant();
          const TypeDevoir& leDevoir = devoirs.Donnees(devoir);
          if (requetesEleves &&
              !requetesEleves->EleveDansClasseALaDate(AEleve, AClasse, leDevoir.DateDevoir))
            return false;
          // The walk's current service: the line's own or one of its sub-services.
          if (requetesServices &&
              !requetesServices->EleveSuitLeServiceALaDate(
                  AEleve, services.Courant().NumeroArticleCourant(), leDevoir.DateDevoir, 0))
            return false;
          // Nothing dated or published after the cut-off day.
          if (ADateMax != 0 && (std::floor(leDevoir.DatePublication) > ADateMax ||
                                std::floor(leDevoir.DateDevoir) > ADateMax))
            return false;
          // Without a grade record for this pupil the assessment gets no cell, so it leaves no gap
          // in the line.
          const uint32_t note = notes.ChercherNote(devoir, AEleve);
          if (note == 0) return false;
          TypeAffichageReleveNote cellule;
          cellule.EstDevoir = true;
          cellule.DateDevoir = leDevoir.DateDevoir;
          cellule.BaremeDevoir = leDevoir.Bareme;
          cellule.EstFacultatif = leDevoir.Facultatif;
          cellule.Coefficient = leDevoir.Coefficient;
          cellule.CommentaireDevoir = leDevoir.Commentaire.substr(0, 20);
          if (parPeriodes) cellule.NumeroPeriodeNotation = periodeDuDevoir(devoir);
          cellule.Note = notes.Donnees(note).Note;
          // A masked grade shows its mask, starred.
          if (masques) {
            if (const uint16_t masque = masques->ValeurMasqueDeNote(note);
                masque != TXiMasqueNote::kSansValeur) {
              cellule.Note = masque;
              // This flag is what makes TexteNote add the star; the mask itself is not kept in the
              // cell.
              cellule.CompteZeroDansMoyenne = true;
            }
          }
          // Compared with the calculation scale, not with a fixed 20: if averages are computed out
          // of 10, an assessment out of 10 is not counted.
          if (cellule.BaremeDevoir != bareme) ++rangee.NombreBaremesAutresQue20;
          if (cellule.Coefficient != KNoteUn) ++rangee.NombreCoefficientsAutresQue1;
          ajouter(cellule);
          return false;
        },
        nullptr, nullptr, false);
    // Accumulated over the lines: one assessment anywhere is enough to raise the flag for the
    // whole statement.
    releve.IlyaDesNotesAutresQueSur20 =
        releve.IlyaDesNotesAutresQueSur20 || rangee.NombreBaremesAutresQue20 > 0;
    releve.IlyaDesCoefficientsAutresQue1 =
        releve.IlyaDesCoefficientsAutresQue1 || rangee.NombreCoefficientsAutresQue1 > 0;

    // Reused by each calculation below; only the net value is printed. These calls return hyper,
    // nette, brute, whereas the general averages use brute, hyper, nette, and since all three
    // share one type the compiler would not notice a swap.
    TypeNote hyper = 0, nette = 0, brute = 0;
    if (releve.ColonneAffichee(CMR_MoyenneEleve)) {
      CalculerMoyennesServiceDuContexte(ABase, ligne.NumeroService, 0, AClasse, hyper, nette, brute,
                                        ADateMax);
      TypeAffichageReleveNote cellule;
      cellule.NumeroPeriodeNotation = periode;
      cellule.BaremeDevoir = bareme;
      cellule.Note = nette;
      ajouter(cellule);
    }
    if (parPeriodes) {
      // The period averages, then the year's: their mean weighted by the period coefficients.
      const auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
      TypeTableauDeNotes annee;
      for (size_t k = 0; k < periodesAffichees.size(); ++k) {
        // The period is given explicitly here, while the single pupil average above follows the
        // current context.
        CalculerMoyennesEleveServiceDePeriode(ABase, AEleve, ligne.NumeroService, 0, AClasse,
                                              ADateMax, hyper, nette, brute, ParPeriode,
                                              periodesAffichees[k]);
        TypeAffichageReleveNote cellule;
        // Holds the rank 1 to 3, as the assessments do in this mode, and not the period's record
        // number that the other average cells carry.
        cellule.NumeroPeriodeNotation = static_cast<uint32_t>(k + 1);
        cellule.BaremeDevoir = bareme;
        cellule.Note = nette;
        ajouter(cellule);
        // A period without a numeric average is left out of the mean instead of counting as zero:
        // 12 with coefficient 1, nothing, then 15 with coefficient 2 give (12 + 30) / 3 = 14,
        // before rounding.
        if (calcul && EstNoteNumerique(nette))
          calcul->AjouterNote(annee, nette, infos->CoefficientPeriode[k], false, false, false,
                              calcul->BaremeCalcul(), false);
      }
      // The year's average is rounded as the service's settings for the current period say, and
      // not at all when there are none.
      const uint32_t reglageAnnee =
          reglages.ChercherParPeriodeEtService(periode, ligne.NumeroService);
      const TypeArrondiNote arrondi = reglages.ArticleExiste(reglageAnnee)
                                          ? reglages.Donnees(reglageAnnee).Arrondi
                                          : TypeArrondiNote::PasDArrondi;
      TypeAffichageReleveNote cellule;
      cellule.NumeroPeriodeNotation = 0;
      cellule.BaremeDevoir = bareme;
      cellule.Note = calcul ? calcul->CalculerMoyenne(annee, true, KNoteUn, KNoteUn, arrondi)
                            : KNoteSansValeur;
      ajouter(cellule);
    }
    // One calculation serves three columns: the net class average, and the table of averages from
    // which the lowest and highest are taken. It therefore runs even if only one of them is shown.
    if (releve.ColonneAffichee(CMR_MoyenneClasse) || releve.IlyaLesMoyennesInfSup) {
      TypeTableauDeNotes tableau;
      int32_t rangClasse = 0;
      CalculerMoyennesClasseService(ABase, ligne.NumeroService, 0, true, &tableau, rangClasse,
                                    hyper, nette, brute, ADateMax);
      // The same cell is added up to three times with a new grade; the two special period numbers
      // are what distinguish the lowest and highest averages from the class average.
      TypeAffichageReleveNote cellule;
      cellule.EstUneMoyenneClasse = true;
      cellule.NumeroPeriodeNotation = periode;
      cellule.BaremeDevoir = bareme;
      if (releve.ColonneAffichee(CMR_MoyenneClasse)) {
        cellule.Note = nette;
        ajouter(cellule);
      }
      if (releve.IlyaLesMoyennesInfSup) {
        const auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
        cellule.NumeroPeriodeNotation = KPeriodeMoyenneInf;
        cellule.Note = calcul ? calcul->NoteLaPlusBasse(tableau) : KNoteSansValeur;
        ajouter(cellule);
        cellule.NumeroPeriodeNotation = KPeriodeMoyenneSup;
        cellule.Note = calcul ? calcul->NoteLaPlusHaute(tableau) : KNoteSansValeur;
        ajouter(cellule);
      }
    }
    if (modele.AfficherAppreciations) {
      // The condition covers both tests: the line's own service is used if appraisals go by
      // sub-service or if this is a main line. Otherwise the sub-lines of a subject all show the
      // appraisal of its main service.
      const uint32_t sujet = modele.AfficherAppreciationParSousService || ligne.EstInfo
                                 ? ligne.NumeroService
                                 : serviceInfo;
      const uint32_t appreciation =
          appreciations.ChercherAppreciation(AEleve, AClasse, sujet, periode, 0);
      rangee.AppreciationReleveEditable =
          AUtilisateur.PeutSaisirAppreciationsService(sujet, AClasse, AEleve);
      // Hides only the text: a user restricted to their own appraisals still gets the line, with
      // an empty list, unless they teach the service.
      const bool masquee = infos->MasquerAutresAppreciations &&
                           !services.EstProfesseurDuService(sujet, AUtilisateur.Professeur());
      if (appreciation != 0 && !masquee)
        rangee.ListeChaineAppreciationService = LignesAppreciation(
            appreciations.Donnees(appreciation).Intitule, AAppreciationsSurUneLigne);
    }
    const TypeService pere = services.ArticleOuDefaut(serviceInfo);
    // The teacher is named only where it differs from the main service's; the pass after this loop
    // extends that to the rest of the subject.
    rangee.AfficherProfesseur = service.NumeroProfesseur != pere.NumeroProfesseur;
    rangee.NumeroProfesseur = static_cast<int32_t>(service.NumeroProfesseur);
    rangee.EstEnCoEnseignement = service.EstEnCoEnseignement;
    const uint32_t reglage = reglages.ChercherParPeriodeEtService(periode, ligne.NumeroService);
    rangee.UniquementNotesSupA10 =
        reglages.ArticleExiste(reglage) && reglages.Donnees(reglage).UniquementNotesSupA10;
    // Stored on the line without filtering, so the same build can serve the screen and the
    // printer.
    rangee.VisibleImpression = LigneReleveImprimable(ABase, ligne, AEleve);
    // Writes back everything gathered since the row was created, including NombreNotes, without
    // which AccederCelluleNote would refuse the cells.
    lignes.Modifier(numeroRangee, rangee);
  }
  // A line whose teacher differs from its service's shows the teacher on every line of it.
  std::vector<uint32_t> numeros;
  // The numbers are copied first so that the rows are not modified during a walk of the table.
  for (uint32_t numero : lignes) numeros.push_back(numero);
  for (uint32_t numero : numeros) {
    const TypeAffichageReleveService rangee = lignes.Donnees(numero);
    if (!rangee.AfficherProfesseur) continue;
    // With a main teacher A and sub-lines taught by B and A, the first is flagged by the build and
    // the second here, so that the reader does not credit B with both. Lines are matched by the
    // rank of their main line, so the flag never leaves its subject, and the order of the pass
    // does not matter.
    for (uint32_t autre : numeros) {
      TypeAffichageReleveService meme = lignes.Donnees(autre);
      if (meme.RangAffichageServiceInfo != rangee.RangAffichageServiceInfo ||
          meme.AfficherProfesseur)
        continue;
      meme.AfficherProfesseur = true;
      lignes.Modifier(autre, meme);
    }
  }
}

// Sets the ranks and the visibility of lines already built. Sort values come from the main
// service's record, not the line's own, so that lines of one subject receive the same ones and
// stay together.
void OrdonnerReleve(TBaseXiMrv& ABase, bool AAppliquerVisibiliteImpression) {
  TypeInfosAffichageReleve* infos = InfosAffichageReleveCourantes();
  if (!infos || !infos->TableAffichageReleveService) return;
  auto& services = TableDeBase<TXiService>(ABase);
  TXiAffichageReleveService& lignes = *infos->TableAffichageReleveService;
  const bool ordreBulletin = infos->InfosReleve.Maquette.AppliquerOrdreMatiereBulletin;
  std::vector<uint32_t> numeros;
  for (uint32_t numero : lignes) numeros.push_back(numero);
  bool sousServices = false;
  for (uint32_t numero : numeros) {
    TypeAffichageReleveService ligne = lignes.Donnees(numero);
    const TypeService info = services.ArticleOuDefaut(ligne.NumeroServiceInfo);
    if (ordreBulletin) {
      ligne.RangRegroupement = static_cast<int32_t>(info.OrdreRegroupement);
      ligne.RangDansRegroupement = static_cast<int32_t>(info.OrdreDansRegroupement);
      // This rank is the super-subject's record number, which TexteSurMatiereReleve uses to find
      // the label.
      ligne.RangSurMatiere = static_cast<int32_t>(info.NumeroSurMatiere);
      // Discards the subject rank set by the build, as the grouping ranks decide the order here.
      ligne.ValeurTriInfo = 0;
      ligne.EstVisible = !AAppliquerVisibiliteImpression || ligne.VisibleImpression;
    } else {
      // An order of 0 means none was given, and the line keeps the subject rank set by the build.
      if (info.OrdreDansReleve != 0)
        ligne.ValeurTriInfo = static_cast<int32_t>(info.OrdreDansReleve);
      // The service's own visibility setting counts only in the statement's order; report card
      // order ignores it.
      ligne.EstVisible =
          info.VisibleDansReleve && (!AAppliquerVisibiliteImpression || ligne.VisibleImpression);
      ligne.RangRegroupement = ligne.RangDansRegroupement = 0;
      ligne.RangSurMatiere = 0;
    }
    if (ligne.EstVisible && ligne.NumeroService != ligne.NumeroServiceInfo) sousServices = true;
    lignes.Modifier(numero, ligne);
  }
  // With the print filter on, the flag is recomputed from visible lines, since all the sub-lines
  // may have been hidden. Without it, the build's value stands.
  if (AAppliquerVisibiliteImpression) infos->InfosReleve.IlyaDesSousServices = sousServices;
}

// Needs the record but not its tables, so it may run before or after the build. The pupil and the
// class are made current because the class calculation takes no class argument.
void CalculerMoyennesGeneralesReleve(TBaseXiMrv& ABase, uint32_t AClasse, uint32_t AEleve,
                                     TDateTime ADateMax) {
  TypeInfosAffichageReleve* infos = InfosAffichageReleveCourantes();
  if (!infos) return;
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  auto& classes = TableDeBase<TXiClasse>(ABase);
  const TGardeLignesCourantes garde(eleves, classes);
  eleves.Courant().Acceder(AEleve);
  classes.Courant().Acceder(AClasse);
  TypeNote brute = 0, hyper = 0, nette = 0;
  CalculerMoyennesGeneralesDeLEleve(ABase, AEleve, AClasse, brute, hyper, nette, ADateMax);
  // Saved at once, because the class calculation below overwrites the same variable.
  infos->MoyenneGeneraleNetteEleve = nette;
  int32_t rang = 0;
  CalculerMoyennesGeneralesClasseCourante(ABase, 0, AEleve, brute, rang, hyper, nette, ADateMax);
  infos->MoyenneGeneraleNetteClasse = nette;
}

std::string TexteSurMatiereReleve(TBaseXiMrv& ABase, const TypeAffichageReleveService& ALigne) {
  auto& surMatieres = TableDeBase<TXiSurMatiere>(ABase);
  const auto numero = static_cast<uint32_t>(ALigne.RangSurMatiere);
  // Outside report card order OrdonnerReleve sets the rank to 0, so no super-subject is shown.
  return ALigne.RangSurMatiere > 0 && surMatieres.ArticleExiste(numero)
             ? surMatieres.Donnees(numero).Libelle
             : std::string{};
}

// Walks the grouping index, so OrdonnerReleve should have set the ranks first. The result holds
// copies, which outlive a later release of the tables but do not follow later changes to them.
std::vector<TypeAffichageReleveService> LignesReleve() {
  std::vector<TypeAffichageReleveService> resultat;
  TypeInfosAffichageReleve* infos = InfosAffichageReleveCourantes();
  if (!infos || !infos->TableAffichageReleveService) return resultat;
  TXiAffichageReleveService& lignes = *infos->TableAffichageReleveService;
  auto& courant = lignes.Courant();
  for (bool ok = courant.AccederAuPremier(*lignes.IndexRegroupement()); ok;
       ok = courant.Avancer(*lignes.IndexRegroupement()))
    resultat.push_back(lignes.Donnees(courant.NumeroArticleCourant()));
  return resultat;
}

// The line passed in is a copy that does not know its row number, so the row is found again
// through Ident, and cells are then selected by that number. Each call scans both tables; a caller
// needing several cells does better to keep the list.
std::vector<TypeAffichageReleveNote> CellulesLigneReleve(const TypeAffichageReleveService& ALigne) {
  std::vector<TypeAffichageReleveNote> resultat;
  TypeInfosAffichageReleve* infos = InfosAffichageReleveCourantes();
  if (!infos || !infos->TableAffichageReleveNote || !infos->TableAffichageReleveService)
    return resultat;
  TXiAffichageReleveService& lignes = *infos->TableAffichageReleveService;
  uint32_t numeroLigne = 0;
  for (uint32_t numero : lignes)
    if (lignes.Donnees(numero).Ident == ALigne.Ident) numeroLigne = numero;
  TXiAffichageReleveNote& cellules = *infos->TableAffichageReleveNote;
  auto& courant = cellules.Courant();
  for (bool ok = courant.AccederAuPremier(*cellules.IndexCellule()); ok;
       ok = courant.Avancer(*cellules.IndexCellule())) {
    const TypeAffichageReleveNote& cellule = cellules.Donnees(courant.NumeroArticleCourant());
    if (cellule.RangAffichageReleveService == numeroLigne) resultat.push_back(cellule);
  }
  return resultat;
}

// ANumero counts from 1, assessments and averages together. The second bound is needed because the
// count comes from the caller's copy, and the tables may have been emptied or rebuilt since.
std::optional<TypeAffichageReleveNote> AccederCelluleNote(const TypeAffichageReleveService& ALigne,
                                                          uint32_t ANumero) {
  if (ANumero == 0 || ANumero > ALigne.NombreNotes) return std::nullopt;
  const std::vector<TypeAffichageReleveNote> cellules = CellulesLigneReleve(ALigne);
  if (ANumero > cellules.size()) return std::nullopt;
  return cellules[ANumero - 1];
}

// Day, month and two-digit year: 5 March 2024 gives "05/03/24". Averages have no date and give an
// empty text.
std::string TexteDateNote(const TypeAffichageReleveNote& ACellule) {
  if (!ACellule.EstDevoir) return {};
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ACellule.DateDevoir, annee, mois, jour);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%02d", jour, mois, annee % 100);
  return texte;
}

// Printed only when the scale is unusual: with a calculation scale of 20, an assessment out of 10
// gives "/10" and one out of 20 gives nothing. Only whole units are written.
std::string TexteBaremeNote(TBaseXi& ABase, const TypeAffichageReleveNote& ACellule) {
  if (!ACellule.EstDevoir || ACellule.BaremeDevoir == BaremeNotationReleve(ABase)) return {};
  return "/" + std::to_string(UnitesNote(ACellule.BaremeDevoir));
}

// A coefficient of 1 is the normal case and stays silent, as do averages and non-numeric
// coefficients.
std::string TexteCoefficientNote(const TypeAffichageReleveNote& ACellule, bool AAffiche) {
  if (!AAffiche || !ACellule.EstDevoir || ACellule.Coefficient == KNoteUn ||
      !EstNoteNumerique(ACellule.Coefficient))
    return {};
  return TexteCoefficientReleve(ACellule.Coefficient);
}

std::string TexteCoefficientReleve(TypeNote ACoefficient) {
  return "Coef. " + ValeurCoefficientReleve(ACoefficient);
}

// Writes no needless decimals: 2.00 gives "2", 1.50 gives "1,5" and 1.05 gives "1,05". At most one
// final zero needs removing, because hundredths equal to zero skip the whole part.
std::string ValeurCoefficientReleve(TypeNote ACoefficient) {
  std::string texte = std::to_string(UnitesNote(ACoefficient));
  uint32_t centiemes = CentiemesNote(ACoefficient);
  if (centiemes != 0) {
    std::string decimales = {static_cast<char>('0' + centiemes / 10),
                             static_cast<char>('0' + centiemes % 10)};
    if (decimales.back() == '0') decimales.pop_back();
    texte += std::string(KParametresFormatFrancais.SeparateurDecimal) + decimales;
  }
  return texte;
}

std::string TexteNote(TBaseXi& ABase, const TypeAffichageReleveService& ALigne,
                      const TypeAffichageReleveNote& ACellule) {
  std::string texte = TexteNoteBulletin(ABase, ACellule.Note);
  // Added before the parentheses, so a starred grade in parentheses reads "(7,50*)".
  if (ACellule.CompteZeroDansMoyenne) texte += "*";
  // At most half its own scale, compared in hundredths.
  const bool sousLaMoitie = EstNoteNumerique(ACellule.Note) &&
                            2 * EnCentiemes(ACellule.Note) <= EnCentiemes(ACellule.BaremeDevoir);
  // Parentheses mark a grade that brings nothing because it does not exceed half its scale: 10 out
  // of 20 gets them (2 x 1000 <= 2000), 10.01 does not, and 5 out of 10 does. Averages never get
  // them, even on a service that counts only grades above the half.
  if (ACellule.EstDevoir && (ACellule.EstFacultatif || ALigne.UniquementNotesSupA10) &&
      sousLaMoitie)
    texte = "(" + texte + ")";
  return texte;
}

// A sub-line shows the label of its main service, and a service attached to another shows that
// other one's subject. The long label is used only if it is filled in.
std::string TexteMatiereReleve(TBaseXiMrv& ABase, const TypeAffichageReleveService& ALigne,
                               bool ALibelleLong) {
  auto& services = TableDeBase<TXiService>(ABase);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  uint32_t service =
      ALigne.NumeroServiceInfo != 0 ? ALigne.NumeroServiceInfo : ALigne.NumeroService;
  if (const uint32_t rattachement = services.GetServiceRattachement(service); rattachement != 0)
    service = rattachement;
  const TypeMatiere matiere =
      matieres.ArticleOuDefaut(services.ArticleOuDefaut(service).NumeroMatiere);
  return ALibelleLong && !matiere.LibelleLong.empty() ? matiere.LibelleLong : matiere.Libelle;
}

namespace {

// The civility's abbreviation, a space and the name; the name alone without civility.
std::string NomProfesseurReleve(TBaseXiMrv& ABase, uint32_t AProfesseur) {
  // An unknown teacher gives an empty text, which TexteCoEnseignantsReleve relies on to skip the
  // entry.
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  if (!professeurs.ArticleExiste(AProfesseur)) return {};
  const TypeProfesseur& professeur = professeurs.Donnees(AProfesseur);
  auto& civilites = TableDeBase<TXiCivilite>(ABase);
  const std::string civilite = civilites.ArticleExiste(professeur.NumeroCivilite)
                                   ? civilites.Donnees(professeur.NumeroCivilite).Nom
                                   : std::string();
  return civilite.empty() ? professeur.Nom : civilite + " " + professeur.Nom;
}

// A line without a main service stands as its own.
uint32_t ServiceInfoReleve(const TypeAffichageReleveService& ALigne) {
  return ALigne.NumeroServiceInfo != 0 ? ALigne.NumeroServiceInfo : ALigne.NumeroService;
}

}  // namespace

// Depends on the flag set by ConstruireReleve, which is raised for a whole subject when one of its
// lines has a teacher other than the main one.
std::string TexteProfesseurReleve(TBaseXiMrv& ABase, const TypeAffichageReleveService& ALigne) {
  if (!ALigne.AfficherProfesseur) return {};
  return NomProfesseurReleve(ABase, static_cast<uint32_t>(ALigne.NumeroProfesseur));
}

// Names the main service's teacher whatever the line's display flag says.
std::string TexteProfesseurInfoReleve(TBaseXiMrv& ABase, const TypeAffichageReleveService& ALigne) {
  return NomProfesseurReleve(
      ABase, TableDeBase<TXiService>(ABase).GetProfesseur(ServiceInfoReleve(ALigne)));
}

// Co-teaching is read on the parent of the main service, and without it the text is empty. Names
// are joined by "/", and skipping empty ones avoids a stray separator.
std::string TexteCoEnseignantsReleve(TBaseXiMrv& ABase, const TypeAffichageReleveService& ALigne) {
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t pere = services.GetServicePere(ServiceInfoReleve(ALigne));
  if (!services.ArticleExiste(pere) || !services.Donnees(pere).EstEnCoEnseignement) return {};
  std::string texte;
  for (const uint32_t professeur : services.ListerProfesseursEnCoEnseignement(pere, true)) {
    const std::string nom = NomProfesseurReleve(ABase, professeur);
    if (nom.empty()) continue;
    texte += (texte.empty() ? "" : "/") + nom;
  }
  return texte;
}

bool AfficherProfResponsableReleve(TBaseXiMrv& ABase, const TypeAffichageReleveService& ALigne) {
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t service = ServiceInfoReleve(ALigne);
  return services.ArticleExiste(service) && services.Donnees(service).AfficherProfResponsable;
}

// Empty on a main line, whose subject is already given by TexteMatiereReleve.
std::string TexteSousMatiereReleve(TBaseXiMrv& ABase, const TypeAffichageReleveService& ALigne) {
  auto& services = TableDeBase<TXiService>(ABase);
  if (ALigne.NumeroService == ServiceInfoReleve(ALigne) ||
      !services.ArticleExiste(ALigne.NumeroService))
    return {};
  const TypeService& service = services.Donnees(ALigne.NumeroService);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  // A sub-line can itself be a full subject, and its number then refers to the subject table. For
  // other genres the same field is looked up among the sub-subjects, so the genre must be tested
  // first.
  if (service.GenreService == GS_Matiere) return matieres.Libelle(service.NumeroMatiere);
  const std::string libelle =
      TableDeBase<TXiSousMatiere>(ABase).ArticleOuDefaut(service.NumeroMatiere).Libelle;
  // A sub-subject with the same label as its subject is left blank so that the name is not printed
  // twice.
  return libelle == matieres.Libelle(services.GetMatiere(ALigne.NumeroService)) ? std::string()
                                                                                : libelle;
}

// Reads the value stored by CalculerMoyennesGeneralesReleve, which must have run for this pupil;
// building or releasing the tables does not refresh it.
std::string TexteMoyenneGeneraleReleve(TBaseXi& ABase) {
  TypeInfosAffichageReleve* infos = InfosAffichageReleveCourantes();
  return infos ? TexteNoteBulletin(ABase, infos->MoyenneGeneraleNetteEleve) : std::string();
}

std::string TexteMoyenneGeneraleClasseReleve(TBaseXi& ABase) {
  TypeInfosAffichageReleve* infos = InfosAffichageReleveCourantes();
  return infos ? TexteNoteBulletin(ABase, infos->MoyenneGeneraleNetteClasse) : std::string();
}

}  // namespace calvane
