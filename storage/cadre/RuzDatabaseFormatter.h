#pragma once

// The base image: a 4-byte file head, the writer's product and version, a
// 48-byte base head, the PARAM block of the parameter records, one DATA block
// per stored datum and the CMD blocks of journalled commands. Every block
// carries its size; a block is read from a copy of its own bytes, so that no
// count inside it can reach past its end.

#include <cstdint>
#include <string>

#include "foundation/stockage/RuzFormatter.h"
#include "platform/texte/Encodages.h"

namespace calvane {

class TRuzBase;

// The first four bytes of a base image, read and written raw.
struct TypeEnteteRuzFichier {
  uint16_t Signature = 0;
  uint8_t VersionFichier = 0;
  uint8_t SousVersionFichier = 0;
};

// The 48-byte base head: the number of DATA blocks, the base's flags and its
// identifier as a short string (a length byte, then at most 38 characters in
// the ANSI code page, the rest zeros), then a filler byte.
struct TypeEnteteRuzBase {
  static constexpr int32_t kTaille = 48;
  static constexpr int32_t kLongueurMaxIdentifiant = 38;
  int32_t NombreRuzDonnees = 0;
  uint32_t Flags = 0;
  // Held as UTF-8; the short string is made when the head is written.
  std::string IdentifiantBase;

  void Ecrire(uint8_t (&AOctets)[kTaille]) const;
  static TypeEnteteRuzBase Lire(const uint8_t (&AOctets)[kTaille]);
};

// What a base gives its image for the PARAM block: its parameter records.
// A base without it writes an empty block and passes over the one it reads.
struct IParametresImageBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6B0C8E91-42D7-4E0A-9C35-1F7B2D84A6E3}");
  // AFormateur holds exactly the bytes of the block.
  virtual void LireParametresImage(IFormatter& AFormateur) = 0;
  virtual void EcrireParametresImage(IFormatter& AFormateur) = 0;
};

// What a formatter class of base images answers without reading a file.
struct TDescriptionFormatImage {
  uint16_t Signature = 0;
  uint8_t Produit = 0;
  TypeEncodage Encodage = TypeEncodage::UTF8;
  // The 48-byte base head is read and written, and the count of blocks checked.
  bool AvecEnteteBase = true;
  // The name under which a stored datum read from a file of that version is
  // looked up; null for no translation.
  std::string (*TraduireNom)(const std::string& ANom, const TypeVersion& AVersion) = nullptr;
};

// Reads and writes a base image block by block for the base that is its
// context (a TRuzBase). The file version written is 1.3.
class TRuzDatabaseFormatter : public TRuzFormatter {
  CALVANE_CLASSE(TRuzDatabaseFormatter, TRuzFormatter)

 public:
  static constexpr uint8_t kVersionFichier = 1;
  static constexpr uint8_t kSousVersionFichier = 3;

  TRuzDatabaseFormatter(TBinaryFormatter& AFormateur, const TDescriptionFormatImage& ADescription);

  // 1 with the version and the class's product, -1 with an empty version
  // when the head cannot be read. The stream position is kept.
  int32_t LireVersion(TypeVersion& AVersion, uint8_t& AProduit) override;

  void LireEnteteBase(TRef<IErreur>& AErreur) override;
  bool IlResteDesDonnees() override;
  void LireRuzDonnee(TCustomRuzDonnee*& ADonnee, TRef<IErreur>& AErreur) override;
  bool IlResteDesCommandes() override;
  void LireCommande(std::unique_ptr<TCommandeModification>& ACommande,
                    TRef<IErreur>& AErreur) override;
  void EcrireEnteteBase(TRef<IErreur>& AErreur) override;
  void EcrireRuzDonnee(TCustomRuzDonnee& ADonnee, TRef<IErreur>& AErreur) override;
  void EcrireCommande(TCommandeModification& ACommande, TRef<IErreur>& AErreur) override;

  // Strings in the class's text encoding; a count is bounded by the stream.
  int32_t EcrireString(std::string_view AValeur) override;
  int32_t LireString(std::string& AValeur) override;

  // The program named as the writer (by default the server's product and the
  // base's program version).
  void SetEcrivain(uint8_t AProduit, TypeVersion AVersion) {
    FProduitProgramme = AProduit;
    FVersionProgramme = std::move(AVersion);
    FEcrivainDonne = true;
  }

  const TypeEnteteRuzFichier& EnteteFichier() const { return FEnteteFichier; }
  const TypeEnteteRuzBase& EnteteBase() const { return FEnteteBase; }
  const TypeVersion& VersionLue() const { return FVersion; }
  uint8_t ProduitEcrivain() const { return FProduitEcrivain; }
  const TDescriptionFormatImage& Description() const { return FDescription; }

 private:
  // Steps 1 to 4 of the head: file head, product, version, base head.
  void LireEntetesFixes();
  void LireEntetesVersions(const uint8_t (&AFichier)[4]);
  void LireBlocProduitAncien();
  TRuzBase* Base();
  // Reserves a size, writes the content, fills the size in, even on failure.
  template <class F>
  void EcrireAvecTaille(F AContenu);

  TDescriptionFormatImage FDescription;
  TypeEnteteRuzFichier FEnteteFichier;
  TypeEnteteRuzBase FEnteteBase;
  TypeVersion FVersion;
  uint8_t FProduitEcrivain = 0;
  int32_t FNombreDonneesLues = 0;
  bool FEcrivainDonne = false;
  uint8_t FProduitProgramme = 0;
  TypeVersion FVersionProgramme;
};

// A string of a base image in an encoding: a 4-byte count, then the bytes. A
// count that the bytes left cannot hold raises EReadError before allocating.
int32_t LireChaineImage(TBinaryFormatter& AFormateur, TypeEncodage AEncodage, std::string& AValeur);
int32_t EcrireChaineImage(TBinaryFormatter& AFormateur, TypeEncodage AEncodage,
                          std::string_view AValeur);

// Declares the resource texts of the base image.
void EnregistrerRuzDatabaseFormatter();

}  // namespace calvane
