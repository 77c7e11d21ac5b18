#pragma once

// What each peer of a client/server connection says of itself right after the
// connection gets its identifiers. This program writes its client description
// in XML and reads a server description in XML or in one of four older fixed
// binary layouts recognised by their length (108, 109, 360, 361 bytes).

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/Version.h"
#include "platform/xml/DocumentXml.h"
#include "transport/communication/TypesCommunication.h"

namespace calvane {

enum class TypeVersionHostServeur : uint8_t {
  VHS_HostServeurOldCV1 = 0,
  VHS_HostServeur1 = 1,
  VHS_HostServeurOldCV = 2,
  VHS_HostServeur2 = 3,
  VHS_HostServeur = 4,
};

enum class TypeVersionHostClient : uint8_t {
  VHC_HostClientOldCV = 0,
  VHC_HostClientAvant2012 = 1,
  VHC_HostClientAvant2013 = 2,
  VHC_HostClient = 3,
};

enum class TypeOptionLancement : uint8_t { OL_MiseAJour = 0 };
using TypeOptionsLancement = TEnsemble<TypeOptionLancement, TypeOptionLancement::OL_MiseAJour,
                                       TypeOptionLancement::OL_MiseAJour>;

class TEnvoiHost {
 public:
  virtual ~TEnvoiHost() = default;

  // Writes the elements under the given element, this part first.
  virtual void EcrireXml(TNoeudXml ANoeud) const;
  // False when a required element is missing or a value does not read.
  virtual bool LireXml(const TNoeudXml& ANoeud);

  TypeProduitQuelmSorbalint FGenreProduit = PQS_NONASSIGNE;
  std::string FNomApplication;
  TypeGenreProcess FGenreProcess = TypeGenreProcess::GP_Inconnu;
  TypeVersion FVersion;
  std::string FStrVersion;
  TypePaysDistribution FPaysDeDistribution = TypePaysDistribution::FRANCE;

 protected:
  std::vector<uint8_t> EnXml() const;
  // Reads an XML text; false when it does not load or read.
  bool DepuisXml(const std::vector<uint8_t>& ABuffer);
};

class TEnvoiHostServeur : public TEnvoiHost {
 public:
  void EcrireXml(TNoeudXml ANoeud) const override;
  bool LireXml(const TNoeudXml& ANoeud) override;

  std::vector<uint8_t> Serialiser(TypeVersionHostServeur AVersion) const;
  bool Deserialiser(const std::vector<uint8_t>& ABuffer, TypeVersionHostServeur& AVersion);

  std::string FNomFichier;
  std::string FHost;
  uint16_t FPortTCP = 0;
  uint32_t FIdentServeurDonnees = 0;
  std::string FIdentifiantBase;
};

class TEnvoiHostClient : public TEnvoiHost {
 public:
  void EcrireXml(TNoeudXml ANoeud) const override;
  bool LireXml(const TNoeudXml& ANoeud) override;

  // Only the XML form is written; the older forms raise.
  std::vector<uint8_t> Serialiser(TypeVersionHostClient AVersion) const;
  bool Deserialiser(const std::vector<uint8_t>& ABuffer);

  std::string FHost;
  // Each IPv4 address as its four bytes in network order read little-endian.
  std::vector<uint32_t> FAdressesIpLocales;
  TypeOptionsLancement FOptions;
};

}  // namespace calvane
