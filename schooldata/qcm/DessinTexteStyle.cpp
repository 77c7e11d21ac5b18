/*
 * Lays out and paints text that carries style codes inside a rectangle, or only measures it.
 * Parcourir cuts the text into pieces, each a word with its separators, ended at the latest by a
 * line break or a code; each piece goes through DessinerMorceau, and NouvelleLigne moves down and
 * checks the room left. Codes change the wanted style while they are read, but the canvas font
 * follows only once the piece before the code is drawn. When the rectangle is full the position
 * reached is handed back, and a later call with the same text walks it again, silently, up to that
 * position.
 */
#include "schooldata/qcm/DessinTexteStyle.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/dessin/DrawText.h"
#include "schooldata/qcm/QSDrawText.h"

namespace calvane {

namespace {

// Demande and Fermeture are set when a code is read and last until the piece before that code is
// drawn; Ouvert spans the pieces in between.
enum class TypeEtatCadre : uint8_t { Aucun, Demande, Ouvert, Fermeture };
enum class TypeModePosition : uint8_t { Normal, Exposant, Indice, Liste };

// Ends the call where the text did not fit.
struct TFinDessin {};

// APosition must be a valid index. A separator stays with the word before it, so "end," is never
// split before its comma.
bool EstSeparateur(std::string_view ATexte, size_t APosition) {
  // The length is given explicitly because the list begins with a NUL, at which a plain literal
  // would end.
  static constexpr std::string_view kSimples{"\0\a\t\n\r !),-.:?]}", 16};
  const char c = ATexte[APosition];
  if (kSimples.find(c) != std::string_view::npos) return true;
  // These signs take two bytes in UTF-8, the first being C2. Other characters with that first byte
  // are not separators: a no-break space (C2 A0) keeps its two words in one piece.
  if (c != '\xC2' || APosition + 1 >= ATexte.size()) return false;
  const char suite = ATexte[APosition + 1];
  return suite == '\xA1' || suite == '\xBB' || suite == '\xBF';  // ¡ » ¿
}

// Byte offsets of the characters: the size of the result is the length in characters, and cutting
// at one of the offsets never splits a multi-byte character.
std::vector<size_t> DebutsCaracteres(std::string_view ATexte) {
  std::vector<size_t> debuts;
  for (size_t position = 0; position < ATexte.size(); position = CaractereSuivant(ATexte, position))
    debuts.push_back(position);
  return debuts;
}

// The piece cut to n characters, its last ones replaced by the ellipsis.
std::string Raccourcir(const std::string& AMorceau, int32_t ALargeur, int32_t ALargeurMorceau,
                       std::string_view AEllipse) {
  const std::vector<size_t> debuts = DebutsCaracteres(AMorceau);
  const int64_t longueur = static_cast<int64_t>(debuts.size());
  const int64_t longueurEllipse = static_cast<int64_t>(DebutsCaracteres(AEllipse).size());
  if (longueur <= longueurEllipse || ALargeurMorceau <= 0) return std::string(AEllipse);
  // Estimates the cut from the average character width. A piece of 20 characters and 200 pixels,
  // with 100 pixels of room and a three-character ellipsis, gives n = 100 * 17 / 200 = 8: five
  // characters are kept and the ellipsis makes eight. The 64-bit product cannot overflow.
  const int64_t n = static_cast<int64_t>(ALargeur) * (longueur - longueurEllipse) / ALargeurMorceau;
  if (n <= longueurEllipse) return std::string(AEllipse);
  const size_t garde = static_cast<size_t>(n - longueurEllipse);
  return AMorceau.substr(0, garde < debuts.size() ? debuts[garde] : AMorceau.size()) +
         std::string(AEllipse);
}

// Holds the state of a single call. The text and the ellipsis are views, and the status and resume
// position are references, so the caller's variables must outlive the object.
class TDessinateurTexteStyle {
 public:
  TDessinateurTexteStyle(TCanvas& ACanvas, const TRect& ARect, int32_t AInterligne,
                         std::string_view ATexte, int32_t& AStatut,
                         std::optional<size_t>& APositionReprise, bool AMesureSeule,
                         std::string_view AEllipse, bool ALimiterLignesVides)
      : FCanvas(ACanvas),
        FRect(ARect),
        FInterligne(AInterligne),
        FTexte(ATexte),
        FStatut(AStatut),
        FReprise(APositionReprise),
        FMesureSeule(AMesureSeule),
        FEllipse(AEllipse),
        FLimiterLignesVides(ALimiterLignesVides),
        FPoliceInitiale(ACanvas.Font),
        FBrushInitiale(ACanvas.Brush),
        FPenInitial(ACanvas.Pen),
        FTailleInitiale(ACanvas.Font.Taille()) {}

  int32_t Executer() {
    // The line step is taken once, from the font as the caller left it; later changes of size do
    // not alter it.
    FL = FCanvas.TextHeight(" ") + FInterligne;
    FX = FRect.Left;
    FY = FRect.Top;
    FStyle = FPoliceInitiale.Style;
    FTaille = FTailleInitiale;
    FCouleurTexte = FPoliceInitiale.Couleur;
    FCouleurFond = FBrushInitiale.Couleur;
    try {
      Parcourir();
    } catch (const TFinDessin&) {
    } catch (const std::exception&) {
      FStatut |= kTexteStyleErreur;
    }
    FCanvas.Font.Couleur = FPoliceInitiale.Couleur;
    FCanvas.Font.Style = FPoliceInitiale.Style;
    FCanvas.Font.Hauteur = FPoliceInitiale.Hauteur;
    FCanvas.Brush = FBrushInitiale;
    FCanvas.Pen = FPenInitial;
    // Without overflow nothing is left to draw, so the resume position is emptied; a caller can
    // loop until it is empty.
    if ((FStatut & kTexteStyleDeborde) == 0) FReprise.reset();
    // Counts the last line in full: with Top 10, a step of 15 and two lines, FY is 25 and the
    // result 30.
    return FY + FL - FRect.Top;
  }

 private:
  void Parcourir() {
    size_t position = 0;
    while (position < FTexte.size()) {
      const size_t debutMot = position;
      while (position < FTexte.size() && !EstSeparateur(FTexte, position))
        position = CaractereSuivant(FTexte, position);
      std::string morceau(FTexte.substr(debutMot, position - debutMot));
      const bool motNonBlanc = !CompacterEspaces(morceau).empty();
      // The separators that follow the word, up to a code.
      const size_t debutSeparateurs = position;
      size_t finSeparateurs = position;
      bool saut = false, codeApplique = false, codeInconnu = false;
      while (position < FTexte.size() && EstSeparateur(FTexte, position)) {
        // The separators end before the code, so its characters are not drawn. LireCodes moves
        // position past it.
        if (FTexte[position] == kDebutCodeStyle) {
          finSeparateurs = position;
          LireCodes(position, codeApplique, codeInconnu);
          break;
        }
        // Only the pair CR LF breaks the line; a lone CR or LF is an ordinary separator and stays
        // in the piece.
        if (FTexte[position] == '\r' && position + 1 < FTexte.size() &&
            FTexte[position + 1] == '\n') {
          position += 2;
          finSeparateurs = position;
          saut = true;
          ++FNombreSauts;
          break;
        }
        position = CaractereSuivant(FTexte, position);
        finSeparateurs = position;
      }
      if (codeApplique || !codeInconnu)
        morceau += FTexte.substr(debutSeparateurs, finSeparateurs - debutSeparateurs);
      for (size_t crlf; (crlf = morceau.find("\r\n")) != std::string::npos;) morceau.erase(crlf, 2);
      // Must be set before any drawing or line change below: DessinerMorceau and TesterLigne
      // compare it with the resume position.
      FFinMorceau = position;

      const int32_t largeur = FCanvas.TextWidth((FStyle & fsItalic) != 0 ? morceau + " " : morceau);
      bool dessine = false;
      // A piece that would just touch the right edge already wraps: with Right 100 and FX 60, a
      // width of 40 goes to the next line and 39 stays.
      if (FX + largeur >= FRect.Right) {
        NouvelleLigne(FRect.Right);
        FX = DessinerMorceau(morceau, largeur, FRect.Left, FY);
        dessine = true;
      }
      if (saut) {
        if (!dessine) FX = DessinerMorceau(morceau, largeur, FX, FY);
        dessine = true;
        // Of three line breaks in a row the third no longer moves down, which leaves one blank
        // line at most between them.
        if (!(FLimiterLignesVides && FNombreSauts > 2)) {
          NouvelleLigne(FRect.Right);
          FX = FRect.Left;
        }
      } else if (FLimiterLignesVides && motNonBlanc) {
        FNombreSauts = 0;
      }
      if (!dessine) FX = DessinerMorceau(morceau, largeur, FX, FY);
      // Comes after the drawing so that the word before the code keeps the font it was written in.
      if (codeApplique) AppliquerPolice();
    }
  }

  // Reads the codes from the BEL at APosition: the first one understood is applied and
  // ends the reading; one not understood is skipped.
  void LireCodes(size_t& APosition, bool& ACodeApplique, bool& ACodeInconnu) {
    while (APosition < FTexte.size() && FTexte[APosition] == kDebutCodeStyle) {
      const size_t fin = FTexte.find(kFinCodeStyle, APosition);
      if (fin == std::string_view::npos) {
        ++APosition;  // a code start without its end is dropped
        return;
      }
      const std::string_view code = FTexte.substr(APosition, fin + 1 - APosition);
      const size_t debut = APosition;
      APosition = fin + 1;
      // Stops at the first code understood, so two codes in a row take two turns of Parcourir, the
      // second with an empty word, and the font is updated between them.
      if (AppliquerCode(code, debut)) {
        ACodeApplique = true;
        return;
      }
      ACodeInconnu = true;
    }
  }

  bool AppliquerCode(std::string_view ACode, size_t APosition) {
    if (ACode.size() < 4) return false;
    const bool ouvrir = ACode[1] == '/';
    if (!ouvrir && ACode[1] != '\\') return false;
    const char lettre = ACode[2];
    if (lettre == '#' || lettre == 'C' || lettre == 'R') {
      // The digits lie between the letter and the end: a code of seven characters holds three, as
      // in C255.
      const std::string_view chiffres = ACode.substr(3, ACode.size() - 4);
      std::optional<TColor> couleur;
      if (ouvrir) {
        TColor lue = 0;
        const auto [fin, erreur] =
            std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), lue);
        // The whole field must be a decimal number. Otherwise, as for a closing code, couleur
        // stays empty and the caller's initial colour comes back.
        if (erreur == std::errc() && fin == chiffres.data() + chiffres.size()) couleur = lue;
      }
      if (lettre == '#') FCouleurFond = couleur.value_or(FBrushInitiale.Couleur);
      if (lettre == 'C') FCouleurTexte = couleur.value_or(FPoliceInitiale.Couleur);
      if (lettre == 'R') {
        FCouleurCadre = couleur.value_or(FPenInitial.Couleur);
        // Takes effect with the piece before the code: once drawn, its right edge is where the box
        // opens or closes.
        FEtatCadre = ouvrir ? TypeEtatCadre::Demande : TypeEtatCadre::Fermeture;
      }
      return true;
    }
    if (ACode.size() != 4) return false;
    switch (lettre) {
      case 'B':
      case 'I':
      case 'U':
      case 'S': {
        const uint8_t bit = lettre == 'B'   ? fsBold
                            : lettre == 'I' ? fsItalic
                            : lettre == 'U' ? fsUnderline
                                            : fsStrikeOut;
        FStyle = static_cast<TFontStyles>(ouvrir ? FStyle | bit : FStyle & ~bit);
        return true;
      }
      case '^':
      case '_':
      case '-':
        // Closing any of the three returns to Normal, whichever was open.
        if (!ouvrir) {
          FMode = TypeModePosition::Normal;
        } else if (lettre == '-') {
          FMode = TypeModePosition::Liste;
          FCompteur = 1;
        } else {
          FMode = lettre == '^' ? TypeModePosition::Exposant : TypeModePosition::Indice;
        }
        return true;
      case '*':
      case '.':
      case 'O':
      case 'x':
        // Marks have no closing form; one is reported as not understood and skipped.
        if (!ouvrir) return false;
        DessinerPuce(lettre, APosition);
        return true;
      default:
        return false;
    }
  }

  bool AvantReprise(size_t APosition) const { return FReprise && APosition < *FReprise; }

  void DessinerPuce(char ALettre, size_t APosition) {
    // A resumed text that begins with this mark starts at the top left, even if the line break
    // before it has just moved FY down.
    if (FReprise && APosition == *FReprise) {
      FY = FRect.Top;
      FX = FRect.Left;
    }
    FX = FRect.Left + FL;
    if (!FMesureSeule && !AvantReprise(APosition)) {
      const TBrush brush = FCanvas.Brush;
      const TPen pen = FCanvas.Pen;
      FCanvas.Pen.Epaisseur = 1;
      FCanvas.Pen.Couleur = FCouleurTexte;
      FCanvas.Brush.Couleur = FCouleurTexte;
      FCanvas.Brush.Style = TypeStyleBrush::bsSolid;
      // The mark is a third of the line step, centred in height. With FL 15 it is 5 pixels wide,
      // starts 15 from the left edge, and the text follows at 30.
      const int32_t f = FL / 3;
      const int32_t haut = FY + (FL - f) / 2;
      const TRect carre{FX, haut, FX + f, haut + f};
      if (ALettre == '*') FCanvas.Ellipse(carre);
      if (ALettre == '.') FCanvas.FillRect(carre);
      if (ALettre == 'O') {
        FCanvas.Brush.Style = TypeStyleBrush::bsClear;
        FCanvas.Ellipse(carre);
      }
      if (ALettre == 'x') {
        char numero[16];
        std::snprintf(numero, sizeof numero, "%d.", FCompteur);
        FCanvas.TextOut(FX, FY, numero);
      }
      FCanvas.Brush = brush;
      FCanvas.Pen = pen;
    }
    // Counts even when nothing is drawn, so a list that resumes in another rectangle keeps its
    // numbering.
    if (ALettre == 'x') ++FCompteur;
    FX += FL;
  }

  // Draws (or measures) a piece at (x, y); answers its right edge.
  int32_t DessinerMorceau(std::string AMorceau, int32_t ALargeur, int32_t AX, int32_t AY) {
    AX += FDx;
    AY += FDy;
    // Only a piece wider than the whole rectangle is shortened; one that is merely too wide for
    // the rest of the line has already wrapped.
    if (FRect.Width() < ALargeur && !AMorceau.empty()) {
      AMorceau = Raccourcir(AMorceau, FRect.Width(), ALargeur, FEllipse);
      ALargeur = FRect.Width();
    }
    // Already drawn by an earlier call: the position advances as if it were drawn, without
    // touching the canvas.
    if (!FMesureSeule && FReprise && FFinMorceau < *FReprise)
      return AMorceau.empty() ? AX : AX + ALargeur;
    // The last piece of the earlier call: layout starts again at the top left after it. The test
    // is for equality, so the resume position must come from a call on the same text.
    if (!FMesureSeule && FReprise && FFinMorceau == *FReprise) {
      FX = FRect.Left;
      FY = FRect.Top;
      // Carries the box over: an open one goes on from the left edge, one closed with this piece
      // is finished, one asked for with it opens here.
      if (FEtatCadre == TypeEtatCadre::Ouvert) RepartirCadre();
      if (FEtatCadre == TypeEtatCadre::Fermeture) FEtatCadre = TypeEtatCadre::Aucun;
      if (FEtatCadre == TypeEtatCadre::Demande) DebuterCadre(FRect.Left);
      FDerniereFin = FFinMorceau;
      return FRect.Left;
    }
    FDerniereFin = FFinMorceau;
    if (AMorceau.empty()) return AX;
    TRect rect{AX, AY, AX + ALargeur, AY + FCanvas.TextHeight(AMorceau)};
    if (FMesureSeule) {
      // DT_CALCRECT only adjusts the rectangle, so measuring gives the real right edge without
      // painting.
      DrawText(FCanvas, AMorceau, rect, DT_CALCRECT | DT_WORD_ELLIPSIS);
      return rect.Right;
    }
    const TypeStyleBrush style = FCanvas.Brush.Style;
    // Inside a box the text is drawn without background, which would otherwise cover the lines of
    // the box.
    if (FEtatCadre != TypeEtatCadre::Aucun) FCanvas.Brush.Style = TypeStyleBrush::bsClear;
    DrawText(FCanvas, AMorceau, rect, DT_WORD_ELLIPSIS);
    FCanvas.Brush.Style = style;
    int32_t droite = rect.Right;
    switch (FEtatCadre) {
      case TypeEtatCadre::Demande:
        DebuterCadre(droite);
        break;
      case TypeEtatCadre::Ouvert:
        EtendreCadre(droite);
        break;
      case TypeEtatCadre::Fermeture:
        FermerCadre(droite);
        // Leaves two pixels so that the next piece does not touch the side of the box.
        droite += 2;
        break;
      case TypeEtatCadre::Aucun:
        break;
    }
    return droite;
  }

  // Closes the line (an open box reaching ADroite) and moves to the next one.
  void NouvelleLigne(int32_t ADroite) {
    if (!FMesureSeule && FEtatCadre == TypeEtatCadre::Ouvert) EtendreCadre(ADroite);
    // Checked before FY moves: if drawing ends here, the height returned counts only the lines
    // begun.
    TesterLigne(FY + FL);
    FY += FL;
    if (!FMesureSeule &&
        (FEtatCadre == TypeEtatCadre::Ouvert || FEtatCadre == TypeEtatCadre::Fermeture))
      RepartirCadre();
  }

  void TesterLigne(int32_t AHaut) {
    // Only the top of the next line is compared: from 0 with a step of 20 and Bottom 50, lines at
    // 20 and 40 are begun and 60 is refused.
    if (AHaut <= FRect.Bottom) return;
    // Measuring notes the overflow and goes on, so the full height is still obtained.
    if (FMesureSeule) {
      FStatut |= kTexteStyleDeborde;
      return;
    }
    // While the text of earlier calls is being skipped, FY may run past the bottom without
    // consequence.
    if (!FReprise || FFinMorceau > *FReprise) {
      FStatut |= kTexteStyleDeborde;
      // The end of the last piece handled, not of the current one, which may still be undrawn
      // after a wrap.
      FReprise = FDerniereFin;
      throw TFinDessin{};
    }
  }

  // The extra line spacing stays outside the box.
  int32_t BasCadre() const { return FY + FL - FInterligne; }
  void DebuterCadre(int32_t AX) {
    FCanvas.Pen.Couleur = FCouleurCadre;
    // The box starts with no width; EtendreCadre and FermerCadre draw from FCadre.Right, the edge
    // reached so far.
    FCadre = {AX, FY, AX, BasCadre()};
    FCanvas.Polyline({{AX, FCadre.Top}, {AX, FCadre.Bottom}});
    FEtatCadre = TypeEtatCadre::Ouvert;
  }
  void EtendreCadre(int32_t AX) {
    FCanvas.Pen.Couleur = FCouleurCadre;
    FCanvas.Polyline({{FCadre.Right, FCadre.Top}, {AX, FCadre.Top}});
    FCanvas.Polyline({{FCadre.Right, FCadre.Bottom}, {AX, FCadre.Bottom}});
    FCadre.Right = AX;
  }
  void FermerCadre(int32_t AX) {
    FCanvas.Pen.Couleur = FCouleurCadre;
    FCanvas.Polyline({{FCadre.Right, FCadre.Top},
                      {AX, FCadre.Top},
                      {AX, FCadre.Bottom},
                      {FCadre.Right - 1, FCadre.Bottom}});
    FEtatCadre = TypeEtatCadre::Aucun;
  }
  // Draws nothing: on a continued line the box has no left side.
  void RepartirCadre() { FCadre = {FRect.Left, FY, FRect.Left, BasCadre()}; }

  void AppliquerPolice() {
    if (FMode == TypeModePosition::Exposant || FMode == TypeModePosition::Indice) {
      FDx = (FStyle & fsItalic) != 0 ? -2 : 0;
      // Measured before the size changes below. With a height of 16, a subscript goes down by 8
      // and a superscript up by 2.
      const int32_t hauteurM = FCanvas.TextHeight("M");
      FDy = FMode == TypeModePosition::Indice ? hauteurM / 2 : -(hauteurM / 8);
      FTaille = FTailleInitiale - 2;
    } else if (FTaille != FTailleInitiale) {
      FDx = 0;
      FDy = 0;
      FTaille = FTailleInitiale;
    }
    FCanvas.Brush.Couleur = FCouleurFond;
    FCanvas.Font.Couleur = FCouleurTexte;
    FCanvas.Font.Style = FStyle;
    // Puts back the caller's exact height instead of setting it through a size.
    if (FTaille == FTailleInitiale)
      FCanvas.Font.Hauteur = FPoliceInitiale.Hauteur;
    else
      FCanvas.Font.SetTaille(FTaille);
  }

  TCanvas& FCanvas;
  const TRect FRect;
  const int32_t FInterligne;
  const std::string_view FTexte;
  int32_t& FStatut;
  std::optional<size_t>& FReprise;
  const bool FMesureSeule;
  const std::string_view FEllipse;
  const bool FLimiterLignesVides;
  const TPolice FPoliceInitiale;
  const TBrush FBrushInitiale;
  const TPen FPenInitial;
  const int32_t FTailleInitiale;

  int32_t FL = 0;
  int32_t FX = 0;
  int32_t FY = 0;
  TFontStyles FStyle = 0;
  int32_t FTaille = 0;
  TColor FCouleurTexte = 0;
  TColor FCouleurFond = 0;
  TColor FCouleurCadre = clBlack;
  TypeEtatCadre FEtatCadre = TypeEtatCadre::Aucun;
  TRect FCadre;
  TypeModePosition FMode = TypeModePosition::Normal;
  int32_t FDx = 0;
  int32_t FDy = 0;
  int32_t FCompteur = 1;
  int32_t FNombreSauts = 0;
  // End of the last piece drawn or skipped; becomes the resume position on overflow.
  size_t FDerniereFin = 0;
  size_t FFinMorceau = 0;
};

}  // namespace

int32_t DessinerTexteStyle(TCanvas& ACanvas, const TRect& ARect, int32_t AInterligne,
                           std::string_view ATexte, int32_t& AStatut,
                           std::optional<size_t>& APositionReprise, bool AMesureSeule,
                           std::string_view AEllipse, bool ALimiterLignesVides) {
  // Empty text leaves the resume position as it was.
  if (ATexte.empty()) {
    AStatut = kTexteStyleVide;
    return 0;
  }
  // Cleared first because the drawing only adds bits to it.
  AStatut = 0;
  return TDessinateurTexteStyle(ACanvas, ARect, AInterligne, ATexte, AStatut, APositionReprise,
                                AMesureSeule, AEllipse, ALimiterLignesVides)
      .Executer();
}

int32_t DessinerTexteStyleDansRect(TCanvas& ACanvas, const TRect& ARect, int32_t AInterligne,
                                   std::string_view ATexte, int32_t& AStatut, bool AMesureSeule,
                                   std::string_view AEllipse) {
  // The resume position is dropped, so text that does not fit is not continued; the overflow still
  // shows in AStatut.
  std::optional<size_t> reprise;
  return DessinerTexteStyle(ACanvas, ARect, AInterligne, ATexte, AStatut, reprise, AMesureSeule,
                            AEllipse, false);
}

}  // namespace calvane
