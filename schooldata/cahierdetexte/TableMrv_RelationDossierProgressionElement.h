#pragma once

// The lesson contents and work to do filed in a progression folder, in their
// order, with the teacher who made each.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/cahierdetexte/GenreElementCDT.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiDossierProgression;
class TXiProfesseur;

struct TypeRelationDossierProgressionElement {
  uint32_t Ident = 0;
  uint32_t NumeroDossierProgression = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0;
  int32_t Ordre = 0;
  bool EstPublic = false;
  uint32_t NumeroProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDossierProgressionElement, (),
                      (Ident, NumeroDossierProgression, GenreElementCDT, NumeroElementCDT, Ordre,
                       EstPublic, NumeroProfesseur))

class TXiRelationDossierProgressionElement : public TXiMrv<TypeRelationDossierProgressionElement> {
  CALVANE_CLASSE(TXiRelationDossierProgressionElement,
                 TXiMrv<TypeRelationDossierProgressionElement>)

 public:
  static std::unique_ptr<TXiRelationDossierProgressionElement> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life. The element itself is found through
  // the base's tables of element kinds.
  TXiRelationDossierProgressionElement(TXiProfesseur& AProfesseurs,
                                       TXiDossierProgression& ADossiers);

  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t RelationDeDossierEtElement(uint32_t ADossier, TypeGenreElementCDT AGenre,
                                      uint32_t AElement);
  // The folder's links by rank; those from ARang on.
  std::vector<uint32_t> RelationsDeDossier(uint32_t ADossier);
  std::vector<uint32_t> RelationsDeDossierAPartirDe(uint32_t ADossier, int32_t ARang);
  // The lesson contents, resp. homework, of the folder by rank.
  std::vector<uint32_t> ContenusDeDossier(uint32_t ADossier) {
    return ElementsDeDossier(ADossier, tGECDT_ContenuDeCours);
  }
  std::vector<uint32_t> TravauxDeDossier(uint32_t ADossier) {
    return ElementsDeDossier(ADossier, tGECDT_TravailAFaire);
  }
  // The rank of the folder's last link; 0 when none.
  int32_t OrdreMaximum(uint32_t ADossier);
  // The element's links by row number.
  std::vector<uint32_t> RelationsDElement(uint32_t AElement, TypeGenreElementCDT AGenre);
  // Its lowest-numbered link, that link's folder and the folder's
  // progression; 0 when none.
  uint32_t PremiereRelationDElement(uint32_t AElement, TypeGenreElementCDT AGenre);
  uint32_t DossierDElement(uint32_t AElement, TypeGenreElementCDT AGenre) {
    return NumeroDossierProgression(PremiereRelationDElement(AElement, AGenre));
  }
  uint32_t ProgressionDElement(uint32_t AElement, TypeGenreElementCDT AGenre);

  // 0, a lesson content or false for a missing link.
  int32_t Ordre(uint32_t ARelation) const {
    return ArticleExiste(ARelation) ? Donnees(ARelation).Ordre : 0;
  }
  uint32_t NumeroElementCDT(uint32_t ARelation) const {
    return ArticleExiste(ARelation) ? Donnees(ARelation).NumeroElementCDT : 0;
  }
  TypeGenreElementCDT GenreElementCDT(uint32_t ARelation) const {
    return ArticleExiste(ARelation) ? Donnees(ARelation).GenreElementCDT : tGECDT_ContenuDeCours;
  }
  uint32_t NumeroDossierProgression(uint32_t ARelation) const {
    return ArticleExiste(ARelation) ? Donnees(ARelation).NumeroDossierProgression : 0;
  }
  bool EstContenuDeCours(uint32_t ARelation) const {
    return ArticleExiste(ARelation) && Donnees(ARelation).GenreElementCDT == tGECDT_ContenuDeCours;
  }
  bool EstTravailAFaire(uint32_t ARelation) const {
    return ArticleExiste(ARelation) && Donnees(ARelation).GenreElementCDT == tGECDT_TravailAFaire;
  }

 private:
  std::vector<uint32_t> ElementsDeDossier(uint32_t ADossier, TypeGenreElementCDT AGenre);

  TXiProfesseur& FProfesseurs;
  TXiDossierProgression& FDossiers;
  TIndex* FIndexLien;
  TIndex* FIndexOrdre;
  TIndex* FIndexElement;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
