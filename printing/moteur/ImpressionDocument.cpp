/*
 * Groups numbered pages into named documents and keeps a first and last page number over them.
 * Each page set is a vector sorted by page number without duplicates, and the searches and set
 * operations rely on that order. The document list sends a page to the document of its name,
 * creating it when needed, and also copies it into one document that gathers the pages of all
 * names. The range setters clamp against the total page count, so pages must be added before a
 * range is set.
 */
#include "printing/moteur/ImpressionDocument.h"

#include <algorithm>
#include <iterator>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Chaine.h"

namespace calvane {

namespace {

// Compares the number alone, so two pages with the same number but different orientations count as
// one page everywhere in the set.
bool AvantPage(const TPage& AGauche, const TPage& ADroite) {
  return AGauche.NumeroPage < ADroite.NumeroPage;
}

std::string NomDocument(std::string_view ANom) {
  size_t debut = 0;
  size_t fin = ANom.size();
  while (debut < fin && static_cast<uint8_t>(ANom[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<uint8_t>(ANom[fin - 1]) <= ' ') --fin;
  if (debut == fin) return "DocumentSansNom";
  return std::string(ANom.substr(debut, fin - debut));
}

}  // namespace

// When the page is absent, APosition is where it must be inserted to keep the order: 3 in {1, 3,
// 5} gives 1 and true, 4 gives 2 and false.
bool TypeEnsemblePages::Find(const TPage& APage, int32_t& APosition) const {
  const auto trouve = std::lower_bound(FPages.begin(), FPages.end(), APage, AvantPage);
  APosition = static_cast<int32_t>(trouve - FPages.begin());
  return trouve != FPages.end() && trouve->NumeroPage == APage.NumeroPage;
}

bool TypeEnsemblePages::Add(const TPage& APage) {
  // Pages arriving in ascending order are appended without a search.
  if (FPages.empty() || FPages.back().NumeroPage < APage.NumeroPage) {
    FPages.push_back(APage);
    return true;
  }
  int32_t position = 0;
  // A duplicate is refused and the stored page keeps its orientation.
  if (Find(APage, position)) return false;
  FPages.insert(FPages.begin() + position, APage);
  return true;
}

bool TypeEnsemblePages::Contains(const TPage& APage) const {
  int32_t position = 0;
  return Find(APage, position);
}

// Negative positions count from the end: with 5 pages, -1 gives 4 and -6 throws.
int32_t TypeEnsemblePages::Position(int32_t APosition) const {
  const int32_t position = APosition < 0 ? Count() + APosition : APosition;
  if (position < 0 || position >= Count())
    throw ERangeError("Indice de liste hors limites (" + std::to_string(APosition) + ")");
  return position;
}

const TPage& TypeEnsemblePages::Items(int32_t APosition) const {
  return FPages[Position(APosition)];
}

void TypeEnsemblePages::Delete(int32_t APosition) {
  FPages.erase(FPages.begin() + Position(APosition));
}

// Removes AFrom up to but not including ATo, where an ATo of zero or less counts from the end.
// With 5 pages, (-2, 0) removes the last two, (1, -1) removes positions 1 to 3 and (0, 0) empties
// the set.
void TypeEnsemblePages::DeleteRange(int32_t AFrom, int32_t ATo) {
  const int32_t debut = AFrom < 0 ? Count() + AFrom : AFrom;
  const int32_t fin = ATo <= 0 ? Count() + ATo : ATo;
  if (debut < 0 || fin > Count() || debut > fin)
    throw ERangeError("Indice de liste hors limites (" + std::to_string(AFrom) + ")");
  FPages.erase(FPages.begin() + debut, FPages.begin() + fin);
}

bool TypeEnsemblePages::Remove(const TPage& APage) {
  int32_t position = 0;
  if (!Find(APage, position)) return false;
  FPages.erase(FPages.begin() + position);
  return true;
}

int32_t TypeEnsemblePages::Union(const TypeEnsemblePages& AAutre) {
  TypeArrayOfPages resultat;
  // For a number present in both sets, set_union copies the element of the first range, so this
  // set's orientation wins.
  std::set_union(FPages.begin(), FPages.end(), AAutre.FPages.begin(), AAutre.FPages.end(),
                 std::back_inserter(resultat), AvantPage);
  const int32_t ajoutees = static_cast<int32_t>(resultat.size()) - Count();
  FPages = std::move(resultat);
  return ajoutees;
}

int32_t TypeEnsemblePages::Difference(const TypeEnsemblePages& AAutre) {
  TypeArrayOfPages resultat;
  std::set_difference(FPages.begin(), FPages.end(), AAutre.FPages.begin(), AAutre.FPages.end(),
                      std::back_inserter(resultat), AvantPage);
  const int32_t retirees = Count() - static_cast<int32_t>(resultat.size());
  FPages = std::move(resultat);
  return retirees;
}

void TypeEnsemblePages::Intersection(const TypeEnsemblePages& AAutre) {
  TypeArrayOfPages resultat;
  std::set_intersection(FPages.begin(), FPages.end(), AAutre.FPages.begin(), AAutre.FPages.end(),
                        std::back_inserter(resultat), AvantPage);
  FPages = std::move(resultat);
}

void TypeEnsemblePages::SymmetricDifference(const TypeEnsemblePages& AAutre) {
  TypeArrayOfPages resultat;
  std::set_symmetric_difference(FPages.begin(), FPages.end(), AAutre.FPages.begin(),
                                AAutre.FPages.end(), std::back_inserter(resultat), AvantPage);
  FPages = std::move(resultat);
}

bool TypeEnsemblePages::IsSubsetOf(const TypeEnsemblePages& AAutre) const {
  return std::includes(AAutre.FPages.begin(), AAutre.FPages.end(), FPages.begin(), FPages.end(),
                       AvantPage);
}

bool TypeEnsemblePages::IsProperSubsetOf(const TypeEnsemblePages& AAutre) const {
  return Count() < AAutre.Count() && IsSubsetOf(AAutre);
}

bool TypeEnsemblePages::Equals(const TypeEnsemblePages& AAutre) const {
  // Equal counts plus inclusion are enough because neither set holds duplicates; orientations are
  // not compared.
  return Count() == AAutre.Count() && IsSubsetOf(AAutre);
}

bool TypeEnsemblePages::ContainsAny(const TypeEnsemblePages& AAutre) const {
  return std::any_of(AAutre.begin(), AAutre.end(),
                     [this](const TPage& APage) { return Contains(APage); });
}

bool TDocument::AjouterPage(int32_t ANumeroPage, TPrinterOrientation AOrientation) {
  return FPages.Add({ANumeroPage, AOrientation});
}

bool TDocument::Add(const TDocument* ADocument) {
  if (ADocument == nullptr) return false;
  // The first named document merged in gives its name to an unnamed one; a name already set stays.
  if (FNom.empty()) FNom = ADocument->FNom;
  FPages.Union(ADocument->FPages);
  return true;
}

std::string TDocument::NomEnAscii() const {
  return ChaineVersNomDeFichier(FNom);
}

// Destroys the documents, so pointers obtained from GetValeur must not be used afterwards.
void TListeDocuments::Clear() {
  FListeDocuments.clear();
  FDocumentUnique = std::make_unique<TDocument>();
  FNumeroPremierePage = 0;
  FNumeroDernierePage = 0;
}

bool TListeDocuments::AjouterPage(std::string_view ANom, int32_t ANumeroPage,
                                  TPrinterOrientation AOrientation) {
  // Zero means no range yet; the range then starts at 1 whatever the number of the page added.
  if (FNumeroPremierePage == 0) FNumeroPremierePage = 1;
  const std::string nom = NomDocument(ANom);
  const TPage page{ANumeroPage, AOrientation};
  // A page number belongs to one document at most, so it is looked for in all of them before a
  // document is created; a refused page thus leaves no empty document behind.
  for (const auto& document : FListeDocuments)
    if (document->FPages.Contains(page)) return false;
  TDocument* cible = nullptr;
  for (const auto& document : FListeDocuments) {
    if (document->FNom == nom) {
      cible = document.get();
      break;
    }
  }
  if (cible == nullptr) {
    FListeDocuments.push_back(std::make_unique<TDocument>());
    cible = FListeDocuments.back().get();
    cible->FNom = nom;
  }
  const bool ajoutee = cible->AjouterPage(ANumeroPage, AOrientation);
  FDocumentUnique->AjouterPage(ANumeroPage, AOrientation);
  FNumeroDernierePage = std::max(FNumeroDernierePage, ANumeroPage);
  return ajoutee;
}

int32_t TListeDocuments::NombrePagesTotal() const {
  int32_t total = 0;
  for (const auto& document : FListeDocuments) total += document->FPages.Count();
  return total;
}

int32_t TListeDocuments::NombrePagesDocumentCourant() const {
  // The current document is the last one created, even if the latest page joined an earlier one.
  return FListeDocuments.empty() ? 0 : FListeDocuments.back()->FPages.Count();
}

TDocument* TListeDocuments::GetValeur(int32_t APosition) const {
  if (APosition < 0 || APosition >= Count()) return nullptr;
  return FListeDocuments[APosition].get();
}

void TListeDocuments::SetPremierePage(int32_t AValeur) {
  // The floor of 1 is applied before the cap, so without pages the result is 0. With 10 pages, -3
  // gives 1 and 15 gives 10.
  const int32_t valeur = std::min(AValeur <= 0 ? 1 : AValeur, NombrePagesTotal());
  FNumeroPremierePage = valeur;
  // Pushes the end so that the range is never inverted: 2 to 4 becomes 6 to 6 when the first page
  // is set to 6.
  FNumeroDernierePage = std::max(FNumeroDernierePage, valeur);
}

void TListeDocuments::SetDernierePage(int32_t AValeur) {
  const int32_t valeur = std::min(AValeur <= 0 ? 1 : AValeur, NombrePagesTotal());
  FNumeroDernierePage = valeur;
  // Pulls the start back likewise: 3 to 8 becomes 2 to 2 when the last page is set to 2.
  FNumeroPremierePage = std::min(FNumeroPremierePage, valeur);
}

// Follows document creation order, then page number: pages 1 and 3 in one document and 2 in the
// next give 1, 3, 2.
std::vector<int32_t> TListeDocuments::PagesParOrdre() const {
  std::vector<int32_t> pages;
  for (const auto& document : FListeDocuments)
    for (const TPage& page : document->FPages) pages.push_back(page.NumeroPage);
  return pages;
}

}  // namespace calvane
