#pragma once

// The external files that hold people's photos, kept in memory by number for the photo tests
// of pupils and staff, with the proxy that lists them in a base's services.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "http/flux/FluxSerialisable.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "storage/tests/ServiceFichierExterneEssai.h"

namespace calvane::essai {

// Files by number; reading the unreadable one fails as a missing file does.
class TFichiersPhotosEssai : public TServiceFichierExterneNeutre {
 public:
  void GetStreamFichier(uint32_t ANumero, std::unique_ptr<TMemoryStream>& AStream) override {
    if (ANumero == Illisible) throw Exception("Fichier absent");
    AStream.reset();
    const auto trouve = Contenus.find(ANumero);
    if (trouve == Contenus.end()) return;
    AStream = std::make_unique<TMemoryStream>();
    AStream->WriteBuffer(trouve->second);
  }
  void SupprimerFichier(uint32_t ANumero, bool AAccepteFichierPhysiqueAbsent) override {
    EXPECT_TRUE(AAccepteFichierPhysiqueAbsent);
    Supprimes.push_back(ANumero);
  }
  std::map<uint32_t, std::string> Contenus;
  uint32_t Illisible = 0;
  std::vector<uint32_t> Supprimes;
};

// Also keeps the files made, each with a row of its own in Lignes; refuses a name while asked.
class TFichiersPhotosCreesEssai : public TFichiersPhotosEssai {
 public:
  void CreerFichier(const std::string& ANom, uint32_t AGenre, const std::string& AOctets,
                    uint32_t& ANumeroCree) override {
    if (Refuser) throw Exception("Nom de fichier déjà utilisé");
    ANumeroCree = Lignes->Creer(TypeFichierExterne{0, AGenre, ANom, 0, {}});
    Crees.push_back({ANom, AGenre, AOctets, ANumeroCree});
  }
  struct TCree {
    std::string Nom;
    uint32_t Genre = 0;
    std::string Octets;
    uint32_t Numero = 0;
  };
  std::vector<TCree> Crees;
  TXiFichierExterne* Lignes = nullptr;
  bool Refuser = false;
};

// A photo as a peer sends it.
inline TFluxSerialisable FluxPhoto(std::string_view AOctets) {
  TFluxSerialisable flux;
  flux.WriteBuffer(AOctets);
  return flux;
}

class TProxyFichiersPhotosEssai : public TProxyServiceInvocable {
 public:
  TProxyFichiersPhotosEssai() : TProxyServiceInvocable(IServiceFichierExterne::IID, false, -1) {}
  int32_t NombreMethodes() override { return 1; }
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

// Lists AFichiers as the external-file service of AListe's base.
inline void ListerFichiersPhotos(TListeProxiesServicesInvocables& AListe,
                                 const TRef<TFichiersPhotosEssai>& AFichiers) {
  const TRef<TProxyFichiersPhotosEssai> proxy = Creer<TProxyFichiersPhotosEssai>();
  proxy->SetImplementation(AFichiers);
  AListe.SetProxy(IServiceFichierExterne::IID, proxy);
}

}  // namespace calvane::essai
