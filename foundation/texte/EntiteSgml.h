#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace calvane {

// Two-way table between characters and their named entities ("&lt;"), and the
// conversion of texts between named entities and numeric references ("&#60;").
// Entity names are compared exactly (case-sensitive). Failures raise
// EConvertError.
class TEntitesSgml {
 public:
  // The four entities common to SGML and HTML: &quot; &amp; &lt; &gt;
  TEntitesSgml();
  virtual ~TEntitesSgml() = default;

  // Adds or replaces the pair in both directions; AValeur includes "&" and ";".
  void SetVal(uint32_t ACaractere, const std::string& AValeur);

  // The entity of the character, else its numeric reference "&#233;".
  std::string EntiteDuCaractere(char32_t ACaractere) const;
  // The code of a named entity ("&lt;" gives 60); false when unknown.
  bool CodeDeLEntite(std::string_view AEntite, uint32_t& ACode) const;

  // Every named entity replaced by its numeric reference; numeric references kept.
  std::string RemplacerNomsEntitesParCodes(std::string_view AChaine) const;
  // Every numeric reference whose code has a named entity replaced by that entity.
  std::string RemplacerCodesEntitesParNoms(std::string_view AChaine) const;

 private:
  std::map<uint32_t, std::string> FDict;
  std::map<std::string, uint32_t, std::less<>> FRevDict;
};

// Adds &apos; for XML.
class TEntitesXml : public TEntitesSgml {
 public:
  TEntitesXml();
};

// Reads the digits of a numeric reference (between "&#" and ";") with the
// run-time's integer syntax: decimal, or hexadecimal after "$", "x" or "0x".
// False unless the value lies in 0..65535.
bool LireCodeEntite(std::string_view AChiffres, uint32_t& ACode);

}  // namespace calvane
