/*
 * Ties the published-files manager to the life of one school base: a load starts it on the base's
 * external-file table, and reloading, closing or destroying the base stops it. The manager held in
 * FFichiersPublies is the state these steps share, and an empty reference means that there is
 * nothing to stop.
 */
#include "storage/bases/CvlRuzBaseServeurHttp.h"

#include <exception>

#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "storage/cadre/RuzFormattersMrv.h"

namespace calvane {

TCvlRuzBaseServeurHttp::TCvlRuzBaseServeurHttp(TBaseXi& ABaseXi, TypeVersion AVersionProgramme,
                                               TInstanciateursTables AInstanciateurs,
                                               TContexteAcceptationFichierMrv AContexte)
    : TRuzBaseClientServeurMrv(ABaseXi, 0, Creer<TListeRuzFormatterClassMrv>(),
                               std::move(AVersionProgramme), std::move(AInstanciateurs),
                               std::move(AContexte)) {}

TCvlRuzBaseServeurHttp::~TCvlRuzBaseServeurHttp() {
  // The manager must not outlive its hold on the base's table.
  try {
    StopperSynchronisationFichiersPublies();
  } catch (const std::exception&) {
  }
}

void TCvlRuzBaseServeurHttp::ApresLecture(TRef<IErreur>& AErreur) {
  TRuzBaseClientServeurMrv::ApresLecture(AErreur);
  // Ends the run of an earlier load before the lookups, so a reload that finds no table or no
  // manager leaves nothing running.
  StopperSynchronisationFichiersPublies();
  auto* table = dynamic_cast<TXiFichierExterne*>(
      BaseXi().GetTableFromType(TXiFichierExterne::ClasseStatique()));
  TRef<ISynchronisationFichiersPublies> fichiersPublies =
      TSingletonDictionnaireExtensions::Extension<ISynchronisationFichiersPublies>();
  if (!table || !fichiersPublies) return;
  fichiersPublies->DemarrerSynchronisation(*this, *table);
  // Kept only once the start has returned; if it throws, the field stays empty and no stop will
  // follow.
  FFichiersPublies = std::move(fichiersPublies);
}

void TCvlRuzBaseServeurHttp::Fermer() {
  try {
    StopperSynchronisationFichiersPublies();
  } catch (...) {
    // The inherited close runs before the failure goes on to the caller.
    TRuzBaseClientServeurMrv::Fermer();
    throw;
  }
  TRuzBaseClientServeurMrv::Fermer();
}

void TCvlRuzBaseServeurHttp::StopperSynchronisationFichiersPublies() {
  if (!FFichiersPublies) return;
  // Forgotten first: a stop that fails is not tried again.
  const TRef<ISynchronisationFichiersPublies> fichiersPublies = std::move(FFichiersPublies);
  FFichiersPublies.Reset();
  fichiersPublies->StopperSynchronisation();
}

}  // namespace calvane
