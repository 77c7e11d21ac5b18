#include "services/fichiers/PhotosIndividus.h"

#include <exception>
#include <memory>
#include <utility>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

namespace {

// The row's photo file and its Ident; both 0 when the row is missing or has none.
template <class X>
std::pair<uint32_t, uint32_t> PhotoDeLigne(TBaseXi& ABase, uint32_t ANumero) {
  X* table = TableDeBaseSiPresente<X>(ABase);
  if (!table || ANumero == 0 || !table->ArticleExiste(ANumero)) return {0, 0};
  const auto& ligne = table->Donnees(ANumero);
  return {ligne.NumeroFichierExternePhoto, ligne.Ident};
}

std::pair<uint32_t, uint32_t> PhotoDeGenre(TBaseXi& ABase, TypeGenreIndividu AGenre,
                                           uint32_t ANumero) {
  switch (AGenre) {
    case GI_Professeur:
      return PhotoDeLigne<TXiProfesseur>(ABase, ANumero);
    case GI_Eleve:
      return PhotoDeLigne<TXiEleve>(ABase, ANumero);
    case GI_Personnel:
      return PhotoDeLigne<TXiPersonnel>(ABase, ANumero);
    default:
      return {0, 0};
  }
}

std::optional<std::string> LireFichierPhoto(TBaseXi& ABase, uint32_t AFichier) {
  if (AFichier == 0) return std::nullopt;
  const TRef<IServiceFichierExterne> fichiers = ServiceDeBase<IServiceFichierExterne>(&ABase);
  if (!fichiers) return std::nullopt;
  try {
    std::unique_ptr<TMemoryStream> flux;
    fichiers->GetStreamFichier(AFichier, flux);
    if (!flux) return std::nullopt;
    return std::string(flux->Octets());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> LirePhotoIndividu(TBaseXi& ABase, TypeGenreIndividu AGenre,
                                             uint32_t ANumero) {
  return LireFichierPhoto(ABase, PhotoDeGenre(ABase, AGenre, ANumero).first);
}

std::vector<uint8_t> LirePhotosIndividus(TBaseXi& ABase, TypeGenreIndividu AGenre,
                                         const std::vector<uint32_t>& ANumeros) {
  std::vector<std::pair<uint32_t, std::string>> photos;
  for (uint32_t numero : ANumeros) {
    const auto [fichier, ident] = PhotoDeGenre(ABase, AGenre, numero);
    std::optional<std::string> photo = LireFichierPhoto(ABase, fichier);
    if (photo && !photo->empty()) photos.emplace_back(ident, std::move(*photo));
  }
  TMemoryStream flux;
  {
    TBinaryFormatter formateur(flux);
    formateur.EcrireInteger(static_cast<int32_t>(photos.size()));
    for (const auto& [ident, photo] : photos) {
      formateur.EcrireCardinal(ident);
      formateur.EcrireCardinal(static_cast<uint32_t>(photo.size()));
      formateur.EcrireOctets(photo.data(), static_cast<int32_t>(photo.size()));
    }
  }
  const std::string_view octets = flux.Octets();
  return {octets.begin(), octets.end()};
}

}  // namespace calvane
