/*
 * Fits the pieces of a content into a rectangle by seeking the font size and the division into
 * lines that suit it, around inserts placed in the corners. AppliquerContenu drives the work:
 * ChercherSolution measures the lines as given, then lets Chercher cut or join lines according to
 * what limited the size, each division being measured by CalculerSolution. A solution of size 0
 * means that nothing fits. FSuitesRetenues holds the division that goes with the solution, and
 * Ecrire needs both together. When no division fits, a short mark is fitted in place of the
 * content.
 */
#include "printing/moteur/FormatteurContenu.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "printing/moteur/ImpressionMecanisme.h"

namespace calvane {

namespace {

// A piece continues the previous one's line.
std::vector<bool> SuitesDe(const TypeInfosCoursImp& AInfos) {
  std::vector<bool> suites;
  // The first piece has nothing to continue, so its flag is false whatever its position says.
  for (size_t piece = 0; piece < AInfos.size(); ++piece)
    suites.push_back(piece > 0 && AInfos[piece].Position == impPosSuivantDuGenre);
  return suites;
}

// The pieces of each line, in order.
std::vector<std::vector<size_t>> Lignes(const std::vector<bool>& ASuites) {
  std::vector<std::vector<size_t>> lignes;
  for (size_t piece = 0; piece < ASuites.size(); ++piece) {
    // The first piece opens a line even if flagged as a continuation, so no line is empty and
    // Chercher can take front() of each. Flags false, true, false give the lines {0, 1} and {2}.
    if (lignes.empty() || !ASuites[piece]) lignes.emplace_back();
    lignes.back().push_back(piece);
  }
  return lignes;
}

// A rough width used to compare lines without measuring them; the extra 1 for each piece stands
// for its separator. Pieces of 5 and 3 characters count 10.
int32_t Caracteres(const TypeInfosCoursImp& AInfos, const std::vector<size_t>& ALigne) {
  int32_t nombre = 0;
  for (size_t piece : ALigne) nombre += static_cast<int32_t>(AInfos[piece].Texte.size()) + 1;
  return nombre;
}

}  // namespace

TFormatteurContenu::TFormatteurContenu(TCanvas& ACanvas, const TRect& ARect,
                                       const TypeTaillesInsertsImp& AInserts,
                                       TImprimable& AImprimable)
    : FCanvas(ACanvas),
      FRect(AImprimable.RectReduitDesMarges(ARect, true, true)),
      FInserts(AInserts),
      FImprimable(AImprimable) {}

// Tries sizes downwards from ATailleDepart until every line fits. ReductionLargeur and
// ReductionHauteur stay set once a try has shrunk for that cause, and Echec holds the latest
// obstacle; the callers choose from these whether to cut or join lines. AInfos must hold at least
// one piece, because the widest line is taken without a test; ChercherSolution returns early on an
// empty content.
TFormatteurContenu::TResultat TFormatteurContenu::CalculerSolution(const TypeInfosCoursImp& AInfos,
                                                                   const std::vector<bool>& ASuites,
                                                                   int32_t ATailleDepart,
                                                                   int32_t ATailleMin) {
  const TOptionsImprimable& options = FImprimable.Options();
  const int32_t margeHaut = options.FMargesTexte.EnPixels(1);
  const int32_t margeBas = options.FMargesTexte.EnPixels(3);
  const int32_t margeGauche = options.FMargesTexte.EnPixels(0);
  const int32_t margeDroite = options.FMargesTexte.EnPixels(2);
  // An insert counts only if both its dimensions are positive; otherwise the limits below fall
  // back to the rectangle's own edges.
  auto present = [&](TypePositionInsert APosition) {
    return FInserts[APosition].cx > 0 && FInserts[APosition].cy > 0;
  };
  auto limiteHaut = [&](TypePositionInsert APosition) {
    return present(APosition) ? FRect.Top + margeHaut + FInserts[APosition].cy : FRect.Top;
  };
  auto limiteBas = [&](TypePositionInsert APosition) {
    return present(APosition) ? FRect.Bottom - (FInserts[APosition].cy - margeBas) : FRect.Bottom;
  };
  auto limiteGauche = [&](TypePositionInsert APosition) {
    return present(APosition) ? FRect.Left + margeGauche + FInserts[APosition].cx : FRect.Left;
  };
  auto limiteDroite = [&](TypePositionInsert APosition) {
    return present(APosition) ? FRect.Right - (FInserts[APosition].cx - margeDroite) : FRect.Right;
  };
  const int32_t hautGauche = limiteHaut(impHautGauche), hautDroite = limiteHaut(impHautDroite);
  const int32_t basGauche = limiteBas(impBasGauche), basDroite = limiteBas(impBasDroite);

  TResultat resultat;
  const std::vector<std::vector<size_t>> lignes = Lignes(ASuites);
  int32_t taille = ATailleDepart;
  // While false, lines may stand beside the inserts and are narrowed there. Once true, the block
  // starts below the top inserts and must end above the bottom ones.
  bool sousInserts = false;
  TFontStyles style = FCanvas.Font.Style;
  for (int32_t essai = 0; essai < 64; ++essai) {
    if (taille < ATailleMin || taille <= 0) break;
    FCanvas.Font.Hauteur = -taille;
    // The separator is measured without style because Ecrire draws it without style.
    FCanvas.Font.Style = 0;
    const int32_t separateur = FCanvas.TextWidth(FSeparateur);
    std::vector<TPoint> positions(AInfos.size());
    std::vector<int32_t> largeurs, hauteurs;
    for (const auto& ligne : lignes) {
      int32_t largeur = 0, hauteur = 0;
      for (size_t rang = 0; rang < ligne.size(); ++rang) {
        FCanvas.Font.Style = AInfos[ligne[rang]].Style;
        const TSize mesure = FCanvas.TextExtent(AInfos[ligne[rang]].Texte);
        if (rang > 0) largeur += separateur;
        // For now X is relative to the start of the line; the line's left edge is added once it is
        // placed. The vector is new at each try, so offsets from a failed placement are not
        // carried over.
        positions[ligne[rang]].X = largeur;
        largeur += mesure.cx;
        hauteur = std::max(hauteur, mesure.cy);
      }
      largeurs.push_back(largeur);
      hauteurs.push_back(hauteur);
    }
    const int32_t largeurMax = *std::max_element(largeurs.begin(), largeurs.end());
    if (largeurMax > FRect.Width()) {
      resultat.ReductionLargeur = true;
      resultat.Echec = echLargeur;
      // The size shrinks in proportion to the excess: size 20 with a widest line of 125 in a width
      // of 100 gives 16.
      const auto nouvelle = static_cast<int32_t>(
          std::floor(double(taille) * FRect.Width() / std::max(1, largeurMax)));
      taille = nouvelle < taille ? nouvelle : taille - 1;
      continue;
    }
    int32_t totalHauteur = 0;
    for (int32_t hauteur : hauteurs) totalHauteur += hauteur;
    const auto nbLignes = static_cast<int32_t>(lignes.size());
    int32_t espacement = margeHaut + margeBas;
    if ((nbLignes - 1) * espacement + totalHauteur > FRect.Height()) {
      // Tighter spacing is preferred to a smaller font. Three lines totalling 60 with a spacing of
      // 6 need 72; in a height of 66 a tight spacing of 2 needs 64 and keeps the size.
      const std::optional<int32_t> serre = FImprimable.EspacementSerreContenu();
      if (serre && (nbLignes - 1) * *serre + totalHauteur <= FRect.Height()) {
        espacement = *serre;
      } else {
        resultat.ReductionHauteur = true;
        resultat.Echec = echHauteur;
        // Only the text shrinks with the font, so the spacing is taken off the available height
        // first: size 20, height 66, two gaps of 6 and 60 of text give 20 * 54 / 60 = 18.
        const auto nouvelle = static_cast<int32_t>(
            std::floor(double(taille) * (FRect.Height() - (nbLignes - 1) * espacement) /
                       std::max(1, totalHauteur)));
        taille = nouvelle < taille ? nouvelle : taille - 1;
        continue;
      }
    }
    const int32_t blocHaut = sousInserts ? std::max(hautGauche, hautDroite) : FRect.Top;
    const int32_t blocBas = std::min(basGauche, basDroite);
    const int32_t hauteurBloc = (nbLignes - 1) * espacement + totalHauteur;
    int32_t y = std::max(hautGauche, hautDroite);
    // The block is centred between the insert limits: with limits 20 and 100, a block of 40 starts
    // at 40. A taller block may start above the lower edge of the top inserts, beside them, but
    // the next line holds it within the rectangle.
    y = sousInserts ? y : std::max(blocHaut, (y + blocBas - hauteurBloc) / 2);
    y = std::max(FRect.Top, std::min(y, FRect.Bottom - hauteurBloc));
    bool place = true;
    for (size_t rang = 0; rang < lignes.size() && place; ++rang) {
      const int32_t haut = y, bas = y + hauteurs[rang];
      // A line loses width on a side only if its own top or bottom crosses the insert in that
      // corner, so lines of one block can have different widths.
      const int32_t gauche = std::max(haut < hautGauche ? limiteGauche(impHautGauche) : FRect.Left,
                                      bas > basGauche ? limiteGauche(impBasGauche) : FRect.Left);
      const int32_t droite = std::min(haut < hautDroite ? limiteDroite(impHautDroite) : FRect.Right,
                                      bas > basDroite ? limiteDroite(impBasDroite) : FRect.Right);
      if (largeurs[rang] > droite - gauche || (sousInserts && bas > blocBas)) {
        place = false;
        resultat.Echec = echInserts;
        const int32_t place2 = std::max(0, droite - gauche);
        const auto nouvelle =
            static_cast<int32_t>(std::floor(double(taille) * place2 / std::max(1, largeurs[rang])));
        // The move below the inserts is tried only when fitting beside them would need a size
        // under the minimum; the current size is then tried again with the new placement.
        if (!sousInserts && (nouvelle < ATailleMin || nouvelle <= 0)) {
          sousInserts = true;
        } else {
          // A line that is too low but not too wide gets no smaller size from the width ratio, so
          // the size drops by 1; otherwise the same try would repeat.
          taille = nouvelle < taille ? nouvelle : taille - 1;
        }
        break;
      }
      int32_t x = gauche;
      if (FAlignementHorizontal == tahCentre) x = gauche + (droite - gauche - largeurs[rang]) / 2;
      if (FAlignementHorizontal == tahDroite) x = droite - largeurs[rang];
      for (size_t piece : lignes[rang]) {
        positions[piece].X += x;
        positions[piece].Y = y;
      }
      y += hauteurs[rang] + espacement;
    }
    if (!place) continue;
    resultat.Echec = echAucun;
    resultat.Solution = {taille, std::move(positions)};
    FCanvas.Font.Style = style;
    return resultat;
  }
  FCanvas.Font.Style = style;
  resultat.Solution = {};
  // Reached without a recorded cause when no try took place, as when the starting size is already
  // under the minimum.
  if (resultat.Echec == echAucun) resultat.Echec = echSansSolution;
  return resultat;
}

// Each round changes one line break and measures the result: with ASeparer one line is cut in two,
// otherwise two neighbouring lines are joined, so the rounds run out. The largest size wins, the
// first one found on a tie, and its division is left in FSuitesRetenues.
TFormatteurContenu::TResultat TFormatteurContenu::Chercher(const TypeInfosCoursImp& AInfos,
                                                           std::vector<bool> ASuites, bool ASeparer,
                                                           int32_t ATailleDepart,
                                                           int32_t ATailleMin) {
  TResultat meilleur;
  for (;;) {
    std::vector<std::vector<size_t>> lignes = Lignes(ASuites);
    if (ASeparer) {
      // The longest line is cut where its two parts are most even.
      size_t choisie = lignes.size();
      int32_t plus = -1;
      for (size_t rang = 0; rang < lignes.size(); ++rang)
        if (lignes[rang].size() > 1 && Caracteres(AInfos, lignes[rang]) > plus) {
          plus = Caracteres(AInfos, lignes[rang]);
          choisie = rang;
        }
      if (choisie == lignes.size()) break;
      const std::vector<size_t>& ligne = lignes[choisie];
      size_t coupure = 1;
      int32_t ecart = plus + 1;
      for (size_t rang = 1; rang < ligne.size(); ++rang) {
        // The difference between the two parts is the total less twice the first part. For pieces
        // counting 6, 5 and 10, the total is 21: cutting after the first gives 9, after the second
        // 1, so the cut falls before the third.
        const int32_t avant = Caracteres(AInfos, {ligne.begin(), ligne.begin() + rang});
        if (std::abs(plus - 2 * avant) < ecart) {
          ecart = std::abs(plus - 2 * avant);
          coupure = rang;
        }
      }
      ASuites[ligne[coupure]] = false;
    } else {
      size_t choisie = lignes.size();
      int32_t moins = 0;
      for (size_t rang = 1; rang < lignes.size(); ++rang) {
        // A piece marked as the start of a line must stay one, so its line is not joined to the
        // previous one.
        if (AInfos[lignes[rang].front()].Position == impPosDebutLigne) continue;
        const int32_t nombre =
            Caracteres(AInfos, lignes[rang - 1]) + Caracteres(AInfos, lignes[rang]) + 1;
        // The pair that makes the shortest joined line is taken, being the least likely to exceed
        // the width.
        if (choisie == lignes.size() || nombre < moins) {
          moins = nombre;
          choisie = rang;
        }
      }
      if (choisie == lignes.size()) break;
      ASuites[lignes[choisie].front()] = true;
    }
    TResultat variante = CalculerSolution(AInfos, ASuites, ATailleDepart, ATailleMin);
    if (variante.Solution.TaillePolice == 0) {
      // Joining makes lines wider and cutting adds lines, so once that very dimension is what
      // fails, further rounds would only make it worse. Other failures let the search go on.
      if ((variante.Echec == echLargeur && !ASeparer) || (variante.Echec == echHauteur && ASeparer))
        break;
      continue;
    }
    if (variante.Solution.TaillePolice > meilleur.Solution.TaillePolice) {
      meilleur = variante;
      FSuitesRetenues = ASuites;
    }
    // Cutting helps only against a lack of width, and joining only against a lack of height; when
    // that limit no longer shrinks the font, further rounds have nothing to gain.
    if ((ASeparer && !variante.ReductionLargeur) || (!ASeparer && !variante.ReductionHauteur))
      break;
  }
  return meilleur;
}

TypeSolutionFormatImp TFormatteurContenu::ChercherSolution(const TypeInfosCoursImp& AInfos,
                                                           int32_t ATailleMin) {
  const std::vector<bool> suites = SuitesDe(AInfos);
  FSuitesRetenues = suites;
  if (AInfos.empty()) return {};
  const int32_t depart = FImprimable.Options().FPolice.TailleSouhaiteeEnPixels();
  TResultat premier = CalculerSolution(AInfos, suites, depart, ATailleMin);
  // Each search may overwrite FSuitesRetenues, so the division of the best result is kept apart
  // until the end.
  std::vector<bool> meilleuresSuites = suites;
  TResultat meilleur = premier;
  auto garder = [&](const TResultat& AVariante) {
    // The comparison is strict, so the lines as given are kept when another division brings no
    // larger size.
    if (AVariante.Solution.TaillePolice > meilleur.Solution.TaillePolice) {
      meilleur = AVariante;
      meilleuresSuites = FSuitesRetenues;
    }
  };
  const bool echec = premier.Solution.TaillePolice == 0;
  // Cutting is tried when width alone was the limit, joining when height alone was. If a solution
  // was reached after shrinking for both, neither is tried, as easing one would worsen the other.
  if ((echec && premier.Echec == echLargeur) ||
      (!echec && premier.ReductionLargeur && !premier.ReductionHauteur))
    garder(Chercher(AInfos, suites, true, depart, ATailleMin));
  if ((echec && premier.Echec == echHauteur) ||
      (!echec && premier.ReductionHauteur && !premier.ReductionLargeur))
    garder(Chercher(AInfos, suites, false, depart, ATailleMin));
  // A failure around the inserts may come from width or from height, so both directions are tried.
  if (echec && premier.Echec == echInserts) {
    garder(Chercher(AInfos, suites, false, depart, ATailleMin));
    garder(Chercher(AInfos, suites, true, depart, ATailleMin));
  }
  // AppliquerContenu passes this field to Ecrire with the solution; without this line it could
  // hold the division of a losing search.
  FSuitesRetenues = meilleuresSuites;
  return meilleur.Solution;
}

void TFormatteurContenu::Ecrire(const TypeInfosCoursImp& AInfos, const std::vector<bool>& ASuites,
                                const TypeSolutionFormatImp& ASolution) {
  const TPolice police = FCanvas.Font;
  // With a clear brush, writing a text does not paint a background over what is already drawn.
  FCanvas.Brush.Style = TypeStyleBrush::bsClear;
  FCanvas.Font.Hauteur = -ASolution.TaillePolice;
  for (size_t piece = 0; piece < AInfos.size(); ++piece) {
    TPoint point = ASolution.PosTextes[piece];
    if (ASuites[piece]) {
      FCanvas.Font.Style = 0;
      // CalculerSolution left exactly this width before a continuing piece, so the separator is
      // drawn backwards from the piece's own position.
      const int32_t largeur = FCanvas.TextWidth(FSeparateur);
      FCanvas.TextOut(point.X - largeur, point.Y, FSeparateur);
    }
    FCanvas.Font.Style = AInfos[piece].Style;
    FCanvas.TextOut(point.X, point.Y, AInfos[piece].Texte);
  }
  FCanvas.Font = police;
  FCanvas.Brush.Style = TypeStyleBrush::bsSolid;
}

void TFormatteurContenu::AppliquerContenu(const TypeInfosCoursImp& AInfos) {
  // Nothing to write is not a content too long: no dots, no footnote.
  if (AInfos.empty()) return;
  const int32_t minimum = FImprimable.Options().FPolice.TailleMinEnPixels();
  const TypeSolutionFormatImp solution = ChercherSolution(AInfos, minimum);
  if (solution.TaillePolice > 0) {
    Ecrire(AInfos, FSuitesRetenues, solution);
    return;
  }
  const TypeInfosCoursImp seule{{FImprimable.MarqueContenuTropLong(AInfos), 0, impPosDebutLigne}};
  // The mark may go below the usual minimum size, down to one pica or at least 1 pixel, so that it
  // can appear where the content could not. If even that fails, nothing is written.
  const TypeSolutionFormatImp reduite =
      ChercherSolution(seule, std::max(1, ConvertisseurUnites().PicasEnPixelsY(1)));
  if (reduite.TaillePolice > 0) Ecrire(seule, {false}, reduite);
}

}  // namespace calvane
