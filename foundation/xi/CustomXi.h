#pragma once

// Tables of numbered articles: fixed-layout records of one type, each held in
// an article object and designated by its number (from 1; 0 means none), with
// reuse of deleted numbers, hooks that observe and may refuse every change
// (indexes are hooks), and nested lazy transactions.
//
// A table and its hooks are used by one thread at a time.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "foundation/collections/CollectionTransactionnelle.h"
#include "foundation/collections/ListeCardinal.h"
#include "foundation/objet/AllocateurObjets.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/xi/ArbreNumeros.h"

namespace calvane {

struct TInfoType;
class TInfosChamps;
class TCustomXi;
class TIndexCreation_;
class TIndexComparaison_;
class TInfosTransaction;
class TArticleEnPreparation;

// Header of an article object; the record follows it.
class TArticleXi_ {
 public:
  // Transaction mark: level + 1 created in the transaction of that level,
  // level + 2 backed up in it, -1 given back, -2 settled outside transactions.
  int32_t FMarque = -2;
  uint32_t FNumero = 0;
};

// What a table knows of its record type: filled by the article class
// (TArticle<T>) and given to the table's constructor.
struct TDescriptionArticle {
  const TInfoType* TypeInfo = nullptr;
  size_t TailleEnregistrement = 0;
  size_t OffsetEnregistrement = 0;  // position of the record in an article object
  size_t TailleArticle = 0;
  size_t Alignement = alignof(std::max_align_t);
  bool DestructionNecessaire = false;  // the record holds strings or arrays
  // Builds an article object in raw memory (record value-initialised: zeros,
  // false, empty); Detruire ends it.
  void (*Construire)(void* AArticle) = nullptr;
  void (*Detruire)(void* AArticle) = nullptr;
  // Record operations.
  void (*Copier)(void* ADestination, const void* ASource) = nullptr;
  void (*Reinitialiser)(void* AEnregistrement) = nullptr;
  // The record type's shared field descriptions (InfosChampsPartagees), kept by the article
  // class once found: every table of a base asks for them, and the program-wide map of them is
  // read under a lock. Null: looked up by TypeInfo.
  const TInfosChamps& (*InfosChampsDuType)() = nullptr;
};

// How a record enters an index: 0 not in it, 1 unique entry, 2 non-unique.
enum TypeModeIndexation : int32_t { modeNonIndexe = 0, modeUnique = 1, modeNonUnique = 2 };

using TFonctionDeclaration = int32_t (*)(const void* ADonnees, const void* AEnregistrement);

// The declaration of an index's entries: a function with its data, which the declaration keeps
// alive (none for the plain declarations). The data's address is the possession's own: an index
// holds one declaration, and a base some 1,600 indexes.
struct TDeclarationIndex {
  TFonctionDeclaration Fonction = nullptr;
  std::shared_ptr<const void> Donnees;

  int32_t Declarer(const void* AEnregistrement) const {
    return Fonction(Donnees.get(), AEnregistrement);
  }
};

// State a hook keeps across one transaction level.
class TEtatHook {
 public:
  virtual ~TEtatHook() = default;
};
using TEtatHookPtr = std::unique_ptr<TEtatHook>;

// Observer of every change of a table, owned by the table (created with
// CreerPossede and given to AjouterHook). A hook refuses a change by answering
// false before it; refusals leave no trace in the table.
class THookXi : public TObjetInterfacable {
  CALVANE_CLASSE(THookXi, TObjetInterfacable)

 public:
  explicit THookXi(TCustomXi& AXi) : FXi(AXi) {}

  TCustomXi& Xi() const { return FXi; }

  virtual bool AvantCreation(uint32_t ANumero, const void* AEnregistrement);
  virtual void ApresCreation(uint32_t ANumero);
  virtual bool AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau);
  virtual void ApresModification(uint32_t ANumero);
  virtual bool AvantSuppression(uint32_t ANumero, const void* AEnregistrement);
  virtual void ApresSuppression(uint32_t ANumero);
  virtual void SurVidage();
  // Whether the hook may learn of the rows of a read all at once, after them (ApresCreations):
  // it never refuses a creation and nothing it answers depends on rows it has not been told of.
  virtual bool DiffereCreations() const { return false; }
  // The rows created since it was last told, live, in the order they were created.
  virtual void ApresCreations(const std::vector<uint32_t>& ANumeros);
  // The same rows when their numbers follow one another from the first (a read's, nearly
  // always), which the table found once for all its hooks: a hook that keeps numbers as runs
  // takes the run without walking them. Tells ApresCreations unless overridden.
  virtual void ApresCreationsConsecutives(const std::vector<uint32_t>& ANumeros) {
    ApresCreations(ANumeros);
  }
  // Called when the table is asked for a transaction level, before the level opens and before
  // any change made in it: the hook may settle there what it had put off, which the level then
  // neither journals nor undoes.
  virtual void AvantTransaction() {}
  // The table's rows created in a block (DebutCreationsEnBloc) are over: every hook is told,
  // after the waiting ones were told of the rows.
  virtual void FinBlocCreations() {}
  // Called when the table opens a transaction level; the state comes back to
  // AnnulerTransaction or ValiderTransaction when the level ends.
  virtual TEtatHookPtr DebutTransaction() = 0;
  virtual void AnnulerTransaction(TEtatHookPtr AEtat) = 0;
  virtual void ValiderTransaction(TEtatHookPtr AEtat) = 0;
  // The hook as a comparison index, null when it is another hook: a base asks it of every hook
  // of a table for each of its some 760 references, where a call to each hook's class and a walk
  // up its descriptors took a third of choosing their search indexes.
  virtual TIndexComparaison_* CommeIndexComparaison() { return nullptr; }

 protected:
  TCustomXi& FXi;
};

CALVANE_EXCEPTION(EExceptionDetectionDoublon, Exception);

// An article number that designates no live article. Keeps the table and the number.
class EExceptionArticleInexistant : public Exception {
  CALVANE_CLASSE(EExceptionArticleInexistant, Exception)

 public:
  EExceptionArticleInexistant(const TCustomXi* ATable, uint32_t ANumero);
  const TCustomXi* FTable;
  uint32_t FNumero;
};

// Live article numbers in ascending order, for range-for.
class TEnumerateurArticles {
 public:
  explicit TEnumerateurArticles(const TCustomXi& AXi, uint32_t ANumero = 0);
  uint32_t operator*() const { return FNumero; }
  TEnumerateurArticles& operator++();
  bool operator!=(const TEnumerateurArticles& AAutre) const { return FNumero != AAutre.FNumero; }

 private:
  const TCustomXi* FXi;
  uint32_t FNumero;
};

// A row of another type than the table's handed to a table: copying it would
// read past its end or take its bytes for the table's fields.
class EExceptionTypeArticle : public Exception {
  CALVANE_CLASSE(EExceptionTypeArticle, Exception)

 public:
  EExceptionTypeArticle(const TCustomXi& ATable, const std::type_info& AType);
};

class TCustomXi : public TObjetInterfacable {
  CALVANE_CLASSE(TCustomXi, TObjetInterfacable)

 public:
  // Result of the last change (DernierStatut).
  static constexpr int32_t kStatutCree = 1;
  static constexpr int32_t kStatutFait = 0;  // modified or deleted
  static constexpr int32_t kStatutCreationRefusee = -2;
  static constexpr int32_t kStatutSuppressionInexistant = -3;
  static constexpr int32_t kStatutModificationInexistant = -4;
  static constexpr int32_t kStatutModificationRefusee = -5;
  static constexpr int32_t kStatutSuppressionRefusee = -6;

  // The description outlives the table: its article class's, one for every table of its type.
  explicit TCustomXi(const TDescriptionArticle& ADescription);
  ~TCustomXi() override;

  // Transactions nest and open lazily: DebutTransaction only counts a level;
  // the first change opens it. Each Valider/Annuler ends one level.
  virtual void ValiderTransaction();
  virtual void AnnulerTransaction();
  // Answers the new number, 0 when a hook refuses (status -2).
  virtual uint32_t Creer(const void* AEnregistrement);
  // This class's Creer for a row filled in an article of its own (a read's row, converted
  // there once instead of in a scratch record then copied): placed, the article is the
  // table's; refused (0), it stays with AArticle. AArticle is of this table.
  uint32_t CreerArticlePrepare(TArticleEnPreparation& AArticle);
  // False when the number is not live (-4) or a hook refuses (-5).
  virtual bool Modifier(uint32_t ANumero, const void* AEnregistrement);
  // A typed row through the untyped entry points (called as TCustomXi::Creer,
  // to write a row without a derived table's own checks): refused with
  // EExceptionTypeArticle, the table unchanged, unless it is of the table's
  // type; then the same as this class's untyped entry.
  template <class T>
  requires(!std::is_void_v<T>) uint32_t Creer(const T* AEnregistrement) {
    VerifierTypeArticle(sizeof(T), typeid(T));
    return TCustomXi::Creer(static_cast<const void*>(AEnregistrement));
  }
  template <class T>
  requires(!std::is_void_v<T>) bool Modifier(uint32_t ANumero, const T* AEnregistrement) {
    VerifierTypeArticle(sizeof(T), typeid(T));
    return TCustomXi::Modifier(ANumero, static_cast<const void*>(AEnregistrement));
  }
  // Called before a buffer is filled from a stored row; nothing here.
  virtual void PreparerEnregistrementLecture(void* ATampon);
  // False when the number is not live (-3) or a hook refuses (-6): the article stays.
  virtual bool Supprimer(uint32_t ANumero);
  virtual bool ModificationAutorisee(uint32_t ANumero);
  virtual bool SuppressionAutorisee(uint32_t ANumero);
  virtual void DebutTransaction();
  // Deletes every article; the last status is left as it was.
  virtual void Vider();

  // Rows about to be created one after another (a read): the hooks that may learn of them
  // later (DiffereCreations) are told of them together, before the table changes otherwise,
  // when one of them is read (LivrerCreationsEnBloc) and at the end, instead of at each row.
  // Outside transactions only: inside one, every hook is told at once as usual. The end of a
  // block gives the scratch records' memory back when none is out.
  void DebutCreationsEnBloc();
  void FinCreationsEnBloc();
  void LivrerCreationsEnBloc() {
    if (FBloc && !FBloc->Crees.empty()) LivrerCreationsDifferees();
  }
  // Whether a row created now is one of a block: a block is open and no transaction is.
  bool CreationsEnBloc() const { return FBloc && !FTransaction && FNiveauxEnAttente == 0; }

  uint32_t NombreArticles() const { return FNbArticles; }
  // How many times the rows changed: every creation, modification and deletion placed, every
  // emptying and every rollback adds one, a load's rows as any others. It never goes back (a
  // rollback adds), so a figure computed from the rows is still theirs while the count is the
  // one it was computed under.
  uint64_t Changements() const { return FChangements; }
  // ANombre articles are about to be created (a read that knows its count): their memory
  // and their slots are taken at once, at their size, instead of by steps of the growth.
  void PrevoirArticles(int32_t ANombre);
  // The smallest free number, else live count + 1.
  uint32_t NumeroProchainArticle() const;
  bool ArticleExiste(uint32_t ANumero) const {
    return ANumero != 0 && ANumero <= NumeroMax() && FListe.GetVal(ANumero - 1) != nullptr;
  }
  // Raises EExceptionArticleInexistant unless live (or 0 when allowed).
  void VerifierArticleExiste(uint32_t ANumero, bool AZeroAutorise) const;
  // For a missing article, mode 0 answers null, mode 1 raises, modes 2 and 3
  // answer the default article (all-zero record).
  const TArticleXi_* GetArticle(uint32_t ANumero, int32_t AMode) const;
  // Copies the record (the default record when absent); true when live.
  bool LireArticle(uint32_t ANumero, void* ATampon) const;
  // The record of a live article, without check.
  const void* DonneesArticle(uint32_t ANumero) const {
    return EnregistrementArticle(FListe.GetVal(ANumero - 1));
  }
  const void* EnregistrementArticle(const TArticleXi_* AArticle) const {
    return reinterpret_cast<const char*>(AArticle) + FDescription.OffsetEnregistrement;
  }
  const void* EnregistrementParDefaut() const { return EnregistrementArticle(ArticleDeDefaut()); }
  TypeListeCardinal ListeNumeros() const;
  TEnumerateurArticles begin() const { return ++TEnumerateurArticles(*this); }
  TEnumerateurArticles end() const { return TEnumerateurArticles(*this, 0); }

  const TDescriptionArticle& Description() const { return FDescription; }
  // Field descriptions of the record: the set shared by every table of the
  // record type, or this table's own once it took one to change it.
  const TInfosChamps& GetInfosChamps();
  // This table's own descriptions, for a table that changes the comparer of a
  // field before it declares its indexes.
  TInfosChamps& InfosChampsPropres();
  // The same for a table made over and over: the descriptions as AChangement
  // changes them, one set shared by every table that makes that change.
  void PartagerInfosChampsChangees(void (*AChangement)(TInfosChamps&));
  // Whether the field descriptions are this table's own, freed with it: what is built on them
  // cannot be shared with other tables.
  bool InfosChampsSontPropres() const { return FInfosChampsPropres != nullptr; }

  // Hooks are asked in registration order; `enPremier` puts one before the others.
  THookXi* AjouterHook(std::unique_ptr<THookXi> AHook, bool AEnPremier = false);
  std::unique_ptr<THookXi> RetirerHook(THookXi* AHook);
  const std::vector<std::unique_ptr<THookXi>>& Hooks() const { return FHooks; }

  // Declaration by a Boolean field: with no name, the plain declaration
  // (unique or not); "Champ" indexes the articles whose field is true, "!Champ"
  // those whose field is false.
  TDeclarationIndex CreerFiltreChampBooleen(const char* ANomChamp, bool AUnique);
  // Makes the index unique; duplicates found first go to the correction
  // procedure, and any that remain raise EExceptionDetectionDoublon.
  using TProcCorrectionDoublons = std::function<void(const std::vector<std::vector<uint32_t>>&)>;
  void DeclarerIndexUnique(TIndexComparaison_& AIndex,
                           const TProcCorrectionDoublons& ACorrection = nullptr);
  void DeclarerIndexNonUnique(TIndexComparaison_& AIndex);

  // Scratch record buffers; each one is value-initialised and must be given back.
  void* BufferTemporaire(bool AZero = true);
  void LibererBufferTemporaire(void* ATampon, bool AReinitialiser = true);

  TIndexCreation_& IndexCreation() const { return *FIndexCreation; }
  const TArbreNumeros& NumerosLibres() const { return *FNumerosLibres; }
  int32_t DernierStatut() const { return FDernierStatut; }
  THookXi* HookRefusant() const { return FHookRefusant; }
  // The table's text form (class name and article count).
  virtual std::string ToString() const;

 protected:
  // The part of the table that a transaction snapshot keeps and a rollback restores.
  struct TEnTeteXi {
    uint32_t NbArticles = 0;
    uint32_t NiveauxEnAttente = 0;
    TInfosTransaction* Englobante = nullptr;
    uint32_t DernierIdent = 0;
  };
  virtual void SauverEnTete(TEnTeteXi& AEntete) const;
  virtual void RestaurerEnTete(const TEnTeteXi& AEntete);

  // Numbers up to this one are live or free.
  uint32_t NumeroMax() const {
    return FNbArticles + static_cast<uint32_t>(FNumerosLibres->Nombre());
  }
  void SetDernierStatut(int32_t AStatut) { FDernierStatut = AStatut; }
  // Opens the levels begun but not yet opened (done by the first change).
  void OuvrirTransactionEnAttente();

 private:
  // The article list, indexed by number - 1: a transactional collection of
  // article objects that grows and never shrinks except by Clear.
  class TListeArticles : public TCollection_Transactionnelle<TArticleXi_*> {
   public:
    void Set(uint32_t AIndice, TArticleXi_* AArticle) {
      if (static_cast<int32_t>(AIndice) == FCount)
        InsererA(FCount, AArticle);
      else
        Remplacer(static_cast<int32_t>(AIndice), AArticle);
    }
    void Prevoir(int32_t ANombre) {
      if (ANombre > 0 && FCount + ANombre > FCapacity) Reallouer(FCount + ANombre);
    }
  };
  friend class TEnumerateurArticles;
  friend class TInfosTransaction;
  friend class TArticleEnPreparation;

  void LivrerCreationsDifferees();
  // Creer's steps; with APrepare, its article holds the record and becomes the table's when
  // placed (before the hooks learn of it).
  uint32_t CreerDepuis(const void* AEnregistrement, TArticleEnPreparation* APrepare);
  // Raises EExceptionTypeArticle unless a row of this type is a row of the table.
  void VerifierTypeArticle(size_t ATaille, const std::type_info& AType) const;
  TArticleXi_* NouvelArticle();
  void RendreArticle(TArticleXi_* AArticle);
  // Gives a deleted article back, or keeps it for the rollback of `transaction`.
  void LibererArticleSupprime(TArticleXi_* AArticle, TInfosTransaction* ATransaction);
  void* Enregistrement(TArticleXi_* AArticle) const {
    return reinterpret_cast<char*>(AArticle) + FDescription.OffsetEnregistrement;
  }
  // The default article and the articles' allocator are made on first need: most tables of a
  // fresh base hold no row and are never read.
  const TArticleXi_* ArticleDeDefaut() const {
    return FArticleParDefaut ? FArticleParDefaut : CreerArticleDeDefaut();
  }
  const TArticleXi_* CreerArticleDeDefaut() const;
  TAllocateurParBloc& AllocateurArticles();

  const TDescriptionArticle& FDescription;
  uint32_t FNbArticles = 0;
  uint32_t FNiveauxEnAttente = 0;
  TInfosTransaction* FTransaction = nullptr;
  int32_t FDernierStatut = 0;
  uint64_t FChangements = 0;
  THookXi* FHookRefusant = nullptr;
  std::unique_ptr<TArbreNumeros> FNumerosLibres;
  TListeArticles FListe;
  std::unique_ptr<TAllocateurParBloc> FAllocateurArticles;
  std::unique_ptr<TAllocateurParBloc> FAllocateurBackups;
  std::unique_ptr<TAllocateurParBloc> FAllocateurBuffers;
  mutable TArticleXi_* FArticleParDefaut = nullptr;
  std::vector<std::unique_ptr<THookXi>> FHooks;
  // Between DebutCreationsEnBloc and FinCreationsEnBloc: the rows the waiting hooks have not
  // been told of yet, and the hooks told at each row, listed when the first of them is made.
  // Made for the block alone, as a base holds hundreds of tables.
  struct TCreationsEnBloc {
    std::vector<uint32_t> Crees;
    std::vector<THookXi*> HooksImmediats;
  };
  std::unique_ptr<TCreationsEnBloc> FBloc;
  std::unique_ptr<TIndexCreation_> FIndexCreation;
  std::unique_ptr<TInfosChamps> FInfosChampsPropres;
  const TInfosChamps* FInfosChamps = nullptr;
  // The last row type found to be the table's, so that its name is worked out once.
  mutable const std::type_info* FTypeArticleVerifie = nullptr;
};

// A new article of a table, not yet in it, whose record (value-initialised) a row is filled
// in before TCustomXi::CreerArticlePrepare places it: no reader of the table sees it until then.
// Given back to the table when this goes without the article placed (a row given up, a hook
// refusing).
class TArticleEnPreparation {
 public:
  explicit TArticleEnPreparation(TCustomXi& AXi) : FXi(AXi), FArticle(AXi.NouvelArticle()) {}
  ~TArticleEnPreparation() {
    if (FArticle) FXi.RendreArticle(FArticle);
  }
  TArticleEnPreparation(const TArticleEnPreparation&) = delete;
  TArticleEnPreparation& operator=(const TArticleEnPreparation&) = delete;
  // Once the article is placed, this stays its record in the table.
  void* Enregistrement() const { return FEnregistrement; }

 private:
  friend class TCustomXi;

  TCustomXi& FXi;
  TArticleXi_* FArticle;
  void* FEnregistrement = FXi.Enregistrement(FArticle);
};

// A scratch record of a table (zeroed unless asked otherwise), given back on
// every path.
class TTamponTemporaire {
 public:
  explicit TTamponTemporaire(TCustomXi& AXi, bool AZero = true)
      : FXi(AXi), FTampon(AXi.BufferTemporaire(AZero)) {}
  ~TTamponTemporaire() { FXi.LibererBufferTemporaire(FTampon); }
  TTamponTemporaire(const TTamponTemporaire&) = delete;
  TTamponTemporaire& operator=(const TTamponTemporaire&) = delete;
  void* get() const { return FTampon; }

 private:
  TCustomXi& FXi;
  void* FTampon;
};

// A set of article numbers of one table: it follows the table's transactions
// (once a change has opened them), loses the numbers of deleted articles and is
// emptied with the table. It must not outlive its table.
class TEnsembleNumerosArticles : public TEnsemble_Transactionnel {
 public:
  explicit TEnsembleNumerosArticles(TCustomXi& AXi);
  ~TEnsembleNumerosArticles() override;
  TEnsembleNumerosArticles(const TEnsembleNumerosArticles&) = delete;
  TEnsembleNumerosArticles& operator=(const TEnsembleNumerosArticles&) = delete;

 private:
  TCustomXi& FXi;
  THookXi* FHook;
};

// One open transaction level of one table.
class TypeTransactionXi {
 public:
  explicit TypeTransactionXi(TCustomXi* AXi = nullptr) : FXi(AXi) {}
  void Valider();
  void Annuler();
  TCustomXi* Xi() const { return FXi; }

 private:
  TCustomXi* FXi;
};

}  // namespace calvane
