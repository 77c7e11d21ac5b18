/*
 * Marks the starts at which a course of a class or class part would run across an active break.
 * Appliquer borrows a set of counters from the places grid, and TraiterCours lowers them for the
 * course, or for each child of a parent that mixes courses. It works from the evaluated course
 * alone and reads no cousin. FValeursIntermediaires and FDomaine carry the counters and weeks
 * between the two methods, so TraiterCours relies on Appliquer having set them.
 */
#include "timetable/contraintes/MrvContrainteRecreation.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/TableMrv_Recreation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "timetable/valeurs/ValeursIntermediaires.h"

namespace calvane {

TContrainteRecreation::TContrainteRecreation(TBaseXiMrv* ABase)
    : TContrainteCours(ABase, {DiagRecreation}, DiagAucun) {}

bool TContrainteRecreation::Applicable(const TypeDomaine& ADomaine) const {
  if (!TContrainteCours::Applicable(ADomaine)) return false;
  TContexteContraintesCours& contexte = ContexteCours();
  const TypeGenreRessource genre = contexte.RessourceAEvaluer.Genre;
  if (genre != Classe && genre != PartieDivision) return false;
  auto& cours = contexte.TableCours();
  const uint32_t numero = contexte.CoursAEvaluer.Numero;
  // The row is checked for existence before it is read, and the course must carry the
  // AvecInterClasse flag.
  return cours.ArticleExiste(numero) && cours.Donnees(numero).AvecInterClasse &&
         TableDeBase<TXiRecreation>(contexte.Base()).AvecRecreationActive();
}

void TContrainteRecreation::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  const std::vector<uint32_t> recreations =
      TableDeBase<TXiRecreation>(contexte.Base()).PlacesRecreationsActives();
  if (recreations.empty()) return;
  // The counters go back to the grid whatever happens.
  struct TRendre {
    TValeursPlaces& Valeurs;
    TValeursIntermediaires*& VI;
    ~TRendre() { Valeurs.LibererValeursIntermediaires(VI); }
  };
  FValeursIntermediaires = AValeursPlaces.InstancierValeursIntermediaires();
  const TRendre rendre{AValeursPlaces, FValeursIntermediaires};
  // Counters start at 1 and TraiterCours takes 1 off, so a single crossed break is enough to bring
  // a start to 0.
  FValeursIntermediaires->InitialiserValeurs(1, ADomaine);
  FDomaine = ADomaine;
  const uint32_t numero = contexte.CoursAEvaluer.Numero;
  auto* jeu = dynamic_cast<TJeuDeContraintesCours*>(Jeu());
  if (jeu && jeu->EstCoursPereHeterogene(numero)) {
    // Children are tested one by one, because a break that falls between two of them is not
    // crossed by either.
    for (uint32_t fils : contexte.TableCours().NumerosCoursFils(numero))
      TraiterCours(fils, recreations);
  } else {
    TraiterCours(numero, recreations);
  }
}

void TContrainteRecreation::TraiterCours(uint32_t ANumeroCours,
                                         const std::vector<uint32_t>& ARecreations) {
  TContexteContraintesCours& contexte = ContexteCours();
  auto& table = contexte.TableCours();
  if (!table.ArticleExiste(ANumeroCours)) return;
  const TypeCours& cours = table.Donnees(ANumeroCours);
  // A child's place is its offset inside the parent, and the starts marked are those of the
  // parent.
  const uint32_t decalage = cours.Parente == CoursFils ? cours.Place : 0;
  const uint32_t duree = cours.Duree;
  // One place cannot straddle a break, and a zero duration would wrap in duree - 1.
  if (duree <= 1) return;
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  for (uint32_t jour = 0; jour < contexte.InfoBase.JoursParSemaine; ++jour) {
    if (!contexte.JourEstAEvaluer(jour)) continue;
    const uint32_t debutJour = jour * parJour;
    // Every start whose course covers both sides of the break.
    for (uint32_t recreation : ARecreations)
      if (decalage < recreation)
        FValeursIntermediaires->DecrementerValSurPlace(
            FDomaine, debutJour + recreation - decalage - 1, duree - 1, nullptr, 1, DiagRecreation,
            DiagnoPourCours);
  }
}

}  // namespace calvane
