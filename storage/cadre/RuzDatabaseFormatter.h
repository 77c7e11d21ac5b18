#pragma once

// The base image: a 4-byte file head, the writer's product and version, a
// 48-byte base head, the PARAM block of the parameter records, one DATA block
// per stored datum and the CMD blocks of journalled commands. Every block
// carries its size; a block is read from a copy of its own bytes, so that no
// count inside it can reach past its end.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzFormatter.h"
#include "platform/texte/Encodages.h"
#include "storage/cadre/EntetesRuzFichier.h"
#include "storage/cadre/SerialiseurArticle.h"
#include "storage/cadre/SqueletteRuzFichier.h"

namespace calvane {

class TRuzBase;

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

// A base image held whole in one stream: the skeleton of its blocks, and a
// filtered copy of it made from that skeleton.
struct IRuzFormatterMonoFichier : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5E2B7C14-9A3D-4F61-B8E0-27C4D91A6F35}");
  // The elements of the image from its start, their bytes split by
  // ADecoupeur when one is given; blocks are passed over, not read. The
  // stream position is kept, also when the image is refused.
  virtual std::unique_ptr<TSqueletteRuzFichier> ConstruireSquelette(
      IDecoupeurDonneesBrutes* ADecoupeurDonneesBrutes) = 0;
  // Writes into AFormatterCible the heads of ASquelette and the bytes of its
  // elements whose kind is in AGenres (every kind for an empty set), leaving
  // out the DATA blocks named in ANomsExclus. A short copy raises
  // EExceptionEcritureFichier; the stream position is kept.
  virtual void EcrireDepuisSquelette(const TSqueletteRuzFichier& ASquelette,
                                     IFormatter& AFormatterCible,
                                     const TypeGenresElementSquelette& AGenres,
                                     const std::vector<std::string>& ANomsExclus) = 0;
};

// Reads and writes a base image block by block for the base that is its
// context (a TRuzBase). The file version written is 1.3.
class TRuzDatabaseFormatter : public TRuzFormatter,
                              public virtual IRuzFormatterMonoFichier,
                              public TEncodageTexteFormateur {
  CALVANE_CLASSE(TRuzDatabaseFormatter, TRuzFormatter)
  CALVANE_INTERFACES(TRuzFormatter, IRuzFormatterMonoFichier)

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

  std::unique_ptr<TSqueletteRuzFichier> ConstruireSquelette(
      IDecoupeurDonneesBrutes* ADecoupeurDonneesBrutes) override;
  void EcrireDepuisSquelette(const TSqueletteRuzFichier& ASquelette, IFormatter& AFormatterCible,
                             const TypeGenresElementSquelette& AGenres,
                             const std::vector<std::string>& ANomsExclus) override;

  // Strings in the class's text encoding, those of the rows too; a count is
  // bounded by the stream.
  TypeEncodage EncodageTexte() const override { return FDescription.Encodage; }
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
  // Walks the blocks after the heads, telling each to AConstructeur.
  void ParcourirBlocs(TConstructeurSquelette& AConstructeur);
  // The parameter block's tag and size; another tag or no size refuses the image.
  int32_t LireEnteteBlocParametres();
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
