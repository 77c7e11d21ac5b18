#include "web/utilitaires/UtilitaireHttpSaisieMotDePasse.h"

#include <algorithm>
#include <boost/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/formatage/HttpChaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "transport/codage/CustomCodage.h"

namespace calvane {

namespace {

// The school's minimum length and options; none and no option without the settings.
struct TReglesMotDePasse {
  int32_t Minimum = 0;
  TypeOptionsGenerationMotDePasse Options;
};

TReglesMotDePasse ReglesDeBase(TBaseXiMrv& ABase) {
  TReglesMotDePasse regles;
  if (const auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(ABase)) {
    regles.Minimum = configuration->GetTailleMinMotDePasse();
    regles.Options = configuration->GetOptionsGenerationMotDePasse();
  }
  return regles;
}

// APrenom: the row's first-name field, "Prenom" or "Prenoms" by table.
template <class X, auto APrenom>
void AjouterNomsEtLogin(TBaseXiMrv& ABase, uint32_t AUtilisateur, std::vector<std::string>& AMots) {
  X* table = TableDeBaseSiPresente<X>(ABase);
  if (!table || !table->ArticleExiste(AUtilisateur)) return;
  const auto& ligne = table->Donnees(AUtilisateur);
  for (const std::string_view nom : {std::string_view(ligne.Nom), std::string_view(ligne.*APrenom)})
    if (!nom.empty()) AMots.emplace_back(nom);
  auto* comptes = TableDeBaseSiPresente<TXiAuthentifiant>(ABase);
  if (comptes && ligne.NumeroAuthentifiant != 0 &&
      comptes->ArticleExiste(ligne.NumeroAuthentifiant)) {
    const std::string login = comptes->Donnees(ligne.NumeroAuthentifiant).Login.EnClair();
    if (!login.empty()) AMots.push_back(login);
  }
}

}  // namespace

void TUtilitaireHttpSaisieMotDePasse::AjouterReglesSaisieMDP(boost::json::object& AObjet) const {
  const TReglesMotDePasse regles = ReglesDeBase(FBaseXi);
  boost::json::object saisie;
  saisie["min"] = regles.Minimum;
  saisie["max"] = KLongueurMaxMotDePasse;
  TypeEnsembleCardinal options;
  for (int option = OGMDP_AvecAuMoinsUneLettre; option <= OGMDP_AvecControleIdentifiantDifferent;
       ++option)
    if (regles.Options.Contient(static_cast<TypeOptionGenerationMotDePasse>(option)))
      options.Add(static_cast<uint32_t>(option));
  saisie["regles"] = TJSONUtilitaire::CreerVariable(
      TypeHttpVariable::TypeHttpSetOf,
      boost::json::string(THttpChaine::EnsembleCardinalToString(options)));
  AObjet["reglesSaisieMDP"] = std::move(saisie);
}

bool TUtilitaireHttpSaisieMotDePasse::VerifierMotDePasse(
    uint32_t AUtilisateur, TypeHttpRessource AGenre,
    TypeOptionsGenerationMotDePasse& AReglesEnEchec, const std::string& AMotDePasse) const {
  AReglesEnEchec = {};
  const TReglesMotDePasse regles = ReglesDeBase(FBaseXi);
  TypesPwdChar requises;
  if (regles.Options.Contient(OGMDP_AvecAuMoinsUneLettre)) requises.Inclure(TypePwdChar::tcLet);
  if (regles.Options.Contient(OGMDP_AvecAuMoinsUnChiffre)) requises.Inclure(TypePwdChar::tcNum);
  if (regles.Options.Contient(OGMDP_AvecAuMoinsUnCaractereSpecial))
    requises.Inclure(TypePwdChar::tcSpe);
  if (regles.Options.Contient(OGMDP_AvecMelangeMinusculeMajuscule)) {
    requises.Inclure(TypePwdChar::tcMin);
    requises.Inclure(TypePwdChar::tcMaj);
  }
  std::vector<std::string> interdits;
  if (regles.Options.Contient(OGMDP_AvecControleIdentifiantDifferent))
    ListeMotsInterdits(AUtilisateur, AGenre, interdits);
  bool interdit = false;
  bool repetition = false;
  bool tropCourt = false;
  TypesPwdChar echecs;
  const bool valide =
      TCustomCodage::VerifierString(AMotDePasse, regles.Minimum, interdit, repetition, tropCourt,
                                    echecs, KOccurencesIllimitees, interdits, requises, false);
  if (echecs.Contient(TypePwdChar::tcLet)) AReglesEnEchec.Inclure(OGMDP_AvecAuMoinsUneLettre);
  if (echecs.Contient(TypePwdChar::tcNum)) AReglesEnEchec.Inclure(OGMDP_AvecAuMoinsUnChiffre);
  if (echecs.Contient(TypePwdChar::tcSpe))
    AReglesEnEchec.Inclure(OGMDP_AvecAuMoinsUnCaractereSpecial);
  if (echecs.Contient(TypePwdChar::tcMin) || echecs.Contient(TypePwdChar::tcMaj))
    AReglesEnEchec.Inclure(OGMDP_AvecMelangeMinusculeMajuscule);
  if (interdit) AReglesEnEchec.Inclure(OGMDP_AvecControleIdentifiantDifferent);
  return valide;
}

bool TUtilitaireHttpSaisieMotDePasse::ControlerNouveauMotDePasse(
    uint32_t AUtilisateur, TypeHttpRessource AGenre, const std::string& AMotDePasse,
    bool AErreurAncien, boost::json::object& AReponse) const {
  // Characters, not bytes: an accented letter counts once.
  size_t longueur = 0;
  for (unsigned char octet : AMotDePasse)
    if ((octet & 0xC0) != 0x80) ++longueur;
  const TReglesMotDePasse regles = ReglesDeBase(FBaseXi);
  const bool erreurTaille = longueur < static_cast<size_t>(std::max(regles.Minimum, 0)) ||
                            longueur > static_cast<size_t>(KLongueurMaxMotDePasse);
  TypeOptionsGenerationMotDePasse echecs;
  VerifierMotDePasse(AUtilisateur, AGenre, echecs, AMotDePasse);
  if (!AErreurAncien && !erreurTaille && echecs.Vide()) return true;
  TypeEnsembleCardinal nonRespectees;
  for (int option = OGMDP_AvecAuMoinsUneLettre; option <= OGMDP_AvecControleIdentifiantDifferent;
       ++option)
    if (echecs.Contient(static_cast<TypeOptionGenerationMotDePasse>(option)))
      nonRespectees.Add(static_cast<uint32_t>(option));
  boost::json::object erreur;
  erreur["erreurAncienMDP"] = AErreurAncien;
  erreur["erreurTailleMDP"] = erreurTaille;
  erreur["reglesNonRespectes"] = TJSONUtilitaire::CreerVariable(
      TypeHttpVariable::TypeHttpSetOf,
      boost::json::string(THttpChaine::EnsembleCardinalToString(nonRespectees)));
  AReponse["erreurMDP"] = std::move(erreur);
  AjouterReglesSaisieMDP(AReponse);
  return false;
}

void TUtilitaireHttpSaisieMotDePasse::ListeMotsInterdits(uint32_t AUtilisateur,
                                                         TypeHttpRessource AGenre,
                                                         std::vector<std::string>& AMots) const {
  AMots.clear();
  switch (AGenre) {
    case TypeHttpRessource::HttpRessource_Enseignant:
      AjouterNomsEtLogin<TXiProfesseur, &TypeProfesseur::Prenom>(FBaseXi, AUtilisateur, AMots);
      break;
    case TypeHttpRessource::HttpRessource_Eleve:
      AjouterNomsEtLogin<TXiEleve, &TypeEleve::Prenom>(FBaseXi, AUtilisateur, AMots);
      break;
    case TypeHttpRessource::HttpRessource_Personnel:
      AjouterNomsEtLogin<TXiPersonnel, &TypePersonnel::Prenom>(FBaseXi, AUtilisateur, AMots);
      break;
    case TypeHttpRessource::HttpRessource_Responsable:
      AjouterNomsEtLogin<TXiResponsable, &TypeResponsable::Prenoms>(FBaseXi, AUtilisateur, AMots);
      break;
    case TypeHttpRessource::HttpRessource_MaitreDeStage:
      AjouterNomsEtLogin<TXiMaitreDeStage, &TypeMaitreDeStage::Prenoms>(FBaseXi, AUtilisateur,
                                                                        AMots);
      break;
    case TypeHttpRessource::HttpRessource_InspecteurPedagogique:
      AjouterNomsEtLogin<TXiInspecteurPedagogique, &TypeInspecteurPedagogique::Prenom>(
          FBaseXi, AUtilisateur, AMots);
      break;
    default:
      break;
  }
}

}  // namespace calvane
