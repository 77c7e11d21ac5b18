#include "tools/serveurdonnees/EleveSansClasseDemoEssai.h"

#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notes/Note.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/DeuxElevesDemoEssai.h"

namespace calvane {

void AjouterEleveSansClasseDemo(TBaseXiMrv& ABase) {
  const uint32_t hugo = CreerEleveDemo(ABase, "hugo.martin", "Demo8", "MARTIN", "Hugo");
  auto& devoirs = TableDeBase<TXiDevoir>(ABase);
  if (const std::vector<uint32_t> numeros = devoirs.ListeNumeros().Items(); !numeros.empty())
    TableDeBase<TXiNoteDEleve>(ABase).Creer(
        TypeNoteDEleve{0, ComposerNote(5, 0), hugo, numeros.front()});
}

}  // namespace calvane
