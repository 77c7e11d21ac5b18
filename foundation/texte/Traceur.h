#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/serialisation/Flux.h"
#include "foundation/texte/Format.h"

namespace calvane {

// Writes an indented, optionally numbered and time-stamped UTF-8 text into a file
// (or into memory when no file can be used) and tells a listener of every line.
// Base of the structured tracers that write paragraphs and attributes. Each
// operation answers the text that it wrote.
class TCustomTraceur {
 public:
  using TypeEvenementTrace = std::function<void(TCustomTraceur&, const std::string& ALigne)>;

  // With a name, the file is opened for writing with others denied writing and
  // traces go to its end (it is created when missing); when that fails, and
  // without a name, traces go to memory.
  explicit TCustomTraceur(const std::string& ANomFichier = {});
  virtual ~TCustomTraceur() = default;
  TCustomTraceur(const TCustomTraceur&) = delete;
  TCustomTraceur& operator=(const TCustomTraceur&) = delete;

  // Traces the name; the type is ignored here.
  virtual std::string TracerDebutParagraphe(int32_t ATypeParagraphe, const std::string& ANom);
  // Nothing is written for an inactive tracer or an empty text.
  virtual std::string TracerChaine(const std::string& ATexte);
  // Formats with Formater (a bad format raises EConvertError), then as above.
  virtual std::string TracerChaine(std::string_view AFormat,
                                   std::initializer_list<TArgumentFormat> AArguments);
  // Writes nothing here.
  virtual std::string TracerFinParagraphe(int32_t ATypeParagraphe);
  // Traces name + " = " + value.
  virtual std::string TracerAttribut(const std::string& ANom, const std::string& AValeur);

  bool Actif() const { return FActif; }
  void SetActif(bool AActif) { FActif = AActif; }
  int32_t Indentation() const { return FIndentation; }
  void SetIndentation(int32_t AIndentation) { FIndentation = AIndentation < 0 ? 0 : AIndentation; }
  int32_t TailleIndent() const { return FTailleIndent; }
  void SetTailleIndent(int32_t ATaille) {
    FTailleIndent = ATaille < 1 ? 1 : (ATaille > 8 ? 8 : ATaille);
  }
  bool AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
  void SetAvecNumerosDeLigne(bool AValeur) { FAvecNumerosDeLigne = AValeur; }
  bool AvecDateEtHeure() const { return FAvecDateEtHeure; }
  void SetAvecDateEtHeure(bool AValeur) { FAvecDateEtHeure = AValeur; }
  void SetOnTraceChangeEvent(TypeEvenementTrace AEvenement) {
    FOnTraceChangeEvent = std::move(AEvenement);
  }

  // The stream written to (a file stream, or a memory stream).
  TStream& Flux() { return *FStream; }

 private:
  bool FActif = true;
  int32_t FIndentation = 0;
  int32_t FTailleIndent = 2;
  std::unique_ptr<TStream> FStream;
  int32_t FLigneCourante = 0;
  bool FAvecNumerosDeLigne = false;
  bool FAvecDateEtHeure = false;
  TypeEvenementTrace FOnTraceChangeEvent;
};

// Local time of now as "dd/mm/yy hh:nn:ss" (AAvecSiecleEtMillisecondes:
// "dd/mm/yyyy hh:nn:ss:zzz").
std::string DateHeureLocaleTrace(bool AAvecSiecleEtMillisecondes);

}  // namespace calvane
