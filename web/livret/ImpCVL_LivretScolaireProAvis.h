#pragma once

// The vocational booklet's opinion page: year by year, the teaching staff's and the head
// teacher's opinion of the pupil for the examination jury, the class's count of each opinion,
// the visas, signatures and the school's stamp.

#include <cstdint>
#include <string>

#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "web/livret/ImpCVL_LivretScolaire.h"
#include "web/livret/ListeLivretPaginee.h"

namespace calvane {

// Whether the year's block holds the pupil's data: always for a CAP booklet; for a
// baccalaureate booklet only the block of the pupil's own year.
bool BlocAvisProRempli(TypeOrigineCreationFiliere AOrigine, bool AEstTerminale);

class TLivretProPageAvis : public TListeLivretPaginee {
 public:
  TLivretProPageAvis(TImprimableLivretScolaire& AImprimable, uint32_t AEleve, uint32_t AClasse);

  void InitialiserColonnes(TBlocImpression& ABloc) override;
  int32_t HauteurLigneCourante(TBlocImpression& ABloc, int32_t ALargeur) override;
  void ImprimerLigne(TBlocImpression& ABloc) override;

  // The pupil's opinion category in the class's level, 0 when the class has no pupil or the
  // pupil's booklet names no opinion.
  TypeOrigineCreationAvisChefDEtablissement CategorieEleve() const;

 private:
  void ImprimerBlocAvis(TBlocImpression& ABloc, bool AEstTerminale);
  void ImprimerLigneAvis(TBlocImpression& ABloc, bool AAvecDonnees,
                         TypeOrigineCreationAvisChefDEtablissement ACategorie,
                         const std::string& ATexte, bool ACochee);
  // Cells from the reference line: (first row, first column, columns, rows).
  TRect Cellules(TBlocImpression& ABloc, int32_t ARangee, int32_t AColonne, int32_t AColonnes,
                 int32_t ARangees) const;
  void Rangees(TBlocImpression& ABloc, int32_t ANombre) const;
  void Texte(TBlocImpression& ABloc, const std::vector<std::string>& ATextes, const TRect& ARect,
             TFontStyles AStyle, int32_t AAlignHoriz, int32_t AAlignVert, TypeTraitsCellule ATraits,
             int32_t ADelta = 0) const;

  TypeOrigineCreationFiliere FOrigine = OCF_Pre_Pro_AutresPro;
};

}  // namespace calvane
