#include "web/fichiers/ProtectionCRCFichierRessource.h"

#include <array>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Hachage.h"
#include "foundation/texte/Hexa.h"

namespace calvane {

namespace {

std::array<uint8_t, 32> EmpreinteCRC32Protege(uint32_t ACRC32) {
  std::string texte = std::to_string(ACRC32);
  texte += TProtectionCRCFichierRessource::KSel;
  return HacherChaineSHA256(texte);
}

}  // namespace

std::string TProtectionCRCFichierRessource::CalculerCRC32Protege(uint32_t ACRC32) {
  return HexaDepuisOctets32(EmpreinteCRC32Protege(ACRC32));
}

bool TProtectionCRCFichierRessource::ComparerCRC32Protege(std::string_view ADeclare,
                                                          uint32_t ACRC32) {
  std::array<uint8_t, 32> declare{};
  if (!HexaVersOctetsSansErreur(ADeclare, declare.data(), declare.size()))
    throw EConvertError("Valeur héxadécimale incorrecte");
  return declare == EmpreinteCRC32Protege(ACRC32);
}

}  // namespace calvane
