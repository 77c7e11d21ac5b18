#include "schooldata/niveaux/Requetes_RelationMatiereMEF.h"

#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"

namespace calvane {

bool TRequetesRelationMatiereMEF::EstLienPrevisionnable(uint32_t ALien) const {
  if (!FLiens.ArticleExiste(ALien)) return false;
  const TypeRelationMatiereMEF& lien = FLiens.Donnees(ALien);
  if (lien.Desactivee) return false;
  if (!(lien.DureeClasseEtablissement + lien.DureeDedoubleeEtablissement +
            lien.DureeReduiteEtablissement >
        TypeDuree())) {
    return false;
  }
  if (!FMEF.ArticleExiste(lien.NumeroMEF) || FMEF.Donnees(lien.NumeroMEF).NumeroNiveau == 0)
    return false;
  for (uint32_t numero : FArbre.ListeNumeros())
    if (FArbre.ArticleExiste(numero) && FArbre.Donnees(numero).NumeroRelationMere == ALien)
      return false;
  return true;
}

}  // namespace calvane
