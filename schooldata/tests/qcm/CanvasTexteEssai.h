#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dessin/Canvas.h"

namespace calvane::essai {

// A canvas of fixed metrics: a character (a code point) is half the font's
// height wide, a text the font's height high. Each drawing call is written to
// the journal: "Texte x,y t<size>[ B][ I] c<colour>[ opaque] <text>",
// "Trait x,y x,y ...", "Remplir l,t,r,b", "Ellipse l,t,r,b[ vide]".
class TCanvasTexteEssai : public TCanvas {
 public:
  TCanvasTexteEssai() {
    Font.Hauteur = -20;
    Font.PixelsParPouce = 72;
  }
  TSize TextExtent(std::string_view ATexte) override {
    int32_t caracteres = 0;
    for (char c : ATexte)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
    const int32_t hauteur = std::abs(Font.Hauteur);
    return {caracteres * hauteur / 2, hauteur};
  }
  void TextOut(int32_t AX, int32_t AY, std::string_view ATexte) override {
    std::string ligne = "Texte " + Point(AX, AY) + " t" + std::to_string(Font.Taille());
    if ((Font.Style & fsBold) != 0) ligne += " B";
    if ((Font.Style & fsItalic) != 0) ligne += " I";
    ligne += " c" + std::to_string(Font.Couleur) + " " + std::string(ATexte);
    Journal.push_back(ligne);
  }
  void Polyline(const std::vector<TPoint>& APoints) override {
    std::string ligne = "Trait";
    for (const TPoint& point : APoints) ligne += " " + Point(point.X, point.Y);
    Journal.push_back(ligne);
  }
  void FillRect(const TRect& ARect) override { Journal.push_back("Remplir " + Rect(ARect)); }
  void Rectangle(const TRect& ARect) override { Journal.push_back("Cadre " + Rect(ARect)); }
  void Ellipse(const TRect& ARect) override {
    Journal.push_back("Ellipse " + Rect(ARect) +
                      (Brush.Style == TypeStyleBrush::bsClear ? " vide" : ""));
  }
  void DessinerMetafile(const TMetafile&, int32_t, int32_t) override {}
  void DessinerJpeg(const std::vector<uint8_t>&, const TRect&) override {}
  void DessinerPng(const std::vector<uint8_t>&, const TRect&, bool, TColor) override {}
  void SupprimerDecoupage() override {}

  // The texts drawn, in order.
  std::vector<std::string> Textes() const {
    std::vector<std::string> textes;
    for (const std::string& ligne : Journal)
      if (ligne.starts_with("Texte ")) textes.push_back(ligne);
    return textes;
  }

  std::vector<std::string> Journal;

 private:
  static std::string Point(int32_t AX, int32_t AY) {
    return std::to_string(AX) + "," + std::to_string(AY);
  }
  static std::string Rect(const TRect& ARect) {
    return Point(ARect.Left, ARect.Top) + "," + Point(ARect.Right, ARect.Bottom);
  }
};

}  // namespace calvane::essai
