#include "shared/journaux/Logger.h"

#include <charconv>

namespace calvane {

TLogger::TLogger(std::unique_ptr<TTextStorage> AStorage) : FStorage(std::move(AStorage)) {
  if (!FStorage) FStorage = std::make_unique<TNilStorage>();
}

void TLogger::EcrirePrefixes() {
  if (FPrefixWritten) return;
  FPrefixWritten = true;
  for (const std::string& prefixe : FPrefixes) FStorage->ad(prefixe);
}

TLogger& TLogger::Clear() {
  FStorage->clear();
  FPrefixWritten = false;
  return *this;
}

TLogger& TLogger::ad(std::string_view AStr) {
  EcrirePrefixes();
  FStorage->ad(AStr);
  return *this;
}

TLogger& TLogger::ad(double AVal) {
  char tampon[64];
  const auto [fin, erreur] =
      std::to_chars(tampon, tampon + sizeof tampon, AVal, std::chars_format::general, 15);
  return ad(
      std::string_view(tampon, erreur == std::errc() ? static_cast<size_t>(fin - tampon) : 0));
}
TLogger& TLogger::ad(uint16_t AVal) {
  return ad(std::to_string(AVal));
}
TLogger& TLogger::ad(int32_t AVal) {
  return ad(std::to_string(AVal));
}
TLogger& TLogger::ad(uint32_t AVal) {
  return ad(std::to_string(AVal));
}
TLogger& TLogger::ad(bool AVal) {
  return ad(std::string_view(AVal ? "true" : "false"));
}

TLogger& TLogger::ad_() {
  EcrirePrefixes();
  FStorage->ad_();
  return *this;
}

TLogger& TLogger::adln() {
  EcrirePrefixes();
  FStorage->adln();
  FPrefixWritten = false;
  return *this;
}

TLogger& TLogger::adfln(std::string_view AFormatString,
                        std::initializer_list<TArgumentFormat> AArgs) {
  return ad(Formater(AFormatString, AArgs)).adln();
}

// The prefixes are written at the first write of the next line, so a line begun keeps the
// prefixes it started with.
void TLogger::PushPrefixe(std::string_view APrefixe) {
  FPrefixes.emplace_back(APrefixe);
}

void TLogger::PopPrefixe() {
  if (!FPrefixes.empty()) FPrefixes.pop_back();
}

TLogger& NilLogger() {
  static TLogger logger(std::make_unique<TNilStorage>());
  return logger;
}

}  // namespace calvane
