/*
 * Builds the figures and lines that a report card prints, working on one shared record reached
 * through InfosAffichageBulletinCourantes. A caller makes a record current, creates its empty
 * tables, and fills in the pupil, the class, the grading scheme and the columns before asking for
 * averages. Blocks and their grade lines live in two linked tables: grouping lines are derived
 * from the main lines of the blocks, and the card's totals then run over the grade lines while
 * skipping the grouping ones. Most functions return early, with nothing or an empty value, when
 * the record or the table they need is absent. Several also read or move a table's current row, so
 * the order of calls matters.
 */
#include "web/impression/CvlAffBulletin.h"

#include <algorithm>
#include <cmath>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/moyennes/CacheMoyennesClasse.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The class's coefficient for the predefined period of that origin.
uint16_t CoefficientPeriodeClasse(TBaseXi& ABase, uint32_t AClasse,
                                  TypeOrigineCreationPeriodeNotation AOrigine) {
  // Two lookups chain here: the origin gives the predefined period, then class and period give the
  // relation row that carries the coefficient.
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const uint32_t periode = TableDeBase<TXiPeriodeNotation>(ABase).ChercherParOrigine(AOrigine);
  return relations.ArticleOuDefaut(relations.ChercherParClasseEtPeriode(AClasse, periode))
      .Coefficient;
}

// Feeds the pairs to the same calculation object, with the same final arguments, as
// MoyenneRegroupement. The year's mean of a grouping therefore follows the same rules as its other
// averages, and stays unrounded.
TypeNote MoyennePonderee(const TRequetesCalculMoyenne& ACalcul,
                         const std::vector<std::pair<TypeNote, uint16_t>>& ANotes) {
  TypeTableauDeNotes tableau;
  for (const auto& [note, coefficient] : ANotes)
    ACalcul.AjouterNote(tableau, note, coefficient, false, false, false, ACalcul.BaremeCalcul(),
                        false);
  return ACalcul.CalculerMoyenne(tableau, true, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
}

}  // namespace

// Returns a reference to the static pointer itself, so that TGardeInfosAffichageBulletin can
// assign through it and later put the former record back. The pointer owns nothing: the record
// must outlive the time it is current.
TypeInfosAffichageBulletin*& InfosAffichageBulletinCourantes() {
  static TypeInfosAffichageBulletin* courantes = nullptr;
  return courantes;
}

void CreerTablesBulletin() {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos) return;
  // The old tables all go before the first new one is made, so lines of a former card never sit
  // beside those of the new one. Row numbers kept from before this call no longer mean anything.
  LibererTablesBulletin();
  infos->TableServiceNotation = CreerPossede<TXiAffServiceNotation>();
  infos->TableAffichageBulletin = CreerPossede<TXiAffichageBulletin>();
  infos->TableAffichageApprGenerale = CreerPossede<TXiAffichageApprGenerale>();
  infos->TableAffichageOrientation = CreerPossede<TXiAffichageOrientation>();
  infos->TableAffichageStage = CreerPossede<TXiAffichageStage>();
}

void LibererTablesBulletin() {
  // The lines own their lists and grade arrays: they go with their table, whatever the number
  // of appraisal columns the template that built them had.
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  // Only the tables go; the averages, flags and pupil number in the record keep their values.
  // Resetting an empty pointer does nothing, so two calls in a row are the same as one.
  if (!infos) return;
  infos->TableServiceNotation.reset();
  infos->TableAffichageBulletin.reset();
  infos->TableAffichageApprGenerale.reset();
  infos->TableAffichageOrientation.reset();
  infos->TableAffichageStage.reset();
}

// Positions the grade-line table on a block's line by index. Since an index past the end still
// returns true, a caller cannot loop until false: it has to know the number of lines beforehand.
bool AccederLigneNotation(uint32_t AIndice, uint32_t ABloc) {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || !infos->TableServiceNotation) return false;
  TXiAffServiceNotation& table = *infos->TableServiceNotation;
  TypeServiceNotation cle;
  cle.NumeroAffichageBulletin = ABloc;
  const std::vector<uint32_t> lignes = table.IndexOrdre()->NumerosPourCle(cle, 1);
  if (lignes.empty()) {
    // Clears the current row, so that a caller ignoring the result does not go on reading the line
    // of another block.
    table.Courant().Acceder(0);
    return false;
  }
  // The index is clamped to the last line: in a block of three lines, index 1 gives the second,
  // while 2 and 5 both give the third.
  return table.Courant().Acceder(lignes[std::min<size_t>(AIndice, lignes.size() - 1)]);
}

// Looks for the line whose display service is 0, the mark that AjouterLigneRegroupement puts on
// grouping lines. On failure the function returns without selecting a row, unlike
// AccederLigneNotation, which clears the current one.
bool BlocAvecLigneRegroupement(uint32_t ABloc) {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || !infos->TableServiceNotation) return false;
  TXiAffServiceNotation& table = *infos->TableServiceNotation;
  TypeServiceNotation cle;
  cle.NumeroAffichageBulletin = ABloc;
  cle.NumeroAffichageService = 0;
  bool trouve = false;
  const int32_t rang = table.IndexLigne()->RangPourCle(cle, 2, trouve);
  const uint32_t numero = table.IndexLigne()->NumeroParRang(rang);
  if (numero == 0) return false;
  const TypeServiceNotation& ligne = table.Donnees(numero);
  // The row standing at the searched rank may belong to another block or be an ordinary line, so
  // both key fields are compared before it is accepted.
  if (ligne.NumeroAffichageBulletin != ABloc || ligne.NumeroAffichageService != 0) return false;
  return table.Courant().Acceder(numero);
}

// Turns the template's options into column bits, starting from all off. A class card and a pupil
// card give column 11 different meanings, hence the two branches; the columns set after them
// follow the same rule on both cards.
TypeColonnesBulletin ColonnesAfficheesBulletin(const TypeBulletin& AModele, bool AClasse,
                                               TypeOrigineCreationPeriodeNotation APeriode,
                                               bool AGestionECTS) {
  TypeColonnesBulletin colonnes;
  colonnes.set(0);
  const bool finDAnnee = APeriode == OCPN_Pre_Trimestre3 || APeriode == OCPN_Pre_Semestre2;
  // The count is tested before the flag: an entry past NombreAppreciations stays hidden even if
  // its Affiche flag is set, and the array is not read there.
  const auto appreciation = [&AModele](uint32_t AIndice) {
    return AIndice < AModele.NombreAppreciations && AModele.Appreciations[AIndice].Affiche;
  };
  if (AClasse) {
    // Column 11 holds the class statistics here, so one of the three options is enough to open it.
    // Column 12 stays off on a class card, as do rank, trend, reminders, points and credits.
    colonnes.set(11, AModele.AfficherMoyenneClasse || AModele.AfficherMoyenneSupInf_Classe ||
                         AModele.AfficherRepartitionMoyenne_Classe);
    for (size_t bit : {13, 14}) colonnes.set(bit, AModele.AfficherMoyenneSupInf_Classe);
    for (size_t bit : {15, 16, 17}) colonnes.set(bit, AModele.AfficherRepartitionMoyenne_Classe);
    // A class card always has the first appraisal column, whatever the template says about its
    // appraisals.
    colonnes.set(18);
  } else {
    colonnes.set(12, AModele.AfficherMoyenneClasse);
    colonnes.set(6, AModele.AfficherMoyenneAnnuelle && finDAnnee);
    colonnes.set(4, AModele.AfficherClassementEleve);
    colonnes.set(9, AModele.AfficherNbPointsEleve);
    colonnes.set(10, AModele.AfficherECTS && AGestionECTS);
    colonnes.set(11, AModele.AfficherMoyenneEleve);
    // The number of reminders follows the number of earlier periods. The second trimester and the
    // second semester open column 7 alone, the third trimester opens 7 and 8, and a first period
    // opens neither, nor the trend.
    if (finDAnnee || APeriode == OCPN_Pre_Trimestre2) {
      colonnes.set(5);
      colonnes.set(7);
    }
    colonnes.set(8, APeriode == OCPN_Pre_Trimestre3);
    for (size_t bit : {13, 14}) colonnes.set(bit, AModele.AfficherMoyenneInfSup);
    for (uint32_t i = 0; i < 3; ++i) colonnes.set(18 + i, appreciation(i));
  }
  colonnes.set(2, AModele.AfficherCoefficient);
  colonnes.set(3, AModele.AfficherNombreDevoirs);
  colonnes.set(1, AModele.AfficherVolumeHoraire);
  return colonnes;
}

// Prepares the period coefficients printed beside the reminders. They are worth showing only when
// they differ: 1, 1, 2 sets the flag, while 2, 2, 2 leaves it off, since equal weights change
// nothing in a mean.
void CalculerCoefficientsPeriode(TBaseXi& ABase, uint32_t AClasse, uint32_t APeriode) {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos) return;
  // Lowered before any of the exits below, so a record used for an earlier card does not keep its
  // flag. The coefficients themselves are not cleared, so they should be read only when the flag
  // is set.
  infos->AfficherCoefficientsPeriode = false;
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const TypeOrigineCreationPeriodeNotation origine = periodes.Donnees(APeriode).OrigineCreation;
  if (origine != OCPN_Pre_Trimestre3 && origine != OCPN_Pre_Semestre2) return;
  if (!TableDeBase<TXiBulletin>(ABase)
           .Donnees(relations.GetBulletin(AClasse, APeriode))
           .AfficherRappelMoyenne)
    return;
  const TypeGenreNotation genre = TableDeBase<TXiClasse>(ABase).GenreNotation(AClasse);
  std::vector<TypeOrigineCreationPeriodeNotation> origines;
  if (genre == Trimestrielle)
    origines = {OCPN_Pre_Trimestre1, OCPN_Pre_Trimestre2, OCPN_Pre_Trimestre3};
  else if (genre == Semestrielle)
    origines = {OCPN_Pre_Semestre1, OCPN_Pre_Semestre2};
  // With semesters only the first two entries are written, and the third keeps what it held. With
  // any other scheme the list is empty and the flag stays off.
  for (size_t i = 0; i < origines.size(); ++i) {
    infos->CoefficientPeriode[i] = CoefficientPeriodeClasse(ABase, AClasse, origines[i]);
    if (i > 0 && infos->CoefficientPeriode[i] != infos->CoefficientPeriode[0])
      infos->AfficherCoefficientsPeriode = true;
  }
}

// Starts from the subject's own line and adds the others by option. A plain block with its teacher
// and two sub-subjects shown takes 1 + 1 + 2 = 4 lines.
int32_t NombreLignesBloc(const TypeAffichageBulletin& ABloc, int32_t ANbSousLignes) {
  const bool enseignant = ABloc.AffichageEnseignant;
  const bool sousMatieres = ABloc.AffichageSousMatiere;
  const bool plusieurs = ABloc.CeSontDesSousServicesDePlusieursEnseignants;
  int32_t lignes = 1;
  // The teacher's line is dropped in one case only: sub-services of several teachers, sub-subjects
  // shown, and neither the responsible teacher nor all teachers asked for on the main line.
  if (enseignant && !(plusieurs && sousMatieres && !ABloc.AffichageProfResponsable &&
                      !ABloc.AffichageToutProfSurLigneResponsable))
    ++lignes;
  if (sousMatieres && !(plusieurs && !ABloc.AffichageMatiereSousService)) lignes += ANbSousLignes;
  // One more line per sub-line when each teacher is printed under his sub-subject. With two
  // sub-lines, their subjects shown and no teacher on the main line, the block takes 1 + 2 + 2 = 5
  // lines. Showing only the sub-subjects' averages is also enough to require these teacher lines.
  if (plusieurs && enseignant && (sousMatieres || ABloc.AffichageMoyenneSousMatiere) &&
      ABloc.AffichageProfSousMatiere && !ABloc.AffichageMatiereProfSurMemeLigne &&
      !ABloc.AffichageToutProfSurLigneResponsable)
    lignes += ANbSousLignes;
  return lignes;
}

// Computes in real numbers, then rounds to the half point by rounding the double. An average of
// 12.3 with coefficient 1 gives 24.6, rounded to 25, so 12.5 points. If the subject is optional on
// a scale of 20, only 2.3 counts, which gives 2.5.
double NombrePointsEleve(TypeNote AMoyenne, TypeNote ACoefficient, TypeNote ABareme,
                         bool AFacultatif) {
  if (!EstNoteNumerique(AMoyenne)) return 0;
  const double moyenne = NoteEnReel(AMoyenne);
  const double coefficient = NoteEnReel(ACoefficient);
  const double moitie = NoteEnReel(ABareme) / 2;
  double points = moyenne * coefficient;
  // An optional subject can add points but never take any away: at or below half the scale it
  // earns 0 rather than a negative number.
  if (AFacultatif) points = moyenne > moitie ? (moyenne - moitie) * coefficient : 0;
  // The small offset settles products such as 18.45 that fall just below the half in binary.
  return std::round(2 * points + 0.0001) / 2;
}

// Replaces sparse grouping ranks with consecutive ones. Blocks ranked 3, 3, 7 become groupings 1,
// 1, 2 with inner ranks 1, 2, 1. Blocks without a grouping share KAucunRang, so they form one last
// grouping with the next number. Ranks read before this call must not be used as keys after it.
void RenumeroterRegroupements() {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || !infos->TableAffichageBulletin) return;
  TXiAffichageBulletin& blocs = *infos->TableAffichageBulletin;
  // The order is taken whole first: rewriting the keys moves the blocks within the index.
  std::vector<uint32_t> ordre;
  auto& courant = blocs.Courant();
  // This walk moves the current row of the block table, which AjouterLigneRegroupement reads; a
  // caller has to select its block again before adding a grouping line.
  for (bool ok = courant.AccederAuPremier(*blocs.IndexBloc()); ok;
       ok = courant.Avancer(*blocs.IndexBloc()))
    ordre.push_back(courant.NumeroArticleCourant());
  // Blocks without a grouping come last in the index, so finding one in front means that no block
  // has a grouping.
  if (ordre.empty() || blocs.Donnees(ordre.front()).RangRegroupement == KAucunRang) return;
  uint32_t groupe = 0;
  uint32_t dansGroupe = 0;
  uint32_t precedent = 0;
  for (uint32_t numero : ordre) {
    TypeAffichageBulletin bloc = blocs.Donnees(numero);
    // A new grouping opens whenever the former rank changes, which relies on equal ranks being
    // neighbours in the index. Testing for group 0 makes the first block open one even if its own
    // rank is 0, the starting value of precedent.
    if (groupe == 0 || bloc.RangRegroupement != precedent) {
      precedent = bloc.RangRegroupement;
      ++groupe;
      dansGroupe = 0;
    }
    bloc.RangRegroupement = groupe;
    bloc.RangDansRegroupement = ++dansGroupe;
    blocs.Modifier(numero, bloc);
  }
}

// Joins the two tables: the blocks of the grouping first, then each block's main line. A block
// without such a line yields no pair, and the result is empty when either table is absent.
std::vector<std::pair<uint32_t, uint32_t>> LignesPrincipalesRegroupement(uint32_t ARegroupement) {
  std::vector<std::pair<uint32_t, uint32_t>> lignes;
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || !infos->TableAffichageBulletin || !infos->TableServiceNotation) return lignes;
  TypeAffichageBulletin cleBloc;
  cleBloc.RangRegroupement = ARegroupement;
  TXiAffServiceNotation& notation = *infos->TableServiceNotation;
  for (uint32_t bloc :
       infos->TableAffichageBulletin->IndexRegroupement()->NumerosPourCle(cleBloc, 1)) {
    TypeServiceNotation cle;
    cle.NumeroAffichageBulletin = bloc;
    // Order 0 picks the main line. Sub-lines are left out, and so is the grouping line, which
    // carries KAucunRang and so never enters its own sums and averages.
    cle.Ordre = 0;
    for (uint32_t ligne : notation.IndexOrdre()->NumerosPourCle(cle, 2))
      lignes.emplace_back(bloc, ligne);
  }
  return lignes;
}

// Takes the figure to average as a function, so the pupil, class, lowest, highest and reminder
// averages share one set of weights and one treatment of optional subjects. Returns
// KNoteSansValeur when the calculation object or the grade lines are absent.
TypeNote MoyenneRegroupement(TBaseXi& ABase, uint32_t ARegroupement,
                             const std::function<TypeNote(const TypeServiceNotation&)>& AChamp) {
  const auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!calcul || !infos || !infos->TableServiceNotation) return KNoteSansValeur;
  auto& services = TableDeBase<TXiService>(ABase);
  TypeTableauDeNotes tableau;
  // The block table is read inside the loop without a test of its own: when it is absent,
  // LignesPrincipalesRegroupement returns an empty list and the body does not run.
  for (const auto& [bloc, numero] : LignesPrincipalesRegroupement(ARegroupement)) {
    const TypeServiceNotation& ligne = infos->TableServiceNotation->Donnees(numero);
    const TypeService& service = services.ArticleOuDefaut(ligne.NumeroService);
    // The block's optional flag is not enough. A service that is not of the subject kind, or that
    // is attached to another one, is averaged as an ordinary grade.
    const bool facultatif = infos->TableAffichageBulletin->Donnees(bloc).EstFacultatif &&
                            service.GenreService == GS_Matiere &&
                            service.IdentServiceRattachement == 0;
    calcul->AjouterNote(tableau, AChamp(ligne), ligne.Coeff, facultatif, false, false,
                        calcul->BaremeCalcul(), false);
  }
  return calcul->CalculerMoyenne(tableau, true, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
}

// Works on the current row of the block table, so the caller selects the block first. The main
// lines of all the grouping's blocks must already exist, because the figures are computed once and
// are not refreshed when a line is added later.
bool AjouterLigneRegroupement(TBaseXi& ABase) {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || !infos->TableAffichageBulletin || !infos->TableServiceNotation) return false;
  const auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  const uint32_t numeroBloc = infos->TableAffichageBulletin->Courant().NumeroArticleCourant();
  if (!calcul || numeroBloc == 0) return false;
  const TypeAffichageBulletin bloc = infos->TableAffichageBulletin->Donnees(numeroBloc);
  if (!bloc.AffichageMoyenneRegroupement) return false;
  TXiAffServiceNotation& notation = *infos->TableServiceNotation;
  TypeServiceNotation cle;
  cle.RangRegroupement = bloc.RangRegroupement;
  cle.NumeroAffichageService = 0;
  // The search covers the whole grouping, not just this block: if another block of the grouping
  // already carries the line, nothing is added. The current block is thus the one that keeps the
  // line for all.
  if (!notation.IndexRegroupement()->NumerosPourCle(cle, 2).empty()) return false;

  TypeServiceNotation regroupement;
  regroupement.NumeroAffichageBulletin = numeroBloc;
  regroupement.NumeroAffichageService = 0;
  regroupement.Rang = bloc.RangSurMatiere;
  // KAucunRang puts this line after the block's main line and sub-lines, and keeps it out of
  // LignesPrincipalesRegroupement.
  regroupement.Ordre = KAucunRang;
  regroupement.RangRegroupement = bloc.RangRegroupement;
  regroupement.NbLignesSousService = 1;
  const auto moyenne = [&](const std::function<TypeNote(const TypeServiceNotation&)>& AChamp) {
    return MoyenneRegroupement(ABase, bloc.RangRegroupement, AChamp);
  };
  regroupement.MoyenneEleve = moyenne([](const auto& ALigne) { return ALigne.MoyenneEleve; });
  regroupement.MoyenneClasse = moyenne([](const auto& ALigne) { return ALigne.MoyenneClasse; });
  regroupement.MoyenneInf = moyenne([](const auto& ALigne) { return ALigne.MoyenneInf; });
  regroupement.MoyenneSup = moyenne([](const auto& ALigne) { return ALigne.MoyenneSup; });
  for (size_t k = 0; k < 2; ++k)
    regroupement.RappelMoyenne[k] =
        moyenne([k](const auto& ALigne) { return ALigne.RappelMoyenne[k]; });
  // Coefficients are summed in 32 bits and capped on storing, since the field has only 16: 40000 +
  // 30000 is kept as 65535 instead of wrapping round to 4464.
  uint32_t coefficients = 0;
  int32_t ects = -1;
  for (const auto& [numero, ligneNumero] : LignesPrincipalesRegroupement(bloc.RangRegroupement)) {
    const TypeServiceNotation& ligne = notation.Donnees(ligneNumero);
    if (EstNoteNumerique(ligne.MoyenneEleve)) regroupement.NbPointsEleve += ligne.NbPointsEleve;
    // The value -1 means that no line has credits, which differs from a sum of 0. The first
    // credited line lifts it to 0 before adding: from -1, credits of 3 then 2 give 3, then 5.
    if (ligne.NbECTSEleve > 0) ects = std::max(ects, 0) + ligne.NbECTSEleve;
    regroupement.NbDevoirsEleve += ligne.NbDevoirsEleve;
    regroupement.NbDevoirsClasse += ligne.NbDevoirsClasse;
    coefficients += ligne.Coeff;
  }
  regroupement.NbECTSEleve = ects;
  regroupement.Coeff = static_cast<uint16_t>(std::min<uint32_t>(coefficients, 0xFFFF));

  // The year's mean of the grouping weighs its periods with the class's period coefficients.
  const uint32_t classe = infos->NumeroClasseBulletin;
  const bool trimestres = infos->GenreNotation == Trimestrielle;
  const bool semestres = infos->GenreNotation == Semestrielle;
  std::vector<std::pair<TypeNote, uint16_t>> periodes;
  // The current average takes the weight of the scheme's last period, in keeping with column 6,
  // which a pupil card prints only on that period. Outside the two schemes, the current average
  // and the first reminder weigh the same.
  periodes.emplace_back(regroupement.MoyenneEleve,
                        trimestres  ? CoefficientPeriodeClasse(ABase, classe, OCPN_Pre_Trimestre3)
                        : semestres ? CoefficientPeriodeClasse(ABase, classe, OCPN_Pre_Semestre2)
                                    : KNoteUn);
  periodes.emplace_back(regroupement.RappelMoyenne[0],
                        trimestres  ? CoefficientPeriodeClasse(ABase, classe, OCPN_Pre_Trimestre1)
                        : semestres ? CoefficientPeriodeClasse(ABase, classe, OCPN_Pre_Semestre1)
                                    : KNoteUn);
  // Only trimesters need the second reminder: with semesters the second period is the current one,
  // already entered above.
  if (trimestres)
    periodes.emplace_back(regroupement.RappelMoyenne[1],
                          CoefficientPeriodeClasse(ABase, classe, OCPN_Pre_Trimestre2));
  regroupement.MoyenneAnnuelle = MoyennePonderee(*calcul, periodes);
  notation.Creer(regroupement);
  return true;
}

// Adds the tolerance to the lower side of each comparison, with both limits counted as steady.
// Against an earlier 12 with a tolerance of 5, that is half a point, 11.5 and 12.5 are steady,
// 11.4 is a fall and 12.6 a rise.
TypeEvolution EvolutionMoyennes(TypeNote AActuelle, TypeNote APrecedente, uint32_t ATolerance) {
  if (!EstNoteNumerique(AActuelle) || !EstNoteNumerique(APrecedente)) return Vide;
  const TypeNote tolerance = ComposerNote(ATolerance / 10, (ATolerance % 10) * 10);
  if (AjouterNotes(AActuelle, tolerance) < APrecedente) return Baisse;
  if (AjouterNotes(APrecedente, tolerance) < AActuelle) return Hausse;
  return sTable;
}

// Compares gaps, not averages, so a pupil can rise while his own average drops: going from 14 to
// 13 while the class goes from 13 to 11 widens his gap from 1 to 2, a rise for any tolerance under
// one point.
TypeEvolution EvolutionParRapportALaClasse(TypeNote AActuelle, TypeNote APrecedente,
                                           TypeNote AClasseActuelle, TypeNote AClassePrecedente,
                                           uint32_t ATolerance) {
  if (!EstNoteNumerique(AActuelle) || !EstNoteNumerique(APrecedente) ||
      !EstNoteNumerique(AClasseActuelle) || !EstNoteNumerique(AClassePrecedente))
    return Vide;
  const int32_t tolerance = ComposerNote(ATolerance / 10, (ATolerance % 10) * 10);
  // The gap is taken in signed 32-bit numbers because it is negative for a pupil below the class.
  // The tolerance above is a composed grade, so all the terms are in the same unit.
  const int32_t ecart = static_cast<int32_t>(AActuelle) - AClasseActuelle;
  const int32_t ecartPrecedent = static_cast<int32_t>(APrecedente) - AClassePrecedente;
  if (ecart + tolerance < ecartPrecedent) return Baisse;
  if (ecart > ecartPrecedent + tolerance) return Hausse;
  return sTable;
}

TypeEvolution EvolutionSaisie(TBaseXi& ABase, uint32_t AEleve, uint32_t AClasse, uint32_t AService,
                              uint32_t APeriode) {
  auto& appreciations = TableDeBase<TXiAppreciation>(ABase);
  const uint32_t appreciation =
      appreciations.ChercherAppreciation(AEleve, AClasse, AService, APeriode, 8);
  return appreciation != 0 ? appreciations.Donnees(appreciation).Evolution : Vide;
}

// Adds lines without emptying the table, so a second call on the same record would double them. It
// also ends by creating the orientation lines: a caller that uses it should not call
// CreerOrientations as well.
void CreerAppreciationsGenerales(TBaseXi& ABase, uint32_t APeriode, bool AEditable) {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || !infos->TableAffichageApprGenerale) return;
  auto& appreciations = TableDeBase<TXiAppreciation>(ABase);
  auto& relations = TableDeBase<TXiRelationPeriodeNotationEleve>(ABase);
  uint32_t rangAffichage = 0;
  const auto ajouter = [&](uint32_t ARang) {
    TypeAffichageApprGenerale ligne;
    // The printed rank counts the lines really added, apart from the appraisal's own rank. If the
    // template shows appraisal 1, the mention and appraisal 5, the printed ranks 1, 2, 3 go with
    // the ranks 1, 8, 5.
    ligne.RangAppAffichage = ++rangAffichage;
    ligne.RangAppreciation = ARang;
    ligne.Editable = AEditable;
    if (ARang == 8) {
      // The mention hangs on the pupil's relation to the period, not on an appraisal row. Without
      // a relation or a mention the line is still created, with its text left at the default.
      const uint32_t relation = relations.ChercherRelation(infos->NumeroEleveBulletin, APeriode);
      const uint32_t mention = relation == 0 ? 0 : relations.MentionDeRelation(relation);
      if (mention != 0) ligne.MentionEleve = TableDeBase<TXiMention>(ABase).Libelle(mention);
    } else {
      ligne.NoArticleAppreciation = appreciations.ChercherAppreciation(
          infos->NumeroEleveBulletin, infos->NumeroClasseBulletin, 0, APeriode, ARang);
    }
    infos->TableAffichageApprGenerale->Creer(ligne);
  };
  // Entry i - 1 of the template shows general appraisal i, entry 7 the mention.
  const auto affiche = [infos](uint32_t AEntree) {
    return infos->InfoAppreciationsGenerales[AEntree].Affiche;
  };
  for (uint32_t rang = 1; rang <= 3; ++rang)
    if (affiche(rang - 1)) ajouter(rang);
  if (affiche(7)) ajouter(8);
  for (uint32_t rang = 4; rang <= 7; ++rang)
    if (affiche(rang - 1)) ajouter(rang);
  CreerOrientations(ABase);
}

// Creates a line even where the pupil has no orientation, so the card keeps its blank rows; a
// class card, with pupil 0, gets row number 0 throughout.
void CreerOrientations(TBaseXi& ABase) {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || !infos->TableAffichageOrientation) return;
  auto& orientations = TableDeBase<TXiOrientationEleve>(ABase);
  // Kinds start at 1, so entry 0 of the array is not used. With all six shown, the first two give
  // four lines each and the others one, 12 in total.
  for (uint32_t genre = 1; genre < infos->InfoOrientations.size(); ++genre) {
    if (!infos->InfoOrientations[genre].Affiche) continue;
    // The family's requests take four wishes.
    const uint32_t ordres = genre <= 2 ? 4 : 1;
    for (uint32_t ordre = 1; ordre <= ordres; ++ordre) {
      TypeAffichageOrientation ligne;
      ligne.GenreOrientation = static_cast<TypeGenreOrientation>(genre);
      ligne.Ordre = ordre;
      ligne.NoOrientationEleve =
          infos->NumeroEleveBulletin == 0
              ? 0
              : orientations.OrientationDEleve(infos->NumeroEleveBulletin, ligne.GenreOrientation,
                                               ordre);
      infos->TableAffichageOrientation->Creer(ligne);
    }
  }
}

// Needs the pupil, class, scheme, displayed columns and trend settings already in the record, and
// the grade lines already built for the totals. The variables brute, hyper and nette are reused by
// each calculation, so every result has to be stored before the next one starts.
void CalculerMoyennesGenerales(TBaseXi& ABase, uint32_t APeriode,
                               TCacheMoyennesClasse* ACacheMoyennes) {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos) return;
  const uint32_t eleve = infos->NumeroEleveBulletin;
  const uint32_t classe = infos->NumeroClasseBulletin;
  TypeNote brute = 0, hyper = 0, nette = 0;
  // The year's average and the reminders are computed only for a card that prints them (their
  // columns) or whose trend compares with them: each is a pass over all the pupil's grades.
  const TypeColonnesBulletin& colonnes = infos->ColonnesAffichees;
  infos->MoyenneGeneraleAnnuelleEleve = KNoteSansValeur;
  if (colonnes.test(6)) {
    CalculerMoyennesGeneralesAnnuellesDeLEleve(ABase, eleve, 0, classe, nullptr, hyper, nette,
                                               brute, 0);
    infos->MoyenneGeneraleAnnuelleEleve = nette;
  }
  const bool avecRappels = colonnes.test(7) || colonnes.test(8) || infos->InfosEvolution.Affiche;
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  std::array<TypeOrigineCreationPeriodeNotation, 2> rappels{OCPN_Pre_Trimestre1,
                                                            OCPN_Pre_Trimestre2};
  if (infos->GenreNotation == Semestrielle) rappels = {OCPN_Pre_Semestre1, OCPN_Pre_Semestre2};
  // Both reminders are first set to no value, so those not computed do not show the figures of an
  // earlier card.
  for (size_t k = 0; k < rappels.size(); ++k) {
    infos->RappelMoyenneGeneraleeEleve[k] = KNoteSansValeur;
    if (!avecRappels) continue;
    if (infos->GenreNotation != Trimestrielle && infos->GenreNotation != Semestrielle) continue;
    CalculerMoyennesGeneralesEleveDePeriode(
        ABase, eleve, 0, classe, periodes.ChercherParOrigine(rappels[k]), hyper, nette, brute);
    infos->RappelMoyenneGeneraleeEleve[k] = nette;
  }
  // The class's pass over its pupils' general averages holds the pupil's, computed the same way,
  // when he is among them.
  TCacheMoyennesClasse propre;
  // A caller that prints several pupils of a class can pass one cache to all the calls; without
  // it, an empty cache serves this call alone and its pass is not shared.
  const TypeMoyennesDesEleves& passe =
      (ACacheMoyennes ? *ACacheMoyennes : propre).GeneralesClasse(ABase, classe, 0, false, 0);
  if (const TypeNote* generale = passe.NetteDe(eleve))
    nette = *generale;
  else
    CalculerMoyennesGeneralesDeLEleve(ABase, eleve, classe, brute, hyper, nette, 0);
  // Must come before the call to Donner, which overwrites nette with the class's average.
  infos->MoyenneGeneraleNetteEleve = nette;
  int32_t rang = 0;
  passe.Donner(eleve, nullptr, rang, hyper, nette, brute);
  infos->MoyenneGeneraleNetteClasse = nette;
  infos->ClassementGeneralEleve = rang > 0 ? static_cast<uint32_t>(rang) : 0;

  infos->EvolutionGenerale = Vide;
  if (infos->InfosEvolution.Affiche) {
    const TypeOrigineCreationPeriodeNotation origine =
        periodes.ArticleOuDefaut(APeriode).OrigineCreation;
    // Index, among the reminders, of the period just before this one: 0 on the second trimester or
    // semester, 1 on the third trimester. It stays at -1 on a first period, where both comparisons
    // leave the trend empty while a trend entered by hand is still read.
    int32_t precedente = -1;
    if (origine == OCPN_Pre_Trimestre2 || origine == OCPN_Pre_Semestre2) precedente = 0;
    if (origine == OCPN_Pre_Trimestre3) precedente = 1;
    const TypeEvolutionEleve& reglage = infos->InfosEvolution;
    if (reglage.GenreEvolution == ASaisir) {
      infos->EvolutionGenerale = EvolutionSaisie(ABase, eleve, classe, 0, APeriode);
    } else if (precedente >= 0 && reglage.GenreEvolution == ComparaisonEleve) {
      infos->EvolutionGenerale =
          EvolutionMoyennes(infos->MoyenneGeneraleNetteEleve,
                            infos->RappelMoyenneGeneraleeEleve[precedente], reglage.Tolerance);
    } else if (precedente >= 0 && reglage.GenreEvolution == ComparaisonClasse) {
      TypeNote classeAvant = KNoteSansValeur, hyperAvant = 0, bruteAvant = 0;
      int32_t rangAvant = 0;
      // The class's average is taken on the same period as the pupil's reminder, so that both gaps
      // compare a pupil and his class at one moment.
      CalculerMoyennesGeneralesClassePeriode(
          ABase, classe, 0, eleve, nullptr, rangAvant, hyperAvant, classeAvant, bruteAvant,
          periodes.ChercherParOrigine(rappels[static_cast<size_t>(precedente)]));
      infos->EvolutionGenerale = EvolutionParRapportALaClasse(
          infos->MoyenneGeneraleNetteEleve, infos->RappelMoyenneGeneraleeEleve[precedente],
          infos->MoyenneGeneraleNetteClasse, classeAvant, reglage.Tolerance);
    }
  }

  // Zeroed before the exit below, so a record without grade lines ends with totals of 0 and not
  // those of an earlier card.
  infos->NbTotalPointsEleve = 0;
  infos->NbTotalECTSEleve = 0;
  if (!infos->TableServiceNotation) return;
  TXiAffServiceNotation& lignes = *infos->TableServiceNotation;
  for (int32_t i = 0; i < lignes.ListeNumeros().Count(); ++i) {
    const TypeServiceNotation& ligne = lignes.Donnees(lignes.ListeNumeros().GetVal(i));
    // The grouping lines repeat their blocks' figures.
    if (ligne.NumeroAffichageService == 0) continue;
    if (infos->AffichageNbTotalPointsEleve && ligne.NbPointsEleve > 0)
      infos->NbTotalPointsEleve += ligne.NbPointsEleve;
    // Testing for more than 0 also keeps out the -1 that stands for no credits: 3, -1 and 2 add up
    // to 5, not 4. When its display flag is off, a total stays at 0.
    if (infos->AffichageNbTotalECTSEleve && ligne.NbECTSEleve > 0)
      infos->NbTotalECTSEleve += ligne.NbECTSEleve;
  }
}

// Goes with RestaurerTablesBase, called once the build is over, on every way out. Tables without a
// current-row manager are skipped in both.
void SauverTablesBase(TBaseXi& ABase) {
  for (int32_t i = 0; i < ABase.NombreTables(); ++i)
    if (TGestionCourant_* courant = ABase.GetTableFromIndex(i)->GestionCourant()) courant->Sauver();
}

void RestaurerTablesBase(TBaseXi& ABase) {
  // Runs through the tables in the reverse order of the saving, so the last one saved is the first
  // restored.
  for (int32_t i = ABase.NombreTables() - 1; i >= 0; --i)
    if (TGestionCourant_* courant = ABase.GetTableFromIndex(i)->GestionCourant())
      courant->Restaurer();
}

}  // namespace calvane
