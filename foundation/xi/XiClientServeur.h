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
  virtual uint32_t Creer(const void* article) = 0;
  virtual bool Modifier(uint32_t numero, const void* article) = 0;
  virtual bool Supprimer(uint32_t numero) = 0;
  virtual void GetNom(std::string& nom) = 0;
};

struct IXiClientServeur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A2413BD6-3364-4962-806E-9F975AB2BE78}");
  virtual TRef<IPersistanceXi> GetDelegueModifications() = 0;
  virtual void SetDelegueModifications(const TRef<IPersistanceXi>& delegue) = 0;
};

// For an enumeration type (the kind of a by-kind reference), the tables
// indexed by the kind's ordinal value. Owned by the base.
class TAssocParGenreValeurEtTable {
 public:
  // Creates the type's array on first use, sized by the type's range.
  void Associer(const TInfoType* type, int64_t ordinal, TXiClientServeur_* table);
  // Null when the type has no array or the value is outside it.
  TXiClientServeur_* Table(const TInfoType* type, int64_t ordinal) const;
  std::vector<TXiClientServeur_*> Tables(const TInfoType* type) const;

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
using TFonctionTransformation = uint32_t (*)(void* donnees, TXiClientServeur_* destination,
                                             uint32_t valeur, bool zeroAccepte, bool parIdent);

// A field of the owner table that references articles.
class TReferencement {
 public:
  TReferencement(TInfoChamp* champ, TXiClientServeur_* owner) : FChamp(champ), FOwner(owner) {}
  virtual ~TReferencement() = default;
  TReferencement(const TReferencement&) = delete;
  TReferencement& operator=(const TReferencement&) = delete;

  virtual bool EstValide(const void* enregistrement) const = 0;
  // The table the record's value designates (null: refers to nothing).
  virtual TXiClientServeur_* TableDestination(const void* enregistrement) const = 0;
  // The referenced article number (translated from an identifier when by ident).
  virtual uint32_t NumeroReference(const void* enregistrement) const = 0;
  virtual void Transformer(void* enregistrement, TFonctionTransformation fonction,
                           void* donnees) const = 0;
  virtual bool EstAutoReference() const = 0;
  // Registers the reference with its destinations' incoming references.
  virtual void Enregistrer() = 0;
  virtual bool MemeReference(const void* a, const void* b) const = 0;
  virtual std::vector<TXiClientServeur_*> TablesDestination() const = 0;
  // The owner's articles whose reference designates article `numero` of
  // `destination`, in index order; the article itself is left out when asked.
  virtual std::vector<uint32_t> ListeNumerosReferencant(TXiClientServeur_* destination,
                                                        uint32_t numero,
                                                        bool ignorerAutoReference) const = 0;
  virtual const TListeValInterdites* ValeursInterdites(const void* enregistrement) const = 0;
  virtual std::string DescriptionDestination() const = 0;
  // A destination table is going away.
  virtual void OublierDestination(TXiClientServeur_* table) = 0;

  std::string ToString() const;
  std::string ToStringAvecNumeros(const std::vector<uint32_t>& numeros) const;

  TInfoChamp* FChamp;
  TXiClientServeur_* FOwner;

 protected:
  virtual std::string Options() const { return {}; }
};

class TImplReferencement : public TReferencement {
 public:
  TImplReferencement(TInfoChamp* champ, TXiClientServeur_* owner, bool nullAutorise, bool parIdent,
                     int32_t nbChamps)
      : TReferencement(champ, owner),
        FNullAutorise(nullAutorise),
        FParIdent(parIdent),
        FNbChamps(nbChamps) {}

  bool EstValide(const void* enregistrement) const override;
  uint32_t NumeroReference(const void* enregistrement) const override;
  void Transformer(void* enregistrement, TFonctionTransformation fonction,
                   void* donnees) const override;
  std::vector<uint32_t> ListeNumerosReferencant(TXiClientServeur_* destination, uint32_t numero,
                                                bool ignorerAutoReference) const override;
  // Finds (or creates) the owner's index that leads with the referencing fields.
  void ChoisirIndexRecherche();

  bool FNullAutorise;
  bool FParIdent;
  TIndexComparaison_* FIndexRecherche_ = nullptr;
  int32_t FNbChamps;

 protected:
  uint32_t Valeur(const void* enregistrement) const;
  // Kind values (none for a simple reference) under which `destination` is referenced.
  virtual std::vector<int32_t> GenresVers(TXiClientServeur_* destination) const = 0;
  virtual TInfoChamp* ChampGenre() const { return nullptr; }
  std::string Options() const override;
};

class TReferencementSimple : public TImplReferencement {
 public:
  TReferencementSimple(TInfoChamp* champ, TXiClientServeur_* owner, TXiClientServeur_* dest,
                       bool nullAutorise, bool parIdent)
      : TImplReferencement(champ, owner, nullAutorise, parIdent, 1), FTableDest(dest) {}

  TXiClientServeur_* TableDestination(const void*) const override { return FTableDest; }
  bool EstAutoReference() const override;
  void Enregistrer() override;
  bool MemeReference(const void* a, const void* b) const override;
  std::vector<TXiClientServeur_*> TablesDestination() const override { return {FTableDest}; }
  const TListeValInterdites* ValeursInterdites(const void*) const override {
    return FValsInterdites.get();
  }
  std::string DescriptionDestination() const override;
  void OublierDestination(TXiClientServeur_* table) override;

  TXiClientServeur_* FTableDest;
  std::unique_ptr<TListeValInterdites> FValsInterdites;

 protected:
  std::vector<int32_t> GenresVers(TXiClientServeur_* destination) const override;
};

class TReferencementParGenre : public TImplReferencement {
 public:
  TReferencementParGenre(TInfoChamp* champ, TXiClientServeur_* owner, TInfoChamp* champGenre,
                         const TInfoType* typeGenre, std::vector<TXiClientServeur_*> tables,
                         bool nullAutorise, bool parIdent);

  TXiClientServeur_* TableDestination(const void* enregistrement) const override;
  bool EstAutoReference() const override;
  void Enregistrer() override;
  bool MemeReference(const void* a, const void* b) const override;
  std::vector<TXiClientServeur_*> TablesDestination() const override { return FTables; }
  const TListeValInterdites* ValeursInterdites(const void* enregistrement) const override;
  std::string DescriptionDestination() const override;
  void OublierDestination(TXiClientServeur_* table) override;

  TInfoChamp* FChampGenre;
  const TInfoType* FTypeInfoChampGenre;
  std::vector<TXiClientServeur_*> FTables;
  int32_t FMaxValGenre;
  std::vector<std::unique_ptr<TListeValInterdites>> FValsInterdites;

 protected:
  std::vector<int32_t> GenresVers(TXiClientServeur_* destination) const override;
  TInfoChamp* ChampGenre() const override { return FChampGenre; }
  uint8_t Genre(const void* enregistrement) const;
};

// Refusals of the client/server table layer.
CALVANE_EXCEPTION(EOperationImpossibleCS, Exception);

class EExceptionReferencementInvalide : public EOperationImpossibleCS {
  CALVANE_CLASSE(EExceptionReferencementInvalide, EOperationImpossibleCS)

 public:
  explicit EExceptionReferencementInvalide(std::vector<TReferencement*> references);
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
  explicit EExceptionCreationImpossible(const TCustomXi* table);
};

class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS {
  CALVANE_CLASSE(EExceptionReferencementArticleSurSuppression, EOperationImpossibleCS)

 public:
  EExceptionReferencementArticleSurSuppression(TXiClientServeur_* table, uint32_t numero);
  TXiClientServeur_* FTable;
  uint32_t FNumeroArticle;
  std::vector<TReferencement*> FReferencements;  // with the debug option
};

class TXiClientServeur_ : public TXiCourant, public virtual IXiClientServeur {
  CALVANE_CLASSE(TXiClientServeur_, TXiCourant)
  CALVANE_INTERFACES(TXiCourant, IXiClientServeur)

 public:
  explicit TXiClientServeur_(const TDescriptionArticle& description);
  ~TXiClientServeur_() override;

  // Declares the table's references; called by the base once every table exists.
  virtual void DeclarerReferencements();
  // Declares forbidden values; called once the predefined rows are known.
  virtual void DeclarerValeursInterdites();
  // 0 no identifier index, 1 unique, 2 non-unique.
  virtual int32_t GenreIndexIdent();

  // Resets the buffer to the default record before a stored row fills it.
  void PreparerEnregistrementLecture(void* tampon) override;

  // Checks the references; with a delegate, answers its number; else gives
  // the record the next identifier and creates it. Raises
  // EExceptionReferencementInvalide or EExceptionCreationImpossible.
  uint32_t Creer(const void* enregistrement) override;
  // Raises EExceptionArticleInexistant, EExceptionReferencementInvalide (for
  // the references that change), EExceptionModificationIdent or
  // EExceptionModificationImpossible.
  bool Modifier(uint32_t numero, const void* enregistrement) override;
  // Raises EExceptionReferencementArticleSurSuppression while the article is
  // referenced, EExceptionArticleInexistant for a number that is not live;
  // false when a hook refuses.
  bool Supprimer(uint32_t numero) override;

  // Identifiers.
  bool AIdent() const { return FOffsetIdent >= 0; }
  uint32_t NouvelIdent() { return ++FDernierIdent; }
  uint32_t DernierIdent() const { return FDernierIdent; }
  void SetDernierIdent(uint32_t valeur) { FDernierIdent = valeur; }
  uint32_t IdentDArticle(const void* enregistrement) const;
  void SetIdentArticle(void* enregistrement, uint32_t valeur) const;
  // 0 when none or when the table has no identifier index.
  uint32_t NumeroDIdent(uint32_t ident);
  // 0 when the number is not live.
  uint32_t IdentDeNumero(uint32_t numero) const;
  // 0 gives 0; a missing article raises EExceptionArticleInexistant.
  uint32_t NumeroDIdentOuErreur(uint32_t ident);
  uint32_t IdentDeNumeroOuErreur(uint32_t numero) const;
  TIndexComparaison_* IndexIdent() const { return FIndexIdent; }

  // References. A field name may designate several fields ("Notes[*]").
  void DeclarerReferencement(std::string_view nomChamp, TXiClientServeur_* destination,
                             bool zeroAccepte);
  void DeclarerReferencementParIdent(std::string_view nomChamp, TXiClientServeur_* destination,
                                     bool zeroAccepte);
  void DeclarerReferencementParGenre(const TInfoType* typeGenre, bool parIdent, bool zeroAccepte,
                                     std::string_view nomChampGenre,
                                     std::string_view nomChampNumero);
  void DeclarerValeurInterdite(std::string_view nomChamp, uint32_t valeur);
  void DeclarerValeurInterditeParGenre(std::string_view nomChamp, int32_t valeurGenre,
                                       uint32_t valeur);
  std::vector<TReferencement*> ReferencesInvalides(const void* enregistrement) const;
  void VerifierReferences(const void* enregistrement) const;

  // Who references an article; the article's references to itself are ignored.
  bool EstReference(uint32_t numero);
  bool EstReferenceDepuisTable(uint32_t numero, TXiClientServeur_* table);
  bool EstReferenceHorsTables(uint32_t numero, const std::vector<TXiClientServeur_*>& tables);
  int32_t NombreReferencements(uint32_t numero);
  std::vector<uint32_t> ArticlesReferencantDepuisTable(uint32_t numero, TXiClientServeur_* table);

  const std::vector<std::unique_ptr<TReferencement>>& ReferencesSortantes() const {
    return FReferencesSortantes;
  }
  const std::vector<TReferencement*>& ReferencesEntrantes() const { return FReferencesEntrantes; }
  void SetAssocParGenre(TAssocParGenreValeurEtTable* assoc) { FAssocParGenre = assoc; }
  TAssocParGenreValeurEtTable* AssocParGenre() const { return FAssocParGenre; }
  bool ZeroToujoursAutorise() const { return FZeroToujoursAutorise; }
  void SetZeroToujoursAutorise(bool valeur) { FZeroToujoursAutorise = valeur; }

  TRef<IPersistanceXi> GetDelegueModifications() override { return FDelegue; }
  void SetDelegueModifications(const TRef<IPersistanceXi>& delegue) override { FDelegue = delegue; }

 protected:
  // The identifier index over "Ident", not yet registered as a hook.
  virtual std::unique_ptr<TIndexComparaison_> CreerIndexIdent(bool unique);
  void AfterConstruction() override;
  void SauverEnTete(TEnTeteXi& entete) const override;
  void RestaurerEnTete(const TEnTeteXi& entete) override;

 private:
  friend class TReferencementSimple;
  friend class TReferencementParGenre;
  void DeclarerSimple(std::string_view nomChamp, TXiClientServeur_* destination, bool zeroAccepte,
                      bool parIdent);
  std::vector<TInfoChamp*> ChampsReference(std::string_view nomChamp);
  TReferencement* ReferenceSurChamp(std::string_view nomChamp, TInfoChamp* champ) const;
  void RetirerReferenceEntrante(TReferencement* reference);

  int32_t FOffsetIdent = -1;
  uint32_t FDernierIdent = 0;
  TIndexComparaison_* FIndexIdent = nullptr;
  void* FTamponIdent = nullptr;
  TAssocParGenreValeurEtTable* FAssocParGenre = nullptr;
  bool FZeroToujoursAutorise = false;
  std::vector<std::unique_ptr<TReferencement>> FReferencesSortantes;
  std::vector<TReferencement*> FReferencesEntrantes;
  TRef<IPersistanceXi> FDelegue;
};

}  // namespace calvane
