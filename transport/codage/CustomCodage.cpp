/*
 * Draws random strings from character classes and checks a chosen string against class rules. A
 * draw goes from GetRandomString through TirerCaractere to Tirer, which turns random bytes into an
 * unbiased index. VerifierString splits the text into UTF-8 characters, counts them by class and
 * fills one output for each kind of failure. The two directions use different alphabets: drawing
 * leaves out look-alike characters, while checking accepts every ASCII digit and letter. No state
 * is kept between calls.
 */
#include "transport/codage/CustomCodage.h"

#include <algorithm>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/texte/Casse.h"

namespace calvane {

namespace {

constexpr TypePwdChar KClasses[] = {TypePwdChar::tcNum, TypePwdChar::tcLet, TypePwdChar::tcMin,
                                    TypePwdChar::tcMaj, TypePwdChar::tcSpe};

// Indexed by Rang, so the order must follow the enumerators of TypePwdChar. The sizes are 8, 46,
// 23, 23 and 10 characters, which bounds what a draw without repetition can take from each class.
const std::string KAlphabetsTirage[] = {
    "23456789", "abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ", "abcdefghjkmnpqrstuvwxyz",
    "ABCDEFGHJKMNPQRSTUVWXYZ", "&$*%!?#@+="};

// There is no entry for tcSpe: whatever matches none of these four counts as special.
const std::string KAlphabetsVerification[] = {
    "0123456789", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

size_t Rang(TypePwdChar AClasse) {
  return static_cast<size_t>(AClasse);
}

// Uniform in [0, ABorne), without the bias of a modulo.
size_t Tirer(size_t ABorne) {
  if (ABorne == 0) throw Exception("Tirage dans un ensemble vide");
  const uint32_t borne = static_cast<uint32_t>(ABorne);
  // The largest multiple of borne that fits; values from there up are drawn again so that each
  // remainder is equally likely. For borne 10 the limit is 4294967290, and the six values
  // 4294967290 to 4294967295 are rejected.
  const uint32_t limite = UINT32_MAX - UINT32_MAX % borne;
  uint32_t valeur = 0;
  do {
    RemplirOctetsAleatoires(reinterpret_cast<uint8_t*>(&valeur), sizeof valeur);
  } while (valeur >= limite);
  return valeur % borne;
}

// The alphabet is passed by reference so that a removed character stays out of the following
// draws. Callers must therefore hand in their own copy, never an entry of KAlphabetsTirage.
char TirerCaractere(std::string& AAlphabet, bool ARetirer) {
  size_t position = Tirer(AAlphabet.size());
  char caractere = AAlphabet[position];
  if (ARetirer) AAlphabet.erase(position, 1);
  return caractere;
}

// The Unicode characters of a UTF-8 text, each as its bytes.
std::vector<std::string> Caracteres(const std::string& ATexte) {
  std::vector<std::string> caracteres;
  for (size_t i = 0; i < ATexte.size();) {
    size_t longueur = 1;
    // Without the unsigned cast, a lead byte would be negative where char is signed and would
    // match none of the ranges below.
    unsigned char octet = static_cast<unsigned char>(ATexte[i]);
    if (octet >= 0xF0)
      longueur = 4;
    else if (octet >= 0xE0)
      longueur = 3;
    else if (octet >= 0xC0)
      longueur = 2;
    // A sequence cut off at the end of the text is shortened to the bytes left, so i stops exactly
    // at the size.
    longueur = std::min(longueur, ATexte.size() - i);
    caracteres.push_back(ATexte.substr(i, longueur));
    i += longueur;
  }
  return caracteres;
}

}  // namespace

const std::string& TCustomCodage::AlphabetTirage(TypePwdChar AClasse) {
  return KAlphabetsTirage[Rang(AClasse)];
}

void TCustomCodage::GetRandomString(int32_t ALongueur, bool ASansRepetition, std::string& AChaine,
                                    const TypeOccurences& AMaxOccurences, TypesPwdChar ARequises,
                                    TypesPwdChar APermises) {
  AChaine.clear();
  if (ALongueur <= 0) return;
  // With no required class, the permitted alphabets form one pool and a class weighs as much as
  // its size: with tcNum and tcSpe, a digit comes up 8 times in 18. With required classes, the
  // code further down draws the class first, each with equal odds, then a character in it.
  if (ARequises == TypesPwdChar()) {
    std::string reserve;
    for (TypePwdChar classe : KClasses)
      if (APermises.Contient(classe)) reserve += AlphabetTirage(classe);
    if (ASansRepetition && static_cast<size_t>(ALongueur) > reserve.size())
      throw Exception("Impossible de tirer " + std::to_string(ALongueur) +
                      " caractères sans répétition parmi " + std::to_string(reserve.size()));
    for (int32_t i = 0; i < ALongueur; ++i) AChaine += TirerCaractere(reserve, ASansRepetition);
    return;
  }

  std::vector<TypePwdChar> aTirer;
  std::vector<TypePwdChar> requises;
  for (TypePwdChar classe : KClasses) {
    if (APermises.Contient(classe)) aTirer.push_back(classe);
    if (ARequises.Contient(classe)) requises.push_back(classe);
  }
  TypesPwdChar nonUtilisees = ARequises;
  std::string alphabets[5];
  // Working copies, since draws without repetition erase characters from them.
  for (TypePwdChar classe : KClasses) alphabets[Rang(classe)] = AlphabetTirage(classe);
  TypeOccurences restantes = AMaxOccurences;

  int32_t reste = ALongueur;
  // Once a required class runs dry the others still fill the length: a
  // shorter string would be a weaker password than the one asked for.
  while (reste > 0) {
    int32_t nombreNonUtilisees = 0;
    for (TypePwdChar classe : KClasses)
      if (nonUtilisees.Contient(classe)) ++nombreNonUtilisees;
    // As many places are left as there are required classes still unseen, so each of them now gets
    // one character. With length 8 and four required classes, four draws that hit none of them
    // leave 4 places for 4 classes. Each draw lowers either count by at most one, so the equality
    // cannot be jumped over, provided that ALongueur is at least the number of required classes.
    if (reste == nombreNonUtilisees) {
      for (TypePwdChar classe : KClasses)
        if (nonUtilisees.Contient(classe))
          AChaine += TirerCaractere(alphabets[Rang(classe)], ASansRepetition);
      return;
    }
    if (aTirer.empty()) throw Exception("Plus aucune classe de caractères à tirer");
    TypePwdChar classe = aTirer[Tirer(aTirer.size())];
    std::string& alphabet = alphabets[Rang(classe)];
    AChaine += TirerCaractere(alphabet, ASansRepetition);
    --reste;
    nonUtilisees.Exclure(classe);
    int32_t& occurences = restantes[Rang(classe)];
    // -1 means unlimited and must not be decremented. A limit of 2 goes to 1, then to 0, and the
    // class then leaves the draw.
    if (occurences != -1) --occurences;
    if (occurences == 0 || (ASansRepetition && alphabet.empty())) {
      std::erase(aTirer, classe);
      std::erase(requises, classe);
    }
  }
}

bool TCustomCodage::VerifierString(const std::string& AChaine, int32_t ALongueurMin,
                                   bool& AInterdit, bool& ARepetition, bool& ATropCourt,
                                   TypesPwdChar& AClassesEnEchec,
                                   const TypeOccurences& AMaxOccurences,
                                   const std::vector<std::string>& AChainesInterdites,
                                   TypesPwdChar ARequises, bool AVerifierRepetitions) {
  std::vector<std::string> caracteres = Caracteres(AChaine);
  ARepetition = false;
  // Any two equal characters count, adjacent or not: "abca" is a repetition. The comparison is
  // case-sensitive.
  if (AVerifierRepetitions)
    for (size_t i = 0; i < caracteres.size() && !ARepetition; ++i)
      ARepetition = std::find(caracteres.begin() + static_cast<ptrdiff_t>(i) + 1, caracteres.end(),
                              caracteres[i]) != caracteres.end();
  ATropCourt = static_cast<int32_t>(caracteres.size()) < ALongueurMin;

  AClassesEnEchec = TypesPwdChar();
  if (ARequises != TypesPwdChar()) {
    TypeOccurences comptes{0, 0, 0, 0, 0};
    for (const std::string& caractere : caracteres) {
      bool connu = false;
      // A letter counts twice, once in tcLet and once in its case class. "Ab1é" gives tcNum 1,
      // tcLet 2, tcMin 1, tcMaj 1 and tcSpe 1, because a character of several bytes matches no
      // alphabet.
      for (size_t classe = 0; classe < 4; ++classe)
        if (caractere.size() == 1 &&
            KAlphabetsVerification[classe].find(caractere[0]) != std::string::npos) {
          ++comptes[classe];
          connu = true;
        }
      if (!connu) ++comptes[Rang(TypePwdChar::tcSpe)];
    }
    for (TypePwdChar classe : KClasses) {
      int32_t compte = comptes[Rang(classe)];
      int32_t maximum = AMaxOccurences[Rang(classe)];
      if ((ARequises.Contient(classe) && compte == 0) || (maximum != -1 && compte > maximum))
        AClassesEnEchec.Inclure(classe);
    }
  }

  std::string minuscules = EnMinuscules(AChaine);
  // A forbidden string must equal the whole text, not just occur in it.
  AInterdit = std::any_of(
      AChainesInterdites.begin(), AChainesInterdites.end(),
      [&](const std::string& AInterdite) { return EnMinuscules(AInterdite) == minuscules; });
  // Every output has been set by now, even when an earlier check failed, so the caller can report
  // all the reasons at once.
  return !AInterdit && !ARepetition && !ATropCourt && AClassesEnEchec == TypesPwdChar();
}

}  // namespace calvane
