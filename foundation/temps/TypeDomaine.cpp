/*
 * Implements the week set operations kept out of the header: edits by week or interval, conversion
 * to and from text, splitting into runs, comparison and storage. Edits take the set as one 64-bit
 * word, change bits in it and rebuild the set through DepuisMot, whose mask drops stray bits.
 * Reading text goes through LireSemaine and then the same edits. EnIntervalles repeats
 * PremierIntervalle on what is left of the set until nothing remains.
 */
#include "foundation/temps/TypeDomaine.h"

#include <bit>

#include "foundation/serialisation/Formateur.h"

namespace calvane {

namespace {
// Also guards the shifts below: shifting by a negative count or by 64 or more is undefined, so
// both edits test the week here first.
bool SemaineValide(int32_t ASemaine) {
  return ASemaine >= 1 && ASemaine <= 52;
}

// The runtime's integer conversion: leading blanks, one sign, "$", "x", "X",
// "0x" or "0X" for hexadecimal, nothing after the digits.
bool LireEntier(std::string_view ATexte, int32_t& AValeur) {
  size_t i = 0;
  while (i < ATexte.size() && ATexte[i] == ' ') ++i;
  bool negatif = false;
  if (i < ATexte.size() && (ATexte[i] == '-' || ATexte[i] == '+')) negatif = ATexte[i++] == '-';
  int base = 10;
  if (i < ATexte.size() && (ATexte[i] == '$' || ATexte[i] == 'x' || ATexte[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < ATexte.size() && ATexte[i] == '0' &&
             (ATexte[i + 1] == 'x' || ATexte[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A text that stops before its first digit fails here, such as "", "-" or "0x".
  if (i >= ATexte.size()) return false;
  int64_t total = 0;
  for (; i < ATexte.size(); ++i) {
    const char c = ATexte[i];
    int chiffre;
    if (c >= '0' && c <= '9')
      chiffre = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      chiffre = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      chiffre = c - 'A' + 10;
    else
      return false;
    total = total * base + chiffre;
    // Checked at each digit, so the 64-bit total cannot overflow however long the text is. The
    // bound is looser than 32 bits because the sign is applied afterwards: -2147483648 must pass,
    // 2147483648 must not.
    if (total > (int64_t{1} << 32)) return false;
  }
  total = negatif ? -total : total;
  if (total < INT32_MIN || total > INT32_MAX) return false;
  AValeur = static_cast<int32_t>(total);
  return true;
}

// A false result may still have changed ASemaine: "60" is a valid integer, so 60 is stored before
// the range test refuses it.
bool LireSemaine(std::string_view ATexte, int32_t& ASemaine) {
  return LireEntier(ATexte, ASemaine) && SemaineValide(ASemaine);
}
}  // namespace

void TypeDomaine::AjouterSemaine(int32_t ASemaine) {
  if (SemaineValide(ASemaine)) *this = DepuisMot(Mot() | uint64_t{1} << ASemaine);
}

void TypeDomaine::EnleverSemaine(int32_t ASemaine) {
  if (SemaineValide(ASemaine)) *this = DepuisMot(Mot() & ~(uint64_t{1} << ASemaine));
}

// Weeks outside the year are passed over one by one, so 50 to 60 adds 50, 51 and 52.
void TypeDomaine::AjouterIntervalle(int32_t ASemaineDebut, int32_t ASemaineFin) {
  for (int32_t s = ASemaineDebut; s <= ASemaineFin; ++s) AjouterSemaine(s);
}

int32_t TypeDomaine::NombreSemaines() const {
  return std::popcount(Mot());
}

int32_t TypeDomaine::PremiereSemaine() const {
  const uint64_t mot = Mot();
  // Bit n is week n, so the count of trailing zeros is the week itself. An empty word would give
  // 64, hence the separate case.
  return mot == 0 ? 0 : std::countr_zero(mot);
}

int32_t TypeDomaine::DerniereSemaine() const {
  for (int32_t s = 52; s >= 1; --s)
    if (Contient(s)) return s;
  return 0;
}

std::string TypeDomaine::ToString() const {
  std::string texte;
  int32_t longueur = 0;
  // Week 53 is never a member, so this extra turn closes a run that ends at week 52. With
  // {1,2,3,4,6}, j = 5 closes a run of 4 as "1..4" and j = 7 adds ",6".
  for (int32_t j = 1; j <= 53; ++j) {
    if (Contient(j)) {
      ++longueur;
      continue;
    }
    if (longueur >= 1) {
      if (!texte.empty()) texte += ',';
      if (longueur > 1) texte += std::to_string(j - longueur) + "..";
      texte += std::to_string(j - 1);
    }
    longueur = 0;
  }
  return "[" + texte + "]";
}

bool TypeDomaine::FromString(std::string_view AChaine) {
  // Done before the brackets are checked, so badly framed text leaves the set empty.
  Vider();
  if (AChaine.size() < 2 || AChaine.front() != '[' || AChaine.back() != ']') return false;
  const size_t fin = AChaine.size() - 1;
  size_t position = 1;
  while (position < fin) {
    size_t virgule = AChaine.find(',', position);
    if (virgule == std::string_view::npos || virgule > fin) virgule = fin;
    const std::string_view morceau = AChaine.substr(position, virgule - position);
    const size_t points = morceau.find("..");
    if (points != std::string_view::npos) {
      int32_t debut, finIntervalle;
      if (!LireSemaine(morceau.substr(0, points), debut) ||
          !LireSemaine(morceau.substr(points + 2), finIntervalle))
        return false;
      // Reversed bounds such as "4..2" are accepted and add nothing.
      AjouterIntervalle(debut, finIntervalle);
    } else {
      int32_t semaine;
      if (!LireSemaine(morceau, semaine)) return false;
      AjouterSemaine(semaine);
    }
    position = virgule + 1;
  }
  return true;
}

int32_t SemaineDeRang(const TypeDomaine& ADomaine, int32_t ARang) {
  if (ARang <= 0) return 0;
  // ARang drops only on members: for {3,5,9} and rank 2, week 3 brings it to 1 and week 5 to 0, so
  // 5 is returned.
  for (int32_t s = 1; s <= 52; ++s)
    if (ADomaine.Contient(s) && --ARang == 0) return s;
  return 0;
}

void PremierIntervalle(const TypeDomaine& ADomaine, int32_t& APremiere, int32_t& ADerniere,
                       bool& AUnSeul) {
  APremiere = ADomaine.PremiereSemaine();
  ADerniere = APremiere;
  AUnSeul = false;
  // Without this return the empty run built below would equal the empty set and AUnSeul would
  // become true.
  if (APremiere == 0) return;
  while (ADomaine.Contient(ADerniere + 1)) ++ADerniere;
  TypeDomaine run;
  run.AjouterIntervalle(APremiere, ADerniere);
  AUnSeul = run == ADomaine;
}

TDomaineDynArray EnIntervalles(const TypeDomaine& ADomaine) {
  TDomaineDynArray runs;
  TypeDomaine reste = ADomaine;
  // Each turn removes at least one week, so the loop ends; {1,2,6} gives {1,2}, then {6}.
  while (!reste.EstVide()) {
    int32_t premiere, derniere;
    bool unSeul;
    PremierIntervalle(reste, premiere, derniere, unSeul);
    TypeDomaine run;
    run.AjouterIntervalle(premiere, derniere);
    runs.push_back(run);
    reste.EnleverDomaine(run);
  }
  return runs;
}

int32_t ComparerDomaines(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2) {
  // Both words are below 2^53, so the subtraction cannot overflow. The sign is taken from all 64
  // bits because a cast to 32 bits could lose it. {10} is 1024 and {1..9} is 1022, so {10} comes
  // after.
  const int64_t difference = TypeDomaine::Comparer(ADomaine1, ADomaine2);
  return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

void SerialiserDomaine(int32_t AMode, TypeDomaine& AContenu, IFormatter& AFormateur) {
  if (AMode == 0) {
    AFormateur.EcrireInt64(static_cast<int64_t>(AContenu.Mot()));
  } else if (AMode == 1) {
    int64_t mot = 0;
    AFormateur.LireInt64(mot);
    // DepuisMot clears bit 0 and the bits above 52, whatever integer was read.
    AContenu = TypeDomaine::DepuisMot(static_cast<uint64_t>(mot));
  }
}

}  // namespace calvane
