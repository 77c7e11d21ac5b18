#pragma once

// A link from a document row to what it shows: an address on the web or a
// file of the base's external files.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

namespace calvane {

enum TypeNatureLienExterne : uint8_t { DJ_URL, DJ_Fichier };
BOOST_DESCRIBE_ENUM(TypeNatureLienExterne, DJ_URL, DJ_Fichier)

struct TypeLienExterne {
  TypeNatureLienExterne NatureDocument = DJ_URL;
  std::string LibellePublie;
  std::string AdressePhysique;
  // A row of the external files, 0 for an address.
  uint32_t NumeroFichierExterne = 0;

  // A file not chosen yet; a cleared record is an address.
  void Init() { *this = TypeLienExterne{DJ_Fichier, {}, {}, 0}; }
  bool EstFichier() const { return NatureDocument == DJ_Fichier; }
};
BOOST_DESCRIBE_STRUCT(TypeLienExterne, (),
                      (NatureDocument, LibellePublie, AdressePhysique, NumeroFichierExterne))

}  // namespace calvane
