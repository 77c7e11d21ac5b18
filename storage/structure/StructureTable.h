#pragma once

// The description of a table as an SQL table, for one SQL dialect: typed
// fields that give their declaration and their value as an SQL literal,
// indexes, a primary key; and the values of one row, by field name.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/collections/ArrayOfObject.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

enum TypeFormatSpecifiqueSQL : uint8_t { FSSQL_Aucun = 0, FSSQL_MySQL = 1, FSSQL_Oracle = 2 };

class TStructureChamp : public TObjetInterfacable {
  CALVANE_CLASSE(TStructureChamp, TObjetInterfacable)

 public:
  explicit TStructureChamp(std::string ANom) : FNom(std::move(ANom)) {}

  const std::string& Nom() const { return FNom; }
  TypeFormatSpecifiqueSQL FormatSQL() const { return FFormatSQLST; }
  void SetFormatSQL(TypeFormatSpecifiqueSQL AFormat) { FFormatSQLST = AFormat; }
  bool NullInterdit() const { return FNullInterdit; }
  void SetNullInterdit(bool AValeur) { FNullInterdit = AValeur; }

  // The SQL type, followed by " NOT NULL" when null is refused.
  std::string GetDeclaration() const;
  // The value as an SQL literal.
  virtual std::string GetValeur() const = 0;

  // Each kind of field keeps the values of its own type and ignores the others.
  // A literal is a text, not the Boolean it would otherwise convert to.
  void SetValeur(const char* AValeur) { SetValeur(std::string(AValeur)); }
  virtual void SetValeur(const std::string& AValeur) { (void)AValeur; }
  virtual void SetValeur(uint32_t AValeur) { (void)AValeur; }
  virtual void SetValeur(int32_t AValeur) { (void)AValeur; }
  virtual void SetValeurDate(TDateTime AValeur) { (void)AValeur; }
  virtual void SetValeur(bool AValeur) { (void)AValeur; }
  virtual void SetValeur(const TypeDomaine& AValeur) { (void)AValeur; }
  virtual void SetValeur(const std::vector<int32_t>& AValeur) { (void)AValeur; }

 protected:
  virtual std::string TypeSQL() const = 0;

  std::string FNom;
  TypeFormatSpecifiqueSQL FFormatSQLST = FSSQL_Aucun;
  bool FNullInterdit = false;
};

class TStructureChampChaine : public TStructureChamp {
  CALVANE_CLASSE(TStructureChampChaine, TStructureChamp)

 public:
  TStructureChampChaine(std::string ANom, int32_t ATaille)
      : TStructureChamp(std::move(ANom)), FTaille(ATaille) {}

  std::string GetValeur() const override;
  using TStructureChamp::SetValeur;
  // Keeps the first FTaille characters; in the Oracle dialect a CR LF
  // becomes the two characters backslash and n.
  void SetValeur(const std::string& AValeur) override;

 protected:
  std::string TypeSQL() const override;

 private:
  int32_t FTaille;
  std::string FValeurChaine;
};

class TStructureChampCardinal : public TStructureChamp {
  CALVANE_CLASSE(TStructureChampCardinal, TStructureChamp)

 public:
  using TStructureChamp::TStructureChamp;
  std::string GetValeur() const override { return std::to_string(FValeur); }
  using TStructureChamp::SetValeur;
  void SetValeur(uint32_t AValeur) override { FValeur = AValeur; }

 protected:
  std::string TypeSQL() const override {
    return FFormatSQLST == FSSQL_MySQL ? "INTEGER UNSIGNED" : "INTEGER";
  }

 private:
  uint32_t FValeur = 0;
};

class TStructureChampInteger : public TStructureChamp {
  CALVANE_CLASSE(TStructureChampInteger, TStructureChamp)

 public:
  using TStructureChamp::TStructureChamp;
  std::string GetValeur() const override { return std::to_string(FValeur); }
  using TStructureChamp::SetValeur;
  void SetValeur(int32_t AValeur) override { FValeur = AValeur; }

 protected:
  std::string TypeSQL() const override { return "INTEGER"; }

 private:
  int32_t FValeur = 0;
};

// An index over fields it does not own.
class TStructureIndex : public TObjetInterfacable {
  CALVANE_CLASSE(TStructureIndex, TObjetInterfacable)

 public:
  TStructureIndex(std::string ANom, std::vector<TStructureChamp*> AChamps, bool AUnique)
      : FNom(std::move(ANom)), FChamps(std::move(AChamps)), FUnique(AUnique) {}
  const std::string& Nom() const { return FNom; }
  bool Unique() const { return FUnique; }
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
  TStructureChamp* GetChamp(int32_t AIndice) const { return FChamps.at(AIndice); }

 private:
  std::string FNom;
  std::vector<TStructureChamp*> FChamps;
  bool FUnique;
};

// A primary key over fields it does not own.
class TStructureContraintePK : public TObjetInterfacable {
  CALVANE_CLASSE(TStructureContraintePK, TObjetInterfacable)

 public:
  TStructureContraintePK(std::string ANom, std::vector<TStructureChamp*> AChamps)
      : FNom(std::move(ANom)), FChamps(std::move(AChamps)) {}
  const std::string& Nom() const { return FNom; }
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
  TStructureChamp* GetChamp(int32_t AIndice) const { return FChamps.at(AIndice); }

 private:
  std::string FNom;
  std::vector<TStructureChamp*> FChamps;
};

// One table: it owns its fields, indexes and primary key, each freed once.
class TStructureTable {
 public:
  explicit TStructureTable(TypeFormatSpecifiqueSQL AFormat = FSSQL_Aucun);

  const std::string& Nom() const { return FNom; }
  void SetNom(std::string ANom) { FNom = std::move(ANom); }
  TypeFormatSpecifiqueSQL FormatSQL() const { return FFormatSQL; }

  // Appends the field, which takes the table's dialect.
  TStructureChamp* AjouterChamp(std::unique_ptr<TStructureChamp> AChamp);
  TStructureIndex* AjouterIndex(std::unique_ptr<TStructureIndex> AIndex);
  // Replaces (and frees) the previous key.
  void SetContraintePK(std::unique_ptr<TStructureContraintePK> AContrainte) {
    FContraintePK = std::move(AContrainte);
  }

  int32_t NombreChamps() const { return FChamps.Nombre(); }
  TStructureChamp* GetChamp(int32_t AIndice) const;
  // Null when the table has no field of that name.
  TStructureChamp* ChampParNom(const std::string& ANom) const;
  int32_t NombreIndex() const { return FIndex.Nombre(); }
  TStructureIndex* GetIndex(int32_t AIndice) const;
  TStructureContraintePK* ContraintePK() const { return FContraintePK.get(); }

 private:
  std::string FNom;
  TArrayOfObject FChamps;
  TArrayOfObject FIndex;
  TypeFormatSpecifiqueSQL FFormatSQL;
  std::unique_ptr<TStructureContraintePK> FContraintePK;
};

// The values of one row: the fields of a description, found by name.
class TValeursStructure {
 public:
  explicit TValeursStructure(const TStructureTable& AStructure);
  // Null for a name the description does not hold.
  TStructureChamp* GetChamp(const std::string& ANom) const;

 private:
  std::map<std::string, TStructureChamp*> FChamps;
};

}  // namespace calvane
