#pragma once

// Derived fields kept by the table itself: a sort field that holds each
// article's position in an order (1, 2, ...), and a computed Boolean field.
// Both write through the table's Modifier, so hooks, references and the
// persistence delegate see the changes.

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/xi/IndexXi.h"

namespace calvane {

struct IChampTri : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{FDFA8CD7-4946-45BA-B3D5-DAA7ED5F1D54}");
  virtual void MettreAJour() = 0;
};

struct IMajChampBool : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{82357B74-514C-4D9A-B9C0-B39AB8E41941}");
  virtual void MettreAJour() = 0;
};

// An integer field holding each article's position in the order of a
// comparison (ties by ascending number).
class TChampTri : public TObjetInterfacable, public virtual IChampTri {
  CALVANE_CLASSE(TChampTri, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IChampTri)

 public:
  TChampTri(TCustomXi& AXi, TFonctionComparaisonXi AComparaison, const void* ADonnees,
            std::string_view AChampEntier);

  // Rewrites the positions when the field no longer follows the order.
  void MettreAJour() override;

 protected:
  // Order of two live articles.
  virtual int32_t Comparer(uint32_t ANumero1, uint32_t ANumero2) const;
  int32_t ComparerArticles(uint32_t ANumero1, uint32_t ANumero2) const;

  TCustomXi& FXi;
  TFonctionComparaisonXi FComparaison;
  const void* FDonnees;
  int32_t FOffset;
  int32_t FTaille;
  std::vector<uint32_t> FNumeros;
};

// The same for articles in a tree: an ancestor comes before its descendants;
// siblings follow the comparison; other articles compare as their ancestors
// just below the deepest ancestor they share.
class TChampTriAvecParente : public TChampTri {
  CALVANE_CLASSE(TChampTriAvecParente, TChampTri)

 public:
  TChampTriAvecParente(TCustomXi& AXi, TFonctionComparaisonXi AComparaison, const void* ADonnees,
                       std::string_view AChampEntier, std::string_view AChampParent);

 protected:
  int32_t Comparer(uint32_t ANumero1, uint32_t ANumero2) const override;

 private:
  // The article, then its ancestors up to the root (a cycle stops the walk).
  std::vector<uint32_t> Ascendance(uint32_t ANumero) const;

  int32_t FOffsetParent;
};

// A Boolean field computed from each article.
using TFonctionChampBool = bool (*)(const void* ADonnees, uint32_t ANumero,
                                    const void* AEnregistrement);

class TCalculChampBool : public TObjetInterfacable, public virtual IMajChampBool {
  CALVANE_CLASSE(TCalculChampBool, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IMajChampBool)

 public:
  TCalculChampBool(TCustomXi& AXi, TFonctionChampBool AFonction, const void* ADonnees,
                   std::string_view AChampBooleen);

  // Computes every live article; writes only the values that change.
  void MettreAJour() override;

 protected:
  void Calculer(uint32_t ANumero);

  TCustomXi& FXi;
  TFonctionChampBool FFonction;
  const void* FDonnees;
  int32_t FOffset;
};

// The same, a parent computed before its children (each article once), so
// that the function may read the parent's value.
class TCalculChampBoolAvecParente : public TCalculChampBool {
  CALVANE_CLASSE(TCalculChampBoolAvecParente, TCalculChampBool)

 public:
  TCalculChampBoolAvecParente(TCustomXi& AXi, TFonctionChampBool AFonction, const void* ADonnees,
                              std::string_view AChampBooleen, std::string_view AChampParent);
  void MettreAJour() override;

 private:
  int32_t FOffsetParent;
};

}  // namespace calvane
