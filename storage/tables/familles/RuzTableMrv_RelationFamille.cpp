#include "storage/tables/familles/RuzTableMrv_RelationFamille.h"

#include <span>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/familles/TableMrv_SousFamille.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSElementFamilleInexistant{
    "RuzTableMrv_RelationFamille_SElementInexistant", 95030,
    "Element famille référencé inexistant"};

const char* NomClasseTableElementFamille(uint8_t AGenre) {
  switch (AGenre) {
    case FAM_Classe:
      return "TXiClasse";
    case FAM_Eleve:
      return "TXiEleve";
    case FAM_Matiere:
      return "TXiMatiere";
    case FAM_Professeur:
      return "TXiProfesseur";
    case FAM_Groupe:
      return "TXiGroupe";
    case FAM_Salle:
      return "TXiSalle";
    case FAM_Cours:
      return "TXiCours";
    default:
      return "";
  }
}

}  // namespace

void TRuzRelationFamille::RuzVersArticle(const TypeRuzRelationFamille& ARuz,
                                         TypeRelationFamille& AArticle, uint8_t,
                                         TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.GenreFamilleElement = static_cast<TypeGenreFamille>(ARuz.GenreFamilleElement);
  const char* table = NomClasseTableElementFamille(ARuz.GenreFamilleElement);
  if (*table)
    AArticle.NumeroElement =
        IdentVersNumero(base.TableParNomClasse(table), ARuz.IdentElement, true, AErreur);
  else
    // A kind below every valid one takes the out-of-range path of the mapping.
    AArticle.NumeroElement =
        IdentVersNumeroSelonGenre(nullptr, -1, FAM_Cours, ARuz.IdentElement,
                                  ChaineRessource(kSElementFamilleInexistant), AErreur);
  AArticle.NumeroFamille =
      IdentVersNumero(base.TableDeClasse<TXiFamille>(), ARuz.IdentFamille, true, AErreur);
  AArticle.NumeroSousFamille =
      IdentVersNumero(base.TableDeClasse<TXiSousFamille>(), ARuz.IdentSousFamille, true, AErreur);
}

void TRuzRelationFamille::ArticleVersRuz(const TypeRelationFamille& AArticle,
                                         TypeRuzRelationFamille& ARuz, uint8_t, uint32_t,
                                         TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.GenreFamilleElement = AArticle.GenreFamilleElement;
  const char* table = NomClasseTableElementFamille(AArticle.GenreFamilleElement);
  if (*table)
    ARuz.IdentElement =
        NumeroVersIdent(base.TableParNomClasse(table), AArticle.NumeroElement, true, AErreur);
  else
    ARuz.IdentElement =
        NumeroVersIdentSelonGenre(nullptr, 0x7F, FAM_Cours, AArticle.NumeroElement,
                                  ChaineRessource(kSElementFamilleInexistant), AErreur);
  ARuz.IdentFamille =
      NumeroVersIdent(base.TableDeClasse<TXiFamille>(), AArticle.NumeroFamille, true, AErreur);
  ARuz.IdentSousFamille = NumeroVersIdent(base.TableDeClasse<TXiSousFamille>(),
                                          AArticle.NumeroSousFamille, true, AErreur);
}

void EnregistrerRuzTableMrv_RelationFamille() {
  DeclarerChainesRessources(std::span(&kSElementFamilleInexistant, 1));
}

}  // namespace calvane
