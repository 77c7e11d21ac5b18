/*
 * Works out the peak use of a room from a grid of counters, one per place and week. It gathers the
 * course links of the room and of the rooms it holds, sorts them into normal and other courses,
 * then counts twice on the same grid. The first count holds the normal courses as placed. The
 * second starts from it, takes off weeks not given and adds the other courses, so the first peak
 * has to be read before the grid is changed.
 */
#include "services/salles/OccupationSalle.h"

#include <algorithm>
#include <array>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/salles/DescendantesSalle.h"

namespace calvane {

namespace {

// Handed to DomaineEffectifCours by nonDonnees below. A week which that call leaves out for one of
// these causes counts as not given.
constexpr TypeCausesAnnulationCours kToutesCauses{cacAbsence,         cacManuelle,
                                                  cacPourFairePlace,  cacTemporaire,
                                                  cacSubstitut,       cacSessionConseil,
                                                  cacConseilDeClasse, cacJourFerie,
                                                  cacHistorique,      cacCalvaneSuperposition};

// For every place of the week, how many courses use it in each week (index = week).
class TOccupation {
 public:
  // The counters start at zero, because the vector value-initialises its arrays.
  explicit TOccupation(uint32_t APlaces) : FCompteurs(APlaces) {}

  void Ajouter(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
    Parcourir(APlace, ADuree, ASemaines, [](int32_t& ACompte) { ++ACompte; });
  }
  // A week already at nought stays there.
  void Enlever(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
    Parcourir(APlace, ADuree, ASemaines, [](int32_t& ACompte) {
      if (ACompte > 0) --ACompte;
    });
  }
  // Compares single cells, never sums: counts of 2 at one place and 3 at another give 3, not 5.
  int32_t Pic(const TypeDomaine& ASemaines) const {
    int32_t pic = 0;
    for (const auto& place : FCompteurs)
      for (int32_t semaine = 1; semaine <= 52; ++semaine)
        if (ASemaines.Contient(semaine)) pic = std::max(pic, place[semaine]);
    return pic;
  }

 private:
  template <class F>
  void Parcourir(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines, F&& AAction) {
    // A course covers ADuree places from APlace on, cut at the end of the grid. With 12 places, a
    // course at place 10 lasting 4 touches places 10 and 11.
    for (uint32_t place = APlace; place < APlace + ADuree && place < FCompteurs.size(); ++place)
      for (int32_t semaine = 1; semaine <= 52; ++semaine)
        if (ASemaines.Contient(semaine)) AAction(FCompteurs[place][semaine]);
  }

  // 53 cells so that weeks 1 to 52 serve directly as indexes; cell 0 is not used.
  std::vector<std::array<int32_t, 53>> FCompteurs;
};

}  // namespace

int32_t PicOccupationSalle(TBaseXi& ABase, uint32_t ASalle, const TypeDomaine& ASemaines) {
  TXiCours& cours = TableDeBase<TXiCours>(ABase);
  TXiRelationCoursRessource& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  const uint32_t places = ParametresDeBase<TParametresGrille>(ABase).GetPlacesParSemaine();
  auto* mrv = dynamic_cast<TBaseXiMrv*>(&ABase);
  auto* emploiDuTemps = mrv ? mrv->Requetes<TRequetesEmploiDuTemps>() : nullptr;
  std::vector<uint32_t> salles = DescendantesSalle(TableDeBase<TXiRelationSalles>(ABase), ASalle);
  // The room itself joins the rooms it holds, so a course placed on a group counts along with
  // those placed in its members.
  salles.insert(salles.begin(), ASalle);

  struct TLien {
    uint32_t Cours;
    TypeDomaine Domaine;
  };
  std::vector<TLien> normaux, autres;
  for (const uint32_t salle : salles)
    for (const uint32_t relation : relations.NumerosDeRessource(TypeGenreRessource::Salle, salle)) {
      const TypeRelationCoursRessource& lien = relations.Donnees(relation);
      // A link may outlive its course. It is skipped here because the row is read just below.
      if (!cours.ArticleExiste(lien.NumeroCours)) continue;
      const TypeCours& article = cours.Donnees(lien.NumeroCours);
      // The weeks common to the link and the course: a link on weeks 1 to 10 of a course held on
      // weeks 5 to 20 gives 5 to 10.
      const TypeDomaine domaine = lien.DomaineRelation * article.DomaineCours;
      if (article.StatutCours == EnseignementNormal) {
        if (article.Parente != CoursPere && !(domaine * ASemaines).EstVide())
          normaux.push_back({lien.NumeroCours, domaine});
      } else if (article.StatutCours == EnseignementRemplacement ||
                 article.StatutCours == EnseignementPermanence ||
                 article.StatutCours == EnseignementHistorique) {
        // These are kept without testing ASemaines, which changes nothing in the answer since Pic
        // reads just the weeks asked for.
        autres.push_back({lien.NumeroCours, domaine});
      }
    }

  const auto nonDonnees = [&](uint32_t ACours, const TypeDomaine& ADomaine) {
    // Without a timetable query object no week can be shown as missing, so the second count then
    // takes nothing off.
    if (!emploiDuTemps) return TypeDomaine::Vide();
    return ADomaine -
           emploiDuTemps->DomaineEffectifCours(ACours, TypeDomaine::Plein(), kToutesCauses);
  };

  TOccupation occupation(places);
  for (const TLien& lien : normaux) {
    const TypeCours& article = cours.Donnees(lien.Cours);
    const uint32_t place = cours.PlaceReelle(article);
    // A place outside the grid means the course is not placed, and it adds nothing.
    if (place < places) occupation.Ajouter(place, article.Duree, lien.Domaine);
  }
  const int32_t pic1 = occupation.Pic(ASemaines);

  for (const TLien& lien : normaux) {
    const TypeCours& article = cours.Donnees(lien.Cours);
    const uint32_t place = cours.PlaceReelle(article);
    const TypeDomaine absentes = nonDonnees(lien.Cours, article.DomaineCours);
    if (place < places && !absentes.EstVide()) occupation.Enlever(place, article.Duree, absentes);
  }
  for (const TLien& lien : autres) {
    const TypeCours& article = cours.Donnees(lien.Cours);
    if (article.Place < places)
      occupation.Ajouter(article.Place, article.Duree,
                         lien.Domaine - nonDonnees(lien.Cours, lien.Domaine));
  }
  // Two normal courses at one place in week 3 give a first peak of 2. If one is not given that
  // week and a replacement takes the same place, the second count is 2 - 1 + 1 = 2; without the
  // replacement it is 1, and the answer stays 2.
  return std::max(pic1, occupation.Pic(ASemaines));
}

}  // namespace calvane
