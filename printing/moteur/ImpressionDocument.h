#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "printing/moteur/ImpressionOptions.h"

namespace calvane {

struct TPage {
  int32_t NumeroPage = 0;
  TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
};
using TypeArrayOfPages = std::vector<TPage>;

// Pages sorted by number, no two of one number (the orientation takes no part in comparing).
class TypeEnsemblePages {
 public:
  int32_t Count() const { return static_cast<int32_t>(FPages.size()); }
  void Clear() { FPages.clear(); }
  bool Add(const TPage& APage);
  bool Contains(const TPage& APage) const;
  // The page's position, or where it would be inserted.
  bool Find(const TPage& APage, int32_t& APosition) const;
  // A negative position counts from the end; outside the set: ERangeError.
  const TPage& Items(int32_t APosition) const;
  void Delete(int32_t APosition);
  // [AFrom, ATo); negative positions count from the end, ATo 0 is the end.
  void DeleteRange(int32_t AFrom, int32_t ATo);
  bool Remove(const TPage& APage);
  TypeArrayOfPages ToArray() const { return FPages; }
  int32_t Union(const TypeEnsemblePages& AAutre);
  int32_t Difference(const TypeEnsemblePages& AAutre);
  void Intersection(const TypeEnsemblePages& AAutre);
  void SymmetricDifference(const TypeEnsemblePages& AAutre);
  bool IsSubsetOf(const TypeEnsemblePages& AAutre) const;
  bool IsProperSubsetOf(const TypeEnsemblePages& AAutre) const;
  bool Equals(const TypeEnsemblePages& AAutre) const;
  bool ContainsAny(const TypeEnsemblePages& AAutre) const;

  TypeArrayOfPages::const_iterator begin() const { return FPages.begin(); }
  TypeArrayOfPages::const_iterator end() const { return FPages.end(); }

 private:
  int32_t Position(int32_t APosition) const;
  TypeArrayOfPages FPages;
};

class TDocument {
 public:
  std::string FNom;
  TypeEnsemblePages FPages;

  bool AjouterPage(int32_t ANumeroPage, TPrinterOrientation AOrientation);
  bool Add(const TDocument* ADocument);
  // For file names: ASCII, blanks as "_", without ?*,"~/\<>:|.
  std::string NomEnAscii() const;
};

// The documents of a run and the one that holds every page.
class TListeDocuments {
 public:
  TListeDocuments() : FDocumentUnique(std::make_unique<TDocument>()) {}

  void Clear();
  // False when the page is already in a named document.
  bool AjouterPage(std::string_view ANom, int32_t ANumeroPage, TPrinterOrientation AOrientation);
  int32_t Count() const { return static_cast<int32_t>(FListeDocuments.size()); }
  int32_t NombrePagesTotal() const;
  int32_t NombrePagesDocumentCourant() const;
  // Null outside 0..Count - 1.
  TDocument* GetValeur(int32_t APosition) const;
  TDocument& DocumentUnique() const { return *FDocumentUnique; }
  int32_t NumeroPremierePage() const { return FNumeroPremierePage; }
  int32_t NumeroDernierePage() const { return FNumeroDernierePage; }
  void SetPremierePage(int32_t AValeur);
  void SetDernierePage(int32_t AValeur);
  // The page numbers document after document.
  std::vector<int32_t> PagesParOrdre() const;

 private:
  std::vector<std::unique_ptr<TDocument>> FListeDocuments;
  std::unique_ptr<TDocument> FDocumentUnique;
  int32_t FNumeroPremierePage = 0;
  int32_t FNumeroDernierePage = 0;
};

}  // namespace calvane
