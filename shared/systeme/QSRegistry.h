#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace calvane {

class TMagasinCles;

// Roots of the registry, each a file of the key store.
enum TypeRacineRegistre : uint32_t {
  HKEY_CURRENT_USER = 0x80000001u,
  HKEY_LOCAL_MACHINE = 0x80000002u,
};

// A small accessor of the registry: one current key, string values.
class TQSRegistry {
 public:
  explicit TQSRegistry(TypeRacineRegistre ARacine = HKEY_CURRENT_USER);
  ~TQSRegistry();

  // Opens the key (a trailing backslash added when missing), creating it when
  // absent; a root other than 0 changes the root first.
  void SetBase(const std::string& ABase, uint32_t ARootKey = 0);
  // The same without creating; answers whether the key was opened.
  bool SetBaseSiExiste(const std::string& ABase, uint32_t ARootKey = 0);
  void SetKey(const std::string& AKey, const std::string& AValue);
  // Empty when the value or the key is absent.
  std::string GetKey(const std::string& AKey) const;
  const std::string& CleCourante() const { return FCle; }

 private:
  void ChangerRacine(uint32_t ARootKey);
  std::unique_ptr<TMagasinCles> FMagasin;
  std::string FCle;
  bool FOuverte = false;
};

// The activation level of the trace of that name: the value ANomValeur of the current user's
// key "Software\Quelm Sorbalint\Traces", read as a decimal integer; 0 (no trace) when the key
// or the value is absent or unreadable.
int32_t NiveauTraceRegistre(const std::string& ANomValeur);

}  // namespace calvane
