#include "web/motdepasse/RequeteHttpSaisieMotDePasse.h"

#include <boost/json.hpp>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/cryptage/CryptageHttp.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireHttpSaisieMotDePasse.h"

namespace calvane {

namespace {

template <class X>
uint32_t CompteDeLaLigne(TBaseXiMrv& ABase, uint32_t ANumero) {
  X* table = TableDeBaseSiPresente<X>(ABase);
  return table && table->ArticleExiste(ANumero) ? table->Donnees(ANumero).NumeroAuthentifiant : 0;
}

}  // namespace

std::string MotDePasseDechiffre(const TParametresHttpConsultation& AParametres,
                                const char* AChamp) {
  std::string chiffre;
  if (!TJSONUtilitaire::GetString(AParametres.FJSONParametres, AChamp, -1, chiffre) ||
      chiffre.empty())
    return {};
  const TParametresHttpSession& session = AParametres.FParametresSession;
  return TCryptageHttp::DecrypterDonnees(chiffre, session.FCleAES,
                                         session.FVecteurInitialisationAES, false,
                                         TypeModeEncodageHttp::AES, false);
}

void AjouterMotDePasseControle(TParametresHttpConsultation& AParametres,
                               const std::string& AMotDePasse) {
  boost::json::value& donnees = AParametres.FJSONRacineParametres["donnees"];
  if (!donnees.is_object()) donnees = boost::json::object();
  donnees.as_object()["nouveauMDP_CONTROLE"] = AMotDePasse;
}

uint32_t CompteDeLUtilisateur(TBaseXiMrv& ABase, uint32_t AUtilisateur, uint8_t AGenre) {
  switch (AGenre) {
    case GenreMembreHttp_Enseignant:
      return CompteDeLaLigne<TXiProfesseur>(ABase, AUtilisateur);
    case GenreMembreHttp_Eleve:
      return CompteDeLaLigne<TXiEleve>(ABase, AUtilisateur);
    case GenreMembreHttp_Responsable:
      return CompteDeLaLigne<TXiResponsable>(ABase, AUtilisateur);
    case GenreMembreHttp_MaitreDeStage:
      return CompteDeLaLigne<TXiMaitreDeStage>(ABase, AUtilisateur);
    case GenreMembreHttp_InspecteurPedagogique:
      return CompteDeLaLigne<TXiInspecteurPedagogique>(ABase, AUtilisateur);
    case GenreMembreHttp_Personnel:
      return CompteDeLaLigne<TXiPersonnel>(ABase, AUtilisateur);
    default:
      return 0;
  }
}

void TRequeteHttpSaisieMotDePasse::Envoyer(TParametresHttpConsultation& AParametres,
                                           const std::string& AIdSaisie,
                                           int64_t ATailleMaxPieceJointe) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  const uint8_t genre = GenreUtilisateurDEspace(AParametres.GenreEspace());
  const std::string ancien = MotDePasseDechiffre(AParametres, "ancienMDP");
  const std::string nouveau = MotDePasseDechiffre(AParametres, "nouveauMDP");
  const uint32_t compte = CompteDeLUtilisateur(base, utilisateur, genre);
  auto* comptes = TableDeBaseSiPresente<TXiAuthentifiant>(base);
  const bool ancienValide = comptes && compte != 0 && comptes->ArticleExiste(compte) &&
                            comptes->Donnees(compte).MotDePasse.MemeValeurQue(ancien);
  if (!FUtilitaires.SaisieMotDePasse().ControlerNouveauMotDePasse(
          utilisateur, static_cast<TypeHttpRessource>(genre), nouveau, !ancienValide,
          AParametres.FJSONReponse))
    return;
  AjouterMotDePasseControle(AParametres, nouveau);
  TRequeteHttpSaisie::Envoyer(AParametres, AIdSaisie, ATailleMaxPieceJointe);
}

}  // namespace calvane
