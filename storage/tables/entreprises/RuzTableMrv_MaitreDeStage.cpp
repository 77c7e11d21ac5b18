#include "storage/tables/entreprises/RuzTableMrv_MaitreDeStage.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// The references and fields both stored formats share.
template <class TRuz>
void LireCommunMaitreDeStage(const TRuzXiMrv& ATable, const TRuz& ARuz, TypeMaitreDeStage& AArticle,
                             uint8_t AMode, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  TXiClientServeur_* authentifiants = base.TableDeClasse<TXiAuthentifiant>();
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.Prenoms = ARuz.Prenoms;
  AArticle.DestinataireLettre = ARuz.DestinataireLettre;
  AArticle.DestinataireBulletin = ARuz.DestinataireBulletin;
  AArticle.NumeroAuthentifiant =
      ATable.IdentVersNumero(authentifiants, ARuz.IdentAuthentifiant, true, AErreur);
  AArticle.NumeroAuthentifiantENT =
      ATable.IdentVersNumero(authentifiants, ARuz.IdentAuthentifiantENT, true, AErreur);
  AArticle.NumeroAuthentifiantCAS =
      ATable.IdentVersNumero(authentifiants, ARuz.IdentAuthentifiantCAS, false, AErreur);
  AArticle.NumeroCivilite =
      ATable.IdentVersNumero(base.TableDeClasse<TXiCivilite>(), ARuz.IdentCivilite, false, AErreur);
  AArticle.NumeroCoordonnees = ATable.IdentVersNumero(base.TableDeClasse<TXiCoordonnees>(),
                                                      ARuz.IdentCoordonnees, false, AErreur);
  AArticle.NumeroEntreprise = ATable.IdentVersNumero(base.TableDeClasse<TXiEntreprise>(),
                                                     ARuz.IdentEntreprise, true, AErreur);
  AArticle.NumeroFonctionEntreprise = ATable.IdentVersNumero(
      base.TableDeClasse<TXiFonctionEntreprise>(), ARuz.IdentFonctionEntreprise, false, AErreur);
  // A row read or created is the file's; a modification keeps the mark.
  if (AMode == TRuzXiMrv::kModeLecture) AArticle.EstExtrait = true;
}

}  // namespace

void TRuzMaitreDeStage::RuzVersArticle(const TypeRuzMaitreDeStage& ARuz,
                                       TypeMaitreDeStage& AArticle, uint8_t AMode,
                                       TRef<IErreur>& AErreur) {
  LireCommunMaitreDeStage(*this, ARuz, AArticle, AMode, AErreur);
  AArticle.EstResponsableEntreprise = ARuz.EstResponsableEntreprise;
  AArticle.EstMaitreDeStage = ARuz.EstMaitreDeStage;
}

void TRuzMaitreDeStage::ArticleVersRuz(const TypeMaitreDeStage& AArticle,
                                       TypeRuzMaitreDeStage& ARuz, uint8_t, uint32_t,
                                       TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  TXiClientServeur_* authentifiants = base.TableDeClasse<TXiAuthentifiant>();
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.Prenoms = AArticle.Prenoms;
  ARuz.DestinataireLettre = AArticle.DestinataireLettre;
  ARuz.DestinataireBulletin = AArticle.DestinataireBulletin;
  ARuz.EstResponsableEntreprise = AArticle.EstResponsableEntreprise;
  ARuz.EstMaitreDeStage = AArticle.EstMaitreDeStage;
  ARuz.IdentAuthentifiant =
      NumeroVersIdent(authentifiants, AArticle.NumeroAuthentifiant, true, AErreur);
  ARuz.IdentAuthentifiantENT =
      NumeroVersIdent(authentifiants, AArticle.NumeroAuthentifiantENT, true, AErreur);
  ARuz.IdentAuthentifiantCAS =
      NumeroVersIdent(authentifiants, AArticle.NumeroAuthentifiantCAS, false, AErreur);
  ARuz.IdentCivilite =
      NumeroVersIdent(base.TableDeClasse<TXiCivilite>(), AArticle.NumeroCivilite, false, AErreur);
  ARuz.IdentCoordonnees = NumeroVersIdent(base.TableDeClasse<TXiCoordonnees>(),
                                          AArticle.NumeroCoordonnees, false, AErreur);
  ARuz.IdentEntreprise = NumeroVersIdent(base.TableDeClasse<TXiEntreprise>(),
                                         AArticle.NumeroEntreprise, true, AErreur);
  ARuz.IdentFonctionEntreprise = NumeroVersIdent(base.TableDeClasse<TXiFonctionEntreprise>(),
                                                 AArticle.NumeroFonctionEntreprise, false, AErreur);
}

void TRuzMaitreDeStageCVLAvant22_0_0::RuzVersArticle(const TypeRuzMaitreDeStageCVLAvant22_0_0& ARuz,
                                                     TypeMaitreDeStage& AArticle, uint8_t AMode,
                                                     TRef<IErreur>& AErreur) {
  LireCommunMaitreDeStage(*this, ARuz, AArticle, AMode, AErreur);
  // Every person of these bases is a tutor.
  AArticle.EstResponsableEntreprise = false;
  AArticle.EstMaitreDeStage = true;
}

TRuzXi* InstancierTableStockee(const TXiMaitreDeStage*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const uint8_t produit = ARuzBase.ProduitLu();
  if (produit == PQS_CALVANE && VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzMaitreDeStageCVLAvant22_0_0, TXiMaitreDeStage>(
        APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzMaitreDeStage, TXiMaitreDeStage>(APremiereVersion, ANom);
}

}  // namespace calvane
