/*
 * Prints grids of courses block by block, with their legends, day marks, footers and footnotes.
 * InitialiserImpression fills the sources and clears the state of a run; CalculerTailleBloc then
 * sizes a block and ImprimerBloc draws the current grid in it, again with a larger reserve while
 * footnotes must stand under it. The two DessinerGrilleHoraires methods set FColonnes,
 * FPremiereLigneHoraire, the day runs and the date strip height, so they must run before courses,
 * breaks or day frames are placed. AjouterRenvoi stores the footnotes, which
 * ImprimerRenvoisSousGrille writes under their grid or ImprimerRenvois writes in blocks of their
 * own.
 */
#include "printing/grille/ImprimableGrille.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/moteur/FormatteurContenu.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

namespace {

// Added to the right and bottom of the white background that ImprimerBloc paints before each
// attempt, so that strokes lying on or just past the block's edge are covered before the grid is
// drawn again.
constexpr int32_t KDebordFond = 10;
constexpr const char* KAucunCours = "Aucun cours";

// The set is a bit mask and the position is a bit number, not a mask: position 1 tests the bit of
// value 2.
bool Contient(TypePositionsInfoGrilleImp APositions, TypePositionInfoGrilleImp APosition) {
  return (APositions >> APosition) & 1;
}

// What one drawing attempt of ImprimerBloc decided. Aucune ends the loop and leaves the stored
// footnotes alone, Encore drops them and draws the grid again, and Faite drops them because they
// now stand under the grid.
enum class TypeIssueRenvois : uint8_t { Aucune, Encore, Faite };

}  // namespace

// Column 0 is the left legend and 1 to n are the grid's columns; n + 1 and n + 2 share the left
// edge of the right legend, and higher numbers give the far right edge. With legends of 10 and
// three columns of 20, columns 1, 3, 4, 5 and 6 start at 10, 50, 70, 70 and 80.
int32_t TColonnesImprimableGrille::GetOffsetColonne(int32_t ANum) const {
  if (ANum <= 0) return 0;
  if (ANum <= FNbColonnesGrille + 2)
    return FLargeurColonneGauche +
           (std::min(ANum, FNbColonnesGrille + 1) - 1) * FLargeurColonneGrille;
  return FLargeurColonneGauche + FLargeurColonneDroite + FNbColonnesGrille * FLargeurColonneGrille;
}

// Numbers outside 0 to n give the right legend's width, which makes n + 2, the number the callers
// use for that legend, work without a case of its own.
int32_t TColonnesImprimableGrille::GetLargeurColonne(int32_t ANum) const {
  if (ANum == 0) return FLargeurColonneGauche;
  if (ANum >= 1 && ANum <= FNbColonnesGrille) return FLargeurColonneGrille;
  return FLargeurColonneDroite;
}

// Recomputes the column width for a new total, so the column count has to be set before. The count
// is raised to 1 to keep the division defined. The division drops its remainder: a total of 100
// with legends of 10 and three columns gives columns of 26 and leaves 2 unused.
void TColonnesImprimableGrille::SetLargeurVisible(int32_t AValeur) {
  TColonnesImprimable::SetLargeurVisible(AValeur);
  FLargeurTotale = AValeur;
  FNbColonnesGrille = std::max(1, FNbColonnesGrille);
  FLargeurColonneGrille =
      (FLargeurTotale - FLargeurColonneGauche - FLargeurColonneDroite) / FNbColonnesGrille;
}

// The width is that of a share among ANbColTotal columns, while the count kept is that of the
// visible ones: 2 visible of 5 are each a fifth wide and the rest stays blank. A visible count of
// 0 takes the total. FLargeurTotale and both legend widths are read here and must already be set.
void TColonnesImprimableGrille::SetNbColonnesGrille(int32_t ANbColTotal, int32_t ANbColVisible) {
  FNbColonnesGrille = ANbColVisible != 0 ? ANbColVisible : ANbColTotal;
  FLargeurColonneGrille =
      (FLargeurTotale - FLargeurColonneGauche - FLargeurColonneDroite) / std::max(1, ANbColTotal);
}

TImprimableGrille::TImprimableGrille(TRapport& ARapport,
                                     std::unique_ptr<TSourcesGrilles> ASourcesGrilles)
    : TImprimable(ARapport), FSourcesGrilles(std::move(ASourcesGrilles)) {}

// Empties the sources even when LibererDonnees has not run; both test the pointer first, because
// the constructor accepts a null one.
TImprimableGrille::~TImprimableGrille() {
  if (FSourcesGrilles) FSourcesGrilles->Vider();
}

// The cast is checked on each call. Options of another class, or none at all, give a null result
// and end in the exception rather than in a wrong access later.
TOptionsImprimableGrille& TImprimableGrille::OptionsGrille() const {
  auto* options = dynamic_cast<TOptionsImprimableGrille*>(FOptions.get());
  if (options == nullptr) throw EInvalidCast("TImprimableGrille : options d'une autre classe");
  return *options;
}

// The margin is added only when there are rows, so that 0 rows reserve nothing. Two rows of 12
// with a margin of 4 take 28. ImprimerBloc uses the same value to take and to release a reserve,
// which keeps ABloc.FReserve balanced.
int32_t TImprimableGrille::TailleReserveSousGrille(int32_t ANbLigneReserveSousGrille) const {
  const int32_t hauteur = ANbLigneReserveSousGrille * FOptions->HauteurLigneCommentaireStd();
  return hauteur > 0 ? hauteur + FOptions->FMargeCommentaire.VerticalEnPixels() : hauteur;
}

// Font size plus margins 1 and 3, enlarged by AFacteur and rounded to the nearest pixel. A factor
// below 1 counts as 1, so a row is not made lower than its text: a size of 10 with margins of 1
// gives 12, and 15 with a factor of 1.25.
int32_t TImprimableGrille::HauteurLigneDePolice(const TPoliceImpression& APolice,
                                                double AFacteur) const {
  const int32_t hauteur = APolice.TailleSouhaiteeEnPixels() + FOptions->FMargesTexte.EnPixels(1) +
                          FOptions->FMargesTexte.EnPixels(3);
  return static_cast<int32_t>(std::floor(std::max(AFacteur, 1.0) * hauteur + 0.5));
}

// The fonts are propagated before the sources are filled, because the sources receive the options
// and must see the final fonts. The value returned by the filling sets the length of the progress,
// which ImprimerBloc moves by one for each grid, printed or skipped.
void TImprimableGrille::InitialiserImpression() {
  TImprimable::InitialiserImpression();
  PropagerPoliceImprimable();
  FRapport->InitProgression(FSourcesGrilles->RemplirSourcesGrilles(OptionsGrille()));
  // When pages are repeated for trimming, one grid fills the page whatever the options allow.
  // CalculerTailleBloc applies the same rule for each block.
  FNbGrillesSurPageCourante = FRapport->Options().FNbRepetitionsPourMassicotage > 1
                                  ? 1
                                  : OptionsGrille().FNbGrillesMaxParPage;
  // Footnotes, day rectangles and block history refer to grid numbers and positions of one run,
  // and the question about unreadable footnotes is asked once per run. Left over, they would be
  // matched with the grids of the next one.
  FRenvois.Vider();
  FRectsJours.clear();
  FRenvoisIllisiblesDemande = false;
  FHistorique.clear();
}

void TImprimableGrille::LibererDonnees() {
  if (FSourcesGrilles) FSourcesGrilles->Vider();
  FRenvois.Vider();
  TImprimable::LibererDonnees();
}

// Copies the name of the default font to the title, comment, footer, hour and tranche fonts; their
// styles stay as they were. The footer font belongs to the report's options, so this call changes
// those too. Only the hour font also gets sizes derived from the default.
void TImprimableGrille::PropagerPoliceImprimable() {
  TOptionsImprimableGrille& options = OptionsGrille();
  const TPoliceImpression& defaut = options.FPolice;
  for (TPoliceImpression* police :
       {&options.FRenduTitre.FPolice, &options.FPoliceCommentaire, &FRapport->Options().FPolicePied,
        &options.FPoliceHoraires, &options.FPoliceTranches})
    police->FNom = defaut.FNom;
  // The hour font may shrink to 4 even when the default minimum is higher; a default minimum of 3
  // is kept as it is.
  options.FPoliceHoraires.FTailleMin = std::min(4, defaut.FTailleMin);
  // Hours are wanted slightly smaller than the contents. Below 10 the size is capped at 8, so 9
  // gives 8 and 7 stays 7; from 10 on it is one less, so 10 gives 9 and 14 gives 13.
  options.FPoliceHoraires.FTailleSouhaitee = defaut.FTailleSouhaitee < 10
                                                 ? std::min(8, defaut.FTailleSouhaitee)
                                                 : defaut.FTailleSouhaitee - 1;
}

// Counts how many grids the coming page will hold, by walking the sources from the current grid
// and then putting them back. The walk ends at the end of the sources, at the page's maximum, or
// at a grid that asks for an early page break. Empty grids are passed without being counted when
// the options ignore them.
int32_t TImprimableGrille::CompterGrillesPage() {
  TOptionsImprimableGrille& options = OptionsGrille();
  if (FSourcesGrilles->EstEpuise()) return 0;
  const int32_t depart = FSourcesGrilles->NumeroCourant();
  int32_t nombre = 0;
  bool premiere = true;
  while (!FSourcesGrilles->EstEpuise() && nombre < options.FNbGrillesMaxParPage) {
    // The first grid is exempt from the page break test. It already starts the page, and testing
    // it would give a count of 0 and no progress.
    if (!premiere && options.FAutoriserSautPageAnticipe &&
        FSourcesGrilles->CourantDemandeSautPageAnticipe())
      break;
    premiere = false;
    if (!(options.FIgnorerGrillesVides && FSourcesGrilles->GrilleCouranteEstVide(options)))
      ++nombre;
    FSourcesGrilles->Avancer();
  }
  // Counting must leave no trace: without this the page would start printing after the grids that
  // were only counted.
  FSourcesGrilles->AllerAuNumero(depart);
  return nombre;
}

// Chooses the size and the placement flags of the next block, for a grid or for footnotes. It also
// moves the index of the block on its page, so it has to be called once per block, before
// ImprimerBloc or ImprimerRenvois reads that index.
void TImprimableGrille::CalculerTailleBloc(bool APageVierge, bool AModeRenvois, TSize& ATailleBloc,
                                           TypePositionnementBloc& APositionnementBloc) {
  // The first block of a page has index 0. ImprimerBloc takes one back when it skips an empty
  // grid, so the index counts the places really used.
  FIndiceBlocSurPageCourante = APageVierge ? 0 : FIndiceBlocSurPageCourante + 1;
  const bool parBloc = FOptions->FEstRenvoisParBloc;
  if (AModeRenvois) {
    // Footnotes per block stand where the grids they belong to stood on their page.
    const auto position = static_cast<size_t>(FIndiceBlocSurPageCourante);
    if (parBloc && position < FHistorique.size() &&
        FIndiceBlocSurPageCourante < FNbGrillesSurPageCourante) {
      ATailleBloc = FHistorique[position].Taille;
      APositionnementBloc = FHistorique[position].Positionnement;
      return;
    }
    // Footnotes that are not kept per block, or that go past the places recorded for the page,
    // take the size chosen by the base class.
    TImprimable::CalculerTailleBloc(APageVierge, AModeRenvois, ATailleBloc, APositionnementBloc);
    return;
  }
  TOptionsImprimableGrille& options = OptionsGrille();
  // Trimming wins over the other options. The optimised count is made only on a fresh page and
  // kept for its later blocks, since counting again in the middle of a page would see fewer grids
  // and change the size of the blocks.
  if (FRapport->Options().FNbRepetitionsPourMassicotage > 1)
    FNbGrillesSurPageCourante = 1;
  else if (!options.FOptimiserNbGrillesParPage)
    FNbGrillesSurPageCourante = options.FNbGrillesMaxParPage;
  else if (APageVierge)
    FNbGrillesSurPageCourante = CompterGrillesPage();
  // A count of 0 arises when the sources are exhausted or only ignored empty grids remain; the
  // block is then to be passed over instead of used whole.
  APositionnementBloc =
      FNbGrillesSurPageCourante != 0 ? impActionForcerUtilisationTotalBloc : impIgnorerBloc;
  // An early break is added to the flags already chosen. A fresh page needs none, and the break is
  // also left out when grids may be repeated.
  if (!APageVierge && !options.FAutoriserRepetitionGrilles && options.FAutoriserSautPageAnticipe &&
      FSourcesGrilles->CourantDemandeSautPageAnticipe())
    APositionnementBloc |= impActionSautPageForcer;
  // The layout is asked for at least one block, so that a count of 0 still gives a usable
  // division. The result holds the number of blocks across and down, from which the page is cut
  // into equal blocks with their gutters.
  const TSize grille = FRapport->RepartiteurBloc().RepartirBlocs(
      std::max(1, FNbGrillesSurPageCourante), FRapport->Options().FOrientation);
  ATailleBloc =
      FRapport->DecoupageRegulierDeLaPage(grille.cx, grille.cy, &FOptions->FGouttieresBlocs);
  // One entry per grid block, cleared on a fresh page, so that an entry's rank equals the block's
  // index on the page. ImprimerRenvois finds through it which grid stood at a place, and the
  // branch above finds its size.
  if (parBloc && !FSourcesGrilles->EstEpuise()) {
    if (APageVierge) FHistorique.clear();
    FHistorique.push_back({ATailleBloc, APositionnementBloc, FSourcesGrilles->NumeroCourant()});
  }
}

// An empty result means that spacing must not be tightened. Otherwise the spacing allowed is twice
// the margin kept around the hours inside courses.
std::optional<int32_t> TImprimableGrille::EspacementSerreContenu() const {
  const auto& rendu = *OptionsGrille().FRenduGrille;
  if (!rendu.FAutoriserTassementGouttieres) return std::nullopt;
  return 2 * rendu.MargesHorairesDansCours();
}

// Gives the text that stands for a content too long for its cell: three dots when footnotes are
// off, otherwise a number such as "(3)". The second case also stores the contents, so a call is
// not a mere formatting step, and ImprimerBloc must drop those footnotes before it draws the same
// grid again.
std::string TImprimableGrille::MarqueContenuTropLong(const TypeInfosCoursImp& AInfos) {
  if (Options().FGestionRenvois == TypeGestionRenvoisImp::impRenvoisAucun) return "...";
  return "(" + std::to_string(AjouterRenvoi(AInfos)) + ")";
}

// Files the footnote under the current grid's number and takes the grid's long title at the same
// moment. ImprimerRenvois may run when the sources have moved to another grid, and then reads the
// title from the store.
int32_t TImprimableGrille::AjouterRenvoi(const TypeInfosCoursImp& AInfos) {
  return FRenvois.Ajouter(
      FSourcesGrilles->NumeroCourant(), AInfos,
      FSourcesGrilles->StrTitreGrilleCourante(OptionsGrille(), tiLibelleLong, false));
}

namespace {

// A run of footnote text in one style. The separator is kept apart from the text so that a comma
// before a bold word is measured and drawn in the regular style.
struct TypePieceRenvoi {
  // Written before the piece, in the regular style.
  std::string Separateur;
  std::string Texte;
  TFontStyles Style = 0;
};

// A footnote as it is written: its number, then its contents, the first starting the line and
// any later line start continuing it; " - " comes before a piece that starts a kind, ", "
// before one that continues it.
std::vector<TypePieceRenvoi> PiecesRenvoi(int32_t ANumero, const TInfosCours& AInfos) {
  // The number is the first piece and a blank the last, and MarcherNormal counts on it by walking
  // only what lies between. Footnote 2 with the contents "Maths", "Salle 4" opening a kind and
  // "Salle 5" continuing it reads "(2) Maths - Salle 4, Salle 5 ".
  std::vector<TypePieceRenvoi> pieces{{"", "(" + std::to_string(ANumero) + ") ", 0}};
  bool premier = true;
  for (const TypeInfoCours& info : AInfos.Infos) {
    // An empty content is passed before the first-content flag is cleared, so the first text that
    // is really written still starts the line without a separator.
    if (info.Texte.empty()) continue;
    TypePositionInfoCours position = info.Position;
    // A footnote is one running text, so a later line start is turned into a continuation and gets
    // a comma. The first text is forced to be a line start, whatever its own position says.
    if (position == impPosDebutLigne && !premier) position = impPosSuivantDuGenre;
    if (premier) position = impPosDebutLigne;
    premier = false;
    const char* separateur = position == impPosPremierDuGenre   ? " - "
                             : position == impPosSuivantDuGenre ? ", "
                                                                : "";
    pieces.push_back({separateur, info.Texte, info.Style});
  }
  pieces.push_back({"", " ", 0});
  return pieces;
}

// Measures in AStyle and gives the canvas its style back, so it can be called between two writes.
// The font's name and height must already be the ones used for drawing.
int32_t LargeurTexte(TCanvas& ACanvas, std::string_view ATexte, TFontStyles AStyle) {
  if (ATexte.empty()) return 0;
  const TFontStyles style = ACanvas.Font.Style;
  ACanvas.Font.Style = AStyle;
  const int32_t largeur = ACanvas.TextWidth(ATexte);
  ACanvas.Font.Style = style;
  return largeur;
}

// The compact form's font: the name of APolice at its wanted size.
void AffecterPoliceCompacte(TCanvas& ACanvas, const TPoliceImpression& APolice) {
  ACanvas.Font.Nom = APolice.FNom;
  // Sizes are positive everywhere in this code and are negated only when they are given to the
  // canvas.
  ACanvas.Font.Hauteur = -APolice.TailleSouhaiteeEnPixels();
  ACanvas.Font.Style = 0;
  ACanvas.Font.Couleur = clBlack;
}

// Has to measure the same pieces in the same styles as ImprimerCompact draws, or footnotes placed
// side by side would overlap. The final blank is part of the sum.
int32_t LargeurRenvoiCompact(const std::vector<TypePieceRenvoi>& APieces, TCanvas& ACanvas) {
  int32_t largeur = 0;
  for (const TypePieceRenvoi& piece : APieces)
    largeur += LargeurTexte(ACanvas, piece.Separateur, 0) +
               LargeurTexte(ACanvas, piece.Texte, piece.Style);
  return largeur;
}

// One piece after the other from the rectangle's left, each clipped to the room left.
void ImprimerCompact(const std::vector<TypePieceRenvoi>& APieces, TCanvas& ACanvas, TRect ARect) {
  const TFontStyles style = ACanvas.Font.Style;
  auto ecrire = [&](const std::string& ATexte, TFontStyles AStyle) {
    if (ATexte.empty() || ARect.Left >= ARect.Right) return;
    ACanvas.Font.Style = AStyle;
    const int32_t largeur = ACanvas.TextWidth(ATexte);
    TDessinImp::EcrireTexte(ACanvas, ARect, ATexte, taLeftJustify, KAlignCentre, true, ".");
    // The left edge stops at the right one, where the next write returns at once. At 90 of 100, a
    // text 25 wide is clipped and leaves the edge at 100, not 115.
    ARect.Left = std::min(ARect.Right, ARect.Left + largeur);
  };
  for (const TypePieceRenvoi& piece : APieces) {
    ecrire(piece.Separateur, 0);
    ecrire(piece.Texte, piece.Style);
  }
  ACanvas.Font.Style = style;
}

// The piece's words, cut after a blank, a full stop, a comma or a hyphen (the blanks dropped),
// put on lines of ALargeur joined by blanks; none when a word is wider than that.
std::vector<std::string> LignesCoupees(TCanvas& ACanvas, const std::string& ATexte,
                                       TFontStyles AStyle, int32_t ALargeur) {
  // The marks stay with the word before them, and the words are later joined by blanks: "sous-sol,
  // nord" gives "sous-", "sol,", "nord", and comes back on a wide line as "sous- sol, nord".
  std::vector<std::string> mots;
  std::string mot;
  for (char caractere : ATexte) {
    if (caractere == ' ' || caractere == '\n') {
      if (!mot.empty()) mots.push_back(mot);
      mot.clear();
      continue;
    }
    mot += caractere;
    if (caractere == '.' || caractere == ',' || caractere == '-') {
      mots.push_back(mot);
      mot.clear();
    }
  }
  if (!mot.empty()) mots.push_back(mot);
  std::vector<std::string> lignes;
  for (const std::string& suivant : mots) {
    // One word too wide voids the whole result. MarcherNormal reads an empty list as the order to
    // write the text on a single clipped row; a text made only of blanks ends the same way.
    if (LargeurTexte(ACanvas, suivant, AStyle) > ALargeur) return {};
    if (!lignes.empty() && LargeurTexte(ACanvas, lignes.back() + " " + suivant, AStyle) <= ALargeur)
      lignes.back() += " " + suivant;
    else
      lignes.push_back(suivant);
  }
  return lignes;
}

// The normal form's walk over a footnote's contents in the text column, from row ALigne: a piece
// follows the previous one on its row while it fits; one that does not goes to the next row,
// over as many rows as its words need, or clipped when a word is too wide. Rows past ALignes
// are not drawn. The last row used; nothing is drawn with ATest.
int32_t MarcherNormal(const std::vector<TypePieceRenvoi>& APieces, TCanvas& ACanvas,
                      const std::function<TRect(int32_t)>& ARectLigne, int32_t ALignes,
                      int32_t ALigne, bool ATest) {
  const TFontStyles style = ACanvas.Font.Style;
  // Two counters are needed: one for the row where the next piece starts, one for the furthest row
  // written. After a piece cut into lines the first is already one row beyond the second, so only
  // the second can be returned.
  int32_t ligne = ALigne, derniere = ALigne;
  int32_t gauche = ARectLigne(ligne).Left;
  auto ecrire = [&](int32_t ALigneEcrite, int32_t AGauche, const std::string& ATexte,
                    TFontStyles AStyle) {
    // Counted before the tests on ATest and ALignes, so that a dry run, or a text running past the
    // block, still reports how many rows it needs. ImprimerRenvois relies on this to decide
    // whether a footnote fits.
    derniere = std::max(derniere, ALigneEcrite);
    const int32_t largeur = LargeurTexte(ACanvas, ATexte, AStyle);
    if (!ATest && !ATexte.empty() && ALigneEcrite < ALignes) {
      TRect rect = ARectLigne(ALigneEcrite);
      rect.Left = AGauche;
      if (rect.Left < rect.Right) {
        ACanvas.Font.Style = AStyle;
        TDessinImp::EcrireTexte(ACanvas, rect, ATexte, taLeftJustify, KAlignCentre, true, ".");
      }
    }
    return AGauche + largeur;
  };
  // The number piece is the column's; the end piece a blank.
  for (size_t rang = 1; rang + 1 < APieces.size(); ++rang) {
    const TypePieceRenvoi& piece = APieces[rang];
    const TRect rect = ARectLigne(ligne);
    // The separator is part of the width, so a piece cannot be kept on a row that has room for its
    // text but not for the comma before it.
    const int32_t largeur = LargeurTexte(ACanvas, piece.Separateur, 0) +
                            LargeurTexte(ACanvas, piece.Texte, piece.Style);
    if (gauche + largeur <= rect.Right || rang == 1) {
      // The first content starts its row, clipped when it must be.
      gauche = ecrire(ligne, gauche, piece.Separateur, 0);
      gauche = std::min(rect.Right, ecrire(ligne, gauche, piece.Texte, piece.Style));
      continue;
    }
    // The piece starts a new row without its separator, since the row change already sets it apart
    // from the one before. Its words are then cut to the width of that new row.
    ++ligne;
    const TRect suite = ARectLigne(ligne);
    const std::vector<std::string> lignes =
        LignesCoupees(ACanvas, piece.Texte, piece.Style, suite.Width());
    if (lignes.empty()) {
      gauche = std::min(suite.Right, ecrire(ligne, suite.Left, piece.Texte, piece.Style));
      continue;
    }
    // Each line takes one row and the counter ends one past the last of them, so a piece that
    // follows a cut text does not share its last line, even when there is room.
    for (const std::string& texte : lignes) ecrire(ligne++, suite.Left, texte, piece.Style);
    // The next piece starts on the row after them.
    gauche = ARectLigne(ligne).Left;
  }
  ACanvas.Font.Style = style;
  return derniere;
}

}  // namespace

// Tries to write the current grid's footnotes in ANbLignes rows at the bottom of the block. Places
// are worked out for all of them first, and nothing is drawn unless they all fit. True means that
// nothing is left to write, which includes a grid without footnotes; false makes ImprimerBloc try
// with one more row.
bool TImprimableGrille::ImprimerRenvoisSousGrille(TBlocImpression& ABloc, int32_t ANbLignes) {
  if (ANbLignes <= 0) return false;
  const std::vector<TInfosCours>* renvois =
      FRenvois.RenvoisDeGrille(FSourcesGrilles->NumeroCourant());
  if (renvois == nullptr) return true;
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  AffecterPoliceCompacte(canvas, FOptions->FPoliceCommentaire);
  const int32_t hauteur = FOptions->HauteurLigneCommentaireStd();
  // The reserve's rows, under a spacer row.
  const int32_t haut = ABloc.FRect.Bottom - TailleReserveSousGrille(ANbLignes) +
                       std::max(1, FOptions->FMargeCommentaire.VerticalEnPixels());
  // The reserve is counted up from the block's bottom and includes the margin, so skipping the
  // margin lands on the first row. With a bottom at 500, two rows of 12 and a margin of 4, the
  // reserve is 28 and the rows are 476 to 488 and 488 to 500.
  const TRect zone =
      RectReduitDesMarges({ABloc.FRect.Left, haut, ABloc.FRect.Right, haut + hauteur}, true, false);
  const int32_t largeurLigne = zone.Width();
  const int32_t blanc = canvas.TextWidth(" ");
  // Footnotes side by side while they fit the row, the next row else: where each one goes.
  std::vector<std::pair<int32_t, int32_t>> places;
  int32_t ligne = 0, utilisee = 0;
  bool complet = true;
  std::vector<std::vector<TypePieceRenvoi>> pieces;
  for (size_t rang = 0; rang < renvois->size(); ++rang) {
    pieces.push_back(PiecesRenvoi(static_cast<int32_t>(rang) + 1, (*renvois)[rang]));
    const int32_t largeur = LargeurRenvoiCompact(pieces.back(), canvas);
    // The first footnote of a row is accepted whatever its width and is clipped when drawn;
    // without the test on the used width, a footnote wider than the row would go down through the
    // rows without finding a place.
    if (utilisee > 0 && utilisee + largeur >= largeurLigne) {
      if (++ligne >= ANbLignes) {
        complet = false;
        break;
      }
      utilisee = 0;
    }
    // Keeps the row and the offset in it. On a row of 300 with a blank of 3, footnotes of 120, 150
    // and 90 go to offsets 0 and 123; 276 are then used, so the third starts the next row.
    places.emplace_back(ligne, utilisee);
    utilisee += blanc + largeur;
  }
  // What does not all fit is left to another attempt, which draws the grid over this one.
  if (complet) {
    for (size_t rang = 0; rang < places.size(); ++rang) {
      const auto [rangee, gauche] = places[rang];
      ImprimerCompact(pieces[rang], canvas,
                      {zone.Left + gauche, zone.Top + rangee * hauteur, zone.Right,
                       zone.Bottom + rangee * hauteur});
    }
    if (FRapport->Options().FDebugTrace && !places.empty())
      for (int32_t rangee = 0; rangee <= places.back().first; ++rangee)
        TTraceDebug::EncadrerZoneDebug(
            canvas,
            {zone.Left, zone.Top + rangee * hauteur, zone.Right, zone.Bottom + rangee * hauteur},
            clSilver);
  }
  canvas.Font = police;
  // The rows are given back whether or not the footnotes fitted, since the next attempt sets its
  // own reserve.
  ABloc.FReserve = std::max(0, ABloc.FReserve - TailleReserveSousGrille(ANbLignes));
  return complet;
}

// Fills a footnote block with the footnotes that are still stored, each grid under its title, in
// rows of the contents' font. With APurger the grids follow each other while there is room;
// without it the block ends after one grid. Footnotes that do not fit stay stored, with the number
// to resume from, for a later block.
void TImprimableGrille::ImprimerRenvois(TBlocImpression& ABloc, bool APurger) {
  ABloc.InitPositions();
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  AffecterPoliceCompacte(canvas, FOptions->FPolice);
  // The row height must be set before the free rows are counted, as the count depends on it. The
  // count is then at least 1, so that a very low block still has a row to write on.
  ABloc.SetHauteurCellule(HauteurLigneDePolice(FOptions->FPolice, 1));
  const int32_t lignes = std::max(1, ABloc.NbLignesLibres());
  // Every number takes the room of the widest, so the texts line up.
  const int32_t largeurNumero = canvas.TextWidth(FRenvois.GetStringMaxNumerosCours()) +
                                FOptions->FMargesTexte.GaucheEnPixels() +
                                FOptions->FMargesTexte.DroiteEnPixels();
  auto colonneNumero = [&](int32_t ALigne) {
    const TRect rang = ABloc.GetLignes(ALigne, 1);
    return TRect{rang.Left, rang.Top, std::min(rang.Right, rang.Left + largeurNumero), rang.Bottom};
  };
  auto colonneTexte = [&](int32_t ALigne) {
    const TRect rang = ABloc.GetLignes(ALigne, 1);
    return RectReduitDesMarges(
        {std::min(rang.Right, rang.Left + largeurNumero), rang.Top, rang.Right, rang.Bottom}, true,
        false);
  };
  int32_t ligne = 0;
  bool premiereGrille = true;
  // The first row after the first title of this block.
  int32_t apresPremierTitre = -1;
  for (;;) {
    // With footnotes per block, a block that does not purge holds the footnotes of the grid that
    // stood at its place on the page; otherwise the grids come in turn.
    const auto position = static_cast<size_t>(FIndiceBlocSurPageCourante);
    const bool parBloc = !APurger && FOptions->FEstRenvoisParBloc;
    // In the per-block case a place beyond the page's history gives 0, which ends the loop just
    // like an exhausted store.
    const int32_t grille = !parBloc                        ? FRenvois.GetNumeroGrilleATraiter()
                           : position < FHistorique.size() ? FHistorique[position].Grille
                                                           : 0;
    if (grille == 0) break;
    const std::vector<TInfosCours>* renvois = FRenvois.RenvoisDeGrille(grille);
    if (renvois == nullptr || renvois->empty()) break;
    // One blank row between two grids.
    if (!premiereGrille) ++ligne;
    // Numbers start at 1. A value above 1 means that an earlier block stopped inside this grid's
    // footnotes, and the title then says that it continues.
    const int32_t premier = FRenvois.ProchainAImprimer(grille);
    std::string titre = FRenvois.TitreGrille(grille);
    if (premier > 1) titre += " (suite)";
    // The title must be wrapped while the bold style is set, because it is drawn in bold and its
    // lines would otherwise be measured too narrow.
    canvas.Font.Style = fsBold;
    const std::vector<std::string> lignesTitre = LignesTitre(canvas, titre, ABloc.FRect.Width());
    canvas.Font.Style = 0;
    const auto titreLignes = static_cast<int32_t>(lignesTitre.size());
    const std::vector<TypePieceRenvoi> suivant =
        PiecesRenvoi(premier, (*renvois)[static_cast<size_t>(premier) - 1]);
    // Dry run from row 0: the result is the index of the last row, so one more gives the number of
    // rows.
    const int32_t lignesSuivant = MarcherNormal(suivant, canvas, colonneTexte, lignes, 0, true) + 1;
    // Checks that the title, the blank row under it and one footnote have room. With 20 rows, 15
    // used, a one-row title and a footnote of 5 rows, 22 are needed.
    if (ligne + titreLignes + lignesSuivant + 1 > lignes) {
      // The group would fit in an empty block, so this block ends here and the grid stays stored
      // for the next one. The test on the current row keeps the first grid of a block from being
      // put off for ever.
      if (titreLignes + lignesSuivant + 1 <= lignes && ligne > 0) break;
      // The group is higher than a whole block, so waiting would not help. The user may stop the
      // printing; otherwise the footnotes are written clipped.
      if (titreLignes + lignesSuivant + 1 > lignes) DemanderSiRenvoisIllisibles();
      if (ligne + titreLignes > lignes) {
        // Not even its title fits: the grid's footnotes are dropped.
        FRenvois.SupprimerGrille(grille);
        break;
      }
    }
    canvas.Font.Style = fsBold;
    for (const std::string& texte : lignesTitre) {
      EcrireTexteAvecMarges(canvas, ABloc.GetLignes(ligne, 2), texte, taLeftJustify, KAlignCentre,
                            true, ".");
      ++ligne;
    }
    canvas.Font.Style = 0;
    ++ligne;
    // Remembers the first row under the first title only. The loop below compares with it to let
    // one footnote through per block, even one that is too high.
    if (apresPremierTitre < 0) apresPremierTitre = ligne;
    bool fini = true;
    for (int32_t numero = premier; numero <= static_cast<int32_t>(renvois->size()); ++numero) {
      const std::vector<TypePieceRenvoi> pieces =
          PiecesRenvoi(numero, (*renvois)[static_cast<size_t>(numero) - 1]);
      // The walk returns an absolute row, so the start is taken off: a footnote starting on row 5
      // and ending on row 7 needs 3 rows.
      const int32_t hauteur =
          MarcherNormal(pieces, canvas, colonneTexte, lignes, ligne, true) - ligne + 1;
      // The rest continues in the next block; one footnote a block at least, clipped when it
      // can never fit.
      if (ligne > apresPremierTitre && ligne + hauteur > lignes) {
        // The next block resumes from this number and, as it is above 1, adds the continuation
        // mark to the title.
        FRenvois.SetProchainAImprimer(grille, numero);
        fini = false;
        break;
      }
      // The number is written apart from the text, in its own column, and only on a row of the
      // block. The text walk makes the same check for itself.
      if (ligne < lignes)
        EcrireTexteAvecMarges(canvas, colonneNumero(ligne), pieces.front().Texte, taLeftJustify,
                              KAlignCentre, true, ".");
      ligne = MarcherNormal(pieces, canvas, colonneTexte, lignes, ligne, false) + 1;
    }
    if (!fini) break;
    // Once its last footnote is written, the grid leaves the store. Without this the next turn of
    // the loop, or the next block, would find the same grid again.
    FRenvois.SupprimerGrille(grille);
    premiereGrille = false;
    if (!APurger) break;
  }
  canvas.Font = police;
}

// Wraps the title at blanks, each line taking as many words as fit between the text margins. A
// word wider than the line gets a line to itself and is clipped when drawn. The canvas must
// already hold the font and style of the title.
std::vector<std::string> TImprimableGrille::LignesTitre(TCanvas& ACanvas, const std::string& ATitre,
                                                        int32_t ALargeur) const {
  std::vector<std::string> lignes;
  const int32_t largeur =
      ALargeur - FOptions->FMargesTexte.GaucheEnPixels() - FOptions->FMargesTexte.DroiteEnPixels();
  std::string ligne;
  size_t debut = 0;
  // The bound includes the size itself, so an empty title still goes through the loop once. The
  // step past each blank ends the loop after the last word, and double blanks give empty words
  // that are passed.
  while (debut <= ATitre.size()) {
    size_t fin = ATitre.find(' ', debut);
    if (fin == std::string::npos) fin = ATitre.size();
    const std::string mot = ATitre.substr(debut, fin - debut);
    if (!mot.empty()) {
      if (!ligne.empty() && ACanvas.TextWidth(ligne + " " + mot) <= largeur)
        ligne += " " + mot;
      else {
        if (!ligne.empty()) lignes.push_back(ligne);
        ligne = mot;
      }
    }
    debut = fin + 1;
  }
  // An empty title gives one empty line, so the caller's row count is at least 1.
  if (!ligne.empty() || lignes.empty()) lignes.push_back(ligne);
  return lignes;
}

// Asks once per run whether to stop, and not at all when messages are turned off, in which case
// printing goes on.
void TImprimableGrille::DemanderSiRenvoisIllisibles() {
  if (FRenvoisIllisiblesDemande || FRapport->Options().FIgnorerQSMessages) return;
  // Set before the question, so that a refusal is remembered for the other blocks.
  // InitialiserImpression clears it.
  FRenvoisIllisiblesDemande = true;
  if (MessageQuestion("Certains renvois seront illisibles !\nVoulez-vous interrompre "
                      "l'opération ?",
                      "") == KReponseOui)
    throw EExceptionImpressionInterruption("Interruption renvois illisibles");
}

// Writes the header lines at the top of the page and takes their room from the page itself,
// through the two reference parameters. With an origin at 100, two lines of 15 and a margin of 5,
// the origin moves to 135 and the height loses 35.
void TImprimableGrille::ImprimerEntete(TBlocImpression& ABloc, TPoint& AOriginePage,
                                       TSize& ATaillePage) {
  const std::vector<std::string> lignes = GetLignesEntete();
  // Without header lines the origin and the size stay untouched, and not even the margin is taken.
  if (lignes.empty()) return;
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  AffecterPoliceParDefaut(ABloc);
  canvas.Font.Couleur = clBlack;
  canvas.Font.Style = 0;
  const int32_t hauteur = FOptions->HauteurLigneStd();
  int32_t haut = AOriginePage.Y;
  for (const std::string& ligne : lignes) {
    const TRect rect{AOriginePage.X, haut, AOriginePage.X + ATaillePage.cx, haut + hauteur};
    EcrireTexteAvecMarges(canvas, rect, ligne, taLeftJustify, KAlignCentre, true, ".");
    haut += hauteur;
  }
  haut += std::max(1, FOptions->FMargeCommentaire.VerticalEnPixels());
  ATaillePage.cy -= haut - AOriginePage.Y;
  AOriginePage.Y = haut;
  canvas.Font = police;
}

// The footer text takes one row in one column, or none when it is empty. ImprimerBloc reserves
// that row under the grid and takes the count off the rows it may give to footnotes.
int32_t TImprimableGrille::GetNbLignesPiedGrille(TBlocImpression& /*ABloc*/,
                                                 TCoursDansGrille& /*ACoursDansGrille*/,
                                                 int32_t& ANbColonnes) {
  ANbColonnes = 1;
  return OptionsGrille().FPiedGrilles.empty() ? 0 : 1;
}

// Writes from the first free pixel of the block, so the caller has to move the block to its
// reserve first; ImprimerBloc does it with AvancerALaReserve. Called earlier, the footer would
// land on the grid.
void TImprimableGrille::ImprimerPiedGrille(TBlocImpression& ABloc) {
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  const int32_t espace = std::max(1, FOptions->FMargeCommentaire.VerticalEnPixels());
  // The spacer above the row comes from the same margin that TailleReserveSousGrille adds to the
  // reserve.
  const int32_t haut = ABloc.PremierPixelYLibre() + espace;
  const TRect ligne{ABloc.FRect.Left, haut, ABloc.FRect.Right,
                    haut + FOptions->HauteurLigneCommentaireStd()};
  canvas.Font.Nom = FOptions->FPoliceCommentaire.FNom;
  canvas.Font.Hauteur = -FOptions->FPoliceCommentaire.TailleSouhaiteeEnPixels();
  canvas.Font.Style = fsBold;
  canvas.Font.Couleur = clBlack;
  EcrireTexteAvecMarges(canvas, ligne, OptionsGrille().FPiedGrilles, taRightJustify, KAlignCentre,
                        true, ".");
  if (FRapport->Options().FDebugTrace) TTraceDebug::EncadrerZoneDebug(canvas, ligne, clRed);
  canvas.Font = police;
}

// Writes a large silver text in the background of a cell, upright or vertical, inside nine tenths
// of the rectangle. The canvas font is restored, because callers go on drawing with it.
void TImprimableGrille::DessinerTexteGrisAjuste(TCanvas& ACanvas, const TRect& ARect,
                                                const std::string& ATexte, bool AVertical) {
  TRect rect = ARect;
  ReduireRect(rect, 0.9);
  const TPolice police = ACanvas.Font;
  ACanvas.Font.Couleur = clSilver;
  // Only a starting size, far larger than a cell, for the fitting writes below, which are given 1
  // as their minimum.
  ACanvas.Font.Hauteur = -1000;
  if (AVertical)
    TDessinImp::EcrireTexteVerticalAjuste(ACanvas, rect, ATexte, 1, taCenter, KAlignCentre, false,
                                          "");
  else
    TDessinImp::EcrireTexteAjuste(ACanvas, rect, ATexte, 1, taCenter, KAlignCentre, false, "");
  ACanvas.Font = police;
}

// Finds one size for all the labels, starting from the wanted size and only going down. The result
// may be as small as 1, so the callers compare it with the font's minimum to choose between long
// and short labels. ALargeur gives the room of each rank, which lets rows and columns of labels
// share this search.
int32_t TImprimableGrille::TailleLibellesTranchesQuiTient(
    TCanvas& ACanvas, TCoordsUtilesGrille& ACoordsUtiles, bool ALong, int32_t ASouhaitee,
    const std::function<int32_t(int32_t)>& ALargeur) {
  TOptionsImprimableGrille& options = OptionsGrille();
  int32_t taille = ASouhaitee;
  for (int32_t rang = 0; rang < ACoordsUtiles.NbTranchesUtiles(); ++rang) {
    const TypeTrancheImp tranche = ACoordsUtiles.TrancheUtile(rang);
    const int32_t largeur = ALargeur(rang);
    // Each tranche is measured in its own style, since a bold label needs more room than a regular
    // one of the same size.
    ACanvas.Font.Style = FSourcesGrilles->StyleTexteTranche(tranche, options);
    for (const std::string& ligne : FSourcesGrilles->TextesTranche(tranche, ALong, options, true)) {
      ACanvas.Font.Hauteur = -taille;
      while (taille > 1 && ACanvas.TextWidth(ligne) > largeur) ACanvas.Font.Hauteur = -(--taille);
    }
  }
  return taille;
}

// Writes the tranche names over or under the columns, one row per line of text, starting at row
// ALigne. All the names use one size and one form, long or short, so that they look alike across
// the grid.
void TImprimableGrille::DessinerLibellesTranches(TBlocImpression& ABloc,
                                                 TCoordsUtilesGrille& ACoordsUtiles, int32_t ALigne,
                                                 bool AEnHaut) {
  TOptionsImprimableGrille& options = OptionsGrille();
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  canvas.Font.Nom = options.FPoliceTranches.FNom;
  const int32_t souhaitee = options.FPoliceTranches.TailleSouhaiteeEnPixels();
  const int32_t minimum = options.FPoliceTranches.TailleMinEnPixels();
  const int32_t margeH = FOptions->FMargesTexte.EnPixels(0) + FOptions->FMargesTexte.EnPixels(2);
  // The largest size at which every line of every label fits its cell.
  auto tailleQuiTient = [&](bool ALong) {
    return TailleLibellesTranchesQuiTient(
        canvas, ACoordsUtiles, ALong, souhaitee,
        [&](int32_t ARang) { return ABloc.GetCellule(ALigne, ARang + 1).Width() - margeH; });
  };
  // Long names are kept only if they all fit at the minimum size or above. With a wanted size of
  // 12 and a minimum of 6, long names that fit at 5 are given up; if the short ones fit at 9, 9 is
  // used.
  const int32_t tailleLongue = tailleQuiTient(true);
  const bool longs = tailleLongue >= minimum;
  // Short names are the last resort, so they do not go below the minimum even when they do not
  // fit; the write then clips them.
  const int32_t taille = longs ? tailleLongue : std::max(tailleQuiTient(false), minimum);
  int32_t lignesEnPlus = 0;
  for (int32_t rang = 0; rang < ACoordsUtiles.NbTranchesUtiles(); ++rang) {
    const TypeTrancheImp tranche = ACoordsUtiles.TrancheUtile(rang);
    canvas.Font.Hauteur = -taille;
    canvas.Font.Style = FSourcesGrilles->StyleTexteTranche(tranche, options);
    canvas.Font.Couleur = clBlack;
    const std::vector<std::string> lignes =
        FSourcesGrilles->TextesTranche(tranche, longs, options, false);
    for (size_t numero = 0; numero < lignes.size(); ++numero)
      EcrireTexteAvecMarges(canvas,
                            ABloc.GetCellule(ALigne + static_cast<int32_t>(numero), rang + 1),
                            lignes[numero], taCenter, AEnHaut ? KAlignHaut : KAlignBas, true, ".");
    // Rows used beyond the first by the name with the most lines.
    lignesEnPlus = std::max(lignesEnPlus, static_cast<int32_t>(lignes.size()) - 1);
    TypeTraitsCellule traits = impTraitGauche | impTraitDroite;
    // The sides separate the names in any case; the outer edge is drawn only when the options
    // frame the tranches. The edge next to the grid is left to the grid's own lines.
    if (options.FRenduGrille->FEncadrerTranches) traits |= AEnHaut ? impTraitHaut : impTraitBas;
    TDessinImp::EncadrerRect(canvas, ABloc.GetCellule(ALigne, rang + 1), traits);
  }
  // Only names above the grid push the hours down. The first row is counted by the caller, which
  // moves on by one itself.
  if (AEnHaut && lignesEnPlus > 0) ABloc.AvancerLigneRef(lignesEnPlus, true);
  canvas.Font = police;
}

// Draws the hour legend beside the grid, for hours running down the rows. Labels stand against the
// grid lines, or one number stands for each sequence, or only the bounds of the days are written
// when the hours stand in the courses. Column 0 is the left legend; any other is taken as the
// right one, and its drawing is mirrored.
void TImprimableGrille::DessinerLegendeHoraires(TBlocImpression& ABloc,
                                                TCoordsUtilesGrille& ACoordsUtiles,
                                                int32_t AColonne) {
  TOptionsImprimableGrille& options = OptionsGrille();
  TCanvas& canvas = ABloc.Canvas();
  const bool aGauche = AColonne == 0;
  const int32_t nombre = ACoordsUtiles.NbHoraires();
  const int32_t premiere = FPremiereLigneHoraire;
  const TRect legende = ABloc.GetCellulesParNombre(premiere, AColonne, nombre, 1);
  const int32_t minimum = options.FPoliceHoraires.TailleMinEnPixels();
  const TAlignment alignement = aGauche ? taRightJustify : taLeftJustify;
  // A short line from the grid's side to the middle of the legend, so that it prolongs the grid
  // line without crossing the whole legend.
  auto tick = [&](int32_t AY) {
    const int32_t milieu = (legende.Left + legende.Right) / 2;
    TDessinImp::TracerTrait(canvas, aGauche ? legende.Right : legende.Left, AY, milieu, AY);
  };
  if (options.FHorairesAffiches == impHorairesSurGrille) {
    // The half-board limits are handed over before the segments are asked for.
    // DessinerGrilleHorairesEnColonnes follows the same order.
    ACoordsUtiles.FPlaceDemiPensionDebut = options.FRenduGrille->FPlaceDemiPensionDebut;
    ACoordsUtiles.FPlaceDemiPensionFin = options.FRenduGrille->FPlaceDemiPensionFin;
    TypeSegmentsHoraires segments;
    ACoordsUtiles.AjouterSegmentsHoraires(segments);
    // The smallest size at which every label fits its segment, never below the minimum.
    int32_t taille = options.FPoliceHoraires.TailleSouhaiteeEnPixels();
    canvas.Font.Style = options.FStylePoliceLegendes;
    // Both bounds of a segment are included, hence the 1 added to the count.
    auto rectSegment = [&](const TypeSegmentHoraire& ASegment) {
      return RectHoraires(ABloc, ASegment.HoraireDebut,
                          ASegment.HoraireFin - ASegment.HoraireDebut + 1, AColonne, 1);
    };
    // The room a label gets in a segment: half of it when the segment holds both labels.
    auto place = [&](int32_t ARang, bool AAvecAutre) {
      // Measured inside the margins, as the final write is.
      const int32_t hauteur =
          RectReduitDesMarges(rectSegment(segments.Segment(ARang)), true, true).Height();
      return AAvecAutre ? hauteur / 2 : hauteur;
    };
    // A label shares its segment with the other one: it goes to the neighbour that faces it
    // with no label, when it gets more room there.
    for (int32_t rang = 0; rang < segments.Count(); ++rang) {
      // A segment with a single label already has its whole height for it, so nothing is moved.
      if (!segments.DeuxHorairesDansSegment(rang)) continue;
      TypeSegmentHoraire& segment = segments.Segment(rang);
      // The end of a segment and the start of the next lie on the same line, so the time keeps its
      // meaning when it changes side. In a segment 10 high two labels get 5 each; a next segment
      // 30 high that holds only its end label offers 15, so the end label goes there.
      if (rang + 1 < segments.Count() && segments.Segment(rang + 1).TexteHoraireDebut.empty() &&
          place(rang + 1, !segments.Segment(rang + 1).TexteHoraireFin.empty()) >
              place(rang, true)) {
        segments.Segment(rang + 1).TexteHoraireDebut = segment.TexteHoraireFin;
        segment.TexteHoraireFin.clear();
      } else if (rang > 0 && segments.Segment(rang - 1).TexteHoraireFin.empty() &&
                 place(rang - 1, !segments.Segment(rang - 1).TexteHoraireDebut.empty()) >
                     place(rang, true)) {
        // The same move in the other direction: the start label becomes the end label of the
        // segment before. It is tried only when the next segment could not take the end label, so
        // one label at least stays here.
        segments.Segment(rang - 1).TexteHoraireFin = segment.TexteHoraireDebut;
        segment.TexteHoraireDebut.clear();
      }
    }
    // With days, the outer strip is the days' names.
    auto sansBande = [&](TRect ARect) {
      if (!ACoordsUtiles.BesoinLignePourJours()) return ARect;
      // Takes the strip of the day names off the outer side, or the hours would be written over
      // the names.
      const TRect bande = BandeJoursLegende(ARect, aGauche);
      (aGauche ? ARect.Left : ARect.Right) = aGauche ? bande.Right : bande.Left;
      return ARect;
    };
    // First pass, without drawing: the size only goes down from one segment to the next, so what
    // remains at the end suits them all, or is the minimum. It must be complete before the second
    // pass writes the first label.
    for (int32_t rang = 0; rang < segments.Count(); ++rang) {
      const TypeSegmentHoraire& segment = segments.Segment(rang);
      const TRect rect = sansBande(RectReduitDesMarges(rectSegment(segment), true, true));
      const int32_t hauteur =
          segments.DeuxHorairesDansSegment(rang) ? rect.Height() / 2 : rect.Height();
      for (const std::string* texte : {&segment.TexteHoraireDebut, &segment.TexteHoraireFin}) {
        if (texte->empty()) continue;
        canvas.Font.Hauteur = -taille;
        while (taille > minimum &&
               (canvas.TextWidth(*texte) > rect.Width() || canvas.TextHeight(*texte) > hauteur))
          canvas.Font.Hauteur = -(--taille);
      }
    }
    canvas.Font.Hauteur = -taille;
    // Second pass, which writes every label at the size just found.
    for (int32_t rang = 0; rang < segments.Count(); ++rang) {
      const TypeSegmentHoraire& segment = segments.Segment(rang);
      const TRect rect = rectSegment(segment);
      const TRect texte = sansBande(RectReduitDesMarges(rect, true, true));
      const bool deux = segments.DeuxHorairesDansSegment(rang);
      const int32_t hauteur = deux ? texte.Height() / 2 : texte.Height();
      auto ecrire = [&](const std::string& ATexte, bool ADebut) {
        if (ATexte.empty()) return;
        // The size may have stopped at the minimum with a label still too large. A dash then takes
        // its place, rather than a cut time that could be misread.
        const bool tient =
            canvas.TextWidth(ATexte) <= texte.Width() && canvas.TextHeight(ATexte) <= hauteur;
        // Within the margins, clear of the segment's ticks.
        TDessinImp::EcrireTexte(canvas, texte, tient ? ATexte : " - ", alignement,
                                ADebut ? KAlignHaut : KAlignBas, true, ".");
      };
      ecrire(segment.TexteHoraireDebut, true);
      ecrire(segment.TexteHoraireFin, false);
      tick(rect.Top);
      tick(rect.Bottom);
      if (options.FRenduGrille->FEncadrerHoraires) {
        TypeTraitsCellule traits = aGauche ? impTraitGauche : impTraitDroite;
        // The outer side is framed on each segment, but the top only on the first and the bottom
        // only on the last, so the legend gets one frame around it and ticks inside.
        if (segment.TypeSegments & (1u << tscuPremier)) traits |= impTraitHaut;
        if (segment.TypeSegments & (1u << tscuDernier)) traits |= impTraitBas;
        TDessinImp::EncadrerRect(canvas, rect, traits);
      }
    }
    return;
  }
  if (options.FHorairesAffiches == impHorairesParSequence) {
    const TRenduGrille& rendu = *options.FRenduGrille;
    const std::vector<TypeSequenceLegende> sequences = SequencesLegende(ACoordsUtiles);
    canvas.Font.Style = options.FStylePoliceLegendes;
    canvas.Font.Couleur = clBlack;
    for (size_t rang = 0; rang < sequences.size(); ++rang) {
      const TypeSequenceLegende& sequence = sequences[rang];
      const TRect rect = RectHoraires(ABloc, sequence.Horaire, sequence.Longueur, AColonne, 1);
      // Only a full sequence gets its number. A shortened one gets its upper tick alone, and the
      // start of the next sequence marks where it ends.
      if (sequence.Pleine) {
        canvas.Font.Hauteur = -options.FPoliceHoraires.TailleSouhaiteeEnPixels();
        EcrireTexteAjusteAvecMarges(
            canvas, rect, ACoordsUtiles.TexteSequence(static_cast<uint32_t>(sequence.Place)),
            minimum, taCenter, KAlignCentre, true, ".");
      }
      tick(rect.Top);
      if (sequence.Pleine) tick(rect.Bottom);
      if (rendu.FEncadrerHoraires) {
        TypeTraitsCellule traits = aGauche ? impTraitGauche : impTraitDroite;
        if (rang == 0) traits |= impTraitHaut;
        if (rang + 1 == sequences.size()) traits |= impTraitBas;
        TDessinImp::EncadrerRect(canvas, rect, traits);
      }
    }
    return;
  }
  if (options.FHorairesAffiches == impHorairesDansCours && ACoordsUtiles.BesoinLignePourJours()) {
    canvas.Font.Hauteur = -options.FPoliceHoraires.TailleSouhaiteeEnPixels();
    for (int32_t horaire = 0; horaire < nombre; ++horaire) {
      // A day starts where the hour before belongs to another day, and ends where the next one
      // does. Days 1 1 2 2 give starts at hours 0 and 2 and ends at 1 and 3. Tranche 0 stands for
      // all of them here, because the legend is common to the grid.
      const bool debutJour =
          horaire == 0 || ACoordsUtiles.Jour(0, horaire) != ACoordsUtiles.Jour(0, horaire - 1);
      const bool finJour = horaire == nombre - 1 ||
                           ACoordsUtiles.Jour(0, horaire) != ACoordsUtiles.Jour(0, horaire + 1);
      const TRect rect = RectHoraires(ABloc, horaire, 1, AColonne, 1);
      const uint32_t place = ACoordsUtiles.PlaceHoraire(horaire);
      if (debutJour)
        TDessinImp::EcrireTexte(canvas, rect, ACoordsUtiles.GetLibelleHoraire(false, place, true),
                                alignement, KAlignHaut, true, ".");
      if (finJour)
        TDessinImp::EcrireTexte(canvas, rect, ACoordsUtiles.GetLibelleHoraire(true, place, true),
                                alignement, KAlignBas, true, ".");
    }
  }
  // The two modes above have returned, so this closes a legend without inner marks: a frame on its
  // three outer sides, or two ticks at its ends.
  if (options.FRenduGrille->FEncadrerHoraires)
    TDessinImp::EncadrerRect(
        canvas, legende, impTraitHaut | impTraitBas | (aGauche ? impTraitGauche : impTraitDroite));
  else {
    tick(legende.Top);
    tick(legende.Bottom);
  }
}

// Cuts the shown hours into sequences for the legend, which the row and the column legends both
// draw. An hour that does not start a sequence adds nothing by itself, so hours standing before
// the first start are left without an entry.
std::vector<TImprimableGrille::TypeSequenceLegende> TImprimableGrille::SequencesLegende(
    TCoordsUtilesGrille& ACoordsUtiles) const {
  const TRenduGrille& rendu = *OptionsGrille().FRenduGrille;
  // At least 1, as it is used as a divisor below.
  const int32_t parSequence = std::max(1, rendu.FPlacesParSequence);
  const int32_t finDemiPension = rendu.FPlaceDemiPensionFin;
  const bool pleinesApres = rendu.FAvecHeuresPleinesApresPauseDJ;
  // Places in a day, from the rendering options first, then from the coordinates; without either,
  // a value large enough to set no limit.
  const int32_t parJour = rendu.FPlacesParJour > 0            ? rendu.FPlacesParJour
                          : ACoordsUtiles.PlacesParJour() > 0 ? ACoordsUtiles.PlacesParJour()
                                                              : INT32_MAX / 2;
  // Tells whether a place starts a sequence. With sequences of 4 and a half-board end at 10, the
  // starts are 0, 4, 8, 12, 16; when full hours are wanted after the break, the count restarts at
  // its end and they are 0, 4, 8, 10, 14, 18. A negative end means no half-board.
  auto debutSequence = [&](int32_t APlace) {
    if (finDemiPension < 0 || APlace < finDemiPension) return APlace % parSequence == 0;
    if (APlace == finDemiPension) return pleinesApres || APlace % parSequence == 0;
    return ((pleinesApres ? APlace - finDemiPension : APlace) % parSequence) == 0;
  };
  std::vector<TypeSequenceLegende> sequences;
  const int32_t horaires = ACoordsUtiles.NbHoraires();
  for (int32_t horaire = 0; horaire < horaires; ++horaire) {
    const int32_t place = ACoordsUtiles.PlaceDansJour(horaire);
    if (!debutSequence(place)) continue;
    // A sequence does not run past the end of the day: with 18 places a day, one starting at 16
    // has a length of 2. The lower bound of 1 keeps an entry for a place beyond that count.
    int32_t longueur = std::min(parSequence, std::max(parJour - place, 1));
    // The restart at the half-board end cuts the sequence before it: with an end at 10, the one
    // starting at 8 keeps 2 places out of 4.
    if (pleinesApres && finDemiPension > place && finDemiPension < place + longueur)
      longueur = finDemiPension - place;
    // Shortened to end where the next sequence, day or gap begins.
    for (int32_t ecart = 1; ecart < longueur; ++ecart) {
      // The hours shown may skip places, so the place of each following hour is checked, not just
      // its rank. With places 4, 5, 8 shown, the sequence starting at 4 has a length of 2.
      const int32_t suivant = horaire + ecart;
      if (suivant >= horaires || ACoordsUtiles.PlaceDansJour(suivant) != place + ecart ||
          debutSequence(place + ecart)) {
        longueur = ecart;
        break;
      }
    }
    // The last field tells the callers whether the sequence is whole, and so whether it gets a
    // number.
    sequences.push_back({horaire, place, longueur, longueur == parSequence});
  }
  return sequences;
}

// The strip on the legend's outer side that holds the day names. They are written vertically, so
// its width follows from the font's height. It is cut to the legend when the legend is narrower.
TRect TImprimableGrille::BandeJoursLegende(const TRect& ALegende, bool ACoteGauche) const {
  const int32_t largeur = OptionsGrille().FPoliceHoraires.TailleSouhaiteeEnPixels() +
                          FOptions->MiniMargeTexteEnPixels();
  return ACoteGauche ? TRect{ALegende.Left, ALegende.Top,
                             std::min(ALegende.Right, ALegende.Left + largeur), ALegende.Bottom}
                     : TRect{std::max(ALegende.Left, ALegende.Right - largeur), ALegende.Top,
                             ALegende.Right, ALegende.Bottom};
}

// Draws the empty grid with hours down the rows and tranches across the columns. The legend
// columns come first, then the names above, then the reserve for the names below; only then is the
// height left shared among the hours. On return the block's reference row is the first hour, which
// the drawing of the courses relies on.
void TImprimableGrille::DessinerGrilleHorairesEnLignes(TBlocImpression& ABloc,
                                                       TCoordsUtilesGrille& ACoordsUtiles) {
  TOptionsImprimableGrille& options = OptionsGrille();
  const TRenduGrille& rendu = *options.FRenduGrille;
  TCanvas& canvas = ABloc.Canvas();
  const int32_t hauteurLibelle =
      HauteurLigneDePolice(options.FPoliceTranches, options.FGonflageLegendeHaut);
  canvas.Font.Nom = options.FPoliceHoraires.FNom;
  canvas.Font.Hauteur = -options.FPoliceHoraires.TailleSouhaiteeEnPixels();
  canvas.Font.Style = options.FStylePoliceLegendes;
  // When the hours stand in the courses, there is no legend column and both widths are 0.
  const bool horairesLegende = options.FHorairesAffiches != impHorairesDansCours;
  const int32_t unCentimetre = ConvertisseurUnites().CentimetresEnPixelsX(1);
  FColonnes.FLargeurColonneGauche =
      Contient(options.FPositionsHoraire, impPosNormal) && horairesLegende ? unCentimetre : 0;
  FColonnes.FLargeurColonneDroite =
      Contient(options.FPositionsHoraire, impPosInverse) && horairesLegende ? unCentimetre : 0;
  const int32_t tranches = ACoordsUtiles.NbTranchesUtiles();
  // Set before the columns are handed to the block, since FColonnes divides by this count when its
  // width is set.
  FColonnes.FNbColonnesGrille = std::max(1, tranches);
  ABloc.SetColonnes(&FColonnes);
  // The minimum number of tranches narrows the columns without adding any: 2 tranches with a
  // minimum of 5 are drawn a fifth of the width each.
  FColonnes.SetNbColonnesGrille(
      std::max({1, tranches, rendu.FNbMinTranchesFantomes, options.FNbMinTranchesFantomes}),
      std::max(1, tranches));
  ABloc.SetHauteurCellule(
      HauteurLigneDePolice(options.FPoliceHoraires, options.FGonflageLegendeHaut));
  const bool libelles = options.AvecLesLibellesTranches();
  int32_t reserveBas = 0;
  if (libelles && Contient(options.FPositionsTranche, impPosNormal)) {
    ABloc.SetHauteurCellule(hauteurLibelle);
    DessinerLibellesTranches(ABloc, ACoordsUtiles, ABloc.FNumLigneRef, true);
    ABloc.AvancerLigneRef(1, true);
  }
  // The room for the names below is reserved before the hours get their height. Reserved later,
  // the last hours would cover it.
  if (libelles && Contient(options.FPositionsTranche, impPosInverse)) {
    reserveBas = hauteurLibelle;
    ABloc.FReserve += reserveBas;
  }
  const int32_t horaires = ACoordsUtiles.NbHoraires();
  // Taken after the names above, which may have used several rows. RectHoraires and the other
  // drawings count their hours from this row.
  FPremiereLigneHoraire = ABloc.FNumLigneRef;
  // A grid without hours shows one framed cell per tranche with a text in it, and gives the
  // reserve back before it leaves, as the names below are not drawn.
  if (horaires == 0) {
    ABloc.SetHauteurCellule(-1);
    for (int32_t rang = 0; rang < tranches; ++rang) {
      const TRect cellule = ABloc.GetCellule(ABloc.FNumLigneRef, rang + 1);
      TDessinImp::EncadrerRect(canvas, cellule, impTraitCadre);
      DessinerTexteGrisAjuste(canvas, cellule, KAucunCours, true);
    }
    ABloc.FReserve -= reserveBas;
    return;
  }
  ABloc.SetNbLignesLibres(horaires);
  // Day runs of an earlier grid would make RectHoraires shift the rows of this one. They are
  // filled again only when dates are shown day by day, after the row height is known.
  FRunsJours.clear();
  if (options.FDatesJourParJour && options.HorairesSurUneSemaine())
    PreparerDatesJoursEnLignes(ABloc, ACoordsUtiles);
  // The order decides what covers what: the holiday texts lie at the bottom, then one pass of
  // availabilities, the grid lines, and the other pass over the lines.
  DessinerJoursFeries(true, ABloc, ACoordsUtiles);
  std::unique_ptr<TMatriceDisponibilites> matrice =
      FSourcesGrilles->GetMatriceDisponibilites(options, ACoordsUtiles);
  DessinerDisponibilites(true, true, ACoordsUtiles, matrice.get(), ABloc);
  DessinerQuadrillage(ABloc, ACoordsUtiles, true, rendu.FQuadrillerFond);
  DessinerDisponibilites(true, false, ACoordsUtiles, matrice.get(), ABloc);
  // The date strips are painted white, so they come after the lines and the availabilities they
  // have to cover. A height of 0, set by ImprimerBloc at each attempt, means that no strip was
  // prepared.
  if (FHauteurCelluleDate > 0) DessinerDatesJoursEnLignes(ABloc, ACoordsUtiles);
  if (horairesLegende) {
    if (Contient(options.FPositionsHoraire, impPosNormal))
      DessinerLegendeHoraires(ABloc, ACoordsUtiles, 0);
    if (Contient(options.FPositionsHoraire, impPosInverse))
      DessinerLegendeHoraires(ABloc, ACoordsUtiles, FColonnes.FNbColonnesGrille + 2);
  }
  DessinerTraitsRecreations(ABloc, ACoordsUtiles);
  // The names below need another row and another row height. The block's three positioning fields
  // are saved and put back, because the courses and day frames drawn later still count from the
  // first hour.
  if (reserveBas > 0) {
    const int32_t ligneRef = ABloc.FNumLigneRef;
    const int32_t posRef = ABloc.FPosLigneRef;
    const int32_t hauteur = ABloc.FHauteurCellule;
    ABloc.AvancerLigneRef(horaires, true);
    ABloc.SetHauteurCellule(hauteurLibelle);
    DessinerLibellesTranches(ABloc, ACoordsUtiles, ABloc.FNumLigneRef, false);
    ABloc.FNumLigneRef = ligneRef;
    ABloc.FPosLigneRef = posRef;
    ABloc.FHauteurCellule = hauteur;
    ABloc.FReserve -= reserveBas;
  }
}

// The same grid turned round: one column an hour, one row a tranche. The legends are rows here, so
// the one below is measured and reserved before the tranche rows get their height, and the day
// rectangles are prepared early and completed once the bottom of the grid is known.
void TImprimableGrille::DessinerGrilleHorairesEnColonnes(TBlocImpression& ABloc,
                                                         TCoordsUtilesGrille& ACoordsUtiles) {
  // Tranches down the rows, hours across: one tranche a row, one hour a column.
  TOptionsImprimableGrille& options = OptionsGrille();
  TCanvas& canvas = ABloc.Canvas();
  const int32_t tranches = ACoordsUtiles.NbTranchesUtiles();
  const int32_t horaires = ACoordsUtiles.NbHoraires();
  FColonnes.FLargeurColonneGauche = 0;
  FColonnes.FLargeurColonneDroite = 0;
  if (options.AvecLesLibellesTranches()) {
    canvas.Font.Nom = options.FPoliceTranches.FNom;
    canvas.Font.Hauteur = -options.FPoliceTranches.TailleSouhaiteeEnPixels();
    int32_t largeur = 0;
    // A positive maximum is a width in centimetres and is used as it is. Otherwise the widest line
    // of the long names decides, measured at the wanted size.
    if (options.FLargeurMaxTranche > 0) {
      largeur = ConvertisseurUnites().CentimetresEnPixelsX(options.FLargeurMaxTranche);
    } else {
      for (int32_t rang = 0; rang < tranches; ++rang)
        for (const std::string& ligne :
             FSourcesGrilles->TextesTranche(ACoordsUtiles.TrancheUtile(rang), true, options, true))
          largeur = std::max(largeur, canvas.TextWidth(ligne));
    }
    largeur += FOptions->FMargesTexte.EnPixels(0) + FOptions->FMargesTexte.EnPixels(2);
    if (Contient(options.FPositionsTranche, impPosNormal))
      FColonnes.FLargeurColonneGauche = largeur;
    if (Contient(options.FPositionsTranche, impPosInverse))
      FColonnes.FLargeurColonneDroite = largeur;
  }
  // Hours are the columns here, and at least one is kept so that a grid without hours still has a
  // cell to write in.
  FColonnes.FNbColonnesGrille = std::max(1, horaires);
  ABloc.SetColonnes(&FColonnes);
  FColonnes.SetNbColonnesGrille(std::max(1, horaires), std::max(1, horaires));
  const int32_t lignes = std::max(
      {1, tranches, options.FRenduGrille->FNbMinTranchesFantomes, options.FNbMinTranchesFantomes});
  // The hour legend above and below the tranche rows, with a row of day names when the grid
  // shows days.
  const bool jours = horaires > 0 && ACoordsUtiles.BesoinLignePourJours();
  const bool legendeHaut = horaires > 0 && Contient(options.FPositionsHoraire, impPosNormal);
  const bool legendeBas = horaires > 0 && Contient(options.FPositionsHoraire, impPosInverse);
  // Built once, because the reserve of the lower legend and both legend drawings read the same
  // segments. They stay empty in the other legend modes.
  TypeSegmentsHoraires segments;
  if (horaires > 0 && options.FPositionsHoraire != 0 &&
      options.FHorairesAffiches == impHorairesSurGrille) {
    ACoordsUtiles.FPlaceDemiPensionDebut = options.FRenduGrille->FPlaceDemiPensionDebut;
    ACoordsUtiles.FPlaceDemiPensionFin = options.FRenduGrille->FPlaceDemiPensionFin;
    ACoordsUtiles.AjouterSegmentsHoraires(segments);
  }
  const int32_t hauteurHoraire =
      HauteurLigneDePolice(options.FPoliceHoraires, options.FGonflageLegendeHaut);
  // One rectangle per run of hours of the same day, starting where the row of day names begins.
  // Their bottoms are set further down, when the end of the tranche rows is known;
  // DessinerTraitsJours then frames them.
  FRectsJours.clear();
  if (jours)
    for (int32_t debut = 0; debut < horaires;) {
      // Days 1 1 1 2 2 give the runs 0 to 2 and 3 to 4.
      const int32_t jour = ACoordsUtiles.Jour(0, debut);
      int32_t fin = debut;
      while (fin + 1 < horaires && ACoordsUtiles.Jour(0, fin + 1) == jour) ++fin;
      // Column 0 is the legend of the tranches, so hour h stands in column h + 1.
      const TRect rect =
          ABloc.GetCellulesParRange(ABloc.FNumLigneRef, debut + 1, ABloc.FNumLigneRef, fin + 1);
      FRectsJours.push_back({{rect.Left, ABloc.PremierPixelYLibre(), rect.Right,
                              ABloc.PremierPixelYLibre() + hauteurHoraire},
                             static_cast<uint32_t>(jour)});
      debut = fin + 1;
    }
  if (legendeHaut) {
    int32_t haut = ABloc.PremierPixelYLibre();
    // The day names have the upper row, so the hours start one row lower.
    if (jours) haut += hauteurHoraire;
    DessinerLegendeHorairesEnColonnes(ABloc, ACoordsUtiles, segments, haut, hauteurHoraire, true);
    ABloc.SetHauteurCellule(hauteurHoraire);
    // Leaves the legend and, with days, the row of their names, so that the tranche rows start
    // below both.
    ABloc.AvancerLigneRef(jours ? 2 : 1, true);
  }
  int32_t reserveBas = 0;
  // Unlike the one above, the lower legend may be made higher for crowded labels. Its whole height
  // must be known now, as the tranche rows share what the reserve leaves.
  if (legendeBas) {
    reserveBas = HauteurLegendeHorairesEnColonnes(ABloc, segments, hauteurHoraire) +
                 (jours ? hauteurHoraire : 0);
    ABloc.FReserve += reserveBas;
  }
  FPremiereLigneHoraire = ABloc.FNumLigneRef;
  ABloc.SetNbLignesLibres(lignes);
  FRunsJours.clear();
  if (FColonnes.FLargeurColonneGauche > 0)
    DessinerLibellesTranchesEnColonne(ABloc, ACoordsUtiles, 0);
  if (FColonnes.FLargeurColonneDroite > 0)
    DessinerLibellesTranchesEnColonne(ABloc, ACoordsUtiles, FColonnes.FNbColonnesGrille + 2);
  for (int32_t rang = 0; rang < tranches && horaires == 0; ++rang) {
    const TRect cellule = ABloc.GetCellule(ABloc.FNumLigneRef + rang, 1);
    TDessinImp::EncadrerRect(canvas, cellule, impTraitCadre);
    DessinerTexteGrisAjuste(canvas, cellule, KAucunCours, false);
  }
  // Nothing is left in the reserve at this point, because the lower legend exists only when there
  // are hours.
  if (horaires == 0) return;
  DessinerJoursFeries(false, ABloc, ACoordsUtiles);
  std::unique_ptr<TMatriceDisponibilites> matrice =
      FSourcesGrilles->GetMatriceDisponibilites(options, ACoordsUtiles);
  DessinerDisponibilites(false, true, ACoordsUtiles, matrice.get(), ABloc);
  // The roles of the two flags are exchanged with the row layout: the lines between tranches are
  // horizontal here and are drawn in any case, while the option decides on the vertical ones
  // between hours.
  DessinerQuadrillage(ABloc, ACoordsUtiles, options.FRenduGrille->FQuadrillerFond, true);
  DessinerDisponibilites(false, false, ACoordsUtiles, matrice.get(), ABloc);
  if (options.FDatesJourParJour && options.HorairesSurUneSemaine())
    DessinerDatesJoursEnColonnes(ABloc, ACoordsUtiles);
  const int32_t basTranches =
      ABloc.GetCellulesParNombre(FPremiereLigneHoraire, 1, lignes, 1).Bottom;
  // The days reach down to the end of the tranche rows, and further below when a lower legend adds
  // its rows and the day names.
  for (TypeRectJour& jour : FRectsJours) jour.Rect.Bottom = basTranches;
  if (legendeBas) {
    const int32_t hauteur = reserveBas - (jours ? hauteurHoraire : 0);
    DessinerLegendeHorairesEnColonnes(ABloc, ACoordsUtiles, segments, basTranches, hauteur, false);
    for (TypeRectJour& jour : FRectsJours) jour.Rect.Bottom = basTranches + reserveBas;
  }
  // The names go to the row of each legend present, and to the top when there is none at all.
  FLegendeJoursEnHaut = legendeHaut || !legendeBas;
  FLegendeJoursEnBas = legendeBas;
  DessinerTraitsRecreations(ABloc, ACoordsUtiles);
  ABloc.FReserve -= reserveBas;
}

// The rectangle of ANombre hours from AHoraire on. Drawings that depend on an hour's height have
// to use it rather than the raw cells, because the date strips push the hours of a day down and
// squeeze them. Without strips, or with hours across the columns, it is the plain block of cells.
TRect TImprimableGrille::RectHoraires(TBlocImpression& ABloc, int32_t AHoraire, int32_t ANombre,
                                      int32_t AColonne, int32_t ANbColonnes) const {
  TRect rect =
      ABloc.GetCellulesParNombre(FPremiereLigneHoraire + AHoraire, AColonne, ANombre, ANbColonnes);
  if (FRunsJours.empty() || !OptionsGrille().FRenduGrille->FHorairesEnLignes) return rect;
  // The rows of a day spread evenly under its date strip.
  auto position = [&](int32_t AHoraireCherche, bool ABas) {
    for (const auto& [debut, fin] : FRunsJours) {
      if (AHoraireCherche < debut || AHoraireCherche > fin) continue;
      const int32_t haut = ABloc.GetCellule(FPremiereLigneHoraire + debut, AColonne).Top;
      const int32_t bas = ABloc.GetCellule(FPremiereLigneHoraire + fin, AColonne).Bottom;
      const int32_t rangs = fin - debut + 1;
      // What the strip leaves of the day is shared evenly. A day of 4 hours from 100 to 180 with a
      // strip of 20 has 60 left, so its hours start at 120, 135, 150 and 165 and the last ends at
      // 180.
      const int32_t utile = std::max(0, bas - haut - FHauteurCelluleDate);
      const int32_t rang = AHoraireCherche - debut + (ABas ? 1 : 0);
      // Multiplying before dividing keeps the lower edge of the last hour exactly on the day's
      // bottom, whatever the remainder.
      return haut + FHauteurCelluleDate + utile * rang / rangs;
    }
    return ABas ? ABloc.GetCellule(FPremiereLigneHoraire + AHoraireCherche, AColonne).Bottom
                : ABloc.GetCellule(FPremiereLigneHoraire + AHoraireCherche, AColonne).Top;
  };
  // Top and bottom are looked up separately, so a range that starts in one day and ends in another
  // is right at both ends.
  rect.Top = position(AHoraire, false);
  rect.Bottom = position(AHoraire + std::max(1, ANombre) - 1, true);
  return rect;
}

// Works out the day runs, the size of the date text and the height of the strips, without drawing.
// It reads the cells of the block, so it can only run once the hours have their height, and it
// must run before the first call of RectHoraires for this grid.
void TImprimableGrille::PreparerDatesJoursEnLignes(TBlocImpression& ABloc,
                                                   TCoordsUtilesGrille& ACoordsUtiles) {
  TOptionsImprimableGrille& options = OptionsGrille();
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  canvas.Font.Nom = options.FPoliceTranches.FNom;
  canvas.Font.Style = 0;
  const int32_t horaires = ACoordsUtiles.NbHoraires();
  // The runs follow the days of tranche 0, and the same runs are used for the other tranches.
  for (int32_t debut = 0; debut < horaires;) {
    const int32_t jour = ACoordsUtiles.Jour(0, debut);
    int32_t fin = debut;
    while (fin + 1 < horaires && ACoordsUtiles.Jour(0, fin + 1) == jour) ++fin;
    FRunsJours.emplace_back(debut, fin);
    debut = fin + 1;
  }
  // One strip height for the grid: the tranche font fitted to each date in the first row of its
  // day, the last one measured, at least the minimum.
  int32_t taille = options.FPoliceTranches.TailleSouhaiteeEnPixels();
  for (int32_t rang = 0; rang < ACoordsUtiles.NbTranchesUtiles(); ++rang) {
    const TypeTrancheImp tranche = ACoordsUtiles.TrancheUtile(rang);
    for (const auto& [debut, fin] : FRunsJours) {
      const std::string texte = ACoordsUtiles.TexteJourEtDate(
          static_cast<uint32_t>(ACoordsUtiles.Jour(tranche, debut)), tranche);
      if (texte.empty()) continue;
      // The wanted size is set again before each measure, so that one date is not measured from
      // the size found for another.
      canvas.Font.Hauteur = -options.FPoliceTranches.TailleSouhaiteeEnPixels();
      taille = TDessinImp::CalculerTaillePolice(
          canvas,
          RectReduitDesMarges(ABloc.GetCellule(FPremiereLigneHoraire + debut, rang + 1), true,
                              true),
          texte);
    }
  }
  taille = std::max(taille, options.FPoliceTranches.TailleMinEnPixels());
  FTailleDates = taille;
  // RectHoraires takes this height off the top of each day, so it has to match the strip drawn by
  // DessinerDatesJoursEnLignes.
  FHauteurCelluleDate =
      taille + FOptions->FMargesTexte.EnPixels(1) + FOptions->FMargesTexte.EnPixels(3);
  canvas.Font = police;
}

// Draws the strips prepared by PreparerDatesJoursEnLignes, one for each day of each tranche, with
// the size found there.
void TImprimableGrille::DessinerDatesJoursEnLignes(TBlocImpression& ABloc,
                                                   TCoordsUtilesGrille& ACoordsUtiles) {
  TOptionsImprimableGrille& options = OptionsGrille();
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  canvas.Font.Nom = options.FPoliceTranches.FNom;
  canvas.Font.Style = 0;
  canvas.Font.Couleur = clBlack;
  canvas.Font.Hauteur = -FTailleDates;
  for (int32_t rang = 0; rang < ACoordsUtiles.NbTranchesUtiles(); ++rang) {
    const TypeTrancheImp tranche = ACoordsUtiles.TrancheUtile(rang);
    for (const auto& [debut, fin] : FRunsJours) {
      // The raw cell is wanted here, not RectHoraires: the strip lies on the top of the day, in
      // the room that RectHoraires leaves free.
      const TRect cellule = ABloc.GetCellule(FPremiereLigneHoraire + debut, rang + 1);
      const TRect bande{cellule.Left, cellule.Top, cellule.Right,
                        cellule.Top + FHauteurCelluleDate};
      // The white background hides the grid lines and availabilities drawn under the strip before.
      TDessinImp::PeindreRect(canvas, bande, clWhite);
      EcrireTexteAvecMarges(canvas, bande,
                            ACoordsUtiles.TexteJourEtDate(
                                static_cast<uint32_t>(ACoordsUtiles.Jour(tranche, debut)), tranche),
                            taCenter, KAlignCentre, true, ".");
      TDessinImp::EncadrerRect(canvas, bande, impTraitCadre);
    }
  }
  canvas.Font = police;
}

// Collects the dates, finds one size for them, then draws each strip at the top of its tranche
// row. Nothing has to be prepared earlier, as the strips do not move the hours when these run
// across; only the courses start lower.
void TImprimableGrille::DessinerDatesJoursEnColonnes(TBlocImpression& ABloc,
                                                     TCoordsUtilesGrille& ACoordsUtiles) {
  TOptionsImprimableGrille& options = OptionsGrille();
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  canvas.Font.Nom = options.FPoliceTranches.FNom;
  canvas.Font.Style = 0;
  canvas.Font.Couleur = clBlack;
  const int32_t horaires = ACoordsUtiles.NbHoraires();
  const int32_t minimum = options.FPoliceTranches.TailleMinEnPixels();
  // Each tranche row's runs of hours of one day, with their date.
  struct TypeDate {
    TRect Rect;
    std::string Texte;
  };
  std::vector<TypeDate> dates;
  for (int32_t rang = 0; rang < ACoordsUtiles.NbTranchesUtiles(); ++rang) {
    const TypeTrancheImp tranche = ACoordsUtiles.TrancheUtile(rang);
    for (int32_t debut = 0; debut < horaires;) {
      // Here each tranche is cut by its own days, so two rows may have their limits at different
      // hours.
      const int32_t jour = ACoordsUtiles.Jour(tranche, debut);
      int32_t fin = debut;
      while (fin + 1 < horaires && ACoordsUtiles.Jour(tranche, fin + 1) == jour) ++fin;
      const int32_t ligne = FPremiereLigneHoraire + rang;
      dates.push_back({ABloc.GetCellulesParRange(ligne, debut + 1, ligne, fin + 1),
                       ACoordsUtiles.TexteJourEtDate(static_cast<uint32_t>(jour), tranche)});
      debut = fin + 1;
    }
  }
  // One strip height for the grid: the tranche font fitted to the dates, the last one measured.
  int32_t taille = options.FPoliceTranches.TailleSouhaiteeEnPixels();
  for (const TypeDate& date : dates) {
    if (date.Texte.empty()) continue;
    canvas.Font.Hauteur = -options.FPoliceTranches.TailleSouhaiteeEnPixels();
    taille = TDessinImp::CalculerTaillePolice(canvas, RectReduitDesMarges(date.Rect, true, true),
                                              date.Texte);
  }
  taille = std::max(taille, minimum);
  // ImprimerBloc adds this height to the top of the courses, so it has to be set before the
  // courses are drawn.
  FHauteurCelluleDate =
      taille + FOptions->FMargesTexte.EnPixels(1) + FOptions->FMargesTexte.EnPixels(3);
  canvas.Font.Hauteur = -taille;
  for (const TypeDate& date : dates) {
    // The strip is cut to its row when the row is lower than the text needs.
    const TRect bande{date.Rect.Left, date.Rect.Top, date.Rect.Right,
                      std::min(date.Rect.Bottom, date.Rect.Top + FHauteurCelluleDate)};
    TDessinImp::PeindreRect(canvas, bande, clWhite);
    EcrireTexteAvecMarges(canvas, bande, date.Texte, taCenter, KAlignCentre, true, ".");
    TDessinImp::EncadrerRect(canvas, bande, impTraitHaut | impTraitBas);
  }
  canvas.Font = police;
}

// Height of the lower legend. One level of labels keeps the normal row height; with more, the row
// grows until their lines fit or the limit on the block is reached.
int32_t TImprimableGrille::HauteurLegendeHorairesEnColonnes(TBlocImpression& ABloc,
                                                            const TypeSegmentsHoraires& ASegments,
                                                            int32_t AHauteurLigne) {
  const int32_t niveaux = NiveauxLegendeHoraires(ABloc, ASegments).second;
  if (niveaux <= 1) return AHauteurLigne;
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  canvas.Font.Nom = OptionsGrille().FPoliceHoraires.FNom;
  canvas.Font.Hauteur = -OptionsGrille().FPoliceHoraires.TailleSouhaiteeEnPixels();
  const int32_t ligne = canvas.TextHeight("X") + FOptions->MiniMargeTexteEnPixels();
  canvas.Font = police;
  // Grows by a tenth until the levels' lines fit, but never past a third of the block.
  int32_t hauteur = AHauteurLigne;
  // With a row of 20 and 3 levels of 12, 36 are needed: 22, 24, 26, 28, 30, 33, 36. The step is at
  // least 1, since a tenth of a height below 10 is 0 and the loop would not end.
  while (hauteur < niveaux * ligne) {
    const int32_t suivante = hauteur + std::max(1, hauteur / 10);
    // The growth that would go past the limit is not applied, so the height before it is returned,
    // even if the lines do not fit.
    if (suivante > ABloc.FRect.Height() / 3) break;
    hauteur = suivante;
  }
  return hauteur;
}

// Gives the level of each segment and the number of levels in use, at least 1.
// HauteurLegendeHorairesEnColonnes reads the number and DessinerLegendeHorairesEnColonnes the
// levels, so both see the same result for the same segments.
std::pair<std::vector<int32_t>, int32_t> TImprimableGrille::NiveauxLegendeHoraires(
    TBlocImpression& ABloc, const TypeSegmentsHoraires& ASegments) {
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  canvas.Font.Nom = OptionsGrille().FPoliceHoraires.FNom;
  canvas.Font.Hauteur = -OptionsGrille().FPoliceHoraires.TailleSouhaiteeEnPixels();
  canvas.Font.Style = OptionsGrille().FStylePoliceLegendes;
  const int32_t maximum = std::max(1, OptionsGrille().FNbMaxNiveauHoraireEnColonne);
  std::vector<int32_t> niveaux;
  int32_t niveau = 0, plus = 1;
  for (int32_t rang = 0; rang < ASegments.Count(); ++rang) {
    const TypeSegmentHoraire& segment = ASegments.Segment(rang);
    // Only the width matters, so row 0 does for any row.
    const int32_t largeur =
        ABloc.GetCellulesParRange(0, segment.HoraireDebut + 1, 0, segment.HoraireFin + 1).Width();
    const int32_t texte = canvas.TextWidth(segment.TexteHoraireDebut) +
                          canvas.TextWidth(segment.TexteHoraireFin) +
                          FOptions->MiniMargeTexteEnPixels();
    // A crowded segment goes one level further from the grid than the one before it.
    niveau = texte <= largeur ? 0 : std::min(maximum - 1, niveau + 1);
    // With at most 3 levels, a segment that fits followed by three crowded ones and one that fits
    // gives 0, 1, 2, 2, 0 and 3 levels. A segment with enough room brings the count back to 0.
    niveaux.push_back(niveau);
    plus = std::max(plus, niveau + 1);
  }
  canvas.Font = police;
  return {niveaux, plus};
}

// Draws one legend row for hours across the columns, above or below the grid, between AHaut and
// AHaut + AHauteur. It has the same three modes as the legend of the row layout. The names of the
// days are not written here but by DessinerTraitsJours, in the row kept beside this one.
void TImprimableGrille::DessinerLegendeHorairesEnColonnes(TBlocImpression& ABloc,
                                                          TCoordsUtilesGrille& ACoordsUtiles,
                                                          const TypeSegmentsHoraires& ASegments,
                                                          int32_t AHaut, int32_t AHauteur,
                                                          bool AEnHaut) {
  TOptionsImprimableGrille& options = OptionsGrille();
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  canvas.Font.Nom = options.FPoliceHoraires.FNom;
  canvas.Font.Hauteur = -options.FPoliceHoraires.TailleSouhaiteeEnPixels();
  canvas.Font.Style = options.FStylePoliceLegendes;
  canvas.Font.Couleur = clBlack;
  const int32_t horaires = ACoordsUtiles.NbHoraires();
  // Takes the left and right edges from the block's columns and the height from the parameters,
  // since the legend does not lie on a row of the block.
  auto colonnes = [&](int32_t ADebut, int32_t AFin) {
    const TRect rect = ABloc.GetCellulesParRange(0, ADebut + 1, 0, AFin + 1);
    return TRect{rect.Left, AHaut, rect.Right, AHaut + AHauteur};
  };
  const TRect rangee = colonnes(0, horaires - 1);
  auto vertical = [&](int32_t AX) {
    TDessinImp::TracerTrait(canvas, AX, rangee.Top, AX, rangee.Bottom);
  };
  const int32_t ligne = canvas.TextHeight("X") + FOptions->MiniMargeTexteEnPixels();
  if (options.FHorairesAffiches == impHorairesSurGrille) {
    const std::vector<int32_t> niveaux = NiveauxLegendeHoraires(ABloc, ASegments).first;
    for (int32_t rang = 0; rang < ASegments.Count(); ++rang) {
      const TypeSegmentHoraire& segment = ASegments.Segment(rang);
      const TRect rect =
          RectReduitDesMarges(colonnes(segment.HoraireDebut, segment.HoraireFin), true, false);
      const int32_t decalage = niveaux[static_cast<size_t>(rang)] * ligne;
      // The end label against the grid, the start label against the outer edge; a crowded
      // segment's labels one level further from the grid.
      auto bande = [&](bool AContreGrille) {
        // The side that touches the grid is the bottom of a legend above and the top of one below.
        // The comparison gives the lower edge for an end label above the grid and for a start
        // label below it.
        const bool enBas = AContreGrille == AEnHaut;
        const int32_t haut = enBas ? rect.Bottom - ligne - (AEnHaut ? decalage : -decalage)
                                   : rect.Top + (AEnHaut ? decalage : -decalage);
        // The band is cut to the legend row.
        return TRect{rect.Left, std::max(rangee.Top, haut), rect.Right,
                     std::min(rangee.Bottom, haut + ligne)};
      };
      if (!segment.TexteHoraireDebut.empty())
        TDessinImp::EcrireTexte(canvas, bande(false), segment.TexteHoraireDebut, taLeftJustify,
                                KAlignCentre, false, "");
      if (!segment.TexteHoraireFin.empty()) {
        // An end label wider than its segment is written to the right of it, up to the end of the
        // row, and a vertical line at the segment's edge shows which limit it belongs to.
        const bool tient = canvas.TextWidth(segment.TexteHoraireFin) <= rect.Width();
        TRect fin = bande(true);
        if (!tient) {
          fin.Left = rect.Right;
          fin.Right = rangee.Right;
        }
        TDessinImp::EcrireTexte(canvas, fin, segment.TexteHoraireFin,
                                tient ? taRightJustify : taLeftJustify, KAlignCentre, false, "");
        if (!tient) vertical(rect.Right);
      }
      // The lines use the cells without margins, so that they meet the grid lines. Each segment
      // draws its left edge, and only the last one its right edge too.
      const TRect cadre = colonnes(segment.HoraireDebut, segment.HoraireFin);
      vertical(cadre.Left);
      if (rang == ASegments.Count() - 1) vertical(cadre.Right);
    }
  } else if (options.FHorairesAffiches == impHorairesParSequence) {
    const std::vector<TypeSequenceLegende> sequences = SequencesLegende(ACoordsUtiles);
    if (!sequences.empty()) {
      // One size for every label: the one at which "99" fits the first sequence.
      const TypeSequenceLegende& premiere = sequences.front();
      canvas.Font.Hauteur = -std::max(
          options.FPoliceTranches.TailleMinEnPixels(),
          TDessinImp::CalculerTaillePolice(
              canvas,
              RectReduitDesMarges(
                  colonnes(premiere.Horaire, premiere.Horaire + premiere.Longueur - 1), true, true),
              "99"));
    }
    for (const TypeSequenceLegende& sequence : sequences) {
      const TRect rect = colonnes(sequence.Horaire, sequence.Horaire + sequence.Longueur - 1);
      // A shortened sequence keeps its borders but gets no number, as in the row layout.
      if (sequence.Pleine)
        EcrireTexteAvecMarges(canvas, rect,
                              ACoordsUtiles.TexteSequence(static_cast<uint32_t>(sequence.Place)),
                              taCenter, KAlignCentre, true, ".");
      TypeTraitsCellule traits = impTraitGauche | impTraitDroite;
      if (options.FRenduGrille->FEncadrerHoraires) traits |= AEnHaut ? impTraitHaut : impTraitBas;
      TDessinImp::EncadrerRect(canvas, rect, traits);
    }
  } else if (options.FHorairesAffiches == impHorairesDansCours &&
             ACoordsUtiles.BesoinLignePourJours()) {
    // Only the day's bounds: its start at its first hour's left, its end at its last's right.
    for (int32_t horaire = 0; horaire < horaires; ++horaire) {
      // Same test as in the legend of the row layout, again on the days of tranche 0. A day of one
      // hour gets both labels, one at each side of the cell.
      const bool debutJour =
          horaire == 0 || ACoordsUtiles.Jour(0, horaire) != ACoordsUtiles.Jour(0, horaire - 1);
      const bool finJour = horaire == horaires - 1 ||
                           ACoordsUtiles.Jour(0, horaire) != ACoordsUtiles.Jour(0, horaire + 1);
      const TRect rect = RectReduitDesMarges(colonnes(horaire, horaire), true, false);
      const uint32_t place = ACoordsUtiles.PlaceHoraire(horaire);
      if (debutJour)
        TDessinImp::EcrireTexte(canvas, rect, ACoordsUtiles.GetLibelleHoraire(false, place, true),
                                taLeftJustify, KAlignCentre, false, "");
      if (finJour)
        TDessinImp::EcrireTexte(canvas, rect, ACoordsUtiles.GetLibelleHoraire(true, place, true),
                                taRightJustify, KAlignCentre, false, "");
    }
    vertical(rangee.Left);
    vertical(rangee.Right);
  }
  // With days, the frames drawn by DessinerTraitsJours already close the outer edge.
  if (options.FRenduGrille->FEncadrerHoraires && !ACoordsUtiles.BesoinLignePourJours()) {
    const int32_t y = AEnHaut ? rangee.Top : rangee.Bottom;
    TDessinImp::TracerTrait(canvas, rangee.Left, y, rangee.Right, y);
  }
  canvas.Font = police;
}

// Writes the tranche names in the left or right column when the hours run across. One size and one
// form serve all the names, chosen as in DessinerLibellesTranches: long names if they fit at the
// minimum or above, else short ones, at the minimum at least.
void TImprimableGrille::DessinerLibellesTranchesEnColonne(TBlocImpression& ABloc,
                                                          TCoordsUtilesGrille& ACoordsUtiles,
                                                          int32_t AColonne) {
  TOptionsImprimableGrille& options = OptionsGrille();
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  const bool aGauche = AColonne == 0;
  const bool encadrer = options.FRenduGrille->FEncadrerTranches;
  canvas.Font.Nom = options.FPoliceTranches.FNom;
  canvas.Font.Couleur = clBlack;
  const int32_t souhaitee = options.FPoliceTranches.TailleSouhaiteeEnPixels();
  const int32_t minimum = options.FPoliceTranches.TailleMinEnPixels();
  // Kept from the framed outer side.
  const int32_t retrait = encadrer ? ConvertisseurUnites().CentimetresEnPixelsX(0.02) : 0;
  auto interieur = [&](int32_t ARang) {
    TRect rect =
        RectReduitDesMarges(ABloc.GetCellule(FPremiereLigneHoraire + ARang, AColonne), true, false);
    (aGauche ? rect.Left : rect.Right) += aGauche ? retrait : -retrait;
    return rect;
  };
  const int32_t tranches = ACoordsUtiles.NbTranchesUtiles();
  // The largest size at which every line of every label fits its cell, from the wanted size.
  auto tailleQuiTient = [&](bool ALong) {
    return TailleLibellesTranchesQuiTient(canvas, ACoordsUtiles, ALong, souhaitee,
                                          [&](int32_t ARang) { return interieur(ARang).Width(); });
  };
  const int32_t tailleLongue = tailleQuiTient(true);
  const bool longs = tailleLongue >= minimum;
  const int32_t taille = longs ? tailleLongue : std::max(tailleQuiTient(false), minimum);
  canvas.Font.Hauteur = -taille;
  // Line height from the size really used, not from the wanted one, with the margins, the
  // enlarging factor counted as 1 at least, and rounding to the nearest pixel.
  const int32_t hauteurLigne = std::max(
      1,
      static_cast<int32_t>(std::floor(
          std::max(static_cast<double>(options.FGonflageLegendeHaut), 1.0) *
              (taille + FOptions->FMargesTexte.EnPixels(1) + FOptions->FMargesTexte.EnPixels(3)) +
          0.5)));
  for (int32_t rang = 0; rang < tranches; ++rang) {
    const TypeTrancheImp tranche = ACoordsUtiles.TrancheUtile(rang);
    canvas.Font.Style = FSourcesGrilles->StyleTexteTranche(tranche, options);
    const std::vector<std::string> lignes =
        FSourcesGrilles->TextesTranche(tranche, longs, options, false);
    const TRect cellule = ABloc.GetCellule(FPremiereLigneHoraire + rang, AColonne);
    const TRect rect = interieur(rang);
    // The lines centred as a block; the first against the grid's far side, the others centred.
    int32_t haut =
        cellule.Top + (cellule.Height() - hauteurLigne * static_cast<int32_t>(lignes.size())) / 2;
    for (size_t numero = 0; numero < lignes.size(); ++numero, haut += hauteurLigne) {
      // A line that would pass the bottom of the cell is dropped with those after it; the first
      // line is written in any case.
      if (haut + hauteurLigne > cellule.Bottom && numero > 0) break;
      const TRect ligne{rect.Left, haut, rect.Right, haut + hauteurLigne};
      const int32_t alignement = numero > 0 ? taCenter : aGauche ? taLeftJustify : taRightJustify;
      TDessinImp::EcrireTexte(canvas, ligne, lignes[numero], alignement, KAlignCentre, true, ".");
    }
    TypeTraitsCellule traits = impTraitHaut | impTraitBas;
    if (encadrer) traits |= aGauche ? impTraitGauche : impTraitDroite;
    TDessinImp::EncadrerRect(canvas, cellule, traits);
    if (FRapport->Options().FDebugTrace) TTraceDebug::EncadrerZoneDebug(canvas, cellule, clYellow);
  }
  canvas.Font = police;
}

// Writes the holiday text over each day of each tranche for which the sources give one; an empty
// text means an ordinary day. Both layouts call it before the grid lines, so the lines stay
// visible over the large silver text.
void TImprimableGrille::DessinerJoursFeries(bool AVertical, TBlocImpression& ABloc,
                                            TCoordsUtilesGrille& ACoordsUtiles) {
  TOptionsImprimableGrille& options = OptionsGrille();
  const int32_t horaires = ACoordsUtiles.NbHoraires();
  for (int32_t rang = 0; rang < ACoordsUtiles.NbTranchesUtiles(); ++rang) {
    const TypeTrancheImp tranche = ACoordsUtiles.TrancheUtile(rang);
    for (int32_t debut = 0; debut < horaires;) {
      // The days are read for the tranche itself, because a date may be a holiday in one tranche
      // and not in another.
      const int32_t jour = ACoordsUtiles.Jour(tranche, debut);
      int32_t fin = debut;
      while (fin + 1 < horaires && ACoordsUtiles.Jour(tranche, fin + 1) == jour) ++fin;
      const std::string texte =
          FSourcesGrilles->TexteJourFerie(tranche, static_cast<uint32_t>(jour), options);
      if (!texte.empty()) {
        // Hours go down the rows when the text is vertical and across the columns otherwise, so
        // rank and hour change places in the two calls.
        const TRect rect = AVertical
                               ? ABloc.GetCellulesParRange(FPremiereLigneHoraire + debut, rang + 1,
                                                           FPremiereLigneHoraire + fin, rang + 1)
                               : ABloc.GetCellulesParRange(FPremiereLigneHoraire + rang, debut + 1,
                                                           FPremiereLigneHoraire + rang, fin + 1);
        DessinerTexteGrisAjuste(ABloc.Canvas(), rect, texte, AVertical);
      }
      debut = fin + 1;
    }
  }
}

// Draws the lines of the grid. The four outer ones are drawn in any case; each flag turns on the
// inner lines of its direction. Between tranches every inner line is then drawn, between hours
// only those where a sequence starts.
bool TImprimableGrille::DessinerQuadrillage(TBlocImpression& ABloc,
                                            TCoordsUtilesGrille& ACoordsUtiles,
                                            bool ATousTraitsVerticaux,
                                            bool ATousTraitsHorizontaux) {
  TOptionsImprimableGrille& options = OptionsGrille();
  const TRenduGrille& rendu = *options.FRenduGrille;
  TCanvas& canvas = ABloc.Canvas();
  const bool enLignes = rendu.FHorairesEnLignes;
  // Rows are hours in one layout and tranches in the other, where a minimum number of rows may add
  // blank ones.
  const int32_t lignes =
      enLignes ? ACoordsUtiles.NbHoraires()
               : std::max({1, ACoordsUtiles.NbTranchesUtiles(), rendu.FNbMinTranchesFantomes});
  const int32_t colonnes = FColonnes.FNbColonnesGrille;
  const TRect tout = ABloc.GetCellulesParNombre(FPremiereLigneHoraire, 1, lignes, colonnes);
  // Rounded row heights must not push lines past the block.
  const int32_t bas = std::min(tout.Bottom, ABloc.FRect.Bottom);
  // A row starting a sequence outside the half-board period gets its line.
  auto debutSequence = [&](int32_t AHoraire) {
    // With sequences of 4, a half-board from 8 to 10 and full hours after it, inner lines stand at
    // 4, 14 and 18. The places 8 to 10, limits included, get none, as the half-board limits have a
    // pen of their own in DessinerTraitsRecreations.
    const int32_t place = ACoordsUtiles.PlaceDansJour(AHoraire);
    if (rendu.FDemiPension && rendu.FPlaceDemiPensionDebut > 0 && rendu.FPlaceDemiPensionFin > 0 &&
        place >= rendu.FPlaceDemiPensionDebut && place <= rendu.FPlaceDemiPensionFin)
      return false;
    const int32_t parSequence = std::max(1, rendu.FPlacesParSequence);
    if (rendu.FAvecHeuresPleinesApresPauseDJ && rendu.FPlaceDemiPensionFin > 0 &&
        place > rendu.FPlaceDemiPensionFin)
      return (place - rendu.FPlaceDemiPensionFin) % parSequence == 0;
    return place % parSequence == 0;
  };
  // One line more than there are rows, as both outer edges count.
  for (int32_t ligne = 0; ligne <= lignes; ++ligne) {
    const bool bord = ligne == 0 || ligne == lignes;
    bool tracer = bord;
    if (!bord && ATousTraitsHorizontaux) tracer = enLignes ? debutSequence(ligne) : true;
    if (!tracer) continue;
    // The last line is the bottom of the last hour, since no hour follows it whose top could be
    // read. The positions come from RectHoraires so that the lines follow the hours moved down by
    // a date strip.
    const int32_t y =
        std::min(bas, enLignes ? (ligne < lignes ? RectHoraires(ABloc, ligne, 1, 1, 1).Top
                                                 : RectHoraires(ABloc, lignes - 1, 1, 1, 1).Bottom)
                               : ABloc.GetCellule(FPremiereLigneHoraire + ligne, 1).Top);
    TDessinImp::TracerTrait(canvas, tout.Left, y, tout.Right, y);
  }
  for (int32_t colonne = 0; colonne <= colonnes; ++colonne) {
    const bool bord = colonne == 0 || colonne == colonnes;
    bool tracer = bord;
    if (!bord && ATousTraitsVerticaux) tracer = enLignes ? true : debutSequence(colonne);
    if (!tracer) continue;
    // One is added because column 0 of FColonnes is the left legend.
    const int32_t x = ABloc.FRect.Left + FColonnes.GetOffsetColonne(colonne + 1);
    TDessinImp::TracerTrait(canvas, x, tout.Top, x, bas);
  }
  return true;
}

// Draws the lines of the breaks and of the half-board limits, each with its colour and width,
// across the tranches. It runs before the courses, which may cover these lines;
// AjusterStyleCadreSelonTraits draws the covered parts again.
void TImprimableGrille::DessinerTraitsRecreations(TBlocImpression& ABloc,
                                                  TCoordsUtilesGrille& ACoordsUtiles) {
  const TRenduGrille& rendu = *OptionsGrille().FRenduGrille;
  TCanvas& canvas = ABloc.Canvas();
  const int32_t horaires = ACoordsUtiles.NbHoraires();
  const TPen pen = canvas.Pen;
  const bool enLignes = rendu.FHorairesEnLignes;
  // Hours down the rows: one hour a row across the tranche columns; across: one hour a column
  // down the tranche rows.
  const int32_t tranches = std::max(1, FColonnes.FNbColonnesGrille);
  const TRect tout =
      enLignes
          ? ABloc.GetCellulesParNombre(FPremiereLigneHoraire, 1, horaires, tranches)
          : ABloc.GetCellulesParNombre(FPremiereLigneHoraire, 1,
                                       std::max(1, ACoordsUtiles.NbTranchesUtiles()), horaires);
  // With hours down the rows the lines reach into the middle of each legend, where the ticks end.
  // In the other layout they stop at the tranche rows.
  const int32_t debut = enLignes ? tout.Left - FColonnes.FLargeurColonneGauche / 2 : tout.Top;
  const int32_t fin = enLignes ? tout.Right + FColonnes.FLargeurColonneDroite / 2 : tout.Bottom;
  auto trait = [&](int32_t APosition, TColor ACouleur, int32_t AEpaisseur) {
    canvas.Pen.Couleur = ACouleur;
    canvas.Pen.Epaisseur = AEpaisseur;
    canvas.Pen.Style = TypeStylePen::psSolid;
    if (enLignes)
      canvas.Polyline({{debut, APosition}, {fin, APosition}});
    else
      canvas.Polyline({{APosition, debut}, {APosition, fin}});
  };
  for (int32_t horaire = 0; horaire < horaires; ++horaire) {
    const int32_t place = ACoordsUtiles.PlaceDansJour(horaire);
    // The last hour of a day is the last one shown, or one followed by a smaller place: after
    // place 7, a place 0 starts another day.
    const bool dernier =
        horaire + 1 >= horaires || ACoordsUtiles.PlaceDansJour(horaire + 1) < place;
    const TRect rect = enLignes ? RectHoraires(ABloc, horaire, 1, 1, 1)
                                : ABloc.GetCellule(FPremiereLigneHoraire, horaire + 1);
    // The leading and trailing edges of the hour.
    const int32_t avant = enLignes ? rect.Top : rect.Left;
    const int32_t apres = enLignes ? rect.Bottom : rect.Right;
    if (rendu.FRecreation)
      for (int32_t recreation : rendu.FPlacesDesRecreations) {
        // A negative place stands for a break that is not set.
        if (recreation < 0) continue;
        if (recreation == place)
          trait(avant, rendu.FPenColorRecreation, rendu.PenWidthRecreation());
        // A break is drawn before the hour it carries. One that falls just after the last hour of
        // the day has no such hour, so it is drawn on that hour's far edge: with a last place of
        // 7, a break at 8 is still seen.
        if (dernier && recreation == place + 1)
          trait(apres, rendu.FPenColorRecreation, rendu.PenWidthRecreation());
      }
    if (rendu.FDemiPension) {
      for (int32_t limite : {rendu.FPlaceDemiPensionDebut, rendu.FPlaceDemiPensionFin})
        if (limite >= 0 && limite == place)
          trait(avant, rendu.FPenColorDemiPension, rendu.PenWidthDemiPension());
      // Only the end of the half-board is looked for after the last hour; its start is drawn when
      // its own hour is shown.
      if (dernier && rendu.FPlaceDemiPensionFin >= 0 && rendu.FPlaceDemiPensionFin == place + 1)
        trait(apres, rendu.FPenColorDemiPension, rendu.PenWidthDemiPension());
    }
  }
  canvas.Pen = pen;
}

// Frames the days and writes their names. ImprimerBloc calls it after the courses, so that the
// frames lie over them. A grid that shows no days, or no hours, is left as it is.
void TImprimableGrille::DessinerTraitsJours(TBlocImpression& ABloc,
                                            TCoordsUtilesGrille& ACoordsUtiles) {
  if (!ACoordsUtiles.BesoinLignePourJours() || ACoordsUtiles.NbHoraires() == 0) return;
  TCanvas& canvas = ABloc.Canvas();
  const TPen pen = canvas.Pen;
  canvas.Pen.Epaisseur = OptionsGrille().FRenduGrille->PenWidthJourSemaine();
  if (!OptionsGrille().FRenduGrille->FHorairesEnLignes) {
    // Each day's rectangle framed whole, its name in its row of the legend.
    TOptionsImprimableGrille& options = OptionsGrille();
    const TPolice police = canvas.Font;
    canvas.Font.Nom = options.FPoliceHoraires.FNom;
    canvas.Font.Style = options.FStylePoliceLegendes;
    canvas.Font.Couleur = clBlack;
    const int32_t hauteur =
        HauteurLigneDePolice(options.FPoliceHoraires, options.FGonflageLegendeHaut);
    for (const TypeRectJour& jour : FRectsJours) {
      TDessinImp::EncadrerRect(canvas, jour.Rect, impTraitCadre);
      // With dates shown day by day, the names are left out and only the frame is drawn.
      if (options.FDatesJourParJour) continue;
      const TRect haut{jour.Rect.Left, jour.Rect.Top, jour.Rect.Right, jour.Rect.Top + hauteur};
      const TRect bas{jour.Rect.Left, jour.Rect.Bottom - hauteur, jour.Rect.Right,
                      jour.Rect.Bottom};
      for (const TRect* bande :
           {FLegendeJoursEnHaut ? &haut : nullptr, FLegendeJoursEnBas ? &bas : nullptr}) {
        // The null entries stand for the legends without a row of names.
        if (bande == nullptr) continue;
        canvas.Font.Hauteur = -options.FPoliceHoraires.TailleSouhaiteeEnPixels();
        std::string nom = ACoordsUtiles.TexteJour(jour.Jour, true);
        // The short name is taken when the long one is too wide at the wanted size; the write may
        // then still reduce it down to the minimum.
        if (canvas.TextWidth(nom) > RectReduitDesMarges(*bande, true, false).Width())
          nom = ACoordsUtiles.TexteJour(jour.Jour, false);
        EcrireTexteAjusteAvecMarges(canvas, *bande, nom,
                                    options.FPoliceHoraires.TailleMinEnPixels(), taCenter,
                                    KAlignCentre, true, ".");
      }
    }
    canvas.Font = police;
    canvas.Pen = pen;
    return;
  }
  TOptionsImprimableGrille& options = OptionsGrille();
  const int32_t horaires = ACoordsUtiles.NbHoraires();
  // The legend columns that show hours, each with the days' names in its outer strip.
  std::vector<int32_t> legendes;
  // Without a legend column the names have no place, and only the frames are drawn.
  if (options.FHorairesAffiches != impHorairesDansCours) {
    if (Contient(options.FPositionsHoraire, impPosNormal) && FColonnes.FLargeurColonneGauche > 0)
      legendes.push_back(0);
    if (Contient(options.FPositionsHoraire, impPosInverse) && FColonnes.FLargeurColonneDroite > 0)
      legendes.push_back(FColonnes.FNbColonnesGrille + 2);
  }
  const TPolice police = canvas.Font;
  canvas.Font.Nom = options.FPoliceHoraires.FNom;
  canvas.Font.Style = options.FStylePoliceLegendes;
  canvas.Font.Couleur = clBlack;
  const int32_t minimum = options.FPoliceHoraires.TailleMinEnPixels();
  for (int32_t debut = 0; debut < horaires;) {
    const int32_t jour = ACoordsUtiles.Jour(0, debut);
    int32_t fin = debut;
    while (fin + 1 < horaires && ACoordsUtiles.Jour(0, fin + 1) == jour) ++fin;
    TRect rect = ABloc.GetCellulesParRange(
        FPremiereLigneHoraire + debut, 1, FPremiereLigneHoraire + fin, FColonnes.FNbColonnesGrille);
    for (int32_t colonne : legendes) {
      const TRect legende = ABloc.GetCellulesParRange(FPremiereLigneHoraire + debut, colonne,
                                                      FPremiereLigneHoraire + fin, colonne);
      // The run reaches across the legends too, so that a line separates the days there.
      rect.Left = std::min(rect.Left, legende.Left);
      rect.Right = std::max(rect.Right, legende.Right);
      if (options.FDatesJourParJour) continue;
      const TRect bande = BandeJoursLegende(legende, colonne == 0);
      // The long name is tested at the smallest size allowed, and kept if it fits there. The
      // wanted size is set again afterwards as the start of the fitting write.
      canvas.Font.Hauteur = -minimum;
      std::string nom = ACoordsUtiles.TexteJour(static_cast<uint32_t>(jour), true);
      // The name is written vertically, so its length is compared with the height of the strip.
      if (canvas.TextWidth(nom) > bande.Height())
        nom = ACoordsUtiles.TexteJour(static_cast<uint32_t>(jour), false);
      canvas.Font.Hauteur = -options.FPoliceHoraires.TailleSouhaiteeEnPixels();
      TDessinImp::EcrireTexteVerticalAjuste(canvas, bande, nom, minimum, taCenter, KAlignCentre,
                                            true, ".");
    }
    // The bottom is drawn for the last day alone, since the top of each following day closes the
    // one before.
    TDessinImp::EncadrerRect(
        canvas, rect,
        impTraitHaut | impTraitGauche | impTraitDroite | (fin == horaires - 1 ? impTraitBas : 0));
    debut = fin + 1;
  }
  canvas.Font = police;
  canvas.Pen = pen;
}

// Draws the current course of ACours in ARect. The background comes first because it would cover
// the rest. The inserts come before the contents, as each records the size it takes in its corner
// and the formatter needs those sizes to keep the contents clear of them.
void TImprimableGrille::DessinerCours(TBlocImpression& ABloc, TCoursDansGrille& ACours,
                                      const TRect& ARect) {
  TOptionsImprimableGrille& options = OptionsGrille();
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  TypeTaillesInsertsImp inserts{};
  ACours.PreparerFondCoursCourant(canvas, ARect, options);
  if (options.FHorairesAffiches == impHorairesDansCours) {
    std::string debut, fin;
    bool deporter = false;
    ACours.HabillageHorairesCoursCourant(debut, fin, deporter, true, true);
    // The inserts are written in black, while the colour left by the background is the one meant
    // for the contents, so it is put back after them.
    const TColor couleur = canvas.Font.Couleur;
    const TFontStyles style = canvas.Font.Style;
    const int32_t rangs = ACours.DureeCoursCourant();
    if (!debut.empty())
      TCoursDansGrille::EcrireInsert(canvas, ARect, debut, impHautGauche, clWhite, clBlack, style,
                                     rangs, options, inserts);
    // The end time is written only when no course follows directly; otherwise the start time of
    // the next one already shows it.
    if (!fin.empty() && ACours.EstUnCoursSansCoursSuivant())
      TCoursDansGrille::EcrireInsert(canvas, ARect, fin, impBasGauche, clWhite, clBlack, style,
                                     rangs, options, inserts);
    canvas.Font.Couleur = couleur;
  }
  ACours.EcrireInsertSpecifiqueCoursCourant(canvas, ARect, options, inserts);
  // After the background, which has covered the lines of breaks and half-board under the course's
  // edges.
  ACours.AjusterStyleCadreSelonTraits(canvas, ARect, options);
  canvas.Font.Nom = options.FPolice.FNom;
  TFormatteurContenu formatteur(canvas, ARect, inserts, *this);
  formatteur.AppliquerContenu(ACours.GenererContenu(options));
  canvas.Font = police;
}

// Draws the current grid in the block and returns true, or returns false without drawing it when
// it is empty and empty grids are ignored. The courses are loaded and placed once; the drawing may
// be done several times, until the footnotes it produces have found a place or are left for other
// blocks.
bool TImprimableGrille::ImprimerBloc(TBlocImpression& ABloc, bool /*APageVierge*/) {
  TOptionsImprimableGrille& options = OptionsGrille();
  TCanvas& canvas = ABloc.Canvas();
  if (FRapport->Options().FDebugTrace)
    TTraceDebug::EncadrerZoneDebug(canvas, ABloc.FRect, clFuchsia);
  std::unique_ptr<TCoursDansGrille> cours = FSourcesGrilles->CreerCoursDansGrilleCourante(options);
  cours->InitialiserCours(options, false);
  if (options.FIgnorerGrillesVides && cours->EstVide()) {
    // The footnote blocks stay aligned with the grids that were printed.
    if (FOptions->FEstRenvoisParBloc && !FHistorique.empty()) FHistorique.pop_back();
    // CalculerTailleBloc has already counted this block. Taking it back gives the next grid the
    // same place on the page, and the progress still moves, as the skipped grid was part of its
    // total.
    FIndiceBlocSurPageCourante = std::max(0, FIndiceBlocSurPageCourante - 1);
    FRapport->Progresser(1);
    return false;
  }
  cours->PositionnerCoursDansGrille(options);
  TCoordsUtilesGrille& coords = cours->CoordsUtiles();
  int32_t colonnesPied = 1;
  const int32_t pied = GetNbLignesPiedGrille(ABloc, *cours, colonnesPied);
  int32_t reservables = 0;
  // Up to 3 rows under the grid when a page holds one grid, 2 when it holds two, none beyond that,
  // where the rows would take too much of a small block. The rows of the footer are taken off:
  // with one grid and a footer, 2 remain.
  if (options.FGestionRenvois == TypeGestionRenvoisImp::impRenvoisSousBloc)
    reservables = options.FNbGrillesMaxParPage == 1 ? 3 : options.FNbGrillesMaxParPage == 2 ? 2 : 0;
  if (reservables > 0) reservables = std::max(0, reservables - pied);
  const bool enLignes = options.FRenduGrille->FHorairesEnLignes;
  TypeIssueRenvois issue = TypeIssueRenvois::Aucune;
  // The first attempt has no footnote rows and shows whether the grid produces footnotes. If it
  // does, the grid is drawn again with 1 row, then 2, up to the limit. When the limit is not
  // enough, one last attempt without rows leaves the footnotes stored for ImprimerRenvois.
  for (int32_t reservees = 0;; ++reservees) {
    ABloc.InitPositions();
    ABloc.SetColonnes(nullptr);
    // The whole block is painted white to wipe the attempt before.
    TRect fond = ABloc.FRect;
    fond.Right += KDebordFond;
    fond.Bottom += KDebordFond;
    TDessinImp::PeindreRect(canvas, fond, clWhite);
    ImprimerTitreGrille(ABloc);
    ABloc.FReserve = (pied > 0 ? TailleReserveSousGrille(pied) : 0) +
                     (reservables > 0 ? TailleReserveSousGrille(reservees) : 0);
    // Reset at each attempt, since the courses are moved down by this height even when the grid
    // has no date strips; only the date methods set it again.
    FHauteurCelluleDate = 0;
    if (enLignes)
      DessinerGrilleHorairesEnLignes(ABloc, coords);
    else
      DessinerGrilleHorairesEnColonnes(ABloc, coords);
    canvas.Pen.Epaisseur = 1;
    const int32_t horaires = coords.NbHoraires();
    if (horaires > 0) {
      // The walk starts again from the first course at each attempt.
      cours->InitialiserParcours();
      while (cours->CoursSuivant()) {
        const TypeCelluleCours cellule = cours->CalculerCellulesCoursCourant(options);
        TRect rect;
        if (enLignes) {
          // The course is cut at the last hour shown and is at least one hour high: one of 4 hours
          // starting at hour 8 of 10 keeps 2.
          const int32_t duree =
              std::max(1, std::min(cellule.Duree, horaires - cellule.IndexHoraire));
          rect = RectHoraires(ABloc, cellule.IndexHoraire, duree, cellule.IndexTranche + 1, 1);
          // The width is read before the left edge moves, because both fractions refer to the
          // whole tranche. In a column of 90, a start and a size of one third each move the left
          // edge by 30 and set the right one 30 further.
          const int32_t largeur = rect.Width();
          rect.Left += static_cast<int32_t>(std::lround(largeur * cellule.DebutSegmentTranche));
          // A share that ends exactly at the tranche's edge keeps the cell's own right side, so
          // that rounding leaves no gap there. A size above 1 goes on into the next tranches.
          if (cellule.DebutSegmentTranche + cellule.TailleSegmentTranche != 1)
            rect.Right = rect.Left +
                         static_cast<int32_t>(std::lround(largeur * cellule.TailleSegmentTranche));
        } else {
          rect =
              ABloc.GetCellulesParNombre(FPremiereLigneHoraire + cellule.IndexTranche,
                                         cellule.IndexHoraire + 1, 1, std::max(1, cellule.Duree));
          // Leaves the date strip visible, and the lanes then share only the height under it.
          rect.Top += FHauteurCelluleDate;
          const int32_t hauteur = rect.Height();
          rect.Top += static_cast<int32_t>(std::lround(hauteur * cellule.DebutSegmentTranche));
          if (cellule.DebutSegmentTranche + cellule.TailleSegmentTranche != 1)
            rect.Bottom = rect.Top +
                          static_cast<int32_t>(std::lround(hauteur * cellule.TailleSegmentTranche));
        }
        // Set for each course, so that a width left by the drawing of one does not reach the frame
        // of the next.
        canvas.Pen.Epaisseur = 1;
        DessinerCours(ABloc, *cours, rect);
      }
    }
    DessinerTraitsJours(ABloc, coords);
    // The footer stands at the start of the reserve and its part is released afterwards, so that
    // what remains is the part of the footnotes, at the bottom of the block.
    if (pied > 0) {
      ABloc.AvancerALaReserve();
      ABloc.SetColonnes(nullptr);
      ImprimerPiedGrille(ABloc);
      ABloc.FReserve -= TailleReserveSousGrille(pied);
    }
    const bool avecRenvois = FRenvois.RenvoisDeGrille(FSourcesGrilles->NumeroCourant()) != nullptr;
    if (!avecRenvois || reservables == 0)
      issue = TypeIssueRenvois::Aucune;
    else if (reservees == 0)
      issue = TypeIssueRenvois::Encore;
    else if (ImprimerRenvoisSousGrille(ABloc, reservees))
      issue = TypeIssueRenvois::Faite;
    else {
      issue = TypeIssueRenvois::Encore;
      // The last number of rows allowed was not enough. With 0 here, the next attempt reserves
      // nothing and ends the loop.
      if (reservees == reservables) reservables = 0;
    }
    // Before another attempt the footnotes must go, or the new drawing would store them a second
    // time. Once written under the grid they must go too, or ImprimerRenvois would write them
    // again.
    if (issue != TypeIssueRenvois::Aucune)
      FRenvois.SupprimerGrille(FSourcesGrilles->NumeroCourant());
    if (issue != TypeIssueRenvois::Encore) break;
  }
  // Recorded only for a grid that was really printed, after the last attempt.
  FSourcesGrilles->AffecterNumeroPageDansGrilleCourante(FRapport->NumeroDernierePage());
  FRapport->Progresser(1);
  return true;
}

}  // namespace calvane
