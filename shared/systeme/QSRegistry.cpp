#include "shared/systeme/QSRegistry.h"

#include <charconv>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/registre/MagasinCles.h"

namespace calvane {

namespace {

std::string FichierRacine(uint32_t ARacine) {
  return FichierRacineRegistre(ARacine == HKEY_LOCAL_MACHINE ? "machine" : "utilisateur");
}

std::string AvecBarreFinale(std::string ABase) {
  if (ABase.empty() || ABase.back() != '\\') ABase += '\\';
  return ABase;
}

}  // namespace

TQSRegistry::TQSRegistry(TypeRacineRegistre ARacine)
    : FMagasin(std::make_unique<TMagasinCles>(FichierRacine(ARacine))) {}

TQSRegistry::~TQSRegistry() = default;

void TQSRegistry::ChangerRacine(uint32_t ARootKey) {
  if (ARootKey != 0) FMagasin = std::make_unique<TMagasinCles>(FichierRacine(ARootKey));
}

void TQSRegistry::SetBase(const std::string& ABase, uint32_t ARootKey) {
  FOuverte = false;
  ChangerRacine(ARootKey);
  FCle = AvecBarreFinale(ABase);
  try {
    FMagasin->CreerCle(FCle);
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
  FOuverte = true;
}

bool TQSRegistry::SetBaseSiExiste(const std::string& ABase, uint32_t ARootKey) {
  FOuverte = false;
  ChangerRacine(ARootKey);
  FCle = AvecBarreFinale(ABase);
  try {
    FOuverte = FMagasin->CleExiste(FCle);
  } catch (const std::exception&) {
    FOuverte = false;
  }
  return FOuverte;
}

void TQSRegistry::SetKey(const std::string& AKey, const std::string& AValue) {
  if (!FOuverte) throw Exception("Clé de registre non ouverte");
  try {
    FMagasin->EcrireValeur(FCle, AKey, AValue);
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

std::string TQSRegistry::GetKey(const std::string& AKey) const {
  if (!FOuverte) return {};
  try {
    return FMagasin->LireValeur(FCle, AKey).value_or(std::string());
  } catch (const std::exception&) {
    return {};
  }
}

int32_t NiveauTraceRegistre(const std::string& ANomValeur) {
  try {
    TQSRegistry registre(HKEY_CURRENT_USER);
    if (!registre.SetBaseSiExiste("Software\\Quelm Sorbalint\\Traces")) return 0;
    const std::string texte = registre.GetKey(ANomValeur);
    int32_t niveau = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), niveau);
    return erreur == std::errc() && fin == texte.data() + texte.size() ? niveau : 0;
  } catch (const std::exception&) {
    // An unreadable store leaves the trace off.
    return 0;
  }
}

}  // namespace calvane
