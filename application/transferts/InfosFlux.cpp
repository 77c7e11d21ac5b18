/*
 * Writes and reads the stream descriptions field by field, with no tags between the fields, so
 * each reader must follow its writer's order exactly. Descriptions of a base start with the
 * inherited compression flag, then add their own fields; the user parameters leave that flag out.
 * Counts, lengths and the base kind come from the peer and are checked before they size a
 * container or become an enum value, and a refused value raises EReadError.
 */
#include "application/transferts/InfosFlux.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/Formateur.h"

namespace calvane {

namespace {

// The count goes first because the reader sizes its list from it. The bound of 4096 is not checked
// here: a longer list is written, then refused by LireTextes.
void EcrireTextes(IFormatter& AFormateur, const std::vector<std::string>& ATextes) {
  AFormateur.EcrireInteger(static_cast<int32_t>(ATextes.size()));
  for (const std::string& texte : ATextes) AFormateur.EcrireString(texte);
}

std::vector<std::string> LireTextes(IFormatter& AFormateur) {
  int32_t nombre = 0;
  AFormateur.LireInteger(nombre);
  // Tested before the allocation: 4096 passes, 4097 and -1 are refused.
  if (nombre < 0 || nombre > kNombreMaxTextesInfosFlux)
    throw EReadError("Description de flux : nombre de textes erroné");
  std::vector<std::string> textes(static_cast<size_t>(nombre));
  for (std::string& texte : textes) AFormateur.LireString(texte);
  return textes;
}

// Any non-zero byte counts as true.
bool LireBooleen(IFormatter& AFormateur) {
  uint8_t valeur = 0;
  AFormateur.LireBoolean(valeur);
  return valeur != 0;
}

}  // namespace

void TInfosFlux::Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) {
  AFormateur.EcrireBoolean(FSansCompression);
}

void TInfosFlux::Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) {
  FSansCompression = LireBooleen(AFormateur);
}

// The parent call comes first and writes the compression flag; the texts and the Boolean follow
// it. Deserialiser mirrors this order.
void TInfosExploitationFluxRuzBase::Serialiser(IFormatter& AFormateur,
                                               const TCustomFormatSerialisation& AFormat) {
  TInfosFluxRuzBase::Serialiser(AFormateur, AFormat);
  EcrireTextes(AFormateur, FTextes);
  AFormateur.EcrireBoolean(FDrapeau);
}

void TInfosExploitationFluxRuzBase::Deserialiser(IFormatter& AFormateur,
                                                 const TCustomFormatSerialisation& AFormat) {
  TInfosFluxRuzBase::Deserialiser(AFormateur, AFormat);
  FTextes = LireTextes(AFormateur);
  FDrapeau = LireBooleen(AFormateur);
}

void TInfosProductionFluxRuzBase::Serialiser(IFormatter& AFormateur,
                                             const TCustomFormatSerialisation& AFormat) {
  TInfosFluxRuzBase::Serialiser(AFormateur, AFormat);
  // The length is written even when it is zero, since the reader expects it; the bytes follow only
  // when there are some.
  AFormateur.EcrireInteger(static_cast<int32_t>(FEmpreintes.size()));
  if (!FEmpreintes.empty())
    AFormateur.EcrireOctets(FEmpreintes.data(), static_cast<int32_t>(FEmpreintes.size()));
  EcrireTextes(AFormateur, FDonneesFiltrees);
}

void TInfosProductionFluxRuzBase::Deserialiser(IFormatter& AFormateur,
                                               const TCustomFormatSerialisation& AFormat) {
  TInfosFluxRuzBase::Deserialiser(AFormateur, AFormat);
  int32_t taille = 0;
  AFormateur.LireInteger(taille);
  // The bound itself, 67108864 bytes, is still accepted.
  if (taille > kTailleMaxEmpreintesInfosFlux)
    throw EReadError("Description de flux : empreintes trop longues");
  FEmpreintes.clear();
  if (taille > 0) {
    // Read by pieces: the length alone never sizes the buffer.
    constexpr int32_t kMorceau = 64 * 1024;
    while (static_cast<int32_t>(FEmpreintes.size()) < taille) {
      // A length of 150000 gives pieces of 65536, 65536 and 18928; the buffer grows for the next
      // piece only after the previous one has been read.
      const int32_t morceau = std::min(kMorceau, taille - static_cast<int32_t>(FEmpreintes.size()));
      const size_t debut = FEmpreintes.size();
      FEmpreintes.resize(debut + static_cast<size_t>(morceau));
      // The address is worked out after the resize, which may have moved the storage.
      AFormateur.LireOctets(FEmpreintes.data() + debut, morceau);
    }
  }
  FDonneesFiltrees = LireTextes(AFormateur);
}

void TInfosFluxRuzBaseProduit::Serialiser(IFormatter& AFormateur,
                                          const TCustomFormatSerialisation& AFormat) {
  TInfosFluxRuzBase::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FEntete);
  AFormateur.EcrireBoolean(FFluxMinimal);
}

void TInfosFluxRuzBaseProduit::Deserialiser(IFormatter& AFormateur,
                                            const TCustomFormatSerialisation& AFormat) {
  TInfosFluxRuzBase::Deserialiser(AFormateur, AFormat);
  AFormateur.LireString(FEntete);
  FFluxMinimal = LireBooleen(AFormateur);
}

// The parent is not called, so the compression flag does not travel: an object read back keeps the
// value it was constructed with, false by default. Adding the flag on one side only would shift
// every field after it.
void TInfosFluxParametresUtilisateur::Serialiser(IFormatter& AFormateur,
                                                 const TCustomFormatSerialisation&) {
  AFormateur.EcrireByte(FGenreUtilisateur);
  AFormateur.EcrireCardinal(FIdentUtilisateur);
  AFormateur.EcrireCardinal(FIdentUtilisateurEtendu);
  AFormateur.EcrireByte(FProduit);
  AFormateur.EcrireByte(static_cast<uint8_t>(FGenreBase));
  AFormateur.EcrireString(FIdentifiantBase);
}

void TInfosFluxParametresUtilisateur::Deserialiser(IFormatter& AFormateur,
                                                   const TCustomFormatSerialisation&) {
  AFormateur.LireByte(FGenreUtilisateur);
  AFormateur.LireCardinal(FIdentUtilisateur);
  AFormateur.LireCardinal(FIdentUtilisateurEtendu);
  AFormateur.LireByte(FProduit);
  uint8_t genre = 0;
  AFormateur.LireByte(genre);
  // Checked while still a plain byte: 4 passes, 5 is refused. The upper test is enough because the
  // values run from 0 to 4 without a gap; a kind added after the last one needs this bound moved.
  // The fields read before it are already changed when this raises.
  if (genre > static_cast<uint8_t>(TypeGenreBaseDemandee::GBD_BaseSauvegarde))
    throw EReadError("Description de flux : genre de base inconnu");
  FGenreBase = static_cast<TypeGenreBaseDemandee>(genre);
  AFormateur.LireString(FIdentifiantBase);
}

// A new descendant needs its own line here, since declaring its parent does not declare it.
void EnregistrerInfosFlux() {
  TObjetSerialisable::DeclarerMetaInfo<TInfosFlux>();
  TObjetSerialisable::DeclarerMetaInfo<TInfosFluxRuzBase>();
  TObjetSerialisable::DeclarerMetaInfo<TInfosExploitationFluxRuzBase>();
  TObjetSerialisable::DeclarerMetaInfo<TInfosProductionFluxRuzBase>();
  TObjetSerialisable::DeclarerMetaInfo<TInfosFluxRuzBaseProduit>();
  TObjetSerialisable::DeclarerMetaInfo<TInfosFluxParametresUtilisateur>();
}

}  // namespace calvane
