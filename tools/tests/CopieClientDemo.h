#pragma once

// A client's copy of the stand-in's kept base, for the tests that read the base as the server
// does: reading builds the tables' lookups (the predefined grading periods among them) that the
// kept base, made row by row, has not.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/basestockee/CommandeModification.h"
#include "foundation/basestockee/RuzFormatter.h"
#include "schooldata/base/BaseXiMrv.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"

namespace calvane::essai {

// A client's copy of the kept base, read from its image as the server reads a downloaded base.
struct TCopieClient {
  explicit TCopieClient(const std::vector<uint8_t>& AImage) {
    Base->ReinitialiserParametres();
    Image->InstancierPourVersion(VersionBaseDemo(), false);
    TMemoryStream flux;
    flux.Write(AImage.data(), static_cast<int64_t>(AImage.size()));
    flux.SetPosition(0);
    TBinaryFormatter binaire(flux);
    std::unique_ptr<TRuzFormatter> formateur =
        Image->GetListeFormatters()->ClassePourFormateur(binaire, "")->Creer(binaire);
    TRef<IErreur> erreur;
    Image->LireBase(*formateur, erreur);
  }
  ~TCopieClient() { Image.Reset(); }
  // Replays the packets as the client replays pushed commands; the error they gave.
  TRef<IErreur> Rejouer(const std::vector<std::vector<uint8_t>>& APaquets) {
    TRef<IErreur> erreur;
    for (const std::vector<uint8_t>& paquet : APaquets)
      TLectureEcritureCommandesModifications(TRef<IContexteSerialisation>(Image.get()))
          .LireCommandes(paquet, erreur);
    return erreur;
  }

  std::unique_ptr<TBaseXiMrv> Base = CreerBaseXi<TBaseXiMrv>();
  TRef<TRuzBaseMrv> Image = Creer<TRuzBaseMrv>(*Base, 0, Creer<TListeRuzFormatterClassMrv>(),
                                               VersionBaseDemo(), InstanciateursTablesMrv());
};

}  // namespace calvane::essai
