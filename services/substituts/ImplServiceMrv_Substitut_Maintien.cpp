// The parts of a course that class councils leave free are kept: on each week the councils
// cancel it, every free run of its places at least as long as asked becomes a substitute,
// linked to the councils that took the rest.

#include "foundation/base/BaseXi.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_RelationConseilCoursMaintenu.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// Turns what class councils leave of a course into substitutes, week by week. For each week asked,
// the councils that collide with the course are collected, its places are walked one at a time,
// and each free run that is long enough becomes a one-week substitute linked to those councils.
// The test of a single place answers false when the council data is absent, so the place then
// counts as free.
bool TServiceSubstitutDirect::PlaceOccupeeParConseil(uint32_t APlace, int32_t ASemaine,
                                                     const std::vector<uint32_t>& AConseils) {
  TBaseXiMrv* base = BaseMrv();
  auto* requetes = base ? base->Requetes<TRequetesConseils>() : nullptr;
  auto* conseils = TableDeBaseSiPresente<TXiConseilDeClasse>(Base());
  if (!requetes || !conseils) return false;
  for (uint32_t conseil : AConseils) {
    if (!conseils->ArticleExiste(conseil)) continue;
    // Both start afresh for each council, since they go through the session call before
    // ChevaucheConseil tests them.
    uint32_t place = APlace, duree = 1;
    if (requetes->RequetesSessions().PlaceEtDureeDansSession(
            conseils->Donnees(conseil).NumeroSession, ASemaine, place, duree) &&
        requetes->ChevaucheConseil(place, duree, conseil))
      return true;
  }
  return false;
}

std::vector<uint32_t> TServiceSubstitutDirect::CreerMaintienDeCoursAnnuleParConseil(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, const std::vector<uint32_t>& ASessions,
    uint32_t ADureeMin) {
  TBaseXiMrv* base = BaseMrv();
  auto* requetes = base ? base->Requetes<TRequetesConseils>() : nullptr;
  if (!requetes) throw EOperationNonApplicable("Requêtes des conseils absentes");
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  const uint32_t place = Cours().PlaceReelle(cours);
  // A week on which the course is also cancelled for a cause other than a council is skipped:
  // keeping a piece there would revive a course that does not take place anyway.
  TypeCausesAnnulationCours causes = kToutesCauses;
  causes.Exclure(cacConseilDeClasse);
  // A replacement without any link has no normal course to stand for, so its pieces are made by
  // PlacerSubstitut and not by CreerSubstitutPlace.
  const bool exceptionnel = cours.StatutCours == EnseignementRemplacement &&
                            LiensSubstitution().RelationsDeCoursSubstitut(ANumeroCours).empty();
  std::vector<uint32_t> crees;
  EnTransactionCours([&] {
    for (int32_t semaine = 1; semaine <= 55; ++semaine) {
      if (!ADomaine.Contient(semaine)) continue;
      TypeDomaine uneSemaine;
      uneSemaine.AjouterSemaine(semaine);
      auto* substituts = base->Requetes<TRequetesSubstituts>();
      if (substituts && !substituts->DomaineAnnuleCours(ANumeroCours, uneSemaine, causes).EstVide())
        continue;
      MappingCardinalDomaine parConseil;
      if (requetes->CollisionsAvecConseils(ANumeroCours, uneSemaine, ASessions, parConseil)
              .EstVide())
        continue;
      std::vector<uint32_t> conseils;
      for (int32_t i = 0; i < parConseil.Count(); ++i) conseils.push_back(parConseil.KeyOfIndex(i));
      // Each run of places no council takes is a piece.
      uint32_t debut = place;
      // The loop runs one step past the last place so that a run reaching the end is closed too.
      // With place 20, duration 4 and a council on 22, p = 22 closes a run of 2 from 20, and p =
      // 24 closes a run of 1 from 23; an ADureeMin of 2 keeps the first alone.
      for (uint32_t p = place; p <= place + cours.Duree; ++p) {
        const bool libre = p < place + cours.Duree && !PlaceOccupeeParConseil(p, semaine, conseils);
        if (libre) continue;
        const uint32_t longueur = p - debut;
        // The test against 0 matters when ADureeMin is 0: two neighbouring taken places give an
        // empty run.
        if (longueur > 0 && longueur >= ADureeMin) {
          const uint32_t maintenu =
              exceptionnel
                  ? Facade()->PlacerSubstitut(ANumeroCours, uneSemaine, uneSemaine, debut, longueur,
                                              cForcerNon)
                  : CreerSubstitutPlace(ANumeroCours, uneSemaine, uneSemaine, debut, longueur,
                                        cForcerNon, TypeDomaine(), cRolePourSubstitut, true);
          MettreAJourAnnulationsPourFairePlace(uneSemaine);
          if (maintenu != 0) {
            crees.push_back(maintenu);
            // No service of these links sits below this one: the table takes them.
            if (auto* liens = TableDeBaseSiPresente<TXiRelationConseilCoursMaintenu>(Base()))
              for (uint32_t conseil : conseils) {
                // Each piece is linked to all the councils met that week, including those that do
                // not touch its edges.
                TypeRelationConseilCoursMaintenu lien = liens->NouvelArticle();
                lien.NumeroConseil = conseil;
                lien.NumeroCoursMaintenu = maintenu;
                liens->Creer(lien);
              }
          }
        }
        debut = p + 1;
      }
    }
  });
  return crees;
}

}  // namespace calvane
