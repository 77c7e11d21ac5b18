#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace calvane {

// Shared reply bodies (files kept in memory), each copied once into an in-memory file behind
// the headers of its first reply, so that plain connections send them with sendfile: the
// kernel then takes the pages by reference instead of copying the bytes into fresh socket
// pages for every reply, and a reply whose headers are those of the first goes in one call.
// A body is known by its owner: bytes freed and others made at the same address get a file
// of their own. At most KNombreMax files and KTailleMax bytes; beyond, bodies are sent as
// they are. One thread at a time.
class TFichiersCorpsPartages {
 public:
  static constexpr size_t KNombreMax = 256;
  static constexpr uint64_t KTailleMax = 64 << 20;

  TFichiersCorpsPartages() = default;
  TFichiersCorpsPartages(const TFichiersCorpsPartages&) = delete;
  TFichiersCorpsPartages& operator=(const TFichiersCorpsPartages&) = delete;
  ~TFichiersCorpsPartages();

  // The descriptor of a file holding these bytes; -1 when none could be made. ADebut is where
  // the reply starts in it: 0 when its headers are AEntetes, else where the body starts.
  int Descripteur(const std::shared_ptr<const std::string>& ACorps, const std::string& AEntetes,
                  size_t& ADebut);

  size_t Nombre() const { return FEntrees.size(); }

 private:
  struct TEntree {
    std::weak_ptr<const std::string> Corps;
    int Descripteur = -1;
    uint64_t Taille = 0;
    std::string Entetes;
  };
  void Retirer(std::unordered_map<const std::string*, TEntree>::iterator AEntree);
  void RetirerPerimes();

  std::unordered_map<const std::string*, TEntree> FEntrees;
  uint64_t FTaille = 0;
};

}  // namespace calvane
