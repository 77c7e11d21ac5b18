/*
 * Gives tests a small pair of linked tables in two forms. In memory, a pupil refers to its class
 * by NumeroClasse; in a stored row, by the class's Ident. The TRuz classes sit between the two:
 * converting an article fills the row members that EcrireLigne then sends, and LireLigne fills the
 * same members before they are converted back. TBaseStockeeEssai owns the four tables and answers
 * for the stored ones by name.
 */
#pragma once

// Two client/server tables (classes, and pupils referencing a class) with
// their stored tables, shared by the tests of the stored tables and by the
// fuzz entries that read stored rows and command packets.

#include <boost/describe.hpp>
#include <map>
#include <memory>
#include <string>

#include "foundation/stockage/CommandeModification.h"
#include "foundation/stockage/ConversionReferences.h"
#include "foundation/stockage/RuzXiClientServeur.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane::essai {

struct TypeClasseStockee {
  uint32_t Ident;
  std::string Nom;
};
// The described names are the ones used as text elsewhere: the index on "Nom" and the reference on
// "NumeroClasse" name fields of these records.
BOOST_DESCRIBE_STRUCT(TypeClasseStockee, (), (Ident, Nom))

struct TypeEleveStocke {
  uint32_t Ident;
  std::string Nom;
  uint32_t NumeroClasse;
};
BOOST_DESCRIBE_STRUCT(TypeEleveStocke, (), (Ident, Nom, NumeroClasse))

class TXiClasse : public TXiClientServeur<TypeClasseStockee> {
  CALVANE_CLASSE(TXiClasse, TXiClientServeur<TypeClasseStockee>)

 public:
  TXiClasse() { FParNom = CreerIndex(true, {"Nom"}); }
  TIndex* FParNom;
};

class TXiEleve : public TXiClientServeur<TypeEleveStocke> {
  CALVANE_CLASSE(TXiEleve, TXiClientServeur<TypeEleveStocke>)

 public:
  // Keeps a reference to the classes, so that table must outlive this one.
  explicit TXiEleve(TXiClasse& AClasses) : FClasses(AClasses) {}
  // The constructor does not call this, so whoever creates the table must do so, as
  // TBaseStockeeEssai does before it makes the stored tables.
  void DeclarerReferencements() override { DeclarerReferencement("NumeroClasse", &FClasses, true); }
  TXiClasse& FClasses;
};

// A row (Ident, Nom) of classes.
class TRuzClasse : public TRuzXiClientServeur_ {
  CALVANE_CLASSE(TRuzClasse, TRuzXiClientServeur_)

 public:
  // AChiffre only sets what EstChiffre answers, which lets a test choose between the two ways of
  // storing the same row.
  TRuzClasse(TXiClasse* AXi, bool AChiffre = false, bool ADetache = false)
      : TRuzXiClientServeur_("CLASSE", {1, 0}, AXi, ADetache), FChiffreEssai(AChiffre) {}

 protected:
  bool EstChiffre() override { return FChiffreEssai; }
  // Order and types here must match LireLigne exactly, as nothing in the row tells one field from
  // the next.
  void EcrireLigne(IFormatter& AFormateur) override {
    AFormateur.EcrireLongWord(FLigne.Ident);
    AFormateur.EcrireString(FLigne.Nom);
  }
  void LireLigne(IFormatter& AFormateur) override {
    AFormateur.LireLongWord(FLigne.Ident);
    AFormateur.LireString(FLigne.Nom);
  }
  // Row and article have the same type, so a plain assignment is enough and the error is left
  // untouched.
  void ConvertirRuzVersArticle(void* AArticle, TRef<IErreur>&, uint8_t) override {
    *static_cast<TypeClasseStockee*>(AArticle) = FLigne;
  }
  void ConvertirArticleVersRuz(const void* AArticle, TRef<IErreur>&, uint32_t) override {
    FLigne = *static_cast<const TypeClasseStockee*>(AArticle);
  }

 private:
  bool FChiffreEssai;
  TypeClasseStockee FLigne{};
};

// A pupil's row holds the Ident of its class (mandatory), not its number.
class TRuzEleve : public TRuzXiClientServeur_ {
  CALVANE_CLASSE(TRuzEleve, TRuzXiClientServeur_)

 public:
  // Needs the classes as well as its own table, because both conversions look up the class there.
  TRuzEleve(TXiEleve* AXi, TXiClasse* AClasses)
      : TRuzXiClientServeur_("ELEVE", {1, 0}, AXi), FClasses(AClasses), FEleves(AXi) {}

 protected:
  void EcrireLigne(IFormatter& AFormateur) override {
    // The row goes through these members and not through an article, since its third field is the
    // class's Ident.
    AFormateur.EcrireLongWord(FIdent);
    AFormateur.EcrireString(FNom);
    AFormateur.EcrireLongWord(FIdentClasse);
  }
  void LireLigne(IFormatter& AFormateur) override {
    AFormateur.LireLongWord(FIdent);
    AFormateur.LireString(FNom);
    AFormateur.LireLongWord(FIdentClasse);
  }
  void ConvertirRuzVersArticle(void* AArticle, TRef<IErreur>& AErreur, uint8_t) override {
    auto& eleve = *static_cast<TypeEleveStocke*>(AArticle);
    eleve.Ident = FIdent;
    eleve.Nom = FNom;
    // Turns the stored Ident into the class's number in FClasses. AErreur is handed on, so a
    // failed lookup can be reported to the caller.
    eleve.NumeroClasse = NumeroDepuisIdent(FClasses, FIdentClasse, true, FEleves, AErreur);
  }
  void ConvertirArticleVersRuz(const void* AArticle, TRef<IErreur>& AErreur, uint32_t) override {
    const auto& eleve = *static_cast<const TypeEleveStocke*>(AArticle);
    FIdent = eleve.Ident;
    FNom = eleve.Nom;
    // The opposite step: the number valid in memory becomes the Ident that is stored.
    FIdentClasse = IdentDepuisNumero(FClasses, eleve.NumeroClasse, true, FEleves, AErreur);
  }

 private:
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  uint32_t FIdent = 0;
  std::string FNom;
  uint32_t FIdentClasse = 0;
};

// The two tables and their stored tables; the stored data are found by name.
class TBaseStockeeEssai : public TObjetInterfacable, public virtual IContexteSerialisation {
  CALVANE_CLASSE(TBaseStockeeEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IContexteSerialisation)

 public:
  // The member initialisers have already created both tables when this body runs. The reference is
  // declared first, then the stored tables are built on raw pointers to them.
  explicit TBaseStockeeEssai(bool AChiffre = false) {
    FEleves->DeclarerReferencements();
    FRuzClasses = CreerPossede<TRuzClasse>(FClasses.get(), AChiffre);
    FRuzEleves = CreerPossede<TRuzEleve>(FEleves.get(), FClasses.get());
  }
  ~TBaseStockeeEssai() override {
    // The stored tables go before the tables they point to, pupils first.
    FRuzEleves.reset();
    FRuzClasses.reset();
  }

  TCustomRuzDonnee* GetRuzDonnee(const std::string& ANom) override {
    // These names must stay equal to the ones given to the stored tables' constructors. Another
    // name gives null, and the pointers returned remain owned by this object.
    if (ANom == "CLASSE") return FRuzClasses.get();
    if (ANom == "ELEVE") return FRuzEleves.get();
    return nullptr;
  }

  // Has to be declared before FEleves, whose initialiser dereferences it.
  std::unique_ptr<TXiClasse> FClasses = CreerPossede<TXiClasse>();
  std::unique_ptr<TXiEleve> FEleves = CreerPossede<TXiEleve>(*FClasses);
  std::unique_ptr<TRuzClasse> FRuzClasses;
  std::unique_ptr<TRuzEleve> FRuzEleves;
};

}  // namespace calvane::essai
