#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/serialisation/Formateur.h"
#include "platform/texte/Encodages.h"

namespace calvane {

// Base of the formatters that write every value as a text token: Booleans as
// "true"/"false", integers in decimal, reals in their shortest text with "."
// as decimal separator, date-times as "yyyy-mm-ddThh:nn:ss", GUIDs with
// braces, texts as themselves. The header text goes before the first token of
// an empty stream. Reads take one token (LireJeton, which reads nothing here)
// and convert it back; a read that gets no token leaves its target unchanged,
// and so does a real read from a token that is no real.
class TCustomFormateurTexte : public TCustomFormateur {
  CALVANE_CLASSE(TCustomFormateurTexte, TCustomFormateur)

 public:
  int32_t EcrireBoolean(bool AValeur) override { return EcrireTexte(AValeur ? "true" : "false"); }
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
  int32_t EcrireString(std::string_view AValeur) override { return EcrireTexte(AValeur); }
  int32_t LireString(std::string& AValeur) override;
  int32_t EcrireGUID(const TGUID& AValeur) override { return EcrireTexte(AValeur.Texte()); }
  int32_t LireGUID(TGUID& AValeur) override;
  // Enumerations by the name of their value; other kinds as in the base.
  int32_t EcrireDonnee(const void* AValeur, const TInfoType& AType) override;
  int32_t LireDonnee(void* AValeur, const TInfoType& AType) override;
  int32_t DebutEcritureSection(std::string_view) override { return 0; }
  int32_t DebutLectureSection(std::string_view) override { return 0; }
  int32_t FinEcritureSection() override { return 0; }
  int32_t FinLectureSection() override { return 0; }

  // One token: nothing for an empty text (0); the header first when the stream
  // is at its start; the bytes written, or -1 on a short write when the
  // formatter does not raise.
  virtual int32_t EcrireTexte(std::string_view ATexte);
  // One token read; 0 and nothing here.
  virtual int32_t LireJeton(std::string& ATexte) {
    (void)ATexte;
    return 0;
  }

  const std::string& Entete() const { return FEntete; }
  TypeEncodage Encodage() const { return FEncodage; }

 protected:
  TCustomFormateurTexte(TypeEncodage AEncodage, std::unique_ptr<TStream> AFlux,
                        std::string AEntete);
  TCustomFormateurTexte(TypeEncodage AEncodage, TStream& AFlux, std::string AEntete);
  // On a stream that stays the caller's, raising errors or not.
  TCustomFormateurTexte(TypeEncodage AEncodage, std::string AEntete, bool ALeverExceptions,
                        TStream& AFlux);

  template <class T>
  int32_t EcrireEntier(T AValeur) {
    return EcrireTexte(std::to_string(AValeur));
  }
  template <class T>
  int32_t LireEntier(T& AValeur);
  int32_t LireJetonEntier(int64_t& AValeur, int64_t AMin, int64_t AMax);

 private:
  TypeEncodage FEncodage;
  std::string FEntete;
};

template <class T>
int32_t TCustomFormateurTexte::LireEntier(T& AValeur) {
  int64_t valeur = 0;
  const int32_t lu = LireJetonEntier(valeur, std::numeric_limits<T>::min(),
                                     static_cast<int64_t>(std::numeric_limits<T>::max()));
  if (lu > 0) AValeur = static_cast<T>(valeur);
  return lu;
}

}  // namespace calvane

namespace calvane {
// Start-up step of the unit: its resource strings.
void EnregistrerCustomFormateurTexte();
}  // namespace calvane
