#pragma once

// Client/server tables: the table class of every business table. Rows begin
// with `Ident: Cardinal`, a stable identifier distinct from the article
// number, indexed by the table. A table declares which of its fields reference
// articles of other tables; references are checked on every change, a
// referenced article cannot be deleted, and changes go to a persistence
// delegate when one is attached (the stored table), locally otherwise.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/xi/ChainesXi.h"
#include "foundation/xi/XiCourant.h"

namespace calvane {

class TInfoChamp;
class TIndexComparaison_;
class TXiClientServeur_;

// Where the changes of a table are carried out when it is attached to its
// stored form. The table checks every change before it calls the delegate.
struct IPersistanceXi : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{138BD8AB-C48E-4CFB-A310-A11BED962A40}");
  // Answers the number of the created article.
  virtual uint32_t Creer(const void* AArticle) = 0;
  virtual bool Modifier(uint32_t ANumero, const void* AArticle) = 0;
  virtual bool Supprimer(uint32_t ANumero) = 0;
  virtual void GetNom(std::string& ANom) = 0;
};

struct IXiClientServeur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A2413BD6-3364-4962-806E-9F975AB2BE78}");
  virtual TRef<IPersistanceXi> GetDelegueModifications() = 0;
  virtual void SetDelegueModifications(const TRef<IPersistanceXi>& ADelegue) = 0;
};

// For an enumeration type (the kind of a by-kind reference), the tables
// indexed by the kind's ordinal value. Owned by the base.
class TAssocParGenreValeurEtTable {
 public:
  // Creates the type's array on first use, sized by the type's range.
  void Associer(const TInfoType* AType, int64_t AOrdinal, TXiClientServeur_* ATable);
  // Null when the type has no array or the value is outside it.
  TXiClientServeur_* Table(const TInfoType* AType, int64_t AOrdinal) const;
  std::vector<TXiClientServeur_*> Tables(const TInfoType* AType) const;

 private:
  std::map<const TInfoType*, std::vector<TXiClientServeur_*>> FTables;
};

// Forbidden values of a reference, a singly linked list; each node owns the next.
struct TListeValInterdites {
  uint32_t FValeur = 0;
  std::unique_ptr<TListeValInterdites> FNext;
};

// Renumbers a reference (articles copied between bases): given the destination
// table and the referenced number, answers the value to store.
using TFonctionTransformation = uint32_t (*)(void* ADonnees, TXiClientServeur_* ADestination,
                                             uint32_t AValeur, bool AZeroAccepte, bool AParIdent);

// A field of the owner table that references articles.
class TReferencement {
 public:
  TReferencement(TInfoChamp* AChamp, TXiClientServeur_* AOwner) : FChamp(AChamp), FOwner(AOwner) {}
  virtual ~TReferencement() = default;
  TReferencement(const TReferencement&) = delete;
  TReferencement& operator=(const TReferencement&) = delete;

  virtual bool EstValide(const void* AEnregistrement) const = 0;
  // The table the record's value designates (null: refers to nothing).
  virtual TXiClientServeur_* TableDestination(const void* AEnregistrement) const = 0;
  // The referenced article number (translated from an identifier when by ident).
  virtual uint32_t NumeroReference(const void* AEnregistrement) const = 0;
  virtual void Transformer(void* AEnregistrement, TFonctionTransformation AFonction,
                           void* ADonnees) const = 0;
  virtual bool EstAutoReference() const = 0;
  // Registers the reference with its destinations' incoming references.
  virtual void Enregistrer() = 0;
  virtual bool MemeReference(const void* AEnregistrement1, const void* AEnregistrement2) const = 0;
  virtual std::vector<TXiClientServeur_*> TablesDestination() const = 0;
  // Takes the reference out of the incoming references of its destinations but its owner,
  // and but those freed with the owner's base when the owner is (TXiClientServeur_::
  // PreparerLiberationEnBloc).
  virtual void RetirerDesDestinations() = 0;
  // The owner's articles whose reference designates article `ANumero` of
  // `ADestination`, in index order; the article itself is left out when asked.
  virtual std::vector<uint32_t> ListeNumerosReferencant(TXiClientServeur_* ADestination,
                                                        uint32_t ANumero,
                                                        bool AIgnorerAutoReference) const = 0;
  virtual const TListeValInterdites* ValeursInterdites(const void* AEnregistrement) const = 0;
  virtual std::string DescriptionDestination() const = 0;
  // A destination table is going away.
  virtual void OublierDestination(TXiClientServeur_* ATable) = 0;

  std::string ToString() const;
  std::string ToStringAvecNumeros(const std::vector<uint32_t>& ANumeros) const;

  TInfoChamp* FChamp;
  TXiClientServeur_* FOwner;

 protected:
  virtual std::string Options() const { return {}; }
};

class TImplReferencement : public TReferencement {
 public:
  TImplReferencement(TInfoChamp* AChamp, TXiClientServeur_* AOwner, bool ANullAutorise,
                     bool AParIdent, int32_t ANbChamps)
      : TReferencement(AChamp, AOwner),
        FNbChamps(ANbChamps),
        FNullAutorise(ANullAutorise),
        FParIdent(AParIdent) {}

  bool EstValide(const void* AEnregistrement) const override;
  uint32_t NumeroReference(const void* AEnregistrement) const override;
  void Transformer(void* AEnregistrement, TFonctionTransformation AFonction,
                   void* ADonnees) const override;
  std::vector<uint32_t> ListeNumerosReferencant(TXiClientServeur_* ADestination, uint32_t ANumero,
                                                bool AIgnorerAutoReference) const override;
  // Finds (or creates) the owner's index that leads with the referencing fields.
  void ChoisirIndexRecherche();

  TIndexComparaison_* FIndexRecherche_ = nullptr;
  // Beside each other: a base holds some 760 references.
  int32_t FNbChamps;
  bool FNullAutorise;
  bool FParIdent;

 protected:
  uint32_t Valeur(const void* AEnregistrement) const;
  // Kind values (none for a simple reference) under which `destination` is referenced.
  virtual std::vector<int32_t> GenresVers(TXiClientServeur_* ADestination) const = 0;
  virtual TInfoChamp* ChampGenre() const { return nullptr; }
  std::string Options() const override;
};

class TReferencementSimple : public TImplReferencement {
 public:
  TReferencementSimple(TInfoChamp* AChamp, TXiClientServeur_* AOwner, TXiClientServeur_* ADest,
                       bool ANullAutorise, bool AParIdent)
      : TImplReferencement(AChamp, AOwner, ANullAutorise, AParIdent, 1), FTableDest(ADest) {}

  TXiClientServeur_* TableDestination(const void*) const override { return FTableDest; }
  bool EstAutoReference() const override;
  void Enregistrer() override;
  bool MemeReference(const void* AEnregistrement1, const void* AEnregistrement2) const override;
  std::vector<TXiClientServeur_*> TablesDestination() const override { return {FTableDest}; }
  void RetirerDesDestinations() override;
  const TListeValInterdites* ValeursInterdites(const void*) const override {
    return FValsInterdites.get();
  }
  std::string DescriptionDestination() const override;
  void OublierDestination(TXiClientServeur_* ATable) override;

  TXiClientServeur_* FTableDest;
  std::unique_ptr<TListeValInterdites> FValsInterdites;

 protected:
  std::vector<int32_t> GenresVers(TXiClientServeur_* ADestination) const override;
};

class TReferencementParGenre : public TImplReferencement {
 public:
  TReferencementParGenre(TInfoChamp* AChamp, TXiClientServeur_* AOwner, TInfoChamp* AChampGenre,
                         const TInfoType* ATypeGenre, std::vector<TXiClientServeur_*> ATables,
                         bool ANullAutorise, bool AParIdent);

  TXiClientServeur_* TableDestination(const void* AEnregistrement) const override;
  bool EstAutoReference() const override;
  void Enregistrer() override;
  bool MemeReference(const void* AEnregistrement1, const void* AEnregistrement2) const override;
  std::vector<TXiClientServeur_*> TablesDestination() const override { return FTables; }
  void RetirerDesDestinations() override;
  const TListeValInterdites* ValeursInterdites(const void* AEnregistrement) const override;
  std::string DescriptionDestination() const override;
  void OublierDestination(TXiClientServeur_* ATable) override;

  TInfoChamp* FChampGenre;
  const TInfoType* FTypeInfoChampGenre;
  std::vector<TXiClientServeur_*> FTables;
  int32_t FMaxValGenre;
  std::vector<std::unique_ptr<TListeValInterdites>> FValsInterdites;

 protected:
  std::vector<int32_t> GenresVers(TXiClientServeur_* ADestination) const override;
  TInfoChamp* ChampGenre() const override { return FChampGenre; }
  uint8_t Genre(const void* AEnregistrement) const;
};

// Refusals of the client/server table layer.
CALVANE_EXCEPTION(EOperationImpossibleCS, Exception);

class EExceptionReferencementInvalide : public EOperationImpossibleCS {
  CALVANE_CLASSE(EExceptionReferencementInvalide, EOperationImpossibleCS)

 public:
  explicit EExceptionReferencementInvalide(std::vector<TReferencement*> AReferences);
  std::vector<TReferencement*> FReferencements;
};

class EExceptionModificationIdent : public Exception {
  CALVANE_CLASSE(EExceptionModificationIdent, Exception)

 public:
  EExceptionModificationIdent() : Exception(ChaineRessource(kSModificationIdent)) {}
};

class EExceptionModificationImpossible : public EOperationImpossibleCS {
  CALVANE_CLASSE(EExceptionModificationImpossible, EOperationImpossibleCS)

 public:
  EExceptionModificationImpossible()
      : EOperationImpossibleCS(ChaineRessource(kSModificationImpossible)) {}
};

class EExceptionCreationImpossible : public EOperationImpossibleCS {
  CALVANE_CLASSE(EExceptionCreationImpossible, EOperationImpossibleCS)

 public:
  explicit EExceptionCreationImpossible(const TCustomXi* ATable);
};

class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS {
  CALVANE_CLASSE(EExceptionReferencementArticleSurSuppression, EOperationImpossibleCS)

 public:
  EExceptionReferencementArticleSurSuppression(TXiClientServeur_* ATable, uint32_t ANumero);
  TXiClientServeur_* FTable;
  uint32_t FNumeroArticle;
  std::vector<TReferencement*> FReferencements;  // with the debug option
};

class TXiClientServeur_ : public TXiCourant, public virtual IXiClientServeur {
  CALVANE_CLASSE(TXiClientServeur_, TXiCourant)
  CALVANE_INTERFACES(TXiCourant, IXiClientServeur)

 public:
  explicit TXiClientServeur_(const TDescriptionArticle& ADescription);
  ~TXiClientServeur_() override;

  // Declares the table's references; called by the base once every table exists.
  virtual void DeclarerReferencements();
  // Declares forbidden values; called once the predefined rows are known.
  virtual void DeclarerValeursInterdites();
  // 0 no identifier index, 1 unique, 2 non-unique.
  virtual int32_t GenreIndexIdent();

  // Resets the buffer to the default record before a stored row fills it.
  void PreparerEnregistrementLecture(void* ATampon) override;

  // Checks the references; with a delegate, answers its number; else gives
  // the record the next identifier and creates it. Raises
  // EExceptionReferencementInvalide or EExceptionCreationImpossible.
  uint32_t Creer(const void* AEnregistrement) override;
  // Raises EExceptionArticleInexistant, EExceptionReferencementInvalide (for
  // the references that change), EExceptionModificationIdent or
  // EExceptionModificationImpossible.
  bool Modifier(uint32_t ANumero, const void* AEnregistrement) override;
  // Raises EExceptionReferencementArticleSurSuppression while the article is
  // referenced, EExceptionArticleInexistant for a number that is not live;
  // false when a hook refuses.
  bool Supprimer(uint32_t ANumero) override;

  // Identifiers.
  bool AIdent() const { return FOffsetIdent >= 0; }
  // The counter moves inside a transaction level begun and not yet opened by
  // a change: the level opens first, so that a rollback gives the counter
  // back even when nothing else changed.
  uint32_t NouvelIdent() {
    OuvrirTransactionEnAttente();
    return ++FDernierIdent;
  }
  uint32_t DernierIdent() const { return FDernierIdent; }
  void SetDernierIdent(uint32_t AValeur) {
    if (AValeur != FDernierIdent) OuvrirTransactionEnAttente();
    FDernierIdent = AValeur;
  }
  uint32_t IdentDArticle(const void* AEnregistrement) const;
  void SetIdentArticle(void* AEnregistrement, uint32_t AValeur) const;
  // 0 when none or when the table has no identifier index.
  uint32_t NumeroDIdent(uint32_t AIdent);
  // 0 when the number is not live.
  uint32_t IdentDeNumero(uint32_t ANumero) const;
  // 0 gives 0; a missing article raises EExceptionArticleInexistant.
  uint32_t NumeroDIdentOuErreur(uint32_t AIdent);
  uint32_t IdentDeNumeroOuErreur(uint32_t ANumero) const;
  TIndexComparaison_* IndexIdent() const { return FIndexIdent; }

  // References. A field name may designate several fields ("Notes[*]").
  void DeclarerReferencement(std::string_view ANomChamp, TXiClientServeur_* ADestination,
                             bool AZeroAccepte);
  void DeclarerReferencementParIdent(std::string_view ANomChamp, TXiClientServeur_* ADestination,
                                     bool AZeroAccepte);
  void DeclarerReferencementParGenre(const TInfoType* ATypeGenre, bool AParIdent, bool AZeroAccepte,
                                     std::string_view ANomChampGenre,
                                     std::string_view ANomChampNumero);
  void DeclarerValeurInterdite(std::string_view ANomChamp, uint32_t AValeur);
  void DeclarerValeurInterditeParGenre(std::string_view ANomChamp, int32_t AValeurGenre,
                                       uint32_t AValeur);
  std::vector<TReferencement*> ReferencesInvalides(const void* AEnregistrement) const;
  void VerifierReferences(const void* AEnregistrement) const;

  // Who references an article; the article's references to itself are ignored.
  bool EstReference(uint32_t ANumero);
  bool EstReferenceDepuisTable(uint32_t ANumero, TXiClientServeur_* ATable);
  bool EstReferenceHorsTables(uint32_t ANumero, const std::vector<TXiClientServeur_*>& ATables);
  int32_t NombreReferencements(uint32_t ANumero);
  std::vector<uint32_t> ArticlesReferencantDepuisTable(uint32_t ANumero, TXiClientServeur_* ATable);

  const std::vector<std::unique_ptr<TReferencement>>& ReferencesSortantes() const {
    return FReferencesSortantes;
  }
  const std::vector<TReferencement*>& ReferencesEntrantes() const { return FReferencesEntrantes; }
  // The tables a base frees together, before the first of them goes: the references among
  // them are no longer taken apart one by one as each table goes (some 770 references, most of
  // them to the few tables that hundreds refer to), since none of them is read again; those
  // from or to a table of another set still are. Once called, no reference is declared on
  // these tables and none of their incoming references is read.
  static void PreparerLiberationEnBloc(
      const std::vector<std::unique_ptr<TXiClientServeur_>>& ATables);
  void SetAssocParGenre(TAssocParGenreValeurEtTable* AAssoc) { FAssocParGenre = AAssoc; }
  TAssocParGenreValeurEtTable* AssocParGenre() const { return FAssocParGenre; }
  bool ZeroToujoursAutorise() const { return FZeroToujoursAutorise; }
  void SetZeroToujoursAutorise(bool AValeur) { FZeroToujoursAutorise = AValeur; }

  TRef<IPersistanceXi> GetDelegueModifications() override { return FDelegue; }
  void SetDelegueModifications(const TRef<IPersistanceXi>& ADelegue) override {
    FDelegue = ADelegue;
  }

 protected:
  // The identifier index over "Ident", not yet registered as a hook.
  virtual std::unique_ptr<TIndexComparaison_> CreerIndexIdent(bool AUnique);
  void AfterConstruction() override;
  void SauverEnTete(TEnTeteXi& AEntete) const override;
  void RestaurerEnTete(const TEnTeteXi& AEntete) override;

 private:
  friend class TReferencementSimple;
  friend class TReferencementParGenre;
  void DeclarerSimple(std::string_view ANomChamp, TXiClientServeur_* ADestination,
                      bool AZeroAccepte, bool AParIdent);
  std::vector<TInfoChamp*> ChampsReference(std::string_view ANomChamp);
  TReferencement* ReferenceSurChamp(std::string_view ANomChamp, TInfoChamp* AChamp) const;
  void RetirerReferenceEntrante(TReferencement* AReference);

  int32_t FOffsetIdent = -1;
  uint32_t FDernierIdent = 0;
  TIndexComparaison_* FIndexIdent = nullptr;
  void* FTamponIdent = nullptr;
  TAssocParGenreValeurEtTable* FAssocParGenre = nullptr;
  bool FZeroToujoursAutorise = false;
  bool FLibereeEnBloc = false;  // PreparerLiberationEnBloc
  std::vector<std::unique_ptr<TReferencement>> FReferencesSortantes;
  std::vector<TReferencement*> FReferencesEntrantes;
  TRef<IPersistanceXi> FDelegue;
};

}  // namespace calvane
