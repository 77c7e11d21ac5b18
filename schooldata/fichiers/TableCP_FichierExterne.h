#pragma once

// External files: documents the base refers to (photos, attachments...) that
// live in folders on disk, one folder per kind of file.

#include <boost/describe.hpp>
#include <cstdint>
#include <map>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeFichierExterne {
  uint32_t Ident = 0;
  uint32_t Genre = 0;
  std::string CheminRelatif;  // relative to the kind's root folder
  int64_t Taille = 0;
  std::string Checksum;  // MD5, 32 upper-case hexadecimal digits
};
BOOST_DESCRIBE_STRUCT(TypeFichierExterne, (), (Ident, Genre, CheminRelatif, Taille, Checksum))

// The folders of one kind of external file.
struct TInfosGenreFichierExterne {
  uint32_t FGenre = 0;
  std::string FRepertoireRacinePrincipal;
  std::string FSousRepertoireGenre;
  // The main root joined with the kind's sub-folder.
  std::string GetRepertoireRacine() const;
};

class TXiFichierExterne : public TXiMrv<TypeFichierExterne> {
  CALVANE_CLASSE(TXiFichierExterne, TXiMrv<TypeFichierExterne>)

 public:
  TXiFichierExterne() { FIndexGenreChemin = CreerIndex(true, {"Genre", "CheminRelatif"}); }

  // Given by the base's external-file configuration.
  void DeclarerGenre(TInfosGenreFichierExterne AInfos);
  // The root folder of a kind; empty for a kind the configuration does not know.
  std::string GetRepertoireRacine(int32_t AGenre) const;

  TIndex* IndexGenreChemin() const { return FIndexGenreChemin; }

 private:
  TIndex* FIndexGenreChemin;
  std::map<uint32_t, TInfosGenreFichierExterne> FGenres;
};

void EnregistrerTableCP_FichierExterne(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
