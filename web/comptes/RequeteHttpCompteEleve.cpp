#include "web/comptes/RequeteHttpCompteEleve.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

constexpr const char* KErreurDechiffrement = "Erreur de déchiffrement.";

// The clear text of a stored value; raises when it does not decipher.
template <class TValeur>
std::string EnClairOuErreur(const TValeur& AValeur) {
  const std::string clair = AValeur.EnClair();
  if (clair == KErreurDechiffrement) throw Exception(KErreurDechiffrement);
  return clair;
}

}  // namespace

void TRequeteHttpCompteEleve::Traiter(TParametresHttpConsultation& AParametres) {
  uint32_t eleve = 0;
  uint8_t genre = 0;
  const TNoeudXml noeudEleve = TXmlNoeudsReponse::Fils(AParametres.FNoeudParametres, "Eleve");
  if (!noeudEleve ||
      !LireElementRessourceHttp(AParametres.FParametresSession, noeudEleve, eleve, genre))
    return;
  // A parent sees the account of the pupil he follows only, whatever the browser names.
  RefuserAutreEleveQueLeMembre(AParametres, eleve);
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  auto& eleves = TableDeBase<TXiEleve>(base);
  if (!eleves.ArticleExiste(eleve)) return;
  auto& comptes = TableDeBase<TXiAuthentifiant>(base);
  const uint32_t compte = eleves.Donnees(eleve).NumeroAuthentifiant;
  if (compte == 0 || !comptes.ArticleExiste(compte)) return;
  const TypeAuthentifiant& ligne = comptes.Donnees(compte);
  // The password travels to the parent's page; no copy of the reply is kept for diagnosis.
  AParametres.ExclureReponseDuDebug();
  boost::json::object& reponse = AParametres.FJSONReponse;
  TXmlUtilitaireProduit::CreerString(reponse, "Identifiant", EnClairOuErreur(ligne.Login));
  if (!ligne.MasquerMDP)
    TXmlUtilitaireProduit::CreerString(reponse, "MotDePasse", EnClairOuErreur(ligne.MotDePasse));
}

}  // namespace calvane
