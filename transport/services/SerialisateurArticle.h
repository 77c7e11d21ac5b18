#pragma once

// A whole row of a table as a parameter: it travels in the row form of the
// table's stored table, its references as Idents, so that a copy of the base
// that numbers the rows otherwise reads the same row.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/invocation/SerialisateurParametreRaw.h"
#include "foundation/xi/CustomXi.h"

namespace calvane {

class TRuzXiClientServeur_;
class TXiClientServeur_;

// One record of the table, built and ended by the table's record operations;
// it does not need the table to outlive it.
class TConteneurArticle : public TConteneurParametre {
 public:
  TConteneurArticle(std::string ANom, const TDescriptionArticle& ADescription);
  ~TConteneurArticle() override;

 private:
  TDescriptionArticle FDescription;
  void* FArticle;
};

class TSerialisateurArticle : public TSerialisateurParametreRaw {
  CALVANE_OBJET_SERIALISABLE(TSerialisateurArticle, TSerialisateurParametreRaw)

 public:
  TSerialisateurArticle() = default;
  explicit TSerialisateurArticle(TRuzXiClientServeur_& ARuzTable);

  TXiClientServeur_* Table() const { return FTable; }
  TRuzXiClientServeur_* RuzTable() const { return FRuzTable; }
  const std::string& NomRuzTable() const { return FNomRuzTable; }

  std::unique_ptr<TConteneurParametre> CreerConteneur(const std::string& ANom) override;
  // The table's record copy and initialisation.
  void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
  void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
  // Every row takes at least one byte.
  int64_t TailleMinimaleFlux(bool) override { return 1; }
  bool Compatible(const TTypeParametre& AType) const override;
  // The row writer and reader of the stored table, or of the call's base's table of that name
  // when the description was read without it.
  int32_t EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  int32_t LireValeur(void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;

  // The raw serialiser's data, then the stored table's name; reading takes the
  // stored table of that name from the formatter's base.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void SerialiserPourTrace(IFormatter& AFormateur) override;

 private:
  // The memory operations run where the description was made, its table bound.
  TRuzXiClientServeur_& RuzTableRequise() const;
  // The table the value is written from or read into: the bound one, or the call's base's table
  // of that name, refused unless its rows have the local value's size.
  TRuzXiClientServeur_& RuzTablePourValeur(IFormatter& AFormateur) const;

  TXiClientServeur_* FTable = nullptr;
  TRuzXiClientServeur_* FRuzTable = nullptr;
  std::string FNomRuzTable;
};

// The parameter AParametre of method AMethode travels as a whole row of
// ARuzTable's table; false when the description has no such method or parameter.
bool DeclarerSerialisateurArticle(IInfoServiceInvocable& ADescription, std::string_view AMethode,
                                  std::string_view AParametre, TRuzXiClientServeur_& ARuzTable);

void EnregistrerSerialisateursArticle();

}  // namespace calvane
