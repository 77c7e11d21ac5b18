// Makes every singleton that the end-of-program finalisation frees, in the order that exposes a
// double release, then ends as a program does: through the statics' end.
//
//   calvane_sortie_singletons     # exit code 0 when every singleton is freed once
//
// The finalisation list is made first, so that it ends after every singleton made since: a
// singleton whose instance lived in a static with a destructor would be freed by that destructor
// and then again by its finaliser. An optimised build may drop the destructor's clearing store,
// so the second release frees the object again, and the C library stops the program; a
// sanitized build reports any use of a freed object on the way out. CTest runs it in both builds.

#include <cstdio>
#include <exception>

#include "foundation/basestockee/ServiceVerifiables.h"
#include "foundation/objet/ClasseFinalisable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/serialisation/EntiteHtml.h"
#include "foundation/texte/TraceSimple.h"
#include "foundation/texte/Traduction.h"
#include "shared/internet/SessionWinHttp.h"
#include "shared/systeme/ServiceNTQuelm.h"
#include "ui/dialogues/PileMessagesEnAttente.h"

namespace calvane {
namespace {

void FinaliserRien() {}

void CreerSingletons() {
  TClasseFinalisable::EnregistrerPourFinalisation(&FinaliserRien);
  TEntitesHtmlParDefaut::Instance();
  TSingletonMetaInfo::GetMetaInfoParNom("TSortieSingletons");
  TSingletonDictionnaireExtensions::GetExtension(TGUID{});
  TSingletonVerifiables::GetServiceVerifiables(true);
  // Owned by the list of traces, which the finalisation empties.
  new TTraceSimple("SortieSingletons", false, 1, false, "");
  TSingletonDictionnaireTraductions::GetDictionnaire();
  TSingletonSessionWinHttp::InfoProxy();
  TSingletonServiceNTQuelm::Demarrer(nullptr, 0, {});
  TSingletonPileMessagesEnAttente::Instance();
}

}  // namespace
}  // namespace calvane

int main() {
  try {
    calvane::CreerSingletons();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "calvane_sortie_singletons : %s\n", e.what());
    return 1;
  }
  return 0;
}
