#include "storage/tables/entreprises/RuzTableMrv_Entreprise.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_SiegeSocial.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/entreprises/ServicesMaitreDeStageLocaux.h"

namespace calvane {

namespace {

constexpr TChaineRessource kRSNomResponsableEntrepriseNonDesigne{
    "RuzTableMrv_Entreprise_RS_NomResponsableNonDesigne", 88650, "<Non désigné>"};

template <class TRuz>
void EntrepriseDepuisRuz(const TRuzXiMrv& ATable, const TRuz& ARuz, TypeEntreprise& AArticle,
                         uint8_t AMode, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  const auto numero = [&](TXiClientServeur_* ATableCible, uint32_t AIdent) {
    return ATable.IdentVersNumero(ATableCible, AIdent, false, AErreur);
  };
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroCoordonnees = numero(base.TableDeClasse<TXiCoordonnees>(), ARuz.IdentCoordonnees);
  AArticle.RaisonSociale = ARuz.Raisonsociale;
  AArticle.NumeroDomaineProfessionnel =
      numero(base.TableDeClasse<TXiDomaineProfessionnel>(), ARuz.IdentDomaineProfessionnel);
  AArticle.Commentaire = ARuz.Commentaire;
  AArticle.NoSIRET = ARuz.NoSIRET;
  AArticle.NoURSSAF = ARuz.NoURSSAF;
  AArticle.NoAPE = ARuz.NoAPE;
  AArticle.NumeroCompagnieAssurance =
      numero(base.TableDeClasse<TXiCompagnieAssurance>(), ARuz.IdentCompagnieAssurance);
  AArticle.PoliceAssurance = ARuz.PoliceAssurance;
  AArticle.Hebergement = ARuz.Hebergement;
  AArticle.NumeroSiegeSocial = numero(base.TableDeClasse<TXiSiegeSocial>(), ARuz.IdentSiegeSocial);
  // A replayed modification keeps what the row had.
  if (AMode == TRuzXiMrv::kModeLecture) AArticle.EstExtrait = true;
}

bool ResponsableEntrepriseVide(const TypeInfosResponsableEntreprise& AInfos) {
  return AInfos.Nom.empty() && AInfos.Prenom.empty() && AInfos.NumeroCiviliteResponsable == 0 &&
         AInfos.NumeroFonctionResponsable == 0 && AInfos.FaxResponsable.empty() &&
         AInfos.EmailResponsable.empty() && AInfos.TelephoneFixeResponsable.empty() &&
         AInfos.IndicatifMobileResponsable.empty() && AInfos.NumeroMobileReponsable.empty();
}

// Fills an empty field from the old text when that text holds something.
bool CompleterChampResponsable(std::string& AChamp, const std::string& AAncien) {
  if (!SansBlancs(AChamp).empty() || SansBlancs(AAncien).empty()) return false;
  AChamp = AAncien;
  return true;
}

}  // namespace

void TRuzEntreprise::RuzVersArticle(const TypeRuzEntreprise& ARuz, TypeEntreprise& AArticle,
                                    uint8_t AMode, TRef<IErreur>& AErreur) {
  EntrepriseDepuisRuz(*this, ARuz, AArticle, AMode, AErreur);
}

void TRuzEntreprise::ArticleVersRuz(const TypeEntreprise& AArticle, TypeRuzEntreprise& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  const auto ident = [&](TXiClientServeur_* ATableCible, uint32_t ANumero) {
    return NumeroVersIdent(ATableCible, ANumero, false, AErreur);
  };
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentCoordonnees = ident(base.TableDeClasse<TXiCoordonnees>(), AArticle.NumeroCoordonnees);
  ARuz.Raisonsociale = AArticle.RaisonSociale;
  ARuz.IdentDomaineProfessionnel =
      ident(base.TableDeClasse<TXiDomaineProfessionnel>(), AArticle.NumeroDomaineProfessionnel);
  ARuz.Commentaire = AArticle.Commentaire;
  ARuz.NoSIRET = AArticle.NoSIRET;
  ARuz.NoURSSAF = AArticle.NoURSSAF;
  ARuz.NoAPE = AArticle.NoAPE;
  ARuz.IdentCompagnieAssurance =
      ident(base.TableDeClasse<TXiCompagnieAssurance>(), AArticle.NumeroCompagnieAssurance);
  ARuz.PoliceAssurance = AArticle.PoliceAssurance;
  ARuz.Hebergement = AArticle.Hebergement;
  ARuz.IndicatifMobileResponsable.clear();
  ARuz.IdentSiegeSocial = ident(base.TableDeClasse<TXiSiegeSocial>(), AArticle.NumeroSiegeSocial);
}

void TRuzEntrepriseCVLAvant22_0_0::RuzVersArticle(const TypeRuzEntrepriseCVLAvant22_0_0& ARuz,
                                                  TypeEntreprise& AArticle, uint8_t AMode,
                                                  TRef<IErreur>& AErreur) {
  EntrepriseDepuisRuz(*this, ARuz, AArticle, AMode, AErreur);
  TDictionnaireConvertisseurs* convertisseurs = RuzBaseMrv().Convertisseurs();
  auto* convertisseur = convertisseurs
                            ? dynamic_cast<TConvertisseurEntrepriseCvlAvant22_0_0*>(
                                  convertisseurs->Get(TConvertisseurEntrepriseCvlAvant22_0_0::kNom))
                            : nullptr;
  if (!convertisseur) return;
  const TRuzBaseMrv& base = RuzBaseMrv();
  TypeInfosResponsableEntreprise infos;
  infos.NumeroCiviliteResponsable = IdentVersNumero(base.TableDeClasse<TXiCivilite>(),
                                                    ARuz.IdentCiviliteResponsable, false, AErreur);
  infos.NumeroFonctionResponsable = IdentVersNumero(base.TableDeClasse<TXiFonctionEntreprise>(),
                                                    ARuz.IdentFonctionResponsable, false, AErreur);
  infos.Nom = ARuz.NomResponsable;
  infos.Prenom = ARuz.PrenomResponsable;
  infos.TelephoneFixeResponsable = ARuz.TelephoneFixeResponsable;
  infos.EmailResponsable = ARuz.EmailResponsable;
  infos.IndicatifMobileResponsable = ARuz.IndicatifMobileResponsable;
  infos.NumeroMobileReponsable = ARuz.NumeroMobileReponsable;
  infos.FaxResponsable = ARuz.FaxResponsable;
  convertisseur->AjouterResponsable(ARuz.Ident, std::move(infos));
}

void TConvertisseurEntrepriseCvlAvant22_0_0::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  for (const auto& [ident, infos] : FResponsables) {
    try {
      TransfererResponsable(ident, infos);
    } catch (const std::exception&) {
      // One company that cannot be converted does not stop the others.
    }
  }
}

void TConvertisseurEntrepriseCvlAvant22_0_0::TransfererResponsable(
    uint32_t AIdentEntreprise, const TypeInfosResponsableEntreprise& AInfos) {
  auto* entreprises =
      dynamic_cast<TXiEntreprise*>(FBase.GetTableFromType(TXiEntreprise::ClasseStatique()));
  auto* maitres =
      dynamic_cast<TXiMaitreDeStage*>(FBase.GetTableFromType(TXiMaitreDeStage::ClasseStatique()));
  auto* coordonnees =
      dynamic_cast<TXiCoordonnees*>(FBase.GetTableFromType(TXiCoordonnees::ClasseStatique()));
  if (!entreprises || !maitres || !coordonnees) return;
  const uint32_t entreprise = entreprises->NumeroDIdent(AIdentEntreprise);
  if (ResponsableEntrepriseVide(AInfos)) return;
  // Without its company the person would become a tutor of no company.
  if (entreprise == 0) {
    FJournal.push_back("EntrepriseInexistante " + std::to_string(AIdentEntreprise));
    return;
  }
  TServicesMaitreDeStageLocaux services(*maitres, *coordonnees, &FBase);
  TypeCoordonnees contact = coordonnees->NouvelArticle();
  const uint32_t maitre = maitres->ChercherMaitreDeStage(entreprise, AInfos.Nom, AInfos.Prenom);
  std::string nom = AInfos.Nom;
  if (SansBlancs(nom).empty()) nom = ChaineRessource(kRSNomResponsableEntrepriseNonDesigne);
  if (maitre == 0) {
    contact.AutreTelephone = std::string(SansBlancs(AInfos.FaxResponsable));
    contact.Email = std::string(SansBlancs(AInfos.EmailResponsable));
    contact.TelephoneFixe = std::string(SansBlancs(AInfos.TelephoneFixeResponsable));
    contact.TelephonePortable.Indicatif =
        std::string(SansBlancs(AInfos.IndicatifMobileResponsable));
    contact.TelephonePortable.Numero = std::string(SansBlancs(AInfos.NumeroMobileReponsable));
    contact.EmailAutorise = !contact.Email.empty();
    contact.SMSAutorise = !contact.TelephonePortable.Numero.empty();
    services.CreerAvecInfosCompletAuthDefaut(nom, AInfos.Prenom, AInfos.NumeroCiviliteResponsable,
                                             AInfos.NumeroFonctionResponsable, entreprise, false,
                                             false, false, true, contact);
  } else {
    TypeMaitreDeStage lu;
    if (maitres->LireArticleSiExistant(maitre, lu)) {
      if (!lu.EstMaitreDeStage) services.ModifierEstMaitreDeStage(maitre, true);
      services.ModifierEstResponsableEntreprise(maitre, true);
      if (lu.NumeroCoordonnees != 0)
        coordonnees->LireArticleSiExistant(lu.NumeroCoordonnees, contact);
      bool complete = false;
      complete |= CompleterChampResponsable(contact.AutreTelephone, AInfos.FaxResponsable);
      complete |= CompleterChampResponsable(contact.Email, AInfos.EmailResponsable);
      complete |= CompleterChampResponsable(contact.TelephoneFixe, AInfos.TelephoneFixeResponsable);
      complete |= CompleterChampResponsable(contact.TelephonePortable.Indicatif,
                                            AInfos.IndicatifMobileResponsable);
      complete |= CompleterChampResponsable(contact.TelephonePortable.Numero,
                                            AInfos.NumeroMobileReponsable);
      if (complete) services.ModifierCoordonneesSurModele(maitre, contact);
    }
  }
  FJournal.insert(FJournal.end(), services.Journal().begin(), services.Journal().end());
}

TRuzXi* InstancierTableStockee(const TXiEntreprise*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (!VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzEntreprise, TXiEntreprise>(APremiereVersion, ANom);
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzEntrepriseCVLAvant22_0_0, TXiEntreprise>(APremiereVersion, ANom);
  if (TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
      table && convertisseurs && ARuzBase.ProduitLu() == PQS_CALVANE)
    convertisseurs->AjouterConvertisseur(
        TConvertisseurEntrepriseCvlAvant22_0_0::kNom,
        CreerPossede<TConvertisseurEntrepriseCvlAvant22_0_0>(ARuzBase.BaseXi()));
  return table;
}

void EnregistrerRuzTableMrv_Entreprise() {
  static constexpr TChaineRessource chaines[] = {kRSNomResponsableEntrepriseNonDesigne};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
