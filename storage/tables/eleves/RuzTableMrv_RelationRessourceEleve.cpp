/*
 * Converts pupil-to-resource memberships between stored records and in-memory articles, with one
 * current class that reads and writes and two older ones that only read. The kind byte decides
 * which table resolves the resource reference, and a kind that a reader does not handle leaves
 * resource number 0 and raises an error. The older readers also adjust dates, and refuse some rows
 * by setting an error that abandons the article. Group memberships in one older format go to a
 * converter found by name, which the table factory registers.
 */
#include "storage/tables/eleves/RuzTableMrv_RelationRessourceEleve.h"

#include <algorithm>
#include <cmath>

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/eleves/ConvertisseurRelationGroupeEleveCVLAvant22.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSRessourceInexistanteRelationEleve{
    "RuzTableMrv_RelationRessourceEleve_SRessourceInexistante", 81520, "Ressource inexistante"};
constexpr TChaineRessource kSParentLectureRelationEleve{
    "RuzTableMrv_RelationRessourceEleve_SParentLecture", 81521,
    "Erreur conversion déserialisation %s (%s)"};
constexpr TChaineRessource kSParentEcritureRelationEleve{
    "RuzTableMrv_RelationRessourceEleve_SParentEcriture", 81522,
    "Erreur conversion sérialisation %s"};
constexpr TChaineRessource kSDatesIncoherentesRelationEleve{
    "RuzTableMrv_RelationRessourceEleve_SDatesIncoherentes", 81523, "Dates incohérentes"};

// Highest kind accepted. The kind is tested as an unsigned byte, so no lower bound is needed.
constexpr uint8_t kDernierGenreRelationEleve = Salle;
// Stands for the entry date of a pupil that does not exist: later than any date.
constexpr TDateTime kDateEntreeEleveAbsent = 1.0e9;

// Null when the base gives no table of that class, so a caller that reads pupils directly must
// test it first.
TXiEleve* ElevesDe(const TRuzXiMrv& ATable) {
  return dynamic_cast<TXiEleve*>(ATable.RuzBaseMrv().TableDeClasse<TXiEleve>());
}

}  // namespace

TXiClientServeur_* TRuzRelationRessourceEleveOutils::TableDeRessource(const TRuzXiMrv& ATable,
                                                                      uint8_t AGenre) {
  if (AGenre > kDernierGenreRelationEleve) return nullptr;
  return ATable.BaseXiMrv().AssocParGenre().Table(&InfoType<TypeGenreRessource>(),
                                                  static_cast<int64_t>(AGenre));
}

void TRuzRelationRessourceEleveOutils::SignalerRessourceInexistante(const TRuzXiMrv& ATable,
                                                                    bool ALecture,
                                                                    TRef<IErreur>& AErreur) {
  // Builds the precise cause first, then places it under a message saying whether reading or
  // writing failed. The reading text has two %s and takes the stored name and the class name; the
  // writing text has one and takes the name alone, so texts and arguments must change together.
  const TRef<IErreur> detail =
      calvane::Creer<TErreur>(ChaineRessource(kSRessourceInexistanteRelationEleve));
  const std::string nom = ATable.TCustomRuzDonnee::GetNom();
  if (ALecture)
    AjouterErreurFormat(detail, AErreur, ChaineRessource(kSParentLectureRelationEleve),
                        {nom, std::string(ATable.Classe().Nom)});
  else
    AjouterErreurFormat(detail, AErreur, ChaineRessource(kSParentEcritureRelationEleve), {nom});
}

void TRuzRelationRessourceEleve::RuzVersArticle(const TypeRuzRelationRessourceEleve& ARuz,
                                                TypeRelationRessourceEleve& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(ARuz.GenreRessource);
  AArticle.NumeroEleve = IdentVersNumero(ElevesDe(*this), ARuz.IdentEleve, true, AErreur);
  AArticle.DateDebut = ARuz.DateDebut;
  AArticle.DateFin = ARuz.DateFin;
  // The raw byte is tested, not the enum. The other fields are already filled, so the article
  // leaves with its pupil and dates but with resource 0.
  if (ARuz.GenreRessource > kDernierGenreRelationEleve) {
    AArticle.NumeroRessource = 0;
    SignalerRessourceInexistante(*this, true, AErreur);
    return;
  }
  AArticle.NumeroRessource = IdentVersNumero(TableDeRessource(*this, ARuz.GenreRessource),
                                             ARuz.IdentRessource, true, AErreur);
}

void TRuzRelationRessourceEleve::ArticleVersRuz(const TypeRelationRessourceEleve& AArticle,
                                                TypeRuzRelationRessourceEleve& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.GenreRessource = static_cast<uint8_t>(AArticle.GenreRessource);
  ARuz.IdentEleve = NumeroVersIdent(ElevesDe(*this), AArticle.NumeroEleve, true, AErreur);
  ARuz.DateDebut = AArticle.DateDebut;
  ARuz.DateFin = AArticle.DateFin;
  // Same bound as on reading: an unusable kind is still written as its byte, with ident 0 for the
  // resource.
  if (ARuz.GenreRessource > kDernierGenreRelationEleve) {
    ARuz.IdentRessource = 0;
    SignalerRessourceInexistante(*this, false, AErreur);
    return;
  }
  ARuz.IdentRessource = NumeroVersIdent(TableDeRessource(*this, ARuz.GenreRessource),
                                        AArticle.NumeroRessource, true, AErreur);
}

void TRuzRelationRessourceEleveZAVAvant22::RuzVersArticle(
    const TypeRuzRelationRessourceEleveZAVAvant22& ARuz, TypeRelationRessourceEleve& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  // Must come first: it gives the article its starting values, which would otherwise replace the
  // fields assigned below.
  Table()->InitialiserNouvelArticle(AArticle);
  AArticle.Ident = ARuz.Ident;
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(ARuz.GenreRessource);
  AArticle.DateDebut = ARuz.DateDebut;
  AArticle.DateFin = ARuz.DateFin;
  TXiEleve* eleves = ElevesDe(*this);
  AArticle.NumeroEleve = IdentVersNumero(eleves, ARuz.IdentEleve, true, AErreur);
  if (ARuz.GenreRessource == TypeGenreRessource::Classe ||
      ARuz.GenreRessource == TypeGenreRessource::PartieDivision) {
    AArticle.NumeroRessource = IdentVersNumero(TableDeRessource(*this, ARuz.GenreRessource),
                                               ARuz.IdentRessource, true, AErreur);
  } else {
    AArticle.NumeroRessource = 0;
    SignalerRessourceInexistante(*this, true, AErreur);
  }
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(BaseXiMrv());
  // With a school year from day 100 to day 400, a row from 50 to 500 for a pupil present from 120
  // to 300 becomes 120 to 300. A row from 150 to 350 is left alone, since the pupil's own dates
  // are consulted only when a bound lies outside the year. Without year parameters no date is
  // changed.
  if (annee) {
    const bool eleveExiste = eleves && eleves->ArticleExiste(AArticle.NumeroEleve);
    if (annee->GetPremiereDate() > AArticle.DateDebut) {
      // For a pupil that cannot be found, the far-off date pushes the start past any end left by
      // the clamp below, so the row is abandoned.
      const TDateTime entree = eleveExiste
                                   ? eleves->Donnees(AArticle.NumeroEleve).DateEntreeEtablissement
                                   : kDateEntreeEleveAbsent;
      AArticle.DateDebut = std::max(annee->GetPremiereDate(), entree);
    }
    if (AArticle.DateFin > annee->GetDerniereDate()) {
      AArticle.DateFin = annee->GetDerniereDate();
      const TDateTime sortie =
          eleveExiste ? eleves->Donnees(AArticle.NumeroEleve).DateSortieEtablissement : 0;
      // An exit date of 0 sets no limit, and one on or after the last day changes nothing.
      if (sortie > 0 && sortie < annee->GetDerniereDate()) AArticle.DateFin = sortie;
    }
  }
  // Equal dates pass, so a one-day membership is kept. The abandon error replaces any error set
  // earlier in this call.
  if (AArticle.DateDebut > AArticle.DateFin)
    AErreur = calvane::Creer<TErreurAbandonLectureArticle>(
        ChaineRessource(kSDatesIncoherentesRelationEleve));
}

void TRuzRelationRessourceEleveCVLAvant22::RuzVersArticle(
    const TypeRuzRelationRessourceEleveCVLAvant22& ARuz, TypeRelationRessourceEleve& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  Table()->InitialiserNouvelArticle(AArticle);
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve = IdentVersNumero(ElevesDe(*this), ARuz.IdentEleve, true, AErreur);
  // Drops the time of day: 45000.75 becomes 45000.
  AArticle.DateDebut = std::trunc(ARuz.DateDebut);
  AArticle.DateFin = std::trunc(ARuz.DateFin);
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(ARuz.GenreRessource);
  if (ARuz.GenreRessource == TypeGenreRessource::Classe ||
      ARuz.GenreRessource == TypeGenreRessource::PartieDivision) {
    AArticle.NumeroRessource = IdentVersNumero(TableDeRessource(*this, ARuz.GenreRessource),
                                               ARuz.IdentRessource, true, AErreur);
  } else if (ARuz.GenreRessource == Groupe) {
    AArticle.NumeroRessource =
        IdentVersNumero(TableDeRessource(*this, Groupe), ARuz.IdentRessource, true, AErreur);
    // The converter is optional: when the dictionary, the name or the expected interface is
    // missing, or the dates are reversed, the membership is not passed on, but the row is
    // abandoned all the same.
    TDictionnaireConvertisseurs* convertisseurs = RuzBaseMrv().Convertisseurs();
    auto* groupes = convertisseurs
                        ? dynamic_cast<IConvertisseurRelationGroupeEleve*>(
                              convertisseurs->Get(kNomConvertisseurGroupesRelationRessourceEleve))
                        : nullptr;
    if (groupes && AArticle.DateDebut <= AArticle.DateFin)
      groupes->AjouterDatesGroupe(AArticle.NumeroEleve, AArticle.NumeroRessource,
                                  AArticle.DateDebut, AArticle.DateFin);
    // A group membership is never kept as a row.
    AErreur = calvane::Creer<TErreurAbandonLectureArticle>();
  } else {
    AArticle.NumeroRessource = 0;
    SignalerRessourceInexistante(*this, true, AErreur);
  }
}

TRuzXi* InstancierTableStockee(const TXiRelationRessourceEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  // Products other than the two tested below get the current class even for a base before 22.
  const uint8_t produit = ARuzBase.ProduitLu();
  const bool avant22 = VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22});
  if (avant22 && produit == PQS_ZAV)
    return ARuzBase.AjouterTable<TRuzRelationRessourceEleveZAVAvant22, TXiRelationRessourceEleve>(
        APremiereVersion, ANom);
  if (avant22 && produit == PQS_CALVANE) {
    TRuzXi* table =
        ARuzBase.AjouterTable<TRuzRelationRessourceEleveCVLAvant22, TXiRelationRessourceEleve>(
            APremiereVersion, ANom);
    TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
    // The row reader looks the converter up by this same name, so it must be registered before
    // rows are read. The key test keeps one that is already there.
    if (table && convertisseurs &&
        !convertisseurs->ContainsKey(kNomConvertisseurGroupesRelationRessourceEleve))
      convertisseurs->AjouterConvertisseur(
          kNomConvertisseurGroupesRelationRessourceEleve,
          CreerPossede<TConvertisseurRelationGroupeEleveCVLAvant22>(ARuzBase.BaseXi()));
    return table;
  }
  return ARuzBase.AjouterTable<TRuzRelationRessourceEleve, TXiRelationRessourceEleve>(
      APremiereVersion, ANom);
}

void EnregistrerRuzTableMrv_RelationRessourceEleve() {
  // A text added above must also be listed here to be declared.
  static constexpr TChaineRessource chaines[] = {
      kSRessourceInexistanteRelationEleve, kSParentLectureRelationEleve,
      kSParentEcritureRelationEleve, kSDatesIncoherentesRelationEleve};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
