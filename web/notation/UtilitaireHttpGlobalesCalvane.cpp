#include "web/notation/UtilitaireHttpGlobalesCalvane.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TUtilitaireHttpGlobalesCalvane::PreparerContexteNotation(TBaseXi& ABase, uint32_t AProfesseur,
                                                              uint32_t APeriode, uint32_t AGroupe,
                                                              uint32_t AClasse,
                                                              TypeChoixNotation AMode) {
  TContexteNotation& contexte = TContexteNotation::Instance();
  contexte.NumeroProfesseurCourant = AProfesseur;
  contexte.NumeroPeriodeNotationCourante = APeriode;
  contexte.ChoixNotationCourant = AMode;
  ReconstruirePeriodeNotationCalcul(ABase);
  if (AGroupe != 0)
    contexte.GenreNotationCourant = TableDeBase<TXiGroupe>(ABase).GenreNotation(AGroupe);
  else if (AClasse != 0)
    contexte.GenreNotationCourant = TableDeBase<TXiClasse>(ABase).GenreNotation(AClasse);
  else if (APeriode != 0)
    contexte.GenreNotationCourant = TableDeBase<TXiPeriodeNotation>(ABase).GenreNotation(APeriode);
  contexte.InitialiserChoixParNotationParGenre();
  contexte.ChoixParNotationParGenre[contexte.GenreNotationCourant] =
      TUtilitairePeriodeNotation::ConvertNumeroPeriodeEnChoixParNotation(ABase, APeriode);
}

}  // namespace calvane
