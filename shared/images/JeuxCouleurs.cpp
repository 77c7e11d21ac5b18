/*
 * Holds the table of named colour sets and hands out references into it. Jeu and Rgb build each
 * row from colours written as 0xRRGGBB; JeuxCouleursNommes owns the resulting array, and the three
 * shortcuts pick a set from it by position. The order of the rows is therefore part of the
 * contract: inserting or moving one changes what the shortcuts return. GetCouleur then reads one
 * shade of a set by its flag.
 */
#include "shared/images/JeuxCouleurs.h"

namespace calvane {
namespace {

// Red, green and blue written as one hexadecimal number, as the sets are given.
constexpr TColor Rgb(uint32_t ARgb) {
  // Red and blue change places because a TColor keeps red in its low byte: 0xF7F9FC becomes
  // 0xFCF9F7, while green stays in the middle.
  return static_cast<TColor>(((ARgb >> 16) & 0xFF) | (ARgb & 0xFF00) | ((ARgb & 0xFF) << 16));
}

// The arguments fill the fields of TJeuxCouleurs by position, so both lists must keep the same
// order. Eight of them share one type, and the compiler would not notice two shades swapped.
TJeuxCouleurs Jeu(TColor ALight, TColor ALegere, TColor ALegere2, TColor AClaire, TColor AMoyen1,
                  TColor AMoyen2, TColor AFoncee, TColor ASombre, const char* ANom) {
  return {ALight, ALegere, ALegere2, AClaire, AMoyen1, AMoyen2, AFoncee, ASombre, ANom};
}

}  // namespace

// Seven flags serve eight shades: CouleurLegere2 has no flag and is read from its field directly.
// A new flag needs its own case here.
TColor TJeuxCouleurs::GetCouleur(TypeEnumFlagCouleurs AFlag) const {
  switch (AFlag) {
    case TypeEnumFlagCouleurs::fcLight:
      return CouleurLight;
    case TypeEnumFlagCouleurs::fcLegere:
      return CouleurLegere;
    case TypeEnumFlagCouleurs::fcClaire:
      return CouleurClaire;
    case TypeEnumFlagCouleurs::fcMoyen1:
      return CouleurMoyen1;
    case TypeEnumFlagCouleurs::fcMoyen2:
      return CouleurMoyen2;
    case TypeEnumFlagCouleurs::fcFoncee:
      return CouleurFoncee;
    case TypeEnumFlagCouleurs::fcSombre:
      return CouleurSombre;
  }
  // Reached only by a value outside the enumeration, which gives 0, that is black.
  return 0;
}

const std::array<TJeuxCouleurs, NombreJeuxCouleurs>& JeuxCouleursNommes() {
  // Built on the first call and kept until the program ends, so the references handed out stay
  // valid; the language makes this first construction safe between threads. The number of rows
  // must follow NombreJeuxCouleurs: one row too many does not compile, but a missing one would
  // silently leave a last set with black colours and an empty name.
  static const std::array<TJeuxCouleurs, NombreJeuxCouleurs> jeux = {{
      Jeu(Rgb(0xF5F5F5), Rgb(0xF0F0F0), Rgb(0xE5E5E5), Rgb(0xC7C7C7), Rgb(0xB3B3B3), Rgb(0x999999),
          Rgb(0x737373), Rgb(0x4D4D4D), "Souris"),
      Jeu(Rgb(0xF7F9FC), Rgb(0xECF0F6), Rgb(0xE1E6ED), Rgb(0xD4DDE8), Rgb(0xB1BEC9), Rgb(0x94A6B6),
          Rgb(0x6E7F8D), Rgb(0x4F6475), "Dauphin"),
      Jeu(Rgb(0xF1F0FF), Rgb(0xE8E7F3), Rgb(0xDCDAF2), Rgb(0xC5C3D6), Rgb(0xADABBB), Rgb(0x9593A4),
          Rgb(0x6D6B82), Rgb(0x514F60), "Ardoise"),
      Jeu(Rgb(0xFFF4F2), Rgb(0xFFE9E5), Rgb(0xF2D3CE), Rgb(0xE5BDB8), Rgb(0xD9968D), Rgb(0xBF6B60),
          Rgb(0x994136), Rgb(0x73271D), "Tomette"),
      Jeu(Rgb(0xFEFFE5), Rgb(0xFEFFD9), Rgb(0xF1F2C2), Rgb(0xD6D98D), Rgb(0xC9CC66), Rgb(0xAFB33E),
          Rgb(0x898C1C), Rgb(0x63660A), "Olive"),
      Jeu(Rgb(0xFFF9F2), Rgb(0xFFF3E5), Rgb(0xFFE7CC), Rgb(0xFFC68C), Rgb(0xFFB266), Rgb(0xF2973D),
          Rgb(0xBF6913), Rgb(0x994C00), "Caramel"),
      Jeu(Rgb(0xF2F4FF), Rgb(0xE5E9FF), Rgb(0xD9DDFA), Rgb(0xB6BDF2), Rgb(0x919DF2), Rgb(0x707BCC),
          Rgb(0x4754B3), Rgb(0x2A368C), "Iris"),
      Jeu(Rgb(0xF2FFF5), Rgb(0xE5FFEB), Rgb(0xCEF2D5), Rgb(0xB8E5C1), Rgb(0x98D9A5), Rgb(0x69BF7A),
          Rgb(0x3D9950), Rgb(0x227332), "Menthe"),
      Jeu(Rgb(0xF2FCFF), Rgb(0xE5F9FF), Rgb(0xCEEAF2), Rgb(0xACDAE5), Rgb(0x82C7D9), Rgb(0x56AABF),
          Rgb(0x2E8499), Rgb(0x176073), "Givré"),
      Jeu(Rgb(0xFAF2FF), Rgb(0xF5E5FF), Rgb(0xECD8F9), Rgb(0xD4B8E5), Rgb(0xCBA1E5), Rgb(0xA970CC),
          Rgb(0x8D50B3), Rgb(0x5D2680), "Violette"),
      Jeu(Rgb(0xFFF8F2), Rgb(0xFFF1E5), Rgb(0xF2DFCE), Rgb(0xE5BDA1), Rgb(0xD7A47F), Rgb(0xBF8256),
          Rgb(0x995B2E), Rgb(0x733D17), "Chocolat"),
      Jeu(Rgb(0xFFF7E5), Rgb(0xF3EBDA), Rgb(0xE5DBC3), Rgb(0xCCBA8F), Rgb(0xC8AE71), Rgb(0xA68A4B),
          Rgb(0x7E611C), Rgb(0x644601), "Noisette"),
      Jeu(Rgb(0xFBFFF2), Rgb(0xEFF3E7), Rgb(0xDFE5CF), Rgb(0xC6D1AA), Rgb(0xB8CC8C), Rgb(0x92A663),
          Rgb(0x687D36), Rgb(0x4B6411), "Amande"),
      Jeu(Rgb(0xFFF2F9), Rgb(0xFFE6F4), Rgb(0xF2CEE0), Rgb(0xFBB2D7), Rgb(0xFB93C8), Rgb(0xF163AB),
          Rgb(0xDE2C85), Rgb(0xCC0066), "Bonbon"),
      Jeu(Rgb(0xFFF2FF), Rgb(0xFFE6FF), Rgb(0xEFCDEF), Rgb(0xDEA1DF), Rgb(0xD583D6), Rgb(0xBE60BF),
          Rgb(0xA11FA4), Rgb(0x850287), "Mauve"),
      Jeu(Rgb(0xF2F6FF), Rgb(0xE4EBFD), Rgb(0xC6D5FC), Rgb(0x9EB8FC), Rgb(0x80A3FE), Rgb(0x4377FB),
          Rgb(0x054BFC), Rgb(0x003B99), "Bleuet"),
      Jeu(Rgb(0xFFF5ED), Rgb(0xFFF1E5), Rgb(0xFCDEC8), Rgb(0xFBC7A1), Rgb(0xFEB680), Rgb(0xFD9243),
          Rgb(0xEE6602), Rgb(0xCC4400), "Mandarine"),
      Jeu(Rgb(0xE5FFE5), Rgb(0xD9FFD9), Rgb(0xC8EFC8), Rgb(0x8CD88C), Rgb(0x6DD06D), Rgb(0x36A836),
          Rgb(0x177317), Rgb(0x015901), "Prairie"),
      Jeu(Rgb(0xFFF2F2), Rgb(0xFFE6E6), Rgb(0xF2DADA), Rgb(0xF2AAAA), Rgb(0xFA9999), Rgb(0xE75555),
          Rgb(0xCC2525), Rgb(0x990808), "Fraise"),
      Jeu(Rgb(0xFAFBEE), Rgb(0xF2F3E7), Rgb(0xEDEED7), Rgb(0xD6D7B2), Rgb(0xC8CA99), Rgb(0xB3B57C),
          Rgb(0x969861), Rgb(0x7C7E51), "Chamois"),
      Jeu(Rgb(0xE5F7FF), Rgb(0xDAEBF3), Rgb(0xCEE7F2), Rgb(0xA3CFE3), Rgb(0x7AC1E2), Rgb(0x4FB4E3),
          Rgb(0x2585B1), Rgb(0x0279B0), "Banquise"),
      Jeu(Rgb(0xE6F2FF), Rgb(0xD6E3F3), Rgb(0xC2D8F3), Rgb(0xA1C1E6), Rgb(0x73A8E6), Rgb(0x3F85D4),
          Rgb(0x2073D3), Rgb(0x0063D4), "Azur"),
  }};
  return jeux;
}

const TJeuxCouleurs& JeuCouleursSouris() {
  // Row 0 of the table, "Souris".
  return JeuxCouleursNommes()[0];
}

const TJeuxCouleurs& JeuCouleursOlive() {
  // Row 4, "Olive", counting from 0.
  return JeuxCouleursNommes()[4];
}

const TJeuxCouleurs& JeuCouleursViolette() {
  // Row 9, "Violette"; like the two above, this index must follow any change in the order of the
  // rows.
  return JeuxCouleursNommes()[9];
}

}  // namespace calvane
