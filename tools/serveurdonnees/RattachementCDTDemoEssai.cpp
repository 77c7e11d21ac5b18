/*
 * Resolves the entry's rows, checks the teacher's ties to both the detachment and the lesson, and
 * only then lets the homework-book service write. The checks leave before the change watcher is
 * built, so a refusal there has written nothing. The watcher covers six tables and is created just
 * before the service call, because its commands must cover what that call changes. The outcome is
 * judged from the entry's row after the call, not from a value the service returns.
 */
#include "tools/serveurdonnees/RattachementCDTDemoEssai.h"

#include <exception>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/ServicesCahierDeTextesDemoEssai.h"

namespace calvane {

namespace {

// Whether the teacher is among the resources of that detachment, or of that lesson.
bool ProfesseurDuDetachement(TXiRelationDetachementCDTRessource& ALiens, uint32_t ADetachement,
                             uint32_t AProfesseur) {
  // The kind of resource is tested along with the number, since a link to another kind of resource
  // may carry the same number as the teacher's row.
  for (const uint32_t lien : ALiens) {
    const TypeRelationDetachementCDTRessource& ligne = ALiens.Donnees(lien);
    if (ligne.NumeroDetachementCDT == ADetachement && ligne.GenreRessource == Professeur &&
        ligne.NumeroRessource == AProfesseur)
      return true;
  }
  return false;
}
bool ProfesseurDuCours(TXiRelationCoursRessource& ALiens, uint32_t ACours, uint32_t AProfesseur) {
  for (const uint32_t lien : ALiens) {
    const TypeRelationCoursRessource& ligne = ALiens.Donnees(lien);
    if (ligne.NumeroCours == ACours && ligne.GenreRessource == Professeur &&
        ligne.NumeroRessource == AProfesseur)
      return true;
  }
  return false;
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerRattachementCDTDemo(
    const boost::json::object& ARacine) {
  const std::optional<TEntreeUtilisateurDemo> entree = LireEntreeProfesseurDemo(ARacine);
  if (!entree) return std::nullopt;
  TBaseXiMrv* base = entree->Base;
  const boost::json::object* donnees = entree->Donnees;
  const uint32_t professeur = entree->Utilisateur;
  // A plain pointer into what the entry holds, so it stays usable only while the entry lives, here
  // until the function returns.
  TCryptageXml* cryptage = entree->Cryptage.get();
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(*base);
  auto& tableCours = TableDeBase<TXiCours>(*base);
  const uint32_t cahier =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "CahierDeTextes"), cahiers, cryptage);
  const uint32_t cours =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Cours"), tableCours, cryptage);
  // The order of these tests matters: the lesson's row is read only once both rows are found, and
  // the week is bounded to 1 to 62 before it is narrowed to 32 bits. Week 63 stops at the bound,
  // while week 10 goes on to be looked up in the lesson's own weeks.
  int64_t semaine = 0;
  if (cahier == 0 || cours == 0 ||
      !TJSONUtilitaire::GetInteger(donnees, "NumeroSemaine", semaine) || semaine < 1 ||
      semaine > 62 ||
      !tableCours.Donnees(cours).DomaineCours.Contient(static_cast<int32_t>(semaine)))
    return std::nullopt;
  // A detachment number of 0 marks an entry still tied to its lesson, which leaves nothing to
  // attach.
  const uint32_t detachement = cahiers.Donnees(cahier).NumeroDetachementCDT;
  if (detachement == 0 ||
      !ProfesseurDuDetachement(TableDeBase<TXiRelationDetachementCDTRessource>(*base), detachement,
                               professeur) ||
      !ProfesseurDuCours(TableDeBase<TXiRelationCoursRessource>(*base), cours, professeur))
    return std::nullopt;
  TServicesCahierDeTextesDemo* services = ServicesCahierDeTextesDemo(*base);
  if (!services) return std::nullopt;

  // Tables in the order their rows refer to each other.
  TChangementsLignesDemo changements({&TableDeBase<TXiDetachementCDT>(*base),
                                      &TableDeBase<TXiRelationDetachementCDTRessource>(*base),
                                      &TableDeBase<TXiContenuDeCours>(*base),
                                      &TableDeBase<TXiTravailAFaire>(*base), &cahiers,
                                      &TableDeBase<TXiRelationCahierDeTexteElement>(*base)});
  // A refusal thrown by the service gives the same empty result as a failed check, so the caller
  // has one kind of refusal to handle.
  try {
    services->Cahiers->RattacherAuCoursEtSemaine(cahier, cours, static_cast<int32_t>(semaine),
                                                 true);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // The service leaves an entry it cannot attach as it was.
  if (cahiers.ArticleExiste(cahier) && cahiers.Donnees(cahier).NumeroDetachementCDT != 0)
    return std::nullopt;
  // Reached when the entry's row is gone, as after a merge, or when its detachment number is back
  // to 0.
  return changements.Commandes();
}

}  // namespace calvane
