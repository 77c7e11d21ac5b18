#pragma once

// Tables with a current article: business code reads a table as a cursor,
// making an article current, reading and changing its record in a window,
// stepping along an index, searching by key, and saving and restoring the
// current position around nested work.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/xi/CustomXi.h"

namespace calvane {

class TIndexXi;
class TIndexComparaison_;
class TXiCourant;

// The calling thread's status of the last access through a manager: 1 found
// (for a search, with an equal key) or created; 2 reached along an index with
// another key than the window's; 0 no article.
int32_t& ContexteThreadXi();

// Stack of saved current numbers.
struct TypePile {
  std::vector<uint32_t> FItems;
  int32_t FCount = 0;

  void Init() {
    FItems.clear();
    FCount = 0;
  }
  void Add(uint32_t ANumero);
  uint32_t Remove() { return FItems[static_cast<size_t>(--FCount)]; }
};

// The current article of a table and its window, a record of the table's type
// owned by the typed manager (TGestionCourant<T>). Access operations answer
// whether an article is now current and set ContexteThreadXi.
class TGestionCourant_ {
 public:
  TGestionCourant_(TXiCourant& AXi, void* AFenetre);
  virtual ~TGestionCourant_();
  TGestionCourant_(const TGestionCourant_&) = delete;
  TGestionCourant_& operator=(const TGestionCourant_&) = delete;

  bool Acceder(uint32_t ANumero);
  bool AccederParRang(TIndexXi& AIndex, int32_t ARang);
  bool AccederAuPremier(TIndexXi& AIndex) { return AccederParRang(AIndex, 1); }
  bool Avancer(TIndexXi& AIndex);
  bool Reculer(TIndexXi& AIndex);
  // Makes current the first entry not below the window's key; answers its rank.
  int32_t Chercher(TIndexComparaison_& AIndex);
  // Creates an article from the window through the table; it becomes current.
  uint32_t CreerEtAcceder();
  // Reloads the window from the current article.
  bool AnnulerModifications();
  void Sauver();
  // False, changing nothing, when nothing was saved.
  bool Restaurer();

  uint32_t NumeroArticleCourant() const { return FNumeroArticleCourant; }
  TIndexXi* IndexCourant() const { return FIndexCourant; }
  void* PointeurFenetre() const { return FPointeurFenetre; }

 private:
  friend class TXiCourant;
  bool AccederNumero(uint32_t ANumero);
  void ReinitialiserFenetre();

  TypePile FPileSauvegarde;
  TXiCourant& FXi;
  TIndexXi* FIndexCourant = nullptr;
  uint32_t FNumeroArticleCourant = 0;
  void* FPointeurFenetre;
};

class TXiCourant : public TCustomXi {
  CALVANE_CLASSE(TXiCourant, TCustomXi)

 public:
  using TCustomXi::TCustomXi;
  ~TXiCourant() override;

  // The manager; null for a table without a typed one. Made on first use: most tables of a
  // base are never read as a cursor, and the manager holds a record of the table's type.
  TGestionCourant_* GestionCourant() const {
    return FGestionCourant || !FAvecGestionCourant ? FGestionCourant.get() : CreerGestionAuBesoin();
  }

  // The table's changes keep the manager consistent.
  uint32_t Creer(const void* AEnregistrement) override;
  uint32_t CreerArticlePrepare(TArticleEnPreparation& AArticle);
  bool Modifier(uint32_t ANumero, const void* AEnregistrement) override;
  bool Supprimer(uint32_t ANumero) override;
  void AnnulerTransaction() override;
  void Vider() override;

 protected:
  // Null here; the typed tables make their TGestionCourant<T>, and say so.
  virtual std::unique_ptr<TGestionCourant_> CreerGestionCourant();
  virtual bool AGestionCourant() const { return false; }
  void AfterConstruction() override;

 private:
  TGestionCourant_* CreerGestionAuBesoin() const;
  // What follows a creation, whichever way its record came in; answers ANumero.
  uint32_t ApresCreer(uint32_t ANumero);

  // Until it is made, the manager that the table's changes would keep consistent is the one
  // just made (no current article, the window the default record): only the thread's status
  // of a change is set.
  mutable std::unique_ptr<TGestionCourant_> FGestionCourant;
  bool FAvecGestionCourant = false;
};

}  // namespace calvane
