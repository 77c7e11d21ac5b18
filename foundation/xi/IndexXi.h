#pragma once

// Indexes of a table: hooks that keep the table's article numbers in an order
// and answer lookups by key, by rank (from 1) and by number. Every table has a
// creation index (ascending numbers, computed from the free numbers); tables
// declare comparison indexes over their fields, unique or not, optionally
// restricted by a declaration. Unique entries are placed at once; non-unique
// ones wait in a pending set and are merged in one sorted pass on the next read.
//
// Prefix keys: a comparison index whose leading key fields compare as plain
// integers (bytes, Booleans, words, cardinals, integers, Int64, class
// references, ascending or descending) packs them, from the top bit down and
// while they fit, into a 64-bit prefix that orders like those fields. A text
// field compared in the locale (strings and short strings, with or without
// case) fills the bytes left with the first bytes of its collation sort key
// (same collator and flags as the comparison), which order like the texts but
// not strictly: such a field never counts as held whole, and ends the
// prefix. Each
// number in the sorted list carries the prefix of its record beside it in the
// tree, so that a search decides from prefixes alone and reads a record only
// when the prefixes are equal and do not hold every compared field: at 1M rows
// each record read is a memory miss.
// Invariant: the key beside each number in the sorted list is Prefixe() of that
// article's current record. It is taken from the stored record whenever a
// number is placed (creation, modification, pending merge, rebuild); a
// modification that keeps the index order keeps the key fields equal, hence
// the prefix; a rollback restores the records and the tree with its keys
// together; texts that compare equal have equal sort keys, hence equal
// prefixes. Other first fields (floats, custom comparers) and indexes on a
// comparison function have no prefix: every key is 0 and every comparison
// reads the records, as it always did.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/xi/BitsNumeros.h"
#include "foundation/xi/ChargementIndexUnique.h"
#include "foundation/xi/CustomXi.h"
#include "foundation/xi/DescriptionIndex.h"

namespace calvane {

class TInfoChamp;
class TComparateurChamps;

// Compares two records on the first `ANbChamps` key fields (0: all of them).
using TFonctionComparaisonXi = int32_t (*)(const void* ADonnees, const void* AEnregistrement1,
                                           const void* AEnregistrement2, int32_t ANbChamps);

class TIndexXi : public THookXi {
  CALVANE_CLASSE(TIndexXi, THookXi)

 public:
  TIndexXi(TCustomXi& AXi, TFonctionComparaisonXi AComparaison, const void* ADonnees)
      : THookXi(AXi), FComparaison(AComparaison), FDonneesComparaison(ADonnees) {}

  // Steps from the entry (rang, numero) to the next one; numero becomes 0 at
  // the end. Answers whether there is a next entry.
  virtual bool Suivant(int32_t& ARang, uint32_t& ANumero) = 0;
  // 0 when the rank is out of range.
  virtual uint32_t NumeroParRang(int32_t ARang) = 0;
  // 0 when the number is not in the index.
  virtual int32_t RangDeNumero(uint32_t ANumero) = 0;
  virtual TypeListeCardinal ListeNumeros() = 0;
  virtual int32_t Nombre() = 0;

  bool AComparaison() const { return FComparaison != nullptr; }
  int32_t Comparer(const void* AEnregistrement1, const void* AEnregistrement2,
                   int32_t ANbChamps) const {
    return FComparaison(FDonneesComparaison, AEnregistrement1, AEnregistrement2, ANbChamps);
  }

  TEtatHookPtr DebutTransaction() override { return nullptr; }
  void AnnulerTransaction(TEtatHookPtr) override {}
  void ValiderTransaction(TEtatHookPtr) override {}

 protected:
  TFonctionComparaisonXi FComparaison;
  const void* FDonneesComparaison;
};

// Rank k designates the k-th positive integer that is not a free number.
class TIndexCreation_ : public TIndexXi {
  CALVANE_CLASSE(TIndexCreation_, TIndexXi)

 public:
  explicit TIndexCreation_(TCustomXi& AXi) : TIndexXi(AXi, nullptr, nullptr) {}

  // Goes on with the next live number after the current one, also when the
  // current article has just been deleted.
  bool Suivant(int32_t& ARang, uint32_t& ANumero) override;
  uint32_t NumeroParRang(int32_t ARang) override;
  int32_t RangDeNumero(uint32_t ANumero) override;
  TypeListeCardinal ListeNumeros() override { return FXi.ListeNumeros(); }
  int32_t Nombre() override { return static_cast<int32_t>(FXi.NombreArticles()); }
};

// The two plain declarations.
struct TAuxDeclIndex {
  static TDeclarationIndex DeclIndexUnique();
  static TDeclarationIndex DeclIndexNonUnique();
};

// Declaration by a Boolean field: FVals[field] gives the entry's mode.
struct TFiltreChampBool {
  int32_t FOffset = 0;
  int32_t FVals[2] = {0, 0};
  static int32_t Filtrer(const void* ADonnees, const void* AEnregistrement);
};

class TIndexComparaison_ : public TIndexXi {
  CALVANE_CLASSE(TIndexComparaison_, TIndexXi)

 public:
  // On a field comparer, which the index owns; the key fields are the comparer's.
  TIndexComparaison_(TCustomXi& AXi, TDeclarationIndex ADeclaration,
                     std::unique_ptr<TComparateurChamps> AComparateur);
  // On a description that outlives the index (TDescriptionIndex::Partagee).
  TIndexComparaison_(TCustomXi& AXi, TDeclarationIndex ADeclaration,
                     const TDescriptionIndex& ADescription);
  // On a comparison function that the caller keeps alive.
  TIndexComparaison_(TCustomXi& AXi, TDeclarationIndex ADeclaration,
                     TFonctionComparaisonXi AComparaison, const void* ADonnees,
                     std::vector<TInfoChamp*> AChampsCle);
  ~TIndexComparaison_() override;

  TIndexComparaison_* CommeIndexComparaison() final { return this; }

  // Creates the index, fills it from the table's articles and registers it as a hook.
  static TIndexComparaison_* CreateSurChamps(TCustomXi& AXi, TDeclarationIndex ADeclaration,
                                             std::unique_ptr<TComparateurChamps> AComparateur);
  static TIndexComparaison_* CreateSurComparateur(TCustomXi& AXi, TDeclarationIndex ADeclaration,
                                                  TFonctionComparaisonXi AComparaison,
                                                  const void* ADonnees,
                                                  std::vector<TInfoChamp*> AChampsCle);

  // Rank of the first entry whose key is not below `cle` on its first
  // `nbChamps` fields; `trouve` tells whether that entry's key is equal.
  int32_t RangPourCle(const void* ACle, int32_t ANbChamps, bool& ATrouve);
  // The first entry with an equal key, 0 when none.
  uint32_t ChercherNumero(const void* ACle, int32_t ANbChamps);
  // The same for a look-up that nothing walks from (an identifier): the
  // entry's rank is not kept, which spares adding up the counts on the way
  // down when the key's prefix orders it alone.
  uint32_t ChercherNumeroSeul(const void* ACle, int32_t ANbChamps);
  int32_t NombrePourCle(const void* ACle, int32_t ANbChamps);
  std::vector<uint32_t> NumerosPourCle(const void* ACle, int32_t ANbChamps);
  // The same into ANumeros, emptied first: a loop over many keys reuses its memory.
  void NumerosPourCle(const void* ACle, int32_t ANbChamps, std::vector<uint32_t>& ANumeros);
  std::vector<const TArticleXi_*> ArticlesPourCle(const void* ACle, int32_t ANbChamps);
  // The live numbers that the declaration accepts, in index order.
  std::vector<uint32_t> NumerosFiltres(const std::vector<uint32_t>& ANumeros, bool ASansRepetition);
  // Groups of consecutive entries with equal keys.
  std::vector<std::vector<uint32_t>> ChercherDoublons();
  // Raises when the order is broken.
  void VerifierTri();
  void SetDeclaration(TDeclarationIndex ADeclaration);
  const TDeclarationIndex& Declaration() const { return FDeclaration; }
  bool DeclarationSimple() const;
  bool EstUnique() const;
  const std::vector<TInfoChamp*>& ChampsCle() const { return FDescription->ChampsCle(); }
  const TComparateurChamps* Comparateur() const { return FDescription->Comparateur(); }
  virtual std::string ToString() const;

  bool Suivant(int32_t& ARang, uint32_t& ANumero) override;
  uint32_t NumeroParRang(int32_t ARang) override;
  int32_t RangDeNumero(uint32_t ANumero) override;
  TypeListeCardinal ListeNumeros() override;
  int32_t Nombre() override;

  bool AvantCreation(uint32_t ANumero, const void* AEnregistrement) override;
  void ApresCreation(uint32_t ANumero) override;
  bool AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) override;
  void ApresModification(uint32_t ANumero) override;
  bool AvantSuppression(uint32_t ANumero, const void* AEnregistrement) override;
  void ApresSuppression(uint32_t ANumero) override;
  void SurVidage() override;
  // Every entry of a plain non-unique index waits to be sorted: it may learn of a read's rows
  // at once.
  bool DiffereCreations() const override;
  void ApresCreations(const std::vector<uint32_t>& ANumeros) override;
  void ApresCreationsConsecutives(const std::vector<uint32_t>& ANumeros) override;
  void AvantTransaction() override;
  void FinBlocCreations() override;
  TEtatHookPtr DebutTransaction() override;
  void AnnulerTransaction(TEtatHookPtr AEtat) override;
  void ValiderTransaction(TEtatHookPtr AEtat) override;

 private:
  enum class TypeLieu : uint8_t { Nulle, EnAttente, Triee };
  struct TCible {
    const void* Cle;
    int32_t Declaration;
    uint32_t Numero;
    int32_t NbChamps;
    const TIndexComparaison_* Index;
    uint64_t Masque = 0;   // prefix bits of the fields that the search compares
    uint64_t Prefixe = 0;  // the target's prefix, masked
    bool Exacte = false;   // every compared field is in the prefix
  };
  TCible Cible(const void* ACle, int32_t ANbChamps, int32_t ADeclaration, uint32_t ANumero) const;
  // The same with the key's prefix already computed.
  TCible CibleDePrefixe(const void* ACle, int32_t ANbChamps, int32_t ADeclaration, uint32_t ANumero,
                        uint64_t APrefixe) const;
  // Sign of the comparison of the target with the entry ANumero (prefix ACle) on the
  // target's fields.
  static int32_t ComparerCible(const TCible& ACible, uint32_t ANumero, uint64_t ACle);
  uint64_t Prefixe(const void* AEnregistrement) const {
    return FDescription->Prefixe(AEnregistrement);
  }

  const void* EnregistrementDe(uint32_t ANumero) const { return FXi.DonneesArticle(ANumero); }
  int32_t DeclarationDe(uint32_t ANumero) const {
    return FDeclaration.Declarer(EnregistrementDe(ANumero));
  }
  // Index order of two live entries: key, declaration, number.
  int32_t Ordre(uint32_t ANumero1, uint32_t ANumero2) const;
  // Lower bound of (key, declaration, number) in the sorted list.
  int32_t Position(const void* ACle, int32_t ADeclaration, uint32_t ANumero) const;
  // AApresToutesLesCles, when given, tells whether the key is above every entry's key.
  int32_t Position(const void* ACle, int32_t ADeclaration, uint32_t ANumero, uint64_t APrefixe,
                   bool* AApresToutesLesCles = nullptr) const;
  // Whether the two records have equal keys on every key field.
  bool MemeCle(const void* AAncien, const void* ANouveau) const;
  int32_t PositionCle(const void* ACle, int32_t ANbChamps) const;
  // Lower bound of the target on its fields, in one descent of the list;
  // whether the entry there has the target's key, and then that entry.
  int32_t PositionCible(const TCible& ACible, bool& ATrouve, uint32_t& ANumero) const;
  // The number of the entry there when its key is the target's, 0 otherwise;
  // its position is kept for the next change or walk.
  uint32_t NumeroDeCible(const TCible& ACible);
  // Whether a unique entry other than `numero` has this key next to `position`.
  bool DoublonUnique(const void* ACle, int32_t APosition, uint32_t ANumero) const;
  void Localiser(uint32_t ANumero, const void* AEnregistrement);
  void PlacerEnAttente();
  // Whether a unique entry of a row created now goes to the read's taking
  // (TEtatArticles::Chargement): a read into an index that held no row when it began. Ends the
  // taking when the table is no longer in a block.
  bool Charge();
  // The entries taken place in the list, the taking kept.
  void PlacerChargees();
  // Whether a unique entry of a row created now, whose integer keys the prefix holds whole,
  // may wait at the list's end (TChargementIndexUnique::PrendreALaFin): a read whose rows come
  // in the index's order.
  bool EnFin() const {
    return FDescription->ClesEntieres() && EstUnique() && FXi.CreationsEnBloc();
  }
  // The largest prefix of the index, the entries at its end included; false when it is empty.
  bool DernierPrefixe(uint64_t& APrefixe) const;
  // The entries waiting at the end appended to the list.
  void PlacerFin();
  // Places the read's entries (taken, or waiting at the end) and lets the taking go, before a
  // change of another kind.
  void TerminerChargement();
  void Reconstruire();
  void VerifierSiDemande();

  // What an index needs once its table has had rows: the entries waiting to be sorted, the
  // change in progress and the position last found; and the index's own description, when it
  // has one (then made with the index). Made on first need: most indexes of a fresh base never
  // hold a row, and an index at rest is then a fraction of its size with them.
  struct TEtatArticles {
    TBitsNumeros EnAttente;  // numbers not sorted yet (non-unique entries)
    std::unique_ptr<const TDescriptionIndex> DescriptionPropre;
    int32_t PositionCache = -1;
    // The change in progress.
    int32_t DeclNouveau = 0;
    int32_t PositionAncien = 0;
    int32_t PositionNouveau = 0;
    uint64_t PrefixeNouveau = 0;  // of the new record of a unique entry
    TypeLieu LieuAncien = TypeLieu::Nulle;
    bool NouveauCharge = false;  // the new unique entry went to Chargement
    bool NouveauEnFin = false;   // the new unique entry goes to Chargement's end
    // The unique entries of a read while it lasts (see ChargementIndexUnique.h).
    std::unique_ptr<TChargementIndexUnique> Chargement;
  };
  TEtatArticles& Etat() {
    if (!FEtat) CreerEtat();
    return *FEtat;
  }
  // The state made, with the run waiting in the index (FSuite) as its first waiting entries.
  void CreerEtat();
  // No entry waits any longer, in the state or in the run.
  void ViderEnAttente();
  int32_t PositionCache() const { return FEtat ? FEtat->PositionCache : -1; }
  // A hint checked before use: an index that never held a row has none to keep.
  void GarderPosition(int32_t APosition) {
    if (FEtat || !FListe.Vide()) Etat().PositionCache = APosition;
  }
  void OublierPosition() {
    if (FEtat) FEtat->PositionCache = -1;
  }

  TDeclarationIndex FDeclaration;
  // The comparer, key fields and prefix layout: most often shared by the same index of every
  // base; FEtat->DescriptionPropre holds it when it is this index's own.
  const TDescriptionIndex* FDescription;
  TArbreNumeros FListe;  // numbers in index order, each with its prefix
  std::unique_ptr<TEtatArticles> FEtat;
  // While the index has no state, the run of numbers that a read's rows took and that wait to be
  // sorted (FSuiteNombre of them from FSuitePremier on): a loaded school base's non-unique
  // indexes, some 800, hold nothing else until they are first read, and a state with its bits
  // for each held some 90 KB of the loaded base's 2.4 MB at 1,500 pupils. Anything else the
  // index needs makes the state, where the run goes to the waiting bits.
  uint32_t FSuitePremier = 0;
  uint32_t FSuiteNombre = 0;
};

// An index made for the search of the articles that reference another one.
class TIndexComparaisonInterne_ : public TIndexComparaison_ {
  CALVANE_CLASSE(TIndexComparaisonInterne_, TIndexComparaison_)

 public:
  using TIndexComparaison_::TIndexComparaison_;
  std::string ToString() const override;
};

// Walks an index: not started, running, finished.
struct TIterateurIndex {
  enum class TypeEtat : uint8_t { NonDemarre, EnCours, Fini };

  TypeEtat FEtat = TypeEtat::Fini;
  int32_t FRang = 0;
  uint32_t FNumero = 0;
  TIndexXi* FIndex = nullptr;
  TCustomXi* FXi = nullptr;

  // Positions on the first entry not below the key; answers whether its key is equal.
  bool InitialiserSurCle(TIndexComparaison_& AIndex, const void* ACle, int32_t ANbChamps);
  void InitialiserAuDebut(TIndexXi& AIndex);
  // True while there is a current article; the first call confirms the
  // positioned one.
  bool Suivant();
  bool SuivantAvecCopie(void* ATampon);
};

// Filter and comparison of article objects for TrierNumeros.
using TFiltreArticle = bool (*)(const void* ADonnees, const void* AEnregistrement);
// Sorts the live numbers that pass the filter (all when none) by the
// comparison, ties by ascending number; stable.
std::vector<uint32_t> TrierNumeros(const TCustomXi& AXi, const std::vector<uint32_t>& ANumeros,
                                   TFiltreArticle AFiltre, const void* ADonneesFiltre,
                                   TFonctionComparaisonXi AComparaison,
                                   const void* ADonneesComparaison);

}  // namespace calvane
