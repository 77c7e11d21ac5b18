/*
 * Compares the total of a teacher's discipline hours with the service recorded in his own row.
 */
#include "schooldata/professeurs/Requetes_Professeur.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"

namespace calvane {

bool TRequetesProfesseur::ApportsHorairesEgauxQuotite(uint32_t AProfesseur) const {
  // Tested before existence, so a number without discipline rows gives true even when no such
  // teacher exists.
  if (FRelationsDisciplines.RelationsDeProfesseur(AProfesseur).empty()) return true;
  // Keeps Donnees from being asked for a missing row: leftover discipline rows without their
  // teacher give false.
  if (!FProfesseurs.ArticleExiste(AProfesseur)) return false;
  return FRelationsDisciplines.ApportHoraireTotal(AProfesseur) ==
         FProfesseurs.Donnees(AProfesseur).QuotiteService;
}

}  // namespace calvane
