#include "web/fichiers/ParseurCodeJs.h"

#include <string_view>

#include "foundation/texte/Utf16.h"

namespace calvane {
namespace {

bool EstBlancJs(char16_t ACaractere) {
  return ACaractere == u'\t' || ACaractere == u'\n' || ACaractere == u'\r' || ACaractere == u' ';
}

bool EstGuillemetJs(char16_t ACaractere) {
  return ACaractere == u'"' || ACaractere == u'\'';
}

bool EstChiffreJs(char16_t ACaractere) {
  return ACaractere >= u'0' && ACaractere <= u'9';
}

bool EstLettreJs(char16_t ACaractere) {
  static constexpr std::u16string_view accents = u"àâäæçèéêëìîïòôöùûüœ";
  return (ACaractere >= u'A' && ACaractere <= u'Z') || (ACaractere >= u'a' && ACaractere <= u'z') ||
         ACaractere == u'_' || accents.find(ACaractere) != std::u16string_view::npos;
}

}  // namespace

void TParseurCodeJs::SetChaine(const std::string& ATexte) {
  FNomFichier = "ENCHAINE";
  FLignes.clear();
  std::u16string texte = Utf8VersUtf16(ATexte);
  std::u16string ligne;
  for (size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == u'\r' || texte[i] == u'\n') {
      if (texte[i] == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n') ++i;
      FLignes.push_back(std::move(ligne));
      ligne.clear();
    } else {
      ligne += texte[i];
    }
  }
  if (!ligne.empty()) FLignes.push_back(std::move(ligne));
  FAvecTexte = true;
  FLigne = 0;
  FIndex = 0;
  FTokenPrecedent.clear();
  FGenrePrecedent = TypeGenreTokenJs::FIN;
}

bool TParseurCodeJs::AllerAuDebut() {
  if (!FAvecTexte) return false;
  FLigne = 0;
  FIndex = 0;
  FToken.clear();
  FGenreToken = TypeGenreTokenJs::FIN;
  FTokenPrecedent.clear();
  FGenrePrecedent = TypeGenreTokenJs::FIN;
  return Avancer();
}

char16_t TParseurCodeJs::Caractere(size_t ADecalage) const {
  const std::u16string& ligne = FLignes[FLigne];
  return FIndex + ADecalage < ligne.size() ? ligne[FIndex + ADecalage] : u'\n';
}

bool TParseurCodeJs::Terminer(TypeGenreTokenJs AGenre) {
  FGenreToken = AGenre;
  FToken = Utf16VersUtf8(FTokenCourant);
  FPreToken = Utf16VersUtf8(FPreTokenCourant);
  return AGenre != TypeGenreTokenJs::FIN;
}

bool TParseurCodeJs::Avancer() {
  FTokenPrecedent = FToken;
  FGenrePrecedent = FGenreToken;
  FTokenCourant.clear();
  FPreTokenCourant.clear();
  FNbPreLignes = 0;
  TypeModeToken mode = TypeModeToken::Aucun;
  char16_t guillemet = 0;
  auto commencer = [&] {
    FLigneToken = static_cast<int32_t>(FLigne);
    FColonneToken = static_cast<int32_t>(FIndex) + 1;
  };
  auto genreDuMode = [&] {
    switch (mode) {
      case TypeModeToken::Commentaire:
        return TypeGenreTokenJs::COMMENTAIRE;
      case TypeModeToken::ExpReg:
        return TypeGenreTokenJs::EXPREG;
      case TypeModeToken::Chaine:
        return TypeGenreTokenJs::CHAINE;
      default:
        return TypeGenreTokenJs::FIN;
    }
  };
  for (;;) {
    if (!FAvecTexte || FLigne >= FLignes.size()) return Terminer(genreDuMode());
    const std::u16string& ligne = FLignes[FLigne];
    if (FIndex >= ligne.size()) {
      if (mode == TypeModeToken::Aucun && (!FPreTokenCourant.empty() || FNbPreLignes > 0)) {
        commencer();
        return Terminer(TypeGenreTokenJs::VIDE);
      }
      ++FLigne;
      FIndex = 0;
      if (FLigne >= FLignes.size()) return Terminer(genreDuMode());
      if (mode != TypeModeToken::Aucun)
        FTokenCourant += u"\r\n";
      else
        ++FNbPreLignes;
      continue;
    }
    const char16_t caractere = ligne[FIndex];
    const char16_t suivant = Caractere(1);
    switch (mode) {
      case TypeModeToken::Commentaire:
        FTokenCourant += caractere;
        ++FIndex;
        if (caractere == u'*' && suivant == u'/') {
          FTokenCourant += u'/';
          ++FIndex;
          return Terminer(TypeGenreTokenJs::COMMENTAIRE);
        }
        continue;
      case TypeModeToken::ExpReg:
        FTokenCourant += caractere;
        ++FIndex;
        if (suivant == u'/' && caractere != u'\\') {
          FTokenCourant += u'/';
          ++FIndex;
          return Terminer(TypeGenreTokenJs::EXPREG);
        }
        continue;
      case TypeModeToken::Chaine: {
        const bool echappe = caractere == u'\\' &&
                             (FTokenCourant.empty() || FTokenCourant.back() != u'\\') &&
                             EstGuillemetJs(suivant);
        FTokenCourant += caractere;
        ++FIndex;
        if (echappe) {
          FTokenCourant += suivant;
          ++FIndex;
        } else if (caractere == guillemet) {
          return Terminer(TypeGenreTokenJs::CHAINE);
        }
        continue;
      }
      case TypeModeToken::Aucun:
        break;
    }
    if (EstBlancJs(caractere)) {
      FPreTokenCourant += caractere;
      ++FIndex;
      continue;
    }
    commencer();
    if (EstGuillemetJs(caractere)) {
      mode = TypeModeToken::Chaine;
      guillemet = caractere;
      FTokenCourant += caractere;
      ++FIndex;
      continue;
    }
    if (caractere == u'/' && suivant == u'/') {
      FTokenCourant = ligne.substr(FIndex);
      FIndex = ligne.size();
      return Terminer(TypeGenreTokenJs::COMMENTAIRE);
    }
    if (caractere == u'/' && suivant == u'*') {
      mode = TypeModeToken::Commentaire;
      FTokenCourant = u"/*";
      FIndex += 2;
      continue;
    }
    if (caractere == u'/' && suivant != u'=' && FGenrePrecedent == TypeGenreTokenJs::SYMBOLE &&
        (FTokenPrecedent == "=" || FTokenPrecedent == "(")) {
      mode = TypeModeToken::ExpReg;
      FTokenCourant = u"/";
      ++FIndex;
      continue;
    }
    if (EstLettreJs(caractere)) {
      while (FIndex < ligne.size() && (EstLettreJs(ligne[FIndex]) || EstChiffreJs(ligne[FIndex])))
        FTokenCourant += ligne[FIndex++];
      return Terminer(TypeGenreTokenJs::IDENT);
    }
    if (EstChiffreJs(caractere)) {
      bool hexadecimal = false;
      if (caractere == u'0' && (suivant == u'x' || suivant == u'X')) {
        FTokenCourant = ligne.substr(FIndex, 2);
        FIndex += 2;
        hexadecimal = true;
      }
      auto permis = [&](char16_t ACaractere) {
        if (EstChiffreJs(ACaractere) || ACaractere == u'.') return true;
        return hexadecimal && ((ACaractere >= u'A' && ACaractere <= u'H') ||
                               (ACaractere >= u'a' && ACaractere <= u'h'));
      };
      auto prendre = [&] {
        while (FIndex < ligne.size() && permis(ligne[FIndex]) &&
               !(ligne[FIndex] == u'.' && Caractere(1) == u'.'))
          FTokenCourant += ligne[FIndex++];
      };
      prendre();
      if (FIndex < ligne.size() && (ligne[FIndex] == u'E' || ligne[FIndex] == u'e')) {
        const char16_t apres = Caractere(1);
        if (EstChiffreJs(apres) || apres == u'+' || apres == u'-') {
          FTokenCourant += ligne.substr(FIndex, 2);
          FIndex += 2;
          prendre();
        }
      }
      return Terminer(TypeGenreTokenJs::NOMBRE);
    }
    static constexpr std::u16string_view operateurs3[] = {u"===", u"!==", u">>>"};
    static constexpr std::u16string_view operateurs2[] = {u"+=", u"-=", u"*=", u"/=", u"%=",
                                                          u"++", u"--", u"==", u"!=", u"<=",
                                                          u">=", u"||", u"&&", u"<<", u">>"};
    const std::u16string_view reste = std::u16string_view(ligne).substr(FIndex);
    for (std::u16string_view operateur : operateurs3)
      if (reste.starts_with(operateur)) {
        FTokenCourant = operateur;
        FIndex += 3;
        return Terminer(TypeGenreTokenJs::OPERATEURMUL);
      }
    for (std::u16string_view operateur : operateurs2)
      if (reste.starts_with(operateur)) {
        FTokenCourant = operateur;
        FIndex += 2;
        return Terminer(TypeGenreTokenJs::OPERATEURMUL);
      }
    FTokenCourant = caractere;
    ++FIndex;
    return Terminer(TypeGenreTokenJs::SYMBOLE);
  }
}

}  // namespace calvane
