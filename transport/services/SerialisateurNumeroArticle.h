#pragma once

// Row numbers are local to each copy of a base: a parameter that carries one
// travels as the row's Ident and arrives as the receiver's number of that row.

#include <cstdint>
#include <string>

#include "transport/services/SerialisateurParametreCardinal.h"

namespace calvane {

class TRuzXiClientServeur_;
class TXiClientServeur_;

class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
  CALVANE_OBJET_SERIALISABLE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)

 public:
  TSerialisateurNumeroArticle() = default;
  explicit TSerialisateurNumeroArticle(TRuzXiClientServeur_& ATable);

  TXiClientServeur_* Table() const { return FTable; }
  const std::string& NomTable() const { return FNomTable; }

  // 0 travels as 0; a number or an Ident without a row raises
  // EExceptionArticleInexistant.
  int32_t EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;
  int32_t LireValeur(void* AValeur, IFormatter& AFormateur, bool ASurPlace) override;

  // The stored table's name; reading takes the table of that name from the
  // formatter's base.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void SerialiserPourTrace(IFormatter& AFormateur) override;

 private:
  TXiClientServeur_* FTable = nullptr;
  std::string FNomTable;
};

// The parameter AParametre of method AMethode travels as a row number of ATable;
// false when the description has no such method or parameter.
bool DeclarerSerialisateurNumeroArticle(IInfoServiceInvocable& ADescription,
                                        std::string_view AMethode, std::string_view AParametre,
                                        TRuzXiClientServeur_& ATable);

void EnregistrerSerialisateursNumeroArticle();

}  // namespace calvane
