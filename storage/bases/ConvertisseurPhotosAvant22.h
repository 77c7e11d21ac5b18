#pragma once

// Bases before 22: the photos of the teachers, the pupils and the staff were
// loose files named after the person's ident in a sub-folder of the photo
// folder; they become external files of the base. A person whose photo is
// already set keeps it; a file that cannot be read or recorded is skipped.

#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/DictionnaireConvertisseurs.h"

namespace calvane {

class TRuzBaseMrv;
struct IServiceFichierExterne;

class TConvertisseurPhotosAvant22_0_0 : public TObjetInterfacable,
                                        public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurPhotosAvant22_0_0, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  // The kind of external file of the photos.
  static constexpr uint32_t kGenrePhoto = 10;

  explicit TConvertisseurPhotosAvant22_0_0(TBaseXi& ABase) : FBase(ABase) {}
  // Fills no error: every failure only skips its person.
  void Executer(TRef<IErreur>& AErreur) override;

 private:
  // The photos of the rows of table X found in ASousRepertoire of ARacine.
  template <class X>
  void ConvertirPhotos(IServiceFichierExterne& AService, const std::string& ARacine,
                       const std::string& ASousRepertoire);

  TBaseXi& FBase;
};

std::unique_ptr<TObjetInterfacable> CreerConvertisseurPhotosAvant22_0_0(TRuzBaseMrv& ARuzBase);

}  // namespace calvane
