#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/Version.h"

namespace calvane {

// What a program is: product, kind of program (genre), version and the names
// shown to users. The application registers its one instance under this
// interface at start-up; InformationApplication() finds it.
struct IInformationApplication : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");
  virtual std::string MotProduit() = 0;
  virtual std::string NomComplet() = 0;
  virtual TypeVersion Version() = 0;
  virtual std::string LibelleAnnee() = 0;
  virtual uint8_t Genre() = 0;
  virtual std::string CodeGenre() = 0;
  virtual std::string Titre() = 0;
  virtual TypeProduitQuelmSorbalint ProduitQuelm() = 0;
  virtual std::string TexteEdition() = 0;
};

// The registered application information; null when none is registered or off
// the main thread.
TRef<IInformationApplication> InformationApplication();

}  // namespace calvane
