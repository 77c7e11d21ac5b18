#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace calvane {

enum class TypeGenreTokenJs : uint8_t {
  FIN,
  IDENT,
  NOMBRE,
  CHAINE,
  COMMENTAIRE,
  SYMBOLE,
  OPERATEURMUL,
  EXPREG,
  VIDE,
};

// A small script tokenizer for the minifier: it never builds a tree, it only cuts the text into
// tokens and keeps, for each one, the blanks and line breaks that preceded it, so that the text
// can be written back unchanged or shrunk. Works on UTF-16 units (the column counts them); the
// tokens come back as UTF-8. An unterminated string, comment or regular expression runs to the
// end of the text and becomes the last token.
class TParseurCodeJs {
 public:
  // The text's lines are split on CR LF, LF or CR; the name becomes "ENCHAINE".
  void SetChaine(const std::string& ATexte);
  // Back to the start, then reads the first token; false without a text.
  bool AllerAuDebut();
  // Reads the next token; false at the end (FIN).
  bool Avancer();

  const std::string& Token() const { return FToken; }
  const std::string& PreToken() const { return FPreToken; }
  TypeGenreTokenJs GenreToken() const { return FGenreToken; }
  int32_t NbPreLignes() const { return FNbPreLignes; }
  // Line (from 0) and column (from 1) where the current token starts.
  int32_t LigneToken() const { return FLigneToken; }
  int32_t ColonneToken() const { return FColonneToken; }
  const std::string& NomFichier() const { return FNomFichier; }

 private:
  enum class TypeModeToken : uint8_t { Aucun, Commentaire, ExpReg, Chaine };

  char16_t Caractere(size_t ADecalage) const;
  bool Terminer(TypeGenreTokenJs AGenre);

  std::vector<std::u16string> FLignes;
  bool FAvecTexte = false;
  std::string FNomFichier;
  size_t FLigne = 0;
  // Index in the line of the next character (the column minus one).
  size_t FIndex = 0;
  std::u16string FTokenCourant;
  std::u16string FPreTokenCourant;
  std::string FToken;
  std::string FPreToken;
  TypeGenreTokenJs FGenreToken = TypeGenreTokenJs::FIN;
  std::string FTokenPrecedent;
  TypeGenreTokenJs FGenrePrecedent = TypeGenreTokenJs::FIN;
  int32_t FNbPreLignes = 0;
  int32_t FLigneToken = 0;
  int32_t FColonneToken = 1;
};

}  // namespace calvane
