#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/texte/Format.h"
#include "shared/journaux/Storage.h"

namespace calvane {

// Composes lines from texts and values with chained calls, each line starting with the
// pending prefixes, and hands the text to its storage.
class TLogger {
 public:
  explicit TLogger(std::unique_ptr<TTextStorage> AStorage);
  virtual ~TLogger() = default;
  TLogger(const TLogger&) = delete;
  TLogger& operator=(const TLogger&) = delete;

  TLogger& Clear();
  TLogger& ad(std::string_view AStr);
  TLogger& ad(const char* AStr) { return ad(std::string_view(AStr)); }
  TLogger& ad(const std::string& AStr) { return ad(std::string_view(AStr)); }
  TLogger& ad(double AVal);
  TLogger& ad(uint16_t AVal);
  TLogger& ad(int32_t AVal);
  TLogger& ad(uint32_t AVal);
  TLogger& ad(bool AVal);
  TLogger& ad_();
  template <class T>
  TLogger& ad_(const T& AVal) {
    return ad(AVal).ad_();
  }
  TLogger& adln();
  template <class T>
  TLogger& adln(const T& AVal) {
    return ad(AVal).adln();
  }
  TLogger& adfln(std::string_view AFormatString, std::initializer_list<TArgumentFormat> AArgs);

  void PushPrefixe(std::string_view APrefixe);
  void PopPrefixe();

  TTextStorage& Storage() { return *FStorage; }

 private:
  void EcrirePrefixes();

  bool FPrefixWritten = false;
  std::unique_ptr<TTextStorage> FStorage;
  std::vector<std::string> FPrefixes;
};

// The one logger that drops everything.
TLogger& NilLogger();

}  // namespace calvane
