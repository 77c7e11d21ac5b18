/*
 * Converts the links between a course and its resources in both directions. A resource is a pair,
 * a kind and a reference, so the kind must be checked before the reference can be resolved:
 * TableDeRessource turns the kind into the table to search. An unknown kind goes to
 * SignalerGenreInvalide, and the other fields are still converted. The alternation, weighting and
 * subject references are resolved through their own tables.
 */
#include "storage/tables/cours/RuzTableMrv_RelationCoursRessource.h"

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSGenreInvalideRelationCoursRessource{
    "RuzTableMrv_RelationCoursRessource_SGenreInvalide", 82000,
    "Relation cours ressource: genre invalide"};
// Takes two arguments, the name and then the class name; the writing text below takes only one.
// The argument lists in SignalerGenreInvalide must follow these counts.
constexpr TChaineRessource kSParentLectureRelationCoursRessource{
    "RuzTableMrv_RelationCoursRessource_SParentLecture", 82001,
    "Erreur conversion déserialisation %s (%s)"};
constexpr TChaineRessource kSParentEcritureRelationCoursRessource{
    "RuzTableMrv_RelationCoursRessource_SParentEcriture", 82002,
    "Erreur conversion sérialisation %s"};

// Inclusive upper bound: Salle itself is accepted and the next value is refused. The table lookup
// and both conversions test against it, so they agree on what is valid.
constexpr uint8_t kDernierGenreRelationCoursRessource = Salle;

}  // namespace

TXiClientServeur_* TRuzRelationCoursRessource::TableDeRessource(TypeGenreRessource AGenre) const {
  // Guards the association lookup, which is thus never asked about a kind beyond the last one.
  if (static_cast<uint8_t>(AGenre) > kDernierGenreRelationCoursRessource) return nullptr;
  return BaseXiMrv().AssocParGenre().Table(&InfoType<TypeGenreRessource>(),
                                           static_cast<int64_t>(AGenre));
}

void TRuzRelationCoursRessource::SignalerGenreInvalide(bool ALecture,
                                                       TRef<IErreur>& AErreur) const {
  // The precise cause is built first, then passed with a general text that says whether reading or
  // writing failed.
  const TRef<IErreur> echec =
      calvane::Creer<TErreur>(ChaineRessource(kSGenreInvalideRelationCoursRessource));
  // The qualified call uses the base version of GetNom, whatever a derived class may override.
  const std::string nom = TCustomRuzDonnee::GetNom();
  if (ALecture)
    AjouterErreurFormat(echec, AErreur, ChaineRessource(kSParentLectureRelationCoursRessource),
                        {nom, std::string(Classe().Nom)});
  else
    AjouterErreurFormat(echec, AErreur, ChaineRessource(kSParentEcritureRelationCoursRessource),
                        {nom});
}

void TRuzRelationCoursRessource::RuzVersArticle(const TypeRuzRelationCoursRessource& ARuz,
                                                TypeRelationCoursRessource& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroCours =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiCours>(), ARuz.IdentCours, true, AErreur);
  // The kind is copied before it is tested, so an invalid value stays visible in the row next to
  // resource 0.
  AArticle.GenreRessource = ARuz.GenreRessource;
  if (static_cast<uint8_t>(ARuz.GenreRessource) > kDernierGenreRelationCoursRessource) {
    // No table can be chosen for this kind, so the reference becomes 0 rather than keeping an
    // Ident that would be read as a number.
    AArticle.NumeroRessource = 0;
    SignalerGenreInvalide(true, AErreur);
  } else {
    // The same Ident may exist in several resource tables; only the kind tells which row is meant.
    AArticle.NumeroRessource =
        IdentVersNumero(TableDeRessource(ARuz.GenreRessource), ARuz.IdentRessource, true, AErreur);
  }
  AArticle.NomGroupe = ARuz.NomGroupe;
  AArticle.DomaineRelation = ARuz.DomaineRelation;
  AArticle.NumeroAlternance = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiAlternance>(),
                                              ARuz.IdentAlternance, true, AErreur);
  // The weighting is the one reference passed with false, here and on writing, which sets it apart
  // from the course, resource, alternation and subject.
  AArticle.NumeroPonderation = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiPonderation>(),
                                               ARuz.IdentPonderation, false, AErreur);
  AArticle.NumeroMatiere =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, true, AErreur);
  AArticle.RessourceObligatoire = ARuz.RessourceObligatoire;
}

void TRuzRelationCoursRessource::ArticleVersRuz(const TypeRelationCoursRessource& AArticle,
                                                TypeRuzRelationCoursRessource& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentCours =
      NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiCours>(), AArticle.NumeroCours, true, AErreur);
  ARuz.GenreRessource = AArticle.GenreRessource;
  // The kind is tested again on writing because the row may have been filled by something other
  // than RuzVersArticle.
  if (static_cast<uint8_t>(AArticle.GenreRessource) > kDernierGenreRelationCoursRessource) {
    // Same rule as on reading: the kind is kept, the reference is 0 and the error is reported,
    // while the rest of the record is still filled.
    ARuz.IdentRessource = 0;
    SignalerGenreInvalide(false, AErreur);
  } else {
    ARuz.IdentRessource = NumeroVersIdent(TableDeRessource(AArticle.GenreRessource),
                                          AArticle.NumeroRessource, true, AErreur);
  }
  ARuz.NomGroupe = AArticle.NomGroupe;
  ARuz.DomaineRelation = AArticle.DomaineRelation;
  ARuz.IdentAlternance = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiAlternance>(),
                                         AArticle.NumeroAlternance, true, AErreur);
  ARuz.IdentPonderation = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiPonderation>(),
                                          AArticle.NumeroPonderation, false, AErreur);
  ARuz.IdentMatiere = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiMatiere>(),
                                      AArticle.NumeroMatiere, true, AErreur);
  ARuz.RessourceObligatoire = AArticle.RessourceObligatoire;
}

// Gathers the three error texts so that one call declares them; a text added above must join this
// array too.
void EnregistrerRuzTableMrv_RelationCoursRessource() {
  static constexpr TChaineRessource chaines[] = {kSGenreInvalideRelationCoursRessource,
                                                 kSParentLectureRelationCoursRessource,
                                                 kSParentEcritureRelationCoursRessource};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
