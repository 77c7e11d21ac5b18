/*
 * Converts internship links between stored records, which refer to other tables by identifier, and
 * rows, which refer to them by number. For tutors and teachers the base's version picks the stored
 * class, and the two readers of older records fill the columns those records lack with neutral
 * values. Session links are converted both ways and need the resource's kind to interpret its
 * identifier. Errors travel through the AErreur reference handed to each lookup, not through a
 * return value.
 */
#include "storage/tables/stages/RuzTableMrv_LiensStages.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSRessourceInexistanteSessionDeStage{
    "RuzTableMrv_LiensStages_SRessourceInexistante", 90500, "Ressource inexistante"};

// A session is for groups and classes only: any other kind is out of range.
int64_t DernierGenreSessionDeStage(TypeGenreRessource AGenre) {
  // The result is the upper bound of the kinds the conversion accepts: Groupe and Classe give
  // Salle, while Professeur, for instance, gives -1. Reading and writing both call this with the
  // kind being converted, so they accept the same kinds.
  return AGenre == Groupe || AGenre == Classe ? Salle : -1;
}

// Tutors and teachers of internships carry rank and assessment from 21 on.
const TypeVersion KVersionRangStage{21};

}  // namespace

void TRuzRelationStageMaitreDeStageCVLAvant21_0_0::RuzVersArticle(
    const TypeRuzRelationStageMaitreDeStageCVLAvant21_0_0& ARuz,
    TypeRelationStageMaitreDeStage& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  // A stored identifier can't be copied as a row number: each one is looked up in its own table of
  // the base being read.
  AArticle.NumeroStage =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiStage>(), ARuz.IdentStage, true, AErreur);
  AArticle.NumeroMaitreDeStage = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiMaitreDeStage>(),
                                                 ARuz.IdentMaitreDeStage, true, AErreur);
  AArticle.Appreciation = ARuz.Appreciation;
  // The old record has no rank, so each link read from it gets 0 and AArticle keeps no earlier
  // value.
  AArticle.OrdreHierarchique = 0;
}

TRuzXi* InstancierTableStockee(const TXiRelationStageMaitreDeStage*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  // A base at version 20 gets the older reader, one at 21 the current class. Both are added for
  // the same table class, name and first version.
  if (VersionAvant(ARuzBase.GetVersionBase(), KVersionRangStage))
    return ARuzBase
        .AjouterTable<TRuzRelationStageMaitreDeStageCVLAvant21_0_0, TXiRelationStageMaitreDeStage>(
            APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzRelationStageMaitreDeStage, TXiRelationStageMaitreDeStage>(
      APremiereVersion, ANom);
}

void TRuzRelationStageProfesseurCVLAvant21_0_0::RuzVersArticle(
    const TypeRuzRelationStageProfesseurCVLAvant21_0_0& ARuz, TypeRelationStageProfesseur& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroStage =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiStage>(), ARuz.IdentStage, true, AErreur);
  AArticle.NumeroProfesseur = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiProfesseur>(),
                                              ARuz.IdentProfesseur, true, AErreur);
  AArticle.OrdreHierarchique = 0;
  // Cleared explicitly, since the old record has no assessment to overwrite a text already in
  // AArticle.
  AArticle.Appreciation.clear();
}

TRuzXi* InstancierTableStockee(const TXiRelationStageProfesseur*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  // Same threshold as for tutors, so both link tables change format at the same version.
  if (VersionAvant(ARuzBase.GetVersionBase(), KVersionRangStage))
    return ARuzBase
        .AjouterTable<TRuzRelationStageProfesseurCVLAvant21_0_0, TXiRelationStageProfesseur>(
            APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzRelationStageProfesseur, TXiRelationStageProfesseur>(
      APremiereVersion, ANom);
}

void TRuzRelationSessionDeStageRessource::RuzVersArticle(
    const TypeRuzRelationSessionDeStageRessource& ARuz,
    TypeRelationSessionDeStageRessource& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroSessionDeStage = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiSessionDeStage>(),
                                                  ARuz.IdentSessionDeStage, true, AErreur);
  // The kind is copied before the resource is resolved, whether or not a session accepts that
  // kind.
  AArticle.GenreRessource = ARuz.GenreRessource;
  // The kind goes along with the identifier because the identifier alone doesn't say whether a
  // group or a class is meant.
  AArticle.NumeroRessource = IdentVersNumeroSelonGenre(
      &InfoType<TypeGenreRessource>(), ARuz.GenreRessource,
      DernierGenreSessionDeStage(ARuz.GenreRessource), ARuz.IdentRessource,
      ChaineRessource(kSRessourceInexistanteSessionDeStage), AErreur);
}

void TRuzRelationSessionDeStageRessource::ArticleVersRuz(
    const TypeRelationSessionDeStageRessource& AArticle,
    TypeRuzRelationSessionDeStageRessource& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentSessionDeStage = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiSessionDeStage>(),
                                             AArticle.NumeroSessionDeStage, true, AErreur);
  ARuz.GenreRessource = AArticle.GenreRessource;
  // Mirrors the reading side with the same bound and the same error text; a change to one
  // direction has to be made in the other.
  ARuz.IdentRessource = NumeroVersIdentSelonGenre(
      &InfoType<TypeGenreRessource>(), AArticle.GenreRessource,
      DernierGenreSessionDeStage(AArticle.GenreRessource), AArticle.NumeroRessource,
      ChaineRessource(kSRessourceInexistanteSessionDeStage), AErreur);
}

void EnregistrerRuzTableMrv_LiensStages() {
  static constexpr TChaineRessource chaines[] = {kSRessourceInexistanteSessionDeStage};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
