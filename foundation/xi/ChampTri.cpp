/*
 * Keeps two kinds of derived field up to date inside a table's articles: a rank and a Boolean.
 * Constructors resolve field names to byte offsets once; MettreAJour then reads live records in
 * place, works out the wanted values and sends the differing ones through ModifierChamp. The
 * variants with a parent field follow parent numbers upward, so that a parent precedes its
 * children in the order or in the computation.
 */
#include "foundation/xi/ChampTri.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "foundation/collections/MergeSort.h"
#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/texte/Format.h"
#include "foundation/xi/ChainesXi.h"

namespace calvane {
namespace {

// Turns an unknown or zero-sized field into an exception that names it, so the constructors never
// keep an offset that means nothing.
TInfoChamp& Champ(TCustomXi& AXi, std::string_view ANom) {
  TInfoChamp* champ = AXi.GetInfosChamps().GetInfoChamp(ANom);
  if (!champ || champ->FSize <= 0)
    throw EExceptionErreurCreationIndex(
        Formater(ChaineRessource(kSErreurCreationIndex), {std::string(ANom)}));
  return *champ;
}

// Widths 1, 2 and 4 are read as unsigned and width 8 as signed: a byte 0xFF gives 255, not -1.
// memcpy is used because a field's address need not suit a direct read of its integer type.
int64_t LireEntier(const void* AEnregistrement, int32_t AOffset, int32_t ATaille) {
  const char* p = static_cast<const char*>(AEnregistrement) + AOffset;
  switch (ATaille) {
    case 1: {
      uint8_t v;
      std::memcpy(&v, p, 1);
      return v;
    }
    case 2: {
      uint16_t v;
      std::memcpy(&v, p, 2);
      return v;
    }
    case 8: {
      int64_t v;
      std::memcpy(&v, p, 8);
      return v;
    }
    default: {
      uint32_t v;
      std::memcpy(&v, p, 4);
      return v;
    }
  }
}

void EcrireEntier(void* AEnregistrement, int32_t AOffset, int32_t ATaille, int64_t AValeur) {
  std::memcpy(static_cast<char*>(AEnregistrement) + AOffset, &AValeur,
              static_cast<size_t>(std::min(ATaille, 8)));
}

// Changes one field of an article through the table.
template <class Ecrire>
void ModifierChamp(TCustomXi& AXi, uint32_t ANumero, Ecrire AEcrire) {
  // The change is made on a scratch copy, because Modifier shows its hooks the old record beside
  // the new one; writing in place would make both the same. The buffer is given back when a step
  // throws, too.
  void* tampon = AXi.BufferTemporaire();
  try {
    AXi.LireArticle(ANumero, tampon);
    AEcrire(tampon);
    AXi.Modifier(ANumero, tampon);
  } catch (...) {
    AXi.LibererBufferTemporaire(tampon);
    throw;
  }
  AXi.LibererBufferTemporaire(tampon);
}

}  // namespace

TChampTri::TChampTri(TCustomXi& AXi, TFonctionComparaisonXi AComparaison, const void* ADonnees,
                     std::string_view AChampEntier)
    : FXi(AXi), FComparaison(AComparaison), FDonnees(ADonnees) {
  TInfoChamp& champ = Champ(AXi, AChampEntier);
  FOffset = champ.FOffset;
  FTaille = champ.FSize;
}

int32_t TChampTri::ComparerArticles(uint32_t ANumero1, uint32_t ANumero2) const {
  int32_t r = FComparaison(FDonnees, FXi.DonneesArticle(ANumero1), FXi.DonneesArticle(ANumero2), 0);
  if (r != 0) return r;
  return ANumero1 < ANumero2 ? -1 : (ANumero1 > ANumero2 ? 1 : 0);
}

int32_t TChampTri::Comparer(uint32_t ANumero1, uint32_t ANumero2) const {
  return ComparerArticles(ANumero1, ANumero2);
}

void TChampTri::MettreAJour() {
  if (FXi.NombreArticles() <= 1) return;
  // The numbers in FNumeros are distinct, so an equal count with each one still live means the
  // same set, and the last order is kept as the starting point. Otherwise the list starts again
  // from ascending numbers.
  bool reconstruire = FNumeros.size() != FXi.NombreArticles() ||
                      std::any_of(FNumeros.begin(), FNumeros.end(),
                                  [&](uint32_t n) { return !FXi.ArticleExiste(n); });
  if (reconstruire) {
    TypeListeCardinal numeros = FXi.ListeNumeros();
    FNumeros = numeros.Items();
  }
  bool ordonne = true;
  // Stored values need only rise, not be contiguous: 1, 2, 4 passes if the comparison agrees, and
  // no article is rewritten.
  for (size_t i = 0; ordonne && i + 1 < FNumeros.size(); ++i) {
    uint32_t a = FNumeros[i], b = FNumeros[i + 1];
    ordonne = LireEntier(FXi.DonneesArticle(a), FOffset, FTaille) <
                  LireEntier(FXi.DonneesArticle(b), FOffset, FTaille) &&
              Comparer(a, b) < 0;
  }
  if (ordonne) return;
  TMergeSort<uint32_t>::Sort(FNumeros, [this](uint32_t a, uint32_t b) { return Comparer(a, b); });
  for (size_t i = 0; i < FNumeros.size(); ++i) {
    auto position = static_cast<int64_t>(i + 1);
    // With sorted numbers 7, 3, 5 holding 1, 3, 3, only article 3 is written, and receives 2.
    if (LireEntier(FXi.DonneesArticle(FNumeros[i]), FOffset, FTaille) == position) continue;
    ModifierChamp(FXi, FNumeros[i],
                  [&](void* ATampon) { EcrireEntier(ATampon, FOffset, FTaille, position); });
  }
}

TChampTriAvecParente::TChampTriAvecParente(TCustomXi& AXi, TFonctionComparaisonXi AComparaison,
                                           const void* ADonnees, std::string_view AChampEntier,
                                           std::string_view AChampParent)
    : TChampTri(AXi, AComparaison, ADonnees, AChampEntier),
      FOffsetParent(Champ(AXi, AChampParent).FOffset) {}

std::vector<uint32_t> TChampTriAvecParente::Ascendance(uint32_t ANumero) const {
  std::vector<uint32_t> chaine;
  std::unordered_set<uint32_t> vus;
  // Zero, a number with no live article or one already met ends the walk, so an article whose
  // parent is gone counts as a root.
  while (ANumero != 0 && FXi.ArticleExiste(ANumero) && vus.insert(ANumero).second) {
    chaine.push_back(ANumero);
    ANumero = static_cast<uint32_t>(LireEntier(FXi.DonneesArticle(ANumero), FOffsetParent, 4));
  }
  return chaine;
}

int32_t TChampTriAvecParente::Comparer(uint32_t ANumero1, uint32_t ANumero2) const {
  if (ANumero1 == ANumero2) return 0;
  std::vector<uint32_t> ca = Ascendance(ANumero1), cb = Ascendance(ANumero2);
  if (std::find(cb.begin(), cb.end(), ANumero1) != cb.end()) return -1;  // a is an ancestor of b
  if (std::find(ca.begin(), ca.end(), ANumero2) != ca.end()) return 1;
  // Walk down from the roots while the two lines are the same.
  auto ia = ca.rbegin(), ib = cb.rbegin();
  while (ia != ca.rend() && ib != cb.rend() && *ia == *ib) ++ia, ++ib;
  if (ia == ca.rend() || ib == cb.rend()) return ComparerArticles(ANumero1, ANumero2);
  return ComparerArticles(*ia, *ib);
}

TCalculChampBool::TCalculChampBool(TCustomXi& AXi, TFonctionChampBool AFonction,
                                   const void* ADonnees, std::string_view AChampBooleen)
    : FXi(AXi),
      FFonction(AFonction),
      FDonnees(ADonnees),
      FOffset(Champ(AXi, AChampBooleen).FOffset) {}

void TCalculChampBool::Calculer(uint32_t ANumero) {
  bool valeur = FFonction(FDonnees, ANumero, FXi.DonneesArticle(ANumero));
  const auto* actuel = static_cast<const uint8_t*>(FXi.DonneesArticle(ANumero)) + FOffset;
  if ((*actuel != 0) == valeur) return;
  ModifierChamp(FXi, ANumero,
                [&](void* ATampon) { static_cast<uint8_t*>(ATampon)[FOffset] = valeur ? 1 : 0; });
}

void TCalculChampBool::MettreAJour() {
  for (uint32_t n : FXi.ListeNumeros()) Calculer(n);
}

TCalculChampBoolAvecParente::TCalculChampBoolAvecParente(TCustomXi& AXi,
                                                         TFonctionChampBool AFonction,
                                                         const void* ADonnees,
                                                         std::string_view AChampBooleen,
                                                         std::string_view AChampParent)
    : TCalculChampBool(AXi, AFonction, ADonnees, AChampBooleen),
      FOffsetParent(Champ(AXi, AChampParent).FOffset) {}

void TCalculChampBoolAvecParente::MettreAJour() {
  std::unordered_set<uint32_t> faits;
  for (uint32_t n : FXi.ListeNumeros()) {
    // The line from the first ancestor not yet computed down to the article.
    std::vector<uint32_t> ligne;
    // Climbing stops at an ancestor already computed. If 2 has parent 9, visiting 2 collects 2
    // then 9, and the loop below computes 9 first; when 9's own turn comes, its line is empty. The
    // search in ligne ends a cycle.
    for (uint32_t m = n; m != 0 && FXi.ArticleExiste(m) && !faits.count(m) &&
                         std::find(ligne.begin(), ligne.end(), m) == ligne.end();
         m = static_cast<uint32_t>(LireEntier(FXi.DonneesArticle(m), FOffsetParent, 4)))
      ligne.push_back(m);
    for (auto it = ligne.rbegin(); it != ligne.rend(); ++it) {
      Calculer(*it);
      faits.insert(*it);
    }
  }
}

}  // namespace calvane
