/*
 * Answers two questions about a subject-MEF link by joining tables on record numbers: whether it
 * can feed the forecast, and which forecast structure matches it. Both go from the link to its MEF
 * to reach the level. The queries are const and write to no table; a missing link gives false.
 */
#include "schooldata/niveaux/Requetes_RelationMatiereMEF.h"

#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"

namespace calvane {

TypeDuree DureeEtablissementDeGenre(const TypeRelationMatiereMEF& ALien,
                                    TypeGenreDureePrev AGenreDuree) {
  switch (AGenreDuree) {
    case gdpClasse:
      return ALien.DureeClasseEtablissement;
    case gdpDedoublee:
      return ALien.DureeDedoubleeEtablissement;
    case gdpReduite:
      return ALien.DureeReduiteEtablissement;
  }
  // A kind outside the three cases falls through to a default duration, the same value
  // EstLienPrevisionnable uses as its zero.
  return TypeDuree();
}

bool TRequetesRelationMatiereMEF::EstLienPrevisionnable(uint32_t ALien) const {
  if (!FLiens.ArticleExiste(ALien)) return false;
  const TypeRelationMatiereMEF& lien = FLiens.Donnees(ALien);
  if (lien.Desactivee) return false;
  // One non-zero duration is enough, since the test is on the sum of the three.
  if (!(lien.DureeClasseEtablissement + lien.DureeDedoubleeEtablissement +
            lien.DureeReduiteEtablissement >
        TypeDuree())) {
    return false;
  }
  // The MEF must exist before its row is read; level 0 means it has no level.
  if (!FMEF.ArticleExiste(lien.NumeroMEF) || FMEF.Donnees(lien.NumeroMEF).NumeroNiveau == 0)
    return false;
  // Only a leaf of the link tree qualifies.
  return FArbre.NombreDeFilles(ALien) == 0;
}

bool TRequetesRelationMatiereMEF::StructureDeLienParCle(uint32_t ALien,
                                                        TypeGenreDureePrev AGenreDuree,
                                                        uint32_t& AStructure) const {
  // Cleared first so that each early return leaves 0 in the output.
  AStructure = 0;
  if (!FLiens.ArticleExiste(ALien)) return false;
  const TypeRelationMatiereMEF& lien = FLiens.Donnees(ALien);
  if (!FMEF.ArticleExiste(lien.NumeroMEF)) return false;
  TypeStructurePRV cle;
  cle.NumeroNiveau = FMEF.Donnees(lien.NumeroMEF).NumeroNiveau;
  // The mother subject is the parent link's, the link's own without one.
  cle.NumeroMatiere = FLiens.ArticleExiste(lien.NumeroRelationMere)
                          ? FLiens.Donnees(lien.NumeroRelationMere).NumeroMatiere
                          : lien.NumeroMatiere;
  // With a parent link on subject 5 and this link on subject 9, the key holds 5 and 9; without a
  // parent it holds 9 and 9.
  cle.NumeroSousMatiere = lien.NumeroMatiere;
  cle.NumeroDiscipline = lien.NumeroDiscipline;
  cle.NumeroPonderation = lien.NumeroPonderation;
  cle.Modalite = lien.ModaliteDElection;
  cle.GenreDuree = AGenreDuree;
  cle.DureeMEF = DureeEtablissementDeGenre(lien, AGenreDuree);
  AStructure = FStructures.StructureDeCle(cle);
  return AStructure != 0;
}

}  // namespace calvane
