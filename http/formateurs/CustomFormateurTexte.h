#pragma once

#include <string>
#include <string_view>

#include "foundation/serialisation/Formateur.h"
#include "platform/texte/Encodages.h"

namespace calvane {

// Base of the formatters that write values as text tokens: booleans "true"/"false", integers
// in decimal, reals in their shortest form with "." whatever the system, dates
// "yyyy-mm-ddThh:nn:ss", GUIDs with braces, enumerations by value name. Each token goes
// through EcrireJeton; the header is put before the first token of an empty stream.
class TCustomFormateurTexte : public TCustomFormateur {
  CALVANE_CLASSE(TCustomFormateurTexte, TCustomFormateur)

 public:
  TCustomFormateurTexte(TypeEncodage AEncodage, std::string AEntete, bool ALeverExceptions,
                        TStream& AFlux);

  // The bytes written; 0 for an empty text; -1 for a short write when not raising.
  virtual int32_t EcrireJeton(std::string_view ATexte);
  // Base: reads nothing and answers 0.
  virtual int32_t LireJeton(std::string& ATexte);

  int32_t EcrireBoolean(bool AValeur) override;
  using IFormatterTypesSimples::LireBoolean;
  int32_t LireBoolean(uint8_t& AValeur) override;
  int32_t EcrireChar(char16_t AValeur) override;
  int32_t LireChar(char16_t& AValeur) override;
  int32_t EcrireShortInt(int8_t AValeur) override { return EcrireEntier(AValeur); }
  int32_t LireShortInt(int8_t& AValeur) override { return LireEntier(AValeur); }
  int32_t EcrireSmallInt(int16_t AValeur) override { return EcrireEntier(AValeur); }
  int32_t LireSmallInt(int16_t& AValeur) override { return LireEntier(AValeur); }
  int32_t EcrireInteger(int32_t AValeur) override { return EcrireEntier(AValeur); }
  int32_t LireInteger(int32_t& AValeur) override { return LireEntier(AValeur); }
  int32_t EcrireInt64(int64_t AValeur) override { return EcrireEntier(AValeur); }
  int32_t LireInt64(int64_t& AValeur) override { return LireEntier(AValeur); }
  int32_t EcrireByte(uint8_t AValeur) override { return EcrireEntier(AValeur); }
  int32_t LireByte(uint8_t& AValeur) override { return LireEntier(AValeur); }
  int32_t EcrireWord(uint16_t AValeur) override { return EcrireEntier(AValeur); }
  int32_t LireWord(uint16_t& AValeur) override { return LireEntier(AValeur); }
  int32_t EcrireCardinal(uint32_t AValeur) override { return EcrireEntier(AValeur); }
  int32_t LireCardinal(uint32_t& AValeur) override { return LireEntier(AValeur); }
  int32_t EcrireSingle(float AValeur) override;
  int32_t LireSingle(float& AValeur) override;
  int32_t EcrireDouble(double AValeur) override;
  int32_t LireDouble(double& AValeur) override;
  int32_t EcrireExtended(Extended AValeur) override;
  int32_t LireExtended(Extended& AValeur) override;
  int32_t EcrireDateTime(TDateTime AValeur) override;
  int32_t LireDateTime(TDateTime& AValeur) override;
  int32_t EcrireString(std::string_view AValeur) override { return EcrireJeton(AValeur); }
  int32_t LireString(std::string& AValeur) override { return LireJeton(AValeur); }
  int32_t EcrireGUID(const TGUID& AValeur) override { return EcrireJeton(AValeur.Texte()); }
  int32_t LireGUID(TGUID& AValeur) override;
  int32_t EcrireDonnee(const void* AValeur, const TInfoType& AType) override;
  int32_t LireDonnee(void* AValeur, const TInfoType& AType) override;
  // Text tokens have no sections.
  int32_t DebutEcritureSection(std::string_view) override { return 0; }
  int32_t DebutLectureSection(std::string_view) override { return 0; }
  int32_t FinEcritureSection() override { return 0; }
  int32_t FinLectureSection() override { return 0; }

  const std::string& Entete() const { return FEntete; }
  TypeEncodage Encodage() const { return FEncodage; }

 private:
  template <class T>
  int32_t EcrireEntier(T AValeur) {
    return EcrireJeton(std::to_string(AValeur));
  }
  template <class T>
  int32_t LireEntier(T& AValeur);
  int32_t LireReel(Extended& AValeur, bool& ALu);

  TypeEncodage FEncodage;
  std::string FEntete;
};

}  // namespace calvane
