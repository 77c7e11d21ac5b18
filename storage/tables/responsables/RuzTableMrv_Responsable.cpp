#include "storage/tables/responsables/RuzTableMrv_Responsable.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// The fields every format shares, up to the coordinates; then the mark of a
// person read from a base.
template <class TRuz>
void LireChampsCommunsResponsable(const TRuzXiMrv& ATable, const TRuz& ARuz,
                                  TypeResponsable& AArticle, uint8_t AMode,
                                  TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  TXiClientServeur_* authentifiants = base.TableDeClasse<TXiAuthentifiant>();
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.Prenoms = ARuz.Prenoms;
  AArticle.NumeroSituation = ATable.IdentVersNumero(base.TableDeClasse<TXiSituation>(),
                                                    ARuz.IdentSituation, false, AErreur);
  AArticle.NumeroCivilite =
      ATable.IdentVersNumero(base.TableDeClasse<TXiCivilite>(), ARuz.IdentCivilite, false, AErreur);
  AArticle.NumeroProfession = ATable.IdentVersNumero(base.TableDeClasse<TXiProfession>(),
                                                     ARuz.IdentProfession, false, AErreur);
  AArticle.IdPrv = ARuz.IdPrv;
  AArticle.EstDelegue = ARuz.EstDelegue;
  AArticle.DestinataireInfosGenerales = ARuz.DestinataireInfosGenerales;
  AArticle.NbEnfantsACharge = ARuz.NbEnfantsACharge;
  AArticle.NbEnfantsSecondDegre = ARuz.NbEnfantsSecondDegre;
  AArticle.NbEnfantsEtablissement = ARuz.NbEnfantsEtablissement;
  AArticle.NumeroAuthentifiant =
      ATable.IdentVersNumero(authentifiants, ARuz.IdentAuthentifiant, true, AErreur);
  AArticle.NumeroAuthentifiantENT =
      ATable.IdentVersNumero(authentifiants, ARuz.IdentAuthentifiantENT, true, AErreur);
  AArticle.NumeroAuthentifiantCAS =
      ATable.IdentVersNumero(authentifiants, ARuz.IdentAuthentifiantCAS, false, AErreur);
  AArticle.NumeroCoordonnees = ATable.IdentVersNumero(base.TableDeClasse<TXiCoordonnees>(),
                                                      ARuz.IdentCoordonnees, false, AErreur);
  if (AMode == TRuzXiMrv::kModeLecture) AArticle.EstExtrait = true;
}

template <class TRuz>
void LireLiveEduResponsable(const TRuzXiMrv& ATable, const TRuz& ARuz, TypeResponsable& AArticle,
                            TRef<IErreur>& AErreur) {
  AArticle.NumeroLiveEdu = ATable.IdentVersNumero(
      ATable.RuzBaseMrv().TableDeClasse<TXiLiveEdu>(), ARuz.IdentLiveEdu, false, AErreur);
}

}  // namespace

void TRuzResponsable::RuzVersArticle(const TypeRuzResponsable& ARuz, TypeResponsable& AArticle,
                                     uint8_t AMode, TRef<IErreur>& AErreur) {
  LireChampsCommunsResponsable(*this, ARuz, AArticle, AMode, AErreur);
  AArticle.NumeroAuthentifiantImportENT =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiAuthentifiant>(),
                      ARuz.IdentAuthentifiantImportENT, false, AErreur);
  LireLiveEduResponsable(*this, ARuz, AArticle, AErreur);
  AArticle.IdentSconet = ARuz.IdentSconet;
}

void TRuzResponsable::ArticleVersRuz(const TypeResponsable& AArticle, TypeRuzResponsable& ARuz,
                                     uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  TXiClientServeur_* authentifiants = base.TableDeClasse<TXiAuthentifiant>();
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.Prenoms = AArticle.Prenoms;
  ARuz.IdentSituation =
      NumeroVersIdent(base.TableDeClasse<TXiSituation>(), AArticle.NumeroSituation, false, AErreur);
  ARuz.IdentCivilite =
      NumeroVersIdent(base.TableDeClasse<TXiCivilite>(), AArticle.NumeroCivilite, false, AErreur);
  ARuz.IdentProfession = NumeroVersIdent(base.TableDeClasse<TXiProfession>(),
                                         AArticle.NumeroProfession, false, AErreur);
  ARuz.IdPrv = AArticle.IdPrv;
  ARuz.EstDelegue = AArticle.EstDelegue;
  ARuz.DestinataireInfosGenerales = AArticle.DestinataireInfosGenerales;
  ARuz.NbEnfantsACharge = AArticle.NbEnfantsACharge;
  ARuz.NbEnfantsSecondDegre = AArticle.NbEnfantsSecondDegre;
  ARuz.NbEnfantsEtablissement = AArticle.NbEnfantsEtablissement;
  ARuz.IdentAuthentifiant =
      NumeroVersIdent(authentifiants, AArticle.NumeroAuthentifiant, true, AErreur);
  ARuz.IdentAuthentifiantENT =
      NumeroVersIdent(authentifiants, AArticle.NumeroAuthentifiantENT, true, AErreur);
  ARuz.IdentAuthentifiantCAS =
      NumeroVersIdent(authentifiants, AArticle.NumeroAuthentifiantCAS, false, AErreur);
  ARuz.IdentAuthentifiantImportENT =
      NumeroVersIdent(authentifiants, AArticle.NumeroAuthentifiantImportENT, false, AErreur);
  ARuz.IdentCoordonnees = NumeroVersIdent(base.TableDeClasse<TXiCoordonnees>(),
                                          AArticle.NumeroCoordonnees, false, AErreur);
  ARuz.IdentLiveEdu =
      NumeroVersIdent(base.TableDeClasse<TXiLiveEdu>(), AArticle.NumeroLiveEdu, false, AErreur);
  ARuz.IdentSconet = AArticle.IdentSconet;
}

void TRuzResponsableAvant21::RuzVersArticle(const TypeRuzResponsableAvant21& ARuz,
                                            TypeResponsable& AArticle, uint8_t AMode,
                                            TRef<IErreur>& AErreur) {
  LireChampsCommunsResponsable(*this, ARuz, AArticle, AMode, AErreur);
}

void TRuzResponsableAvant22::RuzVersArticle(const TypeRuzResponsableAvant22& ARuz,
                                            TypeResponsable& AArticle, uint8_t AMode,
                                            TRef<IErreur>& AErreur) {
  LireChampsCommunsResponsable(*this, ARuz, AArticle, AMode, AErreur);
  LireLiveEduResponsable(*this, ARuz, AArticle, AErreur);
}

void TRuzResponsableAvant23::RuzVersArticle(const TypeRuzResponsableAvant23& ARuz,
                                            TypeResponsable& AArticle, uint8_t AMode,
                                            TRef<IErreur>& AErreur) {
  LireChampsCommunsResponsable(*this, ARuz, AArticle, AMode, AErreur);
  LireLiveEduResponsable(*this, ARuz, AArticle, AErreur);
  AArticle.IdentSconet = ARuz.IdentSconet;
}

TRuzXi* InstancierTableStockee(const TXiResponsable*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  if (VersionAvant(version, TypeVersion{21}))
    return ARuzBase.AjouterTable<TRuzResponsableAvant21, TXiResponsable>(APremiereVersion, ANom);
  if (VersionAvant(version, TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzResponsableAvant22, TXiResponsable>(APremiereVersion, ANom);
  if (VersionAvant(version, TypeVersion{23}))
    return ARuzBase.AjouterTable<TRuzResponsableAvant23, TXiResponsable>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzResponsable, TXiResponsable>(APremiereVersion, ANom);
}

}  // namespace calvane
